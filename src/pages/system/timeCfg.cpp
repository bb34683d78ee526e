/*
 * Page for the device clock's zone, date and time, built on SettingsPage. The zone combo and
 * auto-sync box are bound to CZRTimeCfg's getters and setters. The date and time edits are filled
 * in afterFill and written back in collectExtra. Between loads, a one-second page timer advances
 * the shown time, and a zone change shifts it by the difference between the two zones' offsets.
 * m_pageSetsTime separates the page's own changes from the operator's, whose edits set
 * m_timeEdited and make the page count as modified. The sync button sends the computer's time and
 * zone to the device directly.
 */
#include "pages/system/timeCfg.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRTimeCfg.h"
#include "ui_timeCfg.h"

#include <QTimeZone>
#include <QTimerEvent>

namespace {

// The client's zone names, one per row of the device's zone table.
const char *const kTimeZoneKeys[] = {
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+00"),    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+01"),
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+02"),    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+03"),
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+03:30"), QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+04"),
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+04:30"), QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+05"),
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+05:30"), QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+05:45"),
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+06"),    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+06:30"),
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+07"),    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+08"),
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+09"),    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+09:30"),
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+10"),    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+11"),
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+12"),    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt+13"),
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt-01"),    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt-02"),
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt-03"),    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt-03:30"),
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt-04"),    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt-05"),
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt-06"),    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt-07"),
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt-08"),    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt-09"),
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt-10"),    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt-11"),
    QT_TRANSLATE_NOOP("timeCfg", "conf_net.gmt-12"),
};
// Element count of the key array; the constructor uses the smaller of it and the device zone
// table's size.
constexpr int kTimeZoneKeyCount = int(sizeof(kTimeZoneKeys) / sizeof(kTimeZoneKeys[0]));

// The date edit's range, and the bounds every shown time must keep.
const QDate kClockFirstDate(CZRTimeCfg::MinYear, 1, 1);
const QDate kClockLastDate(CZRTimeCfg::MaxYear, 12, 31);

// A device date and time the edits can show: a real one within the clock's years.
QDateTime clockShowableDateTime(const CZRTime &t)
{
    const QDateTime dt = t.ToQDateTime();
    // An invalid conversion or a year outside the range gives an invalid QDateTime, which
    // afterFill treats as no usable time.
    return dt.isValid() && dt.date() >= kClockFirstDate && dt.date() <= kClockLastDate ? dt : QDateTime();
}

// The table row a combo row stands for, by the zone number it carries; -1 when none.
int timeZoneTableRow(const QComboBox *combo, int comboRow)
{
    if (comboRow < 0 || comboRow >= combo->count())
        return -1;
    bool ok = false;
    // A combo row stores a zone number, not a table row; ZoneRow maps it back, and data that is
    // not an int gives -1.
    const int number = combo->itemData(comboRow).toInt(&ok);
    return ok ? CZRTimeCfg::ZoneRow(number) : -1;
}

QDateTime systemClockNow()
{
    // The time is converted to the system zone so that it carries Qt::TimeZone, and the sync can
    // read the zone's standard offset.
    return QDateTime::currentDateTime().toTimeZone(QTimeZone::systemTimeZone());
}

} // namespace

