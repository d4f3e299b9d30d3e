// The crane beam's check runs, the result rows they fill, the governing
// web panel with its summary in the book, and the web-panel local stability
// report.
#include <algorithm>
#include <cmath>

#include "CraneBeamDesign.h"
#include "CraneBeamText.h"
#include "MessageSink.h"
#include "Output.h"
#include "QuarvOutput.h"

using cranebook::HeadingBreak;

namespace {

// Clears the design's writer for a silent step and puts it back.
class SilentScope {
public:
    explicit SilentScope(COutput*& out) : m_out(out), m_keep(out) { out = nullptr; }
    SilentScope(const SilentScope&) = delete;
    SilentScope& operator=(const SilentScope&) = delete;
    ~SilentScope() { m_out = m_keep; }

private:
    COutput*& m_out;
    COutput* m_keep;
};

} // namespace

// ------------------------------------------------------------ result rows

CString CCraneBeamChecks::LimitText(double limit, bool isMaxLimit)
{
    if (!std::isfinite(limit))
        return CString::Formatted("%g", limit);
    // The digits the rule gives (l/1200 of 7.5 m is 6.25, not 6.2), up to
    // three decimals; a limit with more is rounded towards the safe side.
    for (int digits = 1; digits <= 3; ++digits) {
        const double scale = std::pow(10.0, digits), scaled = limit * scale;
        if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * std::max(1.0, std::fabs(scaled)))
            return CString::Formatted("%.*f", digits, std::round(scaled) / scale);
    }
    const double safe = isMaxLimit ? std::floor(limit * 10.0) / 10.0 : std::ceil(limit * 10.0) / 10.0;
    return CString::Formatted("%.1f", safe);
}

void CCraneBeamChecks::AddResult(CResultInfo& row, const CReal& value, const CReal& limit, bool isMaxLimit,
                                 bool writeRelation)
{
    // A value that cannot be computed never holds, nor does any value held
    // against a limit that is no finite number (a damaged material's f).
    const bool finite = std::isfinite(value.toD());
    const bool pass = finite && CResultInfo::Holds(value.toD(), limit.toD(), isMaxLimit ? "≤" : "≥");
    row.m_strValue = finite ? CString::Formatted("%.2f", value.toD()) : CString("无法计算");
    row.m_strLimit = CString(isMaxLimit ? "最大限值" : "最小限值") + LimitText(limit.toD(), isMaxLimit);
    row.m_strResult = pass ? "满足" : "不满足";
    row.m_bPassed = pass;
    row.m_dValue = value.toD();
    row.m_dLimit = limit.toD();
    if (writeRelation && m_pOutput) {
        const char* relation = isMaxLimit ? (pass ? "≤" : "＞") : (pass ? "≥" : "<");
        *m_pOutput << relation << limit << (pass ? "，满足" : "，不满足") << endl;
    }
    m_results.Add(row);
}

void CCraneBeamChecks::NoFatigueRow()
{
    if (!m_Input.m_bFatigue || m_Loads.FatigueApplies())
        return;
    // GB 50017-2003 6.2.3 gives αf for medium and heavy duty only: a beam
    // of light-duty cranes (A1~A3) has no fatigue check to show.
    if (m_pOutput) {
        cranebook::Heading(*m_pOutput, 2, "吊车梁疲劳计算:");
        *m_pOutput << tab << "吊车均为轻级工作制(A1~A3)，依《钢规》6.2.3条，无须进行疲劳验算！" << endl;
    }
    m_results.Add(cranebook::TextRow(2, 0, "疲劳验算", "轻级工作制", "不需验算", true));
}

int CCraneBeamChecks::LocalCraneNumber() const
{
    if (m_Input.IsTwoCraneSame())
        return 1;
    return m_Loads.GetF(2, nullptr) > m_Loads.GetF(1, nullptr) ? 2 : 1;
}

