// The crane beam's stiffener and support checks: the detailing rules of the
// transverse, longitudinal and short stiffeners, and the welds and plates of
// the flat and protruding supports.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "Code.h"
#include "CraneBeamDesign.h"
#include "CraneBeamSupport.h"
#include "CraneBeamText.h"
#include "CraneWeldRules.h"
#include "Mat.h"
#include "Output.h"
#include "SecBase.h"
#include "SecGeneral.h"

using cranebook::Heading;
using cranebook::StressUnit;
using cranesupport::GradeOf;
using cranesupport::kClassC;
using cranesupport::Larger;

namespace {

// GB 50017 buckling class b of the stability factor.
const int kClassB = 2;

CReal Smaller(const CReal& a, const CReal& b)
{
    return a < b ? a : b;
}

} // namespace

bool CCraneBeamChecks::CheckRibCons()
{
    CPtr<CMatSteel> steel = SectionSteel(m_Detail.m_Sec.get());
    const CReal H = m_Detail.m_Sec->Get(SEC_H), tw = m_Detail.m_Sec->Get(SEC_TW), tf1 = m_Detail.m_Sec->Get(SEC_TF1),
                tf2 = m_Detail.m_Sec->Get(SEC_TF2);
    const CReal Cy = m_Detail.m_Sec->Get(SEC_CY);
    const CReal h0 = H - tf1 - tf2, hc = H - Cy - tf1;
    const CReal fy = steel ? steel->GetFy() : CReal(235.0);
    const double eps = std::sqrt(235.0 / fy.toD());
    const bool pairs = m_Detail.m_nHRibLayout == 2;
    const CReal bs = m_Detail.m_HRibB;
    const CReal tH = m_Detail.GetHRib() ? m_Detail.GetHRib()->GetT() : CReal(0.0);

    m_results.Add(cranebook::HeadingRow(3, "加劲肋构造检查"));
    // A stiffener plate the library could not give, and any plate of a lower
    // grade than the beam's grade, fail here.
    if (!m_PlateMissing.IsEmpty())
        m_results.Add(cranebook::TextRow(3, 1, "加劲肋钢板", "钢板库中无此钢板", m_PlateMissing, false));
    {
        const int grade = steel ? steel->GetTypeDetail() : QD_STEEL_Q235;
        std::vector<CPtr<CSBan>> used = {m_Detail.GetHRib(),
                                         m_Detail.m_nSupport == 1 ? m_Detail.GetPRib() : m_Detail.GetFRib()};
        if (m_Detail.m_nSupport == 2)
            used.push_back(m_Detail.GetPRib());
        if (m_Detail.m_bVRib)
            used.push_back(m_Detail.GetVRib());
        if (m_Detail.m_bSRib)
            used.push_back(m_Detail.GetSRib());
        for (const CPtr<CSBan>& p : used) {
            if (p && p->GetMat() && p->GetMat()->GetTypeDetail() < grade) {
                m_results.Add(cranebook::TextRow(3, 1, "加劲肋钢材", p->GetMatDesc(),
                                                 "不低于" + (steel ? steel->GetName() : CString("Q235")), false));
                break;
            }
        }
    }
    const bool heavy = m_Loads.IsHeavyWork();
    static const char* const kLayouts[] = {"单侧布置", "双侧错开", "双侧成对"};
    const int layout = std::clamp(static_cast<int>(m_Detail.m_nHRibLayout), 0, 2);
    m_results.Add(cranebook::TextRow(3, 1, "加劲肋布置方式", kLayouts[layout], heavy ? "重级工作制" : "轻/中级工作制",
                                     !heavy || pairs));
    CResultInfo row;
    row.m_nKey1 = 3;
    row.m_nKey2 = 1;
    auto add = [&](const char* item, const CReal& v, const CReal& limit, bool isMax) {
        row.m_strItem = item;
        AddResult(row, v, limit, isMax, false);
    };
    const CCraneBeamDetailing::PanelSpacing spacing = m_Detail.GetPanelSpacing();
    add("横向加劲肋间距(mm)", spacing.aLong, spacing.limLong, true);
    add("横向加劲肋间距(mm)", spacing.aShort, spacing.limShort, false);
    if (spacing.aEnd > 0.0)
        add("端部变截面处加劲肋间距(mm)", spacing.aEnd, spacing.limEnd, false);
    add("横向加劲肋外伸宽度(mm)", bs, pairs ? h0 / 30.0 + 40.0 : h0 / 25.0 + 48.0, false);
    add("横向加劲肋厚度(mm)", tH, bs / 15.0, false);
    auto stiffness = [&](const CReal& t, const CReal& b) { return m_Detail.RibStiffness(t, b); };
    if (!m_Detail.m_bVRib) {
        add("无纵向加劲肋时ho/Tw", h0 / tw, WebSlendernessLimit() * eps, true);
        return true;
    }
    const CReal tw3 = tw * tw * tw;
    add("横向加劲肋Iz(cm4)", stiffness(tH, bs) * 1e-4, h0 * tw3 * 3.0 * 1e-4, false);
    const CReal h1 = m_Detail.m_VRibH1;
    add("纵向加劲肋距上翼缘(mm)", h1, hc * 0.5, true);
    add("纵向加劲肋距上翼缘(mm)", h1, hc * 0.4, false);
    const CReal tV = m_Detail.GetVRib() ? m_Detail.GetVRib()->GetT() : CReal(0.0);
    add("纵向加劲肋Iy(cm4)", stiffness(tV, m_Detail.m_VRibB) * 1e-4, m_Detail.VRibNeededIy() * 1e-4, false);
    if (m_Detail.m_bSRib) {
        const CReal bS = m_Detail.m_SRibB;
        const CReal tS = m_Detail.GetSRib() ? m_Detail.GetSRib()->GetT() : CReal(0.0);
        add("短加劲肋间距(mm)", m_Detail.m_SRibA, h1 * 0.75, false);
        add("横向加劲肋外伸宽度(mm)", bS, bs, true);
        add("横向加劲肋外伸宽度(mm)", bS, bs * 0.7, false);
        add("横向加劲肋厚度(mm)", tS, bS / 15.0, false);
    }
    return true;
}

