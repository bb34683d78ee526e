#pragma once

#include "infra/VideoFrameSource.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

class IVMSDataPanelGrid;

namespace INFRA {

class DrawGraph;

// One live picture. PlayLive opens the stream that SetGridData names and shows about ten frames a
// second; a stream that cannot be opened or read shows "No video". While the grid is hidden no
// frame is fetched and nothing is painted. One timer per grid.
class VideoGrid : public QWidget
{
    Q_OBJECT
public:
    enum class State { Idle, Playing, NoVideo };
    static constexpr int FrameIntervalMs = 100;
    static constexpr int MaxFrameSide = 8192;

    explicit VideoGrid(QWidget *parent = nullptr);
    ~VideoGrid() override;

    // Where every grid takes its frames from; the live stream of the device SDK by default.
    // Tests set their own; an empty factory restores the default.
    static void SetFrameSourceFactory(VideoFrameSourceFactory factory);

    void SetGridData(std::shared_ptr<IVMSDataPanelGrid> data);
    std::shared_ptr<IVMSDataPanelGrid> GridData() const;
    // 0 when the stream plays, else the error of the stream (the grid then shows "No video").
    int PlayLive();
    // Stops the stream; with clear the last picture goes too.
    void StopPlay(bool clear = true);

    State PlayState() const;
    bool IsPlaying() const;
    QImage CurrentFrame() const;
    // The drawing overlay over the picture, made on first use.
    DrawGraph *GetDrawGraph();

signals:
    void frameArrived();
    void stateChanged(INFRA::VideoGrid::State state);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void fetchFrame();
    void setState(State state);
    void closeSource();

    std::shared_ptr<IVMSDataPanelGrid> m_data;
    std::unique_ptr<VideoFrameSource> m_source;
    QTimer m_timer;
    QImage m_frame;
    State m_state = State::Idle;
    DrawGraph *m_overlay = nullptr;
};

} // namespace INFRA
