#pragma once

#include "emulator/EmuCommands.h"
#include "sdk/config/ZRUserRights.h"

// The remote channels of an emulated recorder: the IP channel table (83, 84), the cameras its
// network offers to a search (85) and the automatic addressing of them (86), the state of every
// channel (90) and the channel modes (53, 54).
//
// The profile's "ipNetwork" object describes the network: "cameras" (address, port, protocol,
// model, mac, mask, gateway, wlan, interface, fisheye, channels, user, password, main and sub
// picture size, alarms, name), "bound" (per IP channel from the first: the camera it is bound to
// and, optionally, the password the recorder logs in with), "recorderNet" (the prefix of the
// recorder's own network, "192.168.1."), "stateColumns" (the alarm columns the state reports,
// CZRChannelState::Alarm bits) and "modes" / "mode". A recorder without it gets a small
// network of its own.
namespace Emu {

// The rights: changing the channels, and seeing their state.
constexpr int ChannelConfigRight = ZRRight::DigitalConfig;
constexpr int ChannelStateRight = 23;

QVector<CommandRow> channelRows();

} // namespace Emu
