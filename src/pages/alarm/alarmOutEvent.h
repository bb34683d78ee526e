#pragma once

#include "pages/alarm/AlarmEventPage.h"

class QComboBox;
class QLabel;

// Alarm output of each port of the device: its name, contact type, how it is driven (by hand, by
// its schedule, or stopped) and whether it is active now; in schedule mode its schedule. An output
// triggers nothing further, so the page offers no linkage and no copy.
class alarmOutEvent final : public AlarmEventPage
{
    Q_OBJECT
public:
    explicit alarmOutEvent(QWidget *parent = nullptr);
    ~alarmOutEvent() override;

protected:
    void fillChannels() override;
    int copyChannelCount() const override { return 0; }
    // Ports and kinds are of one kind: copy excludes none of them.
    QVector<int> copyExcluded() const override { return {}; }
    void loadExtras(const CZRAlarmInfo &entry) override;

private:
    void showScheduleButton();

    QComboBox *m_mode;
    QLabel *m_status;
};
