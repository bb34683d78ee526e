/*
 * Emulates the device's HTTPS certificate and its web interface. Each device keeps an
 * HttpsCertStore, with a self-signed certificate by default, that httpsCertOperation changes
 * through create, delete, download and install operations; httpsDescribe turns it into the facts
 * shown in both the certificate record and the HTTPS settings. A service thread runs one local TCP
 * server per device that answers a single path with the installed certificate, optionally
 * distorted by a one-shot fault. signRequest acts as one process-wide authority that signs
 * requests taken from the devices.
 */
#include "emulator/EmuHttps.h"

#include "emulator/EmuNetwork.h"
#include "emulator/EmuServiceThread.h"
#include "emulator/Emulator.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRHttpsCfg.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace Emu {

namespace {

using Ctf = CZRHttpsCtfInfo;

// Far larger than any certificate file; a bigger file is not one.
constexpr qint64 kHttpsMaxCertFileBytes = 64 * 1024;
// A request head that grows past this without ending is answered by aborting the connection.
constexpr int kHttpsMaxRequestHead = 8 * 1024;
constexpr int kHttpsDeviceCertDays = 3650;
// Body size sent for the Oversized fault.
constexpr int kHttpsOversizedBytes = 4 * 1024 * 1024;

// --- OpenSSL objects, freed with their own functions ---------------------------------------------

struct HttpsSslFree
{
    // One overload per OpenSSL type, so each HttpsSsl<T> is freed with its matching function.
    void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); }
    void operator()(X509 *p) const { X509_free(p); }
    void operator()(X509_REQ *p) const { X509_REQ_free(p); }
    void operator()(X509_NAME *p) const { X509_NAME_free(p); }
    void operator()(BIO *p) const { BIO_free(p); }
};
template<class T> using HttpsSsl = std::unique_ptr<T, HttpsSslFree>;

// Copies the memory BIO's contents; an empty or failed BIO gives an empty array.
QByteArray httpsBioText(BIO *bio)
{
    char *data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return n > 0 ? QByteArray(data, int(n)) : QByteArray();
}

HttpsSsl<BIO> httpsReadBio(const QByteArray &data)
{
    // BIO_new_mem_buf reads `data` in place, so the array must outlive the returned BIO.
    return HttpsSsl<BIO>(BIO_new_mem_buf(data.constData(), data.size()));
}

QByteArray httpsPem(X509 *cert)
{
    HttpsSsl<BIO> bio(BIO_new(BIO_s_mem()));
    // Empty on failure.
    return bio && PEM_write_bio_X509(bio.get(), cert) ? httpsBioText(bio.get()) : QByteArray();
}

QByteArray httpsPem(X509_REQ *request)
{
    HttpsSsl<BIO> bio(BIO_new(BIO_s_mem()));
    return bio && PEM_write_bio_X509_REQ(bio.get(), request) ? httpsBioText(bio.get()) : QByteArray();
}

QByteArray httpsPem(EVP_PKEY *key)
{
    HttpsSsl<BIO> bio(BIO_new(BIO_s_mem()));
    // The key is written unencrypted; empty on failure.
    return bio && PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr)
        ? httpsBioText(bio.get())
        : QByteArray();
}

// PEM or DER.
HttpsSsl<X509> httpsReadCertificate(const QByteArray &data)
{
    if (data.isEmpty())
        return nullptr;
    HttpsSsl<BIO> bio = httpsReadBio(data);
    HttpsSsl<X509> cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
    if (!cert) {
        // A failed PEM read has already consumed the first BIO, so DER is tried on a fresh one.
        bio = httpsReadBio(data);
        cert.reset(d2i_X509_bio(bio.get(), nullptr));
    }
    return cert;
}

