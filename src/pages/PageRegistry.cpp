// The page registry: one row per page id that has a page. A new page adds its row here; nothing
// else in the container changes.
#include "shell/PageFactory.h"
#include "shell/PageIds.h"

#include "pages/alarm/alarmInEvent.h"
#include "pages/channel/ChannelImageCfg.h"
#include "pages/channel/ChannelOSDCfg.h"
#include "pages/channel/areaCover.h"
#include "pages/channel/audioConfig.h"
#include "pages/channel/ROIConfig.h"
#include "pages/smart/smartEventCrossLine.h"
#include "pages/smart/smartEventKinds.h"
#include "pages/smart/smartEventAudioException.h"
#include "pages/smart/smartEventPassLine.h"
#include "pages/smart/SmartPassLineReport.h"
#include "pages/channel/Illumination.h"
#include "pages/alarm/alarmOutEvent.h"
#include "pages/alarm/exceptionHandle.h"
#include "pages/alarm/lightdeter.h"
#include "pages/alarm/motionDetectEvent.h"
#include "pages/alarm/netalarmevent.h"
#include "pages/alarm/videoLossEvent.h"
#include "pages/alarm/videoOcclusion.h"
#include "pages/network/BonjourCfg.h"
#include "pages/network/CloudCfg.h"
#include "pages/network/TcpIp.h"
#include "pages/network/IPv6cfg.h"
#include "pages/network/MobileNetCfg.h"
#include "pages/network/MulticatCfg.h"
#include "pages/network/NtpCfg.h"
#include "pages/network/PPPOECfg.h"
#include "pages/network/UpnpCfg.h"
#include "pages/network/UpnpTm.h"
#include "pages/network/WIFI.h"
#include "pages/network/snmpCfg.h"
#include "pages/network/AccessControlCfg.h"
#include "pages/network/DdnsCfg.h"
#include "pages/network/EmailCfg.h"
#include "pages/network/FTPcfg.h"
#include "pages/ptz/PtzConfigClear.h"
#include "pages/ptz/channelPTZConfig.h"
#include "pages/ptz/PtzOSDCfg.h"
#include "pages/ptz/PtzSmartTrack.h"
#include "pages/ptz/PtzWatch.h"
#include "pages/ptz/ptztimingtask.h"
#include "pages/storage/RecordCfg.h"
#include "pages/storage/RecordControl.h"
#include "pages/system/Patrol.h"
#include "pages/system/SystemMaintain.h"
#include "pages/system/DisplayCfg.h"
#include "pages/system/UserAccount.h"
#include "pages/system/OnlineUserCfg.h"
#include "pages/system/RecordStatus.h"
#include "pages/system/generalInfo.h"
#include "pages/system/logDlg.h"
#include "pages/system/systemInfo.h"
#include "pages/storage/HDDAdvanceCfg.h"
#include "pages/storage/HDDBaseCfg.h"
#include "pages/storage/CloudStorage.h"
#include "pages/storage/NasCfg.h"
#include "pages/storage/RAID.h"
#include "pages/storage/SnapCfg.h"
#include "pages/storage/smartCfg.h"
#include "pages/system/timeCfg.h"
#include "pages/channel/codeCfg.h"
#include "pages/channel/ZeroChannelCodeCfg.h"
#include "pages/channel/CVBSCfg.h"
#include "pages/channel/ChannelMode.h"
#include "pages/channel/ChannelModeCfgEx.h"
#include "pages/channel/ChannelSetting.h"
#include "pages/channel/EncodeSmart.h"
#include "pages/channel/channelCropCfg.h"
#include "pages/channel/ChannelImageStitching.h"
#include "pages/channel/FishEye.h"
#include "pages/channel/channelStatus.h"
#include "pages/network/httpCfg.h"
#include "pages/recognition/FaceDatabase.h"
#include "pages/recognition/licenceplatedatabase.h"
#include "pages/recognition/FaceStreamSetting.h"
#include "pages/recognition/PreviewSnapshot.h"
#include "pages/recognition/faceosd.h"

#include <QHash>

#include <algorithm>

