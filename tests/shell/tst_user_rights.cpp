// The table of user rights, as the tree, the emulated device, the rights files and the account
// dialogs use it: a user who holds one right sees that right's entries, the device runs its
// commands and refuses the others, and every right reads as English.

#include "emulator/EmuCommands.h"
#include "emulator/EmuProfile.h"
#include "emulator/Emulator.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRChannelSetting.h"
#include "sdk/config/CZRSystemMaintain.h"
#include "sdk/config/ZRUserRights.h"
#include "shell/NavigationTree.h"
#include "shell/PageIds.h"
#include "gates/GateDevices.h"
#include "shell/CommonWidget.h"
#include "shell/RemoteConfigContainer.h"
#include "support/PageFixture.h"
#include "support/TestPaths.h"
#include "support/TreeDevice.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QJsonArray>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// The built-in recorder with one more account, "solo", whose group holds exactly `rights`.
ZRHandle openSolo(PageFixture &device, const QVector<int> &rights)
{
    QJsonArray held;
    for (int r : rights)
        held << r;
    const QJsonArray groups{QJsonObject{{"number", 1}, {"name", "administrator"}, {"rights", "all"}},
                            QJsonObject{{"number", 2}, {"name", "solo"}, {"rights", held}}};
    const QJsonArray accounts{QJsonObject{{"name", "admin"}, {"password", "admin"}, {"group", 1}},
                              QJsonObject{{"name", "solo"}, {"password", "solo1"}, {"group", 2}}};
    if (!device.open(QStringLiteral("nvr"), {{"groups", groups}, {"accounts", accounts}}))
        return 0;
    ZRHandle h = 0;
    ZRDeviceOpen(&h, CZRUrl(QStringLiteral("emu://solo:solo1@") + device.key()), nullptr, nullptr);
    return h;
}

// Sends a command with objects of the types it takes (default values): what matters is whether
// the device lets the user run it, not what it makes of the values.
int run(ZRHandle handle, int code)
{
    Emu::CommandRow row;
    if (!Emu::findCommand(code, &row))
        return ZR_ERR_NOT_SUPPORTED;
    Emu::Profile profile;
    QString error;
    Emu::loadProfile(QStringLiteral("nvr"), &profile, &error);
    const auto make = [&](int type) -> std::unique_ptr<IZRConfig> {
        if (row.factory && type == row.type)
            return std::unique_ptr<IZRConfig>(row.factory(profile, 0));
        if (type == CZRGroupInfo::Type)
            return std::make_unique<CZRGroupInfo>();
        if (type == CZROnlineUserCfg::Type)
            return std::make_unique<CZROnlineUserCfg>();
        if (type == CZRSystemMaintain::Type)
            return std::make_unique<CZRSystemMaintain>();
        if (type == CZRChannelSetting::Type)
            return std::make_unique<CZRChannelSetting>();
        return nullptr;
    };
    std::unique_ptr<IZRConfig> in, out;
    switch (row.pos) {
    case Emu::ArgPos::Out: out = make(row.type); break;
    case Emu::ArgPos::In: in = make(row.type); break;
    case Emu::ArgPos::Both: in = make(row.type), out = make(row.type); break;
    case Emu::ArgPos::InOut: in = make(row.type), out = make(row.outType); break;
    case Emu::ArgPos::None: break;
    }
    return ZRDeviceIoControl(handle, code, in.get(), out.get(), 5000);
}

// The entries (groups left out) that the table names for any right.
QSet<int> tableEntries()
{
    QSet<int> ids;
    for (const ZRRightRow &row : ZRRights::rows())
        for (PageId id : row.entries)
            if (!isTreeGroupId(toInt(id)))
                ids << toInt(id);
    return ids;
}

QSet<int> shownTableEntries(const QVector<TreeNode> &tree)
{
    const QSet<int> listed = tableEntries();
    QSet<int> shown;
    for (const TreeNode &n : tree) {
        if (listed.contains(n.id))
            shown << n.id;
        for (const TreeNode &c : n.children)
            if (listed.contains(c.id))
                shown << c.id;
    }
    return shown;
}

QSet<QString> englishKeys()
{
    QFile file(TestPaths::sourceDir() + QStringLiteral("/resources/translations/english.tsv"));
    QSet<QString> keys;
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        const QString key = text.section(QLatin1Char('\t'), 0, 0);
        if (!text.section(QLatin1Char('\t'), 1).trimmed().isEmpty())
            keys << key;
    }
    return keys;
}

} // namespace

class tst_user_rights : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eachRightShowsItsEntriesAndRunsItsCommands_data();
    void eachRightShowsItsEntriesAndRunsItsCommands();
    void commandsTheTableDoesNotListKeepTheirOwnRight();
    void tableCommandsAgreeWithTheDevice();
    void everyRightReadsAsEnglish();
    void rightsFilesComeFromTheTable_data();
    void rightsFilesComeFromTheTable();
    void operatorReadsEveryPageItSees_data();
    void operatorReadsEveryPageItSees();
};

