/*
 * Holds the device's general settings. They are macro-declared fields with defaults and ranges,
 * plus capability data the device reports: device-name support, video standards, smart detection
 * and tracking, languages and encoders. Daylight-saving settings and an enable flag sit alongside.
 * CopySupportFrom refreshes only the capability data from another instance and leaves the settings
 * untouched. Equality compares the rendered fields.
 */
#pragma once

#include "sdk/base/CZRString.h"
#include "sdk/config/CZRDSTCfg.h"
#include "sdk/config/ZRFields.h"

#include <cstdint>

// The device's general settings (read with command 3, written with command 4). The "supported"
// fields are the device's to decide: it ignores them in a write.
#define CZR_GENERAL_FIELDS(FIELD, RANGED)                                                                              \
    FIELD(CZRString, DeviceName, name, {})                                                                             \
    RANGED(int, DiskFullPolicy, diskFull, 1, 0, 1) /* 0 stop recording, 1 overwrite */                                 \
    RANGED(int, DeviceNo, deviceNo, 0, 0, 998)                                                                         \
    RANGED(int, LogoutMinutes, logout, 5, 0, 60) /* 0: never */                                                        \
    RANGED(int, DateFormat, dateFormat, 0, 0, 2)                                                                       \
    RANGED(int, DateSeparator, separator, 0, 0, 2)                                                                     \
    RANGED(int, TimeFormat, timeFormat, 0, 0, 1) /* 0 24-hour, 1 12-hour */                                            \
    RANGED(int, VideoStandard, videoStandard, 0, 0, 2)                                                                 \
    FIELD(int, Language, language, 0)                                                                                  \
    RANGED(int, PreviewStrategy, preview, 0, 0, 1) /* 0 smooth, 1 real time */                                         \
    RANGED(int, Compression, compression, 0, 0, 1) /* 0 H.264, 1 H.265 */

class CZRGeneralCfg final : public ZRConfigValue<CZRGeneralCfg, ZR_CFG_GENERAL_CFG>
{
public:
    static constexpr int MaxDeviceNameBytes = 63;
    static constexpr int MaxLanguages = 64;
    // Matches the 0 to 2 range of VideoStandard and the bits that IsSupportVideoFmt accepts.
    static constexpr int VideoStandardCount = 3; // 0 PAL, 1 NTSC, 2 SECAM
    ZR_DECLARE_FIELDS(CZR_GENERAL_FIELDS)

    bool IsDeviceNameSupported() const { return m_deviceNameSupported; }
    void SetDeviceNameSupported(bool on) { m_deviceNameSupported = on; }

    bool IsSupportVideoFmt(int standard) const;
    void SetSupportVideoFmt(int standard, bool on);

    bool IsSmartDetectionSupported() const { return m_smartDetectionSupported; }
    bool IsSmartDetectionShown() const { return m_smartDetectionShown; }
    void SetSmartDetection(bool supported, bool shown);
    // Changes only the shown flag, leaving the device-reported support as it is.
    void SetSmartDetectionShown(bool shown) { m_smartDetectionShown = shown; }
    bool IsSmartTrackSupported() const { return m_smartTrackSupported; }
    bool IsSmartTrackShown() const { return m_smartTrackShown; }
    void SetSmartTrack(bool supported, bool shown);
    void SetSmartTrackShown(bool shown) { m_smartTrackShown = shown; }

    // Language numbers the device offers, in its order; at most MaxLanguages are kept.
    QVector<int> GetSupportLanguages() const { return m_languages; }
    // mid(0, MaxLanguages) keeps the first 64 entries and drops the rest without error; a shorter
    // list is kept whole.
    void SetSupportLanguages(const QVector<int> &languages) { m_languages = languages.mid(0, MaxLanguages); }

    const CZRDSTCfg &GetDST() const { return m_dst; }
    CZRDSTCfg &DST() { return m_dst; }
    void SetDST(const CZRDSTCfg &dst) { m_dst = dst; }
    bool IsDSTEnabled() const { return m_dstEnabled; }
    void SetDSTEnabled(bool on) { m_dstEnabled = on; }


    // Stored as bytes but read as booleans, so any nonzero value counts as supported.
    bool IsH264Supported() const { return m_h264Supported != 0; }
    bool IsH265Supported() const { return m_h265Supported != 0; }
    void SetEncodeSupport(bool h264, bool h265);

    // Takes the fields only the device decides (what is supported) from `device`.
    void CopySupportFrom(const CZRGeneralCfg &device);

    // Equality goes through the rendered fields, so it covers the macro fields, the capability
    // data and the DST text alike; two DST settings that render the same text compare equal.
    bool operator==(const CZRGeneralCfg &o) const { return Fields() == o.Fields(); }
    bool operator!=(const CZRGeneralCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRGeneralCfg"; }
    FieldList Fields() const override;

private:
    // Defaults to supported, so the name counts as supported until SetDeviceNameSupported or
    // CopySupportFrom says otherwise.
    bool m_deviceNameSupported = true;
    // The default 0x3 marks PAL and NTSC as supported and SECAM as not.
    uint32_t m_videoSupport = 0x3; // bit n: standard n
    bool m_smartDetectionSupported = false, m_smartDetectionShown = false;
    bool m_smartTrackSupported = false, m_smartTrackShown = false;
    // Defaults to a single language, number 0, which matches the Language field's default.
    QVector<int> m_languages{0};
    CZRDSTCfg m_dst;
    bool m_dstEnabled = false;
    // Defaults to H.264 supported and H.265 not.
    uint8_t m_h264Supported = 1, m_h265Supported = 0;
};
