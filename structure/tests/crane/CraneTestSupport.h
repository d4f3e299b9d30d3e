// Helpers of the crane beam tests: fresh project libraries, a design whose
// protected operations the tests may call, wheel rows of given loads, and
// brute-force scans of a row over the span that the search results must
// match.
#pragma once

#include <algorithm>
#include <clocale>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "CraneBeamDesign.h"
#include "ResultInfo.h"
#include "LibData.h"
#include "SecBase.h"

namespace cranetest {

class CraneProbe : public CCraneBeamDesign {
public:
    using CCraneBeamDesign::CCraneBeamDesign;
    using CCraneBeamDesign::GetHtoVRatio;
    using CCraneBeamDesign::IsTwoCraneSame;
    using CCraneBeamDesign::PANEL_INSIDE;
    using CCraneBeamDesign::PANEL_LEFT;
    using CCraneBeamDesign::PANEL_RIGHT;
    using CCraneBeamDesign::PanelSide;
};

// Every test starts from the default libraries (crane 37 the default crane).
class CraneBeamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        CLibDataRegistry::Reset();
    }
    void TearDown() override { CLibDataRegistry::Reset(); }
};

// A row of wheels with the given loads; dists[j] from wheel j−1.
inline std::vector<CCraneBeamDesign::CraneLoad> Row(const std::vector<double>& loads, const std::vector<double>& dists,
                                                    int secondFrom = 1000)
{
    std::vector<CCraneBeamDesign::CraneLoad> row;
    for (size_t j = 0; j < loads.size(); ++j)
        row.push_back({loads[j], static_cast<int32_t>(j) >= secondFrom ? 2 : 1, j == 0 ? 0.0 : dists[j]});
    return row;
}

// Coordinates of the wheels with wheel 0 at x0.
inline std::vector<double> Coords(const std::vector<CCraneBeamDesign::CraneLoad>& row, double x0)
{
    std::vector<double> x;
    double c = x0;
    for (size_t j = 0; j < row.size(); ++j) {
        c += j == 0 ? 0.0 : row[j].m_Dist.toD();
        x.push_back(c);
    }
    return x;
}

// The largest moment under any wheel on a simple span, wheel 0 moved from
// −(row length) to l in steps of step: the moment under wheel i from every
// wheel strictly inside the span.
inline double ScanMaxMoment(const std::vector<CCraneBeamDesign::CraneLoad>& row, double l, double step)
{
    const double length = Coords(row, 0.0).back();
    double best = 0.0;
    for (double x0 = -length; x0 <= l; x0 += step) {
        const std::vector<double> x = Coords(row, x0);
        for (size_t i = 0; i < row.size(); ++i) {
            if (x[i] <= 0.0 || x[i] >= l)
                continue;
            double m = 0.0;
            for (size_t j = 0; j < row.size(); ++j) {
                if (x[j] <= 0.0 || x[j] >= l)
                    continue;
                const double a = std::min(x[i], x[j]), b = std::max(x[i], x[j]);
                m += row[j].m_P.toD() * a * (l - b) / l;
            }
            best = std::max(best, m);
        }
    }
    return best;
}

// The largest left support shear (support: wheels on [0, l)) or column
// reaction between two spans l (column at l, wheels on (0, 2l)).
inline double ScanMaxShear(const std::vector<CCraneBeamDesign::CraneLoad>& row, double l, double step, bool column)
{
    const double length = Coords(row, 0.0).back();
    double best = 0.0;
    for (double x0 = -length - 1.0; x0 <= 2.0 * l; x0 += step) {
        const std::vector<double> x = Coords(row, x0);
        double v = 0.0;
        for (size_t j = 0; j < row.size(); ++j) {
            const double s = column ? std::fabs(x[j] - l) : x[j];
            if ((column || x[j] >= 0.0) && s < l)
                v += row[j].m_P.toD() * (l - s) / l;
        }
        best = std::max(best, v);
    }
    return best;
}

// E·I times the largest deflection of a simple span L under the loads P
// (N) at the given distances from the first, the row moved in steps of
// step and the deflection read every step along the span: a load P at a
// deflects the point x ≤ a by P·b·x·(L² − b² − x²)/(6L), b = L − a.
inline double ScanMaxDeflectionEI(const std::vector<double>& P, const std::vector<double>& offsets, double L,
                                  double step)
{
    double best = 0.0;
    for (double x0 = -offsets.back(); x0 <= L; x0 += step) {
        for (double x = step; x < L; x += step) {
            double v = 0.0;
            for (size_t j = 0; j < P.size(); ++j) {
                const double a = x0 + offsets[j];
                if (a <= 0.0 || a >= L)
                    continue;
                const double lo = std::min(a, x), hi = std::max(a, x), b = L - hi;
                v += P[j] * b * lo * (L * L - b * b - lo * lo) / (6.0 * L);
            }
            best = std::max(best, v);
        }
    }
    return best;
}

