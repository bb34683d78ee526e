#include "pages/channel/ChannelImageCfg.h"

#include "editors/CopyToChannels.h"
#include "infra/MessageBox.h"
#include "infra/ZRSliderWithEdit.h"
#include "pages/channel/ChannelList.h"
#include "pages/channel/TimeScheduleSecond.h"
#include "pages/channel/timeschedulefirst.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "shell/RemoteConfigContainer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kImagePageQuery = 31;
constexpr int kCameraType = 101;
constexpr int kImageTimeoutMs = 5000;

using Info = CZRImageInfo;
using Chn = CZRCameraImageChnCfg;

using ImageItems = QVector<QPair<QString, int>>;

enum ImageGroup { GroupPicture, GroupExposure, GroupBacklight, GroupWhiteBalance, GroupDayNight, GroupFillLight,
                  GroupVideo, GroupEnhance, GroupCount };

const char *const kImageGroupKeys[GroupCount] = {
    QT_TRANSLATE_NOOP("ChannelImageCfg", "K8402_PictureGroup"),   QT_TRANSLATE_NOOP("ChannelImageCfg", "K8403_ExposureGroup"),
    QT_TRANSLATE_NOOP("ChannelImageCfg", "K8404_BacklightGroup"), QT_TRANSLATE_NOOP("ChannelImageCfg", "K8405_WhiteBalanceGroup"),
    QT_TRANSLATE_NOOP("ChannelImageCfg", "K8406_DayNightGroup"),  QT_TRANSLATE_NOOP("ChannelImageCfg", "K8407_FillLightGroup"),
    QT_TRANSLATE_NOOP("ChannelImageCfg", "K8408_VideoGroup"),     QT_TRANSLATE_NOOP("ChannelImageCfg", "K8409_EnhanceGroup"),
};

const char *const kImageModeKeys[] = {QT_TRANSLATE_NOOP("ChannelImageCfg", "K6337_Auto"),
                                      QT_TRANSLATE_NOOP("ChannelImageCfg", "K6437_Regular"),
                                      QT_TRANSLATE_NOOP("ChannelImageCfg", "K8532_GeneralDayNight")};

ImageItems exposureTimeItems(const Info &info, const Chn &)
{
    ImageItems items;
    for (int i = 0; i < info.exposure.GetExpTimeCount() && i <= CZRCameraExpCfg::ExpTimeIndexRange.max; ++i)
        items.append({QStringLiteral("1/%1").arg(info.exposure.GetExpTime(i)), i});
    return items;
}

ImageItems noiseLevelItems(const Info &info, const Chn &)
{
    ImageItems items;
    for (int i = 0; i < info.noise.GetNRLevelCount(); ++i)
        items.append({QString::number(info.noise.GetNRLevel(i)), i});
    return items;
}

// The frame rates of the video input modes follow the channel's video standard.
ImageItems inputModeItems(const Info &info, const Chn &chn)
{
    const bool ntsc = chn.GetVideoStandard() == 60;
    ImageItems items;
    const QString texts[] = {QCoreApplication::translate("ChannelImageCfg", "K0070_Close"),
                             ntsc ? QStringLiteral("30") : QStringLiteral("25"),
                             ntsc ? QStringLiteral("60") : QStringLiteral("50")};
    for (int i = 0; i < 3; ++i)
        if (info.input.GetInputMask() & (1 << i))
            items.append({texts[i], i});
    return items;
}

} // namespace

struct ChannelImageCfg::ComboRow
{
    struct Item
    {
        const char *key; // a text key, or a plain text when `plain`
        int data;
        bool plain = false;
    };
    const char *name;
    int code;
    int group;
    const char *labelKey;
    QVector<Item> items;
    int (*get)(const Info &);
    void (*set)(Info &, int);
    int (*mask)(const Info &);
    ImageItems (*dynamicItems)(const Info &, const Chn &) = nullptr;
    QComboBox *combo = nullptr;
    QLabel *label = nullptr;
};

struct ChannelImageCfg::SliderRow
{
    const char *name;
    int code;
    int group;
    const char *labelKey;
    ZRRange range;
    int (*get)(const Info &);
    void (*set)(Info &, int);
    // The device's limits where the record carries them.
    ZRRange (*limits)(const Info &) = nullptr;
    ZRSliderWithEdit *slider = nullptr;
    QLabel *label = nullptr;
};

