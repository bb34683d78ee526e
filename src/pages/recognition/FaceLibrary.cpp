/*
 * Wraps the device's face-search handle and converts between the fixed, NUL-padded char fields of
 * device records and Qt strings. fieldText reads a field without running past its end; putText
 * writes a text only when it fits with its terminator, so toRecord refuses rather than cuts.
 * readLibraries fills the library list from one device call, pictureBytes turns a picture file
 * into JPEG bytes, exportFileName picks names that do not collide within an export, and
 * fromFileName reads a person's data back out of an import file name.
 */
#include "pages/recognition/FaceLibrary.h"

#include "shell/CgiSession.h"

#include "shell/FileChoice.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cstring>

namespace {

const char *const kContext = "FaceLibrary";

// The context must match the one given to QT_TRANSLATE_NOOP in the tables below, or the keys would
// not be found in the translation.
QString translated(const char *key)
{
    return QCoreApplication::translate(kContext, key);
}

// The position in this table is the certificate type's value: certificateTypeText indexes it and
// fromFileName turns a matched text back into its index.
const char *const kCertificateTypes[ZR_FACE_CERTIFICATE_TYPES] = {
    QT_TRANSLATE_NOOP("FaceLibrary", "K6835_Uncertain"), QT_TRANSLATE_NOOP("FaceLibrary", "K6846_OfficerCard"),
    QT_TRANSLATE_NOOP("FaceLibrary", "K6847_IDCard"), QT_TRANSLATE_NOOP("FaceLibrary", "K6848_Passport"),
    QT_TRANSLATE_NOOP("FaceLibrary", "K6849_Other")};

template<size_t N> QString fieldText(const char (&field)[N])
{
    // qstrnlen stops at the first NUL or at N, so a field the device filled to the end without a
    // terminator is still read within its bounds.
    return QString::fromUtf8(field, int(qstrnlen(field, N)));
}

// Puts a text into a fixed field when it fits with its NUL; false leaves the field empty.
template<size_t N> bool putText(char (&field)[N], const QString &text)
{
    // Zeroing first pads everything after the text, so the copy below needs no terminator of its
    // own.
    std::memset(field, 0, N);
    const QByteArray bytes = text.toUtf8();
    // The ">=" keeps one byte for the NUL: an 8-byte field takes a text of at most 7 bytes.
    if (bytes.size() >= int(N))
        return false;
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
    return true;
}

// Caps the person's name, counted in characters, before it is made into a file name.
constexpr int kMaxExportNameChars = 64;

} // namespace

FaceSearchSession::~FaceSearchSession()
{
    close();
}

int FaceSearchSession::open(const RemoteConfigLoginInfo &login)
{
    return openSessionOnce(&m_handle, [&login](ZRHandle *handle) { return ZRFaceSearchCreate(handle, &login); });
}

void FaceSearchSession::close()
{
    // The handle is reset to 0 below, so a second close, or the destructor after an explicit
    // close, deletes nothing twice.
    if (m_handle)
        ZRFaceSearchDelete(m_handle); // nothing to do about a device that is gone
    m_handle = 0;
}

