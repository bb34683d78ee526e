/*
 * A worker thread polls the device for its disk list after a format and reports a percentage. The
 * dialog shows that percentage on a bar and ends with an information or a warning. Reports cross
 * threads queued, and the worker sleeps on a condition variable between polls. The dialog's
 * destructor stops and joins the worker before its widgets go.
 */
#include "pages/storage/DialogWithProgressBar.h"

#include "infra/MessageBox.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRHDDAdvancedCfg.h"
#include "sdk/config/CZRHDDCfg.h"
#include "ui_DialogWithProgressBar.h"

#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFormatProgress, "rc.pages.formatprogress", QtWarningMsg)

namespace {
constexpr int kDefaultPollMs = 3000;
std::atomic<int> defaultPollMs{kDefaultPollMs};
} // namespace

// --- the worker ---------------------------------------------------------------------------------

Progress_Thread::Progress_Thread(QObject *parent) : QThread(parent), m_intervalMs(defaultPollMs.load()) {}

Progress_Thread::~Progress_Thread()
{
    requestStop();
    wait();
}

void Progress_Thread::setDefaultPollInterval(int ms)
{
    // A negative interval restores the 3000 ms default. Zero is kept, and a deadline of 0 ends
    // each pause at once.
    defaultPollMs.store(ms < 0 ? kDefaultPollMs : ms);
}

int Progress_Thread::defaultPollInterval()
{
    return defaultPollMs.load();
}

void Progress_Thread::requestStop()
{
    m_stop.store(true);
    wakeUp();
}

void Progress_Thread::wakeUp()
{
    QMutexLocker lock(&m_lock);
    // Counting the wake lets a wakeUp that comes before pause() still cut the next pause short.
    ++m_wakes;
    m_wake.wakeAll();
}

bool Progress_Thread::pause()
{
    QMutexLocker lock(&m_lock);
    QDeadlineTimer deadline(m_intervalMs.load());
    // The loop absorbs spurious wakeups, and a timed-out wait ends the pause as a normal poll
    // interval.
    while (m_wakes == 0 && !m_stop.load()) {
        if (!m_wake.wait(&m_lock, deadline))
            break;
    }
    // Each pause uses up one wake, so two calls to wakeUp skip two pauses.
    if (m_wakes > 0)
        --m_wakes;
    return !m_stop.load();
}

Format_Progress_Thread::Format_Progress_Thread(ZRHandle handle, int readCode, QObject *parent)
    : Progress_Thread(parent), m_handle(handle), m_readCode(readCode)
{
}

bool Format_Progress_Thread::readDisks()
{
    if (m_readCode == 0)
        return true;
    qCDebug(lcFormatProgress) << "try get devc info";
    // A camera answers with its disks inside the advanced record.
    CZRHDDCfg disks;
    CZRHDDAdvancedCfg advanced;
    // Both records are locals: a successful read only shows that the device answers again, and its
    // content is dropped.
    IZRConfig *fresh = m_readCode == ZR_CMD_GET_HDDADVANCED ? static_cast<IZRConfig *>(&advanced) : &disks;
    const bool ok = ZRDeviceIoControl(m_handle, m_readCode, nullptr, fresh, ReadTimeoutMs) == ZR_OK;
    qCDebug(lcFormatProgress) << QStringLiteral("is_success : %1").arg(ok);
    return ok;
}

void Format_Progress_Thread::run()
{
    emit sig_progress_percent(0);
    if (!m_handle)
        return;
    // Starting at -10 makes the first failed read report 0. Later failed reads report 10 up to 80,
    // and the tenth failure reports -10 and ends the loop.
    int progress = -10;
    bool finished = false;
    while (!finished && !stopRequested()) {
        if (readDisks()) {
            progress = 100;
            finished = true;
            emit sig_progress_percent(progress);
            break;
        }
        if (progress < 80) {
            progress += 10;
        } else {
            progress = -10;
            finished = true;
        }
        emit sig_progress_percent(progress);
        // A stop request during the pause ends the loop without another read.
        if (finished || !pause())
            break;
    }
}

// --- the dialog ---------------------------------------------------------------------------------

DialogWithProgressBar::DialogWithProgressBar(ZRHandle handle, int readCode, QWidget *parent)
    : CustomFrame(parent), m_ui(std::make_unique<Ui::DialogWithProgressBar>())
{
    m_ui->setupUi(this);
    setWindowTitle(QString());
    setCloseBtnVisible(false);
    setFixedSize(383, 151);
    m_ui->progressBar_progress->setRange(0, 100);
    m_ui->progressBar_progress->setValue(0);
    // The thread is a child of the dialog, and its reports are queued so onProgress runs on the
    // dialog's thread.
    m_thread = new Format_Progress_Thread(handle, readCode, this);
    connect(m_thread, &Progress_Thread::sig_progress_percent, this, &DialogWithProgressBar::onProgress,
            Qt::QueuedConnection);
    m_thread->start(QThread::InheritPriority);
}

DialogWithProgressBar::~DialogWithProgressBar()
{
    m_thread->requestStop();
    m_thread->wait();
}

int DialogWithProgressBar::progress() const
{
    return m_ui->progressBar_progress->value();
}

void DialogWithProgressBar::pollNow()
{
    m_thread->wakeUp();
}

void DialogWithProgressBar::onProgress(int percent)
{
    // After the first final report, later ones are ignored, so there is only one message box and
    // one done() call.
    if (m_ended)
        return;
    if (percent < 0) {
        m_ended = true;
        INFRA::MessageBox::Warning(this, tr("K4604_LbWarning"), tr("K2356_Fail"), INFRA::MessageBox::Ok);
        done(-1);
        return;
    }
    m_ui->progressBar_progress->setValue(qMin(percent, 100));
    if (percent >= 100) {
        m_ended = true;
        INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("K2354_Success"));
        done(0);
    }
}

void DialogWithProgressBar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // the device is formatting: Escape does not close
        return;
    }
    CustomFrame::keyPressEvent(event);
}
