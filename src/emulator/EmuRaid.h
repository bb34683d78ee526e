#pragma once

#include "emulator/EmuCommands.h"

// The emulated recorder's RAID controller, reached through the web interface: its arrays, its
// disks, and the operations (create, quick create, delete, spare), each a job on the device
// clock that the status read follows. The profile's "raid" object gives the controller and
// firmware names, the arrays at delivery ("arrays": id, type, members, spares, status), how long
// an operation runs ("jobMs"), whether it ends with the exception flag ("exception") and at which
// percentage it fails ("failAt"); the disks are the profile's "disks" (bay, model, totalMB).
// A device without "raid" has no controller: it lists no arrays and no disks and refuses every
// operation.
//
// Its disks' health and self-tests (commands 101, 102 and 0x650001): each disk of "disks" with a
// "smart" object (status, temperature, powerOnHours, selfTest, lastTest, testResult, testMs,
// extendedMs, testEnds, attributes). A self-test runs testMs (extendedMs for the extended test)
// on the device clock and ends as "testEnds" says.
namespace Emu {

QVector<CommandRow> raidRows();
QVector<CommandRow> diskHealthRows();

// How long an operation runs when the profile does not say.
constexpr int DefaultRaidJobMs = 3000;

} // namespace Emu
