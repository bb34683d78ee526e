/*
 * Builds the add-or-change dialog for a person with a face picture: a preview, the person's fields
 * and a library choice. setPerson fills the fields from a stored person and fixes the library;
 * setPicture or Upload replace the picture and mark it changed. person() reads the fields back
 * into a FacePerson. OnConfirm checks that in a fixed order, shows the first problem in the tip
 * label and accepts only when every check passes.
 */
#include "pages/recognition/PictureStorage.h"

#include "shell/FileChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Width and height in pixels of the preview box, which is also the box that pictures are scaled to
// fit.
constexpr int kPreviewSide = 150;

// Makes a named line edit whose character limit is one below the given field size.
QLineEdit *textEdit(QWidget *parent, const char *name, int field)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    // Characters; the bytes are checked at Confirm.
    edit->setMaxLength(field - 1);
    return edit;
}

} // namespace

PictureStorage::PictureStorage(const QVector<FaceLibraryInfo> &libraries, uint32_t library, QWidget *parent)
    : FrameLessDialog(parent)
    , m_preview(new QLabel(this))
    , m_name(textEdit(this, "lineEdit_name", ZR_FACE_NAME_FIELD))
    , m_sex(new QComboBox(this))
    , m_hasBirthday(new QCheckBox(tr("K3191_Birthday"), this))
    , m_birthday(new QDateEdit(this))
    , m_province(textEdit(this, "lineEdit_province", ZR_FACE_TEXT_FIELD))
    , m_city(textEdit(this, "lineEdit_city", ZR_FACE_TEXT_FIELD))
    , m_certificateType(new QComboBox(this))
    , m_certificateNumber(textEdit(this, "lineEdit_certificatenumber", ZR_FACE_TEXT_FIELD))
    , m_contact(textEdit(this, "lineEdit_contactinformation", ZR_FACE_TEXT_FIELD))
    , m_library(new QComboBox(this))
    , m_tip(new QLabel(this))
{
    setObjectName(QStringLiteral("PictureStorage"));
    setWindowTitle(tr("K6973_AddFacePicture"));
    m_preview->setObjectName(QStringLiteral("label_picture"));
    m_preview->setFixedSize(kPreviewSide, kPreviewSide);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::Box);
    auto *upload = new QPushButton(tr("K7019_Open"), this);
    upload->setObjectName(QStringLiteral("pushButton_upload"));
    connect(upload, &QPushButton::clicked, this, &PictureStorage::OnPushButtonUploadClicked);

    m_sex->setObjectName(QStringLiteral("comboBox_sex"));
    m_sex->addItem(FaceLibrary::sexText(ZR_FACE_SEX_MALE), int(ZR_FACE_SEX_MALE));
    m_sex->addItem(FaceLibrary::sexText(ZR_FACE_SEX_FEMALE), int(ZR_FACE_SEX_FEMALE));
    m_hasBirthday->setObjectName(QStringLiteral("checkBox_birthday"));
    m_birthday->setObjectName(QStringLiteral("dateTimeEdit_birthday"));
    m_birthday->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    // The birthday can be no later than today and no earlier than 1900; 1990-01-01 is only the
    // date shown before one is picked.
    m_birthday->setDateRange(QDate(1900, 1, 1), QDate::currentDate());
    m_birthday->setDate(QDate(1990, 1, 1));
    // The date is editable only while the box is checked, and person() reads it only then.
    m_birthday->setEnabled(false);
    connect(m_hasBirthday, &QCheckBox::toggled, m_birthday, &QWidget::setEnabled);
    m_certificateType->setObjectName(QStringLiteral("comboBox_certificatetype"));
    const QStringList types = FaceLibrary::certificateTypeTexts();
    for (int i = 0; i < types.size(); ++i)
        m_certificateType->addItem(types.at(i), i);
    connect(m_certificateType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PictureStorage::on_comboBox_certificatetype_currentIndexChanged);
    m_library->setObjectName(QStringLiteral("comboBoxFaceDatabase"));
    for (const FaceLibraryInfo &l : libraries)
        m_library->addItem(l.name, l.id);
    // findData gives -1 when the requested library is not listed, so the first library is chosen
    // instead. With no libraries the box has no current item, and Confirm reports that.
    m_library->setCurrentIndex(qMax(0, m_library->findData(library)));
    connect(m_library, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PictureStorage::on_comboBoxFaceDatabase_currentIndexChanged);
    m_tip->setObjectName(QStringLiteral("label_tip"));
    m_tip->setStyleSheet(QStringLiteral("color: #c0392b;"));
    m_tip->setWordWrap(true);
    // The slot was connected only after the items were added, so this call sets the number field's
    // enabled state for the first type by hand.
    on_comboBox_certificatetype_currentIndexChanged(m_certificateType->currentIndex());

    auto *form = new QFormLayout;
    form->addRow(tr("K3189_Name"), m_name);
    form->addRow(tr("K3177_Gender"), m_sex);
    form->addRow(m_hasBirthday, m_birthday);
    form->addRow(tr("K3192_Province"), m_province);
    form->addRow(tr("K3193_City"), m_city);
    form->addRow(tr("K3194_CertificateType"), m_certificateType);
    form->addRow(tr("K3199_Certificate_Number"), m_certificateNumber);
    form->addRow(tr("K3200_ContactWay"), m_contact);
    form->addRow(tr("K3190_FaceDatabase"), m_library);
    auto *picture = new QVBoxLayout;
    picture->addWidget(m_preview);
    picture->addWidget(upload);
    picture->addStretch(1);
    auto *body = new QHBoxLayout;
    body->addLayout(picture);
    body->addLayout(form, 1);

    auto *confirm = new QPushButton(tr("K4605_BtnConfirm"), this);
    confirm->setObjectName(QStringLiteral("pushButton_confirm"));
    auto *cancel = new QPushButton(tr("K0010_Cancel"), this);
    cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    connect(confirm, &QPushButton::clicked, this, &PictureStorage::OnConfirm);
    connect(cancel, &QPushButton::clicked, this, &PictureStorage::OnCancel);
    SetDefaultButton(confirm);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_tip, 1);
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
    // Nothing is held yet, so this shows the placeholder text.
    showPicture();
}

