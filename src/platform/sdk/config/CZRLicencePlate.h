#pragma once

#include "sdk/config/IZRConfig.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The licence-plate libraries of a device: per library its number and its UTF-8 name.
class CZRLPLibraries final : public ZRConfigValue<CZRLPLibraries, ZR_CFG_LP_LIBRARIES>
{
public:
    // A name travels in a 32-byte field: at most 31 UTF-8 bytes.
    static constexpr int NameField = 32;
    static constexpr int MaxLibraries = 64;

    struct Entry
    {
        int id = 0;
        QByteArray name;
        bool operator==(const Entry &o) const { return id == o.id && name == o.name; }
    };
    QVector<Entry> entries;

    const Entry *find(int id) const;
    bool operator==(const CZRLPLibraries &o) const { return entries == o.entries; }
    const char *GetTypeName() const override { return "CZRLPLibraries"; }
    FieldList Fields() const override;
};

// One change of the library list: add (name), rename (library, name) or delete (library).
class CZRLPLibraryOp final : public ZRConfigValue<CZRLPLibraryOp, ZR_CFG_LP_LIBRARY_OP>
{
public:
    enum Kind { Add = 0, Modify = 1, Delete = 2 };
    int kind = Add;
    int library = 0;
    QByteArray name;

    const char *GetTypeName() const override { return "CZRLPLibraryOp"; }
    FieldList Fields() const override;
};

// Plates of one library as the device exchanges them: consecutive 32-byte fields, each a
// NUL-terminated UTF-8 plate, zero-filled. A search sends the library and the filter text and
// gets the matching plates back; add and delete send the plates.
class CZRLPPlates final : public ZRConfigValue<CZRLPPlates, ZR_CFG_LP_PLATES>
{
public:
    static constexpr int FieldBytes = 32;

    int library = 0;
    QByteArray filter; // search: the text a plate must contain, UTF-8
    QByteArray fields; // FieldBytes per plate

    int count() const { return fields.size() / FieldBytes; }
    // Appends one field holding `plate`: at most 31 bytes, cut before a partial character, so
    // the zero fill always ends the text.
    void addPlate(const QString &plate);
    void addPlateBytes(const QByteArray &utf8);
    // The text of field i up to its first NUL (never past the field); empty outside the list.
    QByteArray plateBytes(int i) const;
    QString plate(int i) const { return QString::fromUtf8(plateBytes(i)); }

    bool operator==(const CZRLPPlates &o) const
    {
        return library == o.library && filter == o.filter && fields == o.fields;
    }
    const char *GetTypeName() const override { return "CZRLPPlates"; }
    FieldList Fields() const override;
};