timeCfg::timeCfg(QWidget *parent)
    : SettingsPage(parent)
    , m_ui(std::make_unique<Ui::timeCfg>())
    , m_computerClock(systemClockNow)
{
    m_ui->setupUi(this);
    m_ui->timeEdit->setDisplayFormat(QStringLiteral("H:mm:ss"));
    m_ui->dateEdit->setRange(kClockFirstDate, kClockLastDate);
    m_ui->dateEdit->setValidatorEnabled(true);
    // Taking the smaller count keeps the loop inside both the table and the key array.
    const int zones = qMin(CZRTimeCfg::SIZEOF_TIME_ZONE_T(), kTimeZoneKeyCount);
    for (int i = 0; i < zones; ++i) {
        const ZRTimeZoneEntry &zone = CZRTimeCfg::gTimeZone[i];
        // Each entry shows the translated key and the table's name, and carries the zone number as
        // data.
        m_ui->cb_TimeZone->addItem(QStringLiteral("%1 %2").arg(tr(kTimeZoneKeys[i]), QString::fromUtf8(zone.name)),
                                   zone.number);
    }
    // No zone is selected until a fill, so the first fill's change finds old row -1 and moves no
    // time.
    m_ui->cb_TimeZone->setCurrentIndex(-1);

    using T = CZRTimeCfg;
    // The page object is read and written with these two commands; the combo and check box follow
    // the object's getters and setters.
    setObject<T>(ZR_CMD_GET_TIMECFG, ZR_CMD_SET_TIMECFG);
    bind(m_ui->cb_TimeZone, &T::GetTimeZone, &T::SetTimeZone);
    bind(m_ui->cb_autoSyncPc, &T::GetAutoSync, &T::SetAutoSync);
    setPageWidgets(m_ui->labelNote, m_ui->btnSave, m_ui->btnRefresh);

    // The kit fills the combo with its signals blocked, so the combo's own idea of the previous
    // row can lag behind; the page keeps the row its shown time belongs to.
    connect(m_ui->cb_TimeZone, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int row) { zoneChanged(m_zoneRow, row); });
    const auto edited = [this] {
        // Signals caused by showDateTime are ignored; only the operator's changes count as edits.
        if (m_pageSetsTime)
            return;
        m_timeEdited = true;
        // From here on, hasPendingEdits reports true.
        updateModified();
    };
    connect(m_ui->dateEdit, &QDateEdit::dateChanged, this, edited);
    connect(m_ui->timeEdit, &QTimeEdit::timeChanged, this, edited);
}

timeCfg::~timeCfg() = default;

void timeCfg::setComputerClock(ComputerClock clock)
{
    // An empty function falls back to the system clock, so the sync always has a clock to call.
    m_computerClock = clock ? std::move(clock) : ComputerClock(systemClockNow);
}

QDateTime timeCfg::shownDateTime() const
{
    // Built as local time from the two edits.
    return QDateTime(m_ui->dateEdit->date(), m_ui->timeEdit->time());
}

void timeCfg::showDateTime(const QDateTime &dt)
{
    // The flag is held around both setters so the edited lambda ignores the two change signals.
    m_pageSetsTime = true;
    m_ui->dateEdit->setDate(dt.date());
    m_ui->timeEdit->setTime(dt.time());
    m_pageSetsTime = false;
}

void timeCfg::afterFill(const IZRConfig &object)
{
    const auto &cfg = static_cast<const CZRTimeCfg &>(object);
    // The row is taken after the kit's fill, so the next zone change moves the time from the
    // device's zone.
    m_zoneRow = m_ui->cb_TimeZone->currentIndex();
    m_ui->cb_autoSyncPc->setVisible(cfg.IsAutoSyncSupported());

    // Each fill stops the old clock timer before perhaps starting a new one, so reloads never
    // leave two timers running.
    if (m_clockTimer != -1)
        killTimer(m_clockTimer);
    m_clockTimer = -1;
    // The packed word is what the device's clock reads; the fields stand in when it is no date.
    QDateTime shown = clockShowableDateTime(CZRTimeCfg::UnpackDateTime(cfg.GetPackedTime()));
    if (!shown.isValid())
        shown = clockShowableDateTime(cfg.GetTime());
    if (!shown.isValid()) {
        // Nothing to run on: show the clock's first moment and say so.
        showDateTime(QDateTime(kClockFirstDate, QTime(0, 0)));
        showNote(noteLabel(), tr("K9501_DeviceTimeInvalid"));
    } else {
        showDateTime(shown);
        // The shown time runs only when it came from the device; the fallback moment stays still.
        m_clockTimer = startTimer(1000);
    }
    // Reset last, since a fresh fill carries no operator edits.
    m_timeEdited = false;
}

