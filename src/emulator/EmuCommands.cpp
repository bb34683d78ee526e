/*
 * Holds the emulator's command table and the generic handlers for stored settings. builtInRows
 * joins the device's own rows from baseRows with every feature's rows into one static table built
 * on first use. addCommand keeps a second, mutex-guarded list that findCommand searches first, so
 * an added row shadows a built-in row with the same code until resetAddedCommands clears the list.
 * readStored and writeStored move objects between a command's input or output and the Device's
 * store, keyed by the row's storeKey and the context index. Writes pass through the row's keep and
 * validate steps before they are stored and logged.
 */
#include "emulator/EmuCommands.h"
#include "emulator/EmuOutputs.h"

#include "emulator/EmuAccounts.h"
#include "emulator/EmuAlarm.h"
#include "emulator/EmuChannels.h"
#include "emulator/EmuImage.h"
#include "emulator/EmuMaintain.h"
#include "emulator/EmuStorage.h"
#include "emulator/EmuNas.h"
#include "emulator/EmuCloudStorage.h"
#include "emulator/EmuSnap.h"
#include "emulator/EmuStitching.h"
#include "emulator/EmuFaceDetection.h"
#include "emulator/EmuFishEye.h"
#include "emulator/EmuNetwork.h"
#include "emulator/EmuMailFtp.h"
#include "emulator/EmuRecord.h"
#include "emulator/EmuWireless.h"
#include "emulator/EmuEncoding.h"
#include "emulator/EmuChannelModes.h"
#include "emulator/EmuChannelZero.h"
#include "emulator/EmuPtz.h"
#include "emulator/EmuCrop.h"
#include "emulator/EmuSmartChoice.h"
#include "emulator/EmuSmartEvent.h"
#include "emulator/EmuRaid.h"
#include "emulator/EmuLicencePlate.h"

#include "emulator/EmuSystemInfo.h"
#include "emulator/EmuClockUsers.h"
#include "emulator/EmuLog.h"
#include "emulator/EmuHttps.h"
#include "emulator/EmuOsd.h"
#include "emulator/EmuAudioRoi.h"
#include "emulator/EmuFaceLibrary.h"

#include "sdk/ZRCommands.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"

#include <QMutex>

#include <memory>

