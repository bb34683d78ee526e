#pragma once

#include "api/RemoteConfigLoginInfo.h"
#include "shell/CommonWidget.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;
class RemoteConfigContainer;

namespace Gate {

// The emulated devices that together open every tree entry, as a client addresses them.
struct Device
{
    QString name;       // profile name, also the emulator's device key
    QByteArray address; // what the client puts into the login record
};
QVector<Device> devices();

// The client's login record for an address, with the web ability flags a client that knows the
// device fills in.
RemoteConfigLoginInfo loginRecord(const QByteArray &address);

// The client's status callback, counting the reports it gets.
int recordReport(uint64_t user, int32_t event, int32_t status, int32_t reserved1, int64_t reserved2);
int reportCount();
int lastReportStatus();

// Opens a session on the container the way the client does and waits for its report; with
// showTree it then builds the tree and opens the first page, as the client's show call does.
// Returns the reported status, -1 without a report.
int openSession(RemoteConfigContainer *container, const RemoteConfigLoginInfo &record, bool showTree);

// A page that only counts its loads, for tests of the container's hand-over.
class ProbePage final : public CommonWidget
{
public:
    void initData() override { ++loads; }
    int loads = 0;
};

// Every tree entry that opens a page (groups left out), in tree order.
QVector<int> treePageIds(const QWidget *container);

// For each page id, the devices whose tree shows its entry (or, for a page that opens as a tab
// of another, the entry of its host on a device that offers the tab), in the order of devices(). Opens a
// session on each device in turn (the emulator is reset before each) and closes it again.
QMap<int, QVector<Device>> devicesShowing(RemoteConfigContainer *container);

// The secret every emulated password, key and community string starts as in the gates.
QString secretCanary();
// Where the canary shows on `page`, in the message boxes `boxTexts` and in the texts the
// emulated device keeps of what it was sent (its write log): one line per place.
QStringList secretLeaks(const QWidget *page, const QStringList &boxTexts, const QString &device);

// Records every Qt warning, critical and fatal message while it lives, from any thread.
// Known noise of the offscreen platform plugin is let through; everything else counts.
class WarningTrap
{
public:
    WarningTrap();
    ~WarningTrap();
    WarningTrap(const WarningTrap &) = delete;
    WarningTrap &operator=(const WarningTrap &) = delete;

    // The messages recorded so far; take() also clears them.
    QStringList take();
    // Also records every message, of any type and category, that holds `text` (a secret that
    // must never reach a log): debug output of every category is switched on meanwhile, and
    // not printed.
    void watchFor(const QString &text);
    // The messages that held the watched text; also clears them.
    QStringList sightings();
};

} // namespace Gate
