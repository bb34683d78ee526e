/*
 * Shows one row of the library list: the elided name, with the full name kept in the tooltip. A
 * left click, the edit button and the delete button each become a signal carrying the row's index,
 * and setSelected switches the look through a style-sheet property.
 */
#include "pages/recognition/LineToolbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

LineToolbar::LineToolbar(int index, const QString &name, QWidget *parent)
    : QWidget(parent), m_index(index), m_name(new QLabel(this)), m_edit(new QToolButton(this)), m_delete(new QToolButton(this))
{
    setObjectName(QStringLiteral("LineToolbar_%1").arg(index));
    setFixedHeight(31);
    // Without this attribute a plain QWidget subclass does not paint the style-sheet background
    // used for the selected look.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("LineToolbar[select=\"true\"] { background: #cfe3f7; }"));
    m_name->setObjectName(QStringLiteral("label_name"));
    // The name is cut to 180 pixels with an ellipsis. The full text stays in the tooltip, which
    // name() returns, so callers never get the shortened form.
    m_name->setText(fontMetrics().elidedText(name, Qt::ElideRight, 180));
    m_name->setToolTip(name);
    m_edit->setObjectName(QStringLiteral("btn_edit"));
    m_edit->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_edit->setToolTip(tr("K6936_Modify"));
    m_edit->setAccessibleName(tr("K6936_Modify"));
    m_delete->setObjectName(QStringLiteral("btn_del"));
    m_delete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    m_delete->setToolTip(tr("K0008_Delete"));
    m_delete->setAccessibleName(tr("K0008_Delete"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 2, 0);
    row->addWidget(m_name, 1);
    row->addWidget(m_edit);
    row->addWidget(m_delete);
    connect(m_edit, &QToolButton::clicked, this, &LineToolbar::OnEdit);
    connect(m_delete, &QToolButton::clicked, this, &LineToolbar::OnDel);
    setSelected(false);
}

QString LineToolbar::name() const
{
    return m_name->toolTip();
}

void LineToolbar::setSelected(bool selected)
{
    setProperty("select", selected);
    // A changed dynamic property does not restyle the widget by itself. Unpolish and polish make
    // the [select="true"] rule apply again.
    style()->unpolish(this);
    style()->polish(this);
}

void LineToolbar::OnEdit()
{
    emit signalClickEdit(m_index);
}

void LineToolbar::OnDel()
{
    emit signalClickDel(m_index);
}

void LineToolbar::mousePressEvent(QMouseEvent *event)
{
    // Only the left button selects the row, and the event still goes on to QWidget.
    if (event->button() == Qt::LeftButton)
        emit signalClicked(m_index);
    QWidget::mousePressEvent(event);
}
