#pragma once

#include "sdk/config/CZROSDWidget.h"
#include "sdk/config/ZRFields.h"

// The privacy masks of one channel: up to four areas of the picture the camera covers in black
// while the switch is on. "count" says how many areas are valid; a device reads the valid areas
// from the first one on, so they come first.
#define CZR_AREACOVER_FIELDS(FIELD, RANGED)                                                                            \
    FIELD(bool, CoverEnable, enable, false)                                                                            \
    FIELD(int, Count, count, 0)

class CZRChannelAreaCover final : public ZRConfigValue<CZRChannelAreaCover, ZR_CFG_AREA_COVER>
{
public:
    static constexpr int MaxAreas = 4;

    ZR_DECLARE_FIELDS(CZR_AREACOVER_FIELDS)

    explicit CZRChannelAreaCover(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }

    // Area 0..MaxAreas-1; any other index reads as an invalid area and is not written.
    const CZROSDWidget &GetCover(int index) const;
    void SetCover(int index, const CZROSDWidget &cover);

    bool operator==(const CZRChannelAreaCover &o) const;
    bool operator!=(const CZRChannelAreaCover &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRChannelAreaCover"; }
    FieldList Fields() const override;

private:
    int m_channel;
    CZROSDWidget m_covers[MaxAreas];
};
