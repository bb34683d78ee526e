#pragma once

#include "sdk/config/ZRFields.h"

#include <QStringList>
#include <QVector>

#include <array>

// How a recorder talks to the pan-tilt-zoom head of one channel: the link (offered as a bit
// mask), the control protocol (an index into the device's list of protocol names), the serial
// line (each value one of the device's offered values) and the head's address.
#define CZR_CHANNELPTZ_FIELDS(FIELD, RANGED)                                                                           \
    RANGED(int, LinkType, linkType, 0, 0, 4)                                                                           \
    FIELD(int, Protocol, protocol, 0)                                                                                  \
    FIELD(int, BaudRate, baudRate, 9600)                                                                               \
    FIELD(int, DataBits, dataBits, 8)                                                                                  \
    FIELD(int, StopBits, stopBits, 1)                                                                                  \
    FIELD(int, Parity, parity, 0)                                                                                      \
    RANGED(int, Address, address, 1, 0, 255)

class CZRChannelPTZCfg final : public ZRConfigValue<CZRChannelPTZCfg, ZR_CFG_CHANNEL_PTZ>
{
public:
    // Link types; type t is offered when bit (1 << t) of the mask is set.
    enum LinkType : int { Local = 0, Network = 1, Rs485 = 2, Coaxial = 3, Rs485Second = 4, LinkTypeCount = 5 };
    // The serial values the device offers, one list each.
    enum SerialList : int { BaudRates = 0, DataBitsList = 1, StopBitsList = 2, ParityList = 3, SerialListCount = 4 };
    // Capacities of the device's lists and of a protocol name (bytes).
    static constexpr int MaxProtocols = 64;
    static constexpr int ProtocolNameBytes = 32;
    static constexpr int MaxSerialValues = 16;

    ZR_DECLARE_FIELDS(CZR_CHANNELPTZ_FIELDS)

    explicit CZRChannelPTZCfg(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }

    unsigned GetLinkMask() const { return m_linkMask; }
    void SetLinkMask(unsigned mask) { m_linkMask = mask & ((1u << LinkTypeCount) - 1); }
    bool OffersLinkType(int type) const { return type >= 0 && type < LinkTypeCount && (m_linkMask >> type) & 1u; }
    // Whether a link type runs over the serial line (its baud rate, data bits, stop bits and
    // parity matter).
    static bool IsSerialLink(int type) { return type == Local || type == Rs485 || type == Rs485Second; }

    int GetPTZProtocolCount() const { return m_protocols.size(); }
    // The name of protocol i; empty beyond the list.
    QString GetPTZProtocol(int i) const { return m_protocols.value(i); }
    // Keeps at most MaxProtocols names, each within its field.
    void SetPTZProtocols(const QStringList &names);
    // The index of the protocol with this name, or -1.
    int FindPTZProtocol(const QString &name) const { return name.isEmpty() ? -1 : int(m_protocols.indexOf(name)); }

    const QVector<int> &Offered(SerialList list) const { return m_offered[size_t(list)]; }
    // Keeps at most MaxSerialValues values.
    void SetOffered(SerialList list, const QVector<int> &values) { m_offered[size_t(list)] = values.mid(0, MaxSerialValues); }
    bool Offers(SerialList list, int value) const { return Offered(list).contains(value); }
    // The chosen value of a serial list's field.
    int SerialValue(SerialList list) const;

    bool operator==(const CZRChannelPTZCfg &o) const
    {
        return m_channel == o.m_channel && m_linkMask == o.m_linkMask && m_protocols == o.m_protocols
            && m_offered == o.m_offered && SameFields(o);
    }
    const char *GetTypeName() const override { return "CZRChannelPTZCfg"; }
    FieldList Fields() const override;

private:
    int m_channel;
    unsigned m_linkMask = 1u << Local;
    QStringList m_protocols;
    std::array<QVector<int>, SerialListCount> m_offered;
};
