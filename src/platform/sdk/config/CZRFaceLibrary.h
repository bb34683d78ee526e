#pragma once

#include "sdk/config/IZRConfig.h"

#include <QByteArray>
#include <QVector>

#include <cstdint>

// The records the face-library calls carry between the SDK and the device. Texts are the UTF-8
// bytes the device keeps, unbounded here: the SDK's fixed fields bound them on the way out.

// One person's data as the device stores it with a picture.
struct CZRFacePersonData
{
    QByteArray name;
    int sex = 0; // ZRFaceSex
    int year = 0, month = 0, day = 0;
    QByteArray province;
    QByteArray city;
    int certificateType = 0;
    QByteArray certificateNumber;
    QByteArray contact;
    uint32_t database = 0;

    bool operator==(const CZRFacePersonData &o) const;
    bool operator!=(const CZRFacePersonData &o) const { return !(*this == o); }
};

// The libraries, and the count the device reports (which a hostile device may inflate).
class CZRFaceDatabases final : public ZRConfigValue<CZRFaceDatabases, ZR_CFG_FACE_DATABASES>
{
public:
    struct Entry
    {
        uint32_t id = 0;
        QByteArray name;
    };
    uint32_t count = 0;
    QVector<Entry> entries;

    const char *GetTypeName() const override { return "CZRFaceDatabases"; }
    FieldList Fields() const override;
};

// One library: added (id unused), renamed or deleted.
class CZRFaceDatabase final : public ZRConfigValue<CZRFaceDatabase, ZR_CFG_FACE_DATABASE>
{
public:
    uint32_t id = 0;
    QByteArray name;
    int threshold = 0;

    const char *GetTypeName() const override { return "CZRFaceDatabase"; }
    FieldList Fields() const override;
};

// One picture with its person: added, changed, or fetched (the picture id in, the bytes out).
class CZRFacePerson final : public ZRConfigValue<CZRFacePerson, ZR_CFG_FACE_PERSON>
{
public:
    uint32_t pictureId = 0;
    int modelState = 0; // ZRFaceModelState
    CZRFacePersonData person;
    QByteArray picture;
    bool keepPicture = false; // a change that leaves the stored picture

    const char *GetTypeName() const override { return "CZRFacePerson"; }
    FieldList Fields() const override;
};

// A picture search: the library mask and criteria in, the matching pictures (without their
// bytes) out. Criteria texts match as contained; sex 0, certificate type -1 and model state -1
// match any; a birthday bound of 0/0/0 is open.
class CZRFaceQuery final : public ZRConfigValue<CZRFaceQuery, ZR_CFG_FACE_QUERY>
{
public:
    uint32_t mask = 0;
    CZRFacePersonData criteria;
    int modelState = -1;
    int startYear = 0, startMonth = 0, startDay = 0;
    int endYear = 0, endMonth = 0, endDay = 0;
    QVector<CZRFacePerson> results;

    const char *GetTypeName() const override { return "CZRFaceQuery"; }
    FieldList Fields() const override;
};

// Pictures of one library (delete, model), or the libraries of a whole-library modelling.
class CZRFacePictureSet final : public ZRConfigValue<CZRFacePictureSet, ZR_CFG_FACE_PICTURE_SET>
{
public:
    uint32_t database = 0;
    QVector<uint32_t> ids;
    int whole = 0;

    const char *GetTypeName() const override { return "CZRFacePictureSet"; }
    FieldList Fields() const override;
};

// The modelling job's counts, and the version flag (0: the models should be built again).
class CZRFaceModeling final : public ZRConfigValue<CZRFaceModeling, ZR_CFG_FACE_MODELING>
{
public:
    int total = 0;
    int success = 0;
    int failure = 0;
    int finished = 1;
    int versionFlag = 1;

    const char *GetTypeName() const override { return "CZRFaceModeling"; }
    FieldList Fields() const override;
};
