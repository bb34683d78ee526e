// The cloud storage page as an operator uses it: the binding state of each cloud type, binding
// through the dialog on the device's clock, removing a binding, the upload settings of a channel
// saved with the bind record, copy to other channels, and the secrets kept out of every text.

#include "editors/selectCopyChannelDlg.h"
#include "emulator/Emulator.h"
#include "infra/ChannelsButton.h"
#include "infra/MessageBox.h"
#include "pages/storage/CloudStorage.h"
#include "pages/storage/StorageCloudBind.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRCloudStorageCfg.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMutex>
#include <QPushButton>
#include <QtTest>

namespace {

constexpr int kDrive = 1;  // bound through a browser and a code
constexpr int kObject = 5; // object storage, bound with keys
// The code these tests treat as the right one: a binding made with it ends bound, while the test
// below shows that "000000" ends in the failure tip.
const QString kCode = QStringLiteral("728431");

template<class T> T *child(const QObject &parent, const char *name)
{
    return PageFixture::child<T>(parent, name);
}

// QTest::mouseClick sends a real press and release. A disabled button ignores it, so clicking a
// held button does nothing rather than running its action.
void click(const QWidget &parent, const char *button)
{
    QTest::mouseClick(child<QPushButton>(parent, button), Qt::LeftButton);
}

QString text(const QWidget &parent, const char *label)
{
    return child<QLabel>(parent, label)->text();
}

// Picks the cloud type by its item data, not by its position in the list. If the page does not
// offer the type, findData gives -1 and setCurrentIndex(-1) leaves nothing selected.
void chooseType(const QWidget &page, int type)
{
    auto *combo = child<QComboBox>(page, "cb_cloudType");
    combo->setCurrentIndex(combo->findData(type));
}

// Every line the module and the emulator write while a test runs, with every category on.
QMutex g_linesLock;
// Filled by keepLine and cleared by the secret test before it installs the handler. It is read
// only after the previous handler is back.
QStringList g_lines;
// Each kept line starts with the message's category name, or with nothing when the context has
// none. A secret that leaks into a category name is found as surely as one in the message.
void keepLine(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // Qt may call a message handler from whichever thread logs, so appends are serialised.
    QMutexLocker lock(&g_linesLock);
    g_lines << QString::fromLatin1(context.category ? context.category : "") + QLatin1Char(' ') + message;
}

} // namespace

