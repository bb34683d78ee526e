#pragma once

#include "sdk/config/CZRRightInfo.h"

#include <QString>
#include <QVector>

enum class PageId : int;

// The user rights by the numbers the device uses (tagZRUSERAUTH). A per-channel family holds
// one right per channel: channel c (0-based) is its base + c.
namespace ZRRight {
enum : int {
    LocalReplay = 0,
    NetPreview = 1,
    RecordMode = 2,
    Backup = 3,
    StorageManager = 4,
    ShutDown = 5,
    Account = 6,
    SysInfo = 7,
    AlarmIO = 8,
    QueryLog = 9,
    DelLog = 10,
    SysUpgrade = 11,
    PTZControl = 12,
    GeneralConfig = 13,
    EncodeConfig = 14,
    RecordConfig = 15,
    StorageConfig = 16,
    NetConfig = 17,
    AlarmConfig = 18,
    PtzConfig = 19,
    OutputConfig = 20,
    AutoMaintain = 21,
    ChannelType = 22,
    DigitalConfig = 23,
    ImageConfig = 24,
    SnapConfig = 25,
    SmartConfig = 26,
    DefaultConfig = 27,
    VideoConfig = 28,
    IPunConfig = 29,
    ZeroChnMonitor = 30,
    CommConfig = 31,
    CtrlPanel = 32,
    AutoFocus = 33,
    UTCControl = 34,
    DeviceMode = 35,
    // Families, one right per channel
    MonitorChannel = 64,
    NetPreviewChannel = 96,
    ReplayChannel = 128,
    DownloadChannel = 160,
    BackupChannel = 192,
    LocalReplayChannel = 224,
};
// A family names at most this many channels; a device with more has no per-channel rights
// beyond them.
constexpr int FamilyChannels = 32;
} // namespace ZRRight

// One right, or one per-channel family of rights: the text key of its name (the device's name
// with the prefix "ugm_authdisp."), the tree entries the module shows for it and the commands
// the device runs for it. An entry or a command listed under several rights needs any one of
// them.
struct ZRRightRow
{
    int number;                 // a family: the right of its first channel
    const char *textKey;        // a family: the key before "_NN"
    bool family;
    QVector<PageId> entries;
    QVector<int> commands;
};

namespace ZRRights {

// The table, one row per right or family.
const QVector<ZRRightRow> &rows();

// The device's name of a right ("Account", "Monitor_05"), or empty for a number the table
// does not know.
QString name(int number);
// The text key of a right's name ("ugm_authdisp.Account", "ugm_authdisp.Monitor_05").
QString textKey(int number);
// The number of a right the device names, or -1.
int numberOf(const QString &name);
// Every right a device with `channels` channels knows, by ascending number.
QVector<CZRRightInfo> deviceRights(int channels);
// The rights that a family or single right of this name stands for on such a device (a
// family's name gives all its channels); empty for an unknown name.
QVector<int> rightsNamed(const QString &name, int channels);

// The rights of which one is needed to show a tree entry; empty when the table names none.
QVector<int> rightsForEntry(int pageId);
// The rights of which one lets the device run a command; empty when the table does not list it.
QVector<int> rightsForCommand(int code);

// The page-rights file of the client (UA/I.ini, U.ini, N.ini): "Page/<id>" names the rights
// an entry needs, "A|B" when any of several will do.
QString pageRightsFileText();

} // namespace ZRRights
