#pragma once

#include "sdk/config/CZRCameraIllScheduleCfg.h"
#include "sdk/config/CZRImageInfo.h"

#include <array>

#define CZR_CAMERA_IMAGE_CHN_FIELDS(FIELD, RANGED)                                                                     \
    FIELD(int, Ability, ability, 0)                                                                                    \
    RANGED(int, ImageMode, imageMode, 0, 0, 2)                                                                         \
    FIELD(int, ImageModeMask, imageModeMask, 0x1)                                                                      \
    FIELD(int, VideoStandard, videoStandard, 50)

// The image settings of one channel: its abilities, the image mode in use, and one picture
// record per image mode and half of the day (the regular mode has a day and a night record,
// the others use the day one), with the fill-light timetable. The group commands take it as
// their input and the device applies the group they name.
class CZRCameraImageChnCfg final : public ZRConfigValue<CZRCameraImageChnCfg, ZR_CFG_CAMERA_IMAGE_CHN>
{
public:
    // Ability bits: the illumination period dialog, the weekly illumination timetable, the
    // image mode list.
    enum AbilityBit : int { IlluminationPeriods = 0x40, IlluminationWeekly = 0x800, ImageModes = 0x8000 };
    static constexpr int ModeCount = 3;
    static constexpr int Day = 0;
    static constexpr int Night = 1;
    // The image mode whose day and night differ.
    static constexpr int RegularMode = 1;

    ZR_DECLARE_FIELDS(CZR_CAMERA_IMAGE_CHN_FIELDS)

    explicit CZRCameraImageChnCfg(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }
    bool HasAbility(int bit) const { return (m_ability & bit) != 0; }

    // The record of an image mode and half of the day; out-of-range arguments give the first.
    CZRImageInfo &GetImageInfo(int imageMode, int dayNightMode);
    const CZRImageInfo &GetImageInfo(int imageMode, int dayNightMode) const;

    CZRCameraIllScheduleCfg &IllSchedule() { return m_schedule; }
    const CZRCameraIllScheduleCfg &IllSchedule() const { return m_schedule; }

    // Takes another channel's settings; the channel stays this one.
    void clone(const CZRCameraImageChnCfg &other);
    using ZRConfigValue::clone;

    bool operator==(const CZRCameraImageChnCfg &o) const;
    bool operator!=(const CZRCameraImageChnCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRCameraImageChnCfg"; }
    FieldList Fields() const override;

private:
    int m_channel;
    std::array<CZRImageInfo, ModeCount * 2> m_infos{};
    CZRCameraIllScheduleCfg m_schedule;
};

// The image settings of every channel of the device (read and written whole).
class CZRCameraImageCfg final : public ZRConfigValue<CZRCameraImageCfg, ZR_CFG_CAMERA_IMAGE>
{
public:
    // Bound for channel counts taken from device data.
    static constexpr int MaxChannels = 256;

    int GetChannelCount() const { return m_channels.size(); }
    // The configuration of a channel, or nullptr when the device sent none for it.
    CZRCameraImageChnCfg *GetCameraImageChnCfgByChannelNo(int channel);
    const CZRCameraImageChnCfg *GetCameraImageChnCfgByChannelNo(int channel) const;
    // Adds or replaces the configuration of its channel; false beyond MaxChannels.
    bool SetCameraImageChnCfg(const CZRCameraImageChnCfg &cfg);

    bool operator==(const CZRCameraImageCfg &o) const { return m_channels == o.m_channels; }
    const char *GetTypeName() const override { return "CZRCameraImageCfg"; }
    FieldList Fields() const override;

private:
    QVector<CZRCameraImageChnCfg> m_channels;
};
