#pragma once

#include <QPushButton>

// A push button whose text is cut with an ellipsis when it does not fit, and shown whole as a tip.
class autoFitPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit autoFitPushButton(QWidget *parent = nullptr);
    explicit autoFitPushButton(const QString &text, QWidget *parent = nullptr);
    ~autoFitPushButton() override;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    int textWidth() const;
};
