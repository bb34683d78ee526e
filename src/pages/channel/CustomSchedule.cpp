/*
 * A widget that edits a camera's weekly illumination schedule in a timetable editor. Each of the
 * three light kinds gets its own editor lane, colour and label, and an exclusive group of check
 * boxes chooses which lane the editor paints. setSchedule stores the device schedule in m_original
 * and converts its slices into editor periods through SingleSchedule. schedule() converts the
 * periods back, keeping unchanged days exactly as stored and appending slices the timetable cannot
 * show. unshownSlices and isEdited also read m_original, so setSchedule has to run first.
 */
#include "pages/channel/CustomSchedule.h"

#include "editors/ShowTimePeriodWidget.h"
#include "editors/ScheduleRules.h"
#include "pages/channel/SingleSchedule.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Holds the look of one light kind: its id, its translation key, and its swatch style sheet. The
// style sheet and colour hold the same RGB value.
struct IllKindLook
{
    int kind;
    const char *key;
    const char *style;
    QColor colour;
};

// The order of this table sets the legend order and the search order of kindOfLane.
const IllKindLook kIllKinds[] = {
    {CZRCameraIllScheduleCfg::SmartLight, QT_TRANSLATE_NOOP("CustomSchedule", "K8606_SmartIllumination"),
     "QLabel{background-color: rgb(60, 151, 80);}", QColor(60, 151, 80)},
    {CZRCameraIllScheduleCfg::WarmLight, QT_TRANSLATE_NOOP("CustomSchedule", "K8054_WarmLight"),
     "QLabel{background-color: rgb(255, 127, 39);}", QColor(255, 127, 39)},
    {CZRCameraIllScheduleCfg::InfraredLight, QT_TRANSLATE_NOOP("CustomSchedule", "K8605_IRLight"),
     "QLabel{background-color: rgb(0, 162, 232);}", QColor(0, 162, 232)},
};

// The editor's model keeps clock times; the timetable works in minutes, 1440 being midnight,
// which the editor holds as 23:59:59.
CZRTime illClock(int minute)
{
    // Minute 1440 or later becomes 23:59:59. Other minutes keep their hour and minute, for example
    // 90 becomes 01:30:00.
    if (minute >= SingleSchedule::DayMinutes)
        return CZRTime(2000, 1, 1, 23, 59, 59);
    return CZRTime(2000, 1, 1, minute / 60, minute % 60, 0);
}

// Start times round down and end times round up to a whole minute. For example, an end of 10:00:30
// (36030 s) gives (36030+59)/60 = 601. An end at 23:59:59 or later gives 1440, which mirrors
// illClock.
int illMinute(const CZRTime &t, bool end)
{
    const int second = ScheduleRules::secondOfDay(t);
    if (end && second >= SingleSchedule::DayMinutes * 60 - 1)
        return SingleSchedule::DayMinutes;
    return end ? (second + 59) / 60 : second / 60;
}

// The reverse of laneOf. It returns the first kind whose lane equals the value, or -1 if there is
// none.
int kindOfLane(int lane)
{
    for (const IllKindLook &k : kIllKinds)
        if (CustomSchedule::laneOf(k.kind) == lane)
            return k.kind;
    return -1;
}

} // namespace

// An unknown kind gets lane 0. The single-bit probes in schedule() never match lane 0.
int CustomSchedule::laneOf(int kind)
{
    switch (kind) {
    case CZRCameraIllScheduleCfg::SmartLight: return ZRDEFENSE_NORMAL;
    case CZRCameraIllScheduleCfg::WarmLight: return ZRDEFENSE_MOTION;
    case CZRCameraIllScheduleCfg::InfraredLight: return ZRDEFENSE_ALARM;
    default: return 0;
    }
}

