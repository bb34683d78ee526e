#pragma once

#include "infra/CustomFrame.h"

#include <QVector>

#include <memory>

class ChannelsButton;

namespace Ui {
class selectCopyChannelDlg;
}

// Chooses the channels a page copies its settings to: one check button per channel, eight to a
// row. The source channel is checked and fixed; channels the copy must not reach are disabled.
// Confirm closes with 1, Cancel with 0.
class selectCopyChannelDlg final : public CustomFrame
{
    Q_OBJECT
public:
    explicit selectCopyChannelDlg(int channelCount, QWidget *parent = nullptr);
    ~selectCopyChannelDlg() override;

    int channelCount() const { return m_buttons.size(); }
    int sourceChannel() const { return m_sourceChannel; }

    // Checks channel c's button and disables it (-1 releases the source).
    void setSourceChannel(int c);
    // Unchecks and disables channel c's button.
    void disableChannel(int c);
    // Whether channel c's button is checked (the source's is); false beyond the count.
    bool isChannelSelected(int c) const;
    // The checked channels other than the source, ascending: where the copy goes.
    QVector<int> selectedChannels() const;
    ChannelsButton *channelButton(int c) const;

public slots:
    void onBtnAllClicked();
    void onBtnOk();
    void onBtnCancel();

private:
    std::unique_ptr<Ui::selectCopyChannelDlg> m_ui;
    QVector<ChannelsButton *> m_buttons;
    int m_sourceChannel = -1;
    bool m_all = false;
};
