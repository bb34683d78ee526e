#pragma once

#include <QDateTime>

#include <cstdint>

// A device date and time. The device also packs a time of day into one clock word:
// second in bits 0-5, minute in bits 6-11, hour in bits 12-16.
class CZRTime
{
public:
    CZRTime() = default;
    CZRTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static CZRTime FromQDateTime(const QDateTime &dt);
    QDateTime ToQDateTime() const; // invalid when the fields do not form a date and time
    bool IsValid() const { return ToQDateTime().isValid(); }

    static uint32_t PackClock(int hour, int minute, int second);
    static void UnpackClock(uint32_t word, int *hour, int *minute, int *second);
    uint32_t GetClockWord() const { return PackClock(m_hour, m_minute, m_second); }
    void SetClockWord(uint32_t word) { UnpackClock(word, &m_hour, &m_minute, &m_second); }

    int GetYear() const { return m_year; }
    int GetMonth() const { return m_month; }
    int GetDay() const { return m_day; }
    int GetHour() const { return m_hour; }
    int GetMinute() const { return m_minute; }
    int GetSecond() const { return m_second; }
    void SetDate(int year, int month, int day) { m_year = year; m_month = month; m_day = day; }
    void SetTime(int hour, int minute, int second) { m_hour = hour; m_minute = minute; m_second = second; }

    bool operator==(const CZRTime &o) const;
    bool operator!=(const CZRTime &o) const { return !(*this == o); }

private:
    int m_year = 1970, m_month = 1, m_day = 1, m_hour = 0, m_minute = 0, m_second = 0;
};
