#pragma once

class CZRAbilityFunctionOption;
class CZRDeviceInfo;
class CZRUserAuth;

// What the connected device is and may do, published by the session for every page.
// A page tests the valid flag before it uses a pointer; a clear flag means "unknown".
// Written only by the session (under its lock); the pointers point into the container.
struct RemoteSessionState
{
    bool abilityValid = false;
    CZRAbilityFunctionOption *ability = nullptr;
    bool deviceInfoValid = false;
    CZRDeviceInfo *deviceInfo = nullptr;
    bool userAuthValid = false;
    CZRUserAuth *userAuth = nullptr;

    static RemoteSessionState &instance();

    // Convenience for pages: false when the descriptor is not valid.
    bool hasAbility(int family, int n) const;
    bool hasRight(int right) const;
};
