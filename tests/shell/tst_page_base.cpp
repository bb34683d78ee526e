// What every page stands on: the live preview address, the overlay, the smart-function checks and
// the steps of the page pattern (read, write and report, combos and number edits).

#include "api/RemoteSessionState.h"
#include "emulator/Emulator.h"
#include "infra/DrawGraph.h"
#include "infra/MessageBox.h"
#include "infra/VideoDisplayPanel.h"
#include "infra/VideoGrid.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "shell/CommonWidget.h"
#include "shell/Overlay.h"
#include "shell/SmartChecks.h"
#include "support/MessageBoxResponder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <cstring>

namespace {

// A page with a preview, as the alarm and smart pages build it.
class PreviewPage final : public CommonWidget
{
public:
    explicit PreviewPage(bool withPreview = true)
    {
        resize(640, 400);
        if (withPreview)
            createPreviewPanel(this);
    }
    void initData() override {}
    using CommonWidget::readObject;
    using CommonWidget::writeObject;
};

RemoteConfigLoginInfo record(const QString &address)
{
    RemoteConfigLoginInfo info;
    std::memset(&info, 0, sizeof info);
    std::strncpy(info.address, address.toUtf8().constData(), sizeof info.address - 1);
    return info;
}

// Message templates, so a test can see what fills the placeholders.
class TipsTranslator final : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "SmartChecks") != 0)
            return QString();
        const QString key = QLatin1String(source);
        if (key == QLatin1String("K8658_SmartPlanTips"))
            return QStringLiteral("tips[%1|%2]");
        if (key == QLatin1String("K8698_SmartPlanTips2"))
            return QStringLiteral("restart[%1|%2]");
        if (key == QLatin1String("K8702_SmartPlanTips3"))
            return QStringLiteral("plan3[%1]");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_page_base : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void previewAddress_data();
    void previewAddress();
    void previewPlaysTheChannel();
    void previewWithoutPanelOrDisabledDoesNothing();
    void previewNeedsTheSessionAccessKey_data();
    void previewNeedsTheSessionAccessKey();
    void overlayRoundTrip_data();
    void overlayRoundTrip();
    void exclusionCheck_data();
    void exclusionCheck();
    void exclusionWithoutWebHandle();
    void rejectCheck_data();
    void rejectCheck();
    void comboAndNumberEdits();
    void failedReadKeepsTheObject();
    void writeReportsAndNotesRestarts();

private:
    ZRHandle openDevice(const char *address);
    ZRHandle m_handle = 0;
};

void tst_page_base::init()
{
    Emu::Emulator::instance().resetAll();
    RemoteSessionState::instance() = RemoteSessionState(); // a row may have published a camera
    m_handle = 0;
}

ZRHandle tst_page_base::openDevice(const char *address)
{
    ZRHandle h = 0;
    if (ZRDeviceOpen(&h, CZRUrl(address), nullptr, nullptr) != ZR_OK)
        return 0;
    return h;
}

void tst_page_base::previewAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("urlInfoFails");
    QTest::addColumn<QString>("url");
    QTest::newRow("recorder") << "emu://admin:admin@nvr/" << 0 << false << "emu://admin:admin@nvr//mode=real&idc=1&ids=2";
    QTest::newRow("channel 5") << "emu://admin:admin@nvr/" << 4 << false << "emu://admin:admin@nvr//mode=real&idc=5&ids=2";
    QTest::newRow("relay") << "nubo://admin:admin@nvr" << 0 << false << "nubo://admin:admin@nvr/mode=real&idc=1&ids=2/ap=3";
    QTest::newRow("web login") << "http://admin:admin@web/" << 0 << false << "http://web/mode=real&idc=1&ids=2";
    QTest::newRow("web login, device silent") << "http://admin:admin@web/" << 0 << true << "";
    QTest::newRow("no address") << "" << 0 << false << "";
}

void tst_page_base::previewAddress()
{
    QFETCH(QString, address);
    QFETCH(int, channel);
    QFETCH(bool, urlInfoFails);
    QFETCH(QString, url);
    PreviewPage page(false);
    page.setLoginInfo(record(address));
    if (address.startsWith(QLatin1String("http")))
        page.setDeviceHandle(openDevice(address.toUtf8().constData()));
    if (urlInfoFails)
        Emu::Emulator::instance().failNext(ZR_CMD_GET_URLINFO, ZR_ERR_TIMEOUT);
    QCOMPARE(page.previewUrl(channel), url);
}

