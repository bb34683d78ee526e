/*
 * Opens an emulated device through the SDK and publishes its device information and ability
 * records in the process-wide RemoteSessionState that pages read. open() can first write a merged
 * copy of a built-in JSON profile into the temporary directory and open that file instead. The
 * destructor clears the session state before closing the handle.
 */
#include "SystemDevice.h"

#include "api/RemoteSessionState.h"
#include "emulator/Emulator.h"
#include "sdk/ZRBase.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "shell/CommonWidget.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QJsonDocument>

#include <cstring>

namespace {

// Deep merge: where both sides hold an object under a key it recurses, and any other value in
// changes, arrays included, replaces base's. E.g. {general:{a:1,b:2}} merged with {general:{b:3}}
// gives {general:{a:1,b:3}}.
QJsonObject merged(QJsonObject base, const QJsonObject &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it->isObject() && base.value(it.key()).isObject())
            base[it.key()] = merged(base.value(it.key()).toObject(), it->toObject());
        else
            base[it.key()] = *it;
    }
    return base;
}

} // namespace

SystemDevice::~SystemDevice()
{
    // Cleared first, since the state holds pointers into m_info and m_ability, which end with this
    // object.
    RemoteSessionState::instance() = RemoteSessionState();
    if (m_handle)
        ZRDeviceClose(m_handle);
}

bool SystemDevice::open(const QString &profile, const QJsonObject &changes)
{
    // Without changes the profile name itself is the emulator key; with changes the key becomes
    // the written file's path.
    m_key = profile;
    if (!changes.isEmpty()) {
        QFile builtIn(TestPaths::sourceDir() + QStringLiteral("/resources/devices/%1.json").arg(profile));
        if (!builtIn.open(QIODevice::ReadOnly))
            return false;
        const QJsonObject json = merged(QJsonDocument::fromJson(builtIn.readAll()).object(), changes);
        m_key = m_dir.filePath(profile + QStringLiteral(".json"));
        QFile file(m_key);
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(json).toJson()) < 0)
            return false;
    }
    if (ZRDeviceOpen(&m_handle, CZRUrl(QStringLiteral("emu://admin:admin@") + m_key), nullptr, nullptr) != ZR_OK)
        return false;
    if (ZRDeviceIoControl(m_handle, ZR_CMD_GET_DEVICEINFO, nullptr, &m_info, 5000) != ZR_OK
        || ZRDeviceIoControl(m_handle, ZR_CMD_GET_ABILITY, nullptr, &m_ability, 5000) != ZR_OK)
        return false;
    RemoteSessionState &state = RemoteSessionState::instance();
    state.deviceInfoValid = true;
    state.deviceInfo = &m_info;
    state.abilityValid = true;
    state.ability = &m_ability;
    return true;
}

void SystemDevice::attach(CommonWidget &page) const
{
    page.setDeviceHandle(m_handle);
    RemoteConfigLoginInfo login;
    std::memset(&login, 0, sizeof login);
    page.setLoginInfo(login);
}

CZRGeneralCfg SystemDevice::storedGeneral() const
{
    CZRGeneralCfg cfg;
    Emu::Emulator::instance().storedObject(m_key, ZR_CMD_GET_GENERALCFG, 0, &cfg);
    return cfg;
}
