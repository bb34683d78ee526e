#pragma once

#include "pages/channel/ChannelDrawingPage.h"
#include "sdk/config/CZRChnOSDCfg.h"

#include <QPoint>

#include <memory>

namespace Ui {
class ChannelOSDCfg;
}

// What each channel's camera writes over its picture: the channel name, whether the channel
// title and the time title are shown, and where: the operator drags each title's box on the
// live picture. What the channel does not have, or does not let change, is shown disabled.
class ChannelOSDCfg final : public ChannelDrawingPage
{
    Q_OBJECT
public:
    explicit ChannelOSDCfg(QWidget *parent = nullptr);
    ~ChannelOSDCfg() override;

    // The record as last read or saved; null before the first good read.
    const CZRChnOSDCfg *osdCfg() const { return zrconfig_cast<CZRChnOSDCfg>(object()); }

public slots:
    void on_checkBox_TimeTitle_toggled(bool checked);
    void on_checkBox_ChannelTitle_toggled(bool checked);

protected:
    bool channelEditable(const IZRConfig &cfg) const override;
    void fillDrawing(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool hasPendingEdits() const override;

private:
    // Where a title's box is on the picture now; false when the title has no box to drag.
    bool dragged(CZRChnOSDCfg::Title title, CZRPosition *box) const;
    void showBox(CZRChnOSDCfg::Title title, bool shown);
    // The top-left corner of a title's box on the picture.
    QPoint boxCorner(CZRChnOSDCfg::Title title) const;

    std::unique_ptr<Ui::ChannelOSDCfg> m_ui;
    // Where each title's box stood after the load: a box moved since is a change to save.
    QPoint m_loadedAt[CZRChnOSDCfg::TitleCount];
};