// ------------------------------------------------------------- supports

namespace cranesupport {

SupportSection FlatSection(const CReal& B, const CReal& t, const CReal& bs, const CReal& be, const CReal& tw,
                           const CReal& l0)
{
    SupportSection s;
    s.br = (B - t) * 0.5;
    s.bw = B < be * 2.0 + t ? be + s.br : be * 2.0;
    s.A = bs * 2.0 * t + s.bw * tw + t * tw;
    // The cross of the two plates and the web between them, about the web's
    // plane: t·(2bs + tw)³/12.
    const CReal w = bs * 2.0 + tw;
    s.I = s.bw * tw * tw * tw / 12.0 + t * w * w * w / 12.0;
    s.i = std::sqrt((s.I / s.A).toD());
    s.lambda = l0 / s.i;
    return s;
}

// The bearing area of the flat support stiffener's two ends on the bottom
// flange, less the corner cuts c across each plate.
CReal FlatBearingArea(const CReal& bs, const CReal& t, const CReal& c)
{
    const CReal b = bs - c;
    return b > 0.0 ? b * 2.0 * t : CReal(0.0);
}

SupportSection ProtrudingSection(const CReal& bsf, const CReal& tp, const CReal& be, const CReal& tw, const CReal& l0)
{
    SupportSection s;
    s.A = bsf * tp + be * tw;
    s.I = bsf * bsf * bsf * tp / 12.0 + be * tw * tw * tw / 12.0;
    s.i = std::sqrt((s.I / s.A).toD());
    s.lambda = l0 / s.i;
    return s;
}

CReal SupportPhi(CCode& code, const CPtr<CMatSteel>& steel, const CReal& i, const CReal& l0, int cls, COutput* out)
{
    CSecGeneral sec;
    // Welded plates: GB 50017's curve of the class set below.
    sec.SetMachineType(SEC_MACHINE_WELD);
    sec.SetMat(steel);
    sec.Set(SEC_IXR, i);
    sec.Set(SEC_IYR, i);
    sec.SetSecType(true, cls);
    sec.SetSecType(false, cls);
    code.SetSec(&sec, l0, l0);
    cranebook::PrecisionScope keep(out);
    code.SetOutput(out);
    const CReal phi = code.GetPhi(&sec, 2);
    code.SetOutput(nullptr);
    return phi;
}

} // namespace cranesupport

