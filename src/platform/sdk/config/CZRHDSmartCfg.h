#pragma once

#include "sdk/config/IZRConfig.h"

#include <QString>
#include <QVector>

// One S.M.A.R.T. attribute of a disk.
struct CZRHDSmartAttr
{
    int id = 0;
    QString name;
    int value = 0;
    int worst = 0;
    int threshold = 0;
    qint64 raw = 0;

    bool operator==(const CZRHDSmartAttr &o) const
    {
        return id == o.id && name == o.name && value == o.value && worst == o.worst && threshold == o.threshold
               && raw == o.raw;
    }
};

// The health of one disk and the state of its self-test.
class CZRHDSmartInfo
{
public:
    enum Status { Good = 0, Warning = 1, Bad = 2 };
    enum TestType { Short = 0, Extended = 1 };
    enum TestState { NotTested = 0, Running = 1, Passed = 2, Failed = 3, Stopped = 4 };
    static constexpr int MaxAttrs = 64;
    static constexpr int MaxTextLength = 64;

    int slot = 0;
    QString model;
    QString serial;
    int status = Good;
    int temperature = 0;    // °C
    int lifetimeHours = 0;  // power-on time
    QString lastTestTime;   // as the device writes it, empty when never tested
    int testType = Short;
    int testState = NotTested;
    int progress = 0;       // percent while running
    bool notTestable = false;

    int GetAttrCount() const { return m_attrs.size(); }
    const CZRHDSmartAttr *GetAttr(int i) const { return i >= 0 && i < m_attrs.size() ? &m_attrs[i] : nullptr; }
    bool AddAttr(const CZRHDSmartAttr &a);
    void ClearAttrs() { m_attrs.clear(); }

    bool operator==(const CZRHDSmartInfo &o) const;
    bool operator!=(const CZRHDSmartInfo &o) const { return !(*this == o); }

private:
    QVector<CZRHDSmartAttr> m_attrs;
};

// The disks' health (command 101), a self-test started or stopped on the current disk (102) and
// the current disk's attributes (0x650001, the record in both positions).
class CZRHDSmartCfg final : public ZRConfigValue<CZRHDSmartCfg, ZR_CFG_HD_SMART>
{
public:
    static constexpr int MaxDisks = 32;

    int GetStart() const { return m_start; }
    void SetStart(int start) { m_start = start; } // 1 starts the current disk's test, 0 stops it
    int GetCurSmartInfo() const { return m_current; }
    void SetCurSmartInfo(int index) { m_current = index; }

    int GetSmartCount() const { return m_disks.size(); }
    const CZRHDSmartInfo *GetSmartInfo(int i) const { return i >= 0 && i < m_disks.size() ? &m_disks[i] : nullptr; }
    CZRHDSmartInfo *GetSmartInfo(int i) { return i >= 0 && i < m_disks.size() ? &m_disks[i] : nullptr; }
    bool AddSmartInfo(const CZRHDSmartInfo &d);
    void Clear() { m_disks.clear(); }

    bool operator==(const CZRHDSmartCfg &o) const
    {
        return m_start == o.m_start && m_current == o.m_current && m_disks == o.m_disks;
    }
    const char *GetTypeName() const override { return "CZRHDSmartCfg"; }
    FieldList Fields() const override;

private:
    int m_start = 0;
    int m_current = -1;
    QVector<CZRHDSmartInfo> m_disks;
};
