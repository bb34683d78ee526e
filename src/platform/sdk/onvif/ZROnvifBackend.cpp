// The ONVIF client backend: "onvif://USER:PASSWORD@HOST[:PORT]/" (HTTP, port 80 by default) and
// "onvifs://..." (HTTPS, port 443), SOAP 1.2 through KDSoap's message interface.
//
// So far it logs in and reads the device information; every other command answers
// ZR_ERR_NOT_SUPPORTED, as do CGI, face-search and stream sessions.
#include "sdk/ZRBackend.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/base/CZRUrl.h"
#include "sdk/config/CZRDeviceInfo.h"

#include <KDSoapClient/KDSoapAuthentication.h>
#include <KDSoapClient/KDSoapClientInterface.h>
#include <KDSoapClient/KDSoapMessage.h>
#include <KDSoapClient/KDSoapValue.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QThread>

#include <memory>

namespace {

const QString kOnvifDeviceService = QStringLiteral("http://www.onvif.org/ver10/device/wsdl");
constexpr int kOnvifOpenTimeoutMs = 5000;
constexpr int kOnvifMaxText = 256;
constexpr int kOnvifNonceBytes = 16;
// Far from the emulated device's handles (they count up from 0x5A0001).
constexpr ZRHandle kOnvifFirstHandle = 0x4F000001;

struct OnvifSession
{
    QString endpoint;
    QString user, password;
    qint64 clockOffsetSecs = 0; // the device's clock minus this machine's
};

struct OnvifAnswer
{
    int result = ZR_ERR_OFFLINE;
    KDSoapMessage message;
};

QString onvifText(const KDSoapValue &value)
{
    return value.value().toString().left(kOnvifMaxText);
}

// One SOAP call of the device service. It runs in a thread of its own, so the caller's event loop
// does not run meanwhile (KDSoap's synchronous call spins one); KDSoap's time-out bounds it.
OnvifAnswer onvifCall(const OnvifSession &s, const QString &operation, bool authenticated, int timeoutMs)
{
    OnvifAnswer answer;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QThread> worker(QThread::create([&] {
        KDSoapClientInterface client(s.endpoint, kOnvifDeviceService);
        client.setSoapVersion(KDSoapClientInterface::SOAP1_2);
        client.setTimeout(timeoutMs);
        if (authenticated) {
            KDSoapAuthentication auth;
            auth.setUser(s.user);
            auth.setPassword(s.password);
            auth.setUseWSUsernameToken(true);
            // KDSoap's own nonce is a short counter-like text: each call gets a random one.
            QByteArray nonce(kOnvifNonceBytes, '\0');
            QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(nonce.data()), kOnvifNonceBytes / 4);
            auth.setOverrideWSUsernameNonce(nonce);
            auth.setOverrideWSUsernameCreatedTime(QDateTime::currentDateTimeUtc().addSecs(s.clockOffsetSecs));
            client.setAuthentication(auth);
        }
        answer.message = client.call(operation, KDSoapMessage(), (kOnvifDeviceService + QLatin1Char('/') + operation).toLatin1());
    }));
    worker->start();
    worker->wait();
    if (!answer.message.isFault()) {
        answer.result = ZR_OK;
        return answer;
    }
    const QString fault = answer.message.faultAsString().left(kOnvifMaxText);
    if (fault.contains(QLatin1String("NotAuthorized")))
        answer.result = ZR_ERR_AUTH;
    else if (fault.contains(QLatin1String("ActionNotSupported")))
        answer.result = ZR_ERR_NOT_SUPPORTED;
    else if (fault.contains(QLatin1String("env:")))
        answer.result = ZR_ERR_FAILED; // the device answered with a fault of its own
    else
        // No answer at all; KDSoap's timer may end the call up to 5 % early.
        answer.result = clock.elapsed() >= timeoutMs - timeoutMs / 20 ? ZR_ERR_TIMEOUT : ZR_ERR_OFFLINE;
    return answer;
}

// The device's clock from GetSystemDateAndTime; invalid when the answer does not hold one.
QDateTime onvifDeviceTime(const KDSoapMessage &answer)
{
    const KDSoapValueList utc = answer.childValues().child(QStringLiteral("SystemDateAndTime")).childValues()
                                    .child(QStringLiteral("UTCDateTime")).childValues();
    const KDSoapValueList date = utc.child(QStringLiteral("Date")).childValues();
    const KDSoapValueList time = utc.child(QStringLiteral("Time")).childValues();
    const QDate day(date.child(QStringLiteral("Year")).value().toInt(), date.child(QStringLiteral("Month")).value().toInt(),
                    date.child(QStringLiteral("Day")).value().toInt());
    const QTime at(time.child(QStringLiteral("Hour")).value().toInt(), time.child(QStringLiteral("Minute")).value().toInt(),
                   time.child(QStringLiteral("Second")).value().toInt());
    return day.isValid() && at.isValid() ? QDateTime(day, at, Qt::UTC) : QDateTime();
}

