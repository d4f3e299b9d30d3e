// The column bracket: its inputs and storage, the column and its stiffeners'
// load, the design, the check, the book and the drawing.
#include "Link_CC_H_Niutui.h"

#include <cmath>
#include <vector>

#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "LinkBeamSecI.h"
#include "LinkFilletRows.h"
#include "WeldFillet.h"
#include "Output.h"
#include "SecBase.h"
#include "SecData.h"
#include "Stream.h"

QD_IMPLEMENT_LINK(CLink_CC_H_Niutui)

const char* const CLink_CC_H_Niutui::kDesignFailure = "\n角焊缝无法满足受力条件,自动设计失败!";
const char* const CLink_CC_H_Niutui::kSectionFailure = "\n牛腿截面无法满足受力条件,自动设计失败!";
const char* const CLink_CC_H_Niutui::kRibFailure = "\n牛腿加劲肋无法满足受力条件,自动设计失败!";
const char* const CLink_CC_H_Niutui::kRibWeld = "牛腿加劲肋与腹板角焊缝验算";
const char* const CLink_CC_H_Niutui::kRibEndWeld = "牛腿加劲肋端部与上翼缘角焊缝验算";

CLink_CC_H_Niutui::CLink_CC_H_Niutui()
{
    const CLine column(0.0, -4500.0, 0.0, 1500.0), lower(0.0, 0.0, 0.0, -4500.0);
    m_Column.SetLine(&column);
    m_LowerColumn.SetTaperType(1);
    m_LowerColumn.SetLine(&lower);
    Eles().AddEle(&m_Column);
    Eles().AddEle(&m_LowerColumn);
    Eles().AddEle(&m_LowerStiff);
    Eles().AddEle(&m_UpperStiff);
    Eles().AddEle(&m_Bracket);
    Eles().Reset();
    m_Bracket.SetID();
    for (CLinkBanSec* s : {&m_LowerStiff, &m_UpperStiff}) {
        s->ResizeInsPt(2);
        s->ResizePt(4);
    }
    SetDefaultForce();
    // The bracket is designed and checked for the load its page shows: the
    // joint's F, which the page writes into the bracket on every apply.
    BRACKET_PARAM param;
    m_Bracket.GetParameter(param);
    param.SetN(Force(0));
    m_Bracket.SetParameter(param);
    InitEles();
    Generate();
    SizeElements();
    Generate();
}

CLink_CC_H_Niutui& CLink_CC_H_Niutui::operator=(const CLink_CC_H_Niutui& other)
{
    CLinkBase::operator=(other);
    m_nColumnChoice = other.m_nColumnChoice;
    // The bracket copied is a new one: it rests on this joint's columns.
    m_Bracket.SetRelation(&m_Column, &m_LowerColumn);
    return *this;
}

CLink_CC_H_Niutui::~CLink_CC_H_Niutui() = default;

void CLink_CC_H_Niutui::Save(CStream& ar)
{
    SaveBase(ar);
    ar << m_nColumnChoice;
}

void CLink_CC_H_Niutui::Load(CStream& ar)
{
    LoadBase(ar);
    ar >> m_nColumnChoice;
}

void CLink_CC_H_Niutui::InitEles()
{
    m_Bracket.SetRelation(&m_Column, &m_LowerColumn);
    m_Bracket.SetBeamId(1);
    m_Column.SetPlane(1);
    m_Column.SetBeamId(2);
    m_LowerColumn.SetPlane(1);
    m_LowerColumn.SetBeamId(1);
    for (CLinkBanSec* s : {&m_LowerStiff, &m_UpperStiff}) {
        s->SetPlane(1);
        s->SetBeamId(1);
    }
}

void CLink_CC_H_Niutui::Generate()
{
    InitEles();
    m_Bracket.Generate();
    // The bracket lays the stiffeners level with its flanges and sets them
    // as thick as they are wide: that figure is their width, and they keep
    // their own thickness.
    const CReal kept[] = {m_LowerStiff.GetT(), m_UpperStiff.GetT()};
    m_Bracket.InterSecRibBanInCol(m_LowerStiff, m_UpperStiff);
    BRACKET_PARAM param;
    m_Bracket.GetParameter(param);
    const CReal tf = param.GetTf1() > param.GetTf2() ? param.GetTf1() : param.GetTf2();
    int i = 0;
    for (CLinkBanSec* s : {&m_LowerStiff, &m_UpperStiff}) {
        const CReal width = s->GetT();
        s->SetT(kept[i++]);
        KeepColumnStiffenerThickness(*s, width, tf, s->GetMat());
    }
    m_Column.SetDefaultPts();
    m_LowerColumn.SetDefaultPts();
    // The column's outline starts at the bracket's top level.
    const CReal r = CReal(10.0) * m_Column.Get(SEC_H);
    const CLine level(CReal(0.0) - r, 0.0, r, 0.0);
    for (CLine* l : {&m_Column.Line1(), &m_Column.Line2(), &m_Column.Line3(), &m_Column.Line4()})
        l->SetStPt(LinkSecCross(*l, level));
}

