#include "sdk/config/ZRUserRights.h"

#include "sdk/ZRCommands.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "shell/PageIds.h"

#include <QMap>
#include <QStringList>

#include <algorithm>

namespace {


// One row per right. To add one: its number in ZRRight, then a row here with the text key of
// its name (English in the translation table), the tree entries it shows and the commands it
// allows.
const QVector<ZRRightRow> kRightRows = {
    {ZRRight::LocalReplay, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.LocalReplay"), false, {}, {}},
    {ZRRight::NetPreview, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.NetPreview"), false, {}, {}},
    {ZRRight::RecordMode, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.RecordMode"), false, {PageId::RecordControl},
     {ZR_CMD_GET_RECORDCTRL, ZR_CMD_SET_RECORDCTRL}},
    {ZRRight::Backup, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.Backup"), false, {}, {}},
    {ZRRight::StorageManager, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.StorageManager"), false,
     {PageId::HDDBaseCfg, PageId::HDDAdvanceCfg, PageId::SmartCfg, PageId::NasCfg, PageId::RAID},
     {ZR_CMD_HDD_FORMAT, ZR_CMD_HDD_ADD, ZR_CMD_HDD_DELETE, ZR_CMD_GET_HDSMART, ZR_CMD_SET_HDSMART,
      ZR_CMD_GET_HDSMART_ATTR, ZR_CMD_GET_NASCFG, ZR_CMD_SET_NASCFG, ZR_CMD_NAS_TEST, ZR_CGI_GET_RAID_INFO,
      ZR_CGI_GET_RAID_DISKS, ZR_CGI_RAID_OPERATION, ZR_CGI_GET_RAID_STATUS}},
    {ZRRight::ShutDown, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.ShutDown"), false, {}, {ZR_CMD_REBOOT}},
    {ZRRight::Account, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.Account"), false, {PageId::UserAccount},
     {ZR_CMD_ADD_GROUP, ZR_CMD_DELETE_GROUP, ZR_CMD_MODIFY_GROUP, ZR_CMD_ADD_USER, ZR_CMD_DELETE_USER,
      ZR_CMD_MODIFY_USER, ZR_CMD_MODIFY_PASSWORD, ZR_CMD_ONLINEUSER_ACTION}},
    {ZRRight::SysInfo, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.SysInfo"), false, {PageId::SystemInfo, PageId::OnlineUserCfg},
     {ZR_CMD_GET_ONLINEUSER, ZR_CMD_GET_NETCFG}},
    {ZRRight::AlarmIO, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.AlarmIO"), false,
     {PageId::AlarmInEvent, PageId::AlarmOutEvent, PageId::ExceptionHandle, PageId::Netalarmevent}, {}},
    {ZRRight::QueryLog, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.QueryLog"), false, {PageId::LogDlg},
     {ZR_CMD_LOG_QUERY, ZR_CMD_GET_LOGCFG, ZR_CMD_GET_TIMECFG}},
    {ZRRight::DelLog, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.DelLog"), false, {}, {ZR_CMD_LOG_CLEAR, ZR_CMD_SET_LOGCFG}},
    {ZRRight::SysUpgrade, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.SysUpgrade"), false, {},
     {ZR_CMD_UPGRADE_START, ZR_CMD_UPGRADE_END, ZR_CMD_CLOUD_UPGRADE}},
    {ZRRight::PTZControl, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.PTZControl"), false, {}, {}},
    {ZRRight::GeneralConfig, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.GeneralConfig"), false,
     {PageId::GeneralInfo, PageId::TimeCfg, PageId::Patrol},
     {ZR_CMD_GET_GENERALCFG, ZR_CMD_SET_GENERALCFG, ZR_CMD_GET_TIMECFG, ZR_CMD_SET_TIMECFG, ZR_CMD_GET_PATROL,
      ZR_CMD_SET_PATROL}},
    {ZRRight::EncodeConfig, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.EncodeConfig"), false,
     {PageId::CodeCfg, PageId::ChannelOSDCfg, PageId::AreaCover, PageId::AudioConfig, PageId::ROIConfig, PageId::ZeroChannelCodeCfg},
     {ZR_CMD_GET_CODECFG, ZR_CMD_SET_CODECFG, ZR_CGI_GET_COAX_AUDIO, ZR_CGI_SET_COAX_AUDIO, ZR_CMD_GET_CHNOSD,
      ZR_CMD_SET_CHNOSD, ZR_CMD_GET_AREACOVER, ZR_CMD_SET_AREACOVER, ZR_CMD_GET_CHANNELZERO, ZR_CMD_SET_CHANNELZERO,
      ZR_CMD_CHANNELZERO_DEFAULT, ZR_CMD_GET_CHANNELSTATE}},
    {ZRRight::RecordConfig, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.RecordConfig"), false, {PageId::RecordCfg, PageId::RecordStatus},
     {ZR_CMD_GET_RECORDCFG, ZR_CMD_SET_RECORDCFG, ZR_CMD_GET_RECORDSTATUS}},
    {ZRRight::StorageConfig, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.StorageConfig"), false, {}, {}},
    {ZRRight::NetConfig, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.NetConfig"), false,
     {PageId::GroupNetworkBasic, PageId::GroupNetworkAdvanced, PageId::TcpIp, PageId::IPv6cfg, PageId::DdnsCfg, PageId::UpnpCfg, PageId::UpnpTm,
      PageId::CloudCfg, PageId::BonjourCfg, PageId::MulticatCfg, PageId::AccessControlCfg, PageId::FTPcfg, PageId::NtpCfg, PageId::EmailCfg,
      PageId::MobileNetCfg, PageId::WIFI, PageId::PPPOECfg, PageId::SnmpCfg, PageId::HttpCfg, PageId::CloudStorage},
     {ZR_CMD_GET_NETCFG, ZR_CMD_SET_NETCFG, ZR_CMD_GET_HTTPSCFG, ZR_CMD_SET_HTTPSCFG, ZR_CMD_HTTPS_CERT, ZR_CMD_GET_EMAIL, ZR_CMD_SET_EMAIL,
      ZR_CMD_EMAIL_TEST, ZR_CMD_GET_FTP, ZR_CMD_SET_FTP, ZR_CMD_FTP_TEST, ZR_CMD_GET_DDNS, ZR_CMD_SET_DDNS,
      ZR_CMD_DDNS_TEST_START, ZR_CMD_DDNS_TEST_STATE, ZR_CMD_GET_IPACCESS, ZR_CMD_SET_IPACCESS, ZR_CMD_GET_UPNPTM,
      ZR_CMD_SET_UPNPTM, ZR_CMD_GET_BONJOUR, ZR_CMD_SET_BONJOUR, ZR_CMD_GET_NTP, ZR_CMD_SET_NTP, ZR_CMD_GET_PPPOE,
      ZR_CMD_SET_PPPOE, ZR_CMD_GET_UPNP, ZR_CMD_SET_UPNP, ZR_CMD_GET_MULTICAST, ZR_CMD_SET_MULTICAST,
      ZR_CMD_GET_IPV6, ZR_CMD_SET_IPV6, ZR_CMD_GET_SNMP, ZR_CMD_SET_SNMP, ZR_CMD_TEST_IP_CONFLICT, ZR_CMD_GET_WIFI,
      ZR_CMD_SET_WIFI, ZR_CMD_GET_MOBILE, ZR_CMD_SET_MOBILE, ZR_CMD_GET_CLOUDCFG, ZR_CMD_GET_CLOUDSTORAGE,
      ZR_CMD_SET_CLOUDSTORAGE, ZR_CMD_COPY_CLOUDSTORAGE, ZR_CMD_GET_CLOUDBIND, ZR_CMD_SET_CLOUDBIND,
      ZR_CMD_CLOUD_UNBIND, ZR_CMD_CLOUD_BIND, ZR_CMD_GET_CLOUDBIND_STATE}},
    {ZRRight::AlarmConfig, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.AlarmConfig"), false,
     {PageId::MotionDetectEvent, PageId::VideoLossEvent, PageId::VideoOcclusion, PageId::Lightdeter},
     {ZR_CMD_GET_MOTIONFILTER, ZR_CMD_SET_MOTIONFILTER, ZR_CMD_GET_LIGHTDETER, ZR_CMD_SET_LIGHTDETER}},
    {ZRRight::PtzConfig, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.PtzConfig"), false,
     {PageId::ChannelPTZConfig, PageId::PtzWatch, PageId::PtzConfigClear, PageId::PtzOSDCfg, PageId::PtzSmartTrack},
     {ZR_CMD_GET_PTZ_CLEAR_ABILITY, ZR_CMD_PTZ_CLEAR, ZR_CMD_GET_PTZ_WATCH, ZR_CMD_SET_PTZ_WATCH, ZR_CMD_GET_PTZ_OSD,
      ZR_CMD_SET_PTZ_OSD, ZR_CMD_GET_PTZ_SMART_TRACK, ZR_CMD_SET_PTZ_SMART_TRACK, ZR_CGI_GET_TIMING_TASK,
      ZR_CGI_SET_TIMING_TASK, ZR_CMD_GET_CHANNELPTZ, ZR_CMD_SET_CHANNELPTZ}},
    {ZRRight::OutputConfig, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.OutputConfig"), false,
     {PageId::DisplayCfg, PageId::ChannelCropCfg, PageId::CVBSCfg}, {ZR_CMD_GET_DISPLAYCFG, ZR_CMD_GET_CROPCFG, ZR_CMD_SET_CROPCFG}},
    {ZRRight::AutoMaintain, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.AutoMaintain"), false, {PageId::SystemMaintain},
     {ZR_CMD_GET_MAINTAIN, ZR_CMD_SET_MAINTAIN, ZR_CMD_EXPORT_CONFIG}},
    {ZRRight::ChannelType, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.ChannelType"), false,
     {PageId::ChannelModeCfgEx, PageId::ChannelMode},
     {ZR_CMD_GET_CHNMODE, ZR_CMD_SET_CHNMODE, ZR_CMD_GET_CHNMODE_EX, ZR_CMD_SET_CHNMODE_EX, ZR_CMD_GET_DEVICEMODE,
      ZR_CMD_SET_DEVICEMODE}},
    {ZRRight::DigitalConfig, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.DigitalConfig"), false,
     {PageId::ChannelModeCfgEx, PageId::ChannelStatus, PageId::ChannelSetting},
     {ZR_CMD_GET_CHANNELSETTING, ZR_CMD_SET_CHANNELSETTING, ZR_CMD_SEARCH_IPC, ZR_CMD_AUTO_IPC_ADDRESS,
      ZR_CMD_GET_CHANNELSTATE}},
    {ZRRight::ImageConfig, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.ImageConfig"), false,
     {PageId::ChannelImageCfg, PageId::Illumination, PageId::FishEye, PageId::ChannelImageStitching, PageId::EncodeSmart},
     {ZR_CMD_GET_IMAGECFG, ZR_CMD_SET_IMAGECFG, ZR_CGI_ILLUMINATION_GET, ZR_CGI_ILLUMINATION_SET,
      ZR_CGI_ILLUMINATION_DEFAULT, ZR_CMD_SET_FISHEYE, ZR_CGI_GET_SMART_CHOICE, ZR_CGI_SET_SMART_CHOICE,
      ZR_CGI_GET_IMAGE_STITCHING, ZR_CGI_SET_IMAGE_STITCHING}},
    {ZRRight::SnapConfig, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.SnapConfig"), false, {PageId::SnapCfg},
     {ZR_CMD_GET_SNAPCFG, ZR_CMD_SET_SNAPCFG}},
    {ZRRight::SmartConfig, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.SmartConfig"), false,
     {PageId::AiConfig, PageId::FaceDatabase, PageId::FaceStreamSetting, PageId::PreviewSnapshot, PageId::Smarteventfacecompare,
      PageId::LicenceplateCompare, PageId::Licenceplate, PageId::Licenceplatedatabase},
     {ZR_CGI_LP_GET_DATABASES, ZR_CGI_LP_DATABASE_OP, ZR_CGI_LP_SEARCH, ZR_CGI_LP_ADD, ZR_CGI_LP_DELETE,
      ZR_CGI_GET_FACE_STREAM, ZR_CGI_SET_FACE_STREAM, ZR_CGI_GET_FACE_STREAM_STATE, ZR_CGI_PREVIEW_SNAPSHOT,
      ZR_CGI_GET_FACE_OVERLAY, ZR_CGI_SET_FACE_OVERLAY}},
    {ZRRight::DefaultConfig, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.DefaultConfig"), false, {},
     {ZR_CMD_RESTORE, ZR_CMD_IMPORT_CONFIG}},
    {ZRRight::VideoConfig, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.VideoConfig"), false, {}, {}},
    {ZRRight::IPunConfig, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.IPunConfig"), false, {}, {}},
    {ZRRight::ZeroChnMonitor, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.ZeroChnMonitor"), false, {}, {}},
    {ZRRight::CommConfig, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.CommConfig"), false, {}, {}},
    {ZRRight::CtrlPanel, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.CtrlPanel"), false, {}, {}},
    {ZRRight::AutoFocus, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.AutoFocus"), false, {}, {}},
    {ZRRight::UTCControl, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.UTCControl"), false, {}, {}},
    {ZRRight::DeviceMode, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.DeviceMode"), false, {}, {}},
    // Per-channel families: the family's name is no text of its own, its channels' keys are
    // ("ugm_authdisp.Monitor_05" is channel 5's live view)
    {ZRRight::MonitorChannel, "ugm_authdisp." "Monitor", true, {}, {}},
    {ZRRight::NetPreviewChannel, "ugm_authdisp." "NetPreview", true, {}, {}},
    {ZRRight::ReplayChannel, "ugm_authdisp." "Replay", true, {}, {}},
    {ZRRight::DownloadChannel, "ugm_authdisp." "Download", true, {}, {}},
    {ZRRight::BackupChannel, "ugm_authdisp." "Backup", true, {}, {}},
    {ZRRight::LocalReplayChannel, "ugm_authdisp." "LocalReplay", true, {}, {}},
};

const QString kRightKeyPrefix = QStringLiteral("ugm_authdisp.");

// The row that holds a number, and the channel (0-based) within a family.
const ZRRightRow *rightRowOf(int number, int *channel)
{
    for (const ZRRightRow &row : kRightRows) {
        const int offset = number - row.number;
        if (offset == 0 || (row.family && offset > 0 && offset < ZRRight::FamilyChannels)) {
            *channel = offset;
            return &row;
        }
    }
    return nullptr;
}

QString rightKeyOf(const ZRRightRow &row, int channel)
{
    const QString key = QLatin1String(row.textKey);
    return row.family ? QStringLiteral("%1_%2").arg(key).arg(channel + 1, 2, 10, QLatin1Char('0')) : key;
}

QString rightRowName(const ZRRightRow &row)
{
    return QString::fromLatin1(row.textKey).mid(kRightKeyPrefix.size());
}

QVector<int> rightsWhere(bool (*listed)(const ZRRightRow &, int), int value)
{
    QVector<int> rights;
    for (const ZRRightRow &row : kRightRows)
        if (listed(row, value))
            rights << row.number;
    return rights;
}

} // namespace

namespace ZRRights {

const QVector<ZRRightRow> &rows()
{
    return kRightRows;
}

QString textKey(int number)
{
    int channel = 0;
    const ZRRightRow *row = rightRowOf(number, &channel);
    return row ? rightKeyOf(*row, channel) : QString();
}

QString name(int number)
{
    const QString key = textKey(number);
    return key.isEmpty() ? key : key.mid(kRightKeyPrefix.size());
}

int numberOf(const QString &deviceName)
{
    for (const ZRRightRow &row : kRightRows) {
        if (!row.family && rightRowName(row) == deviceName)
            return row.number;
        if (row.family && deviceName.startsWith(rightRowName(row) + QLatin1Char('_'))) {
            bool ok = false;
            const QString digits = deviceName.mid(rightRowName(row).size() + 1);
            const int channel = digits.toInt(&ok);
            if (ok && digits.size() == 2 && channel >= 1 && channel <= ZRRight::FamilyChannels)
                return row.number + channel - 1;
        }
    }
    return -1;
}

QVector<CZRRightInfo> deviceRights(int channels)
{
    QVector<CZRRightInfo> rights;
    for (const ZRRightRow &row : kRightRows)
        for (int number : rightsNamed(rightRowName(row) + (row.family ? QStringLiteral("_*") : QString()), channels))
            rights << CZRRightInfo(number, name(number));
    std::sort(rights.begin(), rights.end(),
              [](const CZRRightInfo &a, const CZRRightInfo &b) { return a.GetNumber() < b.GetNumber(); });
    return rights;
}

QVector<int> rightsNamed(const QString &wanted, int channels)
{
    for (const ZRRightRow &row : kRightRows) {
        if (row.family && wanted == rightRowName(row) + QStringLiteral("_*")) {
            QVector<int> all;
            for (int c = 0; c < qMin(channels, int(ZRRight::FamilyChannels)); ++c)
                all << row.number + c;
            return all;
        }
    }
    const int number = numberOf(wanted);
    return number < 0 ? QVector<int>() : QVector<int>{number};
}

QVector<int> rightsForEntry(int pageId)
{
    return rightsWhere([](const ZRRightRow &row, int id) { return row.entries.contains(PageId(id)); }, pageId);
}

QVector<int> rightsForCommand(int code)
{
    return rightsWhere([](const ZRRightRow &row, int c) { return row.commands.contains(c); }, code);
}

QString pageRightsFileText()
{
    QMap<int, QStringList> byEntry;
    for (const ZRRightRow &row : kRightRows)
        for (PageId id : row.entries)
            byEntry[toInt(id)] << rightRowName(row);
    QString text = QStringLiteral("[Page]\n");
    for (auto it = byEntry.cbegin(); it != byEntry.cend(); ++it)
        text += QStringLiteral("%1=%2\n").arg(it.key()).arg(it.value().join(QLatin1Char('|')));
    return text;
}

} // namespace ZRRights