void tst_user_rights::init()
{
    Emu::Emulator::instance().resetAll();
}

void tst_user_rights::cleanup()
{
    Emu::resetAddedCommands();
}

// One row per right that shows entries or allows commands: the command given is one it allows
// (0 where the right gates no command of its own).
void tst_user_rights::eachRightShowsItsEntriesAndRunsItsCommands_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("allowed");
    QTest::addColumn<int>("refused");
    const QVector<QPair<int, int>> rights = {
        {ZRRight::RecordMode, ZR_CMD_GET_RECORDCTRL},     {ZRRight::StorageManager, ZR_CMD_GET_NASCFG},
        {ZRRight::ShutDown, ZR_CMD_REBOOT},               {ZRRight::Account, ZR_CMD_ADD_GROUP},
        {ZRRight::SysInfo, ZR_CMD_GET_ONLINEUSER},        {ZRRight::AlarmIO, 0},
        {ZRRight::QueryLog, ZR_CMD_GET_LOGCFG},           {ZRRight::DelLog, ZR_CMD_LOG_CLEAR},
        {ZRRight::SysUpgrade, ZR_CMD_UPGRADE_END},        {ZRRight::GeneralConfig, ZR_CMD_GET_GENERALCFG},
        {ZRRight::EncodeConfig, ZR_CMD_GET_CODECFG},      {ZRRight::RecordConfig, ZR_CMD_GET_RECORDCFG},
        {ZRRight::NetConfig, ZR_CMD_GET_NTP},             {ZRRight::AlarmConfig, ZR_CMD_GET_MOTIONFILTER},
        {ZRRight::PtzConfig, ZR_CMD_GET_PTZ_WATCH},       {ZRRight::OutputConfig, ZR_CMD_GET_DISPLAYCFG},
        {ZRRight::AutoMaintain, ZR_CMD_GET_MAINTAIN},     {ZRRight::ChannelType, ZR_CMD_GET_CHNMODE},
        {ZRRight::DigitalConfig, ZR_CMD_GET_CHANNELSETTING}, {ZRRight::ImageConfig, ZR_CMD_GET_IMAGECFG},
        {ZRRight::SnapConfig, ZR_CMD_GET_SNAPCFG},        {ZRRight::SmartConfig, 0},
        {ZRRight::DefaultConfig, ZR_CMD_RESTORE},
    };
    // Every right of the table that shows or allows something has its row here.
    int covered = 0;
    for (const ZRRightRow &row : ZRRights::rows())
        if (!row.entries.isEmpty() || !row.commands.isEmpty())
            ++covered;
    QCOMPARE(int(rights.size()), covered);
    for (int i = 0; i < rights.size(); ++i) {
        // Refused: the command of another right.
        int refused = 0;
        for (int j = 1; !refused; ++j)
            refused = rights[(i + j) % rights.size()].second;
        QTest::newRow(qPrintable(ZRRights::name(rights[i].first))) << rights[i].first << rights[i].second << refused;
    }
}

void tst_user_rights::eachRightShowsItsEntriesAndRunsItsCommands()
{
    QFETCH(int, right);
    QFETCH(int, allowed);
    QFETCH(int, refused);
    const ZRRightRow *row = nullptr;
    for (const ZRRightRow &r : ZRRights::rows())
        if (r.number == right)
            row = &r;
    QVERIFY(row);

    // The tree of a device that can do everything, for a user who holds only this right.
    TreeDevice everything;
    everything.auth.Reset();
    everything.auth.GrantRight(right);
    QSet<int> expected;
    for (PageId id : row->entries)
        if (!isTreeGroupId(toInt(id)))
            expected << toInt(id);
    // The older channel-mode entry shows only where the newer one does not.
    if (expected.contains(toInt(PageId::ChannelModeCfgEx)))
        expected.remove(toInt(PageId::ChannelMode));
    QCOMPARE(shownTableEntries(everything.build()), expected);
    QCOMPARE(ZRRights::rightsForCommand(allowed).contains(right), allowed != 0);

    PageFixture device, otherDevice;
    const ZRHandle solo = openSolo(device, {right});
    QVERIFY(solo);
    QCOMPARE(run(solo, refused), int(ZR_ERR_NO_RIGHT));
    if (allowed) {
        // Every other right does not make up for this one.
        QVector<int> others;
        for (const CZRRightInfo &r : ZRRights::deviceRights(16))
            if (r.GetNumber() != right)
                others << r.GetNumber();
        const ZRHandle rest = openSolo(otherDevice, others);
        QVERIFY(rest);
        QCOMPARE(run(rest, allowed), int(ZR_ERR_NO_RIGHT));
        ZRDeviceClose(rest);
        QVERIFY(run(solo, allowed) != ZR_ERR_NO_RIGHT);
    }
    ZRDeviceClose(solo);
}

