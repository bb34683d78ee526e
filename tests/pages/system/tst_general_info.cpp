// The general settings page and its daylight-saving dialog as an operator uses them: what a load
// shows, what a save writes, the restart questions, and what a failure leaves behind.

#include "support/PageFixture.h"
#include "emulator/Emulator.h"
#include "infra/DateEdit.h"
#include "pages/system/DSTCfg.h"
#include "pages/system/generalInfo.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Finds a widget by object name anywhere below parent. If none exists, qFatal aborts the whole
// run, so a renamed widget fails loudly instead of through a null pointer.
template<typename W = QWidget>
W *child(const QWidget &parent, const char *name)
{
    W *w = parent.findChild<W *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

// Item texts in combo order, so a whole list can be checked in one QCOMPARE.
QStringList itemTexts(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Counts logged emulator commands with this code. Tests clear the log just before a save, so the
// count covers only what the save and its aftermath sent.
int count(int code)
{
    int n = 0;
    for (const Emu::LoggedCommand &c : Emu::Emulator::instance().commandLog())
        n += c.code == code;
    return n;
}

// Writes the emulator recorded for the fixture's device key; zero means the device was left
// untouched.
int writes(const PageFixture &device)
{
    return Emu::Emulator::instance().writeLog(device.key()).size();
}

// Selects by item data, not index or text. QVERIFY2 returns from this helper only, so a missing
// item records a failure and leaves the selection as it was while the caller runs on.
void choose(QComboBox *combo, const QVariant &data)
{
    const int index = combo->findData(data);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("no item %1").arg(data.toString())));
    combo->setCurrentIndex(index);
}

// Nests the fields under "general", so the fixture's merge changes only those fields of the
// profile's general settings and keeps the others.
QJsonObject general(const QJsonObject &fields)
{
    return QJsonObject{{"general", fields}};
}

} // namespace

