#pragma once

#include "infra/CustomFrame.h"
#include "pages/channel/IlluminationCgi.h"
#include "sdk/config/CZRIlluminationCfg.h"

class CustomSchedule;
class QLabel;
class QPushButton;

// The fill-light timetable of one channel, read from the device when the dialog opens and
// written on Confirm. Result 1 when the device took it; a failed write keeps the dialog open
// and says so.
class timeschedulefirst final : public CustomFrame
{
    Q_OBJECT
public:
    timeschedulefirst(const RemoteConfigLoginInfo &login, int channel, QWidget *parent = nullptr);
    ~timeschedulefirst() override;

    // Reads the timetable; false when it cannot be read (the dialog then offers no Confirm).
    bool load();
    CustomSchedule *timetable() const { return m_timetable; }

public slots:
    void on_btnOk_clicked();

private:
    IlluminationCgi m_cgi;
    int m_channel;
    CZRIlluminationCfg m_record;
    CustomSchedule *m_timetable;
    QLabel *m_note;
    QPushButton *m_ok = nullptr;
};
