#pragma once

#include "sdk/config/IZRConfig.h"

#include <cstdint>

// A stream's picture size as the device reports it; not valid when the device gives none.
class CZRResolutionInfo
{
public:
    CZRResolutionInfo() = default;
    CZRResolutionInfo(int width, int height) : m_width(width), m_height(height), m_valid(width > 0 && height > 0) {}
    bool GetResolutionIsValid() const { return m_valid; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool operator==(const CZRResolutionInfo &o) const
    {
        return m_width == o.m_width && m_height == o.m_height && m_valid == o.m_valid;
    }

private:
    int m_width = 0;
    int m_height = 0;
    bool m_valid = false;
};

// What one channel records now. A frame rate or bit rate of NotGiven is one the device does
// not report.
class CZRChannelRecordStatus
{
public:
    enum State { Recording = 1, Stopped = 2 };
    enum StreamType { VideoStream = 1, CompositeStream = 2 };
    enum Stream { MainStream = 0, SubStream = 1 };
    static constexpr int NotGiven = -1;

    int GetRecordState() const { return m_state; }
    void SetRecordState(int state) { m_state = state; }
    int GetStreamType() const { return m_streamType; }
    void SetStreamType(int type) { m_streamType = type; }
    int GetFrameRate() const { return m_frameRate; }
    void SetFrameRate(int fps) { m_frameRate = fps; }
    int GetBitRate() const { return m_bitRate; } // kbit/s
    void SetBitRate(int kbps) { m_bitRate = kbps; }
    // The picture size of a stream; false for a stream the channel does not have.
    bool GetResolution(int stream, CZRResolutionInfo *info) const;
    void SetResolution(int stream, const CZRResolutionInfo &info);
    bool GetRedundancy() const { return m_redundancy; }
    void SetRedundancy(bool on) { m_redundancy = on; }

    bool operator==(const CZRChannelRecordStatus &o) const
    {
        return m_state == o.m_state && m_streamType == o.m_streamType && m_frameRate == o.m_frameRate
            && m_bitRate == o.m_bitRate && m_main == o.m_main && m_sub == o.m_sub && m_redundancy == o.m_redundancy;
    }

private:
    int m_state = Stopped;
    int m_streamType = VideoStream;
    int m_frameRate = NotGiven;
    int m_bitRate = NotGiven;
    CZRResolutionInfo m_main, m_sub;
    bool m_redundancy = false;
};

// The record state of every channel (command 128).
class CZRRecordStatusCfg final : public ZRConfigValue<CZRRecordStatusCfg, ZR_CFG_RECORD_STATUS>
{
public:
    static constexpr int MaxChannels = 256;

    int GetChannelCount() const { return m_channels.size(); }
    // Channel i's state, or nullptr outside the list.
    const CZRChannelRecordStatus *GetChannelRecordStatusByIndex(int i) const
    {
        return i >= 0 && i < m_channels.size() ? &m_channels.at(i) : nullptr;
    }
    // Appends a channel; false when the list is full.
    bool AddChannel(const CZRChannelRecordStatus &status);
    void Clear() { m_channels.clear(); }

    bool operator==(const CZRRecordStatusCfg &o) const { return m_channels == o.m_channels; }
    const char *GetTypeName() const override { return "CZRRecordStatusCfg"; }
    FieldList Fields() const override;

private:
    QVector<CZRChannelRecordStatus> m_channels;
};
