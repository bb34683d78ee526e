#pragma once

#include "api/RemoteConfigLoginInfo.h"
#include "shell/CgiSession.h"

class CZRIlluminationCfg;

// The fill-light timetable through a web-interface session, opened from the login record on
// first use and closed with its owner.
class IlluminationCgi
{
public:
    void setLogin(const RemoteConfigLoginInfo &login) { m_login = login; }
    // ZR_OK or the error of the open or of the call.
    int read(int channel, CZRIlluminationCfg *record);
    int write(int channel, const CZRIlluminationCfg &record);
    int restoreDefault(int channel);

private:
    RemoteConfigLoginInfo m_login{};
    CgiSession m_session;
};
