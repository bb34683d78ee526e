/*
 * Serves each emulated device's ONVIF Device and Media operations over HTTP on a loopback port and
 * writes the SOAP 1.2 envelopes by hand. startOnvifFace loads a profile, copies its accounts'
 * secrets into a process-wide device table and creates a QTcpServer inside a dedicated service
 * thread. serve then reads each connection until one complete POST arrives. answerRequest parses
 * the request and checks its UsernameToken against the stored secret, the device's clock skew and
 * the nonces already taken. It then opens an emulator session as that user, runs the operation and
 * closes the session again. The device table is shared between the server thread and the callers
 * of the exported functions, so each access to it takes the lock.
 */
#include "emulator/EmuOnvif.h"

#include "emulator/EmuAccounts.h"
#include "emulator/EmuProfile.h"
#include "emulator/EmuServiceThread.h"
#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRErrors.h"
#include "sdk/base/CZRUrl.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QQueue>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

// The face writes its SOAP 1.2 answers itself: KDSoap's server (1.9) answers every request in a
// SOAP 1.1 envelope with SOAP 1.1 faults, which ONVIF clients refuse.
namespace Emu {

namespace {

const QString kSoapEnvelope = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
const QString kOnvifDevice = QStringLiteral("http://www.onvif.org/ver10/device/wsdl");
const QString kOnvifMedia = QStringLiteral("http://www.onvif.org/ver10/media/wsdl");
const QString kOnvifSchema = QStringLiteral("http://www.onvif.org/ver10/schema");
const QString kOnvifError = QStringLiteral("http://www.onvif.org/ver10/error");
const QString kWsse = QStringLiteral("http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd");
const QString kWsu = QStringLiteral("http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd");
const QString kDigestType = QStringLiteral("http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#PasswordDigest");
const QByteArray kDevicePath = QByteArrayLiteral("/onvif/device_service");
const QByteArray kMediaPath = QByteArrayLiteral("/onvif/media_service");

// Five minutes on either side of the device's clock, which is this machine's UTC time plus the
// device's skew.
constexpr qint64 kTokenWindowSecs = 300;
// Per device; once more nonces than this have been taken, the oldest is forgotten.
constexpr int kRememberedNonces = 4096;
// Limits on the decoded nonce and on every text taken from a request, so a large request cannot
// inflate the parsed fields.
constexpr int kMaxNonceBytes = 128;
constexpr int kMaxTokenText = 256;
// The head must end within 8 KiB, and the body may hold at most 64 KiB.
constexpr int kMaxRequestHead = 8 * 1024;
constexpr int kMaxRequestBody = 64 * 1024;
// After this, a connection that has not been answered is aborted.
constexpr int kRequestTimeoutMs = 10000;
// The longest wait for one emulator command made on behalf of an operation.
constexpr int kCommandTimeoutMs = 5000;
// Two profiles per channel, so at most 32 channels are listed.
constexpr int kMaxFaceProfiles = 64;

// What the face keeps per device: the accounts' secrets (an ONVIF device checks the digest
// against the password itself), its clock skew and the nonces it has taken.
struct OnvifDevice
{
    // Account name to password, filled when the face starts; the digest check needs the plain
    // password.
    QHash<QString, QString> secrets;
    // Added to the current UTC time, both for the token window and for GetSystemDateAndTime.
    qint64 skewSecs = 0;
    // The set answers "seen before?", and the queue gives the eviction order; entries are added to
    // and removed from both together.
    QSet<QByteArray> nonces;
    QQueue<QByteArray> nonceOrder;
    // Stays 0 until the server listens; a nonzero port marks the face as started.
    quint16 port = 0;
};

struct OnvifFaces
{
    QMutex lock;
    ServiceThread thread{QStringLiteral("emulated ONVIF face")}; // its context parents the servers
    QHash<QString, QTcpServer *> servers;   // touched in `thread` only
    QHash<QString, OnvifDevice> devices;    // under `lock`
};

// A function-local static, built on first use and shared by every face in the process.
OnvifFaces &onvifFaces()
{
    static OnvifFaces faces;
    return faces;
}

// One element of an answer.
struct Node
{
    QString ns, name, text;
    QVector<QPair<QString, QString>> attributes;
    QVector<Node> children;

