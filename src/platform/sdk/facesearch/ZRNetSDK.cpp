#include "sdk/ZRNetSDK.h"

#include "sdk/ZRBackend.h"
#include "sdk/config/CZRFaceLibrary.h"
#include "sdk/facesearch/ZRFaceCodes.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr int FaceTimeoutMs = 30000;

int call(ZRHandle search, int code, IZRConfig *in, IZRConfig *out)
{
    return ZRBackendIoControl(ZRBackend::Kind::FaceSearch, search, code, -1, in, out, FaceTimeoutMs);
}

// Copies the device's bytes into a fixed field: cut at the field, NUL-terminated only when the
// text is shorter (as the wire carries it).
template<size_t N> void putField(char (&field)[N], const QByteArray &bytes)
{
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), qMin<size_t>(size_t(bytes.size()), N));
}

// A field the caller filled, read within its size.
template<size_t N> QByteArray takeField(const char (&field)[N])
{
    return QByteArray(field, int(qstrnlen(field, N)));
}

CZRFacePersonData personOf(const ZRFacePersonInfo &p)
{
    CZRFacePersonData d;
    d.name = takeField(p.name);
    d.sex = p.sex;
    d.year = p.year;
    d.month = p.month;
    d.day = p.day;
    d.province = takeField(p.province);
    d.city = takeField(p.city);
    d.certificateType = p.certificateType;
    d.certificateNumber = takeField(p.certificateNumber);
    d.contact = takeField(p.contact);
    d.database = p.database;
    return d;
}

void putPerson(ZRFacePersonInfo &p, const CZRFacePersonData &d)
{
    putField(p.name, d.name);
    p.sex = d.sex;
    p.year = d.year;
    p.month = d.month;
    p.day = d.day;
    putField(p.province, d.province);
    putField(p.city, d.city);
    p.certificateType = d.certificateType;
    putField(p.certificateNumber, d.certificateNumber);
    putField(p.contact, d.contact);
    p.database = d.database;
}

QByteArray bytesOf(const char *data, int size)
{
    return data && size > 0 ? QByteArray(data, size) : QByteArray();
}

} // namespace

int ZRFaceSearchCreate(ZRHandle *search, const void *loginRecord)
{
    return ZRBackendOpenFromLoginRecord(ZRBackend::Kind::FaceSearch, search, loginRecord);
}

int ZRFaceSearchDelete(ZRHandle search)
{
    return ZRBackendClose(ZRBackend::Kind::FaceSearch, search);
}

int ZRFaceSearchGet(ZRHandle search, int code, IZRConfig *record)
{
    return call(search, code, nullptr, record);
}

int ZRFaceSearchSet(ZRHandle search, int code, const IZRConfig *record)
{
    return call(search, code, const_cast<IZRConfig *>(record), nullptr);
}

int ZRFaceSearchDatabaseSearch(ZRHandle search, ZRFaceDatabaseList *list)
{
    if (!list)
        return ZR_ERR_BAD_ARGUMENT;
    CZRFaceDatabases got;
    const int rc = call(search, ZR_FACE_DATABASE_SEARCH, nullptr, &got);
    if (rc != ZR_OK)
        return rc;
    std::memset(list, 0, sizeof(*list));
    list->count = got.count;
    for (int i = 0; i < qMin(got.entries.size(), ZR_FACE_MAX_DATABASES); ++i) {
        list->entries[i].id = got.entries.at(i).id;
        putField(list->entries[i].name, got.entries.at(i).name);
    }
    return ZR_OK;
}

int ZRFaceSearchDatabaseVersionCheck(ZRHandle search, int *flag)
{
    if (!flag)
        return ZR_ERR_BAD_ARGUMENT;
    CZRFaceModeling state;
    const int rc = call(search, ZR_FACE_VERSION_CHECK, nullptr, &state);
    if (rc == ZR_OK)
        *flag = state.versionFlag;
    return rc;
}

int ZRFaceSearchDatabaseModelingEx(ZRHandle search, int count, const uint32_t *databases, int whole)
{
    if (count < 0 || (count > 0 && !databases))
        return ZR_ERR_BAD_ARGUMENT;
    CZRFacePictureSet set;
    for (int i = 0; i < count; ++i)
        set.ids << databases[i];
    set.whole = whole;
    return call(search, ZR_FACE_MODELING_EX, &set, nullptr);
}

int ZRFaceSearchDatabaseAdd(ZRHandle search, const char *nameUtf8, int threshold)
{
    if (!nameUtf8)
        return ZR_ERR_BAD_ARGUMENT;
    CZRFaceDatabase db;
    db.name = QByteArray(nameUtf8);
    db.threshold = threshold;
    return call(search, ZR_FACE_DATABASE_ADD, &db, nullptr);
}

int ZRFaceSearchDatabaseModify(ZRHandle search, const ZRFaceDatabaseRecord *record)
{
    if (!record)
        return ZR_ERR_BAD_ARGUMENT;
    CZRFaceDatabase db;
    db.id = record->id;
    db.name = takeField(record->name);
    return call(search, ZR_FACE_DATABASE_MODIFY, &db, nullptr);
}

int ZRFaceSearchDatabaseDelete(ZRHandle search, uint32_t database)
{
    CZRFaceDatabase db;
    db.id = database;
    return call(search, ZR_FACE_DATABASE_DELETE, &db, nullptr);
}