namespace {

#define IMAGE_GET(expr) [](const Info &i) { return i.expr; }
#define IMAGE_SET(call) [](Info &i, int v) { i.call(v); }

const char *const kClose = QT_TRANSLATE_NOOP("ChannelImageCfg", "K0070_Close");
const char *const kAuto = QT_TRANSLATE_NOOP("ChannelImageCfg", "K6337_Auto");
const char *const kManual = QT_TRANSLATE_NOOP("ChannelImageCfg", "K6233_Manual");

} // namespace

ChannelImageCfg::ChannelImageCfg(QWidget *parent) : CommonWidget(parent)
{
    m_comboRows = {
        {"comboBox_ExposureMode", ZR_CMD_IMAGE_EXPOSURE, GroupExposure, QT_TRANSLATE_NOOP("ChannelImageCfg", "K6414_ExposureMode"),
         {{QT_TRANSLATE_NOOP("ChannelImageCfg", "K6406_Auto"), 0}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K6407_Manual"), 1},
          {"RANGE", 2, true}, {"ANS", 3, true}, {"LPR", 4, true}},
         IMAGE_GET(exposure.GetMode()), IMAGE_SET(exposure.SetMode), IMAGE_GET(exposure.GetModeMask())},
        {"comboBox_ExposureTime", ZR_CMD_IMAGE_EXPOSURE, GroupExposure, QT_TRANSLATE_NOOP("ChannelImageCfg", "K6463_ExposureTime"),
         {}, IMAGE_GET(exposure.GetExpTimeIndex()), IMAGE_SET(exposure.SetExpTimeIndex), [](const Info &) { return -1; },
         exposureTimeItems},
        {"comboBox_AntiFlicker", ZR_CMD_IMAGE_EXPOSURE, GroupExposure, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8410_AntiFlicker"),
         {{"50HZ", 0, true}, {"60HZ", 1, true}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K8600_Outdoor"), 2}},
         IMAGE_GET(exposure.GetAntiFlicker()), IMAGE_SET(exposure.SetAntiFlicker), IMAGE_GET(exposure.GetAntiFlickerMask())},
        {"comboBox_IRIS", ZR_CMD_IMAGE_IRIS, GroupExposure, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8411_Iris"),
         {{kAuto, 0}, {kManual, 1}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K8641_Fixed"), 2}},
         IMAGE_GET(iris.GetMode()), IMAGE_SET(iris.SetMode), IMAGE_GET(iris.GetModeMask())},
        {"comboBox_Backlight", ZR_CMD_IMAGE_BACKLIGHT, GroupBacklight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K6420_BacklightMode"),
         {{kClose, 0}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K6644_BLC"), 1}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K6643_HLC"), 2}},
         IMAGE_GET(backlight.GetMode()), IMAGE_SET(backlight.SetMode), IMAGE_GET(backlight.GetModeMask())},
        {"comboBox_WideDynamic", ZR_CMD_IMAGE_WDR, GroupBacklight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K6413_WDR"),
         {{kClose, 0}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K4523_BtnStartServer"), 1}, {"HDR", 2, true}, {"HLC", 3, true},
          {QT_TRANSLATE_NOOP("ChannelImageCfg", "K6563_DWDR"), 4}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K6421_WDR"), 5}},
         IMAGE_GET(wdr.GetMode()), IMAGE_SET(wdr.SetMode), IMAGE_GET(wdr.GetModeMask())},
        {"comboBox_wb", ZR_CMD_IMAGE_WHITEBALANCE, GroupWhiteBalance, QT_TRANSLATE_NOOP("ChannelImageCfg", "info_log.camera_wb"),
         {{kAuto, 0}, {kManual, 1}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K6736_Lock"), 2}},
         IMAGE_GET(whiteBalance.GetMode()), IMAGE_SET(whiteBalance.SetMode), IMAGE_GET(whiteBalance.GetModeMask())},
        {"comboBox_DayNightMode", ZR_CMD_IMAGE_DAYNIGHT, GroupDayNight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8412_DayNightSwitch"),
         {{kAuto, 0}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K6454_ColorON"), 1}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K6455_ColorOFF"), 2}},
         IMAGE_GET(dayNight.GetMode()), IMAGE_SET(dayNight.SetMode), IMAGE_GET(dayNight.GetModeMask())},
        {"comboBox_SwitchingMode", ZR_CMD_IMAGE_DAYNIGHT, GroupDayNight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K6474_SwitchType"),
         {{QT_TRANSLATE_NOOP("ChannelImageCfg", "K6471_AutomaticallySwitch"), 0},
          {QT_TRANSLATE_NOOP("ChannelImageCfg", "K6472_IRSynchronousSwitch"), 1}, {kClose, 2}},
         IMAGE_GET(dayNight.GetSwitching()), IMAGE_SET(dayNight.SetSwitching), IMAGE_GET(dayNight.GetSwitchingMask())},
        {"comboBox_SmartIR", ZR_CMD_IMAGE_FILLLIGHT, GroupFillLight, "SmartIR",
         {{kClose, 0}, {kManual, 1}, {kAuto, 2}},
         IMAGE_GET(fillLight.GetSmartIr()), IMAGE_SET(fillLight.SetSmartIr), IMAGE_GET(fillLight.GetSmartIrMask())},
        {"comboBox_Mirror", ZR_CMD_IMAGE_VIDEO, GroupVideo, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8413_Mirror"),
         {{kClose, 0}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K6468_UpDown"), 1},
          {QT_TRANSLATE_NOOP("ChannelImageCfg", "K6469_LeftRight"), 2}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K6470_Centre"), 3}},
         IMAGE_GET(video.GetMirror()), IMAGE_SET(video.SetMirror), IMAGE_GET(video.GetMirrorMask())},
        {"comboBox_Rotate", ZR_CMD_IMAGE_VIDEO, GroupVideo, QT_TRANSLATE_NOOP("ChannelImageCfg", "K6466_Rotate"),
         {{kClose, 0}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K8414_Rotate90"), 1},
          {QT_TRANSLATE_NOOP("ChannelImageCfg", "K8415_Rotate180"), 2}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K8416_Rotate270"), 3}},
         IMAGE_GET(video.GetRotate()), IMAGE_SET(video.SetRotate), IMAGE_GET(video.GetRotateMask())},
        {"comboBox_inputMode", ZR_CMD_IMAGE_INPUTMODE, GroupVideo, QT_TRANSLATE_NOOP("ChannelImageCfg", "K6735_VideoInputMode"),
         {}, IMAGE_GET(input.GetInputMode()), IMAGE_SET(input.SetInputMode), IMAGE_GET(input.GetInputMask()), inputModeItems},
        {"comboBox_NoiseLevel", ZR_CMD_IMAGE_NOISE, GroupEnhance, QT_TRANSLATE_NOOP("ChannelImageCfg", "K6464_NRLevel"),
         {}, IMAGE_GET(noise.GetLevel()), IMAGE_SET(noise.SetLevel), [](const Info &) { return -1; }, noiseLevelItems},
        {"comboBox_AntiFog", ZR_CMD_IMAGE_DEFOG, GroupEnhance, QT_TRANSLATE_NOOP("ChannelImageCfg", "K6483_Defog"),
         {{kClose, 0}, {kAuto, 1}, {kManual, 2}},
         IMAGE_GET(defog.GetMode()), IMAGE_SET(defog.SetMode), IMAGE_GET(defog.GetModeMask())},
        {"comboBox_EIS", ZR_CMD_IMAGE_EIS, GroupEnhance, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8571_EIS"),
         {{QT_TRANSLATE_NOOP("ChannelImageCfg", "K4507_Close"), 0}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K7019_Open"), 1}},
         IMAGE_GET(input.GetEis()), IMAGE_SET(input.SetEis), IMAGE_GET(input.GetEisMask())},
    };
    m_sliderRows = {
        {"horizontalSlider_Brightness", ZR_CMD_IMAGE_COLOUR, GroupPicture, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8417_Brightness"),
         CZRImageColour::BrightnessRange, IMAGE_GET(colour.GetBrightness()), IMAGE_SET(colour.SetBrightness)},
        {"horizontalSlider_Contrast", ZR_CMD_IMAGE_COLOUR, GroupPicture, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8418_Contrast"),
         CZRImageColour::ContrastRange, IMAGE_GET(colour.GetContrast()), IMAGE_SET(colour.SetContrast)},
        {"horizontalSlider_Saturability", ZR_CMD_IMAGE_COLOUR, GroupPicture, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8419_Saturation"),
         CZRImageColour::SaturationRange, IMAGE_GET(colour.GetSaturation()), IMAGE_SET(colour.SetSaturation)},
        {"horizontalSlider_Tonality", ZR_CMD_IMAGE_COLOUR, GroupPicture, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8420_Hue"),
         CZRImageColour::HueRange, IMAGE_GET(colour.GetHue()), IMAGE_SET(colour.SetHue)},
        {"horizontalSlider_Acutance", ZR_CMD_IMAGE_COLOUR, GroupPicture, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8421_Sharpness"),
         CZRImageColour::SharpnessRange, IMAGE_GET(colour.GetSharpness()), IMAGE_SET(colour.SetSharpness)},
        {"horizontalSlider_GAIN", ZR_CMD_IMAGE_EXPOSURE, GroupExposure, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8422_Gain"),
         CZRCameraExpCfg::GainRange, IMAGE_GET(exposure.GetGain()), IMAGE_SET(exposure.SetGain),
         [](const Info &i) { return ZRRange{i.exposure.GetGainMin(), i.exposure.GetGainMax()}; }},
        {"horizontalSlider_ExposureCompensation", ZR_CMD_IMAGE_EXPOSURE, GroupExposure,
         QT_TRANSLATE_NOOP("ChannelImageCfg", "K8423_ExposureCompensation"), CZRCameraExpCfg::CompensationRange,
         IMAGE_GET(exposure.GetCompensation()), IMAGE_SET(exposure.SetCompensation)},
        {"horizontalSlider_IRIS", ZR_CMD_IMAGE_IRIS, GroupExposure, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8424_IrisLevel"),
         CZRImageIris::LevelRange, IMAGE_GET(iris.GetLevel()), IMAGE_SET(iris.SetLevel),
         [](const Info &i) { return ZRRange{i.iris.GetLevelMin(), i.iris.GetLevelMax()}; }},
        {"horizontalSlider", ZR_CMD_IMAGE_BACKLIGHT, GroupBacklight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8425_BacklightLevel"),
         CZRImageBacklight::LevelRange, IMAGE_GET(backlight.GetLevel()), IMAGE_SET(backlight.SetLevel)},
        {"horizontalSlider_UpperLimit", ZR_CMD_IMAGE_WDR, GroupBacklight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8426_WdrUpperLimit"),
         CZRImageWdr::UpperLimitRange, IMAGE_GET(wdr.GetUpperLimit()), IMAGE_SET(wdr.SetUpperLimit)},
        {"hs_wbr", ZR_CMD_IMAGE_WHITEBALANCE, GroupWhiteBalance, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8427_RedGain"),
         CZRImageWhiteBalance::RedRange, IMAGE_GET(whiteBalance.GetRed()), IMAGE_SET(whiteBalance.SetRed)},
        {"hs_wbb", ZR_CMD_IMAGE_WHITEBALANCE, GroupWhiteBalance, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8428_BlueGain"),
         CZRImageWhiteBalance::BlueRange, IMAGE_GET(whiteBalance.GetBlue()), IMAGE_SET(whiteBalance.SetBlue)},
        {"horizontalSlider_Sensitivity", ZR_CMD_IMAGE_DAYNIGHT, GroupDayNight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K6249_Sensitivity"),
         CZRImageDayNight::SensitivityRange, IMAGE_GET(dayNight.GetSensitivity()), IMAGE_SET(dayNight.SetSensitivity)},
        {"horizontalSlider_FilterTime", ZR_CMD_IMAGE_DAYNIGHT, GroupDayNight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8429_FilterTime"),
         CZRImageDayNight::FilterTimeRange, IMAGE_GET(dayNight.GetFilterTime()), IMAGE_SET(dayNight.SetFilterTime)},
        {"horizontalSlider_SmartIR", ZR_CMD_IMAGE_FILLLIGHT, GroupFillLight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8430_FillLightLevel"),
         CZRImageFillLight::SmartIrLevelRange, IMAGE_GET(fillLight.GetSmartIrLevel()), IMAGE_SET(fillLight.SetSmartIrLevel)},
        {"horizontalSlider_AntiFog", ZR_CMD_IMAGE_DEFOG, GroupEnhance, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8431_DefogLevel"),
         CZRImageDefog::LevelRange, IMAGE_GET(defog.GetLevel()), IMAGE_SET(defog.SetLevel)},
    };
#undef IMAGE_GET
#undef IMAGE_SET
    buildForm();
    QMetaObject::connectSlotsByName(this);
    setSettingsEnabled(false);
}

ChannelImageCfg::~ChannelImageCfg()
{
    // A number edit that has the focus finishes its editing while the widgets are being
    // destroyed: nothing may be sent from a page that is going away.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->disconnect(this);
}

void ChannelImageCfg::buildForm()
{
    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    outer->addLayout(top, 1);

    // Left: the channel, the image mode and the live picture.
    auto *left = new QVBoxLayout;
    auto *head = new QFormLayout;
    m_channel = new QComboBox(this);
    m_channel->setObjectName(QStringLiteral("comboBox_Channel"));
    head->addRow(tr("K0478_Channel"), m_channel);
    m_imageMode = new QComboBox(this);
    m_imageMode->setObjectName(QStringLiteral("comboBox_DayNight"));
    m_imageModeLabel = new QLabel(tr("K6473_DayNight"), this);
    head->addRow(m_imageModeLabel, m_imageMode);
    auto *halves = new QHBoxLayout;
    m_day = new QPushButton(tr("K6590_Day"), this);
    m_day->setObjectName(QStringLiteral("btn_day"));
    m_night = new QPushButton(tr("K8432_Night"), this);
    m_night->setObjectName(QStringLiteral("btn_night"));
    for (QPushButton *b : {m_day, m_night}) {
        b->setCheckable(true);
        halves->addWidget(b);
    }
    head->addRow(QString(), halves);
    left->addLayout(head);
    m_preview = new QWidget(this);
    m_preview->setObjectName(QStringLiteral("labelPreview"));
    m_preview->setMinimumSize(400, 225);
    left->addWidget(m_preview, 1);
    createPreviewPanel(m_preview);
    auto *actions = new QHBoxLayout;
    m_copy = new QPushButton(tr("K6257_Copy"), this);
    m_copy->setObjectName(QStringLiteral("pushButton_Copy"));
    m_default = new QPushButton(tr("K6321_Default"), this);
    m_default->setObjectName(QStringLiteral("pushButton_Default"));
    actions->addWidget(m_copy);
    actions->addWidget(m_default);
    actions->addStretch(1);
    left->addLayout(actions);
    top->addLayout(left, 1);

    // Right: the groups of settings, scrolled.
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    m_settings = new QWidget(scroll);
    m_settings->setObjectName(QStringLiteral("widget_settings"));
    auto *column = new QVBoxLayout(m_settings);
    QFormLayout *forms[GroupCount];
    for (int g = 0; g < GroupCount; ++g) {
        auto *box = new QGroupBox(tr(kImageGroupKeys[g]), m_settings);
        box->setObjectName(QStringLiteral("groupBox_%1").arg(g));
        forms[g] = new QFormLayout(box);
        column->addWidget(box);
    }
    column->addStretch(1);
    scroll->setWidget(m_settings);
    // Wide enough for the groups: the settings scroll down, never sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    top->addWidget(scroll, 1);

    for (int r = 0; r < int(m_comboRows.size()); ++r) {
        ComboRow &row = m_comboRows[size_t(r)];
        row.combo = new QComboBox(m_settings);
        row.combo->setObjectName(QLatin1String(row.name));
        row.label = new QLabel(tr(row.labelKey), m_settings);
        forms[row.group]->addRow(row.label, row.combo);
        connect(row.combo, QOverload<int>::of(&QComboBox::activated), this, [this, r] { comboActivated(r); });
        connect(row.combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
            if (!m_filling)
                showDependent();
        });
    }
    for (int r = 0; r < int(m_sliderRows.size()); ++r) {
        SliderRow &row = m_sliderRows[size_t(r)];
        row.slider = new ZRSliderWithEdit(m_settings);
        row.slider->setObjectName(QLatin1String(row.name));
        row.slider->setOrientation(Qt::Horizontal);
        row.slider->setRange(row.range.min, row.range.max);
        auto *edit = new QLineEdit(m_settings);
        edit->setObjectName(QLatin1String(row.name) + QStringLiteral("_edit"));
        edit->setFixedWidth(50);
        row.slider->setBoundEdit(edit);
        auto *line = new QHBoxLayout;
        line->addWidget(row.slider, 1);
        line->addWidget(edit);
        row.label = new QLabel(tr(row.labelKey), m_settings);
        forms[row.group]->addRow(row.label, line);
        connect(row.slider, &QSlider::sliderReleased, this, [this, r] { sliderReleased(r); });
        // A typed number is committed into the slider first (the slider's own connection).
        connect(edit, &QLineEdit::editingFinished, this, [this, r] { sliderReleased(r); });
    }
    m_exposureNote = new QLabel(tr("Note: Exposure Mode select Manual, Iris Mode will be Fixed!"), m_settings);
    m_exposureNote->setObjectName(QStringLiteral("label_exposureNote"));
    m_exposureNote->setWordWrap(true);
    forms[GroupExposure]->addRow(m_exposureNote);
    m_setting = new QPushButton(tr("K9702_Setting"), m_settings);
    m_setting->setObjectName(QStringLiteral("btn_Setting"));
    forms[GroupFillLight]->addRow(tr("K8603_Illumination"), m_setting);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("labelNote"));
    m_refresh = new QPushButton(tr("K0414_Refresh"), this);
    m_refresh->setObjectName(QStringLiteral("pushButton_Refresh"));
    placeButtonRow(m_note, m_refresh, nullptr);
    if (auto *scroll = qobject_cast<QScrollArea *>(m_settings->parentWidget()->parentWidget()))
        scroll->setMinimumWidth(m_settings->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width()
                                + 2 * scroll->frameWidth());
}

int ChannelImageCfg::currentChannel() const
{
    return m_channel->currentData().isValid() ? m_channel->currentData().toInt() : 0;
}

int ChannelImageCfg::shownHalf() const
{
    return m_chn && m_chn->GetImageMode() == Chn::RegularMode ? m_half : int(Chn::Day);
}

void ChannelImageCfg::initData()
{
    if (!m_channelsFilled) {
        m_channelsFilled = true;
        m_filling = true;
        ChannelList::fill(m_channel, session());
        m_filling = false;
    }
    refresh();
    emit notePreview(currentChannel(), true);
}

void ChannelImageCfg::on_comboBox_Channel_currentIndexChanged(int)
{
    if (m_filling)
        return;
    refresh();
    emit notePreview(currentChannel(), true);
}

void ChannelImageCfg::on_pushButton_Refresh_clicked()
{
    refresh();
}

void ChannelImageCfg::setSettingsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_settings, m_imageMode, m_day, m_night, m_copy, m_default})
        w->setEnabled(enabled);
    m_copy->setEnabled(enabled && session().channelCount() > 1);
}

