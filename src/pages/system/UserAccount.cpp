/*
 * Shows the device's groups and users as a tree; every change is sent as a command of its own.
 * afterFill rebuilds the tree, and each item stores whether it is a user, its number and its
 * group's number. selectedUser and selectedGroup use those numbers to look the item up again in
 * the loaded account. Each button checks mayChange, opens a dialog on a copy of the account,
 * builds a one-group command object with commandGroup and passes it to send, which shows the
 * result and reloads. updateButtons enables actions according to the editing state and the
 * selection.
 */
#include "pages/system/UserAccount.h"

#include "infra/MessageBox.h"
#include "pages/system/groupDlg.h"
#include "pages/system/modifyUserPwdDlg.h"
#include "pages/system/userDlg.h"
#include "sdk/ZRAbilities.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/config/CZRPasswordRule.h"
#include "sdk/config/ZRUserRights.h"
#include "shell/LoginName.h"

#include "ui_UserAccount.h"

#include <QDir>

namespace {

// Item data roles start at Qt::UserRole, so they stay clear of the display text.
enum AccountItemRole { ItemIsUser = Qt::UserRole, ItemNumber, ItemGroup };
constexpr int kFirstFreeUserLimit = 200; // user numbers run from 1 to 199

} // namespace

UserAccount::UserAccount(QWidget *parent)
    : SettingsPage(parent)
    , m_ui(new Ui::UserAccount)
{
    m_ui->setupUi(this);
    // Read only as an object: every change is a command of its own.
    setObject<CZRUserAccount>(ZR_CMD_GET_USERACCOUNT, 0);
    setPageWidgets(m_ui->label_note, nullptr, m_ui->btnRefresh);
    updateButtons();
}

UserAccount::~UserAccount() = default;

QString UserAccount::loginUser() const
{
    const QString name = loginUserName(deviceAddress());
    // Logging in as "adminapp" counts as "admin" everywhere on this page.
    return name == QLatin1String("adminapp") ? QStringLiteral("admin") : name;
}

void UserAccount::afterFill(const IZRConfig &)
{
    const CZRUserAccount &acc = account();
    // Whether the logged-in user holds the account right; mayChange refuses every change without
    // it.
    m_accountRight = acc.RightNamesOfUser(loginUser()).contains(ZRRights::name(ZRRight::Account));

    QTreeWidget *tree = m_ui->treeWidgetAccount;
    // Clearing deletes the old items; the page keeps no pointers to them.
    tree->clear();
    for (int i = 0; i < acc.GetGroupCount(); ++i) {
        const CZRGroupInfo *group = acc.GetGroup(i);
        // Group and user names are shown cut to MaxNameLength characters.
        auto *groupItem = new QTreeWidgetItem(tree, {group->GetName().left(CZRUserInfo::MaxNameLength)});
        groupItem->setData(0, ItemIsUser, false);
        groupItem->setData(0, ItemNumber, group->GetNumber());
        for (int u = 0; u < group->GetUserCount(); ++u) {
            const CZRUserInfo *user = group->GetUser(u);
            const QString name = user->GetName().left(CZRUserInfo::MaxNameLength);
            // Reusable users get a suffix after their name in brackets.
            const QString text = user->GetFlags() & CZRUserInfo::Reusable
                ? QStringLiteral("%1(%2)").arg(name, tr("K6142_Reuseable"))
                : name;
            auto *userItem = new QTreeWidgetItem(groupItem, {text});
            userItem->setData(0, ItemIsUser, true);
            userItem->setData(0, ItemNumber, user->GetNumber());
            userItem->setData(0, ItemGroup, group->GetNumber());
        }
    }
    tree->expandAll();
    updateButtons();
}

void UserAccount::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    m_editing = enabled;
    updateButtons();
}

const CZRUserInfo *UserAccount::selectedUser(int *groupNumber) const
{
    const QTreeWidgetItem *item = m_ui->treeWidgetAccount->currentItem();
    if (!object() || !item || !item->data(0, ItemIsUser).toBool())
        return nullptr;
    // Looked up by number in the current account, so a missing group or user gives null and
    // groupNumber gets -1.
    const CZRGroupInfo *group = account().FindGroup(item->data(0, ItemGroup).toInt());
    if (groupNumber)
        *groupNumber = group ? group->GetNumber() : -1;
    return group ? group->FindUser(item->data(0, ItemNumber).toInt()) : nullptr;
}

