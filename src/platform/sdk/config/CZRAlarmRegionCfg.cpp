/*
 * Keeps the region grid as one row-major vector of 0/1 cells. SetSize sizes the grid, and every
 * read and write is checked against its bounds.
 */
#include "sdk/config/CZRAlarmRegionCfg.h"

#include <QtGlobal>

void CZRAlarmRegionCfg::SetSize(int rows, int columns)
{
    m_rows = qBound(0, rows, MaxSide);
    m_columns = qBound(0, columns, MaxSide);
    // fill with a size both resizes and zeroes the vector, so any resize discards earlier marks.
    // An 18 x 22 grid gets 396 zero cells.
    m_cells.fill(0, m_rows * m_columns);
}

int CZRAlarmRegionCfg::GetRegionValue(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return 0;
    // Row-major: cell (2,3) of a 22-column grid is at 2*22+3 = 47.
    return m_cells[row * m_columns + column];
}

void CZRAlarmRegionCfg::SetRegionValue(int row, int column, int value)
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return;
    m_cells[row * m_columns + column] = value ? 1 : 0;
}

IZRConfig::FieldList CZRAlarmRegionCfg::Fields() const
{
    QString cells;
    for (quint8 c : m_cells)
        cells += c ? QLatin1Char('1') : QLatin1Char('0');
    return {{QStringLiteral("rows"), QString::number(m_rows)},
            {QStringLiteral("columns"), QString::number(m_columns)},
            {QStringLiteral("cells"), cells}};
}
