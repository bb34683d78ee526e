/*
 * Checks and compares the camera image settings and flattens them into prefixed name/value text.
 * Option values are tested against bit masks of what the camera offers, and levels against the
 * min/max pairs it reports. The colour sections are tested against TimeRange, and SectionAt finds
 * the section that holds a given second. Each setting group writes its own fields, and a shared
 * helper puts the group's prefix in front of them.
 */
#include "sdk/config/CZRImageInfo.h"
#include "sdk/config/ZRRange.h"

namespace {

// An option is offered when its bit is set in the mask: value 2 fails with mask 0x3 and passes
// with mask 0x4. Values below 0 or above 30 are refused before the shift, so the shift stays
// inside an int.
bool imageOptionOffered(int value, int mask)
{
    return value >= 0 && value < 31 && (mask & (1 << value)) != 0;
}

// A setting the camera may not have at all: without offered options it keeps what it holds.
bool optionalOffered(int value, int mask)
{
    // With mask 0 any value passes, for example 7. With a nonzero mask the value's bit must be
    // set, as in imageOptionOffered.
    return mask == 0 || imageOptionOffered(value, mask);
}

// The group first writes into a list of its own, and each name is then copied with the prefix in
// front: a field mode under prefix exposure. becomes exposure.mode.
template<class G> void appendImageGroup(IZRConfig::FieldList &fields, const QString &prefix, const G &group)
{
    IZRConfig::FieldList own;
    group.AppendFields(own);
    for (const auto &f : own)
        fields.append({prefix + f.first, f.second});
}

} // namespace

int CZRCameraColorCfg::SectionAt(int second) const
{
    // Sections are tried in index order, so when two overlap the lower index wins. The result is
    // -1 when none holds the second.
    for (int i = 0; i < SectionCount; ++i) {
        const Section &s = m_sections[i];
        // Start is inclusive and end exclusive. When start is after end the section wraps: start
        // 72000, end 21600 holds 80000 and 3600 but not 30000. When start equals end the section
        // holds nothing.
        const bool inside = s.start <= s.end ? second >= s.start && second < s.end : second >= s.start || second < s.end;
        if (inside)
            return i;
    }
    return -1;
}

bool CZRCameraColorCfg::IsValid() const
{
    // The selected section must be an index from 0 to SectionCount-1.
    if (m_section < 0 || m_section >= SectionCount)
        return false;
    // Each section needs its effect values in range, both ends inside TimeRange and two different
    // ends, since equal ends would give a section that SectionAt never matches.
    for (const Section &s : m_sections)
        if (!s.effect.InRange() || !TimeRange.contains(s.start) || !TimeRange.contains(s.end) || s.start == s.end)
            return false;
    return true;
}

bool CZRCameraColorCfg::operator==(const CZRCameraColorCfg &o) const
{
    // The selected index, then each section's start, end and effect, must all match.
    if (m_section != o.m_section)
        return false;
    for (int i = 0; i < SectionCount; ++i)
        if (m_sections[i].start != o.m_sections[i].start || m_sections[i].end != o.m_sections[i].end
            || m_sections[i].effect != o.m_sections[i].effect)
            return false;
    return true;
}

void CZRCameraColorCfg::AppendFields(IZRConfig::FieldList &fields, const QString &prefix) const
{
    // Writes section, then for each index i its start, end and effect fields under i., for example
    // 0.start and 0.end.
    fields.append({prefix + QStringLiteral("section"), QString::number(m_section)});
    for (int i = 0; i < SectionCount; ++i) {
        const QString at = prefix + QStringLiteral("%1.").arg(i);
        fields.append({at + QStringLiteral("start"), QString::number(m_sections[i].start)});
        fields.append({at + QStringLiteral("end"), QString::number(m_sections[i].end)});
        appendImageGroup(fields, at, m_sections[i].effect);
    }
}

bool CZRImageInfo::operator==(const CZRImageInfo &o) const
{
    // The capability and every setting group take part, including the colour sections.
    return capability == o.capability && colour == o.colour && colourSections == o.colourSections
        && exposure == o.exposure && iris == o.iris && backlight == o.backlight && wdr == o.wdr
        && whiteBalance == o.whiteBalance && dayNight == o.dayNight && noise == o.noise && defog == o.defog
        && video == o.video && fillLight == o.fillLight && warmLight == o.warmLight && smartLight == o.smartLight
        && input == o.input;
}

