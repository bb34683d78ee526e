// The network disk page as an operator uses it: the slot list, a slot edited in its dialog and
// saved with the page, the connection test under its wait, deleting slots, and failures.

#include "emulator/Emulator.h"
#include "infra/IPEditWidget.h"
#include "infra/MessageBox.h"
#include "pages/storage/NasCfg.h"
#include "pages/storage/NasInfoDlg.h"
#include "pages/storage/testDlg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRNasCfg.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// Drives the network disk page through its widgets against an emulated recorder, and checks both
// what the page shows and what the emulator ends up storing. Before each test, init resets the
// emulator, opens the "nvr" device and clears the sent-command counters, so counts of
// ZR_CMD_SET_NASCFG and ZR_CMD_NAS_TEST start at zero. Slots are edited in NasInfoDlg, which a
// DialogResponder callback fills in and closes while the dialog opened by a double-click is
// showing. Message boxes are answered by a MessageBoxResponder whose expected texts must all be
// used up. The last test skips the page and calls ZRDeviceIoControl directly to check the device's
// own validation.
QTableWidget *table(const QWidget &page)
{
    return PageFixture::child<QTableWidget>(page, "twNasInfo");
}

// Reads each column of one row in order and dereferences every item, so it depends on the page
// filling every cell; empty slots must show empty strings rather than leave cells without items.
QStringList rowTexts(const QWidget &page, int row)
{
    QStringList out;
    for (int col = 0; col < table(page)->columnCount(); ++col)
        out << table(page)->item(row, col)->text();
    return out;
}

void selectRow(const QWidget &page, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTableWidget *t = table(page);
    // Clicks the centre of the row's column 1 cell; with Qt::ControlModifier the click adds the
    // row to the current selection, as the delete test does.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, modifiers, t->visualItemRect(t->item(row, 1)).center());
}

void doubleClickRow(const QWidget &page, int row)
{
    QTableWidget *t = table(page);
    const QPoint at = t->visualItemRect(t->item(row, 1)).center();
    // The single click selects the row before the double-click opens the slot dialog; tests check
    // dialogs.pending() as soon as this returns, so the dialog has been handled by then.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, at);
}

void click(const QWidget &parent, const char *button)
{
    QTest::mouseClick(PageFixture::child<QPushButton>(parent, button), Qt::LeftButton);
}

// Fills the slot dialog as the operator types it.
void fillSlot(NasInfoDlg *d, const QString &address, const QString &path, int mountType, const QString &capacity,
              const QString &user, const QString &password)
{
    PageFixture::child<INFRA::IPEditWidget>(*d, "ipServerAddr")->setText(address);
    PageFixture::child<QLineEdit>(*d, "edtFilePath")->setText(path);
    auto *mount = PageFixture::child<QComboBox>(*d, "cmbMountType");
    // findData looks up the mount-type enum value stored as item data; if no item carries it,
    // findData returns -1 and setCurrentIndex(-1) clears the combo box.
    mount->setCurrentIndex(mount->findData(mountType));
    PageFixture::child<QLineEdit>(*d, "edtCap")->setText(capacity);
    PageFixture::child<QLineEdit>(*d, "edtUserName")->setText(user);
    PageFixture::child<QLineEdit>(*d, "edtPwd")->setText(password);
}

} // namespace

