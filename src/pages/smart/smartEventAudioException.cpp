/*
 * Builds the audio exception page: three switches, rise and drop sensitivities and a threshold,
 * each level a slider bound to a line edit, plus a live level curve fed by a SurveillanceThread.
 * The thread gets its handle from the page's deviceHandle, and its samples reach the curve through
 * a queued connection. showKind fills the controls from an event, points the thread at the current
 * channel and starts polling. Edits go into the base page's edited event through switchesChanged
 * and applyLevel, and collectKind rereads every control before a save. The destructor stops the
 * poll while the page is still whole.
 */
#include "pages/smart/smartEventAudioException.h"

#include "infra/ZRSliderWithEdit.h"
#include "pages/smart/SurveillanceThread.h"
#include "sdk/ZRCommands.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The spec pairs the audio-exception kind with its get and set commands; smartEventRulePage reads
// the -1 and the flags.
smartEventAudioException::smartEventAudioException(QWidget *parent)
    : smartEventRulePage({CZRSmartEventBase::AudioException, ZR_CMD_GET_SMART_AUDIOEXCEPTION,
                          ZR_CMD_SET_SMART_AUDIOEXCEPTION, -1, SmartKindSpec::OneRule | SmartKindSpec::NoSensitivity},
                         parent)
{
    m_input = new QCheckBox(this);
    m_input->setObjectName(QStringLiteral("checkBox_audioInException"));
    m_rise = new QCheckBox(this);
    m_rise->setObjectName(QStringLiteral("checkBox_audioUp"));
    m_drop = new QCheckBox(this);
    m_drop->setObjectName(QStringLiteral("checkBox_audioDown"));
    m_riseLevel = makeLevel("hs_sensitive_up", "lineEdit_sensitive_up");
    m_dropLevel = makeLevel("hs_sensitive_down", "lineEdit_sensitive_down");
    m_threshold = makeLevel("hs_sensitive_thr", "lineEdit_sensitive_thr");
    m_thresholdLabel = new QLabel(this);
    // The label's buddy is the threshold edit, so the label's mnemonic moves focus there.
    m_thresholdLabel->setBuddy(m_threshold.edit);
    m_curve = new SurveillanceWidget(this);
    m_curve->setObjectName(QStringLiteral("widget_surveillance"));
    // The thread calls this lambda on every poll from its own thread to learn the page's current
    // handle.
    m_thread = new SurveillanceThread([this] { return deviceHandle(); }, this);

    auto *grid = new QGridLayout;
    grid->addWidget(m_input, 0, 0, 1, 3);
    grid->addWidget(m_rise, 1, 0);
    grid->addWidget(m_riseLevel.slider, 1, 1);
    grid->addWidget(m_riseLevel.edit, 1, 2);
    grid->addWidget(m_drop, 2, 0);
    grid->addWidget(m_dropLevel.slider, 2, 1);
    grid->addWidget(m_dropLevel.edit, 2, 2);
    grid->addWidget(m_thresholdLabel, 3, 0);
    grid->addWidget(m_threshold.slider, 3, 1);
    grid->addWidget(m_threshold.edit, 3, 2);
    grid->addWidget(m_curve, 4, 0, 1, 3);
    kindArea()->addLayout(grid);

    // clicked fires on the operator's clicks only, so setChecked in showKind does not store
    // anything.
    for (QCheckBox *box : {m_input, m_rise, m_drop})
        connect(box, &QCheckBox::clicked, this, &smartEventAudioException::switchesChanged);
    // A slider stores its level when released, and an edit stores it when editing finishes;
    // dragging alone stores nothing.
    connect(m_riseLevel.slider, SIGNAL(sliderReleased()), this, SLOT(Refresh_audioUp_sensitive_slider()));
    connect(m_riseLevel.edit, &QLineEdit::editingFinished, this,
            &smartEventAudioException::Refresh_audioUp_sensitive_slider);
    connect(m_dropLevel.slider, SIGNAL(sliderReleased()), this, SLOT(Refresh_audioDown_sensitive_slider()));
    connect(m_dropLevel.edit, &QLineEdit::editingFinished, this,
            &smartEventAudioException::Refresh_audioDown_sensitive_slider);
    connect(m_threshold.slider, SIGNAL(sliderReleased()), this, SLOT(Refresh_audio_thr_slider()));
    // The threshold edit goes through sensitive_thr_change, which also moves the slider to the
    // stored value.
    connect(m_threshold.edit, SIGNAL(editingFinished()), this, SLOT(sensitive_thr_change()));
    // The curve gets its own copy of the samples on the GUI thread.
    connect(m_thread, &SurveillanceThread::data_refresh, m_curve, &SurveillanceWidget::refresh_widget,
            Qt::QueuedConnection);
    // The texts are set once here and again on each LanguageChange.
    retranslateKind();
}

