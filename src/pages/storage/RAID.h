#pragma once

#include "sdk/config/CZRRaidCfg.h"
#include "shell/CgiSession.h"
#include "shell/SettingsPage.h"

#include <QTimer>

#include <functional>
#include <memory>

namespace Ui {
class RAID;
}

// The recorder's RAID controller: firmware version, arrays and disks. Creating an array (in
// CreateRAID), quick set, deleting one or all arrays and making or releasing a hot spare each ask
// first, then run on the device; the page follows the controller's status once a second until the
// operation ends, and reads the tables again when it has finished. No other operation starts
// while one is followed.
class RAID final : public SettingsPage
{
    Q_OBJECT
public:
    explicit RAID(QWidget *parent = nullptr);
    ~RAID() override;

    static constexpr int PollMs = 1000;

    // The 1-based disk numbers of a mask's set bits joined by ",", e.g. "1,3" for bits 0 and 2.
    static QString diskNumbers(uint32_t mask);
    // An operation is running on the device and the page follows it.
    bool isFollowing() const { return m_following; }

protected:
    bool loadExtra() override;
    int readFromDevice(IZRConfig &fresh) override;
    void afterFill(const IZRConfig &cfg) override;
    void setEditing(bool enabled) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_btn_createRaid_clicked();
    void on_btn_set_clicked();
    void on_btn_deleteall_clicked();
    void OnBtn_edit_Clicked();
    void OnBtn_delete_Clicked();

private:
    // Asks, sends the operation and follows it.
    void runOperation(const std::function<int(ZRHandle)> &call);
    void pollStatus();
    void endFollowing();
    void updateActions();
    void setHeaders();
    void fillArrays(const CZRRaidInfo &info);
    void fillDisks();

    std::unique_ptr<Ui::RAID> m_ui;
    CgiSession m_cgi;
    CZRRaidDisks m_disks;
    CZRRaidDisks m_readDisks;
    QTimer m_poll;
    bool m_following = false;
    bool m_editing = false;
};