HttpsSsl<X509_REQ> httpsReadRequest(const QByteArray &pem)
{
    if (pem.isEmpty())
        return nullptr;
    HttpsSsl<BIO> bio = httpsReadBio(pem);
    return HttpsSsl<X509_REQ>(PEM_read_bio_X509_REQ(bio.get(), nullptr, nullptr, nullptr));
}

HttpsSsl<EVP_PKEY> httpsReadKey(const QByteArray &pem)
{
    if (pem.isEmpty())
        return nullptr;
    HttpsSsl<BIO> bio = httpsReadBio(pem);
    return HttpsSsl<EVP_PKEY>(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
}

HttpsSsl<EVP_PKEY> httpsNewKey()
{
    // A new P-256 EC key, null on failure.
    return HttpsSsl<EVP_PKEY>(EVP_EC_gen("P-256"));
}

QString httpsNameText(const X509_NAME *name)
{
    HttpsSsl<BIO> bio(BIO_new(BIO_s_mem()));
    // One-line form with UTF-8 left unescaped.
    if (!bio || X509_NAME_print_ex(bio.get(), name, 0, (XN_FLAG_ONELINE & ~ASN1_STRFLGS_ESC_MSB) | ASN1_STRFLGS_UTF8_CONVERT) < 0)
        return QString();
    return QString::fromUtf8(httpsBioText(bio.get()));
}

QString httpsTimeText(const ASN1_TIME *time)
{
    struct tm t = {};
    if (!time || ASN1_TIME_to_tm(time, &t) != 1)
        return QString();
    // The certificate time as UTC text; empty when the time is missing or cannot be parsed.
    const QDateTime at(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec), Qt::UTC);
    return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

bool httpsAddEntry(X509_NAME *name, const char *field, const QString &text)
{
    // An empty field is left out of the name and counts as success.
    if (text.isEmpty())
        return true;
    const QByteArray utf8 = text.toUtf8();
    return X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(utf8.constData()),
                                      utf8.size(), -1, 0)
        == 1;
}

HttpsSsl<X509_NAME> httpsSubject(const Ctf &record)
{
    // Entries in the order C, ST, L, O, OU, CN, emailAddress; if any entry fails the whole name is
    // null.
    HttpsSsl<X509_NAME> name(X509_NAME_new());
    const bool ok = name && httpsAddEntry(name.get(), "C", record.GetCountryAbbr())
        && httpsAddEntry(name.get(), "ST", record.GetProvince()) && httpsAddEntry(name.get(), "L", record.GetRegion())
        && httpsAddEntry(name.get(), "O", record.GetOrganization()) && httpsAddEntry(name.get(), "OU", record.GetCompany())
        && httpsAddEntry(name.get(), "CN", record.GetDomainName())
        && httpsAddEntry(name.get(), "emailAddress", record.GetEmail());
    return ok ? std::move(name) : nullptr;
}

HttpsSsl<X509> httpsSign(EVP_PKEY *subjectKey, const X509_NAME *subject, EVP_PKEY *signer, const X509_NAME *issuer, int days)
{
    HttpsSsl<X509> cert(X509_new());
    if (!cert)
        return nullptr;
    // A random serial in 1..0x7FFFFFFE. The certificate is valid from now for `days` days, and is
    // self-signed when the signer and issuer are the subject's own.
    const long serial = long(QRandomGenerator::global()->bounded(1, 0x7FFFFFFF));
    const bool ok = X509_set_version(cert.get(), 2) && ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial)
        && X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0)
        && X509_gmtime_adj(X509_getm_notAfter(cert.get()), long(days) * 24 * 3600)
        && X509_set_pubkey(cert.get(), subjectKey) && X509_set_subject_name(cert.get(), subject)
        && X509_set_issuer_name(cert.get(), issuer) && X509_sign(cert.get(), signer, EVP_sha256()) > 0;
    return ok ? std::move(cert) : nullptr;
}

// --- what the device keeps --------------------------------------------------------------------------

