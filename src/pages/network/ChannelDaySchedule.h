#pragma once

#include <QObject>

class PeriodRowsEditor;
class QComboBox;
class QWidget;
class ZRChannelSchedules;

// The weekly spans of one channel and weekday, edited in place on a page: the channel and
// weekday combos choose what the period rows show; the rows go back into the page's schedules
// when either combo changes and before a save. The day boxes of the rows copy them to other
// days of the same channel. The schedules are the page's; this never owns them.
class ChannelDaySchedule : public QObject
{
    Q_OBJECT
public:
    // `host` gets the period rows; `laneMask` as PeriodRowsEditor::setLaneMask.
    ChannelDaySchedule(QWidget *host, QComboBox *channel, QComboBox *week, quint32 laneMask);
    ~ChannelDaySchedule() override;

    PeriodRowsEditor *rows() const { return m_rows; }
    // Shows the schedules' first channel (a channel per schedule) on the day chosen.
    void setSchedules(ZRChannelSchedules *schedules);
    int channel() const;
    // Writes the rows into the shown channel and day (and the days ticked); false when a span
    // ends before it begins (the operator was told and nothing was written).
    bool commit();
    // The operator changed a row since the rows were last shown.
    bool rowsTouched() const { return m_touched; }

signals:
    // A row was changed, or the shown channel or day.
    void edited();

private:
    void showChosen();
    void choose(QComboBox *combo, int *shown);

    QWidget *m_host;
    QComboBox *m_channel;
    QComboBox *m_week;
    PeriodRowsEditor *m_rows;
    ZRChannelSchedules *m_schedules = nullptr;
    int m_shownChannel = 0;
    int m_shownDay = 0;
    bool m_touched = false;
    bool m_showing = false;
};
