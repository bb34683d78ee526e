#include "pages/system/generalInfo.h"

#include "api/RemoteSessionState.h"
#include "infra/autoHideLabel.h"
#include "pages/system/ComboItems.h"
#include "pages/system/DSTCfg.h"
#include "sdk/ZRCommands.h"
#include "shell/TRTEXT.h"
#include "ui_generalInfo.h"

#include <QEvent>
#include <QIntValidator>

namespace {

constexpr int kPreviewStrategyAbility = 108; // function family
constexpr int kNoNumberDeviceType = 101;     // no device number and no automatic logout
constexpr int kMaxDeviceNo = 998;
constexpr int kMaxLogoutMinutes = 60;

const ComboItem kDateFormats[] = {
    {QT_TRANSLATE_NOOP("generalInfo", "K6099_Format1"), 0},
    {QT_TRANSLATE_NOOP("generalInfo", "K6100_Format2"), 1},
    {QT_TRANSLATE_NOOP("generalInfo", "K6101_Format3"), 2},
};
const ComboItem kSeparators[] = {
    {QT_TRANSLATE_NOOP("generalInfo", "K6102_Separator1"), 0},
    {QT_TRANSLATE_NOOP("generalInfo", "K6103_Separator2"), 1},
    {QT_TRANSLATE_NOOP("generalInfo", "K6104_Separator3"), 2},
};
const ComboItem kTimeFormats[] = {
    {QT_TRANSLATE_NOOP("generalInfo", "K6105_Hour24"), 0},
    {QT_TRANSLATE_NOOP("generalInfo", "K6106_Hour12"), 1},
};
const ComboItem kDiskFullPolicies[] = {
    {QT_TRANSLATE_NOOP("generalInfo", "K3534_Stop"), 0},
    {QT_TRANSLATE_NOOP("generalInfo", "K6107_Overwrite"), 1},
};
const ComboItem kPreviewStrategies[] = {
    {QT_TRANSLATE_NOOP("generalInfo", "K6111_SmoothPriority"), 0},
    {QT_TRANSLATE_NOOP("generalInfo", "K6110_RealPriority"), 1},
};
const ComboItem kVideoStandards[] = {{"PAL", 0}, {"NTSC", 1}, {"SECAM", 2}};
const ComboItem kCompressions[] = {{"H.264", 0}, {"H.265", 1}};

// Language names as each language writes itself; number 9 goes through the dictionary.
const char *const kLanguageNames[] = {
    "English", "简体中文", "繁體中文", "Italiano", "Spanish", "Japanese", "Русский", "Francais",
    "Deutscher", "Português", "Türkçe", "Polski", "Romanian", "Hungarian", "Finnish", "Estonian",
    "Korean", "فارسی", "Dansk", "Bulgaria", "Arabic", "Hebrew", "Ελλάδα", "ภาษาไทย",
    "Česky", "Croatian", "Serbian", "Albanian", "Macedonian", "Montenegrin", "Slovenian", "Dutch",
};
constexpr int kTranslatedLanguage = 9;

// Devices that call the disk-full policy what happens when their storage is full.
bool namesStorageFull(int deviceType)
{
    return deviceType == 101 || deviceType == 104;
}

} // namespace

generalInfo::generalInfo(QWidget *parent)
    : CommonWidget(parent)
    , m_ui(new Ui::generalInfo)
{
    m_ui->setupUi(this);
    const RemoteSessionState &session = RemoteSessionState::instance();
    if (session.deviceInfoValid && session.deviceInfo)
        m_deviceType = session.deviceInfo->GetDeviceType();
    m_previewStrategySupported = session.hasAbility(ZRFUNCTION_OPTIONAL, kPreviewStrategyAbility);

    m_ui->lineEditLoackNum->setValidator(new QIntValidator(0, kMaxDeviceNo, m_ui->lineEditLoackNum));
    m_ui->lineEditWaitTime->setRange(0, kMaxLogoutMinutes);
    // The device counts its name in bytes.
    m_ui->lineEditHostName->setCharLength(CZRGeneralCfg::MaxDeviceNameBytes, LineEditByLimit::LengthUnit::Utf8Bytes);
    if (m_deviceType == kNoNumberDeviceType) {
        m_ui->lineEditLoackNum->setEnabled(false);
        m_ui->labelWaitTime->hide();
        m_ui->lineEditWaitTime->hide();
        m_ui->labelTimeUnit->hide();
    }
    m_ui->labelPreviewStrategy->setVisible(m_previewStrategySupported);
    m_ui->comboxPreviewStrategy->setVisible(m_previewStrategySupported);
    // Shown once the device says which codecs it has.
    m_ui->m_encodeLabel->hide();
    m_ui->m_cbEncode->hide();
    applyTexts();
}

generalInfo::~generalInfo() = default;

