#pragma once

#include "emulator/EmuDevice.h"
#include "sdk/ZRTypes.h"
#include "sdk/config/CZRUserAuth.h"

namespace Emu {

// Where a command takes its object in ZRDeviceIoControl(handle, code, in, out, timeout).
enum class ArgPos {
    Out,   // read: no input, the object to fill as output
    In,    // write: the object as input, no output
    Both,  // the same object as input and output (query fields in, answer out)
    InOut, // one object in, another out (`outType`)
    None,  // no object at all
};

// The logged-in side of a command: who sent it on which device.
struct Session
{
    ZRHandle handle = 0;
    QString deviceKey;
    QString user;
    CZRUserAuth rights;
    bool webLogin = false;  // opened through an http(s) address
    QString address;        // scheme://host[:port] without credentials, for stream addresses
    bool dropped = false;   // the device restarted under it: every call fails as offline
    QByteArray accessKey;   // what the client gave at the open; its live streams must carry it
};

struct CommandRow;

// What a handler works with. `index` is the channel or index the object addresses (0 if none).
struct CommandContext
{
    const CommandRow &row;
    Device &device;
    const Session &session;
    int index;
    IZRConfig *in;
    IZRConfig *out;
    bool hostile; // hand back hostile data (over-long texts, counts at their maximum)
};

using CommandHandler = int (*)(CommandContext &ctx);
// Checks a write the way the device would; returns ZR_OK or the error.
using WriteValidator = int (*)(const CommandContext &ctx, const IZRConfig &value);
// Replaces a successful answer by hostile data.
using HostileFiller = void (*)(IZRConfig &out);

// One row of the command table. A new command is one row: its code, where its object goes, the
// object's type, the right it needs (-1: none) and its handler; stored settings use readStored /
// writeStored with a factory default and a validator.
struct CommandRow
{
    int code = 0;
    ArgPos pos = ArgPos::Out;
    int type = 0;    // ZRConfigType of the object (input for InOut)
    int outType = 0; // ZRConfigType of the output for InOut; 0 elsewhere
    int right = -1;  // tagZRUSERAUTH right the user needs, -1 for none
    CommandHandler handler = nullptr;
    int storeKey = 0;                  // stored commands: the key of the read/write pair
    DefaultFactory factory = nullptr;  // stored commands: the factory default
    WriteValidator validate = nullptr; // stored writes: the device's checks
    HostileFiller hostile = nullptr;   // optional hostile answer
};

// Generic handlers for stored settings: a read returns what is stored (the factory default at
// first), a write is validated, stored and logged.
int readStored(CommandContext &ctx);
int writeStored(CommandContext &ctx);

// Copies the row for a code into *row; false for an unknown code. An added row replaces a
// built-in one with the same code.
bool findCommand(int code, CommandRow *row);
// Adds or replaces a row (for features that live outside the built-in table, and for tests).
void addCommand(const CommandRow &row);
// Removes rows added with addCommand; the built-in table stays.
void resetAddedCommands();

} // namespace Emu
