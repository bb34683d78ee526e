/*
 * Builds and runs the image settings page of a camera channel. The form is built in code from two
 * tables, m_comboRows and m_sliderRows, each row carrying its command code, its group and plain
 * function pointers that read and write one value of a CZRImageInfo; layOutGroups places the rows
 * by kRowOrder. refresh reads the whole image record and keeps the shown channel's entry in m_chn,
 * and fill copies the info of the current mode and half into the controls while m_filling silences
 * the handlers. Each operator change goes through send, which applies it to a copy of m_chn,
 * writes that copy with the row's command, keeps it only on success and fills the form again.
 */
#include "pages/channel/ChannelImageCfg.h"

#include "editors/CopyToChannels.h"
#include "infra/DrawGraph.h"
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
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// The number the channel's page query knows this page by, passed to IsFishEyeFunctionShown in
// refresh.
constexpr int kImagePageQuery = 31;
// Compared with session().deviceType(): a device of this type is not offered the illumination
// periods dialog.
constexpr int kCameraType = 101;
// Timeout in milliseconds for every read and write of the image record, copies included.
constexpr int kImageTimeoutMs = 5000;

using Info = CZRImageInfo;
using Chn = CZRCameraImageChnCfg;

using ImageItems = QVector<QPair<QString, int>>;

// Group indexes in the order their boxes stack in the settings column; GroupCount sizes
// kImageGroupKeys and the boxes built in buildForm.
enum ImageGroup { GroupPicture, GroupExposure, GroupBacklight, GroupWhiteBalance, GroupDayNight, GroupFillLight,
                  GroupVideo, GroupEnhance, GroupCount };

// Titles of the group boxes, indexed by ImageGroup; QT_TRANSLATE_NOOP only marks the keys, and tr
// translates them when the boxes are made.
const char *const kImageGroupKeys[GroupCount] = {
    QT_TRANSLATE_NOOP("ChannelImageCfg", "K8402_PictureGroup"),   QT_TRANSLATE_NOOP("ChannelImageCfg", "K8403_ExposureGroup"),
    QT_TRANSLATE_NOOP("ChannelImageCfg", "K8404_BacklightGroup"), QT_TRANSLATE_NOOP("ChannelImageCfg", "K8405_WhiteBalanceGroup"),
    QT_TRANSLATE_NOOP("ChannelImageCfg", "K8406_DayNightGroup"),  QT_TRANSLATE_NOOP("ChannelImageCfg", "K8407_FillLightGroup"),
    QT_TRANSLATE_NOOP("ChannelImageCfg", "K8408_VideoGroup"),     QT_TRANSLATE_NOOP("ChannelImageCfg", "K8409_EnhanceGroup"),
};

// Names of the image modes, indexed by mode number; fill lists a mode only when its bit is set in
// the channel's mode mask.
const char *const kImageModeKeys[] = {QT_TRANSLATE_NOOP("ChannelImageCfg", "K6337_Auto"),
                                      QT_TRANSLATE_NOOP("ChannelImageCfg", "K6437_Regular"),
                                      QT_TRANSLATE_NOOP("ChannelImageCfg", "K8532_GeneralDayNight")};

ImageItems exposureTimeItems(const Info &info, const Chn &)
{
    ImageItems items;
    // Item i shows as 1/ the device's exposure time i and carries i as data, so the combo stores
    // an index; the list stops at the top of ExpTimeIndexRange even when the device lists more.
    for (int i = 0; i < info.exposure.GetExpTimeCount() && i <= CZRCameraExpCfg::ExpTimeIndexRange.max; ++i)
        items.append({QStringLiteral("1/%1").arg(info.exposure.GetExpTime(i)), i});
    return items;
}

ImageItems noiseLevelItems(const Info &info, const Chn &)
{
    ImageItems items;
    // Each noise level the device lists becomes an item with its index as data, so the stored
    // level is an index into that list.
    for (int i = 0; i < info.noise.GetNRLevelCount(); ++i)
        items.append({QString::number(info.noise.GetNRLevel(i)), i});
    return items;
}

// The frame rates of the video input modes follow the channel's video standard.
ImageItems inputModeItems(const Info &info, const Chn &chn)
{
    // A video standard of 60 gives the labels 30 and 60; any other value gives 25 and 50.
    const bool ntsc = chn.GetVideoStandard() == 60;
    ImageItems items;
    const QString texts[] = {QCoreApplication::translate("ChannelImageCfg", "K0070_Close"),
                             ntsc ? QStringLiteral("30") : QStringLiteral("25"),
                             ntsc ? QStringLiteral("60") : QStringLiteral("50")};
    // Bit i of the input mask offers mode i; a mask of 5 lists the first and third modes, with
    // data 0 and 2.
    for (int i = 0; i < 3; ++i)
        if (info.input.GetInputMask() & (1 << i))
            items.append({texts[i], i});
    return items;
}

} // namespace

// One combo row of the form: its fixed items, or a dynamicItems function building them from the
// record, and function pointers reading and writing its value; the widgets are made by buildForm.
struct ChannelImageCfg::ComboRow
{
    struct Item
    {
        const char *key; // a text key, or a plain text when `plain`
        int data;
        bool plain = false;
    };
    const char *name;
    // The command sent when the operator picks another item in this row.
    int code;
    // Index into ImageGroup of the box the row sits in.
    int group;
    const char *labelKey;
    QVector<Item> items;
    int (*get)(const Info &);
    void (*set)(Info &, int);
    // Bit mask of the fixed items the device offers: an item shows only when bit data is set. With
    // dynamicItems set the mask is never read, which is why some rows return -1.
    int (*mask)(const Info &);
    // When set, the items come from the record and the channel entry instead of the fixed list.
    ImageItems (*dynamicItems)(const Info &, const Chn &) = nullptr;
    QComboBox *combo = nullptr;
    QLabel *label = nullptr;
};

// One slider row: a fixed range, an optional device range that narrows it, and either plain
// getters and setters or, for colour rows, ones acting on a CZRImageColour.
struct ChannelImageCfg::SliderRow
{
    const char *name;
    int code;
    int group;
    const char *labelKey;
    // The widest range the slider takes; it stands alone when the device gives no limits or limits
    // that do not overlap it.
    ZRRange range;
    int (*get)(const Info &);
    void (*set)(Info &, int);
    // The device's limits where the record carries them.
    ZRRange (*limits)(const Info &) = nullptr;
    // Colour rows edit the colours shown: the plain ones or those of the chosen period.
    int (*colourGet)(const CZRImageColour &) = nullptr;
    void (*colourSet)(CZRImageColour &, int) = nullptr;
    // Made in buildForm, with a line edit bound to it for typed values.
    ZRSliderWithEdit *slider = nullptr;
    QLabel *label = nullptr;
};

// A group's rows, the label beside its field. A grid rather than a form layout: a form keeps the
// spacing of the rows it hides, a grid closes up.
class ChannelImageCfg::GroupRows
{
public:
    // Column 1 stretches, so fields take the spare width and labels keep their own.
    explicit GroupRows(QWidget *box) : m_grid(new QGridLayout(box)) { m_grid->setColumnStretch(1, 1); }
    void addRow(QWidget *label, QWidget *field)
    {
        m_grid->addWidget(label, m_rows, 0);
        // Each add takes the next grid row; m_rows counts the rows used.
        m_grid->addWidget(field, m_rows++, 1);
    }
    void addRow(QWidget *label, QLayout *field)
    {
        m_grid->addWidget(label, m_rows, 0);
        m_grid->addLayout(field, m_rows++, 1);
    }
    // A widget without a label spans both columns.
    void addRow(QWidget *wide) { m_grid->addWidget(wide, m_rows++, 0, 1, 2); }
    // Negative when the widget is not in the grid; layOutGroups uses this to find rows kRowOrder
    // did not place.
    int indexOf(QWidget *widget) const { return m_grid->indexOf(widget); }

private:
    QGridLayout *m_grid;
    int m_rows = 0;
};

