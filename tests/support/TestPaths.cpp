/*
 * Resolves test folders from the environment: RC_BIN_DIR overrides the executable's folder, and
 * the source root comes only from RC_SOURCE_DIR, which is empty when unset.
 */
#include "support/TestPaths.h"

#include <QCoreApplication>

namespace TestPaths {

QString binDir()
{
    const QByteArray env = qgetenv("RC_BIN_DIR");
    return env.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(env);
}

QString clientDir()
{
    return binDir() + QStringLiteral("/client");
}

QString sourceDir()
{
    return QString::fromLocal8Bit(qgetenv("RC_SOURCE_DIR"));
}

} // namespace TestPaths