const CZRGroupInfo *UserAccount::selectedGroup() const
{
    const QTreeWidgetItem *item = m_ui->treeWidgetAccount->currentItem();
    // Only group items count; a user item gives null.
    if (!object() || !item || item->data(0, ItemIsUser).toBool())
        return nullptr;
    return account().FindGroup(item->data(0, ItemNumber).toInt());
}

void UserAccount::updateButtons()
{
    const CZRUserInfo *user = selectedUser();
    const CZRGroupInfo *group = selectedGroup();
    // The administrator, the account this module is logged in with and the default group stay.
    const bool userDeletable = user && user->GetName() != QLatin1String("admin") && user->GetName() != loginUser();
    // The default group is recognised by name, in any case.
    const bool groupDeletable = group && group->GetName().compare(QLatin1String("default"), Qt::CaseInsensitive) != 0;
    m_ui->btnAddUser->setEnabled(m_editing);
    m_ui->btnAddGroup->setEnabled(m_editing);
    m_ui->btnModifyUser->setEnabled(m_editing && user);
    m_ui->btnModifyPassword->setEnabled(m_editing && user);
    m_ui->btnDelUser->setEnabled(m_editing && userDeletable);
    m_ui->btnModifyGourp->setEnabled(m_editing && group);
    m_ui->btnDelGroup->setEnabled(m_editing && groupDeletable);
}

void UserAccount::on_treeWidgetAccount_itemClicked(QTreeWidgetItem *, int)
{
    updateButtons();
}

bool UserAccount::mayChange()
{
    // Needs a loaded account and the account right; otherwise the operator is warned.
    if (object() && m_accountRight)
        return true;
    INFRA::MessageBox::Warning(this, tr("K4705_Message"), tr("K6151_NoAccountPri"), INFRA::MessageBox::Ok);
    return false;
}

bool UserAccount::confirmDelete(const QString &title)
{
    return askToConfirm(tr("K6156_ConfirmDelete"), title);
}

AccountRules::PasswordRule UserAccount::passwordRule()
{
    AccountRules::PasswordRule rule;
    // Without the password rule ability, the rule comes from custom.ini in the current directory.
    if (!session().hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_PASSWORD_RULE))
        return AccountRules::ruleFromIni(QStringLiteral("%1/custom.ini").arg(QDir::currentPath()));
    CZRPasswordRule device;
    // Without an answer the dialogs show no rule; the device still applies its own.
    if (readObject(ZR_CMD_GET_PASSWORDRULE, device) && device.IsValid()) {
        rule.minNameLength = device.GetMinNameLength();
        rule.minPasswordLength = device.GetMinPasswordLength();
        rule.minClasses = device.GetMinClasses();
    }
    return rule;
}

CZRGroupInfo UserAccount::commandGroup(const CZRGroupInfo &group, const CZRUserInfo *user)
{
    // Copies the group's number, name, memo and rights but none of its users, so the command
    // carries only the user given, or no user at all.
    CZRGroupInfo out(group.GetNumber());
    out.SetName(group.GetName());
    out.SetMemo(group.GetMemo());
    for (int r : group.Rights())
        out.AddRight(r);
    if (user)
        out.AddUser(*user);
    return out;
}

void UserAccount::send(int code, const CZRGroupInfo &object, const QString &success, const QString &failure)
{
    CZRGroupInfo sent = object;
    bool ok = false;
    if (code == ZR_CMD_MODIFY_PASSWORD) {
        // The device answers a password change in a result of its own: only its word counts.
        CZRPasswordResult answer;
        // Success needs both a good call and the device's own report of a change.
        ok = ZRDeviceIoControl(deviceHandle(), code, &sent, &answer, 5000) == ZR_OK && answer.IsChanged();
    } else {
        ok = ZRDeviceIoControl(deviceHandle(), code, &sent, nullptr, 5000) == ZR_OK;
    }
    const QString result = ok ? success : failure;
    showNote(noteLabel(), result);
    // Reloads after every command, whatever its result.
    initData();
    // A reload that fails says so without hiding what the command did.
    if (!SettingsPage::object())
        showNote(noteLabel(), QStringLiteral("%1 %2").arg(result, noteLabel()->text()));
}

