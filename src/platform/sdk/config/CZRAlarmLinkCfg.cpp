/*
 * Implements the per-channel bit helpers, the bounded PTZ action list, equality and the field dump
 * of an alarm linkage. setBit and testBit handle every single-channel access to the four 64-bit
 * masks. GetPtzLink and AddPtzLink keep the PTZ list within its size and MaxPtzLinks. operator==
 * compares every member, so a page can tell whether its edited copy differs. Fields renders the
 * whole value as name and text pairs.
 */
#include "sdk/config/CZRAlarmLinkCfg.h"

#include <QStringList>

void CZRAlarmLinkCfg::setBit(quint64 &mask, int bit, bool on)
{
    // Bits beyond the mask do not exist; shifting by them would be undefined.
    if (bit < 0 || bit >= MaxChannels)
        return;
    // Example: bit 5 gives b = 0x20. Switching it on ORs that bit in, and switching it off clears
    // only that bit with mask & ~b, so the other channels stay as they were.
    const quint64 b = quint64(1) << bit;
    mask = on ? (mask | b) : (mask & ~b);
}

bool CZRAlarmLinkCfg::testBit(quint64 mask, int bit)
{
    // The range test comes first, so the shift only runs for 0..63 and an out-of-range channel
    // reads as not set.
    return bit >= 0 && bit < MaxChannels && (mask >> bit) & 1u;
}

const CZRPTZLink *CZRAlarmLinkCfg::GetPtzLink(int index) const
{
    // The pointer points into the vector, so appending or clearing links may leave it dangling.
    return index >= 0 && index < m_ptzLinks.size() ? &m_ptzLinks.at(index) : nullptr;
}

CZRPTZLink *CZRAlarmLinkCfg::GetPtzLink(int index)
{
    // The non-const operator[] detaches a vector shared with a copy, so edits through this pointer
    // change only this object.
    return index >= 0 && index < m_ptzLinks.size() ? &m_ptzLinks[index] : nullptr;
}

bool CZRAlarmLinkCfg::AddPtzLink(const CZRPTZLink &link)
{
    // Checked before appending: with MaxPtzLinks = 16, the seventeenth call returns false and the
    // list stays at 16 entries.
    if (m_ptzLinks.size() >= MaxPtzLinks)
        return false;
    m_ptzLinks.append(link);
    return true;
}

bool CZRAlarmLinkCfg::operator==(const CZRAlarmLinkCfg &o) const
{
    // Every member takes part, including the PTZ list in order. A member left out here would let
    // an edited copy compare equal to the original.
    return m_recordMask == o.m_recordMask && m_tourMask == o.m_tourMask && m_snapMask == o.m_snapMask
        && m_alarmOutMask == o.m_alarmOutMask && m_alarmOutOn == o.m_alarmOutOn && m_recordOn == o.m_recordOn
        && m_tourOn == o.m_tourOn && m_snapOn == o.m_snapOn && m_ptzOn == o.m_ptzOn && m_messageOn == o.m_messageOn
        && m_emailOn == o.m_emailOn && m_buzzerOn == o.m_buzzerOn && m_alarmOutDelay == o.m_alarmOutDelay
        && m_recordDelay == o.m_recordDelay && m_buzzerTime == o.m_buzzerTime
        && m_smartLightMode == o.m_smartLightMode && m_smartLightDelay == o.m_smartLightDelay
        && m_snapInterval == o.m_snapInterval && m_smartFillOn == o.m_smartFillOn
        && m_smartFillTime == o.m_smartFillTime && m_warmLightMode == o.m_warmLightMode
        && m_whiteLightDeterMode == o.m_whiteLightDeterMode && m_warningLightOn == o.m_warningLightOn
        && m_warningLightTime == o.m_warningLightTime && m_flickerFreq == o.m_flickerFreq
        && m_whistleOn == o.m_whistleOn && m_whistleTimes == o.m_whistleTimes && m_audioFile == o.m_audioFile
        && m_ptzLinks == o.m_ptzLinks;
}

IZRConfig::FieldList CZRAlarmLinkCfg::Fields() const
{
    // Masks print in hex with a 0x prefix, so record channels 0 and 2 give "0x5". Switches print
    // as 1 or 0.
    const auto hex = [](quint64 v) { return QStringLiteral("0x") + QString::number(v, 16); };
    const auto flag = [](bool on) { return QString::number(on ? 1 : 0); };
    QStringList links;
    for (const CZRPTZLink &l : m_ptzLinks)
        links << QStringLiteral("%1:%2@%3/%4").arg(l.GetAction()).arg(l.GetNumber()).arg(l.GetChannel()).arg(l.GetValid());
    return {{QStringLiteral("recordMask"), hex(m_recordMask)},
            {QStringLiteral("tourMask"), hex(m_tourMask)},
            {QStringLiteral("snapMask"), hex(m_snapMask)},
            {QStringLiteral("alarmOutOn"), flag(m_alarmOutOn)},
            {QStringLiteral("alarmOutMask"), hex(m_alarmOutMask)},
            {QStringLiteral("alarmOutDelay"), QString::number(m_alarmOutDelay)},
            {QStringLiteral("recordOn"), flag(m_recordOn)},
            {QStringLiteral("recordDelay"), QString::number(m_recordDelay)},
            {QStringLiteral("tourOn"), flag(m_tourOn)},
            {QStringLiteral("snapOn"), flag(m_snapOn)},
            {QStringLiteral("ptzOn"), flag(m_ptzOn)},
            {QStringLiteral("messageOn"), flag(m_messageOn)},
            {QStringLiteral("emailOn"), flag(m_emailOn)},
            {QStringLiteral("buzzerOn"), flag(m_buzzerOn)},
            {QStringLiteral("buzzerTime"), QString::number(m_buzzerTime)},
            {QStringLiteral("smartLightMode"), QString::number(m_smartLightMode)},
            {QStringLiteral("smartLightDelay"), QString::number(m_smartLightDelay)},
            {QStringLiteral("snapInterval"), QString::number(m_snapInterval)},
            {QStringLiteral("smartFillOn"), flag(m_smartFillOn)},
            {QStringLiteral("smartFillTime"), QString::number(m_smartFillTime)},
            {QStringLiteral("warmLightMode"), QString::number(m_warmLightMode)},
            {QStringLiteral("whiteLightDeterMode"), QString::number(m_whiteLightDeterMode)},
            {QStringLiteral("warningLightOn"), flag(m_warningLightOn)},
            {QStringLiteral("warningLightTime"), QString::number(m_warningLightTime)},
            {QStringLiteral("flickerFreq"), QString::number(m_flickerFreq)},
            {QStringLiteral("whistleOn"), flag(m_whistleOn)},
            {QStringLiteral("whistleTimes"), QString::number(m_whistleTimes)},
            {QStringLiteral("audioFile"), m_audioFile},
            {QStringLiteral("ptzLinks"), links.join(QLatin1Char(' '))}};
}
