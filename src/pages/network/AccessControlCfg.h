#pragma once

#include "sdk/config/CZRServerCfg.h"
#include "shell/SettingsPage.h"

#include <memory>

namespace Ui {
class AccessControlCfg;
}

// Access control: whether the blocked or the trusted addresses decide who may connect, and the
// two address lists. The list of the chosen type is shown and edited; edits of both lists wait
// until the page is saved.
class AccessControlCfg final : public SettingsPage
{
    Q_OBJECT
public:
    explicit AccessControlCfg(QWidget *parent = nullptr);
    ~AccessControlCfg() override;

public slots:
    void on_comboBox_Type_currentIndexChanged(int index);
    void on_pushButton_Add_clicked();
    void on_pushButton_Delete_clicked();

protected:
    void afterFill(const IZRConfig &cfg) override;
    bool collectExtra(IZRConfig &cfg) override;
    bool confirmSave(const IZRConfig &loadedObject, const IZRConfig &editedObject, bool *restarts) override;
    bool hasPendingEdits() const override;
    void setEditing(bool enabled) override;

private:
    int shownType() const;
    void showList();

    std::unique_ptr<Ui::AccessControlCfg> m_ui;
    // Both lists as edited.
    CZRIpAccessCfg m_lists;
    bool m_listsLoaded = false;
};
