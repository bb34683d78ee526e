/*
 * The weekly schedule editor a page embeds, working on its own copy of the schedule. refresh()
 * rebuilds every view row from that copy: for each day it builds lanes in LaneKinds order and
 * keeps those whose bit is set in m_laneMask. Three inputs change the copy, each followed by
 * refresh() and usually scheduleEdited(): a click or Space in the view, which toggles an hour for
 * m_editKind; an Erase button; and a Set button, which opens m_editor on the same copy. The button
 * groups use the day as the button id, so one slot serves all seven buttons of a kind.
 */
#include "editors/ShowTimePeriodWidget.h"

#include "editors/ScheduleRules.h"
#include "editors/TimeTableView.h"
#include "editors/setTimePeriodWidget.h"

#include "ui_ShowTimePeriodWidget.h"

#include <QButtonGroup>
#include <QDir>
#include <QSettings>
#include <QStyle>
#include <QTextCodec>

namespace {
// Lane order within a row.
constexpr int LaneKinds[] = {ZRDEFENSE_NORMAL, ZRDEFENSE_MOTION, ZRDEFENSE_ALARM};

// The texts are marked for translation under the "ShowTimePeriodWidget" context. dayName()
// translates them through this class's tr(), which uses that same context, so the lookup succeeds.
// The array is indexed by day, Sunday first.
const char *const DayKeys[] = {
    QT_TRANSLATE_NOOP("ShowTimePeriodWidget", "K3748_Sunday"),   QT_TRANSLATE_NOOP("ShowTimePeriodWidget", "K3749_Monday"),
    QT_TRANSLATE_NOOP("ShowTimePeriodWidget", "K3750_Tuesday"),  QT_TRANSLATE_NOOP("ShowTimePeriodWidget", "K3751_Wednesday"),
    QT_TRANSLATE_NOOP("ShowTimePeriodWidget", "K3752_Thursday"), QT_TRANSLATE_NOOP("ShowTimePeriodWidget", "K3753_Friday"),
    QT_TRANSLATE_NOOP("ShowTimePeriodWidget", "K3754_Saturday"),
};
} // namespace

// The button groups and the period editor are children of this widget, so Qt deletes them along
// with it.
ShowTimePeriodWidget::ShowTimePeriodWidget(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::ShowTimePeriodWidget>()), m_eraseGroup(new QButtonGroup(this)),
      m_setGroup(new QButtonGroup(this)), m_editor(new setTimePeriodWidget(this))
{
    m_ui->setupUi(this);
    QAbstractButton *const erase[] = {m_ui->btn_sundayclear, m_ui->btn_mondayclear, m_ui->btn_tuesdayclear,
                                      m_ui->btn_wednesdayclear, m_ui->btn_thurdayclear, m_ui->btn_fridayclear,
                                      m_ui->btn_saturdayclear};
    QAbstractButton *const set[] = {m_ui->btn_sundayperiod, m_ui->btn_mondayperiod, m_ui->btn_tuesdayperiod,
                                    m_ui->btn_wednesdayperiod, m_ui->btn_thurdayperiod, m_ui->btn_fridayperiod,
                                    m_ui->btn_saturdayperiod};
    const QIcon eraseIcon = style()->standardIcon(QStyle::SP_LineEditClearButton);
    for (int d = 0; d < MaxDays; ++d) {
        // Each button's id is its day, so idClicked passes the day straight to the slot.
        m_eraseGroup->addButton(erase[d], d);
        m_setGroup->addButton(set[d], d);
        erase[d]->setIcon(eraseIcon);
        // The buttons only differ by their row; a screen reader needs the day as well.
        erase[d]->setAccessibleName(QStringLiteral("%1 %2").arg(tr("K6561_Erase"), dayName(d)));
        set[d]->setAccessibleName(QStringLiteral("%1 %2").arg(tr("K4513_Set"), dayName(d)));
    }
    view()->setAccessibleName(tr("K6458_TimePeriods"));
    // The view's cursor starts on the lane of the initial edit kind (ZRDEFENSE_NORMAL);
    // setEditKind() moves both together.
    view()->setCursorKind(m_editKind);
    // The editor is given the default labels now; setKindLabel() keeps it in step later.
    for (int kind : LaneKinds)
        m_editor->setKindLabel(kind, kindLabel(kind));

    connect(view(), &TimeTableView::clickedTimePanel, this, &ShowTimePeriodWidget::recvClickedTimePanel);
    connect(m_eraseGroup, &QButtonGroup::idClicked, this, &ShowTimePeriodWidget::clearBtnClicked);
    connect(m_setGroup, &QButtonGroup::idClicked, this, &ShowTimePeriodWidget::settingBtnClicked);
}