namespace Emu {

namespace {

// Two thousand 'W' characters; the hostile fillers below use this text for every field they
// overfill.
const QString hostileText(2000, QLatin1Char('W'));

// --- factory defaults from the profile ---------------------------------------------------------

IZRConfig *defaultDeviceInfo(const Profile &p, int)
{
    // Built on the first read of a device's info, ignoring the index. SetModelSerial is called
    // only when the profile gives a model or a serial.
    auto *info = new CZRDeviceInfo;
    info->SetDeviceType(p.deviceType);
    info->SetUvr(p.uvr);
    info->SetLocalChannelCount(p.localChannels);
    info->SetAnalogChannelCount(p.analogChannels);
    info->SetDigitalChannelCount(p.digitalChannels);
    info->SetAudioCount(p.audioIn, p.audioOut);
    info->SetAlarmCount(p.alarmIn, p.alarmOut);
    info->SetFirmwareVersion(p.firmware);
    if (!p.model.isEmpty() || !p.serial.isEmpty())
        info->SetModelSerial(p.model, p.serial);
    info->SetVersion(ZR_VERSION_FACE_RECOGNITION, p.faceRecognitionVersion);
    info->SetVersion(ZR_VERSION_FACE_CAPTURE, p.faceCaptureVersion);
    return info;
}

IZRConfig *defaultAbilities(const Profile &p, int)
{
    auto *ab = new CZRAbilityFunctionOption;
    // Marks as supported each ability number the profile lists under each family; a family with no
    // entries gets none set here.
    for (int f = 0; f < CZRAbilityFunctionOption::FamilyCount; ++f)
        for (int n : p.abilities[f])
            ab->SetSupport(ZRAbilityFamily(f), n);
    return ab;
}

// --- hostile answers ----------------------------------------------------------------------------

void hostileDeviceInfo(IZRConfig &out)
{
    // The cast relies on the row pairing this filler with a CZRDeviceInfo. Counts go to 0xFFFF or
    // 255 and every text gets the long filler; the firmware text is half of FirmwareField in 'W's,
    // then " Build:", then all 2000 characters.
    auto &info = static_cast<CZRDeviceInfo &>(out);
    info.SetLocalChannelCount(0xFFFF);
    info.SetAnalogChannelCount(0xFFFF);
    info.SetDigitalChannelCount(0xFFFF);
    info.SetAudioCount(255, 255);
    info.SetAlarmCount(255, 255);
    info.SetFirmwareVersion(hostileText.left(CZRDeviceInfo::FirmwareField / 2) + QStringLiteral(" Build:") + hostileText);
    info.SetModelSerial(hostileText, hostileText);
    info.SetVersion(ZR_VERSION_FACE_RECOGNITION, hostileText);
    info.SetVersion(ZR_VERSION_FACE_CAPTURE, hostileText);
}

void hostileAbilities(IZRConfig &out)
{
    // Sets every ability number from 0 below MaxAbility in every family, so every feature reads as
    // supported.
    auto &ab = static_cast<CZRAbilityFunctionOption &>(out);
    for (int f = 0; f < CZRAbilityFunctionOption::FamilyCount; ++f)
        for (int n = 0; n < CZRAbilityFunctionOption::MaxAbility; ++n)
            ab.SetSupport(ZRAbilityFamily(f), n);
}

void hostileUserAuth(IZRConfig &out)
{
    auto &auth = static_cast<CZRUserAuth &>(out);
    // Grants every right index below ZRUSERAUTH_COUNT.
    for (int r = 0; r < ZRUSERAUTH_COUNT; ++r)
        auth.GrantRight(r);
}

void hostileUrl(IZRConfig &out)
{
    static_cast<CZRUrlInfo &>(out).SetUrl(QStringLiteral("http://") + hostileText);
}

// --- handlers that compute their answer -------------------------------------------------------

int readUserAuth(CommandContext &ctx)
{
    // Answers with the rights of the session that sent the command, not with anything stored on
    // the device.
    ctx.out->assignFrom(ctx.session.rights);
    return ZR_OK;
}

int readFishEyeChnShow(CommandContext &ctx)
{
    const Profile &p = ctx.device.profile();
    // Unsupported unless the profile's optional abilities include fish-eye. The channel is then
    // checked against the profile's channel count, and the answer is 1 only when both the channel
    // and the asked function are listed in the profile; for example, a listed channel with an
    // unlisted function answers 0.
    if (!p.abilities[ZRFUNCTION_OPTIONAL].contains(ZRABILITY_FISH_EYE))
        return ZR_ERR_NOT_SUPPORTED;
    auto *q = static_cast<CZRFishEyeChnShow *>(ctx.out);
    if (q->GetChannel() < 0 || q->GetChannel() >= p.channelCount())
        return ZR_ERR_NOT_FOUND;
    const bool shown = p.fishEyeChannels.contains(q->GetChannel()) && p.fishEyeFunctions.contains(q->GetFunction());
    q->SetAnswer(shown ? 1 : 0);
    return ZR_OK;
}

int readUrlInfo(CommandContext &ctx)
{
    // The first channel's sub stream, the form the live preview asks for.
    static_cast<CZRUrlInfo *>(ctx.out)->SetUrl(ctx.session.address + QStringLiteral("/mode=real&idc=1&ids=2"));
    return ZR_OK;
}

// The commands of the device itself: what a session reads when it opens, and the smart-function
// checks of the web interface.
QVector<CommandRow> baseRows()
{
    // Device info, abilities and the smart checks are stored with write code 0, so RowList adds
    // only their read rows.
    RowList list;
    list << stored<CZRDeviceInfo>(ZR_CMD_GET_DEVICEINFO, 0).defaults(defaultDeviceInfo).hostile(hostileDeviceInfo)
         << command(ZR_CMD_GET_URLINFO, ArgPos::Out, ZR_CFG_URL_INFO, readUrlInfo, -1, hostileUrl)
         << stored<CZRAbilityFunctionOption>(ZR_CMD_GET_ABILITY, 0).defaults(defaultAbilities).hostile(hostileAbilities)
         << command(ZR_CMD_GET_USERAUTH, ArgPos::Out, ZR_CFG_USER_AUTH, readUserAuth, -1, hostileUserAuth)
         << command(ZR_CMD_GET_FISHEYE_CHNSHOW, ArgPos::Out, ZR_CFG_FISHEYE_CHNSHOW, readFishEyeChnShow)
         // Smart-function checks of the web interface; tests store the answers they need.
         << stored<CZRSmartExclude>(ZR_CGI_SMART_EXCLUDE, 0)
         << stored<CZRSmartPlan>(ZR_CGI_SMART_PLAN, 0)
         << stored<CZRSmartReject>(ZR_CGI_SMART_REJECT, 0);
    return list.rows();
}

// Every feature's rows, joined once. A feature keeps its rows, handlers, factory defaults and
// checks in a file of its own under emulator/ and reads extra profile fields from Profile::json.
const QVector<CommandRow> &builtInRows()
{
    // Built once on the first call; a function-local static is initialised only once even with
    // concurrent callers, so later calls share the table without locking. Because findCommand
    // returns the first row with a given code, a repeated code here is answered by its earliest
    // row.
    static const QVector<CommandRow> rows = baseRows() + outputRows() + Alarm::rows() + systemInfoRows() + networkRows()
                                                 + wirelessRows() + maintainRows() + clockUserRows() + recordRows()
                                                 + accountRows() + mailFtpRows() + storageRows()
                                                 + channelRows() + Ptz::rows() + imageRows() + logRows()
                                                 + httpsRows() + encodingRows()
                                                 + channelZeroRows()
                                                 + cropRows()
                                                 + smartChoiceRows()
                                                 + osdRows()
                                                 + nasRows()
                                                 + snapRows()
                                                 + stitchingRows() + fishEyeRows()
                                                 + cloudStorageRows()
                                                 + channelModeRows()
                                                 + raidRows() + diskHealthRows()
                                                 + audioRoiRows()
                                                 + faceLibraryRows()
                                                 + smartEventRows()
                                                 + licencePlateRows()
                                                 + faceDetectionRows();
    return rows;
}

// Guards every access to addedRows in findCommand, addCommand and resetAddedCommands.
QMutex addedLock;
QVector<CommandRow> &addedRows()
{
    static QVector<CommandRow> rows;
    return rows;
}

} // namespace

namespace {

// A per-channel setting exists only for the profile's channels.
bool addressable(const CommandContext &ctx)
{
    // Rows that are not per-channel accept any index. Per-channel rows need 0 <= index <
    // channelCount, so with 4 channels index 4 is refused.
    return !ctx.row.perChannel || (ctx.index >= 0 && ctx.index < ctx.device.profile().channelCount());
}

} // namespace

int readStored(CommandContext &ctx)
{
    // Most reads fill the output; a command that takes its record as input fills that.
    IZRConfig *target = ctx.row.pos == ArgPos::In ? ctx.in : ctx.out;
    // A missing target or factory is rejected before the channel check, so a null object on a bad
    // channel reports a bad argument rather than not found.
    if (!target || !ctx.row.factory)
        return ZR_ERR_BAD_ARGUMENT;
    if (!addressable(ctx))
        return ZR_ERR_NOT_FOUND;
    // device.object builds the factory default on first access, so a setting never written reads
    // as its default; a false result from assignFrom is reported as a bad argument.
    return target->assignFrom(ctx.device.object(ctx.row.storeKey, ctx.index, ctx.row.factory)) ? ZR_OK
                                                                                                  : ZR_ERR_BAD_ARGUMENT;
}

// Wraps the row's handler so the profile JSON is checked first: a missing key, a non-object value
// or an empty object all make the command unsupported. The QLatin1String keeps only a pointer to
// the key, so the key must stay valid for as long as the row exists, as a string literal does.
CommandRow offeredByProfile(CommandRow row, const char *key)
{
    CommandHandler inner = row.handler;
    const QLatin1String name(key);
    row.handler = [inner, name](CommandContext &ctx) {
        if (ctx.device.profile().json.value(name).toObject().isEmpty())
            return int(ZR_ERR_NOT_SUPPORTED);
        return inner(ctx);
    };
    return row;
}

int writeStored(CommandContext &ctx)
{
    // The value comes from the input, or from the output for a write whose position was swapped to
    // Out.
    const IZRConfig *value = ctx.row.pos == ArgPos::Out ? ctx.out : ctx.in;
    if (!value)
        return ZR_ERR_BAD_ARGUMENT;
    if (!addressable(ctx))
        return ZR_ERR_NOT_FOUND;
    // keep and validate work on a clone, so a refused write leaves both the caller's object and
    // the stored one unchanged.
    std::unique_ptr<IZRConfig> next(value->clone());
    // keep copies the device-decided fields from the held object, which is the factory default if
    // nothing was stored, into the clone before validation, so the validator sees exactly what
    // would be stored.
    if (ctx.row.keep && ctx.row.factory)
        ctx.row.keep(*next, ctx.device.object(ctx.row.storeKey, ctx.index, ctx.row.factory));
    if (ctx.row.validate) {
        const int rc = ctx.row.validate(ctx, *next);
        if (rc != ZR_OK)
            return rc;
    }
    // Stored under the read code's key, so the next readStored returns this value; the log entry
    // is recorded under the write code.
    ctx.device.store(ctx.row.storeKey, ctx.index, *next);
    ctx.device.recordWrite(ctx.row.code, ctx.index, *next);
    return ZR_OK;
}

bool findCommand(int code, CommandRow *out)
{
    {
        // Added rows are searched under the lock first so they take precedence; the built-in table
        // needs no lock because it never changes once built. The row is copied out, so the caller
        // holds no reference into the guarded list.
        QMutexLocker lock(&addedLock);
        for (const CommandRow &row : addedRows())
            if (row.code == code)
                return *out = row, true;
    }
    for (const CommandRow &row : builtInRows())
        if (row.code == code)
            return *out = row, true;
    return false;
}

void addCommand(const CommandRow &row)
{
    QMutexLocker lock(&addedLock);
    // A second add with the same code replaces the earlier added row in place instead of appending
    // a duplicate.
    for (CommandRow &r : addedRows())
        if (r.code == row.code) {
            r = row;
            return;
        }
    addedRows().append(row);
}

void resetAddedCommands()
{
    // Only the added list is cleared, so any built-in rows they shadowed are found again.
    QMutexLocker lock(&addedLock);
    addedRows().clear();
}

} // namespace Emu
