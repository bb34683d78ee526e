/*
 * Builds the face-overlay page for a channel: the picture-name prefix, the texts drawn on
 * snapshots, the upload mode, the quality, and the snapshot count with a reset button. ChannelPage
 * drives loading and saving. The constructor binds each widget to a getter and setter of
 * CZRFaceOverlay, readFromDevice and writeToDevice carry the record over the CGI session for the
 * current channel, afterFill shows the count, and collectExtra checks a custom prefix before a
 * save. The custom prefix field is enabled only while the save button is enabled and the prefix
 * kind is custom. The reset sends the loaded record with its clear flag set, apart from the save
 * path.
 */
#include "pages/recognition/faceosd.h"

#include "pages/channel/ChannelList.h"
#include "sdk/ZRErrors.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRFaceDetection.h"
#include "shell/TextConversions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using O = CZRFaceOverlay;

// The list texts in value order.
const char *const kPrefixes[] = {QT_TRANSLATE_NOOP("faceosd", "K6984_DeviceNO."), QT_TRANSLATE_NOOP("faceosd", "K6985_MonitoInfo"),
                                 QT_TRANSLATE_NOOP("faceosd", "K6979_CustomPrefix")};
// QT_TRANSLATE_NOOP only marks these texts for extraction under the faceosd context; tr() in
// fillLists translates them at run time.
const char *const kUploadModes[] = {QT_TRANSLATE_NOOP("faceosd", "K6986_UploadOrgPicture"),    QT_TRANSLATE_NOOP("faceosd", "K6987_UploadFace"),
                                    QT_TRANSLATE_NOOP("faceosd", "K6988_UploadOrgFace"),       QT_TRANSLATE_NOOP("faceosd", "K6989_UploadShoulder"),
                                    QT_TRANSLATE_NOOP("faceosd", "K6990_UploadFaceShoulder"),  QT_TRANSLATE_NOOP("faceosd", "K6991_UploadOrgShoulder"),
                                    QT_TRANSLATE_NOOP("faceosd", "K6992_UploadFaceOrgShoudler")};
const char *const kQualities[] = {QT_TRANSLATE_NOOP("faceosd", "K6313_Best"), QT_TRANSLATE_NOOP("faceosd", "K6314_Good"), QT_TRANSLATE_NOOP("faceosd", "K6315_Lowest")};

} // namespace

