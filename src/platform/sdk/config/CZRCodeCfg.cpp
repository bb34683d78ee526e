/*
 * Works out what one channel's streams may take from the abilities the device reports: accepted
 * codecs and profiles, sizes allowed under a main size, a frame-rate ceiling, and an estimated
 * bit-rate table with bounds 25% below and above it. The typed bit-rate range uses the ability's
 * bounds and falls back on that table when both are 0. The config classes are then flattened into
 * name/value fields, one entry per present stream.
 */
#include "sdk/config/CZRCodeCfg.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

// Percent of a size's base rate per quality, lowest to best.
constexpr int kQualityPercent[CZRChnCodeCfg::QualityCount] = {25, 40, 60, 80, 100, 150};
constexpr int kRateStep = 32; // the table's values are multiples of this (kbit/s)

QString codeSizeText(const CZRSize &s)
{
    return QStringLiteral("%1x%2").arg(s.width).arg(s.height);
}

QString codeStreamText(const CZRStreamCfg &s)
{
    return QStringLiteral("comp=%1 profile=%2 video=%3 audio=%4 size=%5 fps=%6 brc=%7 quality=%8 bitrate=%9 gop=%10 plus=%11")
        .arg(s.compression)
        .arg(s.profile)
        .arg(int(s.videoEnable))
        .arg(int(s.audioEnable))
        .arg(codeSizeText(s.size))
        .arg(s.fps)
        .arg(s.brc)
        .arg(s.quality)
        .arg(s.bitrate)
        .arg(s.gop)
        .arg(int(s.h264Plus));
}

} // namespace

// A zero member means no codec is forced, so codec 0 never matches; if both members name the same
// codec, the CBR check comes first and wins.
int CZRChnAbility::GetEncodeCtrl(int codec) const
{
    if (cbrOnlyCodec && codec == cbrOnlyCodec)
        return FixedCbr;
    if (vbrOnlyCodec && codec == vbrOnlyCodec)
        return FixedVbr;
    return Free;
}

bool CZRChnAbility::operator==(const CZRChnAbility &o) const
{
    return present == o.present && codecs == o.codecs && complexityTypes == o.complexityTypes
        && resolutions == o.resolutions && videoVariable == o.videoVariable && audioVariable == o.audioVariable
        && brcVariable == o.brcVariable && compressVariable == o.compressVariable
        && complexityVariable == o.complexityVariable && h264Plus == o.h264Plus && audioSupported == o.audioSupported
        && gopMin == o.gopMin && gopMax == o.gopMax && typedMin == o.typedMin && typedMax == o.typedMax
        && maxFps == o.maxFps && fpsBudget == o.fpsBudget && cbrOnlyCodec == o.cbrOnlyCodec
        && vbrOnlyCodec == o.vbrOnlyCodec && bitRateScale == o.bitRateScale;
}

bool CZRStreamCfg::operator==(const CZRStreamCfg &o) const
{
    return compression == o.compression && profile == o.profile && videoEnable == o.videoEnable
        && audioEnable == o.audioEnable && size == o.size && fps == o.fps && brc == o.brc && quality == o.quality
        && bitrate == o.bitrate && gop == o.gop && h264Plus == o.h264Plus;
}

bool CZRChnCodeCfg::GetIsSupportCompressionFormat(int s, int codec) const
{
    // An absent or out-of-range stream offers nothing, whatever its ability lists.
    if (!GetIsSupportOtherStream(s))
        return false;
    // The codec list holds only the plain H.264 value 7, so the baseline and high compression
    // values 23 and 24 are looked up as 7.
    if (codec == ZR_COMP_H264_BASELINE || codec == ZR_COMP_H264_HIGH)
        codec = ZR_COMP_H264;
    return GetStreamAbility(s).codecs.contains(codec);
}

bool CZRChnCodeCfg::GetIsSupportComplexityType(int s, int type) const
{
    return GetIsSupportOtherStream(s) && GetStreamAbility(s).complexityTypes.contains(type);
}