void generalInfo::applyTexts()
{
    setComboItems(m_ui->cbDateFormat, "generalInfo", kDateFormats);
    setComboItems(m_ui->cbSeparator, "generalInfo", kSeparators);
    setComboItems(m_ui->cbTimeFormat, "generalInfo", kTimeFormats);
    setComboItems(m_ui->cbFullDisk, "generalInfo", kDiskFullPolicies);
    setComboItems(m_ui->comboxPreviewStrategy, "generalInfo", kPreviewStrategies);
    m_ui->labelFullDisk->setText(namesStorageFull(m_deviceType) ? tr("K6089_OnStorageFull") : tr("K6090_HDDFull"));
    const int translated = m_ui->cbLanguage->findData(kTranslatedLanguage);
    if (translated >= 0)
        m_ui->cbLanguage->setItemText(translated, languageName(kTranslatedLanguage));
}

void generalInfo::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        applyTexts();
    }
    CommonWidget::changeEvent(event);
}

QString generalInfo::languageName(int language)
{
    if (language < 0 || language >= int(sizeof kLanguageNames / sizeof *kLanguageNames))
        return QString();
    if (language == kTranslatedLanguage)
        return TRTEXT::instance()->text(QString::fromUtf8(kLanguageNames[language]));
    return QString::fromUtf8(kLanguageNames[language]);
}

QString generalInfo::fitUtf8(const QString &text, int maxBytes)
{
    int bytes = 0;
    int end = 0;
    while (end < text.size()) {
        // A surrogate pair is one character of four bytes.
        const int width = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const int size = text.midRef(end, width).toUtf8().size();
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        end += width;
    }
    return text.left(end);
}

// --- load --------------------------------------------------------------------------------------

void generalInfo::initData()
{
    CZRGeneralCfg cfg;
    CZRHDDCfg hdd;
    if (!readObject(ZR_CMD_GET_GENERALCFG, cfg) || !readObject(ZR_CMD_GET_HDDCFG, hdd))
        return;
    m_cfg = cfg;
    m_hdd = hdd;

    PageForm::selectData(m_ui->cbDateFormat, m_cfg.GetDateFormat());
    PageForm::selectData(m_ui->cbSeparator, m_cfg.GetDateSeparator());
    PageForm::selectData(m_ui->cbTimeFormat, m_cfg.GetTimeFormat());
    fillLanguages();
    PageForm::selectData(m_ui->cbFullDisk, m_cfg.GetDiskFullPolicy());
    fillVideoStandards();
    m_ui->lineEditLoackNum->setText(QString::number(m_cfg.GetDeviceNo()));
    m_ui->lineEditWaitTime->setText(QString::number(m_cfg.GetLogoutMinutes()));

    const bool named = m_cfg.IsDeviceNameSupported();
    m_ui->labelHostName->setVisible(named);
    m_ui->lineEditHostName->setVisible(named);
    if (named)
        m_ui->lineEditHostName->setText(fitUtf8(m_cfg.GetDeviceName(), CZRGeneralCfg::MaxDeviceNameBytes));

    m_ui->checkBoxShowSmartDetection->setVisible(m_cfg.IsSmartDetectionSupported());
    m_ui->checkBoxShowSmartDetection->setChecked(m_cfg.IsSmartDetectionShown());
    m_ui->checkBoxShowSmartTrack->setVisible(m_cfg.IsSmartTrackSupported());
    m_ui->checkBoxShowSmartTrack->setChecked(m_cfg.IsSmartTrackShown());
    fillCompression();
    m_ui->checkBoxDaylight->setChecked(m_cfg.IsDSTEnabled());
    // A disk-full policy means something only with a disk that takes recordings.
    m_ui->cbFullDisk->setEnabled(m_hdd.HasWritableDisk());
    if (m_previewStrategySupported)
        m_ui->comboxPreviewStrategy->setCurrentIndex(
            m_cfg.GetPreviewStrategy() >= 0 && m_cfg.GetPreviewStrategy() < m_ui->comboxPreviewStrategy->count()
                ? m_cfg.GetPreviewStrategy()
                : -1);
}

void generalInfo::fillLanguages()
{
    QComboBox *combo = m_ui->cbLanguage;
    combo->clear();
    for (int language : m_cfg.GetSupportLanguages()) {
        const QString name = languageName(language);
        if (!name.isEmpty())
            combo->addItem(name, language);
    }
    PageForm::selectData(combo, m_cfg.GetLanguage());
}

void generalInfo::fillVideoStandards()
{
    const bool analog = RemoteSessionState::instance().deviceInfoValid && RemoteSessionState::instance().deviceInfo
        && RemoteSessionState::instance().deviceInfo->GetAnalogChannelCount() > 0;
    m_ui->labelVideoFormat->setVisible(analog);
    m_ui->cbVideoFormat->setVisible(analog);
    if (!analog)
        return;
    QComboBox *combo = m_ui->cbVideoFormat;
    combo->clear();
    for (const ComboItem &item : kVideoStandards)
        if (m_cfg.IsSupportVideoFmt(item.value))
            combo->addItem(QLatin1String(item.key), item.value);
    PageForm::selectData(combo, m_cfg.GetVideoStandard());
}