faceosd::faceosd(QWidget *parent) : ChannelPage(parent)
{
    // Sets the object name and returns the widget as its own type, so each assignment below keeps
    // the concrete pointer type.
    const auto make = [this](auto *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    m_channels = make(new QComboBox(this), "comboBoxChannel");
    m_prefix = make(new QComboBox(this), "comboBoxPicturePrefix");
    m_customPrefix = make(new QLineEdit(this), "lineEditCustomPrefix");
    m_deviceNoShown = make(new QCheckBox(this), "checkBoxDeviceNo");
    m_deviceNo = make(new QLineEdit(this), "lineEditDeviceNo");
    m_monitorShown = make(new QCheckBox(this), "checkBoxMonitor");
    m_monitor = make(new QLineEdit(this), "lineEditMonitor");
    m_snapTimeShown = make(new QCheckBox(this), "checkBoxSnapTime");
    m_upload = make(new QComboBox(this), "comboBoxUploadMode");
    m_quality = make(new QComboBox(this), "comboBoxQuality");
    m_statisticsShown = make(new QCheckBox(this), "checkBoxStatistics");
    m_count = make(new QLabel(this), "labelSnapCount");
    m_zero = make(new QPushButton(this), "btnZero");
    m_note = make(new QLabel(this), "labelNote");
    m_save = make(new QPushButton(this), "btnSave");
    m_refresh = make(new QPushButton(this), "btnFresh");
    m_prefixTip = make(new QLabel(this), "labelPrefixTip");
    m_prefixTip->setWordWrap(true);
    // Each label gets its field as buddy, so the label's mnemonic moves focus to that field.
    const auto label = [this](QWidget *buddy) {
        auto *l = new QLabel(this);
        l->setBuddy(buddy);
        return l;
    };
    m_channelLabel = label(m_channels);
    m_prefixLabel = label(m_prefix);
    m_customLabel = label(m_customPrefix);
    m_deviceNoLabel = label(m_deviceNo);
    m_monitorLabel = label(m_monitor);
    m_uploadLabel = label(m_upload);
    m_qualityLabel = label(m_quality);
    m_countLabel = new QLabel(this);

    auto *grid = new QGridLayout;
    int row = 0;
    // Places up to three widgets on the current row and moves on to the next row. The checkboxes
    // that have no label take column 1 alone, added directly below.
    const auto addRow = [&](QWidget *left, QWidget *middle, QWidget *right = nullptr) {
        grid->addWidget(left, row, 0);
        grid->addWidget(middle, row, 1);
        if (right)
            grid->addWidget(right, row, 2);
        ++row;
    };
    addRow(m_channelLabel, m_channels);
    addRow(m_prefixLabel, m_prefix);
    addRow(m_customLabel, m_customPrefix, m_prefixTip);
    addRow(m_deviceNoLabel, m_deviceNo, m_deviceNoShown);
    addRow(m_monitorLabel, m_monitor, m_monitorShown);
    grid->addWidget(m_snapTimeShown, row++, 1);
    addRow(m_uploadLabel, m_upload);
    addRow(m_qualityLabel, m_quality);
    grid->addWidget(m_statisticsShown, row++, 1);
    addRow(m_countLabel, m_count, m_zero);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);

    // fillLists runs before the bindings, so each bound combo box already holds its items.
    fillLists();
    setObject<O>(ZR_CGI_GET_FACE_OVERLAY, ZR_CGI_SET_FACE_OVERLAY);
    // Each bind pairs a widget with a getter and setter of the record. The custom prefix text is
    // bounded by MaxCustomPrefixBytes, and the other two texts by MaxTextBytes.
    bind(m_prefix, &O::GetPrefixKind, &O::SetPrefixKind);
    bindText(m_customPrefix, &O::GetCustomPrefix, &O::SetCustomPrefix, O::MaxCustomPrefixBytes);
    bind(m_deviceNoShown, &O::GetDeviceNoShown, &O::SetDeviceNoShown);
    bindText(m_deviceNo, &O::GetDeviceNo, &O::SetDeviceNo, O::MaxTextBytes);
    bind(m_monitorShown, &O::GetMonitorShown, &O::SetMonitorShown);
    bindText(m_monitor, &O::GetMonitorInfo, &O::SetMonitorInfo, O::MaxTextBytes);
    bind(m_snapTimeShown, &O::GetSnapTimeShown, &O::SetSnapTimeShown);
    bind(m_upload, &O::GetUploadMode, &O::SetUploadMode);
    bind(m_quality, &O::GetQuality, &O::SetQuality);
    bind(m_statisticsShown, &O::GetStatisticsShown, &O::SetStatisticsShown);
    setPageWidgets(m_note, m_save, m_refresh);
    // Only the channel combo box is passed; the page has no widgets for the other two arguments.
    setChannelWidgets(m_channels, nullptr, nullptr);
    connect(m_prefix, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &faceosd::on_comboBoxPicturePrefix_currentIndexChanged);
    connect(m_zero, &QPushButton::clicked, this, &faceosd::on_btnZero_pressed);
    retranslate();
}

faceosd::~faceosd() = default;

void faceosd::fillLists()
{
    // Clearing a combo box would reset its index and emit index changes. Signals are therefore
    // blocked and the earlier index is restored, so a language change neither moves the selection
    // nor runs the prefix slot. Each item's data is its position, the value bound to the record.
    const auto fill = [](QComboBox *combo, const char *const *texts, int count) {
        const int index = combo->currentIndex();
        const bool blocked = combo->blockSignals(true);
        combo->clear();
        for (int i = 0; i < count; ++i)
            combo->addItem(tr(texts[i]), i);
        combo->setCurrentIndex(index);
        combo->blockSignals(blocked);
    };
    fill(m_prefix, kPrefixes, int(std::size(kPrefixes)));
    fill(m_upload, kUploadModes, int(std::size(kUploadModes)));
    fill(m_quality, kQualities, int(std::size(kQualities)));
}

QString faceosd::prefixRule()
{
    // Fills the rule text with the custom prefix's byte limit; both the tip and the invalid-prefix
    // note use it.
    return withValues(tr("K9916_CustomPrefixRule"), {QString::number(O::MaxCustomPrefixBytes)});
}

