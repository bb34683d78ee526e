#pragma once

#include "sdk/config/CZRChannelAudioCfg.h"
#include "shell/ChannelPage.h"

#include <memory>

namespace Ui {
class audioConfig;
}

// The audio of each channel: the encoding in use and, for it, the input (line or microphone),
// the input volume and the noise reduction. There is no Save: every change goes to the device
// at once and the note line tells how it went; a change the device refuses goes back to what
// the device holds. What the chosen encoding does not let change is shown disabled.
class audioConfig final : public ChannelPage
{
    Q_OBJECT
public:
    explicit audioConfig(QWidget *parent = nullptr);
    ~audioConfig() override;

    // The record as last read or sent; null before the first good read.
    const CZRChannelAudioCfg *audioCfg() const { return zrconfig_cast<CZRChannelAudioCfg>(object()); }

public slots:
    void on_cb_audioencode_currentIndexChanged(int index);
    void on_cb_audioinput_currentIndexChanged(int index);
    void on_hs_audioinvolume_sliderReleased();
    void on_cb_decreasenoise_toggled(bool checked);
    // Sends what the page shows when it differs from what the device holds.
    void setCurrentAudioCofig();

protected:
    int channelCount() const override;
    void fillChannels() override;
    bool editable(const IZRConfig &cfg) const override;
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A field of the encoding that the record names as the one in use.
    FieldAccess encodeField(QVariant (*get)(const CZRAudioEncode &), void (*set)(CZRAudioEncode &, const QVariant &));
    // Lists the inputs the encoding has.
    void fillInputs(const CZRAudioEncode *encode);
    // Shows the chosen encoding's own values, as the device holds them, beside it.
    void showEncode(int index);
    void volumeChanged();
    void send();

    std::unique_ptr<Ui::audioConfig> m_ui;
    bool m_filling = false;
};
