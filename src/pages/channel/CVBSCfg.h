#pragma once

#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class CVBSCfg;
}
class CZRAAuxoutInfo;
class CZRCVBSCfg;

// The recorder's auxiliary analog outputs: which one is used, the channels it cycles through one
// picture at a time (a button for each channel the output may show) and how long each stays.
// An output the device does not let configure is shown as it is and saved untouched.
class CVBSCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit CVBSCfg(QWidget *parent = nullptr);
    ~CVBSCfg() override;

protected:
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    bool editable(const IZRConfig &cfg) const override;
    bool collectExtra(IZRConfig &cfg) override;
    bool hasPendingEdits() const override;
    void setEditing(bool enabled) override;

private slots:
    void on_cb_outpt_currentIndexChanged(int index);
    void on_cb_all_clicked(bool checked);
    void channelBtnClicked(int index, bool checked);

private:
    // The output the combo shows in a record, or null.
    const CZRAAuxoutInfo *shownOutput(const CZRCVBSCfg &cfg) const;
    // The channel buttons, the interval and what can be edited, for the output shown.
    void showOutput();
    void updateAllBox();

    std::unique_ptr<Ui::CVBSCfg> m_ui;
    BoundField *m_interval = nullptr;
    bool m_editing = false;
};
