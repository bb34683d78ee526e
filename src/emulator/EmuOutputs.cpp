/*
 * Builds the factory video-output and cloud-binding records of a device from its profile JSON and
 * registers them as two stored rows. Each stored row gets one of these factories as its default
 * and 0 as its write code.
 */
#include "emulator/EmuOutputs.h"

#include "emulator/EmuProfile.h"
#include "sdk/ZRCommands.h"
#include "sdk/config/CZRDisplayCfg.h"

#include <QJsonArray>

namespace Emu {

IZRConfig *defaultDisplay(const Profile &profile, int)
{
    auto *display = new CZRDisplayCfg;
    const QJsonArray outputs = profile.json.value(QStringLiteral("outputs")).toArray();
    // An entry that is not an object still adds an output: it has an empty name, is 0 by 0 and is
    // disabled.
    for (const QJsonValue &v : outputs) {
        const QJsonObject o = v.toObject();
        CZRDisplayCfg::Output out;
        out.name = o.value(QStringLiteral("name")).toString().left(MaxProfileText);
        // A missing or non-numeric size reads as 0; a width of 10000 becomes 8192 and a negative
        // one becomes 0.
        out.width = qBound(0, o.value(QStringLiteral("width")).toInt(), 8192);
        out.height = qBound(0, o.value(QStringLiteral("height")).toInt(), 8192);
        out.enabled = o.value(QStringLiteral("enabled")).toBool();
        display->AddOutput(out);
    }
    return display;
}

IZRConfig *defaultCloud(const Profile &profile, int)
{
    auto *cloud = new CZRCloudCfg;
    const QJsonObject c = profile.json.value(QStringLiteral("cloud")).toObject();
    // A missing "cloud" object or field reads as false, so by default the binding is off, offline
    // and unbound.
    cloud->SetEnabled(c.value(QStringLiteral("enabled")).toBool());
    cloud->SetOnline(c.value(QStringLiteral("online")).toBool());
    cloud->SetBound(c.value(QStringLiteral("bound")).toBool());
    return cloud;
}

QVector<CommandRow> outputRows()
{
    RowList list;
    // The device reports both; nothing here is written by a client.
    list << stored<CZRDisplayCfg>(ZR_CMD_GET_DISPLAYCFG, 0).right(20).defaults(defaultDisplay)
         << stored<CZRCloudCfg>(ZR_CMD_GET_CLOUDCFG, 0).right(17).defaults(defaultCloud);
    return list.rows();
}

} // namespace Emu
