#pragma once

#include "sdk/ZRTypes.h"
#include "sdk/base/CZRThread.h"

#include <QObject>

class importResult;

// Follows the device's modelling job: reads its status every PollMs and shows the counts in the
// progress dialog until the job has finished or the thread is asked to stop. A status that
// cannot be read MaxStatusFailures times in a row ends the run with statusLost().
class modelingThread final : public QObject, public CZRThread
{
    Q_OBJECT
public:
    static constexpr int PollMs = 100;
    static constexpr int MaxStatusFailures = 5;

    explicit modelingThread(QObject *parent = nullptr);
    ~modelingThread() override;

    void setJob(ZRHandle search, importResult *dialog);

signals:
    void statusLost();

protected:
    void OnThreadStart() override;

private:
    ZRHandle m_search = 0;
    importResult *m_dialog = nullptr;
};
