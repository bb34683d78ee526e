/*
 * Stores one channel's main and sub stream resolutions behind a stream selector. It also keeps a
 * list of channel statuses capped at MaxChannels and dumps each as one text line keyed by its
 * 1-based position.
 */
#include "sdk/config/CZRRecordStatusCfg.h"

bool CZRChannelRecordStatus::GetResolution(int stream, CZRResolutionInfo *info) const
{
    if (stream != MainStream && stream != SubStream)
        return false;
    // A null info still returns true, so callers can test whether a stream exists without reading
    // its size.
    if (info)
        *info = stream == MainStream ? m_main : m_sub;
    return true;
}

void CZRChannelRecordStatus::SetResolution(int stream, const CZRResolutionInfo &info)
{
    if (stream == MainStream)
        m_main = info;
    else if (stream == SubStream)
        m_sub = info;
}

bool CZRRecordStatusCfg::AddChannel(const CZRChannelRecordStatus &status)
{
    if (m_channels.size() >= MaxChannels)
        return false;
    m_channels.append(status);
    return true;
}

IZRConfig::FieldList CZRRecordStatusCfg::Fields() const
{
    FieldList fields;
    for (int i = 0; i < m_channels.size(); ++i) {
        const CZRChannelRecordStatus &c = m_channels.at(i);
        CZRResolutionInfo main;
        // The result is not checked because MainStream is always accepted; a size the device never
        // gave prints as 0x0.
        c.GetResolution(CZRChannelRecordStatus::MainStream, &main);
        // Keys are 1-based, so the first channel's line is keyed "1"; a frame rate the device does
        // not report shows as "-1fps".
        fields.append({QString::number(i + 1), QStringLiteral("state %1 stream %2 %3fps %4kbps %5x%6 redundant %7")
                                                   .arg(c.GetRecordState())
                                                   .arg(c.GetStreamType())
                                                   .arg(c.GetFrameRate())
                                                   .arg(c.GetBitRate())
                                                   .arg(main.GetWidth())
                                                   .arg(main.GetHeight())
                                                   .arg(c.GetRedundancy() ? 1 : 0)});
    }
    return fields;
}
