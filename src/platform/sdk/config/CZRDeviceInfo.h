#pragma once

#include "sdk/base/CZRString.h"
#include "sdk/config/IZRConfig.h"

#include <QString>

#include <cstdint>

// Which sub-module version GetVersion() reports.
enum EM_DEVICE_VERSION : int {
    ZR_VERSION_FACE_RECOGNITION = 0,
    ZR_VERSION_FACE_CAPTURE = 1,
    ZR_VERSION_COUNT
};

// The device's identity and port counts (command 1). Counts keep the device's field widths.
class CZRDeviceInfo final : public ZRConfigValue<CZRDeviceInfo, ZR_CFG_DEVICE_INFO>
{
public:
    // The device's text fields are fixed char arrays of these sizes (NUL included).
    static constexpr int FirmwareField = 128;
    static constexpr int TextField = 64;

    CZRDeviceInfo() { Reset(); }
    void Reset();

    int GetDeviceType() const { return m_deviceType; } // 101: reached through its web interface
    void SetDeviceType(int type) { m_deviceType = type; }
    bool bIsUvr() const { return m_uvr; } // shows analog and digital channels apart
    void SetUvr(bool uvr) { m_uvr = uvr; }

    int GetLocalChannelCount() const { return m_localChannels; }
    void SetLocalChannelCount(int n) { m_localChannels = clamp16(n); }
    int GetAnalogChannelCount() const { return m_analogChannels; }
    void SetAnalogChannelCount(int n) { m_analogChannels = clamp16(n); }
    int GetDigitalChannelCount() const { return m_digitalChannels; }
    void SetDigitalChannelCount(int n) { m_digitalChannels = clamp16(n); }
    int GetChannelCount() const { return m_analogChannels + m_digitalChannels; }

    int GetAudioCount() const { return m_audioIn; } // audio inputs
    int GetAudioOutCount() const { return m_audioOut; }
    void SetAudioCount(int in, int out) { m_audioIn = clamp8(in); m_audioOut = clamp8(out); }
    int GetAlarmInCount() const { return m_alarmIn; }
    int GetAlarmOutCount() const { return m_alarmOut; }
    void SetAlarmCount(int in, int out) { m_alarmIn = clamp8(in); m_alarmOut = clamp8(out); }
    void SetAlarmInCount(int n) { m_alarmIn = clamp8(n); }
    void SetAlarmOutCount(int n) { m_alarmOut = clamp8(n); }

    // "V3.2.1 Build:2024-05-17": the version before "Build:", the release date after it.
    QString GetFirmwareVersion() const { return m_firmware; }
    void SetFirmwareVersion(const QString &text) { m_firmware = CZRString::Fixed(text, FirmwareField); }

    bool HasModelSerial() const { return m_modelSerialPresent; }
    QString GetModel() const { return m_model; }
    QString GetSerial() const { return m_serial; }
    void SetModelSerial(const QString &model, const QString &serial);

    // Version text of a sub-module; "0" when absent or for an unknown value.
    QString GetVersion(int which) const;
    void SetVersion(int which, const QString &text);

    bool operator==(const CZRDeviceInfo &o) const;
    const char *GetTypeName() const override { return "CZRDeviceInfo"; }
    FieldList Fields() const override;

private:
    static uint16_t clamp16(int n) { return uint16_t(n < 0 ? 0 : n > 0xFFFF ? 0xFFFF : n); }
    static uint8_t clamp8(int n) { return uint8_t(n < 0 ? 0 : n > 0xFF ? 0xFF : n); }

    int32_t m_deviceType = 0;
    bool m_uvr = false;
    uint16_t m_localChannels = 0, m_analogChannels = 0, m_digitalChannels = 0;
    uint8_t m_audioIn = 0, m_audioOut = 0, m_alarmIn = 0, m_alarmOut = 0;
    QString m_firmware;
    bool m_modelSerialPresent = false;
    QString m_model, m_serial;
    QString m_versions[ZR_VERSION_COUNT];
};
