#pragma once

#include "sdk/base/CZRString.h"
#include "sdk/config/CZROSDWidget.h"
#include "sdk/config/ZRFields.h"

// One region of interest: an area of the picture the encoder renders at a better quality than
// the rest, by how much (level 0, lowest, to 5, best), its name and whether it is on.
#define CZR_ROIAREA_FIELDS(FIELD, RANGED)                                                                              \
    FIELD(bool, Enable, enable, false)                                                                                 \
    RANGED(int, Level, level, 2, 0, 5)

class CZRROIAreaCfg
{
public:
    // The name's field on the device: 64 bytes and the terminating NUL.
    static constexpr int NameFieldBytes = 65;
    static constexpr int MaxNameBytes = NameFieldBytes - 1;

    ZR_DECLARE_FIELDS(CZR_ROIAREA_FIELDS)

    CZRString GetName() const { return m_name; }
    // Kept as the device's field holds it: at most MaxNameBytes, cut before a partial character.
    void SetName(const QString &name) { m_name = CZRString::Fixed(name, NameFieldBytes); }
    // The area in picture coordinates; all zero while none is drawn.
    const CZRPosition &GetRect() const { return m_rect; }
    void SetRect(const CZRPosition &rect) { m_rect = rect; }
    bool HasRect() const { return m_rect != CZRPosition(); }

    bool operator==(const CZRROIAreaCfg &o) const { return m_name == o.m_name && m_rect == o.m_rect && SameFields(o); }
    bool operator!=(const CZRROIAreaCfg &o) const { return !(*this == o); }

private:
    CZRString m_name;
    CZRPosition m_rect;
};

// The regions of interest of one channel, per stream: the device says how many areas each
// stream has and whether the channel has a third stream at all.
#define CZR_CHANNELROI_FIELDS(FIELD, RANGED) FIELD(bool, ThirdStream, thirdStream, false)

class CZRChannelROICfg final : public ZRConfigValue<CZRChannelROICfg, ZR_CFG_CHANNEL_ROI>
{
public:
    enum Stream : int { MainStream = 1, SubStream = 2, ThirdStreamNo = 3 };
    static constexpr int StreamCount = 3;
    static constexpr int MaxAreas = 8; // per stream

    ZR_DECLARE_FIELDS(CZR_CHANNELROI_FIELDS)

    explicit CZRChannelROICfg(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }

    // Areas of a stream (1 main, 2 sub, 3 third), 0..MaxAreas; 0 for any other stream.
    int GetAreaCount(int stream) const;
    void SetAreaCount(int stream, int count);
    // Area 0..MaxAreas-1 of stream 1..3; null for any other.
    const CZRROIAreaCfg *GetAreaByIndex(int stream, int index) const;
    CZRROIAreaCfg *GetAreaByIndex(int stream, int index);

    bool operator==(const CZRChannelROICfg &o) const;
    bool operator!=(const CZRChannelROICfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRChannelROICfg"; }
    FieldList Fields() const override;

private:
    static bool validStream(int stream) { return stream >= MainStream && stream <= ThirdStreamNo; }

    int m_channel;
    int m_counts[StreamCount] = {};
    CZRROIAreaCfg m_areas[StreamCount][MaxAreas];
};
