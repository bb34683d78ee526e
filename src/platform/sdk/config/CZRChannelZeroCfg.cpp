/*
 * Clamps the zero channel's reported frame-rate range to the device limits. It also trims the
 * bit-rate list and fits each name to its field, then renders the declared fields plus the
 * bit-rate list as text.
 */
#include "sdk/config/CZRChannelZeroCfg.h"

#include <QStringList>

ZRRange CZRChannelZeroCfg::FrameRateRange() const
{
    // Intersects the reported range with FrameRateLimits: a reported 0..300 gives 1..255, and a
    // reported 30..20 stays empty because 30 is above 20.
    return {qMax(m_minFrameRate, FrameRateLimits.min), qMin(m_maxFrameRate, FrameRateLimits.max)};
}

void CZRChannelZeroCfg::SetBitRateOptions(const QVector<BitRateOption> &options)
{
    // mid keeps only the first MaxBitRates entries, and a shorter list is copied whole.
    m_bitRates = options.mid(0, MaxBitRates);
    for (BitRateOption &o : m_bitRates)
        o.name = CZRString::Fixed(o.name, BitRateNameBytes);
}

bool CZRChannelZeroCfg::OffersBitRate(int value) const
{
    for (const BitRateOption &o : m_bitRates)
        if (o.value == value)
            return true;
    return false;
}

IZRConfig::FieldList CZRChannelZeroCfg::Fields() const
{
    FieldList f;
    AppendFields(f);
    QStringList rates;
    for (const BitRateOption &o : m_bitRates)
        rates << QStringLiteral("%1:%2").arg(o.value).arg(o.name);
    // One field holds value:name pairs joined by commas, such as "2048:a,4096:b". It is empty when
    // no rates are set.
    f.append({QStringLiteral("bitRates"), rates.join(QLatin1Char(','))});
    return f;
}
