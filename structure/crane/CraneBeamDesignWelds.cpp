// The crane beam's end and weld design: the end height of reduced ends and
// the flange-to-web fillet weld legs.
#include <cmath>

#include "CraneBeamDesign.h"
#include "CraneBeamText.h"
#include "CraneWeldRules.h"
#include "MessageSink.h"
#include "SecBase.h"

namespace {

// The most end heights one search tries; each step rises by at least a
// grid step, so the section height is reached long before.
const int kMaxEndHeightSteps = 1000;

// The required leg raised to the whole millimetre that carries it (a leg
// is welded and drawn in whole millimetres), at least the least and at most
// the greatest leg of a flange t thick on the web tw thick; false when the
// greatest one limits it.
bool FitLeg(const CReal& need, const CReal& t, const CReal& tw, CReal& hf)
{
    const CReal least = craneweld::LeastWeldLeg(t, tw), most = craneweld::GreatestWeldLeg(t, tw);
    const CReal whole = std::ceil(need.toD() - CReal::GetPrecision());
    hf = whole < least ? least : whole;
    if (hf > most) {
        hf = most;
        return false;
    }
    return true;
}

} // namespace

bool CCraneBeamDesign::DesignHead()
{
    if (!m_Detail.m_bVarEnd)
        return true;
    const CReal H = m_Detail.m_Sec->Get(SEC_H), tw = m_Detail.m_Sec->Get(SEC_TW);
    const CReal h0 = H - m_Detail.m_Sec->Get(SEC_TF1) - m_Detail.m_Sec->Get(SEC_TF2);
    // A taper reaches the full height over su + 4·(H − hd), in 50 mm; at
    // least the next 50 mm past su, which an end without a step (hd = H)
    // would otherwise round down to.
    auto taper = [&]() {
        if (m_Detail.m_nEndType != 0)
            return;
        m_Detail.m_EndL2 = 50.0 * std::trunc((m_Detail.m_EndL1 * 0.02 + (H - m_Detail.m_EndH) * 0.08).toD());
        if (!(m_Detail.m_EndL2 > m_Detail.m_EndL1))
            m_Detail.m_EndL2 = 50.0 * (std::trunc((m_Detail.m_EndL1 / 50.0).toD()) + 1.0);
    };
    // What the end height decides: the end shear, the deflection, the
    // bearing stiffener's welds at their greatest leg, and the local
    // stability of the panels on the reduced web (GB 50017-2003 4.3.3).
    auto holds = [&]() {
        m_Section.CalHeadMechanics();
        if (cranebook::Exceeds(m_Checks.CheckV(), 1.0) || cranebook::Exceeds(m_Checks.CheckVDef(), 1.0))
            return false;
        for (int protruding = 0; protruding < 2; ++protruding) {
            if (protruding ? m_Detail.m_nSupport == 0 : m_Detail.m_nSupport == 1)
                continue;
            CPtr<CSBan> plate = protruding ? m_Detail.GetPRib() : m_Detail.GetFRib();
            const CReal most = craneweld::GreatestWeldLeg(plate ? plate->GetT() : tw, tw);
            if (cranebook::Exceeds(m_Checks.SupportWeldRatio(protruding != 0, most), 1.0))
                return false;
        }
        // The panels at the supports, whose length the end's shape fixes
        // (the stiffener design closes up the others); at hd = H too,
        // where no end height helps a panel too long for the web. They
        // stand as the design lays them after the end: the stiffeners and
        // supports designed for this end height, not those the design held
        // before, so that the end height does not depend on them. The
        // stored values, rows and writer are put back afterwards.
        const CCraneBeamDesign keep(*this);
        const CResultInfos rows = m_results;
        COutput* const out = m_pOutput;
        m_pOutput = nullptr;
        DesignOther();
        bool panelsHold = true;
        const int records = static_cast<int>(m_Detail.m_Panels.size());
        const int right = records - (m_Detail.m_nBayType != 0 ? 2 : 1);
        for (int i : {0, right - 1}) {
            if (i < 0 || i + 1 >= records)
                continue;
            CRANE_POS pos;
            if (cranebook::Exceeds(m_Checks.CheckPSPanel(i, pos).m_Value, 1.0))
                panelsHold = false;
        }
        *this = keep;
        m_results = rows;
        m_pOutput = out;
        return panelsHold;
    };
    // Raises hd from half the web, at most to the section height.
    CReal hd = CCraneBeamSection::GetLenByLen(h0 * 0.5, m_nOptHRound, true);
    if (hd > H)
        hd = H;
    for (int k = 0; k < kMaxEndHeightSteps; ++k) {
        m_Detail.m_EndH = hd;
        taper();
        if (holds())
            return true;
        if (!(hd < H))
            break;
        const CReal next = CCraneBeamSection::GetLenByLen(hd, m_nOptHRound, true);
        hd = next < H ? next : H;
    }
    // No end height holds: a check never changes the engineer's section.
    // The end stays at the full height, the rows that fail show why.
    m_Detail.m_EndH = H;
    taper();
    m_Section.CalHeadMechanics();
    m_Detail.GetRibPos();
    if (!m_bInRedesign)
        QdMessageBox("吊车梁降低端部高度后，在截面高度以内找不到满足端部抗剪、竖向挠度、端部区格局部稳定和"
                     "支座加劲肋焊缝要求的端部高度。\n截面未作修改，请调整截面或梁端形式。",
                     MB_ICONWARNING);
    return false;
}

bool CCraneBeamDesign::DesignUpFillet()
{
    if (m_Detail.m_nUpWeld == 0)
        return true;
    const CReal fw = craneweld::GetFilletF(m_Detail.m_Sec->GetMat() ? m_Detail.m_Sec->GetMat()->GetTypeDetail() : 0);
    // Without a fillet weld strength the leg cannot be sized; the check
    // reports it.
    if (!(fw > 0.0))
        return false;
    CReal F = m_Input.m_Mu[0] * m_Input.GetCrane(0)->GetMaxWheelPress() * m_Input.m_Gamma * m_GFactor *
              m_Loads.GetIncreaseFactor(1, nullptr) * 1000.0;
    if (!IsTwoCraneSame()) {
        const CReal F2 = m_Input.m_Mu[1] * m_Input.GetCrane(1)->GetMaxWheelPress() * m_Input.m_Gamma * m_GFactor *
                         m_Loads.GetIncreaseFactor(2, nullptr) * 1000.0;
        if (F2 > F)
            F = F2;
    }
    const CReal Vd = m_Forces.GetVd(nullptr, true);
    const CReal shear = Vd * m_Result.m_EndSxu / m_Result.m_EndIx, press = F / m_Checks.GetLz(nullptr);
    const CReal need = std::sqrt((shear * shear + press * press).toD()) / 1.4 / fw;
    return FitLeg(need, m_Detail.m_Sec->Get(SEC_TF1), m_Detail.m_Sec->Get(SEC_TW), m_Detail.m_Hfu);
}

bool CCraneBeamDesign::DesignDnFillet()
{
    if (m_Detail.m_nDnWeld == 0)
        return true;
    const CReal fw = craneweld::GetFilletF(m_Detail.m_Sec->GetMat() ? m_Detail.m_Sec->GetMat()->GetTypeDetail() : 0);
    if (!(fw > 0.0))
        return false;
    const CReal need = m_Forces.GetVd(nullptr, true) * m_Result.m_EndSxd / m_Result.m_EndIx / 1.4 / fw;
    return FitLeg(need, m_Detail.m_Sec->Get(SEC_TF2), m_Detail.m_Sec->Get(SEC_TW), m_Detail.m_Hfd);
}
