#include "gates/GateDevices.h"

#include "emulator/EmuProfiles.h"
#include "emulator/Emulator.h"
#include "gates/PageProbe.h"
#include "shell/NavigationTree.h"
#include "shell/SessionFacts.h"
#include "shell/RemoteConfigContainer.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMutex>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace Gate {

QVector<Device> devices()
{
    return {
        {QStringLiteral("nvr"), "emu://admin:admin@nvr/"},
        {QStringLiteral("dvr"), "emu://admin:admin@dvr/"},
        {QStringLiteral("ipc"), "emu://admin:admin@ipc/"},
        {QStringLiteral("fisheye"), "emu://admin:admin@fisheye/"},
        {QStringLiteral("web"), "http://admin:admin@web/"},
        {QStringLiteral("hvr"), "emu://admin:admin@hvr/"},
    };
}

RemoteConfigLoginInfo loginRecord(const QByteArray &address)
{
    RemoteConfigLoginInfo info;
    std::memset(&info, 0, sizeof info);
    std::strncpy(info.address, address.constData(), sizeof info.address - 1);
    const QByteArray web = Emu::webAbilityFlags(QUrl(QString::fromUtf8(address)).host());
    std::memcpy(info.webAbilities, web.constData(), std::min<size_t>(size_t(web.size()), sizeof info.webAbilities));
    return info;
}

namespace {

std::atomic<int> g_reports{0};
std::atomic<int> g_lastStatus{-1};

} // namespace

int recordReport(uint64_t, int32_t, int32_t status, int32_t, int64_t)
{
    g_lastStatus = status;
    ++g_reports;
    return 0;
}

int reportCount()
{
    return g_reports;
}

int lastReportStatus()
{
    return g_lastStatus;
}

int openSession(RemoteConfigContainer *container, const RemoteConfigLoginInfo &record, bool showTree)
{
    container->setCallback(&recordReport, 0);
    const int before = g_reports;
    container->initSession(&record);
    if (!QTest::qWaitFor([&] { return g_reports > before; }, 10000))
        return -1;
    if (showTree) {
        container->requestShow();
        QCoreApplication::processEvents();
    }
    return g_lastStatus;
}

QMap<int, QVector<Device>> devicesShowing(RemoteConfigContainer *container)
{
    QMap<int, QVector<Device>> shown;
    for (const Device &d : devices()) {
        Emu::Emulator::instance().resetAll();
        if (openSession(container, loginRecord(d.address), true) != 1)
            qFatal("the session on %s did not open", d.address.constData());
        const QVector<int> ids = treePageIds(container);
        for (int id : ids)
            shown[id].append(d);
        // A page that opens as a tab of a shown page, when the device offers it.
        const SessionFacts facts = SessionFacts::current();
        for (const HostedPage &hosted : hostedPages())
            if (ids.contains(toInt(hosted.host)) && facts.hasAbility(ZRFUNCTION_OPTIONAL_SMART, hosted.smartAbility))
                shown[toInt(hosted.id)].append(d);
        container->closeDevice();
    }
    return shown;
}

QVector<int> treePageIds(const QWidget *container)
{
    QVector<int> ids;
    const auto *tree = container->findChild<QTreeWidget *>(QStringLiteral("treeWidgetCfg"));
    if (!tree)
        return ids;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it) {
        bool ok = false;
        const int id = (*it)->data(0, Qt::UserRole).toInt(&ok);
        if (ok && !isTreeGroupId(id))
            ids.append(id);
    }
    return ids;
}

QString secretCanary()
{
    return QStringLiteral("cAn4ry-s3cr3t");
}

QStringList secretLeaks(const QWidget *page, const QStringList &boxTexts, const QString &device)
{
    const QString canary = secretCanary();
    QStringList leaks;
    if (page)
        for (const QString &where : secretSightings(page, canary))
            leaks << QStringLiteral("the secret shows in ") + where;
    for (const QString &t : boxTexts)
        if (t.contains(canary))
            leaks << QStringLiteral("the secret shows in a message box: ") + t.left(80);
    for (const Emu::WriteRecord &w : Emu::Emulator::instance().writeLog(device))
        if (w.object && (w.object->Dump().contains(canary) || w.object->ToXml().contains(canary)))
            leaks << QStringLiteral("the secret is in the text of write %1").arg(w.code);
    return leaks;
}

namespace {

QMutex g_warningsLock;
QStringList g_warnings;
QString g_watched;
QStringList g_sightings;
QtMessageHandler g_previous = nullptr;

// Messages the offscreen platform and the font set-up of a bare test machine print for any
// program; they say nothing about our code.
bool isPlatformNoise(const QString &message)
{
    static const char *const noise[] = {
        "This plugin does not support",
        "QFont::fromString",
        "Fontconfig",
        "QStandardPaths: XDG_RUNTIME_DIR",
    };
    for (const char *n : noise)
        if (message.contains(QLatin1String(n)))
            return true;
    return false;
}

void trapMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    bool watching = false;
    {
        QMutexLocker lock(&g_warningsLock);
        if (type != QtDebugMsg && type != QtInfoMsg && !isPlatformNoise(message))
            g_warnings.append(message);
        watching = !g_watched.isEmpty();
        if (watching && message.contains(g_watched))
            g_sightings.append(QStringLiteral("%1: %2").arg(QLatin1String(context.category ? context.category : "default"), message));
    }
    if (g_previous && !(watching && type == QtDebugMsg))
        g_previous(type, context, message);
}

} // namespace

WarningTrap::WarningTrap()
{
    take();
    g_previous = qInstallMessageHandler(trapMessage);
}

WarningTrap::~WarningTrap()
{
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
    bool watched = false;
    {
        QMutexLocker lock(&g_warningsLock);
        watched = !g_watched.isEmpty();
        g_watched.clear();
        g_sightings.clear();
    }
    if (watched)
        QLoggingCategory::setFilterRules(QString());
}

void WarningTrap::watchFor(const QString &text)
{
    {
        QMutexLocker lock(&g_warningsLock);
        g_watched = text;
    }
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
}

QStringList WarningTrap::sightings()
{
    QMutexLocker lock(&g_warningsLock);
    QStringList out;
    out.swap(g_sightings);
    return out;
}

QStringList WarningTrap::take()
{
    QMutexLocker lock(&g_warningsLock);
    QStringList out;
    out.swap(g_warnings);
    return out;
}

} // namespace Gate
