#pragma once

#include "sdk/ZRConfig.h"
#include "shell/SettingsPage.h"

#include <memory>
#include <optional>

namespace Ui {
class generalInfo;
}

// The device's general settings: name, number, language, video standard, date and time display,
// automatic logout, disk-full policy, compression, preview strategy, smart overlays and daylight
// saving. A change of language, video standard or compression restarts the device: the page asks
// first and, after the save, notes the restart instead of reloading.
class generalInfo final : public SettingsPage
{
    Q_OBJECT
public:
    explicit generalInfo(QWidget *parent = nullptr);
    ~generalInfo() override;

    // The settings as last loaded or saved.
    const CZRGeneralCfg &config() const { return loaded<CZRGeneralCfg>(); }

    // The name of a language number, or empty for a number the page does not know.
    static QString languageName(int language);
    // The longest prefix of whole characters whose UTF-8 form fits in maxBytes.
    static QString fitUtf8(const QString &text, int maxBytes);

protected:
    void changeEvent(QEvent *event) override;
    bool loadExtra() override;
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool confirmSave(const IZRConfig &loaded, const IZRConfig &edited, bool *restarts) override;
    bool hasPendingEdits() const override { return m_dst.has_value(); }

private slots:
    void on_btnDaylightSetting_clicked();
    void on_lineEditLoackNum_textEdited(const QString &text);

private:
    void applyTexts();
    void fillLanguages(const CZRGeneralCfg &cfg);
    void fillVideoStandards(const CZRGeneralCfg &cfg);
    void fillCompression(const CZRGeneralCfg &cfg);

    std::unique_ptr<Ui::generalInfo> m_ui;
    CZRHDDCfg m_hdd;
    // The daylight rule as the operator confirmed it in its dialog, until saved or reloaded.
    std::optional<CZRDSTCfg> m_dst;
    int m_deviceType = 0;
    bool m_previewStrategySupported = false;
};
