/*
 * Keeps one image stitching record per channel, offered only to the channels listed in the
 * profile's "stitching" channels. On every set, the device's support flag and distance range
 * replace whatever was sent. checkStitching then refuses any set on a channel that does not
 * stitch, and any distance the record does not allow.
 */
#include "emulator/EmuStitching.h"

#include "sdk/ZRErrors.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRImageStitching.h"

#include <QJsonArray>

namespace Emu {

namespace {

IZRConfig *defaultStitching(const Profile &p, int channel)
{
    auto *cfg = new CZRImageStitching;
    const QJsonArray channels =
        p.json.value(QLatin1String("stitching")).toObject().value(QLatin1String("channels")).toArray();
    if (channel < 0 || channel >= channels.size())
        return cfg; // this channel has one sensor: nothing to stitch
    const QJsonObject o = channels.at(channel).toObject();
    cfg->SetSupported(true);
    cfg->SetMinimum(o.value(QLatin1String("minimum")).toInt(1));
    // A listed channel without its own bounds gets 1 to 200, and its distance starts at the
    // minimum.
    cfg->SetMaximum(o.value(QLatin1String("maximum")).toInt(200));
    cfg->SetDistance(o.value(QLatin1String("distance")).toInt(cfg->GetMinimum()));
    return cfg;
}

// Whether the channel stitches and the distances it allows are the device's to say.
void keepStitchingRange(CZRImageStitching &next, const CZRImageStitching &held)
{
    next.SetSupported(held.GetSupported());
    next.SetMinimum(held.GetMinimum());
    next.SetMaximum(held.GetMaximum());
}

int checkStitching(const CommandContext &, const CZRImageStitching &cfg)
{
    // Checked before the distance, so a channel that does not stitch answers not supported rather
    // than bad argument.
    if (!cfg.GetSupported())
        return ZR_ERR_NOT_SUPPORTED;
    return cfg.AllowedDistances().contains(cfg.GetDistance()) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

void hostileStitching(IZRConfig &out)
{
    auto &cfg = static_cast<CZRImageStitching &>(out);
    // Leaves the support flag alone, sets the minimum above the maximum and puts the distance at
    // the largest int.
    cfg.SetMinimum(0x7FFFFFFF);
    cfg.SetMaximum(-0x7FFFFFFF);
    cfg.SetDistance(0x7FFFFFFF);
}

} // namespace

QVector<CommandRow> stitchingRows()
{
    RowList list;
    list << stored<CZRImageStitching>(ZR_CGI_GET_IMAGE_STITCHING, ZR_CGI_SET_IMAGE_STITCHING)
                .perChannel()
                .right(StitchingRight)
                .defaults(defaultStitching)
                .keep(keepStitchingRange)
                .validate(checkStitching)
                .hostile(hostileStitching);
    return list.rows();
}

} // namespace Emu
