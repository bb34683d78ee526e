#pragma once

#include "shell/ChannelPage.h"

#include <QVector>

#include <memory>

class CZRChannelCropCfg;
class QLineEdit;
class QSlider;

namespace Ui {
class channelCropCfg;
}

// How far the picture of each analog channel of a recorder is shifted (trimmed) horizontally and
// vertically. "All" shows the first analog channel's values and saves them into every analog
// channel at once.
class channelCropCfg final : public ChannelPage
{
    Q_OBJECT
public:
    explicit channelCropCfg(QWidget *parent = nullptr);
    ~channelCropCfg() override;

protected:
    void fillChannels() override;
    bool editable(const IZRConfig &cfg) const override;
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int analogChannelCount() const;
    // The analog channels a save writes: the chosen one, or every one with "All".
    QVector<int> targets() const;
    // The channel whose values the sliders show.
    int shownChannel() const;
    FieldAccess entryField(int (CZRChannelCropCfg::*get)() const, void (CZRChannelCropCfg::*set)(const int &));
    // Keeps a slider's number edit beside it; a number outside the slider's range is not taken.
    void pairEdit(QSlider *slider, QLineEdit *edit);
    void nameEdits();

    std::unique_ptr<Ui::channelCropCfg> m_ui;
};
