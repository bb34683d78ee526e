#pragma once

#include "sdk/config/IZRConfig.h"

#include <QString>
#include <QVector>

// The advanced PTZ record of a channel (command 174): what the dome holds of presets and tours.
// A page reads it before the preset list.
class CZRPtzAdvCfg final : public ZRConfigValue<CZRPtzAdvCfg, ZR_CFG_PTZ_ADV>
{
public:
    explicit CZRPtzAdvCfg(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }
    int GetPresetMax() const { return m_presetMax; }
    void SetPresetMax(int n) { m_presetMax = n; }
    int GetTourCount() const { return m_tours; }
    void SetTourCount(int n) { m_tours = n; }

    bool operator==(const CZRPtzAdvCfg &o) const
    {
        return m_channel == o.m_channel && m_presetMax == o.m_presetMax && m_tours == o.m_tours;
    }
    const char *GetTypeName() const override { return "CZRPtzAdvCfg"; }
    FieldList Fields() const override;

private:
    int m_channel;
    int m_presetMax = 0;
    int m_tours = 0;
};

// One preset of a dome: its number (1-based) and the name the operator gave it (may be empty).
struct CZRPresetPoint
{
    int number = 0;
    QString name;
    bool operator==(const CZRPresetPoint &o) const { return number == o.number && name == o.name; }
};

// The presets a channel's dome holds (command 125).
class CZRPtzPresetPointCfg final : public ZRConfigValue<CZRPtzPresetPointCfg, ZR_CFG_PTZ_PRESET_POINTS>
{
public:
    static constexpr int MaxPresets = 255;
    static constexpr int MaxNameBytes = 32;

    explicit CZRPtzPresetPointCfg(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }
    int GetPresetCount() const { return m_points.size(); }
    // The preset at `index`; a preset numbered 0 outside the list.
    CZRPresetPoint GetPresetPointByIndex(int index) const
    {
        return index >= 0 && index < m_points.size() ? m_points.at(index) : CZRPresetPoint{};
    }
    // Adds a preset; false (nothing added) when the list is full.
    bool AddPresetPoint(const CZRPresetPoint &point);
    void Clear() { m_points.clear(); }
    // The index of preset `number`, or -1.
    int IndexOf(int number) const;

    bool operator==(const CZRPtzPresetPointCfg &o) const { return m_channel == o.m_channel && m_points == o.m_points; }
    const char *GetTypeName() const override { return "CZRPtzPresetPointCfg"; }
    FieldList Fields() const override;

private:
    int m_channel;
    QVector<CZRPresetPoint> m_points;
};

// Where a channel's dome stands (command 193): the index of the preset it is at, NoPreset when
// it stands at none; index v is preset number v + 1.
class CZRPTZSmartCurrentPreset final : public ZRConfigValue<CZRPTZSmartCurrentPreset, ZR_CFG_PTZ_CURRENT_PRESET>
{
public:
    static constexpr int NoPreset = 35;

    explicit CZRPTZSmartCurrentPreset(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }
    int GetCurrentIndex() const { return m_index; }
    void SetCurrentIndex(int index) { m_index = index; }
    // The preset number the dome stands at, or 0 for none.
    int GetCurrentPreset() const { return m_index == NoPreset || m_index < 0 ? 0 : m_index + 1; }

    bool operator==(const CZRPTZSmartCurrentPreset &o) const { return m_channel == o.m_channel && m_index == o.m_index; }
    const char *GetTypeName() const override { return "CZRPTZSmartCurrentPreset"; }
    FieldList Fields() const override
    {
        return {{QStringLiteral("channel"), QString::number(m_channel)}, {QStringLiteral("index"), QString::number(m_index)}};
    }

private:
    int m_channel;
    int m_index = NoPreset;
};
