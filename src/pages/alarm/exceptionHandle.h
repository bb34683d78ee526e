#pragma once

#include "pages/alarm/AlarmEventPage.h"

// What the device does on each kind of exception (no writable disk, a full disk, a lost network,
// an address conflict, a failing disk, illegal access): the enable switch and the linkage, with
// no region, schedule or copy.
class exceptionHandle final : public AlarmEventPage
{
    Q_OBJECT
public:
    explicit exceptionHandle(QWidget *parent = nullptr);

protected:
    void fillChannels() override;
    int copyChannelCount() const override { return 0; }
    // Ports and kinds are of one kind: copy excludes none of them.
    QVector<int> copyExcluded() const override { return {}; }
};
