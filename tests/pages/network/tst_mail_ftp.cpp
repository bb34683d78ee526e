// The e-mail, FTP, DDNS and access control pages as an operator uses them: the server tests to
// their ends, the spans, the address lists and the rules a save keeps. Their plain fields' round
// trip is the gate's.

#include "editors/selectCopyChannelDlg.h"
#include "emulator/Emulator.h"
#include "infra/ChannelsButton.h"
#include "infra/IPEditWidget.h"
#include "infra/MessageBox.h"
#include "pages/network/AccessControlCfg.h"
#include "pages/network/DdnsCfg.h"
#include "pages/network/EmailCfg.h"
#include "pages/network/FTPcfg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimerEvent>
#include <QtEndian>
#include <QtTest>

namespace {

template<class T> T *child(const QWidget &page, const char *name)
{
    return PageFixture::child<T>(page, name);
}

QLineEdit *edit(const QWidget &page, const char *name)
{
    return child<QLineEdit>(page, name);
}

// Types into an edit as the operator does: select all, then the keys.
void retype(QLineEdit *field, const QString &text)
{
    // Typing needs a cleared field first, because keyClicks adds at the cursor and would otherwise
    // append to the loaded text. An empty text therefore leaves the field blank, which the
    // empty-field rows below rely on.
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
}

// Picks an item by its data, not by its row or text, so tests can name channels, weekdays and
// types by value whatever the order in the combo.
void choose(QComboBox *combo, int data)
{
    const int index = combo->findData(data);
    // If no item carries the value, QVERIFY2 fails the running test. It returns only from this
    // helper, so the combo stays unchanged.
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("no item with data %1").arg(data)));
    combo->setCurrentIndex(index);
}

// Presses and releases the left mouse button on the button found by object name, as the operator
// would, rather than calling the button's slot.
void click(const QWidget &page, const char *button)
{
    QTest::mouseClick(child<QPushButton>(page, button), Qt::LeftButton);
}

// Wraps a test script under the key serverTests, the form these tests pass as the second argument
// of f.open for the device's server tests.
QJsonObject serverTests(const QJsonObject &script)
{
    return {{QStringLiteral("serverTests"), script}};
}

// Sends the page its own timer event directly, so each call is exactly one tick of the DDNS test
// with no waiting on real time. It first requires a running timer, because a finished test leaves
// the id at 0, as the tests check.
void fireDdnsTimer(DdnsCfg &page)
{
    QVERIFY2(page.testTimerId() != 0, "the test timer is not running");
    QTimerEvent event(page.testTimerId());
    QCoreApplication::sendEvent(&page, &event);
}

// Formats a host-order 32-bit address as a dotted quad, highest byte first. For example,
// 0x0A000003 gives 10, 0, 0 and 3, that is 10.0.0.3.
QString address(quint32 host)
{
    return QStringLiteral("%1.%2.%3.%4").arg(host >> 24).arg((host >> 16) & 255).arg((host >> 8) & 255).arg(host & 255);
}

} // namespace