namespace {

// These wrap a member path of CZRImageInfo in captureless lambdas, which convert to the rows'
// plain function pointers.
#define IMAGE_GET(expr) [](const Info &i) { return i.expr; }
#define IMAGE_SET(call) [](Info &i, int v) { i.call(v); }
// A colour row goes with the colour command in the picture group; its plain getter, setter and
// limits stay null, and the last two lambdas read and write the named field of a CZRImageColour.
#define COLOUR_ROW(name, key, Field)                                                                                    \
    {name, ZR_CMD_IMAGE_COLOUR, GroupPicture, key, CZRImageColour::Field##Range, nullptr, nullptr, nullptr,              \
     [](const CZRImageColour &c) { return c.Get##Field(); }, [](CZRImageColour &c, int v) { c.Set##Field(v); }}

// Text keys shared by several rows' items and labels.
const char *const kClose = QT_TRANSLATE_NOOP("ChannelImageCfg", "K0070_Close");
const char *const kAuto = QT_TRANSLATE_NOOP("ChannelImageCfg", "K6337_Auto");
const char *const kManual = QT_TRANSLATE_NOOP("ChannelImageCfg", "K6233_Manual");
const char *const kSmartIllumination = QT_TRANSLATE_NOOP("ChannelImageCfg", "K8606_SmartIllumination");
const char *const kHighBeam = QT_TRANSLATE_NOOP("ChannelImageCfg", "K8050_Highbeambrightness");
const char *const kShortBeam = QT_TRANSLATE_NOOP("ChannelImageCfg", "K8436_ShortBeam");

// The high and short beam sliders of the infrared light both narrow to these same device limits.
ZRRange beamLimits(const Info &i)
{
    return {i.fillLight.GetBeamMin(), i.fillLight.GetBeamMax()};
}

// The order of the rows inside each group; a light's levels sit under the light's mode.
const char *const kRowOrder[] = {
    "comboBox_TimePeriod", "periodTimes", "horizontalSlider_Brightness", "horizontalSlider_Contrast",
    "horizontalSlider_Saturability", "horizontalSlider_Tonality", "horizontalSlider_Acutance",
    "comboBox_ExposureMode", "comboBox_ExposureTime", "comboBox_LPR", "comboBox_AntiFlicker", "horizontalSlider_GAIN",
    "horizontalSlider_ExposureCompensation", "comboBox_IRIS", "horizontalSlider_IRIS", "exposureNote",
    "comboBox_Backlight", "horizontalSlider", "backlightArea", "comboBox_WideDynamic", "horizontalSlider_UpperLimit",
    "comboBox_wb", "hs_wbr", "hs_wbb",
    "comboBox_DayNightMode", "comboBox_SwitchingMode", "horizontalSlider_Sensitivity", "horizontalSlider_FilterTime",
    "comboBox_FillLightType", "comboBox_FillLightType_2", "comboBox_SmartIR", "horizontalSlider_SmartIR", "hSlider_Shortbeam",
    "comboBox_FillLightMode", "horizontalSlider_Highbeam", "horizontalSlider_Shortbeam",
    "irLightPosition", "comboBox_FillLightMode_2", "horizontalSlider_Highbeam_2", "horizontalSlider_Shortbeam_2", "horizontalSlider_LowBeam",
    "lightPosition", "hSlider_IlluminatorDelay", "illuminatorDelay", "comboBox_PreventExp", "comboBox_PreventExp_2", "comboBox_SmartLight",
    "horizontalSlider_SmartLight", "btn_Setting",
    "comboBox_Mirror", "comboBox_Rotate", "comboBox_inputMode",
    "m_comboBoxNoise", "comboBox_NoiseLevel", "comboBox_AntiFog", "horizontalSlider_AntiFog", "comboBox_EIS",
};

} // namespace

// The row tables are filled first because buildForm makes one widget set for each row.
ChannelImageCfg::ChannelImageCfg(QWidget *parent) : CommonWidget(parent)
{
    // Each item's data is both the device value and the bit tested in the row's mask; plain items
    // show their key untranslated.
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
        {"comboBox_LPR", ZR_CMD_IMAGE_EXPOSURE, GroupExposure, "LPR",
         {{QT_TRANSLATE_NOOP("ChannelImageCfg", "K6813_LPRNight"), 0}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K6604_LPRDay"), 1}},
         IMAGE_GET(exposure.GetLpr()), IMAGE_SET(exposure.SetLpr), [](const Info &) { return 0x3; }},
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
        {"comboBox_FillLightType", ZR_CMD_IMAGE_DAYNIGHT, GroupFillLight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8709_OperatingMode"),
         {{QT_TRANSLATE_NOOP("ChannelImageCfg", "K8710_IRMode"), 0}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K8711_WarmLightMode"), 1},
          {kSmartIllumination, 2}},
         IMAGE_GET(dayNight.GetFillLightType()), IMAGE_SET(dayNight.SetFillLightType), IMAGE_GET(dayNight.GetFillLightTypeMask())},
        {"comboBox_FillLightMode", ZR_CMD_IMAGE_FILLLIGHT, GroupFillLight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8605_IRLight"),
         {{kClose, 0}, {kManual, 1}, {kAuto, 2}},
         IMAGE_GET(fillLight.GetMode()), IMAGE_SET(fillLight.SetMode), IMAGE_GET(fillLight.GetModeMask())},
        {"comboBox_FillLightMode_2", ZR_CMD_IMAGE_WARMLIGHT, GroupFillLight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8054_WarmLight"),
         {{kClose, 0}, {kManual, 1}, {kSmartIllumination, 2}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K8603_Illumination"), 3}},
         IMAGE_GET(warmLight.GetMode()), IMAGE_SET(warmLight.SetMode), IMAGE_GET(warmLight.GetModeMask())},
        {"comboBox_FillLightType_2", ZR_CMD_IMAGE_DAYNIGHT, GroupFillLight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K9714_SecondLightMode"),
         {{QT_TRANSLATE_NOOP("ChannelImageCfg", "K8710_IRMode"), 0}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K8711_WarmLightMode"), 1},
          {kSmartIllumination, 2}},
         IMAGE_GET(dayNight.GetFillLightType2()), IMAGE_SET(dayNight.SetFillLightType2), IMAGE_GET(dayNight.GetFillLightType2Mask())},
        {"comboBox_PreventExp_2", ZR_CMD_IMAGE_DAYNIGHT, GroupFillLight,
         QT_TRANSLATE_NOOP("ChannelImageCfg", "K9715_SecondLightPreventExp"),
         {{QT_TRANSLATE_NOOP("ChannelImageCfg", "K7019_Open"), 0}, {kClose, 1}},
         IMAGE_GET(dayNight.GetPreventExp2()), IMAGE_SET(dayNight.SetPreventExp2), IMAGE_GET(dayNight.GetPreventExp2Mask())},
        {"comboBox_PreventExp", ZR_CMD_IMAGE_DAYNIGHT, GroupFillLight,
         QT_TRANSLATE_NOOP("ChannelImageCfg", "K8052_PreventExcessiveLightFilling"),
         {{QT_TRANSLATE_NOOP("ChannelImageCfg", "K7019_Open"), 0}, {kClose, 1}},
         IMAGE_GET(dayNight.GetPreventExp()), IMAGE_SET(dayNight.SetPreventExp), IMAGE_GET(dayNight.GetPreventExpMask())},
        {"comboBox_SmartLight", ZR_CMD_IMAGE_SMARTLIGHT, GroupFillLight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8434_SmartLight"),
         {{kClose, 0}, {kManual, 1}, {kAuto, 2}},
         IMAGE_GET(smartLight.GetMode()), IMAGE_SET(smartLight.SetMode), IMAGE_GET(smartLight.GetModeMask())},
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
        {"m_comboBoxNoise", ZR_CMD_IMAGE_COLOUR_SECTION, GroupEnhance, QT_TRANSLATE_NOOP("ChannelImageCfg", "K9713_NoiseReduction"),
         {{kClose, 0}, {kAuto, 1}, {kManual, 2}},
         IMAGE_GET(noise.GetMode()), IMAGE_SET(noise.SetMode), IMAGE_GET(noise.GetModeMask())},
        {"comboBox_AntiFog", ZR_CMD_IMAGE_DEFOG, GroupEnhance, QT_TRANSLATE_NOOP("ChannelImageCfg", "K6483_Defog"),
         {{kClose, 0}, {kAuto, 1}, {kManual, 2}},
         IMAGE_GET(defog.GetMode()), IMAGE_SET(defog.SetMode), IMAGE_GET(defog.GetModeMask())},
        {"comboBox_EIS", ZR_CMD_IMAGE_EIS, GroupEnhance, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8571_EIS"),
         {{QT_TRANSLATE_NOOP("ChannelImageCfg", "K4507_Close"), 0}, {QT_TRANSLATE_NOOP("ChannelImageCfg", "K7019_Open"), 1}},
         IMAGE_GET(input.GetEis()), IMAGE_SET(input.SetEis), IMAGE_GET(input.GetEisMask())},
    };
    // Rows with a limits function are narrowed to the device's limits on every fill; the others
    // keep their table range.
    m_sliderRows = {
        COLOUR_ROW("horizontalSlider_Brightness", QT_TRANSLATE_NOOP("ChannelImageCfg", "K8417_Brightness"), Brightness),
        COLOUR_ROW("horizontalSlider_Contrast", QT_TRANSLATE_NOOP("ChannelImageCfg", "K8418_Contrast"), Contrast),
        COLOUR_ROW("horizontalSlider_Saturability", QT_TRANSLATE_NOOP("ChannelImageCfg", "K8419_Saturation"), Saturation),
        COLOUR_ROW("horizontalSlider_Tonality", QT_TRANSLATE_NOOP("ChannelImageCfg", "K8420_Hue"), Hue),
        COLOUR_ROW("horizontalSlider_Acutance", QT_TRANSLATE_NOOP("ChannelImageCfg", "K8421_Sharpness"), Sharpness),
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
         CZRImageDayNight::SensitivityRange, IMAGE_GET(dayNight.GetSensitivity()), IMAGE_SET(dayNight.SetSensitivity),
         [](const Info &i) { return ZRRange{i.dayNight.GetSensitivityMin(), i.dayNight.GetSensitivityMax()}; }},
        {"horizontalSlider_FilterTime", ZR_CMD_IMAGE_DAYNIGHT, GroupDayNight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8429_FilterTime"),
         CZRImageDayNight::FilterTimeRange, IMAGE_GET(dayNight.GetFilterTime()), IMAGE_SET(dayNight.SetFilterTime),
         [](const Info &i) { return ZRRange{i.dayNight.GetFilterTimeMin(), i.dayNight.GetFilterTimeMax()}; }},
        {"horizontalSlider_SmartIR", ZR_CMD_IMAGE_FILLLIGHT, GroupFillLight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8430_FillLightLevel"),
         CZRImageFillLight::SmartIrLevelRange, IMAGE_GET(fillLight.GetSmartIrLevel()), IMAGE_SET(fillLight.SetSmartIrLevel)},
        {"hSlider_Shortbeam", ZR_CMD_IMAGE_FILLLIGHT, GroupFillLight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8435_NearLightLevel"),
         CZRImageFillLight::SmartIrNearRange, IMAGE_GET(fillLight.GetSmartIrNear()), IMAGE_SET(fillLight.SetSmartIrNear)},
        {"horizontalSlider_Highbeam", ZR_CMD_IMAGE_FILLLIGHT, GroupFillLight, kHighBeam, CZRImageFillLight::HighBeamRange,
         IMAGE_GET(fillLight.GetHighBeam()), IMAGE_SET(fillLight.SetHighBeam), beamLimits},
        {"horizontalSlider_Shortbeam", ZR_CMD_IMAGE_FILLLIGHT, GroupFillLight, kShortBeam, CZRImageFillLight::ShortBeamRange,
         IMAGE_GET(fillLight.GetShortBeam()), IMAGE_SET(fillLight.SetShortBeam), beamLimits},
        {"horizontalSlider_Highbeam_2", ZR_CMD_IMAGE_WARMLIGHT, GroupFillLight, kHighBeam, CZRImageWarmLight::HighBeamRange,
         IMAGE_GET(warmLight.GetHighBeam()), IMAGE_SET(warmLight.SetHighBeam)},
        {"horizontalSlider_Shortbeam_2", ZR_CMD_IMAGE_WARMLIGHT, GroupFillLight, kShortBeam, CZRImageWarmLight::ShortBeamRange,
         IMAGE_GET(warmLight.GetShortBeam()), IMAGE_SET(warmLight.SetShortBeam)},
        {"horizontalSlider_LowBeam", ZR_CMD_IMAGE_WARMLIGHT, GroupFillLight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8051_Shortlight brig"),
         CZRImageWarmLight::LowBeamRange, IMAGE_GET(warmLight.GetLowBeam()), IMAGE_SET(warmLight.SetLowBeam),
         [](const Info &i) { return ZRRange{i.warmLight.GetLowBeamMin(), i.warmLight.GetLowBeamMax()}; }},
        {"hSlider_IlluminatorDelay", ZR_CMD_IMAGE_ILLDELAY, GroupFillLight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8438_IlluminatorDelay"),
         CZRImageWarmLight::DelayRange, IMAGE_GET(warmLight.GetDelay()), IMAGE_SET(warmLight.SetDelay)},
        {"horizontalSlider_SmartLight", ZR_CMD_IMAGE_SMARTLIGHT, GroupFillLight, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8437_SmartLightLevel"),
         CZRImageSmartLight::LevelRange, IMAGE_GET(smartLight.GetLevel()), IMAGE_SET(smartLight.SetLevel),
         [](const Info &i) { return ZRRange{i.smartLight.GetLevelMin(), i.smartLight.GetLevelMax()}; }},
        {"horizontalSlider_AntiFog", ZR_CMD_IMAGE_DEFOG, GroupEnhance, QT_TRANSLATE_NOOP("ChannelImageCfg", "K8431_DefogLevel"),
         CZRImageDefog::LevelRange, IMAGE_GET(defog.GetLevel()), IMAGE_SET(defog.SetLevel)},
    };
#undef IMAGE_GET
#undef IMAGE_SET
#undef COLOUR_ROW
    // connectSlotsByName wires the on_<object name>_<signal> slots, so it must follow buildForm,
    // which sets those names; the settings stay disabled until a record is read.
    buildForm();
    QMetaObject::connectSlotsByName(this);
    setSettingsEnabled(false);
    // What a channel may or may not have shows once its record is read.
    for (QWidget *w : std::initializer_list<QWidget *>{m_imageMode, m_imageModeLabel, m_dayPeriodLabel,
                                                        m_dayPeriod, m_day, m_night, m_periodLabel,
                                                        m_period, m_periodTimesLabel, m_periodTimes, m_areaLabel,
                                                        m_area, m_positionLabel, m_position, m_irPositionLabel,
                                                        m_irPosition, m_delayLabel, m_delay})
        w->hide();
}

ChannelImageCfg::~ChannelImageCfg()
{
    // A number edit that has the focus finishes its editing while the widgets are being
    // destroyed: nothing may be sent from a page that is going away.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->disconnect(this);
}

namespace {

// A start and an end time, side by side.
QWidget *timeSpan(QWidget *parent, QTimeEdit *&start, const char *startName, QTimeEdit *&end, const char *endName)
{
    auto *span = new QWidget(parent);
    auto *line = new QHBoxLayout(span);
    line->setContentsMargins(0, 0, 0, 0);
    // The time edits are handed back through the reference parameters so the caller keeps them as
    // members.
    start = new QTimeEdit(span);
    start->setObjectName(QLatin1String(startName));
    end = new QTimeEdit(span);
    end->setObjectName(QLatin1String(endName));
    // Times show to the minute; secondsOf still reads the whole seconds of the day.
    for (QTimeEdit *edit : {start, end})
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
    line->addWidget(start);
    line->addWidget(new QLabel(QStringLiteral("-"), span));
    line->addWidget(end);
    line->addStretch(1);
    return span;
}

// Two choices side by side, as one row of a group.
QWidget *radioPair(QWidget *parent, QRadioButton *&first, const char *firstName, const QString &firstText,
                   QRadioButton *&second, const char *secondName, const QString &secondText)
{
    auto *pair = new QWidget(parent);
    auto *line = new QHBoxLayout(pair);
    line->setContentsMargins(0, 0, 0, 0);
    // The radio buttons are handed back through the reference parameters; sharing one parent
    // widget makes them exclusive to each other.
    first = new QRadioButton(firstText, pair);
    first->setObjectName(QLatin1String(firstName));
    second = new QRadioButton(secondText, pair);
    second->setObjectName(QLatin1String(secondName));
    line->addWidget(first);
    line->addWidget(second);
    line->addStretch(1);
    return pair;
}

int secondsOf(const QTimeEdit *edit)
{
    // Example: 06:30 gives 23400 seconds.
    return edit->time().msecsSinceStartOfDay() / 1000;
}

QTime timeOf(int seconds)
{
    // Values are bounded to one day: -5 shows 00:00 and 90000 shows 23:59:59.
    return QTime(0, 0).addSecs(qBound(0, seconds, 86399));
}

} // namespace

void ChannelImageCfg::buildForm()
{
    // The picture and the page's actions go on the left, the scrolled groups on the right, and the
    // note and refresh row are added last by placeButtonRow.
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
    m_dayPeriod = timeSpan(this, m_dayStart, "timeEdit_dayStartTime", m_dayEnd, "timeEdit_dayEndTime");
    m_dayPeriodLabel = new QLabel(tr("K8439_DayPeriod"), this);
    head->addRow(m_dayPeriodLabel, m_dayPeriod);
    // The day and night buttons are checkable; fill checks the half shown, and their clicked slots
    // switch m_half.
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
    // The live picture panel is made before the overlay is asked for further down.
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
    // One GroupRows per box, filled once and passed to layOutGroups as an array indexed by
    // ImageGroup.
    std::vector<GroupRows> groups;
    for (int g = 0; g < GroupCount; ++g) {
        auto *box = new QGroupBox(tr(kImageGroupKeys[g]), m_settings);
        box->setObjectName(QStringLiteral("groupBox_%1").arg(g));
        groups.emplace_back(box);
        column->addWidget(box);
    }
    column->addStretch(1);
    scroll->setWidget(m_settings);
    // Wide enough for the groups: the settings scroll down, never sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    top->addWidget(scroll, 1);

    // Row widgets are made here and placed later by layOutGroups; each connection captures the
    // row's index, which the handlers look up in the table.
    for (int r = 0; r < int(m_comboRows.size()); ++r) {
        ComboRow &row = m_comboRows[size_t(r)];
        row.combo = new QComboBox(m_settings);
        row.combo->setObjectName(QLatin1String(row.name));
        row.label = new QLabel(tr(row.labelKey), m_settings);
        // activated fires only on the operator's choice, so only that sends; currentIndexChanged
        // also fires when fill sets the combo, and then only updates which rows show, and not
        // during a fill.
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
        // The table range for now; fill narrows it for each record.
        row.slider->setRange(row.range.min, row.range.max);
        auto *edit = new QLineEdit(m_settings);
        edit->setObjectName(QLatin1String(row.name) + QStringLiteral("_edit"));
        edit->setFixedWidth(50);
        row.slider->setBoundEdit(edit);
        row.label = new QLabel(tr(row.labelKey), m_settings);
        // A value is sent only when the handle is released or the edit finishes, not while the
        // slider is dragged.
        connect(row.slider, &QSlider::sliderReleased, this, [this, r] { sliderReleased(r); });
        // A typed number is committed into the slider first (the slider's own connection).
        connect(edit, &QLineEdit::editingFinished, this, [this, r] { sliderReleased(r); });
    }

    m_period = new QComboBox(m_settings);
    m_period->setObjectName(QStringLiteral("comboBox_TimePeriod"));
    // The period combo's data is the section index that m_section takes.
    m_period->addItem(tr("K6438_Period1"), 0);
    m_period->addItem(tr("K6439_Period2"), 1);
    m_periodLabel = new QLabel(tr("K8440_ColourPeriod"), m_settings);
    m_periodTimes = timeSpan(m_settings, m_periodStart, "timeEdit_Start", m_periodEnd, "timeEdit_End");
    m_periodTimesLabel = new QLabel(tr("K8441_PeriodTime"), m_settings);
    for (QTimeEdit *edit : {m_periodStart, m_periodEnd})
        connect(edit, &QTimeEdit::editingFinished, this, &ChannelImageCfg::colourPeriodEdited);
    for (QTimeEdit *edit : {m_dayStart, m_dayEnd})
        connect(edit, &QTimeEdit::editingFinished, this, &ChannelImageCfg::dayPeriodEdited);

    m_area = radioPair(m_settings, m_areaDefault, "radioButton_Default", tr("K8443_AreaDefault"), m_areaDefine,
                       "radioButton_Define", tr("K8444_AreaDrawn"));
    m_areaLabel = new QLabel(tr("K8442_BacklightArea"), m_settings);
    m_position = radioPair(m_settings, m_left, "radioBtn_Left_2", tr("K8446_Left"), m_right, "radioBtn_Right_2",
                           tr("K8447_Right"));
    m_positionLabel = new QLabel(tr("K8445_LightPosition"), m_settings);
    // toggled fires for the button turned off as well as the one turned on; positionToggled
    // ignores the unchecked one.
    for (QRadioButton *side : {m_left, m_right})
        connect(side, &QRadioButton::toggled, this, [this](bool checked) { positionToggled(checked, false); });
    m_irPosition = radioPair(m_settings, m_irLeft, "radioBtn_Left", tr("K8446_Left"), m_irRight, "radioBtn_Right",
                             tr("K8447_Right"));
    m_irPositionLabel = new QLabel(tr("K9716_IrLightPosition"), m_settings);
    for (QRadioButton *side : {m_irLeft, m_irRight})
        connect(side, &QRadioButton::toggled, this, [this](bool checked) { positionToggled(checked, true); });
    m_delay = new QLineEdit(m_settings);
    m_delay->setObjectName(QStringLiteral("lineEdit_IlluminatorDelay_2"));
    // The validator keeps typing inside DelayRange; delayTyped checks the range again before
    // sending.
    m_delay->setValidator(new QIntValidator(CZRImageWarmLight::DelayRange.min, CZRImageWarmLight::DelayRange.max, m_delay));
    m_delay->setMaxLength(3);
    m_delayLabel = new QLabel(tr("K9717_IlluminatorDelaySeconds"), m_settings);
    connect(m_delay, &QLineEdit::editingFinished, this, &ChannelImageCfg::delayTyped);

    m_exposureNote = new QLabel(tr("Note: Exposure Mode select Manual, Iris Mode will be Fixed!"), m_settings);
    m_exposureNote->setObjectName(QStringLiteral("label_exposureNote"));
    m_exposureNote->setWordWrap(true);
    m_setting = new QPushButton(tr("K9702_Setting"), m_settings);
    m_setting->setObjectName(QStringLiteral("btn_Setting"));
    layOutGroups(groups.data());

    if (INFRA::DrawGraph *overlay = drawGraph()) {
        // At most one rectangle: the back-light area.
        overlay->SetMaxRects(1);
        // Each change of the drawing sends the area through slotLButtonUp.
        connect(overlay, &INFRA::DrawGraph::changed, this, &ChannelImageCfg::slotLButtonUp);
    }

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("labelNote"));
    m_refresh = new QPushButton(tr("K0414_Refresh"), this);
    m_refresh->setObjectName(QStringLiteral("pushButton_Refresh"));
    placeButtonRow(m_note, m_refresh, nullptr);
    // The scroll area is kept as wide as the groups plus a vertical bar and its frame, so with the
    // horizontal bar off nothing is cut.
    scroll->setMinimumWidth(m_settings->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width()
                            + 2 * scroll->frameWidth());
}

void ChannelImageCfg::layOutGroups(GroupRows *groups)
{
    const auto placeCombo = [groups](const ComboRow &row) { groups[row.group].addRow(row.label, row.combo); };
    const auto placeSlider = [groups](const SliderRow &row) {
        auto *line = new QHBoxLayout;
        line->addWidget(row.slider, 1);
        line->addWidget(row.slider->boundEdit());
        groups[row.group].addRow(row.label, line);
    };
    struct Extra
    {
        const char *name;
        int group;
        QWidget *label; // none: the field spans the row
        QWidget *field;
    };
    // Widgets outside the row tables, placed by the same names in kRowOrder.
    const Extra extras[] = {
        {"comboBox_TimePeriod", GroupPicture, m_periodLabel, m_period},
        {"periodTimes", GroupPicture, m_periodTimesLabel, m_periodTimes},
        {"exposureNote", GroupExposure, nullptr, m_exposureNote},
        {"backlightArea", GroupBacklight, m_areaLabel, m_area},
        {"lightPosition", GroupFillLight, m_positionLabel, m_position},
        {"irLightPosition", GroupFillLight, m_irPositionLabel, m_irPosition},
        {"illuminatorDelay", GroupFillLight, m_delayLabel, m_delay},
        {"btn_Setting", GroupFillLight, new QLabel(tr("K8603_Illumination"), m_settings), m_setting},
    };
    // Each name of kRowOrder places, in turn, every combo row, slider row and extra of that name,
    // so each group fills in the listed order.
    for (const char *name : kRowOrder) {
        for (const ComboRow &row : m_comboRows)
            if (qstrcmp(row.name, name) == 0)
                placeCombo(row);
        for (const SliderRow &row : m_sliderRows)
            if (qstrcmp(row.name, name) == 0)
                placeSlider(row);
        for (const Extra &extra : extras)
            if (qstrcmp(extra.name, name) == 0) {
                if (extra.label)
                    groups[extra.group].addRow(extra.label, extra.field);
                else
                    groups[extra.group].addRow(extra.field);
            }
    }
    // A row the order does not name goes to the end of its group.
    for (const ComboRow &row : m_comboRows)
        if (groups[row.group].indexOf(row.label) < 0)
            placeCombo(row);
    // A row is found by its label; a row already placed by kRowOrder is skipped, any other is
    // appended to its group.
    for (const SliderRow &row : m_sliderRows)
        if (groups[row.group].indexOf(row.label) < 0)
            placeSlider(row);
}

int ChannelImageCfg::currentChannel() const
{
    // With no channel listed yet the page works on channel 0.
    return m_channel->currentData().isValid() ? m_channel->currentData().toInt() : 0;
}

int ChannelImageCfg::shownHalf() const
{
    // Only the regular mode has day and night halves to choose; every other mode always shows the
    // day half, whatever m_half holds.
    return m_chn && m_chn->GetImageMode() == Chn::RegularMode ? m_half : int(Chn::Day);
}

void ChannelImageCfg::initData()
{
    // The channel list is filled once, under m_filling, so on_comboBox_Channel_currentIndexChanged
    // ignores the change the fill makes.
    if (!m_channelsFilled) {
        m_channelsFilled = true;
        m_filling = true;
        ChannelList::fill(m_channel, session());
        m_filling = false;
    }
    refresh();
    // notePreview follows the read, with the channel now shown.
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

// Everything the operator can change is enabled or disabled together.
void ChannelImageCfg::setSettingsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_settings, m_imageMode, m_day, m_night, m_copy, m_default})
        w->setEnabled(enabled);
    // Copy also needs a second channel to copy to.
    m_copy->setEnabled(enabled && session().channelCount() > 1);
}