using cranesupport::FlatBearingArea;
using cranesupport::FlatSection;
using cranesupport::ProtrudingSection;
using cranesupport::SupportPhi;
using cranesupport::SupportSection;

// A support stiffener as an axially loaded member: the plates w wide and t
// thick across the web strip bw, with the plate's strength fr and the
// section's f (the lesser of the plate's f and the web's f), under Vd over l0.
struct SupportMember {
    const char* title;
    const char* s; // the subscript of the book's symbols
    CReal fr, f, w, t, bw, tw, l0, Vd;
};

// The member's strengths, section, slenderness and stability factor with
// the stability ratio Vd/(φ·A·f) into the book; widthLines writes what
// comes between the strengths and the section (the flat support's web
// strip). The ratio.
static CReal SupportStability(CCode& code, const CPtr<CMatSteel>& steel, const SupportMember& m,
                              const SupportSection& sec, COutput* out,
                              const std::function<void(COutput&)>& widthLines = nullptr)
{
    const char* s = m.s;
    if (out) {
        COutput& o = *out;
        Heading(o, 3, m.title);
        o << tab << "加劲肋材料强度设计值：f" << sub("r") << "=" << m.fr;
        StressUnit(o);
        o << endl
          << tab << "支座加劲肋截面强度设计值：f" << sub(s) << "=min(f" << sub("r") << ", f" << sub("w") << ")=" << m.f;
        StressUnit(o);
        o << endl;
        if (widthLines)
            widthLines(o);
        o << tab << "加劲肋截面面积：A" << sub(s) << "=" << m.w << "×" << m.t << "+" << m.bw << "×" << m.tw << "="
          << sec.A << " mm" << super("^2") << endl;
        o << tab << "加劲肋截面惯性矩：I" << sub(s) << "=" << m.w << super("^3") << "×" << m.t << "/12+" << m.bw << "×"
          << m.tw << super("^3") << "/12=" << sec.I << " mm" << super("^4") << endl;
        o << tab << "加劲肋截面回转半径：i" << sub(s) << "=(I" << sub(s) << "/A" << sub(s) << ")" << super("^0.5")
          << "=(" << sec.I << "/" << sec.A << ")" << super("^0.5") << "=" << sec.i << " mm" << endl;
        o << tab << "加劲肋平面外长细比：λ" << sub(s) << "=l" << sub("0") << "/i" << sub(s) << "=" << m.l0 << "/"
          << sec.i << "=" << sec.lambda << endl;
    }
    const CReal phi = SupportPhi(code, steel, sec.i, m.l0, kClassB, out);
    const CReal xi = m.Vd / phi / sec.A / m.f;
    if (out)
        *out << tab << "平面外稳定强度比：ξ"
             << "=V" << sub("d") << "/"
             << "ψ/A" << sub(s) << "/f" << sub(s) << "=" << m.Vd << "/" << phi << "/" << sec.A << "/" << m.f << "="
             << xi;
    return xi;
}

