#pragma once

#include "pages/alarm/AlarmEventPage.h"
#include "sdk/config/CZRMotionFilterCfg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// Motion detection of each channel: the common alarm page with its region grid, plus the target
// filters (people, vehicles, any motion) and the warning light and whistle of the filter record
// (commands 190 and 191), checked against the device's smart plan and smart-function limits.
class motionDetectEvent final : public AlarmEventPage
{
    Q_OBJECT
public:
    explicit motionDetectEvent(QWidget *parent = nullptr);
    ~motionDetectEvent() override;

    // Opened from another page (the smart settings host it): the smart plan does not hide the
    // filters then.
    void setHosted(bool hosted) { m_hosted = hosted; }

    QCheckBox *checkBoxPeds() const { return m_peds; }
    QCheckBox *checkBoxVehc() const { return m_vehc; }
    QCheckBox *checkBoxMotion() const { return m_motion; }

public slots:
    void on_cb_audioFile_currentIndexChanged(int index);
    void OnPedsVehcChecked();

protected:
    void loadExtras(const CZRAlarmInfo &entry) override;
    bool beforeSave() override;
    bool beforeWrite() override;
    int writeExtra(const IZRConfig &cfg) override;
    QString failureText(int code) const override;

private:
    // Whether the device's smart plan already runs motion detection (ability 181 only).
    bool planClaimsMotion();
    bool anyFilterVisible() const;
    void showFilterRecord(bool read);

    QCheckBox *m_peds;
    QCheckBox *m_vehc;
    QCheckBox *m_motion;
    QCheckBox *m_warningLight;
    QCheckBox *m_whistle;
    QLabel *m_audioLabel;
    QComboBox *m_audioFile;
    QLabel *m_repeatLabel;
    QLineEdit *m_repeat;
    QLabel *m_repeatRange;
    CZRMotionFilterCfg m_filter;
    bool m_filterRead = false;
    bool m_hosted = false;
};
