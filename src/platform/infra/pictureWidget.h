#pragma once

#include <QFrame>
#include <QPixmap>
#include <QVariant>

class QLabel;
class QToolButton;

// A picture tile with a caption: a click selects it; modify and delete buttons may be shown.
class pictureWidget : public QFrame
{
    Q_OBJECT
public:
    explicit pictureWidget(QWidget *parent = nullptr);
    ~pictureWidget() override;

    // Scaled into the tile keeping its aspect ratio.
    void setPicture(const QPixmap &picture);
    QPixmap picture() const;
    void setCaption(const QString &caption);
    QString caption() const;
    void setPictureSize(const QSize &size);
    void setSelected(bool selected);
    bool isSelected() const;
    void setDeleteButtonVisible(bool visible);
    void setModifyButtonVisible(bool visible);
    // Any value the page keeps with the tile (a record id).
    void setData(const QVariant &data);
    QVariant data() const;

signals:
    void clicked();
    void selectedChanged(bool selected);
    void deleteClicked();
    void modifyClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showPicture();

    QLabel *m_picture;
    QLabel *m_caption;
    QToolButton *m_modify;
    QToolButton *m_delete;
    QPixmap m_pixmap;
    QSize m_pictureSize{150, 150};
    QVariant m_data;
    bool m_selected = false;
};
