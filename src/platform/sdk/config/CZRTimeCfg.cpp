/*
 * Holds the device's time zone table and packs a date and time into one 32-bit word. ZoneRow maps
 * a stored zone number to its table row. Rows are not sorted by number, so a row index and a zone
 * number differ. PackDateTime places year, month and day above the clock bits from
 * CZRTime::PackClock, and UnpackDateTime reverses it. Fields reports both the separate date and
 * time and the packed word, which are set independently.
 */
#include "sdk/config/CZRTimeCfg.h"

// Numbered by offset, west to east; listed in the order of the client's zone names.
const ZRTimeZoneEntry CZRTimeCfg::gTimeZone[] = {
    {13, 0, "London, Lisbon, Dakar"},
    {14, 3600, "Paris, Berlin, Lagos"},
    {15, 7200, "Athens, Cairo, Johannesburg"},
    {16, 10800, "Moscow, Istanbul, Nairobi"},
    {17, 12600, "Tehran"},
    {18, 14400, "Dubai, Baku"},
    {19, 16200, "Kabul"},
    {20, 18000, "Tashkent, Karachi"},
    {21, 19800, "New Delhi, Colombo"},
    {22, 20700, "Kathmandu"},
    {23, 21600, "Dhaka, Almaty"},
    {24, 23400, "Yangon"},
    {25, 25200, "Bangkok, Jakarta, Hanoi"},
    {26, 28800, "Beijing, Singapore, Perth"},
    {27, 32400, "Tokyo, Seoul"},
    {28, 34200, "Adelaide, Darwin"},
    {29, 36000, "Sydney, Guam"},
    {30, 39600, "Solomon Islands, Noumea"},
    {31, 43200, "Auckland, Fiji"},
    {32, 46800, "Nuku'alofa, Apia"},
    {12, -3600, "Azores, Cape Verde"},
    {11, -7200, "Mid-Atlantic"},
    {10, -10800, "Brasilia, Buenos Aires"},
    {9, -12600, "Newfoundland"},
    {8, -14400, "Atlantic Time, Caracas"},
    {7, -18000, "Eastern Time, Bogota"},
    {6, -21600, "Central Time, Mexico City"},
    {5, -25200, "Mountain Time"},
    {4, -28800, "Pacific Time"},
    {3, -32400, "Alaska"},
    {2, -36000, "Hawaii"},
    {1, -39600, "Midway Island, Samoa"},
    {0, -43200, "International Date Line West"},
};

// The count comes from the array itself, so adding a row updates it.
int CZRTimeCfg::SIZEOF_TIME_ZONE_T()
{
    return int(sizeof(gTimeZone) / sizeof(gTimeZone[0]));
}

// This is a linear scan because the numbers are out of order: UTC's 13 is row 0, 12 is row 20 and
// 0 is row 32. Any number not in the table gives -1.
int CZRTimeCfg::ZoneRow(int number)
{
    for (int i = 0; i < SIZEOF_TIME_ZONE_T(); ++i)
        if (gTimeZone[i].number == number)
            return i;
    return -1;
}

uint32_t CZRTimeCfg::PackDateTime(const CZRTime &t)
{
    // Each field is masked to its width so it cannot spill into a neighbour; only six bits of year
    // - 2000 survive, so 2000 to 2063 round-trip. For 2024-03-15 the date bits are 0x60000000 |
    // 0x00C00000 | 0x001E0000 = 0x60DE0000, with the clock in the low 17 bits.
    return ((uint32_t(t.GetYear() - 2000) & 0x3Fu) << 26) | ((uint32_t(t.GetMonth()) & 0xFu) << 22)
        | ((uint32_t(t.GetDay()) & 0x1Fu) << 17) | CZRTime::PackClock(t.GetHour(), t.GetMinute(), t.GetSecond());
}

CZRTime CZRTimeCfg::UnpackDateTime(uint32_t word)
{
    int hour = 0, minute = 0, second = 0;
    CZRTime::UnpackClock(word, &hour, &minute, &second);
    // The year needs no mask because shifting by 26 leaves only the top six bits.
    return CZRTime(2000 + int(word >> 26), int((word >> 22) & 0xFu), int((word >> 17) & 0x1Fu), hour, minute, second);
}

IZRConfig::FieldList CZRTimeCfg::Fields() const
{
    const CZRTime &t = m_time;
    // Date and time parts are not zero-padded, so 2024-03-05 08:07:00 shows as "2024-3-5 8:7:0".
    // The packed word is written in hex without a prefix.
    return {{QStringLiteral("zone"), QString::number(m_zone)},
            {QStringLiteral("time"), QStringLiteral("%1-%2-%3 %4:%5:%6")
                                         .arg(t.GetYear())
                                         .arg(t.GetMonth())
                                         .arg(t.GetDay())
                                         .arg(t.GetHour())
                                         .arg(t.GetMinute())
                                         .arg(t.GetSecond())},
            {QStringLiteral("packed"), QString::number(m_packed, 16)},
            {QStringLiteral("autoSyncSupport"), QString::number(m_autoSyncSupport)},
            {QStringLiteral("autoSync"), QString::number(m_autoSync)}};
}
