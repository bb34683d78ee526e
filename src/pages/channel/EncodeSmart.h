#pragma once

#include "shell/CgiSession.h"
#include "shell/ChannelPage.h"

#include <memory>
#include <utility>
#include <vector>

class QAbstractButton;

namespace Ui {
class EncodeSmart;
}

// Which one of the demanding functions (face, human body, storage, rotation, intelligent
// analysis, wide dynamic range) a channel's camera runs: the functions the channel offers can be
// chosen, the active one is checked. Another choice takes effect after the device restarts, so
// the page asks first; the record travels through the device's web interface.
class EncodeSmart final : public ChannelPage
{
    Q_OBJECT
public:
    explicit EncodeSmart(QWidget *parent = nullptr);
    ~EncodeSmart() override;

protected:
    void fillChannels() override;
    bool loadExtra() override;
    int readFromDevice(IZRConfig &fresh) override;
    int writeToDevice(IZRConfig &sent) override;
    void afterFill(const IZRConfig &cfg) override;
    bool confirmSave(const IZRConfig &loaded, const IZRConfig &edited, bool *restarts) override;

private:
    void enableChoices(bool enabled);

    std::unique_ptr<Ui::EncodeSmart> m_ui;
    std::vector<std::pair<QAbstractButton *, int>> m_choices;
    CgiSession m_cgi;
};