    Node(const QString &n, const QString &local, const QString &value = QString()) : ns(n), name(local), text(value) {}
    // Returns the parent, so children can be chained onto one node.
    Node &add(const Node &child)
    {
        children.append(child);
        return *this;
    }
};

// An element in the ONVIF schema namespace, which envelope gives the prefix "tt".
Node tt(const QString &name, const QString &value = QString())
{
    return Node(kOnvifSchema, name, value);
}

// Writes the element's attributes first, then its text (if any), then its children, recursively.
void writeNode(QXmlStreamWriter &w, const Node &n)
{
    w.writeStartElement(n.ns, n.name);
    for (const auto &a : n.attributes)
        w.writeAttribute(a.first, a.second);
    if (!n.text.isEmpty())
        w.writeCharacters(n.text);
    for (const Node &c : n.children)
        writeNode(w, c);
    w.writeEndElement();
}

QByteArray envelope(const Node &body)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // The prefixes are declared on the root so every nested element uses them, and so fault values
    // such as "ter:NotAuthorized" resolve as QNames.
    w.writeNamespace(kSoapEnvelope, QStringLiteral("env"));
    w.writeNamespace(kOnvifDevice, QStringLiteral("tds"));
    w.writeNamespace(kOnvifMedia, QStringLiteral("trt"));
    w.writeNamespace(kOnvifSchema, QStringLiteral("tt"));
    w.writeNamespace(kOnvifError, QStringLiteral("ter"));
    w.writeStartElement(kSoapEnvelope, QStringLiteral("Envelope"));
    w.writeStartElement(kSoapEnvelope, QStringLiteral("Body"));
    writeNode(w, body);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// A SOAP 1.2 fault: code "env:Sender" or "env:Receiver" (or "env:VersionMismatch"), the ONVIF
// subcode ("ter:NotAuthorized", "ter:ActionNotSupported", ...) and the reason.
Node fault(const QString &code, const QString &subcode, const QString &reason)
{
    Node codeNode(kSoapEnvelope, QStringLiteral("Code"));
    codeNode.add(Node(kSoapEnvelope, QStringLiteral("Value"), code));
    // VersionMismatch faults are built with no subcode, so the Subcode element is left out for
    // them.
    if (!subcode.isEmpty())
        codeNode.add(Node(kSoapEnvelope, QStringLiteral("Subcode")).add(Node(kSoapEnvelope, QStringLiteral("Value"), subcode)));
    Node text(kSoapEnvelope, QStringLiteral("Text"), reason);
    text.attributes.append({QStringLiteral("xml:lang"), QStringLiteral("en")});
    return Node(kSoapEnvelope, QStringLiteral("Fault")).add(codeNode).add(Node(kSoapEnvelope, QStringLiteral("Reason")).add(text));
}

Node notAuthorized()
{
    return fault(QStringLiteral("env:Sender"), QStringLiteral("ter:NotAuthorized"), QStringLiteral("Sender not authorized"));
}

// What a request carries: the operation (first element of the body) and the UsernameToken.
struct Request
{
    bool soap12 = false;
    QString ns, op;
    QString user, password, passwordType, nonce, created;
};

// Tracks the open elements by local name: path[0] is Envelope, the operation is the first element
// at depth 2 under Body, and token fields sit at depth 4 under Security/UsernameToken. The name of
// the header element is not checked.
bool readRequest(const QByteArray &body, Request *r)
{
    QXmlStreamReader x(body);
    QStringList path;
    while (!x.atEnd()) {
        const auto token = x.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = x.name().toString();
            const QString ns = x.namespaceUri().toString();
            if (path.isEmpty()) {
                if (name != QLatin1String("Envelope"))
                    return false;
                // A SOAP 1.1 envelope still parses; answerRequest rejects it later with a
                // VersionMismatch fault.
                r->soap12 = ns == kSoapEnvelope;
            } else if (path.size() == 2 && path.at(1) == QLatin1String("Body") && r->op.isEmpty()) {
                r->op = name.left(kMaxTokenText);
                r->ns = ns.left(kMaxTokenText);
            } else if (path.size() == 4 && path.at(2) == QLatin1String("Security") && path.at(3) == QLatin1String("UsernameToken")) {
                QString *field = name == QLatin1String("Username") && ns == kWsse ? &r->user
                    : name == QLatin1String("Password") && ns == kWsse             ? &r->password
                    : name == QLatin1String("Nonce") && ns == kWsse                ? &r->nonce
                    : name == QLatin1String("Created") && ns == kWsu               ? &r->created
                                                                                   : nullptr;
                // The Type attribute is read here, before readElementText moves the reader past
                // the start element.
                if (field == &r->password)
                    r->passwordType = x.attributes().value(QStringLiteral("Type")).toString().left(kMaxTokenText);
                if (field) {
                    *field = x.readElementText(QXmlStreamReader::SkipChildElements).left(kMaxTokenText);
                    continue;
                }
            }
            path.append(name);
        } else if (token == QXmlStreamReader::EndElement) {
            if (!path.isEmpty())
                path.removeLast();
        }
    }
    // Fails on any XML error, and also when the body held no operation element.
    return !x.hasError() && !r->op.isEmpty();
}

// Empty when the token lets the caller in; the caller's password then in *password.
bool tokenAccepted(const QString &profile, const Request &r, QString *password)
{
    // The nonce is compared as decoded bytes, but the digest uses the Created text exactly as the
    // client sent it.
    const QByteArray nonce = QByteArray::fromBase64(r.nonce.toLatin1());
    const QDateTime when = QDateTime::fromString(r.created, Qt::ISODateWithMs);
    // Every field must be present and non-empty, and only the PasswordDigest type is accepted.
    if (r.user.isEmpty() || r.password.isEmpty() || nonce.isEmpty() || nonce.size() > kMaxNonceBytes
        || !when.isValid() || r.passwordType != kDigestType)
        return false;
    OnvifFaces &faces = onvifFaces();
    QMutexLocker lock(&faces.lock);
    auto it = faces.devices.find(profile);
    if (it == faces.devices.end() || !it->secrets.contains(r.user))
        return false;
    const QDateTime now = QDateTime::currentDateTimeUtc().addSecs(it->skewSecs);
    // Example: with a skew of 600 s and a token created at this machine's current time, the two
    // times are 600 s apart, so the token is refused.
    if (qAbs(now.secsTo(when)) > kTokenWindowSecs)
        return false;
    // The digest is computed from the stored secret and compared with the sent Base64 text byte
    // for byte.
    if (onvifPasswordDigest(nonce, r.created, it->secrets.value(r.user)) != r.password.toLatin1())
        return false;
    // A nonce is recorded only after the digest has matched, so a failed attempt does not use up
    // that nonce.
    if (it->nonces.contains(nonce))
        return false;
    it->nonces.insert(nonce);
    it->nonceOrder.enqueue(nonce);
    while (it->nonceOrder.size() > kRememberedNonces)
        it->nonces.remove(it->nonceOrder.dequeue());
    *password = it->secrets.value(r.user);
    return true;
}

// Service addresses always point at the loopback host; only the port and path vary.
QString serviceAddress(quint16 port, const QByteArray &path)
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QString::fromLatin1(path));
}

