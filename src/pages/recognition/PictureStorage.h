#pragma once

#include "infra/FrameLessDialog.h"
#include "pages/recognition/FaceLibrary.h"

#include <QByteArray>
#include <QVector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

// One person with a face picture, to add or to change: the picture (chosen with Upload, or
// handed over, as a snapshot is), the person's data and the library it goes into. Confirm checks
// what the device would refuse (an empty name, a text longer than its field, no picture for a
// new person, a file that cannot be read) and says so in the dialog; the caller sends it.
class PictureStorage final : public INFRA::FrameLessDialog
{
    Q_OBJECT
public:
    PictureStorage(const QVector<FaceLibraryInfo> &libraries, uint32_t library, QWidget *parent = nullptr);
    ~PictureStorage() override;

    // Editing a person: the fields filled, the library fixed; no new picture keeps the old one.
    void setPerson(const FacePerson &person, const QByteArray &picture);
    // A picture the dialog starts with (JPEG bytes).
    void setPicture(const QByteArray &jpeg);

    FacePerson person() const;
    // The picture chosen or handed over; empty when an edit keeps the stored one.
    QByteArray picture() const { return m_picture; }
    bool pictureChanged() const { return m_pictureChanged; }

public slots:
    void OnConfirm() override;

private slots:
    void OnPushButtonUploadClicked();
    void on_comboBoxFaceDatabase_currentIndexChanged(int index);
    void on_comboBox_certificatetype_currentIndexChanged(int index);

private:
    void showPicture();

    QLabel *m_preview;
    QLineEdit *m_name;
    QComboBox *m_sex;
    QCheckBox *m_hasBirthday;
    QDateEdit *m_birthday;
    QLineEdit *m_province;
    QLineEdit *m_city;
    QComboBox *m_certificateType;
    QLineEdit *m_certificateNumber;
    QLineEdit *m_contact;
    QComboBox *m_library;
    QLabel *m_tip;
    QByteArray m_picture;
    bool m_editing = false;
    bool m_pictureChanged = false;
};