bool CCraneBeamChecks::TopFlangeRestrained() const
{
    // GB 50017-2003 4.3.2 names a brake plate or a welded rail; a bolted
    // rail, a brake truss or no brake at all leave the flange free to twist.
    const bool plate = m_Detail.m_bCtrl && (m_Detail.m_nCtrlType == 0 || m_Detail.m_nCtrlType == 2);
    return plate || m_Detail.m_nRailFix != 1;
}

double CCraneBeamChecks::WebSlendernessLimit() const
{
    return TopFlangeRestrained() ? 170.0 : 150.0;
}

int CCraneBeamChecks::FatigueCraneIndex(bool shear) const
{
    if (m_Input.IsTwoCraneSame())
        return 0;
    // The engineer's ranges name no crane: the larger αf, on the safe side.
    if (m_Input.m_bUserForce)
        return m_Loads.GetAlphaF(1, nullptr) > m_Loads.GetAlphaF(0, nullptr) ? 1 : 0;
    const CRANE_POS& pos = shear ? m_Result.m_PosVp : m_Result.m_PosMvp;
    return pos.m_nLead == 0 ? 0 : 1;
}

int CCraneBeamChecks::ReportCraneNumber() const
{
    // The position holds the leading crane's index (0 crane 1, 1 crane 2).
    if (m_Input.IsTwoCraneSame())
        return 1;
    return m_Result.m_PosVd.m_nLead == 0 ? 1 : 2;
}

// ------------------------------------------------------------- check runs

int CCraneBeamChecks::GoverningPanel(const std::vector<PartStableInfo>& panels)
{
    int index = panels.empty() ? -1 : 0;
    for (int i = 1; i < static_cast<int>(panels.size()); ++i)
        if (panels[i].m_Value > panels[index].m_Value)
            index = i;
    return index;
}

bool CCraneBeamChecks::CheckGoverningPanel(const std::vector<PartStableInfo>& panels, int index)
{
    const int ribs = static_cast<int>(m_Detail.m_Panels.size());
    if (index < 0 || index + 1 >= ribs) {
        // Without two stiffener records the web has no panel to examine.
        m_results.Add(cranebook::TextRow(3, 1, "腹板区格局部稳定性验算", "无区格", "加劲肋不足两道", false));
        return false;
    }
    const PartStableInfo& p = panels[index];
    const CReal x1 = m_Detail.m_Panels[index].m_F, x2 = m_Detail.m_Panels[index + 1].m_F;
    CheckPartStable(m_Detail.m_bVRib, p.m_F, p.m_V, p.m_M, m_Detail.GetMeanH(x1, x2), x2 - x1, GetLatinNum(index),
                    true);
    return !cranebook::Exceeds(p.m_Value, 1.0);
}

void CCraneBeamDesign::Check()
{
    m_results.RemoveAll();
    if (RefuseRun(0, false))
        return;
    m_Section.CalNetMechanics();
    m_Section.CalHeadMechanics();

    m_Checks.CheckWFStable();
    m_Checks.CheckTFStress();
    m_Checks.CheckBFStress();
    m_Checks.CheckV();
    m_Checks.CheckPartPress();
    m_Checks.CheckEqualStress();
    m_Checks.CheckWholeStab();
    m_Checks.CheckVDef();
    m_Checks.CheckHDef();
    m_Checks.CheckBeamFillet();
    if (m_Loads.FatigueApplies()) {
        m_Checks.CheckBeamFatigue();
        m_Checks.CheckRibFatigue();
    }
    m_Checks.NoFatigueRow();

    std::vector<CRANE_POS> positions;
    std::vector<PartStableInfo> panels;
    {
        SilentScope silent(m_pOutput);
        m_Checks.CheckPS(positions, panels);
    }
    const int index = m_Checks.GoverningPanel(panels);
    if (m_pOutput && index >= 0 && index + 1 < static_cast<int>(m_Detail.m_Panels.size()))
        m_Checks.OutputPSSummary(positions, index);
    m_Checks.CheckGoverningPanel(panels, index);

    m_Checks.CheckRibCons();
    m_Checks.CheckSupportRib();
    m_Checks.CheckSupportCons();
    if (m_Input.m_bTorque) {
        m_Checks.CheckBeamAdd();
        m_Checks.CheckRibAdd();
    }
}