void ChannelImageCfg::refresh()
{
    const int channel = currentChannel();
    m_offered = IsFishEyeFunctionShown(deviceHandle(), channel, kImagePageQuery) == 1;
    if (!m_offered) {
        m_chn.reset();
        setSettingsEnabled(false);
        showNote(m_note, tr("K8433_ImageNotOffered"));
        return;
    }
    CZRCameraImageCfg cfg;
    const CZRCameraImageChnCfg *chn = nullptr;
    if (!readObject(ZR_CMD_GET_IMAGECFG, cfg, kImageTimeoutMs) || !(chn = cfg.GetCameraImageChnCfgByChannelNo(channel))) {
        // The form stays as it was; nothing is sent until a read succeeds.
        m_chn.reset();
        setSettingsEnabled(false);
        showNote(m_note, tr("K9111_LoadFailed"));
        return;
    }
    m_chn = *chn;
    if (m_note->text() == tr("K9111_LoadFailed") || m_note->text() == tr("K8433_ImageNotOffered"))
        m_note->clear();
    fill();
    setSettingsEnabled(true);
}

void ChannelImageCfg::fillCombo(const ComboRow &row, const CZRImageInfo &info)
{
    row.combo->clear();
    if (row.dynamicItems) {
        for (const auto &item : row.dynamicItems(info, *m_chn))
            row.combo->addItem(item.first, item.second);
    } else {
        const int mask = row.mask(info);
        for (const ComboRow::Item &item : row.items)
            if (item.data < 31 && (mask & (1 << item.data)))
                row.combo->addItem(item.plain ? QString::fromLatin1(item.key) : tr(item.key), item.data);
    }
    PageForm::selectData(row.combo, row.get(info));
}

