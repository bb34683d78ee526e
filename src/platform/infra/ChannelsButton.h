#pragma once

#include <QPushButton>

#include <functional>

// A checkable channel button (its text is the 1-based channel number). A fixed button keeps its
// state against clicks; a check guard may refuse a click that would check it.
class ChannelsButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ChannelsButton(QWidget *parent = nullptr);
    explicit ChannelsButton(const QString &text, QWidget *parent = nullptr);
    ~ChannelsButton() override;

    void setFixed(bool fixed);
    bool isFixed() const;
    // Asked before a click checks the button; false keeps it unchecked and emits checkRefused().
    void setCheckGuard(std::function<bool()> guard);

signals:
    void checkRefused();

protected:
    void nextCheckState() override;

private:
    std::function<bool()> m_guard;
    bool m_fixed = false;
};