// The device's certificate, its request and their keys. The keys never leave the device.
class HttpsCertStore final : public ZRConfigValue<HttpsCertStore, ZR_CFG_EMU_CERT_STORE>
{
public:
    // PEM texts; an empty one means there is none.
    QByteArray certificate, certificateKey, request, requestKey;

    const char *GetTypeName() const override { return "HttpsCertStore"; }
    FieldList Fields() const override
    {
        return {{QStringLiteral("certificate"), certificate.isEmpty() ? QStringLiteral("none") : QStringLiteral("installed")},
                {QStringLiteral("request"), request.isEmpty() ? QStringLiteral("none") : QStringLiteral("present")}};
    }
};

QJsonObject httpsProfile(const Profile &p)
{
    return p.json.value(QStringLiteral("https")).toObject();
}

// With the profile's https.certificate false the device starts without a certificate. Otherwise it
// gets a self-signed certificate whose CN is the model name cut to MaxTextLength characters, or
// "device"; if generation fails, the store stays empty.
IZRConfig *defaultHttpsCertStore(const Profile &p, int)
{
    auto *store = new HttpsCertStore;
    if (!httpsProfile(p).value(QStringLiteral("certificate")).toBool(true))
        return store;
    Ctf subject;
    subject.SetDomainName(p.model.isEmpty() ? QStringLiteral("device") : p.model.left(Ctf::MaxTextLength));
    subject.SetOrganization(QStringLiteral("Emulated device"));
    HttpsSsl<EVP_PKEY> key = httpsNewKey();
    HttpsSsl<X509_NAME> name = httpsSubject(subject);
    HttpsSsl<X509> cert = key && name ? httpsSign(key.get(), name.get(), key.get(), name.get(), kHttpsDeviceCertDays) : nullptr;
    if (cert) {
        store->certificate = httpsPem(cert.get());
        store->certificateKey = httpsPem(key.get());
    }
    return store;
}

HttpsCertStore &httpsCertStore(Device &device)
{
    return static_cast<HttpsCertStore &>(device.object(ZR_CMD_HTTPS_CERT, 0, defaultHttpsCertStore));
}

IZRConfig *defaultHttpsCfg(const Profile &p, int)
{
    auto *cfg = new CZRHttpsCfg;
    // Disabled unless the profile says otherwise.
    cfg->SetEnabled(httpsProfile(p).value(QStringLiteral("enabled")).toBool(false));
    return cfg;
}

// State, owner, issuer and validity of the installed certificate; whether a request exists.
void httpsDescribe(const HttpsCertStore &store, Ctf *out)
{
    // Every fact is empty or 0 when its PEM is missing or cannot be read.
    const HttpsSsl<X509> cert = httpsReadCertificate(store.certificate);
    out->SetState(cert ? int(Ctf::StateInstalled) : 0);
    out->SetOwner(cert ? httpsNameText(X509_get_subject_name(cert.get())) : QString());
    out->SetIssuer(cert ? httpsNameText(X509_get_issuer_name(cert.get())) : QString());
    out->SetValidBegin(cert ? httpsTimeText(X509_get0_notBefore(cert.get())) : QString());
    out->SetValidEnd(cert ? httpsTimeText(X509_get0_notAfter(cert.get())) : QString());
    const HttpsSsl<X509_REQ> request = httpsReadRequest(store.request);
    out->SetRequestState(request ? int(Ctf::RequestPresent) : 0);
    out->SetRequestSubject(request ? httpsNameText(X509_REQ_get_subject_name(request.get())) : QString());
}

