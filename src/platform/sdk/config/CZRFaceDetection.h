#pragma once

#include "sdk/config/ZRFields.h"

#include <QByteArray>
#include <QtGlobal>

// The records of face analysis: which channels feed it and how their streams run, a face
// snapshot of a live picture and the text a face snapshot carries. Channel masks hold one bit
// per channel, channel c at bit c, for up to 64 channels.

inline QString zrFieldText(quint64 v)
{
    return QStringLiteral("0x") + QString::number(v, 16);
}
inline QString zrFieldText(const QByteArray &v)
{
    return QStringLiteral("%1 bytes").arg(v.size());
}

namespace FaceMask {
constexpr int MaxChannels = 64;
inline quint64 bit(int channel)
{
    return channel >= 0 && channel < MaxChannels ? quint64(1) << channel : 0;
}
inline bool has(quint64 mask, int channel)
{
    return (mask & bit(channel)) != 0;
}
// The bits of the first `channels` channels.
inline quint64 all(int channels)
{
    return channels >= MaxChannels ? ~quint64(0) : (quint64(1) << qMax(channels, 0)) - 1;
}
} // namespace FaceMask

// The channels whose face video stream and whose picture stream go to face analysis.
#define CZR_FACESTREAM_FIELDS(FIELD, RANGED)                                                                           \
    FIELD(quint64, VideoMask, videoMask, 0)                                                                            \
    FIELD(quint64, PictureMask, pictureMask, 0)

class CZRFaceStream final : public ZRConfigValue<CZRFaceStream, ZR_CFG_FACE_STREAM>
{
public:
    ZR_DECLARE_PLAIN_VALUE(CZRFaceStream, CZR_FACESTREAM_FIELDS)
};

// How the chosen streams run: per stream the channels analysed and the channels that fail (a
// channel in neither is still starting), and how much of the analysis capacity is in use (%).
#define CZR_FACESTREAMSTATE_FIELDS(FIELD, RANGED)                                                                      \
    FIELD(quint64, VideoSuccess, videoSuccess, 0)                                                                      \
    FIELD(quint64, VideoFailure, videoFailure, 0)                                                                      \
    FIELD(quint64, PictureSuccess, pictureSuccess, 0)                                                                  \
    FIELD(quint64, PictureFailure, pictureFailure, 0)                                                                  \
    RANGED(int, UseRatio, useRatio, 0, 0, 100)

class CZRFaceStreamState final : public ZRConfigValue<CZRFaceStreamState, ZR_CFG_FACE_STREAM_STATE>
{
public:
    ZR_DECLARE_PLAIN_VALUE(CZRFaceStreamState, CZR_FACESTREAMSTATE_FIELDS)
};

// A face snapshot of a channel's live picture: JPEG bytes.
#define CZR_PREVIEWSNAPSHOT_FIELDS(FIELD, RANGED) FIELD(QByteArray, Picture, picture, QByteArray())

class CZRPreviewSnapshot final : public ZRConfigValue<CZRPreviewSnapshot, ZR_CFG_PREVIEW_SNAPSHOT>
{
public:
    ZR_DECLARE_PLAIN_VALUE(CZRPreviewSnapshot, CZR_PREVIEWSNAPSHOT_FIELDS)

    // The largest snapshot a device hands over.
    static constexpr int MaxBytes = 2 * 1024 * 1024;
};

// What a channel's face snapshots carry and how they are uploaded: the picture name's prefix
// (device number, monitoring point or a custom text), the texts drawn on the picture, the upload
// mode and quality, and the snapshot count drawn as statistics. A write with Clear set also
// resets the count; the device never keeps the flag.
#define CZR_FACEOVERLAY_FIELDS(FIELD, RANGED)                                                                          \
    RANGED(int, PrefixKind, prefixKind, 0, 0, 2)                                                                       \
    FIELD(QString, CustomPrefix, customPrefix, QString())                                                              \
    FIELD(bool, DeviceNoShown, deviceNoShown, false)                                                                   \
    FIELD(QString, DeviceNo, deviceNo, QString())                                                                      \
    FIELD(bool, MonitorShown, monitorShown, false)                                                                     \
    FIELD(QString, MonitorInfo, monitorInfo, QString())                                                                \
    FIELD(bool, SnapTimeShown, snapTimeShown, true)                                                                    \
    RANGED(int, UploadMode, uploadMode, 0, 0, 6)                                                                       \
    RANGED(int, Quality, quality, 0, 0, 2)                                                                             \
    FIELD(bool, StatisticsShown, statisticsShown, false)                                                               \
    FIELD(int, SnapCount, snapCount, 0)                                                                                \
    FIELD(bool, Clear, clear, false)

class CZRFaceOverlay final : public ZRConfigValue<CZRFaceOverlay, ZR_CFG_FACE_OVERLAY>
{
public:
    ZR_DECLARE_PLAIN_VALUE(CZRFaceOverlay, CZR_FACEOVERLAY_FIELDS)

    enum Prefix { PrefixDeviceNo = 0, PrefixMonitor = 1, PrefixCustom = 2 };
    // The texts' fields on the device, in UTF-8 bytes.
    static constexpr int MaxCustomPrefixBytes = 16;
    static constexpr int MaxTextBytes = 31;
    // A custom prefix becomes part of file names on the device: letters, digits, "-" and "_",
    // at most MaxCustomPrefixBytes; empty is not a prefix.
    static bool prefixValid(const QString &prefix)
    {
        if (prefix.isEmpty() || prefix.toUtf8().size() > MaxCustomPrefixBytes)
            return false;
        for (const QChar c : prefix)
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('_'))
                return false;
        return true;
    }
};
