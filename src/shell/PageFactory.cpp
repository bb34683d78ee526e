#include "shell/PageFactory.h"

#include "pages/system/generalInfo.h"
#include "pages/system/systemInfo.h"
#include "shell/CommonWidget.h"

#include <QHash>

namespace {

struct PageEntry
{
    const char *className;
    CommonWidget *(*create)();
};

template <class Page>
CommonWidget *make()
{
    return new Page;
}

// One row per page id. A page issue adds its row here; nothing else in the container changes.
const QHash<int, PageEntry> &registry()
{
    static const QHash<int, PageEntry> pages = {
        {1, {"systemInfo", &make<systemInfo>}},
        {2, {"generalInfo", &make<generalInfo>}},
    };
    return pages;
}

} // namespace

CommonWidget *createPage(int pageId)
{
    if (pageId < 1 || pageId > 197)
        return nullptr;
    const auto it = registry().constFind(pageId);
    return it == registry().constEnd() ? nullptr : it->create();
}

const char *pageClassName(int pageId)
{
    const auto it = registry().constFind(pageId);
    return it == registry().constEnd() ? nullptr : it->className;
}