// A command the table does not list yet needs the right its own row names; a row that names none
// runs for every user.
void tst_user_rights::commandsTheTableDoesNotListKeepTheirOwnRight()
{
    constexpr int kNamed = 0x7FFF0001;
    constexpr int kOpen = 0x7FFF0002;
    const auto ok = [](Emu::CommandContext &) { return int(ZR_OK); };
    Emu::addCommand(Emu::command(kNamed, Emu::ArgPos::None, 0, ok, ZRRight::CommConfig));
    Emu::addCommand(Emu::command(kOpen, Emu::ArgPos::None, 0, ok));
    QVERIFY(ZRRights::rightsForCommand(kNamed).isEmpty());

    PageFixture device, otherDevice;
    const ZRHandle holder = openSolo(device, {ZRRight::CommConfig});
    QVERIFY(holder);
    QCOMPARE(ZRDeviceIoControl(holder, kNamed, nullptr, nullptr, 5000), int(ZR_OK));
    ZRDeviceClose(holder);
    const ZRHandle other = openSolo(otherDevice, {ZRRight::CtrlPanel});
    QVERIFY(other);
    QCOMPARE(ZRDeviceIoControl(other, kNamed, nullptr, nullptr, 5000), int(ZR_ERR_NO_RIGHT));
    QCOMPARE(ZRDeviceIoControl(other, kOpen, nullptr, nullptr, 5000), int(ZR_OK));
    ZRDeviceClose(other);
}

// Every command of the table is one the device knows, and a right its own row names is one the
// table allows it for: the two never tell different stories.
void tst_user_rights::tableCommandsAgreeWithTheDevice()
{
    QStringList faults;
    for (const ZRRightRow &right : ZRRights::rows()) {
        for (int code : right.commands) {
            Emu::CommandRow row;
            if (!Emu::findCommand(code, &row))
                faults << QStringLiteral("%1: no command 0x%2").arg(ZRRights::name(right.number)).arg(code, 0, 16);
            else if (row.right >= 0 && !ZRRights::rightsForCommand(code).contains(row.right))
                faults << QStringLiteral("0x%1: its row names right %2").arg(code, 0, 16).arg(row.right);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// Every right a device with the most channels names has English: its own key, or for the backup
// and local replay families the family's text with the channel filled in.
void tst_user_rights::everyRightReadsAsEnglish()
{
    const QSet<QString> english = englishKeys();
    QVERIFY(!english.isEmpty());
    QStringList missing;
    const QVector<CZRRightInfo> rights = ZRRights::deviceRights(ZRRight::FamilyChannels);
    for (const CZRRightInfo &right : rights) {
        const QString key = ZRRights::textKey(right.GetNumber());
        QCOMPARE(ZRRights::numberOf(right.GetName()), right.GetNumber());
        const QString family = key.left(key.size() - 3) + QStringLiteral("_key");
        const bool numbered = key.contains(QRegularExpression(QStringLiteral("_\\d\\d$")));
        if (!english.contains(key) && !(numbered && english.contains(family)))
            missing << key;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    // A device with fewer channels names only its own channels' rights.
    QCOMPARE(rights.size() - ZRRights::deviceRights(4).size(), 6 * (ZRRight::FamilyChannels - 4));
}

void tst_user_rights::rightsFilesComeFromTheTable_data()
{
    QTest::addColumn<QString>("file");
    for (const char *file : {"I.ini", "U.ini", "N.ini"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

// The client's rights files say what the table says. RC_WRITE_RIGHTS_FILES=1 writes them anew.
void tst_user_rights::rightsFilesComeFromTheTable()
{
    QFETCH(QString, file);
    QFile ini(TestPaths::sourceDir() + QStringLiteral("/resources/ini/UA/") + file);
    const QString expected = ZRRights::pageRightsFileText();
    if (qEnvironmentVariableIntValue("RC_WRITE_RIGHTS_FILES") == 1) {
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(expected.toUtf8());
        ini.close();
    }
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(ini.readAll()), expected);
}

void tst_user_rights::operatorReadsEveryPageItSees_data()
{
    QTest::addColumn<QByteArray>("address");
    for (const Gate::Device &device : Gate::devices())
        QTest::newRow(qPrintable(device.name)) << QByteArray(device.address).replace("admin:admin", "operator:operator");
}

// The built-in operator sees only pages it may read: each loads without a failure in its note.
void tst_user_rights::operatorReadsEveryPageItSees()
{
    QFETCH(QByteArray, address);
    QDir::setCurrent(TestPaths::clientDir());
    RemoteConfigContainer *container = RemoteConfigContainer::create();
    QCOMPARE(Gate::openSession(container, Gate::loginRecord(address), true), 1);
    const QVector<int> ids = Gate::treePageIds(container);
    QVERIFY(!ids.isEmpty());
    QStringList faults;
    for (int id : ids) {
        container->showPage(id);
        const CommonWidget *page = container->currentPage();
        if (!page)
            continue;
        for (const QLabel *label : page->findChildren<QLabel *>())
            if (!label->isHidden() && label->text().contains(QLatin1String("Failed")))
                faults << QStringLiteral("%1: %2").arg(id).arg(label->text().left(60));
    }
    container->closeDevice();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_user_rights)
#include "tst_user_rights.moc"
