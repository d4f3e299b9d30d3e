// The load code's wind coefficients: μz, βz and βgz by terrain and height,
// and the characteristic wind load.
#include "LoadWindRefer.h"

#include <cmath>
#include <stdexcept>

namespace {

struct Row3 {
    float x;
    float v[3];
};

struct Row4 {
    float x;
    float v[4];
};

// μz of the earlier code, categories A, B, C.
const Row3 kMuZEarlier[] = {
    {5, {1.17f, 0.80f, 0.54f}},   {10, {1.38f, 1.00f, 0.71f}},  {15, {1.52f, 1.14f, 0.84f}},
    {20, {1.63f, 1.25f, 0.94f}},  {30, {1.80f, 1.42f, 1.11f}},  {40, {1.92f, 1.56f, 1.24f}},
    {50, {2.03f, 1.67f, 1.36f}},  {60, {2.12f, 1.77f, 1.46f}},  {70, {2.20f, 1.86f, 1.55f}},
    {80, {2.27f, 1.95f, 1.64f}},  {90, {2.34f, 2.02f, 1.72f}},  {100, {2.40f, 2.09f, 1.79f}},
    {150, {2.64f, 2.38f, 2.11f}}, {200, {2.83f, 2.61f, 2.36f}}, {250, {2.99f, 2.80f, 2.58f}},
    {300, {3.12f, 2.97f, 2.78f}}, {350, {3.12f, 3.12f, 2.96f}}, {400, {3.12f, 3.12f, 3.12f}},
};

// μz of GB 50009-2001 (wind pressure height variation coefficient, table
// 7.2.1), categories A, B, C, D.
const Row4 kMuZ2001[] = {
    {5, {1.17f, 1.00f, 0.74f, 0.62f}},   {10, {1.38f, 1.00f, 0.74f, 0.62f}},  {15, {1.52f, 1.14f, 0.74f, 0.62f}},
    {20, {1.63f, 1.25f, 0.84f, 0.62f}},  {30, {1.80f, 1.42f, 1.00f, 0.62f}},  {40, {1.92f, 1.56f, 1.13f, 0.73f}},
    {50, {2.03f, 1.67f, 1.25f, 0.84f}},  {60, {2.12f, 1.77f, 1.35f, 0.93f}},  {70, {2.20f, 1.86f, 1.45f, 1.02f}},
    {80, {2.27f, 1.95f, 1.54f, 1.11f}},  {90, {2.34f, 2.02f, 1.62f, 1.19f}},  {100, {2.40f, 2.09f, 1.70f, 1.27f}},
    {150, {2.64f, 2.38f, 2.03f, 1.61f}}, {200, {2.83f, 2.61f, 2.30f, 1.92f}}, {250, {2.99f, 2.80f, 2.54f, 2.19f}},
    {300, {3.12f, 2.97f, 2.75f, 2.45f}}, {350, {3.12f, 3.12f, 2.94f, 2.68f}}, {400, {3.12f, 3.12f, 3.12f, 2.91f}},
    {450, {3.12f, 3.12f, 3.12f, 3.12f}},
};

// βgz, gust coefficient for cladding (GB 50009-2001 table 7.5.1), categories
// A to D.
const Row4 kGust[] = {
    {5, {1.69f, 1.88f, 2.30f, 3.21f}},  {10, {1.63f, 1.78f, 2.10f, 2.76f}}, {15, {1.60f, 1.72f, 1.99f, 2.54f}},
    {20, {1.58f, 1.69f, 1.92f, 2.39f}}, {30, {1.54f, 1.64f, 1.83f, 2.21f}}, {40, {1.52f, 1.60f, 1.77f, 2.09f}},
    {50, {1.51f, 1.58f, 1.73f, 2.01f}}, {60, {1.49f, 1.56f, 1.69f, 1.94f}}, {70, {1.48f, 1.54f, 1.66f, 1.89f}},
    {80, {1.47f, 1.53f, 1.64f, 1.85f}}, {90, {1.47f, 1.52f, 1.62f, 1.81f}}, {100, {1.46f, 1.51f, 1.60f, 1.78f}},
};

// ξ by w0'·T1² (GB 50009-2001 table 7.4.3): steel, steel with infill walls,
// concrete and masonry.
const Row3 kXi[] = {
    {0.01f, {1.47f, 1.26f, 1.11f}}, {0.02f, {1.57f, 1.32f, 1.14f}}, {0.04f, {1.69f, 1.39f, 1.17f}},
    {0.06f, {1.77f, 1.44f, 1.19f}}, {0.08f, {1.83f, 1.47f, 1.21f}}, {0.1f, {1.88f, 1.50f, 1.23f}},
    {0.2f, {2.04f, 1.61f, 1.28f}},  {0.4f, {2.24f, 1.73f, 1.34f}},  {0.6f, {2.36f, 1.81f, 1.38f}},
    {0.8f, {2.46f, 1.88f, 1.42f}},  {1.0f, {2.53f, 1.93f, 1.44f}},  {2.0f, {2.80f, 2.10f, 1.54f}},
    {4.0f, {3.09f, 2.30f, 1.65f}},  {6.0f, {3.28f, 2.43f, 1.72f}},  {8.0f, {3.42f, 2.52f, 1.77f}},
    {10.0f, {3.54f, 2.60f, 1.82f}}, {20.0f, {3.91f, 2.85f, 1.96f}}, {30.0f, {4.14f, 3.01f, 2.06f}},
};

// ν of high-rise buildings (GB 50009-2001 table 7.4.4-3): blocks by H/B, rows
// by H (the first row, stored at 0 m, stands for H ≤ 30 m), categories A to D.
const float kNuBlocks[] = {0.5f, 1.0f, 2.0f, 3.0f, 5.0f, 8.0f};
const float kNuHeights[] = {0, 50, 100, 150, 200, 250, 300, 350};
const float kNu2001[6][8][4] = {
    {{0.44f, 0.42f, 0.40f, 0.36f},
     {0.42f, 0.41f, 0.40f, 0.37f},
     {0.33f, 0.33f, 0.34f, 0.34f},
     {0.27f, 0.28f, 0.29f, 0.30f},
     {0.24f, 0.25f, 0.27f, 0.27f},
     {0.21f, 0.22f, 0.23f, 0.25f},
     {0.19f, 0.20f, 0.22f, 0.27f},
     {0.17f, 0.18f, 0.20f, 0.22f}},
    {{0.48f, 0.46f, 0.43f, 0.39f},
     {0.47f, 0.46f, 0.44f, 0.42f},
     {0.41f, 0.42f, 0.42f, 0.42f},
     {0.35f, 0.36f, 0.37f, 0.38f},
     {0.31f, 0.36f, 0.34f, 0.36f},
     {0.27f, 0.29f, 0.31f, 0.33f},
     {0.26f, 0.27f, 0.29f, 0.32f},
     {0.24f, 0.26f, 0.28f, 0.31f}},
    {{0.50f, 0.48f, 0.45f, 0.41f},
     {0.51f, 0.50f, 0.49f, 0.46f},
     {0.46f, 0.47f, 0.48f, 0.48f},
     {0.42f, 0.42f, 0.44f, 0.46f},
     {0.38f, 0.40f, 0.42f, 0.46f},
     {0.35f, 0.36f, 0.38f, 0.44f},
     {0.33f, 0.35f, 0.38f, 0.42f},
     {0.31f, 0.33f, 0.36f, 0.39f}},
    {{0.53f, 0.51f, 0.48f, 0.43f},
     {0.51f, 0.50f, 0.49f, 0.46f},
     {0.49f, 0.49f, 0.49f, 0.49f},
     {0.42f, 0.46f, 0.48f, 0.49f},
     {0.41f, 0.43f, 0.46f, 0.48f},
     {0.38f, 0.40f, 0.43f, 0.47f},
     {0.38f, 0.40f, 0.43f, 0.46f},
     {0.36f, 0.38f, 0.41f, 0.45f}},
    {{0.52f, 0.50f, 0.47f, 0.43f},
     {0.53f, 0.53f, 0.50f, 0.48f},
     {0.51f, 0.52f, 0.52f, 0.52f},
     {0.49f, 0.50f, 0.52f, 0.53f},
     {0.46f, 0.48f, 0.50f, 0.53f},
     {0.44f, 0.45f, 0.48f, 0.52f},
     {0.42f, 0.44f, 0.47f, 0.51f},
     {0.39f, 0.42f, 0.45f, 0.50f}},
    {{0.53f, 0.51f, 0.48f, 0.43f},
     {0.54f, 0.53f, 0.51f, 0.48f},
     {0.53f, 0.54f, 0.54f, 0.54f},
     {0.51f, 0.52f, 0.53f, 0.53f},
     {0.48f, 0.50f, 0.52f, 0.55f},
     {0.46f, 0.49f, 0.52f, 0.55f},
     {0.43f, 0.46f, 0.50f, 0.54f},
     {0.42f, 0.44f, 0.48f, 0.53f}},
};

// First mode coefficient φz of buildings by z/H: earlier code, 2001 (appendix
// F; reprinted unchanged as table G.0.3 of GB 50009-2012).
const float kPhiZH[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
const float kPhiBuilding[10][2] = {{0.16f, 0.02f}, {0.26f, 0.08f}, {0.35f, 0.17f}, {0.44f, 0.27f}, {0.53f, 0.38f},
                                   {0.61f, 0.45f}, {0.70f, 0.67f}, {0.80f, 0.74f}, {0.89f, 0.86f}, {1.00f, 1.00f}};
// φz of towers whose section varies with height (2001, appendix F; reprinted
// unchanged as table G.0.4 of GB 50009-2012) by z/H and width ratio
// B_H/B_0 = 1.0, 0.8, 0.6, 0.4, 0.2.
const float kTowerRatios[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f};
const float kPhiTower[10][5] = {
    {0.02f, 0.02f, 0.01f, 0.01f, 0.01f}, {0.06f, 0.06f, 0.05f, 0.04f, 0.03f}, {0.14f, 0.12f, 0.11f, 0.09f, 0.07f},
    {0.23f, 0.21f, 0.19f, 0.16f, 0.13f}, {0.34f, 0.32f, 0.29f, 0.26f, 0.21f}, {0.46f, 0.44f, 0.41f, 0.37f, 0.31f},
    {0.59f, 0.57f, 0.55f, 0.51f, 0.45f}, {0.79f, 0.71f, 0.69f, 0.66f, 0.61f}, {0.86f, 0.86f, 0.85f, 0.83f, 0.80f},
    {1.00f, 1.00f, 1.00f, 1.00f, 1.00f},
};

// The first index whose abscissa exceeds x (a row equal to x counts as at
// or below it); n when none does, which includes a NaN argument.
template <class F>
int FirstAbove(int n, F abscissa, double x)
{
    int i = 0;
    while (i < n && !(abscissa(i) > x))
        ++i;
    return i;
}

// Bracket look-up in a column of rows sorted by ascending abscissa: held at
// the first and last rows outside the table.
template <class F, class V>
double Lookup(int n, F abscissa, V value, double x)
{
    const int i = FirstAbove(n, abscissa, x);
    if (i == 0)
        return value(0);
    if (i >= n)
        return value(n - 1);
    return CLoadWindRefer::GetInsertValue(abscissa(i - 1), value(i - 1), abscissa(i), value(i), static_cast<float>(x));
}

template <size_t N, class Row>
double LookupRows(const Row (&rows)[N], int col, double x)
{
    return Lookup(
        static_cast<int>(N), [&](int i) { return rows[i].x; }, [&](int i) { return rows[i].v[col]; }, x);
}

} // namespace

void CLoadWindRefer::InitWindRefer(float H, float B, float w0, float T1, int kind, int terrain, float H0,
                                   float widthRatio)
{
    if (kind < KIND_EARLIER || kind > KIND_CLADDING)
        throw std::invalid_argument("CLoadWindRefer: calculation kind outside 0..3");
    const int maxTerrain = kind == KIND_EARLIER ? 2 : 3;
    if (terrain < 0 || terrain > maxTerrain)
        throw std::invalid_argument("CLoadWindRefer: terrain category outside the code's range");
    if (kind == KIND_TOWER && !(widthRatio > 0.0f))
        throw std::invalid_argument("CLoadWindRefer: a tower needs a positive width ratio");
    m_fH = H;
    m_fB = B;
    m_fW0 = w0;
    m_fT1 = T1;
    m_nKind = kind;
    m_nTerrain = terrain;
    m_dH0 = H0;
    m_fWidthRatio = widthRatio;
}

float CLoadWindRefer::GetInsertValue(float x1, float y1, float x2, float y2, float x)
{
    if (std::fabs(x2 - x1) < 0.00001f)
        return y1;
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

float CLoadWindRefer::GetNiuZ(double z) const
{
    const double h = z - m_dH0;
    const int c = m_nTerrain;
    if (m_nKind != KIND_EARLIER) {
        if (h <= 5.0)
            return kMuZ2001[0].v[c];
        if (h >= 450.0)
            return 3.12f;
        return static_cast<float>(LookupRows(kMuZ2001, c, h));
    }
    if (h <= 5.0)
        return kMuZEarlier[0].v[c];
    if (h >= 400.0)
        return 3.12f;
    return static_cast<float>(LookupRows(kMuZEarlier, c, h));
}

double CLoadWindRefer::GetXiOf(double x) const
{
    int col = 2;
    if (m_nKind == KIND_EARLIER)
        col = (m_nStructType == 0 || m_nStructType == 1) ? 0 : 2;
    else if (m_nStructType == 0 || m_nStructType == 8)
        col = 0;
    else if (m_nStructType == 1)
        col = 1;
    // The amplification factor is at least the code's first tabulated value
    // below 0.01 (it never falls under 1); beyond 30 the last row holds.
    return LookupRows(kXi, col, x);
}

double CLoadWindRefer::GetPhiZ(double m) const
{
    if (m >= 1.0)
        return 1.0;
    auto zh = [](int i) { return kPhiZH[i]; };
    auto column = [&](auto value) {
        if (m < kPhiZH[0])
            return GetInsertValue(0.0f, 0.0f, kPhiZH[0], value(0), static_cast<float>(m));
        return static_cast<float>(Lookup(10, zh, value, m));
    };
    if (m_nKind == KIND_EARLIER || m_nKind == KIND_HIGHRISE) {
        const int col = m_nKind == KIND_EARLIER ? 0 : 1;
        return column([&](int i) { return kPhiBuilding[i][col]; });
    }
    // Tower: between the two width-ratio columns around the ratio; above 1.0
    // extrapolated from the first two, at or below 0.2 the last column.
    const float wr = m_fWidthRatio;
    if (!(wr > kTowerRatios[4]))
        return column([&](int i) { return kPhiTower[i][4]; });
    int j = 1;
    while (j < 4 && !(kTowerRatios[j] < wr))
        ++j;
    const float phiA = column([&](int i) { return kPhiTower[i][j - 1]; });
    const float phiB = column([&](int i) { return kPhiTower[i][j]; });
    return GetInsertValue(kTowerRatios[j - 1], phiA, kTowerRatios[j], phiB, wr);
}

double CLoadWindRefer::GetNuOf(double f, double h) const
{
    const int c = m_nTerrain;
    auto inBlock = [&](int b) -> double {
        if (h < 30.0)
            return kNu2001[b][0][c];
        if (h >= 350.0)
            return kNu2001[b][7][c];
        return Lookup(
            8, [](int i) { return kNuHeights[i]; }, [&](int i) { return kNu2001[b][i][c]; }, h);
    };
    if (!(f > kNuBlocks[0]))
        return inBlock(0);
    for (int b = 1; b < 6; ++b) {
        if (f <= kNuBlocks[b]) {
            const double na = inBlock(b - 1), nb = inBlock(b);
            return na + (nb - na) * (f - kNuBlocks[b - 1]) / (kNuBlocks[b] - kNuBlocks[b - 1]);
        }
    }
    return inBlock(5);
}

float CLoadWindRefer::GetBetZ(double z)
{
    const int c = m_nTerrain;
    if (m_nKind == KIND_CLADDING) {
        // Cladding takes the gust coefficient, which depends on the terrain
        // and the height alone: a stiff structure (short period) does not
        // lessen the gusts on its cladding. The 5 m row of the gust table
        // covers every height below it.
        const double h = z - m_dH0;
        if (h <= 5.0)
            return kGust[0].v[c];
        if (h >= 100.0)
            return kGust[11].v[c];
        return static_cast<float>(LookupRows(kGust, c, h));
    }
    // The vibration coefficient of a stiff or low structure is 1.
    const bool building = m_nKind == KIND_EARLIER || m_nKind == KIND_HIGHRISE;
    const double hb = static_cast<double>(m_fH) / m_fB;
    if (m_fT1 < 0.25f && (!building || m_fH < 30.0f || hb < 1.5))
        return 1.0f;
    if (m_nKind == KIND_EARLIER)
        throw std::domain_error("CLoadWindRefer: the earlier code's pulsation influence table is not available");
    static const double kFactor2001[4] = {1.38, 1.0, 0.62, 0.32};
    const double w0a = m_fW0 * kFactor2001[c];
    m_dXi = GetXiOf(w0a * m_fT1 * m_fT1);
    const double phi = GetPhiZ((z - m_dH0) / m_fH);
    m_dNu = GetNuOf(hb, m_fH);
    return static_cast<float>(1.0 + m_dXi * m_dNu * phi / GetNiuZ(z));
}

float CLoadWindRefer::GetWk(double z, float mus)
{
    if (z <= m_dH0)
        return 0.0f;
    return GetBetZ(z) * GetNiuZ(z) * m_fW0 * mus;
}

void CLoadWindRefer::GetCoef(double z, float mus, double& muz, double& xi, double& nu)
{
    GetWk(z, mus);
    muz = GetNiuZ(z);
    xi = m_dXi;
    nu = m_dNu;
}
