#pragma once

#include "sdk/config/CZRAlarmScheduleCfg.h"
#include "sdk/config/IZRConfig.h"
#include "sdk/config/ZRRange.h"

// White-light deterrence of one channel: whether the camera's white light reacts to intruders,
// how it lights (steady or flickering), whether it follows the target, for how long, and the
// weekly periods in which it may light.
class CZRLightDeterCfg final : public ZRConfigValue<CZRLightDeterCfg, ZR_CFG_LIGHT_DETER>
{
public:
    enum LightType : int { NormallyOn = 0, LowFlicker = 1, MidFlicker = 2, HighFlicker = 3 };
    static constexpr int MinDuration = 5;
    static constexpr int MaxDuration = 300;
    static constexpr ZRRange DurationRange{MinDuration, MaxDuration};

    explicit CZRLightDeterCfg(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }
    // False on a channel whose camera has no white light (read only).
    bool IsSupported() const { return m_supported; }
    void SetSupported(bool supported) { m_supported = supported; }

    bool GetEnabled() const { return m_enabled; }
    void SetEnabled(bool on) { m_enabled = on; }
    int GetLightType() const { return m_lightType; }
    void SetLightType(int type) { m_lightType = type; }
    bool GetTracking() const { return m_tracking; }
    void SetTracking(bool on) { m_tracking = on; }
    // Seconds the light stays on after the last trigger, MinDuration..MaxDuration.
    int GetDuration() const { return m_duration; }
    void SetDuration(int seconds) { m_duration = seconds; }
    const CZRAlarmScheduleCfg &Schedule() const { return m_schedule; }
    CZRAlarmScheduleCfg &Schedule() { return m_schedule; }

    bool operator==(const CZRLightDeterCfg &o) const;
    const char *GetTypeName() const override { return "CZRLightDeterCfg"; }
    FieldList Fields() const override;

private:
    int m_channel;
    bool m_supported = true;
    bool m_enabled = false;
    int m_lightType = NormallyOn;
    bool m_tracking = false;
    int m_duration = 30;
    CZRAlarmScheduleCfg m_schedule;
};