namespace {

// A page's registry row: the class name reported for its page id and a plain function pointer that
// builds one instance. Each row comes from page<Page>() below.
struct PageEntry
{
    // Points into the class's static meta object, so it stays valid for the whole run and is never
    // freed by the caller.
    const char *className;
    // Each call returns a newly constructed page; no instance is cached or shared between calls.
    CommonWidget *(*create)();
};

// A page class's entry: its name from its meta object and its constructor.
template<class Page> PageEntry page()
{
    // The lambda captures nothing, so it converts to the plain function pointer that PageEntry
    // stores. Page must therefore be a meta-object class with a default constructor, or this row
    // fails to compile.
    return {Page::staticMetaObject.className(), []() -> CommonWidget * { return new Page; }};
}

// Returns the single id-to-entry table that the three public lookups below all read.
const QHash<int, PageEntry> &registry()
{
    // A function-local static, so the table is built once, on the first call from any of the
    // lookups. The language makes that first construction thread-safe; after that the table is
    // only read.
    static const QHash<int, PageEntry> pages = [] {
        // Rows are keyed by PageId, so a misspelled id fails at compile time rather than at
        // lookup. Order and the grouping comments do not matter to lookups; registeredPageIds()
        // sorts the ids anyway.
        const std::pair<PageId, PageEntry> rows[] = {
            // System
            {PageId::SystemInfo, page<systemInfo>()},
            {PageId::GeneralInfo, page<generalInfo>()},
            {PageId::DisplayCfg, page<DisplayCfg>()},
            {PageId::Patrol, page<Patrol>()},
            {PageId::SystemMaintain, page<SystemMaintain>()},
            // Network
            {PageId::CloudCfg, page<CloudCfg>()},
            {PageId::UpnpTm, page<UpnpTm>()},
            {PageId::BonjourCfg, page<BonjourCfg>()},
            {PageId::NtpCfg, page<NtpCfg>()},
            {PageId::PPPOECfg, page<PPPOECfg>()},
            {PageId::UpnpCfg, page<UpnpCfg>()},
            {PageId::MulticatCfg, page<MulticatCfg>()},
            {PageId::IPv6cfg, page<IPv6cfg>()},
            {PageId::SnmpCfg, page<snmpCfg>()},
            {PageId::EmailCfg, page<EmailCfg>()},
            {PageId::FTPcfg, page<FTPcfg>()},
            {PageId::DdnsCfg, page<DdnsCfg>()},
            {PageId::AccessControlCfg, page<AccessControlCfg>()},
            {PageId::WIFI, page<WIFI>()},
            {PageId::MobileNetCfg, page<MobileNetCfg>()},
            // Storage
            {PageId::RecordCfg, page<RecordCfg>()},
            {PageId::RecordControl, page<RecordControl>()},
            // Alarm
            {PageId::MotionDetectEvent, page<motionDetectEvent>()},
            {PageId::VideoLossEvent, page<videoLossEvent>()},
            {PageId::VideoOcclusion, page<videoOcclusion>()},
            {PageId::Lightdeter, page<lightdeter>()},
            {PageId::AlarmInEvent, page<alarmInEvent>()},
            {PageId::AlarmOutEvent, page<alarmOutEvent>()},
            {PageId::ExceptionHandle, page<exceptionHandle>()},
            {PageId::Netalarmevent, page<netalarmevent>()},
            // Storage
            {PageId::HDDBaseCfg, page<HDDBaseCfg>()},
            {PageId::NasCfg, page<NasCfg>()},
            {PageId::CloudStorage, page<CloudStorage>()},
            {PageId::SnapCfg, page<SnapCfg>()},
            {PageId::RAID, page<RAID>()},
            {PageId::SmartCfg, page<smartCfg>()},
            {PageId::HDDAdvanceCfg, page<HDDAdvanceCfg>()},
            // User accounts
            {PageId::UserAccount, page<UserAccount>()},
            // Network (continued)
            {PageId::TcpIp, page<TcpIp>()},
            // System: clock, online clients, record state
            {PageId::TimeCfg, page<timeCfg>()},
            {PageId::OnlineUserCfg, page<OnlineUserCfg>()},
            {PageId::RecordStatus, page<RecordStatus>()},
            {PageId::CodeCfg, page<codeCfg>()},
            // Channel management
            {PageId::ChannelSetting, page<ChannelSetting>()},
            {PageId::ChannelStatus, page<channelStatus>()},
            {PageId::ChannelMode, page<ChannelMode>()},
            {PageId::ChannelModeCfgEx, page<ChannelModeCfgEx>()},
            {PageId::CVBSCfg, page<CVBSCfg>()},
            {PageId::ChannelCropCfg, page<channelCropCfg>()},
            {PageId::EncodeSmart, page<EncodeSmart>()},
            {PageId::PtzWatch, page<PtzWatch>()},
            {PageId::PtzConfigClear, page<PtzConfigClear>()},
            {PageId::PtzOSDCfg, page<PtzOSDCfg>()},
            {PageId::PtzSmartTrack, page<PtzSmartTrack>()},
            {PageId::Ptztimingtask, page<ptztimingtask>()},
            {PageId::ChannelPTZConfig, page<channelPTZConfig>()},
            // Zero channel
            {PageId::ZeroChannelCodeCfg, page<ZeroChannelCodeCfg>()},
            // Channels: image and illumination
            {PageId::ChannelImageCfg, page<ChannelImageCfg>()},
            {PageId::Illumination, page<Illumination>()},
            {PageId::ChannelOSDCfg, page<ChannelOSDCfg>()},
            {PageId::AreaCover, page<areaCover>()},
            // System: the device log
            {PageId::LogDlg, page<logDlg>()},
            // HTTPS and certificates
            {PageId::HttpCfg, page<httpCfg>()},
            // Channels: stitching and fish-eye cameras
            {PageId::ChannelImageStitching, page<ChannelImageStitching>()},
            {PageId::FishEye, page<FishEye>()},
            // Channels: audio and regions of interest
            {PageId::AudioConfig, page<audioConfig>()},
            {PageId::ROIConfig, page<ROIConfig>()},
            // Recognition: the face libraries
            {PageId::FaceDatabase, page<FaceDatabase>()},
            // Smart events (tabs of the smart configuration page)
            {PageId::SmartEventCrossLine, page<smartEventCrossLine>()},
            {PageId::SmartEventAreaIntrusion, page<smartEventAreaIntrusion>()},
            {PageId::SmartEventAreaIn, page<smartEventAreaIn>()},
            {PageId::SmartEventAreaOut, page<smartEventAreaOut>()},
            {PageId::SmartEventAreaMove, page<smartEventAreaMove>()},
            {PageId::SmartEventAreaLeft, page<smartEventAreaLeft>()},
            {PageId::SmartEventAreaLose, page<smartEventAreaLose>()},
            {PageId::SmartEventWanderDetect, page<smartEventWanderDetect>()},
            {PageId::SmartEventPersonGether, page<smartEventPersonGether>()},
            {PageId::SmartEventParkingDetect, page<smartEventParkingDetect>()},
            {PageId::SmartEventVirtualFocal, page<SmartEventVirtualFocal>()},
            {PageId::SmartEventSceneChange, page<SmartEventSceneChange>()},
            {PageId::SmartEventAudioException, page<smartEventAudioException>()},
            {PageId::SmartEventPassLine, page<smartEventPassLine>()},
            {PageId::SmartPassLineReport, page<SmartPassLineReport>()},
            // Recognition: the licence-plate libraries
            {PageId::Licenceplatedatabase, page<licenceplatedatabase>()},
            // Recognition: face analysis streams, faces from live pictures, face snapshot texts
            {PageId::FaceStreamSetting, page<FaceStreamSetting>()},
            {PageId::PreviewSnapshot, page<PreviewSnapshot>()},
            {PageId::Faceosd, page<faceosd>()},
        };
        // Keyed by the plain int value of each PageId, because createPage() and pageClassName()
        // take an int page id.
        QHash<int, PageEntry> byId;
        // QHash::insert replaces an existing key, so if one id appeared in two rows the later row
        // would win and the earlier page would not be reachable.
        for (const auto &row : rows)
            byId.insert(toInt(row.first), row.second);
        // The table has one entry per distinct id listed in rows; ids with no row are absent, and
        // the lookups report them as nullptr.
        return byId;
    }();
    // A reference to the static, so callers never copy the table.
    return pages;
}

} // namespace

