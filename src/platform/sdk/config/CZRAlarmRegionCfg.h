#pragma once

#include "sdk/config/IZRConfig.h"

#include <QVector>

// A detection region as a grid of cells (rows x columns, each at most 32), one value per cell
// (0 off, non-zero on).
class CZRAlarmRegionCfg final : public ZRConfigValue<CZRAlarmRegionCfg, ZR_CFG_ALARM_REGION>
{
public:
    static constexpr int MaxSide = 32;

    CZRAlarmRegionCfg(int rows = 0, int columns = 0) { SetSize(rows, columns); }
    // Clamps each side to 0..32; clears the cells.
    void SetSize(int rows, int columns);
    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_columns; }
    // Out of range reads 0 and writes nothing.
    int GetRegionValue(int row, int column) const;
    void SetRegionValue(int row, int column, int value);
    bool operator==(const CZRAlarmRegionCfg &o) const
    {
        return m_rows == o.m_rows && m_columns == o.m_columns && m_cells == o.m_cells;
    }

    const char *GetTypeName() const override { return "CZRAlarmRegionCfg"; }
    FieldList Fields() const override;

private:
    int m_rows = 0;
    int m_columns = 0;
    QVector<quint8> m_cells;
};
