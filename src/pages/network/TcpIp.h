#pragma once

#include "sdk/config/CZRNetCfg.h"
#include "shell/SettingsPage.h"

#include <QVector>

#include <memory>

namespace Ui {
class TcpIp;
}


// TCP/IP: the device's wired interfaces (one shown at a time; what the operator types for each
// is kept until the save writes them all), default route, DNS, service ports, the user limit,
// QoS, and the IP conflict test. A save that changes a port or the PoE mode restarts the device;
// one that changes an address or switches DHCP on ends the connection.
class TcpIp final : public SettingsPage
{
    Q_OBJECT
public:
    explicit TcpIp(QWidget *parent = nullptr);
    ~TcpIp() override;

    // Asks the device whether another host uses `address`: -1 when the exchange failed, 1 when it
    // does, 0 when not. Runs on the busy indicator's thread; touches nothing of the page.
    static int testIpConflict(ZRHandle handle, const QString &address);

signals:
    // The conflict test's answer reached the operator.
    void conflictTestShown(int result);

protected:
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool confirmSave(const IZRConfig &loaded, const IZRConfig &edited, bool *restarts) override;
    int writeExtra(const IZRConfig &cfg) override;
    QString failureText(int code) const override;
    bool hasPendingEdits() const override;
    void setEditing(bool enabled) override;

private slots:
    void on_CheckBox_Qos_toggled(bool on);
    void on_CheckBox_DCHP_toggled(bool on);
    void on_ComboBox_Lan_currentIndexChanged(int index);
    void MyIpAddr_IP_Addr_TextChanged(const QString &text);
    void MyIpAddr_Gateway_TextChanged(const QString &text);
    void MyIpAddr_Sub_Net_Mask_TextChanged(const QString &text);
    void on_btn_checked_clicked();
    void on_cb_ethType_currentIndexChanged(int index);
    void on_CheckBox_AutoDNS_toggled(bool on);

private:
    // What the operator typed for one interface; the internal address stays text until the save
    // has checked it.
    struct LanEdit
    {
        CZRNetInterface record;
        QString innerIp;
    };

    bool webLogin() const;
    bool ipv6Host() const;
    bool showsHttpsPort() const;
    bool showsPoe() const;
    LanEdit *shownLan();
    void showLan(int index);
    void fillEthModes(const CZRNetInterface &lan);
    void fillPoeModes(const CZRNetInterface &lan);
    void applyRules();
    void edited();
    // Puts the interface edits into cfg; false (and *fault the interface at fault) when an
    // internal address is not an address.
    bool applyLanEdits(CZRNetCfg &cfg, int *fault = nullptr) const;
    bool refuse(const QString &text, int lan = -1);
    void showConflictResult(int result);

    std::unique_ptr<Ui::TcpIp> m_ui;
    BoundField *m_maxUsers = nullptr; // its range comes with the device's object
    QVector<LanEdit> m_lans;
    int m_shownLan = -1;
    bool m_filling = false;  // the interface widgets are being filled: their handlers keep out
    bool m_editing = false;
    bool m_restartAfterWrite = false;
    bool m_restartFailed = false;
};
