/*
 * Backs the general settings page for one device. The constructor binds each widget to a getter
 * and setter pair of the general config. The base page then calls the hooks below. loadExtra reads
 * the disk record beside the config. beforeFill rebuilds the language, video standard and
 * compression lists from what the config supports, and hides unsupported fields. afterFill enables
 * the disk-full policy by the disk record and drops any pending daylight rule. On save,
 * collectExtra adds a daylight rule confirmed in its dialog, and confirmSave asks before a change
 * that restarts the device.
 */
#include "pages/system/generalInfo.h"
#include "shell/PageIds.h"

#include "infra/autoHideLabel.h"
#include "pages/system/ComboItems.h"
#include "pages/system/DSTCfg.h"
#include "sdk/ZRAbilities.h"
#include "sdk/ZRCommands.h"
#include "sdk/config/CZRHDDAdvancedCfg.h"
#include "shell/TRTEXT.h"
#include "ui_generalInfo.h"

#include <QEvent>

namespace {


// Each of these tables pairs a key marked for translation with a numeric value. applyTexts hands
// them to setComboItems again on each language change, so the shown texts follow the dictionary.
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
// Video standards and codecs show fixed names that are never translated. fillVideoStandards and
// fillCompression keep only what the config supports.
const ComboItem kVideoStandards[] = {{"PAL", 0}, {"NTSC", 1}, {"SECAM", 2}};
// Each value here also indexes the supported array in fillCompression, so the values must stay 0
// and 1 in that order.
const ComboItem kCompressions[] = {{"H.264", 0}, {"H.265", 1}};

// Language names as each language writes itself; number 9 goes through the dictionary.
const char *const kLanguageNames[] = {
    "English", "简体中文", "繁體中文", "Italiano", "Spanish", "Japanese", "Русский", "Francais",
    "Deutscher", "Português", "Türkçe", "Polski", "Romanian", "Hungarian", "Finnish", "Estonian",
    "Korean", "فارسی", "Dansk", "Bulgaria", "Arabic", "Hebrew", "Ελλάδα", "ภาษาไทย",
    "Česky", "Croatian", "Serbian", "Albanian", "Macedonian", "Montenegrin", "Slovenian", "Dutch",
};
// The one language number whose name goes through TRTEXT. applyTexts renames its combo entry after
// a language change, because fillLanguages runs only when the page fills.
constexpr int kTranslatedLanguage = 9;

// Devices that call the disk-full policy what happens when their storage is full.
bool namesStorageFull(int deviceType)
{
    // Any other device type gets the hard-disk wording for the same setting in applyTexts.
    return deviceType == toInt(DeviceType::Camera) || deviceType == toInt(DeviceType::Recorder104);
}

} // namespace

generalInfo::generalInfo(QWidget *parent)
    : SettingsPage(parent)
    , m_ui(new Ui::generalInfo)
{
    m_ui->setupUi(this);
    // Kept because applyTexts and afterFill check the device type again later.
    m_deviceType = session().deviceType();
    m_previewStrategySupported = session().hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_PREVIEW_STRATEGY);
    // A camera has no device number and no automatic logout.
    if (m_deviceType == toInt(DeviceType::Camera)) {
        m_ui->labelWaitTime->hide();
        m_ui->lineEditWaitTime->hide();
        m_ui->labelTimeUnit->hide();
    }
    // Visibility set in the constructor depends only on the session. Fields that depend on the
    // loaded config wait for beforeFill.
    m_ui->labelPreviewStrategy->setVisible(m_previewStrategySupported);
    m_ui->comboxPreviewStrategy->setVisible(m_previewStrategySupported);
    // Shown once the device says which codecs it has.
    m_ui->m_encodeLabel->hide();
    m_ui->m_cbEncode->hide();
    applyTexts();

    using G = CZRGeneralCfg;
    // Ties the page to the general config, read with the get command and written with the set
    // command. Each bind below maps one widget to a getter and setter on that object.
    setObject<G>(ZR_CMD_GET_GENERALCFG, ZR_CMD_SET_GENERALCFG);
    // The device counts its name in bytes; an emptied name keeps the stored one.
    bindText(m_ui->lineEditHostName, &G::GetDeviceName, &G::SetDeviceName, G::MaxDeviceNameBytes, true);
    bindNumber(m_ui->lineEditLoackNum, &G::GetDeviceNo, &G::SetDeviceNo, G::DeviceNoRange);
    bind(m_ui->cbLanguage, &G::GetLanguage, &G::SetLanguage);
    bind(m_ui->cbVideoFormat, &G::GetVideoStandard, &G::SetVideoStandard);
    bind(m_ui->cbDateFormat, &G::GetDateFormat, &G::SetDateFormat);
    bind(m_ui->cbSeparator, &G::GetDateSeparator, &G::SetDateSeparator);
    bind(m_ui->cbTimeFormat, &G::GetTimeFormat, &G::SetTimeFormat);
    bind(m_ui->cbFullDisk, &G::GetDiskFullPolicy, &G::SetDiskFullPolicy);
    bind(m_ui->m_cbEncode, &G::GetCompression, &G::SetCompression);
    bind(m_ui->comboxPreviewStrategy, &G::GetPreviewStrategy, &G::SetPreviewStrategy);
    bindNumber(m_ui->lineEditWaitTime, &G::GetLogoutMinutes, &G::SetLogoutMinutes, G::LogoutMinutesRange);
    bind(m_ui->checkBoxDaylight, &G::IsDSTEnabled, &G::SetDSTEnabled);
    bind(m_ui->checkBoxShowSmartDetection, &G::IsSmartDetectionShown, &G::SetSmartDetectionShown);
    bind(m_ui->checkBoxShowSmartTrack, &G::IsSmartTrackShown, &G::SetSmartTrackShown);
    // Hands the note label and the save and refresh buttons to the base page.
    setPageWidgets(m_ui->labelNote, m_ui->btnSave, m_ui->btnRefresh);
}

