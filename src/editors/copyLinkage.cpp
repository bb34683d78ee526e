#include "editors/copyLinkage.h"

#include "sdk/config/CZRAlarmLinkCfg.h"

#include <bitset>

namespace {

// The mask the target gets for a mask cloned from the source channel.
quint64 movedMask(quint64 mask, int sourceChannel, int targetChannel, int channelCount)
{
    const int counted = qBound(0, channelCount, int(CZRAlarmLinkCfg::MaxChannels));
    // A shift by 64 would be undefined: the full mask stands for "all 64 channels".
    const quint64 countedBits = counted == CZRAlarmLinkCfg::MaxChannels ? ~quint64(0) : (quint64(1) << counted) - 1;
    const quint64 seen = mask & countedBits;
    if (std::bitset<64>(seen).count() != 1 || sourceChannel < 0 || sourceChannel >= counted
        || seen != (quint64(1) << sourceChannel))
        return mask;
    return targetChannel >= 0 && targetChannel < CZRAlarmLinkCfg::MaxChannels ? quint64(1) << targetChannel : 0;
}

} // namespace

int copyLinkage(const CZRAlarmLinkCfg *source, CZRAlarmLinkCfg *target, int sourceChannel, int targetChannel,
                int channelCount)
{
    if (!source || !target)
        return -1;
    if (source != target)
        *target = *source;
    target->SetRecordmask(movedMask(target->GetRecordmask(), sourceChannel, targetChannel, channelCount));
    target->SetTourmask(movedMask(target->GetTourmask(), sourceChannel, targetChannel, channelCount));
    target->SetSnapmask(movedMask(target->GetSnapmask(), sourceChannel, targetChannel, channelCount));
    return 0;
}
