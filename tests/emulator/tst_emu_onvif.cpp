// The emulated device's ONVIF face, driven through the SOAP client library the ONVIF backend uses.
#include "emulator/EmuOnvif.h"
#include "emulator/EmuProfile.h"
#include "emulator/Emulator.h"

#include <KDSoapClient/KDSoapAuthentication.h>
#include <KDSoapClient/KDSoapClientInterface.h>
#include <KDSoapClient/KDSoapMessage.h>

#include <QHostAddress>
#include <QTcpSocket>
#include <QtTest>

namespace {

const QString kDeviceNs = QStringLiteral("http://www.onvif.org/ver10/device/wsdl");
const QString kMediaNs = QStringLiteral("http://www.onvif.org/ver10/media/wsdl");

KDSoapMessage call(quint16 port, const QString &service, const QString &ns, const QString &op, const QString &user,
                   const QString &password, const QByteArray &nonce = QByteArray(), qint64 createdOffsetSecs = 0)
{
    KDSoapClientInterface client(QStringLiteral("http://127.0.0.1:%1/onvif/%2").arg(port).arg(service), ns);
    client.setSoapVersion(KDSoapClientInterface::SOAP1_2);
    client.setTimeout(5000);
    if (!user.isEmpty()) {
        KDSoapAuthentication auth;
        auth.setUser(user);
        auth.setPassword(password);
        auth.setUseWSUsernameToken(true);
        auth.setOverrideWSUsernameNonce(nonce.isEmpty() ? QUuid::createUuid().toRfc4122() : nonce);
        auth.setOverrideWSUsernameCreatedTime(QDateTime::currentDateTimeUtc().addSecs(createdOffsetSecs));
        client.setAuthentication(auth);
    }
    return client.call(op, KDSoapMessage(), (ns + QLatin1Char('/') + op).toLatin1());
}

// A raw request, for what the client library never sends.
QByteArray rawPost(quint16 port, const QByteArray &body, qint64 announced)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000))
        return QByteArray();
    socket.write("POST /onvif/device_service HTTP/1.1\r\nHost: x\r\nContent-Type: application/soap+xml\r\nContent-Length: "
                 + QByteArray::number(announced) + "\r\n\r\n" + body);
    QByteArray answer;
    while (socket.waitForReadyRead(3000))
        answer += socket.readAll();
    return answer;
}

} // namespace

class TestEmuOnvif : public QObject
{
    Q_OBJECT

private:
    quint16 m_port = 0;

private slots:
    void initTestCase()
    {
        QString error;
        m_port = Emu::startOnvifFace(QStringLiteral("ipc"), &error);
        QVERIFY2(m_port != 0, qPrintable(error));
        QCOMPARE(Emu::startOnvifFace(QStringLiteral("ipc")), m_port);
        QCOMPARE(Emu::startOnvifFace(QStringLiteral("no-such-device"), &error), quint16(0));
        QVERIFY(!error.isEmpty());
    }
    void init()
    {
        Emu::Emulator::instance().resetAll();
        Emu::setOnvifClockSkew(QStringLiteral("ipc"), 0);
    }

    void answersFromTheEmulatedDevice()
    {
        const KDSoapMessage info = call(m_port, QStringLiteral("device_service"), kDeviceNs,
                                        QStringLiteral("GetDeviceInformation"), QStringLiteral("admin"), QStringLiteral("admin"));
        QVERIFY2(!info.isFault(), qPrintable(info.faultAsString()));
        Emu::Profile profile;
        QString error;
        QVERIFY(Emu::loadProfile(QStringLiteral("ipc"), &profile, &error));
        QCOMPARE(info.childValues().child(QStringLiteral("Model")).value().toString(), profile.model);
        QCOMPARE(info.childValues().child(QStringLiteral("SerialNumber")).value().toString(), profile.serial);

        const KDSoapMessage users = call(m_port, QStringLiteral("device_service"), kDeviceNs, QStringLiteral("GetUsers"),
                                         QStringLiteral("admin"), QStringLiteral("admin"));
        QVERIFY2(!users.isFault(), qPrintable(users.faultAsString()));
        QStringList levels;
        for (const KDSoapValue &u : users.childValues())
            levels << u.childValues().child(QStringLiteral("Username")).value().toString() + QLatin1Char('=')
                    + u.childValues().child(QStringLiteral("UserLevel")).value().toString();
        QVERIFY2(levels.contains(QStringLiteral("admin=Administrator")), qPrintable(levels.join(QLatin1Char(' '))));

        const KDSoapMessage profiles = call(m_port, QStringLiteral("media_service"), kMediaNs, QStringLiteral("GetProfiles"),
                                            QStringLiteral("admin"), QStringLiteral("admin"));
        QVERIFY2(!profiles.isFault(), qPrintable(profiles.faultAsString()));
        QVERIFY(profiles.childValues().size() >= 2);
    }