bool CLink_CC_H_Niutui::SizeElements()
{
    // The joint's load is the bracket's load, however it was set.
    m_Bracket.SetLoad(Force(0));
    if (!m_Bracket.AutoDesign()) {
        SetMessage(GetMessage() + kDesignFailure);
        return false;
    }
    // The weld is all the design sizes: a section whose own check fails
    // leaves the design failed.
    COutput* const out = m_pOutput;
    m_Bracket.SetOutput(nullptr);
    const bool passed = m_Bracket.Check();
    m_Bracket.SetOutput(out);
    if (!passed) {
        SetMessage(GetMessage() + kSectionFailure);
        return false;
    }
    if (!DesignRibs()) {
        SetMessage(GetMessage() + kRibFailure + "（" + RibFailure() + "）");
        return false;
    }
    // The bracket's top flange stiffener stands against the column above
    // the bracket's top, the bottom one against the column below.
    return DesignColumnStiffeners(m_LowerStiff, StiffenerLoad(m_Column)) &&
           DesignColumnStiffeners(m_UpperStiff, StiffenerLoad(m_LowerColumn));
}

CLinkBase::SColumnStiffeners CLink_CC_H_Niutui::StiffenerLoad(const CLinkSecI& column) const
{
    // The load's moment at the column face over the bracket's flange
    // centres: the column's stiffeners continue the bracket's flanges.
    BRACKET_PARAM param;
    m_Bracket.GetParameter(param);
    const CReal tf1 = param.GetTf1(), tf2 = param.GetTf2(), h = param.GetH();
    const CReal P = LinkFabs(Force(0)), e = LinkFabs(m_Bracket.GetLoadArm());
    const CReal lever = h - (tf1 + tf2) / 2.0;
    SColumnStiffeners s;
    s.F = lever > 0.0 ? P * e / lever : CReal(0.0);
    const CReal F = s.F;
    s.working = [=](COutput& o) {
        o << "牛腿翼缘集中力：F=F" << sub("0") << "e/(h-(t" << sub("f1") << "+t" << sub("f2") << ")/2)=" << P * 0.001
          << "×" << e << "/(" << h << "-(" << tf1 << "+" << tf2 << ")/2)=" << F * 0.001 << "kN";
    };
    s.tf = tf1 > tf2 ? tf1 : tf2;
    s.outstand = (column.Get(SEC_B1) - column.Get(SEC_TW)) / 2.0 - 10.0;
    s.plies = 0.0;
    s.column = &column;
    return s;
}