void faceosd::retranslate()
{
    // The lists are refilled first so their item texts follow the new language.
    fillLists();
    m_channelLabel->setText(tr("K0478_Channel"));
    m_prefixLabel->setText(tr("K9915_PicturePrefix"));
    m_customLabel->setText(tr("K6979_CustomPrefix"));
    m_prefixTip->setText(tr("K6994_CustomPrefixTip") + QLatin1Char(' ') + prefixRule());
    m_deviceNoLabel->setText(tr("K6984_DeviceNO."));
    m_deviceNoShown->setText(tr("K9917_ShowOnPicture"));
    m_monitorLabel->setText(tr("K6983_MontiorPointParam"));
    m_monitorShown->setText(tr("K9917_ShowOnPicture"));
    m_snapTimeShown->setText(tr("K6997_CaptureTime"));
    m_uploadLabel->setText(tr("K6981_PictureUploadMode"));
    m_qualityLabel->setText(tr("K6364_Quality"));
    m_statisticsShown->setText(tr("K6998_OSDStatistical"));
    m_countLabel->setText(tr("K9918_SnapshotCount"));
    m_zero->setText(tr("K7001_ClearZero"));
    m_save->setText(tr("K0009_Save"));
    m_refresh->setText(tr("K0414_Refresh"));
}

void faceosd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ChannelPage::changeEvent(event);
}

int faceosd::readFromDevice(IZRConfig &fresh)
{
    // The page's record is downcast to the overlay type, and the device fills it for the current
    // channel.
    auto *record = zrconfig_cast<O>(&fresh);
    return m_cgi.run(loginInfo(),
                     [&](ZRHandle cgi) { return ZRCGIConfigGetFaceDetectionOverlay(cgi, currentChannel(), record); });
}

int faceosd::writeToDevice(IZRConfig &sent)
{
    const auto *record = zrconfig_cast<O>(&sent);
    return m_cgi.run(loginInfo(),
                     [&](ZRHandle cgi) { return ZRCGIConfigSetFaceDetectionOverlay(cgi, currentChannel(), record); });
}

void faceosd::fillChannels()
{
    ChannelList::fill(channelCombo(), session());
}

void faceosd::afterFill(const IZRConfig &cfg)
{
    const auto &overlay = static_cast<const O &>(cfg);
    // The snapshot count is shown from the loaded record but is not bound, so a save does not take
    // it from the label.
    m_count->setText(QString::number(overlay.GetSnapCount()));
    // The prefix kind just loaded decides whether the custom prefix field is enabled.
    on_comboBoxPicturePrefix_currentIndexChanged(m_prefix->currentIndex());
}

void faceosd::on_comboBoxPicturePrefix_currentIndexChanged(int)
{
    // The save button's enabled state is taken as the editing state. The field is editable only
    // when that state holds and the chosen kind is custom.
    m_customPrefix->setEnabled(m_save->isEnabled() && m_prefix->currentData().toInt() == O::PrefixCustom);
}

void faceosd::setEditing(bool enabled)
{
    ChannelPage::setEditing(enabled);
    // Clearing the count follows the editing state. The custom field is rechecked because its
    // state reads the save button, which the base call may have changed.
    m_zero->setEnabled(enabled);
    on_comboBoxPicturePrefix_currentIndexChanged(m_prefix->currentIndex());
}

bool faceosd::collectExtra(IZRConfig &cfg)
{
    // The prefix becomes part of the device's file names: only a prefix it can take is sent.
    const auto &overlay = static_cast<const O &>(cfg);
    // Only a custom kind is checked; with any other kind the custom text goes unchecked.
    if (overlay.GetPrefixKind() == O::PrefixCustom && !O::prefixValid(overlay.GetCustomPrefix())) {
        // On a bad prefix the note names the field and repeats the rule, focus moves to the field,
        // and returning false stops the save.
        showNote(noteLabel(), withValues(tr("K9919_CustomPrefixInvalid"), {fieldName(m_customPrefix), prefixRule()}));
        m_customPrefix->setFocus();
        return false;
    }
    return true;
}

void faceosd::on_btnZero_pressed()
{
    // Nothing happens before a record is loaded, or when the operator declines the question.
    if (!object() || !askToConfirm(tr("K9920_ClearSnapshotCountTip"), tr("K7001_ClearZero")))
        return;
    // The device's settings as loaded go back with the clear flag: unsaved edits stay on the page.
    O clear = loaded<O>();
    clear.SetClear(true);
    const int rc = m_cgi.run(loginInfo(), [&](ZRHandle cgi) {
        return ZRCGIConfigSetFaceDetectionOverlay(cgi, currentChannel(), &clear);
    });
    if (rc != ZR_OK) {
        showNote(noteLabel(), tr("K9921_ClearFailed"));
        return;
    }
    // After success the loaded copy's count is set to 0 to match the device, so the label and the
    // loaded record agree without a reload.
    loaded<O>().SetSnapCount(0);
    m_count->setText(QStringLiteral("0"));
    showNote(noteLabel(), tr("K9922_SnapshotCountCleared"));
}
