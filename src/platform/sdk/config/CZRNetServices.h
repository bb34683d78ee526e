#pragma once

#include "sdk/config/ZRFields.h"

// UPnP-TM: whether the device announces itself to UPnP-TM clients, and the name it gives.
#define CZR_UPNPTM_FIELDS(FIELD, RANGED)                                                                               \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    FIELD(QString, Name, name, {})

class CZRUpnpTmCfg final : public ZRConfigValue<CZRUpnpTmCfg, ZR_CFG_UPNPTM>
{
public:
    static constexpr int MaxNameLength = 32; // characters

    ZR_DECLARE_PLAIN_VALUE(CZRUpnpTmCfg, CZR_UPNPTM_FIELDS)
};

// Bonjour: whether the device announces its services on the local network, and under which
// server name (never empty).
#define CZR_BONJOUR_FIELDS(FIELD, RANGED)                                                                              \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    FIELD(QString, ServerName, serverName, {})

class CZRBonjourCfg final : public ZRConfigValue<CZRBonjourCfg, ZR_CFG_BONJOUR>
{
public:
    static constexpr int MaxServerNameLength = 63; // characters

    ZR_DECLARE_PLAIN_VALUE(CZRBonjourCfg, CZR_BONJOUR_FIELDS)
};
