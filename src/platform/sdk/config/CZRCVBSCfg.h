#pragma once

#include "sdk/config/IZRConfig.h"
#include "sdk/config/ZRRange.h"

#include <QString>
#include <QVector>

// One auxiliary analog output and the channels it cycles through, one picture at a time: the
// dwell interval in seconds, the channels that may appear on it (bit c for channel c) and the
// chosen ones. An output that cannot be configured is shown as the device reports it.
class CZRAAuxoutInfo
{
public:
    static constexpr ZRRange IntervalRange{5, 120};
    // The channel masks are 64 bits wide: a channel beyond them can be neither offered nor chosen.
    static constexpr int MaxChannels = 64;
    static constexpr int NameBytes = 32;

    int GetOutType() const { return m_type; }
    void SetOutType(int type) { m_type = type; }
    QString GetName() const { return m_name; }
    void SetName(const QString &name);
    bool IsConfigurable() const { return m_configurable; }
    void SetConfigurable(bool on) { m_configurable = on; }
    int GetInterval() const { return m_interval; }
    void SetInterval(int seconds) { m_interval = seconds; }
    quint64 GetAllowedMask() const { return m_allowed; }
    void SetAllowedMask(quint64 mask) { m_allowed = mask; }
    quint64 GetSelectMask() const { return m_chosen; }
    void SetSelectMask(quint64 mask) { m_chosen = mask; }
    bool IsChannelAllowed(int channel) const { return bit(channel) & m_allowed; }
    bool IsChannelSelected(int channel) const { return bit(channel) & m_chosen; }
    // A channel outside the masks is ignored.
    void SetSelelctChannel(int channel, bool on);

    bool operator==(const CZRAAuxoutInfo &o) const
    {
        return m_type == o.m_type && m_name == o.m_name && m_configurable == o.m_configurable
            && m_interval == o.m_interval && m_allowed == o.m_allowed && m_chosen == o.m_chosen;
    }

private:
    static quint64 bit(int channel) { return channel >= 0 && channel < MaxChannels ? quint64(1) << channel : 0; }

    int m_type = 0;
    QString m_name;
    bool m_configurable = true;
    int m_interval = 5;
    quint64 m_allowed = 0;
    quint64 m_chosen = 0;
};

// The recorder's auxiliary outputs (commands 129 and 130) and the one selected.
class CZRCVBSCfg final : public ZRConfigValue<CZRCVBSCfg, ZR_CFG_CVBS>
{
public:
    static constexpr int MaxOutputs = 8;

    int GetSelectedOutput() const { return m_selected; }
    void SetSelectedOutput(int type) { m_selected = type; }
    int GetAuxoutCount() const { return m_outputs.size(); }
    const CZRAAuxoutInfo *GetAuxoutInfoByIndex(int i) const;
    CZRAAuxoutInfo *GetAuxoutInfoByIndex(int i);
    const CZRAAuxoutInfo *GetAuxoutInfoByOutType(int type) const;
    CZRAAuxoutInfo *GetAuxoutInfoByOutType(int type);
    // Appends an output; false when the list is full.
    bool AddAuxout(const CZRAAuxoutInfo &info);

    bool operator==(const CZRCVBSCfg &o) const { return m_selected == o.m_selected && m_outputs == o.m_outputs; }
    const char *GetTypeName() const override { return "CZRCVBSCfg"; }
    FieldList Fields() const override;

private:
    int m_selected = 0;
    QVector<CZRAAuxoutInfo> m_outputs;
};
