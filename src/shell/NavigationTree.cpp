#include "shell/NavigationTree.h"

#include "sdk/ZRConfig.h"

#include <QCoreApplication>
#include <QHash>

bool TreeContext::right(int n) const { return userAuth && userAuth->HasRight(n); }
bool TreeContext::ability_(int n) const { return ability && ability->IsSupport(ZRFUNCTION_OPTIONAL, n); }
bool TreeContext::custom(int n) const { return ability && ability->IsSupport(ZRFUNCTION_OPTIONAL_CUSTOMABILITY, n); }
bool TreeContext::web(int n) const { return ability && ability->IsSupport(ZRFUNCTION_OPTIONAL_CGI_ABILITY, n); }
bool TreeContext::alarm(int n) const { return ability && ability->IsSupport(ZRFUNCTION_OPTIONAL_ALARM, n); }
bool TreeContext::smart(int n) const { return ability && ability->IsSupport(ZRFUNCTION_OPTIONAL_SMART, n); }
int TreeContext::deviceType() const { return deviceInfo ? deviceInfo->GetDeviceType() : -1; }

QString treeKeyText(const char *key, const char *disambiguation)
{
    return QCoreApplication::translate("TRTEXT", key, disambiguation);
}

namespace {

using C = const TreeContext &;

bool typeKnownAndNot(C c, std::initializer_list<int> types)
{
    if (!c.deviceInfo)
        return false;
    for (int t : types)
        if (c.deviceType() == t)
            return false;
    return true;
}

QString networkText(const char *second)
{
    return QStringLiteral("%1 %2").arg(treeKeyText(QT_TRANSLATE_NOOP("TRTEXT", "K6033_Network")), treeKeyText(second));
}

const QVector<TreeRow> kRows = {
    // System
    {TreeRow::Group, 8, QT_TRANSLATE_NOOP("TRTEXT", "K6024_Setting"), nullptr},
    {TreeRow::Entry, 1, QT_TRANSLATE_NOOP("TRTEXT", "K6025_SystemInfo"), [](C c) { return c.right(7); }},
    {TreeRow::Entry, 2, QT_TRANSLATE_NOOP("TRTEXT", "K6026_General"), [](C c) { return c.right(13); }},
    {TreeRow::Entry, 3, QT_TRANSLATE_NOOP("TRTEXT", "K6027_TimeSetup"), [](C c) { return c.right(13); }},
    {TreeRow::Entry, 51, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.OutputConfig"), [](C c) { return c.right(20) && typeKnownAndNot(c, {101, 102, 104}); }},
    {TreeRow::Entry, 38, QT_TRANSLATE_NOOP("TRTEXT", "K6028_UserAccount"), [](C c) { return c.right(6); }},
    {TreeRow::Entry, 147, QT_TRANSLATE_NOOP("TRTEXT", "K4550_PgMaintain"), [](C c) { return c.right(21); }},
    {TreeRow::Entry, 6, QT_TRANSLATE_NOOP("TRTEXT", "K6029_Log"), [](C c) { return c.right(9); }},
    {TreeRow::Entry, 165, QT_TRANSLATE_NOOP("TRTEXT", "K6030_OnlineUser"), [](C c) { return c.ability_(29); }},
    {TreeRow::Entry, 146, QT_TRANSLATE_NOOP("TRTEXT", "K6031_RecordStatus"), [](C c) { return c.ability_(28); }},
    {TreeRow::Entry, 7, QT_TRANSLATE_NOOP("TRTEXT", "K6032_Patrol"), [](C c) { return c.ability_(96); }},
    {TreeRow::Entry, 194, QT_TRANSLATE_NOOP("TRTEXT", "K8535_EncodeSmart"), [](C c) { return c.ability_(136); }},
    // Network, basic
    {TreeRow::Group, 148, nullptr, [](C c) { return c.right(17); }, [](C) { return networkText(QT_TRANSLATE_NOOP("TRTEXT", "K6034_Base")); }, true, true},
    {TreeRow::Entry, 150, QT_TRANSLATE_NOOP("TRTEXT", "TCP/IP"), [](C c) { return c.right(17); }},
    {TreeRow::Entry, 151, QT_TRANSLATE_NOOP("TRTEXT", "IPv6"), [](C c) { return c.custom(2); }},
    {TreeRow::Entry, 16, QT_TRANSLATE_NOOP("TRTEXT", "K6035_DDNS"), [](C c) { return !c.webLogin(); }},
    {TreeRow::Entry, 18, nullptr, [](C c) { return !c.webLogin(); },
     [](C c) { return treeKeyText(c.ability_(20) ? QT_TRANSLATE_NOOP("TRTEXT", "K6036_NAT") : QT_TRANSLATE_NOOP("TRTEXT", "K6037_UPNP")); }},
    {TreeRow::Entry, 143, QT_TRANSLATE_NOOP("TRTEXT", "UPnP-TM"), [](C c) { return !c.webLogin() && c.ability_(19); }},
    {TreeRow::Entry, 109, QT_TRANSLATE_NOOP("TRTEXT", "K6038_Cloud"), [](C c) { return !c.webLogin() && c.ability_(40); }},
    {TreeRow::Entry, 168, QT_TRANSLATE_NOOP("TRTEXT", "Bonjour"), [](C c) { return !c.webLogin() && c.ability_(74); }},
    {TreeRow::Entry, 167, QT_TRANSLATE_NOOP("TRTEXT", "K6039_Multicast"), [](C c) { return !c.webLogin() && c.ability_(76); }},
    {TreeRow::Entry, 44, QT_TRANSLATE_NOOP("TRTEXT", "K6040_AccessControl"), [](C c) { return !c.webLogin() && c.ability && !c.ability_(184); }},
    // Network, advanced
    {TreeRow::Group, 149, nullptr, [](C c) { return c.right(17) && !c.webLogin(); },
     [](C) { return networkText(QT_TRANSLATE_NOOP("TRTEXT", "K6041_Advanced")); }, true, true},
    {TreeRow::Entry, 57, QT_TRANSLATE_NOOP("TRTEXT", "K6042_FTP"), [](C c) { return c.custom(1); }},
    {TreeRow::Entry, 20, QT_TRANSLATE_NOOP("TRTEXT", "K6043_NTP"), [](C c) { return c.ability_(6); }},
    {TreeRow::Entry, 14, QT_TRANSLATE_NOOP("TRTEXT", "K6044_Email"), [](C c) { return c.ability_(4); }},
    {TreeRow::Entry, 93, nullptr, [](C c) { return c.ability_(0) || c.ability_(22); },
     [](C c) {
         if (c.ability_(0) && c.ability_(22))
             return treeKeyText(QT_TRANSLATE_NOOP("TRTEXT", "3G/4G"));
         return treeKeyText(c.ability_(22) ? QT_TRANSLATE_NOOP("TRTEXT", "4G") : QT_TRANSLATE_NOOP("TRTEXT", "3G"));
     }},
    {TreeRow::Entry, 108, QT_TRANSLATE_NOOP("TRTEXT", "K6045_Wifi"), [](C c) { return c.ability_(1); }},
    {TreeRow::Entry, 17, QT_TRANSLATE_NOOP("TRTEXT", "PPPOE"), [](C c) { return c.ability_(2); }},
    {TreeRow::Entry, 153, QT_TRANSLATE_NOOP("TRTEXT", "SNMP"), [](C c) { return c.ability_(72); }},
    {TreeRow::Entry, 154, QT_TRANSLATE_NOOP("TRTEXT", "HTTPS"), [](C c) { return c.ability_(30); }},
    // PTZ
    {TreeRow::Group, 25, QT_TRANSLATE_NOOP("TRTEXT", "K6046_PTZ"),
     [](C c) {
         return (c.right(19) && c.custom(3)) || c.custom(5) || c.custom(4) || (c.right(19) && c.custom(6))
             || c.ability_(113);
     }},
    {TreeRow::Entry, 26, QT_TRANSLATE_NOOP3("TRTEXT", "ugm_authdisp.PtzConfig", "channelPTZConfig"), [](C c) { return c.right(19) && c.custom(3); }},
    {TreeRow::Entry, 27, QT_TRANSLATE_NOOP("TRTEXT", "K6047_Watch"), [](C c) { return c.custom(5); }},
    {TreeRow::Entry, 28, QT_TRANSLATE_NOOP("TRTEXT", "K6048_LimparConfig"), [](C c) { return c.custom(4); }},
    {TreeRow::Entry, 29, QT_TRANSLATE_NOOP("TRTEXT", "OSD"), [](C c) { return c.right(19) && c.custom(6); }},
    {TreeRow::Entry, 30, QT_TRANSLATE_NOOP("TRTEXT", "K6049_SmartMoving"), [](C c) { return c.ability_(113); }},
    {TreeRow::Entry, 182, QT_TRANSLATE_NOOP("TRTEXT", "K6050_TimingTask"), [](C c) { return c.custom(9); }, nullptr, false},
    // Channel management
    {TreeRow::Group, 110, QT_TRANSLATE_NOOP("TRTEXT", "K6051_ChannelManagement"), nullptr},
    {TreeRow::Entry, 145, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.ChannelType"),
     [](C c) { return (c.right(22) || c.right(23)) && typeKnownAndNot(c, {101}) && c.ability_(25); }},
    {TreeRow::Entry, 111, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.ChannelType"),
     [](C c) {
         return (c.right(22) || c.right(23)) && typeKnownAndNot(c, {101}) && !c.added.contains(145) && c.right(22);
     }},
    {TreeRow::Entry, 9, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.EncodeConfig"), [](C c) { return c.right(14); }},
    {TreeRow::Entry, 158, QT_TRANSLATE_NOOP("TRTEXT", "K6052_RegionSplice"), [](C c) { return !c.webLogin(); }},
    {TreeRow::Entry, 142, QT_TRANSLATE_NOOP("TRTEXT", "K3544_Audio"), [](C c) { return c.ability_(17); }},
    {TreeRow::Entry, 116, QT_TRANSLATE_NOOP("TRTEXT", "ROI"), [](C c) { return c.ability_(11); }},
    {TreeRow::Entry, 159, QT_TRANSLATE_NOOP("TRTEXT", "K6053_BlackConfig"),
     [](C c) {
         return c.ability && !c.ability_(193) && c.right(20) && typeKnownAndNot(c, {101, 102, 104})
             && c.deviceInfo->GetLocalChannelCount() > 0;
     }},
    {TreeRow::Entry, 113, QT_TRANSLATE_NOOP("TRTEXT", "K6054_ChannelStatus"), [](C c) { return c.right(23) && c.ability && !c.ability_(196); }},
    {TreeRow::Entry, 112, QT_TRANSLATE_NOOP("TRTEXT", "K6055_RemoteChannelConfigure"),
     [](C c) { return c.deviceInfo && c.deviceInfo->GetDigitalChannelCount() > 0; }},
    {TreeRow::Entry, 75, QT_TRANSLATE_NOOP("TRTEXT", "K6056_ImageSetting"), [](C c) { return c.right(24); }},
    {TreeRow::Entry, 197, QT_TRANSLATE_NOOP("TRTEXT", "K8603_Illumination"), [](C c) { return c.right(24) && c.ability_(171) && !c.ability_(188); }},
    {TreeRow::Entry, 114, QT_TRANSLATE_NOOP("TRTEXT", "K6057_OSDSetting"), [](C c) { return c.right(14); }},
    {TreeRow::Entry, 115, QT_TRANSLATE_NOOP("TRTEXT", "K6058_FishEye"), [](C c) { return c.ability_(99); }},
    {TreeRow::Entry, 166, QT_TRANSLATE_NOOP("TRTEXT", "K6059_CVBS"), [](C c) { return c.ability_(31); }},
    // Channel zero
    {TreeRow::Group, 117, QT_TRANSLATE_NOOP("TRTEXT", "K6060_ChannelZero"), [](C c) { return c.ability_(94); }},
    {TreeRow::Entry, 118, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.EncodeConfig"), nullptr},
    // Alarm
    {TreeRow::Group, 22, QT_TRANSLATE_NOOP("TRTEXT", "K6061_Alarm"), nullptr},
    {TreeRow::Entry, 160, QT_TRANSLATE_NOOP("TRTEXT", "K6062_MotionDetection"), [](C c) { return c.right(18) && c.alarm(1); }},
    {TreeRow::Entry, 161, QT_TRANSLATE_NOOP("TRTEXT", "K3561_VideoLost"), [](C c) { return c.right(18) && c.alarm(2); }},
    {TreeRow::Entry, 162, QT_TRANSLATE_NOOP("TRTEXT", "K3560_VideoShelter"), [](C c) { return c.right(18) && c.alarm(3); }},
    {TreeRow::Entry, 193, QT_TRANSLATE_NOOP("TRTEXT", "K7064_WhiltLightDeter"), [](C c) { return c.right(18) && c.web(7); }},
    {TreeRow::Entry, 163, QT_TRANSLATE_NOOP("TRTEXT", "K0050_AlarmIn"),
     [](C c) { return c.right(8) && c.deviceInfo && c.deviceInfo->GetAlarmInCount() > 0 && c.alarm(0); }},
    {TreeRow::Entry, 164, QT_TRANSLATE_NOOP("TRTEXT", "K6063_AlarmOut"),
     [](C c) { return c.right(8) && c.deviceInfo && c.deviceInfo->GetAlarmOutCount() > 0; }},
    {TreeRow::Entry, 35, QT_TRANSLATE_NOOP("TRTEXT", "K6064_Abnormality"), [](C c) { return c.right(8) && c.ability_(34); }},
    {TreeRow::Entry, 183, QT_TRANSLATE_NOOP("TRTEXT", "K6065_NetAlarm"), [](C c) { return c.right(8) && c.ability_(130); }},
    // Smart event
    {TreeRow::Group, 119, QT_TRANSLATE_NOOP("TRTEXT", "K6066_SmartEvent"), nullptr, nullptr, true, true},
    {TreeRow::Entry, 133, QT_TRANSLATE_NOOP("TRTEXT", "K8680_AiConfig"), [](C c) { return c.right(26); }, nullptr, false},
    // Body detection
    {TreeRow::Group, 185, QT_TRANSLATE_NOOP("TRTEXT", "K6077_BodyDetection"), [](C c) { return c.web(1) && c.web(8); }, nullptr, true, true},
    {TreeRow::Entry, 186, QT_TRANSLATE_NOOP3("TRTEXT", "K6034_Base", "bodydetect"), nullptr, nullptr, false},
    // Vehicle detection
    {TreeRow::Group, 187, QT_TRANSLATE_NOOP("TRTEXT", "K8034_VehicleShapeDetection"), [](C c) { return c.web(2) && c.web(9); }, nullptr, true, true},
    {TreeRow::Entry, 188, QT_TRANSLATE_NOOP3("TRTEXT", "K6034_Base", "vehicledetect"), nullptr, nullptr, false},
    // Face database (a page at the top level)
    {TreeRow::TopLevelPage, 176, QT_TRANSLATE_NOOP("TRTEXT", "K7024_FaceDatabase"), [](C c) { return c.userAuth && c.ability_(126); }},
    // Face snapshot
    {TreeRow::Group, 177, QT_TRANSLATE_NOOP("TRTEXT", "K7025_FaceSnapshot"), nullptr},
    {TreeRow::Entry, 178, QT_TRANSLATE_NOOP("TRTEXT", "K7026_FaceStream"), [](C c) { return c.userAuth && c.ability_(125); }},
    {TreeRow::Entry, 179, QT_TRANSLATE_NOOP("TRTEXT", "k7027_PreviewSnapshot"), [](C c) { return c.userAuth && c.ability_(127); }},
    {TreeRow::TopLevelPage, 180, QT_TRANSLATE_NOOP("TRTEXT", "K6872_FaceCompare"), [](C c) { return c.userAuth && c.smart(17); }},
    // Licence plate
    {TreeRow::Group, 189, QT_TRANSLATE_NOOP("TRTEXT", "K8036_LicencePlate"), nullptr},
    {TreeRow::Entry, 191, QT_TRANSLATE_NOOP("TRTEXT", "K8038_LicencePlateCompare"), [](C c) { return c.userAuth && c.web(4); }},
    {TreeRow::Entry, 190, QT_TRANSLATE_NOOP("TRTEXT", "K8037_LicencePlateSnap"), [](C c) { return c.userAuth && c.web(5); }},
    {TreeRow::Entry, 192, QT_TRANSLATE_NOOP("TRTEXT", "K8040_LPLibrary"), [](C c) { return c.userAuth && c.web(3); }},
    // Storage
    {TreeRow::Group, 157, QT_TRANSLATE_NOOP("TRTEXT", "K6081_StorageSetting"), nullptr},
    {TreeRow::Entry, 138, QT_TRANSLATE_NOOP3("TRTEXT", "K6034_Base", "HDDBaseCfg"), [](C c) { return c.right(4) && c.ability_(14); }},
    {TreeRow::Entry, 139, QT_TRANSLATE_NOOP3("TRTEXT", "K6041_Advanced", "HDDAdvanceCfg"), [](C c) { return c.right(4) && c.ability_(14) && typeKnownAndNot(c, {101}); }},
    {TreeRow::Entry, 140, QT_TRANSLATE_NOOP("TRTEXT", "K6082_HardDiskSmart"), [](C c) { return c.right(4) && c.ability_(14) && c.custom(0); }},
    {TreeRow::Entry, 19, QT_TRANSLATE_NOOP("TRTEXT", "NAS"), [](C c) { return c.right(4) && c.ability_(14) && c.ability_(12); }},
    {TreeRow::Entry, 184, QT_TRANSLATE_NOOP("TRTEXT", "RAID"), [](C c) { return c.right(4) && c.ability_(14) && c.web(0); }},
    {TreeRow::Entry, 144, QT_TRANSLATE_NOOP("TRTEXT", "K6083_CloudStorage"), [](C c) { return c.right(17) && c.ability_(24); }},
    {TreeRow::Entry, 11, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.RecordConfig"), [](C c) { return c.right(15); }},
    {TreeRow::Entry, 39, QT_TRANSLATE_NOOP("TRTEXT", "K6084_SnapshotSetting"), [](C c) { return c.right(25); }},
    {TreeRow::Entry, 37, QT_TRANSLATE_NOOP("TRTEXT", "ugm_authdisp.RecordMode"), [](C c) { return c.right(2) && typeKnownAndNot(c, {101}); }},
};

const QHash<int, int> kIconOffsets = {
    {8, 0}, {148, 16}, {149, 32}, {110, 48}, {22, 64}, {119, 80}, {157, 96}, {25, 128}, {169, 144}, {117, 160},
    {173, 176}, {176, 192}, {177, 208}, {180, 224}, {185, 240}, {189, 256}, {187, 272}, {195, 288}, {134, 304},
};

const QSet<int> kGroupIds = {8, 22, 25, 110, 117, 119, 134, 148, 149, 155, 156, 157, 169, 173, 177, 185, 187, 189};

// "NAS" and "RAID" are shown as they stand; every other key goes through the dictionary.
QString rowText(const TreeRow &row, const TreeContext &context)
{
    if (row.text)
        return row.text(context);
    const QString key = QString::fromLatin1(row.key.source);
    if (key == QLatin1String("NAS") || key == QLatin1String("RAID"))
        return key;
    return treeKeyText(row.key.source, row.key.disambiguation);
}

} // namespace

const QVector<TreeRow> &navigationTreeRows()
{
    return kRows;
}

bool isTreeGroupId(int id)
{
    return kGroupIds.contains(id);
}

int treeIconOffset(int id)
{
    return kIconOffsets.value(id, 112);
}

QVector<TreeNode> buildNavigationTree(TreeContext context)
{
    QVector<TreeNode> tree;
    bool groupOpen = false; // the current group's condition held
    auto finishGroup = [&] {
        if (!tree.isEmpty() && isTreeGroupId(tree.last().id) && tree.last().children.isEmpty())
            tree.removeLast();
    };
    for (const TreeRow &row : kRows) {
        const bool holds = !row.condition || row.condition(context);
        switch (row.kind) {
        case TreeRow::Group:
            finishGroup();
            groupOpen = holds;
            if (holds)
                tree.append({row.id, QString::fromLatin1(row.key.source), rowText(row, context), row.expanded, {}});
            break;
        case TreeRow::TopLevelPage:
            finishGroup();
            groupOpen = false;
            if (holds && (!context.pageAllowed || context.pageAllowed(row.id))) {
                tree.append({row.id, QString::fromLatin1(row.key.source), rowText(row, context), false, {}});
                context.added.insert(row.id);
            }
            break;
        case TreeRow::Entry:
            if (!groupOpen || !holds)
                break;
            if (row.rightsCheck && context.pageAllowed && !context.pageAllowed(row.id))
                break;
            tree.last().children.append({row.id, QString::fromLatin1(row.key.source), rowText(row, context), false, {}});
            context.added.insert(row.id);
            break;
        }
    }
    finishGroup();
    return tree;
}
