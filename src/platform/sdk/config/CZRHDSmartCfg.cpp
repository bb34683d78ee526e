/*
 * Limits how many attributes one disk, and how many disks the health record, may hold. It compares
 * disk records field by field and writes the record as text: the start flag, the current index and
 * a few values per disk.
 */
#include "sdk/config/CZRHDSmartCfg.h"

bool CZRHDSmartInfo::AddAttr(const CZRHDSmartAttr &a)
{
    // At MaxAttrs (64) the attribute is refused with false.
    if (m_attrs.size() >= MaxAttrs)
        return false;
    m_attrs.append(a);
    return true;
}

bool CZRHDSmartInfo::operator==(const CZRHDSmartInfo &o) const
{
    // Temperature, lifetime, last test time and notTestable take part in equality even though
    // Fields leaves them out.
    return slot == o.slot && model == o.model && serial == o.serial && status == o.status
           && temperature == o.temperature && lifetimeHours == o.lifetimeHours && lastTestTime == o.lastTestTime
           && testType == o.testType && testState == o.testState && progress == o.progress
           && notTestable == o.notTestable && m_attrs == o.m_attrs;
}

bool CZRHDSmartCfg::AddSmartInfo(const CZRHDSmartInfo &d)
{
    // At MaxDisks (32) the disk is refused and the list stays as it was.
    if (m_disks.size() >= MaxDisks)
        return false;
    m_disks.append(d);
    return true;
}

IZRConfig::FieldList CZRHDSmartCfg::Fields() const
{
    FieldList f{{QStringLiteral("start"), QString::number(m_start)}, {QStringLiteral("current"), QString::number(m_current)}};
    for (const CZRHDSmartInfo &d : m_disks) {
        // Each disk's names are prefixed with its slot, for example disk2.model. Two records with
        // the same slot give repeated names, and of the attributes only their count is written.
        const QString p = QStringLiteral("disk%1.").arg(d.slot);
        f << qMakePair(p + QStringLiteral("model"), d.model) << qMakePair(p + QStringLiteral("serial"), d.serial)
          << qMakePair(p + QStringLiteral("status"), QString::number(d.status))
          << qMakePair(p + QStringLiteral("testType"), QString::number(d.testType))
          << qMakePair(p + QStringLiteral("testState"), QString::number(d.testState))
          << qMakePair(p + QStringLiteral("progress"), QString::number(d.progress))
          << qMakePair(p + QStringLiteral("attrs"), QString::number(d.GetAttrCount()));
    }
    return f;
}
