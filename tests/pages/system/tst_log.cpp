// The log page as an operator uses it: searching the emulated device's log by type and time,
// paging through the result, saving it to a file, clearing the log and choosing what the device
// records.

#include "emulator/EmuLog.h"
#include "emulator/Emulator.h"
#include "pages/system/LogFilterCfg.h"
#include "pages/system/logDlg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRLog.h"
#include "shell/FileChoice.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QFileDialog>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Boxes = INFRA::MessageBox;

// February 2024 from its first midnight to the first midnight of March. search() uses this span,
// and deviceHistoryIsStableAndCoversEveryCategory checks that the newest generated entry falls
// before its end.
const QDateTime kLogTestBegin(QDate(2024, 2, 1), QTime(0, 0));
const QDateTime kLogTestEnd(QDate(2024, 3, 1), QTime(0, 0));

// Nests the given settings under the "log" key, which is the profile shape PageFixture::open takes
// for the emulated device's log.
QJsonObject logProfile(const QJsonObject &log)
{
    return {{QStringLiteral("log"), log}};
}

void click(QWidget &parent, const char *button)
{
    QTest::mouseClick(PageFixture::child<QPushButton>(parent, button), Qt::LeftButton);
}

void clickBox(QWidget &parent, const char *name)
{
    auto *box = PageFixture::child<QCheckBox>(parent, name);
    // Clicks five pixels in from the left edge at mid-height, where the box's indicator sits,
    // rather than at the widget's centre.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

// The result table's model: column 0 holds the entry's time, and column 1 holds the event text
// followed by the details.
QAbstractItemModel *rows(QWidget &page)
{
    return PageFixture::child<QTableView>(page, "tableViewInfo")->model();
}

QString cell(QWidget &page, int row, int column)
{
    return rows(page)->index(row, column).data().toString();
}

// Searches one category over the whole generated history.
void search(QWidget &page, int category = ZR_LOG_ALL)
{
    auto *type = PageFixture::child<QComboBox>(page, "cbType");
    // findData returns -1 for a category the combo does not offer, and setCurrentIndex(-1) then
    // leaves no type selected.
    type->setCurrentIndex(type->findData(category));
    PageFixture::child<QDateTimeEdit>(page, "DateTimeEdit_Begin")->setDateTime(kLogTestBegin);
    PageFixture::child<QDateTimeEdit>(page, "DateTimeEdit_End")->setDateTime(kLogTestEnd);
    click(page, "btnQuery");
}

// Everything the device's log holds, as a search over every year the device clock takes finds it.
CZRLogList wholeLog(const PageFixture &f)
{
    CZRLogQueryConditions all;
    // The span runs from 2000-01-01 to 2037-12-31 23:59:59, so no entry the device holds falls
    // outside it. The tests below take entry 0 of the result as the oldest.
    all.SetBegin(CZRTime(2000, 1, 1));
    all.SetEnd(CZRTime(2037, 12, 31, 23, 59, 59));
    CZRLogList log;
    if (ZRDeviceIoControl(f.handle(), ZR_CMD_LOG_QUERY, &all, &log, 5000) != ZR_OK)
        qFatal("the device's log cannot be read");
    return log;
}

QString timeText(const CZRLogEntry &e)
{
    // Uses the same format as the table's time column, so cells can be compared with the device's
    // entries as text.
    return e.GetTime().ToQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

class tst_log : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Each test starts from the default generated history and from zero counts of sent
        // commands. endBeforeBeginIsRefused and clear rely on those counts.
        Emu::Emulator::instance().resetAll();
        PageFixture::clearSent();
    }

    void deviceHistoryIsStableAndCoversEveryCategory()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        const CZRLogList first = wholeLog(f);
        // With the default profile the history holds exactly Emu::DefaultLogEntries entries.
        QCOMPARE(first.GetEntryCount(), Emu::DefaultLogEntries);
        QSet<int> categories;
        for (int i = 0; i < first.GetEntryCount(); ++i)
            categories << ZRLogCategoryOf(first.GetEntry(i)->GetKind());
        QCOMPARE(categories.size(), ZR_LOG_CATEGORY_COUNT - 1);
        const QDateTime oldest = first.GetEntry(0)->GetTime().ToQDateTime();
        const QDateTime newest = first.GetEntry(first.GetEntryCount() - 1)->GetTime().ToQDateTime();
        // The history stretches across its configured number of days. With a 30-day default, for
        // example, oldest and newest must lie at least 29 days apart.
        QVERIFY(oldest.daysTo(newest) >= Emu::DefaultLogDays - 1);
        QVERIFY(newest <= QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9))); // the device clock's start
        // A second reset and a fresh connection must regenerate the same history, so tests may
        // compute expectations from one session and check them in another.
        Emu::Emulator::instance().resetAll();
        PageFixture again;
        QVERIFY(again.open(QStringLiteral("nvr")));
        const CZRLogList second = wholeLog(again);
        QCOMPARE(second.GetEntryCount(), first.GetEntryCount());
        // Compares every 97th entry (0, 97, 194, ...) to sample the whole list without comparing
        // each pair.
        for (int i = 0; i < first.GetEntryCount(); i += 97)
            QVERIFY(*second.GetEntry(i) == *first.GetEntry(i));
    }

    void loadShowsTheDeviceDay()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<logDlg>();
        // On load the page reads the device clock and offers that whole day, from midnight to
        // 23:59:59.
        QCOMPARE(PageFixture::child<QDateTimeEdit>(*page, "DateTimeEdit_Begin")->dateTime(),
                 QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
        QCOMPARE(PageFixture::child<QDateTimeEdit>(*page, "DateTimeEdit_End")->dateTime(),
                 QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
        // Nothing has been searched yet, so there is nothing to save.
        QVERIFY(!PageFixture::child<QPushButton>(*page, "btnBackup")->isEnabled());

        // A reload whose clock read fails keeps the span the operator set.
        auto *begin = PageFixture::child<QDateTimeEdit>(*page, "DateTimeEdit_Begin");
        begin->setDateTime(kLogTestBegin);
        Emu::Emulator::instance().failNext(ZR_CMD_GET_TIMECFG, ZR_ERR_FAILED);
        // initData rereads the clock. The failure injected above makes that read fail, and the
        // edits must then keep what the operator set.
        page->initData();
        QCOMPARE(begin->dateTime(), kLogTestBegin);
    }

    void searchByType_data()
    {
        QTest::addColumn<int>("category");
        QTest::newRow("all") << int(ZR_LOG_ALL);
        QTest::newRow("account") << int(ZR_LOG_ACCOUNT);
        QTest::newRow("alarm") << int(ZR_LOG_ALARM);
        QTest::newRow("clearing") << int(ZR_LOG_CLEARING);
    }
    void searchByType()
    {
        QFETCH(int, category);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        const CZRLogList log = wholeLog(f);
        QVector<CZRLogEntry> expected;
        // Builds the expected rows in the device's order. With ZR_LOG_ALL every entry is expected;
        // otherwise only entries whose kind maps to the chosen category.
        for (int i = 0; i < log.GetEntryCount(); ++i)
            if (category == ZR_LOG_ALL || ZRLogCategoryOf(log.GetEntry(i)->GetKind()) == category)
                expected << *log.GetEntry(i);
        QVERIFY(!expected.isEmpty());

        auto page = f.load<logDlg>();
        search(*page, category);
        // The first page shows at most PageSize rows. Row 0 is the oldest match, and its event
        // cell starts with the kind's text and carries the details.
        QCOMPARE(rows(*page)->rowCount(), qMin(int(logDlg::PageSize), expected.size()));
        QCOMPARE(cell(*page, 0, 0), timeText(expected.first()));
        QVERIFY(cell(*page, 0, 1).startsWith(logDlg::eventText(expected.first().GetKind())));
        QVERIFY(cell(*page, 0, 1).contains(expected.first().GetDetails()));
        // The page label shows the total number of matches, not only the rows on screen.
        QVERIFY(PageFixture::child<QLabel>(*page, "labelPage")->text().contains(QString::number(expected.size())));
        QVERIFY(PageFixture::child<QPushButton>(*page, "btnBackup")->isEnabled());
    }

    void searchSpanIncludesBothEnds()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        const CZRLogList log = wholeLog(f);
        // Begin and end are both set to the second of entry 10. Every entry stamped with that
        // second must appear. If either bound were exclusive, the result would be empty.
        const QDateTime at = log.GetEntry(10)->GetTime().ToQDateTime();
        int sameSecond = 0;
        for (int i = 0; i < log.GetEntryCount(); ++i)
            sameSecond += log.GetEntry(i)->GetTime().ToQDateTime() == at ? 1 : 0;
        auto page = f.load<logDlg>();
        PageFixture::child<QDateTimeEdit>(*page, "DateTimeEdit_Begin")->setDateTime(at);
        PageFixture::child<QDateTimeEdit>(*page, "DateTimeEdit_End")->setDateTime(at);
        click(*page, "btnQuery");
        QCOMPARE(rows(*page)->rowCount(), sameSecond);
    }

    void endBeforeBeginIsRefused()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<logDlg>();
        const QDateTime begin(QDate(2024, 2, 28), QTime(12, 0));
        PageFixture::child<QDateTimeEdit>(*page, "DateTimeEdit_Begin")->setDateTime(begin);
        // The end is one second before the begin. The page must refuse this with a warning and
        // send no query at all.
        PageFixture::child<QDateTimeEdit>(*page, "DateTimeEdit_End")->setDateTime(begin.addSecs(-1));
        f.answerNextBox(QStringLiteral("K4754_ErrMsgAboutTime"), Boxes::Ok);
        click(*page, "btnQuery");
        QCOMPARE(PageFixture::sent(ZR_CMD_LOG_QUERY), 0);
        QCOMPARE(f.boxes().boxes().last().kind, Boxes::Kind::Warning);
    }

    void paging_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QList<int>>("pages");
        // The rows assume logDlg::PageSize is 900. For example, 1801 entries fill two full pages
        // and leave a third page with one row.
        QTest::newRow("two full pages") << 1800 << QList<int>{900, 900};
        QTest::newRow("one entry over") << 1801 << QList<int>{900, 900, 1};
        QTest::newRow("less than a page") << 899 << QList<int>{899};
    }
    void paging()
    {
        QFETCH(int, entries);
        QFETCH(QList<int>, pages);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr"), logProfile({{QStringLiteral("entries"), entries}})));
        const CZRLogList log = wholeLog(f);
        auto page = f.load<logDlg>();
        search(*page);
        auto *previous = PageFixture::child<QPushButton>(*page, "btnPre");
        auto *next = PageFixture::child<QPushButton>(*page, "btnNext");
        QVERIFY(!previous->isEnabled()); // the first page has none before it
        for (int p = 0; p < pages.size(); ++p) {
            QCOMPARE(rows(*page)->rowCount(), pages.at(p));
            // Page p begins at entry p * PageSize. With the second page (p = 1), row 0 must be
            // entry 900.
            QCOMPARE(cell(*page, 0, 0), timeText(*log.GetEntry(p * logDlg::PageSize)));
            // Next is enabled only while more pages follow, so the loop stops clicking on the last
            // page.
            QCOMPARE(next->isEnabled(), p + 1 < pages.size());
            if (next->isEnabled())
                click(*page, "btnNext");
        }
        // The last page stays, and so does the first one going back.
        QMetaObject::invokeMethod(page.get(), "on_btnNext_clicked");
        QCOMPARE(rows(*page)->rowCount(), pages.last());
        for (int p = pages.size() - 1; p > 0; --p)
            click(*page, "btnPre");
        // Back on the first page, one more "previous" must leave entry 0 in the first row.
        QMetaObject::invokeMethod(page.get(), "on_btnPre_clicked");
        QCOMPARE(cell(*page, 0, 0), timeText(*log.GetEntry(0)));
    }

    void emptyOrFailedSearch_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("fails");
        QTest::newRow("nothing found") << 0 << false;
        QTest::newRow("search refused") << 50 << true;
    }
    void emptyOrFailedSearch()
    {
        QFETCH(int, entries);
        QFETCH(bool, fails);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr"), logProfile({{QStringLiteral("entries"), entries}})));
        auto page = f.load<logDlg>();
        if (fails) {
            // Only the refused case first fills the table, so that the failed search has rows to
            // remove. With 0 entries the table is already empty.
            search(*page); // a result on screen that the failed search must take away
            QCOMPARE(rows(*page)->rowCount(), entries);
            Emu::Emulator::instance().failNext(ZR_CMD_LOG_QUERY, ZR_ERR_FAILED);
        }
        // Both cases end in the same box: a search that finds nothing and a search the device
        // refuses.
        f.answerNextBox(QStringLiteral("K6179_NoLog"), Boxes::Ok);
        click(*page, "btnQuery");
        // After either case no rows remain, and neither saving nor paging is possible.
        QCOMPARE(rows(*page)->rowCount(), 0);
        QVERIFY(!PageFixture::child<QPushButton>(*page, "btnBackup")->isEnabled());
        QVERIFY(!PageFixture::child<QPushButton>(*page, "btnNext")->isEnabled());
    }

    void backupWritesEveryEntry()
    {
        PageFixture f;
        // 1000 entries are more than one page of 900, so a file with 1000 lines shows that saving
        // writes the whole result.
        QVERIFY(f.open(QStringLiteral("nvr"), logProfile({{QStringLiteral("entries"), 1000}})));
        const CZRLogList log = wholeLog(f);
        auto page = f.load<logDlg>();
        search(*page);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("device.log"));
        QString suggested;
        PageFixture::answerFileDialog(path, &suggested);
        f.answerNextBox(QStringLiteral("K0646_SaveSuccess"), Boxes::Ok);
        click(*page, "btnBackup");
        // The suggested file name is the firmware version, then a 14-digit timestamp, then ".log".
        QVERIFY2(QRegularExpression(QStringLiteral("^V3\\.2\\.1\\.\\d{14}\\.log$")).match(suggested).hasMatch(),
                 qPrintable(suggested));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1000); // every entry, not only the page on screen
        for (int i : {0, 999}) {
            const CZRLogEntry &e = *log.GetEntry(i);
            // Each line is time, event text and details, each followed by a tab, so a line also
            // ends with a tab. The first and last entries are checked.
            QCOMPARE(lines.at(i), QStringLiteral("%1\t%2\t%3\t").arg(timeText(e), logDlg::eventText(e.GetKind()), e.GetDetails()));
        }
    }

    void backupFileThatCannotBeOpened()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr"), logProfile({{QStringLiteral("entries"), 5}})));
        auto page = f.load<logDlg>();
        search(*page);
        QTemporaryDir dir;
        // The "gone" folder does not exist inside the temporary directory, so the page cannot open
        // the file for writing.
        const QString path = dir.filePath(QStringLiteral("gone/device.log"));
        PageFixture::answerFileDialog(path);
        // expectAny answers whichever box appears, and its text is then checked below.
        f.boxes().expectAny(Boxes::Ok);
        click(*page, "btnBackup");
        QCOMPARE(f.boxes().texts().last(), QStringLiteral("Cannot open file:\n%1").arg(path));
        QVERIFY(!QFile::exists(path));
    }

    void backupNamesNoOtherFolder()
    {
        // The firmware text carries parent-folder steps and a slash. The name must keep none of
        // them, and the time 2024-01-02 03:04:05 becomes 20240102030405.
        const QString name = FileChoice::exportFileName(QStringLiteral("../../etc/x Build:1"), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)),
                                                        QStringLiteral(".log"));
        QVERIFY(!name.contains(QLatin1Char('/')));
        QVERIFY(name.endsWith(QStringLiteral(".20240102030405.log")));
    }

    void clear_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("fails");
        QTest::newRow("cancel") << int(Boxes::Cancel) << false;
        QTest::newRow("confirm") << int(Boxes::Ok) << false;
        QTest::newRow("confirm, refused") << int(Boxes::Ok) << true;
    }
    void clear()
    {
        QFETCH(int, answer);
        QFETCH(bool, fails);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr"), logProfile({{QStringLiteral("entries"), 40}})));
        auto page = f.load<logDlg>();
        search(*page);
        // Clears the counts left by the search, so only the clear command's count is checked.
        PageFixture::clearSent();
        f.answerNextBox(QStringLiteral("K6180_ClearLogTip"), answer);
        if (fails) {
            Emu::Emulator::instance().failNext(ZR_CMD_LOG_CLEAR, ZR_ERR_FAILED);
            // A refused clear raises a second box after the confirmation, and it is answered here
            // in turn.
            f.answerNextBox(QStringLiteral("K9003_ClearLogFailed"), Boxes::Ok);
        }
        click(*page, "btnClear");
        // The log is cleared only when the operator confirms and the device accepts. A confirmed
        // but refused clear still sends the command once.
        const bool cleared = answer == Boxes::Ok && !fails;
        QCOMPARE(PageFixture::sent(ZR_CMD_LOG_CLEAR), answer == Boxes::Ok ? 1 : 0);
        // Cancelled and refused clears leave the 40 rows on screen and in the device, and saving
        // stays possible.
        QCOMPARE(rows(*page)->rowCount(), cleared ? 0 : 40);
        QCOMPARE(PageFixture::child<QPushButton>(*page, "btnBackup")->isEnabled(), !cleared);
        const CZRLogList log = wholeLog(f);
        if (cleared) {
            // The new log starts with who cleared it.
            QCOMPARE(log.GetEntryCount(), 1);
            QCOMPARE(log.GetEntry(0)->GetKind(), int(ZR_LOG_CLEAR));
            QCOMPARE(log.GetEntry(0)->GetDetails(), QStringLiteral("admin"));
        } else {
            QCOMPARE(log.GetEntryCount(), 40);
        }
    }

    void filterShowsAndWritesTheSettings()
    {
        PageFixture f;
        // The profile turns cover off and stops alarm recording, and leaves everything else as the
        // emulator defaults.
        QVERIFY(f.open(QStringLiteral("nvr"),
                       logProfile({{QStringLiteral("cover"), false},
                                   {QStringLiteral("recorded"), QJsonObject{{QStringLiteral("alarm"), false}}}})));
        auto page = f.load<logDlg>();
        DialogResponder dialogs;
        dialogs.expect<LogFilterCfg>([](LogFilterCfg *d) {
            QVERIFY(!PageFixture::child<QCheckBox>(*d, "CheckBox_LogCover")->isChecked());
            QVERIFY(!PageFixture::child<QCheckBox>(*d, "CheckBox_Alarm")->isChecked());
            QVERIFY(PageFixture::child<QCheckBox>(*d, "CheckBox_System")->isChecked());
            // "All types" starts unchecked because one kind, alarm, is off.
            QVERIFY(!PageFixture::child<QCheckBox>(*d, "CheckBox_AllType")->isChecked());
            clickBox(*d, "CheckBox_AllType"); // every kind on
            for (const char *kind : {"CheckBox_System", "CheckBox_Config", "CheckBox_Storage", "CheckBox_Alarm",
                                     "CheckBox_Record", "CheckBox_Account", "CheckBox_LogClear", "CheckBox_Playback"})
                QVERIFY2(PageFixture::child<QCheckBox>(*d, kind)->isChecked(), kind);
            clickBox(*d, "CheckBox_Playback");
            // Turning one kind off also turns "all types" off, since no longer every kind is
            // recorded.
            QVERIFY(!PageFixture::child<QCheckBox>(*d, "CheckBox_AllType")->isChecked());
            clickBox(*d, "CheckBox_LogCover");
            click(*d, "pushButton_OK");
        });
        click(*page, "btnFilter");
        // Exactly one dialog opened, and it bears the filter title.
        QCOMPARE(dialogs.titles(), QStringList{QStringLiteral("info_log.logFilter")});
        const CZRLogCfg stored = f.stored<CZRLogCfg>(ZR_CMD_GET_LOGCFG);
        // The stored settings reflect the operator's choices: cover turned on, alarm turned on by
        // "all types", and playback turned off afterwards.
        QVERIFY(stored.GetCover());
        QVERIFY(stored.GetAlarm());
        QVERIFY(!stored.GetPlayback());
        QVERIFY(stored.GetSystem() && stored.GetConfig() && stored.GetLogClear());
    }

    void filterFailures()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<logDlg>();

        // No settings read: no dialog (the responder fails the test on any).
        Emu::Emulator::instance().failNext(ZR_CMD_GET_LOGCFG, ZR_ERR_FAILED);
        // The failed read raises this box instead of opening the dialog.
        f.answerNextBox(QStringLiteral("K9004_LogSettingsReadFailed"), Boxes::Ok);
        {
            // This responder is scoped to this one click, so it stops watching before the next
            // responder is set up.
            DialogResponder none;
            click(*page, "btnFilter");
        }

        // A refused write says so and keeps the dialog open with the operator's choice.
        DialogResponder dialogs;
        dialogs.expect<LogFilterCfg>([&f](LogFilterCfg *d) {
            clickBox(*d, "CheckBox_Storage");
            // The failure and the answer to its box are set inside the dialog callback because
            // they belong to the OK click made there.
            Emu::Emulator::instance().failNext(ZR_CMD_SET_LOGCFG, ZR_ERR_FAILED);
            f.answerNextBox(QStringLiteral("K0645_SaveFailed"), Boxes::Ok);
            click(*d, "pushButton_OK");
            QVERIFY(d->isVisible());
            // The dialog still shows storage as unchecked, as the operator left it, after the
            // write was refused.
            QVERIFY(!PageFixture::child<QCheckBox>(*d, "CheckBox_Storage")->isChecked());
            click(*d, "pushButton_Cancel");
        });
        click(*page, "btnFilter");
        // Neither the refused write nor the cancel changed what the device stores.
        QVERIFY(f.stored<CZRLogCfg>(ZR_CMD_GET_LOGCFG) == CZRLogCfg()); // as the profile gives it
    }

    void unknownKindsAndCountsBeyondTheList()
    {
        // A device that reports more than it sends, kinds of its own and times that are none.
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<logDlg>();
        // Hostile mode is on only for this one search, so the later paging request and responses
        // are normal again.
        Emu::Emulator::instance().setHostile(true);
        search(*page);
        Emu::Emulator::instance().setHostile(false);
        // The device claims more entries than it sends, yet the first page holds exactly one page
        // of rows.
        QCOMPARE(rows(*page)->rowCount(), int(logDlg::PageSize));
        QVERIFY(cell(*page, 0, 1).startsWith(QStringLiteral("K9002_LogUnknownKind")));
        // A time the device sends that is no valid time shows as "--".
        QCOMPARE(cell(*page, 1, 0), QStringLiteral("--"));
        click(*page, "btnNext");
        // The second page holds the remaining 100 rows, and since it is the last, next is
        // disabled.
        QCOMPARE(rows(*page)->rowCount(), 100);
        QVERIFY(!PageFixture::child<QPushButton>(*page, "btnNext")->isEnabled());
    }
};

QTEST_MAIN(tst_log)
#include "tst_log.moc"
