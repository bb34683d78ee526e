// The HTTPS page as an operator uses it on the emulated recorder: what a load shows, the
// question and restart a change of the service brings (from a save or from deleting the
// certificate), the certificate dialog's checks, the way from a request to an installed signed
// certificate, and the certificate download over the device's web interface or through the SDK,
// which leaves no file behind when it fails. The round trip of the enabled state is the gate's.

#include "emulator/EmuHttps.h"
#include "emulator/Emulator.h"
#include "infra/MessageBox.h"
#include "pages/network/createCert.h"
#include "pages/network/httpCfg.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/base/CZRUrl.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"
#include "support/PageFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QNetworkAccessManager>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using Ctf = CZRHttpsCtfInfo;

template<class T> T *w(const QWidget &page, const char *name)
{
    return PageFixture::child<T>(page, name);
}

void click(const QWidget &page, const char *button)
{
    QTest::mouseClick(w<QPushButton>(page, button), Qt::LeftButton);
}

void setLoginAddress(CommonWidget &page, const QByteArray &address)
{
    RemoteConfigLoginInfo login = page.loginInfo();
    std::memset(login.address, 0, sizeof login.address);
    std::strncpy(login.address, address.constData(), sizeof login.address - 1);
    page.setLoginInfo(login);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

struct Subject
{
    QString country = QStringLiteral("DE");
    QString domain = QStringLiteral("cam.example.org");
    QString days = QStringLiteral("730");
    QString organization = QStringLiteral("Example Org");
};

// Fills the certificate dialog and confirms it.
void fillAndConfirm(createCert *d, const Subject &s)
{
    w<QLineEdit>(*d, "lineEdit_country")->setText(s.country);
    w<QLineEdit>(*d, "lineEdit__ip")->setText(s.domain);
    w<QLineEdit>(*d, "lineEdit_time")->setText(s.days);
    w<QLineEdit>(*d, "lineEdit_pass")->setText(QStringLiteral("s3cret"));
    w<QLineEdit>(*d, "lineEdit_orign")->setText(s.organization);
    QTest::mouseClick(w<QPushButton>(*d, "btn_ok"), Qt::LeftButton);
}

// The operator switches the service on; the question that follows gets `answer`.
void switchServiceOn(PageFixture &device, QWidget &page, int answer)
{
    w<QCheckBox>(page, "cb_enable")->click();
    device.answerNextBox(QStringLiteral("K6812_ModifyCertificateTip"), answer);
}

QJsonObject httpsProfile(bool enabled, bool certificate)
{
    return QJsonObject{{"https", QJsonObject{{"enabled", enabled}, {"certificate", certificate}}}};
}

} // namespace

