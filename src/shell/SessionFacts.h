#pragma once

#include "sdk/config/CZRAbilityFunctionOption.h"
#include "sdk/config/CZRDeviceInfo.h"
#include "sdk/config/CZRUserAuth.h"

struct RemoteSessionState;

// What a page knows of the connected device: a copy of the session's descriptors, taken once
// when the page first asks, so that a page never reads them while the session rewrites them.
// A clear valid flag means "unknown": no ability is supported and no channel is known.
struct SessionFacts
{
    bool deviceInfoValid = false;
    CZRDeviceInfo deviceInfo;
    bool abilityValid = false;
    CZRAbilityFunctionOption ability;
    bool userAuthValid = false;
    CZRUserAuth userAuth;

    // Copies the session's current descriptors, under the session's lock.
    static SessionFacts current();
    // Copies what the state points at; the caller makes sure nothing rewrites it meanwhile.
    static SessionFacts copyOf(const RemoteSessionState &state);

    bool hasAbility(int family, int n) const;
    bool hasRight(int right) const { return userAuthValid && userAuth.HasRight(right); }
    int deviceType() const { return deviceInfoValid ? deviceInfo.GetDeviceType() : 0; }
    // The channels a per-channel page offers: analog and digital, or the local ones when the
    // device counts only those; bounded to what the editors lay out.
    int channelCount() const;
    bool isAnalogChannel(int channel) const;
};