void ChannelImageCfg::fill()
{
    if (!m_chn)
        return;
    m_filling = true;
    const bool modes = m_chn->HasAbility(Chn::ImageModes);
    m_imageMode->clear();
    for (int mode = 0; mode < Chn::ModeCount; ++mode)
        if (m_chn->GetImageModeMask() & (1 << mode))
            m_imageMode->addItem(tr(kImageModeKeys[mode]), mode);
    PageForm::selectData(m_imageMode, m_chn->GetImageMode());
    m_imageMode->setVisible(modes);
    m_imageModeLabel->setVisible(modes);
    const bool regular = m_chn->GetImageMode() == Chn::RegularMode;
    m_day->setVisible(regular);
    m_night->setVisible(regular);
    m_day->setChecked(shownHalf() == Chn::Day);
    m_night->setChecked(shownHalf() == Chn::Night);

    const CZRImageInfo &info = m_chn->GetImageInfo(m_chn->GetImageMode(), shownHalf());
    for (const ComboRow &row : m_comboRows)
        fillCombo(row, info);
    for (const SliderRow &row : m_sliderRows) {
        ZRRange range = row.range;
        if (row.limits) {
            const ZRRange device = row.limits(info);
            // The device's limits narrow the slider's range, never widen it.
            range = {qMax(range.min, device.min), qMin(range.max, device.max)};
            if (range.min > range.max)
                range = row.range;
        }
        row.slider->setRange(range.min, range.max);
        row.slider->setValue(row.get(info));
    }
    m_setting->setEnabled(m_chn->HasAbility(Chn::IlluminationWeekly)
                          || (m_chn->HasAbility(Chn::IlluminationPeriods) && session().deviceType() != kCameraType));
    m_filling = false;
    showDependent();
}

