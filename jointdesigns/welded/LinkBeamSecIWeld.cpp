// The welded joint base: welds and their links, the force distribution
// shared by check and design, the chapters and the beam end's drawing.
#include "LinkBeamSecIWeld.h"

#include <cmath>

#include "GBlock.h"
#include "LEleDesign.h"
#include "GMani.h"
#include "WeldEndTag.h"
#include "Graph.h"
#include "LinkSecPipe.h"
#include "LinkShared.h"
#include "Output.h"
#include "SecBase.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLinkBeamSecIWeld)

CLinkBeamSecIWeld::CLinkBeamSecIWeld()
{
    Eles().AddEle(&m_WebWeld);
    Eles().AddEle(&m_TopButt);
    Eles().AddEle(&m_BottomButt);
    Eles().AddEle(&m_WeldEnd);
}

CLinkBeamSecIWeld::CLinkBeamSecIWeld(const CLinkBeamSecIWeld& other) : CLinkBeamSecIWeld()
{
    *this = other;
}

CLinkBeamSecIWeld& CLinkBeamSecIWeld::operator=(const CLinkBeamSecIWeld& other)
{
    CLinkBeamSecI::operator=(other);
    return *this;
}

CLinkBeamSecIWeld::~CLinkBeamSecIWeld() = default;

void CLinkBeamSecIWeld::InitEles()
{
    CLinkBeamSecI::InitEles();
    Beam().SetPlane(1);
    m_WebWeld.SetPlane(1);
    m_WebWeld.SetBeamId(1);
    for (CWeldButt* w : {&m_TopButt, &m_BottomButt}) {
        w->SetPlane(2);
        w->SetBeamId(1);
    }
    m_WebWeld.SetLinkBan1(&Beam().LinkBan2());
    m_TopButt.SetLinkBan1(&Beam().LinkBan1());
    m_BottomButt.SetLinkBan1(&Beam().LinkBan3());
}

void CLinkBeamSecIWeld::SetOutput(COutput* out)
{
    m_pOutput = out;
    m_WebWeld.SetOutput(out);
    Beam().SetOutput(out);
}

void CLinkBeamSecIWeld::FitWeldEnd()
{
    FitWeldEnd(m_WeldEnd);
}

void CLinkBeamSecIWeld::FitWeldEnd(CWeldEnd43& end) const
{
    const CLinkSecI& beam = Beam();
    end.m_E0 = 0.0;
    end.m_T1 = beam.Get(SEC_TF1);
    end.m_T2 = beam.Get(SEC_TF2);
    end.m_H = beam.Get(SEC_H);
    end.m_Theta = beam.Line().GetAngle();
}

CReal CLinkBeamSecIWeld::ColumnFace() const
{
    const CLinkSec* column = GetColumn();
    if (!column)
        return 0.0;
    if (dynamic_cast<const CLinkSecPipe*>(column))
        return column->Get(SEC_D) / 2.0;
    return column->Get(SEC_H) / 2.0;
}

void CLinkBeamSecIWeld::PlaceWebWeld(const CLine& from, const CLine& to)
{
    // The weld stops at the access holes: Rc from one flange, Hc from the
    // other.
    const CLine web(from.GetStPt(), to.GetStPt());
    const CReal Rc = m_WeldEnd.m_R, Hc = m_WeldEnd.m_HB;
    const CLine weld(web.GetPtwithLen1(Rc), web.GetPtwithLen1(web.GetLength() - Hc));
    m_WebWeld.ClearLine();
    m_WebWeld.AddLine(weld);
    m_WebWeld.AddLine(weld);
}

