#include "sdk/config/CZRImageInfo.h"

namespace {

bool imageOptionOffered(int value, int mask)
{
    return value >= 0 && value < 31 && (mask & (1 << value)) != 0;
}

template<class G> void appendImageGroup(IZRConfig::FieldList &fields, const QString &prefix, const G &group)
{
    IZRConfig::FieldList own;
    group.AppendFields(own);
    for (const auto &f : own)
        fields.append({prefix + f.first, f.second});
}

} // namespace

bool CZRImageInfo::operator==(const CZRImageInfo &o) const
{
    return colour == o.colour && exposure == o.exposure && iris == o.iris && backlight == o.backlight && wdr == o.wdr
        && whiteBalance == o.whiteBalance && dayNight == o.dayNight && noise == o.noise && defog == o.defog
        && video == o.video && fillLight == o.fillLight && input == o.input;
}

bool CZRImageInfo::IsValid() const
{
    const bool ranges = colour.InRange() && exposure.InRange() && iris.InRange() && backlight.InRange() && wdr.InRange()
        && whiteBalance.InRange() && dayNight.InRange() && noise.InRange() && defog.InRange() && video.InRange()
        && fillLight.InRange() && input.InRange();
    const bool options = imageOptionOffered(exposure.GetMode(), exposure.GetModeMask())
        && imageOptionOffered(exposure.GetAntiFlicker(), exposure.GetAntiFlickerMask())
        && (exposure.GetExpTimeCount() == 0 || exposure.GetExpTimeIndex() < exposure.GetExpTimeCount())
        && exposure.GetGain() >= exposure.GetGainMin() && exposure.GetGain() <= exposure.GetGainMax()
        && imageOptionOffered(iris.GetMode(), iris.GetModeMask()) && iris.GetLevel() >= iris.GetLevelMin()
        && iris.GetLevel() <= iris.GetLevelMax() && imageOptionOffered(backlight.GetMode(), backlight.GetModeMask())
        && imageOptionOffered(wdr.GetMode(), wdr.GetModeMask())
        && imageOptionOffered(whiteBalance.GetMode(), whiteBalance.GetModeMask())
        && imageOptionOffered(dayNight.GetMode(), dayNight.GetModeMask())
        && imageOptionOffered(dayNight.GetSwitching(), dayNight.GetSwitchingMask())
        && noise.GetLevel() < noise.GetNRLevelCount() && imageOptionOffered(defog.GetMode(), defog.GetModeMask())
        && imageOptionOffered(video.GetMirror(), video.GetMirrorMask())
        && imageOptionOffered(video.GetRotate(), video.GetRotateMask())
        && imageOptionOffered(fillLight.GetSmartIr(), fillLight.GetSmartIrMask())
        && imageOptionOffered(input.GetInputMode(), input.GetInputMask())
        && imageOptionOffered(input.GetEis(), input.GetEisMask());
    return ranges && options;
}

void CZRImageInfo::AppendFields(IZRConfig::FieldList &fields, const QString &prefix) const
{
    appendImageGroup(fields, prefix + QStringLiteral("colour."), colour);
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
    appendImageGroup(fields, prefix + QStringLiteral("input."), input);
}