ShowTimePeriodWidget::~ShowTimePeriodWidget() = default;

TimeTableView *ShowTimePeriodWidget::view() const
{
    return m_ui->widget_time;
}

QAbstractButton *ShowTimePeriodWidget::eraseButton(int day) const
{
    return m_eraseGroup->button(day);
}

QAbstractButton *ShowTimePeriodWidget::setButton(int day) const
{
    return m_setGroup->button(day);
}

QString ShowTimePeriodWidget::dayName(int day)
{
    // An invalid day gives an empty name instead of indexing past DayKeys.
    return CZRAlarmScheduleCfg::IsValidDay(day) ? tr(DayKeys[day]) : QString();
}

QVector<TimeSegment> ShowTimePeriodWidget::segmentsOf(const CZRAlarmScheduleCfg &schedule, int day, int kind)
{
    QVector<TimeSegment> segments;
    // Periods without kind enabled are skipped, and the rest keep their order. Start and end are
    // converted to seconds of the day, the unit TimeTableView paints in.
    for (int i = 0; i < schedule.GetPeriodCount(day); ++i) {
        const CZRTimePeriod &p = *schedule.GetPeriod(day, i);
        if (p.IsEnabled(kind))
            segments.append({ScheduleRules::secondOfDay(p.GetStartTime()), ScheduleRules::secondOfDay(p.GetEndTime())});
    }
    return segments;
}

void ShowTimePeriodWidget::setDayCount(int n)
{
    // Out-of-range counts are pinned: for example, 9 becomes 7 and -1 becomes 0.
    m_dayCount = std::clamp(n, 0, int(MaxDays));
}

void ShowTimePeriodWidget::setLaneVisible(bool on, int kind)
{
    // The mask is 32 bits wide, and a shift of 32 or more is undefined, so such kinds are ignored.
    if (kind < 0 || kind > 31)
        return;
    if (on)
        m_laneMask |= 1u << kind;
    else
        m_laneMask &= ~(1u << kind);
}

void ShowTimePeriodWidget::setEditKind(int kind)
{
    m_editKind = kind;
    view()->setCursorKind(kind);
}

void ShowTimePeriodWidget::setKindColour(int kind, const QString &colourName)
{
    // A name QColor cannot parse is stored as an invalid colour. kindColour() treats that as no
    // override and falls back to the ini or built-in colour.
    if (kind == ZRDEFENSE_MOTION || kind == ZRDEFENSE_ALARM || kind == ZRDEFENSE_NORMAL)
        m_colours.insert(kind, QColor(colourName));
}

QColor ShowTimePeriodWidget::iniColour(const QString &key, const QString &fallback)
{
    // The file is opened again on every call, so edits to custom.ini show up at the next
    // refresh().
    QSettings ini(QStringLiteral("%1/custom.ini").arg(QDir::currentPath()), QSettings::IniFormat);
    ini.setIniCodec(QTextCodec::codecForName("UTF8"));
    const QColor colour(ini.value(key, fallback).toString());
    // A missing key yields the fallback text itself. A value that is not a colour also falls back.
    return colour.isValid() ? colour : QColor(fallback);
}

QColor ShowTimePeriodWidget::kindColour(int kind) const
{
    // QHash::value() returns an invalid QColor for an absent kind, which sends the lookup on to
    // the defaults.
    const QColor over = m_colours.value(kind);
    if (over.isValid())
        return over;
    switch (kind) {
    case ZRDEFENSE_MOTION: return iniColour(QStringLiteral("Color/ColorMD"), QStringLiteral("#0CBFC2"));
    case ZRDEFENSE_ALARM: return iniColour(QStringLiteral("Color/ColorAlarm"), QStringLiteral("#7D0000"));
    case ZRDEFENSE_NORMAL: return iniColour(QStringLiteral("Color/ColorNormal"), QStringLiteral("#22AC38"));
    default: return QColor(QStringLiteral("#4b0082"));
    }
}