class tst_nas : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Emu::Emulator::instance().resetAll();
        // The sent-command counters are static on PageFixture and shared by all tests, so clearing
        // them here keeps earlier tests' commands out of each count.
        QVERIFY(m_device.open(QStringLiteral("nvr")));
        PageFixture::clearSent();
    }

    void loadShowsTheSlots()
    {
        auto page = m_device.load<NasCfg>();
        // Eight slots are listed; slot 1 comes from the emulator's stored config with address,
        // path and capacity in GB, and an unused slot still shows its number and type.
        QCOMPARE(table(*page)->rowCount(), 8);
        QCOMPARE(rowTexts(*page, 0), (QStringList{"1", "NAS", "192.168.1.20", "/volume1/recorder", "2048"}));
        QCOMPARE(rowTexts(*page, 1), (QStringList{"2", "NAS", "", "", ""}));
    }

    void slotEditedInItsDialogIsSentWithSave()
    {
        auto page = m_device.load<NasCfg>();
        DialogResponder dialogs;
        dialogs.expect<NasInfoDlg>([](NasInfoDlg *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("NAS"));
            QVERIFY(PageFixture::child<QLineEdit>(*d, "edtDiskNo")->isReadOnly());
            QCOMPARE(PageFixture::child<QLineEdit>(*d, "edtPwd")->echoMode(), QLineEdit::Password);
            QCOMPARE(PageFixture::child<QLabel>(*d, "labelCapRange")->text(), QStringLiteral("10~8192"));
            // A capacity above the slot's bound is refused, naming the field; the dialog stays.
            fillSlot(d, "192.168.1.21", "/share/cam", CZRNasInfo::MountFtp, "99999", "cam", "pa55");
            {
                // Scoped so this responder covers only the refused save; the second save below
                // must raise no box.
                MessageBoxResponder boxes;
                // 99999 is above 8192, so the refusal names the capacity field and repeats the
                // range that labelCapRange shows.
                boxes.expect(QStringLiteral("K9270_FieldRefused K6490_Space(GB) K9271_NumberBetween 10 8192"));
                click(*d, "btnSave");
            }
            QVERIFY(d->isVisible());
            // 8192 is the upper bound itself, so the range is inclusive and this save is accepted
            // and closes the dialog.
            PageFixture::child<QLineEdit>(*d, "edtCap")->setText(QStringLiteral("8192"));
            click(*d, "btnSave");
        });
        // Row 2 holds slot 3, and the dialog callback above runs during this call.
        doubleClickRow(*page, 2);
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(rowTexts(*page, 2), (QStringList{"3", "NAS", "192.168.1.21", "/share/cam", "8192"}));
        // Saving in the dialog only changes the row; no SET goes to the device until the page
        // itself is saved, and until then the page reports unsaved changes.
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_NASCFG), 0);
        QVERIFY(page->hasUnsavedChanges());

        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        // Reads back what the emulator stored, so the checks cover the full round trip rather than
        // the page's own view; the slot is enabled because it was edited.
        const CZRNasInfo slot = *m_device.stored<CZRNasCfg>(ZR_CMD_GET_NASCFG).FindNas(3);
        QVERIFY(slot.GetEnabled());
        QCOMPARE(slot.GetServerAddr(), QStringLiteral("192.168.1.21"));
        QCOMPARE(slot.GetFilePath(), QStringLiteral("/share/cam"));
        QCOMPARE(slot.GetMountType(), int(CZRNasInfo::MountFtp));
        QCOMPARE(slot.GetCapacity(), 8192);
        QCOMPARE(slot.GetUserName(), QStringLiteral("cam"));
        QCOMPARE(slot.GetPassword().text(), QStringLiteral("pa55"));
        // The password is in no text the record gives of itself (logs, exports, test messages).
        QVERIFY(!m_device.stored<CZRNasCfg>(ZR_CMD_GET_NASCFG).Dump().contains(QLatin1String("pa55")));
        QVERIFY(!page->hasUnsavedChanges());
    }

    void dialogRefusesWhatTheSlotCannotTake_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        // An empty address is refused even though the path is valid; a path of spaces only and a
        // 128-character path get the same path message.
        QTest::newRow("no address") << "" << "/share" << "K6424_IPAddressIllegal";
        QTest::newRow("no path") << "192.168.1.30" << "  " << "K9861_NasPathInvalid";
        QTest::newRow("path beyond its field") << "192.168.1.30" << QString(128, QLatin1Char('p')) << "K9861_NasPathInvalid";
    }
    void dialogRefusesWhatTheSlotCannotTake()
    {
        QFETCH(QString, address);
        QFETCH(QString, path);
        QFETCH(QString, message);
        auto page = m_device.load<NasCfg>();
        DialogResponder dialogs;
        // The expectation is set before the dialog opens because the refusal box appears while the
        // callback is still running.
        MessageBoxResponder &boxes = m_device.boxes();
        boxes.expect(message);
        dialogs.expect<NasInfoDlg>([&](NasInfoDlg *d) {
            fillSlot(d, address, path, CZRNasInfo::MountSmb, "20", "u", "p");
            click(*d, "btnSave");
            QVERIFY(d->isVisible()); // the dialog stays for the operator to mend
            click(*d, "btnCancel");
        });
        // Row 1 is slot 2, which is empty; after cancel it still reads as loaded and the page has
        // nothing unsaved.
        doubleClickRow(*page, 1);
        QCOMPARE(boxes.pending(), 0);
        QCOMPARE(rowTexts(*page, 1), (QStringList{"2", "NAS", "", "", ""}));
        QVERIFY(!page->hasUnsavedChanges());
    }

    void connectionTest_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("result");
        // Only the stored address with its own password passes; a wrong password and an unused
        // address both give the same failure message.
        QTest::newRow("the server's account") << "192.168.1.20" << "nas-secret" << "K6487_TestOK";
        QTest::newRow("a wrong password") << "192.168.1.20" << "guess" << "K6488_TestFailed";
        QTest::newRow("nobody at the address") << "192.168.1.99" << "nas-secret" << "K6488_TestFailed";
    }
    void connectionTest()
    {
        QFETCH(QString, address);
        QFETCH(QString, password);
        QFETCH(QString, result);
        auto page = m_device.load<NasCfg>();
        DialogResponder dialogs;
        MessageBoxResponder &boxes = m_device.boxes();
        boxes.expect(result);
        dialogs.expect<NasInfoDlg>([&](NasInfoDlg *d) {
            // The test takes the slot as the fields show it, not as it was stored.
            fillSlot(d, address, "/volume1/recorder", CZRNasInfo::MountSmb, "100", "recorder", password);
            // The test shows the testDlg wait while ZR_CMD_NAS_TEST runs, then the result box, and
            // leaves the slot dialog open.
            click(*d, "btnTest");
            QVERIFY(d->isVisible());
            click(*d, "btnCancel");
        });
        // The wait closes itself once the device answered.
        dialogs.expect<testDlg>([](testDlg *wait) {
            QCOMPARE(PageFixture::child<QLabel>(*wait, "labelWait")->text(), QStringLiteral("K6268_TestPleaseWait"));
        });
        doubleClickRow(*page, 1);
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(boxes.pending(), 0);
        // Exactly one test command and no SET, so a connection test never saves; none of the box
        // texts shown during the test may contain the typed password.
        QCOMPARE(PageFixture::sent(ZR_CMD_NAS_TEST), 1);
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_NASCFG), 0);
        QVERIFY(!boxes.texts().join(QLatin1Char(' ')).contains(password));
    }

    void deleteEmptiesTheSelectedSlots()
    {
        auto page = m_device.load<NasCfg>();
        MessageBoxResponder &boxes = m_device.boxes();
        // Nothing selected: a tip, nothing sent.
        boxes.expect(QStringLiteral("K6533_SelectNASTip."));
        // With no row selected, the page shows the tip and asks nothing.
        click(*page, "btnDelete");
        // Cancelled: nothing sent.
        selectRow(*page, 0);
        // Answering Cancel to the confirmation sends nothing to the device.
        boxes.expect(QStringLiteral("K6534_DeleteNASDisksTip"), INFRA::MessageBox::Cancel);
        click(*page, "btnDelete");
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_NASCFG), 0);

        // An edit of another slot waits for Save through the delete.
        DialogResponder dialogs;
        dialogs.expect<NasInfoDlg>([](NasInfoDlg *d) {
            fillSlot(d, "192.168.1.22", "/other", CZRNasInfo::MountHttp, "50", "x", "y");
            click(*d, "btnSave");
        });
        // Slot 4 is edited in its dialog but not saved before the delete.
        doubleClickRow(*page, 3);
        // Rows 0 and 1 (slots 1 and 2) are selected; slot 2 was already empty.
        selectRow(*page, 0);
        selectRow(*page, 1, Qt::ControlModifier);
        boxes.expect(QStringLiteral("K6534_DeleteNASDisksTip"), INFRA::MessageBox::Ok);
        click(*page, "btnDelete");
        QCOMPARE(boxes.pending(), 0);
        // The delete writes at once, with a single SET for all selected slots and no Save.
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_NASCFG), 1);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6403_OperationSuccess"));
        const CZRNasCfg stored = m_device.stored<CZRNasCfg>(ZR_CMD_GET_NASCFG);
        // A deleted slot is disabled, its address, path and account are cleared, and its mount
        // type goes back to MountSmb.
        const CZRNasInfo &emptied = *stored.FindNas(1);
        QVERIFY(!emptied.GetEnabled());
        QVERIFY(emptied.GetServerAddr().isEmpty() && emptied.GetFilePath().isEmpty());
        QVERIFY(emptied.GetUserName().isEmpty() && emptied.GetPassword().isEmpty());
        QCOMPARE(emptied.GetMountType(), int(CZRNasInfo::MountSmb));
        // Slot 4 stays disabled on the device because its edit was never saved.
        QVERIFY(!stored.FindNas(4)->GetEnabled());
        // The list was read again; the other slot's edit is still on the page.
        QCOMPARE(rowTexts(*page, 0), (QStringList{"1", "NAS", "", "", ""}));
        QCOMPARE(rowTexts(*page, 3), (QStringList{"4", "NAS", "192.168.1.22", "/other", "50"}));
        // The unsaved edit of slot 4 keeps the page dirty even after the reload.
        QVERIFY(page->hasUnsavedChanges());
    }

    void failedWritesKeepTheDevice()
    {
        Emu::Emulator &emu = Emu::Emulator::instance();
        auto page = m_device.load<NasCfg>();
        // Snapshot taken before both failing writes, so the checks can show the device is left
        // unchanged.
        const CZRNasCfg before = m_device.stored<CZRNasCfg>(ZR_CMD_GET_NASCFG);
        MessageBoxResponder &boxes = m_device.boxes();
        selectRow(*page, 0);
        boxes.expect(QStringLiteral("K6534_DeleteNASDisksTip"), INFRA::MessageBox::Ok);
        // failNext makes only the next SET fail, here with a timeout; the delete reports failure
        // and row 0 keeps slot 1's address.
        emu.failNext(ZR_CMD_SET_NASCFG, ZR_ERR_TIMEOUT);
        click(*page, "btnDelete");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6404_OperationFail"));
        QCOMPARE(rowTexts(*page, 0).at(2), QStringLiteral("192.168.1.20"));

        DialogResponder dialogs;
        dialogs.expect<NasInfoDlg>([](NasInfoDlg *d) {
            fillSlot(d, "192.168.1.23", "/x", CZRNasInfo::MountSmb, "20", "a", "b");
            click(*d, "btnSave");
        });
        doubleClickRow(*page, 1);
        // A rejected save leaves the stored config equal to the snapshot and keeps the edit of
        // slot 2 pending on the page.
        emu.failNext(ZR_CMD_SET_NASCFG, ZR_ERR_BAD_ARGUMENT);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        QCOMPARE(m_device.stored<CZRNasCfg>(ZR_CMD_GET_NASCFG), before);
        QVERIFY(page->hasUnsavedChanges());

        // A failed read offers nothing to save, delete or edit.
        emu.failNext(ZR_CMD_GET_NASCFG, ZR_ERR_FAILED);
        click(*page, "btnRefresh");
        // After the failed read, both Save and Delete are disabled.
        QVERIFY(!PageFixture::child<QPushButton>(*page, "btnSave")->isEnabled());
        QVERIFY(!PageFixture::child<QPushButton>(*page, "btnDelete")->isEnabled());
    }

    void deviceRefusesSlotsItCannotMount_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("mountType");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("result");
        // Capacities 9 and 8193 sit just outside the dialog's 10~8192 range; mount type 3 is
        // refused, and a host name is refused where the device expects an address.
        QTest::newRow("taken") << "192.168.1.30" << "/s" << 1 << 10 << int(ZR_OK);
        QTest::newRow("no path") << "192.168.1.30" << "" << 1 << 10 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("not an address") << "nas.local" << "/s" << 1 << 10 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("unknown mount type") << "192.168.1.30" << "/s" << 3 << 10 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("below the slot's space") << "192.168.1.30" << "/s" << 1 << 9 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("above the slot's space") << "192.168.1.30" << "/s" << 1 << 8193 << int(ZR_ERR_BAD_ARGUMENT);
    }
    void deviceRefusesSlotsItCannotMount()
    {
        QFETCH(QString, address);
        QFETCH(QString, path);
        QFETCH(int, mountType);
        QFETCH(int, capacity);
        QFETCH(int, result);
        CZRNasCfg cfg;
        // Reads the whole config straight from the device, bypassing the page, so only the
        // device's own checks decide the result of the write below.
        QCOMPARE(ZRDeviceIoControl(m_device.handle(), ZR_CMD_GET_NASCFG, nullptr, &cfg, 5000), int(ZR_OK));
        // Only slot 2 is changed before the whole config is written back.
        CZRNasInfo &slot = *cfg.FindNas(2);
        slot.SetEnabled(true);
        slot.SetServerAddr(address);
        slot.SetFilePath(path);
        slot.SetMountType(mountType);
        slot.SetCapacity(capacity);
        QCOMPARE(ZRDeviceIoControl(m_device.handle(), ZR_CMD_SET_NASCFG, &cfg, nullptr, 5000), result);
    }

private:
    // Reopened in every init; tests load pages and read stored config through it.
    PageFixture m_device;
};

QTEST_MAIN(tst_nas)
#include "tst_nas.moc"
