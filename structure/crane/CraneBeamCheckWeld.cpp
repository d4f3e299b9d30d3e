// The crane beam's flange-to-web welds and the end height of reduced ends:
// the end height search, the fillet weld legs and their check.
#include <cmath>

#include "CraneBeamDesign.h"
#include "CraneBeamText.h"
#include "Mat.h"
#include "MessageSink.h"
#include "Output.h"
#include "SecBase.h"
#include "WeldLimits.h"

using cranebook::HeadingBreak;

namespace {

// The most end heights one search tries; each step rises by at least a
// grid step, so the section height is reached long before.
const int kMaxEndHeightSteps = 1000;

// The leg limits of a flange t thick on the web tw thick: the least by the
// thicker part, the greatest by the thinner one.
void LegLimits(const CReal& t, const CReal& tw, CReal& least, CReal& most)
{
    least = CCraneBeamDesign::LeastWeldLeg(t, tw);
    most = CCraneBeamDesign::GreatestWeldLeg(t, tw);
}

// The required leg raised to the whole millimetre that carries it (a leg
// is welded and drawn in whole millimetres), at least the least and at most
// the greatest leg of a flange t thick on the web tw thick; false when the
// greatest one limits it.
bool FitLeg(const CReal& need, const CReal& t, const CReal& tw, CReal& hf)
{
    CReal least, most;
    LegLimits(t, tw, least, most);
    const CReal whole = std::ceil(need.toD() - CReal::GetPrecition());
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
            const CReal most = GreatestWeldLeg(plate ? plate->GetT() : tw, tw);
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
    const CReal fw = GetFilletF(m_Detail.m_Sec->GetMat() ? m_Detail.m_Sec->GetMat()->GetTypeDetail() : 0);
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
    const CReal fw = GetFilletF(m_Detail.m_Sec->GetMat() ? m_Detail.m_Sec->GetMat()->GetTypeDetail() : 0);
    if (!(fw > 0.0))
        return false;
    const CReal need = m_Forces.GetVd(nullptr, true) * m_Result.m_EndSxd / m_Result.m_EndIx / 1.4 / fw;
    return FitLeg(need, m_Detail.m_Sec->Get(SEC_TF2), m_Detail.m_Sec->Get(SEC_TW), m_Detail.m_Hfd);
}

bool CCraneBeamChecks::TopWeldMustPenetrate() const
{
    if (m_Loads.IsHeavyWork())
        return true;
    const int n = m_Input.IsTwoCraneSame() ? 1 : 2;
    for (int i = 0; i < n; ++i) {
        const CPtr<CCrane> c = m_Input.GetCrane(i);
        if (c->GetWorkGrade() == CCrane::GRADE_A4_A5 && c->GetHoistLoad() >= 50.0)
            return true;
    }
    return false;
}

bool CCraneBeamChecks::CheckBeamFillet()
{
    const CReal fw =
        CCraneBeamDesign::GetFilletF(m_Detail.m_Sec->GetMat() ? m_Detail.m_Sec->GetMat()->GetTypeDetail() : 0);
    const CReal Vd = m_Forces.GetVd(nullptr, true);
    const CReal tw = m_Detail.m_Sec->Get(SEC_TW);
    bool r = true;
    COutput* out = m_pOutput;
    if (out) {
        cranebook::Heading(*out, 2, "翼缘与腹板的连接焊缝验算");
        HeadingBreak(*out, 3, "上翼缘与腹板连接焊缝验算:");
    }
    CResultInfo row = cranebook::HeadingRow(2, "翼缘与腹板的连接焊缝验算");
    m_results.Add(row);
    row.m_nKey2 = 0;

    // The two leg rows of a fillet weld against its limits.
    auto legRows = [&](const char* item, const CReal& hf, const CReal& t) {
        CReal least, most;
        LegLimits(t, tw, least, most);
        CResultInfo leg = row;
        leg.m_nKey2 = 1;
        leg.m_strItem = item;
        const bool low = hf >= least, high = hf <= most;
        leg.m_strValue = CString::Formatted("%.2f", hf.toD());
        leg.m_strLimit = CString::Formatted("最小限值%.1f", least.toD());
        leg.m_strResult = low ? "满足" : "不满足";
        leg.m_bPassed = low;
        m_results.Add(leg);
        leg.m_strLimit = CString::Formatted("最大限值%.1f", most.toD());
        leg.m_strResult = high ? "满足" : "不满足";
        leg.m_bPassed = high;
        m_results.Add(leg);
        r = r && low && high;
    };
    // A weld whose strength is not known cannot hold.
    auto noStrength = [&](const char* item) {
        if (out)
            *out << tab << "钢材无对应的角焊缝强度设计值，无法验算焊缝强度" << endl;
        m_results.Add(cranebook::TextRow(2, 0, item, "无焊缝强度", "无法验算", false));
        r = false;
    };

    if (m_Detail.m_nUpWeld == 1 && TopWeldMustPenetrate()) {
        // GB 50017-2003 7.1.1: a fillet has no place there, whatever its
        // strength.
        if (out)
            *out << tab << "重级工作制吊车梁和起重量Q≥50t的中级工作制吊车梁，依《钢规》7.1.1条腹板与上翼缘之间的"
                 << "T形接头焊缝应予焊透，不应采用角焊缝" << endl;
        m_results.Add(cranebook::TextRow(2, 0, "上翼缘焊缝形式", "角焊缝", "应焊透", false));
        r = false;
    }
    if (m_Detail.m_nUpWeld == 1) {
        if (!(fw > 0.0)) {
            noStrength("上翼缘焊缝强度比");
        } else {
            // The heaviest wheel on the beam can stand over the weld at the
            // support, whichever crane leads the support shear.
            const int k = LocalCraneNumber();
            const CReal F = m_Loads.GetF(k, nullptr), psi = m_Loads.GetIncreaseFactor(k, nullptr), lz = GetLz(nullptr);
            const CReal shear = Vd * m_Result.m_EndSxu / m_Result.m_EndIx, press = psi * F / lz;
            const CReal xi = std::sqrt((shear * shear + press * press).toD()) / 1.4 / fw / m_Detail.m_Hfu;
            if (out) {
                COutput& o = *out;
                o << tab << "按梁端最大剪力和最大轮压计算：" << endl;
                o << tab << "上翼缘焊脚计算高度：h" << sub("e") << "=0.7*h" << sub("fu") << "=" << m_Detail.m_Hfu * 0.7
                  << " mm" << endl;
                o << tab << "承受动力荷载，依《钢规》7.1.3条取角焊缝强度增大系数：β" << sub("f") << "=1.0" << endl
                  << tab;
                o << tab << "上翼缘焊缝强度" << endl;
                o << tab << tab << "ξ=((V" << sub("d") << "*S" << sub("du") << "/I" << sub("d") << ")" << super("^2")
                  << "+(ψ*F/β" << sub("f") << "/l" << sub("z") << ")" << super("^2") << ")" << super("^0.5") << "*0.5/h"
                  << sub("e") << "/f" << sub("w") << endl;
                o << tab << tab << tab << "=((" << Vd << "×" << m_Result.m_EndSxu << "/" << m_Result.m_EndIx << ")"
                  << super("^2") << "+(" << psi << "×" << F << "/" << lz << ")" << super("^2") << ")" << super("^0.5")
                  << "*0.5/" << m_Detail.m_Hfu * 0.7 << "/" << fw << endl;
                o << tab << tab << tab << "=" << xi;
            }
            row.m_strItem = "上翼缘焊缝强度比";
            AddResult(row, xi, 1.0, true, true);
            r = r && row.m_bPassed;
            legRows("上翼缘焊缝高度(mm)", m_Detail.m_Hfu, m_Detail.m_Sec->Get(SEC_TF1));
        }
    } else {
        if (out)
            *out << tab << "上翼缘与腹板采用T形对接与角接组合焊缝，强度满足要求" << endl;
        m_results.Add(cranebook::TextRow(2, 0, "上翼缘焊缝强度比", "T形组合焊缝", "不验算", true));
    }

    if (m_Detail.m_nDnWeld == 1) {
        if (out)
            HeadingBreak(*out, 3, "下翼缘与腹板连接焊缝验算:");
        if (!(fw > 0.0)) {
            noStrength("下翼缘焊缝强度比");
        } else {
            const CReal xi = Vd * m_Result.m_EndSxd / m_Result.m_EndIx / 1.4 / fw / m_Detail.m_Hfd;
            if (out) {
                COutput& o = *out;
                o << tab << "按梁端最大剪力计算：" << endl;
                o << tab << "下翼缘焊脚计算高度：h" << sub("e") << "=0.7*h" << sub("fd") << "=" << m_Detail.m_Hfd * 0.7
                  << " mm" << endl;
                o << tab << "下翼缘焊缝强度" << endl;
                o << tab << tab << "ξ=(V" << sub("d") << "*S" << sub("dd") << "/I" << sub("d") << ")"
                  << "*0.5/h" << sub("e") << "/f" << sub("w") << endl;
                o << tab << tab << tab << "=(" << Vd << "×" << m_Result.m_EndSxd << "/" << m_Result.m_EndIx << ")"
                  << "*0.5/" << m_Detail.m_Hfd * 0.7 << "/" << fw << endl;
                o << tab << tab << tab << "=" << xi;
            }
            row.m_strItem = "下翼缘焊缝强度比";
            AddResult(row, xi, 1.0, true, true);
            r = r && row.m_bPassed;
            legRows("下翼缘焊缝高度(mm)", m_Detail.m_Hfd, m_Detail.m_Sec->Get(SEC_TF2));
        }
    } else {
        if (out)
            *out << tab << "下翼缘与腹板采用T形对接与角接组合焊缝，强度满足要求" << endl;
        m_results.Add(cranebook::TextRow(2, 0, "下翼缘焊缝强度比", "T形组合焊缝", "不验算", true));
    }
    return r;
}