void ShowTimePeriodWidget::setKindLabel(int kind, const QString &text)
{
    // The editor keeps its own label table, so both are updated together.
    m_labels.insert(kind, text);
    m_editor->setKindLabel(kind, text);
}

QString ShowTimePeriodWidget::kindLabel(int kind) const
{
    if (m_labels.contains(kind))
        return m_labels.value(kind);
    switch (kind) {
    case ZRDEFENSE_NORMAL: return tr("K6240_Standard");
    case ZRDEFENSE_MOTION: return tr("K6202_MD");
    case ZRDEFENSE_ALARM: return tr("K0631_Alarm");
    default: return QString();
    }
}

void ShowTimePeriodWidget::showDayButtons()
{
    for (int d = 0; d < MaxDays; ++d) {
        // Buttons for days at or past m_dayCount are hidden. With a count of 1, only the Sunday
        // pair stays visible.
        eraseButton(d)->setVisible(d < m_dayCount);
        setButton(d)->setVisible(d < m_dayCount);
    }
}

// Rows get only their labels here; lanes come from refresh().
void ShowTimePeriodWidget::resetRows()
{
    view()->clearRows();
    view()->setRowCount(m_dayCount);
    for (int d = 0; d < m_dayCount; ++d)
        view()->row(d)->label = dayName(d);
    showDayButtons();
}

void ShowTimePeriodWidget::refresh()
{
    TimeTableView *v = view();
    v->clearRows();
    v->setRowCount(m_dayCount);
    showDayButtons();
    // All three lanes are built for every day, and the mask then picks which are shown. With the
    // default mask of 0, rows have no lanes, and the view ignores clicks on them.
    for (int d = 0; d < m_dayCount; ++d) {
        TimeLane lanes[3];
        for (int l = 0; l < 3; ++l) {
            lanes[l].kind = LaneKinds[l];
            lanes[l].colour = kindColour(LaneKinds[l]);
            lanes[l].label = kindLabel(LaneKinds[l]);
            lanes[l].segments = segmentsOf(m_schedule, d, LaneKinds[l]);
        }
        TimeRow *row = v->row(d);
        for (const TimeLane &lane : lanes)
            if (m_laneMask & (1u << lane.kind))
                row->lanes.append(lane);
        row->label = dayName(d);
    }
    v->update();
}

void ShowTimePeriodWidget::recvClickedTimePanel(int day, int kind, int hour, int minute)
{
    // Clicks on a lane other than the edit kind's, or outside the week or the day, are dropped.
    // The minute is checked but not used, so a click anywhere in an hour toggles the whole hour.
    if (day < 0 || day >= MaxDays || hour < 0 || hour >= 24 || minute < 0 || kind != m_editKind)
        return;
    // A day without a free slot keeps its schedule; the grid is redrawn as it was.
    const bool changed = ScheduleRules::toggleHour(m_schedule, day, kind, hour, ScheduleRules::deviceSlotLimit());
    // The redraw happens even when nothing changed, so the grid always matches the schedule.
    refresh();
    if (changed)
        emit scheduleEdited();
}

void ShowTimePeriodWidget::clearBtnClicked(int day)
{
    if (!CZRAlarmScheduleCfg::IsValidDay(day))
        return;
    // All periods of the edit kind on that day are removed; other kinds stay.
    ScheduleRules::eraseKind(m_schedule, day, m_editKind);
    refresh();
    emit scheduleEdited();
}

void ShowTimePeriodWidget::settingBtnClicked(int day)
{
    // The editor receives the widget's own schedule by address and the same lane mask, so it shows
    // the kinds this page shows.
    m_editor->setLaneMask(m_laneMask);
    m_editor->setSchedule(&m_schedule);
    m_editor->setDay(day);
    m_editor->loadRows();
    if (m_editor->exec() != 1)
        return;
    // The page's row count stays: a one-row editor must not grow to seven rows.
    refresh();
    emit scheduleEdited();
}
