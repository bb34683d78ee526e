/*
 * Implements the per-rule accessors of a smart event, its equality and its Fields description,
 * plus the per-channel collection of events. Every per-rule setter first checks IsRule and does
 * nothing for an index outside the current rule count, so SetRuleCount must run before rules can
 * be filled. The collection keeps at most one event per channel when filled through AddSmartEvent,
 * and looks events up by channel with a linear search.
 */
#include "sdk/config/CZRSmartEvent.h"

#include <algorithm>

namespace {

// Writes points as "x,y" separated by spaces, e.g. (10,20) and (30,40) give "10,20 30,40".
QString pointsText(const QVector<QPoint> &points)
{
    QStringList out;
    for (const QPoint &p : points)
        out << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    return out.join(QLatin1Char(' '));
}

} // namespace

// Clamps to 0..MaxRules, e.g. -3 gives no rules and 12 gives 8. Growing appends default rules (not
// existing, sensitivity 50 within 1..100); shrinking drops rules from the end.
void CZRSmartEventBase::SetRuleCount(int n)
{
    m_rules.resize(std::clamp(n, 0, MaxRules));
}

void CZRSmartEventBase::SetExist(int i, bool on)
{
    if (IsRule(i))
        m_rules[i].exist = on;
}

void CZRSmartEventBase::SetSensitive(int i, int v)
{
    if (IsRule(i))
        m_rules[i].sensitive = v;
}

// Stores min and max as given; the current sensitivity is left as it was, even when outside the
// new range.
void CZRSmartEventBase::SetSensitiveRange(int i, int min, int max)
{
    if (IsRule(i)) {
        m_rules[i].sensitiveMin = min;
        m_rules[i].sensitiveMax = max;
    }
}

QPoint CZRSmartEventBase::GetAreaPoint(int i, int p) const
{
    return IsRule(i) && p >= 0 && p < m_rules[i].area.size() ? m_rules[i].area.at(p) : QPoint();
}

// Stops at MaxAreaPoints (32): further points are dropped without notice.
void CZRSmartEventBase::AddAreaPoint(int i, const QPoint &p)
{
    if (IsRule(i) && m_rules[i].area.size() < MaxAreaPoints)
        m_rules[i].area.append(p);
}

// Replaces an existing point only; an index equal to the point count does not append.
void CZRSmartEventBase::SetAreaPoint(int i, int p, const QPoint &point)
{
    if (IsRule(i) && p >= 0 && p < m_rules[i].area.size())
        m_rules[i].area[p] = point;
}

void CZRSmartEventBase::RemoveAreaAllPoint(int i)
{
    if (IsRule(i))
        m_rules[i].area.clear();
}

void CZRSmartEventBase::SetTimeThreshold(int i, int v)
{
    if (IsRule(i))
        m_rules[i].threshold = v;
}

void CZRSmartEventBase::SetTimeThresholdRange(int i, int min, int max)
{
    if (IsRule(i)) {
        m_rules[i].thresholdMin = min;
        m_rules[i].thresholdMax = max;
    }
}

void CZRSmartEventBase::SetPercent(int i, int v)
{
    if (IsRule(i))
        m_rules[i].percent = v;
}

void CZRSmartEventBase::SetPercentRange(int i, int min, int max)
{
    if (IsRule(i)) {
        m_rules[i].percentMin = min;
        m_rules[i].percentMax = max;
    }
}

void CZRSmartEventBase::SetJourneyEnable(int i, bool on)
{
    if (IsRule(i))
        m_rules[i].journey = on;
}

void CZRSmartEventBase::SetOffsetsEnable(int i, bool on)
{
    if (IsRule(i))
        m_rules[i].offsets = on;
}

void CZRSmartEventBase::SetWeightEnable(int i, bool on)
{
    if (IsRule(i))
        m_rules[i].weight = on;
}

// Keeps only the low three bits, one per Direction, e.g. 0b1010 becomes 0b010, which allows only
// AToB.
void CZRSmartEventBase::SetAllowedDirections(int i, int mask)
{
    if (IsRule(i))
        m_rules[i].directions = mask & 0b111;
}

// Compares every member, including rules, schedules, linkage, audio files and the kind-specific
// fields, so any difference makes two events unequal.
bool CZRSmartEventBase::operator==(const CZRSmartEventBase &o) const
{
    return m_kind == o.m_kind && m_channel == o.m_channel && m_enable == o.m_enable && m_track == o.m_track
        && m_multiSegment == o.m_multiSegment && m_peds == o.m_peds && m_vehc == o.m_vehc && m_rules == o.m_rules
        && m_schedule == o.m_schedule && m_link == o.m_link && m_commonSensitive == o.m_commonSensitive
        && m_ability == o.m_ability && m_interval == o.m_interval && m_lightAbility == o.m_lightAbility
        && m_warningLightSchedule == o.m_warningLightSchedule && m_whistleSchedule == o.m_whistleSchedule
        && m_audioFiles == o.m_audioFiles && m_presetOffered == o.m_presetOffered && m_preset == o.m_preset
        && m_autoTrackOffered == o.m_autoTrackOffered && m_autoTrackOn == o.m_autoTrackOn
        && m_autoTrackTime == o.m_autoTrackTime && m_caption == o.m_caption && m_statistics == o.m_statistics
        && m_audioInput == o.m_audioInput && m_riseOn == o.m_riseOn && m_dropOn == o.m_dropOn && m_rise == o.m_rise
        && m_drop == o.m_drop && m_audioThreshold == o.m_audioThreshold;
}