CReal CCraneBeamChecks::SupportWeldRatio(bool protruding, const CReal& hf) const
{
    const CReal H = m_Detail.m_Sec->Get(SEC_H), tf1 = m_Detail.m_Sec->Get(SEC_TF1), tf2 = m_Detail.m_Sec->Get(SEC_TF2);
    const CReal h0 = (m_Detail.m_bVarEnd ? m_Detail.m_EndH : H) - tf1 - tf2;
    const CReal Vd = m_Forces.GetVd(nullptr, true);
    CPtr<CSBan> plate = protruding ? m_Detail.GetPRib() : m_Detail.GetFRib();
    const CReal fw = craneweld::GetFilletF(
        std::min(GradeOf(m_Detail.m_Sec->GetMat()), GradeOf(plate ? plate->GetMat() : CPtr<CMat>())));
    const CReal lw = SupportWeldLength(h0, hf);
    if (!(lw > 0.0))
        return std::numeric_limits<double>::infinity();
    // A flat stiffener's pair of plates: four welds; the protruding plate's
    // two carry 1.2·Vd.
    return protruding ? Vd * 1.2 * 0.5 / 0.7 / lw / fw / hf : Vd / 4.0 / 0.7 / lw / fw / hf;
}

CReal CCraneBeamChecks::SupportWeldLength(const CReal& h0, const CReal& hf) const
{
    // GB 50017-2003 4.3.6 cuts the stiffener's corners clear of the flange
    // welds, over m_HRibCutV of the web at each end; 7.1.3 takes 2hf off a
    // fillet for its ends.
    return h0 - m_Detail.m_HRibCutV * 2.0 - hf * 2.0;
}

void CCraneBeamChecks::WeldLengthLine(COutput& o, const CReal& h0, const CReal& hf, const char* leg) const
{
    o << tab << "焊缝单侧计算长度(扣除两端切角及2h" << sub(leg) << ")：l" << sub("f") << "=h" << sub("0") << "-2*c"
      << sub("v") << "-2*h" << sub(leg) << "=" << h0 << "-2×" << m_Detail.m_HRibCutV << "-2×" << hf << "="
      << SupportWeldLength(h0, hf) << " mm" << endl;
}