CustomSchedule::CustomSchedule(QWidget *parent)
    : QWidget(parent), m_editor(new ShowTimePeriodWidget(this)), m_kinds(new QButtonGroup(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *legend = new QHBoxLayout;
    for (const IllKindLook &k : kIllKinds) {
        auto *box = new QCheckBox(tr(k.key), this);
        box->setObjectName(QStringLiteral("checkBox_kind%1").arg(k.kind));
        auto *swatch = new QLabel(this);
        swatch->setFixedSize(24, 12);
        swatch->setStyleSheet(QLatin1String(k.style));
        legend->addWidget(swatch);
        legend->addWidget(box);
        legend->addSpacing(16);
        // The button id is the kind itself, so kindBox and OnChecked can move between boxes and
        // kinds without a table.
        m_kinds->addButton(box, k.kind);
        connect(box, &QCheckBox::toggled, this, &CustomSchedule::OnChecked);
        const int lane = laneOf(k.kind);
        m_editor->setLaneVisible(true, lane);
        m_editor->setKindColour(lane, k.colour.name());
        m_editor->setKindLabel(lane, tr(k.key));
    }
    legend->addStretch(1);
    column->addLayout(legend);
    column->addWidget(m_editor, 1);
    m_kinds->setExclusive(true);
    // The box is already connected, so checking it runs OnChecked and makes SmartLight the lane
    // being edited from the start.
    kindBox(CZRCameraIllScheduleCfg::SmartLight)->setChecked(true);
    m_editor->setDayCount(CZRCameraIllScheduleCfg::DayCount);
    m_editor->resetRows();
    connect(m_editor, &ShowTimePeriodWidget::scheduleEdited, this, &CustomSchedule::edited);
}

CustomSchedule::~CustomSchedule() = default;

QCheckBox *CustomSchedule::kindBox(int kind) const
{
    return qobject_cast<QCheckBox *>(m_kinds->button(kind));
}

void CustomSchedule::OnChecked(bool checked)
{
    // In the exclusive group, the box that loses its check also emits toggled(false). Ignoring
    // that signal leaves only the newly checked box to set the lane.
    if (!checked)
        return;
    // id() returns -1 for a sender outside the group, which is skipped.
    const int kind = m_kinds->id(qobject_cast<QAbstractButton *>(sender()));
    if (kind >= 0)
        m_editor->setEditKind(laneOf(kind));
}

void CustomSchedule::setSchedule(const CZRCameraIllScheduleCfg &schedule)
{
    m_original = schedule;
    CZRAlarmScheduleCfg model(SingleSchedule::MaxPeriods);
    for (int d = 0; d < CZRCameraIllScheduleCfg::DayCount; ++d) {
        // The kind's lane becomes the period's enable mask, so the editor draws the period in that
        // kind's colour.
        const SingleSchedule row = SingleSchedule::fromSlices(schedule, d);
        for (int i = 0; i < row.periods().size(); ++i) {
            const IllPeriod &p = row.periods()[i];
            *model.GetPeriod(d, i) = CZRTimePeriod(illClock(p.startMinute), illClock(p.endMinute), uint32_t(laneOf(p.kind)));
        }
    }
    m_editor->setSchedule(model);
    m_editor->refresh();
}

bool CustomSchedule::schedule(CZRCameraIllScheduleCfg *out, int *badDay) const
{
    // Starts from the stored schedule so that days the user did not change keep the device's exact
    // slices.
    CZRCameraIllScheduleCfg next = m_original;
    const CZRAlarmScheduleCfg &model = m_editor->schedule();
    for (int d = 0; d < CZRCameraIllScheduleCfg::DayCount; ++d) {
        SingleSchedule row;
        bool fits = true;
        for (int i = 0; i < model.GetPeriodCount(d); ++i) {
            const CZRTimePeriod &p = *model.GetPeriod(d, i);
            // A period the editor joined for several kinds becomes one slice per kind.
            for (int bit = 0; bit < 32; ++bit) {
                // Each of the 32 bits of the period is tested separately. Bits with no kind, or
                // that are not enabled, are skipped.
                const int kind = kindOfLane(1 << bit);
                if (kind < 0 || !p.IsEnabled(1 << bit))
                    continue;
                // The add runs before "&& fits", so every slice is still tried after one fails.
                // Any failed add marks the day as not fitting.
                fits = row.add({kind, illMinute(p.GetStartTime(), false), illMinute(p.GetEndTime(), true)}) && fits;
            }
        }
        if (row == SingleSchedule::fromSlices(m_original, d))
            continue; // as the device sent it, seconds and all
        // Slices the timetable cannot show stay after the edited periods.
        const std::vector<CZRIllSlice> unshown = SingleSchedule::unshownSlices(m_original, d);
        // Unshown slices go right after the shown ones. For example, 3 shown and 2 unshown fill
        // indices 3 and 4, and the total may not exceed MaxPeriods.
        const int shown = row.periods().size();
        // On failure, badDay names the first day that does not fit and *out is left untouched.
        if (!fits || shown + int(unshown.size()) > SingleSchedule::MaxPeriods || !row.toSlices(next, d)) {
            if (badDay)
                *badDay = d;
            return false;
        }
        // These slices are written after toSlices so that toSlices does not overwrite them.
        for (size_t i = 0; i < unshown.size(); ++i)
            *next.GetSchedule(d, shown + int(i)) = unshown[i];
    }
    *out = next;
    return true;
}

QStringList CustomSchedule::unshownSlices() const
{
    // Days are indexed from Sunday. Their names are translated under the ShowTimePeriodWidget
    // context.
    static const char *const days[] = {"K3748_Sunday",   "K3749_Monday", "K3750_Tuesday", "K3751_Wednesday",
                                       "K3752_Thursday", "K3753_Friday", "K3754_Saturday"};
    // Formats a second of the day as zero-padded HH:MM:SS, for example 3725 gives 01:02:05.
    const auto clock = [](int second) {
        return QStringLiteral("%1:%2:%3")
            .arg(second / 3600, 2, 10, QLatin1Char('0'))
            .arg(second / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(second % 60, 2, 10, QLatin1Char('0'));
    };
    QStringList out;
    for (int d = 0; d < CZRCameraIllScheduleCfg::DayCount; ++d)
        for (const CZRIllSlice &s : SingleSchedule::unshownSlices(m_original, d))
            out << QStringLiteral("%1 %2-%3").arg(QCoreApplication::translate("ShowTimePeriodWidget", days[d]),
                                                  clock(s.StartSecondOfDay()), clock(s.EndSecondOfDay()));
    return out;
}

bool CustomSchedule::isEdited() const
{
    CZRCameraIllScheduleCfg now;
    // A timetable that cannot be converted counts as edited, so it is never taken for the stored
    // schedule.
    return !schedule(&now) || now != m_original;
}

QPushButton *CustomSchedule::layOutDialog(QDialog *dialog, CustomSchedule *timetable, QLabel *note)
{
    auto *column = new QVBoxLayout(dialog);
    column->addWidget(timetable, 1);
    auto *row = new QHBoxLayout;
    note->setObjectName(QStringLiteral("labelNote"));
    row->addWidget(note, 1);
    auto *ok = new QPushButton(tr("K0420_Confirm"), dialog);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto *cancel = new QPushButton(tr("K0421_Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    row->addWidget(ok);
    row->addWidget(cancel);
    column->addLayout(row);
    // Only Cancel is connected here. The Confirm button is returned so the caller can connect it.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    dialog->setWindowTitle(tr("K8603_Illumination"));
    dialog->resize(900, 560);
    return ok;
}