void CCraneBeamChecks::OutputPSSummary(const std::vector<CRANE_POS>& positions, int index)
{
    COutput& o = *m_pOutput;
    const CString name = GetLatinNum(index);
    cranebook::Heading(o, 2, "吊车梁腹板局部稳定验算:");
    HeadingBreak(o, 3, "吊车梁腹板加劲肋布置简图(参图Ⅸ)：");
    m_InsertPicture(o, "图Ⅸ——吊车梁腹板加劲肋布置简图", CAL_PIC_PANEL, -1, nullptr);
    o.SetTitle(0);
    o << endl << tab << "吊车梁腹板局部稳定由区格" << name << "控制" << endl;
    o << tab << "区格" << name
      << (m_Detail.m_bVRib && m_Detail.m_bSRib ? "腹板同时设置横向加劲肋、纵向加劲肋和短加劲肋"
          : m_Detail.m_bVRib                   ? "腹板同时设置横向加劲肋和纵向加劲肋"
                                               : "腹板仅设置横向加劲肋")
      << endl;
    OutputPSAffectLine();

    CReal x0 = 0.0;
    // The panel's force picture is drawn on the calculation span.
    const PanelView view{positions[index], m_Detail.CalPSLen(x0)};
    HeadingBreak(o, 3, "吊车梁区格" + name + "局稳验算内力计算(参图Ⅹ)：");
    m_InsertPicture(o, "图Ⅹ——吊车梁区格" + name + "局稳验算内力计算简图", CAL_VD, index, &view);
    o.SetTitle(0);
    o << endl;
    if (index + 1 < static_cast<int>(m_Detail.m_Panels.size()))
        OutputRtfPSLoad(view.pos, name, m_Detail.m_Panels[index].m_F - x0, m_Detail.m_Panels[index + 1].m_F - x0);
}

bool CCraneBeamDesign::CheckBeam()
{
    m_results.RemoveAll();
    if (RefuseRun(1, false))
        return false;
    m_Section.CalNetMechanics();
    bool ok = true;
    auto ratio = [&](const CReal& r) { ok = !cranebook::Exceeds(r, 1.0) && ok; };
    ratio(m_Checks.CheckWFStable());
    ratio(m_Checks.CheckTFStress());
    ratio(m_Checks.CheckBFStress());
    ratio(m_Checks.CheckPartPress());
    ratio(m_Checks.CheckEqualStress());
    ratio(m_Checks.CheckWholeStab());
    ratio(m_Checks.CheckHDef());
    if (m_Input.m_bTorque)
        ratio(m_Checks.CheckBeamAdd());
    return ok;
}

bool CCraneBeamDesign::CheckBeamSecond()
{
    m_results.RemoveAll();
    if (RefuseRun(2, false))
        return false;
    // The fatigue ranges take the net section.
    m_Section.CalNetMechanics();
    m_Section.CalHeadMechanics();
    bool ok = true;
    auto ratio = [&](const CReal& r) { ok = !cranebook::Exceeds(r, 1.0) && ok; };
    ratio(m_Checks.CheckV());
    ratio(m_Checks.CheckVDef());
    ok = m_Checks.CheckBeamFillet() && ok;
    if (m_Loads.FatigueApplies())
        ratio(m_Checks.CheckBeamFatigue());
    m_Checks.NoFatigueRow();
    return ok;
}

