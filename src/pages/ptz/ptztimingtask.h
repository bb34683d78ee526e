#pragma once

#include "sdk/ZRTypes.h"
#include "sdk/config/CZRPTZTimingTask.h"
#include "shell/CommonWidget.h"

#include <QHash>
#include <QVector>

#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QTimeEdit;

namespace Ui {
class ptztimingtask;
}

// The weekly program of timed PTZ actions of a dome channel, through the device's web
// interface: per day one task for the whole day or up to ten tasks with their own spans, and
// the waiting time after manual control before the program resumes. The page edits its copy of
// the channel's record day by day (a day is checked and stored when the operator leaves it,
// copies it or saves) and writes the whole record with Save.
class ptztimingtask final : public CommonWidget
{
    Q_OBJECT
public:
    static constexpr int TableRows = CZRPTZTimingTask::MaxTasks;

    explicit ptztimingtask(QWidget *parent = nullptr);
    ~ptztimingtask() override;

    void initData() override;
    // The week as shown (the day on screen included) differs from what the device holds.
    bool hasUnsavedChanges() const override;
    bool saveChanges() override { return save(); }

    // The record as the page holds it (with the stored days' edits).
    const CZRPTZTimingTask &record() const { return m_record; }
    // The day shown for the channel: 1 Monday .. 7 Sunday.
    int shownDay() const { return m_dayOfChannel.value(m_channel, 1); }

public slots:
    void on_cb_channel_currentIndexChanged(int index);
    void on_monday_clicked() { switchDay(1); }
    void on_tuesday_clicked() { switchDay(2); }
    void on_wednesday_clicked() { switchDay(3); }
    void on_thursday_clicked() { switchDay(4); }
    void on_friday_clicked() { switchDay(5); }
    void on_saturday_clicked() { switchDay(6); }
    void on_sunday_clicked() { switchDay(7); }
    void on_radioButton_clicked();
    void on_radioButton_2_clicked();
    void on_cb_taskmode_currentIndexChanged(int index);
    void on_cb_selectall_clicked();
    void on_ptn_save_clicked();
    void on_ptn_copy_clicked();
    void on_ptn_refresh_clicked();

private:
    struct Row
    {
        QTimeEdit *start;
        QTimeEdit *end;
        QComboBox *mode;
        QComboBox *number;
    };
    // The task a row (or the whole-day choice) showed from the record: a mode or number the
    // lists cannot show is kept as stored until the operator picks another.
    struct Shown
    {
        bool held = false;
        CZRPTZTimingTask::Task task;
    };

    // Reads the channel's record; a failed read keeps the record held and disables Save.
    bool readRecord();
    // Shows the held record: enabled, waiting time and the shown day.
    void showRecord();
    void showDay(const CZRPTZTimingTask::Day &day);
    // Puts the shown day into the held record; false (the operator was told) when a row's
    // times are wrong.
    bool storeShownDay();
    // A day's tasks as the rows show them; false when a row's times are wrong (the operator is
    // told unless `quiet`).
    bool collectDay(CZRPTZTimingTask::Day *day, bool quiet = false) const;
    bool save();
    void switchDay(int day);
    void setWholeDay(bool wholeDay);
    // Offers the numbers of `mode` in `combo` (cleared and disabled for modes without one).
    void fillNumbers(QComboBox *combo, int mode);
    void on_cb_IndexChanged();
    void warn(const QString &text) const;
    // The mode and number a combo pair stands for, the stored ones where nothing is selected.
    static bool chosenTask(const QComboBox *mode, const QComboBox *number, const Shown &shown, int *taskMode,
                           int *taskNumber);
    // After a refused save: the note names the first task the record's own ranges refuse.
    QString refusedText(const CZRPTZTimingTask &sent) const;

    std::unique_ptr<Ui::ptztimingtask> m_ui;
    ZRHandle m_cgi = 0;
    CZRPTZTimingTask m_record;
    CZRPTZTimingTask m_stored; // the channel's record as last read or saved
    bool m_loaded = false;      // the held record is the shown channel's
    bool m_everLoaded = false;  // some read succeeded
    int m_channel = 0;
    QHash<int, int> m_dayOfChannel;
    QVector<QAbstractButton *> m_dayButtons; // Monday .. Sunday
    QVector<QCheckBox *> m_copyBoxes;        // Monday .. Sunday
    QVector<Row> m_rows;
    QVector<Shown> m_shownRows;
    Shown m_shownWholeDay;
    bool m_wholeDay = false;
};