class tst_https : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Emu::Emulator::instance().resetAll();
        PageFixture::clearSent();
        QVERIFY(m_dir.isValid());
    }

    void loadShowsTheServiceAndTheCertificate()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), httpsProfile(true, true)));
        auto page = device.load<httpCfg>();
        QVERIFY(w<QCheckBox>(*page, "cb_enable")->isChecked());
        QVERIFY(w<QRadioButton>(*page, "rbtn_createpricet")->isChecked());
        QVERIFY(!w<QWidget>(*page, "groupBox_install")->isVisible());
        const QStringList facts = w<QPlainTextEdit>(*page, "lineEdit_cetinfo")->toPlainText().split(QRegularExpression(QStringLiteral("\r?\n")));
        QCOMPARE(facts.size(), 3);
        QVERIFY2(QRegularExpression(QStringLiteral("^K6585_ValidityPeriod:\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ~ \\d{4}-"))
                     .match(facts.at(0))
                     .hasMatch(),
                 qPrintable(facts.at(0)));
        QVERIFY2(facts.at(1).startsWith(QStringLiteral("K6581_Owner:")) && facts.at(1).contains(QStringLiteral("Emulated device")),
                 qPrintable(facts.at(1)));
        QVERIFY(facts.at(2).startsWith(QStringLiteral("K6582_Issuer:")));
        for (const char *button : {"btn_install", "btn_download", "btn_delete", "btn_save"})
            QVERIFY2(w<QPushButton>(*page, button)->isEnabled(), button);
        // Nothing of the network is built before a download needs it.
        QVERIFY(page->findChildren<QNetworkAccessManager *>().isEmpty());

        // Without a certificate the request way shows, with no request yet.
        Emu::Emulator::instance().resetAll();
        PageFixture bare;
        QVERIFY(bare.open(QStringLiteral("nvr"), httpsProfile(false, false)));
        auto second = bare.load<httpCfg>();
        QVERIFY(!w<QCheckBox>(*second, "cb_enable")->isChecked());
        QVERIFY(w<QRadioButton>(*second, "rbtn_firstcreate")->isChecked());
        QVERIFY(w<QWidget>(*second, "groupBox_install")->isVisible());
        QCOMPARE(w<QLineEdit>(*second, "lineEdit_info")->text(), QStringLiteral("K3514_NoFile"));
        QCOMPARE(w<QPlainTextEdit>(*second, "lineEdit_cetinfo")->toPlainText(), QStringLiteral("K3514_NoFile"));
    }

    void failedReads_data()
    {
        QTest::addColumn<int>("operationCall"); // 0: the service read fails; n: the n-th certificate read
        QTest::newRow("service") << 0;
        QTest::newRow("certificate state") << 1;
        QTest::newRow("request state") << 2;
    }
    void failedReads()
    {
        QFETCH(int, operationCall);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        Emu::Emulator &emu = Emu::Emulator::instance();
        if (operationCall == 0) {
            emu.failNext(ZR_CMD_GET_HTTPSCFG, ZR_ERR_TIMEOUT);
        } else {
            // Let the reads before it through by failing only the one wanted.
            Emu::CommandRow original;
            QVERIFY(Emu::findCommand(ZR_CMD_HTTPS_CERT, &original));
            auto calls = std::make_shared<int>(0);
            Emu::CommandRow row = original;
            row.handler = [original, calls, operationCall](Emu::CommandContext &ctx) {
                return ++*calls == operationCall ? int(ZR_ERR_FAILED) : original.handler(ctx);
            };
            Emu::addCommand(row);
        }
        auto page = device.load<httpCfg>();
        Emu::resetAddedCommands();
        for (const char *button : {"btn_install", "btn_download", "btn_delete"})
            QVERIFY2(!w<QPushButton>(*page, button)->isEnabled(), button);
        QCOMPARE(w<QPlainTextEdit>(*page, "lineEdit_cetinfo")->toPlainText(), QString());
        // Only a failed read of the service itself takes the rest of the page with it.
        const bool serviceRead = operationCall != 0;
        for (const char *widget : {"btn_save", "btn_createqreq", "rbtn_firstcreate"})
            QCOMPARE(w<QWidget>(*page, widget)->isEnabled(), serviceRead);
        if (!serviceRead)
            QCOMPARE(PageFixture::note(*page), QStringLiteral("K9111_LoadFailed"));
    }

    void savingTheServiceState_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("restartError");
        QTest::newRow("unchanged: no question, no restart") << false << 0 << 0;
        QTest::newRow("changed, Yes: written, then restarted") << true << int(INFRA::MessageBox::Yes) << 0;
        QTest::newRow("changed, No: nothing sent") << true << int(INFRA::MessageBox::No) << 0;
        QTest::newRow("changed, the restart fails") << true << int(INFRA::MessageBox::Yes) << int(ZR_ERR_TIMEOUT);
    }
    void savingTheServiceState()
    {
        QFETCH(bool, change);
        QFETCH(int, answer);
        QFETCH(int, restartError);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), httpsProfile(false, true)));
        auto page = device.load<httpCfg>();
        QSignalSpy reboots(page.get(), &CommonWidget::noteReboot);
        if (change)
            switchServiceOn(device, *page, answer);
        if (restartError)
            Emu::Emulator::instance().failNext(ZR_CMD_REBOOT, restartError);
        PageFixture::clearSent();
        PageFixture::save(*page);

        const bool yes = change && answer == INFRA::MessageBox::Yes;
        QCOMPARE(PageFixture::sent(ZR_CMD_SET_HTTPSCFG), change && !yes ? 0 : 1);
        QCOMPARE(PageFixture::sent(ZR_CMD_REBOOT), yes ? 1 : 0);
        QCOMPARE(device.stored<CZRHttpsCfg>(ZR_CMD_GET_HTTPSCFG).GetEnabled(), yes);
        QCOMPARE(reboots.count(), yes && !restartError ? 1 : 0);
        if (restartError)
            QCOMPARE(PageFixture::note(*page), QStringLiteral("K9901_SavedHttpsRestartFailed"));
        else if (!change)
            QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    }

    void certificateDialogChecks_data()
    {
        QTest::addColumn<bool>("selfSigned");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        QTest::addColumn<QString>("organization");
        QTest::newRow("two upper-case letters") << true << "CN" << "10.0.0.1" << "365" << "" << QString();
        QTest::newRow("lower case") << true << "cn" << "10.0.0.1" << "365" << "K6583_Country: K6593_IllegalCountryTip" << QString();
        QTest::newRow("three letters") << true << "USA" << "10.0.0.1" << "365" << "K6583_Country: K6593_IllegalCountryTip" << QString();
        QTest::newRow("letter outside A-Z") << true << QString::fromUtf8("DÄ") << "10.0.0.1" << "365"
                                            << "K6583_Country: K6593_IllegalCountryTip" << QString();
        QTest::newRow("no country") << true << "" << "10.0.0.1" << "365" << "K6583_Country: K6592_CannotBeEmpty" << QString();
        QTest::newRow("no domain") << true << "CN" << "" << "365" << "K6584_DomainNameIP: K6592_CannotBeEmpty" << QString();
        QTest::newRow("non-ASCII domain") << true << "CN" << QString::fromUtf8("kamera.bücher.de") << "365"
                                          << "K6584_DomainNameIP: K6591_MayNotContainChinese" << QString();
        QTest::newRow("65535 days") << true << "CN" << "10.0.0.1" << "65535" << "" << QString();
        QTest::newRow("65536 days") << true << "CN" << "10.0.0.1" << "65536"
                                    << "K6585_ValidityPeriod: K6595_ValidityReriodRange (1~65535)" << QString();
        QTest::newRow("0 days") << true << "CN" << "10.0.0.1" << "0"
                                << "K6585_ValidityPeriod: K6595_ValidityReriodRange (1~65535)" << QString();
        QTest::newRow("not digits") << true << "CN" << "10.0.0.1" << "-5" << "K6585_ValidityPeriod: K6594_IllegalValidityPeriodTip" << QString();
        QTest::newRow("no days") << true << "CN" << "10.0.0.1" << "" << "K6585_ValidityPeriod: K6592_CannotBeEmpty" << QString();
        QTest::newRow("a request has no validity") << false << "CN" << "10.0.0.1" << "" << "" << QString();
        // The device counts each subject text in UTF-8 bytes, 63 at most; the edits count characters.
        const QString tooLong = QStringLiteral("K6588_Organization: K9471_TooLongBytes %1").arg(CZRHttpsCtfInfo::MaxTextLength);
        QTest::newRow("63 ASCII letters") << true << "CN" << "10.0.0.1" << "365" << "" << QString(63, QLatin1Char('o'));
        QTest::newRow("31 two-byte letters") << true << "CN" << "10.0.0.1" << "365" << "" << QString(31, QChar(0xE9));
        QTest::newRow("32 two-byte letters") << true << "CN" << "10.0.0.1" << "365" << tooLong << QString(32, QChar(0xE9));
    }
    void certificateDialogChecks()
    {
        QFETCH(bool, selfSigned);
        QFETCH(QString, country);
        QFETCH(QString, domain);
        QFETCH(QString, days);
        QFETCH(QString, refusal);
        QFETCH(QString, organization);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<httpCfg>();
        w<QRadioButton>(*page, selfSigned ? "rbtn_createpricet" : "rbtn_firstcreate")->click();
        const QByteArray before = Emu::installedCertificate(device.key());
        MessageBoxResponder boxes;
        if (!refusal.isEmpty())
            boxes.expect(refusal, INFRA::MessageBox::Ok);
        DialogResponder dialogs;
        dialogs.expect<createCert>([&](createCert *d) {
            QCOMPARE(w<QLineEdit>(*d, "lineEdit_time")->isVisibleTo(d), selfSigned);
            QCOMPARE(w<QLineEdit>(*d, "lineEdit_pass")->echoMode(), QLineEdit::Password);
            Subject subject{country, domain, days};
            if (!organization.isEmpty())
                subject.organization = organization;
            fillAndConfirm(d, subject);
            // A refused field keeps the dialog open for a correction.
            QCOMPARE(d->isVisible(), !refusal.isEmpty());
            if (d->isVisible())
                QTest::mouseClick(w<QPushButton>(*d, "btn_cancle"), Qt::LeftButton);
        });
        PageFixture::clearSent();
        click(*page, "btn_createqreq");
        QCOMPARE(dialogs.pending(), 0);
        QCOMPARE(boxes.pending(), 0);
        if (!refusal.isEmpty()) {
            QCOMPARE(PageFixture::sent(ZR_CMD_HTTPS_CERT), 0);
            QCOMPARE(Emu::installedCertificate(device.key()), before);
        } else {
            QVERIFY(PageFixture::note(*page).endsWith(QStringLiteral("K6208_Status: K2354_Success")));
        }
    }

    void selfSignedCertificateReplacesTheInstalledOne()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<httpCfg>();
        const QByteArray before = Emu::installedCertificate(device.key());
        DialogResponder dialogs;
        dialogs.expect<createCert>([](createCert *d) { fillAndConfirm(d, {}); });
        click(*page, "btn_createqreq");
        QCOMPARE(PageFixture::note(*page),
                 QStringLiteral("K6579_Create K6573_PrivateCertificate K6208_Status: K2354_Success"));
        QVERIFY(Emu::installedCertificate(device.key()) != before);
        const QString facts = w<QPlainTextEdit>(*page, "lineEdit_cetinfo")->toPlainText();
        QVERIFY2(facts.contains(QStringLiteral("CN = cam.example.org")) && facts.contains(QStringLiteral("C = DE")), qPrintable(facts));
    }

    // Request, download it, have it signed, install the signed certificate; the request is used up.
    void requestToInstalledCertificate()
    {
        const QString foreignPath = m_dir.filePath(QStringLiteral("foreign.crt"));
        {
            PageFixture other;
            QVERIFY(other.open(QStringLiteral("dvr")));
            writeFile(foreignPath, Emu::installedCertificate(other.key()));
        }
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), httpsProfile(false, false)));
        auto page = device.load<httpCfg>();
        {
            DialogResponder dialogs;
            dialogs.expect<createCert>([](createCert *d) { fillAndConfirm(d, {}); });
            click(*page, "btn_createqreq");
        }
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6579_Create K6574_CertificateRequest K6208_Status: K2354_Success"));
        QVERIFY(w<QRadioButton>(*page, "rbtn_firstcreate")->isChecked());
        QVERIFY(w<QLineEdit>(*page, "lineEdit_info")->text().contains(QStringLiteral("CN = cam.example.org")));

        const QString requestPath = m_dir.filePath(QStringLiteral("request.csr"));
        PageFixture::answerFileDialog(requestPath);
        click(*page, "btn_downreq");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6403_OperationSuccess"));
        const QByteArray request = readFile(requestPath);
        QVERIFY(request.startsWith("-----BEGIN CERTIFICATE REQUEST-----"));

        // A certificate for another key is refused, and nothing changes. Backslashes of a typed
        // path become slashes.
        w<QLineEdit>(*page, "lineEdit_cetpath")->setText(QString(foreignPath).replace(QLatin1Char('/'), QLatin1Char('\\')));
        click(*page, "btn_install");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6404_OperationFail"));
        QVERIFY(Emu::installedCertificate(device.key()).isEmpty());

        const QByteArray signedCert = Emu::signRequest(request, 365);
        QVERIFY(!signedCert.isEmpty());
        const QString signedPath = m_dir.filePath(QStringLiteral("signed.crt"));
        writeFile(signedPath, signedCert);
        w<QLineEdit>(*page, "lineEdit_cetpath")->setText(signedPath);
        click(*page, "btn_install");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6580_Install K6572_Certificate K6208_Status: K2354_Success"));
        QCOMPARE(Emu::installedCertificate(device.key()), signedCert);
        QVERIFY(w<QPlainTextEdit>(*page, "lineEdit_cetinfo")->toPlainText().contains(QStringLiteral("Emulated Authority")));
        w<QRadioButton>(*page, "rbtn_firstcreate")->click();
        QCOMPARE(w<QLineEdit>(*page, "lineEdit_info")->text(), QStringLiteral("K3514_NoFile"));
    }

    void installWithoutAnInstalledStateFails()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), httpsProfile(false, false)));
        auto page = device.load<httpCfg>();
        // The device takes the file but still reports no certificate afterwards.
        Emu::CommandRow original;
        QVERIFY(Emu::findCommand(ZR_CMD_HTTPS_CERT, &original));
        Emu::CommandRow row = original;
        row.handler = [](Emu::CommandContext &ctx) {
            auto *record = static_cast<Ctf *>(ctx.out);
            record->SetState(0);
            return int(ZR_OK);
        };
        Emu::addCommand(row);
        w<QLineEdit>(*page, "lineEdit_cetpath")->setText(m_dir.filePath(QStringLiteral("any.crt")));
        click(*page, "btn_install");
        Emu::resetAddedCommands();
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6580_Install K6572_Certificate K6208_Status: K2356_Fail"));

        // An empty path sends nothing.
        PageFixture::clearSent();
        w<QLineEdit>(*page, "lineEdit_cetpath")->clear();
        click(*page, "btn_install");
        QCOMPARE(PageFixture::sent(ZR_CMD_HTTPS_CERT), 0);
    }

    void deletingTheRequest()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), httpsProfile(false, false)));
        auto page = device.load<httpCfg>();
        click(*page, "btn_delreq"); // there is none
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6404_OperationFail"));
        {
            DialogResponder dialogs;
            dialogs.expect<createCert>([](createCert *d) { fillAndConfirm(d, {}); });
            click(*page, "btn_createqreq");
        }
        QVERIFY(w<QLineEdit>(*page, "lineEdit_info")->text() != QStringLiteral("K3514_NoFile"));
        click(*page, "btn_delreq");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6403_OperationSuccess"));
        QCOMPARE(w<QLineEdit>(*page, "lineEdit_info")->text(), QStringLiteral("K3514_NoFile"));
        Ctf state;
        state.SetOperation(Ctf::ReadRequest);
        QCOMPARE(ZRDeviceIoControl(device.handle(), ZR_CMD_HTTPS_CERT, nullptr, &state, 5000), int(ZR_OK));
        QCOMPARE(state.GetRequestState(), 0);
    }

    void deletingTheCertificate_data()
    {
        QTest::addColumn<bool>("serviceOn");
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("failing"); // the command that fails, 0 for none
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("storedOn");
        QTest::addColumn<bool>("restarted");
        QTest::addColumn<QString>("note");
        const int ok = INFRA::MessageBox::Ok;
        const QString success = QStringLiteral("K6403_OperationSuccess");
        const QString fail = QStringLiteral("K6404_OperationFail");
        QTest::newRow("service off, unchanged: deleted, no restart")
            << false << false << 0 << 0 << true << false << false << success;
        QTest::newRow("service on, unchanged: the device keeps it")
            << true << false << 0 << 0 << false << true << false << fail;
        QTest::newRow("switched off, Cancel: nothing") << true << true << int(INFRA::MessageBox::Cancel) << 0 << false
                                                       << true << false << QString();
        QTest::newRow("switched off, OK: stored, deleted, restarted")
            << true << true << ok << 0 << true << false << true << success;
        QTest::newRow("switched off, the state's write fails: nothing deleted")
            << true << true << ok << int(ZR_CMD_SET_HTTPSCFG) << false << true << false << fail;
        QTest::newRow("switched on: deleted, the device refuses the service without it")
            << false << true << ok << 0 << true << false << false << QStringLiteral("K9902_CertificateDeletedStateNotSaved");
    }
    void deletingTheCertificate()
    {
        QFETCH(bool, serviceOn);
        QFETCH(bool, change);
        QFETCH(int, answer);
        QFETCH(int, failing);
        QFETCH(bool, deleted);
        QFETCH(bool, storedOn);
        QFETCH(bool, restarted);
        QFETCH(QString, note);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), httpsProfile(serviceOn, true)));
        auto page = device.load<httpCfg>();
        QSignalSpy reboots(page.get(), &CommonWidget::noteReboot);
        if (change)
            switchServiceOn(device, *page, answer);
        if (failing)
            Emu::Emulator::instance().failNext(failing, ZR_ERR_FAILED);
        PageFixture::clearSent();
        click(*page, "btn_delete");

        QCOMPARE(Emu::installedCertificate(device.key()).isEmpty(), deleted);
        QCOMPARE(device.stored<CZRHttpsCfg>(ZR_CMD_GET_HTTPSCFG).GetEnabled(), storedOn);
        QCOMPARE(PageFixture::sent(ZR_CMD_REBOOT), restarted ? 1 : 0);
        QCOMPARE(reboots.count(), restarted ? 1 : 0);
        if (!note.isEmpty())
            QCOMPARE(PageFixture::note(*page), note);
    }

    // A restart that fails after the new state was stored with the deletion leaves the page
    // holding that state: a later save asks nothing and restarts nothing.
    void deletionWhoseRestartFailed()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), httpsProfile(true, true)));
        auto page = device.load<httpCfg>();
        switchServiceOn(device, *page, INFRA::MessageBox::Ok); // a click: here it switches off
        Emu::Emulator::instance().failNext(ZR_CMD_REBOOT, ZR_ERR_TIMEOUT);
        click(*page, "btn_delete");
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K9901_SavedHttpsRestartFailed"));
        QVERIFY(!device.stored<CZRHttpsCfg>(ZR_CMD_GET_HTTPSCFG).GetEnabled());
        QVERIFY(!w<QCheckBox>(*page, "cb_enable")->isChecked());
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(device.boxes().pending(), 0);
        QCOMPARE(PageFixture::sent(ZR_CMD_REBOOT), 0);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0646_SaveSuccess"));
    }

    // The device runs the service only with a certificate installed.
    void serviceNeedsACertificate()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), httpsProfile(false, false)));
        auto page = device.load<httpCfg>();
        switchServiceOn(device, *page, INFRA::MessageBox::Yes);
        PageFixture::clearSent();
        PageFixture::save(*page);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K0645_SaveFailed"));
        QVERIFY(!device.stored<CZRHttpsCfg>(ZR_CMD_GET_HTTPSCFG).GetEnabled());
        QCOMPARE(PageFixture::sent(ZR_CMD_REBOOT), 0);
    }

    void certificateUrl_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url");
        QTest::newRow("http with a port") << "http://admin:admin@192.168.1.64:8080/" << "http://192.168.1.64:8080/private?download=root";
        QTest::newRow("https") << "https://cam.example.org/" << "https://cam.example.org/private?download=root";
        QTest::newRow("credentials and parameters stay out") << "http://ad%40min:p%2Fw@10.0.0.5/authen=abc?x=1#f"
                                                             << "http://10.0.0.5/private?download=root";
        QTest::newRow("upper-case scheme") << "HTTP://10.0.0.5/" << "http://10.0.0.5/private?download=root";
        QTest::newRow("SDK login") << "emu://admin:admin@nvr/" << "";
        QTest::newRow("no host") << "http:///" << "";
        QTest::newRow("not an address") << "192.168.1.64" << "";
    }
    void certificateUrl()
    {
        QFETCH(QString, address);
        QFETCH(QString, url);
        QCOMPARE(httpCfg::certificateUrl(address).toString(), url);
    }

    void downloadOverTheWebInterface_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("certificate");
        QTest::newRow("complete") << int(Emu::WebFault::None) << true;
        QTest::newRow("cut short") << int(Emu::WebFault::CutShort) << true;
        QTest::newRow("oversized") << int(Emu::WebFault::Oversized) << true;
        QTest::newRow("no certificate") << int(Emu::WebFault::None) << false;
    }
    void downloadOverTheWebInterface()
    {
        QFETCH(int, fault);
        QFETCH(bool, certificate);
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr"), httpsProfile(true, certificate)));
        const quint16 port = Emu::webPort(device.key());
        QVERIFY(port);
        const QByteArray address = "http://admin:admin@127.0.0.1:" + QByteArray::number(port) + "/";
        // The web address is a login of its own to the same device.
        ZRHandle web = 0;
        CZRUrl url(address.constData());
        QCOMPARE(ZRDeviceOpen(&web, url, nullptr, nullptr), int(ZR_OK));
        ZRDeviceClose(web);

        auto page = device.load<httpCfg>();
        setLoginAddress(*page, address);
        Emu::setWebFault(device.key(), Emu::WebFault(fault));
        QSignalSpy finished(page.get(), &httpCfg::sigDownloadFinished);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("device.crt"));
        PageFixture::clearSent();
        PageFixture::answerFileDialog(path);
        click(*page, "btn_download");
        QVERIFY(finished.count() == 1 || finished.wait(10000));
        QCOMPARE(PageFixture::sent(ZR_CMD_HTTPS_CERT), 0);

        const bool ok = fault == int(Emu::WebFault::None) && certificate;
        QCOMPARE(PageFixture::note(*page), ok ? QStringLiteral("K6403_OperationSuccess") : QStringLiteral("K6404_OperationFail"));
        if (ok)
            QCOMPARE(readFile(path), Emu::installedCertificate(device.key()));
        // A failure leaves nothing in the folder, not even a part.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), ok ? QStringList{QStringLiteral("device.crt")} : QStringList());
        QVERIFY(w<QPushButton>(*page, "btn_download")->isEnabled());
    }

    void downloadThroughTheSdk()
    {
        PageFixture device;
        QVERIFY(device.open(QStringLiteral("nvr")));
        auto page = device.load<httpCfg>();
        QSignalSpy finished(page.get(), &httpCfg::sigDownloadFinished);
        const QString path = m_dir.filePath(QStringLiteral("sdk.crt"));
        PageFixture::answerFileDialog(path);
        click(*page, "btn_download");
        QCOMPARE(finished.count(), 1);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6403_OperationSuccess"));
        QCOMPARE(readFile(path), Emu::installedCertificate(device.key()));

        // A path longer than the device's field is refused, never cut.
        const QString deep = m_dir.filePath(QString(120, QLatin1Char('d')) + QLatin1Char('/') + QString(120, QLatin1Char('e')));
        QVERIFY(QDir().mkpath(deep));
        const QString longPath = deep + QStringLiteral("/installed.crt");
        PageFixture::clearSent();
        PageFixture::answerFileDialog(longPath);
        click(*page, "btn_download");
        QCOMPARE(PageFixture::sent(ZR_CMD_HTTPS_CERT), 0);
        QCOMPARE(PageFixture::note(*page), QStringLiteral("K6404_OperationFail"));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(tst_https)
#include "tst_https.moc"
