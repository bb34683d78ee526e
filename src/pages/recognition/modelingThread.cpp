/*
 * Runs on the thread that CZRThread starts. It polls the modelling status of the search handle
 * given by setJob and passes the total, the done count and the success and failure counts to the
 * dialog's signals. setJob must be called before the thread starts, because OnThreadStart uses
 * both members unchecked. The destructor stops the thread before the object goes.
 */
#include "pages/recognition/modelingThread.h"

#include "pages/recognition/importResult.h"
#include "sdk/ZRNetSDK.h"
#include "sdk/base/ZRUtil.h"

modelingThread::modelingThread(QObject *parent) : QObject(parent) {}

modelingThread::~modelingThread()
{
    ThreadStop();
}

void modelingThread::setJob(ZRHandle search, importResult *dialog)
{
    m_search = search;
    m_dialog = dialog;
}

void modelingThread::OnThreadStart()
{
    // Counts unreadable statuses in a row only; a good read resets it, so four failures, a
    // success, then four more never reach MaxStatusFailures of 5.
    int failures = 0;
    while (!IsStopRequested()) {
        ZRFaceModelingStatus status{};
        if (ZRFaceSearchDatabaseModelingStatus(m_search, &status) != ZR_OK) {
            if (++failures >= MaxStatusFailures) {
                emit statusLost();
                break;
            }
        } else {
            failures = 0;
            emit m_dialog->progressrange(status.total);
            emit m_dialog->progressupdate(status.success + status.failure);
            emit m_dialog->successandfailupdate(status.success, status.failure);
            if (status.finished)
                break;
        }
        // Sleeping in 10 ms steps instead of one PollMs sleep notices a stop request within about
        // 10 ms rather than up to 100.
        for (int waited = 0; waited < PollMs && !IsStopRequested(); waited += 10)
            ZRSleepMS(10);
    }
    // Sent on every way out of the loop: job finished, stop requested or status lost.
    emit m_dialog->over();
}
