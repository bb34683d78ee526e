/*
 * Turns SDK result codes and the emulated device's record of the last open into one-line
 * explanations for the operator. describeOpenFailure first checks the open's own result. If the
 * open succeeded, it searches the emulator's command log for a failed session read (abilities,
 * device information or user rights), and otherwise falls back to a generic line. Every returned
 * line shows the device URL without its password.
 */
#include "demo/OpenFailure.h"

#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"

#include <QUrl>

#include <algorithm>

namespace {

const char *errorWords(int code)
{
    switch (code) {
    case ZR_ERR_FAILED: return "the device refused the request";
    case ZR_ERR_TIMEOUT: return "the device did not answer in time";
    case ZR_ERR_BAD_HANDLE: return "the session is closed";
    case ZR_ERR_NOT_SUPPORTED: return "not supported";
    case ZR_ERR_BAD_ARGUMENT: return "the request was malformed";
    case ZR_ERR_AUTH: return "wrong user name or password";
    case ZR_ERR_BUSY: return "the device is busy";
    case ZR_ERR_NO_RIGHT: return "the user lacks the right for it";
    case ZR_ERR_OFFLINE: return "the device is not reachable";
    case ZR_ERR_NO_DEVICE: return "no such device";
    case ZR_ERR_BAD_DATA: return "malformed data";
    case ZR_ERR_NOT_FOUND: return "the device does not have it";
    // Unlisted codes read "unknown error", while ZRErrorName still supplies the constant's name in
    // brackets.
    default: return "unknown error";
    }
}

// The reads that make a session ready after the open, as the operator would name them.
const char *sessionReadName(int code)
{
    switch (code) {
    case ZR_CMD_GET_ABILITY: return "its abilities";
    case ZR_CMD_GET_DEVICEINFO: return "its device information";
    case ZR_CMD_GET_USERAUTH: return "the user's rights";
    // nullptr marks a command that is not a session read, and the log search uses that as its
    // filter.
    default: return nullptr;
    }
}

} // namespace

QString sdkErrorText(int code)
{
    return QStringLiteral("%1 (%2)").arg(QLatin1String(errorWords(code)), QLatin1String(ZRErrorName(code)));
}

QString describeOpenFailure(const QString &deviceUrl)
{
    const QString shown = QUrl(deviceUrl).toDisplayString(QUrl::RemovePassword);
    const Emu::Emulator &emu = Emu::Emulator::instance();
    const int open = emu.lastOpenResult();
    if (open != ZR_OK) {
        QString text = QStringLiteral("cannot open %1: %2").arg(shown, sdkErrorText(open));
        const QString detail = emu.lastOpenError();
        // The emulator's detail is appended only when it says more than the standard words, so
        // "the device is busy" is not printed twice.
        if (!detail.isEmpty() && detail != QLatin1String(errorWords(open)))
            text += QStringLiteral("; ") + detail;
        return text;
    }
    const QVector<Emu::LoggedCommand> log = emu.commandLog();
    // Searching from the end picks the most recent failed read. If the abilities read failed and
    // then the user-rights read failed, the rights are named.
    const auto failed = std::find_if(log.crbegin(), log.crend(), [](const Emu::LoggedCommand &c) {
        return c.result != ZR_OK && sessionReadName(c.code);
    });
    if (failed != log.crend())
        return QStringLiteral("%1 let the user in, but reading %2 failed: %3")
            .arg(shown, QLatin1String(sessionReadName(failed->code)), sdkErrorText(failed->result));
    return QStringLiteral("%1 let the user in, but gave no usable session").arg(shown);
}
