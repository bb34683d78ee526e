#pragma once

#include "sdk/config/CZRChannelsState.h"
#include "sdk/config/CZRCodeCfg.h"
#include "shell/ChannelPage.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace Ui {
class codeCfg;
}

// The video and audio encoding of one channel: the main (or alarm) stream on the left, the sub
// (or third) stream on the right. Every list is derived from what the device offers for the
// channel, so the page never offers a combination the device would refuse. A size of another
// group restarts the device and is asked first; copy adapts the settings to each target's
// encoder; Default restores the device's encoding settings.
class codeCfg final : public ChannelPage
{
    Q_OBJECT
public:
    explicit codeCfg(QWidget *parent = nullptr);
    ~codeCfg() override;

    // Puts the source channel's encoding into a target channel's, within what the target offers.
    // A main size of another group is not applied (MainSizeKept); a target whose other streams
    // could only follow the new main size into another group is left as it is (Blocked).
    enum AdaptResult { Adapted = 0, MainSizeKept = 1, Blocked = 2 };
    static int adaptTo(CZRChnCodeCfg &target, const CZRChnCodeCfg &source);

protected:
    bool loadExtra() override;
    bool editable(const IZRConfig &cfg) const override;
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool confirmSave(const IZRConfig &loaded, const IZRConfig &edited, bool *restarts) override;
    int writeExtra(const IZRConfig &cfg) override;
    void setEditing(bool enabled) override;
    int copyChannelCount() const override;
    QVector<int> copyExcluded() const override;
    // The channel reports itself connected (command 90).
    bool isConnected(int channel) const;
    void changeEvent(QEvent *event) override;

private:
    // One stream column's widgets and the stream it shows.
    struct Column
    {
        bool left = true;
        int stream = ZR_STREAM_MAIN;
        QComboBox *streamType, *codec, *profile, *resolution, *fps, *brc, *quality, *rateMode, *rate;
        QCheckBox *video, *audio, *plus;
        QLineEdit *typed, *gop;
        QLabel *typedRange, *qualityRange, *gopRange;
        QStackedWidget *rateStack;
        BoundField *gopField = nullptr;
        bool rateTouched = false; // the operator chose a quality or bit rate (or what they depend on)
    };

    void bindColumn(Column &col);
    void connectColumn(Column &col);
    const CZRChnCodeCfg &chn() const;
    const CZRStreamCfg &storedStream(const Column &col) const;
    // The table the column's bit rates come from: the alarm stream uses the main stream's.
    int tableStream(const Column &col) const { return col.stream == ZR_STREAM_ALARM ? ZR_STREAM_MAIN : col.stream; }

    void fillStreamTypes();
    void fillColumn(Column &col, const CZRStreamCfg &st);
    void fillProfiles(Column &col, int codec, int profile);
    void fillResolutions(Column &col, const CZRSize &select);
    void fillFrameRates(Column &col, int fps);
    void fillRates(Column &col, int nearBitrate);
    void showQualityRange(Column &col);
    void showTypedRange(Column &col);
    void applyRules(Column &col);
    QVector<CZREncodeResolution> resolutionsFor(const Column &col) const;
    CZRSize shownSize(const Column &col) const;
    int shownFps(const Column &col) const;
    int shownCodec(const Column &col) const;
    bool customMode(const Column &col) const;
    bool alarmOfIpChannel(int stream) const;
    bool collectRate(Column &col, CZRStreamCfg &st);

    void streamTypeChosen(Column &col);
    void codecChosen(Column &col);
    void resolutionChosen(Column &col);
    void frameRateChosen(Column &col);
    void brcChosen(Column &col);
    void qualityChosen(Column &col);
    void rateChosen(Column &col);
    void rateModeChosen(Column &col);
    void plusToggled(Column &col);

    void copyClicked();
    void defaultClicked();
    void readCoaxAudio();
    bool ensureCgi();

    std::unique_ptr<Ui::codeCfg> m_ui;
    Column m_left, m_right;
    bool m_loading = false;
    bool m_pageShown = true;
    bool m_online = false;
    CZRChannelsState m_states;
    bool m_statesRead = false;
    bool m_restarting = false;
    ZRHandle m_cgi = 0;
    CZRCoaxAudio m_coax;
};