namespace {

// The bracket's ribs as an axial member out of the web's plane (GB
// 50017-2003 4.3.7) under the load F.
struct SBracketRibs {
    double F = 0.0, bs = 0.0, ts = 0.0, tw = 0.0, h0 = 0.0, eps = 1.0;
    double stripColumn = 0.0, stripTip = 0.0; // web counted each side
    double A = 0.0, I = 0.0, i = 0.0, lambda = 0.0, lambdaN = 0.0, phi = 0.0, sigma = 0.0, f = 0.0, ratio = 0.0;
};

SBracketRibs BracketRibs(const BRACKET_PARAM& p, const CReal& F)
{
    SBracketRibs r;
    const CLinkBanRect& rib = p.GetRib();
    r.F = std::fabs(F.toD());
    r.bs = rib.GetLx().toD();
    r.ts = rib.GetT().toD();
    r.tw = p.GetT().toD();
    r.h0 = rib.GetLy().toD();
    const CPtr<CMatSteel> web = CPtr<CMatSteel>(p.GetMat());
    const double fy = web && web->GetFy() > 0.0 ? web->GetFy().toD() : 235.0;
    r.eps = std::sqrt(235.0 / fy);
    // 15·tw·ε each side of the ribs, where the web reaches so far: toward
    // the column the load's distance, toward the tip the top flange's
    // length beyond it.
    const double reach = 15.0 * r.tw * r.eps;
    r.stripColumn = std::fmax(0.0, std::fmin(reach, p.GetLN().toD() - r.ts / 2.0));
    r.stripTip = std::fmax(0.0, std::fmin(reach, (p.GetLUp() - p.GetLN()).toD() - r.ts / 2.0));
    r.A = 2.0 * r.bs * r.ts + (r.stripColumn + r.stripTip + r.ts) * r.tw;
    // About the web's plane: the ribs across the web, its strip's own
    // stiffness left out.
    const double b = 2.0 * r.bs + r.tw;
    r.I = r.ts * b * b * b / 12.0;
    r.i = r.A > 0.0 ? std::sqrt(r.I / r.A) : 0.0;
    r.lambda = r.i > 0.0 ? r.h0 / r.i : HUGE_VAL;
    r.lambdaN = r.lambda / M_PI * std::sqrt(fy / 206000.0);
    r.phi = CLinkBase::PhiCurveB(r.lambdaN);
    const CPtr<CMatSteel> steel = rib.GetMat();
    r.f = steel ? steel->GetF(rib.GetT(), 4).toD() : 0.0;
    r.sigma = r.phi > 0.0 && r.A > 0.0 ? r.F / (r.phi * r.A) : HUGE_VAL;
    r.ratio = LEleGuardRatio(r.f > 0.0 ? r.sigma / r.f : std::nan(""));
    return r;
}

// A least size of the pair of ribs (GB 50017-2003 4.3.6): its row, the
// value and its least; the book line's symbol and its rule's text before
// and after the operand.
struct SRibSize {
    const char* item;
    const char* name;
    const char* symbol;
    const char* rule;
    double operand;
    const char* divisor;
    double value, least;
};

std::vector<SRibSize> RibSizes(const SBracketRibs& r)
{
    return {{"牛腿加劲肋外伸宽度(mm)", "外伸宽度", "b", "h", r.h0, "/30+40", r.bs, r.h0 / 30.0 + 40.0},
            {"牛腿加劲肋厚度(mm)", "厚度", "t", "b", r.bs, "/15", r.ts, r.bs / 15.0}};
}

// The pair's rows as a member: its stability, then its sizes (RibSizes).
std::vector<CResultInfo> RibMemberRows(const SBracketRibs& r)
{
    const bool stable = LEleRatioPasses(r.ratio);
    CResultInfo row = CLinkBeamSecI::GeneralCheckRow("牛腿加劲肋稳定应力比", CString::Formatted("%.3f", r.ratio),
                                                     CString(), stable, r.ratio, 1.0);
    row.m_nKey2 = LROW_RATIO;
    std::vector<CResultInfo> rows{row};
    for (const SRibSize& z : RibSizes(r)) {
        const bool holds = CResultInfo::Holds(z.value, z.least, "≥");
        rows.push_back(CLinkBeamSecI::GeneralCheckRow(z.item, CString::Formatted("%g", z.value),
                                                      CString::Formatted("最小限值%.3f", z.least), holds, z.value,
                                                      z.least));
    }
    return rows;
}

// A rib's fillet welds with the plates they join; the welds hold the
// plates' addresses, so the set is laid where it stays.
struct SRibWelds {
    CLinkBanSec web, flange, rib;
    CWeldFillet onWeb, atTop;
    CReal share, width; // F/2, each rib's; the top end's length, each face
    SRibWelds() = default;
    SRibWelds(const SRibWelds&) = delete;
    SRibWelds& operator=(const SRibWelds&) = delete;
};

// A group of a rib's welds as its rows take it: its heading, the force
// normal to it, that along it.
struct SRibWeldGroup {
    CWeldFillet& weld;
    const char* heading;
    CReal N, V;
};

std::vector<SRibWeldGroup> RibWeldGroups(SRibWelds& w)
{
    return {{w.onWeb, CLink_CC_H_Niutui::kRibWeld, 0.0, w.share},
            {w.atTop, CLink_CC_H_Niutui::kRibEndWeld, w.share, 0.0}};
}

// The heading of the first group of a rib's welds that fails, quietly;
// null when both hold.
const char* FailingRibWelds(SRibWelds& w)
{
    for (const SRibWeldGroup& g : RibWeldGroups(w)) {
        CResultInfos rows;
        if (!LinkFilletRows(g.weld, g.N, g.V, 0.0, 0.0, nullptr, rows))
            return g.heading;
    }
    return nullptr;
}

// Each rib passes F/2 along its welds on the web, both faces along h0, and
// takes it at right angles through those at its top end on the top flange,
// both faces across its width (the rib is a plain rectangle, no corner cut
// off). The ribs carry one mark, so one leg: the least from the web weld's
// smallest up that both groups carry within both groups' leg rules
// (8.2.7), the web weld's largest where none does.
void LayRibWelds(SRibWelds& w, const BRACKET_PARAM& p, const SBracketRibs& r)
{
    const CLinkBanRect& rib = p.GetRib();
    const CPtr<CMatSteel> steel = CPtr<CMatSteel>(p.GetMat());
    w.web.SetSBan(p.GetT(), steel);
    w.flange.SetSBan(p.GetTf1(), steel);
    w.rib.SetSBan(rib.GetT(), rib.GetMat());
    w.share = r.F / 2.0;
    w.width = rib.GetLx();
    LinkLayFillet(w.onWeb, w.web, w.rib, LinkBothFaces(CReal(r.h0)), 0.0, w.share, 0.0, 0.0);
    LinkLayFillet(w.atTop, w.flange, w.rib, LinkBothFaces(w.width), w.share, 0.0, 0.0, 0.0);
    w.onWeb.LeastLegThat([&] {
        w.atTop.SetH(w.onWeb.GetH());
        return FailingRibWelds(w) == nullptr;
    });
    w.atTop.SetH(w.onWeb.GetH());
}

} // namespace

