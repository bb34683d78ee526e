/*
 * Shows a modal wait while the device mounts a network disk slot once as a test. The first show
 * arms a one-second single-shot timer. Its timeout runs runTest, which sends the slot with a
 * five-second limit, keeps the answer and accepts the dialog, so the caller reads testResult()
 * once exec() returns.
 */
#include "pages/storage/testDlg.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"

#include <QLabel>
#include <QVBoxLayout>

testDlg::testDlg(ZRHandle handle, const CZRNasInfo &slot, QWidget *parent)
    : CustomFrame(parent), m_handle(handle), m_slot(slot), m_result(ZR_ERR_TIMEOUT)
{
    setWindowTitle(QStringLiteral("NAS"));
    setModal(true);
    // The test ends the wait; there is nothing to cancel on the device.
    setCloseBtnVisible(false);
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(tr("K6268_TestPleaseWait"), this);
    text->setObjectName(QStringLiteral("labelWait"));
    text->setAlignment(Qt::AlignCenter);
    text->setMinimumWidth(260);
    layout->addWidget(text);
    m_delay.setSingleShot(true);
    m_delay.setInterval(DelayMs);
    connect(&m_delay, &QTimer::timeout, this, &testDlg::runTest);
}

testDlg::~testDlg() = default;

void testDlg::showEvent(QShowEvent *event)
{
    CustomFrame::showEvent(event);
    // Only the first show arms the timer; showing the dialog again must not send a second test.
    if (!m_started) {
        m_started = true;
        m_delay.start();
    }
}

void testDlg::runTest()
{
    m_result = ZRDeviceIoControl(m_handle, ZR_CMD_NAS_TEST, &m_slot, nullptr, TestTimeoutMs);
    accept();
}
