/*
 * Binds a channel combo, an optional live preview and an optional copy button to a settings page.
 * The combo is filled once at the first load. Choosing a channel re-aims the preview, sets
 * m_channel and reloads the page through initData, and prepareRead then aims every read at that
 * channel. Copy clones the channel's object once, derives one object per chosen target, fills each
 * through copyInto and reports the failures.
 */
#include "shell/ChannelPage.h"

#include "editors/CopyToChannels.h"
#include "editors/EditorLimits.h"

#include <QAbstractButton>
#include <QComboBox>

ChannelPage::ChannelPage(QWidget *parent)
    : SettingsPage(parent)
{
}

ChannelPage::~ChannelPage() = default;

void ChannelPage::setChannelWidgets(QComboBox *channels, QWidget *previewHost, QAbstractButton *copyButton)
{
    m_channels = channels;
    m_copy = copyButton;
    // A null host leaves m_preview false, so channelChosen never emits notePreview.
    if (previewHost) {
        createPreviewPanel(previewHost);
        m_preview = true;
    }
    if (m_channels)
        connect(m_channels, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ChannelPage::channelChosen);
    if (m_copy)
        connect(m_copy, &QAbstractButton::clicked, this, &ChannelPage::copyToChannels);
}

int ChannelPage::channelCount() const
{
    return session().channelCount();
}

// A channel is excluded when its analog flag differs from the current one; with channels 0 and 1
// analog, 2 and 3 network and m_channel 1, the result is {2, 3}.
QVector<int> ChannelPage::copyExcluded() const
{
    // Analog and network channels never take each other's settings.
    QVector<int> excluded;
    const bool analog = session().isAnalogChannel(m_channel);
    for (int c = 0; c < copyChannelCount(); ++c)
        if (c != m_channel && session().isAnalogChannel(c) != analog)
            excluded << c;
    return excluded;
}

void ChannelPage::fillChannels()
{
    addNumberedItems(channelCount());
}

void ChannelPage::addNumberedItems(int count)
{
    // A negative count adds nothing, and a count above kMaxEditorChannels adds only
    // kMaxEditorChannels items.
    count = qBound(0, count, kMaxEditorChannels);
    for (int c = 0; c < count; ++c)
        m_channels->addItem(QString::number(c + 1), c);
}

void ChannelPage::fillChannelsOnce()
{
    if (m_channelsFilled || !m_channels)
        return;
    // The flag is set before filling, so an override that adds no items is still never run again.
    m_channelsFilled = true;
    // Blocking keeps clear() and the new items from firing channelChosen, which would reload the
    // page while it is already loading.
    const QSignalBlocker block(m_channels);
    m_channels->clear();
    fillChannels();
    if (m_copy)
        m_copy->setVisible(copyChannelCount() > 1);
}

bool ChannelPage::loadExtra()
{
    fillChannelsOnce();
    if (!m_channels)
        return true;
    // The load fails when the current item has no int data, as with an empty combo; m_channel then
    // falls back to 0.
    bool ok = false;
    const int channel = m_channels->currentData().toInt(&ok);
    m_channel = ok ? channel : 0;
    return ok;
}

void ChannelPage::prepareRead(IZRConfig &cfg)
{
    cfg.SetChannel(m_channel);
}

void ChannelPage::channelChosen(int index)
{
    bool ok = false;
    const int channel = m_channels->itemData(index).toInt(&ok);
    if (!ok)
        return;
    // The preview uses the new channel before m_channel changes. m_channel must be set before
    // initData so that prepareRead targets the chosen channel.
    if (m_preview)
        emit notePreview(channel, true);
    m_channel = channel;
    initData();
}

void ChannelPage::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    if (m_copy)
        m_copy->setEnabled(enabled);
}

// The target channel is ignored here; each bound field's value is taken from source and stored
// into target.
bool ChannelPage::copyInto(IZRConfig &target, const IZRConfig &source, int) const
{
    for (const auto &f : boundFields())
        f->storeIn(target, f->valueIn(source));
    return true;
}

void ChannelPage::copyToChannels()
{
    const IZRConfig *source = object();
    // Without a handle or a loaded object there is nothing to copy. An empty choice from the
    // dialog means the operator cancelled.
    if (!deviceHandle() || !source)
        return;
    const QVector<int> targets = CopyToChannels::chooseChannels(this, copyChannelCount(), m_channel, copyExcluded());
    if (targets.isEmpty())
        return;
    // The source is the channel's object as the device holds it (last read or saved).
    std::unique_ptr<IZRConfig> held(source->clone());
    const QVector<int> failed = CopyToChannels::run(
        deviceHandle(), targets, {readCode(), writeCode()},
        [&held](int c) {
            std::unique_ptr<IZRConfig> cfg(held->clone());
            cfg->SetChannel(c);
            return cfg;
        },
        [this, &held](IZRConfig &cfg, int c) { return copyInto(cfg, *held, c); });
    reportCopy(targets, failed);
}

void ChannelPage::reportCopy(const QVector<int> &, const QVector<int> &failed)
{
    // The success text reaches the note line only when reportFailures returns true.
    if (CopyToChannels::reportFailures(this, failed))
        showNote(noteLabel(), saveSucceededText());
}
