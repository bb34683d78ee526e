#pragma once

#include "emulator/EmuCommands.h"

// E-mail, FTP, DDNS and access control of the emulated device. The mail and DDNS tests run on
// the emulator's clock; the profile's "serverTests" object scripts how they end:
//   {"mailDurationMs": 3000, "mailResult": 2, "ddnsDurationMs": 2000, "ddnsResult": 2, "ftpResult": 0}
// A result left out is decided from the settings under test (a server that is no host name
// cannot be reached, an account without password is refused, ...).
namespace Emu {

QVector<CommandRow> mailFtpRows();

} // namespace Emu
