#pragma once

#include "pages/alarm/AlarmEventPage.h"
#include "sdk/config/CZRMotionFilterCfg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Motion detection of each channel: the common alarm page with its region grid, plus the target
// filters (people, vehicles, any motion) and the warning light and whistle of the filter record
// (commands 190 and 191) with the periods in which each may go off. On devices with a smart plan
// switching detection on is checked against the device's smart functions first.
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
    void on_cb_enable_stateChanged(int state);
    void OnSmartLightChecked(bool checked);
    void on_btn_warningLightPeriod_clicked();
    void on_btn_whistlePeriod_clicked();

protected:
    void loadExtras(const CZRAlarmInfo &entry) override;
    bool readExtras(CZRAlarmInfo &entry) override;
    bool beforeSave() override;
    bool beforeWrite() override;
    int writeExtra(const IZRConfig &cfg) override;
    QString failureText(int code) const override;
    bool hasPendingEdits() const override
    {
        return AlarmEventPage::hasPendingEdits() || m_lightSchedule || m_whistleSchedule;
    }

private:
    // Whether the device's smart plan already runs motion detection (ability 181 only).
    bool planClaimsMotion();
    // The device's smart-function conflict check before motion detection goes on (ability 181
    // only); false when the operator cancelled. Asked once per load.
    bool conflictCheckPasses(bool withPlanTips);
    // Whether the form switches on what the device has off: detection, a target filter or the
    // smart light.
    bool switchesOn() const;
    bool anyFilterVisible() const;
    void showFilterRecord(bool read);

    QCheckBox *m_peds;
    QCheckBox *m_vehc;
    QCheckBox *m_motion;
    QCheckBox *m_warningLight;
    QPushButton *m_warningLightPeriod;
    QCheckBox *m_whistle;
    QPushButton *m_whistlePeriod;
    QLabel *m_audioLabel;
    QComboBox *m_audioFile;
    QLabel *m_repeatLabel;
    QLineEdit *m_repeat;
    QLabel *m_repeatRange;
    CZRMotionFilterCfg m_filter;
    bool m_filterRead = false;
    bool m_hosted = false;
    bool m_conflictAnswered = false;
    // The warning light's and the whistle's periods as confirmed in their dialogs, until saved.
    std::optional<CZRAlarmScheduleCfg> m_lightSchedule;
    std::optional<CZRAlarmScheduleCfg> m_whistleSchedule;
};
