/*
 * Collects and checks the subject of a certificate that the device will create, either self-signed
 * or as a request. The constructor marks the required labels with " *", hides the validity period
 * for a request, and caps each edit's length in characters. On confirm, firstRefusal checks the
 * fields in a fixed order and returns the first failure, together with the edit that caused it.
 * on_btn_ok_clicked either shows that failure and focuses the edit, or closes the dialog with 1.
 * After that, the caller copies the fields into a record with fillRecord.
 */
#include "pages/network/createCert.h"

#include "infra/MessageBox.h"
#include "sdk/config/CZRHttpsCfg.h"
#include "shell/TextConversions.h"
#include "ui_createCert.h"

#include <QRegularExpression>

#include <utility>

namespace {

QString certFieldText(const QLineEdit *edit)
{
    // Every check and fillRecord use the trimmed text, so spaces at either end neither count
    // toward a length nor reach the device; only the password is taken untrimmed.
    return edit->text().trimmed();
}

} // namespace

createCert::createCert(Way way, QWidget *parent)
    : CustomFrame(parent), m_ui(std::make_unique<Ui::createCert>()), m_way(way)
{
    m_ui->setupUi(this);
    const QString wayText = way == Way::Private ? tr("K6573_PrivateCertificate") : tr("K6574_CertificateRequest");
    setWindowTitle(QStringLiteral("%1 %2").arg(tr("K6579_Create"), wayText));
    // Only a self-signed certificate has a validity period; firstRefusal and fillRecord also skip
    // that field for a request.
    const bool withDays = way == Way::Private;
    m_ui->label_time->setVisible(withDays);
    m_ui->lineEdit_time->setVisible(withDays);
    m_ui->label_day->setVisible(withDays);
    m_ui->lineEdit_time->setText(QString::number(DefaultValidDays));

    // The star added here is stripped again by refuse in firstRefusal, so messages name the field
    // without it; label_time gets a star even while it is hidden.
    QLabel *required[] = {m_ui->label_country, m_ui->label_ip, m_ui->label_time};
    for (QLabel *label : required)
        label->setText(QStringLiteral("%1 *").arg(label->text()));
    // setMaxLength counts characters, so text in a multi-byte script can still pass this limit;
    // firstRefusal checks the byte size.
    for (QLineEdit *edit : {m_ui->lineEdit_country, m_ui->lineEdit__ip, m_ui->lineEdit_pass, m_ui->lineEdit_provience,
                            m_ui->lineEdit_region, m_ui->lineEdit_orign, m_ui->lineEdit_company, m_ui->lineEdit_email})
        edit->setMaxLength(CZRHttpsCtfInfo::MaxTextLength);
    m_ui->lineEdit_time->setMaxLength(10);
}

createCert::~createCert() = default;

