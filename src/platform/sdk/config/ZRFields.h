#pragma once

#include "sdk/base/CZRString.h"
#include "sdk/config/IZRConfig.h"
#include "sdk/config/ZRRange.h"

#include <QString>

// A value class lists its plain fields once, as an X-macro of two kinds of rows:
//
//   #define CZR_LIGHTDETER_FIELDS(FIELD, RANGED)
//       FIELD(bool, Enabled, enabled, false)
//       RANGED(int, Duration, duration, 30, 5, 300)
//
// (type, accessor name, field key, default) and, for RANGED, the inclusive range the device
// accepts. ZR_DECLARE_FIELDS(CZR_LIGHTDETER_FIELDS) inside the class then declares the members,
// Get<Name>/Set<Name>, <Name>Range for ranged fields, AppendFields() (the readable text that
// Fields() returns), SameFields() (equality) and InRange() (every ranged field within its range,
// the device's check). Fields with irregular accessors stay hand-written beside them.

// A password, key or community string: kept as typed, never shown in a field text (the text
// goes to logs, dumps and test messages). An empty secret shows as empty, any other as "***".
class ZRSecret
{
public:
    ZRSecret() = default;
    ZRSecret(const QString &text) : m_text(text) {} // NOLINT: a secret is typed as text
    const QString &text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }
    bool operator==(const ZRSecret &o) const { return m_text == o.m_text; }
    bool operator!=(const ZRSecret &o) const { return m_text != o.m_text; }

private:
    QString m_text;
};

inline void zrVisitSecret(ZRSecret &v, const std::function<void(ZRSecret &)> &visit) { visit(v); }
template<typename T> void zrVisitSecret(T &, const std::function<void(ZRSecret &)> &) {}

inline QString zrFieldText(const ZRSecret &v) { return v.isEmpty() ? QString() : QStringLiteral("***"); }
inline QString zrFieldText(unsigned v) { return QString::number(v); }
inline QString zrFieldText(bool v) { return QString::number(v ? 1 : 0); }
inline QString zrFieldText(int v) { return QString::number(v); }
inline QString zrFieldText(const QString &v) { return v; }
inline QString zrFieldText(const CZRString &v) { return v.toQString(); }

// One macro per row kind and purpose; a RANGED row is a FIELD row with a range.
#define ZR_FIELD_MEMBER_(type, Name, key, init) type m_##key = init;
#define ZR_RANGED_MEMBER_(type, Name, key, init, min, max) ZR_FIELD_MEMBER_(type, Name, key, init)
#define ZR_FIELD_ACCESS_(type, Name, key, init)                                                                        \
    type Get##Name() const { return m_##key; }                                                                         \
    void Set##Name(const type &value) { m_##key = value; }
#define ZR_RANGED_ACCESS_(type, Name, key, init, min, max)                                                             \
    ZR_FIELD_ACCESS_(type, Name, key, init)                                                                            \
    static constexpr ZRRange Name##Range{min, max};
#define ZR_FIELD_TEXT_(type, Name, key, init) fields.append({QStringLiteral(#key), zrFieldText(m_##key)});
#define ZR_RANGED_TEXT_(type, Name, key, init, min, max) ZR_FIELD_TEXT_(type, Name, key, init)
#define ZR_FIELD_SECRET_(type, Name, key, init) zrVisitSecret(m_##key, visit);
#define ZR_RANGED_SECRET_(type, Name, key, init, min, max) ZR_FIELD_SECRET_(type, Name, key, init)
#define ZR_FIELD_SAME_(type, Name, key, init) &&m_##key == other.m_##key
#define ZR_RANGED_SAME_(type, Name, key, init, min, max) ZR_FIELD_SAME_(type, Name, key, init)
#define ZR_FIELD_IN_RANGE_(type, Name, key, init)
#define ZR_RANGED_IN_RANGE_(type, Name, key, init, min, max) &&Name##Range.contains(m_##key)

// Declares what the list names; leaves the class in its public part.
#define ZR_DECLARE_FIELDS(LIST)                                                                                        \
public:                                                                                                                \
    LIST(ZR_FIELD_ACCESS_, ZR_RANGED_ACCESS_)                                                                          \
    void AppendFields(IZRConfig::FieldList &fields) const { LIST(ZR_FIELD_TEXT_, ZR_RANGED_TEXT_) }                    \
    void VisitFieldSecrets(const std::function<void(ZRSecret &)> &visit) { (void)visit; LIST(ZR_FIELD_SECRET_, ZR_RANGED_SECRET_) } \
    template<class C> bool SameFields(const C &other) const { return true LIST(ZR_FIELD_SAME_, ZR_RANGED_SAME_); }     \
    bool InRange() const { return true LIST(ZR_FIELD_IN_RANGE_, ZR_RANGED_IN_RANGE_); }                                \
                                                                                                                       \
private:                                                                                                               \
    LIST(ZR_FIELD_MEMBER_, ZR_RANGED_MEMBER_)                                                                          \
public:

// A value class that holds nothing but its listed fields: also its equality, its type name and
// its field text.
#define ZR_DECLARE_PLAIN_VALUE(Class, LIST)                                                                            \
    ZR_DECLARE_FIELDS(LIST)                                                                                            \
    bool operator==(const Class &o) const { return SameFields(o); }                                                    \
    bool operator!=(const Class &o) const { return !SameFields(o); }                                                   \
    const char *GetTypeName() const override { return #Class; }                                                        \
    FieldList Fields() const override                                                                                  \
    {                                                                                                                  \
        FieldList fields;                                                                                              \
        AppendFields(fields);                                                                                          \
        return fields;                                                                                                 \
    }                                                                                                                  \
    void VisitSecrets(const std::function<void(ZRSecret &)> &visit) override { VisitFieldSecrets(visit); }
