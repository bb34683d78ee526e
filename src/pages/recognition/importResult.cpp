/*
 * Builds the progress dialog and moves it from reset to over. A worker in another thread emits the
 * dialog's own signals, and each is connected queued to the slot of the same meaning, so the
 * widgets change only in the dialog's thread. reset drops queued reports and restores the bar, the
 * counts and the buttons. over enables Confirm and disables Cancel.
 */
#include "pages/recognition/importResult.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

importResult::importResult(QWidget *parent)
    : FrameLessDialog(parent)
    , m_progress(new QProgressBar(this))
    , m_successLabel(new QLabel(this))
    , m_failureLabel(new QLabel(this))
    , m_confirm(new QPushButton(tr("K4605_BtnConfirm"), this))
    , m_cancel(new QPushButton(tr("K0010_Cancel"), this))
{
    setObjectName(QStringLiteral("importResult"));
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_successLabel->setObjectName(QStringLiteral("label_success"));
    m_failureLabel->setObjectName(QStringLiteral("label_fail"));
    m_confirm->setObjectName(QStringLiteral("pushButton"));
    m_cancel->setObjectName(QStringLiteral("pushButton_Cancel"));
    connect(m_confirm, &QPushButton::clicked, this, &importResult::OnPushButtonClicked);
    connect(m_cancel, &QPushButton::clicked, this, &importResult::OnCancel);
    // Workers emit these from their own thread: the slots run here, queued.
    connect(this, &importResult::progressrange, this, &importResult::setprogressrange, Qt::QueuedConnection);
    connect(this, &importResult::progressupdate, this, &importResult::setValue, Qt::QueuedConnection);
    connect(this, &importResult::successandfailupdate, this, &importResult::setSuccessAndFail, Qt::QueuedConnection);
    connect(this, &importResult::over, this, &importResult::OnOVer, Qt::QueuedConnection);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("K7012_Progress"), this), 0, 0);
    grid->addWidget(m_progress, 0, 1, 1, 3);
    grid->addWidget(new QLabel(tr("K2354_Success"), this), 1, 0);
    grid->addWidget(m_successLabel, 1, 1);
    grid->addWidget(new QLabel(tr("K2356_Fail"), this), 1, 2);
    grid->addWidget(m_failureLabel, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_confirm);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 2, 0, 1, 4);
    resize(400, 160);
    // Puts the dialog in its starting state, the same as before any run.
    reset(QString());
}

importResult::~importResult() = default;

void importResult::reset(const QString &title)
{
    // Reports of an earlier run that were still queued belong to no run now.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    setWindowTitle(title);
    // The range is 0..1 rather than 0..0, so an idle bar shows empty instead of QProgressBar's
    // busy indicator.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_over = false;
    setSuccessAndFail(0, 0);
    m_confirm->setEnabled(false);
    m_cancel->setEnabled(true);
}

void importResult::setprogressrange(int maximum)
{
    // A maximum of 0, as with no files, becomes 1 for the same reason: the bar stays 0..1 instead
    // of busy.
    m_progress->setRange(0, qMax(1, maximum));
}

void importResult::setValue(int value)
{
    // Out-of-range values are clamped, since QProgressBar ignores a value outside its range.
    m_progress->setValue(qBound(0, value, m_progress->maximum()));
}

void importResult::setSuccessAndFail(int success, int failure)
{
    // The counts are kept so successCount and failureCount still answer after the run.
    m_success = success;
    m_failure = failure;
    m_successLabel->setText(QString::number(success));
    m_failureLabel->setText(QString::number(failure));
}

void importResult::OnOVer()
{
    m_over = true;
    m_confirm->setEnabled(true);
    m_cancel->setEnabled(false);
}

void importResult::OnPushButtonClicked()
{
    // Confirm closes the dialog only once the run is over.
    if (m_over)
        accept();
}

void importResult::OnCancel()
{
    reject();
}
