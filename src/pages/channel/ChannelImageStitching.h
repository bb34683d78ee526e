#pragma once

#include "shell/CgiSession.h"
#include "shell/ChannelPage.h"

#include <memory>

namespace Ui {
class ChannelImageStitching;
}

// The distance at which a multi-sensor camera joins its pictures into one panorama, per
// channel, within the range the channel reports. A channel with one sensor offers nothing to
// set. The record travels through the device's web interface; the page's web session ends with
// the page.
class ChannelImageStitching final : public ChannelPage
{
    Q_OBJECT
public:
    explicit ChannelImageStitching(QWidget *parent = nullptr);
    ~ChannelImageStitching() override;

protected:
    void fillChannels() override;
    int readFromDevice(IZRConfig &fresh) override;
    int writeToDevice(IZRConfig &sent) override;
    bool editable(const IZRConfig &cfg) const override;
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::ChannelImageStitching> m_ui;
    BoundField *m_distance = nullptr;
    CgiSession m_cgi;
};
