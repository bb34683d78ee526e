/*
 * Turns the licence-plate library list, a library change and a plate list into name/value field
 * lists, and packs plates into and out of the fixed 32-byte fields the device exchanges. addPlate
 * shortens the text with CZRString::Fixed before addPlateBytes copies it, and plateBytes reads a
 * field back up to its first NUL.
 */
#include "sdk/config/CZRLicencePlate.h"

#include "sdk/base/CZRString.h"

const CZRLPLibraries::Entry *CZRLPLibraries::find(int id) const
{
    for (const Entry &e : entries)
        if (e.id == id)
            return &e;
    return nullptr;
}

IZRConfig::FieldList CZRLPLibraries::Fields() const
{
    FieldList f;
    for (const Entry &e : entries)
        f << qMakePair(QStringLiteral("library%1.name").arg(e.id), QString::fromUtf8(e.name));
    return f;
}

IZRConfig::FieldList CZRLPLibraryOp::Fields() const
{
    return {{QStringLiteral("kind"), QString::number(kind)},
            {QStringLiteral("library"), QString::number(library)},
            {QStringLiteral("name"), QString::fromUtf8(name)}};
}

void CZRLPPlates::addPlate(const QString &plate)
{
    addPlateBytes(CZRString::Fixed(plate, FieldBytes).toUtf8());
}

void CZRLPPlates::addPlateBytes(const QByteArray &utf8)
{
    QByteArray field(FieldBytes, '\0');
    // At most FieldBytes bytes are copied and the rest stays zero; a 32-byte input fills the field
    // with no NUL, and plateBytes then stops at the field's end.
    std::copy_n(utf8.constData(), qMin(utf8.size(), FieldBytes), field.data());
    fields += field;
}

QByteArray CZRLPPlates::plateBytes(int i) const
{
    if (i < 0 || i >= count())
        return {};
    const char *field = fields.constData() + i * FieldBytes;
    int n = 0;
    while (n < FieldBytes && field[n])
        ++n;
    return QByteArray(field, n);
}

IZRConfig::FieldList CZRLPPlates::Fields() const
{
    FieldList f{{QStringLiteral("library"), QString::number(library)},
                {QStringLiteral("filter"), QString::fromUtf8(filter)},
                {QStringLiteral("count"), QString::number(count())}};
    // Only the first 64 plates are listed, while count reports all: 100 plates give count 100 and
    // plate0 to plate63.
    for (int i = 0; i < count() && i < 64; ++i)
        f << qMakePair(QStringLiteral("plate%1").arg(i), plate(i));
    return f;
}
