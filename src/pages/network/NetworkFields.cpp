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
    return true;
}

QVariant IpAddressField::another(const QVariant &current)
    const
{
    QStringList parts = current.toString().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return QStringLiteral("192.168.1.1");
    // Another host of the same network: the last octet moves within 1..254.
    const int last = parts.at(3).toInt();
    parts[3] = QString::number(last >= 254 ? 1 : qMax(last + 1, 1));
    return parts.join(QLatin1Char('.'));
}

DeviceRangeField::DeviceRangeField(QLineEdit *edit, FieldAccess access, ZRRange range)
    : BoundField(edit, std::move(access)), m_edit(edit), m_range(range)
{
    m_edit->setValidator(new QIntValidator(range.min, range.max, m_edit));
}

void DeviceRangeField::setRange(ZRRange range)
{
    m_range = range.min <= range.max ? range : ZRRange{range.min, range.min};
    if (auto *validator = qobject_cast<QIntValidator *>(const_cast<QValidator *>(m_edit->validator())))
        validator->setRange(m_range.min, m_range.max);
}

void DeviceRangeField::show(const QVariant &value)
{
    m_edit->setText(QString::number(qBound(m_range.min, value.toInt(), m_range.max)));
}

bool DeviceRangeField::read(QVariant *value) const
{
    int v = 0;
    if (!PageForm::readNumber(m_edit, &v, m_range.min, m_range.max))
        return false;
    *value = v;
    return true;
}

QVariant DeviceRangeField::another(const QVariant &current) const
{
    const int v = current.toInt();
    if (m_range.min == m_range.max)
        return QVariant();
    return v < m_range.max ? qMax(v + 1, m_range.min) : v - 1;
}
