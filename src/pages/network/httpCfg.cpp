/*
 * Drives the HTTPS service setting and the device's server certificate. Every certificate action
 * is one ZR_CMD_HTTPS_CERT exchange: runCertificate stores an operation code in a CZRHttpsCtfInfo
 * record, and the device answers in that same record. afterFill reads the certificate and the
 * request and sets m_certificateRead, which, together with editing, enables install, download and
 * delete. When the login address is http or https, the installed certificate is downloaded over
 * HTTP into a QSaveFile; otherwise a device command writes it. While m_reply is set, a download is
 * running and those actions stay disabled. A change of the enabled flag asks for confirmation in
 * confirmSave, then writeExtra restarts the device and failureText reports a failed restart.
 */
#include "pages/network/httpCfg.h"

#include "infra/MessageBox.h"
#include "pages/network/createCert.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRHttpsCfg.h"
#include "shell/FileChoice.h"
#include "shell/TextConversions.h"
#include "ui_httpCfg.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

namespace {

// Applies to every device command here, the reboot included.
constexpr int kHttpsTimeoutMs = 5000;
// Longer than any subject or date of a certificate whose fields fit the device's record; the rest
// of a longer text is cut.
constexpr int kCertificateNameMax = 400;
constexpr int kCertificateDateMax = 64;

QString certificateName(const QString &deviceText)
{
    return deviceText.left(kCertificateNameMax);
}

QString certificateDate(const QString &deviceText)
{
    return deviceText.left(kCertificateDateMax);
}
using H = CZRHttpsCfg;
using Ctf = CZRHttpsCtfInfo;

} // namespace

// The self-signed way starts checked, so showWay hides the request widgets until afterFill picks
// the way that matches the device.
httpCfg::httpCfg(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::httpCfg>())
{
    m_ui->setupUi(this);
    setObject<H>(ZR_CMD_GET_HTTPSCFG, ZR_CMD_SET_HTTPSCFG);
    bind(m_ui->cb_enable, &H::GetEnabled, &H::SetEnabled);
    setPageWidgets(m_ui->labelNote, m_ui->btn_save, m_ui->btn_refresh);
    m_ui->rbtn_createpricet->setChecked(true);
    showWay();
}

