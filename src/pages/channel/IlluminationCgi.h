#pragma once

#include "api/RemoteConfigLoginInfo.h"
#include "sdk/ZRTypes.h"

class CZRIlluminationCfg;

// A web-interface session for the fill-light timetable, opened from the login record on first
// use and closed with its owner.
class IlluminationCgi
{
public:
    IlluminationCgi() = default;
    ~IlluminationCgi();
    IlluminationCgi(const IlluminationCgi &) = delete;
    IlluminationCgi &operator=(const IlluminationCgi &) = delete;

    void setLogin(const RemoteConfigLoginInfo &login) { m_login = login; }
    // ZR_OK or the error of the open or of the call.
    int read(int channel, CZRIlluminationCfg *record);
    int write(int channel, const CZRIlluminationCfg &record);
    int restoreDefault(int channel);

private:
    int open();

    RemoteConfigLoginInfo m_login{};
    ZRHandle m_handle = 0;
};
