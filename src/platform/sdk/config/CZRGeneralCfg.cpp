/*
 * Implements the general settings' capability handling: a bitmask of supported video standards,
 * paired supported/shown flags for the smart features, and encoder support. CopySupportFrom takes
 * only the device-decided fields from another instance. Fields renders the macro-declared settings
 * first, then these extras.
 */
#include "sdk/config/CZRGeneralCfg.h"

#include <QStringList>

bool CZRGeneralCfg::IsSupportVideoFmt(int standard) const
{
    // An out-of-range standard reads as unsupported instead of shifting past the mask; standard 1,
    // for example, tests bit 0x2.
    return standard >= 0 && standard < VideoStandardCount && (m_videoSupport & (1u << standard)) != 0;
}

void CZRGeneralCfg::SetSupportVideoFmt(int standard, bool on)
{
    // An out-of-range standard leaves the mask unchanged.
    if (standard < 0 || standard >= VideoStandardCount)
        return;
    if (on)
        m_videoSupport |= 1u << standard;
    else
        m_videoSupport &= ~(1u << standard);
}

void CZRGeneralCfg::SetSmartDetection(bool supported, bool shown)
{
    m_smartDetectionSupported = supported;
    m_smartDetectionShown = shown;
}

void CZRGeneralCfg::SetSmartTrack(bool supported, bool shown)
{
    m_smartTrackSupported = supported;
    m_smartTrackShown = shown;
}

void CZRGeneralCfg::SetEncodeSupport(bool h264, bool h265)
{
    m_h264Supported = h264 ? 1 : 0;
    m_h265Supported = h265 ? 1 : 0;
}

// Only the supported flags, the video mask, the languages and the encoder flags are copied. The
// shown flags, DST and the macro fields in this object are kept.
void CZRGeneralCfg::CopySupportFrom(const CZRGeneralCfg &device)
{
    m_deviceNameSupported = device.m_deviceNameSupported;
    m_videoSupport = device.m_videoSupport;
    m_smartDetectionSupported = device.m_smartDetectionSupported;
    m_smartTrackSupported = device.m_smartTrackSupported;
    m_languages = device.m_languages;
    m_h264Supported = device.m_h264Supported;
    m_h265Supported = device.m_h265Supported;
}

IZRConfig::FieldList CZRGeneralCfg::Fields() const
{
    const auto n = [](int v) { return QString::number(v); };
    QStringList languages;
    for (int l : m_languages)
        languages << n(l);
    FieldList fields;
    AppendFields(fields);
    // Pairs render as "supported/shown" and "h264/h265", for example "1/0", and languages are
    // comma-joined in order.
    fields += {{QStringLiteral("nameSupported"), n(m_deviceNameSupported)},
               {QStringLiteral("videoSupport"), n(int(m_videoSupport))},
               {QStringLiteral("smartDetection"), n(m_smartDetectionSupported) + QLatin1Char('/') + n(m_smartDetectionShown)},
               {QStringLiteral("smartTrack"), n(m_smartTrackSupported) + QLatin1Char('/') + n(m_smartTrackShown)},
               {QStringLiteral("languages"), languages.join(QLatin1Char(','))},
               {QStringLiteral("dst"), n(m_dstEnabled) + QLatin1Char(' ') + m_dst.ToText()},
               {QStringLiteral("encode"), n(m_h264Supported) + QLatin1Char('/') + n(m_h265Supported)}};
    return fields;
}
