#pragma once

#include "sdk/config/CZRRecordStatusCfg.h"
#include "sdk/config/IZRConfig.h"

#include <QVector>

// The connection state of one channel, its streams' picture sizes and its alarms now.
class CZRChannelState
{
public:
    enum State : int { NotConfigured = 1, Disabled = 2, Connecting = 3, Unauthorized = 4, Connected = 5 };
    enum Stream : int { MainStream = 1, SubStream = 2 };
    enum Alarm : int { MotionAlarm = 0x1, ShelterAlarm = 0x2, LossAlarm = 0x4 };
    static constexpr int MaxNameLength = 64;

    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    const QString &GetName() const { return m_name; }
    void SetName(const QString &name) { m_name = name.left(MaxNameLength); }
    // The picture size of stream 1 (main) or 2 (sub); not valid when the channel reports none.
    CZRResolutionInfo GetResolution(int stream) const { return stream == MainStream ? m_main : stream == SubStream ? m_sub : CZRResolutionInfo(); }
    void SetResolution(int stream, const CZRResolutionInfo &info)
    {
        if (stream == MainStream)
            m_main = info;
        else if (stream == SubStream)
            m_sub = info;
    }
    // The alarms that occur now (Alarm bits).
    int GetAlarms() const { return m_alarms; }
    void SetAlarms(int alarms) { m_alarms = alarms; }

    bool operator==(const CZRChannelState &o) const
    {
        return m_state == o.m_state && m_name == o.m_name && m_main == o.m_main && m_sub == o.m_sub && m_alarms == o.m_alarms;
    }

private:
    int m_state = NotConfigured;
    QString m_name;
    CZRResolutionInfo m_main, m_sub;
    int m_alarms = 0;
};

// The state of every channel of a recorder (command 90). The column mask says which alarm
// columns the recorder reports (CZRChannelState::Alarm bits).
class CZRChannelsState final : public ZRConfigValue<CZRChannelsState, ZR_CFG_CHANNELS_STATE>
{
public:
    static constexpr int MaxChannels = 256;

    int GetChannelCount() const { return m_channels.size(); }
    // Channel i's state, or nullptr outside the list.
    const CZRChannelState *GetChannelState(int i) const { return i >= 0 && i < m_channels.size() ? &m_channels.at(i) : nullptr; }
    // Appends a channel; false when the list is full.
    bool AddChannelState(const CZRChannelState &state);
    void Clear() { m_channels.clear(); }
    int GetColumnMask() const { return m_columnMask; }
    void SetColumnMask(int mask) { m_columnMask = mask; }

    bool operator==(const CZRChannelsState &o) const { return m_channels == o.m_channels && m_columnMask == o.m_columnMask; }
    const char *GetTypeName() const override { return "CZRChannelsState"; }
    FieldList Fields() const override;

private:
    QVector<CZRChannelState> m_channels;
    int m_columnMask = CZRChannelState::MotionAlarm | CZRChannelState::ShelterAlarm | CZRChannelState::LossAlarm;
};
