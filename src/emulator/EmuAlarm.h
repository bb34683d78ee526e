#pragma once

#include "emulator/EmuCommands.h"
#include "sdk/config/CZRAlarmScheduleCfg.h"

namespace Emu {

// The alarm events of the emulated device: the alarm configuration per event type and channel
// (commands 17 and 18), the motion target filter (190 and 191) and white-light deterrence.
namespace Alarm {

// The kinds of exception the device reports (the channels of event type 5).
constexpr int ExceptionCount = 6;
// Alarm inputs of each network camera (event type 6).
constexpr int NetworkInputsPerChannel = 2;
// The rights the alarm commands need: alarm events of the picture, and ports and exceptions.
constexpr int AlarmEventRight = 18;
constexpr int AlarmRight = 8;

// Where an alarm configuration is stored: key ZR_CMD_GET_ALARMCFG and this index.
int storeIndex(int eventType, int channel);
// The event type an index of key ZR_CMD_GET_ALARMCFG stores.
int eventTypeAt(int storeIndex);
// Motion, video loss and tampering: the events of the picture, not of a port.
bool isVideoEvent(int eventType);
// How many channels (ports, exception kinds) an event type has on the device; -1 for an
// unknown event type.
int channelCount(const Profile &profile, int eventType);

int readAlarmCfg(CommandContext &ctx);
// The factory settings of an event type and channel (what a fresh device holds).
int readAlarmDefault(CommandContext &ctx);
int writeAlarmCfg(CommandContext &ctx);
// The device's free schedule slots: four a day, or two on devices with function ability 115.
CZRAlarmScheduleCfg freeSlots(const Profile &p);
// Armed all day, every day, in the first slot, for the kind.
CZRAlarmScheduleCfg allDay(const Profile &p, int kind);
// The command rows of the alarm events.
QVector<CommandRow> rows();

} // namespace Alarm
} // namespace Emu
