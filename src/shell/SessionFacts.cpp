#include "shell/SessionFacts.h"

#include "api/RemoteSessionState.h"
#include "editors/EditorLimits.h"

SessionFacts SessionFacts::current()
{
    const RemoteSessionState &state = RemoteSessionState::instance();
    SessionFacts facts;
    facts.deviceInfoValid = state.deviceInfoValid && state.deviceInfo;
    if (facts.deviceInfoValid)
        facts.deviceInfo = *state.deviceInfo;
    facts.abilityValid = state.abilityValid && state.ability;
    if (facts.abilityValid)
        facts.ability = *state.ability;
    return facts;
}

bool SessionFacts::hasAbility(int family, int n) const
{
    return abilityValid && ability.IsSupport(static_cast<ZRAbilityFamily>(family), n);
}

int SessionFacts::channelCount() const
{
    if (!deviceInfoValid)
        return 0;
    const int n = qMax(deviceInfo.GetChannelCount(), deviceInfo.GetLocalChannelCount());
    return qBound(0, n, kMaxEditorChannels);
}

bool SessionFacts::isAnalogChannel(int channel) const
{
    return deviceInfoValid && channel < deviceInfo.GetAnalogChannelCount();
}