// Builds the page for pageId, or returns nullptr when no row has that id. Each call constructs a
// new object with new and hands the raw pointer back, so the caller decides how it is owned and
// deleted.
CommonWidget *createPage(int pageId)
{
    // The lookup is done once and the result kept in it, so the table is searched only a single
    // time per call.
    const auto it = registry().constFind(pageId);
    // constFind is compared with constEnd of the same static table, so both iterators always refer
    // to one hash.
    return it == registry().constEnd() ? nullptr : it->create();
}

// The meta-object class name of the page registered for pageId, without constructing the page;
// nullptr for an id with no row.
const char *pageClassName(int pageId)
{
    const auto it = registry().constFind(pageId);
    // The returned pointer is the one stored in the entry, so it stays valid after the call and
    // must not be freed.
    return it == registry().constEnd() ? nullptr : it->className;
}

// Every page id that has a row, in ascending order, for callers that need a stable list such as
// enumerating all pages.
QVector<int> registeredPageIds()
{
    // QHash::keys() comes back in no defined order, which is why the list is sorted before it is
    // returned.
    QVector<int> ids = registry().keys().toVector();
    // Sorting ascending gives the same order on every run, whatever order the hash happens to hold
    // its keys in.
    std::sort(ids.begin(), ids.end());
    // Returns an empty vector only if the rows array were empty, which the table as written never
    // is.
    return ids;
}
