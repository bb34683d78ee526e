#pragma once

#include "pages/alarm/AlarmEventPage.h"

// Alarm input of each port of the device: the common alarm page per port, with the port's name,
// the event it raises (what it is wired as) and its contact type (normally open or closed); no
// region or sensitivity.
class alarmInEvent final : public AlarmEventPage
{
    Q_OBJECT
public:
    explicit alarmInEvent(QWidget *parent = nullptr);

protected:
    void fillChannels() override;
    int copyChannelCount() const override;
    // Ports and kinds are of one kind: copy excludes none of them.
    QVector<int> copyExcluded() const override { return {}; }
};
