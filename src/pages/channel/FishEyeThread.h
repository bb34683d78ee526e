#pragma once

#include "sdk/ZRTypes.h"

#include <QMetaType>
#include <QThread>

#include <memory>

class CZRFishEye;

// A camera table as the worker hands it over: a new object each run that nothing else refers
// to once sent, so that the page owns it and the worker never touches it again.
using FishEyeTable = std::shared_ptr<CZRFishEye>;
Q_DECLARE_METATYPE(FishEyeTable)

// Reads the fish-eye camera table (command 172), which the device is slow to gather, away from
// the GUI thread. Each run reads once: to_fisheye_data with the table on success, then
// to_get_data_finish in any case. A run asked to stop (requestInterruption) reports nothing.
class FishEyeThread final : public QThread
{
    Q_OBJECT
public:
    explicit FishEyeThread(QObject *parent = nullptr);
    ~FishEyeThread() override;

    // The device the next run reads; set before start().
    void setDeviceHandle(ZRHandle handle) { m_handle = handle; }

    static constexpr int ReadTimeoutMs = 5000;

signals:
    void to_fisheye_data(FishEyeTable table);
    void to_get_data_finish();

protected:
    void run() override;

private:
    ZRHandle m_handle = 0;
};