bool timeCfg::collectExtra(IZRConfig &object)
{
    auto &cfg = static_cast<CZRTimeCfg &>(object);
    const CZRTime t = CZRTime::FromQDateTime(shownDateTime());
    // The fields and the packed word get the same time, so both forms agree.
    cfg.SetTime(t);
    cfg.SetPackedTime(CZRTimeCfg::PackDateTime(t));
    return true;
}

void timeCfg::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_clockTimer) {
        SettingsPage::timerEvent(event);
        return;
    }
    // The operator is typing into one of them: leave both alone.
    const QWidget *focus = focusWidget();
    // The edits' inner widgets can hold the focus, hence the isAncestorOf check.
    for (const QWidget *edit : {static_cast<QWidget *>(m_ui->dateEdit), static_cast<QWidget *>(m_ui->timeEdit)})
        if (edit->hasFocus() || (focus && edit->isAncestorOf(focus)))
            return;
    const bool edited = m_timeEdited;
    // Each tick moves one second forward from whatever the edits show.
    showDateTime(shownDateTime().addSecs(1));
    // A tick is not an edit, so the flag keeps the value it had before.
    m_timeEdited = edited;
}

void timeCfg::zoneChanged(int oldRow, int newRow)
{
    const int from = timeZoneTableRow(m_ui->cb_TimeZone, oldRow);
    const int to = timeZoneTableRow(m_ui->cb_TimeZone, newRow);
    // Recorded before the early return, so even a change that moves nothing becomes the base for
    // the next one.
    m_zoneRow = newRow;
    if (from < 0 || to < 0 || !object())
        return; // no zone shown before (or none now): nothing to move by
    // Example: moving from a row with offset 28800 to one with 32400 gives a shift of 3600, and a
    // shown 10:00:00 becomes 11:00:00.
    const qint64 shift = qint64(CZRTimeCfg::gTimeZone[to].offsetSeconds) - CZRTimeCfg::gTimeZone[from].offsetSeconds;
    const QDateTime moved = shownDateTime().addSecs(shift);
    // A move past the clock's years is dropped, and the shown time stays.
    if (moved.date() >= kClockFirstDate && moved.date() <= kClockLastDate)
        showDateTime(moved);
}

void timeCfg::on_btnSyncPCTime_clicked()
{
    if (!object()) {
        showNote(noteLabel(), tr("K6141_SynFailed"));
        return;
    }
    // Starts from the loaded configuration, so its other settings are sent back unchanged.
    CZRTimeCfg cfg = loaded<CZRTimeCfg>();
    const QDateTime now = m_computerClock();
    // The zone by the computer's standard offset: in summer its current offset carries the
    // daylight-saving hour, which the device adds by its own rule.
    const QTimeZone zone = now.timeSpec() == Qt::TimeZone ? now.timeZone() : QTimeZone::systemTimeZone();
    // Example: a zone whose standard offset is 3600 but whose summer offset is 7200 picks the
    // table row with 3600. Without a valid zone, the current offset is used.
    const int standardOffset = zone.isValid() ? zone.standardTimeOffset(now) : now.offsetFromUtc();
    for (int i = 0; i < CZRTimeCfg::SIZEOF_TIME_ZONE_T(); ++i) {
        // The first row with this offset wins; if none matches, the loaded zone stays.
        if (CZRTimeCfg::gTimeZone[i].offsetSeconds == standardOffset) {
            cfg.SetTimeZone(CZRTimeCfg::gTimeZone[i].number);
            break;
        }
    }
    const CZRTime local = CZRTime::FromQDateTime(now);
    cfg.SetTime(local);
    cfg.SetPackedTime(CZRTimeCfg::PackDateTime(local));
    // Sent directly with ZRDeviceIoControl, not through collectExtra, with a 5000 ms timeout.
    const int rc = ZRDeviceIoControl(deviceHandle(), ZR_CMD_SET_TIMECFG, &cfg, nullptr, 5000);
    if (rc != ZR_OK) {
        showNote(noteLabel(), tr("K6141_SynFailed"));
        return;
    }
    showNote(noteLabel(), tr("K6140_SynSuccess"));
    // Runs only after a successful send.
    initData();
}
