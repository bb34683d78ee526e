/*
 * Emulates the licence-plate libraries of the web interface with two kinds of stored object: one
 * library list, and a plate set for each library id kept under the search command's code. Both are
 * reached through device.object with builders that read the profile's "licencePlates" object.
 * Library changes keep the two in step: adding a library stores an empty plate set under its new
 * id, and deleting one stores an empty set in place of its plates. Plate batches are checked field
 * by field before anything changes, and each accepted write is recorded on the device. The hostile
 * builders fill the list and search answers with oversized or malformed data.
 */
#include "emulator/EmuLicencePlate.h"

#include "sdk/ZRErrors.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRLicencePlate.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTextCodec>

namespace Emu {

// Named rather than anonymous: these units are compiled in batches.
namespace PlateEmu {

// Gives an empty object when the profile lacks "licencePlates" or holds it as another JSON type,
// so every lookup below falls back to its default.
QJsonObject plateProfile(const Profile &p)
{
    return p.json.value(QLatin1String("licencePlates")).toObject();
}

// Only an object counts: a "licencePlates" of any other JSON type leaves the device without
// plates, and every command then answers ZR_ERR_NOT_SUPPORTED.
bool offersPlates(const Device &device)
{
    return device.profile().json.value(QLatin1String("licencePlates")).isObject();
}

int capacity(const Device &device)
{
    // A missing or non-integer "capacity" gives DefaultPlateCapacity. Numbers are clamped to
    // 0..10000000, so a negative value means no plate can ever be added.
    return qBound(0, plateProfile(device.profile()).value(QLatin1String("capacity")).toInt(DefaultPlateCapacity), 10000000);
}

int maxLibraries(const Device &device)
{
    // Clamped to the list type's MaxLibraries, the same bound defaultLibraries uses, so the
    // profile cannot allow more libraries than the list can hold.
    return qBound(0, plateProfile(device.profile()).value(QLatin1String("maxLibraries")).toInt(DefaultPlateLibraries),
                  CZRLPLibraries::MaxLibraries);
}

IZRConfig *defaultLibraries(const Profile &p, int)
{
    auto *list = new CZRLPLibraries;
    const QJsonArray libraries = plateProfile(p).value(QLatin1String("libraries")).toArray();
    // Ids are positions in the profile array, counted from 1: libraries
    // [{"name":"A"},{"name":"B"}] give entries {1,"A"} and {2,"B"}. Entries past MaxLibraries are
    // dropped, and names are not passed through validName here.
    for (int i = 0; i < libraries.size() && i < CZRLPLibraries::MaxLibraries; ++i)
        list->entries << CZRLPLibraries::Entry{i + 1, libraries.at(i).toObject().value(QLatin1String("name")).toString().toUtf8()};
    return list;
}

// The plates of library `id` (its position in the profile, from 1) at delivery.
IZRConfig *defaultPlates(const Profile &p, int id)
{
    auto *plates = new CZRLPPlates;
    plates->library = id;
    const QJsonArray libraries = plateProfile(p).value(QLatin1String("libraries")).toArray();
    // An id with no profile entry, such as a library added at run time, gets an empty set that
    // still carries its id.
    if (id >= 1 && id <= libraries.size())
        for (const QJsonValue &v : libraries.at(id - 1).toObject().value(QLatin1String("plates")).toArray())
            plates->addPlate(v.toString());
    return plates;
}

CZRLPLibraries &libraries(Device &device)
{
    // The single list is stored under the list command's code with index 0.
    return static_cast<CZRLPLibraries &>(device.object(ZR_CGI_LP_GET_DATABASES, 0, defaultLibraries));
}

CZRLPPlates &platesOf(Device &device, int id)
{
    // Plates are stored under the search command's code, indexed by library id, so addPlates and
    // deletePlates change the same object that searchPlates reads.
    return static_cast<CZRLPPlates &>(device.object(ZR_CGI_LP_SEARCH, id, defaultPlates));
}

// Counts across all libraries because capacity limits the device as a whole, not one library. Each
// call may build a library's default plates.
int plateTotal(Device &device)
{
    int total = 0;
    for (const CZRLPLibraries::Entry &e : libraries(device).entries)
        total += platesOf(device, e.id).count();
    return total;
}

// Both counters must be zero: invalidChars catches bad sequences, and remainingChars catches a
// multi-byte character cut off at the end.
bool isUtf8(const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

bool validName(const QByteArray &name)
{
    // Refuses empty names, names of NameField bytes or more, any zero byte, and bytes that are not
    // UTF-8.
    return !name.isEmpty() && name.size() < CZRLPLibraries::NameField && !name.contains('\0') && isUtf8(name);
}

// Comparison is byte-exact, so names that differ only in case count as different. `except` lets a
// Modify keep its own name; Add passes -1.
bool nameTaken(const CZRLPLibraries &list, const QByteArray &name, int except)
{
    for (const CZRLPLibraries::Entry &e : list.entries)
        if (e.id != except && e.name == name)
            return true;
    return false;
}

int readLibraries(CommandContext &ctx)
{
    if (!offersPlates(ctx.device))
        return ZR_ERR_NOT_SUPPORTED;
    // Copies the whole list into the caller's object. If assignFrom reports failure, the call
    // answers ZR_ERR_BAD_ARGUMENT.
    return ctx.out->assignFrom(libraries(ctx.device)) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

int changeLibraries(CommandContext &ctx)
{
    if (!offersPlates(ctx.device))
        return ZR_ERR_NOT_SUPPORTED;
    const auto &op = static_cast<const CZRLPLibraryOp &>(*ctx.in);
    CZRLPLibraries &list = libraries(ctx.device);
    // Found before the switch because both Modify and Delete need it. Add ignores it. If ids
    // repeat, the last match wins.
    int index = -1;
    for (int i = 0; i < list.entries.size(); ++i)
        if (list.entries.at(i).id == op.library)
            index = i;
    switch (op.kind) {
    case CZRLPLibraryOp::Add: {
        if (!validName(op.name))
            return ZR_ERR_BAD_DATA;
        // The order of the checks decides the error: a bad name gives BAD_DATA even when the list
        // is full, and a full list gives BAD_ARGUMENT before a duplicate name can give FAILED.
        if (list.entries.size() >= maxLibraries(ctx.device))
            return ZR_ERR_BAD_ARGUMENT; // the list is full
        if (nameTaken(list, op.name, -1))
            return ZR_ERR_FAILED;
        // The new id is one past the highest id in use, not the first free one: with ids 1, 2 and
        // 5 the new library gets 6.
        int id = 0;
        for (const CZRLPLibraries::Entry &e : list.entries)
            id = qMax(id, e.id);
        list.entries << CZRLPLibraries::Entry{id + 1, op.name};
        // Storing an empty set overwrites whatever is held under the new id. A new library
        // therefore never starts with plates left from a deleted library, nor with the profile's
        // plates for that position.
        CZRLPPlates empty;
        empty.library = id + 1;
        ctx.device.store(ZR_CGI_LP_SEARCH, id + 1, empty);
        break;
    }
    case CZRLPLibraryOp::Modify:
        if (index < 0)
            return ZR_ERR_NOT_FOUND;
        if (!validName(op.name))
            return ZR_ERR_BAD_DATA;
        // Excluding op.library means renaming a library to its current name succeeds.
        if (nameTaken(list, op.name, op.library))
            return ZR_ERR_FAILED;
        list.entries[index].name = op.name;
        break;
    case CZRLPLibraryOp::Delete: {
        if (index < 0)
            return ZR_ERR_NOT_FOUND;
        list.entries.remove(index);
        // The plate set is replaced by an empty one rather than removed, so the old plates do not
        // stay under the id.
        CZRLPPlates empty;
        empty.library = op.library;
        ctx.device.store(ZR_CGI_LP_SEARCH, op.library, empty);
        break;
    }
    default:
        return ZR_ERR_BAD_ARGUMENT;
    }
    // Only successful operations reach this point; every failure returns before anything is
    // recorded.
    ctx.device.recordWrite(ctx.row.code, 0, op);
    return ZR_OK;
}

// The plates of a batch, or an error: every field must end within its bytes and hold UTF-8.
int platesOfBatch(const CZRLPPlates &batch, QVector<QByteArray> *out)
{
    // The buffer must hold a whole, non-zero number of fixed-size fields. With 32-byte fields, 64
    // bytes pass as two plates, while 0 or 70 bytes fail.
    if (batch.fields.isEmpty() || batch.fields.size() % CZRLPPlates::FieldBytes)
        return ZR_ERR_BAD_DATA;
    for (int i = 0; i < batch.count(); ++i) {
        // The last byte of each field must be zero so that every plate ends inside its field. One
        // bad field rejects the whole batch before anything changes.
        if (batch.fields.at(i * CZRLPPlates::FieldBytes + CZRLPPlates::FieldBytes - 1) != '\0')
            return ZR_ERR_BAD_DATA;
        const QByteArray plate = batch.plateBytes(i);
        if (!isUtf8(plate))
            return ZR_ERR_BAD_DATA;
        // Empty fields are skipped rather than refused, so a batch may carry blank padding.
        if (!plate.isEmpty())
            *out << plate;
    }
    return ZR_OK;
}

bool libraryExists(Device &device, int id)
{
    return libraries(device).find(id) != nullptr;
}

int searchPlates(CommandContext &ctx)
{
    if (!offersPlates(ctx.device))
        return ZR_ERR_NOT_SUPPORTED;
    // Query and answer share one object (ArgPos::Both): the caller's library and filter come in,
    // and its fields are overwritten with the result.
    auto &query = static_cast<CZRLPPlates &>(*ctx.out);
    if (!libraryExists(ctx.device, query.library))
        return ZR_ERR_NOT_FOUND;
    // The filter follows the same rule as a field: it must leave room for its end byte within
    // FieldBytes, and it must be UTF-8.
    if (query.filter.size() >= CZRLPPlates::FieldBytes || !isUtf8(query.filter))
        return ZR_ERR_BAD_DATA;
    // Trimmed, so a filter made only of spaces returns the whole library.
    const QString filter = QString::fromUtf8(query.filter).trimmed();
    const CZRLPPlates &held = platesOf(ctx.device, query.library);
    query.fields.clear();
    if (filter.isEmpty()) {
        query.fields = held.fields;
        return ZR_OK;
    }
    for (int i = 0; i < held.count(); ++i)
        if (held.plate(i).contains(filter, Qt::CaseInsensitive))
            query.addPlateBytes(held.plateBytes(i));
    return ZR_OK;
}

// The plates a batch for an existing library carries, or the device's error.
int takeBatch(CommandContext &ctx, const CZRLPPlates &batch, QVector<QByteArray> *plates)
{
    // Checks run in the order support, library, batch content, so an unknown library gives
    // NOT_FOUND even when the batch is malformed.
    if (!offersPlates(ctx.device))
        return ZR_ERR_NOT_SUPPORTED;
    if (!libraryExists(ctx.device, batch.library))
        return ZR_ERR_NOT_FOUND;
    return platesOfBatch(batch, plates);
}

int addPlates(CommandContext &ctx)
{
    const auto &batch = static_cast<const CZRLPPlates &>(*ctx.in);
    QVector<QByteArray> plates;
    const int rc = takeBatch(ctx, batch, &plates);
    if (rc != ZR_OK)
        return rc;
    CZRLPPlates &held = platesOf(ctx.device, batch.library);
    // The set is seeded with the held plates and grows during the scan, so a plate repeated inside
    // the batch is added only once.
    QSet<QByteArray> known;
    known.reserve(held.count() + plates.size());
    for (int i = 0; i < held.count(); ++i)
        known.insert(held.plateBytes(i));
    QVector<QByteArray> fresh;
    for (const QByteArray &p : plates)
        if (!known.contains(p)) {
            known.insert(p);
            fresh << p;
        }
    // The limit applies only to new plates and to the batch as a whole. With capacity 100, 95
    // plates held and 6 new ones, the batch is refused and nothing is added, even though 5 would
    // fit.
    if (plateTotal(ctx.device) + fresh.size() > capacity(ctx.device))
        return ZR_ERR_BAD_ARGUMENT; // no room for the whole batch
    held.fields.reserve(held.fields.size() + fresh.size() * CZRLPPlates::FieldBytes);
    for (const QByteArray &p : fresh)
        held.addPlateBytes(p);
    CZRLPPlates logged;
    logged.library = batch.library;
    // Only the first 64 fields are recorded, which bounds the write record for large batches. The
    // record shows what was sent, including duplicates and empty fields.
    logged.fields = batch.fields.left(64 * CZRLPPlates::FieldBytes);
    ctx.device.recordWrite(ctx.row.code, batch.library, logged);
    return ZR_OK;
}

int deletePlates(CommandContext &ctx)
{
    const auto &batch = static_cast<const CZRLPPlates &>(*ctx.in);
    QVector<QByteArray> plates;
    const int rc = takeBatch(ctx, batch, &plates);
    if (rc != ZR_OK)
        return rc;
    // Plates the library does not hold are ignored, so deleting an unknown plate still succeeds.
    const QSet<QByteArray> gone(plates.cbegin(), plates.cend());
    CZRLPPlates &held = platesOf(ctx.device, batch.library);
    // The set is rebuilt rather than erased in place, which keeps the remaining plates in their
    // stored order.
    CZRLPPlates kept;
    kept.library = held.library;
    for (int i = 0; i < held.count(); ++i)
        if (!gone.contains(held.plateBytes(i)))
            kept.addPlateBytes(held.plateBytes(i));
    held = kept;
    // Unlike addPlates, the whole batch is recorded.
    ctx.device.recordWrite(ctx.row.code, batch.library, batch);
    return ZR_OK;
}

void hostileLibraries(IZRConfig &out)
{
    auto &list = static_cast<CZRLPLibraries &>(out);
    list.entries.clear();
    for (int i = 0; i < CZRLPLibraries::MaxLibraries; ++i)
        list.entries << CZRLPLibraries::Entry{-i, QByteArray(2000, 'L')};
}

void hostilePlates(IZRConfig &out)
{
    auto &list = static_cast<CZRLPPlates &>(out);
    // Fields with no end within them, and a last one cut short.
    list.fields = QByteArray(500 * CZRLPPlates::FieldBytes + 7, 'P');
}

} // namespace PlateEmu

QVector<CommandRow> licencePlateRows()
{
    RowList list;
    // Hostile answers exist only for the two rows that send data out. The search row is Both,
    // matching searchPlates' use of ctx.out as the query.
    list << command(ZR_CGI_LP_GET_DATABASES, ArgPos::Out, ZR_CFG_LP_LIBRARIES, PlateEmu::readLibraries, -1, PlateEmu::hostileLibraries)
         << command(ZR_CGI_LP_DATABASE_OP, ArgPos::In, ZR_CFG_LP_LIBRARY_OP, PlateEmu::changeLibraries)
         << command(ZR_CGI_LP_SEARCH, ArgPos::Both, ZR_CFG_LP_PLATES, PlateEmu::searchPlates, -1, PlateEmu::hostilePlates)
         << command(ZR_CGI_LP_ADD, ArgPos::In, ZR_CFG_LP_PLATES, PlateEmu::addPlates)
         << command(ZR_CGI_LP_DELETE, ArgPos::In, ZR_CFG_LP_PLATES, PlateEmu::deletePlates);
    return list.rows();
}

} // namespace Emu