// The subject fields as the device checks them.
bool httpsSubjectValid(const Ctf &r, bool withDays)
{
    const QString country = r.GetCountryAbbr();
    // Two uppercase letters, held to ASCII: isUpper also accepts other uppercase letters, which
    // the `> 'Z'` tests exclude.
    if (country.size() != 2 || !country.at(0).isUpper() || !country.at(1).isUpper() || country.at(0).unicode() > 'Z'
        || country.at(1).unicode() > 'Z')
        return false;
    if (r.GetDomainName().isEmpty())
        return false;
    // The domain name must be non-empty printable ASCII; each text is limited by its UTF-8 byte
    // length.
    for (const QChar c : r.GetDomainName())
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    for (const QString &text : {r.GetDomainName(), r.GetProvince(), r.GetRegion(), r.GetOrganization(), r.GetCompany(), r.GetEmail()})
        if (text.toUtf8().size() > Ctf::MaxTextLength)
            return false;
    // Valid days matter only for a self-signed certificate.
    return !withDays || Ctf::ValidDaysRange.contains(r.GetValidDays());
}

int httpsCreate(HttpsCertStore &store, const Ctf &record, bool selfSigned)
{
    if (!httpsSubjectValid(record, selfSigned))
        return ZR_ERR_BAD_ARGUMENT;
    HttpsSsl<EVP_PKEY> key = httpsNewKey();
    HttpsSsl<X509_NAME> name = httpsSubject(record);
    if (!key || !name)
        return ZR_ERR_FAILED;
    // A self-signed creation replaces the certificate and its key. The request path below replaces
    // only the pending request, leaving any installed certificate in place.
    if (selfSigned) {
        HttpsSsl<X509> cert = httpsSign(key.get(), name.get(), key.get(), name.get(), record.GetValidDays());
        if (!cert)
            return ZR_ERR_FAILED;
        store.certificate = httpsPem(cert.get());
        store.certificateKey = httpsPem(key.get());
        return ZR_OK;
    }
    HttpsSsl<X509_REQ> request(X509_REQ_new());
    if (!request || !X509_REQ_set_version(request.get(), 0) || !X509_REQ_set_subject_name(request.get(), name.get())
        || !X509_REQ_set_pubkey(request.get(), key.get()) || X509_REQ_sign(request.get(), key.get(), EVP_sha256()) <= 0)
        return ZR_ERR_FAILED;
    store.request = httpsPem(request.get());
    store.requestKey = httpsPem(key.get());
    return ZR_OK;
}

// Written in full or not at all.
int httpsWriteFile(const char *path, const QByteArray &data)
{
    // With nothing to download, ZR_ERR_NOT_FOUND comes before the path is checked; QSaveFile
    // replaces the target only on commit.
    if (data.isEmpty())
        return ZR_ERR_NOT_FOUND;
    if (!path || !*path)
        return ZR_ERR_BAD_ARGUMENT;
    QSaveFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return ZR_ERR_FAILED;
    return ZR_OK;
}

// A signed certificate for the pending request: its key must be the request's.
int httpsInstall(HttpsCertStore &store, const char *path)
{
    // Needs a pending request: without its key, or with a certificate for another key, the result
    // is ZR_ERR_BAD_DATA. On success the request key becomes the certificate key and the request
    // is dropped.
    if (!path || !*path)
        return ZR_ERR_BAD_ARGUMENT;
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kHttpsMaxCertFileBytes)
        return ZR_ERR_BAD_DATA;
    const HttpsSsl<X509> cert = httpsReadCertificate(file.read(kHttpsMaxCertFileBytes));
    const HttpsSsl<EVP_PKEY> key = httpsReadKey(store.requestKey);
    if (!cert || !key)
        return ZR_ERR_BAD_DATA;
    if (EVP_PKEY_eq(X509_get0_pubkey(cert.get()), key.get()) != 1)
        return ZR_ERR_BAD_DATA;
    store.certificate = httpsPem(cert.get());
    store.certificateKey = store.requestKey;
    store.request.clear();
    store.requestKey.clear();
    return ZR_OK;
}

