#pragma once

#include "emulator/EmuCommands.h"
#include "sdk/config/ZRUserRights.h"
#include "sdk/base/CZRTime.h"

// The emulated device's clock (zone, local date and time, following the client computer), the
// clients logged in to it and the record state of its channels.
namespace Emu {

// The rights these commands need.
constexpr int ClockRight = 13;        // as the general settings
constexpr int OnlineUsersRight = ZRRight::SysInfo;      // reading who is logged in
constexpr int SessionControlRight = ZRRight::Account; // disconnecting or blocking a client
constexpr int RecordStateRight = 15;

// Where the device puts its own clients, unless the profile names one ("onlineUsers".
// "clientAddress").
const char *const DefaultClientAddress = "192.168.1.100";

QVector<CommandRow> clockUserRows();

// The device's local date and time now: what was last set, run on since.
CZRTime deviceClockNow(Device &device);

} // namespace Emu
