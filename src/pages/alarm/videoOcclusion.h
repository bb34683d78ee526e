#pragma once

#include "pages/alarm/AlarmEventPage.h"

class QComboBox;
class QPushButton;

// Video occlusion (tampering) alarm of each channel: the common alarm page with its sensitivity,
// and on cameras with a warning light whether the event sets it off, how it flickers and the
// weekly periods in which it may light.
class videoOcclusion final : public AlarmEventPage
{
    Q_OBJECT
public:
    explicit videoOcclusion(QWidget *parent = nullptr);
    ~videoOcclusion() override;

public slots:
    void on_btn_warningLightPeriod_clicked();

protected:
    void loadExtras(const CZRAlarmInfo &entry) override;
    bool readExtras(CZRAlarmInfo &entry) override;
    void writeFailed(int code) override;
    bool hasPendingEdits() const override { return AlarmEventPage::hasPendingEdits() || m_lightSchedule; }
    bool copyInto(IZRConfig &target, const IZRConfig &source, int channel) const override;

private:
    QCheckBox *m_light;
    QComboBox *m_flicker;
    QPushButton *m_lightPeriod;
    // The warning light's periods as confirmed in their dialog, until saved or reloaded.
    std::optional<CZRAlarmScheduleCfg> m_lightSchedule;
};
