#pragma once

#include "sdk/config/CZRCameraIllScheduleCfg.h"
#include "sdk/config/ZRFields.h"

#define CZR_ILLUMINATION_FIELDS(FIELD, RANGED)                                                                         \
    FIELD(int, ModeMask, modeMask, 0x7)                                                                                \
    RANGED(int, SmartIrMode, smartIrMode, 1, 0, 2)                                                                     \
    RANGED(int, FillLightType, fillLightType, 1, 0, 1)                                                                 \
    RANGED(int, HighBeam, highBeam, 50, 0, 100)                                                                        \
    RANGED(int, ShortBeam, shortBeam, 50, 0, 100)                                                                      \
    RANGED(int, PreventOverExposure, preventOverExposure, 50, 0, 100)

// The fill light of one channel as the web interface keeps it: whether it is on, how the smart
// infrared is driven (mode mask bits 0x1 close, 0x2 auto, 0x4 manual), three brightness levels,
// and the weekly timetable of light kinds.
class CZRIlluminationCfg final : public ZRConfigValue<CZRIlluminationCfg, ZR_CFG_ILLUMINATION>
{
public:
    ZR_DECLARE_FIELDS(CZR_ILLUMINATION_FIELDS)

    explicit CZRIlluminationCfg(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }

    CZRCameraIllScheduleCfg &Schedule() { return m_schedule; }
    const CZRCameraIllScheduleCfg &Schedule() const { return m_schedule; }

    bool operator==(const CZRIlluminationCfg &o) const
    {
        return m_channel == o.m_channel && SameFields(o) && m_schedule == o.m_schedule;
    }
    bool operator!=(const CZRIlluminationCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRIlluminationCfg"; }
    FieldList Fields() const override
    {
        FieldList f{{QStringLiteral("channel"), QString::number(m_channel)}};
        AppendFields(f);
        m_schedule.AppendFields(f, QStringLiteral("schedule"));
        return f;
    }

private:
    int m_channel;
    CZRCameraIllScheduleCfg m_schedule;
};