class tst_general_info : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, resetting the emulator singleton that
    // all fixtures share.
    void init() { Emu::Emulator::instance().resetAll(); }

    void loadShowsTheDevice()
    {
        // The dvr profile unchanged: every value checked below is what that profile holds.
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("dvr")));
        generalInfo page;
        device.attach(page);
        page.initData();
        QCOMPARE(child<QLineEdit>(page, "lineEditHostName")->text(), QStringLiteral("DVR-8"));
        QCOMPARE(child<QLineEdit>(page, "lineEditLoackNum")->text(), QStringLiteral("12"));
        QCOMPARE(child<QLineEdit>(page, "lineEditWaitTime")->text(), QStringLiteral("5"));
        const auto *language = child<QComboBox>(page, "cbLanguage");
        // The items keep the profile's order, and the current item carries data 0, English.
        QCOMPARE(itemTexts(language), (QStringList{"English", "Русский", "Português", "Türkçe", "Polski"}));
        QCOMPARE(language->currentData().toInt(), 0);
        const auto *video = child<QComboBox>(page, "cbVideoFormat");
        // The dvr profile shows the video standard; the recorder row of whatIsShown shows the nvr
        // profile hiding it.
        QVERIFY(!video->isHidden());
        QCOMPARE(itemTexts(video), (QStringList{"PAL", "NTSC", "SECAM"}));
        QCOMPARE(video->currentText(), QStringLiteral("NTSC"));
        QCOMPARE(child<QComboBox>(page, "cbFullDisk")->currentData().toInt(), 1);
        QVERIFY(child<QComboBox>(page, "cbFullDisk")->isEnabled());
        // One codec item here, while the nvr profile offers two (see
        // compressionChangeRestartsTheDevice).
        QCOMPARE(itemTexts(child<QComboBox>(page, "m_cbEncode")), QStringList{"H.264"});
    }

    // hidden lists the widgets of the set in whatIsShown expected hidden; the labels of the video
    // standard and preview strategy are added there from their fields. numberEnabled is the
    // expected enabled state of lineEditLoackNum.
    void whatIsShown_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<bool>("numberEnabled");
        QTest::newRow("recorder") << "nvr" << QJsonObject() << QStringList{"cbVideoFormat"} << true;
        // deviceType sits at the top level of the profile, not under general, so the merge
        // replaces only that field.
        QTest::newRow("type 101: no logout, no device number")
            << "nvr" << QJsonObject{{"deviceType", 101}}
            << QStringList{"cbVideoFormat", "lineEditWaitTime", "labelWaitTime", "labelTimeUnit"} << false;
        QTest::newRow("analog channels show the video standard")
            << "dvr" << QJsonObject()
            << QStringList{"checkBoxShowSmartDetection", "checkBoxShowSmartTrack", "comboxPreviewStrategy"} << true;
        // Both codecs and naming are switched off inside the profile's general block.
        QTest::newRow("no codec choice, no name")
            << "nvr" << general({{"h264", false}, {"h265", false}, {"nameSupported", false}})
            << QStringList{"cbVideoFormat", "m_cbEncode", "m_encodeLabel", "lineEditHostName", "labelHostName"} << true;
    }
    void whatIsShown()
    {
        QFETCH(QString, profile);
        QFETCH(QJsonObject, changes);
        QFETCH(QStringList, hidden);
        QFETCH(bool, numberEnabled);
        PageFixture device;
        QVERIFY(device.open(profile, changes));
        generalInfo page;
        device.attach(page);
        page.initData();
        // Every row is judged against this set only; a widget outside it is never checked, so a
        // new conditional widget has to be added here.
        const QStringList all{"cbVideoFormat", "labelVideoFormat", "lineEditWaitTime", "labelWaitTime",
                              "labelTimeUnit", "checkBoxShowSmartDetection", "checkBoxShowSmartTrack",
                              "comboxPreviewStrategy", "labelPreviewStrategy", "m_cbEncode", "m_encodeLabel",
                              "lineEditHostName", "labelHostName"};
        QStringList actuallyHidden;
        for (const QString &name : all)
            if (child(page, name.toLatin1().constData())->isHidden())
                actuallyHidden << name;
        QStringList expected = hidden;
        // Labels follow their fields.
        if (hidden.contains(QLatin1String("cbVideoFormat")))
            expected << QStringLiteral("labelVideoFormat");
        if (hidden.contains(QLatin1String("comboxPreviewStrategy")))
            expected << QStringLiteral("labelPreviewStrategy");
        // Duplicates go and both lists are sorted, so order does not matter and a row may also
        // name a label itself.
        expected.removeDuplicates();
        std::sort(expected.begin(), expected.end());
        std::sort(actuallyHidden.begin(), actuallyHidden.end());
        QCOMPARE(actuallyHidden, expected);
        QCOMPARE(child(page, "lineEditLoackNum")->isEnabled(), numberEnabled);
    }

    // current is the expected combo index, -1 when the stored language has no item.
    void languageItems_data()
    {
        QTest::addColumn<QJsonArray>("languages");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("current");
        // Items follow the device's list order, not numeric order: 22 comes third, so the current
        // index is 2.
        QTest::newRow("list order kept") << QJsonArray{31, 0, 22} << 22 << QStringList{"Dutch", "English", "Ελλάδα"} << 2;
        // 32 and 255 add no item, leaving two; stored 1 is the second item, index 1.
        QTest::newRow("32 and above add no item") << QJsonArray{0, 32, 255, 1} << 1 << QStringList{"English", "简体中文"} << 1;
        // 40 adds no item, so nothing matches the stored language and the index stays -1.
        QTest::newRow("stored language without a name") << QJsonArray{0, 40} << 40 << QStringList{"English"} << -1;
    }
    void languageItems()
    {
        QFETCH(QJsonArray, languages);
        QFETCH(int, language);
        QFETCH(QStringList, items);
        QFETCH(int, current);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), general({{"languages", languages}, {"language", language}})));
        generalInfo page;
        device.attach(page);
        page.initData();
        QCOMPARE(itemTexts(child<QComboBox>(page, "cbLanguage")), items);
        QCOMPARE(child<QComboBox>(page, "cbLanguage")->currentIndex(), current);
    }

    // A language the page cannot show stays as the device has it: no question, no change.
    void unshownLanguageIsKept()
    {
        // Nothing is edited before the save, and the combo has no current item because 40 has no
        // entry.
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), general({{"languages", QJsonArray{0, 40}}, {"language", 40}})));
        generalInfo page;
        device.attach(page);
        page.initData();
        MessageBoxResponder boxes;
        QSignalSpy reboot(&page, &CommonWidget::noteReboot);
        child<QPushButton>(page, "btnSave")->click();
        // No message box of any kind appeared during the save.
        QCOMPARE(boxes.boxes().size(), 0);
        QCOMPARE(device.stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG).GetLanguage(), 40);
        QCOMPARE(reboot.count(), 0);
    }

    // shown is the line edit's text after load: the name cut to at most 63 UTF-8 bytes without
    // splitting a character.
    void deviceNameIsCutToWholeCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        const QString ascii70 = QString(70, QLatin1Char('n'));
        // 70 one-byte characters become the first 63.
        QTest::newRow("70 ASCII bytes") << ascii70 << ascii70.left(63);
        // 62 ASCII bytes, then a three-byte character that would end at byte 65.
        QTest::newRow("63rd byte inside a character") << QString(62, QLatin1Char('n')) + QStringLiteral("名字")
                                                      << QString(62, QLatin1Char('n'));
        // 60 bytes plus a three-byte character end exactly at byte 63, so nothing is cut.
        QTest::newRow("exactly 63 bytes") << QString(60, QLatin1Char('n')) + QStringLiteral("名")
                                          << QString(60, QLatin1Char('n')) + QStringLiteral("名");
        // 60 bytes plus a four-byte character would reach byte 64, so the whole character is
        // dropped.
        QTest::newRow("four-byte character") << QString(60, QLatin1Char('n')) + QStringLiteral("😀")
                                             << QString(60, QLatin1Char('n'));
    }
    void deviceNameIsCutToWholeCharacters()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), general({{"deviceName", name}})));
        generalInfo page;
        device.attach(page);
        page.initData();
        QCOMPARE(child<QLineEdit>(page, "lineEditHostName")->text(), shown);
        // And it saves: the device takes what the page shows.
        child<QPushButton>(page, "btnSave")->click();
        QCOMPARE(child<QLabel>(page, "labelNote")->text(), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(device.stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG).GetDeviceName().toQString(), shown);
    }

    // before is the text already in the edit and typed the key pressed at its end. A leading zero
    // goes once another digit follows it, while a lone 0 and a 0 after a nonzero digit stay.
    void deviceNumberLosesALeadingZero_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<char>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("007") << "00" << '7' << "07";
        QTest::newRow("05") << "0" << '5' << "5";
        QTest::newRow("0 alone") << "" << '0' << "0";
        QTest::newRow("10") << "1" << '0' << "10";
    }
    void deviceNumberLosesALeadingZero()
    {
        QFETCH(QString, before);
        QFETCH(char, typed);
        QFETCH(QString, after);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        generalInfo page;
        device.attach(page);
        page.initData();
        auto *edit = child<QLineEdit>(page, "lineEditLoackNum");
        edit->setText(before);
        // Cursor to the end without selecting, so the key is appended instead of replacing the
        // text.
        edit->end(false);
        QTest::keyClick(edit, typed);
        QCOMPARE(edit->text(), after);
    }

    void diskFullPolicyNeedsAWritableDisk_data()
    {
        // disks replaces the profile's top-level field; the "no disk" row puts the number 0 there
        // instead of an array. Only status 0 with attribute 0x200 enables the combo; the last two
        // rows each change one of those values and disable it.
        QTest::addColumn<QJsonValue>("disks");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no disk") << QJsonValue(0) << false;
        QTest::newRow("writable disk") << QJsonValue(QJsonArray{QJsonObject{{"status", 0}, {"attribute", 0x200}}}) << true;
        QTest::newRow("absent disk") << QJsonValue(QJsonArray{QJsonObject{{"status", -17}, {"attribute", 0x200}}})
                                     << false;
        QTest::newRow("read-only disk") << QJsonValue(QJsonArray{QJsonObject{{"status", 0}, {"attribute", 0x1FF}}})
                                        << false;
    }
    void diskFullPolicyNeedsAWritableDisk()
    {
        QFETCH(QJsonValue, disks);
        QFETCH(bool, enabled);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), QJsonObject{{"disks", disks}}));
        generalInfo page;
        device.attach(page);
        page.initData();
        QCOMPARE(child(page, "cbFullDisk")->isEnabled(), enabled);
    }

    void saveWritesAndReloads()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        generalInfo page;
        device.attach(page);
        page.initData();
        // A name with one three-byte character, well under 63 bytes, so it is stored whole.
        child<QLineEdit>(page, "lineEditHostName")->setText(QStringLiteral("Lobby 名"));
        child<QLineEdit>(page, "lineEditLoackNum")->setText(QStringLiteral("42"));
        child<QLineEdit>(page, "lineEditWaitTime")->setText(QStringLiteral("15"));
        // Items are chosen by data, so the stored numbers checked below are these same values.
        choose(child<QComboBox>(page, "cbDateFormat"), 2);
        choose(child<QComboBox>(page, "cbSeparator"), 1);
        choose(child<QComboBox>(page, "cbTimeFormat"), 1);
        choose(child<QComboBox>(page, "cbFullDisk"), 0);
        child<QComboBox>(page, "comboxPreviewStrategy")->setCurrentIndex(0);
        child<QCheckBox>(page, "checkBoxShowSmartDetection")->setChecked(false);
        child<QCheckBox>(page, "checkBoxDaylight")->setChecked(true);
        MessageBoxResponder boxes;
        QSignalSpy reboot(&page, &CommonWidget::noteReboot);
        // Clearing here makes count() below see only the save and any reload after it.
        Emu::Emulator::instance().clearCommandLog();
        child<QPushButton>(page, "btnSave")->click();

        QCOMPARE(child<QLabel>(page, "labelNote")->text(), QStringLiteral("K0646_SaveSuccess"));
        const CZRGeneralCfg stored = device.stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG);
        QCOMPARE(stored.GetDeviceName().toQString(), QStringLiteral("Lobby 名"));
        QCOMPARE(stored.GetDeviceNo(), 42);
        QCOMPARE(stored.GetLogoutMinutes(), 15);
        QCOMPARE(stored.GetDateFormat(), 2);
        QCOMPARE(stored.GetDateSeparator(), 1);
        QCOMPARE(stored.GetTimeFormat(), 1);
        QCOMPARE(stored.GetDiskFullPolicy(), 0);
        QCOMPARE(stored.GetPreviewStrategy(), 0);
        QVERIFY(!stored.IsSmartDetectionShown());
        QVERIFY(stored.IsDSTEnabled());
        QCOMPARE(stored.GetLanguage(), 0);
        // After the save the page's own settings equal what the device holds.
        QCOMPARE(page.config(), stored);
        QCOMPARE(reboot.count(), 0);
        // No restart: the page reads the settings again.
        QCOMPARE(count(ZR_CMD_GET_GENERALCFG), 1);
    }

    // Each row changes one restart-triggering combo and answers its question Yes or No. Language
    // and video standard share one question key, compression has its own; value is item data.
    void restartQuestions_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("yes");
        QTest::newRow("language, yes") << "nvr" << "cbLanguage" << 7 << "K6112_ChangeVideoFormatTip" << true;
        QTest::newRow("language, no") << "nvr" << "cbLanguage" << 7 << "K6112_ChangeVideoFormatTip" << false;
        QTest::newRow("video standard, yes") << "dvr" << "cbVideoFormat" << 2 << "K6112_ChangeVideoFormatTip" << true;
        QTest::newRow("video standard, no") << "dvr" << "cbVideoFormat" << 0 << "K6112_ChangeVideoFormatTip" << false;
        QTest::newRow("compression, yes") << "nvr" << "m_cbEncode" << 0 << "K6113_NeedRestartDevice" << true;
        QTest::newRow("compression, no") << "nvr" << "m_cbEncode" << 0 << "K6113_NeedRestartDevice" << false;
    }
    void restartQuestions()
    {
        QFETCH(QString, profile);
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(QString, question);
        QFETCH(bool, yes);
        PageFixture device;
        QVERIFY(device.open(profile));
        generalInfo page;
        device.attach(page);
        page.initData();
        const CZRGeneralCfg before = page.config();
        choose(child<QComboBox>(page, field.toLatin1().constData()), value);
        // A field that needs no restart is changed too, so a No answer is seen to discard it as
        // well.
        child<QLineEdit>(page, "lineEditLoackNum")->setText(QStringLiteral("77"));
        MessageBoxResponder boxes;
        // The expected box and its answer are registered before the click; pending() reaching 0
        // afterwards shows the question was asked.
        boxes.expect(question, yes ? INFRA::MessageBox::Yes : INFRA::MessageBox::No);
        QSignalSpy reboot(&page, &CommonWidget::noteReboot);
        Emu::Emulator::instance().clearCommandLog();
        child<QPushButton>(page, "btnSave")->click();
        QCOMPARE(boxes.pending(), 0);
        if (!yes) {
            // Nothing changes: not the device, not the page's settings; a second save asks again.
            QCOMPARE(writes(device), 0);
            QCOMPARE(page.config(), before);
            QCOMPARE(reboot.count(), 0);
            // The same No again on a second save: the question returns because the changed combo
            // still differs from the settings.
            boxes.expect(question, INFRA::MessageBox::No);
            child<QPushButton>(page, "btnSave")->click();
            QCOMPARE(boxes.pending(), 0);
            return;
        }
        QCOMPARE(writes(device), 1);
        // The device holds the answer to the question with the rest of the settings.
        const CZRGeneralCfg stored = device.stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG);
        // Picks the stored field that belongs to the combo under test.
        const int held = field == QLatin1String("cbLanguage") ? stored.GetLanguage()
            : field == QLatin1String("cbVideoFormat")         ? stored.GetVideoStandard()
                                                              : stored.GetCompression();
        QCOMPARE(held, value);
        // The device number arrives in the same write as the answered field.
        QCOMPARE(stored.GetDeviceNo(), 77);
        QCOMPARE(child<QLabel>(page, "labelNote")->text(), QStringLiteral("K0646_SaveSuccess"));
        // The device restarts: the page says so instead of reading again.
        QCOMPARE(reboot.count(), 1);
        QCOMPARE(count(ZR_CMD_GET_GENERALCFG), 0);
    }

    // Another compression restarts the device, as the question warns: its sessions drop and the
    // page says so. A save that leaves the compression alone restarts nothing.
    void compressionChangeRestartsTheDevice_data()
    {
        QTest::addColumn<bool>("changeCompression");
        QTest::newRow("compression changed") << true;
        QTest::newRow("compression kept") << false;
    }
    void compressionChangeRestartsTheDevice()
    {
        QFETCH(bool, changeCompression);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        generalInfo page;
        device.attach(page);
        page.initData();
        QComboBox *codec = child<QComboBox>(page, "m_cbEncode");
        // The nvr profile offers two codecs, so 1 - currentIndex always picks the other one.
        QCOMPARE(codec->count(), 2);
        if (changeCompression)
            codec->setCurrentIndex(1 - codec->currentIndex());
        // 12 is stored in both rows, showing the save completes even when the device then
        // restarts.
        child<QLineEdit>(page, "lineEditLoackNum")->setText(QStringLiteral("12"));
        MessageBoxResponder boxes;
        if (changeCompression)
            boxes.expect(QStringLiteral("K6113_NeedRestartDevice"), INFRA::MessageBox::Yes);
        QSignalSpy reboot(&page, &CommonWidget::noteReboot);
        child<QPushButton>(page, "btnSave")->click();
        QCOMPARE(child<QLabel>(page, "labelNote")->text(), QStringLiteral("K0646_SaveSuccess"));
        QCOMPARE(reboot.count(), changeCompression ? 1 : 0);
        // A read through the same handle: ZR_ERR_OFFLINE after a compression change shows the
        // session dropped; otherwise it succeeds.
        CZRGeneralCfg probe;
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_GET_GENERALCFG, nullptr, &probe, 5000),
                 changeCompression ? int(ZR_ERR_OFFLINE) : int(ZR_OK));
        // Checked through the fixture, not the handle that is offline in the first row.
        QCOMPARE(device.stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG).GetDeviceNo(), 12);
    }

    // Without analog channels the video standard is never asked about.
    void noVideoQuestionWithoutAnalogChannels()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), general({{"videoStandard", 1}})));
        generalInfo page;
        device.attach(page);
        page.initData();
        child<QLineEdit>(page, "lineEditLoackNum")->setText(QStringLiteral("3"));
        MessageBoxResponder boxes;
        child<QPushButton>(page, "btnSave")->click();
        QCOMPARE(boxes.boxes().size(), 0);
        // The stored standard stays 1 while the device number changes, so the save wrote the other
        // fields without asking.
        QCOMPARE(device.stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG).GetVideoStandard(), 1);
        QCOMPARE(device.stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG).GetDeviceNo(), 3);
    }

    void failedWriteKeepsTheInput()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        generalInfo page;
        device.attach(page);
        page.initData();
        const CZRGeneralCfg before = page.config();
        // Language 8 brings up the restart question, answered Yes below, so the failed write comes
        // after the question.
        choose(child<QComboBox>(page, "cbLanguage"), 8);
        child<QLineEdit>(page, "lineEditHostName")->setText(QStringLiteral("renamed"));
        // Only the next set command fails, with a timeout.
        Emu::Emulator::instance().failNext(ZR_CMD_SET_GENERALCFG, ZR_ERR_TIMEOUT);
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("K6112_ChangeVideoFormatTip"), INFRA::MessageBox::Yes);
        QSignalSpy reboot(&page, &CommonWidget::noteReboot);
        child<QPushButton>(page, "btnSave")->click();
        QCOMPARE(child<QLabel>(page, "labelNote")->text(), QStringLiteral("K0645_SaveFailed"));
        QCOMPARE(reboot.count(), 0);
        // The typed values remain for another try, while config() and the device both keep the
        // loaded settings.
        QCOMPARE(child<QLineEdit>(page, "lineEditHostName")->text(), QStringLiteral("renamed"));
        QCOMPARE(child<QComboBox>(page, "cbLanguage")->currentData().toInt(), 8);
        QCOMPARE(page.config(), before);
        QCOMPARE(device.stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG), before);
    }

    void failedReadKeepsTheWidgets_data()
    {
        QTest::addColumn<int>("code");
        // Each row fails one of the refresh's reads: the settings or the disk list.
        QTest::newRow("settings") << int(ZR_CMD_GET_GENERALCFG);
        QTest::newRow("disks") << int(ZR_CMD_GET_HDDCFG);
    }
    void failedReadKeepsTheWidgets()
    {
        QFETCH(int, code);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        generalInfo page;
        device.attach(page);
        page.initData();
        child<QLineEdit>(page, "lineEditHostName")->setText(QStringLiteral("typed"));
        choose(child<QComboBox>(page, "cbDateFormat"), 1);
        // Taken after the edits, so the check below shows a failed refresh leaves config()
        // unchanged as well.
        const CZRGeneralCfg before = page.config();
        Emu::Emulator::instance().failNext(code, ZR_ERR_OFFLINE);
        child<QPushButton>(page, "btnRefresh")->click();
        QCOMPARE(child<QLineEdit>(page, "lineEditHostName")->text(), QStringLiteral("typed"));
        QCOMPARE(child<QComboBox>(page, "cbDateFormat")->currentData().toInt(), 1);
        QCOMPARE(page.config(), before);
    }

    // Hostile settings from the device are shown within bounds and never indexed past a table.
    void hostileSettingsAreBounded()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        // Switched on after open(), so the fixture's own info and ability reads come before it.
        Emu::Emulator::instance().setHostile(true);
        generalInfo page;
        device.attach(page);
        page.initData();
        // The device name is cut to 63 UTF-8 bytes.
        QCOMPARE(child<QLineEdit>(page, "lineEditHostName")->text().toUtf8().size(), 63);
        QCOMPARE(child<QComboBox>(page, "cbLanguage")->count(), 1); // only number 0 of 0, 997, 1994...
        // Neither the language nor the date format gets a current item.
        QCOMPARE(child<QComboBox>(page, "cbLanguage")->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(page, "cbDateFormat")->currentIndex(), -1);
    }

    // --- daylight saving ---------------------------------------------------------------------

    void daylightRuleMustStartBeforeItEnds_data()
    {
        QTest::addColumn<bool>("byWeek");
        QTest::addColumn<QVector<int>>("begin"); // month, week, weekday, hour, minute
        QTest::addColumn<QVector<int>>("end");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("March to October") << true << QVector<int>{3, 2, 0, 2, 0} << QVector<int>{10, -1, 0, 3, 0} << true;
        // The southern-hemisphere rule that crosses the new year cannot be entered.
        QTest::newRow("October to March") << true << QVector<int>{10, 1, 0, 2, 0} << QVector<int>{3, 1, 0, 3, 0} << false;
        // Week -1 is the last week and ranks as fifth, so this rule ends in week 4 before it
        // starts and is rejected.
        QTest::newRow("last week counts as fifth") << true << QVector<int>{3, -1, 0, 0, 0} << QVector<int>{3, 4, 6, 23, 59}
                                                   << false;
        // Equal start and end are rejected: the start must be strictly earlier.
        QTest::newRow("same moment") << true << QVector<int>{3, 2, 0, 2, 0} << QVector<int>{3, 2, 0, 2, 0} << false;
        // One minute later is already enough.
        QTest::newRow("one minute apart") << true << QVector<int>{3, 2, 0, 2, 0} << QVector<int>{3, 2, 0, 2, 1} << true;
        // By date: year, month and day are the date; hour and minute as above.
        QTest::newRow("dates in order") << false << QVector<int>{2025, 3, 30, 2, 0} << QVector<int>{2025, 10, 26, 3, 0}
                                        << true;
        QTest::newRow("dates reversed") << false << QVector<int>{2025, 10, 26, 3, 0} << QVector<int>{2025, 3, 30, 2, 0}
                                        << false;
    }
    void daylightRuleMustStartBeforeItEnds()
    {
        QFETCH(bool, byWeek);
        QFETCH(QVector<int>, begin);
        QFETCH(QVector<int>, end);
        QFETCH(bool, accepted);
        CZRDSTCfg record;
        // A copy of the default record, to prove a rejected save leaves it untouched.
        const CZRDSTCfg original = record;
        DSTCfg dialog(record);
        // The radio switches the dialog to its mode's widgets before any of them are set.
        child<QRadioButton>(dialog, byWeek ? "rb_week" : "rb_date")->click();
        // Fills one side: by week three combos, by date the date edit, then hour and minute in
        // both modes. Names are cb_ or de_, then begin or end, then the field.
        const auto set = [&](const char *side, const QVector<int> &v) {
            const QByteArray s(side);
            if (byWeek) {
                choose(child<QComboBox>(dialog, "cb_" + s + "Month"), v[0]);
                choose(child<QComboBox>(dialog, "cb_" + s + "Week"), v[1]);
                choose(child<QComboBox>(dialog, "cb_" + s + "Day"), v[2]);
            } else {
                child<INFRA::DateEdit>(dialog, "de_" + s + "Date")->setDate(QDate(v[0], v[1], v[2]));
            }
            choose(child<QComboBox>(dialog, "cb_" + s + "Hour"), v[3]);
            choose(child<QComboBox>(dialog, "cb_" + s + "Min"), v[4]);
        };
        set("begin", begin);
        set("end", end);
        MessageBoxResponder boxes;
        // A rejected rule brings up the time error box.
        if (!accepted)
            boxes.expect(QStringLiteral("K4754_ErrMsgAboutTime"));
        child<QPushButton>(dialog, "btn_save")->click();
        QCOMPARE(dialog.result(), accepted ? 1 : 0);
        if (!accepted) {
            QCOMPARE(record, original);
            return;
        }
        // The mode stored is 0 by week and 1 by date.
        QCOMPARE(record.GetMode(), byWeek ? 0 : 1);
        // By date the month is the vector's second number, by week its first.
        QCOMPARE(record.GetBeginTime().GetMonth(), begin[byWeek ? 0 : 1]);
        QCOMPARE(record.GetEndTime().GetHour(), end[3]);
        QCOMPARE(record.GetEndTime().GetMinute(), end[4]);
        if (byWeek) {
            QCOMPARE(record.GetEndWeek(), end[1]);
            QCOMPARE(record.GetEnddstWeekDay(), end[2]);
        } else {
            QCOMPARE(record.GetBeginTime().GetDay(), begin[2]);
            QCOMPARE(record.GetEndTime().GetYear(), end[0]);
        }
    }

    // The dialog writes the fields of its mode and keeps every other field of the record as the
    // device had it: by week the months, weeks, weekdays, hours and minutes; by date the dates,
    // hours and minutes. It has no seconds.
    void daylightDialogWritesOnlyItsFields_data()
    {
        QTest::addColumn<bool>("byWeek");
        QTest::newRow("by week") << true;
        QTest::newRow("by date") << false;
    }
    void daylightDialogWritesOnlyItsFields()
    {
        QFETCH(bool, byWeek);
        CZRDSTCfg record;
        record.SetMode(byWeek ? CZRDSTCfg::ByWeek : CZRDSTCfg::ByDate);
        record.SetBeginWeek(2);
        record.SetEndWeek(3);
        record.SetBegindstWeekDay(4);
        record.SetEnddstWeekDay(5);
        record.SetBeginTime(CZRTime(2031, 5, 17, 4, 30, 45));
        record.SetEndTime(CZRTime(2031, 9, 23, 5, 15, 50));
        // expected starts as a copy and receives only the edited fields, so any other field the
        // dialog wrote would fail the comparison.
        CZRDSTCfg expected = record;
        DSTCfg dialog(record);
        if (byWeek) {
            choose(child<QComboBox>(dialog, "cb_beginMonth"), 3);
            choose(child<QComboBox>(dialog, "cb_beginWeek"), 1);
            choose(child<QComboBox>(dialog, "cb_beginDay"), 6);
            choose(child<QComboBox>(dialog, "cb_endMonth"), 11);
            // -1 picks the last-week item, stored as CZRDSTCfg::LastWeek.
            choose(child<QComboBox>(dialog, "cb_endWeek"), -1);
            choose(child<QComboBox>(dialog, "cb_endDay"), 2);
            expected.SetBeginWeek(1);
            expected.SetBegindstWeekDay(6);
            expected.SetEndWeek(CZRDSTCfg::LastWeek);
            expected.SetEnddstWeekDay(2);
            // By week the date's year and day stay; only month, hour and minute change, so 17 May
            // 04:30 becomes 17 March 01:02.
            expected.SetBeginTime(CZRTime(2031, 3, 17, 1, 2, 45));
            expected.SetEndTime(CZRTime(2031, 11, 23, 22, 58, 50));
        } else {
            child<INFRA::DateEdit>(dialog, "de_beginDate")->setDate(QDate(2032, 3, 28));
            child<INFRA::DateEdit>(dialog, "de_endDate")->setDate(QDate(2032, 10, 31));
            // By date the whole date is replaced; hour and minute come from the combos set below
            // for both modes.
            expected.SetBeginTime(CZRTime(2032, 3, 28, 1, 2, 45));
            expected.SetEndTime(CZRTime(2032, 10, 31, 22, 58, 50));
        }
        choose(child<QComboBox>(dialog, "cb_beginHour"), 1);
        choose(child<QComboBox>(dialog, "cb_beginMin"), 2);
        choose(child<QComboBox>(dialog, "cb_endHour"), 22);
        choose(child<QComboBox>(dialog, "cb_endMin"), 58);
        child<QPushButton>(dialog, "btn_save")->click();
        QCOMPARE(dialog.result(), 1);
        // Both records' ToText go into the failure message to show which field differs.
        QVERIFY2(record == expected, qPrintable(record.ToText() + QStringLiteral(" != ") + expected.ToText()));
        QCOMPARE(record.GetBeginTime().GetSecond(), 45);
        QCOMPARE(record.GetEndTime().GetSecond(), 50);
    }

    void weekModeFromADateRuleStartsFromTheFirstItems()
    {
        CZRDSTCfg record;
        record.SetMode(CZRDSTCfg::ByDate);
        record.SetBeginTime(CZRTime(2025, 4, 6, 2, 0));
        record.SetEndTime(CZRTime(2025, 9, 28, 3, 0));
        DSTCfg dialog(record);
        // A rule stored by date opens in date mode, with the week widgets hidden.
        QVERIFY(child(dialog, "cb_beginMonth")->isHidden());
        QVERIFY(!child(dialog, "de_beginDate")->isHidden());
        child<QRadioButton>(dialog, "rb_week")->click();
        QVERIFY(!child(dialog, "cb_beginMonth")->isHidden());
        QVERIFY(child(dialog, "de_beginDate")->isHidden());
        // Index 0 in every week-mode combo, not months derived from the stored dates.
        for (const char *name : {"cb_beginMonth", "cb_endMonth", "cb_beginWeek", "cb_endWeek", "cb_beginDay", "cb_endDay"})
            QCOMPARE(child<QComboBox>(dialog, name)->currentIndex(), 0);
        child<QPushButton>(dialog, "btn_cancel")->click();
        // Cancel leaves the record's mode by date.
        QCOMPARE(record.GetMode(), int(CZRDSTCfg::ByDate));
    }

    // The dialog edits the page's settings; the rule reaches the device with the page's save.
    void daylightRuleIsSavedWithThePage()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        // A rule by week as the device holds it: the start on the third Thursday of April.
        CZRGeneralCfg held;
        // The device's own settings, so the rule goes in with everything else unchanged.
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_GET_GENERALCFG, nullptr, &held, 5000), int(ZR_OK));
        CZRDSTCfg rule;
        rule.SetBeginWeek(3);
        rule.SetBegindstWeekDay(4);
        rule.SetEndWeek(2);
        rule.SetEnddstWeekDay(1);
        rule.SetBeginTime(CZRTime(2024, 4, 9, 2, 0));
        rule.SetEndTime(CZRTime(2024, 10, 9, 3, 0));
        held.SetDST(rule);
        // Stored in the emulator under the read command, so the page's load sees the rule.
        device.put(ZR_CMD_GET_GENERALCFG, 0, held);
        generalInfo page;
        device.attach(page);
        page.initData();
        DialogResponder dialogs;
        // Runs when the page opens a DSTCfg: it changes three fields and saves.
        dialogs.expect<DSTCfg>([](DSTCfg *d) {
            choose(child<QComboBox>(*d, "cb_beginDay"), 6);
            choose(child<QComboBox>(*d, "cb_endMonth"), 9);
            choose(child<QComboBox>(*d, "cb_endWeek"), -1);
            child<QPushButton>(*d, "btn_save")->click();
        });
        child<QPushButton>(page, "btnDaylightSetting")->click();
        // Closing the dialog writes nothing to the device.
        QCOMPARE(writes(device), 0);
        child<QPushButton>(page, "btnSave")->click();
        // Only the dialog's three changes differ from the held rule: weekday 6, last week, and end
        // month 9 in the end time, whose day and hour stay.
        CZRDSTCfg expected = rule;
        expected.SetBegindstWeekDay(6);
        expected.SetEndWeek(CZRDSTCfg::LastWeek);
        expected.SetEndTime(CZRTime(2024, 9, 9, 3, 0));
        const CZRDSTCfg stored = device.stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG).GetDST();
        QVERIFY2(stored == expected, qPrintable(stored.ToText() + QStringLiteral(" != ") + expected.ToText()));
    }
};

QTEST_MAIN(tst_general_info)
#include "tst_general_info.moc"