// Rows that only matter with some choices: shutter, gain and compensation with a manual or
// ranged exposure, the white balance gains with manual white balance, the levels of a light
// or defog that is on.
void ChannelImageCfg::showDependent()
{
    const auto comboValue = [this](const char *name) {
        for (const ComboRow &row : m_comboRows)
            if (qstrcmp(row.name, name) == 0)
                return row.combo->currentData().isValid() ? row.combo->currentData().toInt() : -1;
        return -1;
    };
    const auto showSlider = [this](const char *name, bool shown) {
        for (const SliderRow &row : m_sliderRows)
            if (qstrcmp(row.name, name) == 0) {
                row.slider->setSliderAndEditVisible(shown);
                row.label->setVisible(shown);
            }
    };
    const bool autoExposure = comboValue("comboBox_ExposureMode") == CZRCameraExpCfg::Auto;
    for (const ComboRow &row : m_comboRows)
        if (qstrcmp(row.name, "comboBox_ExposureTime") == 0) {
            row.combo->setVisible(!autoExposure);
            row.label->setVisible(!autoExposure);
        }
    showSlider("horizontalSlider_GAIN", !autoExposure);
    showSlider("hs_wbr", comboValue("comboBox_wb") == 1);
    showSlider("hs_wbb", comboValue("comboBox_wb") == 1);
    showSlider("horizontalSlider_AntiFog", comboValue("comboBox_AntiFog") == 2);
    showSlider("horizontalSlider_SmartIR", comboValue("comboBox_SmartIR") == 1);
    showSlider("horizontalSlider", comboValue("comboBox_Backlight") != 0);
}

