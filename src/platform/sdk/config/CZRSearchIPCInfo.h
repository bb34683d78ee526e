#pragma once

#include "sdk/config/IZRConfig.h"

#include <QVector>

// A camera that answered the recorder's search on its network.
class CZRIPCInfo
{
public:
    static constexpr int WlanInterface = 5; // the interface kind of a wireless link
    static constexpr int MaxTextLength = 64;

    const QString &GetIP() const { return m_ip; }
    void SetIP(const QString &ip) { m_ip = ip.left(15); }
    int GetPort() const { return m_port; }
    void SetPort(int port) { m_port = port; }
    int GetProtocolType() const { return m_protocol; }
    void SetProtocolType(int type) { m_protocol = type; }
    const QString &GetModel() const { return m_model; }
    void SetModel(const QString &model) { m_model = model.left(MaxTextLength); }
    // The camera's hardware identifier (its MAC address as text).
    const QString &GetMac() const { return m_mac; }
    void SetMac(const QString &mac) { m_mac = mac.left(MaxTextLength); }
    const QString &GetSubnetMask() const { return m_mask; }
    void SetSubnetMask(const QString &mask) { m_mask = mask.left(15); }
    const QString &GetGateway() const { return m_gateway; }
    void SetGateway(const QString &gateway) { m_gateway = gateway.left(15); }
    // The recorder's interface the camera was found on: its kind and its 0-based number.
    int GetNetInterfaceType() const { return m_interfaceType; }
    void SetNetInterfaceType(int type) { m_interfaceType = type; }
    int GetNetInterfaceIndex() const { return m_interfaceIndex; }
    void SetNetInterfaceIndex(int index) { m_interfaceIndex = index; }
    bool IsFisheye() const { return m_fisheye; }
    void SetFisheye(bool fisheye) { m_fisheye = fisheye; }
    int GetChannelCount() const { return m_channels; }
    void SetChannelCount(int count) { m_channels = count; }

    bool operator==(const CZRIPCInfo &o) const
    {
        return m_ip == o.m_ip && m_port == o.m_port && m_protocol == o.m_protocol && m_model == o.m_model
            && m_mac == o.m_mac && m_mask == o.m_mask && m_gateway == o.m_gateway
            && m_interfaceType == o.m_interfaceType && m_interfaceIndex == o.m_interfaceIndex
            && m_fisheye == o.m_fisheye && m_channels == o.m_channels;
    }

private:
    QString m_ip, m_model, m_mac, m_mask, m_gateway;
    int m_port = 0;
    int m_protocol = 0;
    int m_interfaceType = 0;
    int m_interfaceIndex = 0;
    bool m_fisheye = false;
    int m_channels = 1;
};

// The cameras a search found (command 85), or the cameras to give addresses in the recorder's
// network (command 86).
class CZRSearchIPCInfo final : public ZRConfigValue<CZRSearchIPCInfo, ZR_CFG_SEARCH_IPC>
{
public:
    static constexpr int MaxCameras = 256;

    int GetIPCCount() const { return m_cameras.size(); }
    // Camera i, or nullptr outside the list.
    const CZRIPCInfo *GetIPCInfo(int i) const { return i >= 0 && i < m_cameras.size() ? &m_cameras.at(i) : nullptr; }
    CZRIPCInfo *GetIPCInfo(int i) { return i >= 0 && i < m_cameras.size() ? &m_cameras[i] : nullptr; }
    // Appends a camera; false when the list is full.
    bool AddIPCInfo(const CZRIPCInfo &info);
    void Clear() { m_cameras.clear(); }

    bool operator==(const CZRSearchIPCInfo &o) const { return m_cameras == o.m_cameras; }
    const char *GetTypeName() const override { return "CZRSearchIPCInfo"; }
    FieldList Fields() const override;

private:
    QVector<CZRIPCInfo> m_cameras;
};
