// The rows and columns of a rectangular layout of equal parts (the anchor
// bars of an embedded plate, the anchor rods of a column base): rows stand
// along y at the row spacing, columns along x at the column spacing. A
// count of exactly 1 clears its spacing, and a spacing set while its count
// is below 2 is 0. The element that lays out its parts so derives from it;
// its record and comparison stay the element's own.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Real.h"

class CLEleGrid {
public:
    CLEleGrid(int rows, int cols, double rowDist, double colDist)
        : m_nRows(rows), m_nCols(cols), m_RowDist(rowDist), m_ColDist(colDist)
    {
    }

    int GetRowNum() const { return m_nRows; }
    int GetColNum() const { return m_nCols; }
    CReal GetRowDist() const { return m_RowDist; }
    CReal GetColDist() const { return m_ColDist; }
    void SetRowNum(int n)
    {
        m_nRows = n;
        if (n == 1)
            m_RowDist = 0.0;
    }
    void SetColNum(int n)
    {
        m_nCols = n;
        if (n == 1)
            m_ColDist = 0.0;
    }
    void SetRowDist(const CReal& d) { m_RowDist = m_nRows >= 2 ? d : CReal(0.0); }
    void SetColDist(const CReal& d) { m_ColDist = m_nCols >= 2 ? d : CReal(0.0); }
    // Both counts, then both spacings.
    void Set(int rows, const CReal& rowDist, int cols, const CReal& colDist)
    {
        SetRowNum(rows);
        SetColNum(cols);
        SetRowDist(rowDist);
        SetColDist(colDist);
    }
    // The distances between the outermost columns (along x) and rows.
    CReal GetDistX() const { return (m_nCols - 1) * m_ColDist.toD(); }
    CReal GetDistY() const { return (m_nRows - 1) * m_RowDist.toD(); }
    // The counts as the element's record holds them, named, for a reader
    // that finds where a stream stores each (no setter's side effects).
    std::vector<std::pair<const char*, int32_t*>> StoredCounts() { return {{"rows", &m_nRows}, {"columns", &m_nCols}}; }

protected:
    // Counts equal, spacings equal within the tolerance.
    bool SameGrid(const CLEleGrid& o) const
    {
        return m_nRows == o.m_nRows && m_nCols == o.m_nCols && m_RowDist == o.m_RowDist && m_ColDist == o.m_ColDist;
    }
    void CopyGrid(const CLEleGrid& o) { *this = o; }

    int32_t m_nRows;
    int32_t m_nCols;
    CReal m_RowDist;
    CReal m_ColDist;
};
