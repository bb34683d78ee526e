#pragma once

#include "infra/CustomFrame.h"
#include "pages/system/AccountRules.h"
#include "sdk/config/CZRUserAccount.h"

#include <memory>

namespace Ui {
class modifyUserPwdDlg;
}

// Changes a user's password. The old password must be the user's: it is checked against the
// digest the device reported and, failing that, by opening a session with it. Save closes with 1
// (the user then carries the new password), with -1 when no user was given; Cancel closes with 0.
class modifyUserPwdDlg final : public CustomFrame
{
    Q_OBJECT
public:
    // `user` may be null. `deviceAddress`: the address the module logged in with.
    modifyUserPwdDlg(const CZRUserAccount &account, const CZRUserInfo *user, const AccountRules::PasswordRule &rule,
                     const QString &deviceAddress, QWidget *parent = nullptr);
    ~modifyUserPwdDlg() override;

    const CZRUserInfo &user() const { return m_user; }

    // The address of a session for `name` with `password` on the device of `deviceAddress`: the
    // credentials are set as URL parts, so no character of theirs changes where it goes.
    static QString checkAddress(const QString &deviceAddress, const QString &name, const QString &password);

private slots:
    void on_btnSave_clicked();
    void on_btnCancel_clicked();

private:
    bool oldPasswordHolds(const QString &old) const;
    void refuse(const QString &text);

    std::unique_ptr<Ui::modifyUserPwdDlg> m_ui;
    bool m_hasUser = false;
    CZRUserInfo m_user;
    AccountRules::PasswordRule m_rule;
    QString m_deviceAddress;
};
