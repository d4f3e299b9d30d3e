// The interpolation table of code coefficients: setting its heads and
// values and interpolating between them.
#include "Table.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Direction of a head sequence: the first head further than 0.01 from the
// first one decides; none keeps the previous direction.
int DirectionOf(const std::vector<double>& heads, size_t count, int previous)
{
    for (size_t i = 1; i < count; ++i) {
        if (std::fabs(heads[i] - heads[0]) > 0.01)
            return heads[i] > heads[0] ? 0 : 1;
    }
    return previous;
}

void SetHeads(std::vector<double>& heads, int n, int& dir, std::initializer_list<double> v, const char* what)
{
    if (static_cast<int>(v.size()) != n)
        throw std::invalid_argument(std::string("CTable::") + what + ": " + std::to_string(n) + " heads expected, " +
                                    std::to_string(v.size()) + " given");
    if (n < 1)
        return;
    heads.assign(v.begin(), v.end());
    dir = DirectionOf(heads, heads.size(), dir);
}

void SetOneHead(std::vector<double>& heads, int n, int& dir, int index, double v, const char* what)
{
    if (index < 0 || index >= n)
        throw std::out_of_range(std::string("CTable::") + what + ": head " + std::to_string(index) + " outside 0.." +
                                std::to_string(n - 1));
    heads[index] = v;
    // The heads stored so far decide, so that a table filled one head at a
    // time gets its direction as soon as two heads differ.
    dir = DirectionOf(heads, static_cast<size_t>(index) + 1, dir);
}

// Interval (lo, hi) of the heads around v, with v clamped to the edge head
// where that edge holds.
void Bracket(const std::vector<double>& heads, int n, int dir, int lowEdge, int highEdge, double& v, int& lo, int& hi)
{
    int d = 0;
    while (d < n && !(dir == 0 ? heads[d] >= v : heads[d] <= v))
        ++d;
    if (d == 0) {
        lo = 0;
        hi = n > 1 ? 1 : 0;
        if (lowEdge == CTable::EDGE_HOLD)
            v = heads[0];
    } else if (d == n) {
        lo = n > 1 ? n - 2 : 0;
        hi = n - 1;
        if (highEdge == CTable::EDGE_HOLD)
            v = heads[n - 1];
    } else {
        lo = d - 1;
        hi = d;
    }
}

} // namespace

void CTable::Init(int nx, int ny)
{
    if (nx < 0 || ny < 0)
        throw std::invalid_argument("CTable::Init: negative size");
    m_headX.assign(nx, 0.0);
    m_headY.assign(ny, 0.0);
    m_val.assign(static_cast<size_t>(nx) * static_cast<size_t>(ny), 0.0);
    m_nx = nx;
    m_ny = ny;
    m_nPos = 0;
}

void CTable::SetHeadX(std::initializer_list<double> heads)
{
    SetHeads(m_headX, m_nx, m_dirX, heads, "SetHeadX");
}

void CTable::SetHeadY(std::initializer_list<double> heads)
{
    SetHeads(m_headY, m_ny, m_dirY, heads, "SetHeadY");
}

void CTable::SetHeadX(int index, double v)
{
    SetOneHead(m_headX, m_nx, m_dirX, index, v, "SetHeadX");
}

void CTable::SetHeadY(int index, double v)
{
    SetOneHead(m_headY, m_ny, m_dirY, index, v, "SetHeadY");
}

void CTable::SetVal(std::initializer_list<double> row)
{
    if (static_cast<int>(row.size()) != m_nx)
        throw std::invalid_argument("CTable::SetVal: " + std::to_string(m_nx) + " values expected, " +
                                    std::to_string(row.size()) + " given");
    if (m_nPos < 0 || m_nPos >= m_ny)
        throw std::out_of_range("CTable::SetVal: row " + std::to_string(m_nPos) + " outside 0.." +
                                std::to_string(m_ny - 1));
    int i = 0;
    for (double v : row)
        m_val[static_cast<size_t>(i++) + static_cast<size_t>(m_nx) * m_nPos] = v;
    ++m_nPos;
}

void CTable::SetValPos(int col, int row, double v)
{
    if (col < 0 || col >= m_nx || row < 0 || row >= m_ny)
        throw std::out_of_range("CTable::SetValPos: cell outside the table");
    m_val[static_cast<size_t>(col) + static_cast<size_t>(m_nx) * row] = v;
}

double CTable::GetTableVal(int col, int row) const
{
    if (col < 0 || col >= m_nx || row < 0 || row >= m_ny)
        throw std::out_of_range("CTable::GetTableVal: cell outside the table");
    return m_val[static_cast<size_t>(col) + static_cast<size_t>(m_nx) * row];
}

void CTable::SetPos(int row)
{
    if (row < 0 || row > m_ny)
        throw std::out_of_range("CTable::SetPos: row outside the table");
    m_nPos = row;
}

void CTable::Replace(double oldValue, double newValue)
{
    for (double& v : m_val)
        if (std::fabs(v - oldValue) < 0.01)
            v = newValue;
}

void CTable::SetEdge(int lowX, int highX, int lowY, int highY)
{
    m_edge[0] = lowX;
    m_edge[1] = highX;
    m_edge[2] = lowY;
    m_edge[3] = highY;
}

double CTable::GetVal(double x, double y) const
{
    if (m_nx < 1 || m_ny < 1)
        throw std::logic_error("CTable::GetVal: the table is empty");
    int e = 0, d = 0, m = 0, l = 0;
    Bracket(m_headX, m_nx, m_dirX, m_edge[0], m_edge[1], x, e, d);
    Bracket(m_headY, m_ny, m_dirY, m_edge[2], m_edge[3], y, m, l);
    auto val = [this](int col, int row) { return m_val[static_cast<size_t>(col) + static_cast<size_t>(m_nx) * row]; };
    const double xa = m_headX[e], xb = m_headX[d];
    const double ya = m_headY[m], yb = m_headY[l];
    double va = val(e, m), vb = val(e, l);
    if (std::fabs(xb - xa) >= 0.0001) {
        const double w = (x - xa) / (xb - xa);
        va += w * (val(d, m) - va);
        vb += w * (val(d, l) - vb);
    }
    if (std::fabs(yb - ya) < 0.0001)
        return va;
    return va + (y - ya) / (yb - ya) * (vb - va);
}
