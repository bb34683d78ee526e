#pragma once

#include "sdk/config/ZRFields.h"

#include <QVector>

// One remote (IP) channel of a recorder: the camera it is bound to and how the recorder logs in
// to it. An empty address frees the channel.
#define CZR_SINGLECHN_FIELDS(FIELD, RANGED)                                                                            \
    FIELD(bool, Enable, enable, true)                                                                                  \
    RANGED(int, Port, port, 80, 1, 65535)                                                                              \
    FIELD(int, ProtocolType, protocolType, 0)                                                                          \
    RANGED(int, RemoteChannel, remoteChannel, 0, 0, 255)                                                               \
    RANGED(int, SyncTimeMode, syncTimeMode, 0, 0, 3)                                                                   \
    RANGED(int, AddType, addType, 1, 0, 1)

class CZRSingleChnSetting
{
public:
    // How the recorder sets the camera's clock.
    enum SyncTime : int { SyncDisabled = 0, SyncUtc = 1, SyncLocal = 2, SyncUtcZone = 3 };
    // How the camera was added: found by plug and play, or typed in.
    enum AddTypeValue : int { AddByUpnp = 0, AddManually = 1 };
    static constexpr int MaxAddressLength = 15;     // dotted IPv4
    static constexpr int MaxUserNameBytes = 32;
    static constexpr int MaxPasswordBytes = 32;
    static constexpr int MaxStreamAddressLength = 128;

    ZR_DECLARE_FIELDS(CZR_SINGLECHN_FIELDS)

    const QString &GetIP() const { return m_ip; }
    void SetIP(const QString &ip) { m_ip = ip.left(MaxAddressLength); }
    bool IsFree() const { return m_ip.isEmpty(); }
    const QString &GetDeviceUserName() const { return m_user; }
    void SetDeviceUserName(const QString &name) { m_user = fitText(name, MaxUserNameBytes); }
    const ZRSecret &GetDevicePassword() const { return m_password; }
    void SetDevicePassword(const ZRSecret &password) { m_password = ZRSecret(fitText(password.text(), MaxPasswordBytes)); }
    // The stream addresses of an RTSP source (protocol type 3).
    void SetRTSPStream(const QString &main, const QString &sub)
    {
        m_rtspMain = main.left(MaxStreamAddressLength);
        m_rtspSub = sub.left(MaxStreamAddressLength);
    }
    const QString &GetRTSPMainParam() const { return m_rtspMain; }
    const QString &GetRTSPSubParam() const { return m_rtspSub; }
    void SetRTSPMainParam(const QString &main) { m_rtspMain = main.left(MaxStreamAddressLength); }
    void SetRTSPSubParam(const QString &sub) { m_rtspSub = sub.left(MaxStreamAddressLength); }
    const QString &GetAgencyAddress() const { return m_agency; }
    void SetAgencyAddress(const QString &address) { m_agency = address.left(MaxStreamAddressLength); }

    bool operator==(const CZRSingleChnSetting &o) const;
    bool operator!=(const CZRSingleChnSetting &o) const { return !(*this == o); }
    void AppendAll(IZRConfig::FieldList &fields, const QString &prefix) const;

private:
    // The longest prefix whose UTF-8 form fits a fixed device field.
    static QString fitText(const QString &text, int maxBytes);

    QString m_ip;
    QString m_user;
    ZRSecret m_password;
    QString m_rtspMain, m_rtspSub;
    QString m_agency;
};

// A protocol the recorder speaks with cameras.
struct CZRChnProtocol
{
    static constexpr int RtspType = 3; // a plain RTSP source: its stream addresses are typed in
    static constexpr int MaxNameLength = 32;

    int type = 0;
    QString name;
    bool allTimeSyncModes = false; // offers local time and UTC with zone besides UTC
    bool operator==(const CZRChnProtocol &o) const
    {
        return type == o.type && name == o.name && allTimeSyncModes == o.allTimeSyncModes;
    }
};

// The IP channel table of a recorder (commands 83 and 84). A read returns every channel; a write
// carries the table with the channel field naming the one channel it is about, or -1 for the
// whole table. The protocols, the plug-and-play offer and the bandwidth figures are the
// recorder's own.
class CZRChannelSetting final : public ZRConfigValue<CZRChannelSetting, ZR_CFG_CHANNEL_SETTING>
{
public:
    static constexpr int MaxChannels = 256;
    static constexpr int MaxProtocols = 16;

    explicit CZRChannelSetting(int channel = -1) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }

    int GetChannelCount() const { return m_channels.size(); }
    void SetChannelCount(int count) { m_channels.resize(qBound(0, count, int(MaxChannels))); }
    // Channel ch's setting, or nullptr outside the table.
    const CZRSingleChnSetting *GetSingleChnSetting(int ch) const
    {
        return ch >= 0 && ch < m_channels.size() ? &m_channels.at(ch) : nullptr;
    }
    CZRSingleChnSetting *GetSingleChnSetting(int ch) { return ch >= 0 && ch < m_channels.size() ? &m_channels[ch] : nullptr; }
    // The first channel without a camera at or after `from`, or -1.
    int NextFreeChannel(int from = 0) const;

    const QVector<CZRChnProtocol> &GetProtocols() const { return m_protocols; }
    void AddProtocol(const CZRChnProtocol &protocol);
    void ClearProtocols() { m_protocols.clear(); }
    // The protocol of a type value, or nullptr when the recorder does not speak it.
    const CZRChnProtocol *FindProtocol(int type) const;

    bool GetUpnpOffered() const { return m_upnpOffered; }
    void SetUpnpOffered(bool offered) { m_upnpOffered = offered; }

    // Bandwidth in Mbit/s: coming in from the cameras, going out to clients, left for clients.
    int GetBandwidthIn() const { return m_bandwidthIn; }
    int GetBandwidthOut() const { return m_bandwidthOut; }
    int GetFreeBandwidthOut() const { return m_freeBandwidthOut; }
    void SetBandwidth(int in, int out, int freeOut)
    {
        m_bandwidthIn = in;
        m_bandwidthOut = out;
        m_freeBandwidthOut = freeOut;
    }

    bool operator==(const CZRChannelSetting &o) const;
    const char *GetTypeName() const override { return "CZRChannelSetting"; }
    void VisitSecrets(const std::function<void(ZRSecret &)> &visit) override
    {
        for (CZRSingleChnSetting &c : m_channels) {
            ZRSecret secret = c.GetDevicePassword();
            visit(secret);
            c.SetDevicePassword(secret);
        }
    }
    FieldList Fields() const override;

private:
    int m_channel;
    QVector<CZRSingleChnSetting> m_channels;
    QVector<CZRChnProtocol> m_protocols;
    bool m_upnpOffered = false;
    int m_bandwidthIn = 0, m_bandwidthOut = 0, m_freeBandwidthOut = 0;
};