void ChannelImageCfg::refresh()
{
    const int channel = currentChannel();
    // Any result other than 1 leaves m_chn empty and the settings disabled, so no handler can
    // send.
    m_offered = IsFishEyeFunctionShown(deviceHandle(), channel, kImagePageQuery) == 1;
    if (!m_offered) {
        m_chn.reset();
        setSettingsEnabled(false);
        showNote(m_note, tr("K8433_ImageNotOffered"));
        return;
    }
    CZRCameraImageCfg cfg;
    const CZRCameraImageChnCfg *chn = nullptr;
    // The image record is read whole and the shown channel's entry is picked by number; an entry
    // missing from it counts as a failed read.
    if (!readObject(ZR_CMD_GET_IMAGECFG, cfg, kImageTimeoutMs) || !(chn = cfg.GetCameraImageChnCfgByChannelNo(channel))) {
        // The form stays as it was; nothing is sent until a read succeeds.
        m_chn.reset();
        setSettingsEnabled(false);
        showNote(m_note, tr("K9111_LoadFailed"));
        return;
    }
    // m_chn holds a copy of the channel's entry, the state every handler compares with and starts
    // from.
    m_chn = *chn;
    // Only this page's own load notes are cleared, so a save note shown earlier stays.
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
        // Example: a mask of 0x3 over items of data 0, 1 and 2 lists the first two. Data of 31 or
        // more is skipped, which keeps the shift within an int's positive bits.
        const int mask = row.mask(info);
        for (const ComboRow::Item &item : row.items)
            if (item.data < 31 && (mask & (1 << item.data)))
                row.combo->addItem(item.plain ? QString::fromLatin1(item.key) : tr(item.key), item.data);
    }
    // Items carry device values as data, so the stored value picks its item by data, not by
    // position.
    PageForm::selectData(row.combo, row.get(info));
}