void UserAccount::on_btnAddUser_clicked()
{
    if (!mayChange())
        return;
    // Takes the lowest free number from 1 to 199: with users 1, 2 and 4 it picks 3; when all 199
    // are taken the operator is warned.
    int number = 1;
    while (number < kFirstFreeUserLimit && account().FindUser(number))
        ++number;
    if (number >= kFirstFreeUserLimit) {
        INFRA::MessageBox::Warning(this, tr("K4705_Message"), tr("K6169_UserTooMany"), INFRA::MessageBox::Ok);
        return;
    }
    const CZRUserAccount acc = account();
    userDlg dlg(userDlg::Mode::Add, acc, CZRUserInfo(number), -1, passwordRule(), this);
    // Only an accepted dialog (result 1) sends anything.
    if (dlg.exec() != 1)
        return;
    // The chosen group is looked up in the same copy the dialog saw; an unknown number sends
    // nothing.
    const CZRGroupInfo *group = acc.FindGroup(dlg.groupNumber());
    if (!group)
        return;
    send(ZR_CMD_ADD_USER, commandGroup(*group, &dlg.user()), tr("K6152_AddUserSuccess"),
         tr("K6153_AddUserFailed"));
}

void UserAccount::on_btnModifyUser_clicked()
{
    if (!mayChange())
        return;
    int groupNumber = -1;
    const CZRUserInfo *user = selectedUser(&groupNumber);
    if (!user)
        return;
    const CZRUserAccount acc = account();
    userDlg dlg(userDlg::Mode::Modify, acc, *user, groupNumber, passwordRule(), this);
    if (dlg.exec() != 1)
        return;
    const CZRGroupInfo *group = acc.FindGroup(dlg.groupNumber());
    if (!group)
        return;
    send(ZR_CMD_MODIFY_USER, commandGroup(*group, &dlg.user()), tr("K6154_ModifyUserSuccess"),
         tr("K6155_ModifyUserFailed"));
}

void UserAccount::on_btnDelUser_clicked()
{
    if (!mayChange())
        return;
    int groupNumber = -1;
    const CZRUserInfo *user = selectedUser(&groupNumber);
    // With no user selected, groupNumber stays -1 and nothing is sent.
    const CZRGroupInfo *group = account().FindGroup(groupNumber);
    if (!user || !group || !confirmDelete(tr("K6145_DeleteUser")))
        return;
    send(ZR_CMD_DELETE_USER, commandGroup(*group, user), tr("K6157_DeleteUserSuccess"),
         tr("K6158_DeleteUserFailed"));
}

void UserAccount::on_btnModifyPassword_clicked()
{
    if (!mayChange())
        return;
    int groupNumber = -1;
    const CZRUserInfo *user = selectedUser(&groupNumber);
    const CZRUserAccount acc = account();
    // The dialog gets the selected user from the copy, or null; with no user selected groupNumber
    // stays -1, so the group lookup decides whether anything is sent.
    modifyUserPwdDlg dlg(acc, user ? acc.FindUser(user->GetNumber()) : nullptr, passwordRule(), deviceAddress(), this);
    const int result = dlg.exec();
    const CZRGroupInfo *group = acc.FindGroup(groupNumber);
    if (result != 1 || !group)
        return;
    send(ZR_CMD_MODIFY_PASSWORD, commandGroup(*group, &dlg.user()), tr("K6159_ModifyPasswordSuccess"),
         tr("K6160_ModifyPasswordFailed"));
}

void UserAccount::on_btnAddGroup_clicked()
{
    if (!mayChange())
        return;
    const CZRUserAccount acc = account();
    int number = 1;
    // Takes the lowest unused group number, with no upper limit checked here.
    while (acc.FindGroup(number))
        ++number;
    groupDlg dlg(groupDlg::Mode::Add, acc, CZRGroupInfo(number), this);
    if (dlg.exec() != 1)
        return;
    send(ZR_CMD_ADD_GROUP, commandGroup(dlg.group(), nullptr), tr("K6161_AddGroupSuccess"),
         tr("K3745_Error"));
}

void UserAccount::on_btnModifyGourp_clicked()
{
    if (!mayChange())
        return;
    const CZRGroupInfo *group = selectedGroup();
    if (!group)
        return;
    const CZRUserAccount acc = account();
    groupDlg dlg(groupDlg::Mode::Modify, acc, *group, this);
    if (dlg.exec() != 1)
        return;
    send(ZR_CMD_MODIFY_GROUP, commandGroup(dlg.group(), nullptr), tr("K0646_SaveSuccess"),
         tr("K3745_Error"));
}

void UserAccount::on_btnDelGroup_clicked()
{
    if (!mayChange())
        return;
    const CZRGroupInfo *group = selectedGroup();
    if (!group || !confirmDelete(tr("K6148_DeleteGroup")))
        return;
    send(ZR_CMD_DELETE_GROUP, commandGroup(*group, nullptr), tr("K6164_DeleteGroupSuccess"),
         tr("K3745_Error"));
}