    void tokensAreChecked_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<qint64>("deviceSkew");
        QTest::addColumn<bool>("replay");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("good") << QStringLiteral("admin") << qint64(0) << false << true;
        QTest::newRow("wrong password") << QStringLiteral("admin1") << qint64(0) << false << false;
        QTest::newRow("device clock an hour ahead") << QStringLiteral("admin") << qint64(3600) << false << false;
        QTest::newRow("device clock four minutes behind") << QStringLiteral("admin") << qint64(-240) << false << true;
        QTest::newRow("replayed nonce") << QStringLiteral("admin") << qint64(0) << true << false;
    }
    void tokensAreChecked()
    {
        QFETCH(QString, password);
        QFETCH(qint64, deviceSkew);
        QFETCH(bool, replay);
        QFETCH(bool, accepted);
        Emu::setOnvifClockSkew(QStringLiteral("ipc"), deviceSkew);
        const QByteArray nonce = QUuid::createUuid().toRfc4122();
        if (replay) {
            QVERIFY(!call(m_port, QStringLiteral("device_service"), kDeviceNs, QStringLiteral("GetDeviceInformation"),
                          QStringLiteral("admin"), QStringLiteral("admin"), nonce)
                         .isFault());
        }
        const KDSoapMessage answer = call(m_port, QStringLiteral("device_service"), kDeviceNs,
                                          QStringLiteral("GetDeviceInformation"), QStringLiteral("admin"), password, nonce);
        QCOMPARE(!answer.isFault(), accepted);
        if (!accepted) {
            QVERIFY2(answer.faultAsString().contains(QLatin1String("ter:NotAuthorized")), qPrintable(answer.faultAsString()));
            QVERIFY(!answer.faultAsString().contains(password));
        }
    }

    void clockIsReadWithoutAToken()
    {
        Emu::setOnvifClockSkew(QStringLiteral("ipc"), 7200);
        const KDSoapMessage answer = call(m_port, QStringLiteral("device_service"), kDeviceNs,
                                          QStringLiteral("GetSystemDateAndTime"), QString(), QString());
        QVERIFY2(!answer.isFault(), qPrintable(answer.faultAsString()));
        const KDSoapValueList utc = answer.childValues().child(QStringLiteral("SystemDateAndTime")).childValues()
                                        .child(QStringLiteral("UTCDateTime")).childValues();
        const KDSoapValueList time = utc.child(QStringLiteral("Time")).childValues();
        const KDSoapValueList date = utc.child(QStringLiteral("Date")).childValues();
        const QDateTime reported(QDate(date.child(QStringLiteral("Year")).value().toInt(),
                                       date.child(QStringLiteral("Month")).value().toInt(),
                                       date.child(QStringLiteral("Day")).value().toInt()),
                                 QTime(time.child(QStringLiteral("Hour")).value().toInt(),
                                       time.child(QStringLiteral("Minute")).value().toInt(),
                                       time.child(QStringLiteral("Second")).value().toInt()),
                                 Qt::UTC);
        QVERIFY(qAbs(reported.secsTo(QDateTime::currentDateTimeUtc().addSecs(7200))) < 5);
        // Any other operation needs a token.
        QVERIFY(call(m_port, QStringLiteral("device_service"), kDeviceNs, QStringLiteral("GetUsers"), QString(), QString())
                    .isFault());
    }

    void unknownActionsAndHostileRequestsAreRefused()
    {
        const KDSoapMessage unknown = call(m_port, QStringLiteral("device_service"), kDeviceNs, QStringLiteral("SetNothing"),
                                           QStringLiteral("admin"), QStringLiteral("admin"));
        QVERIFY(unknown.faultAsString().contains(QLatin1String("ter:ActionNotSupported")));
        // A media operation at the device service's address is not the device service's.
        QVERIFY(call(m_port, QStringLiteral("device_service"), kMediaNs, QStringLiteral("GetProfiles"),
                     QStringLiteral("admin"), QStringLiteral("admin"))
                    .isFault());

        const QByteArray soap11 = "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
                                  "<GetUsers xmlns=\"http://www.onvif.org/ver10/device/wsdl\"/></e:Body></e:Envelope>";
        QVERIFY(rawPost(m_port, soap11, soap11.size()).contains("VersionMismatch"));
        QVERIFY(rawPost(m_port, "<broken", 7).startsWith("HTTP/1.1 400"));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(rawPost(m_port, QByteArray(100, 'x'), 50 * 1024 * 1024).startsWith("HTTP/1.1 413"));
        QVERIFY(clock.elapsed() < 3000);
    }
};

QTEST_GUILESS_MAIN(TestEmuOnvif)
#include "tst_emu_onvif.moc"
