/*
 * Edits one channel's fill light: whether it is on, how smart infrared drives it, three brightness
 * levels and the weekly timetable, all held in one CZRIlluminationCfg. The form is built in code,
 * and connectSlotsByName ties the combos and sliders to the on_ slots by object name. m_record
 * holds the last good read and is emptied after a failed one, which locks the editing widgets. A
 * save lays the form over a copy of m_record, writes it with IlluminationCgi, then reads it back.
 */
#include "pages/channel/Illumination.h"

#include "infra/LineEditByLimit.h"
#include "infra/ZRSliderWithEdit.h"
#include "pages/channel/ChannelList.h"
#include "pages/channel/CustomSchedule.h"
#include "sdk/ZRErrors.h"
#include "shell/SettingsPage.h"
#include "shell/TextConversions.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Smart infrared items: data = the stored mode, shown when bit (1 << data) of the mask is set.
const char *const kSmartIrKeys[] = {QT_TRANSLATE_NOOP("Illumination", "K0070_Close"),
                                    QT_TRANSLATE_NOOP("Illumination", "K6337_Auto"),
                                    QT_TRANSLATE_NOOP("Illumination", "K6233_Manual")};

// Makes a 0..100 level slider with a 60-pixel edit bound to it, and returns through row the layout
// holding both for the form. The slider's object name must match its on_..._sliderReleased slot
// for connectSlotsByName.
ZRSliderWithEdit *illuminationSlider(QWidget *parent, const char *name, QHBoxLayout **row)
{
    auto *slider = new ZRSliderWithEdit(parent);
    slider->setObjectName(QLatin1String(name));
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name) + QStringLiteral("_edit"));
    edit->setFixedWidth(60);
    slider->setBoundEdit(edit);
    *row = new QHBoxLayout;
    (*row)->addWidget(slider, 1);
    (*row)->addWidget(edit);
    return slider;
}

} // namespace

Illumination::Illumination(QWidget *parent)
    : CommonWidget(parent), m_channel(new QComboBox(this)), m_fillLightType(new QComboBox(this)),
      m_smartIr(new QComboBox(this)), m_timetable(new CustomSchedule(this)), m_note(new QLabel(this)),
      m_save(new QPushButton(tr("K0009_Save"), this)), m_refresh(new QPushButton(tr("K0414_Refresh"), this)),
      m_default(new QPushButton(tr("ugm_authdisp.DefaultConfig"), this))
{
    // These names are what connectSlotsByName matches; comboBox_Channel, for example, reaches
    // on_comboBox_Channel_currentIndexChanged.
    m_channel->setObjectName(QStringLiteral("comboBox_Channel"));
    m_fillLightType->setObjectName(QStringLiteral("comboBox_FillLightType"));
    m_smartIr->setObjectName(QStringLiteral("comboBox_SmartIR"));
    m_timetable->setObjectName(QStringLiteral("widget_schedule"));
    m_note->setObjectName(QStringLiteral("llabelNote"));
    m_save->setObjectName(QStringLiteral("btn_save"));
    m_refresh->setObjectName(QStringLiteral("btn_refresh"));
    m_default->setObjectName(QStringLiteral("btn_default"));
    // Item data 1 is the on state that showLevels tests for.
    m_fillLightType->addItem(tr("K0070_Close"), 0);
    m_fillLightType->addItem(tr("K7019_Open"), 1);

    auto *form = new QFormLayout;
    form->addRow(tr("K0478_Channel"), m_channel);
    form->addRow(tr("K8048_FillLightType"), m_fillLightType);
    form->addRow(tr("K8049_FillLightMode"), m_smartIr);
    QHBoxLayout *row = nullptr;
    m_highBeam = illuminationSlider(this, "horizontalSlider_SmartIR", &row);
    form->addRow(tr("K8050_Highbeambrightness"), row);
    m_shortBeam = illuminationSlider(this, "hSlider_Shortbeam", &row);
    form->addRow(tr("K8051_Shortlight brig"), row);
    m_third = illuminationSlider(this, "hSlider_Third", &row);
    form->addRow(tr("K8052_PreventExcessiveLightFilling"), row);

    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(m_timetable, 1);
    placeButtonRow(m_note, m_refresh, m_save);
    // Restore Defaults sits with Refresh and Save.
    if (auto *row = findChild<QHBoxLayout *>(QStringLiteral("pageButtonRow")))
        row->insertWidget(1, m_default);

    // Run after every child is created and named, or the name-matched slots would stay
    // unconnected; the buttons are connected by hand below.
    QMetaObject::connectSlotsByName(this);
    connect(m_save, &QPushButton::clicked, this, &Illumination::OnSave);
    connect(m_refresh, &QPushButton::clicked, this, &Illumination::OnFresh);
    connect(m_default, &QPushButton::clicked, this, &Illumination::OnDefault);
    // Nothing can be edited before the first good read.
    setEditing(false);
}

Illumination::~Illumination() = default;

int Illumination::currentChannel() const
{
    // An empty channel list gives channel 0.
    return m_channel->currentData().isValid() ? m_channel->currentData().toInt() : 0;
}

void Illumination::initData()
{
    m_cgi.setLogin(loginInfo());
    if (!m_channelsFilled) {
        m_channelsFilled = true;
        // The channel list is filled only once. m_filling stops the index changes this causes from
        // each starting a read, and the single OnFresh below reads whichever channel ends up
        // selected.
        m_filling = true;
        ChannelList::fill(m_channel, session());
        m_filling = false;
    }
    OnFresh();
}

void Illumination::on_comboBox_Channel_currentIndexChanged(int)
{
    if (!m_filling)
        OnFresh();
}