smartEventAudioException::~smartEventAudioException()
{
    // The poll ends before the page and its handle go.
    m_thread->stopPolling();
}

smartEventAudioException::Level smartEventAudioException::makeLevel(const char *name, const char *editName)
{
    // Both widgets are parented to the page, which owns them.
    Level l{new ZRSliderWithEdit(this), new QLineEdit(this)};
    l.slider->setObjectName(QLatin1String(name));
    l.slider->setOrientation(Qt::Horizontal);
    l.edit->setObjectName(QLatin1String(editName));
    l.edit->setMaximumWidth(50);
    l.slider->setBoundEdit(l.edit);
    return l;
}

void smartEventAudioException::retranslateKind()
{
    m_input->setText(tr("K6712_AbnormalAudioInput"));
    m_rise->setText(tr("K6713_StrongSoundIntensity"));
    m_drop->setText(tr("K6715_SoundIntensityDroppedSharply"));
    m_thresholdLabel->setText(tr("K6714_SoundIntensityThreshold"));
    // The level fields are named after their switches.
    m_riseLevel.edit->setAccessibleName(m_rise->text());
    m_riseLevel.slider->setAccessibleName(m_rise->text());
    m_dropLevel.edit->setAccessibleName(m_drop->text());
    m_dropLevel.slider->setAccessibleName(m_drop->text());
    m_threshold.slider->setAccessibleName(m_thresholdLabel->text());
}

void smartEventAudioException::changeEvent(QEvent *event)
{
    // After the texts are refreshed the event still goes to the base class for its own handling.
    if (event->type() == QEvent::LanguageChange)
        retranslateKind();
    smartEventRulePage::changeEvent(event);
}

void smartEventAudioException::showLevel(const Level &l, const CZRSmartLevel &value)
{
    // The upper bound is raised to min when the device reports a max below min, so the range is
    // never inverted.
    l.slider->setRange(value.min, std::max(value.min, value.max));
    // The blocker keeps setValue's signals from going out while a loaded value is only being
    // shown.
    const QSignalBlocker block(l.slider);
    l.slider->setValue(value.value);
    // The edit shows the slider's value, which QSlider has clamped into its range, so an
    // out-of-range device value appears clamped.
    l.edit->setText(QString::number(l.slider->value()));
}

bool smartEventAudioException::takeLevel(const Level &l, CZRSmartLevel &value) const
{
    bool ok = false;
    // Text that does not parse, such as an empty field or "12a", falls back to the slider's value.
    const int typed = l.edit->text().trimmed().toInt(&ok);
    const int v = ok ? typed : l.slider->value();
    // A value outside the device's range is not stored.
    if (!value.contains(v))
        return false;
    // Only value is replaced; min and max stay as the device reported them.
    value.value = v;
    return true;
}

