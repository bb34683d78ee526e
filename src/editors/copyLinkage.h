#pragma once

class CZRAlarmLinkCfg;

// Copies one channel's alarm linkage to another channel: the whole record is cloned, and each
// channel mask (record, tour, snapshot) that acts on the source channel alone is moved to the
// target channel, so a linkage that acts on its own channel keeps doing so after the copy. Other
// masks are copied as they are. Only the first `channelCount` channels (at most 64) are counted.
// Returns -1 when either record is missing, else 0.
int copyLinkage(const CZRAlarmLinkCfg *source, CZRAlarmLinkCfg *target, int sourceChannel, int targetChannel,
                int channelCount);