class OnvifBackend final : public ZRBackend
{
public:
    bool owns(ZRHandle handle) const override
    {
        QMutexLocker lock(&m_lock);
        return handle >= kOnvifFirstHandle && handle < m_next;
    }

    int open(ZRHandle *handle, const CZRUrl &url, const QByteArray &) override
    {
        if (!handle)
            return ZR_ERR_BAD_ARGUMENT;
        *handle = 0;
        const QString host = url.GetHost().toQString();
        if (host.isEmpty() || url.GetUser().toQString().isEmpty())
            return ZR_ERR_NO_DEVICE;
        const bool secure = url.GetScheme().toQString() == QLatin1String("onvifs");
        const int port = url.GetPort() ? url.GetPort() : secure ? 443 : 80;
        OnvifSession session;
        session.endpoint = QStringLiteral("%1://%2:%3/onvif/device_service")
                               .arg(secure ? QStringLiteral("https") : QStringLiteral("http"), host)
                               .arg(port);
        session.user = url.GetUser().toQString();
        session.password = url.GetPassword().toQString();

        // The token's creation time must fall within the device's window: it is taken from the
        // device's clock, read before the first authenticated call.
        const OnvifAnswer clock = onvifCall(session, QStringLiteral("GetSystemDateAndTime"), false, kOnvifOpenTimeoutMs);
        if (clock.result != ZR_OK)
            return clock.result == ZR_ERR_FAILED ? ZR_ERR_NO_DEVICE : clock.result;
        const QDateTime deviceTime = onvifDeviceTime(clock.message);
        if (deviceTime.isValid())
            session.clockOffsetSecs = QDateTime::currentDateTimeUtc().secsTo(deviceTime);
        const OnvifAnswer login = onvifCall(session, QStringLiteral("GetDeviceInformation"), true, kOnvifOpenTimeoutMs);
        if (login.result != ZR_OK)
            return login.result;

        QMutexLocker lock(&m_lock);
        const ZRHandle h = m_next++;
        m_sessions.insert(h, session);
        *handle = h;
        return ZR_OK;
    }

    int openFromLoginRecord(Kind, ZRHandle *handle, const void *) override
    {
        if (handle)
            *handle = 0;
        return ZR_ERR_NOT_SUPPORTED;
    }

    int close(ZRHandle handle, Kind kind) override
    {
        QMutexLocker lock(&m_lock);
        return kind == Kind::Device && m_sessions.remove(handle) ? ZR_OK : ZR_ERR_BAD_HANDLE;
    }

    int ioControl(ZRHandle handle, Kind kind, int code, int, IZRConfig *in, IZRConfig *out, int timeoutMs) override
    {
        OnvifSession session;
        {
            QMutexLocker lock(&m_lock);
            if (kind != Kind::Device || !m_sessions.contains(handle))
                return ZR_ERR_BAD_HANDLE;
            session = m_sessions.value(handle);
        }
        if (code != ZR_CMD_GET_DEVICEINFO)
            return ZR_ERR_NOT_SUPPORTED;
        auto *info = dynamic_cast<CZRDeviceInfo *>(out);
        if (in || !info)
            return ZR_ERR_BAD_ARGUMENT;
        const OnvifAnswer answer = onvifCall(session, QStringLiteral("GetDeviceInformation"), true, qMax(1, timeoutMs));
        if (answer.result != ZR_OK)
            return answer.result;
        const KDSoapValueList &fields = answer.message.childValues();
        info->SetModelSerial(onvifText(fields.child(QStringLiteral("Model"))),
                             onvifText(fields.child(QStringLiteral("SerialNumber"))));
        info->SetFirmwareVersion(onvifText(fields.child(QStringLiteral("FirmwareVersion"))));
        return ZR_OK;
    }

    int ptzControl(ZRHandle handle, int, int, int, int, int, int) override
    {
        return owns(handle) ? ZR_ERR_NOT_SUPPORTED : ZR_ERR_BAD_HANDLE;
    }
    int streamOpen(const char *, const QByteArray &, ZRHandle *stream) override
    {
        if (stream)
            *stream = 0;
        return ZR_ERR_NOT_SUPPORTED;
    }
    int streamFrame(ZRHandle, QImage *) override { return ZR_ERR_BAD_HANDLE; }

private:
    mutable QMutex m_lock;
    QHash<ZRHandle, OnvifSession> m_sessions;
    ZRHandle m_next = kOnvifFirstHandle;
};

// Registered when the library loads, before any SDK call can run.
struct OnvifRegistration
{
    OnvifRegistration()
    {
        static OnvifBackend backend;
        ZRRegisterBackend({QStringLiteral("onvif"), QStringLiteral("onvifs")}, &backend);
    }
} const onvifRegistration;

} // namespace