httpCfg::~httpCfg()
{
    // A download still running goes with the page, and its unfinished file with it.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

QUrl httpCfg::certificateUrl(const QString &loginAddress)
{
    const QUrl login(loginAddress.trimmed());
    const QString scheme = login.scheme().toLower();
    if (!login.isValid() || login.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    QUrl url;
    url.setScheme(scheme);
    url.setHost(login.host());
    url.setPort(login.port());
    url.setPath(QStringLiteral("/private"));
    url.setQuery(QStringLiteral("download=root"));
    return url;
}

// --- load ---------------------------------------------------------------------------------------

void httpCfg::afterFill(const IZRConfig &cfg)
{
    const auto &https = static_cast<const H &>(cfg);
    // An installed certificate selects the self-signed way; any other state selects the request
    // way.
    const bool installed = https.GetHttpsCtfInfo().GetState() == Ctf::StateInstalled;
    (installed ? m_ui->rbtn_createpricet : m_ui->rbtn_firstcreate)->setChecked(true);
    Ctf certificate;
    Ctf request;
    // Both reads must succeed; the && skips the request read when the certificate read fails. On
    // failure the info fields keep their old text and the certificate actions stay disabled.
    m_certificateRead = runCertificate(Ctf::ReadCertificate, &certificate) == ZR_OK
        && runCertificate(Ctf::ReadRequest, &request) == ZR_OK;
    if (m_certificateRead) {
        showFacts(certificate);
        showRequest(request);
    }
    showWay();
    enableCertificateActions();
}

void httpCfg::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    for (QWidget *w : {static_cast<QWidget *>(m_ui->rbtn_createpricet), static_cast<QWidget *>(m_ui->rbtn_firstcreate),
                       static_cast<QWidget *>(m_ui->btn_createqreq), static_cast<QWidget *>(m_ui->btn_downreq),
                       static_cast<QWidget *>(m_ui->btn_delreq), static_cast<QWidget *>(m_ui->lineEdit_cetpath),
                       static_cast<QWidget *>(m_ui->btn_cetpath)})
        w->setEnabled(enabled);
    // Leaving editing forgets the certificate state, so the actions stay off until the next
    // afterFill. This runs after the loop, because enableCertificateActions reads btn_createqreq's
    // enabled state as the editing flag.
    if (!enabled)
        m_certificateRead = false;
    enableCertificateActions();
}

void httpCfg::enableCertificateActions()
{
    // Without the certificate's state there is nothing to install over, download or delete.
    const bool usable = m_certificateRead && m_ui->btn_createqreq->isEnabled();
    // Each action is also blocked while a download is running.
    m_ui->btn_install->setEnabled(usable && !m_reply);
    m_ui->btn_download->setEnabled(usable && !m_reply);
    m_ui->btn_delete->setEnabled(usable && !m_reply);
}

void httpCfg::showFacts(const Ctf &facts)
{
    // Any state other than installed shows the no-file text instead of dates and names.
    if (facts.GetState() != Ctf::StateInstalled) {
        m_ui->lineEdit_cetinfo->setPlainText(tr("K3514_NoFile"));
        return;
    }
    const QString line = QStringLiteral("%1:%2");
    m_ui->lineEdit_cetinfo->setPlainText(
        QStringLiteral("%1:%2 ~ %3")
            .arg(tr("K6585_ValidityPeriod"), certificateDate(facts.GetValidBegin()), certificateDate(facts.GetValidEnd()))
        + QStringLiteral("\r\n") + line.arg(tr("K6581_Owner"), certificateName(facts.GetOwner())) + QStringLiteral("\r\n")
        + line.arg(tr("K6582_Issuer"), certificateName(facts.GetIssuer())));
}

void httpCfg::showRequest(const Ctf &facts)
{
    m_ui->lineEdit_info->setText(facts.GetRequestState() == Ctf::RequestPresent ? certificateName(facts.GetRequestSubject())
                                                                               : tr("K3514_NoFile"));
    // Moving the cursor to the start makes a long subject show its beginning.
    m_ui->lineEdit_info->setCursorPosition(0);
}

void httpCfg::showWay()
{
    // The request and the signed certificate belong to the request way only.
    const bool request = m_ui->rbtn_firstcreate->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(m_ui->label_request), static_cast<QWidget *>(m_ui->lineEdit_info),
                       static_cast<QWidget *>(m_ui->btn_downreq), static_cast<QWidget *>(m_ui->btn_delreq),
                       static_cast<QWidget *>(m_ui->groupBox_install)})
        w->setVisible(request);
}

void httpCfg::on_rbtn_createpricet_clicked()
{
    showWay();
}

void httpCfg::on_rbtn_firstcreate_clicked()
{
    showWay();
    // Without an object, only the visibility changes.
    if (!object())
        return;
    Ctf request;
    if (runCertificate(Ctf::ReadRequestWay, &request) != ZR_OK) {
        showNote(noteLabel(), tr("K6404_OperationFail"));
        return;
    }
    showRequest(request);
}

// --- certificate operations ---------------------------------------------------------------------

int httpCfg::runCertificate(int operation, Ctf *record)
{
    record->SetOperation(operation);
    // The record is both the request and the answer; nothing is passed as input.
    return ZRDeviceIoControl(deviceHandle(), ZR_CMD_HTTPS_CERT, nullptr, record, kHttpsTimeoutMs);
}

bool httpCfg::withPath(QString path, Ctf *record)
{
    // Backslashes become slashes, then the path is converted into a fixed PathSize buffer; a path
    // that does not convert, does not fit, or is refused by SetFilePath makes this return false.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    char field[Ctf::PathSize];
    if (toDevicePath(path, field, sizeof field) && record->SetFilePath(field))
        return true;
    showNote(noteLabel(), tr("K6404_OperationFail"));
    return false;
}

