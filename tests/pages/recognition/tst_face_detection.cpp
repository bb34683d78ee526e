// The face analysis service pages as an operator uses them: the streams each channel feeds to
// face analysis and how they run, a face from a channel's live picture added to a face library,
// and the text and upload settings of face snapshots with their count.

#include "emulator/Emulator.h"
#include "infra/MessageBox.h"
#include "pages/recognition/FaceLibrary.h"
#include "pages/recognition/FaceStreamSetting.h"
#include "pages/recognition/PictureStorage.h"
#include "pages/recognition/PreviewSnapshot.h"
#include "pages/recognition/faceosd.h"
#include "sdk/ZRErrors.h"
#include "sdk/ZRNetSDK.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRFaceDetection.h"
#include "sdk/facesearch/ZRFaceCodes.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <cstring>

namespace {

template<class T> T *child(const QObject &parent, const char *name)
{
    return PageFixture::child<T>(parent, name);
}

void click(const QObject &parent, const char *button)
{
    QTest::mouseClick(child<QAbstractButton>(parent, button), Qt::LeftButton);
}

Emu::Emulator &emu()
{
    return Emu::Emulator::instance();
}

QTableWidget *streamTable(const QWidget &page)
{
    return child<QTableWidget>(page, "tableWidget_streamsetting");
}

QTableWidgetItem *cell(const QWidget &page, int row, int column)
{
    return streamTable(page)->item(row, column);
}

// The persons of a library as the device holds them, read through a session of the test's own.
QStringList personsOf(const CommonWidget &page, uint32_t library)
{
    FaceSearchSession session;
    if (session.open(page.loginInfo()) != ZR_OK)
        return {};
    ZRFaceSearchCriteria c;
    std::memset(&c, 0, sizeof(c));
    c.modelState = -1;
    c.certificateType = -1;
    ZRFacePictureEntry *list = nullptr;
    int count = 0;
    QStringList names;
    if (ZRFaceSearchDatabasePictureListSearch(session.handle(), FaceLibrary::maskOf(library), &c, &list, &count) == ZR_OK)
        for (int i = 0; i < count; ++i)
            names << FacePerson::fromRecord(list[i].person).name;
    ZRFaceSearchFree(list);
    return names;
}

// Every face-search session the page read libraries through is closed again.
bool searchSessionsClosed()
{
    bool any = false;
    for (const Emu::LoggedCommand &c : emu().commandLog())
        if (c.code == ZR_FACE_DATABASE_SEARCH) {
            any = true;
            if (emu().isOpen(c.handle))
                return false;
        }
    return any;
}

constexpr uint32_t kVisitors = 5;

} // namespace

