#pragma once

#include "pages/alarm/AlarmEventPage.h"

class QComboBox;

// The alarm inputs of the network camera on each channel: pick the channel and one of its
// inputs, then its contact type, schedule and linkage; copy takes the input's settings to the
// same input of other cameras.
class netalarmevent final : public AlarmEventPage
{
    Q_OBJECT
public:
    explicit netalarmevent(QWidget *parent = nullptr);
    ~netalarmevent() override;

public slots:
    void on_cb_alarmin_currentIndexChanged(int index);

protected:
    int entryFor(int channel) const override;
    void configRead(const CZRAlarmCfg &cfg) override;

private:
    QComboBox *m_input;
};
