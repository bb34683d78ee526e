#pragma once

#include "sdk/config/IZRConfig.h"

#include <QVector>

#include <array>

// Compression values of a stream. 23 and 24 are H.264 too (baseline and high as compression
// values); a page shows all three as "H.264".
enum ZRCaptureComp : int {
    ZR_COMP_MJPEG = 5,
    ZR_COMP_H264 = 7,
    ZR_COMP_H265 = 8,
    ZR_COMP_H264_BASELINE = 23,
    ZR_COMP_H264_HIGH = 24,
};

// The streams of a channel, numbered as the device numbers them.
enum ZRStreamIndex : int { ZR_STREAM_MAIN = 1, ZR_STREAM_SUB = 2, ZR_STREAM_THIRD = 3, ZR_STREAM_ALARM = 4 };

struct CZRSize
{
    int width = 0;
    int height = 0;
    bool isValid() const { return width > 0 && height > 0; }
    qint64 pixels() const { return qint64(width) * height; }
    bool operator==(const CZRSize &o) const { return width == o.width && height == o.height; }
    bool operator!=(const CZRSize &o) const { return !(*this == o); }
};

// A picture size the device offers and its group: replacing a size by one of another group
// restarts the device.
struct CZREncodeResolution
{
    CZRSize size;
    int group = 0;
    CZRSize GetZRSize() const { return size; }
    int getResGroup() const { return group; }
    bool operator==(const CZREncodeResolution &o) const { return size == o.size && group == o.group; }
};

// What the device lets an operator do with one stream.
struct CZRChnAbility
{
    // Bit-rate control that a codec forces (GetEncodeCtrl).
    enum EncodeCtrl : int { Free = 0, FixedCbr = 1, FixedVbr = 2 };

    bool present = false;          // the channel has this stream
    QVector<int> codecs;           // compression values offered (5, 7, 8)
    QVector<int> complexityTypes;  // profiles offered, as compression values (23, 7, 24 for H.264; 8)
    QVector<CZREncodeResolution> resolutions; // sizes offered (the main stream's list, or all sizes a
                                            // sub stream takes under some main size)
    bool videoVariable = true, audioVariable = true, brcVariable = true, compressVariable = true,
         complexityVariable = true;
    bool h264Plus = false;         // offers H.264+/H.265+
    bool audioSupported = false;
    int gopMin = 10, gopMax = 100; // I-frame interval bounds (16-bit on the wire)
    int typedMin = 0, typedMax = 0; // typed bit-rate bounds in kbit/s; both 0: none given
    int maxFps = 25;               // frame-rate ceiling
    qint64 fpsBudget = 0;          // pixels x frames per second the encoder manages; 0: no limit
    int cbrOnlyCodec = 0, vbrOnlyCodec = 0; // a codec that forces the bit-rate control, or 0
    int bitRateScale = 100;        // percent applied to the device's bit-rate table

    int GetEncodeCtrl(int codec) const;
    bool operator==(const CZRChnAbility &o) const;
};

// One stream's settings.
struct CZRStreamCfg
{
    int compression = ZR_COMP_H264;
    int profile = 1;               // 0 baseline, 1 main, 2 high
    bool videoEnable = true;
    bool audioEnable = false;
    CZRSize size;
    int fps = 25;
    int brc = 0;                   // 0 constant, 1 variable
    int quality = 2;               // 0 lowest .. 5 best
    int bitrate = 0;               // kbit/s
    int gop = 50;
    bool h264Plus = false;
    bool operator==(const CZRStreamCfg &o) const;
    bool operator!=(const CZRStreamCfg &o) const { return !(*this == o); }
};

// The encoding of one channel: its streams (1 main, 2 sub, 3 third, 4 alarm) and what the
// device offers for each. The derived lists (sizes allowed under a main size, frame-rate maxima,
// the bit-rate table) are computed here the way the device computes them.
class CZRChnCodeCfg
{
public:
    static constexpr int StreamCount = 4;
    static constexpr int QualityCount = 6;
    static constexpr int MaxResolutions = 32; // what a device lists at most

    static bool validStream(int stream) { return stream >= 1 && stream <= StreamCount; }

    const CZRStreamCfg &stream(int s) const { return m_streams[size_t(index(s))]; }
    CZRStreamCfg &stream(int s) { return m_streams[size_t(index(s))]; }
    const CZRChnAbility &GetStreamAbility(int s) const { return m_abilities[size_t(index(s))]; }
    CZRChnAbility &ability(int s) { return m_abilities[size_t(index(s))]; }