bool CLink_CC_H_Niutui::CheckRibs()
{
    BRACKET_PARAM p;
    m_Bracket.GetParameter(p);
    if (!p.GetRib().IsExist())
        return true;
    const int32_t key = m_Bracket.GetRowKey();
    const SBracketRibs r = BracketRibs(p, Force(0));
    HeadingRow("牛腿加劲肋验算", key);
    std::vector<CResultInfo> member = RibMemberRows(r);
    for (CResultInfo& row : member)
        row.m_nKey1 = key;
    const bool stable = member.front().m_bPassed;
    AddResult(member.front());
    if (COutput* o = m_pOutput) {
        *o << tab << "牛腿加劲肋为集中力处的支承加劲肋，按承受F=" << CReal(r.F * 0.001)
           << "kN的轴心受压构件计算其在腹板平面外的稳定性" << endl;
        *o << tab << "截面面积：A=2b" << sub("s") << "t" << sub("s") << "+(l" << sub("1") << "+l" << sub("2") << "+t"
           << sub("s") << ")t" << sub("w") << "=2×" << CReal(r.bs) << "×" << CReal(r.ts) << "+(" << CReal(r.stripColumn)
           << "+" << CReal(r.stripTip) << "+" << CReal(r.ts) << ")×" << CReal(r.tw) << "=" << CReal(r.A) << "mm"
           << super("^2") << "（l" << sub("1") << "、l" << sub("2") << "≤15t" << sub("w") << "(235/f" << sub("y") << ")"
           << super("^0.5") << "=" << CReal(15.0 * r.tw * r.eps) << "mm）" << endl;
        *o << tab << "惯性矩：I=t" << sub("s") << "(2b" << sub("s") << "+t" << sub("w") << ")" << super("^3")
           << "/12=" << CReal(r.ts) << "×" << CReal(2.0 * r.bs + r.tw) << super("^3") << "/12×10" << super("^-4") << "="
           << CReal(r.I * 1e-4) << "cm" << super("^4") << "，i=(I/A)" << super("^0.5") << "=" << CReal(r.i) << "mm"
           << endl;
        *o << tab << "长细比：λ=h" << sub("0") << "/i=" << CReal(r.h0) << "/" << CReal(r.i) << "=" << CReal(r.lambda)
           << "，λ" << sub("n") << "=" << CReal(r.lambdaN) << "，b类截面：φ=" << CReal(r.phi) << endl;
        *o << tab << "稳定应力：σ=F/(φA)=" << CReal(r.F * 0.001) << "×10" << super("^3") << "/(" << CReal(r.phi) << "×"
           << CReal(r.A) << ")=" << CReal(r.sigma) << (stable ? " <= " : " > ") << "f=" << CReal(r.f) << "N/mm"
           << super("^2");
        Verdict(stable);
        *o << endl;
    }
    // The pair's size (4.3.6): outstand bs ≥ h0/30 + 40, ts ≥ bs/15.
    bool sized = true;
    const std::vector<SRibSize> sizes = RibSizes(r);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const SRibSize& z = sizes[i];
        const CResultInfo& size = member[i + 1];
        const bool holds = size.m_bPassed;
        sized = sized && holds;
        AddResult(size);
        if (COutput* o = m_pOutput) {
            *o << tab << z.name << "：" << z.symbol << sub("s") << "=" << CReal(z.value) << (holds ? " >= " : " < ")
               << z.rule << sub(z.rule[0] == 'h' ? "0" : "s") << z.divisor << "=" << CReal(z.operand) << z.divisor
               << "=" << CReal(z.least) << "mm";
            Verdict(holds);
            *o << endl;
        }
    }
    SRibWelds w;
    LayRibWelds(w, p, r);
    bool welded = true;
    for (const SRibWeldGroup& g : RibWeldGroups(w)) {
        if (COutput* o = m_pOutput) {
            Heading(3, CString(g.heading));
            if (&g.weld == &w.onWeb)
                *o << tab << "每块加劲肋承担：V=F/2=" << CReal(r.F * 0.001) << "/2=" << w.share * 0.001
                   << "kN，双面角焊缝，沿焊缝，焊缝长度：l=" << CReal(r.h0) << "mm" << endl;
            else
                *o << tab << "加劲肋上端未刨平顶紧，其传力焊缝每块承担：N=F/2=" << CReal(r.F * 0.001)
                   << "/2=" << w.share * 0.001 << "kN，双面角焊缝，垂直于焊缝，焊缝长度：l=" << w.width
                   << "mm（加劲肋宽度），焊脚高度同加劲肋与腹板角焊缝" << endl;
        }
        CResultInfos rows;
        welded = LinkFilletRows(g.weld, g.N, g.V, 0.0, 0.0, m_pOutput, rows) && welded;
        for (CResultInfo& row : rows) {
            if (row.m_nKey2 == LROW_HEAD)
                row.m_strItem = CString(g.heading);
            row.m_nKey1 = key;
            AddResult(row);
        }
    }
    return stable && sized && welded;
}