QString createCert::firstRefusal(QLineEdit **at) const
{
    // *at is written only when a rule fails, so the caller must start it at nullptr; the message
    // is "name: reason", e.g. a label "Country *" becomes "Country: reason".
    const auto refuse = [at](QLineEdit *edit, const QLabel *label, const QString &reason) {
        *at = edit;
        QString name = label->text();
        if (name.endsWith(QLatin1String(" *")))
            name.chop(2);
        return QStringLiteral("%1: %2").arg(name, reason);
    };
    const QString country = certFieldText(m_ui->lineEdit_country);
    if (country.isEmpty())
        return refuse(m_ui->lineEdit_country, m_ui->label_country, tr("K6592_CannotBeEmpty"));
    // Exactly two upper-case ASCII letters: "us" and "USA" are both refused. Static, so the
    // pattern is compiled only once.
    static const QRegularExpression countryCode(QStringLiteral("^[A-Z]{2}$"));
    if (!countryCode.match(country).hasMatch())
        return refuse(m_ui->lineEdit_country, m_ui->label_country, tr("K6593_IllegalCountryTip"));

    const QString domain = certFieldText(m_ui->lineEdit__ip);
    if (domain.isEmpty())
        return refuse(m_ui->lineEdit__ip, m_ui->label_ip, tr("K6592_CannotBeEmpty"));
    // Only printable ASCII (32 to 126) passes, so a tab or any non-ASCII character is refused.
    for (const QChar c : domain)
        if (c.unicode() < 32 || c.unicode() > 126)
            return refuse(m_ui->lineEdit__ip, m_ui->label_ip, tr("K6591_MayNotContainChinese"));

    // The device counts each subject text in UTF-8 bytes; the edits count characters.
    const std::pair<QLineEdit *, const QLabel *> subject[] = {
        {m_ui->lineEdit__ip, m_ui->label_ip},         {m_ui->lineEdit_provience, m_ui->label_provience},
        {m_ui->lineEdit_region, m_ui->label_region},  {m_ui->lineEdit_orign, m_ui->label_orign},
        {m_ui->lineEdit_company, m_ui->label_company}, {m_ui->lineEdit_email, m_ui->label_email}};
    // The domain is in this list even though it is already ASCII only, where bytes equal
    // characters; the country and the password are not checked here.
    for (const auto &field : subject)
        if (certFieldText(field.first).toUtf8().size() > CZRHttpsCtfInfo::MaxTextLength)
            return refuse(field.first, field.second,
                          withValues(tr("K9471_TooLongBytes"), {QString::number(CZRHttpsCtfInfo::MaxTextLength)}));

    if (m_way == Way::Private) {
        const QString days = certFieldText(m_ui->lineEdit_time);
        if (days.isEmpty())
            return refuse(m_ui->lineEdit_time, m_ui->label_time, tr("K6592_CannotBeEmpty"));
        // The digits-only check refuses "-5" or "30d" before toInt runs; the range check comes
        // after it.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (!digits.match(days).hasMatch())
            return refuse(m_ui->lineEdit_time, m_ui->label_time, tr("K6594_IllegalValidityPeriodTip"));
        if (!CZRHttpsCtfInfo::ValidDaysRange.contains(days.toInt()))
            return refuse(m_ui->lineEdit_time, m_ui->label_time,
                          QStringLiteral("%1 (%2~%3)")
                              .arg(tr("K6595_ValidityReriodRange"))
                              .arg(CZRHttpsCtfInfo::ValidDaysRange.min)
                              .arg(CZRHttpsCtfInfo::ValidDaysRange.max));
    }
    return QString();
}

void createCert::fillRecord(CZRHttpsCtfInfo *record) const
{
    record->SetCountryAbbr(certFieldText(m_ui->lineEdit_country));
    record->SetDomainName(certFieldText(m_ui->lineEdit__ip));
    // The password is wrapped in ZRSecret rather than being passed as plain text.
    record->SetPassword(ZRSecret(m_ui->lineEdit_pass->text()));
    record->SetProvince(certFieldText(m_ui->lineEdit_provience));
    record->SetRegion(certFieldText(m_ui->lineEdit_region));
    record->SetOrganization(certFieldText(m_ui->lineEdit_orign));
    record->SetCompany(certFieldText(m_ui->lineEdit_company));
    record->SetEmail(certFieldText(m_ui->lineEdit_email));
    if (m_way == Way::Private)
        record->SetValidDays(certFieldText(m_ui->lineEdit_time).toInt());
}

void createCert::on_btn_ok_clicked()
{
    QLineEdit *at = nullptr;
    const QString refusal = firstRefusal(&at);
    if (refusal.isEmpty()) {
        // httpCfg compares exec() with 1, so the record is filled and sent only when this path is
        // taken.
        done(1);
        return;
    }
    INFRA::MessageBox::Information(this, tr("K4705_Message"), refusal);
    if (at)
        at->setFocus();
}

void createCert::on_btn_cancle_clicked()
{
    reject();
}
