#pragma once

#include <QString>
#include <QVector>

class CZRGroupInfo;
class CZRUserAccount;
class QTableWidget;

// The checks and texts the account dialogs share.
namespace AccountRules {

// The device's rule for new accounts; all zero means no rule.
struct PasswordRule
{
    int minNameLength = 0;
    int minPasswordLength = 0;
    int minClasses = 0;

    bool any() const { return minNameLength || minPasswordLength || minClasses; }
    // Length and character classes of a new password.
    bool accepts(const QString &password) const;
};

// The rule from the client's "custom.ini" (for devices that do not report one): the
// "UIStyle" values, all zero unless "UIStyle/PasswordRule" is set.
PasswordRule ruleFromIni(const QString &path);

// The rule text: the translation with its first "2" replaced by the minimum number of
// character classes and the next "6" after it by the minimum password length.
QString ruleText(const QString &translated, const PasswordRule &rule);

// ASCII letters and digits only, and not empty.
bool isPlainName(const QString &name);
// The memo as the device keeps it (8-bit, GBK); false when a character has no GBK form, so a
// memo is never stored altered. The process's codec settings stay as they are.
bool memoAsStored(const QString &memo, QString *stored);

// Fills a rights table: one checkable row per right number (shown by its display name), checked
// when `checked` holds it.
void fillRights(QTableWidget *table, const CZRUserAccount &account, const QVector<int> &rights,
                const QVector<int> &checked);
QVector<int> checkedRights(const QTableWidget *table);
void checkAllRights(QTableWidget *table, bool checked);
bool allRightsChecked(const QTableWidget *table);

} // namespace AccountRules
