/*
 * Holds the stream address, the stream number and the access key for a video grid; objects are
 * built only through CreateObject.
 */
#include "infra/IVMSDataPanelGrid.h"

#include <cstring>

std::shared_ptr<IVMSDataPanelGrid> IVMSDataPanelGrid::CreateObject()
{
    // Uses new rather than make_shared because the constructor is private.
    return std::shared_ptr<IVMSDataPanelGrid>(new IVMSDataPanelGrid);
}

void IVMSDataPanelGrid::SetStreamURL(const QString &url)
{
    m_url = url.size() <= MaxUrlLength ? url : QString();
}

QString IVMSDataPanelGrid::StreamURL() const { return m_url; }
void IVMSDataPanelGrid::SetStream(int stream) { m_stream = stream; }
int IVMSDataPanelGrid::Stream() const { return m_stream; }

void IVMSDataPanelGrid::SetAccessKey(const char *field, int size)
{
    if (!field || size <= 0) {
        m_accessKey.clear();
        return;
    }
    // memchr is bounded by size, so a field with no NUL is read as exactly size bytes; "abc\0xyz"
    // with size 8 gives "abc".
    const void *end = std::memchr(field, '\0', size_t(size));
    m_accessKey = QByteArray(field, end ? int(static_cast<const char *>(end) - field) : size);
}

void IVMSDataPanelGrid::SetAccessKey(const QByteArray &key) { SetAccessKey(key.constData(), key.size()); }
QByteArray IVMSDataPanelGrid::AccessKey() const { return m_accessKey; }
