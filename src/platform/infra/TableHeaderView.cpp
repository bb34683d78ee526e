/*
 * Draws and handles two kinds of header check box: one box in the section m_section, toggled by
 * the header itself, and per-section boxes kept in m_columns beside the label, whose clicks only
 * report the state they ask for. Painting, sizing, hit rectangles and clicks all place the box
 * through checkBoxRect, so they agree. When a section is in both, the m_section box wins in
 * painting and clicks. Every state change repaints the viewport.
 */
#include "infra/TableHeaderView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace INFRA {

TableHeaderView::TableHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    // Highlighting is off so selecting rows does not mark the header sections.
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

TableHeaderView::~TableHeaderView() = default;

void TableHeaderView::setCheckBoxSection(int section)
{
    // Any value is taken as is; -1, or any number that matches no section, shows no box.
    m_section = section;
    viewport()->update();
}

int TableHeaderView::checkBoxSection() const
{
    return m_section;
}

void TableHeaderView::setCheckState(Qt::CheckState state)
{
    if (m_state == state)
        return;
    m_state = state;
    viewport()->update();
}

Qt::CheckState TableHeaderView::checkState() const
{
    return m_state;
}

QRect TableHeaderView::checkBoxRect(const QRect &section) const
{
    QStyleOptionButton option;
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    // The style gives only the indicator's size; the box sits 6 px from the section's left edge,
    // centred vertically, e.g. a section starting at x=100 with centre y=15 and a 13×13 indicator
    // gives (106, 9, 13, 13).
    return QRect(section.left() + 6, section.center().y() - box.height() / 2, box.width(), box.height());
}

void TableHeaderView::setSectionCheckable(int section, bool checkable)
{
    // Keeps a state already stored, so switching a section off and on again only resets it when it
    // was removed; removal forgets the state.
    if (checkable)
        m_columns.insert(section, m_columns.value(section, Qt::Unchecked));
    else
        m_columns.remove(section);
    viewport()->update();
}

bool TableHeaderView::isSectionCheckable(int section) const
{
    return m_columns.contains(section);
}

void TableHeaderView::setSectionCheckState(int section, Qt::CheckState state)
{
    // Sections that are not checkable are ignored, and no signal is emitted either way.
    if (!m_columns.contains(section) || m_columns.value(section) == state)
        return;
    m_columns.insert(section, state);
    viewport()->update();
}

Qt::CheckState TableHeaderView::sectionCheckState(int section) const
{
    return m_columns.value(section, Qt::Unchecked);
}

QRect TableHeaderView::sectionCheckBoxRect(int section) const
{
    if (section != m_section && !m_columns.contains(section))
        return QRect();
    // Builds the section's rectangle from its viewport position and the full viewport height, then
    // places the box in it as painting does.
    return checkBoxRect(QRect(sectionViewportPosition(section), 0, sectionSize(section), viewport()->height()));
}

void TableHeaderView::paintCheckBox(QPainter *painter, const QRect &section, Qt::CheckState state) const
{
    QStyleOptionButton option;
    option.rect = checkBoxRect(section);
    // A disabled header draws the box without State_Enabled.
    option.state = isEnabled() ? QStyle::State_Enabled : QStyle::State_None;
    option.state |= state == Qt::Checked            ? QStyle::State_On
                    : state == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                    : QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
}

void TableHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The header section is drawn by hand so the label can be shifted past the box; with a 13 px
    // indicator the label starts 6+13-1+4 = 22 px in.
    if (m_columns.contains(logicalIndex) && logicalIndex != m_section) {
        // The section, then its text to the right of the box.
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = rect;
        option.section = logicalIndex;
        option.text = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
        option.textAlignment = defaultAlignment();
        painter->save();
        style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
        option.rect = rect.adjusted(checkBoxRect(rect).right() - rect.left() + 4, 0, 0, 0);
        style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, this);
        painter->restore();
        paintCheckBox(painter, rect, m_columns.value(logicalIndex));
        return;
    }
    // save/restore keeps the base drawing from leaving painter state behind for the check box
    // drawn on top.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex == m_section)
        paintCheckBox(painter, rect, m_state);
}

QSize TableHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (m_columns.contains(logicalIndex))
        size.rwidth() += checkBoxRect(QRect(0, 0, size.width(), size.height())).right() + 4;
    return size;
}

void TableHeaderView::mousePressEvent(QMouseEvent *event)
{
    const int section = logicalIndexAt(event->pos());
    if (section >= 0 && section == m_section && event->button() == Qt::LeftButton) {
        // Only Checked turns to Unchecked; Unchecked and PartiallyChecked both turn to Checked.
        const bool checked = m_state != Qt::Checked;
        setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        emit checkBoxClicked(checked);
        return;
    }
    if (section >= 0 && m_columns.contains(section) && event->button() == Qt::LeftButton) {
        const Qt::CheckState wanted = m_columns.value(section) == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        // The stored state is not changed here; the receiver has to call setSectionCheckState for
        // the box to follow.
        emit headerViewCheckboxChangetSignal(section, wanted);
        return;
    }
    // Only presses that hit no check box section reach QHeaderView.
    QHeaderView::mousePressEvent(event);
}

} // namespace INFRA
