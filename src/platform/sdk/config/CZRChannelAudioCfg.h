#pragma once

#include "sdk/base/CZRString.h"
#include "sdk/config/ZRFields.h"

// One audio encoding a channel offers: its name, which inputs the channel has for it, the input
// chosen, the input volume and the noise reduction. The capability word says which of the last
// three the device lets a client change.
#define CZR_AUDIOENCODE_FIELDS(FIELD, RANGED)                                                                          \
    FIELD(bool, IsSupportLineIn, lineIn, false)                                                                        \
    FIELD(bool, IsSupportMicIn, micIn, false)                                                                          \
    RANGED(int, AudioInput, input, 0, 0, 1)                                                                            \
    RANGED(int, InputVolume, volume, 50, 0, 100)                                                                       \
    FIELD(int, Capability, capability, 0)                                                                              \
    FIELD(bool, DecreaseNoise, noiseReduction, false)

class CZRAudioEncode
{
public:
    enum Input : int { LineIn = 0, MicIn = 1 };
    enum Capability : int { InputSelectable = 0x1, VolumeAdjustable = 0x2, NoiseReductionOffered = 0x4 };
    // The name's field on the device, its terminating NUL included.
    static constexpr int NameFieldBytes = 32;

    ZR_DECLARE_FIELDS(CZR_AUDIOENCODE_FIELDS)

    CZRString GetName() const { return m_name; }
    // Kept as the device's field holds it: cut before a partial character.
    void SetName(const QString &name) { m_name = CZRString::Fixed(name, NameFieldBytes); }
    bool Offers(Capability c) const { return (m_capability & c) != 0; }
    // Whether the channel has that input for this encoding.
    bool HasInput(int input) const;

    bool operator==(const CZRAudioEncode &o) const { return m_name == o.m_name && SameFields(o); }
    bool operator!=(const CZRAudioEncode &o) const { return !(*this == o); }

private:
    CZRString m_name;
};

// The audio of one channel: the encodings it offers and the one in use.
#define CZR_CHANNELAUDIO_FIELDS(FIELD, RANGED) FIELD(int, CurEncode, current, 0)

class CZRChannelAudioCfg final : public ZRConfigValue<CZRChannelAudioCfg, ZR_CFG_CHANNEL_AUDIO>
{
public:
    static constexpr int MaxEncodes = 8;

    ZR_DECLARE_FIELDS(CZR_CHANNELAUDIO_FIELDS)

    explicit CZRChannelAudioCfg(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }

    // How many encodings the channel offers, 0..MaxEncodes.
    int GetAudioEncodeCount() const { return m_count; }
    void SetAudioEncodeCount(int count);
    // Encoding 0..MaxEncodes-1; any other index is null.
    const CZRAudioEncode *GetAudioEncodeByIndex(int index) const;
    CZRAudioEncode *GetAudioEncodeByIndex(int index);

    bool operator==(const CZRChannelAudioCfg &o) const;
    bool operator!=(const CZRChannelAudioCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRChannelAudioCfg"; }
    FieldList Fields() const override;

private:
    int m_channel;
    int m_count = 0;
    CZRAudioEncode m_encodes[MaxEncodes];
};
