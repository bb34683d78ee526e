#include "infra/TableHeaderView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace INFRA {

TableHeaderView::TableHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

TableHeaderView::~TableHeaderView() = default;

void TableHeaderView::setCheckBoxSection(int section)
{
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
    return QRect(section.left() + 6, section.center().y() - box.height() / 2, box.width(), box.height());
}

void TableHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != m_section)
        return;
    QStyleOptionButton option;
    option.rect = checkBoxRect(rect);
    option.state = QStyle::State_Enabled;
    option.state |= m_state == Qt::Checked            ? QStyle::State_On
                    : m_state == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                      : QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
}

void TableHeaderView::mousePressEvent(QMouseEvent *event)
{
    const int section = logicalIndexAt(event->pos());
    if (section >= 0 && section == m_section && event->button() == Qt::LeftButton) {
        const bool checked = m_state != Qt::Checked;
        setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        emit checkBoxClicked(checked);
        return;
    }
    QHeaderView::mousePressEvent(event);
}

} // namespace INFRA
