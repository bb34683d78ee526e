#pragma once

#include "sdk/base/CZRTime.h"

#include <QString>

// The daylight-saving rule inside the general settings. By week: from the given week and weekday
// of a month (the month is the one of the time fields) to another; by date: between two dates.
// Both modes take the hour and minute from the time fields.
class CZRDSTCfg
{
public:
    enum Mode { ByWeek = 0, ByDate = 1 };
    static constexpr int LastWeek = -1; // the last week of the month

    int GetMode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }

    int GetBeginWeek() const { return m_beginWeek; } // 1..4, or LastWeek
    void SetBeginWeek(int week) { m_beginWeek = week; }
    int GetEndWeek() const { return m_endWeek; }
    void SetEndWeek(int week) { m_endWeek = week; }

    int GetBegindstWeekDay() const { return m_beginWeekDay; } // 0 Sunday .. 6 Saturday
    void SetBegindstWeekDay(int day) { m_beginWeekDay = day; }
    int GetEnddstWeekDay() const { return m_endWeekDay; }
    void SetEnddstWeekDay(int day) { m_endWeekDay = day; }

    const CZRTime &GetBeginTime() const { return m_begin; }
    void SetBeginTime(const CZRTime &t) { m_begin = t; }
    const CZRTime &GetEndTime() const { return m_end; }
    void SetEndTime(const CZRTime &t) { m_end = t; }

    // True when every field lies in its range (the date mode also needs real dates).
    bool IsValid() const;
    QString ToText() const; // for logs and test messages

    bool operator==(const CZRDSTCfg &o) const;
    bool operator!=(const CZRDSTCfg &o) const { return !(*this == o); }

private:
    int m_mode = ByWeek;
    int m_beginWeek = 2, m_endWeek = 1;
    int m_beginWeekDay = 0, m_endWeekDay = 0;
    CZRTime m_begin{2000, 3, 1, 2, 0};
    CZRTime m_end{2000, 11, 1, 2, 0};
};
