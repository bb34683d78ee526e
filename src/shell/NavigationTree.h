#pragma once

#include "shell/PageIds.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

class CZRAbilityFunctionOption;
class CZRDeviceInfo;
class CZRUserAuth;

// What a tree condition may look at. A descriptor that is not valid is null, and every test on
// it is false.
struct TreeContext
{
    const CZRAbilityFunctionOption *ability = nullptr;
    const CZRDeviceInfo *deviceInfo = nullptr;
    const CZRUserAuth *userAuth = nullptr;
    int loginKind = 0;
    // The page-rights check of the rights files.
    std::function<bool(int pageId)> pageAllowed;
    // Ids added so far during one build (one entry stands in for another).
    QSet<int> added;

    bool right(int n) const;
    bool ability_(int n) const;
    bool custom(int n) const;
    bool web(int n) const;
    bool alarm(int n) const;
    bool smart(int n) const;
    int deviceType() const; // -1 when unknown
    // The user holds one of the rights the rights table names for an entry, or it names none.
    bool mayShow(int id) const;
    bool webLogin() const { return loginKind == 7; }
};

using TreeCondition = bool (*)(const TreeContext &);
using TreeText = QString (*)(const TreeContext &);

// A row's text key. Where a key that other places share must read differently in the tree, the
// row names its page class as the disambiguation (QT_TRANSLATE_NOOP3), and the English table
// gives that place its own English.
struct TreeKey
{
    TreeKey(const char *key) : source(key) {}
    TreeKey(const char *key, const char *place) : source(key), disambiguation(place) {}

    const char *source;
    const char *disambiguation = nullptr;
};

struct TreeRow
{
    enum Kind { Group, Entry, TopLevelPage };
    Kind kind;
    PageId id;
    TreeKey key;              // text key, or null when text() builds the text
    TreeCondition condition;  // null: always
    TreeText text = nullptr;  // texts that depend on the device
    bool rightsCheck = true;  // entries only
    bool expanded = false;    // groups only
};

// The navigation tree, in display order.
const QVector<TreeRow> &navigationTreeRows();

// Pages that have no entry of their own and open as a tab of another page: the host, the text
// key of the tab, and the smart ability (family ZRFUNCTION_OPTIONAL_SMART) that offers it.
struct HostedPage
{
    PageId id;
    PageId host;
    const char *key;
    int smartAbility;
};
const QVector<HostedPage> &hostedPages();

// Group ids: a click toggles them and never opens a page.
bool isTreeGroupId(int id);

// The x offset of an id's icon in the tree sprite (16 x 16 pieces).
int treeIconOffset(int id);

// One built tree node: what the container turns into items.
struct TreeNode
{
    int id;
    QString key;
    QString text;
    bool expanded;
    QVector<TreeNode> children;
};

// Builds the tree for a device; groups left without children are dropped.
QVector<TreeNode> buildNavigationTree(TreeContext context);

// The text of a key through the process-wide dictionary's translation context.
QString treeKeyText(const char *key, const char *disambiguation = nullptr);
