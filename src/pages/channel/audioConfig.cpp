/*
 * Shows and sends the audio settings of one channel. The record holds a list of encodings and the
 * index of the one in use. The input, volume and noise fields are bound through encodeField, so
 * they read and write only that encoding. beforeFill lists the encodings and inputs before the
 * bound fields are shown, and afterFill brings the volume edit in step and enables what the
 * encoding offers. Every user change goes through setCurrentAudioCofig, which sends only outside a
 * fill; when the device refuses, send refills the page from the held record.
 */
#include "pages/channel/audioConfig.h"

#include "pages/channel/ChannelList.h"
#include "sdk/ZRCommands.h"
#include "ui_audioConfig.h"

#include <QEvent>

namespace {

using Audio = CZRChannelAudioCfg;
using Encode = CZRAudioEncode;

// Compared with session().deviceType(). Only together with kSingleAudioChannelAbility does it
// narrow the channel list.
constexpr int kCameraDeviceType = 101;
// A camera with this ability has its audio on its first channel only.
constexpr int kSingleAudioChannelAbility = 99;

// Returns null when cfg is no audio record or when the index in use lies outside 0..count-1. For
// example, CurEncode 2 with two encodings gives null, and the bound fields then read an invalid
// QVariant.
const Encode *usedEncode(const IZRConfig &cfg)
{
    const auto *audio = zrconfig_cast<Audio>(&cfg);
    if (!audio || audio->GetCurEncode() < 0 || audio->GetCurEncode() >= audio->GetAudioEncodeCount())
        return nullptr;
    return audio->GetAudioEncodeByIndex(audio->GetCurEncode());
}

} // namespace

audioConfig::audioConfig(QWidget *parent)
    : ChannelPage(parent), m_ui(std::make_unique<Ui::audioConfig>())
{
    m_ui->setupUi(this);
    // The get and set commands that load and save fetch and write.
    setObject<Audio>(ZR_CMD_GET_AUDIOCFG, ZR_CMD_SET_AUDIOCFG);
    // The encoding comes first: a send stores the other fields into the encoding it names.
    bind(m_ui->cb_audioencode, &Audio::GetCurEncode, &Audio::SetCurEncode);
    // The next three fields reach their values through encodeField, so they change with the
    // encoding that the record names.
    bindCombo(m_ui->cb_audioinput,
              encodeField([](const Encode &e) { return QVariant(e.GetAudioInput()); },
                          [](Encode &e, const QVariant &v) { e.SetAudioInput(v.toInt()); }));
    bindSlider(m_ui->hs_audioinvolume,
               encodeField([](const Encode &e) { return QVariant(e.GetInputVolume()); },
                           [](Encode &e, const QVariant &v) { e.SetInputVolume(v.toInt()); }),
               Encode::InputVolumeRange);
    bindCheck(m_ui->cb_decreasenoise,
              encodeField([](const Encode &e) { return QVariant(e.GetDecreaseNoise()); },
                          [](Encode &e, const QVariant &v) { e.SetDecreaseNoise(v.toBool()); }));
    // Pairs the number edit with the slider; afterFill refreshes the edit's text after a quiet
    // fill.
    m_ui->hs_audioinvolume->setBoundEdit(m_ui->le_audioinvolume);
    m_ui->le_audioinvolume->setAccessibleName(m_ui->label_audioinvolume->text());
    // The wheel passing over the slider while the page scrolls must not change the volume.
    m_ui->hs_audioinvolume->installEventFilter(this);
    // valueChanged also fires during a drag; volumeChanged decides whether the change goes out
    // now.
    connect(m_ui->hs_audioinvolume, &QSlider::valueChanged, this, &audioConfig::volumeChanged);
    // No Save button is given: changes are sent by the slots below.
    setPageWidgets(m_ui->labelNote, nullptr, m_ui->btn_refresh);
    setChannelWidgets(m_ui->comboBoxChannel, nullptr, nullptr);
}

audioConfig::~audioConfig() = default;

// Wraps a getter and a setter of one encoding field into a FieldAccess. The getter gives an
// invalid QVariant when no encoding is in use. The setter writes nothing in that case, so a value
// shown for a bad index is dropped.
FieldAccess audioConfig::encodeField(QVariant (*get)(const Encode &), void (*set)(Encode &, const QVariant &))
{
    return FieldAccess{[get](const IZRConfig &cfg) {
                           const Encode *e = usedEncode(cfg);
                           return e ? get(*e) : QVariant();
                       },
                       [set](IZRConfig &cfg, const QVariant &v) {
                           auto *audio = zrconfig_cast<Audio>(&cfg);
                           // usedEncode succeeds only when the cast gave an audio record, so audio
                           // is not null inside this branch.
                           if (usedEncode(cfg))
                               set(*audio->GetAudioEncodeByIndex(audio->GetCurEncode()), v);
                       }};
}

int audioConfig::channelCount() const
{
    // Both conditions must hold; on any other device every channel is offered.
    const bool singleChannel = session().deviceType() == kCameraDeviceType
        && session().hasAbility(ZRFUNCTION_OPTIONAL, kSingleAudioChannelAbility);
    // qMin keeps a count of 0 at 0 when the base page reports no channels.
    return singleChannel ? qMin(1, ChannelPage::channelCount()) : ChannelPage::channelCount();
}

void audioConfig::fillChannels()
{
    // The count is only smaller when the single-channel rule applies; then plain numbered items
    // replace the named list.
    if (channelCount() < ChannelPage::channelCount())
        addNumberedItems(channelCount());
    else
        ChannelList::fill(channelCombo(), session()); // a recorder's network channels named as such
}

