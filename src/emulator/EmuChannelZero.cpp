/*
 * Serves the zero channel's stored record and a command that restores its factory settings, both
 * refused by a profile without the zero channel ability. Defaults come from the profile's
 * "channelZero" section. A write keeps the device's frame-rate range and bit-rate options and is
 * accepted only when the frame rate and bit rate it names are offered. The restore drops every
 * held zero channel record, so the next read rebuilds it from the profile, and records the rebuilt
 * record as the write.
 */
#include "emulator/EmuChannelZero.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"

#include <QJsonArray>
#include <QJsonObject>

#include <climits>

namespace Emu {

namespace {

// The zero channel is part of the encoding settings.
constexpr int ChannelZeroRight = 14;

bool hasChannelZero(const Profile &p)
{
    return p.abilities[ZRFUNCTION_OPTIONAL].contains(ZRABILITY_CHANNEL_ZERO);
}

IZRConfig *defaultChannelZero(const Profile &p, int)
{
    auto *cfg = new CZRChannelZeroCfg;
    const QJsonObject z = p.json.value(QStringLiteral("channelZero")).toObject();
    const QJsonArray range = z.value(QStringLiteral("frameRates")).toArray();
    // The range is taken only from exactly two entries; otherwise the record keeps its own range.
    if (range.size() == 2) {
        cfg->SetMinFrameRate(range.at(0).toInt());
        cfg->SetMaxFrameRate(range.at(1).toInt());
    }
    // A frame rate the profile leaves out is the highest of the range.
    cfg->SetFrameRate(z.value(QStringLiteral("frameRate")).toInt(cfg->GetMaxFrameRate()));
    cfg->SetEnable(z.value(QStringLiteral("enabled")).toBool(false));
    QVector<CZRChannelZeroCfg::BitRateOption> options;
    // Each option is a [value, "name"] pair; a missing element reads as 0 or an empty name.
    for (const QJsonValue &v : z.value(QStringLiteral("bitRates")).toArray()) {
        const QJsonArray pair = v.toArray();
        options.append({pair.at(0).toInt(), pair.at(1).toString()});
    }
    // Without options the device offers 512, 1024, 2048 and 4096, each named by its number.
    if (options.isEmpty())
        for (int kbps : {512, 1024, 2048, 4096})
            options.append({kbps, QString::number(kbps)});
    cfg->SetBitRateOptions(options);
    cfg->SetBitRate(z.value(QStringLiteral("bitRate")).toInt(options.first().value));
    return cfg;
}

// The range and the offered rates are the device's own.
void keepChannelZero(CZRChannelZeroCfg &next, const CZRChannelZeroCfg &held)
{
    // Only the enable flag, frame rate and bit rate come from a write.
    next.SetMinFrameRate(held.GetMinFrameRate());
    next.SetMaxFrameRate(held.GetMaxFrameRate());
    next.SetBitRateOptions(held.BitRateOptions());
}

int checkChannelZero(const CommandContext &, const CZRChannelZeroCfg &cfg)
{
    return cfg.OffersFrameRate(cfg.GetFrameRate()) && cfg.OffersBitRate(cfg.GetBitRate()) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

// The longest names in the fullest list, and a range no stream can carry.
void hostileChannelZero(IZRConfig &out)
{
    // 4 × MaxBitRates options with values 1, 2, 3, … and 2000-character names, and a frame range
    // from INT_MIN to INT_MAX.
    auto &cfg = static_cast<CZRChannelZeroCfg &>(out);
    QVector<CZRChannelZeroCfg::BitRateOption> options;
    for (int i = 0; i < CZRChannelZeroCfg::MaxBitRates * 4; ++i)
        options.append({i + 1, QString(2000, QLatin1Char('W'))});
    cfg.SetBitRateOptions(options);
    cfg.SetMinFrameRate(INT_MIN);
    cfg.SetMaxFrameRate(INT_MAX);
}

int restoreChannelZero(CommandContext &ctx)
{
    if (!hasChannelZero(ctx.device.profile()))
        return ZR_ERR_NOT_SUPPORTED;
    // Drops the held zero channel record at every index, so the object call below rebuilds it from
    // the profile defaults.
    ctx.device.resetWhere([](int key, int) { return key == ZR_CMD_GET_CHANNELZERO; });
    // The rebuilt record is recorded as the write of the restore code; the command takes no
    // argument and returns ZR_OK.
    ctx.device.recordWrite(ctx.row.code, 0, ctx.device.object(ZR_CMD_GET_CHANNELZERO, 0, defaultChannelZero));
    return ZR_OK;
}

// A stored command of the zero channel, refused by a device that has none.
CommandRow onlyWithChannelZero(CommandRow row)
{
    CommandHandler handler = row.handler;
    row.handler = [handler](CommandContext &ctx) {
        return hasChannelZero(ctx.device.profile()) ? handler(ctx) : ZR_ERR_NOT_SUPPORTED;
    };
    return row;
}

} // namespace

QVector<CommandRow> channelZeroRows()
{
    // The restore command is gated inside restoreChannelZero, while the read and write rows get
    // the wrapper.
    const auto zero = stored<CZRChannelZeroCfg>(ZR_CMD_GET_CHANNELZERO, ZR_CMD_SET_CHANNELZERO)
                          .right(ChannelZeroRight)
                          .defaults(defaultChannelZero)
                          .keep(keepChannelZero)
                          .validate(checkChannelZero)
                          .hostile(hostileChannelZero);
    RowList list;
    list << onlyWithChannelZero(zero.readRow()) << onlyWithChannelZero(zero.writeRow())
         << command(ZR_CMD_CHANNELZERO_DEFAULT, ArgPos::None, 0, restoreChannelZero, ChannelZeroRight);
    return list.rows();
}

} // namespace Emu
