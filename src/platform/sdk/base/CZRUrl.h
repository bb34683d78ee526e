#pragma once

#include "sdk/base/CZRString.h"

// A device address: scheme://user:password@host:port/path. User and password are percent-decoded.
// Cloud addresses of the form "scheme://authen=NAME&TOKEN/cloudid=ID/..." parse too: NAME is the
// user, TOKEN the password and ID the host. A host may be empty when the path names a file
// ("emu://admin:admin@/data/dev.json"). Any text parses without harm; IsValid() tells whether it
// had a scheme and a host or path. Texts longer than MaxLength are refused as invalid.
class CZRUrl
{
public:
    static constexpr int MaxLength = 4096;

    CZRUrl() = default;
    explicit CZRUrl(const char *text);
    explicit CZRUrl(const QString &text);

    bool IsValid() const { return m_valid; }
    CZRString GetScheme() const { return m_scheme; } // lower case
    CZRString GetHost() const { return m_host; }
    int GetPort() const { return m_port; } // 0 when absent or not a number in 1..65535
    CZRString GetUser() const { return m_user; }
    CZRString GetPassword() const { return m_password; }
    CZRString GetPath() const { return m_path; } // from the first '/' after the host, or empty
    CZRString GetText() const { return m_text; }  // the address as given

private:
    void parse(const QString &text);

    bool m_valid = false;
    QString m_text, m_scheme, m_host, m_user, m_password, m_path;
    int m_port = 0;
};