namespace FaceLibrary {

int readLibraries(ZRHandle search, QVector<FaceLibraryInfo> *libraries)
{
    ZRFaceDatabaseList block;
    // Zeroed so any field the device leaves unset reads as empty or zero.
    std::memset(&block, 0, sizeof(block));
    const int rc = ZRFaceSearchDatabaseSearch(search, &block);
    if (rc != ZR_OK)
        return rc;
    // The caller's list is replaced only after a successful search; a failing call leaves it as it
    // was.
    libraries->clear();
    // The count the device reports is clamped to the entries array, so a larger count cannot read
    // past it.
    const int count = int(qMin<uint32_t>(block.count, ZR_FACE_MAX_DATABASES));
    for (int i = 0; i < count; ++i)
        libraries->append({block.entries[i].id, fieldText(block.entries[i].name)});
    return ZR_OK;
}

bool nameFits(const QString &name)
{
    // Counts UTF-8 bytes, not characters: a name of three-byte characters reaches the limit with a
    // third as many characters as an ASCII one.
    return name.toUtf8().size() <= ZR_FACE_DATABASE_NAME_BYTES;
}

QString modelStateText(int state)
{
    switch (state) {
    case ZR_FACE_MODELED: return QCoreApplication::translate("FaceLibrary", "K9416_Modeled");
    case ZR_FACE_NOT_MODELED: return QCoreApplication::translate("FaceLibrary", "K9417_NotModeled");
    case ZR_FACE_MODEL_FAILED: return QCoreApplication::translate("FaceLibrary", "K9418_ModelFailed");
    // An unknown state shows "--"; sexText below gives an empty text instead.
    default: return QStringLiteral("--");
    }
}

QString sexText(int sex)
{
    switch (sex) {
    case ZR_FACE_SEX_MALE: return QCoreApplication::translate("FaceLibrary", "K6833_Male");
    case ZR_FACE_SEX_FEMALE: return QCoreApplication::translate("FaceLibrary", "K6834_Female");
    default: return QString();
    }
}

QStringList certificateTypeTexts()
{
    QStringList texts;
    for (const char *key : kCertificateTypes)
        texts << translated(key);
    return texts;
}

QString certificateTypeText(int type)
{
    return type >= 0 && type < ZR_FACE_CERTIFICATE_TYPES ? translated(kCertificateTypes[type]) : QStringLiteral("--");
}

QByteArray pictureBytes(const QString &path)
{
    // The format is taken from the file's content, not its extension, so a PNG named ".jpg" is
    // still converted.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray bytes = file.readAll();
    QBuffer probe;
    probe.setData(bytes);
    probe.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&probe);
    if (format == "jpeg" || format == "jpg")
        return bytes;
    // Any format other than JPEG, PNG or BMP is refused with empty bytes.
    if (format != "png" && format != "bmp")
        return QByteArray();
    // The device takes JPEG only.
    const QImage image = QImage::fromData(bytes, format.constData());
    if (image.isNull())
        return QByteArray();
    QByteArray jpeg;
    QBuffer out(&jpeg);
    out.open(QIODevice::WriteOnly);
    // Converting to RGB32 first drops any alpha channel before saving as JPEG at quality 90; a
    // failed save gives empty bytes.
    if (!image.convertToFormat(QImage::Format_RGB32).save(&out, "JPG", 90))
        return QByteArray();
    return jpeg;
}

QString exportFileName(const QString &folder, const QString &personName, uint32_t pictureId, QStringList *used)
{
    // The name is trimmed and cut to 64 characters before it is made safe.
    QString base = FileChoice::safeFileName(personName.trimmed().left(kMaxExportNameChars));
    // A name of dots and spaces alone names nothing; trailing dots and spaces vanish on some systems.
    while (base.endsWith(QLatin1Char('.')) || base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    if (base.isEmpty())
        base = QStringLiteral("_");
    const QDir dir(folder);
    // A name counts as taken when this export already used it, compared without case, or a file of
    // that name is already in the folder.
    auto taken = [&](const QString &name) {
        return used->contains(name, Qt::CaseInsensitive) || QFileInfo::exists(dir.filePath(name));
    };
    QString name = base + QStringLiteral(".jpg");
    // There is one fallback only: two persons "Ann" with picture ids 7 and 9 give "Ann.jpg" and
    // then "Ann_9.jpg".
    if (taken(name))
        name = QStringLiteral("%1_%2.jpg").arg(base).arg(pictureId);
    // Recorded so later calls of the same export see this name as taken.
    used->append(name);
    return name;
}

} // namespace FaceLibrary

