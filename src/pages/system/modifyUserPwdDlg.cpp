/*
 * Dialog that changes one user's password in a copy of that user. The constructor shows the user's
 * name, group and rule text. Save checks the confirmation, then the old password, then the rule.
 * The old password is checked by digest, or by a trial login built with checkAddress. Only after
 * all checks does Save store the new password in the copy and close with 1. The caller reads the
 * result through user(); nothing is sent to the device here.
 */
#include "pages/system/modifyUserPwdDlg.h"

#include "infra/MessageBox.h"
#include "sdk/ZRCore.h"
#include "sdk/config/CZRPasswordRule.h"
#include "sdk/base/CZRUrl.h"

#include "ui_modifyUserPwdDlg.h"

#include <QUrl>

// The user is copied, so the caller's own object stays as it was until it takes user() after a
// result of 1.
modifyUserPwdDlg::modifyUserPwdDlg(const CZRUserAccount &account, const CZRUserInfo *user,
                                   const AccountRules::PasswordRule &rule, const QString &deviceAddress,
                                   QWidget *parent)
    : CustomFrame(parent)
    , m_ui(new Ui::modifyUserPwdDlg)
    , m_hasUser(user != nullptr)
    , m_user(user ? *user : CZRUserInfo())
    , m_rule(rule)
    , m_deviceAddress(deviceAddress)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("K6144_ModifyPassword"));
    // With no rule in force the note stays empty, and Save skips the rule check for the same
    // reason.
    m_ui->labelNote->setText(rule.any() ? AccountRules::ruleText(tr("K6174_PasswordRule"), rule) : QString());
    // The group is shown, not chosen: the combo holds at most the user's own group.
    m_ui->comboBoxGroup->setEnabled(false);
    if (user) {
        m_ui->lineEditUserName->setText(user->GetName());
        if (const CZRGroupInfo *group = account.GroupOfUser(user->GetName()))
            m_ui->comboBoxGroup->addItem(group->GetName(), group->GetNumber());
    }
}

modifyUserPwdDlg::~modifyUserPwdDlg() = default;

QString modifyUserPwdDlg::checkAddress(const QString &deviceAddress, const QString &name, const QString &password)
{
    const int schemeEnd = deviceAddress.indexOf(QLatin1String("://"));
    // No "://", or one at the very start, leaves no scheme to keep; the empty result makes
    // oldPasswordHolds answer false without a login.
    if (schemeEnd <= 0)
        return QString();
    const QString scheme = deviceAddress.left(schemeEnd + 3);
    const QString rest = deviceAddress.mid(schemeEnd + 3);
    // Percent-encoding keeps a ':', '@', '/' or '&' in a name or password from being read as a
    // separator, e.g. "a@b" becomes "a%40b".
    const QString user = QString::fromLatin1(QUrl::toPercentEncoding(name));
    const QString secret = QString::fromLatin1(QUrl::toPercentEncoding(password));
    // A cloud address carries the credentials as "authen=NAME&TOKEN" in front of its first "/".
    if (rest.startsWith(QLatin1String("authen="))) {
        const int end = rest.indexOf(QLatin1Char('/'));
        // Everything up to the first '/' is replaced, so the old credentials are dropped; with no
        // '/' the result ends right after the new secret.
        return scheme + QStringLiteral("authen=") + user + QLatin1Char('&') + secret + (end < 0 ? QString() : rest.mid(end));
    }
    // Otherwise the credentials are the user information before the host.
    const int authorityEnd = rest.indexOf(QLatin1Char('/'));
    const QString authority = authorityEnd < 0 ? rest : rest.left(authorityEnd);
    const int at = authority.lastIndexOf(QLatin1Char('@'));
    // The last '@' of the authority ends the old user information; with none, at is -1 and the
    // whole rest is kept. Example: rest "u:p@host:80/x" gives at 3 and scheme + name + ":" +
    // secret + "@host:80/x".
    return scheme + user + QLatin1Char(':') + secret + QLatin1Char('@') + rest.mid(at + 1);
}

bool modifyUserPwdDlg::oldPasswordHolds(const QString &old) const
{
    // The local check applies only to passwords that could be stored, and compares their digest
    // with the one held in the user copy.
    if (CZRPasswordRule::IsStorablePassword(old) && ZRPasswordDigest(old) == m_user.GetPassword())
        return true;
    // The digest may be of another form on this device: let the device judge by a login.
    const QString address = checkAddress(m_deviceAddress, m_user.GetName(), old);
    if (address.isEmpty())
        return false;
    ZRHandle handle = 0;
    // A session that opens at all proves the password; it is closed at once and nothing is read
    // through it.
    if (ZRDeviceOpen(&handle, CZRUrl(address), nullptr, nullptr) != ZR_OK || !handle)
        return false;
    ZRDeviceClose(handle);
    return true;
}

void modifyUserPwdDlg::refuse(const QString &text)
{
    INFRA::MessageBox::Warning(this, tr("K4705_Message"), text, INFRA::MessageBox::Ok);
}

void modifyUserPwdDlg::on_btnSave_clicked()
{
    // Without a user the dialog closes with -1 before any check.
    if (!m_hasUser)
        return done(-1);
    const QString password = m_ui->lineEditPwdNew->text();
    if (password != m_ui->lineEditPwdConfirm->text())
        return refuse(tr("K6173_PasswordNotEqual"));
    // Checked after the cheap confirmation test, since it may open a device session.
    if (!oldPasswordHolds(m_ui->lineEditPwdOld->text()))
        return refuse(tr("K6176_InvalidOldpassword"));
    // The rule's own text, as shown in the note, is the message.
    if (m_rule.any() && !m_rule.accepts(password))
        return refuse(m_ui->labelNote->text());
    if (!CZRPasswordRule::IsStorablePassword(password))
        return refuse(tr("K9401_PasswordCharacters"));
    // Only the copy changes; the caller applies it after the result of 1.
    m_user.SetPassword(password);
    done(1);
}

void modifyUserPwdDlg::on_btnCancel_clicked()
{
    reject();
}
