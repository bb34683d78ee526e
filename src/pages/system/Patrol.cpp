/*
 * Builds the patrol page, which has an enable box and an interval list bound through the base
 * page's getter and setter binding, and a week schedule editor handled by hand. afterFill copies
 * the loaded schedule into the editor, and collectExtra writes it back into the object before a
 * save. hasPendingEdits compares the two, so schedule edits count as changes to the page.
 * setEditing widens the base behaviour to lock or unlock the editor as well.
 */
#include "pages/system/Patrol.h"

#include "sdk/ZRCommands.h"
#include "sdk/config/CZRWireless.h"
#include "ui_Patrol.h"

namespace {

constexpr int kIntervalChoices = 3;

} // namespace

Patrol::Patrol(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::Patrol>())
{
    m_ui->setupUi(this);
    // Each item's data is its position (0, 1, 2), so the bound interval value is the index in this
    // list; intervalTexts always returns exactly three items.
    const QStringList intervals = intervalTexts(tr("K6820_PatrolInterval"));
    for (int i = 0; i < intervals.size(); ++i)
        m_ui->comboBox_interval->addItem(intervals[i], i);

    const int kind = CZRPatrol::ScheduleKind;
    ShowTimePeriodWidget *week = m_ui->widget_time;
    // Only the patrol lane is shown and editable, with one row for each day.
    week->setDayCount(ShowTimePeriodWidget::MaxDays);
    week->setLaneVisible(true, kind);
    week->setEditKind(kind);
    week->setKindColour(kind, ShowTimePeriodWidget::iniColour(QStringLiteral("Color/ColorPatrol"), QStringLiteral("#8ed463")).name());
    week->setKindLabel(kind, tr("K6235_Enable"));
    // The editor is not bound, so its edits reach the page's modified state through this
    // connection.
    connect(week, &ShowTimePeriodWidget::scheduleEdited, this, &Patrol::updateModified);

    using P = CZRPatrol;
    setObject<P>(ZR_CMD_GET_PATROL, ZR_CMD_SET_PATROL);
    // This device's patrol commands take the record the other way round.
    setObjectArgs(ObjectArg::Input, ObjectArg::Output);
    bind(m_ui->checkBox_enable, &P::GetEnabled, &P::SetEnabled);
    bind(m_ui->comboBox_interval, &P::GetInterval, &P::SetInterval);
    setPageWidgets(m_ui->labelNote, m_ui->pushButton_save, m_ui->pushButton_refresh);
}

Patrol::~Patrol() = default;

QStringList Patrol::intervalTexts(const QString &translated)
{
    QStringList parts = translated.split(QLatin1Char('|'));
    // "a|b" gives a, b, error; "a|b|c|d" keeps a, b, c; an empty text splits into one empty part
    // followed by two "error" items.
    parts = parts.mid(0, kIntervalChoices);
    while (parts.size() < kIntervalChoices)
        parts << QStringLiteral("error");
    return parts;
}

void Patrol::afterFill(const IZRConfig &cfg)
{
    m_ui->widget_time->setSchedule(static_cast<const CZRPatrol &>(cfg).Schedule());
    m_ui->widget_time->resetRows();
    m_ui->widget_time->refresh();
}

bool Patrol::collectExtra(IZRConfig &cfg)
{
    static_cast<CZRPatrol &>(cfg).Schedule() = m_ui->widget_time->schedule();
    return true;
}

bool Patrol::hasPendingEdits() const
{
    // Before the first load there is no object, so nothing counts as pending.
    const auto *patrol = static_cast<const CZRPatrol *>(object());
    return patrol && patrol->Schedule() != m_ui->widget_time->schedule();
}

// Every failure code gives the same text.
QString Patrol::failureText(int) const
{
    return tr("K2357_SaveFailed");
}

void Patrol::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    m_ui->widget_time->setEnabled(enabled);
}