int ZRFaceSearchDatabasePictureListSearch(ZRHandle search, uint32_t databaseMask, const ZRFaceSearchCriteria *criteria,
                                          ZRFacePictureEntry **list, int *count)
{
    if (!criteria || !list || !count)
        return ZR_ERR_BAD_ARGUMENT;
    *list = nullptr;
    *count = 0;
    CZRFaceQuery q;
    q.mask = databaseMask;
    q.criteria.name = takeField(criteria->name);
    q.criteria.sex = criteria->sex;
    q.criteria.contact = takeField(criteria->contact);
    q.modelState = criteria->modelState;
    q.criteria.province = takeField(criteria->province);
    q.criteria.city = takeField(criteria->city);
    q.criteria.certificateType = criteria->certificateType;
    q.criteria.certificateNumber = takeField(criteria->certificateNumber);
    q.startYear = criteria->startYear;
    q.startMonth = criteria->startMonth;
    q.startDay = criteria->startDay;
    q.endYear = criteria->endYear;
    q.endMonth = criteria->endMonth;
    q.endDay = criteria->endDay;
    const int rc = call(search, ZR_FACE_PICTURE_SEARCH, &q, &q);
    if (rc != ZR_OK || q.results.isEmpty())
        return rc;
    auto *entries = static_cast<ZRFacePictureEntry *>(std::calloc(size_t(q.results.size()), sizeof(ZRFacePictureEntry)));
    if (!entries)
        return ZR_ERR_FAILED;
    for (int i = 0; i < q.results.size(); ++i) {
        entries[i].pictureId = q.results.at(i).pictureId;
        entries[i].modelState = q.results.at(i).modelState;
        putPerson(entries[i].person, q.results.at(i).person);
    }
    *list = entries;
    *count = q.results.size();
    return ZR_OK;
}

int ZRFaceSearchDatabaseGetPicture(ZRHandle search, uint32_t pictureId, char **data, int *size)
{
    if (!data || !size)
        return ZR_ERR_BAD_ARGUMENT;
    *data = nullptr;
    *size = 0;
    CZRFacePerson p;
    p.pictureId = pictureId;
    const int rc = call(search, ZR_FACE_GET_PICTURE, &p, &p);
    if (rc != ZR_OK || p.picture.isEmpty())
        return rc;
    *data = static_cast<char *>(std::malloc(size_t(p.picture.size())));
    if (!*data)
        return ZR_ERR_FAILED;
    std::memcpy(*data, p.picture.constData(), size_t(p.picture.size()));
    *size = p.picture.size();
    return ZR_OK;
}

void ZRFaceSearchFree(void *buffer)
{
    std::free(buffer);
}

int ZRFaceSearchFacePictureAdd(ZRHandle search, const ZRFacePersonInfo *person, int size, const char *picture, int)
{
    if (!person || size < 0)
        return ZR_ERR_BAD_ARGUMENT;
    CZRFacePerson p;
    p.person = personOf(*person);
    p.picture = bytesOf(picture, size);
    return call(search, ZR_FACE_PICTURE_ADD, &p, nullptr);
}

int ZRFaceSearchFacePictureModify(ZRHandle search, uint32_t pictureId, const ZRFacePersonInfo *person, int size,
                                  const char *picture)
{
    if (!person || size < 0)
        return ZR_ERR_BAD_ARGUMENT;
    CZRFacePerson p;
    p.pictureId = pictureId;
    p.person = personOf(*person);
    p.keepPicture = picture == nullptr;
    p.picture = bytesOf(picture, size);
    return call(search, ZR_FACE_PICTURE_MODIFY, &p, nullptr);
}

int ZRFaceSearchFacePictureDelete(ZRHandle search, uint32_t database, const uint32_t *pictures, int count)
{
    if (count <= 0 || !pictures)
        return ZR_ERR_BAD_ARGUMENT;
    CZRFacePictureSet set;
    set.database = database;
    for (int i = 0; i < count; ++i)
        set.ids << pictures[i];
    return call(search, ZR_FACE_PICTURE_DELETE, &set, nullptr);
}

int ZRFaceSearchDatabaseModeling(ZRHandle search, uint32_t database, const uint32_t *pictures, int count)
{
    if (count < 0 || (count > 0 && !pictures))
        return ZR_ERR_BAD_ARGUMENT;
    CZRFacePictureSet set;
    set.database = database;
    for (int i = 0; i < count; ++i)
        set.ids << pictures[i];
    set.whole = count == 0 ? 1 : 0;
    return call(search, ZR_FACE_MODELING, &set, nullptr);
}

int ZRFaceSearchDatabaseModelingStatus(ZRHandle search, ZRFaceModelingStatus *status)
{
    if (!status)
        return ZR_ERR_BAD_ARGUMENT;
    CZRFaceModeling m;
    const int rc = call(search, ZR_FACE_MODELING_STATUS, nullptr, &m);
    if (rc == ZR_OK) {
        status->total = m.total;
        status->success = m.success;
        status->failure = m.failure;
        status->finished = m.finished;
    }
    return rc;
}

int ZRFaceSearchDatabaseModelingStop(ZRHandle search)
{
    return call(search, ZR_FACE_MODELING_STOP, nullptr, nullptr);
}
