/*
 * Emulates two per-channel settings, audio encoding and regions of interest, each built from a
 * section of the profile JSON and registered as a stored row. A keep hook restores what belongs to
 * the device, such as the encoding list and identities or the stream and area counts. A validate
 * hook checks ranges and shapes. A hostile hook answers with values outside every range.
 */
#include "emulator/EmuAudioRoi.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRChannelAudioCfg.h"
#include "sdk/config/CZRChannelROICfg.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Emu {

namespace {

using Audio = CZRChannelAudioCfg;
using Encode = CZRAudioEncode;
using Roi = CZRChannelROICfg;
using Area = CZRROIAreaCfg;

// A missing key gives an empty object, so every lookup below falls to its default.
QJsonObject section(const Profile &p, const char *key)
{
    return p.json.value(QLatin1String(key)).toObject();
}

// --- audio ----------------------------------------------------------------------------------------

IZRConfig *defaultAudio(const Profile &p, int channel)
{
    auto *cfg = new Audio(channel);
    const QJsonObject audio = section(p, "audioCoding");
    QJsonArray encodes = audio.value(QLatin1String("encodes")).toArray();
    // Without a profile list, one G.711U encoding with both inputs and capability 7 is offered, so
    // there is always at least one encoding.
    if (encodes.isEmpty())
        encodes.append(QJsonObject{{"name", "G.711U"}, {"lineIn", true}, {"micIn", true}, {"capability", 7}});
    cfg->SetAudioEncodeCount(encodes.size());
    for (int i = 0; i < cfg->GetAudioEncodeCount(); ++i) {
        const QJsonObject o = encodes.at(i).toObject();
        Encode *e = cfg->GetAudioEncodeByIndex(i);
        e->SetName(o.value(QLatin1String("name")).toString());
        e->SetIsSupportLineIn(o.value(QLatin1String("lineIn")).toBool());
        e->SetIsSupportMicIn(o.value(QLatin1String("micIn")).toBool());
        // Capability keeps only its low three bits.
        e->SetCapability(o.value(QLatin1String("capability")).toInt() & 0x7);
        // Input defaults to line in where that is supported, else mic; volume defaults to 50 and
        // is clamped to 0..100.
        e->SetAudioInput(o.value(QLatin1String("input")).toInt(e->GetIsSupportLineIn() ? Encode::LineIn : Encode::MicIn));
        e->SetInputVolume(qBound(0, o.value(QLatin1String("volume")).toInt(50), 100));
        e->SetDecreaseNoise(o.value(QLatin1String("noiseReduction")).toBool());
    }
    // The current encoding is clamped into the list; a profile value of 9 with three encodings
    // becomes 2.
    cfg->SetCurEncode(qBound(0, audio.value(QLatin1String("current")).toInt(), cfg->GetAudioEncodeCount() - 1));
    return cfg;
}

// The list is the device's; of each encoding only what its capability word offers may change.
void keepAudio(Audio &next, const Audio &held)
{
    // The count and each encoding's name, inputs and capability are the device's. Input, volume
    // and noise reduction come from the client only where the held capability offers them.
    next.SetAudioEncodeCount(held.GetAudioEncodeCount());
    for (int i = 0; i < Audio::MaxEncodes; ++i) {
        Encode *e = next.GetAudioEncodeByIndex(i);
        const Encode &h = *held.GetAudioEncodeByIndex(i);
        // Slots past the held count are copied whole, so a write cannot fill them.
        if (i >= held.GetAudioEncodeCount()) {
            *e = h;
            continue;
        }
        e->SetName(h.GetName());
        e->SetIsSupportLineIn(h.GetIsSupportLineIn());
        e->SetIsSupportMicIn(h.GetIsSupportMicIn());
        e->SetCapability(h.GetCapability());
        if (!h.Offers(Encode::InputSelectable))
            e->SetAudioInput(h.GetAudioInput());
        if (!h.Offers(Encode::VolumeAdjustable))
            e->SetInputVolume(h.GetInputVolume());
        if (!h.Offers(Encode::NoiseReductionOffered))
            e->SetDecreaseNoise(h.GetDecreaseNoise());
    }
}

int checkAudio(const CommandContext &, const Audio &cfg)
{
    if (cfg.GetCurEncode() < 0 || cfg.GetCurEncode() >= cfg.GetAudioEncodeCount())
        return ZR_ERR_BAD_ARGUMENT;
    for (int i = 0; i < cfg.GetAudioEncodeCount(); ++i) {
        const Encode &e = *cfg.GetAudioEncodeByIndex(i);
        if (!Encode::InputVolumeRange.contains(e.GetInputVolume()))
            return ZR_ERR_BAD_ARGUMENT;
        // A selectable input must be one the encoding has.
        if (e.Offers(Encode::InputSelectable) && !e.HasInput(e.GetAudioInput()))
            return ZR_ERR_BAD_ARGUMENT;
    }
    return ZR_OK;
}

// A broken device: every list at its end, values no encoding has.
void hostileAudio(IZRConfig &out)
{
    // Sets every count and index to int max, names to 4000 characters, capability to all bits, and
    // input and volume far outside any range.
    auto &cfg = static_cast<Audio &>(out);
    cfg.SetAudioEncodeCount(0x7FFFFFFF);
    cfg.SetCurEncode(0x7FFFFFFF);
    for (int i = 0; i < Audio::MaxEncodes; ++i) {
        Encode *e = cfg.GetAudioEncodeByIndex(i);
        e->SetName(QString(4000, QLatin1Char('A')));
        e->SetIsSupportLineIn(true);
        e->SetIsSupportMicIn(true);
        e->SetCapability(-1);
        e->SetAudioInput(-0x7FFFFFFF);
        e->SetInputVolume(0x7FFFFFFF);
    }
}

// --- regions of interest -------------------------------------------------------------------------

// Area i of a stream starts as a box of its own, four to a row.
CZRPosition defaultRect(int index)
{
    // Boxes are 128 x 96, with starts 168 apart across and 200 apart down. Index 5 is column 1,
    // row 1, giving (200, 320, 328, 416).
    const int left = 32 + (index % 4) * 168, top = 120 + (index / 4) * 200;
    return CZRPosition{left, top, left + 128, top + 96};
}

IZRConfig *defaultRoi(const Profile &p, int channel)
{
    auto *cfg = new Roi(channel);
    const QJsonObject roi = section(p, "roi");
    const QJsonArray areas = roi.value(QLatin1String("areas")).toArray();
    // Default area counts for the three streams, indexed by stream minus one like the profile's
    // "areas" array.
    const int defaults[Roi::StreamCount] = {4, 2, 2};
    cfg->SetThirdStream(roi.value(QLatin1String("thirdStreamChannels")).toArray().contains(channel));
    for (int s = Roi::MainStream; s <= Roi::ThirdStreamNo; ++s) {
        // The third stream has areas only on channels the profile lists in "thirdStreamChannels";
        // on other channels its count is 0.
        const bool offered = s != Roi::ThirdStreamNo || cfg->GetThirdStream();
        cfg->SetAreaCount(s, offered ? areas.at(s - 1).toInt(defaults[s - 1]) : 0);
        for (int i = 0; i < cfg->GetAreaCount(s); ++i)
            cfg->GetAreaByIndex(s, i)->SetRect(defaultRect(i));
    }
    return cfg;
}

// The streams and their areas are the device's: a write changes only the areas it has.
void keepRoi(Roi &next, const Roi &held)
{
    // The counts and the third-stream flag come from the held object, and areas past each held
    // count are restored. Only areas within the held counts take client values.
    next.SetThirdStream(held.GetThirdStream());
    for (int s = Roi::MainStream; s <= Roi::ThirdStreamNo; ++s) {
        next.SetAreaCount(s, held.GetAreaCount(s));
        for (int i = held.GetAreaCount(s); i < Roi::MaxAreas; ++i)
            *next.GetAreaByIndex(s, i) = *held.GetAreaByIndex(s, i);
    }
}

bool fitsNameField(const CZRString &name)
{
    const QByteArray bytes = name.utf8();
    // Accepts at most MaxNameBytes UTF-8 bytes with no NUL, and only bytes that decode and
    // re-encode to themselves.
    return bytes.size() <= Area::MaxNameBytes && !bytes.contains('\0') && QString::fromUtf8(bytes).toUtf8() == bytes;
}

int checkRoi(const CommandContext &, const Roi &cfg)
{
    for (int s = Roi::MainStream; s <= Roi::ThirdStreamNo; ++s)
        for (int i = 0; i < cfg.GetAreaCount(s); ++i) {
            const Area &a = *cfg.GetAreaByIndex(s, i);
            // Each counted area needs a level in LevelRange and a name that fits the field. A
            // rectangle, when present, must be drawable, and an area without one must be off.
            if (!Area::LevelRange.contains(a.GetLevel()) || !fitsNameField(a.GetName()))
                return ZR_ERR_BAD_ARGUMENT;
            // A region that is on must say where it is.
            if (a.HasRect() ? !a.GetRect().IsDrawable() : a.GetEnable())
                return ZR_ERR_BAD_ARGUMENT;
        }
    return ZR_OK;
}

void hostileRoi(IZRConfig &out)
{
    auto &cfg = static_cast<Roi &>(out);
    cfg.SetThirdStream(true);
    for (int s = Roi::MainStream; s <= Roi::ThirdStreamNo; ++s) {
        // Sets counts to int max, levels alternating between the two extremes, and rectangles
        // inverted far outside any picture.
        cfg.SetAreaCount(s, 0x7FFFFFFF);
        for (int i = 0; i < Roi::MaxAreas; ++i) {
            Area *a = cfg.GetAreaByIndex(s, i);
            a->SetEnable(true);
            a->SetLevel(i % 2 ? 0x7FFFFFFF : -0x7FFFFFFF);
            a->SetName(QString(4000, QLatin1Char('R')));
            a->SetRect(CZRPosition{-0x7FFFFFFF, 900000, 0x7FFFFFFF, -5});
        }
    }
}

} // namespace

QVector<CommandRow> audioRoiRows()
{
    RowList list;
    // Both rows are per channel under AudioRoiRight, each with its hostile variant.
    list << stored<Audio>(ZR_CMD_GET_AUDIOCFG, ZR_CMD_SET_AUDIOCFG)
                .perChannel()
                .right(AudioRoiRight)
                .defaults(defaultAudio)
                .keep(keepAudio)
                .validate(checkAudio)
                .hostile(hostileAudio)
         << stored<Roi>(ZR_CMD_GET_ROICFG, ZR_CMD_SET_ROICFG)
                .perChannel()
                .right(AudioRoiRight)
                .defaults(defaultRoi)
                .keep(keepRoi)
                .validate(checkRoi)
                .hostile(hostileRoi);
    return list.rows();
}

} // namespace Emu
