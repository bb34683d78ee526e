#pragma once

#include "shell/CommonWidget.h"

#include <QVector>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

// The counts of a counting line as a polyline over the report's time buckets, with numbered
// axes. It keeps what it was given and draws it when asked to paint.
class PassLineChart final : public QWidget
{
    Q_OBJECT
public:
    explicit PassLineChart(QWidget *parent = nullptr);
    void setValues(const QVector<int> &values);
    const QVector<int> &values() const { return m_values; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVector<int> m_values;
};

// The counting line's report: for a channel, a start date, a report type (day, week, month,
// year) and what is counted (people entering or leaving), the device's counts per time bucket as
// a table and as a polyline chart.
class SmartPassLineReport final : public CommonWidget
{
    Q_OBJECT
public:
    explicit SmartPassLineReport(QWidget *parent = nullptr);
    ~SmartPassLineReport() override;

    void initData() override;

    // The label of bucket `index` of a report type; empty past the last bucket the type has.
    static QString bucketLabel(int reportType, int index);

public slots:
    void on_statisticsPushButton_clicked();
    // Takes the counts of the last report to the chart, which repaints.
    void paintXYCoordinate(int reportType, int statisticsType);
    void on_channelComboBox_currentIndexChanged(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QComboBox *m_channels, *m_reportType, *m_statistics;
    QDateEdit *m_date;
    QPushButton *m_query;
    QTableWidget *m_table;
    PassLineChart *m_chart;
    QLabel *m_note;
    QVector<QLabel *> m_labels;
    QVector<int> m_values; // the counts of the last report
};
