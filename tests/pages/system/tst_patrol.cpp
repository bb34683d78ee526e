// The patrol page as an operator uses it: its interval choices, its week on the schedule
// editor, and what a failed read or write leaves.

#include "editors/ShowTimePeriodWidget.h"
#include "emulator/Emulator.h"
#include "pages/system/Patrol.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRWireless.h"
#include "support/PageFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// True when any period of the given day is enabled for the patrol's schedule kind; a day with no
// periods gives false.
bool patrolsOn(const CZRAlarmScheduleCfg &schedule, int day)
{
    for (int i = 0; i < schedule.GetPeriodCount(day); ++i)
        if (schedule.GetPeriod(day, i)->IsEnabled(CZRPatrol::ScheduleKind))
            return true;
    return false;
}

} // namespace

class tst_patrol : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Emu::Emulator::instance().resetAll();
        // The shared fixture is reopened after each reset, so every test starts on a fresh device
        // and loads its own page.
        QVERIFY(m_device.open(QStringLiteral("nvr")));
    }

    void intervalTexts_data()
    {
        QTest::addColumn<QString>("translated");
        QTest::addColumn<QStringList>("items");
        // intervalTexts splits on '|' and always gives three items: missing ones become "error",
        // and extra ones are dropped.
        QTest::newRow("three") << "5 s|10 s|20 s" << QStringList{"5 s", "10 s", "20 s"};
        QTest::newRow("two") << "5 s|10 s" << QStringList{"5 s", "10 s", "error"};
        QTest::newRow("one") << "untranslated" << QStringList{"untranslated", "error", "error"};
        QTest::newRow("four") << "a|b|c|d" << QStringList{"a", "b", "c"};
    }
    void intervalTexts()
    {
        QFETCH(QString, translated);
        QFETCH(QStringList, items);
        QCOMPARE(Patrol::intervalTexts(translated), items);
    }

    void eraseADayAndSave()
    {
        auto page = m_device.load<Patrol>();
        auto *week = PageFixture::child<ShowTimePeriodWidget>(*page, "widget_time");
        // Day 0 starts with patrol enabled, so erasing it is a visible change.
        QVERIFY(patrolsOn(week->schedule(), 0));
        // Index 2 is stored as interval 2, so the stored value follows the combo index.
        PageFixture::child<QComboBox>(*page, "comboBox_interval")->setCurrentIndex(2);
        QTest::mouseClick(week->eraseButton(0), Qt::LeftButton);
        QVERIFY(page->hasUnsavedChanges());
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QVERIFY(!page->hasUnsavedChanges());
        // The stored copy is read back with the get command; day 1 still patrolling shows that the
        // erase touched only day 0.
        const CZRPatrol stored = m_device.stored<CZRPatrol>(ZR_CMD_GET_PATROL);
        QCOMPARE(stored.GetInterval(), 2);
        QVERIFY(!patrolsOn(stored.Schedule(), 0));
        QVERIFY(patrolsOn(stored.Schedule(), 1));
    }

    void failedReadLeavesRefresh()
    {
        // The failure is queued before loading, so the page's first read fails.
        Emu::Emulator::instance().failNext(ZR_CMD_GET_PATROL, ZR_ERR_FAILED);
        auto page = m_device.load<Patrol>();
        // After a failed read, all editing controls and save stay disabled and only refresh is
        // left, which reads again and enables the editor.
        for (QWidget *w : {static_cast<QWidget *>(PageFixture::child<QCheckBox>(*page, "checkBox_enable")),
                           static_cast<QWidget *>(PageFixture::child<QComboBox>(*page, "comboBox_interval")),
                           static_cast<QWidget *>(PageFixture::child<ShowTimePeriodWidget>(*page, "widget_time")),
                           static_cast<QWidget *>(PageFixture::child<QAbstractButton>(*page, "pushButton_save"))})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        auto *refresh = PageFixture::child<QAbstractButton>(*page, "pushButton_refresh");
        QVERIFY(refresh->isEnabled());
        QTest::mouseClick(refresh, Qt::LeftButton);
        QVERIFY(PageFixture::child<ShowTimePeriodWidget>(*page, "widget_time")->isEnabled());
    }

    void failedWriteSaysSo()
    {
        auto page = m_device.load<Patrol>();
        PageFixture::child<QCheckBox>(*page, "checkBox_enable")->setChecked(true);
        Emu::Emulator::instance().failNext(ZR_CMD_SET_PATROL, ZR_ERR_FAILED);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K2357_SaveFailed"));
        // The failed write leaves the device's stored flag false, as it was before the checkbox
        // was ticked.
        QVERIFY(!m_device.stored<CZRPatrol>(ZR_CMD_GET_PATROL).GetEnabled());
    }

    void rowColourFallsBack()
    {
        // The page is built with an empty temporary folder as the working directory, which is
        // restored right after, so the patrol row colour comes from the fallback compared below.
        QTemporaryDir empty;
        const QString before = QDir::currentPath();
        QDir::setCurrent(empty.path());
        Patrol page;
        QDir::setCurrent(before);
        QCOMPARE(page.findChild<ShowTimePeriodWidget *>("widget_time")->kindColour(CZRPatrol::ScheduleKind),
                 QColor(QStringLiteral("#8ed463")));
    }

private:
    PageFixture m_device;
};

QTEST_MAIN(tst_patrol)
#include "tst_patrol.moc"
