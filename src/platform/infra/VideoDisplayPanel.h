#pragma once

#include <QVector>
#include <QWidget>

class QGridLayout;

namespace INFRA {

class VideoGrid;

// The preview area of a page: one or more video grids laid out in a square.
class VideoDisplayPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxGrids = 16;

    explicit VideoDisplayPanel(QWidget *parent = nullptr);
    ~VideoDisplayPanel() override;

    // Replaces the grids with count new ones (1..16); returns how many there are.
    int CreatePlayerWnd(int count = 1);
    // The grid at index, or null when there is none.
    VideoGrid *GetIndexGrid(int index) const;
    int GridCount() const;

private:
    QGridLayout *m_layout;
    QVector<VideoGrid *> m_grids;
};

} // namespace INFRA
