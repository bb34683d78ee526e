/*
 * Holds one channel's dome smart-tracking setting as a config value whose fields come from the
 * list above. The channel is kept outside those fields, so equality, the field dump and the
 * channel accessors each handle it themselves.
 */
#pragma once

#include "sdk/config/ZRFields.h"

// Smart object tracking of one channel's dome: on or off, and how long (seconds) it follows an
// object, within the dome's own minimum and maximum.
#define CZR_PTZSMARTTRACK_FIELDS(FIELD, RANGED)                                                                        \
    FIELD(bool, SmartTrackEnable, smartTrackEnable, false)                                                             \
    FIELD(int, TrackTime, trackTime, 30)                                                                               \
    FIELD(int, MinTrackTime, minTrackTime, 5)                                                                          \
    FIELD(int, MaxTrackTime, maxTrackTime, 300)

class CZRPtzSmartObjectTrack final : public ZRConfigValue<CZRPtzSmartObjectTrack, ZR_CFG_PTZ_SMART_TRACK>
{
public:
    ZR_DECLARE_FIELDS(CZR_PTZSMARTTRACK_FIELDS)

    explicit CZRPtzSmartObjectTrack(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }
    // The range comes from the stored minimum and maximum rather than fixed constants; with the
    // defaults it is 5 to 300.
    ZRRange TrackTimeRange() const { return {m_minTrackTime, m_maxTrackTime}; }

    bool operator==(const CZRPtzSmartObjectTrack &o) const { return m_channel == o.m_channel && SameFields(o); }
    const char *GetTypeName() const override { return "CZRPtzSmartObjectTrack"; }
    FieldList Fields() const override
    {
        // The channel is put first so the dump names it ahead of the generated fields.
        FieldList f{{QStringLiteral("channel"), QString::number(m_channel)}};
        AppendFields(f);
        return f;
    }

private:
    int m_channel;
};