// Needs no token. For a profile without an entry, value() gives a skew of 0.
Node systemDateAndTime(const QString &profile)
{
    qint64 skew = 0;
    {
        OnvifFaces &faces = onvifFaces();
        QMutexLocker lock(&faces.lock);
        skew = faces.devices.value(profile).skewSecs;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc().addSecs(skew);
    Node utc = tt(QStringLiteral("UTCDateTime"));
    utc.add(tt(QStringLiteral("Time"))
                .add(tt(QStringLiteral("Hour"), QString::number(now.time().hour())))
                .add(tt(QStringLiteral("Minute"), QString::number(now.time().minute())))
                .add(tt(QStringLiteral("Second"), QString::number(now.time().second()))));
    utc.add(tt(QStringLiteral("Date"))
                .add(tt(QStringLiteral("Year"), QString::number(now.date().year())))
                .add(tt(QStringLiteral("Month"), QString::number(now.date().month())))
                .add(tt(QStringLiteral("Day"), QString::number(now.date().day()))));
    Node info(kOnvifDevice, QStringLiteral("SystemDateAndTime"));
    info.add(tt(QStringLiteral("DateTimeType"), QStringLiteral("Manual")))
        .add(tt(QStringLiteral("DaylightSavings"), QStringLiteral("false")))
        .add(tt(QStringLiteral("TimeZone")).add(tt(QStringLiteral("TZ"), QStringLiteral("UTC0"))))
        .add(utc);
    return Node(kOnvifDevice, QStringLiteral("GetSystemDateAndTimeResponse")).add(info);
}

// The ONVIF level of an account: whoever may change accounts administers the device; an account
// with other rights operates it; one without rights only looks.
QString userLevel(const CZRUserInfo &user)
{
    // Holding AccountRight outranks every other right.
    if (user.FindRight(AccountRight))
        return QStringLiteral("Administrator");
    return user.GetRightCount() > 0 ? QStringLiteral("Operator") : QStringLiteral("User");
}

int readObject(ZRHandle session, int code, IZRConfig *out)
{
    // A device-level query with channel -1 that fills `out` and waits at most kCommandTimeoutMs.
    return Emulator::instance().ioControl(session, Emulator::HandleKind::Device, code, -1, nullptr, out, kCommandTimeoutMs);
}

// The answer of an authenticated operation, from a session on the emulated device.
int runOperation(const Request &r, ZRHandle session, quint16 port, Node *answer)
{
    const QString op = r.op;
    if (r.ns == kOnvifDevice && op == QLatin1String("GetDeviceInformation")) {
        CZRDeviceInfo info;
        const int rc = readObject(session, ZR_CMD_GET_DEVICEINFO, &info);
        if (rc == ZR_OK) {
            answer->add(Node(kOnvifDevice, QStringLiteral("Manufacturer"), QStringLiteral("Emulated")))
                .add(Node(kOnvifDevice, QStringLiteral("Model"), info.GetModel()))
                .add(Node(kOnvifDevice, QStringLiteral("FirmwareVersion"), info.GetFirmwareVersion()))
                .add(Node(kOnvifDevice, QStringLiteral("SerialNumber"), info.GetSerial()))
                .add(Node(kOnvifDevice, QStringLiteral("HardwareId"), QString::number(info.GetDeviceType())));
        }
        return rc;
    }
    if (r.ns == kOnvifDevice && op == QLatin1String("GetServices")) {
        // Both services share the port and differ only in their path.
        for (const auto &s : {qMakePair(kOnvifDevice, kDevicePath), qMakePair(kOnvifMedia, kMediaPath)}) {
            answer->add(Node(kOnvifDevice, QStringLiteral("Service"))
                            .add(Node(kOnvifDevice, QStringLiteral("Namespace"), s.first))
                            .add(Node(kOnvifDevice, QStringLiteral("XAddr"), serviceAddress(port, s.second)))
                            .add(Node(kOnvifDevice, QStringLiteral("Version"))
                                     .add(tt(QStringLiteral("Major"), QStringLiteral("2")))
                                     .add(tt(QStringLiteral("Minor"), QStringLiteral("60")))));
        }
        return ZR_OK;
    }
    if (r.ns == kOnvifDevice && op == QLatin1String("GetCapabilities")) {
        answer->add(Node(kOnvifDevice, QStringLiteral("Capabilities"))
                        .add(tt(QStringLiteral("Device")).add(tt(QStringLiteral("XAddr"), serviceAddress(port, kDevicePath))))
                        .add(tt(QStringLiteral("Media")).add(tt(QStringLiteral("XAddr"), serviceAddress(port, kMediaPath)))));
        return ZR_OK;
    }
    if (r.ns == kOnvifDevice && op == QLatin1String("GetUsers")) {
        CZRUserAccount accounts;
        const int rc = readObject(session, ZR_CMD_GET_USERACCOUNT, &accounts);
        // Stops at the first failed read; null user entries are skipped.
        for (int i = 0; rc == ZR_OK && i < accounts.GetUserCount(); ++i) {
            if (const CZRUserInfo *u = accounts.GetUser(i)) {
                answer->add(Node(kOnvifDevice, QStringLiteral("User"))
                                .add(tt(QStringLiteral("Username"), u->GetName()))
                                .add(tt(QStringLiteral("UserLevel"), userLevel(*u))));
            }
        }
        return rc;
    }
    if (r.ns == kOnvifMedia && op == QLatin1String("GetProfiles")) {
        CZRDeviceInfo info;
        const int rc = readObject(session, ZR_CMD_GET_DEVICEINFO, &info);
        // The channel count is clamped to 0..32. Example: 40 channels give 32 channels, so 64
        // profiles with tokens from profile_1_0 to profile_32_1.
        const int channels = rc == ZR_OK ? qBound(0, info.GetChannelCount(), kMaxFaceProfiles / 2) : 0;
        for (int ch = 1; ch <= channels; ++ch) {
            for (int stream = 0; stream < 2; ++stream) {
                Node p(kOnvifMedia, QStringLiteral("Profiles"));
                p.attributes.append({QStringLiteral("token"), QStringLiteral("profile_%1_%2").arg(ch).arg(stream)});
                p.attributes.append({QStringLiteral("fixed"), QStringLiteral("true")});
                p.add(tt(QStringLiteral("Name"), QStringLiteral("Channel%1Stream%2").arg(ch).arg(stream)));
                answer->add(p);
            }
        }
        return rc;
    }
    return ZR_ERR_NOT_SUPPORTED;
}

// The answer body and HTTP status of one request.
QPair<QByteArray, Node> answerRequest(const QString &profile, quint16 port, const QByteArray &path, const QByteArray &body)
{
    Request r;
    if (!readRequest(body, &r))
        return {"400 Bad Request", fault(QStringLiteral("env:Sender"), QStringLiteral("ter:WellFormed"), QStringLiteral("Malformed request"))};
    if (!r.soap12)
        return {"500 Internal Server Error", fault(QStringLiteral("env:VersionMismatch"), QString(), QStringLiteral("SOAP 1.2 only"))};
    // A Media operation posted to the device path, or the reverse, counts as unsupported.
    const bool known = (path == kDevicePath && r.ns == kOnvifDevice) || (path == kMediaPath && r.ns == kOnvifMedia);
    if (!known)
        return {"400 Bad Request", fault(QStringLiteral("env:Receiver"), QStringLiteral("ter:ActionNotSupported"), QStringLiteral("Action not supported"))};
    if (r.op == QLatin1String("GetSystemDateAndTime"))
        return {"200 OK", systemDateAndTime(profile)};
    QString password;
    if (!tokenAccepted(profile, r, &password))
        return {"400 Bad Request", notAuthorized()};
    ZRHandle session = 0;
    // The user and password are percent-encoded so that characters such as ':', '@' or '/' cannot
    // break the emu URL.
    const QString address = QStringLiteral("emu://%1:%2@%3/")
                                .arg(QString::fromLatin1(QUrl::toPercentEncoding(r.user)),
                                     QString::fromLatin1(QUrl::toPercentEncoding(password)), profile);
    const int opened = Emulator::instance().open(&session, CZRUrl(address));
    // A login the emulator refuses gets the same fault as a bad token.
    if (opened == ZR_ERR_AUTH)
        return {"400 Bad Request", notAuthorized()};
    if (opened != ZR_OK || !session)
        return {"500 Internal Server Error", fault(QStringLiteral("env:Receiver"), QString(), QStringLiteral("Device not available"))};
    // Example: GetUsers in the device namespace is answered with tds:GetUsersResponse.
    Node answer(r.ns, r.op + QStringLiteral("Response"));
    const int rc = runOperation(r, session, port, &answer);
    // Once the open has succeeded, the session is closed before the result is mapped, whatever
    // that result is.
    Emulator::instance().close(session, Emulator::HandleKind::Device);
    if (rc == ZR_OK)
        return {"200 OK", answer};
    if (rc == ZR_ERR_NOT_SUPPORTED)
        return {"400 Bad Request", fault(QStringLiteral("env:Receiver"), QStringLiteral("ter:ActionNotSupported"), QStringLiteral("Action not supported"))};
    if (rc == ZR_ERR_NO_RIGHT)
        return {"400 Bad Request", notAuthorized()};
    return {"500 Internal Server Error", fault(QStringLiteral("env:Receiver"), QString(), QStringLiteral("Device error %1").arg(QLatin1String(ZRErrorName(rc))))};
}

void reply(QTcpSocket *socket, const QByteArray &status, const QByteArray &body)
{
    // Each connection gets exactly one response, and the Content-Length is taken from the
    // serialized body.
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/soap+xml; charset=utf-8\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

void serve(QTcpSocket *socket, const QString &profile, quint16 port)
{
    // The socket deletes itself once the disconnect after the reply, or an abort, completes.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // A client that never finishes its request is dropped.
    QTimer::singleShot(kRequestTimeoutMs, socket, [socket] { socket->abort(); });
    // One request a connection: what arrived so far, and whether it was answered.
    auto data = std::make_shared<QByteArray>();
    // Both pieces of state are held in shared pointers so that every readyRead call of this
    // connection sees the same buffer and flag.
    auto answered = std::make_shared<bool>(false);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, profile, port, data, answered] {
        if (*answered) {
            // Input arriving after the answer is drained and ignored.
            socket->readAll();
            return;
        }
        *data += socket->read(kMaxRequestHead + kMaxRequestBody + 1 - data->size());
        const int headEnd = data->indexOf("\r\n\r\n");
        // 413 when no blank line has appeared within 8 KiB, or when more than head plus body limit
        // has arrived.
        if ((headEnd < 0 && data->size() > kMaxRequestHead) || data->size() > kMaxRequestHead + kMaxRequestBody) {
            *answered = true;
            reply(socket, "413 Payload Too Large", QByteArray());
            return;
        }
        if (headEnd < 0)
            return;
        // Header lines are split on '\n'; trimming the request line removes the '\r' before it is
        // split into method, target and version.
        const QList<QByteArray> lines = data->left(headEnd).split('\n');
        const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
        qint64 length = -1;
        for (const QByteArray &line : lines) {
            // The header name is matched case-insensitively, and 15 is the length of
            // "content-length:". If the header appears more than once, the last value wins.
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        // Only POST with a Content-Length is served; a missing length stays -1 and gets 400.
        if (request.size() != 3 || request.at(0) != "POST" || length < 0 || length > kMaxRequestBody) {
            *answered = true;
            reply(socket, length > kMaxRequestBody ? "413 Payload Too Large" : "400 Bad Request", QByteArray());
            return;
        }
        // Waits until the whole body has arrived; the 4 skips the blank line's "\r\n\r\n".
        if (data->size() - headEnd - 4 < length)
            return;
        *answered = true;
        // The request target is compared exactly with the service paths, so any query string makes
        // it unknown.
        const auto answer = answerRequest(profile, port, request.at(1), data->mid(headEnd + 4, int(length)));
        reply(socket, answer.first, envelope(answer.second));
    });
}

} // namespace

