#pragma once

#include <QString>
#include <QVector>

// One user account: number, name, memo, flags and the rights it holds. The device never sends
// passwords in clear; what account changes need is added with those commands.
class CZRUserInfo
{
public:
    explicit CZRUserInfo(int number = 0) : m_number(number) {}

    int GetNumber() const { return m_number; }
    QString GetName() const { return m_name; }
    void SetName(const QString &name) { m_name = name; }
    QString GetMemo() const { return m_memo; }
    void SetMemo(const QString &memo) { m_memo = memo; }
    int GetFlags() const { return m_flags; }
    void SetFlags(int flags) { m_flags = flags; }

    int GetRightCount() const { return m_rights.size(); }
    int GetRight(int i) const { return i >= 0 && i < m_rights.size() ? m_rights[i] : -1; }
    bool FindRight(int right) const { return m_rights.contains(right); }
    void AddRight(int right);
    void RemoveRight(int right) { m_rights.removeAll(right); }
    const QVector<int> &Rights() const { return m_rights; }

    bool operator==(const CZRUserInfo &o) const;

private:
    int m_number;
    QString m_name, m_memo;
    int m_flags = 0;
    QVector<int> m_rights;
};
