#pragma once

#include "shell/SettingsPage.h"

class QAbstractButton;
class QComboBox;

// A settings page that edits one object per channel: the channel combo (bounded by the
// session's channel count), a reload on every channel change, the live preview of the chosen
// channel, and copy to other channels through the shared dialog. A failed load disables editing
// and copy until a load succeeds.
class ChannelPage : public SettingsPage
{
    Q_OBJECT
public:
    ~ChannelPage() override;

    int currentChannel() const { return m_channel; }

public slots:
    // Asks for target channels and copies the channel's stored settings to them.
    void copyToChannels();

protected:
    explicit ChannelPage(QWidget *parent = nullptr);

    // The channel combo, the host of the live preview (null: no preview) and the copy button
    // (null: no copy). Call after setPageWidgets.
    void setChannelWidgets(QComboBox *channels, QWidget *previewHost, QAbstractButton *copyButton);

    QComboBox *channelCombo() const { return m_channels; }
    // A page whose channels have no picture (ports, kinds) shows no live preview.
    void setPreviewShown(bool shown) { m_preview = shown; }
    // How many channels the page addresses; the session's channel count by default.
    virtual int channelCount() const;
    // Fills the channel combo, item data = channel (or port, or kind): "1".."channelCount()" by
    // default. Runs once, at the first load.
    virtual void fillChannels();
    // Adds items "1".."count" with item data 0..count-1 (a device's count is bounded).
    void addNumberedItems(int count);
    // How many channels copy offers; 0 or 1 hides copy.
    virtual int copyChannelCount() const { return channelCount(); }
    // Channels that cannot take this channel's settings (another kind of channel).
    virtual QVector<int> copyExcluded() const;
    // Puts the copied settings into the object read for target `channel`: every bound field's
    // stored value by default; false fails that channel unwritten.
    virtual bool copyInto(IZRConfig &target, const IZRConfig &source, int channel) const;
    // Tells the operator how a copy to `targets` went: a warning naming the channels in `failed`,
    // else success in the note line.
    virtual void reportCopy(const QVector<int> &targets, const QVector<int> &failed);

    void prepareRead(IZRConfig &cfg) override;
    bool loadExtra() override;
    void setEditing(bool enabled) override;

private:
    void channelChosen(int index);
    void fillChannelsOnce();

    QComboBox *m_channels = nullptr;
    QAbstractButton *m_copy = nullptr;
    bool m_preview = false;
    bool m_channelsFilled = false;
    int m_channel = 0;
};
