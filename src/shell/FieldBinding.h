#pragma once

#include "sdk/base/CZRString.h"
#include "sdk/config/IZRConfig.h"
#include "sdk/config/ZRFields.h"
#include "sdk/config/ZRRange.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <type_traits>

class QWidget;

// The longest prefix of whole characters whose UTF-8 form fits in maxBytes.
QString fitUtf8(const QString &text, int maxBytes);

// How one field of a value class is read and written, detached from the class's type: the
// getter and setter of the value class, seen through QVariant (int, bool or QString).
struct FieldAccess
{
    std::function<QVariant(const IZRConfig &)> get;
    std::function<void(IZRConfig &, const QVariant &)> set;
};

namespace FieldValue {

inline QVariant to(bool v) { return v; }
inline QVariant to(int v) { return v; }
inline QVariant to(const QString &v) { return v; }
inline QVariant to(const CZRString &v) { return v.toQString(); }
inline QVariant to(unsigned v) { return v; }
inline QVariant to(const ZRSecret &v) { return v.text(); }

template<typename T> T from(const QVariant &v)
{
    if constexpr (std::is_same_v<T, CZRString>)
        return CZRString(v.toString());
    else if constexpr (std::is_same_v<T, ZRSecret>)
        return ZRSecret(v.toString());
    else if constexpr (std::is_same_v<T, QString>)
        return v.toString();
    else if constexpr (std::is_same_v<T, bool>)
        return v.toBool();
    else if constexpr (std::is_unsigned_v<T>)
        return T(v.toUInt());
    else
        return T(v.toInt());
}

} // namespace FieldValue

// The access of a getter/setter pair of value class C. A value of another class is left alone.
template<class C, typename G, typename S>
FieldAccess fieldAccess(G (C::*get)() const, void (C::*set)(S))
{
    using Value = std::decay_t<S>;
    return FieldAccess{
        [get](const IZRConfig &cfg) {
            const C *c = zrconfig_cast<C>(&cfg);
            return c ? FieldValue::to((c->*get)()) : QVariant();
        },
        [set](IZRConfig &cfg, const QVariant &v) {
            if (C *c = zrconfig_cast<C>(&cfg))
                (c->*set)(FieldValue::from<Value>(v));
        }};
}

// One form field bound to one field of the page's value class: it shows a value in its widget,
// reads it back, and knows a different valid value (for checks that change every field).
class BoundField
{
public:
    BoundField(QWidget *widget, FieldAccess access) : m_widget(widget), m_access(std::move(access)) {}
    virtual ~BoundField() = default;
    BoundField(const BoundField &) = delete;
    BoundField &operator=(const BoundField &) = delete;

    QWidget *widget() const { return m_widget; }
    const FieldAccess &access() const { return m_access; }
    // The field's value in an object.
    QVariant valueIn(const IZRConfig &cfg) const { return m_access.get(cfg); }
    void storeIn(IZRConfig &cfg, const QVariant &v) const { m_access.set(cfg, v); }

    // Shows a value in the widget.
    virtual void show(const QVariant &value) = 0;
    // The widget's value; false when the widget holds none (no selection, an empty number), in
    // which case the stored value stays.
    virtual bool read(QVariant *value) const = 0;
    // A valid value other than `current`, as the operator could enter it; invalid when the
    // widget offers none (a combo with one item).
    virtual QVariant another(const QVariant &current) const = 0;
    // Why what the widget holds cannot be saved, as the rule it breaks ("a whole number from 1
    // to 65535"); empty when it can. Text set from outside the keyboard (a paste, a program)
    // can hold what typing could not.
    virtual QString rejection() const { return QString(); }
    // A field whose rejected value is simply not stored: the save goes on and keeps the
    // device's value, and says so.
    virtual bool keepsStoredWhenRejected() const { return false; }
    // Texts just outside what the field takes, as a paste could bring them (a number one past
    // either end of its range, an emptied number, a text one unit over its limit); none for a
    // field whose widget cannot hold a wrong value.
    virtual QStringList outsideTexts() const { return {}; }
    // The value in the operator's words (an item's text, "On"), for the marker's tooltip.
    virtual QString describe(const QVariant &value) const { return value.toString(); }
    // What the widget shows now, to tell whether the operator changed something.
    QVariant shown() const
    {
        QVariant v;
        return read(&v) ? v : QVariant();
    }

private:
    QPointer<QWidget> m_widget;
    FieldAccess m_access;
};