// The record is read and answered in place. After a successful operation its facts are refreshed
// from the store; downloads return before that.
int httpsCertOperation(CommandContext &ctx)
{
    auto *record = zrconfig_cast<Ctf>(ctx.out);
    if (!record)
        return ZR_ERR_BAD_ARGUMENT;
    HttpsCertStore &store = httpsCertStore(ctx.device);
    int rc = ZR_OK;
    switch (record->GetOperation()) {
    case Ctf::CreatePrivate:
    case Ctf::CreateRequest:
        rc = httpsCreate(store, *record, record->GetOperation() == Ctf::CreatePrivate);
        break;
    case Ctf::DeleteCertificate:
        if (store.certificate.isEmpty())
            return ZR_ERR_NOT_FOUND;
        // A running service keeps the certificate it serves with.
        if (static_cast<const CZRHttpsCfg &>(ctx.device.object(ZR_CMD_GET_HTTPSCFG, 0, defaultHttpsCfg)).GetEnabled())
            return ZR_ERR_FAILED;
        store.certificate.clear();
        store.certificateKey.clear();
        break;
    case Ctf::DeleteRequest:
        if (store.request.isEmpty())
            return ZR_ERR_NOT_FOUND;
        store.request.clear();
        store.requestKey.clear();
        break;
    case Ctf::ReadCertificate:
    case Ctf::ReadRequest:
    // Reads change nothing; they only refresh the facts below.
    case Ctf::ReadRequestWay:
        break;
    case Ctf::DownloadCertificate:
        return httpsWriteFile(record->GetFilePath(), store.certificate);
    case Ctf::DownloadRequest:
        return httpsWriteFile(record->GetFilePath(), store.request);
    case Ctf::InstallCertificate:
        rc = httpsInstall(store, record->GetFilePath());
        break;
    default:
        return ZR_ERR_BAD_ARGUMENT;
    }
    if (rc == ZR_OK)
        httpsDescribe(store, record);
    return rc;
}

int readHttpsCfg(CommandContext &ctx)
{
    // The stored settings are copied out first, then their certificate facts are replaced from the
    // store.
    const int rc = readStored(ctx);
    if (rc == ZR_OK)
        httpsDescribe(httpsCertStore(ctx.device), &static_cast<CZRHttpsCfg *>(ctx.out)->GetHttpsCtfInfo());
    return rc;
}

// The service runs only with a certificate installed.
int checkHttps(const CommandContext &ctx, const CZRHttpsCfg &cfg)
{
    // Only switching the service on is checked; a disabled configuration always passes.
    return cfg.GetEnabled() && httpsCertStore(ctx.device).certificate.isEmpty() ? ZR_ERR_FAILED : ZR_OK;
}

// The certificate is the device's: a write of the service changes only its enabled state.
void keepHttpsCertificate(CZRHttpsCfg &next, const CZRHttpsCfg &held)
{
    next.GetHttpsCtfInfo() = held.GetHttpsCtfInfo();
}

void hostileHttpsFacts(Ctf &ctf)
{
    const QString text(3000, QLatin1Char('W'));
    ctf.SetState(Ctf::StateInstalled); // so that every text is shown
    ctf.SetOwner(text);
    ctf.SetIssuer(text);
    ctf.SetValidBegin(text);
    ctf.SetValidEnd(text);
    ctf.SetRequestState(Ctf::RequestPresent);
    ctf.SetRequestSubject(text);
}

// --- the web interface ---------------------------------------------------------------------------

struct HttpsWeb
{
    // Guards ports and faults.
    QMutex lock;
    ServiceThread thread{QStringLiteral("emulated web interface")}; // its context parents the servers
    QHash<QString, QTcpServer *> servers; // touched in `thread` only
    QHash<QString, quint16> ports;       // under `lock`
    QHash<QString, WebFault> faults;     // under `lock`
};

HttpsWeb &httpsWeb()
{
    // One instance for the whole process, shared by every device.
    static HttpsWeb web;
    return web;
}

