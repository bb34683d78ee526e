#pragma once

#include "infra/FrameLessDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The progress of an import or a modelling run: the bar, the running success and failure counts,
// Confirm (enabled once the run is over) and Cancel. A worker reports through the signals, which
// cross to the dialog's thread queued. exec() returns Accepted after Confirm, Rejected after a
// cancel; either way the caller then stops its worker.
class importResult final : public INFRA::FrameLessDialog
{
    Q_OBJECT
public:
    explicit importResult(QWidget *parent = nullptr);
    ~importResult() override;

    // Back to the start for another run, under a new title.
    void reset(const QString &title);
    bool isOver() const { return m_over; }
    int successCount() const { return m_success; }
    int failureCount() const { return m_failure; }

signals:
    void progressrange(int maximum);
    void progressupdate(int value);
    void successandfailupdate(int success, int failure);
    void over();

public slots:
    void setprogressrange(int maximum);
    void setValue(int value);
    void setSuccessAndFail(int success, int failure);
    void OnOVer();
    void OnPushButtonClicked();
    void OnCancel() override;

private:
    QProgressBar *m_progress;
    QLabel *m_successLabel;
    QLabel *m_failureLabel;
    QPushButton *m_confirm;
    QPushButton *m_cancel;
    int m_success = 0;
    int m_failure = 0;
    bool m_over = false;
};
