/*
 * Builds the add-or-modify user form from a copy of the user and the account's groups and rights,
 * then checks the entries on Save and writes them into that copy. The group combo drives the
 * rights table: each change of group refills it through fillRightsOfGroup, and the all-rights box
 * mirrors the table after every fill, click or item change. Callers read user() and groupNumber()
 * after the dialog closes with 1.
 */
#include "pages/system/userDlg.h"

#include "infra/MessageBox.h"
#include "sdk/config/CZRPasswordRule.h"

#include "ui_userDlg.h"

#include <QTableWidget>

userDlg::userDlg(Mode mode, const CZRUserAccount &account, const CZRUserInfo &user, int groupNumber,
                 const AccountRules::PasswordRule &rule, QWidget *parent)
    : CustomFrame(parent)
    , m_ui(new Ui::userDlg)
    , m_mode(mode)
    , m_account(account)
    , m_user(user)
    , m_groupNumber(groupNumber)
    , m_rule(rule)
{
    m_ui->setupUi(this);
    setWindowTitle(mode == Mode::Add ? tr("K6143_AddUser") : tr("K6146_ModifyUser"));
    // The note is empty when the rule asks for nothing; on Save its text doubles as the refusal
    // message for a password the rule rejects.
    m_ui->labelNote->setText(rule.any() ? AccountRules::ruleText(tr("K6174_PasswordRule"), rule) : QString());

    {
        // Blocks the combo's change signal while items go in, so the auto-connected slot does not
        // refill the rights table for each addition; the one fill happens at the end of the
        // constructor.
        const QSignalBlocker block(m_ui->comboBoxGroup);
        for (int i = 0; i < account.GetGroupCount(); ++i) {
            const CZRGroupInfo *g = account.GetGroup(i);
            // New users never go into the default group.
            if (mode == Mode::Add && g->GetName().compare(QLatin1String("default"), Qt::CaseInsensitive) == 0)
                continue;
            // Each entry shows the group name cut to the user-name length and carries the group
            // number as its data, which the rights fill and Save look up.
            m_ui->comboBoxGroup->addItem(g->GetName().left(CZRUserInfo::MaxNameLength), g->GetNumber());
        }
        // In modify mode a group number missing from the list gives index -1, leaving no group
        // selected; Save then refuses with the select-group message.
        m_ui->comboBoxGroup->setCurrentIndex(mode == Mode::Add ? 0 : m_ui->comboBoxGroup->findData(groupNumber));
    }

    if (mode == Mode::Modify) {
        m_ui->lineEditUserName->setText(user.GetName().left(CZRUserInfo::MaxNameLength));
        m_ui->lineEditMemo->setText(user.GetMemo().left(CZRUserInfo::MaxMemoLength));
        m_ui->cb_share->setChecked(user.GetFlags() & CZRUserInfo::Reusable);
        // The password has its own dialog; a change here never touches it.
        m_ui->lineEditPwd->setEnabled(false);
        m_ui->lineEditPwd2->setEnabled(false);
    }
    fillRightsOfGroup();
    // Space on a row changes its check as a click does.
    connect(m_ui->tableWidgetPower, &QTableWidget::itemChanged, this,
            [this] { m_ui->cb_all->setChecked(AccountRules::allRightsChecked(m_ui->tableWidgetPower)); });
}

userDlg::~userDlg() = default;

void userDlg::fillRightsOfGroup()
{
    // With no current group the data is invalid and toInt() gives 0; a group that is not found
    // yields an empty list of offered rights.
    const CZRGroupInfo *group = m_account.FindGroup(m_ui->comboBoxGroup->currentData().toInt());
    const QVector<int> rights = group ? group->Rights() : QVector<int>();
    // In modify mode the user's present rights go along as well; a new user starts with none.
    AccountRules::fillRights(m_ui->tableWidgetPower, m_account, rights,
                             m_mode == Mode::Modify ? m_user.Rights() : QVector<int>());
    m_ui->cb_all->setChecked(AccountRules::allRightsChecked(m_ui->tableWidgetPower));
}

void userDlg::on_cb_all_clicked(bool checked)
{
    AccountRules::checkAllRights(m_ui->tableWidgetPower, checked);
}