PictureStorage::~PictureStorage() = default;

void PictureStorage::setPerson(const FacePerson &person, const QByteArray &picture)
{
    m_editing = true;
    setWindowTitle(tr("K6936_Modify"));
    m_name->setText(person.name);
    // A sex other than the two listed leaves no current item, and person() then reports
    // ZR_FACE_SEX_UNKNOWN.
    m_sex->setCurrentIndex(m_sex->findData(person.sex));
    // An invalid birthday leaves the box unchecked and the date at its starting value.
    m_hasBirthday->setChecked(person.birthday.isValid());
    if (person.birthday.isValid())
        m_birthday->setDate(person.birthday);
    m_province->setText(person.province);
    m_city->setText(person.city);
    m_certificateType->setCurrentIndex(m_certificateType->findData(person.certificateType));
    m_certificateNumber->setText(person.certificateNumber);
    m_contact->setText(person.contact);
    // A picture stays in its library.
    m_library->setCurrentIndex(m_library->findData(person.database));
    m_library->setEnabled(false);
    m_picture = picture;
    // pictureChanged() stays false until a new picture is chosen, so the caller can tell the
    // stored picture from a new one.
    m_pictureChanged = false;
    showPicture();
}

void PictureStorage::setPicture(const QByteArray &jpeg)
{
    m_picture = jpeg;
    m_pictureChanged = true;
    showPicture();
}

FacePerson PictureStorage::person() const
{
    FacePerson p;
    p.name = m_name->text();
    // With no current item the sex is reported as unknown instead of converting empty data.
    p.sex = m_sex->currentIndex() >= 0 ? m_sex->currentData().toInt() : int(ZR_FACE_SEX_UNKNOWN);
    if (m_hasBirthday->isChecked())
        p.birthday = m_birthday->date();
    p.province = m_province->text();
    p.city = m_city->text();
    p.certificateType = m_certificateType->currentIndex() >= 0 ? m_certificateType->currentData().toInt() : 0;
    // An uncertain certificate has no number.
    p.certificateNumber = p.certificateType != 0 ? m_certificateNumber->text() : QString();
    p.contact = m_contact->text();
    // With no current library this converts an empty value to 0. OnConfirm refuses that case
    // before the result is used.
    p.database = m_library->currentData().toUInt();
    return p;
}

void PictureStorage::OnConfirm()
{
    const FacePerson p = person();
    ZRFacePersonInfo record;
    QString tooLong;
    // The checks run in this order and only the first failure is shown. A name of only spaces
    // counts as empty here.
    if (p.name.trimmed().isEmpty())
        m_tip->setText(tr("K6978_EmptyName"));
    else if (m_library->currentIndex() < 0)
        m_tip->setText(tr("K7023_NoFaceDatabase"));
    else if (m_picture.isEmpty())
        m_tip->setText(tr("K9428_PictureRequired"));
    else if (!p.toRecord(&record, &tooLong))
        m_tip->setText(tr("K9426_TextTooLong").arg(tooLong));
    else
        accept();
}

void PictureStorage::OnPushButtonUploadClicked()
{
    const QString path = FileChoice::open(this, tr("K7019_Open"), QStringLiteral("image files(*.jpg)"));
    // A cancelled file dialog gives an empty path and leaves the dialog as it was.
    if (path.isEmpty())
        return;
    const QByteArray bytes = FaceLibrary::pictureBytes(path);
    // An unreadable file keeps the picture already held and only shows the failure.
    if (bytes.isEmpty()) {
        m_tip->setText(tr("K2356_Fail"));
        return;
    }
    m_tip->clear();
    setPicture(bytes);
}

void PictureStorage::on_comboBoxFaceDatabase_currentIndexChanged(int)
{
    m_tip->clear();
}

void PictureStorage::on_comboBox_certificatetype_currentIndexChanged(int index)
{
    // Type data 0 disables the number field. Its text is kept, but person() drops it.
    const bool numbered = m_certificateType->itemData(index).toInt() != 0;
    m_certificateNumber->setEnabled(numbered);
}

void PictureStorage::showPicture()
{
    QPixmap pixmap;
    // An empty picture, or bytes that do not decode as an image, shows the placeholder text
    // instead.
    if (!m_picture.isEmpty() && pixmap.loadFromData(m_picture))
        m_preview->setPixmap(pixmap.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        m_preview->setText(tr("K5015_Pic"));
}
