/*
 * Emulates the per-channel encoding configuration and the coaxial audio source of analog inputs. A
 * channel's default is built from its kind: channels below the profile's analog count get analog
 * abilities, the rest IP abilities, with a camera profile treated as IP with larger sizes. A write
 * is first brought back to the device's own abilities by keepCodeOffer, then checked stream by
 * stream against those abilities and the held values; a write that moves any stream to another
 * resolution group reboots the device after storing. The coax audio rows are wrapped so that only
 * analog inputs of a recorder answer.
 */
#include "emulator/EmuEncoding.h"

#include "emulator/EmuProfile.h"
#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRCodeCfg.h"
#include "sdk/config/ZRRange.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace Emu {

namespace {

// The right all four encoding and coax rows are registered with.
constexpr int EncodeRight = 14;
// The profile deviceType that makes the device a camera rather than a recorder.
constexpr int CameraType = 101;

// The group is what groupsChange compares: moving between groups means a restart.
CZREncodeResolution encodingSize(int w, int h, int group)
{
    return CZREncodeResolution{CZRSize{w, h}, group};
}

// All three small sizes lie in group 0.
QVector<CZREncodeResolution> smallSizes()
{
    return {encodingSize(704, 576, 0), encodingSize(640, 480, 0), encodingSize(352, 288, 0)};
}

// Channels 0 up to analogChannels - 1 are analog; every higher channel is an IP channel.
bool analogChannel(const Profile &p, int channel)
{
    return channel < p.analogChannels;
}

// An analog input of a recorder: H.264 only, sizes in two signal groups, an alarm stream, no
// typed bit rate on the first half of the inputs.
void analogAbilities(CZRChnCodeCfg &chn, int channel)
{
    CZRChnAbility &mainAb = chn.ability(ZR_STREAM_MAIN);
    mainAb.present = true;
    mainAb.codecs = {ZR_COMP_H264};
    // Odd inputs also offer H.265 and H.264+, so neighbouring channels differ.
    if (channel % 2)
        mainAb.codecs << ZR_COMP_H265;
    mainAb.complexityTypes = {ZR_COMP_H264, ZR_COMP_H265};
    mainAb.complexityVariable = false;
    mainAb.resolutions = {encodingSize(1920, 1080, 1), encodingSize(1280, 720, 1), encodingSize(704, 576, 0),
                        encodingSize(352, 288, 0)};
    mainAb.maxFps = 25;
    mainAb.gopMin = 25;
    mainAb.gopMax = 100;
    mainAb.h264Plus = channel % 2;
    mainAb.audioSupported = true;
    // Copied before the sub-stream and typed-bitrate changes below, so the alarm stream mirrors
    // the main stream's abilities as they stand here.
    chn.ability(ZR_STREAM_ALARM) = mainAb;
    CZRChnAbility &sub = chn.ability(ZR_STREAM_SUB);
    sub = mainAb;
    // The sub stream keeps only 704x576, 640x480 and 352x288, all in group 0.
    sub.resolutions = smallSizes();
    sub.h264Plus = false;
    // With equal bounds, defaultStream uses 50 and checkStream falls back to 10..100.
    sub.gopMin = sub.gopMax = 50; // the device gives no usable bounds
    // Channels 0–3 get no typed bit rate; from channel 4 the main stream takes typed values of
    // 512..6144, set after the alarm and sub copies so those streams get no typed bounds.
    chn.SetTypedBitrate(channel >= 4);
    if (channel >= 4)
        mainAb.typedMin = 512, mainAb.typedMax = 6144;
}

// An IP camera's encoder: H.264 with profiles, H.265 and MJPEG, the larger sizes, a frame-rate
// budget; the variety depends on the channel number.
void ipAbilities(CZRChnCodeCfg &chn, int channel, bool camera)
{
    CZRChnAbility &mainAb = chn.ability(ZR_STREAM_MAIN);
    mainAb.present = true;
    mainAb.codecs = {ZR_COMP_H264, ZR_COMP_H265};
    mainAb.complexityTypes = {ZR_COMP_H264_BASELINE, ZR_COMP_H264, ZR_COMP_H264_HIGH, ZR_COMP_H265};
    mainAb.resolutions = {encodingSize(2560, 1440, 2), encodingSize(1920, 1080, 1), encodingSize(1280, 720, 1)};
    // Only a camera offers 3840x2160, as group 3 ahead of the rest.
    if (camera)
        mainAb.resolutions.prepend(encodingSize(3840, 2160, 3));
    mainAb.maxFps = 30;
    // The budget is 2560x1440 at 25 fps, i.e. 92,160,000.
    mainAb.fpsBudget = qint64(2560) * 1440 * 25;
    mainAb.gopMin = 1;
    mainAb.gopMax = 200;
    mainAb.typedMin = 256;
    mainAb.typedMax = 8192;
    mainAb.h264Plus = true;
    mainAb.audioSupported = camera;
    // Typed bit rate is off on channels 1, 5, 9 and so on, for cameras too.
    chn.SetTypedBitrate(channel % 4 != 1);

    // One camera of a recorder keeps its bit-rate type as set on the camera itself; another
    // records alarms with a stream of their own.
    if (!camera && channel == 2)
        mainAb.brcVariable = false;
    if (!camera && channel == 4)
        chn.ability(ZR_STREAM_ALARM) = mainAb;
    // A camera always counts as kind 0; a recorder's IP channels cycle through kinds 0–3 by
    // channel number.
    const int kind = camera ? 0 : channel % 4;
    // Channels 2, 6, 10 and so on stop here with no sub or third stream.
    if (kind == 2)
        return; // a camera that streams only its main picture
    CZRChnAbility &sub = chn.ability(ZR_STREAM_SUB);
    sub = mainAb;
    // The sub stream adds 1280x720 (group 1) to the small sizes.
    sub.resolutions = smallSizes() << encodingSize(1280, 720, 1);
    sub.fpsBudget = 0;
    sub.maxFps = 25;
    sub.h264Plus = false;
    // Zero typed bounds on the sub stream, and the third stream copied from it.
    sub.typedMin = sub.typedMax = 0;
    sub.bitRateScale = 120;
    if (kind == 1)
        sub.codecs = {ZR_COMP_H264, ZR_COMP_MJPEG}, sub.cbrOnlyCodec = ZR_COMP_MJPEG;
    // A third stream exists on kind 3 channels and on every camera channel.
    if (kind == 3 || camera) {
        CZRChnAbility &third = chn.ability(ZR_STREAM_THIRD);
        third = sub;
        third.resolutions = smallSizes();
        third.codecs = {ZR_COMP_H264, ZR_COMP_MJPEG};
        third.cbrOnlyCodec = ZR_COMP_MJPEG;
        third.videoVariable = true;
    }
}

CZRStreamCfg defaultStream(const CZRChnCodeCfg &chn, int s, const CZRSize &size, int fps, int brc, int quality)
{
    CZRStreamCfg st;
    const CZRChnAbility &a = chn.GetStreamAbility(s);
    // The first codec the stream offers, or H.264 when it offers none.
    st.compression = a.codecs.value(0, ZR_COMP_H264);
    st.profile = 1;
    st.size = size;
    // The asked rate is lowered to what the stream allows at this size.
    st.fps = qMin(fps, chn.GetMaxFPS(s, size));
    st.brc = brc;
    st.quality = quality;
    // The bit rate comes from the device's table for this size, quality and rate; a negative table
    // answer becomes 0.
    st.bitrate = qMax(0, chn.GetStreamBitRateValue(s, size, quality, st.fps));
    // 50 clamped into valid bounds, e.g. 1..200 keeps 50; unordered bounds also give 50.
    st.gop = a.gopMin < a.gopMax ? qBound(a.gopMin, 50, a.gopMax) : 50;
    st.videoEnable = true;
    return st;
}

IZRConfig *defaultCodeCfg(const Profile &p, int channel)
{
    auto *cfg = new CZRCodeCfg(channel);
    CZRChnCodeCfg &chn = cfg->chn();
    const bool analog = analogChannel(p, channel);
    if (analog)
        analogAbilities(chn, channel);
    else
        ipAbilities(chn, channel, p.deviceType == CameraType);
    // Audio is available on every analog input and on IP channels whose main stream supports it.
    cfg->SetAudioAvailable(analog || chn.GetStreamAbility(ZR_STREAM_MAIN).audioSupported);
    // Main 1920x1080 at 25 fps, brc 0 (the value checkStream requires for fixed CBR), quality 4.
    chn.stream(ZR_STREAM_MAIN) = defaultStream(chn, ZR_STREAM_MAIN, {1920, 1080}, 25, 0, 4);
    // Optional streams are filled only where the channel has them.
    if (chn.GetIsSupportOtherStream(ZR_STREAM_ALARM))
        chn.stream(ZR_STREAM_ALARM) = defaultStream(chn, ZR_STREAM_ALARM, {1920, 1080}, 25, 0, 5);
    if (chn.GetIsSupportOtherStream(ZR_STREAM_SUB))
        chn.stream(ZR_STREAM_SUB) = defaultStream(chn, ZR_STREAM_SUB, {704, 576}, 15, 1, 2);
    if (chn.GetIsSupportOtherStream(ZR_STREAM_THIRD))
        chn.stream(ZR_STREAM_THIRD) = defaultStream(chn, ZR_STREAM_THIRD, {352, 288}, 10, 0, 1);
    return cfg;
}

// What the device offers is its own, and so are the streams a channel does not have.
void keepCodeOffer(CZRCodeCfg &next, const CZRCodeCfg &held)
{
    CZRChnCodeCfg &n = next.chn();
    const CZRChnCodeCfg &h = held.chn();
    for (int s = 1; s <= CZRChnCodeCfg::StreamCount; ++s) {
        n.ability(s) = h.GetStreamAbility(s);
        if (!h.GetIsSupportOtherStream(s))
            n.stream(s) = h.stream(s);
    }
    // The typed-bitrate support flag and audio availability come from the held config as well.
    n.SetTypedBitrate(h.GetSupportFun(5));
    next.SetAudioAvailable(held.GetAudioAvailable());
}

// H.265 only accepts profile 1; H.264 profiles 0, 1, 2 map to baseline, main and high, e.g.
// (H.264, 2) gives high; anything else gives -1.
int profileType(int codec, int profile)
{
    if (codec == ZR_COMP_H265)
        return profile == 1 ? ZR_COMP_H265 : -1;
    static const int h264[] = {ZR_COMP_H264_BASELINE, ZR_COMP_H264, ZR_COMP_H264_HIGH};
    return profile >= 0 && profile < 3 ? h264[profile] : -1;
}

int checkStream(const CZRChnCodeCfg &chn, const CZRChnCodeCfg &held, int s)
{
    // Checks run on the sent stream against the sent abilities, comparing with the held stream
    // where a setting is not variable; the first failure wins.
    const CZRStreamCfg &st = chn.stream(s);
    const CZRStreamCfg &was = held.stream(s);
    const CZRChnAbility &a = chn.GetStreamAbility(s);
    if (!chn.GetIsSupportCompressionFormat(s, st.compression))
        return ZR_ERR_BAD_ARGUMENT;
    if (!a.compressVariable && st.compression != was.compression)
        return ZR_ERR_BAD_ARGUMENT;
    // MJPEG has no profile, so its profile is not checked.
    const bool family = st.compression != ZR_COMP_MJPEG;
    if (family && st.profile != was.profile
        && (!a.complexityVariable || !chn.GetIsSupportComplexityType(s, profileType(st.compression, st.profile))))
        return ZR_ERR_BAD_ARGUMENT;
    if ((!a.videoVariable && st.videoEnable != was.videoEnable) || (!a.audioVariable && st.audioEnable != was.audioEnable))
        return ZR_ERR_BAD_ARGUMENT;
    // Main sizes come from the main list; other streams' sizes depend on the main stream's size in
    // the same write.
    const CZRSize mainSize = chn.stream(ZR_STREAM_MAIN).size;
    const QVector<CZREncodeResolution> sizes = (s == ZR_STREAM_MAIN)
        ? chn.mainResolutions()
        : chn.GetOtherstreamSupportResolutionTypeByMainReType(s, mainSize);
    if (!std::any_of(sizes.begin(), sizes.end(), [&](const CZREncodeResolution &r) { return r.size == st.size; }))
        return ZR_ERR_BAD_ARGUMENT;
    // Rate 1 up to the stream's limit at the chosen size; quality 0 up to QualityCount - 1.
    if (st.fps < 1 || st.fps > chn.GetMaxFPS(s, st.size) || st.quality < 0 || st.quality >= CZRChnCodeCfg::QualityCount)
        return ZR_ERR_BAD_ARGUMENT;
    const int ctrl = a.GetEncodeCtrl(st.compression);
    // brc is 0 or 1; a codec fixed to CBR needs 0, fixed to VBR needs 1, and a non-variable brc
    // must stay as held.
    if (st.brc < 0 || st.brc > 1 || (ctrl == CZRChnAbility::FixedCbr && st.brc != 0)
        || (ctrl == CZRChnAbility::FixedVbr && st.brc != 1) || (!a.brcVariable && st.brc != was.brc))
        return ZR_ERR_BAD_ARGUMENT;
    if (st.h264Plus && (!a.h264Plus || st.compression == ZR_COMP_MJPEG))
        return ZR_ERR_BAD_ARGUMENT;
    // Unordered bounds, such as the analog sub stream's 50/50, fall back to 10..100.
    const ZRRange gop = a.gopMin < a.gopMax ? ZRRange{a.gopMin, a.gopMax} : ZRRange{10, 100};
    // With H.264+ an unchanged GOP passes even outside the bounds.
    if (!gop.contains(st.gop) && !(st.h264Plus && st.gop == was.gop))
        return ZR_ERR_BAD_ARGUMENT;
    // A value of the device's own table always goes; a typed one within the typed bounds.
    const int table = s == ZR_STREAM_ALARM ? int(ZR_STREAM_MAIN) : s;
    bool inTable = false;
    for (int q = 0; q < CZRChnCodeCfg::QualityCount; ++q)
        inTable = inTable || chn.GetStreamBitRateValue(table, st.size, q, st.fps) == st.bitrate;
    int lo = 0, hi = 0;
    chn.typedRange(table, &lo, &hi);
    // A typed value counts only when the channel supports typed bit rate and lies within its
    // bounds.
    const bool typed = chn.GetSupportFun(5) && st.bitrate >= lo && st.bitrate <= hi;
    return inTable || typed ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

const CZRCodeCfg &heldCodeCfg(const CommandContext &ctx)
{
    // Creates the channel's default on first use.
    return static_cast<const CZRCodeCfg &>(ctx.device.object(ZR_CMD_GET_CODECFG, ctx.index, defaultCodeCfg));
}

int checkCodeCfg(const CommandContext &ctx, const CZRCodeCfg &cfg)
{
    const CZRCodeCfg &held = heldCodeCfg(ctx);
    // The sent config must name the channel the command addresses.
    if (cfg.GetChannel() != ctx.index)
        return ZR_ERR_BAD_ARGUMENT;
    // Only the streams the sent config claims are checked.
    for (int s = 1; s <= CZRChnCodeCfg::StreamCount; ++s)
        if (cfg.chn().GetIsSupportOtherStream(s)) {
            const int rc = checkStream(cfg.chn(), held.chn(), s);
            if (rc != ZR_OK)
                return rc;
        }
    return ZR_OK;
}

// A size of another group takes a restart: the device stores, answers, and restarts.
bool groupsChange(const CZRChnCodeCfg &was, const CZRChnCodeCfg &now)
{
    // Only streams the held config has are compared, e.g. a main stream moved from 1920x1080
    // (group 1) to 2560x1440 (group 2) triggers a restart.
    for (int s = 1; s <= CZRChnCodeCfg::StreamCount; ++s)
        if (was.GetIsSupportOtherStream(s)
            && was.resolutionGroup(s, was.stream(s).size) != now.resolutionGroup(s, now.stream(s).size))
            return true;
    return false;
}

int writeCodeCfg(CommandContext &ctx)
{
    // A copy, since writeStored replaces the stored object that a reference would follow.
    const CZRCodeCfg before = heldCodeCfg(ctx);
    const int rc = writeStored(ctx);
    // The reboot happens after storing, and the write's own result is returned either way.
    if (rc == ZR_OK && groupsChange(before.chn(), heldCodeCfg(ctx).chn()))
        Emulator::instance().reboot(ctx.session.deviceKey);
    return rc;
}

// Marks every stream present with an unknown codec 99, 1000 oversize resolutions, inverted GOP
// bounds and out-of-range stream values.
void hostileCodeCfg(IZRConfig &out)
{
    auto &cfg = static_cast<CZRCodeCfg &>(out);
    for (int s = 1; s <= CZRChnCodeCfg::StreamCount; ++s) {
        CZRChnAbility &a = cfg.chn().ability(s);
        a.present = true;
        a.codecs = {ZR_COMP_H264, ZR_COMP_H265, ZR_COMP_MJPEG, 99};
        a.resolutions.clear();
        for (int i = 0; i < 1000; ++i)
            a.resolutions << encodingSize(0xFFFF - i, 0xFFFF, i);
        a.gopMin = 0xFFFF;
        a.gopMax = 0;
        a.maxFps = 0x7FFFFFFF;
        a.typedMin = -1;
        a.typedMax = 0x7FFFFFFF;
        CZRStreamCfg &st = cfg.chn().stream(s);
        st.compression = 99;
        st.profile = 77;
        st.size = CZRSize{-5, 0x7FFFFFFF};
        st.fps = -3;
        st.brc = 9;
        st.quality = 42;
        st.bitrate = -1;
        st.gop = 0x7FFFFFFF;
    }
}

IZRConfig *defaultCoaxAudio(const Profile &, int channel)
{
    auto *cfg = new CZRCoaxAudio;
    cfg->SetChannel(channel);
    // Channels 0–3 get mask 0x3, others 0x1; every default source is Local.
    cfg->SetAvailableMask(channel < 4 ? 0x3u : 0x1u);
    cfg->SetSource(CZRCoaxAudio::Local);
    return cfg;
}

void keepCoaxOffer(CZRCoaxAudio &next, const CZRCoaxAudio &held)
{
    // The available-source mask belongs to the device; a client's mask is dropped.
    next.SetAvailableMask(held.GetAvailableMask());
}

int checkCoaxAudio(const CommandContext &, const CZRCoaxAudio &cfg)
{
    // The source must be one the mask offers and the reserved field must be zero.
    return cfg.offers(cfg.GetSource()) && cfg.GetReserved() == 0 ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

// Only the analog inputs of a recorder have a coaxial line to take sound from.
CommandRow analogOnly(CommandRow row)
{
    // Wraps the row's handler: cameras and IP channels get ZR_ERR_NOT_SUPPORTED before the stored
    // read or write runs.
    CommandHandler inner = row.handler;
    row.handler = [inner](CommandContext &ctx) {
        const Profile &p = ctx.device.profile();
        if (p.deviceType == CameraType || !analogChannel(p, ctx.index))
            return int(ZR_ERR_NOT_SUPPORTED);
        return inner(ctx);
    };
    return row;
}

} // namespace

QVector<CommandRow> encodingRows()
{
    const auto code = stored<CZRCodeCfg>(ZR_CMD_GET_CODECFG, ZR_CMD_SET_CODECFG)
                          .perChannel()
                          .right(EncodeRight)
                          .defaults(defaultCodeCfg)
                          .keep(keepCodeOffer)
                          .validate(checkCodeCfg)
                          .hostile(hostileCodeCfg);
    // The write row keeps the builder's settings, but its handler becomes writeCodeCfg, which
    // stores through writeStored and may reboot.
    CommandRow write = code.writeRow();
    write.handler = writeCodeCfg;
    const auto coax = stored<CZRCoaxAudio>(ZR_CGI_GET_COAX_AUDIO, ZR_CGI_SET_COAX_AUDIO)
                          .perChannel()
                          .right(EncodeRight)
                          .defaults(defaultCoaxAudio)
                          .keep(keepCoaxOffer)
                          .validate(checkCoaxAudio);
    RowList list;
    list << code.readRow() << write << analogOnly(coax.readRow()) << analogOnly(coax.writeRow());
    return list.rows();
}

} // namespace Emu
