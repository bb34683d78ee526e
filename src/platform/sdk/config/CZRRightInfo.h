#pragma once

#include <QString>

// One right as the device names it in its account list.
class CZRRightInfo
{
public:
    CZRRightInfo(int number = 0, const QString &name = QString()) : m_number(number), m_name(name) {}
    int GetNumber() const { return m_number; }
    QString GetName() const { return m_name; }
    bool operator==(const CZRRightInfo &o) const { return m_number == o.m_number && m_name == o.m_name; }

private:
    int m_number;
    QString m_name;
};
