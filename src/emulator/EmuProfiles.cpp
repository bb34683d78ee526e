/*
 * Lists the device profiles held in the Qt resource folder :/devices and pulls a built-in
 * profile's web ability numbers into a ten-byte flag record.
 */
#include "emulator/EmuProfiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFileInfo>

namespace Emu {

QStringList builtInProfiles()
{
    QStringList names;
    // Sorted by file name and stripped to base names, so "ipc.json" gives "ipc".
    const QStringList files = QDir(QStringLiteral(":/devices")).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &f : files)
        names << QFileInfo(f).completeBaseName();
    return names;
}

// The JSON is not checked here: a malformed file yields an empty list and so ten zero bytes.
// Entries outside 0..9, and non-numbers read through the -1 default, are skipped.
QByteArray webAbilityFlags(const QString &profile)
{
    if (!builtInProfiles().contains(profile))
        return QByteArray();
    QFile file(QStringLiteral(":/devices/%1.json").arg(profile));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray flags(10, '\0');
    const QJsonArray web = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("abilities"))
                               .toObject().value(QStringLiteral("web")).toArray();
    for (const QJsonValue &v : web) {
        const int n = v.toInt(-1);
        if (n >= 0 && n < flags.size())
            flags[n] = 1;
    }
    return flags;
}

} // namespace Emu
