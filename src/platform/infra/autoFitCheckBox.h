#pragma once

#include <QCheckBox>

// A check box whose text is cut with an ellipsis when it does not fit, and shown whole as a tip.
class autoFitCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit autoFitCheckBox(QWidget *parent = nullptr);
    explicit autoFitCheckBox(const QString &text, QWidget *parent = nullptr);
    ~autoFitCheckBox() override;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    int textWidth() const;
};
