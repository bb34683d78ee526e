/*
 * Builds the settings navigation tree from one ordered table of rows: groups, entries under the
 * most recent group, and pages at the top level. A row is kept only when its own condition on the
 * TreeContext holds and the rights table grants the user one of the rights it lists for that id.
 * TreeContext answers those conditions from the user's rights, the device's ability sets and its
 * device info. buildNavigationTree walks the rows in order, drops groups left without children,
 * and records the ids it adds so that later rows can depend on earlier ones. Icon offsets, group
 * ids and the pages hosted inside AiConfig come from side tables here.
 */
#include "shell/NavigationTree.h"

#include "sdk/ZRConfig.h"
#include "sdk/config/ZRUserRights.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

// False without a user-rights object, so when no user rights are known, mayShow hides every id for
// which the rights table lists rights.
bool TreeContext::right(int n) const { return userAuth && userAuth->HasRight(n); }
// Each ability check answers false when ability is null. Rows that test for a missing ability,
// such as AccessControlCfg and ChannelStatus, also test c.ability so that they stay hidden on a
// device with no ability data.
bool TreeContext::ability_(int n) const { return ability && ability->IsSupport(ZRFUNCTION_OPTIONAL, n); }
bool TreeContext::custom(int n) const { return ability && ability->IsSupport(ZRFUNCTION_OPTIONAL_CUSTOMABILITY, n); }
bool TreeContext::web(int n) const { return ability && ability->IsSupport(ZRFUNCTION_OPTIONAL_CGI_ABILITY, n); }
bool TreeContext::alarm(int n) const { return ability && ability->IsSupport(ZRFUNCTION_OPTIONAL_ALARM, n); }
bool TreeContext::smart(int n) const { return ability && ability->IsSupport(ZRFUNCTION_OPTIONAL_SMART, n); }
// -1 stands for no device info; typeKnownAndNot tests deviceInfo itself rather than comparing
// against -1.
int TreeContext::deviceType() const { return deviceInfo ? deviceInfo->GetDeviceType() : -1; }

// An id for which the rights table lists nothing passes on this test alone; otherwise one held
// right is enough, e.g. listed rights {3, 7} with only 7 held passes.
bool TreeContext::mayShow(int id) const
{
    const QVector<int> rights = ZRRights::rightsForEntry(id);
    return rights.isEmpty() || std::any_of(rights.begin(), rights.end(), [this](int r) { return right(r); });
}

// Keys are looked up in the TRTEXT context. The disambiguation lets one key such as K6034_Base
// have separate translations for the network group, the body-detection, vehicle-detection and
// hard-disk pages.
QString treeKeyText(const char *key, const char *disambiguation)
{
    return QCoreApplication::translate("TRTEXT", key, disambiguation);
}