void ChannelImageCfg::fill()
{
    if (!m_chn)
        return;
    // m_filling keeps the operator handlers and the visibility pass quiet while controls are set.
    m_filling = true;
    const bool modes = m_chn->HasAbility(Chn::ImageModes);
    m_imageMode->clear();
    for (int mode = 0; mode < Chn::ModeCount; ++mode)
        if (m_chn->GetImageModeMask() & (1 << mode))
            m_imageMode->addItem(tr(kImageModeKeys[mode]), mode);
    PageForm::selectData(m_imageMode, m_chn->GetImageMode());
    // Without the ImageModes ability the mode combo is still filled but hidden.
    m_imageMode->setVisible(modes);
    m_imageModeLabel->setVisible(modes);
    const bool regular = m_chn->GetImageMode() == Chn::RegularMode;
    m_day->setVisible(regular);
    m_night->setVisible(regular);
    m_day->setChecked(shownHalf() == Chn::Day);
    m_night->setChecked(shownHalf() == Chn::Night);

    // Every row below reads from the info of the current mode and the half shown.
    const CZRImageInfo &info = m_chn->GetImageInfo(m_chn->GetImageMode(), shownHalf());
    for (const ComboRow &row : m_comboRows)
        fillCombo(row, info);
    for (const SliderRow &row : m_sliderRows) {
        ZRRange range = row.range;
        if (row.limits) {
            // Example: a table range of 0 to 100 and device limits of 10 to 255 give 10 to 100;
            // limits of 150 to 200 do not overlap and fall back to 0 to 100.
            const ZRRange device = row.limits(info);
            // The device's limits narrow the slider's range, never widen it.
            range = {qMax(range.min, device.min), qMin(range.max, device.max)};
            if (range.min > range.max)
                range = row.range;
        }
        row.slider->setRange(range.min, range.max);
        row.slider->setValue(sliderValue(row, info));
    }
    // The colour period rows show only in mode 0 on records with colour sections.
    const bool sections = usesColourSections(info);
    m_period->setVisible(sections);
    m_periodLabel->setVisible(sections);
    m_periodTimes->setVisible(sections);
    m_periodTimesLabel->setVisible(sections);
    // m_section outlives fills, so the same period stays chosen across reloads and channel
    // changes.
    PageForm::selectData(m_period, m_section);
    m_periodStart->setTime(timeOf(info.colourSections.GetStart(m_section)));
    m_periodEnd->setTime(timeOf(info.colourSections.GetEnd(m_section)));
    // The day period belongs to the regular mode.
    m_dayPeriodLabel->setVisible(regular);
    m_dayPeriod->setVisible(regular);
    m_dayStart->setTime(timeOf(info.dayNight.GetDayStart()));
    m_dayEnd->setTime(timeOf(info.dayNight.GetDayEnd()));
    m_areaDefault->setChecked(!info.backlight.GetUserArea());
    m_areaDefine->setChecked(info.backlight.GetUserArea());
    m_left->setChecked(info.warmLight.GetPosition() == 0);
    m_right->setChecked(info.warmLight.GetPosition() == 1);
    m_irLeft->setChecked(info.fillLight.GetPosition() == 0);
    m_irRight->setChecked(info.fillLight.GetPosition() == 1);
    m_delay->setText(QString::number(info.warmLight.GetDelay()));
    // The illumination button needs the weekly ability, or the periods ability on a device whose
    // type is not kCameraType; on_btn_Setting_clicked makes the same test.
    m_setting->setEnabled(m_chn->HasAbility(Chn::IlluminationWeekly)
                          || (m_chn->HasAbility(Chn::IlluminationPeriods) && session().deviceType() != kCameraType));
    // Filling ends before the visibility pass, which reads the combos just set.
    m_filling = false;
    showDependent();
    // The area is drawn after the visibility pass has decided whether the area row shows.
    showBacklightArea(info.backlight);
}

