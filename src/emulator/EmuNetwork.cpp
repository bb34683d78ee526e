#include "emulator/EmuNetwork.h"

#include "emulator/EmuProfile.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRNetServices.h"

#include <QJsonObject>

namespace Emu {

namespace {

QString networkText(const Profile &p, const char *key, const QString &fallback)
{
    const QString text = p.json.value(QStringLiteral("network")).toObject().value(QLatin1String(key)).toString();
    return (text.isEmpty() ? fallback : text).left(MaxProfileText);
}

IZRConfig *defaultUpnpTm(const Profile &p, int)
{
    auto *cfg = new CZRUpnpTmCfg;
    cfg->SetName(networkText(p, "upnpTmName", p.model).left(CZRUpnpTmCfg::MaxNameLength));
    return cfg;
}

IZRConfig *defaultBonjour(const Profile &p, int)
{
    auto *cfg = new CZRBonjourCfg;
    cfg->SetEnabled(true);
    cfg->SetServerName(networkText(p, "bonjourName", p.model).left(CZRBonjourCfg::MaxServerNameLength));
    return cfg;
}

int checkUpnpTm(const CommandContext &, const CZRUpnpTmCfg &cfg)
{
    return cfg.GetName().size() <= CZRUpnpTmCfg::MaxNameLength ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

int checkBonjour(const CommandContext &, const CZRBonjourCfg &cfg)
{
    const QString name = cfg.GetServerName();
    return !name.trimmed().isEmpty() && name.size() <= CZRBonjourCfg::MaxServerNameLength ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

} // namespace

QVector<CommandRow> networkRows()
{
    RowList list;
    list << stored<CZRUpnpTmCfg>(ZR_CMD_GET_UPNPTM, ZR_CMD_SET_UPNPTM)
                .right(NetworkRight)
                .defaults(defaultUpnpTm)
                .validate(checkUpnpTm)
         << stored<CZRBonjourCfg>(ZR_CMD_GET_BONJOUR, ZR_CMD_SET_BONJOUR)
                .right(NetworkRight)
                .defaults(defaultBonjour)
                .validate(checkBonjour);
    return list.rows();
}

} // namespace Emu