bool CCraneBeamDesign::CheckRib()
{
    m_results.RemoveAll();
    if (RefuseRun(3, false))
        return false;
    m_Section.CalNetMechanics();
    std::vector<CRANE_POS> positions;
    std::vector<PartStableInfo> panels;
    m_Checks.CheckPS(positions, panels);
    bool ok = m_Checks.CheckGoverningPanel(panels, m_Checks.GoverningPanel(panels));
    m_Checks.CheckRibCons();
    ok = m_Checks.CheckSupportRib() && ok;
    m_Checks.CheckSupportCons();
    if (m_Loads.FatigueApplies())
        ok = m_Checks.CheckRibFatigue() && ok;
    if (m_Input.m_bTorque)
        ok = !cranebook::Exceeds(m_Checks.CheckRibAdd(), 1.0) && ok;
    return ok;
}

// ------------------------------------------------------ the panel report

void CCraneBeamDesign::OutputPS(COutput* out)
{
    if (!out)
        return;
    m_results.RemoveAll();
    m_pOutput = out;
    if (RefuseRun(0, false)) {
        m_pOutput = nullptr;
        return;
    }
    std::vector<CRANE_POS> positions;
    std::vector<PartStableInfo> panels;
    m_Checks.CheckPS(positions, panels);
    m_pOutput = out;
    COutput& o = *out;
    o << endl << title(1) << title << "简支吊车梁局稳验算计算书" << endl << endl << title(0);
    CQuarvOutput::OutputHead(o);
    cranebook::Heading(o, 2, "吊车梁局部稳定验算基本信息:");
    HeadingBreak(o, 3, "吊车梁腹板加劲肋布置简图(参图Ⅰ)：");
    {
        InsertPicture(o, "图Ⅰ——吊车梁腹板加劲肋布置简图", CAL_PIC_PANEL, -1);
        o.SetTitle(0);
        o << endl;
        o << tab
          << (!m_Detail.m_bVRib  ? "吊车梁腹板仅设置横向加劲肋"
              : m_Detail.m_bSRib ? "吊车梁腹板同时设置横向加劲肋、纵向加劲肋和短加劲肋"
                                 : "吊车梁腹板同时设置横向加劲肋和纵向加劲肋")
          << endl;
        m_Checks.OutputPSAffectLine();
        CReal x0 = 0.0;
        m_Detail.CalPSLen(x0);
        if (panels.empty())
            m_results.Add(cranebook::TextRow(3, 1, "腹板区格局部稳定性验算", "无区格", "加劲肋不足两道", false));
        for (int i = 0; i < static_cast<int>(panels.size()) && i + 1 < static_cast<int>(m_Detail.m_Panels.size());
             ++i) {
            o << endl << title(2) << title << "吊车梁区格" << GetLatinNum(i) << "局部稳定验算：" << title(0) << endl;
            m_Checks.OutputPSOne(panels[i], positions[i], i, x0);
        }
    }
    m_pOutput = nullptr;
}

void CCraneBeamChecks::OutputPSOne(const PartStableInfo& panel, const CRANE_POS& pos, int i, const CReal& x0)
{
    if (!m_pOutput || i < 0 || i + 1 >= static_cast<int>(m_Detail.m_Panels.size()))
        return;
    COutput& o = *m_pOutput;
    const CString ni = GetLatinNum(i), next = GetLatinNum(i + 1);
    const CReal xi = m_Detail.m_Panels[i].m_F, xj = m_Detail.m_Panels[i + 1].m_F;
    HeadingBreak(o, 3, "吊车梁区格" + ni + "局稳验算内力计算(参图" + next + ")：");
    CReal origin;
    const PanelView view{pos, m_Detail.CalPSLen(origin)};
    m_InsertPicture(o, "图" + next + "——吊车梁区格" + ni + "局稳验算内力计算简图", CAL_VD, i, &view);
    o.SetTitle(0);
    o << endl;
    OutputRtfPSLoad(pos, ni, xi - x0, xj - x0);
    CheckPartStable(m_Detail.m_bVRib, panel.m_F, panel.m_V, panel.m_M, m_Detail.GetMeanH(xi, xj), xj - xi, ni, true);
}