bool ChannelImageCfg::send(int code, const std::function<void(CZRCameraImageChnCfg &)> &change)
{
    if (!m_chn)
        return false;
    CZRCameraImageChnCfg next = *m_chn;
    change(next);
    const bool ok = ZRDeviceIoControl(deviceHandle(), code, &next, nullptr, kImageTimeoutMs) == ZR_OK;
    showNote(m_note, ok ? saveSucceededText() : saveFailedText());
    // A refused setting goes back to what the device has.
    if (ok)
        m_chn = next;
    fill();
    return ok;
}

void ChannelImageCfg::comboActivated(int r)
{
    const ComboRow &row = m_comboRows[size_t(r)];
    if (!m_chn || !row.combo->currentData().isValid())
        return;
    const int value = row.combo->currentData().toInt();
    const int mode = m_chn->GetImageMode();
    const int half = shownHalf();
    if (value == row.get(m_chn->GetImageInfo(mode, half)))
        return; // the same item again: nothing to send
    if (row.code == ZR_CMD_IMAGE_WDR && value == CZRImageWdr::FullWdr && !wdrAllowed()) {
        fill();
        return;
    }
    const auto set = row.set;
    const bool ok = send(row.code, [=](CZRCameraImageChnCfg &c) { set(c.GetImageInfo(mode, half), value); });
    // Manual exposure fixes the iris on cameras that have a fixed iris.
    if (ok && row.code == ZR_CMD_IMAGE_EXPOSURE && qstrcmp(row.name, "comboBox_ExposureMode") == 0
        && value == CZRCameraExpCfg::Manual) {
        CZRImageIris &iris = m_chn->GetImageInfo(mode, half).iris;
        if (iris.GetModeMask() & (1 << CZRImageIris::Fixed)) {
            iris.SetMode(CZRImageIris::Fixed);
            fill();
        }
    }
}