// Sets the beam section to a welded I of the given plates (no root fillet).
inline void SetWeldedI(CCraneBeamDesign& d, double H, double B1, double B2, double tw, double t1, double t2)
{
    CSecBase& s = *d.m_Detail.m_Sec;
    s.Set(SEC_RW, 0.0);
    s.Set(SEC_H, H);
    s.Set(SEC_TW, tw);
    d.m_Section.SetB1(B1);
    d.m_Section.SetB2(B2);
    s.Set(SEC_TF1, t1);
    s.Set(SEC_TF2, t2);
    d.m_Section.CalNetMechanics();
    d.m_Section.CalHeadMechanics();
}

// Closed-form Ix and centroid height of a welded I of rectangles.
inline void WeldedIProps(double H, double B1, double B2, double tw, double t1, double t2, double& Ix, double& cy)
{
    const double hw = H - t1 - t2;
    const double a1 = B1 * t1, a2 = B2 * t2, aw = hw * tw;
    const double y1 = H - t1 / 2, y2 = t2 / 2, yw = t2 + hw / 2;
    cy = (a1 * y1 + a2 * y2 + aw * yw) / (a1 + a2 + aw);
    Ix = B1 * t1 * t1 * t1 / 12 + a1 * (y1 - cy) * (y1 - cy) + B2 * t2 * t2 * t2 / 12 + a2 * (y2 - cy) * (y2 - cy) +
         tw * hw * hw * hw / 12 + aw * (yw - cy) * (yw - cy);
}

// The worked span of the stiffener layout: 12 m, a 1000 × 400 × 10 × 20
// section, flat supports in a middle bay with 5 mm ends and a 90 mm plate,
// stiffeners 1500 apart, no reduced ends, no longitudinal or short
// stiffeners; the stiffener list rebuilt.
inline void DefaultSpan(CCraneBeamDesign& d)
{
    SetWeldedI(d, 1000, 400, 400, 10, 20, 20);
    d.m_Input.m_Span = 12000;
    d.m_Detail.m_EndOff = 5;
    d.m_Detail.m_EndOffA = 5;
    d.m_Detail.m_FSBanB = 90;
    d.m_Detail.m_HRibA = 1500;
    d.m_Detail.m_nSupport = 0;
    d.m_Detail.m_nBayType = 0;
    d.m_Detail.m_bVarEnd = 0;
    d.m_Detail.m_bVRib = 0;
    d.m_Detail.m_bSRib = 0;
    d.m_Detail.GetRibPos();
}

// A four-wheel soft-hook crane: wheel loads and weights in t, lengths in mm.
inline CPtr<CCrane> FourWheelCrane(double pmax, double pmin, double hoist, double trolley, double width, double c1,
                                   double c2, int grade)
{
    CPtr<CCrane> c(new CCrane);
    c->SetMaxWheelPress(pmax);
    c->SetMinWheelPress(pmin);
    c->SetHoistLoad(hoist);
    c->SetLittleCraneWeight(trolley);
    c->SetWheelCount(4);
    c->SetCraneWidth(width);
    c->SetCraneTread1(c1);
    c->SetCraneTread2(c2);
    c->SetWorkGrade(grade);
    c->SetCraneType(CCrane::CRANE_SOFT_HOOK);
    return c;
}

// A two-wheel crane: loads in t, lengths in mm.
inline CPtr<CCrane> TwoWheelCrane(double pmax, double tread, double width, int grade, int hook)
{
    CPtr<CCrane> c(new CCrane);
    c->SetMaxWheelPress(pmax);
    c->SetMinWheelPress(pmax * 0.3);
    c->SetHoistLoad(pmax * 0.8);
    c->SetLittleCraneWeight(pmax * 0.3);
    c->SetWheelCount(2);
    c->SetCraneWidth(width);
    c->SetCraneTread1(tread);
    c->SetWorkGrade(grade);
    c->SetCraneType(hook);
    return c;
}

// The design's row named item, or none.
inline const CResultInfo* ResultRow(const CCraneBeamDesign& d, const char* item)
{
    for (const CResultInfo& r : d.m_results)
        if (r.m_strItem == item)
            return &r;
    return nullptr;
}

// Crane slot i holds c with its own factors.
inline void PutCrane(CCraneBeamDesign& d, const CPtr<CCrane>& c, int i)
{
    d.m_Input.SetCrane(c, i);
    d.m_Input.m_Mu[i] = c->GetDynFactor();
    d.m_Input.m_Alpha[i] = c->GetSwayFactor();
    d.m_Input.m_Beta[i] = c->GetHFactor();
}

} // namespace cranetest
