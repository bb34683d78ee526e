/*
 * Lays out VideoGrid widgets in a near-square grid layout, rebuilt whole on each CreatePlayerWnd
 * call; grids are stopped before deletion and when the panel goes.
 */
#include "infra/VideoDisplayPanel.h"

#include "infra/VideoGrid.h"

#include <QGridLayout>

#include <algorithm>
#include <cmath>

namespace INFRA {

VideoDisplayPanel::VideoDisplayPanel(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(1);
}

VideoDisplayPanel::~VideoDisplayPanel()
{
    for (VideoGrid *grid : qAsConst(m_grids))
        grid->StopPlay(true);
}

int VideoDisplayPanel::CreatePlayerWnd(int count)
{
    for (VideoGrid *grid : qAsConst(m_grids)) {
        grid->StopPlay(true);
        delete grid;
    }
    m_grids.clear();
    // Out-of-range counts are pulled into 1..MaxGrids, e.g. 0 gives 1 and 20 gives 16.
    count = std::clamp(count, 1, MaxGrids);
    // Columns per row, e.g. count 5 gives side 3, so grid 4 lands in row 1, column 1.
    const int side = int(std::ceil(std::sqrt(double(count))));
    for (int i = 0; i < count; ++i) {
        auto *grid = new VideoGrid(this);
        m_layout->addWidget(grid, i / side, i % side);
        m_grids.append(grid);
    }
    return count;
}

// value() returns null for an index outside the list.
VideoGrid *VideoDisplayPanel::GetIndexGrid(int index) const { return m_grids.value(index, nullptr); }
int VideoDisplayPanel::GridCount() const { return int(m_grids.size()); }

} // namespace INFRA