void tst_page_base::previewPlaysTheChannel()
{
    PreviewPage page;
    page.setLoginInfo(record(QStringLiteral("emu://admin:admin@nvr/")));
    page.setDeviceHandle(openDevice("emu://admin:admin@nvr/"));
    page.show();
    emit page.notePreview(1, true);
    INFRA::VideoGrid *grid = page.previewPanel()->GetIndexGrid(0);
    QSignalSpy frames(grid, &INFRA::VideoGrid::frameArrived);
    QVERIFY(frames.wait(2000));
    QCOMPARE(grid->PlayState(), INFRA::VideoGrid::State::Playing);
}

void tst_page_base::previewNeedsTheSessionAccessKey_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("plays");
    QTest::newRow("same key") << QByteArray("k3y-of-the-client") << true;
    QTest::newRow("wrong key") << QByteArray("another") << false;
    QTest::newRow("no key") << QByteArray() << false;
}

void tst_page_base::previewNeedsTheSessionAccessKey()
{
    QFETCH(QByteArray, key);
    QFETCH(bool, plays);
    char openKey[ZRAccessKeySize] = "k3y-of-the-client";
    ZRHandle h = 0;
    QCOMPARE(ZRDeviceOpen(&h, CZRUrl("emu://admin:admin@nvr/"), nullptr, openKey), 0);
    PreviewPage page;
    RemoteConfigLoginInfo info = record(QStringLiteral("emu://admin:admin@nvr/"));
    std::memcpy(info.accessKey, key.constData(), size_t(key.size()));
    page.setLoginInfo(info);
    page.setDeviceHandle(h);
    page.show();
    emit page.notePreview(0, true);
    INFRA::VideoGrid *grid = page.previewPanel()->GetIndexGrid(0);
    QTRY_VERIFY(grid->PlayState() != INFRA::VideoGrid::State::Idle);
    QCOMPARE(grid->PlayState(), plays ? INFRA::VideoGrid::State::Playing : INFRA::VideoGrid::State::NoVideo);
}

void tst_page_base::previewWithoutPanelOrDisabledDoesNothing()
{
    PreviewPage bare(false);
    bare.setLoginInfo(record(QStringLiteral("http://admin:admin@web/")));
    bare.setDeviceHandle(openDevice("http://admin:admin@web/"));
    emit bare.notePreview(0, true);
    PreviewPage disabled;
    disabled.setLoginInfo(record(QStringLiteral("http://admin:admin@web/")));
    disabled.setDeviceHandle(bare.deviceHandle());
    emit disabled.notePreview(0, false);
    QVERIFY(!disabled.previewPanel()->GetIndexGrid(0)->IsPlaying());
    // Neither asked the device for a stream address.
    for (const Emu::LoggedCommand &c : Emu::Emulator::instance().commandLog())
        QVERIFY(c.code != ZR_CMD_GET_URLINFO);
}

void tst_page_base::overlayRoundTrip_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("line") << int(OverlayRecord::Line);
    QTest::newRow("polygon") << int(OverlayRecord::Polygon);
    QTest::newRow("motion grid") << int(OverlayRecord::MotionGrid);
    QTest::newRow("cover") << int(OverlayRecord::Cover);
    QTest::newRow("time") << int(OverlayRecord::Time);
    QTest::newRow("osd") << int(OverlayRecord::Osd);
    QTest::newRow("rect with line") << int(OverlayRecord::RectWithLine);
    QTest::newRow("rects") << int(OverlayRecord::Rects);
    QTest::newRow("multi-line") << int(OverlayRecord::MultiLine);
}

