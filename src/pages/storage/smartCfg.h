#pragma once

#include "sdk/config/CZRHDSmartCfg.h"
#include "shell/SettingsPage.h"

#include <QMap>

#include <memory>

class QTableWidgetItem;

namespace Ui {
class smartCfg;
}

// The disks' S.M.A.R.T. health: one row per disk, the selected disk's attributes, and its
// self-test started (short or extended) or stopped; a running test is followed once a second in
// its row until it has passed, failed or stopped.
class smartCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit smartCfg(QWidget *parent = nullptr);
    ~smartCfg() override;

    static constexpr int PollMs = 1000;

    // The rows whose test the page follows.
    QList<int> followedRows() const { return m_timers.keys(); }
    int selectedRow() const { return m_selected; }

protected:
    void afterFill(const IZRConfig &cfg) override;
    void setEditing(bool enabled) override;
    void timerEvent(QTimerEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_tabWidget_smartinfo_clicked(const QModelIndex &index);
    void on_cb_smarttype_currentIndexChanged(int index);
    void on_btn_start_clicked();
    void on_btn_stop_clicked();

private:
    void setHeaders();
    void fillTypes();
    void showDisk(int row);
    QString testText(const CZRHDSmartInfo &disk) const;
    QString typeText(int type) const;
    void follow(int row);
    void stopFollowing(int row);
    void stopAll();
    void updateButtons();
    // Sends a start (1) or stop (0) for the selected disk; true when the device took it.
    bool sendTest(int start);

    std::unique_ptr<Ui::smartCfg> m_ui;
    CZRHDSmartCfg m_disks;
    int m_selected = -1;
    int m_testType = CZRHDSmartInfo::Short;
    bool m_editing = false;
    // Row -> timer id, one per followed test.
    QMap<int, int> m_timers;
};
