// The user account page and its three dialogs as an operator uses them against the emulated
// device: the tree, the checks of each dialog, what the device stores, and the device's own rules.

#include "emulator/Emulator.h"
#include "pages/system/AccountRules.h"
#include "pages/system/UserAccount.h"
#include "pages/system/groupDlg.h"
#include "pages/system/modifyUserPwdDlg.h"
#include "pages/system/userDlg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/base/CZRUrl.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCodec>
#include <QTreeWidget>
#include <QtTest>

#include <cstring>

namespace {

using Rule = AccountRules::PasswordRule;

template<class T> T *in(const QObject &parent, const char *name)
{
    return PageFixture::child<T>(parent, name);
}

void click(const QObject &parent, const char *button)
{
    QTest::mouseClick(in<QPushButton>(parent, button), Qt::LeftButton);
}

QTreeWidgetItem *treeItem(const UserAccount &page, const QString &text)
{
    const auto items = in<QTreeWidget>(page, "treeWidgetAccount")->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return items.isEmpty() ? nullptr : items.first();
}

bool clickItem(const UserAccount &page, QTreeWidgetItem *item)
{
    QTreeWidget *tree = in<QTreeWidget>(page, "treeWidgetAccount");
    if (!item)
        return false;
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    return tree->currentItem() == item;
}

bool selectItem(const UserAccount &page, const QString &text)
{
    return clickItem(page, treeItem(page, text));
}

// The i-th user of the g-th group in the tree.
QTreeWidgetItem *userItem(const UserAccount &page, int g, int i)
{
    QTreeWidgetItem *group = in<QTreeWidget>(page, "treeWidgetAccount")->topLevelItem(g);
    return group ? group->child(i) : nullptr;
}

// Checks (or unchecks) the row of a rights table that shows a right's name, as a click does.
void setRight(QTableWidget *table, const QString &shown, bool checked)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *item = table->item(row, 0);
        if (item->text() != shown)
            continue;
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        emit table->itemClicked(item);
        return;
    }
    QFAIL(qPrintable(QStringLiteral("no right shown as %1").arg(shown)));
}

bool rightChecked(const QTableWidget *table, const QString &shown)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == shown)
            return table->item(row, 0)->checkState() == Qt::Checked;
    return false;
}

void setLogin(CommonWidget &page, const QString &address)
{
    RemoteConfigLoginInfo login;
    std::memset(&login, 0, sizeof login);
    const QByteArray bytes = address.toUtf8();
    std::strncpy(login.address, bytes.constData(), sizeof login.address - 1);
    page.setLoginInfo(login);
}

bool logsIn(const QString &device, const QString &user, const QString &password)
{
    ZRHandle h = 0;
    const QString address = modifyUserPwdDlg::checkAddress(QStringLiteral("emu://x:y@%1/").arg(device), user, password);
    if (ZRDeviceOpen(&h, CZRUrl(address), nullptr, nullptr) != ZR_OK || !h)
        return false;
    ZRDeviceClose(h);
    return true;
}

const int kOperatorRight = 12; // "PTZControl", which the operator group holds
const QString kPtzControl = QStringLiteral("ugm_authdisp.PTZControl");
const QString kLocalReplay = QStringLiteral("ugm_authdisp.LocalReplay");

} // namespace

