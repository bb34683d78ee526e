#pragma once

#include "pages/alarm/AlarmEventPage.h"

class QComboBox;
class QPushButton;

// The alarm inputs of the network camera on each channel: pick the channel and one of its
// inputs, then whether it is on, its contact type, its arming schedule and, in a dialog of its
// own, its linkage. "Default" shows the device's factory settings of the input (saved with the
// page); copy takes the input's settings to the same input of other cameras.
class netalarmevent final : public AlarmEventPage
{
    Q_OBJECT
public:
    explicit netalarmevent(QWidget *parent = nullptr);
    ~netalarmevent() override;

public slots:
    void on_cb_alarmin_currentIndexChanged(int index);
    void on_cb_enable_clicked(bool checked);
    void on_btn_defalt_clicked();

protected:
    int entryFor(int channel) const override;
    void configRead(const CZRAlarmCfg &cfg) override;
    void loadExtras(const CZRAlarmInfo &entry) override;
    void setEditing(bool enabled) override;

private:
    QPushButton *addButton(const char *objectName, const QString &text, int index);
    void followEnable();

    QComboBox *m_input;
    QPushButton *m_linkage;
    QPushButton *m_default;
};
