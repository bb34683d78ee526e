/*
 * Edits one network disk slot in a dialog, working on a copy held in m_slot. The constructor fills
 * the fields from the slot, fitting texts and capacity into their limits, and readFields checks
 * the form and writes it into a given slot. Save reads into a copy and commits it to m_slot only
 * when every check passes, then closes with 1. Test reads into a separate copy and hands it to
 * testDlg without changing m_slot.
 */
#include "pages/storage/NasInfoDlg.h"

#include "infra/MessageBox.h"
#include "pages/storage/testDlg.h"
#include "shell/CommonWidget.h"
#include "shell/FieldBinding.h"
#include "shell/SettingsPage.h"
#include "ui_NasInfoDlg.h"

#include <iterator>

namespace {

// Item data = the slot's mount type, in the device's order.
const char *const kMountTypes[] = {"HTTP", "FTP", "SMB/CIFS"};

} // namespace

NasInfoDlg::NasInfoDlg(ZRHandle handle, const CZRNasInfo &slot, QWidget *parent)
    : CustomFrame(parent), m_ui(std::make_unique<Ui::NasInfoDlg>()), m_handle(handle), m_slot(slot)
{
    m_ui->setupUi(this);
    setWindowTitle(QStringLiteral("NAS"));
    for (int type = 0; type < int(std::size(kMountTypes)); ++type)
        m_ui->cmbMountType->addItem(QString::fromLatin1(kMountTypes[type]), type);
    m_ui->edtUserName->setCharLength(CZRNasInfo::MaxNameBytes, LineEditByLimit::LengthUnit::Utf8Bytes);
    m_ui->edtPwd->setCharLength(CZRNasInfo::MaxNameBytes, LineEditByLimit::LengthUnit::Utf8Bytes);
    m_ui->edtPwd->setEchoMode(QLineEdit::Password);
    // The capacity edit and the range label use the same bounds.
    m_ui->edtCap->setRange(minCapacity(), maxCapacity());
    m_ui->labelCapRange->setText(QStringLiteral("%1~%2").arg(minCapacity()).arg(maxCapacity()));

    m_ui->edtDiskNo->setText(QString::number(slot.GetDiskNo()));
    m_ui->edtType->setText(QStringLiteral("NAS"));
    m_ui->ipServerAddr->setText(slot.GetServerAddr());
    // Texts from the device are shown within their fields.
    m_ui->edtFilePath->setText(fitUtf8(slot.GetFilePath(), CZRNasInfo::MaxPathBytes));
    PageForm::selectData(m_ui->cmbMountType, slot.GetMountType());
    // A stored capacity outside the bounds is shown clamped, so Save writes the clamped value.
    m_ui->edtCap->setText(QString::number(qBound(minCapacity(), slot.GetCapacity(), maxCapacity())));
    m_ui->edtUserName->setText(fitUtf8(slot.GetUserName(), CZRNasInfo::MaxNameBytes));
    m_ui->edtPwd->setText(fitUtf8(slot.GetPassword().text(), CZRNasInfo::MaxNameBytes));
}

NasInfoDlg::~NasInfoDlg() = default;

bool NasInfoDlg::readFields(CZRNasInfo *slot)
{
    // Checks stop at the first failure with a message. The slot may already hold the address, path
    // and mount type when the capacity check fails, which is why both callers read into a copy.
    if (!m_ui->ipServerAddr->isValid()) {
        INFRA::MessageBox::Warning(this, tr("K4705_Message"), tr("K6424_IPAddressIllegal"));
        m_ui->ipServerAddr->setFocus();
        return false;
    }
    // A path that does not fit the device's field is refused, never cut.
    const QString path = m_ui->edtFilePath->text().trimmed();
    // The limit counts UTF-8 bytes: a path of 10 characters that each take 3 bytes counts as 30.
    if (path.isEmpty() || path.toUtf8().size() > CZRNasInfo::MaxPathBytes) {
        INFRA::MessageBox::Warning(this, tr("K4705_Message"), tr("K9861_NasPathInvalid"));
        m_ui->edtFilePath->setFocus();
        return false;
    }
    slot->SetServerAddr(m_ui->ipServerAddr->text());
    slot->SetFilePath(path);
    int mountType = slot->GetMountType();
    PageForm::readData(m_ui->cmbMountType, &mountType);
    slot->SetMountType(mountType);
    int capacity = 0;
    QString refusal;
    if (!SettingsPage::takeNumber(m_ui->edtCap, {minCapacity(), maxCapacity()}, &capacity, &refusal)) {
        INFRA::MessageBox::Warning(this, tr("K4705_Message"), refusal);
        return false;
    }
    slot->SetCapacity(capacity);
    slot->SetUserName(m_ui->edtUserName->text());
    slot->SetPassword(ZRSecret(m_ui->edtPwd->text()));
    // A slot with a server and a path is a slot in use.
    slot->SetEnabled(true);
    return true;
}

void NasInfoDlg::on_btnSave_clicked()
{
    CZRNasInfo edited = m_slot;
    if (!readFields(&edited))
        return;
    m_slot = edited;
    // NasCfg takes the edit only on this result.
    done(1);
}

void NasInfoDlg::on_btnTest_clicked()
{
    // Tested from a copy, so m_slot changes only on Save.
    CZRNasInfo tried = m_slot;
    if (!readFields(&tried))
        return;
    testDlg wait(m_handle, tried, this);
    wait.exec();
    // The edit stays open either way: a failed test is for the operator to mend.
    INFRA::MessageBox::Information(this, tr("K4705_Message"),
                                   wait.testResult() == 0 ? tr("K6487_TestOK") : tr("K6488_TestFailed"));
}

void NasInfoDlg::on_btnCancel_clicked()
{
    reject();
}
