#pragma once

#include "sdk/base/CZRString.h"
#include "sdk/config/CZRDSTCfg.h"
#include "sdk/config/IZRConfig.h"
#include "sdk/config/ZRRange.h"

#include <cstdint>

// The device's general settings (read with command 3, written with command 4). The "supported"
// fields are the device's to decide: it ignores them in a write.
class CZRGeneralCfg final : public ZRConfigValue<CZRGeneralCfg, ZR_CFG_GENERAL_CFG>
{
public:
    static constexpr int MaxDeviceNameBytes = 63;
    static constexpr int MaxLanguages = 64;
    static constexpr int VideoStandardCount = 3; // 0 PAL, 1 NTSC, 2 SECAM
    static constexpr ZRRange DeviceNoRange{0, 998};
    static constexpr ZRRange LogoutRange{0, 60}; // minutes, 0: never

    CZRString GetDeviceName() const { return m_deviceName; }
    void SetDeviceName(const CZRString &name) { m_deviceName = name; }
    bool IsDeviceNameSupported() const { return m_deviceNameSupported; }
    void SetDeviceNameSupported(bool on) { m_deviceNameSupported = on; }

    int GetDiskFullPolicy() const { return m_diskFull; } // 0 stop recording, 1 overwrite
    void SetDiskFullPolicy(int policy) { m_diskFull = policy; }
    int GetDeviceNo() const { return m_deviceNo; }
    void SetDeviceNo(int number) { m_deviceNo = number; }
    int GetLogoutMinutes() const { return m_logoutMinutes; } // 0: never
    void SetLogoutMinutes(int minutes) { m_logoutMinutes = minutes; }

    int GetDateFormat() const { return m_dateFormat; }
    void SetDateFormat(int format) { m_dateFormat = format; }
    int GetDateSeparator() const { return m_dateSeparator; }
    void SetDateSeparator(int separator) { m_dateSeparator = separator; }
    int GetTimeFormat() const { return m_timeFormat; } // 0 24-hour, 1 12-hour
    void SetTimeFormat(int format) { m_timeFormat = format; }

    int GetVideoStandard() const { return m_videoStandard; }
    void SetVideoStandard(int standard) { m_videoStandard = standard; }
    bool IsSupportVideoFmt(int standard) const;
    void SetSupportVideoFmt(int standard, bool on);

    bool IsSmartDetectionSupported() const { return m_smartDetectionSupported; }
    bool IsSmartDetectionShown() const { return m_smartDetectionShown; }
    void SetSmartDetection(bool supported, bool shown);
    void SetSmartDetectionShown(bool shown) { m_smartDetectionShown = shown; }
    bool IsSmartTrackSupported() const { return m_smartTrackSupported; }
    bool IsSmartTrackShown() const { return m_smartTrackShown; }
    void SetSmartTrack(bool supported, bool shown);
    void SetSmartTrackShown(bool shown) { m_smartTrackShown = shown; }

    // Language numbers the device offers, in its order; at most MaxLanguages are kept.
    QVector<int> GetSupportLanguages() const { return m_languages; }
    void SetSupportLanguages(const QVector<int> &languages) { m_languages = languages.mid(0, MaxLanguages); }
    int GetLanguage() const { return m_language; }
    void SetLanguage(int language) { m_language = language; }

    const CZRDSTCfg &GetDST() const { return m_dst; }
    CZRDSTCfg &DST() { return m_dst; }
    void SetDST(const CZRDSTCfg &dst) { m_dst = dst; }
    bool IsDSTEnabled() const { return m_dstEnabled; }
    void SetDSTEnabled(bool on) { m_dstEnabled = on; }

    int GetPreviewStrategy() const { return m_previewStrategy; } // 0 smooth, 1 real time
    void SetPreviewStrategy(int strategy) { m_previewStrategy = strategy; }

    bool IsH264Supported() const { return m_h264Supported != 0; }
    bool IsH265Supported() const { return m_h265Supported != 0; }
    void SetEncodeSupport(bool h264, bool h265);
    int GetCompression() const { return m_compression; } // 0 H.264, 1 H.265
    void SetCompression(int compression) { m_compression = compression; }

    // Takes the fields only the device decides (what is supported) from `device`.
    void CopySupportFrom(const CZRGeneralCfg &device);

    bool operator==(const CZRGeneralCfg &o) const { return Fields() == o.Fields(); }
    bool operator!=(const CZRGeneralCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRGeneralCfg"; }
    FieldList Fields() const override;

private:
    CZRString m_deviceName;
    bool m_deviceNameSupported = true;
    int32_t m_diskFull = 1;
    int32_t m_deviceNo = 0;
    int32_t m_logoutMinutes = 5;
    int32_t m_dateFormat = 0, m_dateSeparator = 0, m_timeFormat = 0;
    int32_t m_videoStandard = 0;
    uint32_t m_videoSupport = 0x3; // bit n: standard n
    bool m_smartDetectionSupported = false, m_smartDetectionShown = false;
    bool m_smartTrackSupported = false, m_smartTrackShown = false;
    QVector<int> m_languages{0};
    int32_t m_language = 0;
    CZRDSTCfg m_dst;
    bool m_dstEnabled = false;
    int32_t m_previewStrategy = 0;
    uint8_t m_h264Supported = 1, m_h265Supported = 0;
    int32_t m_compression = 0;
};