QVector<CZREncodeResolution> CZRChnCodeCfg::mainResolutions() const
{
    QVector<CZREncodeResolution> list = GetStreamAbility(ZR_STREAM_MAIN).resolutions;
    // Any entries past the 32 a device lists are ignored, so lookups never see them.
    if (list.size() > MaxResolutions)
        list.resize(MaxResolutions);
    return list;
}

// Returns true on the first entry of the bounded main list with an equal size; out may be null
// when only the answer is wanted.
bool CZRChnCodeCfg::GetMainstreamSupportResolutionTypeByRetype(const CZRSize &size, CZREncodeResolution *out) const
{
    for (const CZREncodeResolution &r : mainResolutions())
        if (r.size == size) {
            if (out)
                *out = r;
            return true;
        }
    return false;
}

QVector<CZREncodeResolution> CZRChnCodeCfg::GetOtherstreamSupportResolutionTypeByMainReType(int s, const CZRSize &mainSize) const
{
    QVector<CZREncodeResolution> out;
    if (!GetIsSupportOtherStream(s))
        return out;
    // The alarm stream is not limited by the main size and takes the main stream's own list.
    if (s == ZR_STREAM_ALARM)
        return mainResolutions();
    QVector<CZREncodeResolution> all = GetStreamAbility(s).resolutions;
    if (all.size() > MaxResolutions)
        all.resize(MaxResolutions);
    // A smaller stream takes at most half the main picture's pixels, and its smallest size always.
    const CZREncodeResolution *smallest = nullptr;
    for (const CZREncodeResolution &r : all) {
        if (!r.size.isValid())
            continue;
        if (!smallest || r.size.pixels() < smallest->size.pixels())
            smallest = &r;
        // An invalid main size admits every valid size; otherwise, with a 1920x1080 main stream
        // (2,073,600 pixels), 704x576 (405,504) passes and 1280x960 (1,228,800) does not.
        if (!mainSize.isValid() || r.size.pixels() * 2 <= mainSize.pixels())
            out << r;
    }
    // When no size is small enough, the smallest valid one is still offered, so a present stream
    // with a valid size never gets an empty list.
    if (out.isEmpty() && smallest)
        out << *smallest;
    return out;
}

int CZRChnCodeCfg::resolutionGroup(int s, const CZRSize &size) const
{
    // Main and alarm look in the bounded main list, the others in their stream's full list; the
    // first size match gives the group.
    const QVector<CZREncodeResolution> list = (s == ZR_STREAM_MAIN || s == ZR_STREAM_ALARM)
        ? mainResolutions()
        : GetStreamAbility(s).resolutions;
    for (const CZREncodeResolution &r : list)
        if (r.size == size)
            return r.group;
    return -1;
}

int CZRChnCodeCfg::GetMaxFPS(int s, const CZRSize &size) const
{
    const CZRChnAbility &a = GetStreamAbility(s);
    // The ceiling is first clamped to 1..240, so a zero or huge maxFps still yields a usable rate.
    qint64 max = qBound(1, a.maxFps, 240);
    if (a.fpsBudget > 0 && size.isValid())
        max = qMin(max, qMax<qint64>(1, a.fpsBudget / size.pixels()));
    return int(max);
}

int CZRChnCodeCfg::GetStreamBitRateValue(int s, const CZRSize &size, int quality, int fps) const
{
    if (!size.isValid() || quality < 0 || quality >= QualityCount || fps <= 0 || !GetIsSupportOtherStream(s))
        return -1;
    const qint64 scale = qBound(1, GetStreamAbility(s).bitRateScale, 1000);
    // Each step divides in integers, so the order fixes the result: 1920x1080, quality 2, 25 fps,
    // scale 100 gives 2073, 1243, 1243, 1243.
    const qint64 kbps = size.pixels() / 1000 * kQualityPercent[quality] / 100 * qMin(fps, 240) / 25 * scale / 100;
    // Rounds to the nearest multiple of 32 but never below 32: 1243 becomes 1248.
    const qint64 rounded = qMax<qint64>(kRateStep, (kbps + kRateStep / 2) / kRateStep * kRateStep);
    // The cap keeps v + v / 4 in the max bound from overflowing int.
    return int(qMin<qint64>(rounded, std::numeric_limits<int>::max() / 2));
}

