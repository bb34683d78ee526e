#pragma once

#include "sdk/config/CZRSnapCfg.h"
#include "shell/ChannelPage.h"

#include <memory>

namespace Ui {
class SnapCfg;
}

// Still pictures of each channel: per snapshot mode whether it takes them, the interval in the
// units the mode offers and the count, the weekly periods; per channel the picture format,
// resolution and quality. Edits of several modes are kept until Save writes the channel; copy
// takes the channel's stored settings to other channels and stops at the first that fails.
class SnapCfg final : public ChannelPage
{
    Q_OBJECT
public:
    explicit SnapCfg(QWidget *parent = nullptr);
    ~SnapCfg() override;

    // The mode and time unit shown.
    int shownMode() const { return m_mode; }
    int shownUnit() const { return m_unit; }

private slots:
    void on_cb_snapmode_currentIndexChanged(int index);
    void on_cb_timeIntervalUnit_currentIndexChanged(int index);
    void on_btn_copy_clicked();
    void on_btn_defencePeriod_clicked();

protected:
    void fillChannels() override;
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool hasPendingEdits() const override;
    bool editable(const IZRConfig &cfg) const override;
    void setEditing(bool enabled) override;

private:
    FieldAccess modeAccess(std::function<QVariant(const CZRSnapMode &)> get,
                           std::function<void(CZRSnapMode &, const QVariant &)> set) const;
    // The shown mode in the page's working copy, or null.
    CZRSnapMode *workMode();
    const CZRSnapMode *workMode() const;
    void fillModes(const CZRSnapChannelInfo &info);
    void fillUnits(const CZRSnapMode &mode);
    void showUnitRange(const CZRSnapMode &mode);

    std::unique_ptr<Ui::SnapCfg> m_ui;
    BoundField *m_interval = nullptr;
    BoundField *m_count = nullptr;
    // The channel as loaded, with the operator's edits of the modes not shown and the periods.
    CZRSnapCfg m_work;
    int m_mode = -1;
    int m_unit = -1;
    bool m_switching = false;
};
