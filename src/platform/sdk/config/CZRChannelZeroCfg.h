#pragma once

#include "sdk/config/ZRFields.h"

#include <QVector>

// The zero channel of a recorder: one extra stream that carries a composite of its channel
// views. Whether it is on, its frame rate (a whole number from the lowest to the highest rate
// the device reports) and its bit rate (one of the rates the device offers, each with the name
// the device gives it).
#define CZR_CHANNELZERO_FIELDS(FIELD, RANGED)                                                                          \
    FIELD(bool, Enable, enable, false)                                                                                 \
    FIELD(int, FrameRate, frameRate, 25)                                                                               \
    FIELD(int, BitRate, bitRate, 2048)                                                                                 \
    FIELD(int, MinFrameRate, minFrameRate, 1)                                                                          \
    FIELD(int, MaxFrameRate, maxFrameRate, 25)

class CZRChannelZeroCfg final : public ZRConfigValue<CZRChannelZeroCfg, ZR_CFG_CHANNEL_ZERO>
{
public:
    struct BitRateOption
    {
        int value = 0;
        QString name;
        bool operator==(const BitRateOption &o) const { return value == o.value && name == o.name; }
    };
    // The device's list holds at most this many rates; a name fits a field of this many bytes.
    static constexpr int MaxBitRates = 32;
    static constexpr int BitRateNameBytes = 32;
    // The frame rates any stream of the device can carry; a reported range is bounded by them.
    static constexpr ZRRange FrameRateLimits{1, 255};

    ZR_DECLARE_FIELDS(CZR_CHANNELZERO_FIELDS)

    // The reported range within FrameRateLimits; empty (min above max) when none is left.
    ZRRange FrameRateRange() const;
    bool OffersFrameRate(int fps) const { return FrameRateRange().contains(fps); }

    const QVector<BitRateOption> &BitRateOptions() const { return m_bitRates; }
    // Keeps at most MaxBitRates rates, each name within its field.
    void SetBitRateOptions(const QVector<BitRateOption> &options);
    bool OffersBitRate(int value) const;

    bool operator==(const CZRChannelZeroCfg &o) const { return SameFields(o) && m_bitRates == o.m_bitRates; }
    const char *GetTypeName() const override { return "CZRChannelZeroCfg"; }
    FieldList Fields() const override;

private:
    QVector<BitRateOption> m_bitRates;
};