// Rows that only matter with some choices: shutter and gain with a manual or ranged exposure,
// the plate setting with the LPR exposure, the white balance gains with manual white balance,
// the levels of a light or defog set by hand, the lights of the fill-light operating mode. An
// option list the camera offers nothing for hides with everything that depends on it.
void ChannelImageCfg::showDependent()
{
    // The data of the named row's current item, or -1 when it has no current item or no row has
    // that name.
    const auto comboValue = [this](const char *name) {
        for (const ComboRow &row : m_comboRows)
            if (qstrcmp(row.name, name) == 0)
                return row.combo->currentData().isValid() ? row.combo->currentData().toInt() : -1;
        return -1;
    };
    const auto showCombo = [this](const char *name, bool shown) {
        for (const ComboRow &row : m_comboRows)
            if (qstrcmp(row.name, name) == 0) {
                // A combo with no items stays hidden with its label even when its choice asks for
                // it.
                row.combo->setVisible(shown && row.combo->count() > 0);
                row.label->setVisible(shown && row.combo->count() > 0);
            }
    };
    const auto showSlider = [this](const char *name, bool shown) {
        for (const SliderRow &row : m_sliderRows)
            if (qstrcmp(row.name, name) == 0) {
                row.slider->setSliderAndEditVisible(shown);
                row.label->setVisible(shown);
            }
    };
    // Every combo first shows just by having items; the checks below then hide the dependent ones.
    for (const ComboRow &row : m_comboRows) {
        row.combo->setVisible(row.combo->count() > 0);
        row.label->setVisible(row.combo->count() > 0);
    }

    const int exposure = comboValue("comboBox_ExposureMode");
    // Example: Auto hides time and gain and shows compensation; Manual shows time and gain and
    // hides compensation; any other mode shows all three; no exposure row hides all three.
    const bool setExposure = exposure >= 0 && exposure != CZRCameraExpCfg::Auto;
    showCombo("comboBox_ExposureTime", setExposure);
    showSlider("horizontalSlider_GAIN", setExposure);
    showSlider("horizontalSlider_ExposureCompensation", exposure >= 0 && exposure != CZRCameraExpCfg::Manual);
    // The plate setting shows only with the LPR exposure mode.
    showCombo("comboBox_LPR", exposure == CZRCameraExpCfg::LprMode);
    // The white balance gains show only for item 1, the manual item.
    showSlider("hs_wbr", comboValue("comboBox_wb") == 1);
    showSlider("hs_wbb", comboValue("comboBox_wb") == 1);
    // The defog level shows only for item 2, the manual item.
    showSlider("horizontalSlider_AntiFog", comboValue("comboBox_AntiFog") == 2);
    const int backlight = comboValue("comboBox_Backlight");
    // Any back-light mode above 0, the close item, shows the level; only the BLC mode shows the
    // area choice.
    showSlider("horizontalSlider", backlight > 0);
    const bool area = backlight == CZRImageBacklight::Blc;
    m_area->setVisible(area);
    m_areaLabel->setVisible(area);

    // The operating mode chooses between the infrared and the warm light; smart illumination
    // uses both. Without the choice each light shows when the camera has it.
    const int type = comboValue("comboBox_FillLightType");
    // Example: the infrared type shows only the infrared rows, the warm type only the warm rows,
    // and any other type or no type row shows both.
    const bool infrared = type < 0 || type != CZRImageDayNight::WarmType;
    const bool warm = type < 0 || type != CZRImageDayNight::InfraredType;
    showCombo("comboBox_SmartIR", infrared);
    const bool smartIrByHand = infrared && comboValue("comboBox_SmartIR") == 1;
    showSlider("horizontalSlider_SmartIR", smartIrByHand);
    showSlider("hSlider_Shortbeam", smartIrByHand);
    showCombo("comboBox_FillLightMode", infrared);
    const bool beamsByHand = infrared && comboValue("comboBox_FillLightMode") == 1;
    showSlider("horizontalSlider_Highbeam", beamsByHand);
    showSlider("horizontalSlider_Shortbeam", beamsByHand);
    showCombo("comboBox_FillLightMode_2", warm);
    // -1 when the warm light is hidden, so its sliders, delay and side hide with it.
    const int warmMode = warm ? comboValue("comboBox_FillLightMode_2") : -1;
    for (const char *name : {"horizontalSlider_Highbeam_2", "horizontalSlider_Shortbeam_2", "horizontalSlider_LowBeam"})
        showSlider(name, warmMode == CZRImageWarmLight::ByHand);
    showSlider("hSlider_IlluminatorDelay", warmMode > CZRImageWarmLight::Off);
    // The side choice also needs the device to report at least one position bit for that light.
    const bool position = warmMode > CZRImageWarmLight::Off && m_chn
        && m_chn->GetImageInfo(m_chn->GetImageMode(), shownHalf()).warmLight.GetPositionMask() != 0;
    m_position->setVisible(position);
    m_positionLabel->setVisible(position);
    // The warm light's delay typed in, beside the light's side.
    m_delay->setVisible(position);
    m_delayLabel->setVisible(position);
    const bool irPosition = infrared && m_chn
        && m_chn->GetImageInfo(m_chn->GetImageMode(), shownHalf()).fillLight.GetPositionMask() != 0;
    m_irPosition->setVisible(irPosition);
    m_irPositionLabel->setVisible(irPosition);
    showSlider("horizontalSlider_SmartLight", comboValue("comboBox_SmartLight") == 1);
}

