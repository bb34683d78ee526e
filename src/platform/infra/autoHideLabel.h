#pragma once

#include "infra/autoFitLabel.h"

class QTimer;

// The page's note line: showText() shows a result for a few seconds and hides again;
// alwayshowText() shows a text that stays. The label keeps its room in the layout while hidden.
class autoHideLabel : public autoFitLabel
{
    Q_OBJECT
public:
    explicit autoHideLabel(QWidget *parent = nullptr);
    ~autoHideLabel() override;

    void showText(const QString &text);
    void alwayshowText(const QString &text);
    // How long showText() stays, in milliseconds (3000 unless set).
    void setHideDelay(int milliseconds);
    int hideDelay() const;

private:
    QTimer *m_timer;
};