CString CLink_CC_H_Niutui::RibLabel() const
{
    BRACKET_PARAM p;
    m_Bracket.GetParameter(p);
    const CLinkBanRect& rib = p.GetRib();
    if (!rib.IsExist())
        return CString();
    SRibWelds w;
    LayRibWelds(w, p, BracketRibs(p, Force(0)));
    return MarkWithWeldLeg(rib.GetNo(), w.onWeb.GetH());
}

CString CLink_CC_H_Niutui::RibFailure() const
{
    BRACKET_PARAM p;
    m_Bracket.GetParameter(p);
    if (!p.GetRib().IsExist())
        return CString();
    const SBracketRibs r = BracketRibs(p, Force(0));
    for (const CResultInfo& row : RibMemberRows(r))
        if (!row.m_bPassed)
            return row.m_strItem;
    SRibWelds w;
    LayRibWelds(w, p, r);
    const char* failing = FailingRibWelds(w);
    return failing ? CString(failing) : CString();
}

bool CLink_CC_H_Niutui::DesignRibs()
{
    if (RibFailure().IsEmpty())
        return true;
    BRACKET_PARAM p;
    m_Bracket.GetParameter(p);
    const BRACKET_PARAM kept = p;
    CLinkBanRect& rib = p.GetRib();
    const CPtr<CMatSteel> steel = rib.GetMat();
    for (int more = 0; more < 40; ++more) {
        if (!rib.PickSBan(rib.GetT() + 1.0, steel))
            break;
        m_Bracket.SetParameter(p);
        if (RibFailure().IsEmpty())
            return true;
    }
    m_Bracket.SetParameter(kept);
    return false;
}

int CLink_CC_H_Niutui::RunCheck()
{
    ClearResults();
    // A bracket refused for its inputs (no load, a length that does not
    // fit) is checked by nothing: the refusal is its failing row, as in the
    // book.
    if (RefuseInput(false))
        return 0;
    if (m_pOutput)
        *m_pOutput << endl;
    Heading(2, "牛腿受力验算");
    m_Bracket.SetLoad(Force(0));
    m_Bracket.Check();
    TakeRows(m_Bracket);
    // One flange pulls, the other presses: the same force on each.
    CheckColumnStiffeners(m_LowerStiff, StiffenerLoad(m_Column));
    CheckColumnStiffeners(m_UpperStiff, StiffenerLoad(m_LowerColumn));
    CheckRibs();
    return 1;
}

