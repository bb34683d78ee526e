/*
 * Gives pages a private copy of the session's descriptors. current prefers the container's locked
 * copy and copies RemoteSessionState directly only when no container exists. The query methods
 * answer false or zero whenever the matching valid flag is clear.
 */
#include "shell/SessionFacts.h"

#include "api/RemoteSessionState.h"
#include "editors/EditorLimits.h"
#include "shell/RemoteConfigContainer.h"

SessionFacts SessionFacts::current()
{
    // The session publishes from its worker thread, under the container's lock.
    if (RemoteConfigContainer *container = RemoteConfigContainer::instance())
        return container->sessionFacts();
    return copyOf(RemoteSessionState::instance());
}

SessionFacts SessionFacts::copyOf(const RemoteSessionState &state)
{
    SessionFacts facts;
    // A descriptor counts only when its flag is set and its pointer is non-null; otherwise the
    // default-constructed member stays.
    facts.deviceInfoValid = state.deviceInfoValid && state.deviceInfo;
    if (facts.deviceInfoValid)
        facts.deviceInfo = *state.deviceInfo;
    facts.abilityValid = state.abilityValid && state.ability;
    if (facts.abilityValid)
        facts.ability = *state.ability;
    facts.userAuthValid = state.userAuthValid && state.userAuth;
    if (facts.userAuthValid)
        facts.userAuth = *state.userAuth;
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
    // The larger of the two counts, clamped into 0..kMaxEditorChannels: counts of 0 and 4 give 4.
    const int n = qMax(deviceInfo.GetChannelCount(), deviceInfo.GetLocalChannelCount());
    return qBound(0, n, kMaxEditorChannels);
}

bool SessionFacts::isAnalogChannel(int channel) const
{
    // Channel indexes below the analog count are the analog ones.
    return deviceInfoValid && channel < deviceInfo.GetAnalogChannelCount();
}