namespace {

using C = const TreeContext &;

// With no device info the type is unknown and the answer is false, so rows using this stay hidden.
// Otherwise the answer is true unless the type is one of those listed; e.g. a Camera fails
// {Camera, DigitalRecorder, Recorder104}.
bool typeKnownAndNot(C c, std::initializer_list<DeviceType> types)
{
    if (!c.deviceInfo)
        return false;
    for (DeviceType t : types)
        if (c.deviceType() == toInt(t))
            return false;
    return true;
}

// The two words are translated separately and joined with one space, giving the titles of both
// network groups.
QString networkText(const char *second)
{
    return QStringLiteral("%1 %2").arg(treeKeyText(QT_TRANSLATE_NOOP("TRTEXT", "K6033_Network")), treeKeyText(second));
}

// What an entry needs beyond its condition, a right of the user, is the rights table's
// (sdk/config/ZRUserRights.cpp): buildNavigationTree asks it for every row.
const QVector<TreeRow> kRows = {
    // System
    {TreeRow::Group, PageId::GroupSystem, QT_TRANSLATE_NOOP("TRTEXT", "K6024_Setting"), nullptr},
    {TreeRow::Entry, PageId::SystemInfo, QT_TRANSLATE_NOOP("TRTEXT", "K6025_SystemInfo"), nullptr},
    {TreeRow::Entry, PageId::GeneralInfo, QT_TRANSLATE_NOOP("TRTEXT", "K6026_General"), nullptr},
    {TreeRow::Entry, PageId::TimeCfg, QT_TRANSLATE_NOOP("TRTEXT", "K6027_TimeSetup"), nullptr},
    {TreeRow::Entry, PageId::DisplayCfg, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.OutputConfig"), [](C c) { return typeKnownAndNot(c, {DeviceType::Camera, DeviceType::DigitalRecorder, DeviceType::Recorder104}); }},
    {TreeRow::Entry, PageId::UserAccount, QT_TRANSLATE_NOOP("TRTEXT", "K6028_UserAccount"), nullptr},
    {TreeRow::Entry, PageId::SystemMaintain, QT_TRANSLATE_NOOP("TRTEXT", "K4550_PgMaintain"), nullptr},
    {TreeRow::Entry, PageId::LogDlg, QT_TRANSLATE_NOOP("TRTEXT", "K6029_Log"), nullptr},
    {TreeRow::Entry, PageId::OnlineUserCfg, QT_TRANSLATE_NOOP("TRTEXT", "K6030_OnlineUser"), [](C c) { return c.ability_(29); }},
    {TreeRow::Entry, PageId::RecordStatus, QT_TRANSLATE_NOOP("TRTEXT", "K6031_RecordStatus"), [](C c) { return c.ability_(28); }},
    {TreeRow::Entry, PageId::Patrol, QT_TRANSLATE_NOOP("TRTEXT", "K6032_Patrol"), [](C c) { return c.ability_(96); }},
    {TreeRow::Entry, PageId::EncodeSmart, QT_TRANSLATE_NOOP("TRTEXT", "K8535_EncodeSmart"), [](C c) { return c.ability_(136); }},
    // Network, basic
    {TreeRow::Group, PageId::GroupNetworkBasic, nullptr, nullptr, [](C) { return networkText(QT_TRANSLATE_NOOP("TRTEXT", "K6034_Base")); }, true, true},
    {TreeRow::Entry, PageId::TcpIp, QT_TRANSLATE_NOOP("TRTEXT", "TCP/IP"), nullptr},
    {TreeRow::Entry, PageId::IPv6cfg, QT_TRANSLATE_NOOP("TRTEXT", "IPv6"), [](C c) { return c.custom(2); }},
    {TreeRow::Entry, PageId::DdnsCfg, QT_TRANSLATE_NOOP("TRTEXT", "K6035_DDNS"), [](C c) { return !c.webLogin(); }},
    {TreeRow::Entry, PageId::UpnpCfg, nullptr, [](C c) { return !c.webLogin(); },
     [](C c) { return treeKeyText(c.ability_(20) ? QT_TRANSLATE_NOOP("TRTEXT", "K6036_NAT") : QT_TRANSLATE_NOOP("TRTEXT", "K6037_UPNP")); }},
    {TreeRow::Entry, PageId::UpnpTm, QT_TRANSLATE_NOOP("TRTEXT", "UPnP-TM"), [](C c) { return !c.webLogin() && c.ability_(19); }},
    {TreeRow::Entry, PageId::CloudCfg, QT_TRANSLATE_NOOP("TRTEXT", "K6038_Cloud"), [](C c) { return !c.webLogin() && c.ability_(40); }},
    {TreeRow::Entry, PageId::BonjourCfg, QT_TRANSLATE_NOOP("TRTEXT", "Bonjour"), [](C c) { return !c.webLogin() && c.ability_(74); }},
    {TreeRow::Entry, PageId::MulticatCfg, QT_TRANSLATE_NOOP("TRTEXT", "K6039_Multicast"), [](C c) { return !c.webLogin() && c.ability_(76); }},
    {TreeRow::Entry, PageId::AccessControlCfg, QT_TRANSLATE_NOOP("TRTEXT", "K6040_AccessControl"), [](C c) { return !c.webLogin() && c.ability && !c.ability_(184); }},
    // Network, advanced
    {TreeRow::Group, PageId::GroupNetworkAdvanced, nullptr, [](C c) { return !c.webLogin(); },
     [](C) { return networkText(QT_TRANSLATE_NOOP("TRTEXT", "K6041_Advanced")); }, true, true},
    {TreeRow::Entry, PageId::FTPcfg, QT_TRANSLATE_NOOP("TRTEXT", "K6042_FTP"), [](C c) { return c.custom(1); }},
    {TreeRow::Entry, PageId::NtpCfg, QT_TRANSLATE_NOOP("TRTEXT", "K6043_NTP"), [](C c) { return c.ability_(6); }},
    {TreeRow::Entry, PageId::EmailCfg, QT_TRANSLATE_NOOP("TRTEXT", "K6044_Email"), [](C c) { return c.ability_(4); }},
    {TreeRow::Entry, PageId::MobileNetCfg, nullptr, [](C c) { return c.ability_(0) || c.ability_(22); },
     [](C c) {
         // With abilities 0 and 22 both present the entry reads "3G/4G"; with only 22 it reads
         // "4G", with only 0 "3G". The row's condition ensures that at least one of them is
         // present.
         if (c.ability_(0) && c.ability_(22))
             return treeKeyText(QT_TRANSLATE_NOOP("TRTEXT", "3G/4G"));
         return treeKeyText(c.ability_(22) ? QT_TRANSLATE_NOOP("TRTEXT", "4G") : QT_TRANSLATE_NOOP("TRTEXT", "3G"));
     }},
    {TreeRow::Entry, PageId::WIFI, QT_TRANSLATE_NOOP("TRTEXT", "K6045_Wifi"), [](C c) { return c.ability_(1); }},
    {TreeRow::Entry, PageId::PPPOECfg, QT_TRANSLATE_NOOP("TRTEXT", "PPPOE"), [](C c) { return c.ability_(2); }},
    {TreeRow::Entry, PageId::SnmpCfg, QT_TRANSLATE_NOOP("TRTEXT", "SNMP"), [](C c) { return c.ability_(72); }},
    {TreeRow::Entry, PageId::HttpCfg, QT_TRANSLATE_NOOP("TRTEXT", "HTTPS"), [](C c) { return c.ability_(30); }},
    // PTZ
    {TreeRow::Group, PageId::GroupPtz, QT_TRANSLATE_NOOP("TRTEXT", "K6046_PTZ"),
     [](C c) {
         // The group's condition is the OR of five of its entries' conditions; Ptztimingtask's
         // custom(9) is not among them, so when only custom(9) holds, the group and that entry are
         // both left out.
         return c.custom(3) || c.custom(5) || c.custom(4) || c.custom(6) || c.ability_(113);
     }},
    {TreeRow::Entry, PageId::ChannelPTZConfig, QT_TRANSLATE_NOOP3("TRTEXT", "ugm_authdisp.PtzConfig", "channelPTZConfig"), [](C c) { return c.custom(3); }},
    {TreeRow::Entry, PageId::PtzWatch, QT_TRANSLATE_NOOP("TRTEXT", "K6047_Watch"), [](C c) { return c.custom(5); }},
    {TreeRow::Entry, PageId::PtzConfigClear, QT_TRANSLATE_NOOP("TRTEXT", "K6048_LimparConfig"), [](C c) { return c.custom(4); }},
    {TreeRow::Entry, PageId::PtzOSDCfg, QT_TRANSLATE_NOOP("TRTEXT", "OSD"), [](C c) { return c.custom(6); }},
    {TreeRow::Entry, PageId::PtzSmartTrack, QT_TRANSLATE_NOOP("TRTEXT", "K6049_SmartMoving"), [](C c) { return c.ability_(113); }},
    {TreeRow::Entry, PageId::Ptztimingtask, QT_TRANSLATE_NOOP("TRTEXT", "K6050_TimingTask"), [](C c) { return c.custom(9); }, nullptr, false},
    // Channel management
    {TreeRow::Group, PageId::GroupChannelManagement, QT_TRANSLATE_NOOP("TRTEXT", "K6051_ChannelManagement"), nullptr},
    {TreeRow::Entry, PageId::ChannelModeCfgEx, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.ChannelType"),
     [](C c) { return typeKnownAndNot(c, {DeviceType::Camera}) && c.ability_(25); }},
    {TreeRow::Entry, PageId::ChannelMode, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.ChannelType"),
     [](C c) {
         // Depends on row order and on context.added: ChannelModeCfgEx comes earlier in kRows, so
         // when it was added in this build, this page under the same title is left out, and only
         // one channel-type entry appears.
         return typeKnownAndNot(c, {DeviceType::Camera}) && !c.added.contains(toInt(PageId::ChannelModeCfgEx));
     }},
    {TreeRow::Entry, PageId::CodeCfg, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.EncodeConfig"), nullptr},
    {TreeRow::Entry, PageId::AreaCover, QT_TRANSLATE_NOOP("TRTEXT", "K6052_RegionSplice"), [](C c) { return !c.webLogin(); }},
    {TreeRow::Entry, PageId::AudioConfig, QT_TRANSLATE_NOOP("TRTEXT", "K3544_Audio"), [](C c) { return c.ability_(17); }},
    {TreeRow::Entry, PageId::ROIConfig, QT_TRANSLATE_NOOP("TRTEXT", "ROI"), [](C c) { return c.ability_(11); }},
    {TreeRow::Entry, PageId::ChannelCropCfg, QT_TRANSLATE_NOOP("TRTEXT", "K6053_BlackConfig"),
     [](C c) {
         // GetLocalChannelCount is reached only after typeKnownAndNot has returned true, which it
         // does only when deviceInfo is set.
         return c.ability && !c.ability_(193) && typeKnownAndNot(c, {DeviceType::Camera, DeviceType::DigitalRecorder, DeviceType::Recorder104})
             && c.deviceInfo->GetLocalChannelCount() > 0;
     }},
    {TreeRow::Entry, PageId::ChannelStatus, QT_TRANSLATE_NOOP("TRTEXT", "K6054_ChannelStatus"), [](C c) { return c.ability && !c.ability_(196); }},
    {TreeRow::Entry, PageId::ChannelSetting, QT_TRANSLATE_NOOP("TRTEXT", "K6055_RemoteChannelConfigure"),
     [](C c) { return c.deviceInfo && c.deviceInfo->GetDigitalChannelCount() > 0; }},
    {TreeRow::Entry, PageId::ChannelImageCfg, QT_TRANSLATE_NOOP("TRTEXT", "K6056_ImageSetting"), nullptr},
    {TreeRow::Entry, PageId::Illumination, QT_TRANSLATE_NOOP("TRTEXT", "K8603_Illumination"), [](C c) { return c.ability_(171) && !c.ability_(188); }},
    {TreeRow::Entry, PageId::ChannelOSDCfg, QT_TRANSLATE_NOOP("TRTEXT", "K6057_OSDSetting"), nullptr},
    {TreeRow::Entry, PageId::FishEye, QT_TRANSLATE_NOOP("TRTEXT", "K6058_FishEye"), [](C c) { return c.ability_(99); }},
    {TreeRow::Entry, PageId::ChannelImageStitching, QT_TRANSLATE_NOOP("TRTEXT", "K9160_ImageStitching"),
     [](C c) { return c.ability_(ZRABILITY_IMAGE_STITCHING); }},
    {TreeRow::Entry, PageId::CVBSCfg, QT_TRANSLATE_NOOP("TRTEXT", "K6059_CVBS"), [](C c) { return c.ability_(31); }},
    // Channel zero
    {TreeRow::Group, PageId::GroupChannelZero, QT_TRANSLATE_NOOP("TRTEXT", "K6060_ChannelZero"), [](C c) { return c.ability_(94); }},
    {TreeRow::Entry, PageId::ZeroChannelCodeCfg, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.EncodeConfig"), nullptr},
    // Alarm
    {TreeRow::Group, PageId::GroupAlarm, QT_TRANSLATE_NOOP("TRTEXT", "K6061_Alarm"), nullptr},
    {TreeRow::Entry, PageId::MotionDetectEvent, QT_TRANSLATE_NOOP("TRTEXT", "K6062_MotionDetection"), [](C c) { return c.alarm(1); }},
    {TreeRow::Entry, PageId::VideoLossEvent, QT_TRANSLATE_NOOP("TRTEXT", "K3561_VideoLost"), [](C c) { return c.alarm(2); }},
    {TreeRow::Entry, PageId::VideoOcclusion, QT_TRANSLATE_NOOP("TRTEXT", "K3560_VideoShelter"), [](C c) { return c.alarm(3); }},
    {TreeRow::Entry, PageId::Lightdeter, QT_TRANSLATE_NOOP("TRTEXT", "K7064_WhiltLightDeter"), [](C c) { return c.web(7); }},
    {TreeRow::Entry, PageId::AlarmInEvent, QT_TRANSLATE_NOOP("TRTEXT", "K0050_AlarmIn"),
     [](C c) { return c.deviceInfo && c.deviceInfo->GetAlarmInCount() > 0 && c.alarm(0); }},
    {TreeRow::Entry, PageId::AlarmOutEvent, QT_TRANSLATE_NOOP("TRTEXT", "K6063_AlarmOut"),
     [](C c) { return c.deviceInfo && c.deviceInfo->GetAlarmOutCount() > 0; }},
    {TreeRow::Entry, PageId::ExceptionHandle, QT_TRANSLATE_NOOP("TRTEXT", "K6064_Abnormality"), [](C c) { return c.ability_(34); }},
    {TreeRow::Entry, PageId::Netalarmevent, QT_TRANSLATE_NOOP("TRTEXT", "K6065_NetAlarm"), [](C c) { return c.ability_(130); }},
    // Smart event
    {TreeRow::Group, PageId::GroupSmartEvent, QT_TRANSLATE_NOOP("TRTEXT", "K6066_SmartEvent"), nullptr, nullptr, true, true},
    {TreeRow::Entry, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K8680_AiConfig"), nullptr, nullptr, false},
    // Body detection
    {TreeRow::Group, PageId::GroupBodyDetection, QT_TRANSLATE_NOOP("TRTEXT", "K6077_BodyDetection"), [](C c) { return c.web(1) && c.web(8); }, nullptr, true, true},
    {TreeRow::Entry, PageId::Bodydetect, QT_TRANSLATE_NOOP3("TRTEXT", "K6034_Base", "bodydetect"), nullptr, nullptr, false},
    // Vehicle detection
    {TreeRow::Group, PageId::GroupVehicleDetection, QT_TRANSLATE_NOOP("TRTEXT", "K8034_VehicleShapeDetection"), [](C c) { return c.web(2) && c.web(9); }, nullptr, true, true},
    {TreeRow::Entry, PageId::Vehicledetect, QT_TRANSLATE_NOOP3("TRTEXT", "K6034_Base", "vehicledetect"), nullptr, nullptr, false},
    // Face database (a page at the top level)
    {TreeRow::TopLevelPage, PageId::FaceDatabase, QT_TRANSLATE_NOOP("TRTEXT", "K7024_FaceDatabase"), [](C c) { return c.userAuth && c.ability_(126); }},
    // Face snapshot
    {TreeRow::Group, PageId::GroupFaceSnapshot, QT_TRANSLATE_NOOP("TRTEXT", "K7025_FaceSnapshot"), nullptr},
    {TreeRow::Entry, PageId::FaceStreamSetting, QT_TRANSLATE_NOOP("TRTEXT", "K7026_FaceStream"), [](C c) { return c.userAuth && c.ability_(125); }},
    {TreeRow::Entry, PageId::PreviewSnapshot, QT_TRANSLATE_NOOP("TRTEXT", "k7027_PreviewSnapshot"), [](C c) { return c.userAuth && c.ability_(127); }},
    {TreeRow::TopLevelPage, PageId::Smarteventfacecompare, QT_TRANSLATE_NOOP("TRTEXT", "K6872_FaceCompare"), [](C c) { return c.userAuth && c.smart(17); }},
    // Licence plate
    {TreeRow::Group, PageId::GroupLicencePlate, QT_TRANSLATE_NOOP("TRTEXT", "K8036_LicencePlate"), nullptr},
    {TreeRow::Entry, PageId::LicenceplateCompare, QT_TRANSLATE_NOOP("TRTEXT", "K8038_LicencePlateCompare"), [](C c) { return c.userAuth && c.web(4); }},
    {TreeRow::Entry, PageId::Licenceplate, QT_TRANSLATE_NOOP("TRTEXT", "K8037_LicencePlateSnap"), [](C c) { return c.userAuth && c.web(5); }},
    {TreeRow::Entry, PageId::Licenceplatedatabase, QT_TRANSLATE_NOOP("TRTEXT", "K8040_LPLibrary"), [](C c) { return c.userAuth && c.web(3); }},
    // Storage
    {TreeRow::Group, PageId::GroupStorage, QT_TRANSLATE_NOOP("TRTEXT", "K6081_StorageSetting"), nullptr},
    {TreeRow::Entry, PageId::HDDBaseCfg, QT_TRANSLATE_NOOP3("TRTEXT", "K6034_Base", "HDDBaseCfg"), [](C c) { return c.ability_(14); }},
    {TreeRow::Entry, PageId::HDDAdvanceCfg, QT_TRANSLATE_NOOP3("TRTEXT", "K6041_Advanced", "HDDAdvanceCfg"), [](C c) { return c.ability_(14) && typeKnownAndNot(c, {DeviceType::Camera}); }},
    {TreeRow::Entry, PageId::SmartCfg, QT_TRANSLATE_NOOP("TRTEXT", "K6082_HardDiskSmart"), [](C c) { return c.ability_(14) && c.custom(0); }},
    {TreeRow::Entry, PageId::NasCfg, QT_TRANSLATE_NOOP("TRTEXT", "NAS"), [](C c) { return c.ability_(14) && c.ability_(12); }},
    {TreeRow::Entry, PageId::RAID, QT_TRANSLATE_NOOP("TRTEXT", "RAID"), [](C c) { return c.ability_(14) && c.web(0); }},
    {TreeRow::Entry, PageId::CloudStorage, QT_TRANSLATE_NOOP("TRTEXT", "K6083_CloudStorage"), [](C c) { return c.ability_(24); }},
    {TreeRow::Entry, PageId::RecordCfg, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.RecordConfig"), nullptr},
    {TreeRow::Entry, PageId::SnapCfg, QT_TRANSLATE_NOOP("TRTEXT", "K6084_SnapshotSetting"), nullptr},
    {TreeRow::Entry, PageId::RecordControl, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.RecordMode"), [](C c) { return typeKnownAndNot(c, {DeviceType::Camera}); }},
};

// Offsets rise in steps of 16 per group or top-level page. Ids missing here get 112 from
// treeIconOffset, the one multiple of 16 below 304 that the table leaves unused.
const QHash<PageId, int> kIconOffsets = {
    {PageId::GroupSystem, 0}, {PageId::GroupNetworkBasic, 16}, {PageId::GroupNetworkAdvanced, 32}, {PageId::GroupChannelManagement, 48}, {PageId::GroupAlarm, 64}, {PageId::GroupSmartEvent, 80}, {PageId::GroupStorage, 96}, {PageId::GroupPtz, 128}, {PageId::GroupReserved169, 144}, {PageId::GroupChannelZero, 160},
    {PageId::GroupReserved173, 176}, {PageId::FaceDatabase, 192}, {PageId::GroupFaceSnapshot, 208}, {PageId::Smarteventfacecompare, 224}, {PageId::GroupBodyDetection, 240}, {PageId::GroupLicencePlate, 256}, {PageId::GroupVehicleDetection, 272}, {PageId::Heatmapsetting, 288}, {PageId::GroupReserved134, 304},
};

// The groups of the rows, and the group ids that no row of this tree uses.
const QSet<int> kGroupIds = [] {
    // Reserved group ids count as groups even though no row builds them, so isTreeGroupId also
    // accepts them.
    QSet<int> ids = {toInt(PageId::GroupReserved134), toInt(PageId::GroupReserved155), toInt(PageId::GroupReserved156),
                     toInt(PageId::GroupReserved169), toInt(PageId::GroupReserved173)};
    // Runs once at static initialisation. kRows is defined above in the same file, so it is
    // initialised first and is complete when this loop reads it.
    for (const TreeRow &row : kRows)
        if (row.kind == TreeRow::Group)
            ids.insert(toInt(row.id));
    return ids;
}();

// "NAS" and "RAID" are shown as they stand; every other key goes through the dictionary.
QString rowText(const TreeRow &row, const TreeContext &context)
{
    // A row's own text function takes precedence over its key. Rows with a null key, such as
    // UpnpCfg, MobileNetCfg and the two network groups, always have one.
    if (row.text)
        return row.text(context);
    const QString key = QString::fromLatin1(row.key.source);
    // These two keys are shown as written and never pass through the dictionary.
    if (key == QLatin1String("NAS") || key == QLatin1String("RAID"))
        return key;
    return treeKeyText(row.key.source, row.key.disambiguation);
}

} // namespace

const QVector<HostedPage> &hostedPages()
{
    // Built on the first call and kept for the life of the program. Each entry names a page, the
    // page that hosts it (AiConfig for every one here), a title key and a number. The numbers are
    // not unique: 7 and 17 each occur twice.
    static const QVector<HostedPage> pages = {
        {PageId::SmartEventCrossLine, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K3565_LineCrossing"), 1},
        {PageId::SmartEventAreaIntrusion, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K4749_AreaSmartEvent"), 2},
        {PageId::SmartEventAreaIn, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K6069_RegionEntrance"), 3},
        {PageId::SmartEventAreaOut, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K6070_RegionExiting"), 4},
        {PageId::SmartEventAreaMove, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K6071_FastMoving"), 9},
        {PageId::SmartEventAreaLeft, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K6067_UnattendedObject"), 10},
        {PageId::SmartEventAreaLose, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K6068_ObjectMissing"), 11},
        {PageId::SmartEventWanderDetect, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K6073_LoiteringDetection"), 12},
        {PageId::SmartEventPersonGether, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K9730_PeopleGathering"), 17},
        {PageId::SmartEventParkingDetect, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K6075_ParkingDetection"), 13},
        {PageId::SmartEventVirtualFocal, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K6078_BlurredDetection"), 14},
        {PageId::SmartEventSceneChange, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K6076_SceneChangeDetection"), 15},
        {PageId::SmartEventAudioException, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K6079_AudioExceptionDetection"), 18},
        {PageId::SmartEventPassLine, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K9731_CountingLine"), 7},
        {PageId::SmartPassLineReport, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K9737_CountingReport"), 7},
        {PageId::Faceosd, PageId::AiConfig, QT_TRANSLATE_NOOP("TRTEXT", "K7025_FaceSnapshot"), 17},
    };
    return pages;
}

const QVector<TreeRow> &navigationTreeRows()
{
    // The same static table that buildNavigationTree walks, in the same order.
    return kRows;
}

bool isTreeGroupId(int id)
{
    // True for the id of every group row and for the reserved ids; ids of top-level pages and
    // entries are not group ids.
    return kGroupIds.contains(id);
}

int treeIconOffset(int id)
{
    // Ids absent from the table, including every entry id, get 112.
    return kIconOffsets.value(PageId(id), 112);
}

// The context is taken by value, so each call starts from the caller's added set. Rows kept during
// this call are added only to this copy, and later rows such as ChannelMode read them.
QVector<TreeNode> buildNavigationTree(TreeContext context)
{
    QVector<TreeNode> tree;
    // An entry is attached only while this is true; it turns false at a failed group and at each
    // top-level page.
    bool groupOpen = false; // the current group's condition held
    // Runs before each group or top-level page and once at the end. The previous node is removed
    // only when it is a group with no children; a top-level page is never removed, because its id
    // is not a group id.
    auto finishGroup = [&] {
        if (!tree.isEmpty() && isTreeGroupId(tree.last().id) && tree.last().children.isEmpty())
            tree.removeLast();
    };
    for (const TreeRow &row : kRows) {
        // The rights table names the rights of which an entry (or group) needs one.
        const bool holds = (!row.condition || row.condition(context)) && context.mayShow(toInt(row.id));
        switch (row.kind) {
        case TreeRow::Group:
            finishGroup();
            // When the group fails, every entry up to the next group or top-level page is skipped.
            groupOpen = holds;
            if (holds)
                tree.append({toInt(row.id), QString::fromLatin1(row.key.source), rowText(row, context), row.expanded, {}});
            break;
        case TreeRow::TopLevelPage:
            finishGroup();
            // Entries are not attached until the next group. On an entry, tree.last() is therefore
            // the open group, because only groups and top-level pages are appended to the tree
            // itself.
            groupOpen = false;
            // When pageAllowed is set, it must also admit a top-level page; when it is unset, only
            // the condition and the rights decide.
            if (holds && (!context.pageAllowed || context.pageAllowed(toInt(row.id)))) {
                tree.append({toInt(row.id), QString::fromLatin1(row.key.source), rowText(row, context), false, {}});
                // Kept ids go into context.added so that rows further down can test for them.
                context.added.insert(toInt(row.id));
            }
            break;
        case TreeRow::Entry:
            if (!groupOpen || !holds)
                break;
            // pageAllowed is consulted only for rows that have rightsCheck set; other entries
            // depend only on their condition and rights.
            if (row.rightsCheck && context.pageAllowed && !context.pageAllowed(toInt(row.id)))
                break;
            tree.last().children.append({toInt(row.id), QString::fromLatin1(row.key.source), rowText(row, context), false, {}});
            context.added.insert(toInt(row.id));
            break;
        }
    }
    // Closes the last group, so an empty group at the end of the table is dropped as well.
    finishGroup();
    return tree;
}
