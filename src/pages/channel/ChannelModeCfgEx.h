#pragma once

#include "sdk/config/CZRChnModeCfgEx.h"
#include "shell/CommonWidget.h"

#include <array>
#include <memory>

namespace Ui {
class ChannelModeCfgEx;
}
class QAbstractButton;
class QButtonGroup;
class QTableWidget;
class channelsPanel;

// The recorder settings that change how it shares its resources, each on its own tab: the device
// mode (recording or playback first), the input resolution of every analog channel (or an IP
// channel in its place), the signal protocol of every analog channel, and which channels run
// smart analysis, face detection and human body detection. Save saves the tab in front; a save
// the device takes by restarting asks first and reports the restart.
class ChannelModeCfgEx final : public CommonWidget
{
    Q_OBJECT
public:
    explicit ChannelModeCfgEx(QWidget *parent = nullptr);
    ~ChannelModeCfgEx() override;

    void initData() override;
    bool hasUnsavedChanges() const override;
    bool saveChanges() override;

private slots:
    void on_pushButton_Save_clicked();
    void on_pushButton_Refresh_clicked();
    void headerviewCheckboxChanged(int column, Qt::CheckState state);
    void on_tableWidget_Channel_cellClicked(int row, int column);
    void on_tableWidget_Protocol_cellClicked(int row, int column);
    void headerviewProtocolCheckboxChanged(int column, Qt::CheckState state);
    void on_btn_selectall_clicked(bool checked);
    void channelBtnClicked(int index, bool checked);
    void faceChannelBtnClicked(int index, bool checked);
    void humanShapeChannelBtnClicked(int index, bool checked);
    void on_btn_selectall_Face_clicked(bool checked);
    void on_btn_selectall_HumanShape_clicked(bool checked);

private:
    // One smart function: its record's commands, its panel and select-all box, its name.
    struct SmartPanel
    {
        int readCode;
        int writeCode;
        channelsPanel *panel;
        QAbstractButton *all;
        const char *nameKey;
        CZRSmartChannel loaded;
    };

    bool hasDeviceMode() const;
    bool hasSmartChannels() const;
    void fillDeviceMode();
    void fillChannelTable();
    void fillProtocolTable();
    void fillSmartPanel(SmartPanel &smart);
    // The check cells of a row and the header boxes after a change.
    void showChannelChecks();
    void showProtocolChecks();
    void setResolution(int row, int type);
    void setProtocol(int row, int type);
    // Puts a row (every row for -1) of the channel or protocol table on a check column's choice.
    void choose(bool protocols, int row, int column);
    int chosenDeviceMode() const;
    QString resolutionName(int type) const;
    void selectAll(SmartPanel &smart, bool checked);
    void smartClicked(SmartPanel &smart);
    // The record a panel would write: its analog channels as checked, the others as loaded.
    CZRSmartChannel smartEdited(const SmartPanel &smart) const;

    bool saveDeviceMode();
    bool saveChannelModes(bool protocols);
    bool saveSmartChannels();

    std::unique_ptr<Ui::ChannelModeCfgEx> m_ui;
    QButtonGroup *m_modeGroup;
    bool m_loaded = false;
    CZRDeviceModeCfg m_deviceMode;
    CZRChnModeCfgEx m_modes; // as the device holds them
    CZRChnModeCfgEx m_edit;  // as the tables show them
    QVector<int> m_resolutionColumns; // the resolution type of each check column of the channel table
    QVector<int> m_protocolColumns;   // the protocol type of each check column of the protocol table
    std::array<SmartPanel, 3> m_smart;
};
