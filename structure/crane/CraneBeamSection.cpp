// The crane beam's section properties: the net section with the top flange
// holes deducted, the reduced end section, the net top flange about the
// vertical axis and the top flange with the brake structure; the flange
// setters and the rounding of lengths.
#include "CraneBeamSection.h"

#include <algorithm>
#include <cmath>

#include "Code.h"
#include "CraneBeamDetailing.h"
#include "CraneBeamResults.h"
#include "Mat.h"
#include "SecI.h"

namespace {

// The beam section as a welded I that may be changed: a copy of the beam's
// section, or a default one when the beam has none.
CSecI TemporaryI(const CPtr<CSecBase>& sec)
{
    CSecI tmp;
    if (sec)
        tmp.CopyFrom(*sec);
    return tmp;
}

// Quotient that stays finite: 0 when the divisor vanishes.
CReal Ratio(const CReal& a, const CReal& b)
{
    return std::fabs(b.toD()) < CReal::GetPrecision() ? CReal(0.0) : a / b;
}

} // namespace

// The moment of inertia about the vertical axis of a top flange part (area
// af, own inertia iFlange, centroid at xf) with the brake structure, and the
// common centroid xbar. x runs from the beam's web axis toward the brake
// structure; the edge member sits at m_Detail.m_CtrlB.
void CCraneBeamSection::CombinedIy(const CReal& af, const CReal& iFlange, const CReal& xf, CReal& I, CReal& xbar) const
{
    const CReal cb = m_Detail.m_CtrlB;
    const CReal ae = GetEdArea(), ie = GetEdIy();
    if (m_Detail.m_nCtrlType == 1) {
        // A brake truss: its web members are ignored.
        xbar = Ratio(af * xf + ae * cb, af + ae);
        I = iFlange + ie + af * (xbar - xf) * (xbar - xf) + ae * (cb - xbar) * (cb - xbar);
        return;
    }
    const CReal b = GetCtrlBanB();
    const CReal ap = b * m_Detail.m_CtrlT;
    const CReal xp = m_Detail.m_Sec->Get(SEC_B1) * 0.5 - m_Detail.m_CtrlLap + b * 0.5;
    xbar = Ratio(af * xf + ap * xp + ae * cb, af + ap + ae);
    I = iFlange + ap * b * b / 12.0 + ie + af * (xbar - xf) * (xbar - xf) + ap * (xp - xbar) * (xp - xbar) +
        ae * (cb - xbar) * (cb - xbar);
}

void CCraneBeamSection::CalNetMechanics()
{
    CSecI tmp = TemporaryI(m_Detail.m_Sec);
    const CReal b1 = tmp.GetData().Value(SEC_B1);
    const CReal bn = m_Detail.NetFlangeWidth();
    // Holes as wide as the flange leave nothing to compute (CheckData says
    // so); the net values stay finite.
    if (!(bn > 0.0)) {
        m_Result.m_Inx = m_Result.m_Wnx = m_Result.m_Wnx1 = m_Result.m_Yn = 0.0;
        return;
    }
    if (std::fabs((bn - b1).toD()) >= CReal::GetPrecision()) {
        // The narrowed flange stays centred on the web.
        tmp.Set(SEC_B1, bn);
        tmp.Set(SEC_b1, bn * 0.5);
    }
    tmp.Measure();
    const CReal H = tmp.Get(SEC_H);
    m_Result.m_Inx = tmp.Get(SEC_IX);
    m_Result.m_Yn = tmp.Get(SEC_CY);
    m_Result.m_Wnx = Ratio(m_Result.m_Inx, H - m_Result.m_Yn);
    m_Result.m_Wnx1 = Ratio(m_Result.m_Inx, m_Result.m_Yn);
}

void CCraneBeamSection::CalHeadMechanics()
{
    CSecI tmp = TemporaryI(m_Detail.m_Sec);
    const CReal H = tmp.GetData().Value(SEC_H);
    const CReal h = m_Detail.m_bVarEnd ? m_Detail.m_EndH : H;
    if (m_Detail.m_bVarEnd && std::fabs((m_Detail.m_EndH - H).toD()) >= CReal::GetPrecision())
        tmp.Set(SEC_H, m_Detail.m_EndH);
    tmp.Measure();
    const CReal b1 = tmp.Get(SEC_B1), b2 = tmp.Get(SEC_B2), tw = tmp.Get(SEC_TW);
    const CReal t1 = tmp.Get(SEC_TF1), t2 = tmp.Get(SEC_TF2);
    m_Result.m_EndIx = tmp.Get(SEC_IX);
    m_Result.m_EndWx = tmp.Get(SEC_WX);
    const CReal cy = tmp.Get(SEC_CY);
    m_Result.m_EndSxu = b1 * t1 * (h - t1 * 0.5 - cy);
    m_Result.m_EndSxd = b2 * t2 * (cy - t2 * 0.5);
    m_Result.m_EndSx = m_Result.m_EndSxd + tw * (cy - t2) * (cy - t2) * 0.5;
}

CReal CCraneBeamSection::GetWux() const
{
    return Ratio(m_Detail.m_Sec->Get(SEC_IX), m_Detail.m_Sec->Get(SEC_H) - m_Detail.m_Sec->Get(SEC_CY));
}

