#pragma once

#include "sdk/config/ZRFields.h"

#include <QVector>

// How far the picture of one analog channel is shifted (trimmed) horizontally and vertically;
// 50 leaves the picture where the input puts it.
#define CZR_CHANNELCROP_FIELDS(FIELD, RANGED)                                                                          \
    RANGED(int, Horizontal, horizontal, 50, 0, 100)                                                                    \
    RANGED(int, Vertical, vertical, 50, 0, 100)

class CZRChannelCropCfg
{
public:
    ZR_DECLARE_FIELDS(CZR_CHANNELCROP_FIELDS)

    explicit CZRChannelCropCfg(int channel = 0) : m_channel(channel) {}

    int GetChannel() const { return m_channel; }
    void SetChannel(int channel) { m_channel = channel; }

    bool operator==(const CZRChannelCropCfg &o) const { return m_channel == o.m_channel && SameFields(o); }
    bool operator!=(const CZRChannelCropCfg &o) const { return !(*this == o); }

private:
    int m_channel;
};

// The crop of the analog channels (commands 115 and 116). The channel field names the channel
// the exchange is about, -1 for every analog channel at once; the record carries one entry per
// channel it concerns.
class CZRCropCfg final : public ZRConfigValue<CZRCropCfg, ZR_CFG_CROP>
{
public:
    static constexpr int AllChannels = -1;
    static constexpr int MaxChannels = 64;

    explicit CZRCropCfg(int channel = AllChannels) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }

    // The entry of a channel, or null when the record has none for it.
    const CZRChannelCropCfg *GetChannelCropCfgByChannelNo(int channel) const;
    CZRChannelCropCfg *GetChannelCropCfgByChannelNo(int channel);
    // Replaces the entry of the channel, or adds it; false when the record is full.
    bool SetChannelCropCfg(const CZRChannelCropCfg &entry);
    const QVector<CZRChannelCropCfg> &Entries() const { return m_entries; }
    void ClearEntries() { m_entries.clear(); }

    bool operator==(const CZRCropCfg &o) const { return m_channel == o.m_channel && m_entries == o.m_entries; }
    const char *GetTypeName() const override { return "CZRCropCfg"; }
    FieldList Fields() const override;

private:
    int m_channel;
    QVector<CZRChannelCropCfg> m_entries;
};