bool audioConfig::editable(const IZRConfig &cfg) const
{
    const auto *audio = zrconfig_cast<Audio>(&cfg);
    // A record without any encoding has nothing to show or send.
    return audio && audio->GetAudioEncodeCount() > 0;
}

void audioConfig::fillInputs(const Encode *encode)
{
    QComboBox *inputs = m_ui->cb_audioinput;
    // Blocked so that clearing and refilling does not reach on_cb_audioinput_currentIndexChanged
    // and send. The item data is the input value, which the bound combo selects by. A null encode
    // leaves the list empty.
    const QSignalBlocker block(inputs);
    inputs->clear();
    if (encode && encode->GetIsSupportLineIn())
        inputs->addItem(tr("LINEIN"), int(Encode::LineIn));
    if (encode && encode->GetIsSupportMicIn())
        inputs->addItem(tr("MICIN"), int(Encode::MicIn));
}

void audioConfig::beforeFill(const IZRConfig &cfg)
{
    const auto &audio = static_cast<const Audio &>(cfg);
    // Stays true until afterFill, so slots fired while the bound fields are shown send nothing.
    m_filling = true;
    QComboBox *encodes = m_ui->cb_audioencode;
    {
        // Blocked so that the clear does not run on_cb_audioencode_currentIndexChanged. Each item
        // carries its encoding index as data.
        const QSignalBlocker block(encodes);
        encodes->clear();
        for (int i = 0; i < audio.GetAudioEncodeCount(); ++i)
            encodes->addItem(audio.GetAudioEncodeByIndex(i)->GetName().toQString(), i);
    }
    fillInputs(usedEncode(cfg));
}

void audioConfig::afterFill(const IZRConfig &cfg)
{
    // The fill moved the slider quietly: its edit follows here.
    m_ui->le_audioinvolume->setText(QString::number(m_ui->hs_audioinvolume->value()));
    const Encode *e = usedEncode(cfg);
    // Editing needs a held record that has at least one encoding.
    const bool editing = object() && editable(cfg);
    m_ui->cb_audioencode->setEnabled(editing);
    m_ui->cb_audioinput->setEnabled(editing && e && e->Offers(Encode::InputSelectable));
    m_ui->hs_audioinvolume->setSliderAndEditEnabled(editing && e && e->Offers(Encode::VolumeAdjustable));
    m_ui->cb_decreasenoise->setEnabled(editing && e && e->Offers(Encode::NoiseReductionOffered));
    const QString none = tr("K9550_NoAudioEncoding");
    // Only the missing-encoding note is cleared here; a note left by a send stays.
    if (object() && !editable(cfg))
        showNote(noteLabel(), none);
    else if (noteLabel()->text() == none)
        showNote(noteLabel(), QString());
    m_filling = false;
}

void audioConfig::showEncode(int index)
{
    const Audio *held = audioCfg();
    if (!held)
        return;
    // A copy with the chosen index shows that encoding's stored values without changing the held
    // record. isModified can then see the difference in index.
    Audio shown = *held;
    shown.SetCurEncode(index);
    m_filling = true;
    fillInputs(usedEncode(shown));
    // The encoding combo is skipped so that its new choice is not reset to the held index.
    for (const auto &f : boundFields()) {
        if (f->widget() == m_ui->cb_audioencode)
            continue;
        const QSignalBlocker block(f->widget());
        f->show(f->valueIn(shown));
    }
    // Applies the enablement for the chosen encoding and clears m_filling again.
    afterFill(shown);
}

void audioConfig::on_cb_audioencode_currentIndexChanged(int index)
{
    // index is -1 while the list is cleared.
    if (m_filling || index < 0)
        return;
    showEncode(m_ui->cb_audioencode->itemData(index).toInt());
    setCurrentAudioCofig();
}

void audioConfig::on_cb_audioinput_currentIndexChanged(int)
{
    setCurrentAudioCofig();
}

void audioConfig::on_hs_audioinvolume_sliderReleased()
{
    setCurrentAudioCofig();
}

// Holding off during a drag sends the volume once; on_hs_audioinvolume_sliderReleased sends it at
// the end.
void audioConfig::volumeChanged()
{
    // A drag is sent once, when the slider is let go; keys, clicks beside the handle and a
    // number typed into the edit are sent at once.
    if (!m_ui->hs_audioinvolume->isSliderDown())
        setCurrentAudioCofig();
}

void audioConfig::on_cb_decreasenoise_toggled(bool)
{
    setCurrentAudioCofig();
}

void audioConfig::setCurrentAudioCofig()
{
    // Nothing is sent during a fill, before a record is held, or when isModified reports no
    // change.
    if (m_filling || !audioCfg() || !isModified())
        return;
    send();
}

void audioConfig::send()
{
    // Only the fields the encoding lets change are enabled, and only those are written.
    if (save())
        return;
    // The device did not take it: the page shows what the device holds again.
    if (const Audio *held = audioCfg())
        fill(*held);
}

bool audioConfig::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows the wheel event before the slider sees it; other events go to the
    // base class.
    if (watched == m_ui->hs_audioinvolume && event->type() == QEvent::Wheel)
        return true;
    return ChannelPage::eventFilter(watched, event);
}

void audioConfig::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets only the designer's texts. The accessible name and the input items
        // added in code are set again below.
        m_ui->retranslateUi(this);
        m_ui->le_audioinvolume->setAccessibleName(m_ui->label_audioinvolume->text());
        // The items are named again by their data, since the list holds only the inputs the
        // encoding offers.
        for (int i = 0; i < m_ui->cb_audioinput->count(); ++i)
            m_ui->cb_audioinput->setItemText(
                i, m_ui->cb_audioinput->itemData(i).toInt() == Encode::MicIn ? tr("MICIN") : tr("LINEIN"));
    }
    ChannelPage::changeEvent(event);
}
