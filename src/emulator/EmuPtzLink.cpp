/*
 * Serves each channel's PTZ connection settings as a stored per-channel config. defaultPtzLink
 * builds a channel's first value from the profile's "ptzLink" object, with that channel's own
 * entry laid over it. keepPtzLink carries the device's offered links, protocols and serial lists
 * from the held value into a written one. checkPtzLink accepts a write only when its chosen link,
 * protocol and serial values are among those offered. linkRows registers the get and set pair
 * under PtzRight.
 */
#include "emulator/EmuPtz.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Emu {
namespace Ptz {

namespace {

using L = CZRChannelPTZCfg;

// What a profile's "ptzLink" leaves out: local and RS-485 links, two protocols and the usual
// serial values.
constexpr unsigned DefaultLinkMask = (1u << L::Local) | (1u << L::Rs485);
// Used when the profile gives no protocol names at all, or an empty list of them.
const char *const kDefaultProtocols[] = {"PTZ-A", "PTZ-B"};
// Indexed by L::SerialList, so these keys, kDefaultSerial and kPreferredSerial must stay in the
// order of that enumeration.
const char *const kSerialKeys[L::SerialListCount] = {"baudRates", "dataBits", "stopBits", "parity"};
const QVector<int> kDefaultSerial[L::SerialListCount] = {
    {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200}, {5, 6, 7, 8}, {1, 2}, {0, 1, 2}};
// The value a new channel starts with, where the list offers it.
const int kPreferredSerial[L::SerialListCount] = {9600, 8, 1, 0};

// A value that is not an array gives the fallback, but an empty array gives an empty list, and
// elements that are not numbers become 0.
QVector<int> intList(const QJsonValue &v, const QVector<int> &fallback)
{
    if (!v.isArray())
        return fallback;
    QVector<int> out;
    for (const QJsonValue &e : v.toArray())
        out << e.toInt();
    return out;
}

// The profile's settings for a channel: the common ones with the channel's own entry over them.
QJsonObject linkProfile(const Profile &p, int channel)
{
    const QJsonObject link = p.json.value(QStringLiteral("ptzLink")).toObject();
    QJsonObject merged = link;
    // An entry whose "channel" is missing reads as -1 and matches no channel; several entries for
    // one channel are applied in order, so the last one wins for a key they share.
    for (const QJsonValue &v : link.value(QStringLiteral("channels")).toArray()) {
        const QJsonObject own = v.toObject();
        if (own.value(QStringLiteral("channel")).toInt(-1) != channel)
            continue;
        for (auto it = own.begin(); it != own.end(); ++it)
            merged.insert(it.key(), it.value());
    }
    return merged;
}

IZRConfig *defaultPtzLink(const Profile &p, int channel)
{
    auto *cfg = new L(channel);
    const QJsonObject link = linkProfile(p, channel);
    cfg->SetLinkMask(unsigned(link.value(QStringLiteral("mask")).toInt(int(DefaultLinkMask))));
    QStringList protocols;
    for (const QJsonValue &v : link.value(QStringLiteral("protocols")).toArray())
        protocols << v.toString();
    if (protocols.isEmpty())
        for (const char *name : kDefaultProtocols)
            protocols << QLatin1String(name);
    cfg->SetPTZProtocols(protocols);
    for (int l = 0; l < L::SerialListCount; ++l) {
        const auto list = L::SerialList(l);
        cfg->SetOffered(list, intList(link.value(QLatin1String(kSerialKeys[l])), kDefaultSerial[l]));
    }
    // The first link the channel offers, its first protocol, the usual serial values, and the
    // address of its own number.
    for (int t = 0; t < L::LinkTypeCount; ++t)
        if (cfg->OffersLinkType(t)) {
            // With no link type offered (mask 0) this never runs, and the link type stays as the
            // new L set it.
            cfg->SetLinkType(t);
            break;
        }
    // Keeps the preferred value when the list offers it or offers nothing, else takes the list's
    // first entry: baud rates {1200, 2400} give 1200, {4800, 9600} give 9600, and an empty list
    // gives 9600.
    const auto pick = [cfg](L::SerialList list) {
        const QVector<int> &offered = cfg->Offered(list);
        return offered.contains(kPreferredSerial[list]) || offered.isEmpty() ? kPreferredSerial[list] : offered.first();
    };
    cfg->SetBaudRate(pick(L::BaudRates));
    cfg->SetDataBits(pick(L::DataBitsList));
    cfg->SetStopBits(pick(L::StopBitsList));
    cfg->SetParity(pick(L::ParityList));
    // Channel 0 gets address 1 and channel 4 gets address 5, clamped into the config's address
    // range.
    cfg->SetAddress(qBound(L::AddressRange.min, channel + 1, L::AddressRange.max));
    return cfg;
}

// The offered links, protocols and serial values are the device's own.
void keepPtzLink(L &next, const L &held)
{
    // Only the offers are copied; the written link type, protocol, serial values and address stay
    // as the write sent them.
    next.SetLinkMask(held.GetLinkMask());
    QStringList protocols;
    for (int i = 0; i < held.GetPTZProtocolCount(); ++i)
        protocols << held.GetPTZProtocol(i);
    next.SetPTZProtocols(protocols);
    for (int l = 0; l < L::SerialListCount; ++l)
        next.SetOffered(L::SerialList(l), held.Offered(L::SerialList(l)));
}

int checkPtzLink(const CommandContext &, const L &cfg)
{
    // The protocol is an index into the protocol names, so with two names only 0 and 1 pass; after
    // that each serial value must appear in its own offered list.
    if (!cfg.InRange() || !cfg.OffersLinkType(cfg.GetLinkType()) || cfg.GetProtocol() < 0
        || cfg.GetProtocol() >= cfg.GetPTZProtocolCount())
        return ZR_ERR_BAD_ARGUMENT;
    for (int l = 0; l < L::SerialListCount; ++l)
        if (!cfg.Offers(L::SerialList(l), cfg.SerialValue(L::SerialList(l))))
            return ZR_ERR_BAD_ARGUMENT;
    return ZR_OK;
}

// The longest protocol names in the fullest lists.
void hostilePtzLink(IZRConfig &out)
{
    // The cast assumes the output is a CZRChannelPTZCfg, the type linkRows registers this filler
    // for. It writes four times the protocol limit of 2000-character names, sets every link bit
    // and fills each serial list to four times its limit.
    auto &cfg = static_cast<L &>(out);
    QStringList names;
    for (int i = 0; i < L::MaxProtocols * 4; ++i)
        names << QString(2000, QLatin1Char('W'));
    cfg.SetPTZProtocols(names);
    cfg.SetLinkMask(~0u);
    for (int l = 0; l < L::SerialListCount; ++l) {
        QVector<int> values;
        for (int v = 0; v < L::MaxSerialValues * 4; ++v)
            values << v;
        cfg.SetOffered(L::SerialList(l), values);
    }
}

} // namespace

QVector<CommandRow> linkRows()
{
    RowList list;
    // Per channel, each command needing PtzRight; the builder attaches the defaults, carry-over,
    // check and hostile filler to the stored pair.
    list << stored<L>(ZR_CMD_GET_CHANNELPTZ, ZR_CMD_SET_CHANNELPTZ)
                .perChannel()
                .right(PtzRight)
                .defaults(defaultPtzLink)
                .keep(keepPtzLink)
                .validate(checkPtzLink)
                .hostile(hostilePtzLink);
    return list.rows();
}

} // namespace Ptz
} // namespace Emu
