#pragma once

#include "shell/ChannelPage.h"

#include <memory>

class PTZCommon;

namespace Ui {
class PtzSmartTrack;
}

// Smart object tracking of each dome channel: on or off and for how long it follows an object,
// beside the control panel and the live picture of the chosen channel.
class PtzSmartTrack final : public ChannelPage
{
    Q_OBJECT
public:
    explicit PtzSmartTrack(QWidget *parent = nullptr);
    ~PtzSmartTrack() override;

    PTZCommon *controlPanel() const { return m_ptz; }

protected:
    bool loadExtra() override;
    void beforeFill(const IZRConfig &cfg) override;

private:
    std::unique_ptr<Ui::PtzSmartTrack> m_ui;
    PTZCommon *m_ptz = nullptr;
    BoundField *m_trackTime = nullptr;
};
