#pragma once

#include "pages/storage/DialogHddCfg.h"
#include "sdk/config/CZRGeneralCfg.h"
#include "sdk/config/CZRHDDAdvancedCfg.h"
#include "shell/SettingsPage.h"

#include <QTimer>
#include <QVector>

#include <memory>

namespace Ui {
class HDDBaseCfg;
}

// The device's disks: one row per slot with state, attribute, kind, capacity, free space and
// group; formatting with a progress dialog, adding and removing a disk, the attribute dialog, and
// the general storage settings (sleep, automatic deletion, reserved alarm-recording days).
// A camera keeps its card inside the advanced disk record: there the page shows the card's
// record and picture shares in percent and what happens when the card is full instead.
class HDDBaseCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit HDDBaseCfg(QWidget *parent = nullptr);
    ~HDDBaseCfg() override;

    // "1023.00MB", "1.00GB", "1.00TB".
    static QString capacityText(quint64 mb);
    // The number, ">30000" from 30000, "N/A" for 65535.
    static QString daysText(int days);

    static constexpr int DiskCommandTimeoutMs = 7500;
    static constexpr int ReadTimeoutMs = 5000;
    static constexpr int FormatTimeoutMs = 5000;
    static constexpr int ProgressDelayMs = 500;

protected:
    int readFromDevice(IZRConfig &fresh) override;
    int writeToDevice(IZRConfig &sent) override;
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool hasPendingEdits() const override;

private slots:
    void setButtonProperties();
    void createFormatMessageBox();
    void setButtonAddOrDelFunction();
    void setButtonHDdCfgFunction();
    void showDayEditTextAndLabel(int index);
    void show_progress_dialog();
    void setRecQuota(const QString &text);
    void setPicQuota(const QString &text);

private:
    const CZRHDDInfo *selectedDisk() const;
    void fillTable(const CZRHDDCfg &cfg);
    QString stateText(const CZRHDDInfo &disk) const;
    QString attributeText(const CZRHDDInfo &disk) const;
    QString kindText(int kind) const;
    // Sends an add, delete or format for the selected disk; the device's result.
    int sendDiskCommand(int code, int timeoutMs);
    int shownAutoDeleteDays(bool *valid) const;
    bool isCamera() const;
    void showCameraShares();
    // The other share of the card: 100 minus the typed percentage.
    void setOtherQuota(QLineEdit *other, const QString &text);

    std::unique_ptr<Ui::HDDBaseCfg> m_ui;
    QVector<HddAttributeEntry> m_entries;
    QVector<HddAttributeEntry> m_loadedEntries;
    int m_rememberedRow = -1;
    int m_loadedDaysChoice = -1;
    QString m_loadedDaysText;
    QString m_loadedReservedText;
    QTimer m_formatTimer;
    // A camera's card: the advanced record and the general settings of the last load, the
    // channel whose shares are shown, and the shares and full-card choice the load showed.
    CZRHDDAdvancedCfg m_cameraDisks;
    CZRGeneralCfg m_cameraGeneral;
    int m_cameraChannel = 0;
    QStringList m_loadedCameraShown;
};
