#include "shell/TRTEXT.h"

#include <QCoreApplication>
#include <QMutexLocker>

TRTEXT *TRTEXT::instance()
{
    // Kept for the life of the process, like the translators it read.
    static TRTEXT *const dictionary = new TRTEXT;
    return dictionary;
}

TRTEXT::TRTEXT()
{
    for (int i = 0; i < trtext::kKeyCount; ++i)
        m_texts.insert(QString::fromLatin1(trtext::kKeys[i]), tr(trtext::kKeys[i]));
}

QString TRTEXT::text(const char *key)
{
    return text(QString::fromLatin1(key));
}

QString TRTEXT::text(const QString &key)
{
    QMutexLocker locker(&m_lock);
    // operator[] adds an empty entry for a key the dictionary lacks; the key then stands in.
    const QString &value = m_texts[key];
    return value.isEmpty() ? key : value;
}

namespace {

// Puts n into the first placeholder of a translated text. The text comes from a translation
// file, so it is never used as a printf format: a stray "%s" must stay harmless.
QString fillNumber(const QString &text, int n)
{
    if (text.contains(QLatin1String("%1")))
        return text.arg(n);
    const int at = text.indexOf(QLatin1String("%d"));
    if (at < 0)
        return text;
    QString filled = text;
    return filled.replace(at, 2, QString::number(n));
}

} // namespace

QString RightDisplayName(const QString &name)
{
    static const struct
    {
        const char *family;
        const char *key;
    } numbered[] = {
        {"ugm_authdisp.Backup", "ugm_authdisp.Backup_key"},
        {"ugm_authdisp.LocalReplay", "ugm_authdisp.LocalReplay_key"},
    };

    TRTEXT *dictionary = TRTEXT::instance();
    if (name.size() >= 3) {
        const QString family = name.left(name.size() - 3);
        const QString tail = name.right(2);
        const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
        const bool numberTail = digit(tail.at(0)) && digit(tail.at(1));
        for (const auto &entry : numbered) {
            if (numberTail && family == QLatin1String(entry.family))
                return fillNumber(dictionary->text(entry.key), tail.toInt());
        }
    }
    return dictionary->text(name);
}
