/*
 * Loads the module library and resolves its five entry points by their exported names into the
 * public function pointers a client calls. Loading fails with a stored message when the file will
 * not load or when any one symbol is missing.
 */
#include "demo/ModuleLibrary.h"

#include <QCoreApplication>

QString ModuleLibrary::defaultFileName()
{
    // The library is expected beside the executable.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libRemoteConfig.so");
}

bool ModuleLibrary::load(const QString &fileName)
{
    m_library.setFileName(fileName);
    if (!m_library.load()) {
        m_error = m_library.errorString();
        return false;
    }
    create = reinterpret_cast<CreateFn>(m_library.resolve("CreateRemoteConfigWidget"));
    init = reinterpret_cast<InitFn>(m_library.resolve("initRemoteConfig"));
    setCallback = reinterpret_cast<SetCallbackFn>(m_library.resolve("RemoteConfigSetCallback"));
    show = reinterpret_cast<ShowFn>(m_library.resolve("RemoteConfigShow"));
    close = reinterpret_cast<CloseFn>(m_library.resolve("RemoteConfigDeviceClose"));
    if (!create || !init || !setCallback || !show || !close) {
        m_error = QStringLiteral("%1 lacks one of the five entry points").arg(fileName);
        return false;
    }
    return true;
}
