#pragma once

#include "editors/TimeTableView.h"
#include "sdk/config/CZRAlarmScheduleCfg.h"

#include <QColor>
#include <QHash>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class setTimePeriodWidget;

namespace Ui {
class ShowTimePeriodWidget;
}

// The weekly schedule editor pages embed: one row per day, one lane per shown kind. A click or
// Space on an hour cell toggles the hour for the edit kind; "Erase" clears the edit kind from a
// day; "Set" opens the period editor for the day.
//
// A page copies its schedule in (setSchedule), sets rows, lanes, kind, colours and labels, calls
// resetRows() and refresh(), and copies schedule() back when it saves.
class ShowTimePeriodWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxDays = 7;

    explicit ShowTimePeriodWidget(QWidget *parent = nullptr);
    ~ShowTimePeriodWidget() override;

    const CZRAlarmScheduleCfg &schedule() const { return m_schedule; }
    void setSchedule(const CZRAlarmScheduleCfg &schedule) { m_schedule = schedule; }

    void setDayCount(int n);
    int dayCount() const { return m_dayCount; }
    // Lane of kind shown when bit (1 << kind) is set.
    void setLaneVisible(bool on, int kind);
    quint32 laneMask() const { return m_laneMask; }
    void setEditKind(int kind);
    int editKind() const { return m_editKind; }
    // Named colour for kind 1, 2 or 4; other kinds are ignored.
    void setKindColour(int kind, const QString &colourName);
    QColor kindColour(int kind) const;
    void setKindLabel(int kind, const QString &text);
    QString kindLabel(int kind) const;

    void resetRows();
    void refresh();

    TimeTableView *view() const;
    setTimePeriodWidget *periodEditor() const { return m_editor; }
    QAbstractButton *eraseButton(int day) const;
    QAbstractButton *setButton(int day) const;

    // A colour from "custom.ini" of the current directory, or fallback.
    static QColor iniColour(const QString &key, const QString &fallback);
    static QString dayName(int day);
    // The periods of day that have kind enabled, as painted segments.
    static QVector<TimeSegment> segmentsOf(const CZRAlarmScheduleCfg &schedule, int day, int kind);

signals:
    // The operator changed the schedule.
    void scheduleEdited();

public slots:
    void recvClickedTimePanel(int day, int kind, int hour, int minute);
    void clearBtnClicked(int day);
    void settingBtnClicked(int day);

private:
    void showDayButtons();

    std::unique_ptr<Ui::ShowTimePeriodWidget> m_ui;
    CZRAlarmScheduleCfg m_schedule;
    quint32 m_laneMask = 0;
    int m_dayCount = MaxDays;
    QButtonGroup *m_eraseGroup;
    QButtonGroup *m_setGroup;
    int m_editKind = ZRDEFENSE_NORMAL;
    setTimePeriodWidget *m_editor;
    QHash<int, QColor> m_colours;
    QHash<int, QString> m_labels;
};
