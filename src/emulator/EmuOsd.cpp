/*
 * Registers the two stored, per-channel commands for on-screen titles and masked areas, both
 * guarded by OsdRight. It also turns the stored values into the captions the emulated picture
 * draws. The profile's "osd" object lists the channels whose name is fixed or which have no
 * titles; defaultOsd builds from it, keepOsd restores whatever the held settings mark as
 * unchangeable, and the check functions refuse records the device could not use. sceneCaptions
 * reads the stored records, falling back to the defaults, and maps every position to fractions of
 * the picture space.
 */
#include "emulator/EmuOsd.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRChannelAreaCover.h"
#include "sdk/config/CZRChnOSDCfg.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

namespace Emu {

namespace {

using Osd = CZRChnOSDCfg;

bool listed(const Profile &p, const char *key, int channel)
{
    // True only when the profile's osd.<key> array holds the channel number; a missing object or
    // array gives false.
    return p.json.value(QStringLiteral("osd")).toObject().value(QLatin1String(key)).toArray().contains(channel);
}

IZRConfig *defaultOsd(const Profile &p, int channel)
{
    auto *cfg = new Osd(channel);
    // The channel number is shown one-based and padded to two digits, e.g. channel 0 gives "Camera
    // 01" and channel 11 gives "Camera 12".
    cfg->SetChannelName(QStringLiteral("Camera %1").arg(channel + 1, 2, 10, QLatin1Char('0')));
    cfg->SetNameEditable(!listed(p, "fixedName", channel));
    const bool titles = !listed(p, "withoutTitles", channel);
    // The time in the top-left corner, the name in the bottom-right one.
    cfg->SetTitleRect(Osd::TimeTitle, Osd::TitleBoxAt(16, 16));
    cfg->SetTitleRect(Osd::ChannelTitle, Osd::TitleBoxAt(ZRPictureSpace::Width - 16 - Osd::TitleWidth,
                                                                 ZRPictureSpace::Height - 16 - Osd::TitleHeight));
    for (Osd::Title t : {Osd::ChannelTitle, Osd::TimeTitle}) {
        // A channel listed in "withoutTitles" gets both titles unsupported and hidden.
        cfg->SetTitleSupported(t, titles);
        cfg->SetTitleShown(t, titles);
    }
    return cfg;
}

// The device decides what the channel has and what may change; what may not stays as held.
void keepOsd(Osd &next, const Osd &held)
{
    // Whether the name is editable always comes from the held settings.
    next.SetNameEditable(held.IsNameEditable());
    if (!held.IsNameEditable())
        next.SetChannelName(held.GetChannelName());
    for (Osd::Title t : {Osd::ChannelTitle, Osd::TimeTitle}) {
        next.SetTitleSupported(t, held.IsTitleSupported(t));
        next.SetTitleMovable(t, held.IsTitleMovable(t));
        // The shown state is forced only for unsupported titles, while the position is kept for
        // titles that are unsupported or not movable.
        if (!held.IsTitleSupported(t))
            next.SetTitleShown(t, held.IsTitleShown(t));
        if (!held.IsTitleSupported(t) || !held.IsTitleMovable(t))
            next.SetTitleRect(t, held.GetTitleRect(t));
    }
}

bool isUtf8(const QByteArray &bytes)
{
    // Invalid sequences are replaced when decoded, so the round trip no longer matches the input
    // bytes.
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

int checkOsd(const CommandContext &, const Osd &cfg)
{
    const QByteArray name = cfg.GetChannelName().utf8();
    if (name.size() > Osd::MaxNameBytes || name.contains('\0') || !isUtf8(name))
        return ZR_ERR_BAD_ARGUMENT;
    for (Osd::Title t : {Osd::ChannelTitle, Osd::TimeTitle})
        if (!cfg.GetTitleRect(t).IsDrawable())
            return ZR_ERR_BAD_ARGUMENT;
    return ZR_OK;
}

// A broken camera: a name far beyond its field and not even UTF-8, boxes off the picture.
void hostileOsd(IZRConfig &out)
{
    auto &cfg = static_cast<Osd &>(out);
    cfg.SetChannelName(QByteArray(4000, 'W') + QByteArray("\xff\xfe\xc3", 3));
    cfg.SetTitleRect(Osd::ChannelTitle, CZRPosition{-50000, 0x7FFFFF00, 0x7FFFFFFF, -3});
    cfg.SetTitleRect(Osd::TimeTitle, CZRPosition{900000, -900000, 5, 5});
}

int checkAreaCover(const CommandContext &, const CZRChannelAreaCover &cfg)
{
    // Counts the valid entries anywhere in the array. Together with the loop below, this means the
    // valid entries must come first: with entries 0 and 2 valid and count 2, entry 1 fails.
    int valid = 0;
    for (int i = 0; i < CZRChannelAreaCover::MaxAreas; ++i)
        valid += cfg.GetCover(i).IsValid() ? 1 : 0;
    // The device reads "count" areas from the first on: each of those must be a mask it can draw.
    if (cfg.GetCount() != valid)
        return ZR_ERR_BAD_ARGUMENT;
    for (int i = 0; i < valid; ++i) {
        const CZROSDWidget &area = cfg.GetCover(i);
        if (!area.IsValid() || area.GetKind() != CZROSDWidget::Rectangle || !area.GetPosition().IsDrawable())
            return ZR_ERR_BAD_ARGUMENT;
    }
    return ZR_OK;
}

void hostileAreaCover(IZRConfig &out)
{
    auto &cfg = static_cast<CZRChannelAreaCover &>(out);
    cfg.SetCoverEnable(true);
    cfg.SetCount(0x7FFFFFFF);
    const CZRPosition absurd[] = {{-100, -100, 0x7FFFFFFF, 0x7FFFFFFF}, {600, 500, 10, 10}, {5, 5, 5, 5},
                                  {0x7FFFFFF0, 0x7FFFFFF0, -0x7FFFFFFF, 0}};
    for (int i = 0; i < CZRChannelAreaCover::MaxAreas; ++i) {
        CZROSDWidget area;
        area.SetValid(true);
        area.SetKind(-7);
        area.SetPosition(absurd[i]);
        cfg.SetCover(i, area);
    }
}

// Example: a box from (0, 0) to (Width, Height) maps to the unit rectangle.
QRectF fraction(const CZRPosition &r)
{
    // In reals: the edges of any record, however far apart, make a width.
    return QRectF(QPointF(qreal(r.left) / ZRPictureSpace::Width, qreal(r.top) / ZRPictureSpace::Height),
                  QPointF(qreal(r.right) / ZRPictureSpace::Width, qreal(r.bottom) / ZRPictureSpace::Height));
}

} // namespace

QVector<CommandRow> osdRows()
{
    RowList list;
    // The OSD row has defaults and the keep step, while the area-cover row has neither.
    list << stored<Osd>(ZR_CMD_GET_CHNOSD, ZR_CMD_SET_CHNOSD)
                .perChannel()
                .right(OsdRight)
                .defaults(defaultOsd)
                .keep(keepOsd)
                .validate(checkOsd)
                .hostile(hostileOsd)
         << stored<CZRChannelAreaCover>(ZR_CMD_GET_AREACOVER, ZR_CMD_SET_AREACOVER)
                .perChannel()
                .right(OsdRight)
                .validate(checkAreaCover)
                .hostile(hostileAreaCover);
    return list.rows();
}

SceneCaptions sceneCaptions(const Device &device, int channel)
{
    SceneCaptions captions;
    std::unique_ptr<IZRConfig> fresh;
    const auto *osd = zrconfig_cast<Osd>(device.peek(ZR_CMD_GET_CHNOSD, channel));
    // With no OSD record stored, the defaults are used; `fresh` owns them until the function
    // returns.
    if (!osd) {
        fresh.reset(defaultOsd(device.profile(), channel));
        osd = static_cast<const Osd *>(fresh.get());
    }
    // The picture clips each box to itself.
    captions.time = osd->IsTitleSupported(Osd::TimeTitle) && osd->GetTimeTitleShown();
    captions.timeBox = fraction(osd->GetTitleRect(Osd::TimeTitle));
    captions.name = osd->IsTitleSupported(Osd::ChannelTitle) && osd->GetChannelTitleShown();
    captions.nameText = osd->GetChannelName().toQString();
    captions.nameBox = fraction(osd->GetTitleRect(Osd::ChannelTitle));
    if (const auto *cover = zrconfig_cast<CZRChannelAreaCover>(device.peek(ZR_CMD_GET_AREACOVER, channel))) {
        // Masks are drawn only while covering is enabled, and every valid entry counts, whatever
        // the stored count says.
        if (cover->GetCoverEnable())
            for (int i = 0; i < CZRChannelAreaCover::MaxAreas; ++i)
                if (cover->GetCover(i).IsValid())
                    captions.masks << fraction(cover->GetCover(i).GetPosition());
    }
    return captions;
}

} // namespace Emu
