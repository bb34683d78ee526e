#pragma once

#include "sdk/config/ZRFields.h"

#include <array>

// The idle watch of one channel's dome: after the waiting time without control it starts the
// chosen watch mode (and, for modes that have them, the chosen preset, patrol or pattern).
#define CZR_PTZWATCHINFO_FIELDS(FIELD, RANGED)                                                                         \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    RANGED(int, WaitTime, waitTime, 30, 5, 720)                                                                        \
    RANGED(int, WatchMode, watchMode, 0, 0, 8)                                                                         \
    FIELD(int, WatchModeNumber, watchModeNumber, 0)

class CZRPTZWatchInfo
{
public:
    // Modes in the device's order: horizontal rotation, frame scan, random scan, patrol scan,
    // pattern, preset, panorama scan, vertical scan, line scan.
    static constexpr int ModeCount = 9;

    ZR_DECLARE_FIELDS(CZR_PTZWATCHINFO_FIELDS)

    explicit CZRPTZWatchInfo(int channel = 0) : m_channel(channel) { m_numbers.fill(0); }

    int GetChannel() const { return m_channel; }
    void SetChannel(int channel) { m_channel = channel; }
    // Whether the dome supports watch mode n (0..8).
    bool Get_watch_mode(int n) const { return n >= 0 && n < ModeCount && (m_supported >> n) & 1u; }
    void Set_watch_mode(int n, bool supported);
    // The chosen mode's number (preset, patrol or pattern), as Get/SetWatchModeNumber.
    int Get_watch_mode_number() const { return GetWatchModeNumber(); }
    // How many numbers mode n offers (1..count); 0: the mode carries no number.
    int ModeNumberCount(int n) const { return n >= 0 && n < ModeCount ? m_numbers[size_t(n)] : 0; }
    void SetModeNumberCount(int n, int count);

    bool operator==(const CZRPTZWatchInfo &o) const
    {
        return m_channel == o.m_channel && m_supported == o.m_supported && m_numbers == o.m_numbers && SameFields(o);
    }
    bool operator!=(const CZRPTZWatchInfo &o) const { return !(*this == o); }
    void AppendAll(IZRConfig::FieldList &fields) const;

private:
    int m_channel;
    unsigned m_supported = (1u << ModeCount) - 1;
    std::array<int, ModeCount> m_numbers;
};

// The watch settings of every channel (commands 146 and 147).
class CZRPTZWatchCfg final : public ZRConfigValue<CZRPTZWatchCfg, ZR_CFG_PTZ_WATCH>
{
public:
    // The entry of a channel, or null when the record has none for it.
    const CZRPTZWatchInfo *Info(int channel) const;
    CZRPTZWatchInfo *Info(int channel);
    // Replaces the entry of the info's channel, or adds it.
    void SetInfo(const CZRPTZWatchInfo &info);
    const QVector<CZRPTZWatchInfo> &Infos() const { return m_infos; }

    bool operator==(const CZRPTZWatchCfg &o) const { return m_infos == o.m_infos; }
    const char *GetTypeName() const override { return "CZRPTZWatchCfg"; }
    FieldList Fields() const override;

private:
    QVector<CZRPTZWatchInfo> m_infos;
};