bool ChannelImageCfg::usesColourSections(const CZRImageInfo &info) const
{
    // Colour sections apply only in image mode 0 and only on records that carry them.
    return info.HasColourSections() && m_chn && m_chn->GetImageMode() == 0;
}

const CZRImageColour &ChannelImageCfg::shownColour(const CZRImageInfo &info) const
{
    // Colour sliders read the chosen period's colours when sections apply, otherwise the plain
    // colours.
    return usesColourSections(info) ? info.colourSections.GetEffect(m_section) : info.colour;
}

int ChannelImageCfg::sliderValue(const SliderRow &row, const CZRImageInfo &info) const
{
    return row.colourGet ? row.colourGet(shownColour(info)) : row.get(info);
}

// The drawn back-light area shows on the picture while the operator may draw it.
void ChannelImageCfg::showBacklightArea(const CZRImageBacklight &backlight)
{
    INFRA::DrawGraph *overlay = drawGraph();
    if (!overlay)
        return;
    // Blocked so clearing and redrawing do not fire changed and send the area straight back.
    const QSignalBlocker quiet(overlay);
    overlay->Clear();
    // Drawing is on only while the area row shows and the drawn choice is checked; otherwise the
    // overlay stays empty and takes no drawing.
    const bool drawing = !m_area->isHidden() && m_areaDefine->isChecked();
    overlay->SetDrawMode(drawing ? INFRA::DrawGraph::Mode::Rect : INFRA::DrawGraph::Mode::None);
    // A rectangle is drawn only when the record says it holds a drawn area.
    if (drawing && backlight.GetUserArea())
        overlay->DrawRect(QRect(backlight.GetAreaX(), backlight.GetAreaY(), backlight.GetAreaWidth(),
                                backlight.GetAreaHeight()));
}

