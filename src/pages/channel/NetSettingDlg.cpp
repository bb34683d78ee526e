/*
 * Dialog that gathers the address and login a found camera is added with, plus the lens for a
 * multi-lens fish-eye camera, and hands them on as one CameraAddressing. Port and protocol come
 * from the found camera, not the form.
 */
#include "pages/channel/NetSettingDlg.h"

#include "infra/MessageBox.h"

#include "ui_NetSettingDlg.h"

#include <QLineEdit>

namespace {

// Most cameras leave the factory with this login.
const QString kFactoryUser = QStringLiteral("admin");
// setMaxLength counts characters, so both login fields stop at this many characters.
constexpr int kMaxLoginBytes = 32;

} // namespace

NetSettingDlg::NetSettingDlg(const CZRIPCInfo &camera, QWidget *parent)
    : CustomFrame(parent)
    , m_ui(std::make_unique<Ui::NetSettingDlg>())
    , m_camera(camera)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("K9712_AddCamera"));
    m_ui->lineEdit_Password->setEchoMode(QLineEdit::Password);
    m_ui->lineEdit_UserName->setMaxLength(kMaxLoginBytes);
    m_ui->lineEdit_Password->setMaxLength(kMaxLoginBytes);
    m_ui->MyIpAddr->setText(camera.GetIP());
    m_ui->lineEdit_UserName->setText(kFactoryUser);
    const bool fisheye = isFisheye(camera);
    m_ui->label_channels->setVisible(fisheye);
    m_ui->channels->setVisible(fisheye);
    // The lens list holds at most 64 entries, shown 1-based with 0-based data; a 4-lens camera
    // lists 1 to 4 with data 0 to 3.
    if (fisheye)
        for (int c = 0; c < qMin(camera.GetChannelCount(), 64); ++c)
            m_ui->channels->addItem(QString::number(c + 1), c);
}

NetSettingDlg::~NetSettingDlg() = default;

void NetSettingDlg::on_pushButton_Save_clicked()
{
    if (!m_ui->MyIpAddr->isValid()) {
        INFRA::MessageBox::Warning(this, tr("K4705_Message"), tr("K6424_IPAddressIllegal"), INFRA::MessageBox::Ok);
        m_ui->MyIpAddr->setFocus();
        return;
    }
    CameraAddressing out;
    out.address = m_ui->MyIpAddr->text();
    out.user = m_ui->lineEdit_UserName->text();
    out.password = m_ui->lineEdit_Password->text();
    // The form has no port or protocol fields, so these stay as the search reported them.
    out.port = m_camera.GetPort();
    out.protocol = m_camera.GetProtocolType();
    // Same test as the constructor, so the lens list is read only when it was filled and shown.
    if (isFisheye(m_camera)) {
        out.remoteChannel = m_ui->channels->currentData().toInt();
        emit SendFisheyeData(out);
    } else {
        emit sendData(out);
    }
    accept();
}

void NetSettingDlg::on_pushButton_Cancel_clicked()
{
    reject();
}
