/*
 * Builds the command rows for the recorder's auxiliary outputs, device mode, analog channel modes
 * and three smart channel records. Each record is a stored pair whose defaults come from a section
 * of the profile JSON. Its keep step merges a write with what the device holds, so parts the
 * device owns survive. Its validate step accepts or refuses the merged record, and its hostile
 * filler sets extreme values. Every row is wrapped so a device whose profile lacks the ability
 * refuses it. The device mode and channel mode writes restart the device when they change its
 * settings, while the smart channel writes share a pending flag so the device restarts once, at
 * the human body record.
 */
#include "emulator/EmuChannelModes.h"

#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"

#include <QJsonArray>
#include <QJsonObject>

#include <climits>

namespace Emu {

namespace {

// Channel modes and smart channels are channel settings.
constexpr int ChannelModeRight = 22;

// True when the profile's optional function abilities (ZRFUNCTION_OPTIONAL) list the ability;
// every row built here is gated on this check.
bool hasAbility(const Profile &p, int ability)
{
    return p.abilities[ZRFUNCTION_OPTIONAL].contains(ability);
}

// A missing key, or one that is not an object, gives an empty object, so every lookup in it falls
// back to its default.
QJsonObject section(const Profile &p, const char *name)
{
    return p.json.value(QLatin1String(name)).toObject();
}

// Turns a JSON list of 0-based channels into a bit mask: [0, 2] gives 0b101 (5); duplicates set
// the same bit again, and anything negative, non-integer or at or beyond MaxChannels adds nothing.
quint64 channelMask(const QJsonArray &channels)
{
    quint64 mask = 0;
    for (const QJsonValue &v : channels) {
        // A non-integer entry becomes -1 and is dropped by the range check.
        const int c = v.toInt(-1);
        if (c >= 0 && c < CZRAAuxoutInfo::MaxChannels)
            mask |= quint64(1) << c;
    }
    return mask;
}

// Non-integer entries become 0, since toInt() defaults to 0.
QVector<int> intList(const QJsonArray &values)
{
    QVector<int> list;
    for (const QJsonValue &v : values)
        list.append(v.toInt());
    return list;
}

// --- auxiliary outputs --------------------------------------------------------------------------

IZRConfig *defaultAuxOutputs(const Profile &p, int)
{
    auto *cfg = new CZRCVBSCfg;
    const QJsonObject aux = section(p, "auxOutputs");
    // Every channel of the device: with 4 channels (1 << 4) - 1 = 0xF; at or above MaxChannels all
    // 64 bits are set, which also keeps the shift below 64.
    const quint64 all = p.channelCount() >= CZRAAuxoutInfo::MaxChannels ? ~quint64(0)
                                                                        : (quint64(1) << p.channelCount()) - 1;
    for (const QJsonValue &v : aux.value(QStringLiteral("outputs")).toArray()) {
        const QJsonObject o = v.toObject();
        CZRAAuxoutInfo info;
        info.SetOutType(o.value(QStringLiteral("type")).toInt());
        info.SetName(o.value(QStringLiteral("name")).toString());
        info.SetConfigurable(o.value(QStringLiteral("configurable")).toBool(true));
        // An interval the profile leaves out is the lowest of IntervalRange.
        info.SetInterval(o.value(QStringLiteral("interval")).toInt(CZRAAuxoutInfo::IntervalRange.min));
        // An output without "channels" offers every channel; "channels": [] offers none.
        info.SetAllowedMask(o.contains(QStringLiteral("channels")) ? channelMask(o.value(QStringLiteral("channels")).toArray())
                                                                   : all);
        // Chosen channels that the output does not allow are dropped, so the held record never
        // selects outside its allowed mask.
        info.SetSelectMask(channelMask(o.value(QStringLiteral("chosen")).toArray()) & info.GetAllowedMask());
        cfg->AddAuxout(info);
    }
    // A missing or empty "outputs" list gives one output, type 1 named CVBS, allowing every
    // channel and selecting none.
    if (cfg->GetAuxoutCount() == 0) {
        CZRAAuxoutInfo info;
        info.SetOutType(1);
        info.SetName(QStringLiteral("CVBS"));
        info.SetAllowedMask(all);
        cfg->AddAuxout(info);
    }
    // "selected" defaults to the first output's type; an output exists here because of the
    // fallback above.
    cfg->SetSelectedOutput(aux.value(QStringLiteral("selected")).toInt(cfg->GetAuxoutInfoByIndex(0)->GetOutType()));
    return cfg;
}

// The outputs, their names and masks are the device's own; an output that cannot be configured
// stays as it is whatever was sent for it.
void keepAuxOutputs(CZRCVBSCfg &next, const CZRCVBSCfg &held)
{
    // Starts from the held copy, so outputs the write adds are dropped and each output's type,
    // name, configurability and allowed mask stay the device's.
    CZRCVBSCfg kept = held;
    // The selected output is taken as sent, even a type no output has; checkAuxOutputs refuses
    // such a type.
    kept.SetSelectedOutput(next.GetSelectedOutput());
    for (int i = 0; i < kept.GetAuxoutCount(); ++i) {
        CZRAAuxoutInfo *out = kept.GetAuxoutInfoByIndex(i);
        // Sent outputs are matched to held ones by output type, not by position; a held output the
        // write omits keeps its interval and selection.
        const CZRAAuxoutInfo *sent = next.GetAuxoutInfoByOutType(out->GetOutType());
        if (!sent || !out->IsConfigurable())
            continue;
        out->SetInterval(sent->GetInterval());
        out->SetSelectMask(sent->GetSelectMask());
    }
    next = kept;
}

// Refuses when no output has the selected type, when any interval falls outside IntervalRange, or
// when any selection leaves the allowed mask: allowed 0xF with selection 0x11 gives 0x11 & ~0xF =
// 0x10, which is refused.
int checkAuxOutputs(const CommandContext &, const CZRCVBSCfg &cfg)
{
    if (!cfg.GetAuxoutInfoByOutType(cfg.GetSelectedOutput()))
        return ZR_ERR_BAD_ARGUMENT;
    for (int i = 0; i < cfg.GetAuxoutCount(); ++i) {
        const CZRAAuxoutInfo *out = cfg.GetAuxoutInfoByIndex(i);
        if (!CZRAAuxoutInfo::IntervalRange.contains(out->GetInterval())
            || (out->GetSelectMask() & ~out->GetAllowedMask()))
            return ZR_ERR_BAD_ARGUMENT;
    }
    return ZR_OK;
}

// The fullest list, each output offering every channel, with values no output takes.
void hostileAuxOutputs(IZRConfig &out)
{
    // Replaces whatever the record held, then adds twice MaxOutputs outputs with types counting
    // down from INT_MAX, 2000-character names, an INT_MIN interval and every channel allowed and
    // selected; -1 as the selected output matches none of these types.
    auto &cfg = static_cast<CZRCVBSCfg &>(out);
    cfg = CZRCVBSCfg();
    for (int i = 0; i < CZRCVBSCfg::MaxOutputs * 2; ++i) {
        CZRAAuxoutInfo info;
        info.SetOutType(INT_MAX - i);
        info.SetName(QString(2000, QLatin1Char('W')));
        info.SetInterval(INT_MIN);
        info.SetAllowedMask(~quint64(0));
        info.SetSelectMask(~quint64(0));
        cfg.AddAuxout(info);
    }
    cfg.SetSelectedOutput(-1);
}

// --- device mode --------------------------------------------------------------------------------

IZRConfig *defaultDeviceMode(const Profile &p, int)
{
    auto *cfg = new CZRDeviceModeCfg;
    const QJsonObject mode = section(p, "deviceMode");
    // Without a "deviceMode" section the mask offers record-first and playback-first, and the mode
    // is record-first.
    cfg->SetModeMask(mode.value(QStringLiteral("mask")).toInt(CZRDeviceModeCfg::RecordFirst | CZRDeviceModeCfg::PlaybackFirst));
    cfg->SetMode(mode.value(QStringLiteral("mode")).toInt(CZRDeviceModeCfg::RecordFirst));
    return cfg;
}

void keepDeviceMode(CZRDeviceModeCfg &next, const CZRDeviceModeCfg &held)
{
    // Only the mode comes from a write; the mask of offered modes stays the device's.
    next.SetModeMask(held.GetModeMask());
}

int checkDeviceMode(const CommandContext &, const CZRDeviceModeCfg &cfg)
{
    // The sent mode must be one that Offers accepts, or the write is refused.
    return cfg.Offers(cfg.GetMode()) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

void hostileDeviceMode(IZRConfig &out)
{
    auto &cfg = static_cast<CZRDeviceModeCfg &>(out);
    // An INT_MIN mode and a mask of -1, with every bit set.
    cfg.SetMode(INT_MIN);
    cfg.SetModeMask(-1);
}

// --- channel modes ------------------------------------------------------------------------------

IZRConfig *defaultChannelModes(const Profile &p, int)
{
    auto *cfg = new CZRChnModeCfgEx;
    const QJsonObject modes = section(p, "channelModes");
    cfg->SetAnalogCount(p.analogChannels);
    cfg->SetDigitCount(p.digitalChannels);
    // Resolution types offered to every analog channel that has no list of its own; an empty or
    // missing list becomes {14, 10}.
    QVector<int> offered = intList(modes.value(QStringLiteral("offered")).toArray());
    if (offered.isEmpty())
        offered = {14, 10};
    // With "ipInPlace" true or missing, the IP-channel type is appended to the shared list; a
    // channel with its own "offered" list replaces the whole shared list, IP type included.
    if (modes.value(QStringLiteral("ipInPlace")).toBool(true))
        offered.append(CZRChnModeCfgEx::IpChannel);
    QVector<CZRSettingType> protocols;
    // Each protocol is a [type, "name"] pair; a missing element reads as 0 or an empty name.
    for (const QJsonValue &v : modes.value(QStringLiteral("protocols")).toArray())
        protocols.append({v.toArray().at(0).toInt(), v.toArray().at(1).toString()});
    // Without protocols the device offers types 0, 1 and 2, named AHD, TVI and CVI.
    if (protocols.isEmpty())
        protocols = {{0, QStringLiteral("AHD")}, {1, QStringLiteral("TVI")}, {2, QStringLiteral("CVI")}};
    cfg->SetSettingTypes(protocols);
    // The section's protocol defaults to the first protocol's type.
    const int protocol = modes.value(QStringLiteral("protocol")).toInt(protocols.first().type);
    const QJsonArray channels = modes.value(QStringLiteral("channels")).toArray();
    for (int c = 0; c < cfg->GetAnalogCount(); ++c) {
        QJsonObject own;
        // The last entry naming a channel wins when several name the same channel; a channel no
        // entry names uses the section's values.
        for (const QJsonValue &v : channels)
            if (v.toObject().value(QStringLiteral("channel")).toInt(-1) == c)
                own = v.toObject();
        const CZRSupportMode support{own.contains(QStringLiteral("offered"))
                                         ? intList(own.value(QStringLiteral("offered")).toArray())
                                         : offered};
        cfg->SetAnalogResolution(c, support);
        CZRChannelMode mode;
        // The resolution falls back from the channel's own, to the section's "resolution", to the
        // first offered type: with the default list {14, 10} and neither set, it is 14.
        mode.resolution = own.value(QStringLiteral("resolution"))
                              .toInt(modes.value(QStringLiteral("resolution")).toInt(support.GetType(0)));
        mode.protocol = own.value(QStringLiteral("protocol")).toInt(protocol);
        cfg->SetChannelMode(c, mode);
    }
    // IP channels always offer types 14, 17 and 19, whatever the profile says.
    for (int c = 0; c < cfg->GetDigitCount(); ++c)
        cfg->SetDigitResolution(c, CZRSupportMode{{14, 17, 19}});
    return cfg;
}

// Only the channel modes are the operator's; what the channels offer is the device's.
void keepChannelModes(CZRChnModeCfgEx &next, const CZRChnModeCfgEx &held)
{
    // Starts from the held record, so channel counts, offered resolutions and protocols stay the
    // device's; a channel the write has no mode for keeps its held mode.
    CZRChnModeCfgEx kept = held;
    for (int c = 0; c < kept.GetAnalogCount(); ++c)
        if (const CZRChannelMode *sent = next.GetChannelMode(c))
            kept.SetChannelMode(c, *sent);
    next = kept;
}

int checkChannelModes(const CommandContext &, const CZRChnModeCfgEx &cfg)
{
    // Each analog channel's resolution must be NoResolution or one its offer lists, and its
    // protocol must be one of the setting types; one bad channel refuses the whole write.
    for (int c = 0; c < cfg.GetAnalogCount(); ++c) {
        const CZRChannelMode *mode = cfg.GetChannelMode(c);
        const bool offered = mode->resolution == CZRChnModeCfgEx::NoResolution
            || cfg.GetAnalogResolution(c)->Offers(mode->resolution);
        if (!offered || !cfg.OffersSettingType(mode->protocol))
            return ZR_ERR_BAD_ARGUMENT;
    }
    return ZR_OK;
}

// Collects each analog channel's resolution from the record held at index 0, clearing the list
// first; returns how many it collected.
int heldResolutions(Device &device, const CommandRow &row, QVector<int> *out)
{
    const auto &held = static_cast<const CZRChnModeCfgEx &>(device.object(row.storeKey, 0, row.factory));
    out->clear();
    for (int c = 0; c < held.GetAnalogCount(); ++c)
        out->append(held.GetChannelMode(c)->resolution);
    return out->size();
}

// Another resolution (or an IP channel in an analog one's place) takes effect with a restart; a
// protocol is taken as it is.
int writeChannelModes(CommandContext &ctx)
{
    QVector<int> before;
    QVector<int> after;
    heldResolutions(ctx.device, ctx.row, &before);
    const int rc = writeStored(ctx);
    heldResolutions(ctx.device, ctx.row, &after);
    // Only a changed resolution restarts the device: a write that changes just a protocol, changes
    // nothing, or is refused answers without a restart.
    if (rc == ZR_OK && after != before)
        Emulator::instance().reboot(ctx.session.deviceKey);
    return rc;
}

void hostileChannelModes(IZRConfig &out)
{
    // Sets both channel counts to INT_MAX, gives 4 × MaxModes resolution types counting down from
    // INT_MAX and 4 × MaxSettingTypes protocols counting up from INT_MIN with 2000-character
    // names; the loops run to whatever counts the record then reports.
    auto &cfg = static_cast<CZRChnModeCfgEx &>(out);
    cfg.SetAnalogCount(INT_MAX);
    cfg.SetDigitCount(INT_MAX);
    QVector<int> many;
    for (int i = 0; i < CZRChnModeCfgEx::MaxModes * 4; ++i)
        many.append(INT_MAX - i);
    QVector<CZRSettingType> types;
    for (int i = 0; i < CZRChnModeCfgEx::MaxSettingTypes * 4; ++i)
        types.append({INT_MIN + i, QString(2000, QLatin1Char('W'))});
    cfg.SetSettingTypes(types);
    for (int c = 0; c < cfg.GetAnalogCount(); ++c) {
        cfg.SetAnalogResolution(c, CZRSupportMode{many});
        cfg.SetChannelMode(c, {INT_MIN, INT_MAX});
    }
    for (int c = 0; c < cfg.GetDigitCount(); ++c)
        cfg.SetDigitResolution(c, CZRSupportMode{many});
}

// --- smart channels -----------------------------------------------------------------------------

template<int Code> const char *smartKey();
// The subsection of "smartChannels" that each read code takes its defaults from.
template<> const char *smartKey<ZR_CMD_GET_SMARTCHANNEL>() { return "smart"; }
template<> const char *smartKey<ZR_CMD_GET_FACECHANNEL>() { return "face"; }
template<> const char *smartKey<ZR_CMD_GET_HUMANCHANNEL>() { return "human"; }

// The IP channels of a recorder run every smart function; the analog ones as far as the maximum
// allows.
template<int Code>
IZRConfig *defaultSmartChannels(const Profile &p, int)
{
    auto *cfg = new CZRSmartChannel;
    const QJsonObject own = section(p, "smartChannels").value(QLatin1String(smartKey<Code>())).toObject();
    cfg->SetChannelCount(p.channelCount());
    // At most one smart analog channel unless "maxAnalog" says otherwise.
    cfg->SetSmartAnalogChannelMaxCount(own.value(QStringLiteral("maxAnalog")).toInt(1));
    for (const QJsonValue &v : own.value(QStringLiteral("channels")).toArray())
        cfg->SetSmartChannel(v.toInt(-1), true);
    // Every channel from analogChannels upward, the IP channels, is smart whatever the profile
    // lists: with 4 analog and 4 IP channels, channels 4 to 7 are set, plus the listed analog
    // ones.
    for (int c = p.analogChannels; c < cfg->GetChannelCount(); ++c)
        cfg->SetSmartChannel(c, true);
    return cfg;
}

void keepSmartChannels(CZRSmartChannel &next, const CZRSmartChannel &held)
{
    // The channel count and the analog maximum stay the device's; only each channel's flag comes
    // from the write.
    CZRSmartChannel kept = held;
    for (int c = 0; c < kept.GetChannelCount(); ++c)
        kept.SetSmartChannel(c, next.IsSmartChannel(c));
    next = kept;
}

int checkSmartChannels(const CommandContext &ctx, const CZRSmartChannel &cfg)
{
    // Only the analog channels 0 to analogChannels count against the maximum: with maximum 1 and
    // channels 0 and 2 set, the count is 2 and the write is refused; IP channels never count.
    const int analog = ctx.device.profile().analogChannels;
    return cfg.CountSmart(0, analog) <= cfg.GetSmartAnalogChannelMaxCount() ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

void hostileSmartChannels(IZRConfig &out)
{
    // An INT_MAX channel count, an INT_MIN analog maximum and every one of MaxChannels channels
    // set.
    auto &cfg = static_cast<CZRSmartChannel &>(out);
    cfg.SetChannelCount(INT_MAX);
    cfg.SetSmartAnalogChannelMaxCount(INT_MIN);
    for (int c = 0; c < CZRSmartChannel::MaxChannels; ++c)
        cfg.SetSmartChannel(c, true);
}

// --- shared -------------------------------------------------------------------------------------

// A setting that takes effect with a restart: the device stores it, answers, and restarts when
// it changed.
int writeRestarting(CommandContext &ctx)
{
    // Compares the Dump() text of the record at the written index before and after the stored
    // write, so an unchanged or refused write answers without a restart.
    const QString before = ctx.device.object(ctx.row.storeKey, ctx.index, ctx.row.factory).Dump();
    const int rc = writeStored(ctx);
    if (rc == ZR_OK && ctx.device.object(ctx.row.storeKey, ctx.index, ctx.row.factory).Dump() != before)
        Emulator::instance().reboot(ctx.session.deviceKey);
    return rc;
}

// The smart channel records come as a set (smart analysis, face, human body, in that order): the
// device answers each and restarts once, after the last, when any of them changed. What is
// pending is kept with the device's settings, under a write code that no read uses.
constexpr int SmartRestartKey = ZR_CMD_SET_SMARTCHANNEL;

// A fresh empty record is the starting state of the pending flag: nothing pending.
IZRConfig *noRestartPending(const Profile &, int)
{
    return new CZRSmartChannel;
}

int writeSmartSet(CommandContext &ctx)
{
    const QString before = ctx.device.object(ctx.row.storeKey, ctx.index, ctx.row.factory).Dump();
    const int rc = writeStored(ctx);
    // A refused write leaves the pending flag as it was.
    if (rc != ZR_OK)
        return rc;
    // The flag lives in channel 0 of a smart channel record held at index 0 under SmartRestartKey;
    // the count is set to 1 so that channel exists.
    CZRSmartChannel pending = static_cast<const CZRSmartChannel &>(ctx.device.object(SmartRestartKey, 0, noRestartPending));
    pending.SetChannelCount(1);
    // A change on any record of the set raises the flag; an unchanged write leaves it as earlier
    // records set it.
    if (ctx.device.object(ctx.row.storeKey, ctx.index, ctx.row.factory).Dump() != before)
        pending.SetSmartChannel(0, true);
    // Only the human body write acts on the flag: smart analysis changed, face unchanged, human
    // unchanged raises the flag at the first, keeps it through the second and restarts at the
    // third. The flag is cleared before storing, so the next set starts clean.
    const bool restart = ctx.row.code == ZR_CMD_SET_HUMANCHANNEL && pending.IsSmartChannel(0);
    if (restart)
        pending.SetSmartChannel(0, false);
    ctx.device.store(SmartRestartKey, 0, pending);
    if (restart)
        Emulator::instance().reboot(ctx.session.deviceKey);
    return rc;
}

// A row refused by a device without the ability.
CommandRow onlyWith(int ability, CommandRow row)
{
    // The ability is checked at each call against the calling device's profile, not when the rows
    // are built.
    CommandHandler handler = row.handler;
    row.handler = [ability, handler](CommandContext &ctx) {
        return hasAbility(ctx.device.profile(), ability) ? handler(ctx) : ZR_ERR_NOT_SUPPORTED;
    };
    return row;
}

// Gates both rows of a pair on the ability; a given handler replaces only the write row's handler,
// and the read row keeps the stored one.
template<class T>
RowList &addPair(RowList &list, int ability, const Stored<T> &pair, CommandHandler handler = nullptr)
{
    CommandRow write = pair.writeRow();
    if (handler)
        write.handler = handler;
    return list << onlyWith(ability, pair.readRow()) << onlyWith(ability, write);
}

template<int Read>
Stored<CZRSmartChannel> smartPair(int write)
{
    // The three smart pairs differ only in their codes and the profile subsection their defaults
    // read.
    return stored<CZRSmartChannel>(Read, write)
        .right(ChannelModeRight)
        .defaults(defaultSmartChannels<Read>)
        .keep(keepSmartChannels)
        .validate(checkSmartChannels)
        .hostile(hostileSmartChannels);
}

} // namespace

bool hasSmartChannels(const Profile &profile)
{
    return hasAbility(profile, ZRABILITY_SMART_CHANNEL);
}

// Reads the smart analysis record at index 0, with its profile defaults as the factory when the
// device holds none.
bool isSmartAnalysisChannel(Device &device, int channel)
{
    if (!hasSmartChannels(device.profile()))
        return false;
    const auto &cfg = static_cast<const CZRSmartChannel &>(
        device.object(ZR_CMD_GET_SMARTCHANNEL, 0, defaultSmartChannels<ZR_CMD_GET_SMARTCHANNEL>));
    return cfg.IsSmartChannel(channel);
}

// The auxiliary outputs are the one pair here given no right of its own. Device mode and channel
// modes use their restart-aware writes; the three smart pairs share writeSmartSet, added in the
// order smart analysis, face, human body.
QVector<CommandRow> channelModeRows()
{
    RowList list;
    addPair(list, ZRABILITY_AUX_OUTPUT,
            stored<CZRCVBSCfg>(ZR_CMD_GET_CVBS, ZR_CMD_SET_CVBS)
                .defaults(defaultAuxOutputs)
                .keep(keepAuxOutputs)
                .validate(checkAuxOutputs)
                .hostile(hostileAuxOutputs));
    addPair(list, ZRABILITY_DEVICE_MODE,
            stored<CZRDeviceModeCfg>(ZR_CMD_GET_DEVICEMODE, ZR_CMD_SET_DEVICEMODE)
                .right(ChannelModeRight)
                .defaults(defaultDeviceMode)
                .keep(keepDeviceMode)
                .validate(checkDeviceMode)
                .hostile(hostileDeviceMode),
            writeRestarting);
    addPair(list, ZRABILITY_CHANNEL_MODE,
            stored<CZRChnModeCfgEx>(ZR_CMD_GET_CHNMODE_EX, ZR_CMD_SET_CHNMODE_EX)
                .right(ChannelModeRight)
                .defaults(defaultChannelModes)
                .keep(keepChannelModes)
                .validate(checkChannelModes)
                .hostile(hostileChannelModes),
            writeChannelModes);
    addPair(list, ZRABILITY_SMART_CHANNEL, smartPair<ZR_CMD_GET_SMARTCHANNEL>(ZR_CMD_SET_SMARTCHANNEL), writeSmartSet);
    addPair(list, ZRABILITY_SMART_CHANNEL, smartPair<ZR_CMD_GET_FACECHANNEL>(ZR_CMD_SET_FACECHANNEL), writeSmartSet);
    addPair(list, ZRABILITY_SMART_CHANNEL, smartPair<ZR_CMD_GET_HUMANCHANNEL>(ZR_CMD_SET_HUMANCHANNEL), writeSmartSet);
    return list.rows();
}

} // namespace Emu
