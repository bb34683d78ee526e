/*
 * Emulates the fish-eye camera table and its write. The table is built once per device from the
 * profile's "fisheyeCameras" and kept as the device's object for ZR_CMD_GET_FISHEYE. A read copies
 * the whole table out after the row's clock delay. A write edits a copy of the table, stores it
 * back whole, records the single camera written, and may restart the device.
 */
#include "emulator/EmuFishEye.h"

#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRFishEye.h"

#include <QJsonArray>

namespace Emu {

namespace {

IZRConfig *defaultFishEyeTable(const Profile &p, int)
{
    auto *table = new CZRFishEye;
    for (const QJsonValue &v : p.json.value(QLatin1String("fisheyeCameras")).toArray()) {
        const QJsonObject o = v.toObject();
        // Missing mask entries read as 0, and a missing angle as 180.
        const QJsonArray masks = o.value(QLatin1String("masks")).toArray();
        CZRFishEyeSingle camera;
        camera.SetChannel(o.value(QLatin1String("channel")).toInt());
        camera.SetAddress(o.value(QLatin1String("address")).toString());
        camera.SetMountMode(o.value(QLatin1String("mount")).toInt());
        camera.SetDisplayMode(o.value(QLatin1String("display")).toInt());
        camera.SetAngle(o.value(QLatin1String("angle")).toInt(180));
        camera.SetNeedRestart(o.value(QLatin1String("restart")).toBool());
        camera.SetDesktopMask(masks.at(0).toInt());
        camera.SetCeilingMask(masks.at(1).toInt());
        camera.SetWallMask(masks.at(2).toInt());
        table->Add(camera);
    }
    return table;
}

CZRFishEye &heldTable(Device &device)
{
    return static_cast<CZRFishEye &>(device.object(ZR_CMD_GET_FISHEYE, 0, defaultFishEyeTable));
}

int readFishEye(CommandContext &ctx)
{
    auto *out = static_cast<CZRFishEye *>(ctx.out);
    *out = heldTable(ctx.device);
    return ZR_OK;
}

int writeFishEye(CommandContext &ctx)
{
    const auto *sent = static_cast<const CZRFishEyeSingle *>(ctx.in);
    // The camera is changed on a copy, so a refused write leaves the held table untouched.
    CZRFishEye table = heldTable(ctx.device);
    CZRFishEyeSingle *camera = nullptr;
    for (int i = 0; i < table.GetCount() && !camera; ++i)
        if (table.Get(i)->GetChannel() == sent->GetChannel())
            camera = table.Get(i);
    if (!camera)
        return ZR_ERR_NOT_FOUND;
    // Only the mount and the display mode can be set; the rest is the camera's.
    if (!CZRFishEyeSingle::MountModeRange.contains(sent->GetMountMode())
        || !camera->Offers(sent->GetMountMode(), sent->GetDisplayMode()))
        return ZR_ERR_BAD_ARGUMENT;
    // Taken before the setters run; the restart happens only when something actually changed, and
    // only after the table has been stored.
    const bool changed = camera->GetMountMode() != sent->GetMountMode() || camera->GetDisplayMode() != sent->GetDisplayMode();
    camera->SetMountMode(sent->GetMountMode());
    camera->SetDisplayMode(sent->GetDisplayMode());
    ctx.device.store(ZR_CMD_GET_FISHEYE, 0, table);
    ctx.device.recordWrite(ZR_CMD_SET_FISHEYE, camera->GetChannel(), *camera);
    if (changed && camera->GetNeedRestart())
        Emulator::instance().reboot(ctx.session.deviceKey);
    return ZR_OK;
}

// Fills every one of the MaxCameras slots with a 4000-character address and out-of-range modes,
// angle and masks.
void hostileFishEye(IZRConfig &out)
{
    auto &table = static_cast<CZRFishEye &>(out);
    table.Clear();
    for (int i = 0; i < CZRFishEye::MaxCameras; ++i) {
        CZRFishEyeSingle camera;
        camera.SetChannel(i);
        camera.SetAddress(QString(4000, QLatin1Char('9')));
        camera.SetMountMode(0x7FFFFFFF);
        camera.SetDisplayMode(-1);
        camera.SetAngle(0x7FFFFFFF);
        camera.SetDesktopMask(-1);
        camera.SetCeilingMask(-1);
        camera.SetWallMask(-1);
        table.Add(camera);
    }
}

} // namespace

QVector<CommandRow> fishEyeRows()
{
    CommandRow read = command(ZR_CMD_GET_FISHEYE, ArgPos::Out, ZR_CFG_FISHEYE, readFishEye, -1, hostileFishEye);
    // The read is answered only after FishEyeAnswerMs have passed on the device clock.
    read.clockDelayMs = FishEyeAnswerMs;
    RowList list;
    list << read << command(ZR_CMD_SET_FISHEYE, ArgPos::In, ZR_CFG_FISHEYE_SINGLE, writeFishEye, FishEyeRight);
    return list.rows();
}

} // namespace Emu