// Content-Length comes from `announced`, which the faults set apart from the real body; the
// connection closes after the body.
void httpsReply(QTcpSocket *socket, const QByteArray &status, const QByteArray &body, qint64 announced)
{
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/x-x509-ca-cert\r\nContent-Length: "
                  + QByteArray::number(announced) + "\r\nConnection: close\r\n\r\n");
    socket->write(body);
    socket->disconnectFromHost();
}

void httpsAnswer(QTcpSocket *socket, const QString &device, bool wanted)
{
    QByteArray pem;
    // A negative result means the device is busy. The certificate is read only for the wanted
    // path, so any other request gets the same 404 as a device without a certificate.
    const int found = Emulator::instance().tryWithDevice(device, [&](Device &d) {
        if (wanted)
            pem = httpsCertStore(d).certificate;
    });
    if (found < 0) {
        // The device is busy with a command: answer once it is free (never wait on it here).
        QTimer::singleShot(5, socket, [socket, device, wanted] { httpsAnswer(socket, device, wanted); });
        return;
    }
    if (pem.isEmpty()) {
        httpsReply(socket, "404 Not Found", QByteArray(), 0);
        return;
    }
    WebFault fault = WebFault::None;
    {
        HttpsWeb &web = httpsWeb();
        QMutexLocker lock(&web.lock);
        // The fault is taken out of the table, so it affects one answer only.
        fault = web.faults.take(device);
    }
    // CutShort sends half the PEM while announcing its full size; Oversized sends 4 MiB of 'A'.
    if (fault == WebFault::CutShort)
        httpsReply(socket, "200 OK", pem.left(pem.size() / 2), pem.size());
    else if (fault == WebFault::Oversized)
        httpsReply(socket, "200 OK", QByteArray(kHttpsOversizedBytes, 'A'), kHttpsOversizedBytes);
    else
        httpsReply(socket, "200 OK", pem, pem.size());
}

void httpsServe(QTcpSocket *socket, const QString &device)
{
    // The socket deletes itself once disconnected.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    auto head = std::make_shared<QByteArray>();
    // The head accumulates across readyRead calls; once it is complete, later data is ignored.
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, device, head] {
        if (head->contains("\r\n\r\n"))
            return;
        *head += socket->readAll();
        if (head->size() > kHttpsMaxRequestHead) {
            socket->abort();
            return;
        }
        if (!head->contains("\r\n\r\n"))
            return;
        const QList<QByteArray> line = head->left(head->indexOf("\r\n")).split(' ');
        // Only the exact path under GET counts; the third token, the protocol, may be anything.
        const bool wanted = line.size() == 3 && line.at(0) == "GET" && line.at(1) == "/private?download=root";
        httpsAnswer(socket, device, wanted);
    });
}

} // namespace

void startWebInterface(const QString &device)
{
    quint16 port = 0;
    // On the service thread: a device that already has a server keeps it and reports its port. A
    // new server listens on an ephemeral localhost port, and if listening fails no port is
    // recorded.
    httpsWeb().thread.run([&](QObject *context) {
        HttpsWeb &web = httpsWeb();
        if (web.servers.contains(device)) {
            port = web.servers.value(device)->serverPort();
            return;
        }
        auto *server = new QTcpServer(context);
        if (!server->listen(QHostAddress::LocalHost, 0)) {
            delete server;
            return;
        }
        QObject::connect(server, &QTcpServer::newConnection, server, [server, device] {
            while (QTcpSocket *socket = server->nextPendingConnection())
                httpsServe(socket, device);
        });
        web.servers.insert(device, server);
        port = server->serverPort();
    });
    HttpsWeb &web = httpsWeb();
    QMutexLocker lock(&web.lock);
    if (port)
        web.ports.insert(device, port);
}

