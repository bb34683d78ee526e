#pragma once

#include "sdk/ZRConfig.h"
#include "shell/CommonWidget.h"

#include <memory>

namespace Ui {
class generalInfo;
}

// The device's general settings: name, number, language, video standard, date and time display,
// automatic logout, disk-full policy, compression, preview strategy, smart overlays and daylight
// saving. A change of language, video standard or compression restarts the device: the page asks
// first and, after the save, notes the restart instead of reloading.
class generalInfo final : public CommonWidget
{
    Q_OBJECT
public:
    explicit generalInfo(QWidget *parent = nullptr);
    ~generalInfo() override;

    void initData() override;

    // The settings as last loaded (the daylight dialog edits their rule in place).
    const CZRGeneralCfg &config() const { return m_cfg; }

    // The name of a language number, or empty for a number the page does not know.
    static QString languageName(int language);
    // The longest prefix of whole characters whose UTF-8 form fits in maxBytes.
    static QString fitUtf8(const QString &text, int maxBytes);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnDaylightSetting_clicked();
    void on_btnSave_clicked();
    void on_btnRefresh_clicked();
    void on_lineEditLoackNum_textEdited(const QString &text);

private:
    void applyTexts();
    void fillLanguages();
    void fillVideoStandards();
    void fillCompression();
    // The widgets back into a copy of the loaded settings; false when the operator said No.
    bool collect(CZRGeneralCfg *cfg, bool *restarts);

    std::unique_ptr<Ui::generalInfo> m_ui;
    CZRGeneralCfg m_cfg;
    CZRHDDCfg m_hdd;
    int m_deviceType = 0;
    bool m_previewStrategySupported = false;
};