bool ChannelImageCfg::wdrAllowed()
{
    const CZRImageInfo &info = m_chn->GetImageInfo(m_chn->GetImageMode(), shownHalf());
    if (info.input.GetInputMode() == 2) {
        INFRA::MessageBox::Warning(this, tr("K0804_Error"), tr("K6738_PleaseTrunkDownVideoInputMode"));
        return false;
    }
    if (info.wdr.GetWarning() && info.wdr.GetWarningMode() == 1
        && INFRA::MessageBox::Warning(this, tr("K4604_LbWarning"), tr("K8594_WDRTip"),
                                      INFRA::MessageBox::Ok | INFRA::MessageBox::Cancel)
            != INFRA::MessageBox::Ok)
        return false;
    // The exposure may have changed on the device since the load: look again, without taking
    // the fresh record over.
    CZRCameraImageCfg fresh;
    const CZRCameraImageChnCfg *now = nullptr;
    if (readObject(ZR_CMD_GET_IMAGECFG, fresh, kImageTimeoutMs) && (now = fresh.GetCameraImageChnCfgByChannelNo(currentChannel()))
        && now->GetImageInfo(m_chn->GetImageMode(), shownHalf()).exposure.GetConflict()) {
        INFRA::MessageBox::Warning(this, tr("K4604_LbWarning"), tr("K8601_ExpTip"));
        return false;
    }
    return true;
}