void CLink_CC_H_Niutui::OutputBasic()
{
    if (!m_pOutput)
        return;
    CLinkBase::OutputBasic();
    m_Column.OutputBasicInfo("柱截面尺寸：", m_pOutput);
    m_Bracket.OutputBasicInfo("牛腿信息：", m_pOutput);
    if (m_LowerStiff == m_UpperStiff) {
        m_LowerStiff.OutputBasicInfo("柱加劲肋：", m_pOutput);
    } else {
        m_LowerStiff.OutputBasicInfo("柱下侧加劲肋：", m_pOutput);
        m_UpperStiff.OutputBasicInfo("柱上侧加劲肋：", m_pOutput);
    }
}

void CLink_CC_H_Niutui::OutputForce()
{
    if (!m_pOutput)
        return;
    // The bracket's one load is a concentrated force, not an axial force.
    COutput& o = *m_pOutput;
    o << endl;
    Heading(2, "节点受力验算");
    Heading(3, "节点内力");
    o.SetPrecision(3);
    o << tab << "集中力：F=" << Force(0).toD() / 1000.0 << " kN" << endl;
}

void CLink_CC_H_Niutui::SetOutput(COutput* out)
{
    m_pOutput = out;
    m_Bracket.SetOutput(out);
}

void CLink_CC_H_Niutui::DrawColumn(const CPtr<CGraph>& graph, int mode, int view)
{
    graph->GetMani()->SetCurLayer(CString("Column"));
    BRACKET_PARAM param;
    m_Bracket.GetParameter(param);
    const CReal hb = param.GetH();
    m_LowerColumn.Cross(CReal(1.6) * hb);
    m_LowerColumn.OutputGraph(graph, mode, view, false);
    m_Column.Cross(CReal(0.6) * hb);
    m_Column.OutputGraph(graph, mode, view, false);
}

void CLink_CC_H_Niutui::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    CLayer* previous = mani.SetCurLayer(CString("Pannel"));
    m_LowerStiff.OutputGraph(graph, mode, view, false);
    m_UpperStiff.OutputGraph(graph, mode, view, false);
    m_Bracket.OutputGraph(graph, mode, view, false);
    mani.SetCurLayer(previous);
}

void CLink_CC_H_Niutui::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    CLayer* previous = mani.SetCurLayer(CString("Dim"));
    m_Bracket.GenDim(graph, mode, view);
    m_Bracket.GenText(graph, m_Column, mode, view, RibLabel());
    if (mode == 3)
        LabelStiffeners(graph);
    mani.SetCurLayer(previous);
}

void CLink_CC_H_Niutui::LabelStiffeners(const CPtr<CGraph>& graph) const
{
    // The stiffeners continue the bracket's flanges across the column: each
    // is led from its middle out past the column's far flange, away from the
    // bracket, with the leg its welds' rows use.
    CLEleLayer layer(*graph, "Text");
    CGMani& mani = *graph->GetMani();
    const CReal s = LEleTextHeight(*graph);
    BRACKET_PARAM param;
    m_Bracket.GetParameter(param);
    const bool bracketToPlusX = param.GetDirection() == 1;
    const CReal reach = m_Column.Get(SEC_H) / 2.0 + 3.0 * s;
    const double cos30 = std::cos(M_PI / 6.0);
    const struct {
        const CLinkBanSec& plate;
        const CLinkSecI& column;
        bool upper;
    } plates[] = {{m_LowerStiff, m_Column, true}, {m_UpperStiff, m_LowerColumn, false}};
    for (const auto& p : plates) {
        if (!p.plate.IsExist() || p.plate.GetPtNum() < 4)
            continue;
        const SColumnStiffeners load = StiffenerLoad(p.column);
        const CString label = ColumnStiffenerLabel(p.plate, load.outstand, load);
        CPt2D mid(0.0, 0.0);
        for (int i = 0; i < 4; ++i)
            mid = CPt2D(mid.x + p.plate.Pt(i).x / 4.0, mid.y + p.plate.Pt(i).y / 4.0);
        const double rise = p.upper ? M_PI / 6.0 : -M_PI / 6.0;
        const double angle = bracketToPlusX ? M_PI - rise : rise;
        mani.Add(CGLLStr(label, mid, angle, reach / cos30 / s));
    }
}

