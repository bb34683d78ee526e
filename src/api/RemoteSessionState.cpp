/*
 * Holds the one process-wide session state and answers a page's ability and right checks, which
 * are false whenever a flag or pointer is missing.
 */
#include "api/RemoteSessionState.h"

#include "sdk/ZRConfig.h"

RemoteSessionState &RemoteSessionState::instance()
{
    static RemoteSessionState state;
    return state;
}

bool RemoteSessionState::hasAbility(int family, int n) const
{
    return abilityValid && ability && ability->IsSupport(static_cast<ZRAbilityFamily>(family), n);
}

bool RemoteSessionState::hasRight(int right) const
{
    return userAuthValid && userAuth && userAuth->HasRight(right);
}
