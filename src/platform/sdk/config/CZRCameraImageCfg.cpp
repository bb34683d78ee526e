/*
 * Keeps the image settings of each channel and flattens them into field rows. A channel holds six
 * picture records, indexed by image mode and half of the day, plus its fill-light timetable. The
 * device-wide value is a list of channels found by channel number. Setting a channel replaces the
 * entry with that number, or appends a new one while fewer than MaxChannels are held. Fields puts
 * "ch<channel>." before each of a channel's rows.
 */
#include "sdk/config/CZRCameraImageCfg.h"

CZRImageInfo &CZRCameraImageChnCfg::GetImageInfo(int imageMode, int dayNightMode)
{
    // The record index is imageMode * 2 + dayNightMode: mode 1 at night gives 1 * 2 + 1 = 3, the
    // regular mode's night record.
    if (imageMode < 0 || imageMode >= ModeCount || dayNightMode < Day || dayNightMode > Night)
        return m_infos[0];
    return m_infos[size_t(imageMode * 2 + dayNightMode)];
}

const CZRImageInfo &CZRCameraImageChnCfg::GetImageInfo(int imageMode, int dayNightMode) const
{
    return const_cast<CZRCameraImageChnCfg *>(this)->GetImageInfo(imageMode, dayNightMode);
}

void CZRCameraImageChnCfg::clone(const CZRCameraImageChnCfg &other)
{
    // The whole-object assignment below also copies the other channel's number, so this one is
    // kept aside and put back afterwards.
    const int channel = m_channel;
    *this = other;
    m_channel = channel;
}

bool CZRCameraImageChnCfg::operator==(const CZRCameraImageChnCfg &o) const
{
    return m_channel == o.m_channel && SameFields(o) && m_infos == o.m_infos && m_schedule == o.m_schedule;
}

IZRConfig::FieldList CZRCameraImageChnCfg::Fields() const
{
    FieldList f{{QStringLiteral("channel"), QString::number(m_channel)}};
    AppendFields(f);
    // Records are written in index order as info0. to info5., so info3 holds mode 1's night
    // record.
    for (int i = 0; i < int(m_infos.size()); ++i)
        m_infos[size_t(i)].AppendFields(f, QStringLiteral("info%1.").arg(i));
    m_schedule.AppendFields(f, QStringLiteral("schedule"));
    return f;
}

CZRCameraImageChnCfg *CZRCameraImageCfg::GetCameraImageChnCfgByChannelNo(int channel)
{
    for (CZRCameraImageChnCfg &c : m_channels)
        if (c.GetChannel() == channel)
            return &c;
    return nullptr;
}

const CZRCameraImageChnCfg *CZRCameraImageCfg::GetCameraImageChnCfgByChannelNo(int channel) const
{
    return const_cast<CZRCameraImageCfg *>(this)->GetCameraImageChnCfgByChannelNo(channel);
}

bool CZRCameraImageCfg::SetCameraImageChnCfg(const CZRCameraImageChnCfg &cfg)
{
    // A channel already held is overwritten in place, so the list never holds two entries for one
    // number; only new channels count against MaxChannels.
    if (CZRCameraImageChnCfg *held = GetCameraImageChnCfgByChannelNo(cfg.GetChannel())) {
        *held = cfg;
        return true;
    }
    if (m_channels.size() >= MaxChannels)
        return false;
    m_channels.append(cfg);
    return true;
}

IZRConfig::FieldList CZRCameraImageCfg::Fields() const
{
    FieldList f;
    for (const CZRCameraImageChnCfg &c : m_channels)
        for (const auto &cf : c.Fields())
            f.append({QStringLiteral("ch%1.%2").arg(c.GetChannel()).arg(cf.first), cf.second});
    return f;
}
