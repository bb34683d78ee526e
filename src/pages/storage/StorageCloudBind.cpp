/*
 * Binds the device to one cloud type. The constructor shows either the authorisation-code field or
 * the key fields, depending on the type's object-storage flag, and renders the authorisation
 * address. Save checks the fields and sends ZR_CMD_CLOUD_BIND. It then wipes both the request and
 * the secret fields and starts a timer that reads ZR_CMD_GET_CLOUDBIND_STATE each second. Binding
 * done closes the dialog with 1; any failure stops the timer and re-enables input. While
 * following, the inputs are disabled and a second Save is ignored.
 */
#include "pages/storage/StorageCloudBind.h"

#include "infra/MessageBox.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "ui_StorageCloudBind.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>

namespace {

// The timer polls once a second, and each device call may wait up to five seconds.
constexpr int kPollMs = 1000;
constexpr int kTimeoutMs = 5000;

// The type's authorisation address when it is one a browser may open: http or https with a
// host; empty otherwise.
QString browserAddress(const CZRCloudType &type)
{
    const QUrl url(type.GetAuthUrl().trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QString();
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

StorageCloudBind::StorageCloudBind(ZRHandle handle, const CZRCloudType &type, QWidget *parent)
    : CustomFrame(parent), m_ui(std::make_unique<Ui::StorageCloudBind>()), m_handle(handle), m_type(type),
      m_poll(new QTimer(this))
{
    m_ui->setupUi(this);
    setWindowTitle(tr("K6549_Bind"));
    const bool objectStorage = type.GetObjectStorage();
    m_ui->w_auth->setVisible(!objectStorage);
    m_ui->w_keys->setVisible(objectStorage);
    m_ui->le_code->setEchoMode(QLineEdit::Password);
    m_ui->le_secret->setEchoMode(QLineEdit::Password);
    for (QLineEdit *edit : {m_ui->le_code, m_ui->le_keyId, m_ui->le_secret, m_ui->le_bucket, m_ui->le_region})
        edit->setMaxLength(CZRCloudBindRequest::MaxTextBytes);
    m_ui->label_state->setText(tr("K6541_Unbind"));
    showLink();
    m_poll->setInterval(kPollMs);
    connect(m_poll, &QTimer::timeout, this, &StorageCloudBind::followBinding);
}

StorageCloudBind::~StorageCloudBind()
{
    // The hidden fields are emptied even when the dialog goes without Save or Cancel.
    clearSecrets();
}

bool StorageCloudBind::isFollowing() const
{
    return m_poll->isActive();
}

void StorageCloudBind::showLink()
{
    const QString address = browserAddress(m_type);
    // Copying is enabled only for an address that passed browserAddress.
    m_ui->btn_copycode->setEnabled(!address.isEmpty());
    if (address.isEmpty()) {
        // Anything else the device names is shown as text, never as a link.
        m_ui->label_link->setTextFormat(Qt::PlainText);
        // Plain text shows markup literally and is cut to twice MaxTextBytes characters.
        m_ui->label_link->setText(m_type.GetAuthUrl().left(CZRCloudBindRequest::MaxTextBytes * 2));
        return;
    }
    // The same escaped address is used for both the href and the visible text.
    const QString escaped = address.toHtmlEscaped();
    m_ui->label_link->setTextFormat(Qt::RichText);
    m_ui->label_link->setOpenExternalLinks(true);
    m_ui->label_link->setText(QStringLiteral("<a style='color:#87CEEB;' href=\"%1\">%2</a>").arg(escaped, escaped));
}

void StorageCloudBind::on_btn_copycode_clicked()
{
    const QString address = browserAddress(m_type);
    if (!address.isEmpty())
        QGuiApplication::clipboard()->setText(address);
}

bool StorageCloudBind::readFields(CZRCloudBindRequest *request)
{
    // The object-storage flag picks which fields are needed. The first empty field gets focus.
    request->SetCloudType(m_type.GetType());
    if (!m_type.GetObjectStorage()) {
        if (m_ui->le_code->text().trimmed().isEmpty()) {
            INFRA::MessageBox::Warning(this, tr("K4705_Message"), tr("K6545_EnterAuthorizationTip"));
            m_ui->le_code->setFocus();
            return false;
        }
        request->SetAuthCode(ZRSecret(m_ui->le_code->text().trimmed()));
        return true;
    }
    for (QLineEdit *edit : {m_ui->le_keyId, m_ui->le_secret, m_ui->le_bucket, m_ui->le_region}) {
        if (edit->text().trimmed().isEmpty()) {
            INFRA::MessageBox::Warning(this, tr("K4705_Message"), tr("K9050_CloudKeysMissing"));
            edit->setFocus();
            return false;
        }
    }
    request->SetKeyId(m_ui->le_keyId->text().trimmed());
    // The secret key is sent untrimmed, while the other texts are trimmed.
    request->SetSecretKey(ZRSecret(m_ui->le_secret->text()));
    request->SetBucket(m_ui->le_bucket->text().trimmed());
    request->SetRegion(m_ui->le_region->text().trimmed());
    return true;
}

void StorageCloudBind::clearSecrets()
{
    m_ui->le_code->clear();
    m_ui->le_secret->clear();
}

void StorageCloudBind::setInputEnabled(bool enabled)
{
    m_ui->w_auth->setEnabled(enabled);
    m_ui->w_keys->setEnabled(enabled);
    m_ui->btn_save->setEnabled(enabled);
}

void StorageCloudBind::on_btn_save_clicked()
{
    if (isFollowing())
        return;
    CZRCloudBindRequest request;
    if (!readFields(&request))
        return;
    // This call blocks the dialog for up to kTimeoutMs.
    const int rc = ZRDeviceIoControl(m_handle, ZR_CMD_CLOUD_BIND, &request, nullptr, kTimeoutMs);
    // The secret goes to the device once; what was typed is not kept past the request.
    request = CZRCloudBindRequest();
    clearSecrets();
    if (rc != ZR_OK) {
        showFailure();
        return;
    }
    m_ui->label_state->setText(tr("K6547_Binding"));
    setInputEnabled(false);
    m_poll->start();
}

void StorageCloudBind::followBinding()
{
    CZRCloudBindState state;
    // A failed read, a different cloud type, or a failed or idle progress each count as failure,
    // and failure stops polling.
    if (ZRDeviceIoControl(m_handle, ZR_CMD_GET_CLOUDBIND_STATE, nullptr, &state, kTimeoutMs) != ZR_OK
        || state.GetCloudType() != m_type.GetType() || state.GetProgress() == ZR_CLOUD_BIND_FAILED
        || state.GetProgress() == ZR_CLOUD_BIND_IDLE) {
        showFailure();
        return;
    }
    if (state.GetProgress() == ZR_CLOUD_BIND_DONE) {
        m_poll->stop();
        // Done closes with result 1.
        done(1);
        return;
    }
    // Any other progress keeps the timer running and the state label on "binding".
    m_ui->label_state->setText(tr("K6547_Binding"));
}

void StorageCloudBind::showFailure()
{
    m_poll->stop();
    m_ui->label_state->setText(tr("K6548_BindFailedTip"));
    setInputEnabled(true);
}

void StorageCloudBind::on_btn_cancel_clicked()
{
    // Cancel stops the timer first so no poll fires after the dialog closes.
    m_poll->stop();
    clearSecrets();
    reject();
}
