#pragma once

#include "sdk/config/IZRConfig.h"

// The live stream address of a device reached through its web interface (command 39).
// It carries no credentials: the stream is opened with the login's access key.
class CZRUrlInfo final : public ZRConfigValue<CZRUrlInfo, ZR_CFG_URL_INFO>
{
public:
    QString GetUrl() const { return m_url; }
    void SetUrl(const QString &url) { m_url = url; }

    const char *GetTypeName() const override { return "CZRUrlInfo"; }
    FieldList Fields() const override { return {{QStringLiteral("url"), m_url}}; }

private:
    QString m_url;
};