CLinkBeamSecIWeld::SShares CLinkBeamSecIWeld::Distribute(int method, CWeldButt& combined)
{
    SShares s;
    COutput* o = m_pOutput;
    CLinkSecI& beam = Beam();
    const CReal N = Force(LF_N), V = Force(LF_V), M = Force(LF_M);
    combined.CombineButt(m_TopButt, m_BottomButt);
    combined.SetLinkBan1(&beam.LinkBan1());
    // The book prints the welds' sections as values: their derivations stay
    // out of these lines.
    CWeldQuiet quietWeb(m_WebWeld), quietFlanges(combined);

    if ((method == 0 || method == 1) && N * 0.001 != 0.0) {
        const CReal A11 = m_TopButt.GetA(), A12 = m_BottomButt.GetA(), A2 = m_WebWeld.GetA();
        const CReal A = A11 + A12 + A2;
        // No weld section shares nothing.
        if (A != 0.0) {
            s.N1 = (A11 + A12) / A * N;
            s.N2 = A2 / A * N;
        }
        if (o) {
            const CReal Rc = m_WeldEnd.m_R, Hc = m_WeldEnd.m_HB, hf = m_WebWeld.GetH();
            const CReal lw = m_WebWeld.GetLineNum() > 0 ? m_WebWeld.GetLine(0).GetLength() : CReal(0.0);
            *o << tab << "上翼缘对接焊缝面积：A" << sub("11") << "=" << precision(3) << A11 / 100.0 << "cm"
               << super("^2") << endl;
            *o << tab << "下翼缘对接焊缝面积：A" << sub("12") << "=" << precision(3) << A12 / 100.0 << "cm"
               << super("^2") << endl;
            *o << tab << "腹板上方切角高度：Rc=" << Rc << "mm" << endl;
            *o << tab << "腹板下方切角高度：Hc=" << Hc << "mm" << endl;
            // The length of the weld as checked, between the access holes.
            *o << tab << "角焊缝的有效长度为：" << lw << "-2*" << hf << "=" << lw - 2.0 * hf << "mm" << endl;
            *o << tab << "腹板角焊缝有效面积：A" << sub("2") << "=" << precision(3) << A2 / 100.0 << "cm" << super("^2")
               << endl;
            *o << tab << "翼缘对接焊缝承受轴力：" << endl;
            *o << tab << tab << "N" << sub("1") << "=(A" << sub("11") << "+A" << sub("12") << ")/(A" << sub("11")
               << "+A" << sub("12") << "+A" << sub("2") << ")*N=(" << A11 / 100.0 << "+" << A12 / 100.0 << ")/("
               << A11 / 100.0 << "+" << A12 / 100.0 << "+" << A2 / 100.0 << ")×" << N * 0.001 << "=" << s.N1 * 0.001
               << "kN" << endl;
            *o << tab << "腹板角焊缝承受轴力：" << endl;
            *o << tab << tab << "N" << sub("2") << "=A" << sub("2") << "/(A" << sub("11") << "+A" << sub("12") << "+A"
               << sub("2") << ")*N=" << A2 / 100.0 << "/(" << A11 / 100.0 << "+" << A12 / 100.0 << "+" << A2 / 100.0
               << ")×" << N * 0.001 << "=" << s.N2 * 0.001 << "kN" << endl;
        }
    }

    auto momentLine = [&] {
        if (o)
            *o << tab << "翼缘对接焊缝承担的弯矩为：M" << sub("1") << "=" << s.M1 * 1e-6 << "kN·m" << endl;
    };
    auto shearLine = [&] {
        if (o)
            *o << tab << "腹板角焊缝承担的剪力为：V" << sub("2") << "=" << s.V2 * 0.001 << "kN" << endl;
    };
    if (method == 0) {
        s.M1 = M;
        s.V2 = V;
        momentLine();
        shearLine();
    } else if (method == 1) {
        if (o)
            *o << tab << "对接焊缝惯性矩：" << endl;
        const CReal I1 = combined.GetIx();
        if (o)
            *o << tab << tab << "I" << sub("1") << "=" << precision(3) << I1 * 0.0001 << "cm" << super("^4") << endl;
        const CReal I2 = m_WebWeld.GetIx();
        if (o)
            *o << tab << "角焊缝惯性矩：I" << sub("2") << "=" << precision(3) << I2 * 0.0001 << "cm" << super("^4")
               << endl;
        if (I1 + I2 != 0.0) {
            s.M1 = I1 / (I1 + I2) * M;
            s.M2 = I2 / (I1 + I2) * M;
        }
        s.V2 = V;
        if (o) {
            *o << tab << "翼缘对接焊缝承担的弯矩为：" << endl;
            *o << tab << tab << "M" << sub("1") << "=I" << sub("1") << "/(I" << sub("1") << "+I" << sub("2")
               << ")*M=" << I1 * 0.0001 << "/(" << I1 * 0.0001 << "+" << I2 * 0.0001 << ")×" << M * 1e-6 << "="
               << s.M1 * 1e-6 << "kN·m" << endl;
            *o << tab << "腹板角焊缝承担的弯矩为：" << endl;
            *o << tab << tab << "M" << sub("2") << "=I" << sub("2") << "/(I" << sub("1") << "+I" << sub("2")
               << ")*M=" << I2 * 0.0001 << "/(" << I1 * 0.0001 << "+" << I2 * 0.0001 << ")×" << M * 1e-6 << "="
               << s.M2 * 1e-6 << "kN·m" << endl;
        }
        shearLine();
    } else if (method == 2) {
        // Equal strength: the welds carry what the beam's web and flanges can.
        s.V2 = LinkBookValue(
            o, "抗剪承载力：V", "2", [&] { return beam.GetV_Web(nullptr); }, 0.001, "kN");
        s.M1 = LinkBookValue(
            o, "抗弯承载力：M", "1", [&] { return beam.GetM_Flg(nullptr, nullptr); }, 1e-6, "kN·m");
        shearLine();
        momentLine();
    }
    return s;
}