FacePerson FacePerson::fromRecord(const ZRFacePersonInfo &r)
{
    FacePerson p;
    p.name = fieldText(r.name);
    p.sex = r.sex;
    // A record with zero year, month and day gives an invalid date, which toRecord then leaves as
    // zeros.
    p.birthday = QDate(r.year, r.month, r.day);
    p.province = fieldText(r.province);
    p.city = fieldText(r.city);
    p.certificateType = r.certificateType;
    p.certificateNumber = fieldText(r.certificateNumber);
    p.contact = fieldText(r.contact);
    p.database = r.database;
    return p;
}

bool FacePerson::toRecord(ZRFacePersonInfo *r, QString *tooLong) const
{
    // Zeroed so the date stays zero when the birthday is invalid, and so the text fields hold
    // nothing when a text is refused.
    std::memset(r, 0, sizeof(*r));
    const struct
    {
        bool fits;
        const char *label;
    } texts[] = {
        {putText(r->name, name), QT_TRANSLATE_NOOP("FaceLibrary", "K3189_Name")},
        {putText(r->province, province), QT_TRANSLATE_NOOP("FaceLibrary", "K3192_Province")},
        {putText(r->city, city), QT_TRANSLATE_NOOP("FaceLibrary", "K3193_City")},
        {putText(r->certificateNumber, certificateNumber), QT_TRANSLATE_NOOP("FaceLibrary", "K3199_Certificate_Number")},
        {putText(r->contact, contact), QT_TRANSLATE_NOOP("FaceLibrary", "K3200_ContactWay")},
    };
    for (const auto &t : texts)
        if (!t.fits) {
            if (tooLong)
                *tooLong = translated(t.label);
            return false;
        }
    r->sex = sex;
    // An invalid birthday leaves year, month and day at zero.
    if (birthday.isValid()) {
        r->year = birthday.year();
        r->month = birthday.month();
        r->day = birthday.day();
    }
    r->certificateType = certificateType;
    r->database = database;
    return true;
}

FacePerson FacePerson::fromFileName(const QString &fileName)
{
    // The enum gives each part's position; Parts caps the split at eight pieces, so any "_" pieces
    // after the contact are dropped.
    enum Part { Name, Sex, Birthday, Province, City, Type, Number, Contact, Parts };
    // fileName() drops the folder and section() keeps what is before the first dot, so a dot
    // inside a part ends the stem there.
    const QString stem = QFileInfo(fileName).fileName().section(QLatin1Char('.'), 0, 0);
    const QStringList parts = stem.split(QLatin1Char('_')).mid(0, Parts);
    // value() gives an empty text for a part the name lacks, so a short name leaves the later
    // fields empty.
    auto part = [&](int i) { return parts.value(i); };
    FacePerson p;
    p.name = part(Name);
    // A sex text that matches neither leaves the default ZR_FACE_SEX_UNKNOWN.
    if (part(Sex) == FaceLibrary::sexText(ZR_FACE_SEX_MALE))
        p.sex = ZR_FACE_SEX_MALE;
    else if (part(Sex) == FaceLibrary::sexText(ZR_FACE_SEX_FEMALE))
        p.sex = ZR_FACE_SEX_FEMALE;
    const QStringList date = part(Birthday).split(QLatin1Char('-'));
    if (date.size() == 3) {
        bool ok[3] = {false, false, false};
        const QDate born(date[0].toInt(&ok[0]), date[1].toInt(&ok[1]), date[2].toInt(&ok[2]));
        // The ok flags reject non-numeric pieces and isValid rejects dates such as "1990-2-30",
        // leaving the birthday null.
        if (ok[0] && ok[1] && ok[2] && born.isValid())
            p.birthday = born;
    }
    p.province = part(Province);
    p.city = part(City);
    const int type = FaceLibrary::certificateTypeTexts().indexOf(part(Type));
    // An unmatched type keeps the default 0.
    if (type >= 0)
        p.certificateType = type;
    p.certificateNumber = part(Number);
    p.contact = part(Contact);
    return p;
}
