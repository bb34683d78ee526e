#pragma once

#include "sdk/config/CZRAlarmScheduleCfg.h"
#include "sdk/config/ZRFields.h"

// White-light deterrence of one channel: whether the camera's white light reacts to intruders,
// how it lights (steady or flickering), whether it follows the target, for how long (seconds
// after the last trigger), and the weekly periods in which it may light.
#define CZR_LIGHTDETER_FIELDS(FIELD, RANGED)                                                                           \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    RANGED(int, LightType, lightType, NormallyOn, NormallyOn, HighFlicker)                                             \
    FIELD(bool, Tracking, tracking, false)                                                                             \
    RANGED(int, Duration, duration, 30, 5, 300)

class CZRLightDeterCfg final : public ZRConfigValue<CZRLightDeterCfg, ZR_CFG_LIGHT_DETER>
{
public:
    enum LightType : int { NormallyOn = 0, LowFlicker = 1, MidFlicker = 2, HighFlicker = 3 };

    ZR_DECLARE_FIELDS(CZR_LIGHTDETER_FIELDS)

    static constexpr int MinDuration = DurationRange.min;
    static constexpr int MaxDuration = DurationRange.max;

    explicit CZRLightDeterCfg(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }
    // False on a channel whose camera has no white light (read only).
    bool IsSupported() const { return m_supported; }
    void SetSupported(bool supported) { m_supported = supported; }

    const CZRAlarmScheduleCfg &Schedule() const { return m_schedule; }
    CZRAlarmScheduleCfg &Schedule() { return m_schedule; }

    bool operator==(const CZRLightDeterCfg &o) const;
    const char *GetTypeName() const override { return "CZRLightDeterCfg"; }
    FieldList Fields() const override;

private:
    int m_channel;
    bool m_supported = true;
    CZRAlarmScheduleCfg m_schedule;
};
