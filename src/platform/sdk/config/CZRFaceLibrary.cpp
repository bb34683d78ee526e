/*
 * Renders the face-library records as name/value fields. UTF-8 byte texts are decoded, numbers are
 * printed in decimal, and dates are joined as year-month-day without zero padding. A stored
 * picture and a search's criteria share one helper for the person fields, so both show the same
 * nine names. Picture bytes and search results appear only as counts.
 */
#include "sdk/config/CZRFaceLibrary.h"

namespace {

QString text(const QByteArray &utf8)
{
    return QString::fromUtf8(utf8);
}

QString num(qint64 v)
{
    return QString::number(v);
}

void appendPerson(IZRConfig::FieldList &fields, const CZRFacePersonData &p)
{
    fields.append({QStringLiteral("name"), text(p.name)});
    fields.append({QStringLiteral("sex"), num(p.sex)});
    // With no padding, 2024, 5 and 7 give "2024-5-7", and an unset date gives "0-0-0".
    fields.append({QStringLiteral("birthday"), QStringLiteral("%1-%2-%3").arg(p.year).arg(p.month).arg(p.day)});
    fields.append({QStringLiteral("province"), text(p.province)});
    fields.append({QStringLiteral("city"), text(p.city)});
    fields.append({QStringLiteral("certificateType"), num(p.certificateType)});
    fields.append({QStringLiteral("certificateNumber"), text(p.certificateNumber)});
    fields.append({QStringLiteral("contact"), text(p.contact)});
    fields.append({QStringLiteral("database"), num(p.database)});
}

} // namespace

bool CZRFacePersonData::operator==(const CZRFacePersonData &o) const
{
    // Compares every member of the person data in turn; operator!= in the header is defined
    // through this.
    return name == o.name && sex == o.sex && year == o.year && month == o.month && day == o.day
           && province == o.province && city == o.city && certificateType == o.certificateType
           && certificateNumber == o.certificateNumber && contact == o.contact && database == o.database;
}

IZRConfig::FieldList CZRFaceDatabases::Fields() const
{
    // The reported count comes first, followed by one "database" field per entry actually held, so
    // a count that disagrees with the entries shows up. For example, count 3 with two entries
    // yields three fields in all.
    FieldList fields{{QStringLiteral("count"), num(count)}};
    for (const Entry &e : entries)
        fields.append({QStringLiteral("database"), QStringLiteral("%1 %2").arg(e.id).arg(text(e.name))});
    return fields;
}

IZRConfig::FieldList CZRFaceDatabase::Fields() const
{
    return {{QStringLiteral("id"), num(id)}, {QStringLiteral("name"), text(name)},
            {QStringLiteral("threshold"), num(threshold)}};
}

IZRConfig::FieldList CZRFacePerson::Fields() const
{
    // Picture id and model state come before the person fields, and the picture itself appears
    // only as its byte size.
    FieldList fields{{QStringLiteral("pictureId"), num(pictureId)}, {QStringLiteral("modelState"), num(modelState)}};
    appendPerson(fields, person);
    fields.append({QStringLiteral("pictureBytes"), num(picture.size())});
    fields.append({QStringLiteral("keepPicture"), num(keepPicture ? 1 : 0)});
    return fields;
}

IZRConfig::FieldList CZRFaceQuery::Fields() const
{
    FieldList fields{{QStringLiteral("mask"), num(mask)}};
    appendPerson(fields, criteria);
    fields.append({QStringLiteral("modelState"), num(modelState)});
    fields.append({QStringLiteral("from"), QStringLiteral("%1-%2-%3").arg(startYear).arg(startMonth).arg(startDay)});
    fields.append({QStringLiteral("to"), QStringLiteral("%1-%2-%3").arg(endYear).arg(endMonth).arg(endDay)});
    // Results are counted, not listed, so two queries with different matches but the same number
    // of matches render the same.
    fields.append({QStringLiteral("results"), num(results.size())});
    return fields;
}

IZRConfig::FieldList CZRFacePictureSet::Fields() const
{
    QStringList list;
    // Ids are joined with commas in list order, so 4 and 9 give "4,9"; an empty list gives an
    // empty string.
    for (uint32_t id : ids)
        list << num(id);
    return {{QStringLiteral("database"), num(database)}, {QStringLiteral("ids"), list.join(QLatin1Char(','))},
            {QStringLiteral("whole"), num(whole)}};
}

IZRConfig::FieldList CZRFaceModeling::Fields() const
{
    return {{QStringLiteral("total"), num(total)},       {QStringLiteral("success"), num(success)},
            {QStringLiteral("failure"), num(failure)},   {QStringLiteral("finished"), num(finished)},
            {QStringLiteral("versionFlag"), num(versionFlag)}};
}
