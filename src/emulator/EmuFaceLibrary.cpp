/*
 * Emulates the device's face libraries. A per-device CZRFaceStore, built from the profile by
 * defaultStore and fetched through store(), holds the libraries, the pictures and the modelling
 * job's state, and every handler registered in faceLibraryRows reads or changes it. Modelling runs
 * as a device job lasting pictures × modelMs: processed() derives progress from the device clock,
 * and endJob gives the first `done` pictures their outcome and keeps the counts in `last` for the
 * status read. Handlers whose answer depends on the job call settle first, so a job whose time is
 * up, or that the device no longer holds, is ended before jobActive is looked at.
 */
#include "emulator/EmuFaceLibrary.h"

#include "emulator/Emulator.h"
#include "sdk/ZRErrors.h"
#include "sdk/ZRNetSDK.h"
#include "sdk/config/CZRFaceLibrary.h"
#include "sdk/facesearch/ZRFaceCodes.h"

#include <QBuffer>
#include <QColor>
#include <QDate>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QTextCodec>

namespace Emu {

// Named apart: these files are compiled in batches, where helper names must not meet.
namespace FaceEmu {
namespace {

// Key of the modelling job on the device; processed, endJob and startJob all look the job up by
// it.
const QString kModelJob = QStringLiteral("faceModeling");

// A library as held. addDatabase gives a new one an id one above the largest held, and
// checkLibraryName keeps names distinct among libraries; threshold is checked to be 0..100 on add.
struct FaceLib
{
    uint32_t id = 0;
    QByteArray name;
    int threshold = 0;
};

// A picture as the client sees it, plus failsModeling, which decides whether modelling ends in
// ZR_FACE_MODEL_FAILED or ZR_FACE_MODELED; modifyPerson clears it when the picture is replaced.
struct FacePicture
{
    CZRFacePerson record;
    bool failsModeling = false;
};

// What the device holds: libraries, pictures, and the modelling job's state.
class CZRFaceStore final : public ZRConfigValue<CZRFaceStore, ZR_CFG_EMU_FACE_STORE>
{
public:
    QVector<FaceLib> libraries;
    QVector<FacePicture> pictures;
    // Next picture id to hand out; it starts at 1 and is only ever incremented, so the id of a
    // deleted picture is not handed out again.
    uint32_t nextPicture = 1;
    // Reported by readVersion and readModeling; modelLibraries sets it back to 1 when it starts a
    // job.
    int versionFlag = 1;
    // Time to model one picture; defaultStore keeps it at least 1, so processed never divides by
    // zero.
    int modelMs = DefaultFaceModelMs;
    // The job: the pictures it models in order; counts of the last job once it ended.
    bool jobActive = false;
    // Picture ids in modelling order; the first processed() of them count as done. endJob empties
    // it.
    QVector<uint32_t> jobPictures;
    // Counts of the last ended job, returned by readModeling while no job runs;
    // default-constructed until a job has ended.
    CZRFaceModeling last;

    const char *GetTypeName() const override { return "CZRFaceStore"; }
    // Only counts are listed, not the libraries' or pictures' contents.
    FieldList Fields() const override
    {
        return {{QStringLiteral("libraries"), QString::number(libraries.size())},
                {QStringLiteral("pictures"), QString::number(pictures.size())},
                {QStringLiteral("versionFlag"), QString::number(versionFlag)}};
    }

