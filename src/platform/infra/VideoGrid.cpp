#include "infra/VideoGrid.h"

#include "infra/DrawGraph.h"
#include "infra/IVMSDataPanelGrid.h"

#include "sdk/ZRStream.h"

#include <QPainter>

namespace INFRA {

namespace {

// No stream to open: no grid data, no address or no source of frames.
constexpr int NoStreamError = ZR_ERR_BAD_ARGUMENT;
// The source delivered something that is not a picture of a sane size.
constexpr int BadFrameError = ZR_ERR_BAD_DATA;

// The live stream of the device SDK; the stream number travels inside the address ("ids=").
class SdkFrameSource final : public VideoFrameSource
{
public:
    ~SdkFrameSource() override { Close(); }
    int Open(const QString &url, int, const QByteArray &accessKey) override
    {
        Close();
        return ZRStreamOpen(url.toUtf8().constData(), accessKey.constData(), &m_stream);
    }
    int GetFrame(QImage *frame) override
    {
        return m_stream ? ZRStreamGetFrame(m_stream, frame) : int(ZR_ERR_BAD_HANDLE);
    }
    void Close() override
    {
        if (m_stream)
            ZRStreamClose(m_stream); // a stream the device already dropped needs no more care
        m_stream = 0;
    }

private:
    ZRHandle m_stream = 0;
};

VideoFrameSourceFactory &customFactory()
{
    static VideoFrameSourceFactory factory;
    return factory;
}

std::unique_ptr<VideoFrameSource> makeSource()
{
    if (customFactory())
        return customFactory()();
    return std::make_unique<SdkFrameSource>();
}

} // namespace

VideoGrid::VideoGrid(QWidget *parent)
    : QWidget(parent)
    , m_timer(this)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(64, 36);
    m_timer.setInterval(FrameIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &VideoGrid::fetchFrame);
}

VideoGrid::~VideoGrid()
{
    closeSource();
}

void VideoGrid::SetFrameSourceFactory(VideoFrameSourceFactory factory)
{
    customFactory() = std::move(factory);
}

void VideoGrid::SetGridData(std::shared_ptr<IVMSDataPanelGrid> data)
{
    m_data = std::move(data);
}

std::shared_ptr<IVMSDataPanelGrid> VideoGrid::GridData() const { return m_data; }

int VideoGrid::PlayLive()
{
    StopPlay(true);
    if (!m_data || m_data->StreamURL().isEmpty()) {
        setState(State::NoVideo);
        return NoStreamError;
    }
    m_source = makeSource();
    const int result = m_source ? m_source->Open(m_data->StreamURL(), m_data->Stream(), m_data->AccessKey()) : NoStreamError;
    if (result != 0) {
        m_source.reset(); // never opened: nothing to close
        setState(State::NoVideo);
        return result;
    }
    setState(State::Playing);
    if (isVisible())
        m_timer.start();
    return 0;
}

void VideoGrid::StopPlay(bool clear)
{
    m_timer.stop();
    closeSource();
    if (clear)
        m_frame = QImage();
    setState(State::Idle);
}

VideoGrid::State VideoGrid::PlayState() const { return m_state; }
bool VideoGrid::IsPlaying() const { return m_state == State::Playing; }
QImage VideoGrid::CurrentFrame() const { return m_frame; }

DrawGraph *VideoGrid::GetDrawGraph()
{
    if (!m_overlay) {
        m_overlay = new DrawGraph(this);
        m_overlay->setGeometry(rect());
        m_overlay->show();
    }
    return m_overlay;
}

void VideoGrid::fetchFrame()
{
    if (!m_source)
        return;
    QImage frame;
    int result = m_source->GetFrame(&frame);
    if (result == 0 && (frame.isNull() || frame.width() > MaxFrameSide || frame.height() > MaxFrameSide))
        result = BadFrameError;
    if (result != 0) {
        // The stream broke off (device gone, stream closed on the device side).
        m_timer.stop();
        closeSource();
        m_frame = QImage();
        setState(State::NoVideo);
        return;
    }
    m_frame = frame;
    update();
    emit frameArrived();
}

void VideoGrid::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    update();
    emit stateChanged(state);
}

void VideoGrid::closeSource()
{
    if (m_source)
        m_source->Close();
    m_source.reset();
}

void VideoGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_state == State::Playing && !m_frame.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_frame);
        return;
    }
    if (!m_frame.isNull()) { // stopped without clearing: the last picture stays
        painter.drawImage(rect(), m_frame);
        return;
    }
    painter.fillRect(rect(), QColor(24, 24, 24));
    if (m_state == State::NoVideo) {
        painter.setPen(QColor(200, 200, 200));
        painter.drawText(rect(), Qt::AlignCenter, tr("No video"));
    }
}

void VideoGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_overlay)
        m_overlay->setGeometry(rect());
}

void VideoGrid::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_state == State::Playing)
        m_timer.start();
}

void VideoGrid::hideEvent(QHideEvent *event)
{
    // Hidden: no fetching and no painting; the stream stays open for when it shows again.
    m_timer.stop();
    QWidget::hideEvent(event);
}

} // namespace INFRA
