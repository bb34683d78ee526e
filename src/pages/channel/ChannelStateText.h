#pragma once

#include <QString>

class CZRChannelState;

// The words for a channel's connection state, shared by the IP channel and channel status pages:
// "Connected(1080P/D1)" with both stream sizes when the channel reports them, the plain state
// otherwise, and "Unknown" for a state the module does not know (or no state at all).
QString channelStateText(const CZRChannelState *state);
// The picture size name of a stream, or "--" when the channel reports none.
QString channelStreamText(const CZRChannelState &state, int stream);