    bool GetIsSupportOtherStream(int s) const { return validStream(s) && GetStreamAbility(s).present; }
    bool GetIsSupportCompressionFormat(int s, int codec) const;
    // A profile (23, 7, 24 for H.264; 8 for H.265) the stream offers.
    bool GetIsSupportComplexityType(int s, int type) const;
    bool GetIsStreamSupportH264Plus(int s) const { return GetIsSupportOtherStream(s) && GetStreamAbility(s).h264Plus; }
    // Function 5: the channel takes a freely typed bit rate.
    bool GetSupportFun(int fn) const { return fn == 5 && m_typedBitrate; }
    void SetTypedBitrate(bool on) { m_typedBitrate = on; }

    // The main stream's sizes (bounded to MaxResolutions).
    QVector<CZREncodeResolution> mainResolutions() const;
    bool GetMainstreamSupportResolutionTypeByRetype(const CZRSize &size, CZREncodeResolution *out) const;
    // The sizes stream `s` (2, 3 or 4) may take while the main stream has `mainSize`.
    QVector<CZREncodeResolution> GetOtherstreamSupportResolutionTypeByMainReType(int s, const CZRSize &mainSize) const;
    // The group of a stream's size, -1 when the device does not list it.
    int resolutionGroup(int s, const CZRSize &size) const;
    // The highest frame rate stream `s` can have at `size` (at least 1).
    int GetMaxFPS(int s, const CZRSize &size) const;
    // The device's bit-rate table: kbit/s for a quality 0..5, or -1 when it has none.
    int GetStreamBitRateValue(int s, const CZRSize &size, int quality, int fps) const;
    int GetStreamBitRateValueMin(int s, const CZRSize &size, int quality) const;
    int GetStreamBitRateValueMax(int s, const CZRSize &size, int quality) const;
    // The typed bit-rate bounds: the ability's, or the table's extremes when it gives none.
    void typedRange(int s, int *min, int *max) const;

    bool operator==(const CZRChnCodeCfg &o) const
    {
        return m_streams == o.m_streams && m_abilities == o.m_abilities && m_typedBitrate == o.m_typedBitrate;
    }
    void appendFields(IZRConfig::FieldList &fields) const;

private:
    static int index(int s) { return qBound(1, s, StreamCount) - 1; }

    std::array<CZRStreamCfg, StreamCount> m_streams{};
    std::array<CZRChnAbility, StreamCount> m_abilities{};
    bool m_typedBitrate = false;
};

// The encoding configuration the device reads and writes one channel at a time (commands 103
// and 104): the channel field selects the channel.
class CZRCodeCfg final : public ZRConfigValue<CZRCodeCfg, ZR_CFG_CODE_CFG>
{
public:
    explicit CZRCodeCfg(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }
    // The channel's encoding, or null for a channel this object does not hold.
    const CZRChnCodeCfg *GetChnCodeCfg(int channel) const { return channel == m_channel ? &m_chn : nullptr; }
    CZRChnCodeCfg *GetChnCodeCfg(int channel) { return channel == m_channel ? &m_chn : nullptr; }
    CZRChnCodeCfg &chn() { return m_chn; }
    const CZRChnCodeCfg &chn() const { return m_chn; }
    // The channel has an audio input (the per-channel audio mask of the device).
    bool GetAudioAvailable() const { return m_audio; }
    void SetAudioAvailable(bool on) { m_audio = on; }

    bool operator==(const CZRCodeCfg &o) const { return m_channel == o.m_channel && m_audio == o.m_audio && m_chn == o.m_chn; }
    bool operator!=(const CZRCodeCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRCodeCfg"; }
    FieldList Fields() const override;

private:
    int m_channel = 0;
    bool m_audio = false;
    CZRChnCodeCfg m_chn;
};

// Where an analog channel of a recorder takes its sound from (web interface): the offered
// sources (bit 0 local, bit 1 coaxial) and the chosen one (0 local, 1 coaxial).
class CZRCoaxAudio final : public ZRConfigValue<CZRCoaxAudio, ZR_CFG_COAX_AUDIO>
{
public:
    enum Source : int { Local = 0, Coaxial = 1 };

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }
    int GetReserved() const { return m_reserved; }
    void SetReserved(int v) { m_reserved = v; }
    unsigned GetAvailableMask() const { return m_mask; }
    void SetAvailableMask(unsigned mask) { m_mask = mask; }
    int GetSource() const { return m_source; }
    void SetSource(int source) { m_source = source; }
    bool offers(int source) const { return source >= 0 && source < 2 && (m_mask & (1u << source)); }

    bool operator==(const CZRCoaxAudio &o) const { return m_mask == o.m_mask && m_source == o.m_source; }
    const char *GetTypeName() const override { return "CZRCoaxAudio"; }
    FieldList Fields() const override;

private:
    int m_channel = 0;
    int m_reserved = 0;
    unsigned m_mask = 0;
    int m_source = Local;
};
