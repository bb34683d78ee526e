#pragma once

#include "shell/FieldBinding.h"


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
