/*
 * Emulates the face detection web commands: which channels stream video and pictures, the
 * resulting stream state, a face snapshot cut from the live picture and a per-channel overlay. A
 * stream write stores, next to the masks, a clock object recording the channels it newly switched
 * on and when; the state read leaves those channels out until the profile's start time has passed.
 * The profile's "faceDetection" object tunes default masks, failing channels, channels without a
 * face, start time, capacity and snap count.
 */
#include "emulator/EmuFaceDetection.h"

#include "emulator/EmuScene.h"
#include "emulator/Emulator.h"
#include "sdk/ZRErrors.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRFaceDetection.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>

namespace Emu {

namespace {

// The channels a stream write switched on, and when: they start before they run.
#define CZR_EMUFACESTREAMCLOCK_FIELDS(FIELD, RANGED)                                                                   \
    FIELD(quint64, StartingVideo, startingVideo, 0)                                                                    \
    FIELD(quint64, StartingPicture, startingPicture, 0)                                                                \
    FIELD(int, SinceMs, sinceMs, 0)

// The object writeStream stores under ZR_CFG_EMU_FACE_STREAM_CLOCK at index 0: the two masks of
// newly switched-on channels and the emulator time of that write.
class CZREmuFaceStreamClock final : public ZRConfigValue<CZREmuFaceStreamClock, ZR_CFG_EMU_FACE_STREAM_CLOCK>
{
public:
    ZR_DECLARE_PLAIN_VALUE(CZREmuFaceStreamClock, CZR_EMUFACESTREAMCLOCK_FIELDS)
};

QJsonObject faceProfile(const Profile &p)
{
    // A profile without "faceDetection" gives an empty object, so every lookup falls back to its
    // default.
    return p.json.value(QLatin1String("faceDetection")).toObject();
}

bool listed(const Profile &p, const char *key, int channel)
{
    return faceProfile(p).value(QLatin1String(key)).toArray().contains(channel);
}

quint64 profileMask(const Profile &p, const char *key)
{
    // The mask arrives as a JSON double and is cut down to the bits FaceMask::all allows for the
    // device's channel count.
    return quint64(faceProfile(p).value(QLatin1String(key)).toDouble(0)) & FaceMask::all(p.channelCount());
}

IZRConfig *defaultStream(const Profile &p, int)
{
    auto *cfg = new CZRFaceStream;
    cfg->SetVideoMask(profileMask(p, "videoMask"));
    cfg->SetPictureMask(profileMask(p, "pictureMask"));
    return cfg;
}

int checkStream(const CommandContext &ctx, const CZRFaceStream &cfg)
{
    const quint64 channels = FaceMask::all(ctx.device.profile().channelCount());
    // Any bit outside the device's channels rejects the write.
    return (cfg.GetVideoMask() & ~channels) || (cfg.GetPictureMask() & ~channels) ? ZR_ERR_BAD_ARGUMENT : ZR_OK;
}

qint64 nowMs()
{
    return Emulator::instance().clock().nowMs();
}

// A write stores the streams and starts the channels it switched on.
int writeStream(CommandContext &ctx)
{
    // A copy taken before the write, so the comparison below sees the old masks.
    const auto held = static_cast<const CZRFaceStream &>(ctx.device.object(ctx.row.storeKey, ctx.index, ctx.row.factory));
    const int rc = writeStored(ctx);
    if (rc != ZR_OK)
        return rc;
    const auto &next = static_cast<const CZRFaceStream &>(ctx.device.object(ctx.row.storeKey, ctx.index, ctx.row.factory));
    CZREmuFaceStreamClock clock;
    // Only channels off before and on now start; channels switched off or already on are not in
    // the starting masks.
    clock.SetStartingVideo(next.GetVideoMask() & ~held.GetVideoMask());
    clock.SetStartingPicture(next.GetPictureMask() & ~held.GetPictureMask());
    clock.SetSinceMs(int(nowMs()));
    // Each write replaces the previous clock, so channels still starting from an earlier write
    // count as running at once; e.g. channel 0 on at t, channel 1 on at t+100 ms leaves only
    // channel 1 starting.
    ctx.device.store(ZR_CFG_EMU_FACE_STREAM_CLOCK, 0, clock);
    return ZR_OK;
}

int readStreamState(CommandContext &ctx)
{
    auto *out = zrconfig_cast<CZRFaceStreamState>(ctx.out);
    if (!out)
        return ZR_ERR_BAD_ARGUMENT;
    const Profile &p = ctx.device.profile();
    const auto &streams = static_cast<const CZRFaceStream &>(ctx.device.object(ZR_CGI_GET_FACE_STREAM, 0, defaultStream));
    quint64 startingVideo = 0, startingPicture = 0;
    const int startMs = faceProfile(p).value(QLatin1String("startMs")).toInt(DefaultFaceStreamStartMs);
    if (const auto *clock = zrconfig_cast<CZREmuFaceStreamClock>(ctx.device.peek(ZR_CFG_EMU_FACE_STREAM_CLOCK, 0))) {
        // Within startMs of the last stream write, newly switched-on channels appear in neither
        // success nor failure.
        if (nowMs() - clock->GetSinceMs() < startMs) {
            startingVideo = clock->GetStartingVideo();
            startingPicture = clock->GetStartingPicture();
        }
    }
    CZRFaceStreamState state;
    int running = 0;
    for (int c = 0; c < qMin(p.channelCount(), int(FaceMask::MaxChannels)); ++c) {
        // Channels listed as "failing" report failure and add nothing to the running count.
        const bool failing = listed(p, "failing", c);
        const quint64 bit = FaceMask::bit(c);
        if ((streams.GetVideoMask() & bit) && !(startingVideo & bit)) {
            if (failing)
                state.SetVideoFailure(state.GetVideoFailure() | bit);
            else
                state.SetVideoSuccess(state.GetVideoSuccess() | bit), ++running;
        }
        if ((streams.GetPictureMask() & bit) && !(startingPicture & bit)) {
            if (failing)
                state.SetPictureFailure(state.GetPictureFailure() | bit);
            else
                state.SetPictureSuccess(state.GetPictureSuccess() | bit), ++running;
        }
    }
    // Capacity defaults to 8 and is at least 1; video and picture count separately, e.g. 3 running
    // of 8 gives 37 percent, capped at 100.
    const int capacity = qMax(1, faceProfile(p).value(QLatin1String("capacity")).toInt(8));
    state.SetUseRatio(qMin(100, running * 100 / capacity));
    *out = state;
    return ZR_OK;
}

// Reports every channel as video success and picture failure with an out-of-range use ratio.
void hostileStreamState(IZRConfig &out)
{
    auto &state = static_cast<CZRFaceStreamState &>(out);
    state.SetVideoSuccess(~quint64(0));
    state.SetPictureFailure(~quint64(0));
    state.SetUseRatio(0x7FFFFFFF);
}

// A face cut from the middle of the channel's live picture, as JPEG.
int previewSnapshot(CommandContext &ctx)
{
    auto *out = zrconfig_cast<CZRPreviewSnapshot>(ctx.out);
    if (!out)
        return ZR_ERR_BAD_ARGUMENT;
    const Profile &p = ctx.device.profile();
    if (ctx.index < 0 || ctx.index >= p.channelCount())
        return ZR_ERR_NOT_FOUND;
    // Channels listed in "noFace" fail the snapshot.
    if (listed(p, "noFace", ctx.index))
        return ZR_ERR_FAILED; // nobody in the picture
    // The scene is rendered for the 1-based channel number at the emulator time.
    const QImage live = renderScene(ctx.index + 1, nowMs());
    // A 160x200 crop centred on the picture, encoded as JPEG at quality 85.
    const QImage face = live.copy(live.width() / 2 - 80, live.height() / 2 - 100, 160, 200);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!face.save(&buffer, "JPG", 85))
        return ZR_ERR_FAILED;
    out->SetPicture(jpeg);
    return ZR_OK;
}

IZRConfig *defaultOverlay(const Profile &p, int channel)
{
    auto *cfg = new CZRFaceOverlay;
    cfg->SetDeviceNo(QStringLiteral("1"));
    // Monitor text uses the 1-based channel number; the snap count grows by 7 per channel, e.g. a
    // profile "snapCount" of 100 gives channel 2 a count of 114.
    cfg->SetMonitorInfo(QStringLiteral("Gate %1").arg(channel + 1));
    cfg->SetSnapCount(faceProfile(p).value(QLatin1String("snapCount")).toInt(0) + channel * 7);
    return cfg;
}

// The count is the device's own; a clear resets it and is never kept.
void keepOverlayCount(CZRFaceOverlay &next, const CZRFaceOverlay &held)
{
    // Clear is a one-shot request: it zeroes the count and is stored as false.
    next.SetSnapCount(next.GetClear() ? 0 : held.GetSnapCount());
    next.SetClear(false);
}

int checkOverlay(const CommandContext &, const CZRFaceOverlay &cfg)
{
    if (!cfg.InRange())
        return ZR_ERR_BAD_ARGUMENT;
    // Texts are limited in UTF-8 bytes, so non-ASCII characters use more of the limit.
    if (cfg.GetDeviceNo().toUtf8().size() > CZRFaceOverlay::MaxTextBytes
        || cfg.GetMonitorInfo().toUtf8().size() > CZRFaceOverlay::MaxTextBytes)
        return ZR_ERR_BAD_ARGUMENT;
    // The prefix becomes part of file names: the device takes no other characters.
    if ((cfg.GetPrefixKind() == CZRFaceOverlay::PrefixCustom || !cfg.GetCustomPrefix().isEmpty())
        && !CZRFaceOverlay::prefixValid(cfg.GetCustomPrefix()))
        return ZR_ERR_BAD_ARGUMENT;
    return ZR_OK;
}

// Fills all texts with 1500 characters and every numeric field with an extreme value.
void hostileOverlay(IZRConfig &out)
{
    auto &cfg = static_cast<CZRFaceOverlay &>(out);
    const QString longText(1500, QLatin1Char('W'));
    cfg.SetCustomPrefix(longText);
    cfg.SetDeviceNo(longText);
    cfg.SetMonitorInfo(longText);
    cfg.SetPrefixKind(0x7FFFFFFF);
    cfg.SetUploadMode(0x7FFFFFFF);
    cfg.SetQuality(-0x7FFFFFFF);
    cfg.SetSnapCount(0x7FFFFFFF);
}

} // namespace