void tst_page_base::overlayRoundTrip()
{
    QFETCH(int, type);
    PreviewPage page;
    OverlayRecord in;
    in.type = type;
    in.direction = 1;
    in.region.SetSize(18, 22);
    in.region.SetRegionValue(0, 0, 1);
    in.region.SetRegionValue(17, 21, 1);
    in.region.SetRegionValue(5, 9, 1);
    in.points = {{1000, 1000}, {4000, 1200}, {3000, 5000}};
    in.rects = {QRect(100, 200, 1000, 800), QRect(5000, 5000, 900, 700)};
    if (type == OverlayRecord::Line)
        in.points.resize(2);
    if (type == OverlayRecord::Time || type == OverlayRecord::Osd)
        in.points.resize(1);
    if (type == OverlayRecord::RectWithLine) {
        in.points.resize(2);
        in.rects.resize(1);
    }
    drawOverlay(&page, in);

    OverlayRecord out;
    out.type = type;
    out.region.SetSize(18, 22);
    QCOMPARE(readOverlay(&page, out), 0);
    if (type == OverlayRecord::MotionGrid) {
        QCOMPARE(out.region, in.region);
    } else if (type == OverlayRecord::Cover || type == OverlayRecord::Rects) {
        QCOMPARE(out.rects, in.rects);
    } else if (type == OverlayRecord::RectWithLine) {
        QCOMPARE(out.rects, in.rects);
        QCOMPARE(out.points, in.points);
    } else {
        QCOMPARE(out.points, in.points);
    }
    if (type == OverlayRecord::Line || type == OverlayRecord::MultiLine)
        QCOMPARE(out.direction, 1);
    // Without a preview there is nothing to read.
    PreviewPage bare(false);
    QCOMPARE(readOverlay(&bare, out), -1);
}

void tst_page_base::exclusionCheck_data()
{
    QTest::addColumn<int>("deviceAnswer"); // 0: the stored record decides
    QTest::addColumn<int>("conflict");
    QTest::addColumn<int>("subKind");
    QTest::addColumn<bool>("restart");
    QTest::addColumn<bool>("planMotion");
    QTest::addColumn<bool>("withPlanTips");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("needsRestart");
    const int ok = INFRA::MessageBox::Ok;
    const int cancel = INFRA::MessageBox::Cancel;
    QTest::newRow("-5") << -5 << -1 << 0 << false << false << false << ok << "K8557_SmartReject2" << 0 << false;
    QTest::newRow("-4") << -4 << -1 << 0 << false << false << false << ok << "K8540_SmartMutex" << 0 << false;
    QTest::newRow("-3") << -3 << -1 << 0 << false << false << false << ok << "K8556_CheckPedsVehi" << 0 << false;
    QTest::newRow("-2") << -2 << -1 << 0 << false << false << false << ok << "K8555_CheckFace" << 0 << false;
    QTest::newRow("-1") << -1 << -1 << 0 << false << false << false << ok << "" << -1 << false;
    QTest::newRow("no conflict") << 0 << -1 << 0 << false << false << false << ok << "" << 0 << false;
    QTest::newRow("no conflict, restart") << 0 << -1 << 0 << true << false << false << ok << "plan3[Line]" << 0 << true;
    QTest::newRow("conflict") << 0 << 8 << 0 << false << false << false << ok << "tips[Line|K6071_FastMoving]" << 0
                              << false;
    QTest::newRow("conflict, cancelled") << 0 << 8 << 0 << false << false << false << cancel
                                         << "tips[Line|K6071_FastMoving]" << -3 << false;
    QTest::newRow("conflict, restart") << 0 << 9 << 0 << true << false << false << ok
                                       << "restart[Line|K6067_UnattendedObject]" << 0 << true;
    QTest::newRow("plan perimeter with motion") << 0 << 19 << 1 << false << true << false << ok
                                                << "tips[Line|K8654_Perimeter, K8662_SmartMotionDetection]" << 0 << false;
    QTest::newRow("plan perimeter") << 0 << 19 << 1 << false << false << false << ok << "tips[Line|K8654_Perimeter]"
                                    << 0 << false;
    QTest::newRow("plan people counting, plan tips") << 0 << 19 << 3 << false << false << true << ok
                                                     << "tips[Line|K8621_PeopleCounting,K6062_MotionDetection]" << 0
                                                     << false;
}