QString httpCfg::statusText(const QString &action, bool ok) const
{
    return QStringLiteral("%1 %2: %3").arg(action, tr("K6208_Status"), ok ? tr("K2354_Success") : tr("K2356_Fail"));
}

void httpCfg::on_btn_createqreq_clicked()
{
    if (!object())
        return;
    const bool selfSigned = m_ui->rbtn_createpricet->isChecked();
    createCert dialog(selfSigned ? createCert::Way::Private : createCert::Way::Request, this);
    // Cancel, or closing the dialog, gives a value other than 1.
    if (dialog.exec() != 1)
        return;
    Ctf record;
    dialog.fillRecord(&record);
    const bool ok = runCertificate(selfSigned ? Ctf::CreatePrivate : Ctf::CreateRequest, &record) == ZR_OK;
    // The page reloads even when the creation failed, so the fields show what the device now
    // holds.
    initData();
    // The reload shows the new state; the way the operator chose stays in view.
    (selfSigned ? m_ui->rbtn_createpricet : m_ui->rbtn_firstcreate)->setChecked(true);
    showWay();
    const QString action = QStringLiteral("%1 %2").arg(
        tr("K6579_Create"), selfSigned ? tr("K6573_PrivateCertificate") : tr("K6574_CertificateRequest"));
    showNote(noteLabel(), statusText(action, ok));
}

void httpCfg::on_btn_downreq_clicked()
{
    if (!object())
        return;
    const QString path = FileChoice::save(this, tr("K0069_strDownLoad"), tr("K6574_CertificateRequest") + QStringLiteral(" (*.csr)"),
                                          tr("K6574_CertificateRequest") + QStringLiteral(".csr"));
    Ctf record;
    // An empty path means the file dialog was cancelled; nothing is reported.
    if (path.isEmpty() || !withPath(path, &record))
        return;
    const bool ok = runCertificate(Ctf::DownloadRequest, &record) == ZR_OK;
    showNote(noteLabel(), ok ? tr("K6403_OperationSuccess") : tr("K6404_OperationFail"));
}

void httpCfg::on_btn_delreq_clicked()
{
    if (!object())
        return;
    Ctf record;
    if (runCertificate(Ctf::DeleteRequest, &record) != ZR_OK) {
        showNote(noteLabel(), tr("K6404_OperationFail"));
        return;
    }
    showNote(noteLabel(), tr("K6403_OperationSuccess"));
    // The request field is cleared directly, without a reload.
    m_ui->lineEdit_info->setText(tr("K3514_NoFile"));
}

