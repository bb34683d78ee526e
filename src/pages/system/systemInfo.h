#pragma once

#include "sdk/ZRConfig.h"
#include "shell/CommonWidget.h"

#include <memory>

class QTableWidgetItem;

namespace Ui {
class systemInfo;
}

// Read-only facts about the device, and the cloud firmware upgrade: the page asks the device
// whether its server offers a newer version, offers it to the operator and follows the
// download and installation to its end. Two page timers drive it, never both at once: the
// query timer while the device is still asking, the progress timer while an upgrade runs.
class systemInfo final : public CommonWidget
{
    Q_OBJECT
public:
    static constexpr int PollIntervalMs = 1000;
    // An upgrade that has not downloaded half its image after this many polls counts as failed.
    static constexpr int MaxSlowTicks = 16;

    explicit systemInfo(QWidget *parent = nullptr);
    ~systemInfo() override;

    void initData() override;

    // The running timers (0 when stopped), so that tests can fire them without waiting.
    int queryTimerId() const { return m_queryTimer; }
    int progressTimerId() const { return m_progressTimer; }

protected:
    void timerEvent(QTimerEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_pushButton_Reflush_clicked();
    void on_btn_Upgrade_clicked();

private:
    // Column 0 shows a translated key; the key stays with the item for a language change.
    void addRow(const char *key, const QString &value);
    void setKeyText(QTableWidgetItem *item, const char *key);
    void showStatus(const char *key);
    void showProgressRow();
    void removeProgressRow();
    void startPolling(int *timerId);
    void stopPolling(int *timerId);

    bool queryCloudVersion();
    void onProgressTick();
    void pollProgress();
    void failUpgrade();

    std::unique_ptr<Ui::systemInfo> m_ui;
    CZRDeviceInfo m_deviceInfo;
    CZRCloudUpgradeInfo m_upgrade;
    int m_statusRow = -1;
    QTableWidgetItem *m_statusCell = nullptr;
    QTableWidgetItem *m_progressCell = nullptr;
    int m_queryTimer = 0;
    int m_progressTimer = 0;
    int m_lastPercent = 0;
    int m_ticks = 0;
};