int CLinkBeamSecIWeld::RunCheck()
{
    CLinkBeamSecI::RunCheck();
    Heading(3, "内力分配");
    CWeldButt combined;
    combined.SetOutput(m_pOutput);
    const SShares s = Distribute(GetDesignMethod(), combined);
    Heading(3, "翼缘对接焊缝验算");
    combined.Cal(s.N1, 0.0, 0.0, s.M1, 0.0);
    TakeRows(combined);
    Heading(3, "腹板角焊缝验算");
    m_WebWeld.Cal(s.N2, 0.0, s.V2, s.M2, 0.0);
    TakeRows(m_WebWeld);
    m_WebWeld.CheckConstruct();
    TakeRows(m_WebWeld);
    CheckSeismicWeld(m_WebWeld);
    return 1;
}

bool CLinkBeamSecIWeld::SizeElements()
{
    // The design writes nothing into a book.
    COutput* const saved = m_pOutput;
    SetOutput(nullptr);
    InitEles();
    const bool ok = DesignWelds();
    SetOutput(saved);
    return ok;
}

bool CLinkBeamSecIWeld::DesignWelds()
{
    // The flange butt welds as the engineer gave them; when they cannot
    // carry their share, with run-off tabs (full length, GB 50017-2003
    // 7.1.2), then also of grade one or two (f_t^w = f). Each is tried with
    // the web weld designed for the shares it leaves.
    struct SButtKind {
        int grade, tabs;
    };
    const int grade = m_TopButt.GetGrade(), tabs = m_TopButt.GetEPlate();
    std::vector<SButtKind> kinds{{grade, tabs}};
    if (tabs == 0)
        kinds.push_back({grade, 1});
    if (grade != 0)
        kinds.push_back({0, 1});
    for (const SButtKind& k : kinds) {
        for (CWeldButt* w : {&m_TopButt, &m_BottomButt}) {
            w->SetGrade(k.grade);
            w->SetEPlate(k.tabs);
        }
        if (!DesignWebWeld()) {
            SetMessage(GetMessage() + "\n角焊缝无法满足受力条件,自动设计失败!");
            return false;
        }
        CWeldButt combined;
        const SShares s = Distribute(GetDesignMethod(), combined);
        if (combined.Cal(s.N1, 0.0, 0.0, s.M1, 0.0) == 1)
            return true;
    }
    // The flange welds, as thick as their flanges, fail at their best: the
    // joint's own check names the first row that fails.
    return DesignPassesCheck();
}

bool CLinkBeamSecIWeld::DesignWebWeld()
{
    CReal hmax, hmin;
    {
        CWeldQuiet quiet(m_WebWeld);
        hmax = m_WebWeld.GetMaxH();
        hmin = m_WebWeld.GetMinH();
    }
    std::vector<double> legs{hmax.toD()};
    for (double h = hmax.toD() - 1.0; !(CReal(h) < hmin); h -= 1.0)
        legs.push_back(h);
    // Each leg under the shares it takes itself: a larger leg draws more of
    // N and, by the precise share, of M. Of the legs that carry them the
    // least wins, one that also passes the seismic rows before any other.
    return LEleDesignOverValues(
        legs, hmax.toD(), false, [&](double h) { m_WebWeld.SetH(h); },
        [&](double& score) {
            CWeldButt combined;
            const SShares s = Distribute(GetDesignMethod(), combined);
            score = m_WebWeld.GetH().toD();
            if (m_WebWeld.Cal(s.N2, 0.0, s.V2, s.M2, 0.0) != 1)
                return false;
            if (!SeismicWebWeldPasses())
                score += 1000.0;
            return true;
        });
}

bool CLinkBeamSecIWeld::SeismicWebWeldPasses()
{
    if (!IsSeismic())
        return true;
    const CResultInfos kept = Results();
    ClearResults();
    CheckSeismicWeld(m_WebWeld);
    const bool passed = IsAllPassed();
    ClearResults();
    for (const CResultInfo& r : kept)
        AddResult(r);
    return passed;
}

void CLinkBeamSecIWeld::OutputBasic()
{
    if (!m_pOutput)
        return;
    CLinkBase::OutputBasic();
    COutput& o = *m_pOutput;
    LinkWriteMemberSections(*this, o);
    m_WebWeld.OutputBasicInfo("梁腹板角焊缝：", &o);
    m_TopButt.OutputBasicInfo("梁翼缘对接焊缝：", &o);
}

