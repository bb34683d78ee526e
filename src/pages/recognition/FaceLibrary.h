#pragma once

#include "api/RemoteConfigLoginInfo.h"
#include "sdk/ZRNetSDK.h"
#include "sdk/ZRTypes.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// What the face pages share: the face-search session, the libraries and the persons as the
// device keeps them, read within their fields and checked before they are sent.

// A page's face-search session: opened on first use, released with its owner (one per page).
// Workers that use the handle must have ended before the owner goes.
class FaceSearchSession
{
public:
    FaceSearchSession() = default;
    ~FaceSearchSession();
    FaceSearchSession(const FaceSearchSession &) = delete;
    FaceSearchSession &operator=(const FaceSearchSession &) = delete;

    // ZR_OK when open (already or now), else the open's error.
    int open(const RemoteConfigLoginInfo &login);
    ZRHandle handle() const { return m_handle; }
    void close();

private:
    ZRHandle m_handle = 0;
};

struct FaceLibraryInfo
{
    uint32_t id = 0;
    QString name;
};

namespace FaceLibrary {

// The libraries of the device: at most four, each name read within its 36-byte field.
int readLibraries(ZRHandle search, QVector<FaceLibraryInfo> *libraries);
// The library bit of a picture search.
inline uint32_t maskOf(uint32_t library)
{
    return 1u << (library % 32);
}
// A library name fits its field: at most 31 UTF-8 bytes.
bool nameFits(const QString &name);

// The models' state of a picture as the operator reads it.
QString modelStateText(int state);
// Male and female, by value (1, 2); empty for any other.
QString sexText(int sex);
// The certificate types in value order (0..4).
QStringList certificateTypeTexts();
QString certificateTypeText(int type);

} // namespace FaceLibrary

// One person with the library the picture belongs to. A null birthday means none.
struct FacePerson
{
    QString name;
    int sex = ZR_FACE_SEX_UNKNOWN;
    QDate birthday;
    QString province;
    QString city;
    int certificateType = 0;
    QString certificateNumber;
    QString contact;
    uint32_t database = 0;

    // Read within each field; a sex or type outside its values is kept as the device sent it.
    static FacePerson fromRecord(const ZRFacePersonInfo &record);
    // The record the device takes; false with the label key of the first text that does not fit
    // its field (nothing is cut).
    bool toRecord(ZRFacePersonInfo *record, QString *tooLong) const;

    // The person a file name of an import describes: the part before the first "." split at "_"
    // into name, sex, birthday (yyyy-M-d), province, city, certificate type, certificate number
    // and contact. Sex and type are compared with the texts of the language in use; a birthday
    // that is not a real date is left out.
    static FacePerson fromFileName(const QString &fileName);
};

// One entry of a picture search.
struct FacePictureEntry
{
    uint32_t pictureId = 0;
    int modelState = ZR_FACE_NOT_MODELED;
    FacePerson person;
};

namespace FaceLibrary {

// The bytes the device takes for a picture file: JPEG as it is; PNG and BMP decoded and sent as
// JPEG. Empty when the file cannot be read or decoded.
QByteArray pictureBytes(const QString &path);

// A file name for a person's picture in an export folder: the name made safe (no separators,
// no "..", no control or reserved characters, at most 64 characters) with ".jpg"; the picture
// id is added when the name is taken in this export (`used`) or by a file already there.
QString exportFileName(const QString &folder, const QString &personName, uint32_t pictureId, QStringList *used);

} // namespace FaceLibrary
