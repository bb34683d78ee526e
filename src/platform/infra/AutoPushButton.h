#pragma once

#include <QIcon>
#include <QPushButton>

// An icon button (edit, delete, ...) that switches its picture by itself as the pointer hovers,
// presses or the button is disabled.
class AutoPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit AutoPushButton(QWidget *parent = nullptr);
    ~AutoPushButton() override;

    // Missing pictures fall back to the normal one.
    void setIcons(const QString &normal, const QString &hover = QString(), const QString &pressed = QString(),
                  const QString &disabled = QString());

protected:
    bool event(QEvent *event) override;

private:
    void refreshIcon();

    QIcon m_normal;
    QIcon m_hover;
    QIcon m_pressed;
    QIcon m_disabled;
    bool m_hovered = false;
};
