#pragma once

#include "sdk/config/ZRFields.h"

// What a dome lets a client clear of its stored PTZ data: bit n allows clear flag n of
// CZRPTZCfgClear (command 144).
#define CZR_PTZCLEARABILITY_FIELDS(FIELD, RANGED) FIELD(unsigned, ClearMask, clearMask, 0)

class CZRPTZCfgClearAbility final : public ZRConfigValue<CZRPTZCfgClearAbility, ZR_CFG_PTZ_CLEAR_ABILITY>
{
public:
    ZR_DECLARE_PLAIN_VALUE(CZRPTZCfgClearAbility, CZR_PTZCLEARABILITY_FIELDS)

    bool CanClear(int index) const { return index >= 0 && index < 32 && (m_clearMask >> index) & 1u; }
};

// One clear request for a channel's dome (command 145): which kinds of stored PTZ data go.
class CZRPTZCfgClear final : public ZRConfigValue<CZRPTZCfgClear, ZR_CFG_PTZ_CLEAR>
{
public:
    enum Flag : int {
        Presets = 0,
        PatrolRoutes = 1,
        PatternScans = 2,
        PrivacyBlocks = 3,
        Limits = 4,
        PositionTasks = 5,
        WatchSettings = 6,
        FlagCount = 7
    };

    explicit CZRPTZCfgClear(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }
    // Flags outside 0..FlagCount-1 are ignored.
    void set_clear_config(int index, bool on);
    bool get_clear_config(int index) const;
    unsigned GetFlags() const { return m_flags; }

    bool operator==(const CZRPTZCfgClear &o) const { return m_channel == o.m_channel && m_flags == o.m_flags; }
    const char *GetTypeName() const override { return "CZRPTZCfgClear"; }
    FieldList Fields() const override;

private:
    int m_channel;
    unsigned m_flags = 0;
};