// Common fields come first, then the fields of the counting-line or audio kind only for that kind,
// then one entry per rule, then the linkage fields.
IZRConfig::FieldList CZRSmartEventBase::Fields() const
{
    IZRConfig::FieldList f = {{QStringLiteral("kind"), QString::number(m_kind)},
                              {QStringLiteral("channel"), QString::number(m_channel)},
                              {QStringLiteral("enable"), QString::number(m_enable)},
                              {QStringLiteral("peds"), QString::number(m_peds)},
                              {QStringLiteral("vehc"), QString::number(m_vehc)},
                              {QStringLiteral("ability"), QString::number(m_ability)},
                              {QStringLiteral("interval"), QString::number(m_interval)},
                              {QStringLiteral("lights"), QString::number(m_lightAbility)},
                              {QStringLiteral("audioFiles"), m_audioFiles.join(QLatin1Char('|'))},
                              {QStringLiteral("preset"), QStringLiteral("%1/%2").arg(m_preset).arg(m_presetOffered)},
                              {QStringLiteral("autoTrack"),
                               QStringLiteral("%1/%2/%3").arg(m_autoTrackOn).arg(m_autoTrackTime).arg(m_autoTrackOffered)}};
    // E.g. caption at (100,200) with the overlay on gives "100,200 osd=1".
    if (m_kind == PassLine)
        f.append({QStringLiteral("caption"),
                  QStringLiteral("%1,%2 osd=%3").arg(m_caption.x()).arg(m_caption.y()).arg(m_statistics)});
    // Only the values of the rise, drop and threshold levels are written, not their ranges.
    if (m_kind == AudioException)
        f.append({QStringLiteral("audio"), QStringLiteral("input=%1 rise=%2/%3 drop=%4/%5 threshold=%6")
                                               .arg(m_audioInput)
                                               .arg(m_riseOn)
                                               .arg(m_rise.value)
                                               .arg(m_dropOn)
                                               .arg(m_drop.value)
                                               .arg(m_audioThreshold.value)});
    for (int i = 0; i < m_rules.size(); ++i) {
        const CZRSmartEventRule &r = m_rules[i];
        // Only the line's start, end and direction are written; multi-segment points are left out.
        const QPoint s = r.sub.GetStartPoint(), e = r.sub.GetEndPoint();
        // Booleans print as 1 or 0, and the three flags are concatenated after "jow", e.g. journey
        // and weight on, offsets off gives "jow=101".
        f.append({QStringLiteral("rule%1").arg(i),
                  QStringLiteral("exist=%1 sens=%2 dir=%3 line=%4,%5-%6,%7 area=%8 time=%9 percent=%10 jow=%11%12%13")
                      .arg(r.exist)
                      .arg(r.sensitive)
                      .arg(r.sub.GetDirection())
                      .arg(s.x())
                      .arg(s.y())
                      .arg(e.x())
                      .arg(e.y())
                      .arg(pointsText(r.area))
                      .arg(r.threshold)
                      .arg(r.percent)
                      .arg(r.journey)
                      .arg(r.offsets)
                      .arg(r.weight)});
    }
    // Each linkage field keeps its own name behind the prefix "link.".
    for (const auto &l : m_link.Fields())
        f.append({QStringLiteral("link.") + l.first, l.second});
    return f;
}

// Returns the first event whose channel matches, or null when none does.
const CZRSmartEventBase *CZRSmartEvent::GetSmartEvent(int channel) const
{
    for (const CZRSmartEventBase &e : m_events)
        if (e.GetChannel() == channel)
            return &e;
    return nullptr;
}

// The pointer refers into m_events, so a later AddSmartEvent that appends, or KeepOnly, can leave
// it dangling.
CZRSmartEventBase *CZRSmartEvent::GetSmartEvent(int channel)
{
    for (CZRSmartEventBase &e : m_events)
        if (e.GetChannel() == channel)
            return &e;
    return nullptr;
}

// An event of a held channel replaces the held one whole, so the count does not grow; a new
// channel is appended at the end.
void CZRSmartEvent::AddSmartEvent(const CZRSmartEventBase &event)
{
    if (CZRSmartEventBase *held = GetSmartEvent(event.GetChannel()))
        *held = event;
    else
        m_events.append(event);
}

// Erase-remove keeps the order of what stays, e.g. events for channels 0, 1, 2 with KeepOnly(1)
// leave only channel 1's; an absent channel leaves the collection empty.
void CZRSmartEvent::KeepOnly(int channel)
{
    m_events.erase(std::remove_if(m_events.begin(), m_events.end(),
                                  [channel](const CZRSmartEventBase &e) { return e.GetChannel() != channel; }),
                   m_events.end());
}

// Events are compared in order, so the same events held in a different order compare unequal.
bool CZRSmartEvent::operator==(const CZRSmartEvent &o) const
{
    return m_kind == o.m_kind && m_channel == o.m_channel && m_recordMax == o.m_recordMax && m_snapMax == o.m_snapMax
        && m_intervalMin == o.m_intervalMin && m_intervalMax == o.m_intervalMax && m_events == o.m_events;
}

IZRConfig::FieldList CZRSmartEvent::Fields() const
{
    FieldList f = {{QStringLiteral("kind"), QString::number(m_kind)},
                   {QStringLiteral("channel"), QString::number(m_channel)},
                   {QStringLiteral("recordMax"), QString::number(m_recordMax)},
                   {QStringLiteral("snapMax"), QString::number(m_snapMax)},
                   {QStringLiteral("interval"), QStringLiteral("%1~%2").arg(m_intervalMin).arg(m_intervalMax)}};
    // Each event's fields are prefixed with its channel, e.g. channel 2's first rule becomes
    // "event2.rule0".
    for (const CZRSmartEventBase &e : m_events)
        for (const auto &p : e.Fields())
            f.append({QStringLiteral("event%1.").arg(e.GetChannel()) + p.first, p.second});
    return f;
}
