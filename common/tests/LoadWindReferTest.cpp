// Wind-load coefficient tables: every tabulated cell against the load
// code's own formulas, and the look-ups built on them.
#include "LoadWindRefer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// μz = 35^0.32 · (z / zG)^(2α) capped at 3.12, written as k·(z/10)^(2α);
// below its minimum height a category keeps the value at that height.
struct Terrain {
    double k, twoAlpha, minHeight;
};

double MuZ(const Terrain& t, double z)
{
    return std::min(3.12, t.k * std::pow(std::max(z, t.minHeight) / 10.0, t.twoAlpha));
}

const double kHeights2001[] = {5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 250, 300, 350, 400, 450};

CLoadWindRefer Make(int kind, int terrain, float H = 100, float B = 25, float w0 = 0.5f, float T1 = 1.0f, float H0 = 0,
                    float ratio = 1.0f)
{
    CLoadWindRefer w;
    w.InitWindRefer(H, B, w0, T1, kind, terrain, H0, ratio);
    return w;
}

// φz recovered from βz = 1 + ξ·ν·φz / μz.
double PhiAt(CLoadWindRefer& w, double z)
{
    const double beta = w.GetBetZ(z);
    return (beta - 1.0) * w.GetNiuZ(z) / (w.GetXi() * w.GetNu());
}

} // namespace

TEST(LoadWindRefer, HeightFactor2001EveryCellAgainstTheFormula)
{
    // GB 50009-2001: A 1.379(z/10)^0.24 from 5 m, B (z/10)^0.32 from 10 m,
    // C 0.616(z/10)^0.44 from 15 m, D 0.318(z/10)^0.60 from 30 m.
    // The code prints 0.62 for D up to 30 m where the formula gives 0.615,
    // and rounds C at 60 m (1.355) down to 1.35: both within the 0.01 bound.
    const Terrain terrains[4] = {{1.379, 0.24, 5}, {1.0, 0.32, 10}, {0.616, 0.44, 15}, {0.318, 0.60, 30}};
    for (int c = 0; c < 4; ++c) {
        const CLoadWindRefer w = Make(CLoadWindRefer::KIND_HIGHRISE, c);
        for (double h : kHeights2001)
            EXPECT_NEAR(w.GetNiuZ(h), MuZ(terrains[c], h), 0.01) << "category " << c << " at " << h;
    }
}

TEST(LoadWindRefer, HeightFactorEarlierCodeEveryCellAgainstTheFormula)
{
    // The earlier code has no minimum heights; C is 35^0.32·(10/400)^0.40.
    const Terrain terrains[3] = {{1.379, 0.24, 0}, {1.0, 0.32, 0}, {0.713, 0.40, 0}};
    for (int c = 0; c < 3; ++c) {
        const CLoadWindRefer w = Make(CLoadWindRefer::KIND_EARLIER, c);
        for (double h : kHeights2001) {
            if (h > 400)
                continue;
            EXPECT_NEAR(w.GetNiuZ(h), MuZ(terrains[c], h), 0.01) << "category " << c << " at " << h;
        }
    }
}