bool CZRImageInfo::IsValid() const
{
    // First pass: each group's own range check, plus the colour sections' checks.
    const bool ranges = colour.InRange() && exposure.InRange() && iris.InRange() && backlight.InRange() && wdr.InRange()
        && whiteBalance.InRange() && dayNight.InRange() && noise.InRange() && defog.InRange() && video.InRange()
        && fillLight.InRange() && warmLight.InRange() && smartLight.InRange() && input.InRange()
        && colourSections.IsValid();
    // Second pass: chosen options against this camera's masks, and levels against its min/max
    // pairs. Options checked with imageOptionOffered fail when their mask is 0, while
    // optionalOffered ones pass. The exposure time index is checked only when the camera lists
    // times, so with a count of 0 any index passes. The noise level must be below the number of
    // levels the camera reports.
    const bool options = imageOptionOffered(exposure.GetMode(), exposure.GetModeMask())
        && imageOptionOffered(exposure.GetAntiFlicker(), exposure.GetAntiFlickerMask())
        && (exposure.GetExpTimeCount() == 0 || exposure.GetExpTimeIndex() < exposure.GetExpTimeCount())
        && ZRRange{exposure.GetGainMin(), exposure.GetGainMax()}.contains(exposure.GetGain())
        && imageOptionOffered(iris.GetMode(), iris.GetModeMask())
        && ZRRange{iris.GetLevelMin(), iris.GetLevelMax()}.contains(iris.GetLevel())
        && imageOptionOffered(backlight.GetMode(), backlight.GetModeMask()) && backlight.AreaValid()
        && imageOptionOffered(wdr.GetMode(), wdr.GetModeMask())
        && imageOptionOffered(whiteBalance.GetMode(), whiteBalance.GetModeMask())
        && imageOptionOffered(dayNight.GetMode(), dayNight.GetModeMask())
        && imageOptionOffered(dayNight.GetSwitching(), dayNight.GetSwitchingMask())
        && noise.GetLevel() < noise.GetNRLevelCount() && imageOptionOffered(defog.GetMode(), defog.GetModeMask())
        && imageOptionOffered(video.GetMirror(), video.GetMirrorMask())
        && imageOptionOffered(video.GetRotate(), video.GetRotateMask())
        && imageOptionOffered(fillLight.GetSmartIr(), fillLight.GetSmartIrMask())
        && optionalOffered(fillLight.GetMode(), fillLight.GetModeMask())
        && ZRRange{fillLight.GetBeamMin(), fillLight.GetBeamMax()}.contains(fillLight.GetHighBeam())
        && ZRRange{fillLight.GetBeamMin(), fillLight.GetBeamMax()}.contains(fillLight.GetShortBeam())
        && optionalOffered(dayNight.GetFillLightType(), dayNight.GetFillLightTypeMask())
        && optionalOffered(dayNight.GetPreventExp(), dayNight.GetPreventExpMask())
        && ZRRange{dayNight.GetSensitivityMin(), dayNight.GetSensitivityMax()}.contains(dayNight.GetSensitivity())
        && ZRRange{dayNight.GetFilterTimeMin(), dayNight.GetFilterTimeMax()}.contains(dayNight.GetFilterTime())
        && ZRRange{warmLight.GetLowBeamMin(), warmLight.GetLowBeamMax()}.contains(warmLight.GetLowBeam())
        && optionalOffered(dayNight.GetFillLightType2(), dayNight.GetFillLightType2Mask())
        && optionalOffered(dayNight.GetPreventExp2(), dayNight.GetPreventExp2Mask())
        && optionalOffered(noise.GetMode(), noise.GetModeMask())
        && optionalOffered(fillLight.GetPosition(), fillLight.GetPositionMask())
        && optionalOffered(warmLight.GetMode(), warmLight.GetModeMask())
        && optionalOffered(warmLight.GetPosition(), warmLight.GetPositionMask())
        && optionalOffered(smartLight.GetMode(), smartLight.GetModeMask())
        && ZRRange{smartLight.GetLevelMin(), smartLight.GetLevelMax()}.contains(smartLight.GetLevel())
        && imageOptionOffered(input.GetInputMode(), input.GetInputMask())
        && imageOptionOffered(input.GetEis(), input.GetEisMask());
    // The settings are valid only when both passes hold.
    return ranges && options;
}

// Names are the prefix, then a group label, then the field: with prefix cam. the exposure mode
// would be cam.exposure.mode. White balance and noise use the short labels wb. and nr.
void CZRImageInfo::AppendFields(IZRConfig::FieldList &fields, const QString &prefix) const
{
    fields.append({prefix + QStringLiteral("capability"), QString::number(capability)});
    appendImageGroup(fields, prefix + QStringLiteral("colour."), colour);
    // The colour sections write through their own method rather than the helper, giving
    // colourSection.section followed by colourSection.0.start and so on.
    colourSections.AppendFields(fields, prefix + QStringLiteral("colourSection."));
    appendImageGroup(fields, prefix + QStringLiteral("exposure."), exposure);
    appendImageGroup(fields, prefix + QStringLiteral("iris."), iris);
    appendImageGroup(fields, prefix + QStringLiteral("backlight."), backlight);
    appendImageGroup(fields, prefix + QStringLiteral("wdr."), wdr);
    appendImageGroup(fields, prefix + QStringLiteral("wb."), whiteBalance);
    appendImageGroup(fields, prefix + QStringLiteral("dayNight."), dayNight);
    appendImageGroup(fields, prefix + QStringLiteral("nr."), noise);
    appendImageGroup(fields, prefix + QStringLiteral("defog."), defog);
    appendImageGroup(fields, prefix + QStringLiteral("video."), video);
    appendImageGroup(fields, prefix + QStringLiteral("fillLight."), fillLight);
    appendImageGroup(fields, prefix + QStringLiteral("warmLight."), warmLight);
    appendImageGroup(fields, prefix + QStringLiteral("smartLight."), smartLight);
    appendImageGroup(fields, prefix + QStringLiteral("input."), input);
}
