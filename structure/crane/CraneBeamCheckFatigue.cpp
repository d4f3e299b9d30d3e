// Fatigue of the welded crane beam under the standard crane load: the
// bottom flange at the web and its fillet welds, the web at the lower end of
// the transverse stiffeners, and the stiffeners' end gap that fatigue needs.
#include <cmath>

#include "CraneBeamDesign.h"
#include "CraneBeamFatigue.h"
#include "CraneBeamText.h"
#include "Output.h"
#include "SecBase.h"

using cranebook::Heading;
using cranebook::StressUnit;

namespace {

// Allowable stress ranges for 2×10⁶ cycles, N/mm² (GB 50017-2003 table
// 6.2.1, [Δσ] = (C / 2×10⁶)^(1/β)): connection classes 2, 3, 4, 5 and the
// shear range of class 8.
const double kRangeClass2 = 144.0;
const double kRangeClass3 = 118.0;
const double kRangeClass4 = 103.0;
const double kRangeClass5 = 90.0;
const double kShearRangeClass8 = 59.0;

} // namespace

namespace cranefatigue {

FatigueMoments Moments(const CCraneBeamInput& input, const CCraneBeamResults& result, const CReal& g)
{
    FatigueMoments m;
    if (input.m_bUserForce) {
        m.dM = input.m_UserMvp;
        m.dV = input.m_UserVp;
    } else {
        m.dM = result.m_Mvp * g;
        m.dV = result.m_Vp * g;
    }
    return m;
}

} // namespace cranefatigue

using cranefatigue::FatigueMoments;
using cranefatigue::Moments;
using cranefatigue::RibEndRange;

namespace {

// The book lines of the moment range.
void WriteMomentRange(COutput& o, const CCraneBeamInput& input, const CCraneBeamResults& result, const CReal& g,
                      const FatigueMoments& m)
{
    o << tab << "疲劳验算弯矩差取一台吊车标准荷载(不计动力系数)作用下跨中最大弯矩，自重等恒载不产生应力幅：" << endl;
    o << tab << tab << "ΔM=g*M" << sub("p") << "=";
    if (input.m_bUserForce)
        o << "M" << sub("vp") << "(用户取值)";
    else
        o << g << "×" << result.m_Mvp << "×10" << super("^-6");
    o << "=" << m.dM * 1e-6 << " kN*m" << endl;
}

} // namespace

double cranefatigue::RibEndRange(const CCraneBeamDetailing& detail)
{
    return detail.m_nHRibEndWeld ? kRangeClass5 : kRangeClass4;
}

