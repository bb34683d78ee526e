/*
 * Builds the counting-line page on the shared rule page and adds one checkbox for the counts
 * overlay. The constructor gives the shared widgets this page's object names and places the
 * checkbox in the rule page's kind area. The rule page's showKind, collectKind and setKindEditing
 * hooks then keep the checkbox in step with the edited event: it is set from the event on fill,
 * written back before save, and enabled with the rest of the form.
 */
#include "pages/smart/smartEventPassLine.h"

#include "sdk/ZRCommands.h"

#include <QCheckBox>
#include <QEvent>
#include <QVBoxLayout>

smartEventPassLine::smartEventPassLine(QWidget *parent)
    : smartEventRulePage({CZRSmartEventBase::PassLine, ZR_CMD_GET_SMART_PASSLINE, ZR_CMD_SET_SMART_PASSLINE,
                          ShapeCountLine, SmartKindSpec::Directions},
                         parent)
{
    // This page's own names for the shared widgets.
    const struct
    {
        // Each pair maps the rule page's object name to the name this page uses.
        const char *shared, *own;
    } names[] = {{"cb_channels", "comboBoxChannel"},   {"btn_refresh", "pushButtonRefresh"},
                 {"btn_period", "pushButtonTimePeriod"}, {"btn_draw", "pushButtonDraw"},
                 {"btn_clear", "pushButtonClean"},      {"btn_save", "pushButtonSave"},
                 {"btn_copy", "pushButtonCopy"},        {"cb_direct", "comboBoxDirection"},
                 {"cb_warnning", "comboBoxNumber"},     {"cb_enable", "checkBoxEnable"}};
    // A name with no matching child is skipped.
    for (const auto &n : names)
        if (QWidget *w = findChild<QWidget *>(QLatin1String(n.shared)))
            w->setObjectName(QLatin1String(n.own));
    m_statistics = new QCheckBox(this);
    m_statistics->setObjectName(QStringLiteral("checkBoxStatistics"));
    m_statistics->setText(tr("K6686_EnableOSDOverlay"));
    // The kind area is the rule page's slot below the sliders and above the interval.
    kindArea()->addWidget(m_statistics);
    connect(m_statistics, &QCheckBox::clicked, this, &smartEventPassLine::on_checkBoxStatistics_clicked);
}

void smartEventPassLine::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_statistics->setText(tr("K6686_EnableOSDOverlay"));
    smartEventRulePage::changeEvent(event);
}

void smartEventPassLine::on_checkBoxStatistics_clicked(bool checked)
{
    // A click edits the event at once; when the channel has no event the click stores nothing and
    // nothing is marked modified.
    if (CZRSmartEventBase *e = editedEvent()) {
        e->SetStatisticsOverlay(checked);
        updateModified();
    }
}

void smartEventPassLine::showKind(const CZRSmartEventBase &event)
{
    m_statistics->setChecked(event.GetStatisticsOverlay());
}

bool smartEventPassLine::collectKind(CZRSmartEventBase &event)
{
    // Always true: the overlay has no value that could refuse the save.
    event.SetStatisticsOverlay(m_statistics->isChecked());
    return true;
}

void smartEventPassLine::setKindEditing(bool enabled)
{
    m_statistics->setEnabled(enabled);
}