bool CCraneBeamChecks::CheckSupportRib()
{
    CResultInfo row = cranebook::HeadingRow(3, "支座加劲肋强度验算");
    m_results.Add(row);
    row.m_nKey2 = 0;
    bool ok = true;
    auto add = [&](const char* item, const CReal& value) {
        row.m_strItem = item;
        AddResult(row, value, 1.0, true, true);
        ok = row.m_bPassed && ok;
    };

    CPtr<CMatSteel> steel = SectionSteel(m_Detail.m_Sec.get());
    const CReal H = m_Detail.m_Sec->Get(SEC_H), tw = m_Detail.m_Sec->Get(SEC_TW), tf1 = m_Detail.m_Sec->Get(SEC_TF1),
                tf2 = m_Detail.m_Sec->Get(SEC_TF2);
    const CReal h0 = (m_Detail.m_bVarEnd ? m_Detail.m_EndH : H) - tf1 - tf2;
    const CReal l0 = h0;
    const CReal fy = steel ? steel->GetFy() : CReal(235.0);
    const CReal be = 15.0 * std::sqrt(235.0 / fy.toD()) * tw;
    const CReal Vd = m_Forces.GetVd(nullptr, true);
    const CReal fw = steel ? steel->GetF(tw, 4) : CReal(0.0);
    const int grade = GradeOf(m_Detail.m_Sec->GetMat());
    COutput* out = m_pOutput;
    if (out) {
        COutput& o = *out;
        Heading(o, 2, "梁端支座强度验算:");
        o << tab << "腹板每侧有效宽度：b" << sub("e") << "=15*C" << sub("F") << "*T" << sub("w") << "=" << be << " mm"
          << endl;
        o << tab << "支座加劲肋平面外计算长度：l" << sub("0") << "=h" << sub("0") << "=" << l0 << " mm" << endl;
    }
    if (m_Detail.m_nSupport != 1) {
        CPtr<CSBan> plate = m_Detail.GetFRib();
        const CReal t = plate ? plate->GetT() : CReal(0.0);
        const CReal fr = plate ? plate->GetF() : CReal(0.0);
        const CReal ff = Smaller(fr, fw);
        const CReal bs = m_Detail.m_FRibB, B = m_Detail.m_FSBanB;
        const SupportSection s = FlatSection(B, t, bs, be, tw, l0);
        const SupportMember m{"梁端平板支座加劲肋强度验算:", "f", fr, ff, bs * 2.0 + tw, t, s.bw, tw, l0, Vd};
        const CReal xi = SupportStability(*m_pCode, steel, m, s, out, [&](COutput& o) {
            o << tab << "梁腹板伸出支座加劲肋外宽度：b" << sub("r") << "=0.5×(" << B << "-" << t << ")=" << s.br
              << " mm" << endl;
            if (B < be * 2.0 + t)
                o << tab << "b" << sub("r") << "<b" << sub("e") << "，取腹板有效总宽度：b" << sub("ef") << "=" << be
                  << "+" << s.br << "=" << s.bw << " mm" << endl;
            else
                o << tab << "b" << sub("r") << "≥b" << sub("e") << "，取腹板有效总宽度：b" << sub("ef") << "=2×" << be
                  << "=" << s.bw << " mm" << endl;
        });
        add("平板加劲肋稳定强度比", xi);

        // GB 50017-2003 4.3.7: the planed ends bear on the bottom flange.
        const CReal fce = plate ? plate->GetFce() : CReal(0.0);
        const CReal cut = m_Detail.m_HRibCutH;
        const CReal Ace = FlatBearingArea(bs, t, cut);
        const CReal xb = Vd / Ace / fce;
        if (out) {
            COutput& o = *out;
            Heading(o, 3, "梁端平板支座加劲肋端面承压验算:");
            o << tab << "平板加劲肋端面承压强度设计值：f" << sub("ce") << "=" << fce;
            StressUnit(o);
            o << endl
              << tab << "端面承压面积(扣除切角)：A" << sub("ce") << "=2×(b" << sub("s") << "-c)×t=2×(" << bs << "-"
              << cut << ")×" << t << "=" << Ace << " mm" << super("^2") << endl;
            o << tab << "平板端面承压强度比：ξ"
              << "=V" << sub("d") << "/A" << sub("ce") << "/f" << sub("ce") << "=" << Vd << "/" << Ace << "/" << fce
              << "=" << xb;
        }
        add("平板端面承压强度比", xb);

        const CReal fwf = craneweld::GetFilletF(std::min(grade, GradeOf(plate ? plate->GetMat() : CPtr<CMat>())));
        const CReal hff = m_Detail.m_FRibHf;
        const CReal xw = SupportWeldRatio(false, hff);
        if (out) {
            COutput& o = *out;
            Heading(o, 3, "平板加劲肋与腹板连接焊缝验算:");
            o << tab << "焊缝强度设计值：f" << sub("wf") << "=" << fwf;
            StressUnit(o);
            o << endl;
            WeldLengthLine(o, h0, hff, "ff");
            o << tab << "焊缝强度比：" << endl;
            o << tab << "ξ"
              << "=V" << sub("d") << "/4/0.7/l" << sub("f") << "/f" << sub("wf") << "/h" << sub("ff") << endl;
            o << tab << tab << "=" << Vd << "/4/0.7/" << SupportWeldLength(h0, hff) << "/" << fwf << "/" << hff << endl;
            o << tab << tab << "=" << xw;
        }
        add("平板加劲肋焊缝强度比", xw);
    }
    if (m_Detail.m_nSupport != 0) {
        CPtr<CSBan> plate = m_Detail.GetPRib();
        const CReal tp = plate ? plate->GetT() : CReal(0.0);
        const CReal fr = plate ? plate->GetF() : CReal(0.0);
        const CReal fp = Smaller(fr, fw);
        const CReal bsf = m_Detail.m_PRibB;
        const SupportSection s = ProtrudingSection(bsf, tp, be, tw, l0);
        const SupportMember m{"梁端突缘支座加劲肋强度验算:", "p", fr, fp, bsf, tp, be, tw, l0, Vd};
        const CReal xi = SupportStability(*m_pCode, steel, m, s, out);
        add("突缘加劲肋稳定强度比", xi);

        const CReal fcp = plate ? plate->GetFce() : CReal(0.0);
        const CReal xb = Vd / bsf / tp / fcp;
        if (out) {
            COutput& o = *out;
            Heading(o, 3, "梁端突缘截面承压验算:");
            o << tab << "突缘加劲肋承压强度设计值：f" << sub("cp") << "=" << fcp;
            StressUnit(o);
            o << endl
              << tab << "突缘截面承压强度比：ξ"
              << "=V" << sub("d") << "/" << bsf << "/" << tp << "=" << xb;
        }
        add("突缘端面承压强度比", xb);

        const CReal fwp = craneweld::GetFilletF(std::min(grade, GradeOf(plate ? plate->GetMat() : CPtr<CMat>())));
        const CReal hfp = m_Detail.m_PRibHfw;
        const CReal xw = SupportWeldRatio(true, hfp);
        if (out) {
            COutput& o = *out;
            Heading(o, 3, "突缘与腹板连接焊缝验算:");
            o << tab << "焊缝强度设计值：f" << sub("wp") << "=" << fwp;
            StressUnit(o);
            o << endl;
            WeldLengthLine(o, h0, hfp, "fp");
            o << tab << "焊缝强度比：" << endl;
            o << tab << "ξ"
              << "=1.2*V" << sub("d") << "*0.5/0.7/l" << sub("f") << "/f" << sub("wp") << "/h" << sub("fp") << endl;
            o << tab << tab << "=1.2×" << Vd << "*0.5/0.7/" << SupportWeldLength(h0, hfp) << "/" << fwp << "/" << hfp
              << endl;
            o << tab << tab << "=" << xw;
        }
        add("突缘加劲肋焊缝强度比", xw);
    }
    return ok;
}

