/*
 * Emulates a device's camera image settings and per-channel illumination schedules, and turns the
 * stored image settings into a look applied to emulated video frames. imageRows registers the
 * whole image record, twenty group commands that each change one part of one channel, and the
 * per-channel illumination record with its reset command. Defaults are built from the device
 * profile; a group write copies the held record, takes the named group from the sent channel,
 * validates the result and only then stores it. A whole write keeps the parts the device decides
 * itself, such as option masks and limits, from the held record. pictureLook reads the stored
 * record and applyPictureLook changes a frame's brightness, contrast, saturation, orientation and
 * position from it.
 */
#include "emulator/EmuImage.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRCameraImageCfg.h"
#include "sdk/config/CZRIlluminationCfg.h"

#include <QJsonObject>
#include <QPainter>
#include <QTime>

#include <algorithm>

namespace Emu {

namespace {

// The right passed with every row imageRows registers.
constexpr int ImageRight = 24;
// Profile device type compared in imageAbilityOf, defaultImageChannel and nothing else; a match
// gives weekly illumination and the extra camera light features.
constexpr int CameraType = 101;

// A numeric "imageAbility" in the profile wins outright; a missing or non-numeric value falls back
// to a mask chosen by device type. isDouble is the test because JSON numbers are read as doubles.
int imageAbilityOf(const Profile &p)
{
    const QJsonValue v = p.json.value(QStringLiteral("imageAbility"));
    if (v.isDouble())
        return v.toInt();
    return p.deviceType == CameraType ? (CZRCameraImageChnCfg::ImageModes | CZRCameraImageChnCfg::IlluminationWeekly)
                                      : (CZRCameraImageChnCfg::ImageModes | CZRCameraImageChnCfg::IlluminationPeriods);
}

// A few slices of light a new camera starts with: infrared at night, smart light at dusk.
void defaultIllSlices(CZRCameraIllScheduleCfg &schedule)
{
    // Only slices 0 and 1 of each day are set; other slices stay as the schedule holds them. Times
    // are seconds of the day and ends are inclusive, hence the -1: night is 0..21599 and evening
    // 64800..86399.
    for (int d = 0; d < CZRCameraIllScheduleCfg::DayCount; ++d) {
        CZRIllSlice *night = schedule.GetSchedule(d, 0);
        night->kind = CZRCameraIllScheduleCfg::InfraredLight;
        night->SetStart(0);
        night->SetEnd(6 * 3600 - 1);
        night->enable = true;
        CZRIllSlice *evening = schedule.GetSchedule(d, 1);
        evening->kind = CZRCameraIllScheduleCfg::SmartLight;
        evening->SetStart(18 * 3600);
        evening->SetEnd(24 * 3600 - 1);
        evening->enable = true;
    }
}

// A camera has the lights and the colour periods a recorder's channels do not show.
void cameraImageFeatures(CZRImageInfo &info)
{
    // Applied to every mode and half of a camera record after the shared defaults, so these masks
    // and limits replace the narrower ones set there. keepImageInfoOwn carries the same fields
    // over from the held record, so a client cannot change them later.
    info.capability |= CZRImageInfo::ColourSections;
    info.exposure.SetModeMask(0x1F);
    info.dayNight.SetFillLightTypeMask(0x7);
    info.dayNight.SetPreventExpMask(0x3);
    info.fillLight.SetModeMask(0x7);
    info.fillLight.SetBeamMin(10);
    info.fillLight.SetBeamMax(90);
    info.warmLight.SetModeMask(0xF);
    info.warmLight.SetPositionMask(0x3);
    info.dayNight.SetFillLightType2Mask(0x3);
    info.dayNight.SetPreventExp2Mask(0x3);
    info.noise.SetModeMask(0x7);
    info.fillLight.SetPositionMask(0x3);
    info.dayNight.SetSensitivityMin(10);
    info.dayNight.SetSensitivityMax(80);
    info.dayNight.SetFilterTimeMin(3);
    info.dayNight.SetFilterTimeMax(60);
    info.warmLight.SetLowBeamMin(10);
    info.warmLight.SetLowBeamMax(90);
    info.smartLight.SetModeMask(0x7);
    info.smartLight.SetLevelMin(1);
    info.smartLight.SetLevelMax(100);
}

// Every mode and both halves get the same limits; only the night colour differs. The video
// standard is 60 only when the profile says exactly 60: a missing value reads as 50, and 30 or 25
// also give 50.
CZRCameraImageChnCfg defaultImageChannel(const Profile &p, int channel)
{
    CZRCameraImageChnCfg c(channel);
    c.SetAbility(imageAbilityOf(p));
    c.SetImageModeMask(0x7);
    c.SetVideoStandard(p.json.value(QStringLiteral("videoStandard")).toInt(50) == 60 ? 60 : 50);
    for (int mode = 0; mode < CZRCameraImageChnCfg::ModeCount; ++mode)
        for (int half : {CZRCameraImageChnCfg::Day, CZRCameraImageChnCfg::Night}) {
            CZRImageInfo &info = c.GetImageInfo(mode, half);
            info.exposure.SetModeMask(0x7);
            info.exposure.SetExpTimes({25, 50, 100, 250, 500, 1000});
            info.exposure.SetGainMin(0);
            info.exposure.SetGainMax(100);
            info.wdr.SetModeMask(0x21);
            info.noise.SetLevelCount(4);
            // The night record starts a little darker.
            if (half == CZRCameraImageChnCfg::Night)
                info.colour.SetBrightness(40);
            if (p.deviceType == CameraType)
                cameraImageFeatures(info);
        }
    defaultIllSlices(c.IllSchedule());
    return c;
}

// One channel per profile channel, capped at MaxChannels; the index argument is ignored because
// the whole record is held at index 0.
IZRConfig *defaultImageCfg(const Profile &p, int)
{
    auto *cfg = new CZRCameraImageCfg;
    for (int ch = 0; ch < p.channelCount() && ch < CZRCameraImageCfg::MaxChannels; ++ch)
        cfg->SetCameraImageChnCfg(defaultImageChannel(p, ch));
    return cfg;
}

// What the device decides itself: the options it offers, its limits and its flags.
void keepImageInfoOwn(CZRImageInfo &next, const CZRImageInfo &held)
{
    // Copies from held into next only what the device decides: abilities, option masks, lists and
    // min/max limits. The chosen values, such as modes, levels and colours, stay as sent.
    next.capability = held.capability;
    next.exposure.SetModeMask(held.exposure.GetModeMask());
    next.exposure.SetAntiFlickerMask(held.exposure.GetAntiFlickerMask());
    // The held record gives exposure times one index at a time, so the list is rebuilt here to
    // pass as a whole.
    next.exposure.SetExpTimes([&] {
        QVector<int> t;
        for (int i = 0; i < held.exposure.GetExpTimeCount(); ++i)
            t << held.exposure.GetExpTime(i);
        return t;
    }());
    next.exposure.SetGainMin(held.exposure.GetGainMin());
    next.exposure.SetGainMax(held.exposure.GetGainMax());
    next.exposure.SetConflict(held.exposure.GetConflict());
    next.iris.SetModeMask(held.iris.GetModeMask());
    next.iris.SetLevelMin(held.iris.GetLevelMin());
    next.iris.SetLevelMax(held.iris.GetLevelMax());
    next.backlight.SetModeMask(held.backlight.GetModeMask());
    next.wdr.SetModeMask(held.wdr.GetModeMask());
    next.wdr.SetWarning(held.wdr.GetWarning());
    next.wdr.SetWarningMode(held.wdr.GetWarningMode());
    next.whiteBalance.SetModeMask(held.whiteBalance.GetModeMask());
    next.dayNight.SetModeMask(held.dayNight.GetModeMask());
    next.dayNight.SetSwitchingMask(held.dayNight.GetSwitchingMask());
    next.noise.SetLevelCount(held.noise.GetLevelCount());
    next.defog.SetModeMask(held.defog.GetModeMask());
    next.video.SetMirrorMask(held.video.GetMirrorMask());
    next.video.SetRotateMask(held.video.GetRotateMask());
    next.fillLight.SetSmartIrMask(held.fillLight.GetSmartIrMask());
    next.fillLight.SetModeMask(held.fillLight.GetModeMask());
    next.fillLight.SetBeamMin(held.fillLight.GetBeamMin());
    next.fillLight.SetBeamMax(held.fillLight.GetBeamMax());
    next.dayNight.SetFillLightTypeMask(held.dayNight.GetFillLightTypeMask());
    next.dayNight.SetPreventExpMask(held.dayNight.GetPreventExpMask());
    next.dayNight.SetFillLightType2Mask(held.dayNight.GetFillLightType2Mask());
    next.dayNight.SetPreventExp2Mask(held.dayNight.GetPreventExp2Mask());
    next.noise.SetModeMask(held.noise.GetModeMask());
    next.fillLight.SetPositionMask(held.fillLight.GetPositionMask());
    next.dayNight.SetSensitivityMin(held.dayNight.GetSensitivityMin());
    next.dayNight.SetSensitivityMax(held.dayNight.GetSensitivityMax());
    next.dayNight.SetFilterTimeMin(held.dayNight.GetFilterTimeMin());
    next.dayNight.SetFilterTimeMax(held.dayNight.GetFilterTimeMax());
    next.warmLight.SetLowBeamMin(held.warmLight.GetLowBeamMin());
    next.warmLight.SetLowBeamMax(held.warmLight.GetLowBeamMax());
    next.warmLight.SetModeMask(held.warmLight.GetModeMask());
    next.warmLight.SetPositionMask(held.warmLight.GetPositionMask());
    next.smartLight.SetModeMask(held.smartLight.GetModeMask());
    next.smartLight.SetLevelMin(held.smartLight.GetLevelMin());
    next.smartLight.SetLevelMax(held.smartLight.GetLevelMax());
    next.input.SetInputMask(held.input.GetInputMask());
    next.input.SetEisMask(held.input.GetEisMask());
}

// Takes the channel-wide parts the device owns, then the owned parts of each mode and half. The
// chosen image mode stays as sent.
void keepImageChannelOwn(CZRCameraImageChnCfg &next, const CZRCameraImageChnCfg &held)
{
    next.SetAbility(held.GetAbility());
    next.SetImageModeMask(held.GetImageModeMask());
    next.SetVideoStandard(held.GetVideoStandard());
    for (int mode = 0; mode < CZRCameraImageChnCfg::ModeCount; ++mode)
        for (int half : {CZRCameraImageChnCfg::Day, CZRCameraImageChnCfg::Night})
            keepImageInfoOwn(next.GetImageInfo(mode, half), held.GetImageInfo(mode, half));
}

// The image mode must be in range and offered by the mask: with mask 0x7, modes 0, 1 and 2 pass
// and mode 3 fails. Then every mode and half must pass its own checks and the two cross-field
// rules, and last the illumination schedule.
bool imageChannelValid(const CZRCameraImageChnCfg &c)
{
    if (!CZRCameraImageChnCfg::ImageModeRange.contains(c.GetImageMode()) || !(c.GetImageModeMask() & (1 << c.GetImageMode())))
        return false;
    for (int mode = 0; mode < CZRCameraImageChnCfg::ModeCount; ++mode)
        for (int half : {CZRCameraImageChnCfg::Day, CZRCameraImageChnCfg::Night}) {
            const CZRImageInfo &info = c.GetImageInfo(mode, half);
            if (!info.IsValid())
                return false;
            // Full wide dynamic range does not go with the fastest video input mode.
            if (info.wdr.GetMode() == CZRImageWdr::FullWdr && info.input.GetInputMode() == 2)
                return false;
            // The day of the regular mode is one stretch of the day.
            if (info.dayNight.GetDayStart() >= info.dayNight.GetDayEnd())
                return false;
        }
    return c.IllSchedule().IsValid();
}

// The group a command names, taken from the sent record into every record the device holds.
void takeImageGroup(int code, CZRCameraImageChnCfg &next, const CZRCameraImageChnCfg &sent)
{
    // Image mode and the illumination schedule belong to the whole channel, so they are taken once
    // and the per-record loop is skipped.
    if (code == ZR_CMD_IMAGE_MODE) {
        next.SetImageMode(sent.GetImageMode());
        return;
    }
    if (code == ZR_CMD_IMAGE_ILLSCHEDULE) {
        next.IllSchedule() = sent.IllSchedule();
        return;
    }
    // Every other group is copied into all mode and half records, so one command changes the same
    // group everywhere. An unknown code changes nothing.
    for (int mode = 0; mode < CZRCameraImageChnCfg::ModeCount; ++mode)
        for (int half : {CZRCameraImageChnCfg::Day, CZRCameraImageChnCfg::Night}) {
            CZRImageInfo &to = next.GetImageInfo(mode, half);
            const CZRImageInfo &from = sent.GetImageInfo(mode, half);
            switch (code) {
            case ZR_CMD_IMAGE_COLOUR: to.colour = from.colour; break;
            case ZR_CMD_IMAGE_COLOUR_SECTION:
                to.colour = from.colour;
                to.colourSections = from.colourSections;
                // The noise mode moves with the colour periods; ZR_CMD_IMAGE_NOISE takes only the
                // level.
                to.noise.SetMode(from.noise.GetMode()); // the noise reduction goes with the periods
                break;
            case ZR_CMD_IMAGE_SMARTLIGHT: to.smartLight = from.smartLight; break;
            case ZR_CMD_IMAGE_WARMLIGHT: {
                // The delay has its own command.
                const int delay = to.warmLight.GetDelay();
                to.warmLight = from.warmLight;
                to.warmLight.SetDelay(delay);
                break;
            }
            // The reverse of the warm light case: only the delay is taken and the rest of the warm
            // light is left alone.
            case ZR_CMD_IMAGE_ILLDELAY: to.warmLight.SetDelay(from.warmLight.GetDelay()); break;
            case ZR_CMD_IMAGE_IRIS: to.iris = from.iris; break;
            case ZR_CMD_IMAGE_EXPOSURE:
                to.exposure = from.exposure;
                // Manual exposure fixes the iris where the camera has a fixed iris.
                if (from.exposure.GetMode() == CZRCameraExpCfg::Manual
                    && (to.iris.GetModeMask() & (1 << CZRImageIris::Fixed)))
                    to.iris.SetMode(CZRImageIris::Fixed);
                break;
            // Only the level; the noise mode and level count stay as held.
            case ZR_CMD_IMAGE_NOISE: to.noise.SetLevel(from.noise.GetLevel()); break;
            case ZR_CMD_IMAGE_BACKLIGHT: to.backlight = from.backlight; break;
            case ZR_CMD_IMAGE_VIDEO: to.video = from.video; break;
            case ZR_CMD_IMAGE_WDR: to.wdr = from.wdr; break;
            case ZR_CMD_IMAGE_DAYNIGHT: to.dayNight = from.dayNight; break;
            case ZR_CMD_IMAGE_DEFOG: to.defog = from.defog; break;
            case ZR_CMD_IMAGE_FILLLIGHT: to.fillLight = from.fillLight; break;
            case ZR_CMD_IMAGE_WHITEBALANCE: to.whiteBalance = from.whiteBalance; break;
            // Input mode and stabilisation each have their own command; each takes one field and
            // leaves the input mask as held.
            case ZR_CMD_IMAGE_INPUTMODE: to.input.SetInputMode(from.input.GetInputMode()); break;
            case ZR_CMD_IMAGE_EIS: to.input.SetEis(from.input.GetEis()); break;
            default: break;
            }
        }
}

// Fetches the whole image record at index 0, passing defaultImageCfg so the device can build it
// from the profile. The cast relies on this code holding a CZRCameraImageCfg.
CZRCameraImageCfg &heldImageCfg(Device &device)
{
    return static_cast<CZRCameraImageCfg &>(device.object(ZR_CMD_GET_IMAGECFG, 0, defaultImageCfg));
}

// The input is cast to a channel record because these rows are registered with
// ZR_CFG_CAMERA_IMAGE_CHN.
int writeImageGroup(CommandContext &ctx)
{
    const auto *sent = static_cast<const CZRCameraImageChnCfg *>(ctx.in);
    // Works on a copy so that a rejected change leaves the stored record as it was.
    CZRCameraImageCfg next = heldImageCfg(ctx.device);
    CZRCameraImageChnCfg *channel = next.GetCameraImageChnCfgByChannelNo(sent->GetChannel());
    // A channel the device does not hold is refused rather than added.
    if (!channel)
        return ZR_ERR_NOT_FOUND;
    // A reset takes the profile defaults for the channel and skips validation.
    if (ctx.row.code == ZR_CMD_IMAGE_DEFAULT) {
        *channel = defaultImageChannel(ctx.device.profile(), sent->GetChannel());
    } else {
        takeImageGroup(ctx.row.code, *channel, *sent);
        if (!imageChannelValid(*channel))
            return ZR_ERR_BAD_ARGUMENT;
    }
    // The whole record is stored, but only the changed channel is recorded as written.
    ctx.device.store(ZR_CMD_GET_IMAGECFG, 0, next);
    ctx.device.recordWrite(ctx.row.code, sent->GetChannel(), *channel);
    return ZR_OK;
}

// Only channels the device already holds survive; a held channel missing from the write keeps its
// held values. Example: held 0 and 1, sent 1 and 5 gives channel 0 as held, 1 as sent with the
// device's own parts, and 5 dropped.
void keepImageCfg(CZRCameraImageCfg &next, const CZRCameraImageCfg &held)
{
    // A whole write keeps the device's own parts of the channels it knows, and no others.
    CZRCameraImageCfg kept;
    for (int ch = 0; ch < CZRCameraImageCfg::MaxChannels; ++ch) {
        const CZRCameraImageChnCfg *h = held.GetCameraImageChnCfgByChannelNo(ch);
        if (!h)
            continue;
        const CZRCameraImageChnCfg *sent = next.GetCameraImageChnCfgByChannelNo(ch);
        CZRCameraImageChnCfg c = sent ? *sent : *h;
        keepImageChannelOwn(c, *h);
        kept.SetCameraImageChnCfg(c);
    }
    next = kept;
}

// Every channel present must pass imageChannelValid; one bad channel refuses the whole record.
int checkImageCfg(const CommandContext &, const CZRCameraImageCfg &cfg)
{
    for (int ch = 0; ch < CZRCameraImageCfg::MaxChannels; ++ch) {
        const CZRCameraImageChnCfg *c = cfg.GetCameraImageChnCfgByChannelNo(ch);
        if (c && !imageChannelValid(*c))
            return ZR_ERR_BAD_ARGUMENT;
    }
    return ZR_OK;
}

// Each channel's record starts with the same night and evening slices as the image defaults.
IZRConfig *defaultIllumination(const Profile &, int channel)
{
    auto *cfg = new CZRIlluminationCfg(channel);
    defaultIllSlices(cfg->Schedule());
    return cfg;
}

// Only the mode mask is the device's own; everything else stays as sent.
void keepIllumination(CZRIlluminationCfg &next, const CZRIlluminationCfg &held)
{
    next.SetModeMask(held.GetModeMask());
}

int checkIllumination(const CommandContext &, const CZRIlluminationCfg &cfg)
{
    // Values must be in range, the smart infrared mode must be offered by the mask, and the
    // schedule must be valid.
    if (!cfg.InRange() || !(cfg.GetModeMask() & (1 << cfg.GetSmartIrMode())) || !cfg.Schedule().IsValid())
        return ZR_ERR_BAD_ARGUMENT;
    return ZR_OK;
}

int illuminationDefault(CommandContext &ctx)
{
    // The index must name a profile channel; for example, with 4 channels only 0 to 3 pass.
    if (ctx.index < 0 || ctx.index >= ctx.device.profile().channelCount())
        return ZR_ERR_NOT_FOUND;
    // Fresh defaults are stored without validation; unique_ptr frees the built record on return.
    std::unique_ptr<IZRConfig> fresh(defaultIllumination(ctx.device.profile(), ctx.index));
    ctx.device.store(ZR_CGI_ILLUMINATION_GET, ctx.index, *fresh);
    ctx.device.recordWrite(ctx.row.code, ctx.index, *fresh);
    return ZR_OK;
}

} // namespace

// What a broken camera may send: every ability and option bit, values beyond their ranges, limits
// the wrong way round, lists far longer than any camera has.
static void hostileImageInfo(CZRImageInfo &info)
{
    // -1 turns on every ability and mask bit, and several pairs are set with the minimum above the
    // maximum.
    info.capability = -1;
    info.colour.SetBrightness(1000);
    info.colour.SetHue(-5);
    info.colourSections.SetColorSection(7);
    info.colourSections.SetPeriod(0, -1, 200000);
    info.colourSections.SetPeriod(1, 5, 5);
    info.colourSections.GetEffect(1).SetContrast(0x7FFFFFFF);
    info.exposure.SetMode(31);
    info.exposure.SetModeMask(-1);
    QVector<int> times;
    for (int i = 0; i < 500; ++i)
        times << (i % 2 ? 0 : 0x7FFFFFFF - i);
    info.exposure.SetExpTimes(times);
    info.exposure.SetExpTimeIndex(400);
    info.exposure.SetGainMin(90);
    info.exposure.SetGainMax(10);
    info.exposure.SetGain(-40);
    info.exposure.SetLpr(9);
    info.iris.SetLevelMin(0x7FFFFFFF);
    info.iris.SetLevelMax(-0x7FFFFFFF);
    info.backlight.SetMode(-1);
    info.backlight.SetUserArea(true);
    info.backlight.SetAreaX(-100);
    info.backlight.SetAreaWidth(0x7FFFFFFF);
    info.wdr.SetModeMask(-1);
    info.dayNight.SetDayStart(90000);
    info.dayNight.SetDayEnd(-3);
    info.dayNight.SetFillLightTypeMask(-1);
    info.dayNight.SetFillLightType(30);
    info.noise.SetLevelCount(0x7FFFFFFF);
    info.noise.SetLevel(-2);
    info.fillLight.SetModeMask(-1);
    info.fillLight.SetBeamMin(101);
    info.fillLight.SetBeamMax(-1);
    info.warmLight.SetModeMask(-1);
    info.warmLight.SetPositionMask(-1);
    info.warmLight.SetPosition(5);
    info.warmLight.SetDelay(0x7FFFFFFF);
    info.smartLight.SetModeMask(-1);
    info.smartLight.SetLevelMin(50);
    info.smartLight.SetLevelMax(40);
    info.input.SetInputMask(-1);
    info.input.SetInputMode(2);
    info.wdr.SetMode(CZRImageWdr::FullWdr);
}

// Only channels already present in out are altered. Image mode 9 with an empty mode mask offers no
// mode at all.
void hostileImageCfg(IZRConfig &out)
{
    auto &cfg = static_cast<CZRCameraImageCfg &>(out);
    for (int ch = 0; ch < CZRCameraImageCfg::MaxChannels; ++ch) {
        CZRCameraImageChnCfg *c = cfg.GetCameraImageChnCfgByChannelNo(ch);
        if (!c)
            continue;
        c->SetAbility(-1);
        c->SetImageMode(9);
        c->SetImageModeMask(0);
        c->SetVideoStandard(-60);
        for (int mode = 0; mode < CZRCameraImageChnCfg::ModeCount; ++mode)
            for (int half : {CZRCameraImageChnCfg::Day, CZRCameraImageChnCfg::Night})
                hostileImageInfo(c->GetImageInfo(mode, half));
    }
}

QVector<CommandRow> imageRows()
{
    RowList list;
    // The image record is one record for all channels, held at index 0; the illumination record
    // below is per channel.
    list << stored<CZRCameraImageCfg>(ZR_CMD_GET_IMAGECFG, ZR_CMD_SET_IMAGECFG)
                .right(ImageRight)
                .defaults(defaultImageCfg)
                .keep(keepImageCfg)
                .validate(checkImageCfg)
                .hostile(hostileImageCfg);
    // Each group command takes one channel record as input and goes through writeImageGroup, which
    // switches on the row's code.
    for (int code : {ZR_CMD_IMAGE_COLOUR, ZR_CMD_IMAGE_COLOUR_SECTION, ZR_CMD_IMAGE_SMARTLIGHT, ZR_CMD_IMAGE_WARMLIGHT,
                     ZR_CMD_IMAGE_ILLDELAY, ZR_CMD_IMAGE_IRIS, ZR_CMD_IMAGE_EXPOSURE, ZR_CMD_IMAGE_NOISE,
                     ZR_CMD_IMAGE_BACKLIGHT, ZR_CMD_IMAGE_VIDEO, ZR_CMD_IMAGE_WDR, ZR_CMD_IMAGE_DAYNIGHT,
                     ZR_CMD_IMAGE_DEFOG, ZR_CMD_IMAGE_FILLLIGHT, ZR_CMD_IMAGE_WHITEBALANCE, ZR_CMD_IMAGE_MODE,
                     ZR_CMD_IMAGE_DEFAULT, ZR_CMD_IMAGE_INPUTMODE, ZR_CMD_IMAGE_EIS, ZR_CMD_IMAGE_ILLSCHEDULE})
        list << command(code, ArgPos::In, ZR_CFG_CAMERA_IMAGE_CHN, writeImageGroup, ImageRight);
    list << stored<CZRIlluminationCfg>(ZR_CGI_ILLUMINATION_GET, ZR_CGI_ILLUMINATION_SET)
                .perChannel()
                .right(ImageRight)
                .defaults(defaultIllumination)
                .keep(keepIllumination)
                .validate(checkIllumination)
         << command(ZR_CGI_ILLUMINATION_DEFAULT, ArgPos::None, 0, illuminationDefault, ImageRight);
    return list.rows();
}

// Without a stored record or without the channel, the look is returned as default-constructed.
PictureLook pictureLook(const Device &device, int channel)
{
    PictureLook look;
    const auto *cfg = zrconfig_cast<CZRCameraImageCfg>(device.peek(ZR_CMD_GET_IMAGECFG, 0));
    const CZRCameraImageChnCfg *c = cfg ? cfg->GetCameraImageChnCfgByChannelNo(channel) : nullptr;
    if (!c)
        return look;
    // Only the Day half of the current image mode is read; night records never affect the picture.
    const CZRImageInfo &info = c->GetImageInfo(c->GetImageMode(), CZRCameraImageChnCfg::Day);
    // With colour periods (automatic image mode) the period of the hour shows.
    const int section = info.HasColourSections() && c->GetImageMode() == 0
        ? info.colourSections.SectionAt(QTime::currentTime().msecsSinceStartOfDay() / 1000)
        : -1;
    const CZRImageColour &colour = section >= 0 ? info.colourSections.GetEffect(section) : info.colour;
    look.brightness = colour.GetBrightness();
    look.contrast = colour.GetContrast();
    look.saturation = colour.GetSaturation();
    const int m = info.video.GetMirror();
    // Centre counts as both flip and mirror.
    look.flip = m == CZRImageVideo::UpDown || m == CZRImageVideo::Centre;
    look.mirror = m == CZRImageVideo::LeftRight || m == CZRImageVideo::Centre;
    return look;
}

QImage applyPictureLook(const QImage &frame, const PictureLook &look)
{
    // A neutral look returns the frame untouched, even without conversion to RGB32.
    if (look.neutral())
        return frame;
    // RGB32 makes each scan line an array of QRgb for the loop below; mirrored takes horizontal
    // first, then vertical.
    QImage img = frame.convertToFormat(QImage::Format_RGB32).mirrored(look.mirror, look.flip);
    if (look.shiftX != 0 || look.shiftY != 0) {
        // The crop moves the picture by up to an eighth of its size; the edge it uncovers is black.
        QImage moved(img.size(), img.format());
        moved.fill(Qt::black);
        QPainter painter(&moved);
        // The offset is shift times size over 400: a shiftX of 50 on a 640-wide frame moves the
        // picture 80 pixels.
        painter.drawImage(QPoint(look.shiftX * img.width() / 400, look.shiftY * img.height() / 400), img);
        painter.end();
        img = moved;
    }
    // 50 is neutral for each: brightness shifts by up to +-128, contrast scales 0..2, saturation
    // blends between grey (0) and twice the colour (100).
    const int shift = (look.brightness - 50) * 128 / 50;
    const double gain = look.contrast / 50.0;
    const double sat = look.saturation / 50.0;
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = line[x];
            // The usual luma weights give the grey each pixel's saturation blends from.
            const double grey = 0.299 * qRed(px) + 0.587 * qGreen(px) + 0.114 * qBlue(px);
            const auto channelValue = [&](int v) {
                // Example: pixel (200,100,50) has grey 124.2; at saturation 100 red becomes 124.2
                // + 75.8 * 2 = 275.8, and with neutral contrast and brightness it clamps to 255.
                const double coloured = grey + (v - grey) * sat;
                const double contrasted = (coloured - 128.0) * gain + 128.0 + shift;
                // int() truncates toward zero before clamping into 0..255.
                return std::clamp(int(contrasted), 0, 255);
            };
            line[x] = qRgb(channelValue(qRed(px)), channelValue(qGreen(px)), channelValue(qBlue(px)));
        }
    }
    return img;
}

} // namespace Emu