QVector<CommandRow> faceDetectionRows()
{
    // The stream masks are one object for the device, not per channel; their write handler becomes
    // writeStream, which also starts the clock.
    auto streams = stored<CZRFaceStream>(ZR_CGI_GET_FACE_STREAM, ZR_CGI_SET_FACE_STREAM)
                       .right(FaceDetectionRight)
                       .defaults(defaultStream)
                       .validate(checkStream);
    CommandRow streamWrite = streams.writeRow();
    streamWrite.handler = writeStream;

    RowList list;
    list << streams.readRow() << streamWrite
         << command(ZR_CGI_GET_FACE_STREAM_STATE, ArgPos::Out, CZRFaceStreamState::Type, readStreamState,
                    FaceDetectionRight, hostileStreamState)
         << command(ZR_CGI_PREVIEW_SNAPSHOT, ArgPos::Out, CZRPreviewSnapshot::Type, previewSnapshot, FaceDetectionRight)
         << stored<CZRFaceOverlay>(ZR_CGI_GET_FACE_OVERLAY, ZR_CGI_SET_FACE_OVERLAY)
                .perChannel()
                .right(FaceDetectionRight)
                .defaults(defaultOverlay)
                .keep(keepOverlayCount)
                .validate(checkOverlay)
                .hostile(hostileOverlay);
    return list.rows();
}

} // namespace Emu