generalInfo::~generalInfo() = default;

// Reapplies every text that retranslateUi cannot restore: combo items from the tables, the
// disk-full label chosen by device type, and the one dictionary-translated language name.
void generalInfo::applyTexts()
{
    setComboItems(m_ui->cbDateFormat, "generalInfo", kDateFormats);
    setComboItems(m_ui->cbSeparator, "generalInfo", kSeparators);
    setComboItems(m_ui->cbTimeFormat, "generalInfo", kTimeFormats);
    setComboItems(m_ui->cbFullDisk, "generalInfo", kDiskFullPolicies);
    setComboItems(m_ui->comboxPreviewStrategy, "generalInfo", kPreviewStrategies);
    m_ui->labelFullDisk->setText(namesStorageFull(m_deviceType) ? tr("K6089_OnStorageFull") : tr("K6090_HDDFull"));
    // findData gives -1 when the device does not list this language; then nothing is renamed.
    const int translated = m_ui->cbLanguage->findData(kTranslatedLanguage);
    if (translated >= 0)
        m_ui->cbLanguage->setItemText(translated, languageName(kTranslatedLanguage));
}

void generalInfo::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the fixed texts, so applyTexts must run after it. The base class
        // still receives every event.
        m_ui->retranslateUi(this);
        applyTexts();
    }
    SettingsPage::changeEvent(event);
}

QString generalInfo::languageName(int language)
{
    // With 32 names in the table, only 0 to 31 resolve. For example, 32 or -1 returns empty, and
    // fillLanguages then skips that number.
    if (language < 0 || language >= int(sizeof kLanguageNames / sizeof *kLanguageNames))
        return QString();
    if (language == kTranslatedLanguage)
        return TRTEXT::instance()->text(QString::fromUtf8(kLanguageNames[language]));
    return QString::fromUtf8(kLanguageNames[language]);
}

QString generalInfo::fitUtf8(const QString &text, int maxBytes)
{
    // The leading :: is needed because an unqualified call would find this member and not the free
    // function.
    return ::fitUtf8(text, maxBytes);
}

// --- load --------------------------------------------------------------------------------------

bool generalInfo::loadExtra()
{
    // A camera keeps its card in the advanced disk record; a recorder has the disk list.
    if (session().deviceType() == toInt(DeviceType::Camera)) {
        // The read fills a local record, and only its disk list is kept in m_hdd.
        CZRHDDAdvancedCfg disks;
        if (!readObject(ZR_CMD_GET_HDDADVANCED, disks))
            return false;
        // Keeping just the disk list gives m_hdd one shape for both kinds of device, so afterFill
        // needs no device check.
        m_hdd = disks.GetHddCfg();
        return true;
    }
    // A recorder reads its disk list straight into m_hdd; the read's success is the result.
    return readObject(ZR_CMD_GET_HDDCFG, m_hdd);
}

