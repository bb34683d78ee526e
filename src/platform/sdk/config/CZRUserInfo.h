#pragma once

#include <QString>
#include <QVector>

// The text a device stores for a password: eight characters of [0-9A-Za-z] made from the MD5 of
// the password's Latin-1 bytes. Only meaningful for a password that is all Latin-1.
QString ZRPasswordDigest(const QString &password);

// One user account: number, name, memo, flags and the rights it holds.
// The password travels two ways: the account list (command 19) reports the digest the device
// stores; adding a user and changing a password send the new password in clear, and the device
// stores its digest. Modifying a user leaves the stored password as it is.
class CZRUserInfo
{
public:
    enum Flag { Reusable = 0x1 };
    // The device's fields, in characters (groups share them).
    static constexpr int MaxNameLength = 32;
    static constexpr int MaxPasswordLength = 32;
    static constexpr int MaxMemoLength = 64;

    explicit CZRUserInfo(int number = 0) : m_number(number) {}

    int GetNumber() const { return m_number; }
    QString GetName() const { return m_name; }
    void SetName(const QString &name) { m_name = name; }
    QString GetPassword() const { return m_password; }
    void SetPassword(const QString &password) { m_password = password; }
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
    QString m_name, m_password, m_memo;
    int m_flags = 0;
    QVector<int> m_rights;
};
