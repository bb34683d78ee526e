/*
 * Maps page ids to a page class name and a factory function held in one static hash. createPage
 * builds a new page for an id, pageClassName looks up its name, and registeredPageIds lists the
 * ids. Pages are created on demand, and the caller owns each one returned.
 */
#include "shell/PageFactory.h"

#include "pages/network/CloudCfg.h"
#include "pages/system/DisplayCfg.h"
#include "pages/system/generalInfo.h"
#include "pages/system/systemInfo.h"
#include "shell/CommonWidget.h"

// Alarm event pages
#include "pages/alarm/alarmInEvent.h"
#include "pages/alarm/alarmOutEvent.h"
#include "pages/alarm/exceptionHandle.h"
#include "pages/alarm/lightdeter.h"
#include "pages/alarm/motionDetectEvent.h"
#include "pages/alarm/netalarmevent.h"
#include "pages/alarm/videoLossEvent.h"
#include "pages/alarm/videoOcclusion.h"

#include <QHash>

#include <algorithm>

namespace {

struct PageEntry
{
    const char *className;
    // Points at make<Page> for the row's class.
    CommonWidget *(*create)();
};

template <class Page>
CommonWidget *make()
{
    // Created without a parent. The returned pointer is the only reference to the page.
    return new Page;
}

// One row per page id. A page issue adds its row here; nothing else in the container changes.
const QHash<int, PageEntry> &registry()
{
    // A function-local static, so it is built once, on the first call, with thread-safe
    // initialisation. Row order does not matter because lookup goes through the hash.
    static const QHash<int, PageEntry> pages = {
        {51, {"DisplayCfg", &make<DisplayCfg>}},
        {109, {"CloudCfg", &make<CloudCfg>}},
        // Alarm event pages
        {35, {"exceptionHandle", &make<exceptionHandle>}},
        {160, {"motionDetectEvent", &make<motionDetectEvent>}},
        {161, {"videoLossEvent", &make<videoLossEvent>}},
        {162, {"videoOcclusion", &make<videoOcclusion>}},
        {163, {"alarmInEvent", &make<alarmInEvent>}},
        {1, {"systemInfo", &make<systemInfo>}},
        {2, {"generalInfo", &make<generalInfo>}},
        {164, {"alarmOutEvent", &make<alarmOutEvent>}},
        {183, {"netalarmevent", &make<netalarmevent>}},
        {193, {"lightdeter", &make<lightdeter>}},
    };
    return pages;
}

} // namespace

CommonWidget *createPage(int pageId)
{
    // Ids outside 1..197 return null before the registry is consulted.
    if (pageId < 1 || pageId > 197)
        return nullptr;
    const auto it = registry().constFind(pageId);
    // Each call builds a fresh instance. A registered id always yields a page.
    return it == registry().constEnd() ? nullptr : it->create();
}

const char *pageClassName(int pageId)
{
    const auto it = registry().constFind(pageId);
    return it == registry().constEnd() ? nullptr : it->className;
}

QVector<int> registeredPageIds()
{
    QVector<int> ids;
    ids.reserve(registry().size());
    for (auto it = registry().constBegin(); it != registry().constEnd(); ++it)
        ids.append(it.key());
    // QHash iteration order is unspecified, so the ids are sorted to get ascending order.
    std::sort(ids.begin(), ids.end());
    return ids;
}
