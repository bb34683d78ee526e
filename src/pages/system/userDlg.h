#pragma once

#include "infra/CustomFrame.h"
#include "pages/system/AccountRules.h"
#include "sdk/config/CZRUserAccount.h"

#include <memory>

class QTableWidgetItem;

namespace Ui {
class userDlg;
}

// Adds a user or changes one: name, group, memo, the reusable flag and the rights the chosen
// group allows. Adding also takes the password (against the device's rule); a change leaves the
// password alone (it has a dialog of its own). Save closes with 1 once every check passed,
// Cancel with 0.
class userDlg final : public CustomFrame
{
    Q_OBJECT
public:
    enum class Mode { Add, Modify };

    // `groupNumber`: the user's group in modify mode (ignored when adding).
    userDlg(Mode mode, const CZRUserAccount &account, const CZRUserInfo &user, int groupNumber,
            const AccountRules::PasswordRule &rule, QWidget *parent = nullptr);
    ~userDlg() override;

    // The user as saved (name, password in add mode, memo, flags, rights).
    const CZRUserInfo &user() const { return m_user; }
    int groupNumber() const { return m_groupNumber; }

private slots:
    void on_cb_all_clicked(bool checked);
    void on_tableWidgetPower_itemClicked(QTableWidgetItem *item);
    void on_comboBoxGroup_currentIndexChanged(int index);
    void on_btnSave_clicked();
    void on_btnCancel_clicked();

private:
    bool refuse(const QString &text);
    void fillRightsOfGroup();

    std::unique_ptr<Ui::userDlg> m_ui;
    Mode m_mode;
    const CZRUserAccount &m_account;
    CZRUserInfo m_user;
    int m_groupNumber = -1;
    AccountRules::PasswordRule m_rule;
};
