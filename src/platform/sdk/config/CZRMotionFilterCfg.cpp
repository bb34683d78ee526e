/*
 * Holds one channel's motion-detection target filter and deterrence settings, compares them, and
 * lists them as fields for dumps. The audio file list is capped as it is set. The two schedules
 * are nested configurations whose own fields are folded into this one's under a prefix.
 */
#include "sdk/config/CZRMotionFilterCfg.h"

void CZRMotionFilterCfg::SetAudioFiles(const QStringList &names)
{
    // Replaces the whole list, so an empty input leaves it empty. Given 20 names, only the first
    // 16 are kept, each cut to 64 characters. Duplicate names are kept.
    m_audioFiles.clear();
    for (const QString &n : names) {
        if (m_audioFiles.size() >= MaxAudioFiles)
            break;
        m_audioFiles.append(n.left(MaxAudioNameLength));
    }
}

bool CZRMotionFilterCfg::operator==(const CZRMotionFilterCfg &o) const
{
    // Every member counts, including the channel, so identical settings on two different channels
    // compare unequal.
    return m_channel == o.m_channel && m_people == o.m_people && m_vehicle == o.m_vehicle && m_motion == o.m_motion
        && m_capability == o.m_capability && m_count == o.m_count && m_warningLight == o.m_warningLight
        && m_whistle == o.m_whistle && m_audioFiles == o.m_audioFiles && m_audioFile == o.m_audioFile
        && m_repeat == o.m_repeat && m_warningLightSchedule == o.m_warningLightSchedule
        && m_whistleSchedule == o.m_whistleSchedule;
}

IZRConfig::FieldList CZRMotionFilterCfg::Fields() const
{
    // Switches are written as 1 or 0.
    const auto flag = [](bool on) { return QString::number(on ? 1 : 0); };
    FieldList fields{{QStringLiteral("channel"), QString::number(m_channel)},
            {QStringLiteral("people"), flag(m_people)},
            {QStringLiteral("vehicle"), flag(m_vehicle)},
            {QStringLiteral("motion"), flag(m_motion)},
            {QStringLiteral("capability"), QString::number(m_capability)},
            {QStringLiteral("count"), QString::number(m_count)},
            {QStringLiteral("warningLight"), flag(m_warningLight)},
            {QStringLiteral("whistle"), flag(m_whistle)},
            {QStringLiteral("audioFiles"), m_audioFiles.join(QLatin1Char('|'))},
            {QStringLiteral("audioFile"), QString::number(m_audioFile)},
            {QStringLiteral("repeat"), QString::number(m_repeat)}};
    // The schedules' fields keep their own names behind a prefix, such as
    // warningLightSchedule.<name>, so the two schedules never collide.
    for (const auto &f : m_warningLightSchedule.Fields())
        fields.append({QStringLiteral("warningLightSchedule.") + f.first, f.second});
    for (const auto &f : m_whistleSchedule.Fields())
        fields.append({QStringLiteral("whistleSchedule.") + f.first, f.second});
    return fields;
}