// Does nothing when the thread is not running. The port and fault tables are cleared under the
// lock before the servers are deleted on their own thread.
void stopWebInterfaces()
{
    HttpsWeb &web = httpsWeb();
    if (!web.thread.isRunning())
        return;
    {
        QMutexLocker lock(&web.lock);
        web.ports.clear();
        web.faults.clear();
    }
    httpsWeb().thread.run([](QObject *) {
        qDeleteAll(httpsWeb().servers);
        httpsWeb().servers.clear();
    });
}

quint16 webPort(const QString &device)
{
    HttpsWeb &web = httpsWeb();
    QMutexLocker lock(&web.lock);
    // 0 for a device without a web interface.
    return web.ports.value(device, 0);
}

QString webDeviceAt(quint16 port)
{
    HttpsWeb &web = httpsWeb();
    QMutexLocker lock(&web.lock);
    // Reverse lookup of a port; port 0 gives an empty name.
    return port ? web.ports.key(port) : QString();
}

void setWebFault(const QString &device, WebFault fault)
{
    HttpsWeb &web = httpsWeb();
    QMutexLocker lock(&web.lock);
    // Replaces any fault still pending for the device; the next certificate served consumes it.
    web.faults.insert(device, fault);
}

// One authority key for the process, created on first use under the lock. The request's own
// signature must verify; the certificate carries the request's subject and key under a fixed
// issuer name, and is empty on any failure.
QByteArray signRequest(const QByteArray &requestPem, int days)
{
    static QMutex authorityLock;
    static HttpsSsl<EVP_PKEY> authorityKey;
    QMutexLocker lock(&authorityLock);
    if (!authorityKey)
        authorityKey = httpsNewKey();
    const HttpsSsl<X509_REQ> request = httpsReadRequest(requestPem);
    if (!request || !authorityKey || X509_REQ_verify(request.get(), X509_REQ_get0_pubkey(request.get())) != 1)
        return QByteArray();
    HttpsSsl<X509_NAME> issuer(X509_NAME_new());
    if (!issuer || !httpsAddEntry(issuer.get(), "O", QStringLiteral("Emulated Authority"))
        || !httpsAddEntry(issuer.get(), "CN", QStringLiteral("Emulated Authority Root")))
        return QByteArray();
    const HttpsSsl<X509> cert = httpsSign(X509_REQ_get0_pubkey(request.get()), X509_REQ_get_subject_name(request.get()),
                                          authorityKey.get(), issuer.get(), days);
    return cert ? httpsPem(cert.get()) : QByteArray();
}

QByteArray installedCertificate(const QString &device)
{
    QByteArray pem;
    // Empty when the device holds no certificate.
    Emulator::instance().withDevice(device, [&](Device &d) { pem = httpsCertStore(d).certificate; });
    return pem;
}

QVector<CommandRow> httpsRows()
{
    // Reads and writes of the HTTPS settings use NetworkRight, profile defaults, the held
    // certificate facts and the enable check; the read handler is then replaced so that answers
    // carry the live facts.
    auto https = stored<CZRHttpsCfg>(ZR_CMD_GET_HTTPSCFG, ZR_CMD_SET_HTTPSCFG)
                     .right(NetworkRight)
                     .defaults(defaultHttpsCfg)
                     .keep(keepHttpsCertificate)
                     .validate(checkHttps)
                     .hostile([](IZRConfig &out) { hostileHttpsFacts(static_cast<CZRHttpsCfg &>(out).GetHttpsCtfInfo()); });
    CommandRow read = https.readRow();
    read.handler = readHttpsCfg;
    RowList list;
    // The certificate command's record is both input and output, and its hostile answer fills the
    // facts with oversized texts.
    list << read << https.writeRow()
         << command(ZR_CMD_HTTPS_CERT, ArgPos::Out, ZR_CFG_HTTPS_CTF_INFO, httpsCertOperation, NetworkRight,
                    [](IZRConfig &out) { hostileHttpsFacts(static_cast<Ctf &>(out)); });
    return list.rows();
}

} // namespace Emu
