/*
 * Edits the horizontal and vertical crop offsets of a recorder's analog channels. The record holds
 * one entry per channel. entryField reads the entry of shownChannel and writes one value into
 * every channel that targets returns, so "All" saves the first channel's shown values into all
 * analog channels. pairEdit and eventFilter keep a number edit next to each slider. afterFill
 * hides the controls when no analog channel exists, and collectExtra refuses a save when a target
 * has no entry.
 */
#include "pages/channel/channelCropCfg.h"

#include "sdk/ZRCommands.h"
#include "sdk/config/CZRCropCfg.h"
#include "ui_channelCropCfg.h"

#include <QEvent>
#include <QIntValidator>

namespace {

// Null when cfg is no crop record or when the channel has no entry.
const CZRChannelCropCfg *entryOf(const IZRConfig &cfg, int channel)
{
    const auto *crop = zrconfig_cast<CZRCropCfg>(&cfg);
    return crop ? crop->GetChannelCropCfgByChannelNo(channel) : nullptr;
}

} // namespace

channelCropCfg::channelCropCfg(QWidget *parent)
    : ChannelPage(parent), m_ui(std::make_unique<Ui::channelCropCfg>())
{
    m_ui->setupUi(this);
    using E = CZRChannelCropCfg;
    setObject<CZRCropCfg>(ZR_CMD_GET_CROPCFG, ZR_CMD_SET_CROPCFG);
    bindSlider(m_ui->hs_horizontal, entryField(&E::GetHorizontal, &E::SetHorizontal), E::HorizontalRange);
    bindSlider(m_ui->hs_vertical, entryField(&E::GetVertical, &E::SetVertical), E::VerticalRange);
    pairEdit(m_ui->hs_horizontal, m_ui->le_horizontal);
    pairEdit(m_ui->hs_vertical, m_ui->le_vertical);
    nameEdits();
    setPageWidgets(m_ui->labelNote, m_ui->btn_save, m_ui->btn_refresh);
    setChannelWidgets(m_ui->cb_channels, nullptr, nullptr);
}

channelCropCfg::~channelCropCfg() = default;

FieldAccess channelCropCfg::entryField(int (CZRChannelCropCfg::*get)() const, void (CZRChannelCropCfg::*set)(const int &))
{
    // The getter reads the one channel the sliders show. The setter below writes each target and
    // skips a channel without an entry.
    return FieldAccess{[this, get](const IZRConfig &cfg) {
                           const CZRChannelCropCfg *e = entryOf(cfg, shownChannel());
                           return e ? QVariant((e->*get)()) : QVariant();
                       },
                       [this, set](IZRConfig &cfg, const QVariant &v) {
                           auto *crop = zrconfig_cast<CZRCropCfg>(&cfg);
                           for (int channel : targets())
                               if (CZRChannelCropCfg *e = crop ? crop->GetChannelCropCfgByChannelNo(channel) : nullptr)
                                   (e->*set)(v.toInt());
                       }};
}

void channelCropCfg::pairEdit(QSlider *slider, QLineEdit *edit)
{
    // Three digits may be typed, so that a number above the range is seen and then refused.
    edit->setValidator(new QIntValidator(0, 999, edit));
    // Starts equal to the slider; the valueChanged connection keeps it so afterwards.
    edit->setText(QString::number(slider->value()));
    connect(slider, &QSlider::valueChanged, edit, [edit](int v) { edit->setText(QString::number(v)); });
    // Watched for focus-out, where eventFilter restores a text the validator does not accept.
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::editingFinished, slider, [slider, edit] {
        bool ok = false;
        const int typed = edit->text().toInt(&ok);
        // The slider's own range decides. For example, with a range of 0..100 a typed 150 passes
        // the validator but is put back to the slider's value here.
        if (ok && typed >= slider->minimum() && typed <= slider->maximum())
            slider->setValue(typed);
        else
            edit->setText(QString::number(slider->value())); // not kept: the pending value stays
    });
}

