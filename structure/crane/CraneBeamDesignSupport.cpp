// The crane beam's support stiffener design: the flat support's pair of
// plates and bearing plate or the protruding support's plate, each widened
// from the stiffener's width until its stability and bearing hold, and the
// fillet welds to the web.
#include <cmath>
#include <functional>

#include "Code.h"
#include "CraneBeamDesign.h"
#include "CraneBeamSupport.h"
#include "CraneBeamText.h"
#include "CraneWeldRules.h"
#include "Mat.h"
#include "SBan.h"
#include "SecBase.h"

using cranesupport::FlatBearingArea;
using cranesupport::FlatSection;
using cranesupport::GradeOf;
using cranesupport::kClassC;
using cranesupport::Larger;
using cranesupport::ProtrudingSection;
using cranesupport::SupportPhi;
using cranesupport::SupportSection;

namespace {

// The most growth steps a support design takes before it gives up.
const int kMaxSupportSteps = 200;

} // namespace

void CCraneBeamDesign::DesignSupport()
{
    CPtr<CMatSteel> steel = SectionSteel(m_Detail.m_Sec.get());
    CPtr<CSBans> lib = m_Detail.GetSBans();
    const CReal H = m_Detail.m_Sec->Get(SEC_H), tw = m_Detail.m_Sec->Get(SEC_TW), tf1 = m_Detail.m_Sec->Get(SEC_TF1),
                tf2 = m_Detail.m_Sec->Get(SEC_TF2);
    const CReal h0 = (m_Detail.m_bVarEnd ? m_Detail.m_EndH : H) - tf1 - tf2;
    const CReal l0 = h0;
    const CReal fy = steel ? steel->GetFy() : CReal(235.0);
    const CReal be = 15.0 * std::sqrt(235.0 / fy.toD()) * tw;
    const CReal Vd = m_Forces.GetVd(nullptr, true);
    const CReal fw = craneweld::GetFilletF(GradeOf(m_Detail.m_Sec->GetMat()));
    const CReal fce = steel ? steel->GetFce(4) : CReal(0.0);

    // A design that cannot go on leaves a failing row behind.
    auto giveUp = [&](const char* item, const char* why) {
        m_results.Add(cranebook::TextRow(3, 1, item, "无法设计", why, false));
    };
    // The weld leg for the force per unit of throat demand (N/mm, the leg
    // times its length times 0.7·fw must reach it), within the leg limits of
    // t and tw: the weld's length falls as the leg grows.
    // The cut along the web: the one held or the one the drawing details
    // for the stiffener's width, whichever is larger.
    CReal cutAcross, cutAlong;
    Detailing::RibCuts(m_Detail.m_HRibB, cutAcross, cutAlong);
    if (m_Detail.m_HRibCutV > cutAlong)
        cutAlong = m_Detail.m_HRibCutV;
    auto weldLength = [&](const CReal& x) { return h0 - cutAlong * 2.0 - x * 2.0; };
    auto leg = [&](const CReal& demand, const CReal& t, CReal& hf, const char* item) {
        const CReal need = demand / (h0 - cutAlong * 2.0);
        if (!(fw > 0.0) || !std::isfinite(need.toD())) {
            giveUp(item, "无角焊缝强度");
            return;
        }
        CReal x = need > tw * 0.6 ? need : tw * 0.6;
        x = std::trunc(x.toD() + 0.998);
        if (x < 6.0)
            x = 6.0;
        while (weldLength(x) > 0.0 && x * weldLength(x) < demand * (1.0 - 1e-9) &&
               x < craneweld::GreatestWeldLeg(t, tw))
            x += 1.0;
        const CReal least = craneweld::LeastWeldLeg(t, tw);
        if (least > x)
            x = least;
        const CReal most = craneweld::GreatestWeldLeg(t, tw);
        if (x > most)
            x = most;
        hf = x;
    };
    // Grows the width from start by 0, 10, 20 … mm until the ratio holds.
    auto grow = [&](const CReal& start, const std::function<CReal(const CReal&)>& ratioOf, CReal& width,
                    const char* item) {
        CReal w = start;
        for (int k = 1; k <= kMaxSupportSteps; ++k) {
            w += 10.0 * (k - 1);
            const CReal r = ratioOf(w);
            if (!std::isfinite(r.toD())) {
                width = w;
                giveUp(item, "无合适钢板");
                return;
            }
            if (!(r > 1.0)) {
                width = w;
                return;
            }
        }
        width = w;
        giveUp(item, "加宽次数超限");
    };

    if (m_Detail.m_nSupport != 1) {
        // The bearing loses the stiffener's corner cut: the larger of the
        // one held and the one the drawing details for the stiffener's
        // width, so that the plate holds whichever the check then meets.
        CReal cut, along;
        Detailing::RibCuts(m_Detail.m_HRibB, cut, along);
        if (m_Detail.m_HRibCutH > cut)
            cut = m_Detail.m_HRibCutH;
        CPtr<CSBan> plate;
        auto ratioOf = [&](const CReal& bs) -> CReal {
            plate = lib ? StockPlate(bs / 15.0, steel) : CPtr<CSBan>();
            if (!plate)
                return std::nan("");
            const CReal t = plate->GetT();
            const SupportSection s = FlatSection(m_Detail.m_FSBanB, t, bs, be, tw, l0);
            const CReal f = steel ? steel->GetF(Larger(t, tw), 4) : CReal(0.0);
            const CReal phi = SupportPhi(*m_pCode, steel, s.i, l0, kClassC, nullptr);
            const CReal x1 = Vd / phi / s.A / f, x2 = Vd / FlatBearingArea(bs, t, cut) / plate->GetFce();
            return x1 > x2 ? x1 : x2;
        };
        CReal bs = m_Detail.m_HRibB;
        grow(m_Detail.m_HRibB, ratioOf, bs, "平板支座加劲肋设计");
        if (plate) {
            m_Detail.m_FRib = plate;
            m_Detail.m_FRibB = bs;
        }
        if (lib) {
            CPtr<CSBan> bearing = StockPlate(20.0, steel);
            if (bearing)
                m_Detail.m_FSBan = bearing;
        }
        const CReal t = m_Detail.GetFRib() ? m_Detail.GetFRib()->GetT() : tw;
        leg(Vd / (2.0 * 1.4 * fw), t, m_Detail.m_FRibHf, "平板加劲肋焊脚设计");
    }
    if (m_Detail.m_nSupport != 0) {
        CPtr<CSBan> plate;
        auto ratioOf = [&](const CReal& bsf) -> CReal {
            // Thick enough for its width and for its extension below the
            // flange, which may be at most twice the plate.
            const CReal least = Larger(bsf / 30.0, m_Detail.m_PRibExt * 0.5);
            plate = lib ? StockPlate(least, steel) : CPtr<CSBan>();
            if (!plate)
                return std::nan("");
            const CReal tp = plate->GetT();
            const SupportSection s = ProtrudingSection(bsf, tp, be, tw, l0);
            const CReal f = steel ? steel->GetF(Larger(tp, tw), 4) : CReal(0.0);
            const CReal phi = SupportPhi(*m_pCode, steel, s.i, l0, kClassC, nullptr);
            const CReal x1 = Vd / phi / s.A / f, x2 = Vd / bsf / tp / fce;
            return x1 > x2 ? x1 : x2;
        };
        CReal start = 10.0 * std::trunc((m_Detail.m_Sec->Get(SEC_B2) * 0.1).toD() - 5.0 + 0.998);
        if (!(start > 220.0))
            start = 220.0;
        CReal bsf = start;
        grow(start, ratioOf, bsf, "突缘支座加劲肋设计");
        if (plate) {
            m_Detail.m_PRib = plate;
            m_Detail.m_PRibB = bsf;
        }
        const CReal tp = m_Detail.GetPRib() ? m_Detail.GetPRib()->GetT() : tw;
        leg(Vd * 1.2 / (1.4 * fw), tp, m_Detail.m_PRibHfw, "突缘加劲肋焊脚设计");
    }
}
