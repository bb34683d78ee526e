/*
 * Emulates a device's user accounts and password rule for the command table. Each device's account
 * record and rule come from device.object, with profile-based factories as defaults, and every
 * account command edits that one held CZRUserAccount in place. Handlers check the incoming
 * CZRGroupInfo against names, limits, rights and the rule, and return an error code with the held
 * record unchanged when a check fails. On success the write is logged with any clear password
 * replaced by its digest. loginAccount checks credentials against the same held record.
 */
#include "emulator/EmuAccounts.h"

#include "emulator/EmuProfile.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRAbilityFunctionOption.h"
#include "sdk/config/CZRPasswordRule.h"
#include "sdk/config/CZRUserAccount.h"

#include <QJsonObject>

#include <memory>

namespace Emu {

namespace {

// Long filler text (2000 characters) that the hostile builders put into every name, memo and
// password.
const QString accountHostileText(2000, QLatin1Char('W'));
const QString administratorName = QStringLiteral("admin");

// Builds the default record: every right name, then each group with its users. Each user gets
// exactly its group's rights and a digest of its password. Users whose group number matches no
// group are left out.
IZRConfig *defaultAccounts(const Profile &p, int)
{
    auto *acc = new CZRUserAccount;
    for (const CZRRightInfo &r : p.rightNames)
        acc->AddRight(r);
    for (const Group &g : p.groups) {
        CZRGroupInfo group(g.number);
        group.SetName(g.name);
        for (int r : g.rights)
            group.AddRight(r);
        for (const Account &a : p.accounts) {
            if (a.group != g.number)
                continue;
            CZRUserInfo user(a.number);
            user.SetName(a.name);
            user.SetPassword(ZRPasswordDigest(a.password));
            for (int r : g.rights)
                user.AddRight(r);
            group.AddUser(user);
        }
        acc->AddGroup(group);
    }
    return acc;
}

IZRConfig *defaultPasswordRule(const Profile &p, int)
{
    auto *rule = new CZRPasswordRule;
    const QJsonObject o = p.json.value(QStringLiteral("passwordRule")).toObject();
    // Each length or count is bounded to 0..255, and a missing key reads as 0; "valid" is passed
    // through unbounded.
    const auto byte = [&o](const char *key) { return qBound(0, o.value(QLatin1String(key)).toInt(), 255); };
    rule->SetValid(o.value(QStringLiteral("valid")).toInt());
    rule->SetMinNameLength(byte("minNameLength"));
    rule->SetMinPasswordLength(byte("minPasswordLength"));
    rule->SetMinClasses(byte("minClasses"));
    return rule;
}

// Adds group 9999 with 256 users (numbers 10000..10255), each holding every right index below
// ZRUSERAUTH_COUNT, plus one right name per such index numbered from 1000, all filled with the
// long text.
void hostileAccounts(IZRConfig &out)
{
    auto &acc = static_cast<CZRUserAccount &>(out);
    CZRGroupInfo group(9999);
    group.SetName(accountHostileText);
    for (int i = 0; i < 256; ++i) {
        CZRUserInfo user(10000 + i);
        user.SetName(accountHostileText + QString::number(i));
        user.SetMemo(accountHostileText);
        user.SetPassword(accountHostileText);
        for (int r = 0; r < ZRUSERAUTH_COUNT; ++r)
            user.AddRight(r);
        group.AddUser(user);
    }
    acc.AddGroup(group);
    for (int r = 0; r < ZRUSERAUTH_COUNT; ++r)
        acc.AddRight(CZRRightInfo(1000 + r, accountHostileText));
}

void hostilePasswordRule(IZRConfig &out)
{
    auto &rule = static_cast<CZRPasswordRule &>(out);
    rule.SetValid(0xFF);
    rule.SetMinNameLength(255);
    rule.SetMinPasswordLength(255);
    rule.SetMinClasses(255);
}

CZRUserAccount &heldAccounts(Device &device)
{
    return static_cast<CZRUserAccount &>(device.object(ZR_CMD_GET_USERACCOUNT, 0, defaultAccounts));
}

bool hasPasswordRule(const Device &device)
{
    return device.profile().abilities[ZRFUNCTION_OPTIONAL].contains(ZRABILITY_PASSWORD_RULE);
}

const CZRPasswordRule &heldPasswordRule(Device &device)
{
    return static_cast<const CZRPasswordRule &>(device.object(ZR_CMD_GET_PASSWORDRULE, 0, defaultPasswordRule));
}

int readPasswordRule(CommandContext &ctx)
{
    // A profile without the optional password-rule ability answers not supported, rather than with
    // a default rule.
    if (!hasPasswordRule(ctx.device))
        return ZR_ERR_NOT_SUPPORTED;
    return ctx.out->assignFrom(heldPasswordRule(ctx.device)) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

// Names are ASCII letters and digits, as the device's own menus allow.
bool acceptableAccountName(const QString &name)
{
    // "user1" passes; "user_1" fails on the underscore; a non-ASCII letter fails even though
    // isLetterOrNumber accepts it.
    if (name.isEmpty() || name.size() > CZRUserInfo::MaxNameLength)
        return false;
    for (QChar c : name)
        if (c.unicode() > 0x7F || !c.isLetterOrNumber())
            return false;
    return true;
}

// A new password as the device checks it: storable (Latin-1, at most 32 characters) and within
// the device's rule.
bool acceptablePassword(Device &device, const QString &password)
{
    if (!CZRPasswordRule::IsStorablePassword(password) || password.size() > CZRUserInfo::MaxPasswordLength)
        return false;
    // Without the ability, or with a rule not marked valid, only the storable and length checks
    // apply.
    if (!hasPasswordRule(device))
        return true;
    const CZRPasswordRule &rule = heldPasswordRule(device);
    if (!rule.IsValid())
        return true;
    // Both minimums must hold, and a password of exactly the minimum length passes.
    return password.size() >= rule.GetMinPasswordLength() && CZRPasswordRule::CharacterClasses(password) >= rule.GetMinClasses();
}

bool acceptableNewName(Device &device, const QString &name)
{
    if (!acceptableAccountName(name))
        return false;
    if (!hasPasswordRule(device))
        return true;
    const CZRPasswordRule &rule = heldPasswordRule(device);
    // The rule's minimum name length applies only to new users; modifyUser checks names with
    // acceptableAccountName alone.
    return !rule.IsValid() || name.size() >= rule.GetMinNameLength();
}

bool knownRights(const CZRUserAccount &acc, const QVector<int> &rights)
{
    // Each right must exist among the record's right names; an empty list passes.
    for (int r : rights)
        if (!acc.FindRight(r))
            return false;
    return true;
}

bool withinRights(const QVector<int> &rights, const QVector<int> &allowed)
{
    // Subset test; an empty list always passes.
    for (int r : rights)
        if (!allowed.contains(r))
            return false;
    return true;
}

const CZRGroupInfo &groupIn(const CommandContext &ctx)
{
    // Every command that reaches this is declared with ZR_CFG_GROUP_INFO input in accountRows,
    // which is what the cast depends on.
    return static_cast<const CZRGroupInfo &>(*ctx.in);
}

// The one user a user command carries, or nullptr when it carries none or several.
const CZRUserInfo *onlyUser(const CZRGroupInfo &group)
{
    return group.GetUserCount() == 1 ? group.GetUser(0) : nullptr;
}

bool groupNameTaken(const CZRUserAccount &acc, const QString &name, int exceptNumber)
{
    for (int i = 0; i < acc.GetGroupCount(); ++i) {
        const CZRGroupInfo *g = acc.GetGroup(i);
        // Names compare without case, so "Admins" and "admins" clash. exceptNumber lets a modified
        // group keep its own name; addGroup passes -1 to check against every group.
        if (g->GetNumber() != exceptNumber && g->GetName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool userNameTaken(const CZRUserAccount &acc, const QString &name, int exceptNumber)
{
    const CZRUserInfo *u = acc.FindUserByName(name);
    // A user found under its own number is no clash, so a modify may keep its name.
    return u && u->GetNumber() != exceptNumber;
}

// What the write log keeps of an account change: the digest in place of a password in clear.
void recordAccountWrite(CommandContext &ctx, bool clearPassword)
{
    // Works on a copy; the held record is not touched.
    CZRGroupInfo logged = groupIn(ctx);
    // Only a single-user payload is rewritten: the user is removed and added back with the digest
    // in place of the clear password.
    if (clearPassword && logged.GetUserCount() == 1) {
        CZRUserInfo user = *logged.GetUser(0);
        logged.RemoveUser(user.GetNumber());
        user.SetPassword(ZRPasswordDigest(user.GetPassword()));
        logged.AddUser(user);
    }
    ctx.device.recordWrite(ctx.row.code, 0, logged);
}

int addGroup(CommandContext &ctx)
{
    CZRUserAccount &acc = heldAccounts(ctx.device);
    const CZRGroupInfo &in = groupIn(ctx);
    if (acc.GetGroupCount() >= MaxAccountGroups || in.GetNumber() <= 0 || acc.FindGroup(in.GetNumber())
        || in.GetMemo().size() > CZRUserInfo::MaxMemoLength
        || !acceptableAccountName(in.GetName()) || groupNameTaken(acc, in.GetName(), -1)
        || !knownRights(acc, in.Rights()))
        return ZR_ERR_FAILED;
    // The new group takes only the number, name, memo and rights; any users in the payload are
    // dropped.
    CZRGroupInfo group(in.GetNumber());
    group.SetName(in.GetName());
    group.SetMemo(in.GetMemo());
    for (int r : in.Rights())
        group.AddRight(r);
    acc.AddGroup(group);
    recordAccountWrite(ctx, false);
    return ZR_OK;
}

int deleteGroup(CommandContext &ctx)
{
    CZRUserAccount &acc = heldAccounts(ctx.device);
    // Only the payload's number is used; its name and rights are ignored.
    const CZRGroupInfo *held = acc.FindGroup(groupIn(ctx).GetNumber());
    if (!held)
        return ZR_ERR_NOT_FOUND;
    // A group goes only once it is empty; the default group stays.
    if (held->GetUserCount() > 0 || held->GetName().compare(QLatin1String("default"), Qt::CaseInsensitive) == 0)
        return ZR_ERR_FAILED;
    acc.RemoveGroup(held->GetNumber());
    recordAccountWrite(ctx, false);
    return ZR_OK;
}

int modifyGroup(CommandContext &ctx)
{
    CZRUserAccount &acc = heldAccounts(ctx.device);
    const CZRGroupInfo &in = groupIn(ctx);
    CZRGroupInfo *held = acc.FindGroup(in.GetNumber());
    if (!held)
        return ZR_ERR_NOT_FOUND;
    if (!acceptableAccountName(in.GetName()) || groupNameTaken(acc, in.GetName(), in.GetNumber())
        || in.GetMemo().size() > CZRUserInfo::MaxMemoLength
        || !knownRights(acc, in.Rights()))
        return ZR_ERR_FAILED;
    // No user may keep a right the group no longer allows.
    for (int i = 0; i < held->GetUserCount(); ++i)
        if (!withinRights(held->GetUser(i)->Rights(), in.Rights()))
            return ZR_ERR_FAILED;
    held->SetName(in.GetName());
    held->SetMemo(in.GetMemo());
    // Iterates over a copy so removals cannot disturb the loop; the group ends up with exactly the
    // sent rights.
    for (int r : QVector<int>(held->Rights()))
        held->RemoveRight(r);
    for (int r : in.Rights())
        held->AddRight(r);
    recordAccountWrite(ctx, false);
    return ZR_OK;
}

int addUser(CommandContext &ctx)
{
    CZRUserAccount &acc = heldAccounts(ctx.device);
    const CZRGroupInfo &in = groupIn(ctx);
    const CZRUserInfo *user = onlyUser(in);
    CZRGroupInfo *group = acc.FindGroup(in.GetNumber());
    // Zero or several users, or an unknown group, is a bad argument rather than a plain failure.
    if (!user || !group)
        return ZR_ERR_BAD_ARGUMENT;
    // User numbers run from 1 to MaxAccountUsers - 1, and the record-wide user count is capped at
    // the same limit. The user's rights must be a subset of the group's rights.
    if (acc.GetUserCount() >= MaxAccountUsers || user->GetNumber() <= 0 || user->GetNumber() >= MaxAccountUsers
        || acc.FindUser(user->GetNumber()) || !acceptableNewName(ctx.device, user->GetName())
        || user->GetMemo().size() > CZRUserInfo::MaxMemoLength
        || userNameTaken(acc, user->GetName(), -1) || !acceptablePassword(ctx.device, user->GetPassword())
        || !withinRights(user->Rights(), group->Rights()))
        return ZR_ERR_FAILED;
    // Only the digest is stored; the clear password is used only for the checks and, as a digest,
    // for the log.
    CZRUserInfo stored = *user;
    stored.SetPassword(ZRPasswordDigest(user->GetPassword()));
    group->AddUser(stored);
    recordAccountWrite(ctx, true);
    return ZR_OK;
}

// The one user a command names, as the device holds it in the group the command names.
struct HeldUser
{
    // Stays ZR_OK only when both the group and the user inside it are found.
    int rc = ZR_OK;
    const CZRUserInfo *sent = nullptr;
    CZRGroupInfo *group = nullptr;
    CZRUserInfo *held = nullptr;
};

HeldUser heldUser(CommandContext &ctx)
{
    HeldUser found;
    const CZRGroupInfo &in = groupIn(ctx);
    found.sent = onlyUser(in);
    if (!found.sent) {
        found.rc = ZR_ERR_BAD_ARGUMENT;
        return found;
    }
    found.group = heldAccounts(ctx.device).FindGroup(in.GetNumber());
    // The user must be in the named group; a user held in another group reads as not found.
    found.held = found.group ? found.group->FindUser(found.sent->GetNumber()) : nullptr;
    if (!found.held)
        found.rc = ZR_ERR_NOT_FOUND;
    return found;
}

int deleteUser(CommandContext &ctx)
{
    const HeldUser found = heldUser(ctx);
    if (found.rc != ZR_OK)
        return found.rc;
    // The administrator stays, and nobody deletes the account they are logged in with.
    if (found.held->GetName() == administratorName || found.held->GetName() == ctx.session.user)
        return ZR_ERR_FAILED;
    found.group->RemoveUser(found.held->GetNumber());
    recordAccountWrite(ctx, false);
    return ZR_OK;
}

int modifyUser(CommandContext &ctx)
{
    CZRUserAccount &acc = heldAccounts(ctx.device);
    const CZRGroupInfo &in = groupIn(ctx);
    const CZRUserInfo *user = onlyUser(in);
    if (!user)
        return ZR_ERR_BAD_ARGUMENT;
    const CZRUserInfo *heldUser = acc.FindUser(user->GetNumber());
    CZRGroupInfo *target = acc.FindGroup(in.GetNumber());
    if (!heldUser || !target)
        return ZR_ERR_NOT_FOUND;
    // from is the group that holds the user now, and target is the group the payload names; moving
    // between them is allowed.
    CZRGroupInfo *from = acc.FindGroup(acc.GroupOfUser(heldUser->GetName())->GetNumber());
    // Unlike addUser, there is no minimum-name-length check, and the new rights must fit the
    // target group.
    if (!acceptableAccountName(user->GetName()) || userNameTaken(acc, user->GetName(), user->GetNumber())
        || user->GetMemo().size() > CZRUserInfo::MaxMemoLength
        || !withinRights(user->Rights(), target->Rights()))
        return ZR_ERR_FAILED;
    // The administrator keeps its name, its group and every right it holds.
    if (heldUser->GetName() == administratorName
        && (user->GetName() != administratorName || from != target || !withinRights(heldUser->Rights(), user->Rights())))
        return ZR_ERR_FAILED;
    CZRUserInfo next = *user;
    next.SetPassword(heldUser->GetPassword()); // a modify never changes the password
    // Removing and adding back also happens when from and target are the same group.
    from->RemoveUser(user->GetNumber());
    target->AddUser(next);
    recordAccountWrite(ctx, false);
    return ZR_OK;
}

// The answer says whether the password was taken; a call without room for it is refused.
int modifyPassword(CommandContext &ctx)
{
    auto *answer = zrconfig_cast<CZRPasswordResult>(ctx.out);
    // Starts as Refused, so every early return reports the password as not taken; it turns Changed
    // only once the digest is stored.
    answer->SetState(CZRPasswordResult::Refused);
    const HeldUser found = heldUser(ctx);
    if (found.rc != ZR_OK)
        return found.rc;
    if (!acceptablePassword(ctx.device, found.sent->GetPassword()))
        return ZR_ERR_FAILED;
    found.held->SetPassword(ZRPasswordDigest(found.sent->GetPassword()));
    answer->SetState(CZRPasswordResult::Changed);
    recordAccountWrite(ctx, true);
    return ZR_OK;
}

} // namespace

QVector<CommandRow> accountRows()
{
    // The only in/out row, so its output type is set apart from its group-info input.
    CommandRow passwordChange = command(ZR_CMD_MODIFY_PASSWORD, ArgPos::InOut, ZR_CFG_GROUP_INFO, modifyPassword, AccountRight);
    passwordChange.outType = ZR_CFG_PASSWORD_RESULT;
    RowList list;
    // The account record row is a stored object whose default and hostile contents come from the
    // builders above; the rule row passes -1 where the account commands pass AccountRight.
    list << stored<CZRUserAccount>(ZR_CMD_GET_USERACCOUNT, 0).defaults(defaultAccounts).hostile(hostileAccounts)
         << command(ZR_CMD_GET_PASSWORDRULE, ArgPos::Out, ZR_CFG_PASSWORD_RULE, readPasswordRule, -1,
                    hostilePasswordRule)
         << command(ZR_CMD_ADD_GROUP, ArgPos::In, ZR_CFG_GROUP_INFO, addGroup, AccountRight)
         << command(ZR_CMD_DELETE_GROUP, ArgPos::In, ZR_CFG_GROUP_INFO, deleteGroup, AccountRight)
         << command(ZR_CMD_MODIFY_GROUP, ArgPos::In, ZR_CFG_GROUP_INFO, modifyGroup, AccountRight)
         << command(ZR_CMD_ADD_USER, ArgPos::In, ZR_CFG_GROUP_INFO, addUser, AccountRight)
         << command(ZR_CMD_DELETE_USER, ArgPos::In, ZR_CFG_GROUP_INFO, deleteUser, AccountRight)
         << command(ZR_CMD_MODIFY_USER, ArgPos::In, ZR_CFG_GROUP_INFO, modifyUser, AccountRight)
         << passwordChange;
    return list.rows();
}

const CZRUserInfo *loginAccount(Device &device, const QString &name, const QString &password)
{
    // An empty name or a password that cannot be stored fails before any lookup; otherwise the
    // password's digest must equal the held one.
    if (name.isEmpty() || !CZRPasswordRule::IsStorablePassword(password))
        return nullptr;
    const CZRUserInfo *user = heldAccounts(device).FindUserByName(name);
    return user && user->GetPassword() == ZRPasswordDigest(password) ? user : nullptr;
}

} // namespace Emu