CReal CCraneBeamChecks::CheckBeamFatigue()
{
    const FatigueMoments m = Moments(m_Input, m_Result, m_GFactor);
    const int crane = FatigueCraneIndex();
    const CReal af = m_Loads.GetAlphaF(crane, nullptr);
    // GB 50017-2003 6.2.3: the stress range on the net section, as the
    // strength rows take it (the rail holes move the axis and Ix).
    const CReal tf2 = m_Detail.m_Sec->Get(SEC_TF2), Cny = m_Result.m_Yn, Inx = m_Result.m_Inx;
    const CReal ds = af * m.dM * (Cny - tf2) / Inx;
    // The weld's shear flow is the gross section's shear flow.
    const CReal Cy = m_Detail.m_Sec->Get(SEC_CY), Ix = m_Detail.m_Sec->Get(SEC_IX);
    const bool fillet = m_Detail.m_nDnWeld == 1;
    const double limit = !fillet ? kRangeClass2 : m_Detail.m_nWeldProc == 1 ? kRangeClass3 : kRangeClass4;
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        Heading(o, 2, "吊车梁疲劳计算:");
        Heading(o, 3, "受拉翼缘与腹板连接处金属疲劳计算");
        o << tab;
        m_Loads.GetAlphaF(crane, m_pOutput);
        o << tab
          << (!fillet ? "下翼缘与腹板采用T形对接和角接焊缝，为2类连接，取容许应力幅[Δ"
              : m_Detail.m_nWeldProc == 1 ? "下翼缘与腹板采用自动焊角焊缝，为3类连接，取容许应力幅[Δ"
                                          : "下翼缘与腹板采用手工焊角焊缝，为4类连接，取容许应力幅[Δ")
          << sub("σ") << "]" << sub("2e6") << "=" << limit;
        StressUnit(o);
        o << endl;
        WriteMomentRange(o, m_Input, m_Result, m_GFactor, m);
        o << tab << "考虑欠载效应的疲劳应力幅" << endl;
        o << tab << tab << "Δ" << sub("σ") << "=α" << sub("f") << "*ΔM"
          << "*(C" << sub("ny") << "-T" << sub("f2") << ")/I" << sub("nx") << endl;
        o << tab << tab << tab << "=" << af << "×" << m.dM * 1e-6 << "×(" << Cny << "-" << tf2 << ")/" << Inx * 1e-4
          << "×10" << super("^2") << endl;
        o << tab << tab << tab << "=" << ds;
        StressUnit(o);
    }
    CResultInfo row = cranebook::HeadingRow(2, "吊车梁疲劳验算");
    m_results.Add(row);
    row.m_nKey2 = 0;
    row.m_strItem = "下翼处金属应力幅(N/mm2)";
    AddResult(row, ds, limit, true, true);

    if (fillet) {
        const CReal B2 = m_Detail.m_Sec->Get(SEC_B2);
        const CReal S2 = B2 * tf2 * (Cy - tf2 * 0.5);
        // The shear range's own crane: the support shear may lead with the
        // other crane than the moment.
        const int shearCrane = FatigueCraneIndex(true);
        const CReal afV = m_Loads.GetAlphaF(shearCrane, nullptr);
        const CReal dt = afV * m.dV * S2 / Ix / 1.4 / m_Detail.m_Hfd;
        if (m_pOutput) {
            COutput& o = *m_pOutput;
            Heading(o, 3, "下翼缘与腹板连接角焊缝疲劳计算");
            o << tab << "下翼缘与腹板角焊缝为8类连接，取容许剪应力幅[Δ" << sub("τ") << "]" << sub("2e6") << "="
              << kShearRangeClass8;
            StressUnit(o);
            o << endl;
            if (shearCrane != crane) {
                o << tab;
                m_Loads.GetAlphaF(shearCrane, m_pOutput);
            }
            o << tab << "下翼缘板对中和轴净截面矩：" << endl;
            o << tab << tab << "S" << sub("2") << "=B" << sub("2") << "*T" << sub("f2") << "*(C" << sub("y") << "-0.5*T"
              << sub("f2") << ")" << endl;
            o << tab << tab << tab << "=" << B2 << "×" << tf2 << "×"
              << "(" << Cy << "-0.5×" << tf2 << ")×10" << super("^-3") << endl;
            o << tab << tab << tab << "=" << S2 * 0.001 << " cm" << super("^3") << endl;
            o << tab << "疲劳验算剪力差取同一吊车标准荷载作用下支座剪力：" << endl;
            o << tab << tab << "ΔV=g*V" << sub("p") << "=";
            if (m_Input.m_bUserForce)
                o << "V" << sub("p") << "(用户取值)";
            else
                o << m_GFactor << "×" << m_Result.m_Vp << "×10" << super("^-3");
            o << "=" << m.dV * 0.001 << " kN" << endl;
            o << tab << "考虑欠载效应的疲劳剪应力幅" << endl;
            o << tab << tab << "Δ" << sub("τ") << "=α" << sub("f") << "*ΔV*S" << sub("2") << "/I" << sub("x")
              << "/1.4/h" << sub("fd") << endl;
            o << tab << tab << tab << "=" << afV << "×" << m.dV * 0.001 << "×" << S2 * 0.001 << "/" << Ix * 1e-4
              << "/1.4/" << m_Detail.m_Hfd << "×10" << super("^2") << endl;
            o << tab << tab << tab << "=" << dt;
            StressUnit(o);
        }
        row.m_strItem = "下翼角焊缝剪应力幅(N/mm2)";
        AddResult(row, dt, kShearRangeClass8, true, true);
    }
    return ds / limit;
}

bool CCraneBeamChecks::CheckRibFatigue()
{
    const FatigueMoments m = Moments(m_Input, m_Result, m_GFactor);
    const int crane = FatigueCraneIndex();
    const CReal af = m_Loads.GetAlphaF(crane, nullptr);
    // On the net section, as the bottom flange's range.
    const CReal Cy = m_Result.m_Yn, tf2 = m_Detail.m_Sec->Get(SEC_TF2), Ix = m_Result.m_Inx;
    const CReal c = m_Detail.m_HRibGap;
    const CReal ds = af * m.dM * (Cy - tf2 - c) / Ix;
    const double limit = RibEndRange(m_Detail);
    if (m_pOutput) {
        COutput& o = *m_pOutput;
        o << title(3) << title << "横加劲肋下端点附近主体金属疲劳计算" << title(0) << endl;
        o << tab;
        m_Loads.GetAlphaF(crane, m_pOutput);
        o << tab
          << (m_Detail.m_nHRibEndWeld ? "肋端断弧，为5类连接，取容许应力幅[Δ" : "肋端不断弧，为4类连接，取容许应力幅[Δ")
          << sub("σ") << "]" << sub("2e6") << "=" << limit;
        StressUnit(o);
        o << endl;
        o << tab << "考虑欠载效应的疲劳应力幅" << endl;
        o << tab << tab << "Δ" << sub("σ") << "=α" << sub("f") << "*ΔM"
          << "*(C" << sub("ny") << "-T" << sub("f2") << "-a)/I" << sub("nx") << endl;
        o << tab << tab << tab << "=" << af << "×" << m.dM * 1e-6 << "×(" << Cy << "-" << tf2 << "-" << c << ")/"
          << Ix * 1e-4 << "×10" << super("^2") << endl;
        o << tab << tab << tab << "=" << ds;
        StressUnit(o);
    }
    // The heading row stands whether or not a book is written: the page and
    // the book read one list of rows.
    m_results.Add(cranebook::HeadingRow(3, "肋端金属疲劳验算"));
    CResultInfo row;
    row.m_nKey1 = 3;
    row.m_strItem = "肋端金属应力幅(N/mm2)";
    AddResult(row, ds, limit, true, true);
    return row.m_bPassed;
}
