/*
 * Emulates the recorder's IP channels and the network of cameras behind them. The cameras come
 * from the profile's "ipNetwork" section, or a default set. What a search finds is held as a
 * record that automatic addressing edits in place. The IP channel table is held likewise, and a
 * write validates then copies one channel or all. Channel states are worked out at each read from
 * the table, the search record and the cameras' logins: a camera answers at an address when the
 * search record lists it there by MAC, and connects only with its own user and password. The
 * channel mode pair is stored and restarts the recorder when the chosen mode changes.
 */
#include "emulator/EmuChannels.h"

#include "emulator/Emulator.h"
#include "emulator/EmuProfile.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRChannelSetting.h"
#include "sdk/config/CZRChannelsState.h"
#include "sdk/config/CZRChnModeCfg.h"
#include "sdk/config/CZRSearchIPCInfo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace Emu {

namespace {

// Protocol types offered in the IP channel table: the private protocol is 0 and ONVIF 1.
constexpr int kChnPrivateProtocol = 0;
constexpr int kChnOnvifProtocol = 1;
// Bandwidth figures readChnTable reports: 4 for each connected camera, and an outgoing capacity of
// 64 of which 2 are used, leaving 62.
constexpr int kChnMbitPerCamera = 4;
constexpr int kChnOutCapacity = 64;
constexpr int kChnOutUsed = 2;

// The 2000-character text the fillers of extreme values put in every string field.
const QString kChnHostileText(2000, QLatin1Char('C'));

// A camera of the emulated network with what only the camera knows: its login and its streams.
struct ChnCamera
{
    // What a search shows; the name, login, stream sizes and alarms are used only for channel
    // states and logins.
    CZRIPCInfo info;
    QString name, user, password;
    CZRResolutionInfo main, sub;
    int alarms = 0;
};

QJsonObject chnNetworkOf(const Profile &p)
{
    return p.json.value(QStringLiteral("ipNetwork")).toObject();
}

QString chnRecorderNet(const Profile &p)
{
    // A prefix ending in a dot; addresses are made by appending a host number, as in "192.168.1."
    // + "101".
    return chnNetworkOf(p).value(QStringLiteral("recorderNet")).toString(QStringLiteral("192.168.1."));
}

CZRResolutionInfo chnSize(const QJsonValue &v)
{
    // A size is exactly [width, height]; anything else gives a default-constructed size.
    const QJsonArray a = v.toArray();
    return a.size() == 2 ? CZRResolutionInfo(a.at(0).toInt(), a.at(1).toInt()) : CZRResolutionInfo();
}

// The cameras as the profile describes them (their addresses as the factory set them).
QVector<ChnCamera> chnCameras(const Profile &p)
{
    QVector<ChnCamera> cameras;
    const QJsonObject net = chnNetworkOf(p);
    // Only a profile with no "ipNetwork" section gets the default cameras; a section without
    // "cameras" gives none.
    if (net.isEmpty()) {
        // A recorder without a described network finds one camera per IP channel, none bound.
        for (int i = 0; i < qMin(p.digitalChannels, 8); ++i) {
            ChnCamera c;
            c.info.SetIP(chnRecorderNet(p) + QString::number(101 + i));
            c.info.SetPort(80);
            c.info.SetModel(QStringLiteral("IPC-2M"));
            c.info.SetMac(QStringLiteral("00:1c:27:00:10:%1").arg(i, 2, 16, QLatin1Char('0')));
            c.info.SetSubnetMask(QStringLiteral("255.255.255.0"));
            c.info.SetGateway(chnRecorderNet(p) + QStringLiteral("1"));
            c.name = QStringLiteral("IPC %1").arg(i + 1);
            c.user = QStringLiteral("admin");
            c.password = QStringLiteral("admin");
            c.main = CZRResolutionInfo(1920, 1080);
            c.sub = CZRResolutionInfo(704, 576);
            cameras << c;
        }
        return cameras;
    }
    for (const QJsonValue &v : net.value(QStringLiteral("cameras")).toArray()) {
        // Cameras beyond MaxCameras are ignored.
        if (cameras.size() >= CZRSearchIPCInfo::MaxCameras)
            break;
        const QJsonObject o = v.toObject();
        ChnCamera c;
        c.info.SetIP(o.value(QStringLiteral("ip")).toString());
        c.info.SetPort(o.value(QStringLiteral("port")).toInt(80));
        c.info.SetProtocolType(o.value(QStringLiteral("protocol")).toInt(kChnPrivateProtocol));
        c.info.SetModel(o.value(QStringLiteral("model")).toString());
        c.info.SetMac(o.value(QStringLiteral("mac")).toString());
        c.info.SetSubnetMask(o.value(QStringLiteral("mask")).toString(QStringLiteral("255.255.255.0")));
        c.info.SetGateway(o.value(QStringLiteral("gateway")).toString());
        c.info.SetNetInterfaceType(o.value(QStringLiteral("wlan")).toBool() ? CZRIPCInfo::WlanInterface : 0);
        c.info.SetNetInterfaceIndex(o.value(QStringLiteral("interface")).toInt(0));
        c.info.SetFisheye(o.value(QStringLiteral("fisheye")).toBool());
        // A camera has 1 to 64 channels; 0 becomes 1 and 100 becomes 64.
        c.info.SetChannelCount(qBound(1, o.value(QStringLiteral("channels")).toInt(1), 64));
        // The name defaults to the model, the user to "admin" and the password to empty.
        c.name = o.value(QStringLiteral("name")).toString(c.info.GetModel());
        c.user = o.value(QStringLiteral("user")).toString(QStringLiteral("admin"));
        c.password = o.value(QStringLiteral("password")).toString();
        c.main = chnSize(o.value(QStringLiteral("main")));
        c.sub = chnSize(o.value(QStringLiteral("sub")));
        c.alarms = o.value(QStringLiteral("alarms")).toInt(0);
        cameras << c;
    }
    return cameras;
}

bool chnValidAddress(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        bool ok = false;
        const int v = part.toInt(&ok);
        if (!ok || v < 0 || v > 255 || part.size() > 3)
            return false;
    }
    return true;
}