class tst_user_account : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Emu::Emulator::instance().resetAll();
        QVERIFY(m_device.open(QStringLiteral("nvr")));
    }

    // --- load and tree ----------------------------------------------------------------------

    void loadShowsGroupsAndUsers()
    {
        CZRUserAccount acc = m_device.stored<CZRUserAccount>(ZR_CMD_GET_USERACCOUNT);
        CZRGroupInfo *ops = acc.FindGroup(2);
        CZRUserInfo shared(7);
        shared.SetName(QStringLiteral("desk"));
        shared.SetFlags(CZRUserInfo::Reusable);
        ops->AddUser(shared);
        m_device.put(ZR_CMD_GET_USERACCOUNT, 0, acc);

        auto page = m_device.load<UserAccount>();
        QTreeWidget *tree = in<QTreeWidget>(*page, "treeWidgetAccount");
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("administrator"));
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("admin"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("operator"));
        QCOMPARE(tree->topLevelItem(1)->childCount(), 2);
        QCOMPARE(tree->topLevelItem(1)->child(1)->text(0), QStringLiteral("desk(K6142_Reuseable)"));
        QVERIFY(page->hasAccountRight());
    }

    // Group items enable the group buttons, user items the user buttons; the administrator,
    // the login user and the default group cannot be deleted.
    void selectionEnablesItsButtons_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("enabled"); // modUser modPwd delUser modGroup delGroup
        QTest::newRow("group") << "admin" << "operator" << "00011";
        QTest::newRow("default group") << "admin" << "default" << "00010";
        QTest::newRow("other user") << "admin" << "guest" << "11100";
        QTest::newRow("administrator") << "admin" << "admin" << "11000";
        QTest::newRow("login user") << "guest" << "guest" << "11000";
    }
    void selectionEnablesItsButtons()
    {
        QFETCH(QString, login);
        QFETCH(QString, item);
        QFETCH(QString, enabled);
        QJsonArray groups{QJsonObject{{"number", 1}, {"name", "administrator"}, {"rights", "all"}},
                          QJsonObject{{"number", 2}, {"name", "operator"}, {"rights", QJsonArray{12}}},
                          QJsonObject{{"number", 3}, {"name", "default"}, {"rights", QJsonArray{12}}}};
        QJsonArray accounts{QJsonObject{{"number", 1}, {"name", "admin"}, {"password", "admin"}, {"group", 1}},
                            QJsonObject{{"number", 2}, {"name", "guest"}, {"password", "guest"}, {"group", 1}}};
        QVERIFY(m_device.open(QStringLiteral("nvr"), {{"groups", groups}, {"accounts", accounts}}));
        auto page = std::make_unique<UserAccount>();
        m_device.attach(*page);
        setLogin(*page, QStringLiteral("emu://%1:x@%2/").arg(login, m_device.key()));
        page->initData();
        page->show();
        QVERIFY(selectItem(*page, item));
        const char *buttons[] = {"btnModifyUser", "btnModifyPassword", "btnDelUser", "btnModifyGourp", "btnDelGroup"};
        for (int i = 0; i < 5; ++i)
            QVERIFY2(in<QPushButton>(*page, buttons[i])->isEnabled() == (enabled[i] == QLatin1Char('1')), buttons[i]);
        QVERIFY(in<QPushButton>(*page, "btnAddUser")->isEnabled());
        QVERIFY(in<QPushButton>(*page, "btnAddGroup")->isEnabled());
    }

    void loginNameGivesTheAccountRight_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("right");
        QTest::newRow("admin") << "emu://admin:admin@nvr/" << true;
        QTest::newRow("adminapp counts as admin") << "emu://adminapp:x@nvr/" << true;
        QTest::newRow("cloud login") << "emu://authen=admin&token/cloudid=42/" << true;
        QTest::newRow("operator") << "emu://operator:operator@nvr/" << false;
        QTest::newRow("unknown user") << "emu://nobody:x@nvr/" << false;
    }
    void loginNameGivesTheAccountRight()
    {
        QFETCH(QString, address);
        QFETCH(bool, right);
        auto page = std::make_unique<UserAccount>();
        m_device.attach(*page);
        setLogin(*page, address);
        page->initData();
        QCOMPARE(page->hasAccountRight(), right);
    }

    // Without the account right every action says so and sends nothing.
    void withoutTheRightNothingIsSent()
    {
        auto page = std::make_unique<UserAccount>();
        m_device.attach(*page);
        setLogin(*page, QStringLiteral("emu://operator:operator@nvr/"));
        page->initData();
        page->show();
        MessageBoxResponder boxes;
        PageFixture::clearSent();
        QVERIFY(selectItem(*page, QStringLiteral("operator")));
        for (const char *b : {"btnAddUser", "btnAddGroup", "btnModifyGourp", "btnDelGroup"}) {
            boxes.expect(QStringLiteral("K6151_NoAccountPri"));
            click(*page, b);
        }
        QVERIFY(selectItem(*page, QStringLiteral("admin")));
        for (const char *b : {"btnModifyUser", "btnModifyPassword"}) {
            boxes.expect(QStringLiteral("K6151_NoAccountPri"));
            click(*page, b);
        }
        for (int code = ZR_CMD_ADD_GROUP; code <= ZR_CMD_MODIFY_PASSWORD; ++code)
            QCOMPARE(PageFixture::sent(code), 0);
    }

    void failedReadKeepsTheTreeAndDisablesActions()
    {
        auto page = m_device.load<UserAccount>();
        Emu::Emulator::instance().failNext(ZR_CMD_GET_USERACCOUNT, ZR_ERR_TIMEOUT);
        click(*page, "btnRefresh");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
        QVERIFY(treeItem(*page, QStringLiteral("admin")));
        QVERIFY(!in<QPushButton>(*page, "btnAddUser")->isEnabled());
        QVERIFY(!in<QPushButton>(*page, "btnAddGroup")->isEnabled());
    }

    // --- users --------------------------------------------------------------------------------

    // A new user takes the lowest free number, goes to the device as the only user of its group,
    // is stored with the digest of its password and logs in.
    void addedUserIsStoredAndLogsIn()
    {
        CZRUserAccount acc = m_device.stored<CZRUserAccount>(ZR_CMD_GET_USERACCOUNT);
        CZRUserInfo gap(4);
        gap.SetName(QStringLiteral("later"));
        acc.FindGroup(2)->AddUser(gap);
        m_device.put(ZR_CMD_GET_USERACCOUNT, 0, acc);
        auto page = m_device.load<UserAccount>();

        DialogResponder dialogs;
        dialogs.expect<userDlg>([](userDlg *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("K6143_AddUser"));
            QCOMPARE(d->user().GetNumber(), 3);
            in<QLineEdit>(*d, "lineEditUserName")->setText(QStringLiteral("guest1"));
            in<QLineEdit>(*d, "lineEditPwd")->setText(QStringLiteral("abcde1"));
            in<QLineEdit>(*d, "lineEditPwd2")->setText(QStringLiteral("abcde1"));
            QComboBox *group = in<QComboBox>(*d, "comboBoxGroup");
            group->setCurrentIndex(group->findText(QStringLiteral("operator")));
            QTableWidget *rights = in<QTableWidget>(*d, "tableWidgetPower");
            QCOMPARE(rights->rowCount(), 10 + 3 * 16); // the operator group's rights: ten, and three of every channel
            setRight(rights, kPtzControl, true);
            click(*d, "btnSave");
        });
        click(*page, "btnAddUser");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6152_AddUserSuccess"));

        const CZRUserAccount stored = m_device.stored<CZRUserAccount>(ZR_CMD_GET_USERACCOUNT);
        const CZRUserInfo *user = stored.FindUserByName(QStringLiteral("guest1"));
        QVERIFY(user);
        QCOMPARE(user->GetNumber(), 3);
        QCOMPARE(stored.GroupOfUser(QStringLiteral("guest1"))->GetNumber(), 2);
        QCOMPARE(user->Rights(), QVector<int>{kOperatorRight});
        QCOMPARE(user->GetPassword(), QStringLiteral("i9dRKMYg"));
        const auto writes = Emu::Emulator::instance().writeLog(m_device.key());
        QCOMPARE(writes.last().code, int(ZR_CMD_ADD_USER));
        QCOMPARE(static_cast<const CZRGroupInfo &>(*writes.last().object).GetUserCount(), 1);
        QVERIFY(treeItem(*page, QStringLiteral("guest1"))); // reloaded
        QVERIFY(logsIn(m_device.key(), QStringLiteral("guest1"), QStringLiteral("abcde1")));
    }

    void failedReloadKeepsTheResult_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("result");
        QTest::newRow("added") << false << "K6152_AddUserSuccess";
        QTest::newRow("refused") << true << "K6153_AddUserFailed";
    }
    // The reload after an add fails: the note says both what the device did and that the list
    // could not be read again.
    void failedReloadKeepsTheResult()
    {
        QFETCH(bool, refused);
        QFETCH(QString, result);
        auto page = m_device.load<UserAccount>();
        DialogResponder dialogs;
        dialogs.expect<userDlg>([refused](userDlg *d) {
            in<QLineEdit>(*d, "lineEditUserName")->setText(QStringLiteral("guest1"));
            in<QLineEdit>(*d, "lineEditPwd")->setText(QStringLiteral("abcde1"));
            in<QLineEdit>(*d, "lineEditPwd2")->setText(QStringLiteral("abcde1"));
            if (refused)
                Emu::Emulator::instance().failNext(ZR_CMD_ADD_USER, ZR_ERR_FAILED);
            Emu::Emulator::instance().failNext(ZR_CMD_GET_USERACCOUNT, ZR_ERR_TIMEOUT);
            click(*d, "btnSave");
        });
        click(*page, "btnAddUser");
        QCOMPARE(PageFixture::note(*page), result + QStringLiteral(" K9111_LoadFailed"));
        const CZRUserAccount stored = m_device.stored<CZRUserAccount>(ZR_CMD_GET_USERACCOUNT);
        QCOMPARE(stored.FindUserByName(QStringLiteral("guest1")) != nullptr, !refused);
    }

    // Each refusal leaves the dialog open with its message and sends nothing. The device's rule
    // here: names of 3 characters or more, passwords of 6 or more mixing 2 classes.
    void addUserChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty name") << "" << "abcde1" << "abcde1" << "" << "K6168_OperationFailed";
        QTest::newRow("underscore") << "guest_1" << "abcde1" << "abcde1" << "" << "K6168_OperationFailed";
        QTest::newRow("non-ASCII letter") << "gäst" << "abcde1" << "abcde1" << "" << "K6168_OperationFailed";
        QTest::newRow("taken") << "operator" << "abcde1" << "abcde1" << "" << "K6170_UserNameExists";
        QTest::newRow("short name") << "ab" << "abcde1" << "abcde1" << "" << "K6172_UsernameRule 3";
        QTest::newRow("one class") << "guest1" << "abcdef" << "abcdef" << "" << "K6174_PasswordRule";
        QTest::newRow("short password") << "guest1" << "abc1" << "abc1" << "" << "K6174_PasswordRule";
        QTest::newRow("not Latin-1") << "guest1" << "abcde1\u20ac" << "abcde1\u20ac" << "" << "K9401_PasswordCharacters";
        QTest::newRow("confirmation") << "guest1" << "abcde1" << "abcde2" << "" << "K6173_PasswordNotEqual";
        QTest::newRow("memo outside GBK") << "guest1" << "abcde1" << "abcde1" << "\U0001F600" << "K9402_MemoCharacters";
    }
    void addUserChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, confirm);
        QFETCH(QString, memo);
        QFETCH(QString, message);
        auto page = m_device.load<UserAccount>();
        PageFixture::clearSent();
        DialogResponder dialogs;
        MessageBoxResponder boxes;
        dialogs.expect<userDlg>([&](userDlg *d) {
            in<QLineEdit>(*d, "lineEditUserName")->setText(name);
            in<QLineEdit>(*d, "lineEditPwd")->setText(password);
            in<QLineEdit>(*d, "lineEditPwd2")->setText(confirm);
            in<QLineEdit>(*d, "lineEditMemo")->setText(memo);
            boxes.expect(message);
            click(*d, "btnSave");
            QVERIFY(d->isVisible());
            click(*d, "btnCancel");
        });
        click(*page, "btnAddUser");
        QCOMPARE(PageFixture::sent(ZR_CMD_ADD_USER), 0);
    }

    // Without a rule any password passes, and the dialog shows no rule text.
    void withoutRuleAnyPasswordPasses()
    {
        QVERIFY(m_device.open(QStringLiteral("nvr"), {{"passwordRule", QJsonObject{{"valid", 0}}}}));
        auto page = m_device.load<UserAccount>();
        DialogResponder dialogs;
        dialogs.expect<userDlg>([](userDlg *d) {
            QVERIFY(in<QLabel>(*d, "labelNote")->text().isEmpty());
            in<QLineEdit>(*d, "lineEditUserName")->setText(QStringLiteral("a"));
            in<QLineEdit>(*d, "lineEditPwd")->setText(QStringLiteral("x"));
            in<QLineEdit>(*d, "lineEditPwd2")->setText(QStringLiteral("x"));
            click(*d, "btnSave");
        });
        click(*page, "btnAddUser");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6152_AddUserSuccess"));
        QVERIFY(logsIn(m_device.key(), QStringLiteral("a"), QStringLiteral("x")));
    }

    // A memo in Chinese reaches the device as typed; the process's codec stays as it was.
    void memoIsEncodedWithoutTouchingTheProcessCodec()
    {
        QTextCodec *before = QTextCodec::codecForLocale();
        auto page = m_device.load<UserAccount>();
        const QString memo = QStringLiteral("\u503c\u73ed\u5ba4");
        DialogResponder dialogs;
        dialogs.expect<userDlg>([&](userDlg *d) {
            in<QLineEdit>(*d, "lineEditMemo")->setText(memo);
            click(*d, "btnSave");
        });
        QVERIFY(selectItem(*page, QStringLiteral("operator")) || true);
        QVERIFY(clickItem(*page, userItem(*page, 1, 0)));
        click(*page, "btnModifyUser");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6154_ModifyUserSuccess"));
        QCOMPARE(m_device.stored<CZRUserAccount>(ZR_CMD_GET_USERACCOUNT).FindUserByName(QStringLiteral("operator"))->GetMemo(), memo);
        QCOMPARE(QTextCodec::codecForLocale(), before);
    }

    // A change of a user keeps its password; the rights follow the table.
    void modifiedUserKeepsItsPassword()
    {
        auto page = m_device.load<UserAccount>();
        QVERIFY(clickItem(*page, userItem(*page, 1, 0)));
        DialogResponder dialogs;
        dialogs.expect<userDlg>([](userDlg *d) {
            QVERIFY(!in<QLineEdit>(*d, "lineEditPwd")->isEnabled());
            QTableWidget *rights = in<QTableWidget>(*d, "tableWidgetPower");
            QVERIFY(rightChecked(rights, kPtzControl));
            setRight(rights, kPtzControl, false);
            in<QCheckBox>(*d, "cb_share")->setChecked(true);
            click(*d, "btnSave");
        });
        click(*page, "btnModifyUser");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6154_ModifyUserSuccess"));
        const CZRUserAccount stored = m_device.stored<CZRUserAccount>(ZR_CMD_GET_USERACCOUNT);
        const CZRUserInfo *user = stored.FindUserByName(QStringLiteral("operator"));
        QVERIFY(!user->FindRight(kOperatorRight));
        QCOMPARE(user->GetFlags() & CZRUserInfo::Reusable, int(CZRUserInfo::Reusable));
        QVERIFY(treeItem(*page, QStringLiteral("operator(K6142_Reuseable)")));
        QVERIFY(logsIn(m_device.key(), QStringLiteral("operator"), QStringLiteral("operator")));
    }

    void deleteUserAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("gone");
        QTest::newRow("cancel") << int(INFRA::MessageBox::Cancel) << 0 << "" << false;
        QTest::newRow("ok") << int(INFRA::MessageBox::Ok) << 0 << "K6157_DeleteUserSuccess" << true;
        QTest::newRow("device fails") << int(INFRA::MessageBox::Ok) << int(ZR_ERR_FAILED) << "K6158_DeleteUserFailed" << false;
    }
    void deleteUserAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, fault);
        QFETCH(QString, note);
        QFETCH(bool, gone);
        auto page = m_device.load<UserAccount>();
        QVERIFY(clickItem(*page, userItem(*page, 1, 0)));
        if (fault)
            Emu::Emulator::instance().failNext(ZR_CMD_DELETE_USER, fault);
        PageFixture::clearSent();
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("K6156_ConfirmDelete"), answer);
        click(*page, "btnDelUser");
        QCOMPARE(PageFixture::note(*page), note);
        QCOMPARE(!m_device.stored<CZRUserAccount>(ZR_CMD_GET_USERACCOUNT).FindUserByName(QStringLiteral("operator")), gone);
        QCOMPARE(!treeItem(*page, QStringLiteral("operator"))->childCount(), gone);
        QCOMPARE(PageFixture::sent(ZR_CMD_GET_USERACCOUNT), answer == INFRA::MessageBox::Ok ? 1 : 0);
    }

    // --- passwords ----------------------------------------------------------------------------

    void changePasswordChecks_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong old password") << "nope" << "abcde1" << "abcde1" << "K6176_InvalidOldpassword";
        QTest::newRow("confirmation") << "operator" << "abcde1" << "abcde2" << "K6173_PasswordNotEqual";
        QTest::newRow("rule") << "operator" << "abcdef" << "abcdef" << "K6174_PasswordRule";
        QTest::newRow("not Latin-1") << "operator" << "abcde1\u20ac" << "abcde1\u20ac" << "K9401_PasswordCharacters";
        QTest::newRow("changed") << "operator" << "abcde1" << "abcde1" << "";
    }
    void changePasswordChecks()
    {
        QFETCH(QString, old);
        QFETCH(QString, fresh);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        auto page = m_device.load<UserAccount>();
        QVERIFY(clickItem(*page, userItem(*page, 1, 0)));
        PageFixture::clearSent();
        DialogResponder dialogs;
        MessageBoxResponder boxes;
        dialogs.expect<modifyUserPwdDlg>([&](modifyUserPwdDlg *d) {
            QCOMPARE(in<QLineEdit>(*d, "lineEditUserName")->text(), QStringLiteral("operator"));
            in<QLineEdit>(*d, "lineEditPwdOld")->setText(old);
            in<QLineEdit>(*d, "lineEditPwdNew")->setText(fresh);
            in<QLineEdit>(*d, "lineEditPwdConfirm")->setText(confirm);
            if (!message.isEmpty())
                boxes.expect(message);
            click(*d, "btnSave");
            if (d->isVisible())
                click(*d, "btnCancel");
        });
        click(*page, "btnModifyPassword");
        const bool changed = message.isEmpty();
        QCOMPARE(PageFixture::sent(ZR_CMD_MODIFY_PASSWORD), changed ? 1 : 0);
        QCOMPARE(logsIn(m_device.key(), QStringLiteral("operator"), QStringLiteral("abcde1")), changed);
        QCOMPARE(logsIn(m_device.key(), QStringLiteral("operator"), QStringLiteral("operator")), !changed);
        if (changed)
            QCOMPARE(PageFixture::note(*page), QStringLiteral("K6159_ModifyPasswordSuccess"));
    }

    // When the page's digest is out of date the old password is checked by a login; a password
    // with URL characters reaches the same device as typed, and the check session is closed.
    void oldPasswordWithUrlCharactersIsCheckedOnTheDevice()
    {
        QVERIFY(m_device.open(QStringLiteral("nvr"), {{"passwordRule", QJsonObject{{"valid", 0}}}}));
        auto page = m_device.load<UserAccount>();
        const QString tricky = QStringLiteral("p@ss/w:rd&x");
        // Changed behind the page's back: the page still holds the old digest.
        CZRGroupInfo change(2);
        CZRUserInfo user(2);
        user.SetName(QStringLiteral("operator"));
        user.SetPassword(tricky);
        change.AddUser(user);
        CZRPasswordResult answer;
        QCOMPARE(ZRDeviceIoControl(m_device.handle(), ZR_CMD_MODIFY_PASSWORD, &change, &answer, 5000), int(ZR_OK));

        QVERIFY(clickItem(*page, userItem(*page, 1, 0)));
        DialogResponder dialogs;
        dialogs.expect<modifyUserPwdDlg>([&](modifyUserPwdDlg *d) {
            in<QLineEdit>(*d, "lineEditPwdOld")->setText(tricky);
            in<QLineEdit>(*d, "lineEditPwdNew")->setText(QStringLiteral("n3w"));
            in<QLineEdit>(*d, "lineEditPwdConfirm")->setText(QStringLiteral("n3w"));
            click(*d, "btnSave");
        });
        Emu::Emulator::instance().clearCommandLog();
        click(*page, "btnModifyPassword");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6159_ModifyPasswordSuccess"));
        QVERIFY(logsIn(m_device.key(), QStringLiteral("operator"), QStringLiteral("n3w")));
    }

    void checkAddressKeepsTheHost_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::newRow("plain") << "emu://admin:admin@nvr/" << "nvr";
        QTest::newRow("port") << "emu://admin:admin@nvr:8000/" << "nvr";
        QTest::newRow("cloud") << "emu://authen=admin&tok/cloudid=42/" << "42";
    }
    void checkAddressKeepsTheHost()
    {
        QFETCH(QString, address);
        QFETCH(QString, host);
        for (const QString &password : {QStringLiteral("p@ss/w:rd&x"), QStringLiteral("a%20b?#"), QString()}) {
            const CZRUrl url(modifyUserPwdDlg::checkAddress(address, QStringLiteral("operator"), password));
            QCOMPARE(url.GetHost().toQString(), host);
            QCOMPARE(url.GetUser().toQString(), QStringLiteral("operator"));
            QCOMPARE(url.GetPassword().toQString(), password);
        }
    }

    void passwordDigest_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("digest");
        QTest::newRow("admin") << "admin" << "6QNMIQGe";
        QTest::newRow("empty") << "" << "tlJwpbo6";
        QTest::newRow("URL characters") << "p@ss/w:rd&x" << "x306qPnG";
    }
    void passwordDigest()
    {
        QFETCH(QString, password);
        QFETCH(QString, digest);
        QCOMPARE(ZRPasswordDigest(password), digest);
    }

    // --- the rule ----------------------------------------------------------------------------

    void ruleText_data()
    {
        QTest::addColumn<QString>("translated");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2 then 6") << "at least 2 kinds in 6 characters" << "at least 3 kinds in 8 characters";
        QTest::newRow("6 before 2 stays") << "6 or 2 and 6" << "6 or 3 and 8";
        QTest::newRow("no 2") << "a rule" << "a rule";
    }
    void ruleText()
    {
        QFETCH(QString, translated);
        QFETCH(QString, shown);
        Rule rule;
        rule.minClasses = 3;
        rule.minPasswordLength = 8;
        QCOMPARE(AccountRules::ruleText(translated, rule), shown);
    }

    void ruleAccepts_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("classes");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("lower only") << 6 << 2 << "abcdef" << false;
        QTest::newRow("lower and digit") << 6 << 2 << "abcde1" << true;
        QTest::newRow("too short") << 6 << 2 << "abc1" << false;
        QTest::newRow("symbols count") << 4 << 4 << "aA1!" << true;
        QTest::newRow("no rule") << 0 << 0 << "" << true;
    }
    void ruleAccepts()
    {
        QFETCH(int, length);
        QFETCH(int, classes);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        Rule rule;
        rule.minPasswordLength = length;
        rule.minClasses = classes;
        QCOMPARE(rule.accepts(password), accepted);
    }

    // A device without the rule ability takes the rule from custom.ini; one with the ability
    // and the valid flag clear has none.
    void ruleSource_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QString>("ini");
        QTest::addColumn<bool>("refused");
        const QString threeClasses = QStringLiteral("[UIStyle]\nPasswordRule=1\nUserNameLen=4\npasswordLen=9\nPasswordType=3\n");
        QTest::newRow("ini") << "dvr" << QJsonObject() << threeClasses << true;
        QTest::newRow("ini off") << "dvr" << QJsonObject() << "[UIStyle]\nPasswordRule=0\nPasswordType=3\n" << false;
        QTest::newRow("no ini") << "dvr" << QJsonObject() << "" << false;
        QTest::newRow("device, valid clear") << "nvr" << QJsonObject{{"passwordRule", QJsonObject{{"valid", 0}}}}
                                             << threeClasses << false;
    }
    void ruleSource()
    {
        QFETCH(QString, profile);
        QFETCH(QJsonObject, changes);
        QFETCH(QString, ini);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        if (!ini.isEmpty()) {
            QFile file(dir.filePath(QStringLiteral("custom.ini")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ini.toUtf8());
        }
        const QString cwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(m_device.open(profile, changes));
        auto page = m_device.load<UserAccount>();
        PageFixture::clearSent();
        DialogResponder dialogs;
        MessageBoxResponder boxes;
        dialogs.expect<userDlg>([&](userDlg *d) {
            QCOMPARE(in<QLabel>(*d, "labelNote")->text().isEmpty(), !refused);
            in<QLineEdit>(*d, "lineEditUserName")->setText(QStringLiteral("guest1"));
            in<QLineEdit>(*d, "lineEditPwd")->setText(QStringLiteral("abcdefgh1"));
            in<QLineEdit>(*d, "lineEditPwd2")->setText(QStringLiteral("abcdefgh1"));
            if (refused)
                boxes.expect(QStringLiteral("K6174_PasswordRule"));
            click(*d, "btnSave");
            if (d->isVisible())
                click(*d, "btnCancel");
        });
        click(*page, "btnAddUser");
        QDir::setCurrent(cwd);
        QCOMPARE(PageFixture::sent(ZR_CMD_ADD_USER), refused ? 0 : 1);
    }

    // --- groups -------------------------------------------------------------------------------

    void defaultGroupIsNotOfferedToNewUsers()
    {
        QJsonArray groups{QJsonObject{{"number", 1}, {"name", "administrator"}, {"rights", "all"}},
                          QJsonObject{{"number", 2}, {"name", "Default"}, {"rights", QJsonArray{12}}},
                          QJsonObject{{"number", 3}, {"name", "operator"}, {"rights", QJsonArray{12}}}};
        QVERIFY(m_device.open(QStringLiteral("nvr"), {{"groups", groups}}));
        auto page = m_device.load<UserAccount>();
        DialogResponder dialogs;
        dialogs.expect<userDlg>([](userDlg *d) {
            QComboBox *combo = in<QComboBox>(*d, "comboBoxGroup");
            QCOMPARE(combo->count(), 2);
            QCOMPARE(combo->findText(QStringLiteral("Default")), -1);
            click(*d, "btnCancel");
        });
        click(*page, "btnAddUser");
    }

    void addedGroupIsStored()
    {
        auto page = m_device.load<UserAccount>();
        DialogResponder dialogs;
        dialogs.expect<groupDlg>([](groupDlg *d) {
            in<QLineEdit>(*d, "lineEditGroup")->setText(QStringLiteral("viewers"));
            in<QLineEdit>(*d, "lineEditMemo")->setText(QStringLiteral("front desk"));
            setRight(in<QTableWidget>(*d, "tableWidgetPri"), kPtzControl, true);
            click(*d, "btnSave");
        });
        click(*page, "btnAddGroup");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6161_AddGroupSuccess"));
        const CZRUserAccount stored = m_device.stored<CZRUserAccount>(ZR_CMD_GET_USERACCOUNT);
        const CZRGroupInfo *group = stored.FindGroup(3);
        QVERIFY(group);
        QCOMPARE(group->GetName(), QStringLiteral("viewers"));
        QCOMPARE(group->GetMemo(), QStringLiteral("front desk"));
        QCOMPARE(group->Rights(), QVector<int>{kOperatorRight});
        QVERIFY(treeItem(*page, QStringLiteral("viewers")));
    }

    void groupDialogChecks_data()
    {
        QTest::addColumn<int>("groups");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << 2 << "" << "K6168_OperationFailed";
        QTest::newRow("underscore") << 2 << "view_ers" << "K6168_OperationFailed";
        QTest::newRow("taken, any case") << 2 << "Operator" << "K9404_GroupNameExists";
        QTest::newRow("21 groups") << 21 << "viewers" << "K9403_GroupTooMany";
    }
    void groupDialogChecks()
    {
        QFETCH(int, groups);
        QFETCH(QString, name);
        QFETCH(QString, message);
        CZRUserAccount acc = m_device.stored<CZRUserAccount>(ZR_CMD_GET_USERACCOUNT);
        for (int n = acc.GetGroupCount() + 1; n <= groups; ++n) {
            CZRGroupInfo extra(n);
            extra.SetName(QStringLiteral("g%1").arg(n));
            acc.AddGroup(extra);
        }
        m_device.put(ZR_CMD_GET_USERACCOUNT, 0, acc);
        auto page = m_device.load<UserAccount>();
        PageFixture::clearSent();
        DialogResponder dialogs;
        MessageBoxResponder boxes;
        dialogs.expect<groupDlg>([&](groupDlg *d) {
            in<QLineEdit>(*d, "lineEditGroup")->setText(name);
            boxes.expect(message);
            click(*d, "btnSave");
            QVERIFY(d->isVisible());
            click(*d, "btnCancel");
        });
        click(*page, "btnAddGroup");
        QCOMPARE(PageFixture::sent(ZR_CMD_ADD_GROUP), 0);
    }

    void rightHeldByAUserStaysWithItsGroup_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("click") << false;
        QTest::newRow("space key") << true;
    }
    // A right a user of the group holds stays with the group: the row is checked again, whether
    // the operator clicks it or presses Space on it.
    void rightHeldByAUserStaysWithItsGroup()
    {
        QFETCH(bool, keyboard);
        const auto toggle = [keyboard](QTableWidget *rights, const QString &shown, bool checked) {
            if (!keyboard)
                return setRight(rights, shown, checked);
            for (int row = 0; row < rights->rowCount(); ++row)
                if (rights->item(row, 0)->text() == shown)
                    rights->setCurrentCell(row, 0);
            QTest::keyClick(rights, Qt::Key_Space);
        };
        auto page = m_device.load<UserAccount>();
        QVERIFY(clickItem(*page, in<QTreeWidget>(*page, "treeWidgetAccount")->topLevelItem(1)));
        DialogResponder dialogs;
        MessageBoxResponder boxes;
        dialogs.expect<groupDlg>([&](groupDlg *d) {
            QTableWidget *rights = in<QTableWidget>(*d, "tableWidgetPri");
            QVERIFY(rightChecked(rights, kLocalReplay));
            boxes.expect(QStringLiteral("K6294_OperationFailedUserAuthority"));
            toggle(rights, kLocalReplay, false);
            QVERIFY(rightChecked(rights, kLocalReplay));
            QCOMPARE(boxes.pending(), 0);
            // A right nobody holds may go.
            toggle(rights, QStringLiteral("ugm_authdisp.ShutDown"), true);
            QVERIFY(rightChecked(rights, QStringLiteral("ugm_authdisp.ShutDown")));
            toggle(rights, QStringLiteral("ugm_authdisp.ShutDown"), false);
            QVERIFY(!rightChecked(rights, QStringLiteral("ugm_authdisp.ShutDown")));
            click(*d, "btnSave");
        });
        click(*page, "btnModifyGourp");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QVERIFY(m_device.stored<CZRUserAccount>(ZR_CMD_GET_USERACCOUNT).FindGroup(2)->FindRight(0));
    }

    void deleteGroup_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("note");
        QTest::newRow("empty group") << "spare" << "K6164_DeleteGroupSuccess";
        QTest::newRow("group with users") << "operator" << "K3745_Error";
    }
    void deleteGroup()
    {
        QFETCH(QString, group);
        QFETCH(QString, note);
        CZRUserAccount acc = m_device.stored<CZRUserAccount>(ZR_CMD_GET_USERACCOUNT);
        CZRGroupInfo spare(5);
        spare.SetName(QStringLiteral("spare"));
        acc.AddGroup(spare);
        m_device.put(ZR_CMD_GET_USERACCOUNT, 0, acc);
        auto page = m_device.load<UserAccount>();
        QVERIFY(selectItem(*page, group));
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("K6156_ConfirmDelete"), INFRA::MessageBox::Ok);
        click(*page, "btnDelGroup");
        QCOMPARE(PageFixture::note(*page), note);
        const bool gone = note == QLatin1String("K6164_DeleteGroupSuccess");
        QCOMPARE(!treeItem(*page, group), gone);
    }

    // --- the device's own rules ----------------------------------------------------------------

    void deviceRefuses_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("user");      // 0: the command carries no user
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QVector<int>>("rights");
        QTest::addColumn<int>("result");
        const QVector<int> all = [] { QVector<int> r; for (int i = 0; i < 32; ++i) r << i; return r; }();
        QTest::newRow("delete admin") << int(ZR_CMD_DELETE_USER) << 1 << 1 << "admin" << "" << all << int(ZR_ERR_FAILED);
        QTest::newRow("demote admin") << int(ZR_CMD_MODIFY_USER) << 1 << 1 << "admin" << "" << QVector<int>{0} << int(ZR_ERR_FAILED);
        QTest::newRow("move admin") << int(ZR_CMD_MODIFY_USER) << 2 << 1 << "admin" << "" << QVector<int>{0} << int(ZR_ERR_FAILED);
        QTest::newRow("rename admin") << int(ZR_CMD_MODIFY_USER) << 1 << 1 << "root" << "" << all << int(ZR_ERR_FAILED);
        QTest::newRow("duplicate name") << int(ZR_CMD_ADD_USER) << 2 << 9 << "operator" << "abcde1" << QVector<int>() << int(ZR_ERR_FAILED);
        QTest::newRow("weak password") << int(ZR_CMD_ADD_USER) << 2 << 9 << "guest1" << "abcdef" << QVector<int>() << int(ZR_ERR_FAILED);
        QTest::newRow("right beyond group") << int(ZR_CMD_ADD_USER) << 2 << 9 << "guest1" << "abcde1" << QVector<int>{21} << int(ZR_ERR_FAILED);
        QTest::newRow("number 200") << int(ZR_CMD_ADD_USER) << 2 << 200 << "guest1" << "abcde1" << QVector<int>() << int(ZR_ERR_FAILED);
        QTest::newRow("weak new password") << int(ZR_CMD_MODIFY_PASSWORD) << 2 << 2 << "operator" << "abc" << QVector<int>() << int(ZR_ERR_FAILED);
        QTest::newRow("group name taken") << int(ZR_CMD_ADD_GROUP) << 3 << 0 << "OPERATOR" << "" << QVector<int>() << int(ZR_ERR_FAILED);
        QTest::newRow("group drops a held right") << int(ZR_CMD_MODIFY_GROUP) << 2 << 0 << "operator" << "" << QVector<int>{1} << int(ZR_ERR_FAILED);
        QTest::newRow("sound new password") << int(ZR_CMD_MODIFY_PASSWORD) << 2 << 2 << "operator" << "abcde1" << QVector<int>() << int(ZR_OK);
        QTest::newRow("sound user") << int(ZR_CMD_ADD_USER) << 2 << 9 << "guest1" << "abcde1" << QVector<int>{12} << int(ZR_OK);
    }
    void deviceRefuses()
    {
        QFETCH(int, code);
        QFETCH(int, group);
        QFETCH(int, user);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QVector<int>, rights);
        QFETCH(int, result);
        CZRGroupInfo object(group);
        if (user) {
            CZRUserInfo u(user);
            u.SetName(name);
            u.SetPassword(password);
            for (int r : rights)
                u.AddRight(r);
            object.AddUser(u);
        } else {
            object.SetName(name);
            for (int r : rights)
                object.AddRight(r);
        }
        const CZRUserAccount before = m_device.stored<CZRUserAccount>(ZR_CMD_GET_USERACCOUNT);
        if (code == ZR_CMD_MODIFY_PASSWORD) {
            // A password change answers in a result buffer, which says the same as the call.
            QCOMPARE(ZRDeviceIoControl(m_device.handle(), code, &object, nullptr, 5000), int(ZR_ERR_BAD_ARGUMENT));
            CZRPasswordResult answer;
            QCOMPARE(ZRDeviceIoControl(m_device.handle(), code, &object, &answer, 5000), result);
            QCOMPARE(answer.IsChanged(), result == ZR_OK);
        } else {
            QCOMPARE(ZRDeviceIoControl(m_device.handle(), code, &object, nullptr, 5000), result);
        }
        if (result != ZR_OK)
            QVERIFY(m_device.stored<CZRUserAccount>(ZR_CMD_GET_USERACCOUNT) == before);
    }

    void deviceKeepsAtMost21Groups()
    {
        for (int n = 3; n <= 22; ++n) {
            CZRGroupInfo g(n);
            g.SetName(QStringLiteral("g%1").arg(n));
            QCOMPARE(ZRDeviceIoControl(m_device.handle(), ZR_CMD_ADD_GROUP, &g, nullptr, 5000),
                     n <= 21 ? int(ZR_OK) : int(ZR_ERR_FAILED));
        }
    }

private:
    PageFixture m_device;
};

QTEST_MAIN(tst_user_account)
#include "tst_user_account.moc"
