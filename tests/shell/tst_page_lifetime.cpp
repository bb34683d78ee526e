// A page and its dialogs outlive nothing: the client closes the device when it hears of a
// reboot, or the session is opened anew while a dialog of the page is open. Either way the dialog
// returns before its page goes, and nothing reaches the device after the close.

#include "emulator/EmuMaintain.h"
#include "emulator/Emulator.h"
#include "gates/GateDevices.h"
#include "pages/system/upgradeDlg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "shell/CommonWidget.h"
#include "shell/PageIds.h"
#include "shell/RemoteConfigContainer.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"
#include "support/TestPaths.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kAddress("emu://admin:admin@nvr/");

// A client that shows the device as soon as a session reports ready.
int showWhenReady(uint64_t, int32_t, int32_t status, int32_t, int64_t)
{
    if (status == 1)
        RemoteConfigContainer::instance()->requestShow();
    return 0;
}

// What the device ran successfully on a handle from the log entry `from` on.
QVector<int> ranOn(ZRHandle handle, int from)
{
    QVector<int> codes;
    const QVector<Emu::LoggedCommand> log = Emu::Emulator::instance().commandLog();
    for (int i = from; i < log.size(); ++i)
        if (log[i].handle == handle && log[i].result == ZR_OK)
            codes << log[i].code;
    return codes;
}

} // namespace

class tst_page_lifetime : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clientClosesOnTheRebootNoticeOfAnUpgrade();
    void sessionOpensAnewWhileADialogOfThePageRuns_data();
    void sessionOpensAnewWhileADialogOfThePageRuns();

private:
    RemoteConfigContainer *m_container = nullptr;
};

void tst_page_lifetime::initTestCase()
{
    QDir::setCurrent(TestPaths::clientDir());
    m_container = RemoteConfigContainer::create();
    m_container->show();
}

void tst_page_lifetime::init()
{
    Emu::Emulator::instance().resetAll();
    QCOMPARE(Gate::openSession(m_container, Gate::loginRecord(kAddress), true), 1);
}

void tst_page_lifetime::cleanup()
{
    m_container->setCallback(nullptr, 0);
    m_container->closeDevice();
    Emu::Emulator::instance().clock().setManual(false);
}

// The upgrade succeeds; the client closes the device on the reboot notice that follows.
void tst_page_lifetime::clientClosesOnTheRebootNoticeOfAnUpgrade()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fw.upf"));
    QFile firmware(file);
    QVERIFY(firmware.open(QIODevice::WriteOnly));
    firmware.write(Emu::firmwareImage(QStringLiteral("NVR-16"), QStringLiteral("V4.0.0 Build:2026-12-01"), QByteArray(4096, 'x')));
    firmware.close();
    Emu::Emulator::instance().clock().setManual(true);

    m_container->showPage(toInt(PageId::SystemMaintain));
    QPointer<CommonWidget> page = m_container->currentPage();
    QVERIFY(page);
    PageFixture::child<QLineEdit>(*page, "lineEdit_UpgradeFile")->setText(file);
    const ZRHandle handle = m_container->deviceHandle();

    int notices = 0;
    int closedAt = -1;
    bool dialogGone = false;
    QObject client; // the connection ends with this test
    connect(m_container, &remoteConfigWidget::configReboot, &client, [&] {
        ++notices;
        dialogGone = !page->findChild<upgradeDlg *>();
        closedAt = Emu::Emulator::instance().commandLog().size();
        m_container->closeDevice();
    });
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("K6792_BeSureUpdate"), INFRA::MessageBox::Yes);
    boxes.expect(QStringLiteral("K6018_UpdateSuccess"));
    DialogResponder dialogs;
    dialogs.expect<upgradeDlg>([](upgradeDlg *) { Emu::Emulator::instance().clock().advance(60000); });
    QTest::mouseClick(PageFixture::child<QPushButton>(*page, "pushButton_Upgrade"), Qt::LeftButton);

    QCOMPARE(notices, 1);
    QVERIFY(dialogGone); // the notice came once the dialog had returned
    QCOMPARE(boxes.pending(), 0);
    QTRY_VERIFY(page.isNull());
    QVERIFY(!m_container->currentPage());
    QVERIFY(!Emu::Emulator::instance().isOpen(handle));
    QCOMPARE(ranOn(handle, closedAt), QVector<int>());
}

void tst_page_lifetime::sessionOpensAnewWhileADialogOfThePageRuns_data()
{
    QTest::addColumn<int>("pageId");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("write"); // what the dialog would have sent
    QTest::newRow("user") << toInt(PageId::UserAccount) << QByteArray("btnAddUser") << int(ZR_CMD_ADD_USER);
    QTest::newRow("group") << toInt(PageId::UserAccount) << QByteArray("btnAddGroup") << int(ZR_CMD_ADD_GROUP);
    QTest::newRow("log filter") << toInt(PageId::LogDlg) << QByteArray("btnFilter") << int(ZR_CMD_SET_LOGCFG);
}

// The client opens the device again while the operator works in a dialog of the page, and shows
// it when the new session reports: the dialog closes unsaved, then its page goes.
void tst_page_lifetime::sessionOpensAnewWhileADialogOfThePageRuns()
{
    QFETCH(int, pageId);
    QFETCH(QByteArray, button);
    QFETCH(int, write);
    m_container->showPage(pageId);
    QPointer<CommonWidget> page = m_container->currentPage();
    QVERIFY(page);
    const ZRHandle first = m_container->deviceHandle();
    m_container->setCallback(&showWhenReady, 0);
    const RemoteConfigLoginInfo record = Gate::loginRecord(kAddress);

    DialogResponder dialogs;
    bool reopened = false;
    QPointer<QDialog> shown;
    dialogs.expect([&](QDialog *dialog) {
        shown = dialog;
        reopened = m_container->initSession(&record);
    });
    QTest::mouseClick(PageFixture::child<QPushButton>(*page, button.constData()), Qt::LeftButton);

    QVERIFY(reopened);
    QVERIFY(shown.isNull()); // closed, then gone with its scope
    QTRY_VERIFY(page.isNull());
    QTRY_VERIFY(m_container->currentPage());
    QVERIFY(m_container->deviceHandle() != first);
    QVERIFY(!Emu::Emulator::instance().isOpen(first));
    for (const Emu::LoggedCommand &c : Emu::Emulator::instance().commandLog())
        QVERIFY(c.code != write);
}

QTEST_MAIN(tst_page_lifetime)
#include "tst_page_lifetime.moc"
