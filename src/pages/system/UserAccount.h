#pragma once

#include "pages/system/AccountRules.h"
#include "sdk/config/CZRUserAccount.h"
#include "shell/SettingsPage.h"

#include <memory>

class QTreeWidgetItem;

namespace Ui {
class UserAccount;
}

// The device's groups and users in a tree. An operator with the account right adds, changes and
// deletes users and groups and changes passwords; every change goes to the device at once with
// its own command, the result shows in the note line and the page reloads, so the tree always
// shows what the device holds.
class UserAccount final : public SettingsPage
{
    Q_OBJECT
public:
    explicit UserAccount(QWidget *parent = nullptr);
    ~UserAccount() override;

    // The user this module is logged in as ("adminapp" counts as "admin").
    QString loginUser() const;
    // The login user exists on the device and holds the right named "Account".
    bool hasAccountRight() const { return m_accountRight; }

private slots:
    void on_treeWidgetAccount_itemClicked(QTreeWidgetItem *item, int column);
    void on_btnAddUser_clicked();
    void on_btnModifyUser_clicked();
    void on_btnDelUser_clicked();
    void on_btnModifyPassword_clicked();
    void on_btnAddGroup_clicked();
    void on_btnModifyGourp_clicked();
    void on_btnDelGroup_clicked();

protected:
    void afterFill(const IZRConfig &cfg) override;
    void setEditing(bool enabled) override;

private:
    const CZRUserAccount &account() const { return loaded<CZRUserAccount>(); }
    bool mayChange();
    bool confirmDelete(const QString &title);
    // Sends one account change, says how it went and reloads.
    void send(int code, const CZRGroupInfo &object, const QString &success, const QString &failure);
    AccountRules::PasswordRule passwordRule();
    const CZRUserInfo *selectedUser(int *groupNumber = nullptr) const;
    const CZRGroupInfo *selectedGroup() const;
    // The group as a command carries it: its fields, and of its users only `user` (if any).
    static CZRGroupInfo commandGroup(const CZRGroupInfo &group, const CZRUserInfo *user);
    void updateButtons();

    std::unique_ptr<Ui::UserAccount> m_ui;
    bool m_accountRight = false;
    bool m_editing = false;
};
