/*
 * Serves the crop setting of a recorder's analog channels as one device-wide object stored under
 * the read code at index 0, replacing the generic stored handlers with its own read and write.
 * defaultCrop builds an entry per analog channel, capped at MaxChannels, and applies the profile's
 * overrides. readCrop copies out one entry or all of them, writeCrop checks the request with
 * checkCrop and merges its entries into the held object, and cropShift turns a stored entry into a
 * picture offset around 50.
 */
#include "emulator/EmuCrop.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRCropCfg.h"

#include <QJsonArray>

namespace Emu {

namespace {

bool isAnalog(const Profile &p, int channel)
{
    return channel >= 0 && channel < p.analogChannels;
}

int analogCount(const Profile &p)
{
    return qBound(0, p.analogChannels, CZRCropCfg::MaxChannels);
}

IZRConfig *defaultCrop(const Profile &p, int)
{
    auto *cfg = new CZRCropCfg;
    for (int c = 0; c < analogCount(p); ++c)
        cfg->SetChannelCropCfg(CZRChannelCropCfg(c));
    for (const QJsonValue &v : p.json.value(QLatin1String("crop")).toArray()) {
        const QJsonObject o = v.toObject();
        // Profile entries for channels that have no default entry are skipped. A missing
        // horizontal or vertical keeps the entry's current value, and any value is clamped to
        // 0..100, so 130 becomes 100.
        CZRChannelCropCfg *e = cfg->GetChannelCropCfgByChannelNo(o.value(QLatin1String("channel")).toInt(-1));
        if (!e)
            continue; // not an analog channel of the device
        e->SetHorizontal(qBound(0, o.value(QLatin1String("horizontal")).toInt(e->GetHorizontal()), 100));
        e->SetVertical(qBound(0, o.value(QLatin1String("vertical")).toInt(e->GetVertical()), 100));
    }
    return cfg;
}

const CZRCropCfg &heldCrop(Device &device)
{
    // Every crop access uses key ZR_CMD_GET_CROPCFG at index 0 whatever channel is asked; the
    // default is built on first use.
    return static_cast<const CZRCropCfg &>(device.object(ZR_CMD_GET_CROPCFG, 0, defaultCrop));
}

int readCrop(CommandContext &ctx)
{
    auto *out = static_cast<CZRCropCfg *>(ctx.out);
    // The request names its channel. AllChannels copies every held entry, an analog channel copies
    // only its own entry, and anything else is not found; the answer then replaces the whole
    // output, so channel 1 on a two-analog device returns just channel 1's entry.
    const int channel = out->GetChannel();
    const CZRCropCfg &held = heldCrop(ctx.device);
    CZRCropCfg answer(channel);
    if (channel == CZRCropCfg::AllChannels) {
        for (const CZRChannelCropCfg &e : held.Entries())
            answer.SetChannelCropCfg(e);
    } else if (const CZRChannelCropCfg *e = isAnalog(ctx.device.profile(), channel)
                   ? held.GetChannelCropCfgByChannelNo(channel)
                   : nullptr) {
        answer.SetChannelCropCfg(*e);
    } else {
        return ZR_ERR_NOT_FOUND;
    }
    *out = answer;
    return ZR_OK;
}

// The channels a write must carry: the one it names, or every analog channel.
int checkCrop(const Profile &p, const CZRCropCfg &cfg)
{
    const int channel = cfg.GetChannel();
    if (channel != CZRCropCfg::AllChannels && !isAnalog(p, channel))
        return ZR_ERR_NOT_FOUND;
    for (const CZRChannelCropCfg &e : cfg.Entries()) {
        // With AllChannels every entry must be an analog channel, otherwise every entry must be
        // the named channel; one out-of-range entry refuses the whole write.
        const bool addressed = channel == CZRCropCfg::AllChannels ? isAnalog(p, e.GetChannel()) : e.GetChannel() == channel;
        if (!addressed || !e.InRange())
            return ZR_ERR_BAD_ARGUMENT;
    }
    // Every required channel needs an entry: all of 0..analogCount-1 for AllChannels, otherwise
    // just the named one. An all-channel write to a 4-analog device that lacks channel 3 is a bad
    // argument.
    const int needed = channel == CZRCropCfg::AllChannels ? analogCount(p) : 1;
    for (int i = 0; i < needed; ++i)
        if (!cfg.GetChannelCropCfgByChannelNo(channel == CZRCropCfg::AllChannels ? i : channel))
            return ZR_ERR_BAD_ARGUMENT;
    return ZR_OK;
}

int writeCrop(CommandContext &ctx)
{
    const auto &sent = static_cast<const CZRCropCfg &>(*ctx.in);
    const int rc = checkCrop(ctx.device.profile(), sent);
    if (rc != ZR_OK)
        return rc;
    // Entries are merged into a copy of the held object, so channels the write leaves out keep
    // their values; the whole object is then stored and logged at index 0.
    CZRCropCfg next = heldCrop(ctx.device);
    for (const CZRChannelCropCfg &e : sent.Entries())
        next.SetChannelCropCfg(e);
    ctx.device.store(ZR_CMD_GET_CROPCFG, 0, next);
    ctx.device.recordWrite(ctx.row.code, 0, next);
    return ZR_OK;
}

void hostileCrop(IZRConfig &out)
{
    auto &cfg = static_cast<CZRCropCfg &>(out);
    cfg.ClearEntries();
    for (int i = 0; i < CZRCropCfg::MaxChannels; ++i) {
        // Fills MaxChannels entries, channel 0 first and then channels just below the int maximum,
        // with values at the ends of the int range, all outside 0..100.
        CZRChannelCropCfg e(i == 0 ? 0 : 0x7FFFFFFF - i);
        e.SetHorizontal(-0x7FFFFFFF);
        e.SetVertical(0x7FFFFFFF);
        cfg.SetChannelCropCfg(e);
    }
}

} // namespace

QVector<CommandRow> cropRows()
{
    const auto crop = stored<CZRCropCfg>(ZR_CMD_GET_CROPCFG, ZR_CMD_SET_CROPCFG)
                          .right(CropRight)
                          .defaults(defaultCrop)
                          .hostile(hostileCrop);
    // The stored pair supplies the codes, type, right, factory and hostile filler; only the two
    // handlers are swapped for the crop ones.
    CommandRow read = crop.readRow();
    read.handler = readCrop;
    CommandRow write = crop.writeRow();
    write.handler = writeCrop;
    RowList list;
    list << read << write;
    return list.rows();
}

CropShift cropShift(const Device &device, int channel)
{
    // peek never creates the object, so before any crop access every channel gets a zero shift.
    // Values are clamped and then centred, so horizontal 80 gives 30 and vertical 10 gives -40.
    const auto *cfg = zrconfig_cast<CZRCropCfg>(device.peek(ZR_CMD_GET_CROPCFG, 0));
    const CZRChannelCropCfg *e = cfg ? cfg->GetChannelCropCfgByChannelNo(channel) : nullptr;
    if (!e)
        return {};
    return {qBound(0, e->GetHorizontal(), 100) - 50, qBound(0, e->GetVertical(), 100) - 50};
}

} // namespace Emu
