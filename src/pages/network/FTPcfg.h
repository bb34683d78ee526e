#pragma once

#include "sdk/config/CZRServerCfg.h"
#include "shell/SettingsPage.h"

#include <memory>

class ChannelDaySchedule;

namespace Ui {
class FTPcfg;
}

// FTP upload: the server of each upload type (recordings, pictures), shown one at a time by the
// type combo, the server test, and per channel and weekday the spans with the triggers that
// upload in them, which can be copied to other channels. Edits of the type not shown and of the
// spans wait in a draft and are saved with the page.
class FTPcfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit FTPcfg(QWidget *parent = nullptr);
    ~FTPcfg() override;

public slots:
    void on_comboBox_Type_currentIndexChanged(int index);
    void on_pushButton_Copy_clicked();
    void on_pushButton_Test_clicked();
    void on_checkBox_Anonymity_toggled(bool on);

protected:
    void beforeFill(const IZRConfig &cfg) override;
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool hasPendingEdits() const override;
    bool editable(const IZRConfig &cfg) const override;
    void setEditing(bool enabled) override;

private:
    template<typename G, typename S>
    FieldAccess entryAccess(G (CZRFtpServerInfo::*get)() const, void (CZRFtpServerInfo::*set)(S));
    // The shown entry's widgets into `cfg`'s entry of the shown type.
    void readShownEntry(CZRFtpCfg &cfg) const;
    void showAccount();

    std::unique_ptr<Ui::FTPcfg> m_ui;
    ChannelDaySchedule *m_schedule;
    int m_type = CZRFtpServerInfo::Record;
    CZRFtpCfg m_draft;
    bool m_draftLoaded = false;
    bool m_switching = false;
};
