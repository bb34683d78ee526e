/*
 * Keeps up to MaxCameras found cameras and dumps each as one line keyed by its MAC text, holding
 * address, port, protocol, model and channel count. Two cameras with the same MAC text give two
 * entries with the same key.
 */
#include "sdk/config/CZRSearchIPCInfo.h"

bool CZRSearchIPCInfo::AddIPCInfo(const CZRIPCInfo &info)
{
    if (m_cameras.size() >= MaxCameras)
        return false;
    m_cameras.append(info);
    return true;
}

IZRConfig::FieldList CZRSearchIPCInfo::Fields() const
{
    FieldList fields;
    for (const CZRIPCInfo &c : m_cameras)
        fields.append({c.GetMac(), QStringLiteral("%1:%2 protocol %3 %4 channels %5")
                                       .arg(c.GetIP())
                                       .arg(c.GetPort())
                                       .arg(c.GetProtocolType())
                                       .arg(c.GetModel())
                                       .arg(c.GetChannelCount())});
    return fields;
}
