#pragma once

#include "pages/channel/IlluminationCgi.h"
#include "sdk/config/CZRIlluminationCfg.h"
#include "shell/CommonWidget.h"

#include <optional>

class CustomSchedule;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ZRSliderWithEdit;

// The fill light of each channel of a camera: on or off, how the smart infrared is driven,
// three brightness levels and the weekly timetable of light kinds, read and written through
// the device's web interface.
class Illumination final : public CommonWidget
{
    Q_OBJECT
public:
    explicit Illumination(QWidget *parent = nullptr);
    ~Illumination() override;

    void initData() override;
    bool hasUnsavedChanges() const override;
    bool saveChanges() override { return OnSave(); }

    int currentChannel() const;
    // The record as last read; empty before the first good read of the channel.
    const std::optional<CZRIlluminationCfg> &record() const { return m_record; }

public slots:
    void on_comboBox_Channel_currentIndexChanged(int index);
    void on_comboBox_FillLightType_currentIndexChanged(int index);
    void on_comboBox_SmartIR_currentIndexChanged(int index);
    bool OnSave();
    void OnFresh();
    void OnDefault();
    void on_horizontalSlider_SmartIR_sliderReleased();
    void on_hSlider_Shortbeam_sliderReleased();
    void on_hSlider_Third_sliderReleased();

private:
    void fill(const CZRIlluminationCfg &cfg);
    bool collect(CZRIlluminationCfg &cfg) const;
    void setEditing(bool enabled);
    void showLevels();

    IlluminationCgi m_cgi;
    std::optional<CZRIlluminationCfg> m_record;
    bool m_channelsFilled = false;
    bool m_filling = false;

    QComboBox *m_channel;
    QComboBox *m_fillLightType;
    QComboBox *m_smartIr;
    ZRSliderWithEdit *m_highBeam;
    ZRSliderWithEdit *m_shortBeam;
    ZRSliderWithEdit *m_third;
    CustomSchedule *m_timetable;
    QLabel *m_note;
    QPushButton *m_save;
    QPushButton *m_refresh;
    QPushButton *m_default;
};
