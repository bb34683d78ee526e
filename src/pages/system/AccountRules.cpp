/*
 * Helpers that the account dialogs share. They read a password rule from an INI file and check
 * passwords against it, build the rule's text, and check names and memos. A checkable rights table
 * stores each right number in its item's UserRole, which checkedRights reads back; the helpers
 * keep no state of their own.
 */
#include "pages/system/AccountRules.h"

#include "sdk/config/CZRPasswordRule.h"
#include "sdk/config/CZRUserAccount.h"
#include "sdk/config/ZRUserRights.h"
#include "shell/TRTEXT.h"

#include <QHeaderView>
#include <QSettings>
#include <QTableWidget>
#include <QTextCodec>

namespace AccountRules {

bool PasswordRule::accepts(const QString &password) const
{
    // Both limits must hold. With minPasswordLength 8 and minClasses 2, a nine-character password
    // passes only if CharacterClasses counts at least two classes in it.
    return password.size() >= minPasswordLength && CZRPasswordRule::CharacterClasses(password) >= minClasses;
}

PasswordRule ruleFromIni(const QString &path)
{
    PasswordRule rule;
    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    // A missing or zero PasswordRule switch leaves the whole rule at zero, whatever the other keys
    // hold.
    if (ini.value(QStringLiteral("UIStyle/PasswordRule"), 0).toInt() == 0)
        return rule;
    const auto value = [&ini](const char *key) {
        // Each value is clamped to 0..255, so a negative entry reads as 0 and 300 as 255; a
        // missing or non-numeric entry reads as 0.
        return qBound(0, ini.value(QStringLiteral("UIStyle/") + QLatin1String(key), 0).toInt(), 255);
    };
    rule.minNameLength = value("UserNameLen");
    rule.minPasswordLength = value("passwordLen");
    rule.minClasses = value("PasswordType");
    return rule;
}

QString ruleText(const QString &translated, const PasswordRule &rule)
{
    QString text = translated;
    // Take a text "at least 2 kinds, 6 characters" with minClasses 3 and minPasswordLength 10: it
    // becomes "at least 3 kinds, 10 characters". A text without a '2' comes back unchanged.
    const int two = text.indexOf(QLatin1Char('2'));
    if (two < 0)
        return text;
    const QString classes = QString::number(rule.minClasses);
    text.replace(two, 1, classes);
    // The search starts after the inserted number, so the '6' that minClasses 6 writes is never
    // itself replaced.
    const int six = text.indexOf(QLatin1Char('6'), two + classes.size());
    if (six >= 0)
        text.replace(six, 1, QString::number(rule.minPasswordLength));
    return text;
}

bool isPlainName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')))
            return false;
    }
    return true;
}

bool memoAsStored(const QString &memo, QString *stored)
{
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    // Without a GBK codec the memo is taken as it stands.
    if (!gbk) {
        *stored = memo;
        return true;
    }
    // ConvertInvalidToNull makes characters that GBK cannot encode count in invalidChars, and the
    // next check refuses the memo on that count.
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QByteArray bytes = gbk->fromUnicode(memo.constData(), memo.size(), &state);
    if (state.invalidChars > 0)
        return false;
    *stored = gbk->toUnicode(bytes);
    // The round trip must give back the same text, so a memo that decodes differently is refused
    // as well.
    return *stored == memo;
}

void fillRights(QTableWidget *table, const CZRUserAccount &account, const QVector<int> &rights,
                const QVector<int> &checked)
{
    table->clearContents();
    table->setColumnCount(1);
    table->setRowCount(0);
    for (int number : rights) {
        const CZRRightInfo *right = account.FindRight(number);
        if (!right)
            continue; // a right the device does not name is not offered
        // The rights table names the rights it knows; another device's own are shown by its name.
        const QString key = ZRRights::textKey(number);
        QString name = RightDisplayName(key.isEmpty() ? QStringLiteral("ugm_authdisp.") + right->GetName() : key);
        // A name the dictionary has no text for shows as the device gives it, within a name's
        // length: never as a key.
        if (key.isEmpty() && name.startsWith(QLatin1String("ugm_authdisp.")))
            name = right->GetName().left(CZRUserInfo::MaxNameLength);
        auto *item = new QTableWidgetItem(name);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(checked.contains(number) ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, number);
        // Rows are appended one at a time, so skipped rights leave no gaps and row order follows
        // `rights`.
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, item);
    }
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

QVector<int> checkedRights(const QTableWidget *table)
{
    QVector<int> rights;
    for (int row = 0; row < table->rowCount(); ++row)
        if (const QTableWidgetItem *item = table->item(row, 0))
            if (item->checkState() == Qt::Checked)
                rights << item->data(Qt::UserRole).toInt();
    return rights;
}

void checkAllRights(QTableWidget *table, bool checked)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (QTableWidgetItem *item = table->item(row, 0))
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool allRightsChecked(const QTableWidget *table)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (const QTableWidgetItem *item = table->item(row, 0))
            if (item->checkState() != Qt::Checked)
                return false;
    // An empty table counts as not all checked.
    return table->rowCount() > 0;
}

} // namespace AccountRules
