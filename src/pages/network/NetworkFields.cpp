/*
 * IpAddressField moves dotted text between an address edit and the bound value as a string, and
 * another() derives a neighbouring host address from the current one.
 */
#include "pages/network/NetworkFields.h"

#include "infra/IPEditWidget.h"
#include "shell/CommonWidget.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QStringList>

IpAddressField::IpAddressField(INFRA::IPEditWidget *edit, FieldAccess access)
    : BoundField(edit, std::move(access)), m_edit(edit)
{
}

void IpAddressField::show(const QVariant &value)
{
    m_edit->setText(value.toString());
}

bool IpAddressField::read(QVariant *value) const
{
    *value = m_edit->text();
    // Always succeeds, so partly typed text also reaches the record.
    return true;
}

QVariant IpAddressField::another(const QVariant &current)
    const
{
    QStringList parts = current.toString().split(QLatin1Char('.'));
    // Empty or partial text, anything without four parts, gets a fixed address instead.
    if (parts.size() != 4)
        return QStringLiteral("192.168.1.1");
    // Another host of the same network: the last octet moves within 1..254.
    const int last = parts.at(3).toInt();
    parts[3] = QString::number(last >= 254 ? 1 : qMax(last + 1, 1));
    return parts.join(QLatin1Char('.'));
}
