#pragma once

#include "emulator/EmuCommands.h"
#include "emulator/Emulator.h"

#include <QString>

// What the device holds for a read command and a channel or index: its factory state when no
// one has read it yet (the fixture's stored() needs a record that exists).
template<class T> T heldRecord(const QString &device, int code, int index)
{
    T out;
    out.SetChannel(index);
    Emu::Emulator::instance().withDevice(device, [&](Emu::Device &d) {
        Emu::CommandRow row;
        if (Emu::findCommand(code, &row))
            out.assignFrom(d.object(row.storeKey, index, row.factory));
    });
    return out;
}
