#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// What a video grid plays: the stream address, the stream number and the access key of the login.
// The key is a secret: it is handed to the stream and never shown or logged.
class IVMSDataPanelGrid
{
public:
    static constexpr int AccessKeyFieldSize = 256;
    static constexpr int MaxUrlLength = 1024;

    static std::shared_ptr<IVMSDataPanelGrid> CreateObject();

    void SetStreamURL(const QString &url); // longer addresses are refused (left empty)
    QString StreamURL() const;
    void SetStream(int stream);
    int Stream() const;
    // From a fixed-size field: read up to the first NUL, never past size bytes.
    void SetAccessKey(const char *field, int size = AccessKeyFieldSize);
    void SetAccessKey(const QByteArray &key);
    QByteArray AccessKey() const;

private:
    IVMSDataPanelGrid() = default;

    QString m_url;
    int m_stream = 0;
    QByteArray m_accessKey;
};
