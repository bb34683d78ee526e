#pragma once

#include <QLabel>

// A one-line label that cuts a text too long for it with an ellipsis and shows it whole as a tip.
class autoFitLabel : public QLabel
{
    Q_OBJECT
public:
    explicit autoFitLabel(QWidget *parent = nullptr);
    ~autoFitLabel() override;

    // The widest the label grows; a longer text is cut. 0 or less: no limit.
    void setMaxPixelWidth(int pixels);
    // The text as painted (cut when it does not fit).
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};