TEST(LoadWindRefer, GustFactorEveryCellAgainstTheFormula)
{
    // βgz = K(1 + 2μf), μf = 0.5·35^(1.8(α−0.16))·(z/10)^(−α).
    const double K[4] = {0.92, 0.89, 0.85, 0.80}, alpha[4] = {0.12, 0.16, 0.22, 0.30};
    const double heights[] = {5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    for (int c = 0; c < 4; ++c) {
        CLoadWindRefer w = Make(CLoadWindRefer::KIND_CLADDING, c, 100, 25, 0.5f, 0.5f);
        for (double z : heights) {
            const double mu = 0.5 * std::pow(35.0, 1.8 * (alpha[c] - 0.16)) * std::pow(z / 10, -alpha[c]);
            EXPECT_NEAR(w.GetBetZ(z), K[c] * (1 + 2 * mu), 0.01) << "category " << c << " at " << z;
        }
    }
}

TEST(LoadWindRefer, HeightFactorLookUps)
{
    const CLoadWindRefer b = Make(CLoadWindRefer::KIND_HIGHRISE, 1);
    const struct {
        double z, muz;
    } cases[] = {{3, 1.00}, {100, 2.09}, {125, 2.235}, {500, 3.12}, {-20, 1.00}};
    for (const auto& k : cases)
        EXPECT_NEAR(b.GetNiuZ(k.z), k.muz, 1e-5) << k.z;
    const CLoadWindRefer raised = Make(CLoadWindRefer::KIND_HIGHRISE, 1, 100, 25, 0.5f, 1, 10);
    EXPECT_FLOAT_EQ(raised.GetNiuZ(15), b.GetNiuZ(5));
    const CLoadWindRefer old = Make(CLoadWindRefer::KIND_EARLIER, 2);
    EXPECT_NEAR(old.GetNiuZ(400), 3.12, 1e-6);
    EXPECT_NEAR(old.GetNiuZ(399), 2.96 + 0.16 * 49 / 50, 1e-5);
    EXPECT_NEAR(old.GetNiuZ(2), 0.54, 1e-6);
}

TEST(LoadWindRefer, VibrationCoefficientOfAHighRiseBuilding)
{
    // H/B 4 lies between the 3 and 5 blocks; w0'·T1² = 2 gives ξ 2.80.
    CLoadWindRefer w = Make(CLoadWindRefer::KIND_HIGHRISE, 1, 100, 25, 0.5f, 2.0f);
    const double beta = w.GetBetZ(100);
    EXPECT_NEAR(w.GetXi(), 2.80, 1e-5);
    EXPECT_NEAR(w.GetNu(), 0.505, 1e-5);
    EXPECT_NEAR(beta, 1 + 2.80 * 0.505 / 2.09, 1e-5);
    EXPECT_NEAR(w.GetWk(100, 1.3f), beta * 2.09 * 0.5 * 1.3, 1e-5);
    EXPECT_EQ(w.GetWk(0, 1.3f), 0.0f);
    double muz = 0, xi = 0, nu = 0;
    w.GetCoef(50, 1.3f, muz, xi, nu);
    EXPECT_NEAR(muz, 1.67, 1e-5);
    EXPECT_NEAR(xi, 2.80, 1e-5);
    EXPECT_NEAR(nu, 0.505, 1e-5); // ν belongs to the building, not the height
    // Mode shape at z/H = 0.5.
    EXPECT_NEAR(PhiAt(w, 50), 0.38, 1e-5);

    // Short periods of low or stocky buildings skip the dynamic part.
    CLoadWindRefer low = Make(CLoadWindRefer::KIND_HIGHRISE, 1, 20, 25, 0.5f, 0.2f);
    EXPECT_EQ(low.GetBetZ(10), 1.0f);
    CLoadWindRefer lowSlow = Make(CLoadWindRefer::KIND_HIGHRISE, 1, 20, 25, 0.5f, 0.3f);
    EXPECT_GT(lowSlow.GetBetZ(10), 1.0f);
}

TEST(LoadWindRefer, AmplificationModeShapeAndPulsationLookUps)
{
    // w0'·T1² below the table holds its first row (ξ never falls under 1).
    CLoadWindRefer w = Make(CLoadWindRefer::KIND_HIGHRISE, 1, 100, 25, 0.005f, 1.0f);
    w.GetBetZ(100);
    EXPECT_NEAR(w.GetXi(), 1.47, 1e-5);
    CLoadWindRefer big = Make(CLoadWindRefer::KIND_HIGHRISE, 1, 100, 25, 50.0f, 1.0f);
    big.GetBetZ(100);
    EXPECT_NEAR(big.GetXi(), 4.14, 1e-5);
    big.SetStructType(CLoadWindRefer::STRUCT_CONCRETE);
    big.GetBetZ(100);
    EXPECT_NEAR(big.GetXi(), 2.06, 1e-5);
    big.SetStructType(CLoadWindRefer::STRUCT_STEEL_INFILL);
    big.GetBetZ(100);
    EXPECT_NEAR(big.GetXi(), 3.01, 1e-5);

    EXPECT_NEAR(PhiAt(w, 5), 0.01, 1e-5);
    EXPECT_NEAR(PhiAt(w, 120), 1.0, 1e-5);

    // ν: H/B at or below 0.5, above 8, H below 30 m, at and above 350 m.
    const struct {
        float H, B;
        int terrain;
        double nu;
    } nus[] = {{20, 100, 0, 0.44},  {400, 1000, 3, 0.22}, {40, 80, 1, 0.412}, {400, 40, 0, 0.42},
               {200, 200, 1, 0.36}, {100, 12.5, 3, 0.54}, {30, 60, 2, 0.40},  {60, 0, 1, 0.532}};
    for (const auto& k : nus) {
        CLoadWindRefer n = Make(CLoadWindRefer::KIND_HIGHRISE, k.terrain, k.H, k.B, 0.5f, 1.0f);
        n.GetBetZ(k.H);
        EXPECT_NEAR(n.GetNu(), k.nu, 1e-5) << k.H << " " << k.B;
    }
}

TEST(LoadWindRefer, TowersAndCladding)
{
    const struct {
        float ratio;
        double phi;
    } towers[] = {{1.0f, 0.34}, {0.5f, 0.275}, {0.2f, 0.21}, {0.1f, 0.21}, {1.2f, 0.36}};
    for (const auto& k : towers) {
        CLoadWindRefer t = Make(CLoadWindRefer::KIND_TOWER, 1, 100, 25, 0.5f, 1.0f, 0, k.ratio);
        EXPECT_NEAR(PhiAt(t, 50), k.phi, 1e-4) << k.ratio;
    }
    CLoadWindRefer t = Make(CLoadWindRefer::KIND_TOWER, 1, 100, 25, 0.5f, 1.0f, 0, 0.2f);
    EXPECT_NEAR(PhiAt(t, 90), 0.80, 1e-4);

    CLoadWindRefer c = Make(CLoadWindRefer::KIND_CLADDING, 3, 100, 25, 0.5f, 0.5f, 10);
    // Below 5 m the 5 m value holds, as for the height factor.
    EXPECT_NEAR(c.GetBetZ(12.5), 3.21, 1e-6);
    EXPECT_NEAR(c.GetBetZ(160), 1.78, 1e-6);
    EXPECT_NEAR(c.GetBetZ(35), (2.39 + 2.21) / 2, 1e-5);
    // A tower of short period has no vibration share.
    CLoadWindRefer stiff = Make(CLoadWindRefer::KIND_TOWER, 1, 100, 25, 0.5f, 0.2f);
    EXPECT_EQ(stiff.GetBetZ(50), 1.0f);
}

// βgz of cladding depends on terrain and height alone (GB 50009-2001 7.1.1-2):
// a stiff structure (T1 below 0.25 s) takes it as much as a flexible one.
TEST(LoadWindRefer, CladdingGustFactorWhateverThePeriod)
{
    // GB 50009-2001 table 7.5.1, terrains A to D.
    const struct {
        double z;
        double beta[4];
    } rows[] = {{5, {1.69, 1.88, 2.30, 3.21}},
                {10, {1.63, 1.78, 2.10, 2.76}},
                {20, {1.58, 1.69, 1.92, 2.39}},
                {50, {1.51, 1.58, 1.73, 2.01}},
                {100, {1.46, 1.51, 1.60, 1.78}}};
    for (float T1 : {0.0f, 1.0f})
        for (int c = 0; c < 4; ++c) {
            CLoadWindRefer w = Make(CLoadWindRefer::KIND_CLADDING, c, 20, 10, 0.55f, T1);
            for (const auto& r : rows)
                EXPECT_NEAR(w.GetBetZ(r.z), r.beta[c], 1e-6) << "T1 " << T1 << " terrain " << c << " at " << r.z;
        }
    // A 20 m building, terrain B, w0 0.55: the cladding at its top.
    CLoadWindRefer low = Make(CLoadWindRefer::KIND_CLADDING, 1, 20, 10, 0.55f, 0.0f);
    EXPECT_NEAR(low.GetBetZ(20), 1.69, 1e-6);
    EXPECT_NEAR(low.GetWk(20, 1.0f), 1.69 * 1.25 * 0.55, 1e-5);
}

TEST(LoadWindRefer, InvalidInputIsRefused)
{
    CLoadWindRefer w;
    EXPECT_THROW(w.InitWindRefer(100, 25, 0.5f, 1, 4, 1, 0, 1), std::invalid_argument);
    EXPECT_THROW(w.InitWindRefer(100, 25, 0.5f, 1, 1, 4, 0, 1), std::invalid_argument);
    EXPECT_THROW(w.InitWindRefer(100, 25, 0.5f, 1, 0, 3, 0, 1), std::invalid_argument);
    EXPECT_THROW(w.InitWindRefer(100, 25, 0.5f, 1, 2, 1, 0, 0), std::invalid_argument);
    EXPECT_NO_THROW(w.InitWindRefer(100, 25, 0.5f, 1, 1, 3, 0, 1));
    // The earlier code's pulsation table is not available: refused, not guessed.
    CLoadWindRefer old = Make(CLoadWindRefer::KIND_EARLIER, 1, 100, 25, 0.5f, 2.0f);
    EXPECT_THROW(old.GetBetZ(100), std::domain_error);
    CLoadWindRefer oldLow = Make(CLoadWindRefer::KIND_EARLIER, 1, 20, 25, 0.5f, 0.2f);
    EXPECT_EQ(oldLow.GetBetZ(10), 1.0f);
    EXPECT_NEAR(oldLow.GetNiuZ(10), 1.00, 1e-6);
    EXPECT_DOUBLE_EQ(CLoadWindRefer::GetInsertValue(1, 5, 1.000001f, 9, 3), 5);
    EXPECT_DOUBLE_EQ(CLoadWindRefer::GetInsertValue(0, 0, 2, 4, 3), 6);
}

TEST(LoadWindRefer, CellsAgreeWithThePublishedTables)
{
    // ξ, GB 50009-2001 table 7.4.3, a spread over all three columns (terrain B,
    // so w0' = w0, and T1 = 1 s: the table's abscissa is w0 itself).
    using W = CLoadWindRefer;
    const struct {
        float x;
        int type;
        double xi;
    } xis[] = {
        {0.01f, W::STRUCT_STEEL, 1.47},       {0.06f, W::STRUCT_STEEL, 1.77},    {0.6f, W::STRUCT_STEEL, 2.36},
        {10, W::STRUCT_STEEL, 3.54},          {30, W::STRUCT_STEEL, 4.14},       {0.02f, W::STRUCT_STEEL_INFILL, 1.32},
        {0.4f, W::STRUCT_STEEL_INFILL, 1.73}, {6, W::STRUCT_STEEL_INFILL, 2.43}, {20, W::STRUCT_STEEL_INFILL, 2.85},
        {0.08f, W::STRUCT_CONCRETE, 1.21},    {1, W::STRUCT_CONCRETE, 1.44},     {2, W::STRUCT_CONCRETE, 1.54},
        {4, W::STRUCT_CONCRETE, 1.65},        {8, W::STRUCT_CONCRETE, 1.77}};
    for (const auto& k : xis) {
        CLoadWindRefer w = Make(W::KIND_HIGHRISE, 1, 100, 25, k.x, 1.0f);
        w.SetStructType(k.type);
        w.GetBetZ(100);
        EXPECT_NEAR(w.GetXi(), k.xi, 1e-5) << k.x << " type " << k.type;
    }

    // ν, GB 50009-2001 table 7.4.4-3, terrain B at H = 100 m: H/B 2 and 3, and
    // the published worked example that interpolates H/B 2.5 to 0.48.
    const struct {
        float B;
        double nu;
    } nus[] = {{50, 0.47}, {100.0f / 3, 0.49}, {40, 0.48}};
    for (const auto& k : nus) {
        CLoadWindRefer w = Make(W::KIND_HIGHRISE, 1, 100, k.B, 0.5f, 2.0f);
        w.GetBetZ(80);
        EXPECT_NEAR(w.GetNu(), k.nu, 1e-5) << "B " << k.B;
    }

    // μz, GB 50009-2001 table 7.2.1.
    const struct {
        int terrain;
        double z, muz;
    } muzs[] = {{1, 20, 1.25}, {1, 30, 1.42}, {1, 80, 1.95}, {1, 150, 2.38}, {2, 90, 1.62}};
    for (const auto& k : muzs)
        EXPECT_NEAR(Make(W::KIND_HIGHRISE, k.terrain).GetNiuZ(k.z), k.muz, 1e-6) << k.z;

    // First mode of towers whose section varies with height: GB 50009-2012
    // table G.0.4, the 2001 table reprinted (every cell the earlier text gives
    // agrees); it supplies the 0.80 at z/H 0.9 for the 0.2 width ratio.
    const struct {
        float ratio;
        double zh, phi;
    } towers[] = {{0.2f, 0.9, 0.80}, {1.0f, 0.8, 0.79}, {0.2f, 0.1, 0.01}, {0.4f, 0.5, 0.26}, {0.6f, 0.3, 0.11},
                  {0.8f, 0.7, 0.57}, {0.6f, 0.9, 0.85}, {0.4f, 0.6, 0.37}, {0.8f, 0.4, 0.21}, {0.2f, 0.8, 0.61}};
    for (const auto& k : towers) {
        CLoadWindRefer t = Make(W::KIND_TOWER, 1, 100, 25, 0.5f, 1.0f, 0, k.ratio);
        EXPECT_NEAR(PhiAt(t, 100 * k.zh), k.phi, 1e-4) << k.ratio << " at " << k.zh;
    }
    // First mode of high-rise buildings: GB 50009-2012 table G.0.3, likewise.
    const struct {
        double zh, phi;
    } buildings[] = {{0.2, 0.08}, {0.6, 0.45}, {0.7, 0.67}, {0.8, 0.74}, {0.9, 0.86}};
    for (const auto& k : buildings) {
        CLoadWindRefer b = Make(W::KIND_HIGHRISE, 1, 100, 25, 0.5f, 1.0f);
        EXPECT_NEAR(PhiAt(b, 100 * k.zh), k.phi, 1e-4) << k.zh;
    }
}
