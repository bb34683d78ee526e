#pragma once

#include "sdk/config/IZRConfig.h"

#include <QVector>

// One way a recorder can split its capacity between analog and IP channels.
struct CZRChnMode
{
    int localChannels = 0;
    int ipChannels = 0;
    int previewCapacity = 0;  // channels shown at once
    int playbackChannels = 0; // channels played back at once
    bool operator==(const CZRChnMode &o) const
    {
        return localChannels == o.localChannels && ipChannels == o.ipChannels && previewCapacity == o.previewCapacity
            && playbackChannels == o.playbackChannels;
    }
};

// The channel modes a recorder offers and the one it runs (commands 53 and 54). Another mode
// takes effect after a restart.
class CZRChnModeCfg final : public ZRConfigValue<CZRChnModeCfg, ZR_CFG_CHN_MODE>
{
public:
    static constexpr int MaxModes = 32;

    int GetModeCount() const { return m_modes.size(); }
    const CZRChnMode *GetMode(int i) const { return i >= 0 && i < m_modes.size() ? &m_modes.at(i) : nullptr; }
    // Appends a mode; false when the list is full.
    bool AddMode(const CZRChnMode &mode);
    void ClearModes() { m_modes.clear(); }
    // The index of the chosen mode.
    int GetCurMode() const { return m_current; }
    void SetCurMode(int index) { m_current = index; }

    bool operator==(const CZRChnModeCfg &o) const { return m_modes == o.m_modes && m_current == o.m_current; }
    const char *GetTypeName() const override { return "CZRChnModeCfg"; }
    FieldList Fields() const override;

private:
    QVector<CZRChnMode> m_modes;
    int m_current = 0;
};
