#pragma once

#include "sdk/ZRConfig.h"
#include "shell/NavigationTree.h"

#include <functional>

// A device that can do everything, and a user with every right.
struct TreeDevice
{
    CZRAbilityFunctionOption ability;
    CZRDeviceInfo info;
    CZRUserAuth auth;
    int loginKind = 0;

    TreeDevice()
    {
        for (int n = 0; n < 256; ++n)
            for (ZRAbilityFamily f : {ZRFUNCTION_OPTIONAL, ZRFUNCTION_OPTIONAL_CUSTOMABILITY,
                                      ZRFUNCTION_OPTIONAL_CGI_ABILITY, ZRFUNCTION_OPTIONAL_ALARM,
                                      ZRFUNCTION_OPTIONAL_SMART})
                ability.SetSupport(f, n);
        // Abilities whose presence hides an entry.
        for (int n : {184, 193, 196, 188})
            ability.SetSupport(ZRFUNCTION_OPTIONAL, n, false);
        for (int r = 0; r < 32; ++r)
            auth.GrantRight(r);
        info.SetDeviceType(100);
        info.SetLocalChannelCount(4);
        info.SetDigitalChannelCount(8);
        info.SetAlarmInCount(4);
        info.SetAlarmOutCount(2);
    }

    QVector<TreeNode> build(std::function<bool(int)> allowed = {}) const
    {
        TreeContext c;
        c.ability = &ability;
        c.deviceInfo = &info;
        c.userAuth = &auth;
        c.loginKind = loginKind;
        c.pageAllowed = std::move(allowed);
        return buildNavigationTree(c);
    }
};

// The node of an id among the top-level items and their children, or null.
inline const TreeNode *findTreeNode(const QVector<TreeNode> &tree, int id)
{
    for (const TreeNode &n : tree) {
        if (n.id == id)
            return &n;
        for (const TreeNode &c : n.children)
            if (c.id == id)
                return &c;
    }
    return nullptr;
}