bool ChannelImageCfg::send(int code, const std::function<void(CZRCameraImageChnCfg &)> &change)
{
    if (!m_chn)
        return false;
    // The change goes to a copy, so m_chn keeps the device's state until the write succeeds.
    CZRCameraImageChnCfg next = *m_chn;
    change(next);
    // The whole channel entry goes with the command, not only the changed field.
    const bool ok = ZRDeviceIoControl(deviceHandle(), code, &next, nullptr, kImageTimeoutMs) == ZR_OK;
    showNote(m_note, ok ? saveSucceededText() : saveFailedText());
    // A refused setting goes back to what the device has.
    if (ok)
        m_chn = next;
    // The form is filled again either way; after a failure this puts the controls back to m_chn.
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
    // Turning full WDR on needs wdrAllowed to pass; a refusal fills the form again so the combo
    // shows the stored mode.
    if (row.code == ZR_CMD_IMAGE_WDR && value == CZRImageWdr::FullWdr && !wdrAllowed()) {
        fill();
        return;
    }
    // The setter, mode, half and value are copied into the lambda, which send applies to its own
    // copy.
    const auto set = row.set;
    const bool ok = send(row.code, [=](CZRCameraImageChnCfg &c) { set(c.GetImageInfo(mode, half), value); });
    // Manual exposure fixes the iris on cameras that have a fixed iris.
    if (ok && row.code == ZR_CMD_IMAGE_EXPOSURE && qstrcmp(row.name, "comboBox_ExposureMode") == 0
        && value == CZRCameraExpCfg::Manual) {
        // Only the local entry changes here: the fixed iris is shown in the form, not sent.
        CZRImageIris &iris = m_chn->GetImageInfo(mode, half).iris;
        // Applied only when the fixed iris is among the device's iris modes.
        if (iris.GetModeMask() & (1 << CZRImageIris::Fixed)) {
            iris.SetMode(CZRImageIris::Fixed);
            fill();
        }
    }
}

bool ChannelImageCfg::wdrAllowed()
{
    const CZRImageInfo &info = m_chn->GetImageInfo(m_chn->GetImageMode(), shownHalf());
    // An input mode of 2 refuses full WDR with an error, and nothing is sent.
    if (info.input.GetInputMode() == 2) {
        INFRA::MessageBox::Warning(this, tr("K0804_Error"), tr("K6738_PleaseTrunkDownVideoInputMode"));
        return false;
    }
    // When the record carries a WDR warning of mode 1, the operator must confirm with Ok or
    // nothing is sent.
    if (info.wdr.GetWarning() && info.wdr.GetWarningMode() == 1
        && INFRA::MessageBox::Warning(this, tr("K4604_LbWarning"), tr("K8594_WDRTip"),
                                      INFRA::MessageBox::Ok | INFRA::MessageBox::Cancel)
            != INFRA::MessageBox::Ok)
        return false;
    // The exposure may have changed on the device since the load: look again, without taking
    // the fresh record over.
    CZRCameraImageCfg fresh;
    const CZRCameraImageChnCfg *now = nullptr;
    // A failed fresh read lets the change go ahead; only a reported exposure conflict stops it.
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
    const CZRImageInfo &shown = m_chn->GetImageInfo(mode, half);
    // A stored value outside the slider's range shows at its end: that is not the operator's.
    if (value == qBound(row.slider->minimum(), sliderValue(row, shown), row.slider->maximum()))
        return;
    if (row.colourSet) {
        // Colours by period go with the periods' command, in the automatic mode into the period
        // chosen; a record without periods takes the plain colours alone.
        const bool sections = shown.HasColourSections();
        // sections picks the command and intoPeriod picks the target; a record with sections
        // outside mode 0 sends the section command with its plain colours changed.
        const bool intoPeriod = usesColourSections(shown);
        // Copied so the lambda writes into the period chosen now.
        const int section = m_section;
        const auto set = row.colourSet;
        send(sections ? ZR_CMD_IMAGE_COLOUR_SECTION : ZR_CMD_IMAGE_COLOUR, [=](CZRCameraImageChnCfg &c) {
            CZRImageInfo &info = c.GetImageInfo(mode, half);
            set(intoPeriod ? info.colourSections.GetEffect(section) : info.colour, value);
        });
        return;
    }
    const auto set = row.set;
    // Every other slider sends its own row's command with the one value set.
    send(row.code, [=](CZRCameraImageChnCfg &c) { set(c.GetImageInfo(mode, half), value); });
}

void ChannelImageCfg::on_comboBox_TimePeriod_activated(int)
{
    // Data beyond the sections is bounded to the last one; fill then shows that period's times and
    // colours, and nothing is sent.
    m_section = qBound(0, m_period->currentData().toInt(), CZRCameraColorCfg::SectionCount - 1);
    fill();
}

void ChannelImageCfg::colourPeriodEdited()
{
    if (!m_chn || m_filling)
        return;
    const int mode = m_chn->GetImageMode();
    const int half = shownHalf();
    const CZRCameraColorCfg &held = m_chn->GetImageInfo(mode, half).colourSections;
    const int start = secondsOf(m_periodStart);
    const int end = secondsOf(m_periodEnd);
    // Times equal to the stored period send nothing, so leaving an edit without a change stays
    // quiet.
    if (start == held.GetStart(m_section) && end == held.GetEnd(m_section))
        return;
    const int section = m_section;
    send(ZR_CMD_IMAGE_COLOUR_SECTION, [=](CZRCameraImageChnCfg &c) {
        // Start and end go together for the chosen section.
        c.GetImageInfo(mode, half).colourSections.SetPeriod(section, start, end);
    });
}