void ChannelImageCfg::sliderReleased(int r)
{
    const SliderRow &row = m_sliderRows[size_t(r)];
    if (!m_chn)
        return;
    const int mode = m_chn->GetImageMode();
    const int half = shownHalf();
    const int value = row.slider->value();
    if (value == row.get(m_chn->GetImageInfo(mode, half)))
        return;
    const auto set = row.set;
    send(row.code, [=](CZRCameraImageChnCfg &c) { set(c.GetImageInfo(mode, half), value); });
}

void ChannelImageCfg::on_comboBox_DayNight_activated(int)
{
    if (!m_chn || !m_imageMode->currentData().isValid())
        return;
    const int mode = m_imageMode->currentData().toInt();
    if (mode == m_chn->GetImageMode())
        return;
    const bool ok = send(ZR_CMD_IMAGE_MODE, [mode](CZRCameraImageChnCfg &c) { c.SetImageMode(mode); });
    if (ok) {
        const QString note = m_note->text();
        refresh();
        if (m_chn)
            showNote(m_note, note);
    }
}

void ChannelImageCfg::on_btn_day_clicked()
{
    m_half = Chn::Day;
    fill();
}

void ChannelImageCfg::on_btn_night_clicked()
{
    m_half = Chn::Night;
    fill();
}

void ChannelImageCfg::on_pushButton_Default_clicked()
{
    if (send(ZR_CMD_IMAGE_DEFAULT, [](CZRCameraImageChnCfg &) {})) {
        refresh();
        if (m_chn)
            showNote(m_note, saveSucceededText());
    }
}

void ChannelImageCfg::on_pushButton_Copy_clicked()
{
    if (!m_chn)
        return;
    const int source = currentChannel();
    QVector<int> excluded;
    for (int c = 0; c < session().channelCount(); ++c)
        if (c != source && session().isAnalogChannel(c) != session().isAnalogChannel(source))
            excluded << c;
    const QVector<int> targets = CopyToChannels::chooseChannels(this, session().channelCount(), source, excluded);
    QVector<int> others;
    for (int c : targets)
        if (c != source)
            others << c;
    if (others.isEmpty())
        return;
    const CZRCameraImageChnCfg settings = *m_chn;
    const QVector<int> failed = CopyToChannels::runAs<CZRCameraImageCfg>(
        deviceHandle(), others, {ZR_CMD_GET_IMAGECFG, ZR_CMD_SET_IMAGECFG, kImageTimeoutMs},
        [](int) { return CZRCameraImageCfg(); },
        [&settings](CZRCameraImageCfg &cfg, int c) {
            CZRCameraImageChnCfg *target = cfg.GetCameraImageChnCfgByChannelNo(c);
            if (!target)
                return false;
            target->clone(settings);
            return true;
        });
    if (CopyToChannels::reportFailures(this, failed))
        showNote(m_note, saveSucceededText());
    else
        showNote(m_note, saveFailedText());
}

void ChannelImageCfg::on_btn_Setting_clicked()
{
    if (!m_chn)
        return;
    if (m_chn->HasAbility(Chn::IlluminationWeekly)) {
        TimeScheduleSecond dialog(this);
        dialog.setSchedule(m_chn->IllSchedule());
        if (dialog.exec() != 1)
            return;
        const CZRCameraIllScheduleCfg schedule = dialog.schedule();
        send(ZR_CMD_IMAGE_ILLSCHEDULE, [&schedule](CZRCameraImageChnCfg &c) { c.IllSchedule() = schedule; });
    } else if (m_chn->HasAbility(Chn::IlluminationPeriods) && session().deviceType() != kCameraType) {
        timeschedulefirst dialog(loginInfo(), currentChannel(), this);
        dialog.load();
        if (dialog.exec() == 1)
            showNote(m_note, saveSucceededText());
    }
}
