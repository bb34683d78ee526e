#pragma once

#include "shell/ChannelPage.h"

#include <QHash>

#include <array>
#include <memory>

class QComboBox;
class QLabel;

namespace Ui {
class channelPTZConfig;
}

// How the recorder talks to the pan-tilt-zoom head of each channel: the link, the control
// protocol, the serial line and the head's address. The serial rows apply to the links that run
// over a serial line and are disabled for the others. Copy carries the settings to channels that
// offer them, the protocol by its name.
class channelPTZConfig final : public ChannelPage
{
    Q_OBJECT
public:
    explicit channelPTZConfig(QWidget *parent = nullptr);
    ~channelPTZConfig() override;

public slots:
    void on_cb_ptztype_currentIndexChanged(int index);

protected:
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    bool copyInto(IZRConfig &target, const IZRConfig &source, int channel) const override;
    void reportCopy(const QVector<int> &targets, const QVector<int> &failed) override;

private:
    struct SerialRow
    {
        QLabel *label;
        QComboBox *combo;
    };
    // Enables the serial rows when the chosen link runs over a serial line.
    void updateSerialRows();

    std::unique_ptr<Ui::channelPTZConfig> m_ui;
    // Baud rate, data bits, stop bits and parity, in the record's order of lists.
    std::array<SerialRow, 4> m_serial{};
    // The targets of the running copy that do not offer a setting, with its caption.
    mutable QHash<int, QString> m_copyRefused;
};