void userDlg::on_tableWidgetPower_itemClicked(QTableWidgetItem *)
{
    m_ui->cb_all->setChecked(AccountRules::allRightsChecked(m_ui->tableWidgetPower));
}

void userDlg::on_comboBoxGroup_currentIndexChanged(int)
{
    fillRightsOfGroup();
}

bool userDlg::refuse(const QString &text)
{
    INFRA::MessageBox::Warning(this, tr("K4705_Message"), text, INFRA::MessageBox::Ok);
    return false;
}

void userDlg::on_btnSave_clicked()
{
    const QString name = m_ui->lineEditUserName->text();
    const QString password = m_ui->lineEditPwd->text();
    const bool adding = m_mode == Mode::Add;
    if (!AccountRules::isPlainName(name))
        return void(refuse(tr("K6168_OperationFailed")));
    // Adding stops once the account already holds 200 users.
    if (adding && m_account.GetUserCount() >= 200)
        return void(refuse(tr("K6169_UserTooMany")));
    const CZRUserInfo *same = m_account.FindUserByName(name);
    // A taken name is refused when adding, and when modifying only if it belongs to another user
    // number, so keeping one's own name passes.
    if (same && (adding || same->GetNumber() != m_user.GetNumber()))
        return void(refuse(tr("K6170_UserNameExists")));
    if (m_ui->comboBoxGroup->currentIndex() < 0)
        return void(refuse(tr("K6171_SelectGroup")));
    // The device's name and password rule applies only to new users, and only when it sets some
    // requirement.
    if (adding && m_rule.any()) {
        if (name.size() < m_rule.minNameLength)
            return void(refuse(QStringLiteral("%1 %2").arg(tr("K6172_UsernameRule")).arg(m_rule.minNameLength)));
        if (!m_rule.accepts(password))
            return void(refuse(m_ui->labelNote->text()));
    }
    // Both password checks run only when adding, since the password fields are disabled in modify
    // mode.
    if (adding && !CZRPasswordRule::IsStorablePassword(password))
        return void(refuse(tr("K9401_PasswordCharacters")));
    if (adding && password != m_ui->lineEditPwd2->text())
        return void(refuse(tr("K6173_PasswordNotEqual")));
    QString memo;
    // memoAsStored writes the converted memo into memo; a false result refuses the save before the
    // user copy has been touched.
    if (!AccountRules::memoAsStored(m_ui->lineEditMemo->text(), &memo))
        return void(refuse(tr("K9402_MemoCharacters")));

    m_user.SetName(name);
    if (adding)
        m_user.SetPassword(password);
    m_user.SetMemo(memo);
    // Only the Reusable bit follows the check box; every other flag bit is kept as it was.
    m_user.SetFlags(m_ui->cb_share->isChecked() ? m_user.GetFlags() | CZRUserInfo::Reusable
                                                : m_user.GetFlags() & ~CZRUserInfo::Reusable);
    m_groupNumber = m_ui->comboBoxGroup->currentData().toInt();
    // Rights the chosen group offers; an unknown group offers none, so the pruning below then
    // strips every right.
    const QVector<int> offered = [this] {
        const CZRGroupInfo *g = m_account.FindGroup(m_groupNumber);
        return g ? g->Rights() : QVector<int>();
    }();
    // A user holds only rights its group allows: those of another group go with a move.
    for (int r : QVector<int>(m_user.Rights()))
        if (!offered.contains(r))
            m_user.RemoveRight(r);
    // Each table row then sets the right held in its first column's UserRole data: a checked right
    // is added only if the account knows it, an unchecked one is removed, and rights with no row
    // keep what the pruning left.
    const QVector<int> checked = AccountRules::checkedRights(m_ui->tableWidgetPower);
    for (int row = 0; row < m_ui->tableWidgetPower->rowCount(); ++row) {
        const int right = m_ui->tableWidgetPower->item(row, 0)->data(Qt::UserRole).toInt();
        if (checked.contains(right) && m_account.FindRight(right))
            m_user.AddRight(right);
        else if (!checked.contains(right))
            m_user.RemoveRight(right);
    }
    done(1);
}

void userDlg::on_btnCancel_clicked()
{
    reject();
}