void Illumination::on_comboBox_FillLightType_currentIndexChanged(int)
{
    showLevels();
}

void Illumination::on_comboBox_SmartIR_currentIndexChanged(int)
{
    showLevels();
}

// The levels matter only with the light on and driven by hand or automatically.
void Illumination::showLevels()
{
    const bool on = m_fillLightType->currentData().toInt() == 1;
    // An empty smart infrared list counts as not driven, as does mode 0, the closed mode.
    const bool driven = m_smartIr->currentData().isValid() && m_smartIr->currentData().toInt() != 0;
    for (ZRSliderWithEdit *s : {m_highBeam, m_shortBeam, m_third})
        s->setSliderAndEditEnabled(m_record.has_value() && on && driven);
}

// The level sliders are saved with the page; releasing one only keeps its value.
void Illumination::on_horizontalSlider_SmartIR_sliderReleased() {}
void Illumination::on_hSlider_Shortbeam_sliderReleased() {}
void Illumination::on_hSlider_Third_sliderReleased() {}

void Illumination::setEditing(bool enabled)
{
    // The channel combo and Refresh are left out of this list, so choosing another channel or
    // retrying a read stays possible.
    for (QWidget *w : std::initializer_list<QWidget *>{m_fillLightType, m_smartIr, m_timetable, m_save, m_default})
        w->setEnabled(enabled);
    showLevels();
}

void Illumination::OnFresh()
{
    const int channel = currentChannel();
    CZRIlluminationCfg cfg(channel);
    if (m_cgi.read(channel, &cfg) != ZR_OK) {
        // The form stays as it was; nothing can be saved until a read succeeds.
        m_record.reset();
        setEditing(false);
        showNote(m_note, tr("K9111_LoadFailed"));
        return;
    }
    m_record = cfg;
    fill(cfg);
    setEditing(true);
    if (m_note->text() == tr("K9111_LoadFailed"))
        m_note->clear();
    // Light periods the timetable cannot show are named; a save keeps them.
    const QStringList unshown = m_timetable->unshownSlices();
    if (!unshown.isEmpty())
        showNote(m_note, withValues(tr("K9711_LightPeriodsKept"), {unshown.join(QStringLiteral(", "))}));
}

void Illumination::fill(const CZRIlluminationCfg &cfg)
{
    m_smartIr->clear();
    // A mask of 5 sets bits 0 and 2, which lists the closed and manual modes with data 0 and 2.
    for (int mode = 0; mode < int(std::size(kSmartIrKeys)); ++mode)
        if (cfg.GetModeMask() & (1 << mode))
            m_smartIr->addItem(tr(kSmartIrKeys[mode]), mode);
    PageForm::selectData(m_smartIr, cfg.GetSmartIrMode());
    PageForm::selectData(m_fillLightType, cfg.GetFillLightType());
    m_highBeam->setValue(cfg.GetHighBeam());
    m_shortBeam->setValue(cfg.GetShortBeam());
    m_third->setValue(cfg.GetPreventOverExposure());
    // setSchedule also fixes the timetable's starting point for isEdited and unshownSlices.
    m_timetable->setSchedule(cfg.Schedule());
    showLevels();
}

bool Illumination::collect(CZRIlluminationCfg &cfg) const
{
    // The fields beside the timetable go with it in the same record; a combo without a choice
    // keeps the stored value.
    int value = cfg.GetSmartIrMode();
    PageForm::readData(m_smartIr, &value);
    cfg.SetSmartIrMode(value);
    value = cfg.GetFillLightType();
    PageForm::readData(m_fillLightType, &value);
    cfg.SetFillLightType(value);
    cfg.SetHighBeam(m_highBeam->value());
    cfg.SetShortBeam(m_shortBeam->value());
    cfg.SetPreventOverExposure(m_third->value());
    // Returns false when some day needs more slices than the device keeps; by then the other
    // fields have already been set.
    return m_timetable->schedule(&cfg.Schedule());
}

bool Illumination::hasUnsavedChanges() const
{
    if (!m_record)
        return false;
    CZRIlluminationCfg now = *m_record;
    // Compared on a copy, so the record stays untouched; a timetable that cannot be collected
    // counts as a change.
    return !collect(now) || now != *m_record;
}

bool Illumination::OnSave()
{
    if (!m_record)
        return false;
    // Built on a copy of the last read, so fields the form does not show go back as the device
    // sent them.
    CZRIlluminationCfg next = *m_record;
    if (!collect(next)) {
        showNote(m_note, tr("K8401_TooManyLightPeriods"));
        return false;
    }
    const int channel = currentChannel();
    if (m_cgi.write(channel, next) != ZR_OK) {
        showNote(m_note, saveFailedText());
        return false;
    }
    showNote(m_note, saveSucceededText());
    // Read back what the device keeps; a failed read-back leaves the saved values shown.
    CZRIlluminationCfg stored(channel);
    if (m_cgi.read(channel, &stored) == ZR_OK) {
        m_record = stored;
        fill(stored);
    } else {
        // Kept as sent, so hasUnsavedChanges compares against the saved values rather than the old
        // read.
        m_record = next;
    }
    return true;
}

void Illumination::OnDefault()
{
    if (!m_record)
        return;
    // Needs a good read first; on success the channel is read again so the defaults show in the
    // form.
    if (m_cgi.restoreDefault(currentChannel()) != ZR_OK) {
        showNote(m_note, saveFailedText());
        return;
    }
    OnFresh();
    // A failed reload has said so already.
    if (m_record)
        showNote(m_note, saveSucceededText());
}
