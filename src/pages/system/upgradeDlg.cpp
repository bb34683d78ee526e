#include "pages/system/upgradeDlg.h"

#include "infra/MessageBox.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "ui_upgradeDlg.h"

#include <QKeyEvent>
#include <QTimer>

namespace {
constexpr int kTimeoutMs = 5000;
}

upgradeDlg::upgradeDlg(const QByteArray &devicePath, ZRHandle handle, const CZRSystemMaintain &maintain,
                       QWidget *parent)
    : CustomFrame(parent), m_ui(std::make_unique<Ui::upgradeDlg>()), m_handle(handle), m_maintain(maintain)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("K0419_Upgrade"));
    setCloseBtnVisible(false);
    m_ui->label_file->setText(QString::fromUtf8(devicePath));
    m_ui->progressBar_Upgrade->setValue(0);
    m_maintain.SetUpgradeFile(devicePath.constData(), 0);
    connect(this, &upgradeDlg::ValueChanged, this, &upgradeDlg::receiveValueChanged, Qt::QueuedConnection);
}

upgradeDlg::~upgradeDlg()
{
    // Ending the exchange stops the device's reports: none reaches a dialog that is gone.
    endExchange();
}

int upgradeDlg::progress() const
{
    return m_ui->progressBar_Upgrade->value();
}

int upgradeDlg::progressOf(int done, int total)
{
    int percent = 0;
    if (total == -1)
        percent = done / 2 + 50; // the device writes
    else if (total > 0)
        percent = int(qint64(done) * 50 / total); // the file is sent
    return qBound(0, percent, 100);
}

void upgradeDlg::onProgress(void *user, int total, int done)
{
    // A thread of the SDK: only the signal, which reaches the dialog on its own thread.
    emit static_cast<upgradeDlg *>(user)->ValueChanged(done, total);
}

int upgradeDlg::exec()
{
    m_maintain.SetProgressCallback(&upgradeDlg::onProgress, this);
    m_started = true;
    CZRSystemMaintain answer = m_maintain;
    if (ZRDeviceIoControl(m_handle, ZR_CMD_UPGRADE_START, &m_maintain, &answer, kTimeoutMs) != ZR_OK) {
        // The device never started: say so and end, rather than wait for reports that never come.
        QTimer::singleShot(0, this, &upgradeDlg::fail);
    }
    return CustomFrame::exec();
}

void upgradeDlg::receiveValueChanged(int step, int total)
{
    if (m_finished)
        return;
    if (total != 0) {
        m_ui->progressBar_Upgrade->setValue(progressOf(step, total));
        return;
    }
    if (step != -1) {
        fail();
        return;
    }
    m_finished = true;
    m_ui->progressBar_Upgrade->setValue(100);
    endExchange();
    INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("K6018_UpdateSuccess"));
    emit callReboot();
    done(Accepted);
}

void upgradeDlg::fail()
{
    m_finished = true;
    m_ui->progressBar_Upgrade->setValue(0);
    endExchange();
    INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("K4723_UpFail"));
    done(Rejected);
}

void upgradeDlg::endExchange()
{
    if (!m_started)
        return;
    m_started = false;
    m_maintain.SetProgressCallback(nullptr, nullptr);
    CZRSystemMaintain answer = m_maintain;
    // Its result changes nothing: after a good upgrade the device is already restarting.
    ZRDeviceIoControl(m_handle, ZR_CMD_UPGRADE_END, &m_maintain, &answer, kTimeoutMs);
}

void upgradeDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // the device is busy: Escape does not close
        return;
    }
    CustomFrame::keyPressEvent(event);
}