void CLinkBeamSecIWeld::CheckGeneral()
{
    CResultInfo head;
    head.m_strItem = "一般验算项";
    head.m_nKey2 = LROW_HEAD;
    AddResult(head);
    const CLinkSec* column = GetColumn();
    if (!column || !column->GetSec())
        return;
    // The flange must not be wider than the face it is welded to: a box's
    // width, a pipe's outer diameter, an H column's flange.
    const CString type = column->GetSec()->GetType();
    const CReal limit = type == CString("Sec.Base.Box")    ? column->Get(SEC_B0)
                        : type == CString("Sec.Base.Pipe") ? column->Get(SEC_D)
                                                           : column->Get(SEC_B1);
    const CReal B1 = Beam().Get(SEC_B1);
    const char* rule = type == CString("Sec.Base.Box")    ? "箱形柱宽B0"
                       : type == CString("Sec.Base.Pipe") ? "钢管柱外径D"
                                                          : "柱翼缘宽Bc";
    AddSizeRow(GeneralCheckRow("梁翼缘宽度(mm)", CString::Formatted("%g", B1.toD()),
                               CString::Formatted("最大限值%g", limit.toD()),
                               CResultInfo::Holds(B1.toD(), limit.toD(), "≤"), B1.toD(), limit.toD()),
               "≤", CString(rule));
}

void CLinkBeamSecIWeld::PrepareWeldMarks(const CPtr<CGraph>& /*graph*/, CWeldEndMem& drawn) const
{
    drawn.m_Du = 0.0;
    drawn.m_Dl = 0.0;
    drawn.m_LB = Beam().Get(SEC_H);
}

void CLinkBeamSecIWeld::DrawBeam(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Beam"));
    CGBlock* block = static_cast<CGBlock*>(mani.Add(CGBlock(CString("BeamEnd"), 0.0, 0.0, 0.0, 1.0, 1.0)));
    CGBlock* previous = mani.SetCurBlock(block);
    // The beam end is drawn as the beam stands, whether or not the stored
    // detail was fitted to it.
    CWeldEnd43 end = m_WeldEnd;
    PrepareWeldMarks(graph, end);
    FitWeldEnd(end);
    end.OutputGraph(graph, mode, view, false, true);
    if (block)
        block->MoveXY(ColumnFace(), CReal(0.0) - Beam().Get(SEC_H) / 2.0);
    mani.SetCurBlock(previous);
}

void CLinkBeamSecIWeld::AddWebWeldTag(CGMani& mani) const
{
    const CPt2D p0(ColumnFace(), 0.0);
    const CReal H = Beam().Get(SEC_H);
    const CPt2D p1 = p0.GetPt((H / 4.0) / std::sin(1.0471975511965665), 1.036725575684601);
    mani.AddT(CWeldFilletEndTag(p0, p1, m_WebWeld.GetH(), false, 1, 0, false, 0));
}

void CLinkBeamSecIWeld::DrawWeldDims(const CPtr<CGraph>& graph, int view) const
{
    if (view != 1)
        return;
    CGMani& mani = *graph->GetMani();
    CLayer* const before = mani.GetCurLayer();
    mani.SetCurLayer(CString("Dim"));
    const CLinkSecI& beam = Beam();
    const CReal H = beam.Get(SEC_H), tf1 = beam.Get(SEC_TF1), tf2 = beam.Get(SEC_TF2);
    const CReal p = TextUnit(*graph), face = ColumnFace();
    // Beyond the beam's drawn end (the end detail's block of this view is
    // the first one drawn), else 1.3·H from the face.
    const CGBlock* end = graph->GetBlockByName(CString("BeamEnd"));
    const CReal x0 = end ? CReal(end->GetRt2D().right) : face + CReal(1.3) * H;
    const CReal top = H / 2.0, bottom = CReal(0.0) - H / 2.0;
    const CReal w1 = top - tf1 - m_WeldEnd.m_R, w0 = bottom + tf2 + m_WeldEnd.m_HB;
    ChainDim(*graph, CPt2D(x0, w0), CPt2D(x0, w1), CPt2D(8.0 * p, 0.0), 0, CString());
    ChainDim(*graph, CPt2D(x0, bottom), CPt2D(x0, top), CPt2D(16.0 * p, 0.0), 0, CString());
    mani.SetCurLayer(before);
}

CReal CLinkBeamSecIWeld::WebWeldLength() const
{
    const CLinkSecI& beam = Beam();
    const CLine web(beam.Line2().GetStPt(), beam.Line3().GetStPt());
    return web.GetLength() - m_WeldEnd.m_R - m_WeldEnd.m_HB;
}
