/*
 * A framed tile stacking a row of modify and delete tool buttons, a fixed-size picture label and a
 * caption. The original pixmap and the full caption are kept apart from what is shown, so a resize
 * rescales and recuts from the originals rather than from an already scaled copy. A left click
 * toggles selection, which style sheets see through the selected property.
 */
#include "infra/pictureWidget.h"

#include "infra/AutoFitText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

pictureWidget::pictureWidget(QWidget *parent)
    : QFrame(parent)
    , m_picture(new QLabel(this))
    , m_caption(new QLabel(this))
    , m_modify(new QToolButton(this))
    , m_delete(new QToolButton(this))
{
    setObjectName(QStringLiteral("pictureWidget"));
    setFrameShape(QFrame::StyledPanel);
    // The property starts false so style sheets matching it apply before any selection change.
    setProperty("selected", false);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFixedSize(m_pictureSize);
    m_caption->setAlignment(Qt::AlignCenter);
    m_modify->setObjectName(QStringLiteral("pictureModify"));
    m_modify->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_delete->setObjectName(QStringLiteral("pictureDelete"));
    m_delete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    m_modify->setAutoRaise(true);
    m_delete->setAutoRaise(true);
    connect(m_modify, &QToolButton::clicked, this, &pictureWidget::modifyClicked);
    connect(m_delete, &QToolButton::clicked, this, &pictureWidget::deleteClicked);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    buttons->addWidget(m_modify);
    buttons->addWidget(m_delete);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addLayout(buttons);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    layout->addWidget(m_caption);
}

pictureWidget::~pictureWidget() = default;

void pictureWidget::setPicture(const QPixmap &picture)
{
    m_pixmap = picture;
    showPicture();
}

QPixmap pictureWidget::picture() const
{
    return m_pixmap;
}

void pictureWidget::setCaption(const QString &caption)
{
    m_caption->setToolTip(caption);
    // The label holds a cut copy fitted to the picture width, so the full text is kept in the
    // fullText property for caption() and shown as the tip.
    m_caption->setText(INFRA::AutoFitText::fit(m_caption->fontMetrics(), caption, m_pictureSize.width()));
    m_caption->setProperty("fullText", caption);
}

QString pictureWidget::caption() const
{
    return m_caption->property("fullText").toString();
}

void pictureWidget::setPictureSize(const QSize &size)
{
    // An invalid size falls back to 150 by 150.
    m_pictureSize = size.isValid() ? size : QSize(150, 150);
    m_picture->setFixedSize(m_pictureSize);
    showPicture();
    setCaption(caption());
}

void pictureWidget::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    setProperty("selected", selected);
    style()->unpolish(this);
    // Unpolish and polish make the style re-read the changed selected property.
    style()->polish(this);
    emit selectedChanged(selected);
}

bool pictureWidget::isSelected() const
{
    return m_selected;
}

void pictureWidget::setDeleteButtonVisible(bool visible)
{
    m_delete->setVisible(visible);
}

void pictureWidget::setModifyButtonVisible(bool visible)
{
    m_modify->setVisible(visible);
}

void pictureWidget::setData(const QVariant &data)
{
    m_data = data;
}

QVariant pictureWidget::data() const
{
    return m_data;
}

void pictureWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Acts only when the left button is released inside the tile, so dragging out cancels.
    // selectedChanged() comes before clicked().
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        setSelected(!m_selected);
        emit clicked();
    }
    QFrame::mouseReleaseEvent(event);
}

void pictureWidget::showPicture()
{
    // A null pixmap clears the label; otherwise the pixmap is scaled smoothly to fit the picture
    // size, keeping its aspect ratio.
    m_picture->setPixmap(
        m_pixmap.isNull() ? QPixmap() : m_pixmap.scaled(m_pictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