class tst_face_detection : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        emu().resetAll();
        emu().clock().setManual(true);
        emu().clearCommandLog();
        PageFixture::clearSent();
    }
    void cleanup() { emu().clock().setManual(false); }

    // --- face analysis streams ---------------------------------------------------------------

    // The recorder's chosen streams, each cell telling how its stream runs; the state is read on
    // from the first good load on, never before.
    void streamsShowWhatTheDeviceRuns()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto loaded = f.load<FaceStreamSetting>();
        const FaceStreamSetting &page = *loaded;
        QVERIFY(page.stateTimer().isActive());
        QCOMPARE(page.stateTimer().interval(), 2000);
        using S = FaceStreamSetting;
        QCOMPARE(streamTable(page)->rowCount(), 16);
        struct Row { int row; Qt::CheckState video, picture; QString videoText, pictureText; };
        const Row rows[] = {{0, Qt::Checked, Qt::Checked, "K2354_Success", "K2354_Success"},
                            {1, Qt::Checked, Qt::Unchecked, "K2356_Fail", "--"},
                            {2, Qt::Checked, Qt::Checked, "K2354_Success", "K2354_Success"},
                            {3, Qt::Unchecked, Qt::Unchecked, "--", "--"}};
        for (const Row &r : rows) {
            QCOMPARE(cell(page, r.row, S::ColumnVideo)->checkState(), r.video);
            QCOMPARE(cell(page, r.row, S::ColumnPicture)->checkState(), r.picture);
            QCOMPARE(cell(page, r.row, S::ColumnVideo)->text(), r.videoText);
            QCOMPARE(cell(page, r.row, S::ColumnPicture)->text(), r.pictureText);
        }
        // Four streams run of the eight the analysis takes.
        QCOMPARE(child<QLabel>(page, "labelUseRatio")->text(), QStringLiteral("50%"));
    }

    // A stream switched on is stored, starts ("--") and runs once the device has started it;
    // the page follows on its timer.
    void savedStreamStartsThenRuns()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<FaceStreamSetting>();
        cell(*page, 5, FaceStreamSetting::ColumnVideo)->setCheckState(Qt::Checked);
        cell(*page, 0, FaceStreamSetting::ColumnPicture)->setCheckState(Qt::Unchecked);
        QVERIFY(page->hasUnsavedChanges());
        f.save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        const CZRFaceStream stored = f.stored<CZRFaceStream>(ZR_CGI_GET_FACE_STREAM);
        QCOMPARE(stored.GetVideoMask(), quint64(0x27));
        QCOMPARE(stored.GetPictureMask(), quint64(0x4));
        QVERIFY(!page->hasUnsavedChanges());
        QTRY_COMPARE_WITH_TIMEOUT(cell(*page, 0, FaceStreamSetting::ColumnPicture)->text(), QStringLiteral("--"), 5000);
        QCOMPARE(cell(*page, 5, FaceStreamSetting::ColumnVideo)->text(), QStringLiteral("--"));
        emu().clock().advance(4000);
        QTRY_COMPARE_WITH_TIMEOUT(cell(*page, 5, FaceStreamSetting::ColumnVideo)->text(), QStringLiteral("K2354_Success"),
                                  5000);
    }

    // A failed read leaves nothing to edit and no timer; a refused write keeps what the device
    // held and says so; a failed state read keeps the last state shown.
    void failuresAreReported()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        emu().failNext(ZR_CGI_GET_FACE_STREAM_STATE, ZR_ERR_TIMEOUT);
        auto page = f.load<FaceStreamSetting>();
        QVERIFY(!page->stateTimer().isActive());
        QVERIFY(!child<QPushButton>(*page, "pushButton_save")->isEnabled());
        QVERIFY(!streamTable(*page)->isEnabled());
        QVERIFY(!PageFixture::note(*page).isEmpty());

        click(*page, "pushButton_refresh");
        QVERIFY(page->stateTimer().isActive());
        QVERIFY(child<QPushButton>(*page, "pushButton_save")->isEnabled());
        cell(*page, 7, FaceStreamSetting::ColumnVideo)->setCheckState(Qt::Checked);
        emu().failNext(ZR_CGI_SET_FACE_STREAM, ZR_ERR_FAILED);
        f.save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        QCOMPARE(f.stored<CZRFaceStream>(ZR_CGI_GET_FACE_STREAM).GetVideoMask(), quint64(0x7));
    }

    // --- a face from the live picture -----------------------------------------------------

    // The snapshot goes into the add dialog; the person is added to the library chosen there.
    void snapshotAddsPersonToLibrary()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<PreviewSnapshot>();
        auto *channels = child<QComboBox>(*page, "comboBoxChannel");
        QCOMPARE(channels->count(), 16);
        channels->setCurrentIndex(2);
        DialogResponder dialogs;
        dialogs.expect<PictureStorage>([](PictureStorage *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("K0007_Add"));
            QVERIFY(d->picture().startsWith("\xFF\xD8\xFF"));
            auto *library = child<QComboBox>(*d, "comboBoxFaceDatabase");
            library->setCurrentIndex(library->findText(QStringLiteral("Visitors")));
            child<QLineEdit>(*d, "lineEdit_name")->setText(QStringLiteral("Walk In"));
            click(*d, "pushButton_confirm");
        });
        click(*page, "pushButtonSnapshot");
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
        QVERIFY(personsOf(*page, kVisitors).contains(QStringLiteral("Walk In")));
        QVERIFY(searchSessionsClosed());
    }

    // However the snapshot ends, the face-search session is released and nothing is added
    // that the operator did not confirm.
    void everyEndReleasesSearch_data()
    {
        QTest::addColumn<bool>("libraries");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("note");
        QTest::newRow("cancelled") << true << true << QString();
        QTest::newRow("no library") << false << false << QStringLiteral("K7023_NoFaceDatabase");
    }
    void everyEndReleasesSearch()
    {
        QFETCH(bool, libraries);
        QFETCH(bool, cancel);
        QFETCH(QString, note);
        PageFixture f;
        const QJsonObject noLibraries{{"faceLibraries", QJsonObject{{"libraries", QJsonArray()}}}};
        QVERIFY(f.open(QStringLiteral("nvr"), libraries ? QJsonObject() : noLibraries));
        auto page = f.load<PreviewSnapshot>();
        DialogResponder dialogs;
        if (cancel)
            dialogs.expect<PictureStorage>([](PictureStorage *d) {
                child<QLineEdit>(*d, "lineEdit_name")->setText(QStringLiteral("Not Me"));
                click(*d, "pushButton_cancel");
            });
        click(*page, "pushButtonSnapshot");
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(PageFixture::note(*page), note);
        QCOMPARE(PageFixture::sent(ZR_FACE_PICTURE_ADD), 0);
        QVERIFY(searchSessionsClosed());
    }

    // A channel whose picture shows no face, or a snapshot the device fails: no dialog.
    void failedSnapshotOpensNoDialog_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("fail");
        QTest::newRow("no face") << 3 << false;
        QTest::newRow("device error") << 0 << true;
    }
    void failedSnapshotOpensNoDialog()
    {
        QFETCH(int, channel);
        QFETCH(bool, fail);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<PreviewSnapshot>();
        child<QComboBox>(*page, "comboBoxChannel")->setCurrentIndex(channel);
        if (fail)
            emu().failNext(ZR_CGI_PREVIEW_SNAPSHOT, ZR_ERR_TIMEOUT);
        DialogResponder dialogs; // any dialog fails the test
        click(*page, "pushButtonSnapshot");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K7022_FaceSnapshotFail"));
        QCOMPARE(PageFixture::sent(ZR_FACE_DATABASE_SEARCH), 0);
    }

    // --- face snapshot texts ----------------------------------------------------------------

    // A custom prefix becomes part of the device's file names: only letters, digits, "-" and
    // "_" within its length go out; anything else stops the save, naming the field.
    void customPrefixIsChecked_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("taken");
        QTest::newRow("plain") << QStringLiteral("Gate-01_a") << true;
        QTest::newRow("longest") << QString(16, QLatin1Char('p')) << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("space") << QStringLiteral("Gate 1") << false;
        QTest::newRow("path") << QStringLiteral("../x") << false;
        QTest::newRow("not ascii") << QStringLiteral("Tür") << false;
    }
    void customPrefixIsChecked()
    {
        QFETCH(QString, prefix);
        QFETCH(bool, taken);
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<faceosd>();
        auto *kind = child<QComboBox>(*page, "comboBoxPicturePrefix");
        auto *edit = child<QLineEdit>(*page, "lineEditCustomPrefix");
        QVERIFY(!edit->isEnabled());
        kind->setCurrentIndex(kind->findData(int(CZRFaceOverlay::PrefixCustom)));
        QVERIFY(edit->isEnabled());
        edit->setText(prefix);
        f.save(*page);
        const CZRFaceOverlay stored = f.stored<CZRFaceOverlay>(ZR_CGI_GET_FACE_OVERLAY);
        if (taken) {
            QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
            QCOMPARE(stored.GetCustomPrefix(), prefix);
            QCOMPARE(stored.GetPrefixKind(), int(CZRFaceOverlay::PrefixCustom));
        } else {
            QVERIFY2(PageFixture::note(*page).contains(QStringLiteral("K6979_CustomPrefix")),
                     qPrintable(PageFixture::note(*page)));
            QCOMPARE(PageFixture::sent(ZR_CGI_SET_FACE_OVERLAY), 0);
            QCOMPARE(stored.GetPrefixKind(), 0);
        }
    }

    // Reset to zero asks first, resets only the count (unsaved edits stay on the page) and says
    // how it went.
    void resetCountAsksAndReports()
    {
        PageFixture f;
        QVERIFY(f.open(QStringLiteral("nvr")));
        auto page = f.load<faceosd>();
        auto *count = child<QLabel>(*page, "labelSnapCount");
        QCOMPARE(count->text(), QStringLiteral("1280"));
        child<QLineEdit>(*page, "lineEditDeviceNo")->setText(QStringLiteral("77"));

        f.answerNextBox(QStringLiteral("K9920_ClearSnapshotCountTip"), INFRA::MessageBox::Cancel);
        click(*page, "btnZero");
        QCOMPARE(PageFixture::sent(ZR_CGI_SET_FACE_OVERLAY), 0);

        emu().failNext(ZR_CGI_SET_FACE_OVERLAY, ZR_ERR_FAILED);
        f.answerNextBox(QStringLiteral("K9920_ClearSnapshotCountTip"), INFRA::MessageBox::Ok);
        click(*page, "btnZero");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9921_ClearFailed"));
        QCOMPARE(count->text(), QStringLiteral("1280"));
        QCOMPARE(f.stored<CZRFaceOverlay>(ZR_CGI_GET_FACE_OVERLAY).GetSnapCount(), 1280);

        f.answerNextBox(QStringLiteral("K9920_ClearSnapshotCountTip"), INFRA::MessageBox::Ok);
        click(*page, "btnZero");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9922_SnapshotCountCleared"));
        QCOMPARE(count->text(), QStringLiteral("0"));
        const CZRFaceOverlay stored = f.stored<CZRFaceOverlay>(ZR_CGI_GET_FACE_OVERLAY);
        QCOMPARE(stored.GetSnapCount(), 0);
        QCOMPARE(stored.GetDeviceNo(), QStringLiteral("1"));
        QCOMPARE(child<QLineEdit>(*page, "lineEditDeviceNo")->text(), QStringLiteral("77"));
    }
};

QTEST_MAIN(tst_face_detection)
#include "tst_face_detection.moc"
