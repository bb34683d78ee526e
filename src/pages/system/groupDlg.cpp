/*
 * Runs the dialog that adds or changes one group, working on a private copy of the group. The
 * constructor fills the right table with every right of the account, checking the group's own
 * rights when changing. If the operator unchecks a right that a user of the group holds, by row or
 * by the all box, the dialog undoes it. Save checks the name, the group count, duplicate names and
 * the memo, then writes name, memo and the checked rights into the copy that group() returns.
 */
#include "pages/system/groupDlg.h"

#include "infra/MessageBox.h"
#include "pages/system/AccountRules.h"

#include "ui_groupDlg.h"

#include <QTableWidget>

groupDlg::groupDlg(Mode mode, const CZRUserAccount &account, const CZRGroupInfo &group, QWidget *parent)
    : CustomFrame(parent)
    , m_ui(new Ui::groupDlg)
    , m_mode(mode)
    , m_account(account)
    , m_group(group)
{
    m_ui->setupUi(this);
    setWindowTitle(mode == Mode::Add ? tr("K6147_AddGroup") : tr("K6149_ModifyGroup"));
    // All rights the account defines are offered, not only the group's.
    QVector<int> all;
    for (int i = 0; i < account.GetRightCount(); ++i)
        all << account.GetRight(i)->GetNumber();
    if (mode == Mode::Modify) {
        // Existing values are cut to the user name and memo limits.
        m_ui->lineEditGroup->setText(group.GetName().left(CZRUserInfo::MaxNameLength));
        m_ui->lineEditMemo->setText(group.GetMemo().left(CZRUserInfo::MaxMemoLength));
    }
    AccountRules::fillRights(m_ui->tableWidgetPri, account, all, mode == Mode::Modify ? group.Rights() : QVector<int>());
    m_ui->checkBoxAll->setChecked(AccountRules::allRightsChecked(m_ui->tableWidgetPri));
    // Space on a row changes its check as a click does: the same rule holds for both.
    connect(m_ui->tableWidgetPri, &QTableWidget::itemChanged, this, &groupDlg::rightChanged);
}

groupDlg::~groupDlg() = default;

bool groupDlg::heldByUser(int right) const
{
    // In Add mode the group has no users yet, so no right is held.
    if (m_mode != Mode::Modify)
        return false;
    for (int i = 0; i < m_group.GetUserCount(); ++i)
        if (m_group.GetUser(i)->FindRight(right))
            return true;
    return false;
}

void groupDlg::refuse(const QString &text)
{
    INFRA::MessageBox::Warning(this, tr("K4705_Message"), text, INFRA::MessageBox::Ok);
}

void groupDlg::on_checkBoxAll_clicked(bool checked)
{
    QTableWidget *table = m_ui->tableWidgetPri;
    bool kept = false;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *item = table->item(row, 0);
        // Held rights are skipped, not cleared. The all box then reflects the mixed result, and
        // the operator is told why.
        if (!checked && heldByUser(item->data(Qt::UserRole).toInt())) {
            kept = true;
            continue;
        }
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    if (kept) {
        m_ui->checkBoxAll->setChecked(AccountRules::allRightsChecked(table));
        refuse(tr("K6294_OperationFailedUserAuthority"));
    }
}

void groupDlg::on_tableWidgetPri_itemClicked(QTableWidgetItem *item)
{
    rightChanged(item);
}

void groupDlg::rightChanged(QTableWidgetItem *item)
{
    // Rechecking emits itemChanged again. That nested call finds the item checked and only updates
    // the all box.
    if (item && item->checkState() == Qt::Unchecked && heldByUser(item->data(Qt::UserRole).toInt())) {
        item->setCheckState(Qt::Checked);
        refuse(tr("K6294_OperationFailedUserAuthority"));
    }
    m_ui->checkBoxAll->setChecked(AccountRules::allRightsChecked(m_ui->tableWidgetPri));
}

void groupDlg::on_btnSave_clicked()
{
    const QString name = m_ui->lineEditGroup->text();
    if (!AccountRules::isPlainName(name))
        return refuse(tr("K6168_OperationFailed"));
    if (m_mode == Mode::Add && m_account.GetGroupCount() >= MaxGroups)
        return refuse(tr("K9403_GroupTooMany"));
    for (int i = 0; i < m_account.GetGroupCount(); ++i) {
        const CZRGroupInfo *other = m_account.GetGroup(i);
        // Names compare without regard to case. When changing a group, its own number is excluded,
        // so keeping its current name passes.
        if (other->GetName().compare(name, Qt::CaseInsensitive) == 0
            && (m_mode == Mode::Add || other->GetNumber() != m_group.GetNumber()))
            return refuse(tr("K9404_GroupNameExists"));
    }
    QString memo;
    if (!AccountRules::memoAsStored(m_ui->lineEditMemo->text(), &memo))
        return refuse(tr("K9402_MemoCharacters"));
    m_group.SetName(name);
    m_group.SetMemo(memo);
    const QVector<int> checked = AccountRules::checkedRights(m_ui->tableWidgetPri);
    // Loops over an explicit copy because RemoveRight changes the group's list while it is being
    // read.
    for (int r : QVector<int>(m_group.Rights()))
        if (!checked.contains(r))
            m_group.RemoveRight(r);
    for (int r : checked)
        m_group.AddRight(r);
    done(1);
}

void groupDlg::on_btnCancel_clicked()
{
    reject();
}
