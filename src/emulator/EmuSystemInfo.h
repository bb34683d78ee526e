#pragma once

#include "emulator/EmuCommands.h"
#include "sdk/config/ZRUserRights.h"

#include <QString>

// The system information and general settings of the emulated device: network facts,
// the general settings with the device's checks, and the cloud firmware upgrade.
namespace Emu {

// What the device's cloud server offers, and how the upgrade it starts runs. A profile sets it
// under "cloudUpgrade"; tests replace it with setCloudUpgrade().
struct CloudUpgradeScript
{
    int queryState = 5;             // the answer to a query once the device has one (ZRCloudQueryState)
    int queryingAnswers = 0;        // queries answered "querying" before that
    QString version;                // offered version and its release date (state 4)
    QString releaseDate;
    qint64 durationMs = 24000;      // download (0..50 %) and installation (51..100 %), on the device clock
    int failAtPercent = -1;         // the upgrade fails on reaching this percentage; -1 never
    int failCode = -1;              // what a failed upgrade reports (-1 or -3)
};

// Replaces what the device's cloud server offers; the device must have been opened. False when
// it was not.
bool setCloudUpgrade(const QString &device, const CloudUpgradeScript &script);

// The rights the general settings and the firmware upgrade need.
constexpr int GeneralRight = 13;
constexpr int MaintenanceRight = ZRRight::SysUpgrade;
// The command rows of these features.
QVector<CommandRow> systemInfoRows();
// Handlers, factory defaults and checks of the command table.
IZRConfig *defaultGeneralCfg(const Profile &p, int index);
int queryCloudVersion(CommandContext &ctx);
int readCloudProgress(CommandContext &ctx);
int startCloudUpgrade(CommandContext &ctx);
void hostileGeneralCfg(IZRConfig &out);

} // namespace Emu