// The day period of the regular mode: both halves of the mode carry it.
void ChannelImageCfg::dayPeriodEdited()
{
    // Outside the regular mode the day period is hidden and nothing is sent.
    if (!m_chn || m_filling || m_chn->GetImageMode() != Chn::RegularMode)
        return;
    const int start = secondsOf(m_dayStart);
    const int end = secondsOf(m_dayEnd);
    // Compared with the half shown; the write sets both halves, so day and night keep the same
    // period.
    const CZRImageDayNight &held = m_chn->GetImageInfo(Chn::RegularMode, shownHalf()).dayNight;
    if (start == held.GetDayStart() && end == held.GetDayEnd())
        return;
    send(ZR_CMD_IMAGE_DAYNIGHT, [=](CZRCameraImageChnCfg &c) {
        for (int half : {Chn::Day, Chn::Night}) {
            c.GetImageInfo(Chn::RegularMode, half).dayNight.SetDayStart(start);
            c.GetImageInfo(Chn::RegularMode, half).dayNight.SetDayEnd(end);
        }
    });
}

void ChannelImageCfg::positionToggled(bool checked, bool infrared)
{
    // Only the newly checked button acts; the one unchecked by the same click returns here.
    if (!checked || !m_chn || m_filling)
        return;
    // Right gives 1 and left 0, the values fill checks the record's position against.
    const int position = (infrared ? m_irRight : m_right)->isChecked() ? 1 : 0;
    const int mode = m_chn->GetImageMode();
    const int half = shownHalf();
    const CZRImageInfo &info = m_chn->GetImageInfo(mode, half);
    if (position == (infrared ? info.fillLight.GetPosition() : info.warmLight.GetPosition()))
        return;
    send(infrared ? ZR_CMD_IMAGE_FILLLIGHT : ZR_CMD_IMAGE_WARMLIGHT, [=](CZRCameraImageChnCfg &c) {
        CZRImageInfo &next = c.GetImageInfo(mode, half);
        if (infrared)
            next.fillLight.SetPosition(position);
        else
            next.warmLight.SetPosition(position);
    });
}

// The typed delay goes with its own command, which stores it, and then with the warm light's
// group.
void ChannelImageCfg::delayTyped()
{
    if (!m_chn || m_filling)
        return;
    const int mode = m_chn->GetImageMode();
    const int half = shownHalf();
    bool ok = false;
    const int delay = m_delay->text().toInt(&ok);
    // Text that does not parse, lies outside DelayRange or equals the stored delay is replaced
    // with the stored delay, and nothing is sent.
    if (!ok || !CZRImageWarmLight::DelayRange.contains(delay) || delay == m_chn->GetImageInfo(mode, half).warmLight.GetDelay()) {
        m_delay->setText(QString::number(m_chn->GetImageInfo(mode, half).warmLight.GetDelay()));
        return;
    }
    const auto setDelay = [=](CZRCameraImageChnCfg &c) { c.GetImageInfo(mode, half).warmLight.SetDelay(delay); };
    // The warm-light command goes only after the delay command succeeded; m_chn then holds the new
    // delay, which the second send writes again.
    if (send(ZR_CMD_IMAGE_ILLDELAY, setDelay))
        send(ZR_CMD_IMAGE_WARMLIGHT, setDelay);
}

void ChannelImageCfg::on_radioButton_Default_clicked()
{
    if (!m_chn)
        return;
    const int mode = m_chn->GetImageMode();
    const int half = shownHalf();
    // With the default area already stored only the overlay is redrawn; nothing is sent.
    if (!m_chn->GetImageInfo(mode, half).backlight.GetUserArea()) {
        showBacklightArea(m_chn->GetImageInfo(mode, half).backlight);
        return;
    }
    // Going back to the default sends an empty rectangle with the drawn flag off.
    sendBacklightArea(false, QRect());
}

void ChannelImageCfg::on_radioButton_Define_clicked()
{
    if (!m_chn)
        return;
    const CZRImageBacklight &backlight = m_chn->GetImageInfo(m_chn->GetImageMode(), shownHalf()).backlight;
    showBacklightArea(backlight);
    // With no drawn area stored the note asks for one; the area is sent once a rectangle is drawn.
    if (!backlight.GetUserArea())
        showNote(m_note, tr("K8448_DrawBacklightArea"));
}

void ChannelImageCfg::slotLButtonUp()
{
    INFRA::DrawGraph *overlay = drawGraph();
    // Drawing counts only while the area row shows and the drawn choice is checked.
    if (!m_chn || !overlay || m_area->isHidden() || !m_areaDefine->isChecked())
        return;
    const QVector<QRect> rects = overlay->GetRect();
    if (rects.isEmpty())
        return; // nothing drawn (or the area was deleted): the device keeps its area
    // Only the first rectangle is sent, cut to a square of AreaSpace on each side, so a rectangle
    // past the right edge is trimmed to it.
    sendBacklightArea(true, rects.first().intersected(QRect(0, 0, CZRImageBacklight::AreaSpace, CZRImageBacklight::AreaSpace)));
}

// The drawn area, or none (the device's default area).
void ChannelImageCfg::sendBacklightArea(bool drawn, const QRect &area)
{
    // Both callers check m_chn before calling.
    const int mode = m_chn->GetImageMode();
    const int half = shownHalf();
    send(ZR_CMD_IMAGE_BACKLIGHT, [=](CZRCameraImageChnCfg &c) {
        CZRImageBacklight &b = c.GetImageInfo(mode, half).backlight;
        // All five fields are written even for the default area, which then carries zeros from the
        // empty QRect.
        b.SetUserArea(drawn);
        b.SetAreaX(area.x());
        b.SetAreaY(area.y());
        b.SetAreaWidth(area.width());
        b.SetAreaHeight(area.height());
    });
}

void ChannelImageCfg::on_comboBox_DayNight_activated(int)
{
    if (!m_chn || !m_imageMode->currentData().isValid())
        return;
    const int mode = m_imageMode->currentData().toInt();
    if (mode == m_chn->GetImageMode())
        return;
    // The mode change is written alone; on success the record is read again and the note send
    // showed is put back, unless the read leaves no entry.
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
    // Switching halves only changes what is shown: fill reads that half, and nothing is sent.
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
    // The default command carries the entry unchanged; on success the record is read again to show
    // what the device now holds.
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
    // Channels of the other kind, analog against network, are excluded from the choice.
    for (int c = 0; c < session().channelCount(); ++c)
        if (c != source && session().isAnalogChannel(c) != session().isAnalogChannel(source))
            excluded << c;
    const QVector<int> targets = CopyToChannels::chooseChannels(this, session().channelCount(), source, excluded);
    QVector<int> others;
    // The source itself is dropped from the chosen channels.
    for (int c : targets)
        if (c != source)
            others << c;
    if (others.isEmpty())
        return;
    // A snapshot of the shown entry, cloned into each target channel's entry.
    const CZRCameraImageChnCfg settings = *m_chn;
    const QVector<int> failed = CopyToChannels::runAs<CZRCameraImageCfg>(
        deviceHandle(), others, {ZR_CMD_GET_IMAGECFG, ZR_CMD_SET_IMAGECFG, kImageTimeoutMs},
        [](int) { return CZRCameraImageCfg(); },
        [&settings](CZRCameraImageCfg &cfg, int c) {
            // A record without the target channel's entry refuses the copy for that channel.
            CZRCameraImageChnCfg *target = cfg.GetCameraImageChnCfgByChannelNo(c);
            if (!target)
                return false;
            target->clone(settings);
            return true;
        });
    // The note shows success when reportFailures returns true and failure otherwise.
    if (CopyToChannels::reportFailures(this, failed))
        showNote(m_note, saveSucceededText());
    else
        showNote(m_note, saveFailedText());
}

void ChannelImageCfg::on_btn_Setting_clicked()
{
    if (!m_chn)
        return;
    // The weekly schedule is edited here and sent by this page; the periods dialog loads its own
    // data by login and channel, and on acceptance the page only shows a success note.
    if (m_chn->HasAbility(Chn::IlluminationWeekly)) {
        TimeScheduleSecond dialog(this);
        dialog.setSchedule(m_chn->IllSchedule());
        // A result other than 1 leaves the schedule unsent.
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
