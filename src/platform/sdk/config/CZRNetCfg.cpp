#include "sdk/config/CZRNetCfg.h"

void CZRNetCfg::SetMac(int i, const QString &mac)
{
    if (i < 0 || i >= MaxInterfaces)
        return;
    while (m_macs.size() <= i)
        m_macs.append(QString());
    m_macs[i] = mac;
}