QByteArray onvifPasswordDigest(const QByteArray &nonce, const QString &created, const QString &password)
{
    // The nonce's raw bytes come first, then the Created text and the password, each in UTF-8.
    return QCryptographicHash::hash(nonce + created.toUtf8() + password.toUtf8(), QCryptographicHash::Sha1).toBase64();
}

quint16 startOnvifFace(const QString &profileName, QString *error, quint16 wantedPort)
{
    Profile profile;
    QString why;
    if (!loadProfile(profileName, &profile, &why)) {
        if (error)
            *error = why;
        return 0;
    }
    OnvifFaces &faces = onvifFaces();
    {
        QMutexLocker lock(&faces.lock);
        const auto it = faces.devices.constFind(profileName);
        // A face that is already started returns its port without reloading the profile's
        // accounts.
        if (it != faces.devices.constEnd() && it->port)
            return it->port;
        // The entry exists with port 0 while the server is created, so the face does not count as
        // started yet.
        OnvifDevice &d = faces.devices[profileName];
        for (const Account &a : profile.accounts)
            d.secrets.insert(a.name, a.password);
    }
    quint16 port = 0;
    // `port` is captured by reference and read after run returns; it stays 0 if listening failed.
    onvifFaces().thread.run([&](QObject *context) {
        auto *server = new QTcpServer(context);
        // A wanted port of 0 lets the system choose; the server is always bound to the loopback
        // address.
        if (!server->listen(QHostAddress::LocalHost, wantedPort)) {
            delete server;
            return;
        }
        const quint16 bound = server->serverPort();
        // The port actually bound is captured, so the XAddr values name the real port.
        QObject::connect(server, &QTcpServer::newConnection, server, [server, profileName, bound] {
            while (QTcpSocket *socket = server->nextPendingConnection())
                serve(socket, profileName, bound);
        });
        onvifFaces().servers.insert(profileName, server);
        port = bound;
    });
    QMutexLocker lock(&faces.lock);
    if (!port) {
        // The half-made entry is removed so that a later call can try again.
        faces.devices.remove(profileName);
        if (error)
            *error = wantedPort ? QStringLiteral("port %1 is taken").arg(wantedPort) : QStringLiteral("no local port is free");
        return 0;
    }
    faces.devices[profileName].port = port;
    return port;
}

void stopOnvifFaces()
{
    OnvifFaces &faces = onvifFaces();
    // Nothing was ever started if the service thread is not running.
    if (!faces.thread.isRunning())
        return;
    {
        QMutexLocker lock(&faces.lock);
        // The table is cleared first, so token checks that are still in progress find no device
        // and refuse.
        faces.devices.clear();
    }
    // The servers were created in the service thread, so they are deleted there too.
    onvifFaces().thread.run([](QObject *) {
        qDeleteAll(onvifFaces().servers);
        onvifFaces().servers.clear();
    });
}

void setOnvifClockSkew(const QString &profile, qint64 seconds)
{
    OnvifFaces &faces = onvifFaces();
    QMutexLocker lock(&faces.lock);
    auto it = faces.devices.find(profile);
    // Skews for profiles without a face are ignored.
    if (it != faces.devices.end())
        it->skewSecs = seconds;
}

} // namespace Emu
