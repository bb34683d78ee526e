/*
 * Holds two per-channel values read from the device: the sound level a channel's audio input hears
 * now, and a counting line's report. The report object carries both the query (channel, date,
 * report type, count kind) and the answer: one list of bucket counts for each of the two count
 * kinds, capped at 31 values each. Both types give equality over every stored member and a Fields
 * list of name/text pairs describing their state.
 */
#pragma once

#include "sdk/config/IZRConfig.h"

#include <QStringList>
#include <QVector>

// The sound level a channel's audio input hears now (command 158, channel set first).
class CZRSmartAudioSurveillance final : public ZRConfigValue<CZRSmartAudioSurveillance, ZR_CFG_SMART_AUDIO_LEVEL>
{
public:
    // The level starts at 0 until SetLevel stores a reading.
    explicit CZRSmartAudioSurveillance(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }
    int GetLevel() const { return m_level; }
    void SetLevel(int level) { m_level = level; }

    // Both channel and level must match, so the same channel read twice with different levels
    // compares unequal.
    bool operator==(const CZRSmartAudioSurveillance &o) const { return m_channel == o.m_channel && m_level == o.m_level; }
    const char *GetTypeName() const override { return "CZRSmartAudioSurveillance"; }
    FieldList Fields() const override
    {
        return {{QStringLiteral("channel"), QString::number(m_channel)}, {QStringLiteral("level"), QString::number(m_level)}};
    }

private:
    int m_channel;
    int m_level = 0;
};

// A counting line's report (command 166): the query (channel, start date, report type, which
// count) goes in, the counts of the report's time buckets come back, kept per count kind.
class CZRPassLineReportCfg final : public ZRConfigValue<CZRPassLineReportCfg, ZR_CFG_PASSLINE_REPORT>
{
public:
    enum ReportType { Daily = 0, Weekly, Monthly, Annual };
    enum Statistics { Enter = 0, Leave = 1 };
    // Caps each count list; addPassLineData silently drops values beyond it, e.g. a 32nd append
    // leaves 31 values.
    static constexpr int MaxValues = 31;

    explicit CZRPassLineReportCfg(int channel = 0) : m_channel(channel) {}

    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }
    int GetDay() const { return m_day; }
    int GetMonth() const { return m_month; }
    int GetYear() const { return m_year; }
    void SetDate(int year, int month, int day)
    {
        m_year = year;
        m_month = month;
        m_day = day;
    }
    int GetReportType() const { return m_reportType; }
    void SetReportType(int t) { m_reportType = t; }
    int GetStatisticsType() const { return m_statistics; }
    void SetStatisticsType(int t) { m_statistics = t; }

    // The counts of one kind; an index outside them reads 0.
    int getPassLineDataCount(int type) const { return valid(type) ? m_data[type].size() : 0; }
    // Yields 0 for a kind other than Enter or Leave or for an index past the list, which cannot be
    // told apart from a real zero count.
    int getPassLineData(int type, int i) const
    {
        return valid(type) && i >= 0 && i < m_data[type].size() ? m_data[type].at(i) : 0;
    }
    // Appends only for kind 0 or 1 and only while that list holds fewer than MaxValues entries;
    // anything else is ignored without notice.
    void addPassLineData(int type, int value)
    {
        if (valid(type) && m_data[type].size() < MaxValues)
            m_data[type].append(value);
    }
    void removeAllPassLineData(int type)
    {
        if (valid(type))
            m_data[type].clear();
    }

    // Compares the query fields and both count lists element by element, so equal queries with
    // different counts are unequal.
    bool operator==(const CZRPassLineReportCfg &o) const
    {
        return m_channel == o.m_channel && m_day == o.m_day && m_month == o.m_month && m_year == o.m_year
            && m_reportType == o.m_reportType && m_statistics == o.m_statistics && m_data[0] == o.m_data[0]
            && m_data[1] == o.m_data[1];
    }
    const char *GetTypeName() const override { return "CZRPassLineReportCfg"; }
    FieldList Fields() const override
    {
        // Joins the counts with single spaces, e.g. {3, 0, 7} gives "3 0 7"; an empty list gives
        // an empty text.
        const auto text = [](const QVector<int> &v) {
            QStringList out;
            for (int x : v)
                out << QString::number(x);
            return out.join(QLatin1Char(' '));
        };
        // The date is written without zero padding, e.g. the defaults give "2000-1-1", and type as
        // report/statistics, e.g. "0/0" for a daily enter report.
        return {{QStringLiteral("channel"), QString::number(m_channel)},
                {QStringLiteral("date"), QStringLiteral("%1-%2-%3").arg(m_year).arg(m_month).arg(m_day)},
                {QStringLiteral("type"), QStringLiteral("%1/%2").arg(m_reportType).arg(m_statistics)},
                {QStringLiteral("enter"), text(m_data[0])},
                {QStringLiteral("leave"), text(m_data[1])}};
    }

private:
    // Only Enter (0) and Leave (1) pass, and they are the indices into m_data, so every access
    // through valid stays within the two lists.
    static bool valid(int type) { return type == Enter || type == Leave; }
    int m_channel;
    // The query date defaults to the first of January 2000 until SetDate is called.
    int m_day = 1, m_month = 1, m_year = 2000;
    int m_reportType = Daily, m_statistics = Enter;
    QVector<int> m_data[2];
};
