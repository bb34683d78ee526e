#pragma once

#include "emulator/EmuCommands.h"
#include "sdk/config/ZRUserRights.h"

#include <QByteArray>
#include <QString>

// The emulated device's maintenance: the automatic reboot, restoring groups of settings, the
// factory reset, configuration files and the firmware upgrade.
//
// A firmware file (".upf") is ours: "ZRFW", a format number, the model and version it is for,
// the payload's length and CRC-32, then the payload. The device refuses another model or a
// damaged payload once the file is sent. A configuration file (".coi") is ours as well: it names
// the device it came from and a configuration the device kept when it wrote the file, guarded
// by a CRC-32; a damaged or foreign file is refused and nothing changes.
namespace Emu {

// The right the maintenance commands need.
constexpr int MaintainRight = ZRRight::AutoMaintain;

QVector<CommandRow> maintainRows();

// A firmware image for a model and version (tests and the demo make upgrade files with it).
QByteArray firmwareImage(const QString &model, const QString &version, const QByteArray &payload);

// Ends the upgrade exchanges of a session, or of every session (0), and waits for their threads.
void endUpgrades(ZRHandle handle);

} // namespace Emu