const CRuleTable& CLink_CC_H_Niutui::BracketRules()
{
    using R = ERefuse;
    constexpr double x = 0.0; // the page's values are compared exactly
    static const CRuleTable rules({
        {IN_TOP_OVER_LENGTH, R::Above, -0.001, "牛腿顶面相对柱底高度必须小于柱子长度！", x},
        {IN_COLUMN_LENGTH, R::Below, 0.001, "柱子长度必须大于零！", x},
        {IN_COLUMN_LENGTH, R::Above, 30000.0, "柱子长度太大了！", x},
        {IN_TOP_OVER_DEPTH, R::Below, 0.001, "牛腿顶面相对柱底高度太小！", x},
        {IN_H1_OVER_DEPTH, R::Above, 0.001, "H1不能大于柱边截面高度！", x},
        {IN_RIB_OVER_WEB, R::Above, 0.001, "加劲板高度不能大于腹板高度！", x},
        {IN_RIB_HEIGHT, R::Below, 0.001, "加劲板高度必须大于零！", x},
        {IN_H1_OVER_FLANGE, R::Below, 0.001, "H1必须大于牛腿上翼缘板厚度！", x},
        {IN_L1, R::Below, 0.001, "L1必须大于零！", x},
        {IN_L_OVER_L1, R::Above, 0.001, "L不能大于L1！", x},
        {IN_L2_OVER_L, R::Above, 0.001, "L2不能大于L！", x},
        {IN_L, R::Below, 0.001, "L必须大于零！", x},
        {IN_L, R::Above, 10000.0, "L太大了！", x},
        {IN_FORCE, R::Below, 0.001, "牛腿集中力F不能为零！", x},
    });
    return rules;
}

bool CLink_CC_H_Niutui::BracketValue(const SBracketInputs& in, int32_t field, double& value)
{
    switch (field) {
    case IN_TOP_OVER_LENGTH: value = in.bracketTop - in.columnLength; return true;
    case IN_COLUMN_LENGTH: value = in.columnLength; return true;
    case IN_TOP_OVER_DEPTH: value = in.bracketTop - in.H; return true;
    case IN_H1_OVER_DEPTH: value = in.H1 - in.H; return in.I;
    case IN_RIB_OVER_WEB: value = in.ribHeight - (in.H - in.tf1 - in.tf2); return in.ribs && !in.ribAsWeb;
    case IN_RIB_HEIGHT: value = in.ribHeight; return in.ribs;
    case IN_H1_OVER_FLANGE: value = in.H1 - in.tf1; return in.I;
    case IN_L1: value = in.L1; return true;
    case IN_L_OVER_L1: value = in.L - in.L1; return true;
    case IN_L2_OVER_L: value = in.L2 - in.L; return true;
    case IN_L: value = in.L; return true;
    default: return false;
    }
}

SBracketInputs CLink_CC_H_Niutui::BracketInputs() const
{
    // As the page holds them (single precision).
    const auto shown = [](const CReal& v) { return static_cast<double>(static_cast<float>(v.toD())); };
    BRACKET_PARAM p;
    m_Bracket.GetParameter(p);
    SBracketInputs in;
    in.columnLength = shown(m_Column.GetLength());
    in.bracketTop = shown(m_LowerColumn.GetLength());
    if (const CPtr<CSecBase> s = p.GetSec()) {
        in.H = s->Get(SEC_H).toD();
        in.tf1 = s->Get(SEC_TF1).toD();
        in.tf2 = s->Get(SEC_TF2).toD();
    }
    in.H1 = shown(p.GetH1());
    in.L1 = shown(p.GetLUp());
    in.L = shown(p.GetLN());
    in.L2 = shown(p.GetLDnCut());
    in.ribHeight = shown(p.GetRib().GetLy());
    in.ribs = p.GetRib().IsExist();
    in.ribAsWeb = p.RibHSelfDefine() == 0;
    in.I = m_Bracket.GetType() == CString("LEle.BracketI");
    return in;
}

bool CLink_CC_H_Niutui::InputValue(int32_t field, double& value) const
{
    // The load lives in the joint's forces, not among the page's inputs.
    if (field == IN_FORCE) {
        value = std::fabs(Force(0).toD());
        return true;
    }
    return BracketValue(BracketInputs(), field, value) || CLinkBase::InputValue(field, value);
}