int CZRChnCodeCfg::GetStreamBitRateValueMin(int s, const CZRSize &size, int quality) const
{
    const int v = GetStreamBitRateValue(s, size, quality, GetMaxFPS(s, size));
    // Taken at the size's highest frame rate: 1248 gives 936 here and 1560 in the max bound; -1
    // passes through.
    return v < 0 ? -1 : v * 3 / 4;
}

int CZRChnCodeCfg::GetStreamBitRateValueMax(int s, const CZRSize &size, int quality) const
{
    const int v = GetStreamBitRateValue(s, size, quality, GetMaxFPS(s, size));
    return v < 0 ? -1 : v + v / 4;
}

void CZRChnCodeCfg::typedRange(int s, int *min, int *max) const
{
    const CZRChnAbility &a = GetStreamAbility(s);
    *min = a.typedMin;
    *max = a.typedMax;
    // Either bound being non-zero means the device gave the range, and both are used as they are.
    if (a.typedMin != 0 || a.typedMax != 0)
        return;
    // An invalid main size lets a sub stream's range span all its valid sizes; an empty list
    // leaves both bounds 0.
    const QVector<CZREncodeResolution> list = (s == ZR_STREAM_MAIN || s == ZR_STREAM_ALARM)
        ? mainResolutions()
        : GetOtherstreamSupportResolutionTypeByMainReType(s, CZRSize());
    if (list.isEmpty())
        return;
    const auto [lo, hi] = std::minmax_element(list.begin(), list.end(), [](const CZREncodeResolution &x, const CZREncodeResolution &y) {
        return x.size.pixels() < y.size.pixels();
    });
    *min = qMax(0, GetStreamBitRateValue(s, lo->size, 0, 1));
    *max = qMax(0, GetStreamBitRateValue(s, hi->size, QualityCount - 1, GetMaxFPS(s, hi->size)));
}

void CZRChnCodeCfg::appendFields(IZRConfig::FieldList &fields) const
{
    fields.append({QStringLiteral("typedBitrate"), QString::number(int(m_typedBitrate))});
    // Streams are numbered 1..4, and absent ones write no fields.
    for (int s = 1; s <= StreamCount; ++s) {
        if (!GetIsSupportOtherStream(s))
            continue;
        fields.append({QStringLiteral("stream%1").arg(s), codeStreamText(stream(s))});
        const CZRChnAbility &a = GetStreamAbility(s);
        QStringList sizes;
        for (const CZREncodeResolution &r : a.resolutions)
            sizes << QStringLiteral("%1/%2").arg(codeSizeText(r.size)).arg(r.group);
        // Only the codec count and some ability members are written; sizes are listed unbounded,
        // each with its group.
        fields.append({QStringLiteral("ability%1").arg(s),
                       QStringLiteral("codecs=%1 sizes=%2 gop=%3..%4 typed=%5..%6 fps=%7")
                           .arg(a.codecs.size())
                           .arg(sizes.join(QLatin1Char(',')))
                           .arg(a.gopMin)
                           .arg(a.gopMax)
                           .arg(a.typedMin)
                           .arg(a.typedMax)
                           .arg(a.maxFps)});
    }
}

IZRConfig::FieldList CZRCodeCfg::Fields() const
{
    FieldList fields{{QStringLiteral("channel"), QString::number(m_channel)},
                     {QStringLiteral("audio"), QString::number(int(m_audio))}};
    // The channel and audio fields always come before the stream fields.
    m_chn.appendFields(fields);
    return fields;
}

IZRConfig::FieldList CZRCoaxAudio::Fields() const
{
    // The reserved value is not among the fields.
    return {{QStringLiteral("channel"), QString::number(m_channel)},
            {QStringLiteral("mask"), QString::number(m_mask)},
            {QStringLiteral("source"), QString::number(m_source)}};
}
