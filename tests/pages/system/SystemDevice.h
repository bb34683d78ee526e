#pragma once

#include "sdk/ZRConfig.h"
#include "sdk/ZRTypes.h"

#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

class CommonWidget;

// An emulated device opened as the container opens it: its device information and abilities
// are published in the session state the pages read. A built-in profile can be varied: the
// fields given are merged into it (objects field by field) and the result opened from a file.
class SystemDevice
{
public:
    SystemDevice() = default;
    ~SystemDevice();
    SystemDevice(const SystemDevice &) = delete;
    SystemDevice &operator=(const SystemDevice &) = delete;

    bool open(const QString &profile, const QJsonObject &changes = QJsonObject());
    ZRHandle handle() const { return m_handle; }
    // The emulator's name of the device, for storedObject() and writeLog().
    QString key() const { return m_key; }
    // Hands the device over to a page, as the container does.
    void attach(CommonWidget &page) const;
    // The general settings the device holds now.
    CZRGeneralCfg storedGeneral() const;

private:
    QTemporaryDir m_dir;
    ZRHandle m_handle = 0;
    QString m_key;
    CZRDeviceInfo m_info;
    CZRAbilityFunctionOption m_ability;
};