// --- the network (what a search finds) ----------------------------------------------------------

IZRConfig *defaultChnNetwork(const Profile &p, int)
{
    // Only the search information goes into the record; logins and stream sizes stay with
    // chnCameras.
    auto *found = new CZRSearchIPCInfo;
    for (const ChnCamera &c : chnCameras(p))
        found->AddIPCInfo(c.info);
    return found;
}

// Returns the held record itself, so autoAddressChn's changes persist for later searches and state
// reads.
CZRSearchIPCInfo &chnNetwork(Device &device)
{
    return static_cast<CZRSearchIPCInfo &>(device.object(ZR_CMD_SEARCH_IPC, 0, defaultChnNetwork));
}

int readChnNetwork(CommandContext &ctx)
{
    // A false from assignFrom gives ZR_ERR_BAD_ARGUMENT.
    return ctx.out->assignFrom(chnNetwork(ctx.device)) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

void hostileChnNetwork(IZRConfig &out)
{
    auto &found = static_cast<CZRSearchIPCInfo &>(out);
    found.Clear();
    CZRIPCInfo c;
    c.SetIP(kChnHostileText);
    c.SetModel(kChnHostileText);
    c.SetMac(kChnHostileText);
    c.SetPort(-1);
    c.SetProtocolType(0x7FFFFFFF);
    c.SetNetInterfaceType(0x7FFFFFFF);
    c.SetNetInterfaceIndex(0x7FFFFFFF);
    c.SetFisheye(true);
    c.SetChannelCount(0x7FFFFFFF);
    // Adds copies until AddIPCInfo returns false, filling the record as far as it takes.
    while (found.AddIPCInfo(c)) {
    }
}

// Gives every named camera (by its MAC) that is outside the recorder's network a free address in
// it, from .64 upward; cameras already inside keep theirs.
int autoAddressChn(CommandContext &ctx)
{
    // Only the MACs of the request are used; its addresses are ignored.
    const auto *asked = static_cast<const CZRSearchIPCInfo *>(ctx.in);
    const QString net = chnRecorderNet(ctx.device.profile());
    CZRSearchIPCInfo &found = chnNetwork(ctx.device);
    QSet<QString> taken;
    // Every address the network holds counts as taken, including those of cameras that will move.
    for (int i = 0; i < found.GetIPCCount(); ++i)
        taken << found.GetIPCInfo(i)->GetIP();
    // The next host number carries over from one moved camera to the next: with .64 taken, the
    // first camera moved gets .65 and the next .66.
    int next = 64;
    for (int a = 0; a < asked->GetIPCCount(); ++a) {
        const QString mac = asked->GetIPCInfo(a)->GetMac();
        for (int i = 0; i < found.GetIPCCount(); ++i) {
            CZRIPCInfo *camera = found.GetIPCInfo(i);
            // A camera whose address already starts with the recorder's prefix keeps it; one whose
            // MAC no camera has is skipped.
            if (camera->GetMac() != mac || camera->GetIP().startsWith(net))
                continue;
            while (next < 254 && taken.contains(net + QString::number(next)))
                ++next;
            // Reaching .254 gives ZR_ERR_BUSY; cameras moved earlier in the same call keep their
            // new addresses.
            if (next >= 254)
                return ZR_ERR_BUSY; // the recorder's network is full
            camera->SetIP(net + QString::number(next));
            camera->SetGateway(net + QStringLiteral("1"));
            camera->SetSubnetMask(QStringLiteral("255.255.255.0"));
            taken << camera->GetIP();
        }
    }
    // The request, not the new addresses, is recorded as the write.
    ctx.device.recordWrite(ctx.row.code, 0, *asked);
    return ZR_OK;
}

// --- the IP channel table -----------------------------------------------------------------------

void chnFillOffer(CZRChannelSetting &table)
{
    table.ClearProtocols();
    // The third field lets a protocol use every time sync mode; here only the private protocol
    // does, and ONVIF and RTSP allow modes up to SyncUtc.
    table.AddProtocol({kChnPrivateProtocol, QStringLiteral("Private"), true});
    table.AddProtocol({kChnOnvifProtocol, QStringLiteral("ONVIF"), false});
    table.AddProtocol({CZRChnProtocol::RtspType, QStringLiteral("RTSP"), false});
}

IZRConfig *defaultChnTable(const Profile &p, int)
{
    auto *table = new CZRChannelSetting;
    // One row per IP channel; the offered protocols are always the three above.
    table->SetChannelCount(p.digitalChannels);
    chnFillOffer(*table);
    table->SetUpnpOffered(chnNetworkOf(p).value(QStringLiteral("upnp")).toBool(true));
    const QVector<ChnCamera> cameras = chnCameras(p);
    const QJsonArray bound = chnNetworkOf(p).value(QStringLiteral("bound")).toArray();
    // Entry i of "bound" binds channel i; entries past the channel count, and those whose camera
    // index is outside the camera list, leave their channel free.
    for (int ch = 0; ch < bound.size() && ch < table->GetChannelCount(); ++ch) {
        const QJsonObject o = bound.at(ch).toObject();
        const int index = o.value(QStringLiteral("camera")).toInt(-1);
        if (index < 0 || index >= cameras.size())
            continue;
        const ChnCamera &c = cameras.at(index);
        CZRSingleChnSetting *s = table->GetSingleChnSetting(ch);
        s->SetIP(c.info.GetIP());
        s->SetPort(c.info.GetPort());
        s->SetProtocolType(c.info.GetProtocolType());
        s->SetDeviceUserName(c.user);
        // A binding's own password overrides the camera's, so a profile can bind a channel with a
        // wrong password and have it show as unauthorized.
        s->SetDevicePassword(ZRSecret(o.value(QStringLiteral("password")).toString(c.password)));
        s->SetSyncTimeMode(CZRSingleChnSetting::SyncUtc);
        s->SetEnable(o.value(QStringLiteral("enable")).toBool(true));
        s->SetRemoteChannel(o.value(QStringLiteral("remoteChannel")).toInt(0));
    }
    return table;
}

// Returns the held table itself; writeChnTable changes it in place.
CZRChannelSetting &chnTable(Device &device)
{
    return static_cast<CZRChannelSetting &>(device.object(ZR_CMD_GET_CHANNELSETTING, 0, defaultChnTable));
}

// The camera behind an address, or nullptr when no camera answers there.
const ChnCamera *chnCameraAt(const QVector<ChnCamera> &cameras, const CZRSearchIPCInfo &network, const QString &ip)
{
    // Finds the address in the search record, then the profile camera with the same MAC, so after
    // automatic addressing a camera answers at its new address and no longer at the old one.
    for (int i = 0; i < network.GetIPCCount(); ++i)
        if (network.GetIPCInfo(i)->GetIP() == ip)
            for (const ChnCamera &c : cameras)
                if (c.info.GetMac() == network.GetIPCInfo(i)->GetMac())
                    return &c;
    return nullptr;
}

// The checks go in order: a free row is not configured, a disabled row is disabled, an absent
// camera or an RTSP row is still connecting, and only a matching user and password connect.
int chnStateOf(const CZRSingleChnSetting &s, const ChnCamera *camera)
{
    if (s.IsFree())
        return CZRChannelState::NotConfigured;
    if (!s.GetEnable())
        return CZRChannelState::Disabled;
    if (!camera || s.GetProtocolType() == CZRChnProtocol::RtspType)
        return CZRChannelState::Connecting;
    if (s.GetDeviceUserName() != camera->user || s.GetDevicePassword().text() != camera->password)
        return CZRChannelState::Unauthorized;
    return CZRChannelState::Connected;
}

int readChnTable(CommandContext &ctx)
{
    auto *out = static_cast<CZRChannelSetting *>(ctx.out);
    // The channel field the caller set, restored after the copy below.
    const int addressed = out->GetChannel();
    // A copy, so the bandwidth figures set on it are not stored with the table.
    CZRChannelSetting table = chnTable(ctx.device);
    // The bandwidth the connected cameras take now.
    const QVector<ChnCamera> cameras = chnCameras(ctx.device.profile());
    const CZRSearchIPCInfo &network = chnNetwork(ctx.device);
    int connected = 0;
    for (int c = 0; c < table.GetChannelCount(); ++c) {
        const CZRSingleChnSetting &s = *table.GetSingleChnSetting(c);
        if (chnStateOf(s, chnCameraAt(cameras, network, s.GetIP())) == CZRChannelState::Connected)
            ++connected;
    }
    // Three connected cameras report 12 used, with 2 outgoing used and 62 free.
    table.SetBandwidth(connected * kChnMbitPerCamera, kChnOutUsed, kChnOutCapacity - kChnOutUsed);
    out->assignFrom(table);
    out->SetChannel(addressed); // the read leaves the caller's channel field as it was
    return ZR_OK;
}

void hostileChnTable(IZRConfig &out)
{
    auto &table = static_cast<CZRChannelSetting &>(out);
    // The table is sized to MaxChannels, each row holds the long text and INT_MAX numbers, and
    // MaxProtocols more protocols are added after whatever it offered.
    table.SetChannelCount(CZRChannelSetting::MaxChannels);
    for (int c = 0; c < table.GetChannelCount(); ++c) {
        CZRSingleChnSetting *s = table.GetSingleChnSetting(c);
        s->SetIP(kChnHostileText);
        s->SetDeviceUserName(kChnHostileText);
        s->SetDevicePassword(ZRSecret(kChnHostileText));
        s->SetRTSPStream(kChnHostileText, kChnHostileText);
        s->SetPort(0x7FFFFFFF);
        s->SetProtocolType(0x7FFFFFFF);
        s->SetRemoteChannel(0x7FFFFFFF);
        s->SetSyncTimeMode(0x7FFFFFFF);
    }
    for (int p = 0; p < CZRChannelSetting::MaxProtocols; ++p)
        table.AddProtocol({100 + p, kChnHostileText, true});
    table.SetBandwidth(0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF);
}

// The checks the recorder makes of one channel's setting.
bool chnSettingValid(const CZRChannelSetting &offer, const CZRSingleChnSetting &s)
{
    // A free row always passes.
    if (s.IsFree())
        return true;
    const CZRChnProtocol *protocol = offer.FindProtocol(s.GetProtocolType());
    // The protocol must be one the held table offers and the address must have four parts of 0 to
    // 255.
    if (!protocol || !chnValidAddress(s.GetIP()) || !s.InRange())
        return false;
    // Time sync modes beyond SyncUtc are accepted only for a protocol allowing every mode.
    if (!protocol->allTimeSyncModes && s.GetSyncTimeMode() > CZRSingleChnSetting::SyncUtc)
        return false;
    // A row not added manually needs UPnP to be offered.
    return s.GetAddType() == CZRSingleChnSetting::AddManually || offer.GetUpnpOffered();
}

// A write names one channel (only that one changes) or -1 (the whole table).
int writeChnTable(CommandContext &ctx)
{
    const auto *in = static_cast<const CZRChannelSetting *>(ctx.in);
    CZRChannelSetting &held = chnTable(ctx.device);
    const int channel = in->GetChannel();
    // The channel count must match the held table, and the channel must be -1 or a held channel.
    if (in->GetChannelCount() != held.GetChannelCount() || channel < -1 || channel >= held.GetChannelCount())
        return ZR_ERR_BAD_ARGUMENT;
    const int first = channel < 0 ? 0 : channel;
    const int last = channel < 0 ? held.GetChannelCount() - 1 : channel;
    // Every addressed row is checked before any is copied, so a refused write changes nothing.
    for (int c = first; c <= last; ++c)
        if (!chnSettingValid(held, *in->GetSingleChnSetting(c)))
            return ZR_ERR_BAD_ARGUMENT;
    for (int c = first; c <= last; ++c)
        *held.GetSingleChnSetting(c) = *in->GetSingleChnSetting(c);
    // A whole-table write is recorded at index 0, the same index as a write of channel 0.
    ctx.device.recordWrite(ctx.row.code, qMax(channel, 0), *in);
    return ZR_OK;
}

// --- the state of every channel -----------------------------------------------------------------

int readChnStates(CommandContext &ctx)
{
    const Profile &p = ctx.device.profile();
    auto *out = static_cast<CZRChannelsState *>(ctx.out);
    out->Clear();
    // Without "stateColumns" the columns are motion, shelter and loss alarms.
    out->SetColumnMask(chnNetworkOf(p).value(QStringLiteral("stateColumns"))
                           .toInt(CZRChannelState::MotionAlarm | CZRChannelState::ShelterAlarm | CZRChannelState::LossAlarm));
    const QVector<ChnCamera> cameras = chnCameras(p);
    const CZRSearchIPCInfo &network = chnNetwork(ctx.device);
    const CZRChannelSetting &table = chnTable(ctx.device);
    // Analog channels come first, then the IP channels; at most MaxChannels states are added.
    for (int c = 0; c < qMin(p.channelCount(), int(CZRChannelsState::MaxChannels)); ++c) {
        CZRChannelState state;
        // IP channel index: with 4 analog channels, channel 6 is table row 2.
        const int ip = c - p.analogChannels;
        const CZRSingleChnSetting *s = ip >= 0 ? table.GetSingleChnSetting(ip) : nullptr;
        if (!s) {
            // An analog input: always there.
            state.SetState(CZRChannelState::Connected);
            state.SetName(QStringLiteral("CH%1").arg(c + 1));
            state.SetResolution(CZRChannelState::MainStream, CZRResolutionInfo(1920, 1080));
            state.SetResolution(CZRChannelState::SubStream, CZRResolutionInfo(704, 576));
        } else {
            const ChnCamera *camera = chnCameraAt(cameras, network, s->GetIP());
            state.SetState(chnStateOf(*s, camera));
            // Without a camera the name is "IPC" with the 1-based channel number counting analog
            // channels too: channel 6 gives IPC7.
            state.SetName(camera ? camera->name : QStringLiteral("IPC%1").arg(c + 1));
            // Stream sizes and alarms are reported only for a connected camera.
            if (state.GetState() == CZRChannelState::Connected) {
                state.SetResolution(CZRChannelState::MainStream, camera->main);
                state.SetResolution(CZRChannelState::SubStream, camera->sub);
                state.SetAlarms(camera->alarms);
            }
        }
        out->AddChannelState(state);
    }
    return ZR_OK;
}

void hostileChnStates(IZRConfig &out)
{
    auto &states = static_cast<CZRChannelsState &>(out);
    states.Clear();
    CZRChannelState s;
    s.SetState(0x7FFFFFFF);
    s.SetName(kChnHostileText);
    s.SetResolution(CZRChannelState::MainStream, CZRResolutionInfo(0x7FFFFFFF, 0x7FFFFFFF));
    s.SetAlarms(-1);
    // Adds copies until AddChannelState returns false.
    while (states.AddChannelState(s)) {
    }
    states.SetColumnMask(-1);
}

// --- channel modes ------------------------------------------------------------------------------

IZRConfig *defaultChnModes(const Profile &p, int)
{
    auto *cfg = new CZRChnModeCfg;
    const QJsonObject net = chnNetworkOf(p);
    // Each mode is {"local", "ip", "preview", "playback"}; missing values read as 0.
    for (const QJsonValue &v : net.value(QStringLiteral("modes")).toArray()) {
        const QJsonObject o = v.toObject();
        cfg->AddMode({o.value(QStringLiteral("local")).toInt(), o.value(QStringLiteral("ip")).toInt(),
                      o.value(QStringLiteral("preview")).toInt(), o.value(QStringLiteral("playback")).toInt()});
    }
    // With 8 analog and 8 IP channels the defaults are {8, 8, 16, 16}, {4, 12, 16, 16} and {0, 16,
    // 16, 8}; without analog channels only the first exists, so there is always at least one mode.
    if (cfg->GetModeCount() == 0) {
        // Analog inputs may be given up for IP channels, half or all of them.
        const int analog = p.analogChannels, ip = p.digitalChannels;
        cfg->AddMode({analog, ip, analog + ip, analog + ip});
        if (analog > 0) {
            cfg->AddMode({analog / 2, ip + analog / 2, analog + ip, analog + ip});
            cfg->AddMode({0, ip + analog, analog + ip, (analog + ip) / 2});
        }
    }
    // The chosen mode is clamped into the list: mode 5 with 3 modes becomes 2, and -1 becomes 0.
    cfg->SetCurMode(qBound(0, net.value(QStringLiteral("mode")).toInt(0), cfg->GetModeCount() - 1));
    return cfg;
}

void keepChnModes(CZRChnModeCfg &next, const CZRChnModeCfg &held)
{
    // Only the chosen mode comes from a write; the list of modes stays the device's.
    const int chosen = next.GetCurMode();
    next = held;
    next.SetCurMode(chosen);
}

int checkChnModes(const CommandContext &, const CZRChnModeCfg &cfg)
{
    return cfg.GetCurMode() >= 0 && cfg.GetCurMode() < cfg.GetModeCount() ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

int chnCurrentMode(Device &device)
{
    return static_cast<const CZRChnModeCfg &>(device.object(ZR_CMD_GET_CHNMODE, 0, defaultChnModes)).GetCurMode();
}

// Another mode takes effect with a restart: the recorder stores it, answers, and restarts.
int writeChnModes(CommandContext &ctx)
{
    // Only a changed mode index restarts the recorder; an unchanged or refused write answers
    // without one.
    const int before = chnCurrentMode(ctx.device);
    const int rc = writeStored(ctx);
    if (rc == ZR_OK && chnCurrentMode(ctx.device) != before)
        Emulator::instance().reboot(ctx.session.deviceKey);
    return rc;
}

void hostileChnModes(IZRConfig &out)
{
    auto &cfg = static_cast<CZRChnModeCfg &>(out);
    cfg.ClearModes();
    // Adds the same mode until AddMode returns false, then chooses index INT_MAX.
    while (cfg.AddMode({0x7FFFFFFF, -1, 0x7FFFFFFF, -1})) {
    }
    cfg.SetCurMode(0x7FFFFFFF);
}

} // namespace

QVector<CommandRow> channelRows()
{
    auto modes = stored<CZRChnModeCfg>(ZR_CMD_GET_CHNMODE, ZR_CMD_SET_CHNMODE)
                     .right(ZRRight::ChannelType)
                     .defaults(defaultChnModes)
                     .keep(keepChnModes)
                     .validate(checkChnModes)
                     .hostile(hostileChnModes);
    CommandRow modeWrite = modes.writeRow();
    // The stored write row gets the restarting handler; the read row stays the stored one.
    modeWrite.handler = writeChnModes;

    RowList list;
    // The table, search, automatic addressing and state commands use the handlers above rather
    // than stored pairs; the table write and automatic addressing have no filler of extreme
    // values.
    list << command(ZR_CMD_GET_CHANNELSETTING, ArgPos::Out, ZR_CFG_CHANNEL_SETTING, readChnTable, ChannelConfigRight,
                    hostileChnTable)
         << command(ZR_CMD_SET_CHANNELSETTING, ArgPos::In, ZR_CFG_CHANNEL_SETTING, writeChnTable, ChannelConfigRight)
         << command(ZR_CMD_SEARCH_IPC, ArgPos::Out, ZR_CFG_SEARCH_IPC, readChnNetwork, ChannelConfigRight, hostileChnNetwork)
         << command(ZR_CMD_AUTO_IPC_ADDRESS, ArgPos::In, ZR_CFG_SEARCH_IPC, autoAddressChn, ChannelConfigRight)
         << command(ZR_CMD_GET_CHANNELSTATE, ArgPos::Out, ZR_CFG_CHANNELS_STATE, readChnStates, ChannelStateRight,
                    hostileChnStates)
         << modes.readRow() << modeWrite;
    return list.rows();
}

} // namespace Emu
