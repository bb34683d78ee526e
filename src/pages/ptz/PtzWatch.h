#pragma once

#include "sdk/config/CZRPTZWatchCfg.h"
#include "shell/SettingsPage.h"

#include <functional>
#include <memory>

namespace Ui {
class PtzWatch;
}

// The idle watch of each dome channel: after the waiting time without control the dome starts
// the chosen watch mode (with its preset, patrol or pattern number where the mode has one).
// The device keeps every channel in one record; the channel combo shows one channel's entry and
// a save writes the record with that channel's edits.
class PtzWatch final : public SettingsPage
{
    Q_OBJECT
public:
    explicit PtzWatch(QWidget *parent = nullptr);
    ~PtzWatch() override;

    int currentChannel() const { return m_channel; }

public slots:
    void channel_changed(int index);
    void mode_changed(int index);

protected:
    bool loadExtra() override;
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool editable(const IZRConfig &cfg) const override;

private:
    // A field of the shown channel's entry; a record without that entry shows nothing.
    FieldAccess infoField(std::function<QVariant(const CZRPTZWatchInfo &)> get,
                          std::function<void(CZRPTZWatchInfo &, const QVariant &)> set);
    const CZRPTZWatchInfo *shownInfo(const IZRConfig &cfg) const;
    // Offers the numbers of `mode` (hidden when it has none) and selects `number`.
    void refresh_mode_num(const CZRPTZWatchInfo *info, int mode, int number);

    std::unique_ptr<Ui::PtzWatch> m_ui;
    int m_channel = 0;
};