void tst_page_base::exclusionCheck()
{
    QFETCH(int, deviceAnswer);
    QFETCH(int, conflict);
    QFETCH(int, subKind);
    QFETCH(bool, restart);
    QFETCH(bool, planMotion);
    QFETCH(bool, withPlanTips);
    QFETCH(int, answer);
    QFETCH(QString, box);
    QFETCH(int, result);
    QFETCH(bool, needsRestart);

    TipsTranslator tips;
    QCoreApplication::installTranslator(&tips);
    const RemoteConfigLoginInfo login = record(QStringLiteral("emu://admin:admin@ipc/"));
    ZRHandle cgi = 0;
    QCOMPARE(ZRCGIConfigCreate(&cgi, &login), 0);
    const int featureIndex = 0, channel = 0;
    Emu::Emulator &emu = Emu::Emulator::instance();
    QVERIFY(emu.withDevice(QStringLiteral("ipc"), [&](Emu::Device &d) {
        CZRSmartExclude exclusion;
        exclusion.SetEntry(featureIndex, {conflict, subKind, restart});
        d.store(ZR_CGI_SMART_EXCLUDE, channel, exclusion);
        CZRSmartPlan plan;
        plan.SetMotionFlag(planMotion);
        d.store(ZR_CGI_SMART_PLAN, channel, plan);
    }));
    if (deviceAnswer < 0)
        emu.failNext(ZR_CGI_SMART_EXCLUDE, deviceAnswer);

    MessageBoxResponder boxes;
    if (!box.isEmpty())
        boxes.expect(box, answer);
    bool restarts = !needsRestart;
    QCOMPARE(SmartExclusionCheck(nullptr, cgi, QStringLiteral("Line"), channel, featureIndex, &restarts, withPlanTips),
             result);
    QCOMPARE(restarts, needsRestart);
    QCOMPARE(boxes.pending(), 0);
    ZRCGIConfigDelete(cgi);
    QCoreApplication::removeTranslator(&tips);
}

void tst_page_base::exclusionWithoutWebHandle()
{
    bool restarts = true;
    QCOMPARE(SmartExclusionCheck(nullptr, 0, QStringLiteral("Line"), 0, 0, &restarts), -1);
    QVERIFY(!restarts);
}

void tst_page_base::rejectCheck_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("cameraAbilities"); // set: the session knows a camera with these
    const int filter = int(SmartRejectVariant::TargetFilter);
    const int event = int(SmartRejectVariant::SmartEvent);
    const QList<int> none;
    QTest::newRow("no check") << "nvr" << filter << -1 << int(CZRSmartReject::FaceInUse) << "" << 1 << none;
    QTest::newRow("allowed") << "nvr" << filter << 1 << int(CZRSmartReject::Allowed) << "" << 1 << none;
    QTest::newRow("face in use") << "nvr" << filter << 1 << int(CZRSmartReject::FaceInUse) << "K8555_CheckFace" << 0 << none;
    QTest::newRow("mutex") << "nvr" << filter << 2 << int(CZRSmartReject::Mutex) << "K8540_SmartMutex" << 0 << none;
    QTest::newRow("event rejected") << "nvr" << event << 0 << int(CZRSmartReject::Other) << "K8557_SmartReject2" << 0 << none;
    // A camera (type 101) answers through its abilities, whatever its flags say: the target
    // filter needs ability 144, the smart event both 142 and 161.
    const int rejected = int(CZRSmartReject::FaceInUse);
    const int allowed = int(CZRSmartReject::Allowed);
    QTest::newRow("camera filter, 144") << "ipc" << filter << 1 << rejected << "" << 1 << QList<int>{144};
    QTest::newRow("camera filter, 145 only") << "ipc" << filter << 1 << allowed << "K8557_SmartReject2" << 0 << QList<int>{145, 142, 161};
    QTest::newRow("camera event, 142 and 161") << "ipc" << event << 0 << rejected << "" << 1 << QList<int>{142, 161};
    QTest::newRow("camera event, 142 only") << "ipc" << event << 0 << allowed << "K8557_SmartReject2" << 0 << QList<int>{142, 144};
    QTest::newRow("camera event, 161 only") << "ipc" << event << 0 << allowed << "K8557_SmartReject2" << 0 << QList<int>{161, 144};
}