// Each private slot is one test, or one table-driven test with its _data slot. QtTest calls init
// before every one of them.
class tst_mail_ftp : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The emulator is one shared instance that outlives each test, so it is reset here to stop
        // one test's writes or failures from reaching the next.
        Emu::Emulator::instance().resetAll();
        // With a manual clock, device time moves only through clock().advance, so the timed mail
        // and DDNS tests step it by exact amounts.
        Emu::Emulator::instance().clock().setManual(true);
    }

    void loadShowsTheDevice()
    {
        PageFixture f;
        // Only the DDNS domain is overridden. The e-mail, FTP and access control values compared
        // below are the device's as opened with no other overrides.
        QVERIFY(f.open(QStringLiteral("nvr"), {{QStringLiteral("ddns"), QJsonObject{{QStringLiteral("domain"), QStringLiteral("cam.example.net")}}}}));
        auto mail = f.load<EmailCfg>();
        QCOMPARE(edit(*mail, "lineEdit_SMTPServer")->text(), QStringLiteral("smtp.example.com"));
        QCOMPARE(edit(*mail, "lineEdit_Password")->echoMode(), QLineEdit::Password);
        // The e-mail page offers 16 channels for this device. The channel data values used by
        // choose below are 1 and 2.
        QCOMPARE(child<QComboBox>(*mail, "comboBox_Channel")->count(), 16);
        QVERIFY(child<QCheckBox>(*mail, "checkBox_timer1")->isChecked());
        auto ftp = f.load<FTPcfg>();
        QCOMPARE(edit(*ftp, "lineEdit_Server")->text(), QStringLiteral("192.168.1.20"));
        QCOMPARE(edit(*ftp, "lineEdit_Directory")->text(), QStringLiteral("record"));
        QCOMPARE(edit(*ftp, "lineEdit_Password")->echoMode(), QLineEdit::Password);
        auto ddns = f.load<DdnsCfg>();
        QCOMPARE(edit(*ddns, "lineEdit_Domain")->text(), QStringLiteral("cam.example.net"));
        QCOMPARE(edit(*ddns, "lineEdit_Password")->echoMode(), QLineEdit::Password);
        auto access = f.load<AccessControlCfg>();
        QCOMPARE(child<QComboBox>(*access, "comboBox_Type")->currentData().toInt(), int(CZRIpAccessCfg::Blocked));
        QCOMPARE(child<QListWidget>(*access, "listWidget_IP")->count(), 0);
    }

    // A failed read leaves nothing to save; a refused write says so and keeps the device as it was.
    void failedReadAndWrite_data()
    {
        // Each row picks a page by number, mapped in the switch below; any number past 2 loads
        // access control.
        QTest::addColumn<int>("page");
        QTest::newRow("e-mail") << 0;
        QTest::newRow("FTP") << 1;
        QTest::newRow("DDNS") << 2;
        QTest::newRow("access control") << 3;
    }
    void failedReadAndWrite()
    {
        QFETCH(int, page);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        // The pages are held as the common SettingsPage, so one body can drive writeCode,
        // readCode, save and initData on each.
        std::unique_ptr<SettingsPage> p;
        switch (page) {
        case 0: p = f.load<EmailCfg>(); break;
        case 1: p = f.load<FTPcfg>(); break;
        case 2: p = f.load<DdnsCfg>(); break;
        default: p = f.load<AccessControlCfg>(); break;
        }
        Emu::Emulator &emu = Emu::Emulator::instance();
        // The next write is made to fail with a timeout. The command log is cleared afterwards, so
        // the writeLog check sees only what this save did: an empty log means the refused write
        // stored nothing.
        emu.failNext(p->writeCode(), ZR_ERR_TIMEOUT);
        emu.clearCommandLog();
        PageFixture::save(*p);
        QCOMPARE(PageFixture::note(*p), QStringLiteral("K0645_SaveFailed"));
        QVERIFY(Emu::Emulator::instance().writeLog(f.key()).isEmpty());

        // A refused read through initData must leave Save disabled, so a page whose data did not
        // load cannot write it back.
        emu.failNext(p->readCode(), ZR_ERR_TIMEOUT);
        p->initData();
        QCOMPARE(PageFixture::note(*p), QStringLiteral("K9111_LoadFailed"));
        QVERIFY(!p->findChild<QPushButton *>(QStringLiteral("pushButton_Save"))->isEnabled());
    }

    // --- e-mail ----------------------------------------------------------------------------------

    // The device answers "running" for three ticks, then its result: one box after the fourth.
    void emailTestEnds_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        // The state numbers are the device's answers as this table gives them; each maps to the
        // text of one box.
        QTest::newRow("sent") << 2 << QStringLiteral("K6306_TestMessageSentSuccessfully");
        QTest::newRow("no connection") << 3 << QStringLiteral("K6258_MailConnectFailed");
        QTest::newRow("mail error") << 4 << QStringLiteral("K6308_E-mailError!");
        QTest::newRow("another user") << 5 << QStringLiteral("K6554_OtherUserTesting");
        // A state outside the listed ones, 9 here, falls to the generic failed-to-send text.
        QTest::newRow("unknown") << 9 << QStringLiteral("K6307_FailedToSendTestMessage");
    }
    void emailTestEnds()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr"),
                       serverTests({{QStringLiteral("mailDurationMs"), 3000}, {QStringLiteral("mailResult"), state}})));
        auto page = f.load<EmailCfg>();
        auto *button = child<QPushButton>(*page, "pushButton_EmailTest");
        click(*page, "pushButton_EmailTest");
        // A started test runs the timer, locks the test button and shows the wait label until it
        // ends.
        QVERIFY(page->testTimer()->isActive());
        QVERIFY(!button->isEnabled());
        QVERIFY(child<QLabel>(*page, "label_TestWait")->isVisible());
        // Polls at 0, 1000 and 2000 ms still see the test running, so no box is shown. After the
        // third advance the clock stands at 3000 ms, the test's length, so the fourth poll gets
        // the result.
        for (int tick = 1; tick <= 3; ++tick) {
            page->onTimerOut();
            Emu::Emulator::instance().clock().advance(1000);
        }
        QCOMPARE(f.boxes().texts().size(), 0);
        // The answer is queued before the fourth poll, which raises the box. texts() then holds
        // exactly that one text.
        f.answerNextBox(text, INFRA::MessageBox::Ok);
        page->onTimerOut();
        QCOMPARE(f.boxes().texts(), QStringList{text});
        // The end of the test restores the page: the timer is stopped, the button is enabled and
        // the wait label is hidden.
        QVERIFY(!page->testTimer()->isActive());
        QVERIFY(button->isEnabled());
        QVERIFY(!child<QLabel>(*page, "label_TestWait")->isVisible());
    }

    // A test the device never ends, or never answers, stops after a bounded number of ticks.
    void emailTestGivesUp_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::newRow("running for ever") << true;
        QTest::newRow("no answer") << false;
    }
    void emailTestGivesUp()
    {
        QFETCH(bool, answers);
        PageFixture f;
        // A 600000 ms test cannot end here, because the clock is never advanced in this test.
        QVERIFY(f.open(QStringLiteral("nvr"), serverTests({{QStringLiteral("mailDurationMs"), 600000}})));
        auto page = f.load<EmailCfg>();
        // In the no-answer row the mail test command itself times out too. The tick limit must
        // therefore hold both when the device keeps answering running and when it does not answer
        // at all.
        if (!answers)
            Emu::Emulator::instance().failNext(ZR_CMD_EMAIL_TEST, ZR_ERR_TIMEOUT, EmailCfg::MaxTestTicks);
        click(*page, "pushButton_EmailTest");
        // MaxTestTicks - 1 polls leave the timer running. The poll that reaches MaxTestTicks gives
        // up with the no-result box and enables the button again.
        for (int tick = 1; tick < EmailCfg::MaxTestTicks; ++tick)
            page->onTimerOut();
        QVERIFY(page->testTimer()->isActive());
        f.answerNextBox(QStringLiteral("K9722_TestNoResult"), INFRA::MessageBox::Ok);
        page->onTimerOut();
        QVERIFY(!page->testTimer()->isActive());
        QVERIFY(child<QPushButton>(*page, "pushButton_EmailTest")->isEnabled());
    }

    void emailAddressRules_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        // With SMTP off, addresses are still checked for form: exactly one @ and no blanks. The
        // rows with SMTP on leave a field empty that is required only then.
        QTest::newRow("sender without @") << false << QByteArray("lineEdit_Sender") << QStringLiteral("nobody")
                                          << QStringLiteral("K8542_EmailAddressInvalid");
        QTest::newRow("receiver with two @") << false << QByteArray("lineEdit_Receiver2") << QStringLiteral("a@b@c.org")
                                             << QStringLiteral("K8542_EmailAddressInvalid");
        QTest::newRow("receiver with a blank") << false << QByteArray("lineEdit_Receiver3")
                                               << QStringLiteral("a b@c.org") << QStringLiteral("K8542_EmailAddressInvalid");
        QTest::newRow("mail on without server") << true << QByteArray("lineEdit_SMTPServer") << QString()
                                                << QStringLiteral("K6638_CannotBeNull");
        QTest::newRow("mail on without receiver") << true << QByteArray("lineEdit_Receiver1") << QString()
                                                  << QStringLiteral("K6638_CannotBeNull");
    }
    void emailAddressRules()
    {
        QFETCH(bool, enabled);
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<EmailCfg>();
        child<QCheckBox>(*page, "checkBox_SMTP")->setChecked(enabled);
        // An empty typed value clears the field, which is how the two required-field rows are
        // broken.
        retype(edit(*page, field.constData()), typed);
        // clearSent resets the count that sent() reads, so the check sees only this save's
        // commands.
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), note);
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_EMAIL), 0);
        // A refused save moves focus to the offending field. The cast gives QCOMPARE two pointers
        // of the same type.
        QCOMPARE(page->focusWidget(), static_cast<QWidget *>(edit(*page, field.constData())));
    }

    // Spans typed for one channel and day, and copied to another day with the day boxes, are
    // what the device stores; a span that ends before it begins stops the save.
    void emailSpansAreSaved()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<EmailCfg>();
        // Channel 2, Tuesday, second span row. The widgets named with suffix 2 land at span index
        // 1 in the stored schedule, as the GetPeriod(day, 1) checks below show.
        choose(child<QComboBox>(*page, "comboBox_Channel"), 2);
        choose(child<QComboBox>(*page, "comboBox_Week"), ZRWEEKDAY_TUESDAY);
        child<QTimeEdit>(*page, "timeEdit_begin2")->setTime(QTime(8, 0));
        child<QTimeEdit>(*page, "timeEdit_end2")->setTime(QTime(12, 30));
        child<QCheckBox>(*page, "checkBox_timer2")->setChecked(true);
        // Ticking Friday copies the span to that day as well. Monday on the same channel, and
        // channel 1, stay untouched.
        child<QCheckBox>(*page, "checkBox_friday")->setChecked(true);
        QVERIFY(page->hasUnsavedChanges());
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        // stored reads what the device now holds for the get command, so the check goes past the
        // page to the device.
        const CZREmailCfg stored = f.stored<CZREmailCfg>(ZR_CMD_GET_EMAIL);
        for (int day : {int(ZRWEEKDAY_TUESDAY), int(ZRWEEKDAY_FRIDAY)}) {
            const CZRTimePeriod *span = stored.GetSchedule(2)->GetPeriod(day, 1);
            QCOMPARE(span->GetStartTime().GetHour(), 8);
            QCOMPARE(span->GetEndTime().GetMinute(), 30);
            // A span checked on the e-mail page is stored with the ZRDEFENSE_NORMAL trigger.
            QVERIFY(span->IsEnabled(ZRDEFENSE_NORMAL));
        }
        QVERIFY(!stored.GetSchedule(2)->GetPeriod(ZRWEEKDAY_MONDAY, 1)->IsHaveAnyEnable());
        QVERIFY(!stored.GetSchedule(1)->GetPeriod(ZRWEEKDAY_TUESDAY, 1)->IsHaveAnyEnable());

        // A begin of 14:00 against the stored end of 12:30 makes the span end before it begins.
        // The time box is expected, and the save sends nothing.
        child<QTimeEdit>(*page, "timeEdit_begin2")->setTime(QTime(14, 0));
        f.answerNextBox(QStringLiteral("K4754_ErrMsgAboutTime"), INFRA::MessageBox::Ok);
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_EMAIL), 0);
    }

    // --- FTP -------------------------------------------------------------------------------------

    void ftpTestResults_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("available") << 0 << QStringLiteral("K6309_FTPServerAvailable");
        QTest::newRow("no connection") << 1 << QStringLiteral("K6259_ServerConnectionFails");
        QTest::newRow("account refused") << 2 << QStringLiteral("K6311_UserPwderror!");
        // Any other result, 7 here, and a device error both give the server-unavailable text.
        QTest::newRow("other answer") << 7 << QStringLiteral("K6310_FTPServerUnavailable");
        QTest::newRow("device error") << int(ZR_ERR_TIMEOUT) << QStringLiteral("K6310_FTPServerUnavailable");
    }
    void ftpTestResults()
    {
        QFETCH(int, result);
        QFETCH(QString, text);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr"), serverTests({{QStringLiteral("ftpResult"), result}})));
        auto page = f.load<FTPcfg>();
        f.answerNextBox(text, INFRA::MessageBox::Ok);
        click(*page, "pushButton_Test");
        // Exactly one box with the expected text shows that each test click ends in one answer.
        QCOMPARE(f.boxes().texts(), QStringList{text});
    }

    // The test tries the server of the type shown, as typed and not yet saved.
    void ftpTestTriesTheTypedServer()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FTPcfg>();
        // Picture's server is loaded with no password, so the first test reports a refused
        // account.
        choose(child<QComboBox>(*page, "comboBox_Type"), CZRFtpServerInfo::Picture);
        f.answerNextBox(QStringLiteral("K6311_UserPwderror!"), INFRA::MessageBox::Ok);
        click(*page, "pushButton_Test"); // an account without password
        // Typing a password and testing again succeeds with no save in between, so the test uses
        // the fields as typed.
        retype(edit(*page, "lineEdit_Password"), QStringLiteral("secret-1"));
        f.answerNextBox(QStringLiteral("K6309_FTPServerAvailable"), INFRA::MessageBox::Ok);
        click(*page, "pushButton_Test");
        // A host name with a blank cannot be reached and gives the connection failure.
        retype(edit(*page, "lineEdit_Server"), QStringLiteral("bad host"));
        f.answerNextBox(QStringLiteral("K6259_ServerConnectionFails"), INFRA::MessageBox::Ok);
        click(*page, "pushButton_Test");
        // No queued box is left, so all three tests showed their boxes.
        QCOMPARE(f.boxes().pending(), 0);
        // The device still holds no password for Picture, because testing never saves.
        QVERIFY(f.stored<CZRFtpCfg>(ZR_CMD_GET_FTP).FindFtp(CZRFtpServerInfo::Picture)->GetPassword().isEmpty());
    }

    // Each type's server is edited on its own; both edits are saved together.
    void ftpTypesKeepTheirEdits()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FTPcfg>();
        auto *type = child<QComboBox>(*page, "comboBox_Type");
        // An edit of the entry shown still waits after a look at the other type, and the save
        // button says so; typed back as loaded, nothing waits.
        retype(edit(*page, "lineEdit_Directory"), QStringLiteral("clips"));
        // Looking at Picture and coming back must keep Record's typed directory and the unsaved
        // state.
        choose(type, CZRFtpServerInfo::Picture);
        choose(type, CZRFtpServerInfo::Record);
        QVERIFY(page->hasUnsavedChanges());
        QCOMPARE(child<QPushButton>(*page, "pushButton_Save")->accessibleDescription(),
                 QStringLiteral("K9114_UnsavedChanges"));
        // Typing the loaded value back clears the unsaved state, so the page compares values with
        // what was loaded, not keystrokes.
        retype(edit(*page, "lineEdit_Directory"), QStringLiteral("record"));
        QVERIFY(!page->hasUnsavedChanges());

        // Now both types are edited: Record's directory becomes clips, then Picture's becomes
        // stills with anonymous login.
        retype(edit(*page, "lineEdit_Directory"), QStringLiteral("clips"));
        choose(type, CZRFtpServerInfo::Picture);
        QCOMPARE(edit(*page, "lineEdit_Directory")->text(), QStringLiteral("picture"));
        retype(edit(*page, "lineEdit_Directory"), QStringLiteral("stills"));
        child<QCheckBox>(*page, "checkBox_Anonymity")->setChecked(true);
        // Anonymous login disables the user name field. The stored user name is still kept, as the
        // uploader check below shows.
        QVERIFY(!edit(*page, "lineEdit_UserName")->isEnabled());
        choose(type, CZRFtpServerInfo::Record);
        QCOMPARE(edit(*page, "lineEdit_Directory")->text(), QStringLiteral("clips"));
        QVERIFY(page->hasUnsavedChanges());
        // A single save writes the edits of both types.
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRFtpCfg stored = f.stored<CZRFtpCfg>(ZR_CMD_GET_FTP);
        QCOMPARE(stored.FindFtp(CZRFtpServerInfo::Record)->GetDirectory(), QStringLiteral("clips"));
        QCOMPARE(stored.FindFtp(CZRFtpServerInfo::Picture)->GetDirectory(), QStringLiteral("stills"));
        QVERIFY(stored.FindFtp(CZRFtpServerInfo::Picture)->GetAnonymous());
        QCOMPARE(stored.FindFtp(CZRFtpServerInfo::Picture)->GetUserName(), QStringLiteral("uploader"));
        QVERIFY(!page->hasUnsavedChanges());
    }

    void ftpDirectoryNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        // A plain name, with a blank and an underscore, is taken. A separator, backslash, colon,
        // wildcard or a parent reference is refused with the file name tip.
        QTest::newRow("plain") << QStringLiteral("cam 1_clips") << true;
        QTest::newRow("separator") << QStringLiteral("a/b") << false;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
        QTest::newRow("colon") << QStringLiteral("c:") << false;
        QTest::newRow("wildcard") << QStringLiteral("x*") << false;
        QTest::newRow("parent") << QStringLiteral("..") << false;
    }
    void ftpDirectoryNames()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FTPcfg>();
        retype(edit(*page, "lineEdit_Directory"), typed);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), taken ? QStringLiteral("K0646_SaveSuccess") : QStringLiteral("K6477_FilenameContainTip"));
        // A refused name leaves the device's Record directory as loaded, which is record.
        QCOMPARE(f.stored<CZRFtpCfg>(ZR_CMD_GET_FTP).FindFtp(CZRFtpServerInfo::Record)->GetDirectory(),
                 taken ? typed : QStringLiteral("record"));
    }

    // A bad name in the type not shown brings that type up with the tip.
    void ftpBadNameOfTheOtherType()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FTPcfg>();
        auto *type = child<QComboBox>(*page, "comboBox_Type");
        choose(type, CZRFtpServerInfo::Picture);
        // a|b is typed into Picture's directory, then the page is switched to show Record before
        // the save.
        retype(edit(*page, "lineEdit_Directory"), QStringLiteral("a|b"));
        choose(type, CZRFtpServerInfo::Record);
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6477_FilenameContainTip"));
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_FTP), 0);
        // The save is refused on Picture's name, so it brings Picture back and shows the bad name
        // for correction.
        QCOMPARE(type->currentData().toInt(), int(CZRFtpServerInfo::Picture));
        QCOMPARE(edit(*page, "lineEdit_Directory")->text(), QStringLiteral("a|b"));
    }

    // Spans with their triggers, copied to the channels chosen, are saved with the page.
    void ftpSpansCopyToChannels()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FTPcfg>();
        // Channel 1, Monday, third span row (index 2 in the stored schedule), 20:00 to 22:00, with
        // the motion and alarm triggers checked.
        choose(child<QComboBox>(*page, "comboBox_Channel"), 1);
        choose(child<QComboBox>(*page, "comboBox_Week"), ZRWEEKDAY_MONDAY);
        child<QTimeEdit>(*page, "timeEdit_begin3")->setTime(QTime(20, 0));
        child<QTimeEdit>(*page, "timeEdit_end3")->setTime(QTime(22, 0));
        child<QCheckBox>(*page, "checkBox_detect3")->setChecked(true);
        child<QCheckBox>(*page, "checkBox_alarm3")->setChecked(true);
        DialogResponder dialogs;
        // The responder runs this when a selectCopyChannelDlg opens. Channel 1, the source, comes
        // preselected; 4 and 15 are added, and OK confirms.
        dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) {
            QVERIFY(d->isChannelSelected(1));
            for (int c : {4, 15})
                d->channelButton(c)->click();
            d->onBtnOk();
        });
        click(*page, "pushButton_Copy");
        // Nothing pending shows that the copy dialog did open and was answered.
        QCOMPARE(dialogs.pending(), 0);
        PageFixture::clearSent();
        PageFixture::save(*page);
        // The copy changes only the page; the device gets it as one SET_FTP command with the save.
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_FTP), 1);
        const CZRFtpCfg stored = f.stored<CZRFtpCfg>(ZR_CMD_GET_FTP);
        for (int c : {1, 4, 15}) {
            const CZRTimePeriod *span = stored.GetSchedule(c)->GetPeriod(ZRWEEKDAY_MONDAY, 2);
            // Motion and alarm are on and normal is off: the copies carry exactly the triggers
            // checked.
            QVERIFY2(span->IsEnabled(ZRDEFENSE_MOTION | ZRDEFENSE_ALARM) && !span->IsEnabled(ZRDEFENSE_NORMAL),
                     qPrintable(span->ToString()));
            QCOMPARE(span->GetStartTime().GetHour(), 20);
        }
        // Channel 2 was not chosen, so its span stays without any trigger.
        QVERIFY(!stored.GetSchedule(2)->GetPeriod(ZRWEEKDAY_MONDAY, 2)->IsHaveAnyEnable());
    }

    // --- DDNS ------------------------------------------------------------------------------------

    // Checks in order; a test that fails one never reaches the device.
    void ddnsTestChecks_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("note");
        // Each row fills one more field than the last, so it meets the next check in order:
        // domain, then user name, then password.
        QTest::newRow("nothing") << QString() << QString() << QString() << QStringLiteral("K6434_DomainNameInvalid");
        QTest::newRow("no user") << QStringLiteral("cam.example.net") << QString() << QString()
                                 << QStringLiteral("K1003_DevUserEmpty");
        QTest::newRow("no password") << QStringLiteral("cam.example.net") << QStringLiteral("me") << QString()
                                     << QStringLiteral("K6457_PasswordIsNotEmpty");
    }
    void ddnsTestChecks()
    {
        QFETCH(QString, domain);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, note);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<DdnsCfg>();
        retype(edit(*page, "lineEdit_Domain"), domain);
        retype(edit(*page, "lineEdit_UserName"), user);
        retype(edit(*page, "lineEdit_Password"), password);
        PageFixture::clearSent();
        // Every row is stopped on the page: no start command is sent and no timer is started.
        click(*page, "btn_ddnstest");
        QCOMPARE(PageFixture::note(*page), note);
        QCOMPARE(PageFixture::sent(ZR_CMD_DDNS_TEST_START), 0);
        QCOMPARE(page->testTimerId(), 0);
    }

    // The registration runs two seconds on the device clock and ends as scripted; a poll the
    // device does not answer ends the test as failed; an unknown end is said.
    void ddnsTestEnds_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("pollFails");
        QTest::addColumn<QString>("note");
        QTest::newRow("registered") << 2 << false << QStringLiteral("K6487_TestOK");
        QTest::newRow("refused") << 3 << false << QStringLiteral("K6488_TestFailed");
        QTest::newRow("unknown end") << 6 << false << QStringLiteral("K9721_TestUnknownResult");
        QTest::newRow("poll unanswered") << 2 << true << QStringLiteral("K6488_TestFailed");
    }
    void ddnsTestEnds()
    {
        QFETCH(int, result);
        QFETCH(bool, pollFails);
        QFETCH(QString, note);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr"),
                       serverTests({{QStringLiteral("ddnsDurationMs"), 2000}, {QStringLiteral("ddnsResult"), result}})));
        auto page = f.load<DdnsCfg>();
        retype(edit(*page, "lineEdit_Domain"), QStringLiteral("cam.example.net"));
        retype(edit(*page, "lineEdit_UserName"), QStringLiteral("me"));
        retype(edit(*page, "lineEdit_Password"), QStringLiteral("pw"));
        click(*page, "btn_ddnstest");
        // While the test runs, Save and the domain field are locked.
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6268_TestPleaseWait"));
        QVERIFY(!child<QPushButton>(*page, "pushButton_Save")->isEnabled());
        QVERIFY(!edit(*page, "lineEdit_Domain")->isEnabled());
        // With pollFails the next state poll times out. Otherwise a first poll at 0 ms still sees
        // the test running, the clock moves to 2000 ms, and the second poll gets the result.
        if (pollFails) {
            Emu::Emulator::instance().failNext(ZR_CMD_DDNS_TEST_STATE, ZR_ERR_TIMEOUT);
        } else {
            fireDdnsTimer(*page);
            QCOMPARE(PageFixture::note(*page), QStringLiteral("K6268_TestPleaseWait"));
            Emu::Emulator::instance().clock().advance(2000);
        }
        fireDdnsTimer(*page);
        QVERIFY(PageFixture::note(*page).startsWith(note));
        // Every end stops the timer and unlocks Save and the test button.
        QCOMPARE(page->testTimerId(), 0);
        QVERIFY(child<QPushButton>(*page, "pushButton_Save")->isEnabled());
        QVERIFY(child<QPushButton>(*page, "btn_ddnstest")->isEnabled());
    }

    void ddnsTestGivesUp()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr"), serverTests({{QStringLiteral("ddnsDurationMs"), 600000}})));
        auto page = f.load<DdnsCfg>();
        retype(edit(*page, "lineEdit_Domain"), QStringLiteral("cam.example.net"));
        retype(edit(*page, "lineEdit_UserName"), QStringLiteral("me"));
        retype(edit(*page, "lineEdit_Password"), QStringLiteral("pw"));
        click(*page, "btn_ddnstest");
        // With no clock advance the 600000 ms registration never ends, so exactly MaxTestTicks
        // ticks bring the no-result note and stop the timer.
        for (int tick = 0; tick < DdnsCfg::MaxTestTicks; ++tick)
            fireDdnsTimer(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9722_TestNoResult"));
        QCOMPARE(page->testTimerId(), 0);
    }

    // --- access control --------------------------------------------------------------------------

    void accessListsAreEdited()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<AccessControlCfg>();
        auto *ip = child<INFRA::IPEditWidget>(*page, "ipEdit_IP");
        auto *list = child<QListWidget>(*page, "listWidget_IP");
        // Types an address into the IP widget and presses Add, as the operator does.
        const auto add = [&](const QString &text) {
            ip->setText(text);
            click(*page, "pushButton_Add");
        };
        add(QStringLiteral("10.0.0.1"));
        add(QStringLiteral("10.0.0.2"));
        add(QStringLiteral("10.0.0.3"));
        add(QStringLiteral("10.0.0.2"));
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9720_AddressInList"));
        add(QStringLiteral("0.0.0.0"));
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6424_IPAddressIllegal"));
        QCOMPARE(list->count(), 3);
        list->item(1)->setSelected(true);
        click(*page, "pushButton_Delete");
        QCOMPARE(list->count(), 2);

        // Switching to Trusted shows that type's own list, empty as loaded, under the
        // allowed-addresses label.
        choose(child<QComboBox>(*page, "comboBox_Type"), CZRIpAccessCfg::Trusted);
        QCOMPARE(list->count(), 0);
        QCOMPARE(child<QLabel>(*page, "label_List")->text(), QStringLiteral("K6354_IPAllowed"));
        add(QStringLiteral("192.168.1.7"));
        // Putting a trusted list in force asks first; Yes lets the save go on.
        f.answerNextBox(QStringLiteral("K9472_TrustedListInForce"), INFRA::MessageBox::Yes);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRIpAccessCfg stored = f.stored<CZRIpAccessCfg>(ZR_CMD_GET_IPACCESS);
        QCOMPARE(stored.GetRestrictType(), int(CZRIpAccessCfg::Trusted));
        QStringList blocked;
        // Stored addresses are in network byte order; qFromBigEndian turns each into the host
        // order that address() expects.
        for (const CZRIpAccessInfo &e : stored.GetList(CZRIpAccessCfg::Blocked))
            blocked << address(qFromBigEndian(quint32(e.address)));
        // The blocked list is saved along with the trusted one and keeps the two addresses left
        // after the delete.
        QCOMPARE(blocked, (QStringList{QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.3")}));
        QCOMPARE(stored.GetList(CZRIpAccessCfg::Trusted).size(), 1);
        QVERIFY(!page->hasUnsavedChanges());
    }

    // A trusted list put in force asks first: without this computer's address in it the session
    // is shut out. A blocked list, or a trusted list left as it was, asks nothing.
    void trustedListAsksFirst_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("answer");
        QTest::newRow("trusted, No") << int(CZRIpAccessCfg::Trusted) << true << int(INFRA::MessageBox::No);
        QTest::newRow("trusted, Yes") << int(CZRIpAccessCfg::Trusted) << true << int(INFRA::MessageBox::Yes);
        // The blocked row queues no box, and its answer of 0 is never used.
        QTest::newRow("blocked") << int(CZRIpAccessCfg::Blocked) << false << 0;
    }
    void trustedListAsksFirst()
    {
        QFETCH(int, type);
        QFETCH(bool, asked);
        QFETCH(int, answer);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<AccessControlCfg>();
        // before holds the device's configuration, so a refused save can be shown to have left it
        // exactly as it was.
        const CZRIpAccessCfg before = f.stored<CZRIpAccessCfg>(ZR_CMD_GET_IPACCESS);
        choose(child<QComboBox>(*page, "comboBox_Type"), type);
        child<INFRA::IPEditWidget>(*page, "ipEdit_IP")->setText(QStringLiteral("192.168.1.7"));
        click(*page, "pushButton_Add");
        if (asked)
            f.answerNextBox(QStringLiteral("K9472_TrustedListInForce"), answer);
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(f.boxes().pending(), 0);
        // A save goes out when nothing was asked or the answer was Yes. A No keeps the edits on
        // the page, still unsaved.
        const bool saved = !asked || answer == INFRA::MessageBox::Yes;
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_IPACCESS), saved ? 1 : 0);
        // The device equals before exactly when nothing was saved.
        QCOMPARE(f.stored<CZRIpAccessCfg>(ZR_CMD_GET_IPACCESS) == before, !saved);
        QCOMPARE(page->hasUnsavedChanges(), !saved);
        if (!saved)
            return;
        // Saved as it is, the same trusted list asks nothing again.
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    }

    // Registration on the service needs its account: the device refuses it switched on without.
    void ddnsNeedsAnAccount_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("taken");
        // The empty literals become empty QStrings, so retype leaves that field blank.
        QTest::newRow("no user name") << "" << "pw" << false;
        QTest::newRow("no password") << "me" << "" << false;
        QTest::newRow("an account") << "me" << "pw" << true;
    }
    void ddnsNeedsAnAccount()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, taken);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<DdnsCfg>();
        // click() toggles the box. Since DDNS is stored on only in the taken row, it loads
        // switched off and is turned on here.
        child<QCheckBox>(*page, "checkBox_DDNS")->click();
        retype(edit(*page, "lineEdit_Domain"), QStringLiteral("cam.example.net"));
        retype(edit(*page, "lineEdit_UserName"), user);
        retype(edit(*page, "lineEdit_Password"), password);
        PageFixture::save(*page);
        // Without an account the save fails with the save-failed note, and DDNS stays off on the
        // device.
        QCOMPARE(PageFixture::note(*page), taken ? QStringLiteral("K0646_SaveSuccess") : QStringLiteral("K0645_SaveFailed"));
        QCOMPARE(f.stored<CZRDdnsCfg>(ZR_CMD_GET_DDNS).GetEnabled(), taken);
    }

    void accessListIsFull()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        // The blocked list is filled to MaxEntries on the device before the page loads, then one
        // more address is added.
        CZRIpAccessCfg full;
        QVector<CZRIpAccessInfo> entries;
        for (int i = 1; i <= CZRIpAccessCfg::MaxEntries; ++i)
            entries.append(CZRIpAccessInfo{qToBigEndian(quint32(0x0A000000u + quint32(i)))});
        full.SetList(CZRIpAccessCfg::Blocked, entries);
        // put sets what the device holds for GET_IPACCESS, so the page loads the full list.
        f.put(ZR_CMD_GET_IPACCESS, 0, full);
        auto page = f.load<AccessControlCfg>();
        child<INFRA::IPEditWidget>(*page, "ipEdit_IP")->setText(QStringLiteral("10.1.0.1"));
        click(*page, "pushButton_Add");
        // The add is refused with the list-full note. The list keeps MaxEntries rows, and the page
        // has nothing unsaved.
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6353_IPIsFull"));
        QCOMPARE(child<QListWidget>(*page, "listWidget_IP")->count(), CZRIpAccessCfg::MaxEntries);
        QVERIFY(!page->hasUnsavedChanges());
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot of the
// class.
QTEST_MAIN(tst_mail_ftp)
#include "tst_mail_ftp.moc"
