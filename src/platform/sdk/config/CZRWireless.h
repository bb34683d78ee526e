/*
 * Declares the wireless network link, the mobile data link and the patrol as configuration values.
 * Each lists its plain fields through an X-macro that ZR_DECLARE_FIELDS expands into members,
 * accessors, field text and equality. The Wi-Fi and patrol classes each hold one more member, the
 * found networks and the weekly schedule. So they write their equality and Fields() by hand,
 * combining SameFields and AppendFields with that member. The mobile link holds nothing extra, so
 * ZR_DECLARE_PLAIN_VALUE supplies all of it. Passwords are ZRSecret fields, so the field text
 * shows them only as empty or "***".
 */
#pragma once

#include "sdk/config/CZRAlarmScheduleCfg.h"
#include "sdk/config/ZRFields.h"

#include <QVector>

// One wireless network the device found.
struct CZRWifiInfo
{
    // Numbers as the device reports them; the struct keeps them as plain ints, so other values
    // pass through unchecked.
    enum Auth { Open = 1, Wep = 2, Wpa1 = 3, Wpa2 = 4 };
    enum Strength { Best = 1, Good = 2, Low = 3, Lowest = 4 }; // 1 is the strongest
    QString ssid;
    // These defaults make the entry GetWifi returns out of range: empty SSID, open, weakest.
    int auth = Open;
    int strength = Lowest;
    bool operator==(const CZRWifiInfo &o) const { return ssid == o.ssid && auth == o.auth && strength == o.strength; }
};

// No row is RANGED, so InRange() is always true for this class; State is a plain int with no range
// check.
#define CZR_WIFI_FIELDS(FIELD, RANGED)                                                                                 \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    FIELD(bool, Dhcp, dhcp, true)                                                                                      \
    FIELD(int, State, state, 0)                                                                                        \
    FIELD(QString, SSID, ssid, {})                                                                                     \
    FIELD(ZRSecret, Password, password, {})                                                                            \
    FIELD(unsigned, Address, address, 0u)                                                                              \
    FIELD(unsigned, Mask, mask, 0u)                                                                                    \
    FIELD(unsigned, Gateway, gateway, 0u)

// The device's wireless link: on or off, the network it joins (SSID and password), automatic or
// fixed addresses, the state of the link and the networks in reach.
class CZRWifiCfg final : public ZRConfigValue<CZRWifiCfg, ZR_CFG_WIFI>
{
public:
    // Values of the State field, which itself is a plain int.
    enum State { NoAdapter = 0, Disabled = 1, NotConnected = 2, Connected = 3 };
    // These limits count UTF-8 bytes, so characters of several bytes fit fewer than the number;
    // nothing in this class enforces them.
    static constexpr int MaxSsidLength = 32;     // UTF-8 bytes
    static constexpr int MaxPasswordLength = 63; // UTF-8 bytes
    static constexpr int MaxNetworks = 64;

    // The macro ends with public:, so the members below stay public while the generated fields are
    // private.
    ZR_DECLARE_FIELDS(CZR_WIFI_FIELDS)

    int GetWifiCount() const { return m_networks.size(); }
    // An empty entry out of range.
    CZRWifiInfo GetWifi(int i) const { return i >= 0 && i < m_networks.size() ? m_networks[i] : CZRWifiInfo(); }
    // Ignored beyond MaxNetworks.
    void AddWifi(const CZRWifiInfo &info)
    {
        // Caps the list at 64 entries; further entries are dropped silently, and there is no
        // duplicate check, so one SSID may appear twice.
        if (m_networks.size() < MaxNetworks)
            m_networks.append(info);
    }
    void ClearWifi() { m_networks.clear(); }

    // Networks compare in order, so the same networks found in another order make the values
    // unequal.
    bool operator==(const CZRWifiCfg &o) const { return SameFields(o) && m_networks == o.m_networks; }
    bool operator!=(const CZRWifiCfg &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRWifiCfg"; }
    // Visits the Password field only, because the network entries hold no secret.
    void VisitSecrets(const std::function<void(ZRSecret &)> &visit) override { VisitFieldSecrets(visit); }
    FieldList Fields() const override
    {
        FieldList fields;
        AppendFields(fields);
        for (const CZRWifiInfo &n : m_networks)
            fields.append({QStringLiteral("network"), QStringLiteral("%1 auth=%2 strength=%3").arg(n.ssid).arg(n.auth).arg(n.strength)});
        return fields;
    }

private:
    QVector<CZRWifiInfo> m_networks;
};

// NetType is the only ranged row, 0..1 as in NetworkKind; InRange() fails for any other value.
#define CZR_MOBILE_FIELDS(FIELD, RANGED)                                                                               \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    RANGED(int, NetType, netType, 0, 0, 1)                                                                             \
    FIELD(QString, AccessPoint, accessPoint, {})                                                                       \
    FIELD(QString, DialNumber, dialNumber, {})                                                                         \
    FIELD(QString, UserName, userName, {})                                                                             \
    FIELD(ZRSecret, Password, password, {})                                                                            \
    FIELD(int, State, state, 0)                                                                                        \
    FIELD(unsigned, Address, address, 0u)

// The mobile data link: on or off, the kind of network, the access point, dial number and
// account, and what the device reports (state, obtained address).
class CZRMobileCfg final : public ZRConfigValue<CZRMobileCfg, ZR_CFG_MOBILE>
{
public:
    enum NetworkKind { Cellular = 0, WiMax = 1 };
    enum State { NotConnected = 0, Connecting = 1, Connected = 2 };
    // Applies to AccessPoint, DialNumber, UserName and Password alike.
    static constexpr int MaxTextLength = 63; // UTF-8 bytes of each text field

    // Supplies equality, the type name "CZRMobileCfg", Fields() and secret visiting from the list
    // alone.
    ZR_DECLARE_PLAIN_VALUE(CZRMobileCfg, CZR_MOBILE_FIELDS)
};

// Interval 0..2 picks one of the three intervals; InRange() rejects any other value.
#define CZR_PATROL_FIELDS(FIELD, RANGED)                                                                               \
    FIELD(bool, Enabled, enabled, false)                                                                               \
    RANGED(int, Interval, interval, 0, 0, 2)

// The device's patrol: on or off, one of three intervals, and the weekly schedule it runs in.
class CZRPatrol final : public ZRConfigValue<CZRPatrol, ZR_CFG_PATROL>
{
public:
    static constexpr int ScheduleKind = ZRDEFENSE_NORMAL;

    ZR_DECLARE_FIELDS(CZR_PATROL_FIELDS)

    CZRAlarmScheduleCfg &Schedule() { return m_schedule; }
    const CZRAlarmScheduleCfg &Schedule() const { return m_schedule; }

    // A change in the schedule alone makes two patrols unequal.
    bool operator==(const CZRPatrol &o) const { return SameFields(o) && m_schedule == o.m_schedule; }
    bool operator!=(const CZRPatrol &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRPatrol"; }
    FieldList Fields() const override
    {
        FieldList fields;
        AppendFields(fields);
        // The schedule's fields follow the patrol's own with no prefix, so their keys sit flat
        // beside enabled and interval.
        fields += m_schedule.Fields();
        return fields;
    }

private:
    CZRAlarmScheduleCfg m_schedule;
};