CReal CCraneBeamSection::GetAnu() const
{
    const CReal bn = m_Detail.NetFlangeWidth();
    return bn > 0.0 ? bn * m_Detail.m_Sec->Get(SEC_TF1) : CReal(0.0);
}

CReal CCraneBeamSection::GetYnu() const
{
    const CReal bn = m_Detail.NetFlangeWidth();
    if (!(bn > 0.0))
        return 0.0;
    return m_Detail.m_Sec->Get(SEC_B1) * 0.5 - m_Detail.m_AddHoleD * m_Detail.m_AddHoleE / bn;
}

CReal CCraneBeamSection::GetIny() const
{
    if (!(m_Detail.NetFlangeWidth() > 0.0))
        return 0.0;
    const CReal B1 = m_Detail.m_Sec->Get(SEC_B1), t1 = m_Detail.m_Sec->Get(SEC_TF1);
    const CReal dR = m_Detail.m_RailHoleD, eR = m_Detail.m_RailHoleE, da = m_Detail.m_AddHoleD,
                ea = m_Detail.m_AddHoleE;
    CReal I = t1 * B1 * B1 * B1 / 12.0;
    CReal A = B1 * t1;
    if (m_Detail.m_nRailFix == 1) {
        I -= CReal(2.0) * t1 * dR * eR * eR + t1 * dR * dR * dR / 6.0;
        A -= CReal(2.0) * t1 * dR;
    }
    if (da > 0.0) {
        // The additional hole moves the centroid away from it by s.
        const CReal ah = t1 * da;
        const CReal s = ah * ea / (A - ah);
        I += A * s * s - t1 * da * da * da / 12.0 - ah * (ea + s) * (ea + s);
    }
    return I;
}

CReal CCraneBeamSection::GetWny() const
{
    return Ratio(GetIny(), GetYnu());
}

CReal CCraneBeamSection::GetEdArea() const
{
    return m_Detail.m_nColumnRow == 1 ? m_Detail.m_EdSec->Get(SEC_A) : GetAnu();
}

CReal CCraneBeamSection::GetEdIy() const
{
    return m_Detail.m_nColumnRow == 1 ? m_Detail.m_EdSec->Get(SEC_IY) : GetIny();
}

CReal CCraneBeamSection::GetCtrlBanB() const
{
    const CReal B1 = m_Detail.m_Sec->Get(SEC_B1);
    if (m_Detail.m_nColumnRow == 0)
        return m_Detail.m_CtrlB - B1 + m_Detail.m_CtrlLap + m_Detail.m_CtrlEdLap;
    return m_Detail.m_CtrlB - B1 * 0.5 - m_Detail.m_EdSec->Get(SEC_B1) + m_Detail.m_EdSec->Get(SEC_CX) +
           m_Detail.m_CtrlLap + m_Detail.m_CtrlEdLap;
}

CReal CCraneBeamSection::GetCtrlIy() const
{
    const CReal B1 = m_Detail.m_Sec->Get(SEC_B1), t1 = m_Detail.m_Sec->Get(SEC_TF1);
    CReal I, xbar;
    CombinedIy(B1 * t1, t1 * B1 * B1 * B1 / 12.0, 0.0, I, xbar);
    return I;
}

CReal CCraneBeamSection::GetCtrlIny() const
{
    CReal I, xbar;
    CombinedIy(GetAnu(), GetIny(), GetYnu() - m_Detail.m_Sec->Get(SEC_B1) * 0.5, I, xbar);
    return I;
}

CReal CCraneBeamSection::GetWny1() const
{
    if (!m_Detail.m_bCtrl || m_Detail.m_nCtrlType == 1)
        return GetWny();
    CReal I, xbar;
    const CReal B1 = m_Detail.m_Sec->Get(SEC_B1);
    CombinedIy(GetAnu(), GetIny(), GetYnu() - B1 * 0.5, I, xbar);
    return Ratio(I, B1 * 0.5 + xbar);
}

void CCraneBeamSection::SetB1(const CReal& b) const
{
    m_Detail.m_Sec->Set(SEC_B1, b);
    m_Detail.m_Sec->Set(SEC_b1, b * 0.5);
}

void CCraneBeamSection::SetB2(const CReal& b) const
{
    m_Detail.m_Sec->Set(SEC_B2, b);
    m_Detail.m_Sec->Set(SEC_b2, b * 0.5);
}

void CCraneBeamSection::SetB(const CReal& b) const
{
    SetB1(b);
    SetB2(b);
}

void CCraneBeamSection::SetTf(const CReal& t) const
{
    m_Detail.m_Sec->Set(SEC_TF1, t);
    m_Detail.m_Sec->Set(SEC_TF2, t);
}

CReal CCraneBeamSection::GetLenByLen(const CReal& length, int kind, bool up)
{
    // Whole steps below the length; a length on the grid still goes up by a
    // full step.
    auto round = [&](double step) {
        const double n = std::trunc(length.toD() / step);
        return (up ? n + 1.0 : n) * step;
    };
    switch (kind) {
    case 0: return round(100.0);
    case 1: return round(50.0);
    case 2: return up ? std::min(round(20.0), round(50.0)) : std::max(round(20.0), round(50.0));
    case 3: return round(20.0);
    default: return round(10.0);
    }
}
