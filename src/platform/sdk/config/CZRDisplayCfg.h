/*
 * Two config values the device reports: its video outputs as a capped list, and its cloud binding
 * as three flags. Both compare member by member and render themselves as name/value fields.
 */
#pragma once

#include "sdk/config/IZRConfig.h"

#include <QVector>

// The device's video outputs as it reports them (read-only here).
class CZRDisplayCfg final : public ZRConfigValue<CZRDisplayCfg, ZR_CFG_DISPLAY>
{
public:
    // AddOutput enforces this cap silently: a seventeenth output is dropped and the caller gets no
    // indication.
    static constexpr int MaxOutputs = 16;
    struct Output
    {
        QString name; // "HDMI", "VGA", "CVBS"
        int width = 0;
        int height = 0;
        bool enabled = false;
        bool operator==(const Output &o) const
        {
            return name == o.name && width == o.width && height == o.height && enabled == o.enabled;
        }
    };

    int GetOutputCount() const { return m_outputs.size(); }
    // Out of range gives an empty output.
    Output GetOutput(int i) const { return i >= 0 && i < m_outputs.size() ? m_outputs[i] : Output(); }
    // Ignored beyond MaxOutputs.
    void AddOutput(const Output &output)
    {
        if (m_outputs.size() < MaxOutputs)
            m_outputs.append(output);
    }
    // QVector equality compares sizes, then each Output in order, so the same outputs listed in
    // another order compare unequal.
    bool operator==(const CZRDisplayCfg &o) const { return m_outputs == o.m_outputs; }

    const char *GetTypeName() const override { return "CZRDisplayCfg"; }
    FieldList Fields() const override;

private:
    QVector<Output> m_outputs;
};

// The device's binding to the cloud service.
class CZRCloudCfg final : public ZRConfigValue<CZRCloudCfg, ZR_CFG_CLOUD>
{
public:
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool on) { m_enabled = on; }
    bool IsOnline() const { return m_online; }
    void SetOnline(bool on) { m_online = on; }
    bool IsBound() const { return m_bound; }
    void SetBound(bool on) { m_bound = on; }
    bool operator==(const CZRCloudCfg &o) const
    {
        return m_enabled == o.m_enabled && m_online == o.m_online && m_bound == o.m_bound;
    }

    const char *GetTypeName() const override { return "CZRCloudCfg"; }
    FieldList Fields() const override
    {
        // QString::number takes each bool as an integer, so the flags render as "0" or "1".
        return {{QStringLiteral("enabled"), QString::number(m_enabled)},
                {QStringLiteral("online"), QString::number(m_online)},
                {QStringLiteral("bound"), QString::number(m_bound)}};
    }

private:
    bool m_enabled = false;
    bool m_online = false;
    bool m_bound = false;
};
