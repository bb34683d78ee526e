#pragma once

#include "pages/channel/NetSettingDlg.h"
#include "sdk/config/CZRDeviceInfo.h"
#include "sdk/config/CZRSearchIPCInfo.h"
#include "shell/ChannelPage.h"

#include <QVector>

#include <memory>

class QStandardItemModel;
class QTimer;
class CZRChannelSetting;
class CZRSingleChnSetting;

namespace Ui {
class ChannelSetting;
}

// The IP channels of a recorder: which camera each channel shows and how the recorder logs in
// to it. The operator searches the recorder's network for cameras, adds one to the chosen
// channel (after checking its address in NetSettingDlg) or fills the free channels at once,
// gives cameras addresses in the recorder's network, edits, copies, deletes and clears channels.
// The chosen channel's connection state is polled every second while the page is shown.
class ChannelSetting final : public ChannelPage
{
    Q_OBJECT
public:
    explicit ChannelSetting(QWidget *parent = nullptr);
    ~ChannelSetting() override;

    static constexpr int StatusIntervalMs = 1000;

protected:
    int channelCount() const override;
    QVector<int> copyExcluded() const override { return {}; }
    bool copyInto(IZRConfig &target, const IZRConfig &source, int channel) const override;
    void prepareRead(IZRConfig &cfg) override;
    bool loadExtra() override;
    bool editable(const IZRConfig &cfg) const override;
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_comboBox_Protocol_currentIndexChanged(int index);
    void on_pushButton_Search_clicked();
    void on_pushButton_AutoIp_clicked();
    void on_comboBox_Protocol_2_currentIndexChanged(int index);
    void on_pushButton_QuickSet_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_ClearAll_clicked();
    void on_pushButton_Delete_clicked();
    void onTimerOut();
    void receiveData(const CameraAddressing &camera);
    void receiveFisheyeData(const CameraAddressing &camera);

private:
    template<typename G, typename S>
    FieldAccess channelField(G (CZRSingleChnSetting::*get)() const, void (CZRSingleChnSetting::*set)(S));
    FieldAccess remoteChannelField();
    const CZRChannelSetting *table() const;
    // Items of the time synchronisation combo for a protocol; keeps the chosen item where it is
    // offered, else takes the first.
    void fillSyncTime(int protocolType);
    void showProtocolFields(int protocolType);
    void fillDeviceList();
    // The found cameras of the selected device list rows, in row order.
    QVector<CZRIPCInfo> selectedCameras() const;
    // Writes the table: one channel, or all (-1). Reports in the note and reloads.
    bool writeTable(CZRChannelSetting &table, int channel);
    void fillFromCamera(const CameraAddressing &camera);

    std::unique_ptr<Ui::ChannelSetting> m_ui;
    QTimer *m_statusTimer = nullptr;
    QStandardItemModel *m_devices = nullptr;
    CZRDeviceInfo m_info;
    CZRSearchIPCInfo m_found;
    QVector<int> m_rowCamera; // device list row -> index into m_found
};