void tst_page_base::rejectCheck()
{
    QFETCH(QString, device);
    QFETCH(int, variant);
    QFETCH(int, mode);
    QFETCH(int, reason);
    QFETCH(QString, box);
    QFETCH(int, result);
    QFETCH(QList<int>, cameraAbilities);
    CZRDeviceInfo camera;
    camera.SetDeviceType(101);
    CZRAbilityFunctionOption abilities;
    for (int n : cameraAbilities)
        abilities.SetSupport(ZRFUNCTION_OPTIONAL, n);
    if (!cameraAbilities.isEmpty()) {
        RemoteSessionState &state = RemoteSessionState::instance();
        state.deviceInfoValid = state.abilityValid = true;
        state.deviceInfo = &camera;
        state.ability = &abilities;
    }
    PreviewPage page(false);
    page.setLoginInfo(record(QStringLiteral("emu://admin:admin@%1/").arg(device)));
    page.setDeviceHandle(openDevice(qPrintable(QStringLiteral("emu://admin:admin@%1/").arg(device))));
    Emu::Emulator &emu = Emu::Emulator::instance();
    QVERIFY(emu.withDevice(device, [&](Emu::Device &d) {
        CZRSmartReject flags;
        for (int m = 0; m < CZRSmartReject::ModeCount; ++m)
            flags.SetReason(m, CZRSmartReject::Reason(reason));
        d.store(ZR_CGI_SMART_REJECT, 0, flags);
    }));
    const int closedBefore = emu.closedHandles().size();
    emu.clearCommandLog();
    MessageBoxResponder boxes;
    if (!box.isEmpty())
        boxes.expect(box);
    QCOMPARE(SmartRejectCheck(&page, mode, 0, SmartRejectVariant(variant)), result);
    // One web session per check, closed again; none at all without a check.
    QCOMPARE(emu.closedHandles().size() - closedBefore, mode < 0 ? 0 : 1);
    if (mode < 0)
        QVERIFY(emu.commandLog().isEmpty());
}

void tst_page_base::comboAndNumberEdits()
{
    QComboBox combo;
    combo.addItem(QStringLiteral("PAL"), 1);
    combo.addItem(QStringLiteral("NTSC"), 2);
    QVERIFY(PageForm::selectData(&combo, 2));
    QCOMPARE(combo.currentIndex(), 1);
    // A stored value the combo does not offer shows no selection and is kept on save.
    QVERIFY(!PageForm::selectData(&combo, 7));
    QCOMPARE(combo.currentIndex(), -1);
    int stored = 7;
    QVERIFY(!PageForm::readData(&combo, &stored));
    QCOMPARE(stored, 7);
    combo.setCurrentIndex(0);
    QVERIFY(PageForm::readData(&combo, &stored));
    QCOMPARE(stored, 1);

    QLineEdit edit;
    int value = 30;
    QVERIFY(!PageForm::readNumber(&edit, &value, 0, 60));
    QCOMPARE(value, 30);
    edit.setText(QStringLiteral("75"));
    QVERIFY(PageForm::readNumber(&edit, &value, 0, 60));
    QCOMPARE(value, 60);
}

void tst_page_base::failedReadKeepsTheObject()
{
    PreviewPage page(false);
    page.setDeviceHandle(openDevice("emu://admin:admin@nvr/"));
    CZRDeviceInfo info;
    QVERIFY(page.readObject(ZR_CMD_GET_DEVICEINFO, info));
    const QString before = info.Dump();
    QVERIFY(!before.isEmpty());
    Emu::Emulator::instance().failNext(ZR_CMD_GET_DEVICEINFO, ZR_ERR_TIMEOUT);
    QVERIFY(!page.readObject(ZR_CMD_GET_DEVICEINFO, info));
    QCOMPARE(info.Dump(), before);
}

void tst_page_base::writeReportsAndNotesRestarts()
{
    // A write command of our own for the test: stores what it is given.
    const int code = 0x7F0001;
    Emu::CommandRow row;
    row.code = code;
    row.pos = Emu::ArgPos::In;
    row.type = ZR_CFG_SMART_PLAN;
    row.handler = Emu::writeStored;
    row.storeKey = code;
    Emu::addCommand(row);

    PreviewPage page(false);
    page.setDeviceHandle(openDevice("emu://admin:admin@nvr/"));
    QLabel note;
    QSignalSpy reboot(&page, &CommonWidget::noteReboot);
    CZRSmartPlan plan;
    plan.SetMotionFlag(true);
    QVERIFY(page.writeObject(code, plan, &note, true));
    QCOMPARE(note.text(), QStringLiteral("K0646_SaveSuccess"));
    QCOMPARE(reboot.count(), 1);
    CZRSmartPlan stored;
    QVERIFY(Emu::Emulator::instance().storedObject(QStringLiteral("nvr"), code, 0, &stored));
    QVERIFY(stored.GetMotionFlag());

    Emu::Emulator::instance().failNext(code, ZR_ERR_FAILED);
    QVERIFY(!page.writeObject(code, plan, &note, true));
    QCOMPARE(note.text(), QStringLiteral("K0645_SaveFailed"));
    QCOMPARE(reboot.count(), 1);
}

QTEST_MAIN(tst_page_base)
#include "tst_page_base.moc"
