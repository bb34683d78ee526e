#pragma once

#include "sdk/config/CZRCameraImageCfg.h"
#include "shell/CommonWidget.h"

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QRect;
class QSlider;
class QTimeEdit;
class QWidget;

// The picture of one camera channel, adjusted while the operator watches it: each setting is
// sent to the device with its group's command as soon as it is chosen (a combo's item, a
// released slider, a committed number), and the outcome shows at once in the note line. A
// setting the device refuses goes back to the device's value. Which options each list offers
// and the sliders' limits come from the channel's record.
class ChannelImageCfg final : public CommonWidget
{
    Q_OBJECT
public:
    explicit ChannelImageCfg(QWidget *parent = nullptr);
    ~ChannelImageCfg() override;

    void initData() override;

    int currentChannel() const;
    // The channel's configuration as the device last confirmed it; empty before a good read.
    const std::optional<CZRCameraImageChnCfg> &channelCfg() const { return m_chn; }
    // The half of the day shown (Day, or Night in the regular image mode).
    int shownHalf() const;

public slots:
    void on_comboBox_Channel_currentIndexChanged(int index);
    void on_comboBox_DayNight_activated(int index);
    void on_pushButton_Refresh_clicked();
    void on_pushButton_Copy_clicked();
    void on_pushButton_Default_clicked();
    void on_btn_day_clicked();
    void on_btn_night_clicked();
    void on_btn_Setting_clicked();
    void on_comboBox_TimePeriod_activated(int index);
    void on_radioButton_Default_clicked();
    void on_radioButton_Define_clicked();
    // The operator let go of the mouse after drawing or moving the back-light area.
    void slotLButtonUp();

private:
    struct ComboRow;
    struct SliderRow;
    class GroupRows;

    void buildForm();
    void layOutGroups(GroupRows *groups);
    void refresh();
    void fill();
    void fillCombo(const ComboRow &row, const CZRImageInfo &info);
    void showDependent();
    void setSettingsEnabled(bool enabled);
    void comboActivated(int row);
    void sliderReleased(int row);
    // Colour periods apply in the automatic image mode of a record that has them.
    bool usesColourSections(const CZRImageInfo &info) const;
    const CZRImageColour &shownColour(const CZRImageInfo &info) const;
    int sliderValue(const SliderRow &row, const CZRImageInfo &info) const;
    void colourPeriodEdited();
    void dayPeriodEdited();
    // The side of the warm light or of the infrared light was chosen.
    void positionToggled(bool checked, bool infrared);
    void delayTyped();
    void showBacklightArea(const CZRImageBacklight &backlight);
    void sendBacklightArea(bool drawn, const QRect &area);
    // Whether choosing full WDR may go ahead (asks and checks as the device requires).
    bool wdrAllowed();
    // Sends a group with the shown record changed by `change`; the form shows the device's
    // state afterwards either way.
    bool send(int code, const std::function<void(CZRCameraImageChnCfg &)> &change);

    std::vector<ComboRow> m_comboRows;
    std::vector<SliderRow> m_sliderRows;
    std::optional<CZRCameraImageChnCfg> m_chn;
    int m_half = CZRCameraImageChnCfg::Day;
    int m_section = 0;
    bool m_channelsFilled = false;
    bool m_filling = false;
    bool m_offered = true;

    QComboBox *m_channel = nullptr;
    QComboBox *m_imageMode = nullptr;
    QLabel *m_imageModeLabel = nullptr;
    QPushButton *m_day = nullptr;
    QPushButton *m_night = nullptr;
    QPushButton *m_setting = nullptr;
    QWidget *m_settings = nullptr;
    QWidget *m_preview = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_exposureNote = nullptr;
    QLabel *m_dayPeriodLabel = nullptr;
    QWidget *m_dayPeriod = nullptr;
    QTimeEdit *m_dayStart = nullptr;
    QTimeEdit *m_dayEnd = nullptr;
    QComboBox *m_period = nullptr;
    QLabel *m_periodLabel = nullptr;
    QTimeEdit *m_periodStart = nullptr;
    QTimeEdit *m_periodEnd = nullptr;
    QWidget *m_periodTimes = nullptr;
    QLabel *m_periodTimesLabel = nullptr;
    QRadioButton *m_areaDefault = nullptr;
    QRadioButton *m_areaDefine = nullptr;
    QWidget *m_area = nullptr;
    QLabel *m_areaLabel = nullptr;
    QRadioButton *m_left = nullptr;
    QRadioButton *m_right = nullptr;
    QWidget *m_position = nullptr;
    QLabel *m_positionLabel = nullptr;
    QRadioButton *m_irLeft = nullptr;
    QRadioButton *m_irRight = nullptr;
    QWidget *m_irPosition = nullptr;
    QLabel *m_irPositionLabel = nullptr;
    QLineEdit *m_delay = nullptr;
    QLabel *m_delayLabel = nullptr;
    QPushButton *m_refresh = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_default = nullptr;
};