// Rebuilds the combos whose items depend on the loaded config, so the stored language, standard
// and codec have items to match. It also shows only the name and smart-overlay fields the config
// supports.
void generalInfo::beforeFill(const IZRConfig &object)
{
    const auto &cfg = static_cast<const CZRGeneralCfg &>(object);
    fillLanguages(cfg);
    fillVideoStandards(cfg);
    fillCompression(cfg);
    const bool named = cfg.IsDeviceNameSupported();
    m_ui->labelHostName->setVisible(named);
    m_ui->lineEditHostName->setVisible(named);
    m_ui->checkBoxShowSmartDetection->setVisible(cfg.IsSmartDetectionSupported());
    m_ui->checkBoxShowSmartTrack->setVisible(cfg.IsSmartTrackSupported());
}

void generalInfo::afterFill(const IZRConfig &)
{
    // A disk-full policy means something only with a disk that takes recordings.
    m_ui->cbFullDisk->setEnabled(m_hdd.HasWritableDisk());
    // On a camera the device number stays visible but cannot be edited.
    if (m_deviceType == toInt(DeviceType::Camera))
        m_ui->lineEditLoackNum->setEnabled(false);
    // A reload discards a daylight rule that was confirmed but never saved, so hasPendingEdits
    // becomes false again.
    m_dst.reset();
}

void generalInfo::fillLanguages(const CZRGeneralCfg &cfg)
{
    QComboBox *combo = m_ui->cbLanguage;
    combo->clear();
    // Only numbers the device lists and the page can name become items. Each item carries its
    // number as data, which applyTexts finds with findData.
    for (int language : cfg.GetSupportLanguages()) {
        const QString name = languageName(language);
        if (!name.isEmpty())
            combo->addItem(name, language);
    }
}

void generalInfo::fillVideoStandards(const CZRGeneralCfg &cfg)
{
    // Without valid device info, or with no analog channels, the video standard is hidden and its
    // combo left empty.
    const bool analog = session().deviceInfoValid && session().deviceInfo.GetAnalogChannelCount() > 0;
    m_ui->labelVideoFormat->setVisible(analog);
    m_ui->cbVideoFormat->setVisible(analog);
    QComboBox *combo = m_ui->cbVideoFormat;
    combo->clear();
    if (!analog)
        return;
    for (const ComboItem &item : kVideoStandards)
        if (cfg.IsSupportVideoFmt(item.value))
            combo->addItem(QLatin1String(item.key), item.value);
}

void generalInfo::fillCompression(const CZRGeneralCfg &cfg)
{
    QComboBox *combo = m_ui->m_cbEncode;
    combo->clear();
    // Codecs the device lacks are left out. If neither codec is supported, the combo and its label
    // stay hidden, as the constructor left them.
    const bool supported[] = {cfg.IsH264Supported(), cfg.IsH265Supported()};
    for (const ComboItem &item : kCompressions)
        if (supported[item.value])
            combo->addItem(QLatin1String(item.key), item.value);
    const bool any = combo->count() > 0;
    m_ui->m_encodeLabel->setVisible(any);
    combo->setVisible(any);
}

// --- save --------------------------------------------------------------------------------------

bool generalInfo::collectExtra(IZRConfig &object)
{
    // Without a confirmed rule, the daylight part of the edited config stays as loaded.
    if (m_dst)
        static_cast<CZRGeneralCfg &>(object).SetDST(*m_dst);
    return true;
}

bool generalInfo::confirmSave(const IZRConfig &before, const IZRConfig &after, bool *restarts)
{
    const auto &was = static_cast<const CZRGeneralCfg &>(before);
    const auto &now = static_cast<const CZRGeneralCfg &>(after);
    *restarts = now.GetLanguage() != was.GetLanguage() || now.GetVideoStandard() != was.GetVideoStandard();
    if (*restarts && !askYesNo(tr("K6112_ChangeVideoFormatTip")))
        return false;
    if (now.GetCompression() != was.GetCompression()) {
        if (!askYesNo(tr("K6113_NeedRestartDevice")))
            return false;
        *restarts = true;
    }
    return true;
}

void generalInfo::on_btnDaylightSetting_clicked()
{
    // The rule reaches the device with the next save.
    CZRDSTCfg rule = m_dst.value_or(config().GetDST());
    // Starts from a rule confirmed earlier but not saved, or else from the loaded one. rule
    // reaches m_dst only when exec returns 1.
    DSTCfg dialog(rule, this);
    if (dialog.exec() == 1) {
        m_dst = rule;
        // Re-evaluates the modified state, which now sees the pending rule through
        // hasPendingEdits.
        updateModified();
    }
}

void generalInfo::on_lineEditLoackNum_textEdited(const QString &text)
{
    // Drops one leading zero per edit: "05" becomes "5", and a lone "0" stays. setText does not
    // emit textEdited, so this slot does not run again for its own change.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('0')))
        m_ui->lineEditLoackNum->setText(text.mid(1));
}
