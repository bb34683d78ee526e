#pragma once

#include "sdk/config/ZRFields.h"

#include <QVector>

// One fish-eye camera of a recorder: its address, how it is mounted, which view the recorder
// makes of it, the lens angle, and whether a change restarts the device. Each mount offers its
// own display modes: bit i of the mount's mask offers display mode i. A write (command 173)
// addresses the camera by its channel.
#define CZR_FISHEYESINGLE_FIELDS(FIELD, RANGED)                                                                        \
    FIELD(QString, Address, address, QString())                                                                        \
    RANGED(int, MountMode, mount, 0, 0, 2)                                                                             \
    RANGED(int, DisplayMode, display, 0, 0, 5)                                                                         \
    FIELD(int, Angle, angle, 180)                                                                                      \
    FIELD(bool, NeedRestart, restart, false)                                                                           \
    FIELD(int, DesktopMask, desktopMask, 0)                                                                            \
    FIELD(int, CeilingMask, ceilingMask, 0)                                                                            \
    FIELD(int, WallMask, wallMask, 0)

class CZRFishEyeSingle final : public ZRConfigValue<CZRFishEyeSingle, ZR_CFG_FISHEYE_SINGLE>
{
public:
    enum Mount : int { Desktop = 0, Ceiling = 1, Wall = 2 };
    static constexpr int DisplayModeCount = 6;
    static constexpr int MaxAddressBytes = 63;

    ZR_DECLARE_FIELDS(CZR_FISHEYESINGLE_FIELDS)

    // The camera's channel on the recorder.
    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }

    bool operator==(const CZRFishEyeSingle &o) const { return m_channel == o.m_channel && SameFields(o); }
    bool operator!=(const CZRFishEyeSingle &o) const { return !(*this == o); }
    const char *GetTypeName() const override { return "CZRFishEyeSingle"; }
    FieldList Fields() const override
    {
        FieldList fields{{QStringLiteral("channel"), QString::number(m_channel)}};
        AppendFields(fields);
        return fields;
    }

    // The display modes a mount offers (bit i: mode i, below DisplayModeCount); 0 for a mount
    // the camera does not know.
    int get_fisheye_display_mask(int mountMode) const
    {
        const int mask = mountMode == Desktop ? m_desktopMask
            : mountMode == Ceiling            ? m_ceilingMask
            : mountMode == Wall               ? m_wallMask
                                              : 0;
        return mask & ((1 << DisplayModeCount) - 1);
    }
    bool Offers(int mountMode, int displayMode) const
    {
        return displayMode >= 0 && displayMode < DisplayModeCount && (get_fisheye_display_mask(mountMode) >> displayMode) & 1;
    }

private:
    int m_channel = 0;
};

// The fish-eye cameras of a recorder (command 172).
class CZRFishEye final : public ZRConfigValue<CZRFishEye, ZR_CFG_FISHEYE>
{
public:
    static constexpr int MaxCameras = 64;

    int GetCount() const { return m_cameras.size(); }
    // Camera i, or nullptr outside the list.
    const CZRFishEyeSingle *Get(int i) const { return i >= 0 && i < m_cameras.size() ? &m_cameras.at(i) : nullptr; }
    CZRFishEyeSingle *Get(int i) { return i >= 0 && i < m_cameras.size() ? &m_cameras[i] : nullptr; }
    // Appends a camera; false when the list is full.
    bool Add(const CZRFishEyeSingle &camera)
    {
        if (m_cameras.size() >= MaxCameras)
            return false;
        m_cameras.append(camera);
        return true;
    }
    void Clear() { m_cameras.clear(); }

    bool operator==(const CZRFishEye &o) const { return m_cameras == o.m_cameras; }
    const char *GetTypeName() const override { return "CZRFishEye"; }
    FieldList Fields() const override
    {
        FieldList fields{{QStringLiteral("count"), QString::number(m_cameras.size())}};
        for (const CZRFishEyeSingle &c : m_cameras)
            fields += c.Fields();
        return fields;
    }

private:
    QVector<CZRFishEyeSingle> m_cameras;
};
