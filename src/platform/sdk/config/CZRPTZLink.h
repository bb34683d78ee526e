#pragma once

#include <QtGlobal>

// One PTZ action of an alarm linkage. Every field is one byte on the device.
// In a channel-addressed list (the first entry is valid) each entry names its channel;
// in any other list an entry's position is its channel.
class CZRPTZLink
{
public:
    enum Action : quint8 {
        None = 0,
        GoToPreset = 1,
        StartTour = 2,
        RunPattern = 3,
    };

    CZRPTZLink() = default;
    CZRPTZLink(quint8 action, quint8 number, quint8 channel = 0, quint8 valid = 0)
        : m_action(action), m_number(number), m_channel(channel), m_valid(valid)
    {
    }

    quint8 GetAction() const { return m_action; }
    void SetAction(quint8 action) { m_action = action; }
    // Preset, tour or pattern number.
    quint8 GetNumber() const { return m_number; }
    void SetNumber(quint8 number) { m_number = number; }
    // 1-based channel the action applies to (channel-addressed lists).
    quint8 GetChannel() const { return m_channel; }
    void SetChannel(quint8 channel) { m_channel = channel; }
    // 1 when the entry is in use (channel-addressed lists).
    quint8 GetValid() const { return m_valid; }
    void SetValid(quint8 valid) { m_valid = valid; }

    bool operator==(const CZRPTZLink &o) const
    {
        return m_action == o.m_action && m_number == o.m_number && m_channel == o.m_channel && m_valid == o.m_valid;
    }
    bool operator!=(const CZRPTZLink &o) const { return !(*this == o); }

private:
    quint8 m_action = None;
    quint8 m_number = 0;
    quint8 m_channel = 0;
    quint8 m_valid = 0;
};