bool channelCropCfg::eventFilter(QObject *watched, QEvent *event)
{
    // An edit left empty shows the pending value again.
    if (event->type() == QEvent::FocusOut)
        for (auto pair : {qMakePair(m_ui->le_horizontal, m_ui->hs_horizontal), qMakePair(m_ui->le_vertical, m_ui->hs_vertical)})
            if (watched == pair.first && !pair.first->hasAcceptableInput())
                pair.first->setText(QString::number(pair.second->value()));
    return ChannelPage::eventFilter(watched, event);
}

void channelCropCfg::nameEdits()
{
    m_ui->le_horizontal->setAccessibleName(m_ui->label_horizontal->text());
    m_ui->le_vertical->setAccessibleName(m_ui->label_vertical->text());
}

void channelCropCfg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // retranslateUi does not know the "All" item added in code, so it is found by its data and
        // renamed.
        const int all = channelCombo()->findData(CZRCropCfg::AllChannels);
        if (all >= 0)
            channelCombo()->setItemText(all, tr("K0019_All"));
        nameEdits();
    }
    ChannelPage::changeEvent(event);
}

int channelCropCfg::analogChannelCount() const
{
    int analog = 0;
    // Only the first MaxChannels channels are counted, even when the session reports more.
    for (int c = 0; c < qMin(session().channelCount(), int(CZRCropCfg::MaxChannels)); ++c)
        analog += session().isAnalogChannel(c) ? 1 : 0;
    return analog;
}

void channelCropCfg::fillChannels()
{
    // Only analog inputs can be cropped; "All" addresses every one of them.
    addNumberedItems(analogChannelCount());
    // The "All" item follows the numbered items 0..n-1 and carries AllChannels as its data instead
    // of a channel index.
    channelCombo()->addItem(tr("K0019_All"), CZRCropCfg::AllChannels);
}

int channelCropCfg::shownChannel() const
{
    // With "All" the first analog channel stands for them.
    return currentChannel() == CZRCropCfg::AllChannels ? 0 : currentChannel();
}

QVector<int> channelCropCfg::targets() const
{
    if (currentChannel() != CZRCropCfg::AllChannels)
        return {currentChannel()};
    // For example, three analog channels with "All" give {0, 1, 2}.
    QVector<int> all;
    for (int c = 0; c < analogChannelCount(); ++c)
        all << c;
    return all;
}

bool channelCropCfg::editable(const IZRConfig &cfg) const
{
    const QVector<int> channels = targets();
    // Empty when "All" is chosen and there is no analog channel, so nothing can be edited.
    if (channels.isEmpty())
        return false;
    for (int c : channels)
        if (!entryOf(cfg, c))
            return false;
    return true;
}

void channelCropCfg::afterFill(const IZRConfig &cfg)
{
    // The fill moved the sliders quietly: their edits follow here.
    m_ui->le_horizontal->setText(QString::number(m_ui->hs_horizontal->value()));
    m_ui->le_vertical->setText(QString::number(m_ui->hs_vertical->value()));
    // Without an analog channel there is nothing to show a value of.
    const bool analog = analogChannelCount() > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->label_horizontal, m_ui->hs_horizontal, m_ui->le_horizontal,
                                                       m_ui->label_vertical, m_ui->hs_vertical, m_ui->le_vertical})
        w->setVisible(analog);
    if (!analog)
        showNote(noteLabel(), tr("K9531_NoAnalogChannel"));
    else if (!editable(cfg))
        showNote(noteLabel(), tr("K9111_LoadFailed"));
}

bool channelCropCfg::collectExtra(IZRConfig &cfg)
{
    // Every channel the save addresses needs its record; without one nothing is sent.
    if (!editable(cfg)) {
        showNote(noteLabel(), saveFailedText());
        return false;
    }
    // The record is sent with the chosen channel, which is AllChannels when "All" is chosen.
    cfg.SetChannel(currentChannel());
    return true;
}
