#pragma once

#include <QtGlobal>

#include <array>

// The general settings of one alarm entry: a few numbered values whose meaning depends on the
// event. Value 0 is the sensitivity level (1-based) where the event has one.
class CZRAlarmGeneralCfg
{
public:
    static constexpr int ValueCount = 8;
    enum Index { Sensitivity = 0 };
    static constexpr int MinSensitivity = 1;
    static constexpr int MaxSensitivity = 6;

    // Out of range reads 0 and writes nothing.
    int GetValue(int index) const { return index >= 0 && index < ValueCount ? m_values[index] : 0; }
    void SetValue(int index, int value)
    {
        if (index >= 0 && index < ValueCount)
            m_values[index] = value;
    }

    bool operator==(const CZRAlarmGeneralCfg &o) const { return m_values == o.m_values; }
    bool operator!=(const CZRAlarmGeneralCfg &o) const { return !(*this == o); }

private:
    std::array<int, ValueCount> m_values{};
};
