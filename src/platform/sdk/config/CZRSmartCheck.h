#pragma once

#include "sdk/config/IZRConfig.h"

#include <QVector>

#include <algorithm>

// The device's answer to "may this smart feature be switched on for the channel?": for every
// feature index the feature that conflicts with it (-1: none), a sub-kind for feature 19, and
// whether switching needs a restart.
class CZRSmartExclude final : public ZRConfigValue<CZRSmartExclude, ZR_CFG_SMART_EXCLUDE>
{
public:
    static constexpr int FeatureCount = 32;
    struct Entry
    {
        int conflict = -1;
        int subKind = 0;
        bool restart = false;
        bool operator==(const Entry &o) const
        {
            return conflict == o.conflict && subKind == o.subKind && restart == o.restart;
        }
    };

    CZRSmartExclude() : m_entries(FeatureCount) {}
    // Out of range gives "no conflict".
    Entry GetEntry(int featureIndex) const
    {
        return featureIndex >= 0 && featureIndex < m_entries.size() ? m_entries[featureIndex] : Entry();
    }
    void SetEntry(int featureIndex, const Entry &entry)
    {
        if (featureIndex >= 0 && featureIndex < m_entries.size())
            m_entries[featureIndex] = entry;
    }
    bool operator==(const CZRSmartExclude &o) const { return m_entries == o.m_entries; }

    const char *GetTypeName() const override { return "CZRSmartExclude"; }
    FieldList Fields() const override;

private:
    QVector<Entry> m_entries;
};

// The channel's smart plan, as far as the module reads it.
class CZRSmartPlan final : public ZRConfigValue<CZRSmartPlan, ZR_CFG_SMART_PLAN>
{
public:
    bool GetMotionFlag() const { return m_motion; }
    void SetMotionFlag(bool on) { m_motion = on; }
    bool operator==(const CZRSmartPlan &o) const { return m_motion == o.m_motion; }

    const char *GetTypeName() const override { return "CZRSmartPlan"; }
    FieldList Fields() const override { return {{QStringLiteral("motion"), QString::number(m_motion)}}; }

private:
    bool m_motion = false;
};

// Why the device would refuse a smart function on a channel, per mode:
// mode 0 the smart event itself, 1 the pedestrian filter, 2 the vehicle filter, 3 face detection.
class CZRSmartReject final : public ZRConfigValue<CZRSmartReject, ZR_CFG_SMART_REJECT>
{
public:
    enum Reason { Allowed = 0, FaceInUse = 1, Mutex = 2, Other = 3 };
    static constexpr int ModeCount = 4;

    Reason GetReason(int mode) const { return mode >= 0 && mode < ModeCount ? m_reasons[mode] : Allowed; }
    void SetReason(int mode, Reason reason)
    {
        if (mode >= 0 && mode < ModeCount)
            m_reasons[mode] = reason;
    }
    bool operator==(const CZRSmartReject &o) const
    {
        return std::equal(m_reasons, m_reasons + ModeCount, o.m_reasons);
    }

    const char *GetTypeName() const override { return "CZRSmartReject"; }
    FieldList Fields() const override;

private:
    Reason m_reasons[ModeCount] = {Allowed, Allowed, Allowed, Allowed};
};
