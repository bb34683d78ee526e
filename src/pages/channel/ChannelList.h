#pragma once

class QComboBox;
struct SessionFacts;

namespace ChannelList {

// Fills a channel combo, item data = the 0-based channel: "1".."n" on a camera and for a
// recorder's analog channels; a recorder's network channels as "Network-k", k counted among
// the network channels from 1.
void fill(QComboBox *combo, const SessionFacts &session);

} // namespace ChannelList