    // Linear search by id; null when absent, which the handlers answer with ZR_ERR_NOT_FOUND. The
    // pointer is into `libraries` and is invalid once that vector changes.
    const FaceLib *library(uint32_t id) const
    {
        for (const FaceLib &l : libraries)
            if (l.id == id)
                return &l;
        return nullptr;
    }
    // Linear search by pictureId; the pointer is into `pictures` and goes stale once pictures are
    // added or erased.
    FacePicture *picture(uint32_t id)
    {
        for (FacePicture &p : pictures)
            if (p.record.pictureId == id)
                return &p;
        return nullptr;
    }
    // Pictures whose person belongs to `database`; addPerson compares it with
    // MaxFacePicturesPerLibrary.
    int countIn(uint32_t database) const
    {
        int n = 0;
        for (const FacePicture &p : pictures)
            n += p.record.person.database == database ? 1 : 0;
        return n;
    }
};

// Milliseconds on the emulator's clock, the same clock the job's startMs is taken from.
qint64 now()
{
    return Emulator::instance().clock().nowMs();
}

// A missing key or a non-string value gives an empty array.
QByteArray utf8(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString().toUtf8();
}

const char *const kSurnames[] = {"Li", "Wang", "Zhang", "Liu", "Chen", "Yang", "Zhao", "Huang", "Zhou", "Wu"};
const char *const kCities[] = {"Harbor", "Riverside", "Hillview", "Lakeside"};

// Takes the next picture id, forces the person into `database`, and draws the picture with the new
// id as its seed.
void addPicture(CZRFaceStore &s, uint32_t database, const CZRFacePersonData &person, int modelState, bool fails)
{
    FacePicture pic;
    pic.record.pictureId = s.nextPicture++;
    pic.record.modelState = modelState;
    pic.record.person = person;
    pic.record.person.database = database;
    pic.record.picture = facePicture(int(pic.record.pictureId));
    pic.failsModeling = fails;
    s.pictures << pic;
}

// Builds the store from the profile's "faceLibraries". A library without "id" gets its 1-based
// position: the third one gets 3 (size() is 2 when it is read). Positions in failModeling are
// 1-based and run over the generated people first, then the listed persons: with "people": 3,
// position 4 is the first listed person.
IZRConfig *defaultStore(const Profile &p, int)
{
    auto *s = new CZRFaceStore;
    const QJsonObject face = p.json.value(QLatin1String("faceLibraries")).toObject();
    // Without the key the flag is 1.
    s->versionFlag = face.value(QLatin1String("versionFlag")).toInt(1);
    s->modelMs = qMax(1, face.value(QLatin1String("modelMs")).toInt(DefaultFaceModelMs));
    for (const QJsonValue &v : face.value(QLatin1String("libraries")).toArray()) {
        const QJsonObject o = v.toObject();
        FaceLib lib;
        lib.id = uint32_t(o.value(QLatin1String("id")).toInt(s->libraries.size() + 1));
        lib.name = utf8(o, "name");
        s->libraries << lib;
        QVector<int> failing;
        for (const QJsonValue &f : o.value(QLatin1String("failModeling")).toArray())
            failing << f.toInt();
        int position = 0;
        // Generated people are bounded to 0..MaxFacePicturesPerLibrary; listed persons are added
        // on top without a bound.
        const int people = qBound(0, o.value(QLatin1String("people")).toInt(), MaxFacePicturesPerLibrary);
        for (int i = 0; i < people; ++i) {
            ++position;
            CZRFacePersonData d;
            // The surname cycles over ten and the number is the 1-based index padded to three
            // digits: i = 0 gives "Li 001", i = 10 gives "Li 011".
            d.name = QStringLiteral("%1 %2").arg(QLatin1String(kSurnames[i % 10])).arg(i + 1, 3, 10, QLatin1Char('0')).toUtf8();
            d.sex = i % 2 ? ZR_FACE_SEX_FEMALE : ZR_FACE_SEX_MALE;
            // Each generated birthday lies 211 days after the previous one, from 1970-01-01.
            const QDate born = QDate(1970, 1, 1).addDays(i * 211);
            d.year = born.year();
            d.month = born.month();
            d.day = born.day();
            d.city = QByteArray(kCities[i % 4]);
            d.certificateType = i % ZR_FACE_CERTIFICATE_TYPES;
            d.certificateNumber = QByteArray::number(100000 + i);
            // A generated picture marked to fail starts unmodelled; every other one starts
            // modelled.
            addPicture(*s, lib.id, d, failing.contains(position) ? ZR_FACE_NOT_MODELED : ZR_FACE_MODELED,
                       failing.contains(position));
        }
        for (const QJsonValue &pv : o.value(QLatin1String("persons")).toArray()) {
            ++position;
            const QJsonObject po = pv.toObject();
            CZRFacePersonData d;
            d.name = utf8(po, "name");
            d.sex = po.value(QLatin1String("sex")).toInt();
            // A missing or non-ISO birthday leaves year, month and day as the struct has them.
            const QDate born = QDate::fromString(po.value(QLatin1String("birthday")).toString(), Qt::ISODate);
            if (born.isValid()) {
                d.year = born.year();
                d.month = born.month();
                d.day = born.day();
            }
            d.province = utf8(po, "province");
            d.city = utf8(po, "city");
            d.certificateType = po.value(QLatin1String("certificateType")).toInt();
            d.certificateNumber = utf8(po, "certificateNumber");
            d.contact = utf8(po, "contact");
            // The held state defaults to modelled; failModeling decides only what a later job
            // makes of the picture.
            addPicture(*s, lib.id, d, po.value(QLatin1String("modelState")).toInt(ZR_FACE_MODELED),
                       failing.contains(position));
        }
    }
    return s;
}

CZRFaceStore &store(Device &device)
{
    // The store is the device's object for ZR_FACE_DATABASE_SEARCH, slot 0, with defaultStore as
    // its default.
    return static_cast<CZRFaceStore &>(device.object(ZR_FACE_DATABASE_SEARCH, 0, defaultStore));
}

bool isUtf8(const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    // The converter state counts malformed sequences; an empty array passes.
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0;
}

// --- the modelling job -------------------------------------------------------------------------

// Pictures modelled so far by the running job.
int processed(Device &device, const CZRFaceStore &s)
{
    // Zero when no job is active or when the device no longer holds the job.
    const Job *job = device.job(kModelJob);
    if (!s.jobActive || !job)
        return 0;
    // Whole pictures elapsed, clamped to the job's size. With modelMs 100 and 5 pictures, 250 ms
    // after the start gives 2; any time after 500 ms gives 5.
    return int(qBound<qint64>(0, (now() - job->startMs) / s.modelMs, s.jobPictures.size()));
}

// Ends the job after `done` pictures: those get their outcome, the counts stay for the status.
void endJob(Device &device, CZRFaceStore &s, int done)
{
    // total is every job picture, even when `done` is smaller; a picture no longer held is skipped
    // and counted in neither success nor failure.
    CZRFaceModeling counts;
    counts.total = s.jobPictures.size();
    for (int i = 0; i < done; ++i)
        if (FacePicture *p = s.picture(s.jobPictures.at(i))) {
            p->record.modelState = p->failsModeling ? ZR_FACE_MODEL_FAILED : ZR_FACE_MODELED;
            (p->failsModeling ? counts.failure : counts.success)++;
        }
    counts.finished = 1;
    s.last = counts;
    s.jobActive = false;
    s.jobPictures.clear();
    // Replaces the job entry under kModelJob with a zero-length one starting now.
    device.startJob(kModelJob, Job{now(), 0, -1});
}

// A job whose time is up has ended; a restart ends it with nothing done.
void settle(Device &device, CZRFaceStore &s)
{
    // Nothing to settle while no job runs.
    if (!s.jobActive)
        return;
    // The pictures keep their previous state, and success and failure stay 0.
    if (!device.job(kModelJob))
        endJob(device, s, 0);
    else if (processed(device, s) >= s.jobPictures.size())
        endJob(device, s, s.jobPictures.size());
}

int startJob(Device &device, CZRFaceStore &s, const QVector<uint32_t> &pictures)
{
    s.jobPictures = pictures;
    s.jobActive = true;
    // The job lasts pictures × modelMs: 3 pictures at 100 ms take 300 ms.
    device.startJob(kModelJob, Job{now(), qint64(pictures.size()) * s.modelMs, -1});
    // An empty picture list ends at once (0 processed is not less than 0 pictures), leaving total
    // 0 and finished 1.
    settle(device, s);
    return ZR_OK;
}

// --- checks ------------------------------------------------------------------------------------

int checkLibraryName(const CZRFaceStore &s, const QByteArray &name, uint32_t self)
{
    // A non-empty name of at most ZR_FACE_DATABASE_NAME_BYTES, with no NUL and valid UTF-8; `self`
    // exempts the library being renamed, so keeping its own name passes. A malformed name gives
    // ZR_ERR_BAD_ARGUMENT, a taken one ZR_ERR_FAILED.
    if (name.isEmpty() || name.size() > ZR_FACE_DATABASE_NAME_BYTES || name.contains('\0') || !isUtf8(name))
        return ZR_ERR_BAD_ARGUMENT;
    for (const FaceLib &l : s.libraries)
        if (l.name == name && l.id != self)
            return ZR_ERR_FAILED; // the name is taken
    return ZR_OK;
}

bool fits(const QByteArray &text, int field)
{
    // The size must be strictly below `field`: a text of exactly `field` bytes fails.
    return text.size() < field && !text.contains('\0') && isUtf8(text);
}

bool validBirthday(int y, int m, int d)
{
    // All zeros means no birthday; otherwise a real date from 1900 up to today.
    return (y == 0 && m == 0 && d == 0) || (QDate(y, m, d).isValid() && y >= 1900 && QDate(y, m, d) <= QDate::currentDate());
}

int checkPerson(const CZRFacePersonData &p)
{
    // Only the name is required; the other texts may be empty. Sex is 0..2 and the certificate
    // type lies within the known types.
    const bool ok = !p.name.isEmpty() && fits(p.name, ZR_FACE_NAME_FIELD) && p.sex >= 0 && p.sex <= 2
                    && validBirthday(p.year, p.month, p.day) && fits(p.province, ZR_FACE_TEXT_FIELD)
                    && fits(p.city, ZR_FACE_TEXT_FIELD) && p.certificateType >= 0
                    && p.certificateType < ZR_FACE_CERTIFICATE_TYPES && fits(p.certificateNumber, ZR_FACE_TEXT_FIELD)
                    && fits(p.contact, ZR_FACE_TEXT_FIELD);
    return ok ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

// JPEG only, within the device's size bounds, and a picture it can decode.
int checkPicture(const QByteArray &bytes)
{
    // Size errors give ZR_ERR_BAD_ARGUMENT; content that is not a decodable JPEG gives
    // ZR_ERR_BAD_DATA.
    if (bytes.size() < 4 || bytes.size() > ZR_FACE_PICTURE_MAX_BYTES)
        return ZR_ERR_BAD_ARGUMENT;
    // The first three bytes must be the JPEG start-of-image marker followed by a marker byte.
    if (uchar(bytes[0]) != 0xFF || uchar(bytes[1]) != 0xD8 || uchar(bytes[2]) != 0xFF)
        return ZR_ERR_BAD_DATA;
    const QImage image = QImage::fromData(bytes, "JPG");
    if (image.isNull())
        return ZR_ERR_BAD_DATA;
    // The shorter side is held to the minimum and the longer to the maximum, so portrait and
    // landscape are treated alike.
    const int small = qMin(image.width(), image.height());
    const int large = qMax(image.width(), image.height());
    return small >= ZR_FACE_PICTURE_MIN_SIDE && large <= ZR_FACE_PICTURE_MAX_SIDE ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

bool contains(const QByteArray &text, const QByteArray &wanted)
{
    // An empty criterion matches everything; otherwise a case-insensitive substring test on the
    // decoded texts.
    return wanted.isEmpty() || QString::fromUtf8(text).contains(QString::fromUtf8(wanted), Qt::CaseInsensitive);
}

bool matches(const CZRFaceQuery &q, const CZRFacePerson &pic)
{
    const CZRFacePersonData &c = q.criteria;
    const CZRFacePersonData &p = pic.person;
    // One mask bit per library, taken modulo 32: library 33 is selected by bit 1.
    if (!(q.mask & (1u << (p.database % 32))))
        return false;
    if (!contains(p.name, c.name) || !contains(p.contact, c.contact) || !contains(p.province, c.province)
        || !contains(p.city, c.city) || !contains(p.certificateNumber, c.certificateNumber))
        return false;
    // Sex 0, modelState -1 and certificateType -1 each mean "any".
    if ((c.sex != 0 && p.sex != c.sex) || (q.modelState >= 0 && pic.modelState != q.modelState)
        || (c.certificateType >= 0 && p.certificateType != c.certificateType))
        return false;
    // A bound is in force when any of its parts is non-zero; once either bound is given, a person
    // without a valid birthday never matches.
    const bool from = q.startYear || q.startMonth || q.startDay;
    const bool to = q.endYear || q.endMonth || q.endDay;
    if (!from && !to)
        return true;
    const QDate born(p.year, p.month, p.day);
    if (!born.isValid())
        return false;
    return (!from || born >= QDate(q.startYear, q.startMonth, q.startDay))
           && (!to || born <= QDate(q.endYear, q.endMonth, q.endDay));
}

// Rejects a given bound that is not a real date, and criteria outside their ranges, where -1
// ("any") is allowed for modelState and certificateType.
int checkCriteria(const CZRFaceQuery &q)
{
    const bool from = q.startYear || q.startMonth || q.startDay;
    const bool to = q.endYear || q.endMonth || q.endDay;
    if ((from && !QDate(q.startYear, q.startMonth, q.startDay).isValid())
        || (to && !QDate(q.endYear, q.endMonth, q.endDay).isValid()))
        return ZR_ERR_BAD_ARGUMENT;
    const CZRFacePersonData &c = q.criteria;
    if (c.sex < 0 || c.sex > 2 || q.modelState < -1 || q.modelState > ZR_FACE_MODEL_FAILED || c.certificateType < -1
        || c.certificateType >= ZR_FACE_CERTIFICATE_TYPES)
        return ZR_ERR_BAD_ARGUMENT;
    return ZR_OK;
}

// --- handlers ----------------------------------------------------------------------------------

const QByteArray hostileName(2000, 'W');

// Copies each library's id and name in store order; count always equals the number of entries.
int readDatabases(CommandContext &ctx)
{
    const CZRFaceStore &s = store(ctx.device);
    auto *out = static_cast<CZRFaceDatabases *>(ctx.out);
    out->entries.clear();
    for (const FaceLib &l : s.libraries)
        out->entries << CZRFaceDatabases::Entry{l.id, l.name};
    out->count = uint32_t(out->entries.size());
    return ZR_OK;
}

// The count claims 0xFFFFFFFF, while the entries hold only ZR_FACE_MAX_DATABASES libraries, each
// with a 2000-byte name.
void hostileDatabases(IZRConfig &answer)
{
    auto &out = static_cast<CZRFaceDatabases &>(answer);
    out.count = 0xFFFFFFFFu;
    out.entries.clear();
    for (uint32_t i = 0; i < uint32_t(ZR_FACE_MAX_DATABASES); ++i)
        out.entries << CZRFaceDatabases::Entry{i + 1, hostileName};
}

int readVersion(CommandContext &ctx)
{
    // Only versionFlag is set; the answer's other fields are left as the caller passed them.
    static_cast<CZRFaceModeling *>(ctx.out)->versionFlag = store(ctx.device).versionFlag;
    return ZR_OK;
}

// Models whole libraries. `whole` must be 1, and every listed id must exist; the pictures are
// queued in store order.
int modelLibraries(CommandContext &ctx)
{
    CZRFaceStore &s = store(ctx.device);
    settle(ctx.device, s);
    const auto &set = static_cast<const CZRFacePictureSet &>(*ctx.in);
    // Checked after settle, so a job whose time is up does not count as busy.
    if (s.jobActive)
        return ZR_ERR_BUSY;
    if (set.whole != 1 || set.ids.isEmpty())
        return ZR_ERR_BAD_ARGUMENT;
    for (uint32_t id : set.ids)
        if (!s.library(id))
            return ZR_ERR_NOT_FOUND;
    QVector<uint32_t> pictures;
    for (const FacePicture &p : s.pictures)
        if (set.ids.contains(p.record.person.database))
            pictures << p.record.pictureId;
    s.versionFlag = 1;
    return startJob(ctx.device, s, pictures);
}

// The checks run in this order: capacity, then threshold, then name.
int addDatabase(CommandContext &ctx)
{
    CZRFaceStore &s = store(ctx.device);
    const auto &db = static_cast<const CZRFaceDatabase &>(*ctx.in);
    if (s.libraries.size() >= ZR_FACE_MAX_DATABASES)
        return ZR_ERR_FAILED;
    if (db.threshold < 0 || db.threshold > 100)
        return ZR_ERR_BAD_ARGUMENT;
    const int rc = checkLibraryName(s, db.name, 0);
    if (rc != ZR_OK)
        return rc;
    FaceLib lib;
    // The new id is one above the largest held: with ids 1 and 4 the new library gets 5, and freed
    // lower ids are not reused.
    for (const FaceLib &l : s.libraries)
        lib.id = qMax(lib.id, l.id);
    ++lib.id;
    lib.name = db.name;
    lib.threshold = db.threshold;
    s.libraries << lib;
    ctx.device.recordWrite(ctx.row.code, int(lib.id), db);
    return ZR_OK;
}

// Only the name changes; the threshold sent is not applied.
int modifyDatabase(CommandContext &ctx)
{
    CZRFaceStore &s = store(ctx.device);
    const auto &db = static_cast<const CZRFaceDatabase &>(*ctx.in);
    if (!s.library(db.id))
        return ZR_ERR_NOT_FOUND;
    const int rc = checkLibraryName(s, db.name, db.id);
    if (rc != ZR_OK)
        return rc;
    for (FaceLib &l : s.libraries)
        if (l.id == db.id)
            l.name = db.name;
    ctx.device.recordWrite(ctx.row.code, int(db.id), db);
    return ZR_OK;
}

// Refused while any picture of the running job belongs to the library; otherwise the library is
// removed together with all its pictures.
int deleteDatabase(CommandContext &ctx)
{
    CZRFaceStore &s = store(ctx.device);
    settle(ctx.device, s);
    const auto &db = static_cast<const CZRFaceDatabase &>(*ctx.in);
    if (!s.library(db.id))
        return ZR_ERR_NOT_FOUND;
    for (uint32_t id : s.jobPictures)
        if (s.picture(id) && s.picture(id)->record.person.database == db.id)
            return ZR_ERR_BUSY;
    s.libraries.erase(std::remove_if(s.libraries.begin(), s.libraries.end(), [&](const FaceLib &l) { return l.id == db.id; }),
                      s.libraries.end());
    s.pictures.erase(std::remove_if(s.pictures.begin(), s.pictures.end(),
                                    [&](const FacePicture &p) { return p.record.person.database == db.id; }),
                     s.pictures.end());
    ctx.device.recordWrite(ctx.row.code, int(db.id), db);
    return ZR_OK;
}

// The query is both input and output: its criteria are read from ctx.out and its results written
// back.
int searchPictures(CommandContext &ctx)
{
    CZRFaceStore &s = store(ctx.device);
    settle(ctx.device, s);
    auto *q = static_cast<CZRFaceQuery *>(ctx.out);
    const int rc = checkCriteria(*q);
    if (rc != ZR_OK)
        return rc;
    q->results.clear();
    for (const FacePicture &p : s.pictures)
        if (matches(*q, p.record)) {
            // Results leave out the picture bytes; getPicture fetches them one picture at a time.
            CZRFacePerson entry = p.record;
            entry.picture.clear();
            q->results << entry;
        }
    return ZR_OK;
}

// Keeps the number of results but fills each one with 2000-byte texts and out-of-range values.
void hostilePictures(IZRConfig &answer)
{
    auto &q = static_cast<CZRFaceQuery &>(answer);
    for (CZRFacePerson &p : q.results) {
        p.person.name = hostileName;
        p.person.city = hostileName;
        p.person.certificateType = 0x7FFFFFFF;
        p.person.sex = -7;
        p.modelState = 99;
    }
}

// The wanted pictureId is read from the output record, which is then replaced whole, picture bytes
// included.
int getPicture(CommandContext &ctx)
{
    CZRFaceStore &s = store(ctx.device);
    auto *p = static_cast<CZRFacePerson *>(ctx.out);
    const FacePicture *held = s.picture(p->pictureId);
    if (!held)
        return ZR_ERR_NOT_FOUND;
    *p = held->record;
    return ZR_OK;
}

// The checks run in this order: library, capacity, person, picture. The caller's pictureId is not
// used: the store hands out the next one, and the new picture starts unmodelled.
int addPerson(CommandContext &ctx)
{
    CZRFaceStore &s = store(ctx.device);
    const auto &p = static_cast<const CZRFacePerson &>(*ctx.in);
    if (!s.library(p.person.database))
        return ZR_ERR_NOT_FOUND;
    if (s.countIn(p.person.database) >= MaxFacePicturesPerLibrary)
        return ZR_ERR_FAILED;
    int rc = checkPerson(p.person);
    if (rc == ZR_OK)
        rc = checkPicture(p.picture);
    if (rc != ZR_OK)
        return rc;
    FacePicture pic;
    pic.record = p;
    pic.record.pictureId = s.nextPicture++;
    pic.record.modelState = ZR_FACE_NOT_MODELED;
    pic.record.keepPicture = false;
    s.pictures << pic;
    ctx.device.recordWrite(ctx.row.code, int(pic.record.pictureId), pic.record);
    return ZR_OK;
}

// A picture cannot move to another library. With keepPicture set, the picture, its model state and
// failsModeling stay as they are and the picture check is skipped.
int modifyPerson(CommandContext &ctx)
{
    CZRFaceStore &s = store(ctx.device);
    const auto &p = static_cast<const CZRFacePerson &>(*ctx.in);
    FacePicture *held = s.picture(p.pictureId);
    if (!held)
        return ZR_ERR_NOT_FOUND;
    if (held->record.person.database != p.person.database)
        return ZR_ERR_BAD_ARGUMENT;
    int rc = checkPerson(p.person);
    if (rc == ZR_OK && !p.keepPicture)
        rc = checkPicture(p.picture);
    if (rc != ZR_OK)
        return rc;
    held->record.person = p.person;
    if (!p.keepPicture) {
        held->record.picture = p.picture;
        held->record.modelState = ZR_FACE_NOT_MODELED; // a new face wants a new model
        held->failsModeling = false;
    }
    ctx.device.recordWrite(ctx.row.code, int(p.pictureId), held->record);
    return ZR_OK;
}

// All or nothing: every id is checked before anything is erased, so one unknown id, an id from
// another library or an id in the running job refuses the whole call.
int deletePictures(CommandContext &ctx)
{
    CZRFaceStore &s = store(ctx.device);
    settle(ctx.device, s);
    const auto &set = static_cast<const CZRFacePictureSet &>(*ctx.in);
    if (!s.library(set.database) || set.ids.isEmpty())
        return ZR_ERR_NOT_FOUND;
    for (uint32_t id : set.ids) {
        const FacePicture *p = s.picture(id);
        if (!p || p->record.person.database != set.database)
            return ZR_ERR_NOT_FOUND;
        if (s.jobPictures.contains(id))
            return ZR_ERR_BUSY;
    }
    s.pictures.erase(std::remove_if(s.pictures.begin(), s.pictures.end(),
                                    [&](const FacePicture &p) { return set.ids.contains(p.record.pictureId); }),
                     s.pictures.end());
    ctx.device.recordWrite(ctx.row.code, int(set.database), set);
    return ZR_OK;
}

// With `whole` set, the job takes the library's pictures in store order; otherwise the listed ids,
// in the order given, with repeats dropped. A whole library that holds no pictures gives an empty
// job, which ends at once.
int modelPictures(CommandContext &ctx)
{
    CZRFaceStore &s = store(ctx.device);
    settle(ctx.device, s);
    const auto &set = static_cast<const CZRFacePictureSet &>(*ctx.in);
    if (s.jobActive)
        return ZR_ERR_BUSY;
    if (!s.library(set.database))
        return ZR_ERR_NOT_FOUND;
    QVector<uint32_t> pictures;
    if (set.whole) {
        for (const FacePicture &p : s.pictures)
            if (p.record.person.database == set.database)
                pictures << p.record.pictureId;
    } else {
        if (set.ids.isEmpty())
            return ZR_ERR_BAD_ARGUMENT;
        for (uint32_t id : set.ids) {
            const FacePicture *p = s.picture(id);
            if (!p || p->record.person.database != set.database)
                return ZR_ERR_NOT_FOUND;
            if (!pictures.contains(id))
                pictures << id;
        }
    }
    return startJob(ctx.device, s, pictures);
}

// While a job runs, the counts come from failsModeling for the pictures done so far, without
// changing their states, and finished is 0; otherwise the last job's counts are returned.
int readModeling(CommandContext &ctx)
{
    CZRFaceStore &s = store(ctx.device);
    settle(ctx.device, s);
    auto *out = static_cast<CZRFaceModeling *>(ctx.out);
    if (!s.jobActive) {
        *out = s.last;
    } else {
        const int done = processed(ctx.device, s);
        *out = CZRFaceModeling();
        out->total = s.jobPictures.size();
        out->finished = 0;
        for (int i = 0; i < done; ++i)
            if (const FacePicture *p = s.picture(s.jobPictures.at(i)))
                (p->failsModeling ? out->failure : out->success)++;
    }
    out->versionFlag = s.versionFlag;
    return ZR_OK;
}

// Done pictures keep their outcome and the rest keep their state; with no job running the call
// still succeeds.
int stopModeling(CommandContext &ctx)
{
    CZRFaceStore &s = store(ctx.device);
    settle(ctx.device, s);
    if (s.jobActive)
        endJob(ctx.device, s, processed(ctx.device, s));
    return ZR_OK;
}

CommandRow faceRow(int code, ArgPos pos, int type, CommandHandler handler, int right)
{
    return command(code, pos, type, std::move(handler), right);
}

} // namespace
} // namespace FaceEmu

// The background hue is (seed × 47) mod 360 over an oval face with two eyes, all scaled to the
// requested size and saved as a JPEG at quality 85.
QByteArray facePicture(int seed, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((seed * 47) % 360, 90, 230));
    {
        // The painter lives only inside this block, so it has ended before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(236, 200, 170));
        painter.drawEllipse(QRectF(width * 0.2, height * 0.15, width * 0.6, height * 0.65));
        painter.setBrush(QColor(60, 50, 40));
        painter.drawEllipse(QRectF(width * 0.35, height * 0.38, width * 0.08, height * 0.06));
        painter.drawEllipse(QRectF(width * 0.57, height * 0.38, width * 0.08, height * 0.06));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

QVector<CommandRow> faceLibraryRows()
{
    using namespace FaceEmu;
    // Rows that change the libraries need `w`; the reading rows pass -1.
    const int w = FaceLibraryRight;
    RowList list;
    CommandRow databases = faceRow(ZR_FACE_DATABASE_SEARCH, ArgPos::Out, ZR_CFG_FACE_DATABASES, readDatabases, -1);
    databases.hostile = hostileDatabases;
    CommandRow search = faceRow(ZR_FACE_PICTURE_SEARCH, ArgPos::Both, ZR_CFG_FACE_QUERY, searchPictures, -1);
    search.hostile = hostilePictures;
    list << databases << search
         << faceRow(ZR_FACE_VERSION_CHECK, ArgPos::Out, ZR_CFG_FACE_MODELING, readVersion, -1)
         << faceRow(ZR_FACE_MODELING_EX, ArgPos::In, ZR_CFG_FACE_PICTURE_SET, modelLibraries, w)
         << faceRow(ZR_FACE_DATABASE_ADD, ArgPos::In, ZR_CFG_FACE_DATABASE, addDatabase, w)
         << faceRow(ZR_FACE_DATABASE_MODIFY, ArgPos::In, ZR_CFG_FACE_DATABASE, modifyDatabase, w)
         << faceRow(ZR_FACE_DATABASE_DELETE, ArgPos::In, ZR_CFG_FACE_DATABASE, deleteDatabase, w)
         << faceRow(ZR_FACE_GET_PICTURE, ArgPos::Both, ZR_CFG_FACE_PERSON, getPicture, -1)
         << faceRow(ZR_FACE_PICTURE_ADD, ArgPos::In, ZR_CFG_FACE_PERSON, addPerson, w)
         << faceRow(ZR_FACE_PICTURE_MODIFY, ArgPos::In, ZR_CFG_FACE_PERSON, modifyPerson, w)
         << faceRow(ZR_FACE_PICTURE_DELETE, ArgPos::In, ZR_CFG_FACE_PICTURE_SET, deletePictures, w)
         << faceRow(ZR_FACE_MODELING, ArgPos::In, ZR_CFG_FACE_PICTURE_SET, modelPictures, w)
         << faceRow(ZR_FACE_MODELING_STATUS, ArgPos::Out, ZR_CFG_FACE_MODELING, readModeling, -1)
         << faceRow(ZR_FACE_MODELING_STOP, ArgPos::None, 0, stopModeling, w);
    return list.rows();
}

} // namespace Emu
