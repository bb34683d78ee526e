#include "emulator/EmuProfiles.h"

#include <QDir>
#include <QFileInfo>

namespace Emu {

QStringList builtInProfiles()
{
    QStringList names;
    const QStringList files = QDir(QStringLiteral(":/devices")).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &f : files)
        names << QFileInfo(f).completeBaseName();
    return names;
}

} // namespace Emu