class tst_cloud_storage : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts from reset emulator state on a clock that moves only when a test calls
    // advance(), so binding jobs end exactly when a test says. It then opens the recorder profile
    // and zeroes the sent counts, so every count checked is the test's own.
    void init()
    {
        Emu::Emulator::instance().resetAll();
        Emu::Emulator::instance().clock().setManual(true);
        QVERIFY(m_device.open(QStringLiteral("nvr")));
        PageFixture::clearSent();
    }
    // Gives the clock back its automatic mode, so nothing after the test waits on a clock nobody
    // advances.
    void cleanup() { Emu::Emulator::instance().clock().setManual(false); }

    // Each row is a profile, a cloud type to choose, and the state label and operator button text
    // that the load must show. The camera profile starts bound, which the remove test below relies
    // on.
    void loadShowsTheBindingOfEachType_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("button");
        QTest::newRow("recorder, nothing bound") << "nvr" << kDrive << "K6541_Unbind" << "K6549_Bind";
        QTest::newRow("recorder, object storage") << "nvr" << kObject << "K6541_Unbind" << "K6549_Bind";
        QTest::newRow("camera, bound with its space full") << "ipc" << kDrive << "K6553_TheSpaceIsFilled" << "K6550_Remove";
    }
    void loadShowsTheBindingOfEachType()
    {
        QFETCH(QString, profile);
        QFETCH(int, type);
        QFETCH(QString, state);
        QFETCH(QString, button);
        // Replaces the recorder profile that init opened with the row's profile.
        QVERIFY(m_device.open(profile));
        auto page = m_device.load<CloudStorage>();
        chooseType(*page, type);
        QCOMPARE(text(*page, "label_state"), state);
        QCOMPARE(child<QPushButton>(*page, "btn_operator")->text(), button);
        // The first channel's upload folder is its default, "CH" and the channel number padded to
        // two digits, the same rule the copy test checks for channels 2 and 3.
        QCOMPARE(child<QLineEdit>(*page, "le_uploadDir")->text(), QStringLiteral("CH01"));
        QCOMPARE(child<QLineEdit>(*page, "le_uploadDir")->maxLength(), CZRCloudChannel::MaxUploadDirChars);
    }

    // Between load and save, another client binds the device. The page's save must read the bind
    // record again instead of writing back the unbound one it loaded, and afterwards it shows
    // Remove.
    void saveWritesTheChannelThenTheBindRecordAsTheDeviceHasIt()
    {
        auto page = m_device.load<CloudStorage>();
        // Index 2 picks channel 2, as the stored record read with channel 2 below shows.
        child<QComboBox>(*page, "cb_channel")->setCurrentIndex(2);
        child<QCheckBox>(*page, "cb_enable")->click();
        child<QCheckBox>(*page, "cb_picture")->click(); // both picture choices
        child<QLineEdit>(*page, "le_uploadDir")->setText(QStringLiteral("yard/gate"));
        // Meanwhile the device is bound by another client; the save must not undo it.
        bindOnDevice(kDrive, kCode);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRCloudChannel stored = *m_device.stored<CZRCloudStorageCfg>(ZR_CMD_GET_CLOUDSTORAGE, 2).FindChannel(2);
        QVERIFY(stored.GetEnabled() && stored.GetPicGeneral() && stored.GetPicEvent() && !stored.GetRecGeneral());
        QCOMPARE(stored.GetUploadDir(), QStringLiteral("yard/gate"));
        // The bind record is written exactly once per save, after the channel's upload settings.
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_CLOUDBIND), 1);
        QCOMPARE(m_device.stored<CZRCloudBindInfo>(ZR_CMD_GET_CLOUDBIND).GetState(), int(ZR_CLOUD_BOUND));
        QCOMPARE(child<QPushButton>(*page, "btn_operator")->text(), QStringLiteral("K6550_Remove"));
    }

    // Each row names the command that fails during save, the note the page must show, and whether
    // the upload change still reached the device. A failing bind read or write still leaves the
    // upload settings stored, because they are written first.
    void failedSaveNamesThePartThatFailed_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("uploadStored");
        QTest::newRow("upload settings") << int(ZR_CMD_SET_CLOUDSTORAGE) << "K9052_CloudUploadSaveFailed" << false;
        QTest::newRow("bind record read") << int(ZR_CMD_GET_CLOUDBIND) << "K9051_CloudBindSaveFailed" << true;
        QTest::newRow("bind record write") << int(ZR_CMD_SET_CLOUDBIND) << "K9051_CloudBindSaveFailed" << true;
    }
    void failedSaveNamesThePartThatFailed()
    {
        QFETCH(int, code);
        QFETCH(QString, note);
        QFETCH(bool, uploadStored);
        auto page = m_device.load<CloudStorage>();
        child<QCheckBox>(*page, "cb_rec_event")->click();
        Emu::Emulator::instance().failNext(code, ZR_ERR_FAILED);
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), note);
        QCOMPARE(m_device.stored<CZRCloudStorageCfg>(ZR_CMD_GET_CLOUDSTORAGE, 0).FindChannel(0)->GetRecEvent(), uploadStored);
        // When the upload write fails, save stops there and the bind record is never written.
        if (code == ZR_CMD_SET_CLOUDSTORAGE)
            QCOMPARE(PageFixture::sent(ZR_CMD_SET_CLOUDBIND), 0);
    }

    void failedReadHoldsEveryActionButRefresh_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("upload settings") << int(ZR_CMD_GET_CLOUDSTORAGE);
        QTest::newRow("binding") << int(ZR_CMD_GET_CLOUDBIND);
    }
    // A read that fails at load holds Save, Copy and the operator button, because acting on
    // settings never read could overwrite the device. Refresh reads again and frees them.
    void failedReadHoldsEveryActionButRefresh()
    {
        QFETCH(int, code);
        // Only the next call of that command fails, which is why the refresh below succeeds.
        Emu::Emulator::instance().failNext(code, ZR_ERR_TIMEOUT);
        auto page = m_device.load<CloudStorage>();
        for (const char *name : {"btn_save", "btn_copy", "btn_operator"})
            QVERIFY2(!child<QPushButton>(*page, name)->isEnabled(), name);
        click(*page, "btn_refresh");
        for (const char *name : {"btn_save", "btn_copy", "btn_operator"})
            QVERIFY2(child<QPushButton>(*page, name)->isEnabled(), name);
    }

    void bindingByCodeFollowsTheDeviceUntilItEnds()
    {
        auto page = m_device.load<CloudStorage>();
        DialogResponder dialogs;
        // The handler runs while the dialog opened by the operator click below is shown.
        // Afterwards pending() is 0 only if it did run.
        dialogs.expect<StorageCloudBind>([this](StorageCloudBind *d) {
            // A type bound by code shows no key fields, and the code field is masked.
            QVERIFY(!child<QWidget>(*d, "w_keys")->isVisible());
            QCOMPARE(child<QLineEdit>(*d, "le_code")->echoMode(), QLineEdit::Password);
            QVERIFY(text(*d, "label_link").contains(QLatin1String("href=\"https://cloud.example.com/authorize?device=NVR16A0000001\"")));
            // The copy button puts the same address the link label points to onto the clipboard.
            click(*d, "btn_copycode");
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://cloud.example.com/authorize?device=NVR16A0000001"));
            // A wrong code: the service refuses it when the job ends, and the dialog stops.
            child<QLineEdit>(*d, "le_code")->setText(QStringLiteral("000000"));
            click(*d, "btn_save");
            // As soon as the request is sent, the dialog shows the binding state, clears the typed
            // code, and holds Save until the job ends.
            QCOMPARE(text(*d, "label_state"), QStringLiteral("K6547_Binding"));
            QVERIFY(child<QLineEdit>(*d, "le_code")->text().isEmpty());
            QVERIFY(!child<QPushButton>(*d, "btn_save")->isEnabled());
            // Advancing the device clock by 3000 ms ends the job. QTRY_COMPARE then waits until
            // the dialog's own poll has seen the refusal.
            Emu::Emulator::instance().clock().advance(3000);
            QTRY_COMPARE(text(*d, "label_state"), QStringLiteral("K6548_BindFailedTip"));
            // After a refused job the dialog stops polling and frees Save, so the operator can try
            // another code.
            QVERIFY(!d->isFollowing());
            QVERIFY(child<QPushButton>(*d, "btn_save")->isEnabled());
            // The right code: bound once the job ends, and the dialog closes.
            child<QLineEdit>(*d, "le_code")->setText(kCode);
            click(*d, "btn_save");
            // 1200 ms pass in real time while the device clock stands still. The job must not end
            // on wall time alone, so the dialog stays open until the advance below.
            QTest::qWait(1200);
            QVERIFY(d->isVisible()); // still binding on the device's clock
            Emu::Emulator::instance().clock().advance(3000);
        });
        click(*page, "btn_operator");
        QCOMPARE(dialogs.pending(), 0);
        // One bind request for each of the two saves, the refused one and the accepted one.
        QCOMPARE(PageFixture::sent(ZR_CMD_CLOUD_BIND), 2);
        const CZRCloudBindInfo bound = m_device.stored<CZRCloudBindInfo>(ZR_CMD_GET_CLOUDBIND);
        QCOMPARE(bound.GetState(), int(ZR_CLOUD_BOUND));
        QCOMPARE(bound.GetCloudType(), kDrive);
        QCOMPARE(text(*page, "label_state"), QStringLiteral("K6551_Bind recorder@cloud.example"));
        QCOMPARE(child<QPushButton>(*page, "btn_operator")->text(), QStringLiteral("K6550_Remove"));
    }

    void cancelStopsFollowingTheBinding()
    {
        auto page = m_device.load<CloudStorage>();
        page->hide(); // the page's own state timer stays out of the count
        DialogResponder dialogs;
        dialogs.expect<StorageCloudBind>([](StorageCloudBind *d) {
            child<QLineEdit>(*d, "le_code")->setText(kCode);
            click(*d, "btn_save");
            // Cancel is clicked only after the dialog has polled at least once, so it has to stop
            // a poll that is already running.
            QTRY_VERIFY(PageFixture::sent(ZR_CMD_GET_CLOUDBIND_STATE) >= 1);
            click(*d, "btn_cancel");
        });
        click(*page, "btn_operator");
        QCOMPARE(dialogs.pending(), 0);
        // Counted after the dialog closed. Any poll timer left running would add requests during
        // the 1500 ms wait.
        const int polls = PageFixture::sent(ZR_CMD_GET_CLOUDBIND_STATE);
        QTest::qWait(1500);
        QCOMPARE(PageFixture::sent(ZR_CMD_GET_CLOUDBIND_STATE), polls);
    }

    void objectStorageSecretIsInNoTextTheModuleWrites()
    {
        const QString canary = QStringLiteral("CANARY-secret-7f3e");
        // Turns every logging category on, debug included, so a secret in any line is captured.
        QLoggingCategory::setFilterRules(QStringLiteral("*=true"));
        g_lines.clear();
        // The previous handler is kept so it can be put back after the block.
        const QtMessageHandler previous = qInstallMessageHandler(keepLine);
        {
            auto page = m_device.load<CloudStorage>();
            chooseType(*page, kObject);
            MessageBoxResponder &boxes = m_device.boxes();
            // This box is expected once while the dialog runs. The pending() check below proves it
            // was shown.
            boxes.expect(QStringLiteral("K9050_CloudKeysMissing"));
            DialogResponder dialogs;
            dialogs.expect<StorageCloudBind>([&](StorageCloudBind *d) {
                // A key-bound type shows no authorisation link panel, and the secret field is
                // masked.
                QVERIFY(!child<QWidget>(*d, "w_auth")->isVisible());
                QCOMPARE(child<QLineEdit>(*d, "le_secret")->echoMode(), QLineEdit::Password);
                child<QLineEdit>(*d, "le_keyId")->setText(QStringLiteral("EMUKEY0001"));
                child<QLineEdit>(*d, "le_secret")->setText(canary);
                click(*d, "btn_save"); // no bucket yet: refused before anything is sent
                QCOMPARE(PageFixture::sent(ZR_CMD_CLOUD_BIND), 0);
                child<QLineEdit>(*d, "le_bucket")->setText(QStringLiteral("cams"));
                child<QLineEdit>(*d, "le_region")->setText(QStringLiteral("eu-1"));
                click(*d, "btn_save");
                // Sending clears the secret from its field, so the widget does not keep it after
                // the request.
                QVERIFY(child<QLineEdit>(*d, "le_secret")->text().isEmpty());
                Emu::Emulator::instance().clock().advance(3000);
                QTRY_COMPARE(text(*d, "label_state"), QStringLiteral("K6548_BindFailedTip"));
                click(*d, "btn_cancel");
            });
            click(*page, "btn_operator");
            QCOMPARE(dialogs.pending(), 0);
            QCOMPARE(boxes.pending(), 0);
            // The service refused that secret; the operator was told, nothing kept it.
            QCOMPARE(m_device.stored<CZRCloudBindInfo>(ZR_CMD_GET_CLOUDBIND).GetState(), int(ZR_CLOUD_UNBOUND));
            QVERIFY(!boxes.texts().join(QLatin1Char(' ')).contains(canary));
        }
        // Handler and filter rules are restored before the checks, so the output of the checks
        // goes to the usual handler and not into g_lines.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        // An empty list would let the loop below pass without checking anything, so something must
        // have been captured.
        QVERIFY(!g_lines.isEmpty());
        for (const QString &line : qAsConst(g_lines))
            QVERIFY2(!line.contains(canary), qPrintable(line));
        // Every object the emulator recorded as written is searched in both its dump and its XML
        // form.
        Emu::Emulator::instance().withDevice(m_device.key(), [&](Emu::Device &d) {
            for (const Emu::WriteRecord &w : d.writes())
                QVERIFY(!w.object->Dump().contains(canary) && !w.object->ToXml().contains(canary));
        });
    }

    void bindingASecondTypeIsRefusedBeforeAnythingIsSent()
    {
        // The device is bound with the first type before the page loads, so the page sees an
        // existing binding.
        bindOnDevice(kDrive, kCode);
        auto page = m_device.load<CloudStorage>();
        chooseType(*page, kObject);
        // The second type itself shows unbound; only the other binding stands in the way.
        QCOMPARE(text(*page, "label_state"), QStringLiteral("K6541_Unbind"));
        m_device.boxes().expect(QStringLiteral("K6571_RemoveAnotherCloudTip"));
        click(*page, "btn_operator");
        QCOMPARE(m_device.boxes().pending(), 0);
        // Only the request made by bindOnDevice is counted, since init cleared the counts before
        // it. The page sent none.
        QCOMPARE(PageFixture::sent(ZR_CMD_CLOUD_BIND), 1); // the one made on the device
    }

    void removeAsksFirstAndReportsItsResult_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("state");
        // Declining sends no unbind and shows no note. A failing device shows the failure note,
        // and the binding stays in place.
        QTest::newRow("declined") << int(INFRA::MessageBox::Cancel) << false << "" << int(ZR_CLOUD_BOUND);
        QTest::newRow("confirmed") << int(INFRA::MessageBox::Ok) << false << "K6403_OperationSuccess" << int(ZR_CLOUD_UNBOUND);
        QTest::newRow("device fails") << int(INFRA::MessageBox::Ok) << true << "K6404_OperationFail" << int(ZR_CLOUD_BOUND);
    }
    void removeAsksFirstAndReportsItsResult()
    {
        QFETCH(int, answer);
        QFETCH(bool, fails);
        QFETCH(QString, note);
        QFETCH(int, state);
        // The camera profile starts bound, so the operator button offers Remove.
        QVERIFY(m_device.open(QStringLiteral("ipc")));
        auto page = m_device.load<CloudStorage>();
        m_device.boxes().expect(QStringLiteral("K6552_AreYouSureRemoveTheCloud"), answer);
        if (fails)
            Emu::Emulator::instance().failNext(ZR_CMD_CLOUD_UNBIND, ZR_ERR_TIMEOUT);
        click(*page, "btn_operator");
        QCOMPARE(m_device.boxes().pending(), 0);
        // The unbind command is sent only after Ok; Cancel sends nothing.
        QCOMPARE(PageFixture::sent(ZR_CMD_CLOUD_UNBIND), answer == INFRA::MessageBox::Ok ? 1 : 0);
        QCOMPARE(PageFixture::note(*page), note);
        QCOMPARE(m_device.stored<CZRCloudBindInfo>(ZR_CMD_GET_CLOUDBIND).GetState(), state);
        QCOMPARE(child<QPushButton>(*page, "btn_operator")->text(),
                 state == ZR_CLOUD_BOUND ? QStringLiteral("K6550_Remove") : QStringLiteral("K6549_Bind"));
    }

    void linkIsOnlyEverAWebAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("shown");
        // Only a web address becomes rich text. Its "&" is escaped to "&amp;" in both the href and
        // the shown text, so the markup stays well formed.
        QTest::newRow("https") << "https://cloud.example.com/a?b=1&c=2" << true
                               << "<a style='color:#87CEEB;' href=\"https://cloud.example.com/a?b=1&amp;c=2\">"
                                  "https://cloud.example.com/a?b=1&amp;c=2</a>";
        // Anything else is shown literally as plain text, so markup or a script scheme in the
        // address is never rendered or followed. The copy button is held for these rows.
        QTest::newRow("markup in the address") << "http://x.example/\"><img src=y>" << false << "http://x.example/\"><img src=y>";
        QTest::newRow("script") << "javascript:alert(1)" << false << "javascript:alert(1)";
        QTest::newRow("file") << "file:///etc/passwd" << false << "file:///etc/passwd";
    }
    void linkIsOnlyEverAWebAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, link);
        QFETCH(QString, shown);
        const QJsonArray types{QJsonObject{{"type", kDrive}, {"name", "<b>Drive</b>"}, {"authUrl", address}}};
        // The second argument overrides the profile's data, here a single cloud type whose name
        // holds markup.
        QVERIFY(m_device.open(QStringLiteral("nvr"), QJsonObject{{"cloudStorage", QJsonObject{{"types", types}}}}));
        auto page = m_device.load<CloudStorage>();
        // The combo box shows the type name literally, markup included.
        QCOMPARE(child<QComboBox>(*page, "cb_cloudType")->currentText(), QStringLiteral("<b>Drive</b>"));
        DialogResponder dialogs;
        dialogs.expect<StorageCloudBind>([&](StorageCloudBind *d) {
            auto *label = child<QLabel>(*d, "label_link");
            QCOMPARE(label->textFormat(), link ? Qt::RichText : Qt::PlainText);
            QCOMPARE(label->text(), shown);
            QCOMPARE(child<QPushButton>(*d, "btn_copycode")->isEnabled(), link);
            click(*d, "btn_cancel");
        });
        click(*page, "btn_operator");
        QCOMPARE(dialogs.pending(), 0);
    }

    void copyCarriesTheChoicesInOneWrite()
    {
        auto page = m_device.load<CloudStorage>();
        child<QCheckBox>(*page, "cb_enable")->click();
        child<QCheckBox>(*page, "cb_record")->click();
        child<QLineEdit>(*page, "le_uploadDir")->setText(QStringLiteral("lobby"));
        // The channel is saved first, so the copy below starts from settings the device already
        // holds.
        PageFixture::save(*page);
        DialogResponder dialogs;
        dialogs.expect<selectCopyChannelDlg>([](selectCopyChannelDlg *d) {
            for (int c : {2, 3})
                d->channelButton(c)->click();
            click(*d, "btn_ok");
        });
        click(*page, "btn_copy");
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        // Both target channels go to the device in one copy command.
        QCOMPARE(PageFixture::sent(ZR_CMD_COPY_CLOUDSTORAGE), 1);
        for (int c : {2, 3}) {
            const CZRCloudChannel copied = *m_device.stored<CZRCloudStorageCfg>(ZR_CMD_GET_CLOUDSTORAGE, c).FindChannel(c);
            QVERIFY(copied.GetEnabled() && copied.GetRecGeneral() && copied.GetRecEvent() && copied.GetRecMainStream());
            // The upload folder is not copied. Each target keeps its own; for channel 2, arg(3, 2,
            // 10, '0') gives "CH03".
            QCOMPARE(copied.GetUploadDir(), QStringLiteral("CH%1").arg(c + 1, 2, 10, QLatin1Char('0'))); // its own
        }
        const QVector<Emu::WriteRecord> writes = Emu::Emulator::instance().writeLog(m_device.key());
        // The last write the emulator logged carries two channels, which confirms the choices went
        // in a single write.
        QCOMPARE(static_cast<const CZRCloudStorageCfg &>(*writes.last().object).GetChannelCount(), 2);
    }

    void deviceRefusesWhatItCannotTake_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<int>("fileLength");
        QTest::addColumn<int>("result");
        // These rows check the device side: a 63-character folder with file length 60 is taken,
        // while 64 characters, a control character or a file length of 0 are each refused with
        // ZR_ERR_BAD_ARGUMENT.
        QTest::newRow("63 characters") << QString(63, QLatin1Char('d')) << 60 << int(ZR_OK);
        QTest::newRow("64 characters") << QString(64, QLatin1Char('d')) << 10 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("control character") << QStringLiteral("a\nb") << 10 << int(ZR_ERR_BAD_ARGUMENT);
        QTest::newRow("file length 0") << QStringLiteral("a") << 0 << int(ZR_ERR_BAD_ARGUMENT);
    }
    void deviceRefusesWhatItCannotTake()
    {
        QFETCH(QString, dir);
        QFETCH(int, fileLength);
        QFETCH(int, result);
        CZRCloudStorageCfg cfg;
        cfg.SetChannel(1);
        // Channel 1 is read first, so the only differences from what the device holds are the
        // folder and the file length.
        QCOMPARE(ZRDeviceIoControl(m_device.handle(), ZR_CMD_GET_CLOUDSTORAGE, nullptr, &cfg, 5000), int(ZR_OK));
        cfg.FindChannel(1)->SetUploadDir(dir);
        cfg.FindChannel(1)->SetFileLength(fileLength);
        QCOMPARE(ZRDeviceIoControl(m_device.handle(), ZR_CMD_SET_CLOUDSTORAGE, &cfg, nullptr, 5000), result);
        // The copy command applies the same checks as the set command and gives the same result.
        QCOMPARE(ZRDeviceIoControl(m_device.handle(), ZR_CMD_COPY_CLOUDSTORAGE, &cfg, nullptr, 5000), result);
    }

private:
    // Binds a type on the device as another client would, to its end on the device's clock.
    void bindOnDevice(int type, const QString &code)
    {
        // Binds through the SDK on the fixture's own handle, not through the page. The 3000 ms
        // advance ends the job, and the state read must report it done.
        CZRCloudBindRequest request;
        request.SetCloudType(type);
        request.SetAuthCode(ZRSecret(code));
        QCOMPARE(ZRDeviceIoControl(m_device.handle(), ZR_CMD_CLOUD_BIND, &request, nullptr, 5000), int(ZR_OK));
        Emu::Emulator::instance().clock().advance(3000);
        CZRCloudBindState state;
        QCOMPARE(ZRDeviceIoControl(m_device.handle(), ZR_CMD_GET_CLOUDBIND_STATE, nullptr, &state, 5000), int(ZR_OK));
        QCOMPARE(state.GetProgress(), int(ZR_CLOUD_BIND_DONE));
    }

    // One fixture serves every test; init reopens it with the recorder profile before each one.
    PageFixture m_device;
};

QTEST_MAIN(tst_cloud_storage)
#include "tst_cloud_storage.moc"
