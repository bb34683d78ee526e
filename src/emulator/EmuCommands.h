#pragma once

#include "emulator/EmuDevice.h"
#include "sdk/ZRTypes.h"
#include "sdk/config/CZRUserAuth.h"

#include <QVector>

#include <functional>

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

using CommandHandler = std::function<int(CommandContext &ctx)>;
// Checks a write the way the device would; returns ZR_OK or the error.
using WriteValidator = std::function<int(const CommandContext &ctx, const IZRConfig &value)>;
// Takes what only the device decides (what it supports, read-only state) from the object it
// holds into the object about to be stored.
using KeepFromHeld = std::function<void(IZRConfig &next, const IZRConfig &held)>;
// Replaces a successful answer by hostile data.
using HostileFiller = std::function<void(IZRConfig &out)>;
// The right a command needs for the object it carries (an alarm event type needs its own).
using RightOf = std::function<int(const IZRConfig &object)>;

// One row of the command table: its code, where its object goes, the object's type, the right
// it needs (-1: none) and its handler; stored settings use readStored / writeStored with a
// factory default, a validator and what the device keeps. Rows of stored settings are best
// made with stored<T>() below.
struct CommandRow
{
    int code = 0;
    ArgPos pos = ArgPos::Out;
    int type = 0;    // ZRConfigType of the object (input for InOut)
    int outType = 0; // ZRConfigType of the output for InOut; 0 elsewhere
    int right = -1;  // tagZRUSERAUTH right the user needs, -1 for none
    CommandHandler handler;
    int storeKey = 0;              // stored commands: the key of the read/write pair
    DefaultFactory factory = nullptr; // stored commands: the factory default
    WriteValidator validate;       // stored writes: the device's checks
    HostileFiller hostile;         // optional hostile answer
    RightOf rightOf;               // optional: the right by the object, instead of `right`
    KeepFromHeld keep;             // stored writes: what the device keeps of its own
    bool perChannel = false;       // stored commands: the index is a channel of the profile
    int clockDelayMs = 0;          // the answer comes this long later on the device's clock
};

// Generic handlers for stored settings: a read returns what is stored (the factory default at
// first), a write is validated, stored and logged.
int readStored(CommandContext &ctx);
int writeStored(CommandContext &ctx);

// The row answers only on a device whose profile has the object `key`; others do not support it.
CommandRow offeredByProfile(CommandRow row, const char *key);

template<typename T>
IZRConfig *defaultValue(const Profile &, int)
{
    return new T;
}

// The read and write rows of a setting the device stores, typed by its value class:
//
//   stored<CZRLightDeterCfg>(ZR_CMD_GET_LIGHTDETER, ZR_CMD_SET_LIGHTDETER)
//       .perChannel().right(18).defaults(defaultLightDeter).validate(checkLightDeter)
//
// The store key is the read code; the object type comes from the class.
template<class T>
class Stored
{
public:
    Stored(int readCode, int writeCode)
    {
        m_read.code = readCode;
        m_read.pos = ArgPos::Out;
        m_read.handler = readStored;
        m_write.code = writeCode;
        m_write.pos = ArgPos::In;
        m_write.handler = writeStored;
        for (CommandRow *r : {&m_read, &m_write}) {
            r->type = T::Type;
            r->storeKey = readCode;
            r->factory = &defaultValue<T>;
        }
    }
    // The object's channel must be one of the profile's channels.
    Stored &perChannel() { return both([](CommandRow &r) { r.perChannel = true; }); }
    // The record goes in as the input of the read and comes out of the write (commands whose
    // positions are the other way round).
    Stored &swappedPositions()
    {
        m_read.pos = ArgPos::In;
        m_write.pos = ArgPos::Out;
        return *this;
    }
    Stored &right(int n) { return both([n](CommandRow &r) { r.right = n; }); }
    Stored &defaults(DefaultFactory factory) { return both([factory](CommandRow &r) { r.factory = factory; }); }
    Stored &keep(void (*fn)(T &next, const T &held))
    {
        m_write.keep = [fn](IZRConfig &next, const IZRConfig &held) {
            fn(static_cast<T &>(next), static_cast<const T &>(held));
        };
        return *this;
    }
    Stored &validate(int (*fn)(const CommandContext &, const T &))
    {
        m_write.validate = [fn](const CommandContext &ctx, const IZRConfig &v) { return fn(ctx, static_cast<const T &>(v)); };
        return *this;
    }
    Stored &hostile(HostileFiller fn)
    {
        m_read.hostile = std::move(fn);
        return *this;
    }
    const CommandRow &readRow() const { return m_read; }
    const CommandRow &writeRow() const { return m_write; }

private:
    template<typename F> Stored &both(F f)
    {
        f(m_read);
        f(m_write);
        return *this;
    }
    CommandRow m_read;
    CommandRow m_write;
};

template<class T> Stored<T> stored(int readCode, int writeCode)
{
    return Stored<T>(readCode, writeCode);
}

// A command whose handler computes its answer (no stored setting behind it).
inline CommandRow command(int code, ArgPos pos, int type, CommandHandler handler, int right = -1,
                          HostileFiller hostile = {})
{
    CommandRow row;
    row.code = code;
    row.pos = pos;
    row.type = type;
    row.right = right;
    row.handler = std::move(handler);
    row.hostile = std::move(hostile);
    return row;
}

// The rows of one feature, in the order given.
class RowList
{
public:
    RowList &operator<<(const CommandRow &row)
    {
        m_rows.append(row);
        return *this;
    }
    // A setting the device only reports has no write code (0) and gets no write row.
    template<class T> RowList &operator<<(const Stored<T> &pair)
    {
        m_rows << pair.readRow();
        if (pair.writeRow().code)
            m_rows << pair.writeRow();
        return *this;
    }
    const QVector<CommandRow> &rows() const { return m_rows; }

private:
    QVector<CommandRow> m_rows;
};

// Copies the row for a code into *row; false for an unknown code. An added row replaces a
// built-in one with the same code.
bool findCommand(int code, CommandRow *row);
// Adds or replaces a row (for features that live outside the built-in table, and for tests).
void addCommand(const CommandRow &row);
// Removes rows added with addCommand; the built-in table stays.
void resetAddedCommands();

} // namespace Emu
