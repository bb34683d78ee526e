/*
 * Reads the device's fish-eye table on a worker thread into a new CZRFishEye on each run.
 * Registering FishEyeTable as a metatype once lets that pointer cross the queued connections to
 * the page.
 */
#include "pages/channel/FishEyeThread.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRFishEye.h"

FishEyeThread::FishEyeThread(QObject *parent)
    : QThread(parent)
{
    static const int registered = qRegisterMetaType<FishEyeTable>();
    Q_UNUSED(registered);
}

FishEyeThread::~FishEyeThread()
{
    requestInterruption();
    wait();
}

void FishEyeThread::run()
{
    auto table = std::make_shared<CZRFishEye>();
    const int rc = ZRDeviceIoControl(m_handle, ZR_CMD_GET_FISHEYE, nullptr, table.get(), ReadTimeoutMs);
    if (isInterruptionRequested())
        return; // the page is going: nobody waits for the answer
    if (rc == ZR_OK)
        emit to_fisheye_data(std::move(table));
    emit to_get_data_finish();
}
