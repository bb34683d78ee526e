#include "emulator/EmuCommands.h"
#include "emulator/EmuOutputs.h"

#include "emulator/EmuAlarm.h"

#include "emulator/EmuSystemInfo.h"

#include "sdk/ZRCommands.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"

#include <QMutex>

namespace Emu {

namespace {

const QString hostileText(2000, QLatin1Char('W'));

// --- factory defaults from the profile ---------------------------------------------------------

IZRConfig *defaultDeviceInfo(const Profile &p, int)
{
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
    for (int f = 0; f < CZRAbilityFunctionOption::FamilyCount; ++f)
        for (int n : p.abilities[f])
            ab->SetSupport(ZRAbilityFamily(f), n);
    return ab;
}

IZRConfig *defaultAccounts(const Profile &p, int)
{
    auto *acc = new CZRUserAccount;
    for (const CZRRightInfo &r : p.rightNames)
        acc->AddRight(r);
    for (const Group &g : p.groups) {
        CZRGroupInfo group(g.number);
        group.SetName(g.name);
        for (int r : g.rights)
            group.AddRight(r);
        for (const Account &a : p.accounts) {
            if (a.group != g.number)
                continue;
            CZRUserInfo user(a.number);
            user.SetName(a.name);
            for (int r : g.rights)
                user.AddRight(r);
            group.AddUser(user);
        }
        acc->AddGroup(group);
    }
    return acc;
}

template<typename T>
IZRConfig *defaultValue(const Profile &, int)
{
    return new T;
}

// --- hostile answers ----------------------------------------------------------------------------

void hostileDeviceInfo(IZRConfig &out)
{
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
    auto &ab = static_cast<CZRAbilityFunctionOption &>(out);
    for (int f = 0; f < CZRAbilityFunctionOption::FamilyCount; ++f)
        for (int n = 0; n < CZRAbilityFunctionOption::MaxAbility; ++n)
            ab.SetSupport(ZRAbilityFamily(f), n);
}

void hostileAccounts(IZRConfig &out)
{
    auto &acc = static_cast<CZRUserAccount &>(out);
    CZRGroupInfo group(9999);
    group.SetName(hostileText);
    for (int i = 0; i < 256; ++i) {
        CZRUserInfo user(10000 + i);
        user.SetName(hostileText + QString::number(i));
        user.SetMemo(hostileText);
        for (int r = 0; r < ZRUSERAUTH_COUNT; ++r)
            user.AddRight(r);
        group.AddUser(user);
    }
    acc.AddGroup(group);
    for (int r = 0; r < ZRUSERAUTH_COUNT; ++r)
        acc.AddRight(CZRRightInfo(1000 + r, hostileText));
}

void hostileUserAuth(IZRConfig &out)
{
    auto &auth = static_cast<CZRUserAuth &>(out);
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
    ctx.out->assignFrom(ctx.session.rights);
    return ZR_OK;
}

int readFishEyeChnShow(CommandContext &ctx)
{
    const Profile &p = ctx.device.profile();
    if (!p.abilities[ZRFUNCTION_OPTIONAL].contains(99))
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

// The built-in commands, one row per code, in code order. A feature adds its row here; its
// handlers, factory defaults and validators may live in a file of their own under emulator/
// (declared in a small header next to it), and read extra profile fields from Profile::json.
const CommandRow builtInRows[] = {
    {ZR_CMD_GET_DEVICEINFO, ArgPos::Out, ZR_CFG_DEVICE_INFO, 0, -1, readStored, ZR_CMD_GET_DEVICEINFO,
     defaultDeviceInfo, nullptr, hostileDeviceInfo},
    {ZR_CMD_GET_USERACCOUNT, ArgPos::Out, ZR_CFG_USER_ACCOUNT, 0, -1, readStored, ZR_CMD_GET_USERACCOUNT,
     defaultAccounts, nullptr, hostileAccounts},
    {ZR_CMD_GET_URLINFO, ArgPos::Out, ZR_CFG_URL_INFO, 0, -1, readUrlInfo, 0, nullptr, nullptr, hostileUrl},
    {ZR_CMD_GET_ABILITY, ArgPos::Out, ZR_CFG_ABILITY_OPTION, 0, -1, readStored, ZR_CMD_GET_ABILITY,
     defaultAbilities, nullptr, hostileAbilities},
    {ZR_CMD_GET_USERAUTH, ArgPos::Out, ZR_CFG_USER_AUTH, 0, -1, readUserAuth, 0, nullptr, nullptr, hostileUserAuth},
    {ZR_CMD_GET_FISHEYE_CHNSHOW, ArgPos::Out, ZR_CFG_FISHEYE_CHNSHOW, 0, -1, readFishEyeChnShow, 0, nullptr,
     nullptr, nullptr},
    // Smart-function checks of the web interface; tests store the answers they need.
    {ZR_CGI_SMART_EXCLUDE, ArgPos::Out, ZR_CFG_SMART_EXCLUDE, 0, -1, readStored, ZR_CGI_SMART_EXCLUDE,
     defaultValue<CZRSmartExclude>, nullptr, nullptr},
    {ZR_CGI_SMART_PLAN, ArgPos::Out, ZR_CFG_SMART_PLAN, 0, -1, readStored, ZR_CGI_SMART_PLAN,
     defaultValue<CZRSmartPlan>, nullptr, nullptr},
    {ZR_CGI_SMART_REJECT, ArgPos::Out, ZR_CFG_SMART_REJECT, 0, -1, readStored, ZR_CGI_SMART_REJECT,
     defaultValue<CZRSmartReject>, nullptr, nullptr},
    // Video outputs and the cloud binding, as the profile describes them.
    {ZR_CMD_GET_DISPLAYCFG, ArgPos::Out, ZR_CFG_DISPLAY, 0, 20, readStored, ZR_CMD_GET_DISPLAYCFG, defaultDisplay,
     nullptr, nullptr},
    {ZR_CMD_GET_CLOUDCFG, ArgPos::Out, ZR_CFG_CLOUD, 0, 17, readStored, ZR_CMD_GET_CLOUDCFG, defaultCloud, nullptr,
     nullptr},
    // Alarm events: per event type and channel, the target filter and white-light deterrence.
    {ZR_CMD_GET_ALARMCFG, ArgPos::Out, ZR_CFG_ALARM_CFG, 0, -1, Alarm::readAlarmCfg, 0, nullptr, nullptr, nullptr},
    {ZR_CMD_SET_ALARMCFG, ArgPos::In, ZR_CFG_ALARM_CFG, 0, -1, Alarm::writeAlarmCfg, 0, nullptr, nullptr, nullptr},
    {ZR_CMD_GET_MOTIONFILTER, ArgPos::Out, ZR_CFG_MOTION_FILTER, 0, -1, Alarm::readMotionFilter, 0, nullptr, nullptr,
     nullptr},
    {ZR_CMD_SET_MOTIONFILTER, ArgPos::In, ZR_CFG_MOTION_FILTER, 0, -1, Alarm::writeMotionFilter, 0, nullptr, nullptr,
     nullptr},
    {ZR_CMD_GET_LIGHTDETER, ArgPos::Out, ZR_CFG_LIGHT_DETER, 0, -1, Alarm::readLightDeter, 0, nullptr, nullptr, nullptr},
    {ZR_CMD_SET_LIGHTDETER, ArgPos::In, ZR_CFG_LIGHT_DETER, 0, -1, Alarm::writeLightDeter, 0, nullptr, nullptr,
     nullptr},
    // System information, general settings and the cloud upgrade (EmuSystemInfo.cpp)
    {ZR_CMD_GET_GENERALCFG, ArgPos::Out, ZR_CFG_GENERAL_CFG, 0, -1, readStored, ZR_CMD_GET_GENERALCFG,
     defaultGeneralCfg, nullptr, hostileGeneralCfg},
    {ZR_CMD_SET_GENERALCFG, ArgPos::In, ZR_CFG_GENERAL_CFG, 0, -1, writeGeneralCfg, ZR_CMD_GET_GENERALCFG,
     defaultGeneralCfg, nullptr, nullptr},
    {ZR_CMD_GET_NETCFG, ArgPos::Out, ZR_CFG_NET_CFG, 0, -1, readStored, ZR_CMD_GET_NETCFG, defaultNetCfg, nullptr,
     nullptr},
    {ZR_CMD_GET_HDDCFG, ArgPos::Out, ZR_CFG_HDD_CFG, 0, -1, readStored, ZR_CMD_GET_HDDCFG, defaultHddCfg, nullptr,
     hostileHddCfg},
    {ZR_CMD_CLOUD_QUERY, ArgPos::Both, ZR_CFG_CLOUD_UPGRADE, 0, -1, queryCloudVersion, 0, nullptr, nullptr, nullptr},
    {ZR_CMD_CLOUD_PROGRESS, ArgPos::Out, ZR_CFG_CLOUD_UPGRADE, 0, -1, readCloudProgress, 0, nullptr, nullptr,
     nullptr},
    {ZR_CMD_CLOUD_UPGRADE, ArgPos::In, ZR_CFG_CLOUD_UPGRADE, 0, -1, startCloudUpgrade, 0, nullptr, nullptr, nullptr},
};

QMutex addedLock;
QVector<CommandRow> &addedRows()
{
    static QVector<CommandRow> rows;
    return rows;
}

} // namespace

int readStored(CommandContext &ctx)
{
    IZRConfig *target = ctx.row.pos == ArgPos::In ? nullptr : ctx.out;
    if (!target || !ctx.row.factory)
        return ZR_ERR_BAD_ARGUMENT;
    return target->assignFrom(ctx.device.object(ctx.row.storeKey, ctx.index, ctx.row.factory)) ? ZR_OK
                                                                                                  : ZR_ERR_BAD_ARGUMENT;
}

int writeStored(CommandContext &ctx)
{
    const IZRConfig *value = ctx.row.pos == ArgPos::Out ? ctx.out : ctx.in;
    if (!value)
        return ZR_ERR_BAD_ARGUMENT;
    if (ctx.row.validate) {
        const int rc = ctx.row.validate(ctx, *value);
        if (rc != ZR_OK)
            return rc;
    }
    ctx.device.store(ctx.row.storeKey, ctx.index, *value);
    ctx.device.recordWrite(ctx.row.code, ctx.index, *value);
    return ZR_OK;
}

bool findCommand(int code, CommandRow *out)
{
    {
        QMutexLocker lock(&addedLock);
        for (const CommandRow &row : addedRows())
            if (row.code == code)
                return *out = row, true;
    }
    for (const CommandRow &row : builtInRows)
        if (row.code == code)
            return *out = row, true;
    return false;
}

void addCommand(const CommandRow &row)
{
    QMutexLocker lock(&addedLock);
    for (CommandRow &r : addedRows())
        if (r.code == row.code) {
            r = row;
            return;
        }
    addedRows().append(row);
}

void resetAddedCommands()
{
    QMutexLocker lock(&addedLock);
    addedRows().clear();
}

} // namespace Emu