bool CCraneBeamChecks::CheckSupportCons()
{
    m_results.Add(cranebook::HeadingRow(3, "支座加劲肋构造检查"));
    const CReal H = m_Detail.m_Sec->Get(SEC_H), tw = m_Detail.m_Sec->Get(SEC_TW), tf1 = m_Detail.m_Sec->Get(SEC_TF1),
                tf2 = m_Detail.m_Sec->Get(SEC_TF2);
    const CReal h0 = H - tf1 - tf2;
    const CReal hmin0 = tw * 0.6 > 6.0 ? tw * 0.6 : CReal(6.0);
    CResultInfo row;
    row.m_nKey1 = 3;
    row.m_nKey2 = 1;
    auto add = [&](const char* item, const CReal& v, const CReal& limit, bool isMax) {
        row.m_strItem = item;
        AddResult(row, v, limit, isMax, false);
    };
    if (m_Detail.m_nSupport != 1) {
        const CReal t = m_Detail.GetFRib() ? m_Detail.GetFRib()->GetT() : CReal(0.0);
        const CReal bs = m_Detail.m_FRibB, hff = m_Detail.m_FRibHf;
        add("平板加劲肋外伸宽度(mm)", bs, h0 / 30.0 + 40.0, false);
        add("横向加劲肋厚度(mm)", t, bs / 15.0, false);
        add("平板加劲肋焊脚高度(mm)", hff, Larger(hmin0, craneweld::LeastWeldLeg(t, tw)), false);
        add("平板加劲肋焊脚高度(mm)", hff, craneweld::GreatestWeldLeg(t, tw), true);
    }
    if (m_Detail.m_nSupport != 0) {
        const CReal tp = m_Detail.GetPRib() ? m_Detail.GetPRib()->GetT() : CReal(0.0);
        const CReal bsf = m_Detail.m_PRibB, hfp = m_Detail.m_PRibHfw;
        add("突缘加劲肋外伸宽度(mm)", (bsf - tw) * 0.5, h0 / 30.0 + 40.0, false);
        add("突缘加劲肋厚度(mm)", tp, (bsf - tw) / 30.0, false);
        add("突缘加劲肋下伸长度(mm)", m_Detail.m_PRibExt, tp * 2.0, true);
        add("突缘加劲肋焊脚高度(mm)", hfp, Larger(hmin0, craneweld::LeastWeldLeg(tp, tw)), false);
        add("突缘加劲肋焊脚高度(mm)", hfp, craneweld::GreatestWeldLeg(tp, tw), true);
    }
    return true;
}
