#pragma once

#include "emulator/EmuCommands.h"
#include "sdk/config/ZRUserRights.h"

class CZRUserInfo;

// The accounts of the emulated device: the account list (command 19), the password rule
// (command 180, with function ability 110; the profile's "passwordRule" object gives
// "valid", "minNameLength", "minPasswordLength" and "minClasses") and the account changes.
// The device holds password digests only; a login is checked against the accounts it holds now,
// so an added account logs in and a changed password takes effect at once.
namespace Emu {

// The right the account changes need.
constexpr int AccountRight = ZRRight::Account;
// The device's limits.
constexpr int MaxAccountUsers = 200; // user numbers 1..199
constexpr int MaxAccountGroups = 21;

QVector<CommandRow> accountRows();

// The user the device would let in with this name and password, or nullptr.
const CZRUserInfo *loginAccount(Device &device, const QString &name, const QString &password);

} // namespace Emu
