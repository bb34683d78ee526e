#pragma once

#include "emulator/EmuCommands.h"
#include "sdk/config/ZRUserRights.h"

// The emulated device's log: a history of a few thousand entries over several days, made from
// the profile the same way on every run, searched by category and time span; clearing it; and
// the settings of what it records.
namespace Emu {

// The rights these commands need: searching and reading the settings take the log right,
// clearing and changing the settings the maintenance right.
constexpr int LogReadRight = ZRRight::QueryLog;
constexpr int LogManageRight = ZRRight::DelLog;

// How large the history is unless the profile says ("log": {"entries": n, "days": d}).
constexpr int DefaultLogEntries = 3000;
constexpr int DefaultLogDays = 6;
constexpr int MaxLogDays = 60;

QVector<CommandRow> logRows();

} // namespace Emu