void httpCfg::on_btn_cetpath_clicked()
{
    const QString path = FileChoice::open(this, tr("K9611_Open"), tr("K6572_Certificate") + QStringLiteral(" (*.crt *.cer *.pem)"));
    if (!path.isEmpty())
        m_ui->lineEdit_cetpath->setText(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

void httpCfg::on_btn_install_clicked()
{
    const QString path = m_ui->lineEdit_cetpath->text().trimmed();
    Ctf record;
    // An empty path field does nothing and shows no note.
    if (path.isEmpty() || !object() || !withPath(path, &record))
        return;
    if (runCertificate(Ctf::InstallCertificate, &record) != ZR_OK) {
        showNote(noteLabel(), tr("K6404_OperationFail"));
        return;
    }
    // The device's own account of what it now holds decides, not the answer to the install.
    Ctf facts;
    const bool installed = runCertificate(Ctf::ReadCertificate, &facts) == ZR_OK && facts.GetState() == Ctf::StateInstalled;
    initData();
    showNote(noteLabel(), statusText(QStringLiteral("%1 %2").arg(tr("K6580_Install"), tr("K6572_Certificate")), installed));
}

void httpCfg::on_btn_delete_clicked()
{
    if (!object())
        return;
    // The checkbox is compared with the loaded value, so an unsaved toggle of the service turns
    // this deletion into a deletion plus a state change that needs a restart. Cancelling the
    // warning leaves everything as it was.
    const bool enabled = m_ui->cb_enable->isChecked();
    const bool stateChanged = enabled != loaded<H>().GetEnabled();
    if (stateChanged
        && INFRA::MessageBox::Warning(this, tr("K4604_LbWarning"), tr("K6812_ModifyCertificateTip"),
                                      INFRA::MessageBox::Ok | INFRA::MessageBox::Cancel)
            != INFRA::MessageBox::Ok)
        return;
    if (!stateChanged) {
        if (!deleteCertificate())
            return;
        initData();
        showNote(noteLabel(), tr("K6403_OperationSuccess"));
        return;
    }
    // The operator agreed to restart for the new state of the service: it is stored with the
    // deletion, so that the restart applies both. The device keeps the certificate of a running
    // service, so a service that goes off is stored first; one that goes on after.
    H next = loaded<H>();
    next.SetEnabled(enabled);
    const auto storeState = [&] {
        return ZRDeviceIoControl(deviceHandle(), ZR_CMD_SET_HTTPSCFG, &next, nullptr, kHttpsTimeoutMs) == ZR_OK;
    };
    // Turning the service off: if storing fails, nothing is deleted. If the deletion fails after
    // the store, the page reloads, because the stored state has changed.
    if (!enabled) {
        if (!storeState()) {
            showNote(noteLabel(), tr("K6404_OperationFail"));
            return;
        }
        if (!deleteCertificate()) {
            initData();
            showNote(noteLabel(), tr("K6404_OperationFail"));
            return;
        }
    } else {
        // Turning the service on: if the deletion fails, nothing is stored. If storing fails
        // afterwards, the page reloads and a note says that only the deletion took effect.
        if (!deleteCertificate())
            return;
        if (!storeState()) {
            initData();
            showNote(noteLabel(), tr("K9902_CertificateDeletedStateNotSaved"));
            return;
        }
    }
    if (restartDevice() != ZR_OK) {
        // The device holds the new state; the page takes it too, so that a later save does not
        // ask and restart for it again.
        initData();
        showNote(noteLabel(), tr("K9901_SavedHttpsRestartFailed"));
        return;
    }
    showNote(noteLabel(), tr("K6403_OperationSuccess"));
    emit noteReboot();
}

bool httpCfg::deleteCertificate()
{
    Ctf record;
    if (runCertificate(Ctf::DeleteCertificate, &record) == ZR_OK)
        return true;
    showNote(noteLabel(), tr("K6404_OperationFail"));
    return false;
}

// --- downloading the installed certificate ------------------------------------------------------

void httpCfg::on_btn_download_clicked()
{
    // Only one download runs at a time.
    if (!object() || m_reply)
        return;
    QString path = FileChoice::save(this, tr("K0069_strDownLoad"), tr("K6572_Certificate") + QStringLiteral(" (*.crt)"),
                                    tr("K6577_InstalledCertificates") + QStringLiteral(".crt"));
    if (path.isEmpty())
        return;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QUrl url = certificateUrl(deviceAddress());
    // An http or https login address downloads over the network. Any other address has the device
    // write the file at the path instead; withPath failing there returns without
    // sigDownloadFinished.
    if (url.isValid()) {
        startDownload(url, path);
        return;
    }
    Ctf record;
    if (!withPath(path, &record))
        return;
    const bool ok = runCertificate(Ctf::DownloadCertificate, &record) == ZR_OK;
    showNote(noteLabel(), ok ? tr("K6403_OperationSuccess") : tr("K6404_OperationFail"));
    emit sigDownloadFinished();
}

void httpCfg::startDownload(const QUrl &url, const QString &path)
{
    // Written beside the chosen file and put in its place only once the whole certificate came.
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_file.reset();
        showNote(noteLabel(), tr("K6404_OperationFail"));
        emit sigDownloadFinished();
        return;
    }
    // The counters are reset for each download, because httpReadyRead and httpFinished judge the
    // download by them.
    m_received = 0;
    m_downloadFailed = false;
    QNetworkRequest request(url);
    // A redirect is not followed, so its 3xx status makes httpFinished treat the download as
    // failed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Made at the first download: building it costs more than the rest of the page's opening.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    // A non-null m_reply marks the download as running; enableCertificateActions then disables the
    // actions.
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &httpCfg::httpReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &httpCfg::httpFinished);
    enableCertificateActions();
}