void generalInfo::fillCompression()
{
    QComboBox *combo = m_ui->m_cbEncode;
    combo->clear();
    const bool supported[] = {m_cfg.IsH264Supported(), m_cfg.IsH265Supported()};
    for (const ComboItem &item : kCompressions)
        if (supported[item.value])
            combo->addItem(QLatin1String(item.key), item.value);
    const bool any = combo->count() > 0;
    m_ui->m_encodeLabel->setVisible(any);
    combo->setVisible(any);
    if (any)
        PageForm::selectData(combo, m_cfg.GetCompression());
}

// --- save --------------------------------------------------------------------------------------

bool generalInfo::collect(CZRGeneralCfg *cfg, bool *restarts)
{
    const Ui::generalInfo &ui = *m_ui;
    int language = cfg->GetLanguage();
    int video = cfg->GetVideoStandard();
    PageForm::readData(ui.cbLanguage, &language);
    if (!ui.cbVideoFormat->isHidden())
        PageForm::readData(ui.cbVideoFormat, &video);
    *restarts = language != cfg->GetLanguage() || video != cfg->GetVideoStandard();
    if (*restarts && !askYesNo(tr("K6112_ChangeVideoFormatTip")))
        return false;
    cfg->SetLanguage(language);
    cfg->SetVideoStandard(video);

    const auto readCombo = [](const QComboBox *combo, int stored) {
        PageForm::readData(combo, &stored);
        return stored;
    };
    cfg->SetDateFormat(readCombo(ui.cbDateFormat, cfg->GetDateFormat()));
    cfg->SetDateSeparator(readCombo(ui.cbSeparator, cfg->GetDateSeparator()));
    cfg->SetTimeFormat(readCombo(ui.cbTimeFormat, cfg->GetTimeFormat()));
    cfg->SetDiskFullPolicy(readCombo(ui.cbFullDisk, cfg->GetDiskFullPolicy()));

    int number = cfg->GetDeviceNo();
    if (PageForm::readNumber(ui.lineEditLoackNum, &number, 0, kMaxDeviceNo))
        cfg->SetDeviceNo(number);
    const QString name = ui.lineEditHostName->text();
    if (cfg->IsDeviceNameSupported() && !name.isEmpty())
        cfg->SetDeviceName(fitUtf8(name, CZRGeneralCfg::MaxDeviceNameBytes));
    if (!ui.checkBoxShowSmartDetection->isHidden())
        cfg->SetSmartDetectionShown(ui.checkBoxShowSmartDetection->isChecked());
    if (!ui.checkBoxShowSmartTrack->isHidden())
        cfg->SetSmartTrackShown(ui.checkBoxShowSmartTrack->isChecked());
    cfg->SetDSTEnabled(ui.checkBoxDaylight->isChecked());
    int minutes = cfg->GetLogoutMinutes();
    if (PageForm::readNumber(ui.lineEditWaitTime, &minutes, 0, kMaxLogoutMinutes))
        cfg->SetLogoutMinutes(minutes);

    if (cfg->IsH264Supported() || cfg->IsH265Supported()) {
        const int compression = readCombo(ui.m_cbEncode, cfg->GetCompression());
        if (compression != cfg->GetCompression()) {
            if (!askYesNo(tr("K6113_NeedRestartDevice")))
                return false;
            *restarts = true;
        }
        cfg->SetCompression(compression);
    }
    if (m_previewStrategySupported && ui.comboxPreviewStrategy->currentIndex() >= 0)
        cfg->SetPreviewStrategy(ui.comboxPreviewStrategy->currentIndex());
    return true;
}

void generalInfo::on_btnSave_clicked()
{
    // Work on a copy: a "No" or a failed write leaves the page's settings as loaded.
    CZRGeneralCfg cfg = m_cfg;
    bool restarts = false;
    if (!collect(&cfg, &restarts))
        return;
    if (!writeObject(ZR_CMD_SET_GENERALCFG, cfg, m_ui->labelNote, restarts))
        return;
    m_cfg = cfg;
    if (!restarts)
        initData();
}

void generalInfo::on_btnRefresh_clicked()
{
    initData();
}

void generalInfo::on_btnDaylightSetting_clicked()
{
    // The rule reaches the device with the next save.
    DSTCfg dialog(m_cfg.DST(), this);
    dialog.exec();
}

void generalInfo::on_lineEditLoackNum_textEdited(const QString &text)
{
    if (text.size() >= 2 && text.startsWith(QLatin1Char('0')))
        m_ui->lineEditLoackNum->setText(text.mid(1));
}
