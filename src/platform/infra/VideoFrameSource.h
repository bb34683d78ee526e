#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QImage;

namespace INFRA {

// Where a video grid takes its pictures from: one live stream, opened, read frame by frame, closed.
// Every call returns 0 on success or an error code.
class VideoFrameSource
{
public:
    virtual ~VideoFrameSource() = default;
    virtual int Open(const QString &url, int stream, const QByteArray &accessKey) = 0;
    virtual int GetFrame(QImage *frame) = 0;
    virtual void Close() = 0;
};

using VideoFrameSourceFactory = std::function<std::unique_ptr<VideoFrameSource>()>;

} // namespace INFRA