void smartEventAudioException::showKind(const CZRSmartEventBase &event)
{
    m_input->setChecked(event.GetAudioInputException());
    m_rise->setChecked(event.GetAudioRiseEnable());
    m_drop->setChecked(event.GetAudioDropEnable());
    showLevel(m_riseLevel, event.GetAudioRise());
    showLevel(m_dropLevel, event.GetAudioDrop());
    showLevel(m_threshold, event.GetAudioThreshold());
    // The curve's threshold line uses the same range the slider was given.
    m_curve->setThreshold(event.GetAudioThreshold().value, event.GetAudioThreshold().min, event.GetAudioThreshold().max);
    // The curve follows the channel shown.
    m_thread->setChannel(currentChannel());
    // The curve gets the thread's samples at once instead of waiting for the next poll; setChannel
    // has emptied them if the channel changed.
    m_curve->refresh_widget(m_thread->samples());
    // startPolling returns early while a loop is running, so showing another event keeps one loop
    // and its first handle.
    m_thread->startPolling();
}

void smartEventAudioException::setKindEditing(bool enabled)
{
    // The curve is left out, so it keeps updating while editing is off.
    for (QWidget *w : std::initializer_list<QWidget *>{m_input, m_rise, m_drop, m_riseLevel.slider, m_riseLevel.edit,
                                                       m_dropLevel.slider, m_dropLevel.edit, m_threshold.slider,
                                                       m_threshold.edit})
        w->setEnabled(enabled);
}

void smartEventAudioException::switchesChanged()
{
    CZRSmartEventBase *e = editedEvent();
    // With no edited event loaded, the click is not stored.
    if (!e)
        return;
    e->SetAudioInputException(m_input->isChecked());
    e->SetAudioRiseEnable(m_rise->isChecked());
    e->SetAudioDropEnable(m_drop->isChecked());
    updateModified();
}

// Member-function pointers let the three levels share one routine.
bool smartEventAudioException::applyLevel(const Level &l, const CZRSmartLevel &(CZRSmartEventBase::*get)() const,
                                          void (CZRSmartEventBase::*set)(const CZRSmartLevel &))
{
    CZRSmartEventBase *e = editedEvent();
    if (!e)
        return false;
    // The level is copied so min and max are kept, and nothing is written back when takeLevel
    // refuses the value.
    CZRSmartLevel level = (e->*get)();
    if (!takeLevel(l, level))
        return false;
    (e->*set)(level);
    updateModified();
    return true;
}

void smartEventAudioException::Refresh_audioUp_sensitive_slider()
{
    applyLevel(m_riseLevel, &CZRSmartEventBase::GetAudioRise, &CZRSmartEventBase::SetAudioRise);
}

void smartEventAudioException::Refresh_audioDown_sensitive_slider()
{
    applyLevel(m_dropLevel, &CZRSmartEventBase::GetAudioDrop, &CZRSmartEventBase::SetAudioDrop);
}

void smartEventAudioException::Refresh_audio_thr_slider()
{
    if (!applyLevel(m_threshold, &CZRSmartEventBase::GetAudioThreshold, &CZRSmartEventBase::SetAudioThreshold))
        return;
    // editedEvent is not null here, because applyLevel returns true only after it found an event.
    const CZRSmartLevel &level = editedEvent()->GetAudioThreshold();
    m_curve->setThreshold(level.value, level.min, level.max);
}

void smartEventAudioException::sensitive_thr_change()
{
    // A typed threshold moves the slider and the line.
    Refresh_audio_thr_slider();
    // The slider follows the stored threshold, so a typed value that was refused puts the slider
    // back on the last stored one.
    if (const CZRSmartEventBase *e = editedEvent()) {
        const QSignalBlocker block(m_threshold.slider);
        m_threshold.slider->setValue(e->GetAudioThreshold().value);
    }
}

void smartEventAudioException::Start_or_stop_thread()
{
    // polling reads m_run, so a loop that ended by itself counts as stopped and is started again
    // with a fresh handle.
    if (m_thread->polling())
        m_thread->stopPolling();
    else
        m_thread->startPolling();
}

bool smartEventAudioException::collectKind(CZRSmartEventBase &event)
{
    // The values go into the base page's edited event, not into this parameter.
    Q_UNUSED(event);
    // What is typed counts, even in a field not yet left.
    switchesChanged();
    // A level out of range is not stored, and collectKind still returns true.
    Refresh_audioUp_sensitive_slider();
    Refresh_audioDown_sensitive_slider();
    Refresh_audio_thr_slider();
    return true;
}
