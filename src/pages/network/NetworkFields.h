#pragma once

#include "shell/FieldBinding.h"

class QLineEdit;

namespace INFRA {
class IPEditWidget;
}

// A dotted IPv4 address typed into an address edit. It reads back what was typed, finished or
// not, so that the page's own check can refuse an unfinished address instead of the save
// quietly keeping the stored one.
class IpAddressField final : public BoundField
{
public:
    IpAddressField(INFRA::IPEditWidget *edit, FieldAccess access);
    void show(const QVariant &value) override;
    bool read(QVariant *value) const override;
    QVariant another(const QVariant &current) const override;

private:
    INFRA::IPEditWidget *m_edit;
};

// A number typed into a line edit within a range the device reports with the object (a user
// limit): the page sets the range before the field is filled; a value outside it is shown
// clamped into it.
class DeviceRangeField final : public BoundField
{
public:
    DeviceRangeField(QLineEdit *edit, FieldAccess access, ZRRange range);
    // An empty range (min above max) becomes the single value min.
    void setRange(ZRRange range);
    ZRRange range() const { return m_range; }
    void show(const QVariant &value) override;
    bool read(QVariant *value) const override;
    QVariant another(const QVariant &current) const override;

private:
    QLineEdit *m_edit;
    ZRRange m_range;
};