void httpCfg::httpReadyRead()
{
    if (!m_reply || !m_file || m_downloadFailed)
        return;
    const QByteArray chunk = m_reply->readAll();
    m_received += chunk.size();
    // Without a Content-Length header this is 0. An announced size over MaxDownloadBytes aborts at
    // the first chunk, before anything is written.
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (announced > MaxDownloadBytes || m_received > MaxDownloadBytes || m_file->write(chunk) != chunk.size()) {
        // The flag stops further writes; abort leads to finished, and httpFinished then reports
        // the failure.
        m_downloadFailed = true;
        m_reply->abort();
    }
}

void httpCfg::httpFinished()
{
    if (!m_reply)
        return;
    // Reads any data that is still unread before the result is judged. Success needs no error,
    // status 200 and at least one byte.
    httpReadyRead();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = !m_downloadFailed && m_reply->error() == QNetworkReply::NoError && status == 200 && m_received > 0;
    endDownload(ok);
}

void httpCfg::endDownload(bool ok)
{
    QNetworkReply *reply = m_reply;
    // Clearing m_reply first makes enableCertificateActions see no download running. deleteLater
    // is used because this can run inside the reply's own signal.
    m_reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    // Commit replaces the chosen file only on success; cancelWriting discards the partial copy, so
    // an existing file is kept.
    const bool written = ok && m_file->commit();
    if (!written)
        m_file->cancelWriting();
    m_file.reset();
    enableCertificateActions();
    showNote(noteLabel(), written ? tr("K6403_OperationSuccess") : tr("K6404_OperationFail"));
    emit sigDownloadFinished();
}

// --- save ---------------------------------------------------------------------------------------

bool httpCfg::confirmSave(const IZRConfig &loadedObject, const IZRConfig &editedObject, bool *restarts)
{
    // Reset on every save, so a restart is asked for only when this save changes the enabled flag.
    m_restartAfterWrite = false;
    if (static_cast<const H &>(loadedObject).GetEnabled() == static_cast<const H &>(editedObject).GetEnabled())
        return true;
    if (!askYesNo(tr("K6812_ModifyCertificateTip"), tr("K4604_LbWarning")))
        return false;
    // m_restartAfterWrite carries the operator's yes to writeExtra.
    m_restartAfterWrite = true;
    *restarts = true;
    return true;
}

int httpCfg::writeExtra(const IZRConfig &)
{
    m_restartFailed = false;
    // Clearing the flag first means a later save does not restart the device again. The reboot's
    // code becomes this step's result, and m_restartFailed lets failureText name it.
    if (!m_restartAfterWrite)
        return ZR_OK;
    m_restartAfterWrite = false;
    const int rc = restartDevice();
    m_restartFailed = rc != ZR_OK;
    return rc;
}

int httpCfg::restartDevice()
{
    return ZRDeviceIoControl(deviceHandle(), ZR_CMD_REBOOT, nullptr, nullptr, kHttpsTimeoutMs);
}

QString httpCfg::failureText(int code) const
{
    // The new state is stored, but the service changes only once the device restarts.
    if (m_restartFailed)
        return tr("K9901_SavedHttpsRestartFailed");
    return SettingsPage::failureText(code);
}
