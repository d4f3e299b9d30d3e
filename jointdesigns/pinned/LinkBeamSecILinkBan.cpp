// The shared body of the shear-plate joints: the plate and its weld, the web
// bolts' design, the plate sections' checks, the book and the drawing.
#include "LinkBeamSecILinkBan.h"

#include <cmath>
#include <map>

#include "GBlock.h"
#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "LinkPlateSection.h"
#include "LinkRounding.h"
#include "Output.h"
#include "PinnedTypes.h"
#include "SecData.h"
#include "Stream.h"
#include "WeldEndTag.h"
#include "Geometry.h"

QD_IMPLEMENT_LINK(CLinkBeamSecILinkBan)

const char* const CLinkBeamSecILinkBan::kBoltFailure = "螺栓群无法满足受力条件,自动设计失败!";
const char* const CLinkBeamSecILinkBan::kWeldFailure = "\n角焊缝无法满足受力条件,自动设计失败!";

namespace {

// A force that shows in the book: not 0 once scaled to kN.
bool Shows(const CReal& force)
{
    return force * CReal(0.001) != 0.0;
}

} // namespace

CLinkBeamSecILinkBan::CLinkBeamSecILinkBan()
{
    Eles().AddEle(&m_Plate);
    Eles().AddEle(&m_WebBolts);
    Eles().AddEle(&m_WebWeld);
    Eles().AddEle(&m_PlateRect);
    m_PlateRect.SetExist(0);
    // The weld page types this leg: a stored one is held to its rules.
    m_WebWeld.SetRuleForm(CWeldFillet::ERules::Leg);
}

CLinkBeamSecILinkBan::CLinkBeamSecILinkBan(const CLinkBeamSecILinkBan& other) : CLinkBeamSecILinkBan()
{
    *this = other;
}

CLinkBeamSecILinkBan& CLinkBeamSecILinkBan::operator=(const CLinkBeamSecILinkBan& other)
{
    if (this == &other)
        return *this;
    CLinkBeamSecI::operator=(other);
    m_ExtraEccentricity = other.m_ExtraEccentricity;
    m_Gap = other.m_Gap;
    return *this;
}

CLinkBeamSecILinkBan::~CLinkBeamSecILinkBan() = default;

bool CLinkBeamSecILinkBan::operator==(const CLinkBeamSecILinkBan& other) const
{
    return CLinkBeamSecI::operator==(other) && m_ExtraEccentricity == other.m_ExtraEccentricity && m_Gap == other.m_Gap;
}

void CLinkBeamSecILinkBan::Save(CStream& ar)
{
    CLinkBeamSecI::Save(ar);
    ar << m_ExtraEccentricity.toD() << m_Gap.toD();
}

void CLinkBeamSecILinkBan::Load(CStream& ar)
{
    CLinkBeamSecI::Load(ar);
    double e = 0.0, a = 0.0;
    ar >> e >> a;
    m_ExtraEccentricity = e;
    m_Gap = a;
}

void CLinkBeamSecILinkBan::InitEles()
{
    CLinkBeamSecI::InitEles();
    Beam().SetPlane(1);
    m_Plate.SetPlane(1);
    m_Plate.SetBeamId(1);
    m_WebBolts.SetPlane(1);
    m_WebBolts.SetBeamId(0);
    if (m_WebWeld.IsExist()) {
        m_WebWeld.SetPlane(1);
        m_WebWeld.SetBeamId(1);
        m_WebWeld.SetLinkBan1(&m_Plate);
    }
    m_PlateRect.SetPlane(1);
    m_PlateRect.SetBeamId(-1);
    // The bolts bear on the plate first and on the beam web second.
    m_WebBolts.ClearLinkBan();
    m_WebBolts.AddLinkBan(&m_PlateRect);
    m_WebBolts.AddLinkBan(&Beam().LinkBan2());
}

void CLinkBeamSecILinkBan::SetOutput(COutput* out)
{
    m_pOutput = out;
    m_WebBolts.SetOutput(out);
    m_WebWeld.SetOutput(out);
}

CReal CLinkBeamSecILinkBan::BoltLever(const CReal& Lx) const
{
    return m_Gap + Lx / 2.0 + m_ExtraEccentricity;
}

CString CLinkBeamSecILinkBan::BoltLeverText(const CReal& Lx, const CReal& e) const
{
    CString text;
    text.Format("%g+%g/2+%g=%g", m_Gap.toD(), Lx.toD(), m_ExtraEccentricity.toD(), e.toD());
    return text;
}

int CLinkBeamSecILinkBan::RunCheck()
{
    if (CLinkBeamSecI::RunCheck() == 0)
        return 0;
    const CReal N = Force(LF_N), V = Force(LF_V);
    const CReal e = BoltEccentricity();
    const CReal M = V * e;
    const bool weld = m_WebWeld.IsExist();
    const CReal ew = WeldLever(), Mw = V * ew;

    Heading(3, CString("内力分配"));
    if (COutput* o = m_pOutput) {
        if (weld) {
            if (Shows(N))
                *o << tab << "腹板角焊缝承受轴力：N=" << N.toD() * 0.001 << "kN" << endl;
            if (Shows(V)) {
                *o << tab << "腹板角焊缝承受剪力：V=" << V.toD() * 0.001 << "kN" << endl;
                *o << tab << "腹板角焊缝承受弯矩：M=" << V.toD() * 0.001 << "×" << ew.toD()
                   << "/1000=" << Mw.toD() * 1e-6 << "kN·m" << endl;
            }
        }
        if (Shows(N))
            *o << tab << "腹板螺栓群承受水平剪力：N=" << N.toD() * 0.001 << "kN" << endl;
        if (Shows(V)) {
            *o << tab << "腹板螺栓群承受竖向剪力：V=" << V.toD() * 0.001 << "kN" << endl;
            *o << tab << "腹板螺栓群偏心：e=" << BoltLeverText(m_PlateRect.GetLx(), e) << "mm" << endl;
            *o << tab << "腹板螺栓群承受附加弯矩：M=" << V.toD() * 0.001 << "×" << e.toD() << "/1000=" << M.toD() * 1e-6
               << "kN·m" << endl;
        }
    }

    if (weld) {
        Heading(3, CString("腹板角焊缝验算"));
        // The weld on the support's face takes the shear at its lever to
        // the bolts besides the axial force.
        m_WebWeld.Cal(N, 0.0, V, Mw, 0.0);
        TakeRows(m_WebWeld);
        m_WebWeld.CheckConstruct();
        TakeRows(m_WebWeld);
    }

    CheckWebBolts(m_WebBolts, M, V, N);
    CheckPlateSections(N, V);
    return 1;
}

std::vector<CLinkBeamSecILinkBan::SPlateSection> CLinkBeamSecILinkBan::PlateSections() const
{
    if (!m_WebWeld.IsExist() || m_WebWeld.GetLineNum() < 1)
        return {};
    return {{m_WebWeld.GetLine(0).GetLength(), WeldLever(), "连接板焊缝处截面"}};
}

CLinkBeamSecILinkBan::SPlateSection CLinkBeamSecILinkBan::BoltLineSection(const CReal& lever, const char* name) const
{
    SPlateSection s{m_PlateRect.GetLy(), lever, name};
    s.d0 = m_WebBolts.Bolt().Getdo();
    for (int i = 0; i < m_WebBolts.GetRowNum(); ++i)
        s.holes.push_back(m_WebBolts.GetBoltPt(i, 0).y.toD());
    return s;
}

double CLinkBeamSecILinkBan::PlateSectionRatio(const CReal& N, const CReal& V) const
{
    const double t = m_PlateRect.GetT().toD(), f = m_PlateRect.GetF().toD(), fv = m_PlateRect.GetFv().toD();
    double worst = 0.0;
    for (const SPlateSection& s : PlateSections())
        worst = std::fmax(
            worst, SPlateStress(s.h.toD(), t, s.lever.toD(), N.toD(), V.toD(), f, fv, s.d0.toD(), s.holes).Worst());
    return worst;
}

double CLinkBeamSecILinkBan::PartSectionRatio(const CReal& N, const CReal& V) const
{
    double worst = 0.0;
    for (const SPartSection& p : PartSections()) {
        const SPlateSection& s = p.section;
        worst = std::fmax(worst, SPlateStress(s.h.toD(), p.part->GetT().toD(), s.lever.toD(), N.toD(), V.toD(),
                                              p.part->GetF().toD(), p.part->GetFv().toD(), s.d0.toD(), s.holes)
                                     .Worst());
    }
    return worst;
}

void CLinkBeamSecILinkBan::CheckPlateSections(const CReal& N, const CReal& V)
{
    const std::vector<SPlateSection> sections = PlateSections();
    if (!sections.empty()) {
        // The plate as the bolt checks take it: its thickness and steel.
        const double t = m_PlateRect.GetT().toD(), f = m_PlateRect.GetF().toD(), fv = m_PlateRect.GetFv().toD();
        Heading(3, CString("腹板连接板截面验算"));
        for (const SPlateSection& s : sections)
            CheckPlateSection(s, t, f, fv, N, V, PlateSectionKey());
    }
    const std::vector<SPartSection> parts = PartSections();
    if (!parts.empty())
        Heading(3, CString("加劲肋截面验算"));
    for (const SPartSection& p : parts)
        CheckPlateSection(p.section, p.part->GetT().toD(), p.part->GetF().toD(), p.part->GetFv().toD(), N, V,
                          p.part->GetRowKey());
}

CReal CLinkBeamSecILinkBan::PlateThickness(const CReal& H) const
{
    const CLinkSecI& b = Beam();
    const CReal x = (b.Get(SEC_H) - b.Get(SEC_TF1) - b.Get(SEC_TF2)) * b.Get(SEC_TW) / H + 2.0;
    return LinkRoundPlateThickness(x, 8.0);
}

bool CLinkBeamSecILinkBan::SizeElements()
{
    InitEles();
    CLinkSecI& beam = Beam();
    const CReal Rw = beam.Get(SEC_RW);
    CReal W = GetPlateOffset();
    CReal H = beam.GetLinkBanMaxH(Rw, m_Gap);
    CReal M = 0.0;
    bool ok = DesignWebBoltsBest(H, W, M) != 0;
    if (!ok)
        SetMessage(CString(kBoltFailure));

    m_PlateRect.SetLx(W);
    m_PlateRect.SetLy(H);
    const CPtr<CMatSteel> steel = beam.GetSec() ? CPtr<CMatSteel>(beam.GetSec()->GetMat()) : CPtr<CMatSteel>();
    // A failed bolt design may leave no plate height; the design has failed
    // already and no thickness follows from it.
    if (H > 0.0) {
        m_PlateRect.SetSBan(PlateThickness(H), steel);
        m_Plate.SetSBan(m_PlateRect.GetSBan());
    }

    // The welded edge's section needs the plate laid out.
    if (m_WebWeld.IsExist())
        Generate();
    // A plate too thin for the bending of its sections takes the next
    // stock plate, up to 40 times, before its weld is sized; with no
    // thicker stock it stays, and the check names the failing section.
    for (int more = 0; H > 0.0 && more < 40 && !LEleRatioPasses(PlateSectionRatio(Force(LF_N), Force(LF_V))); ++more) {
        if (!m_PlateRect.PickSBan(m_PlateRect.GetT() + 1.0, steel))
            break;
        m_Plate.SetSBan(m_PlateRect.GetSBan());
    }

    if (m_WebWeld.IsExist()) {
        if (!m_WebWeld.AutoDesign(Force(LF_N), 0.0, Force(LF_V), Force(LF_V) * WeldLever(), 0.0)) {
            SetMessage(CString(kWeldFailure));
            ok = false;
        }
    }

    const CReal Ly = m_PlateRect.GetLy(), Lx = m_PlateRect.GetLx();
    const CPt2D p = beam.InterSecWebBan(m_Plate, Ly, Lx, Rw, Rw, 0.0);
    SetBoltDist(beam.Line4().GetStPt().y - p.y - 0.5 * Ly.toD() + m_WebBolts.GetRowEdge());
    return ok;
}

int CLinkBeamSecILinkBan::DesignWebBolts(CBoltGroupRect& bolts, CReal& H, CReal& W, CReal& M)
{
    const CReal N = Force(LF_N), V = Force(LF_V);
    const CLinkSecI& beam = Beam();
    const CReal Rw = beam.Get(SEC_RW);
    const bool fixW = W != 0.0;
    if (!fixW) {
        const double k = N > 0.0 ? 0.4 : (bolts.Bolt().GetBoltType() > 3 ? 0.3 : 0.24);
        W = 10.0 * (std::trunc(k * bolts.Bolt().Getdo().toD() - 0.1) + 1.0);
    }
    H = beam.GetLinkBanMaxH(Rw, W);

    // The width the layout chooses moves the bolts' lever arm: up to two
    // more passes with the new width, the last with the width kept.
    for (int pass = 0; pass < 3; ++pass) {
        if (pass > 0)
            H = beam.GetLinkBanMaxH(Rw, W);
        M = V * BoltLever(W);
        const CReal W0 = W;
        const bool last = pass == 2;
        if (!bolts.AutoDesignShear(M, V, N, H, W, true, last ? true : fixW, false, last))
            return 0;
        if (last || W == W0)
            return 1;
    }
    return 1;
}

int CLinkBeamSecILinkBan::DesignWebBoltsBest(CBoltGroupRect& bolts, CReal& H, CReal& W, CReal& M)
{
    if (bolts.GetFix())
        return DesignWebBolts(bolts, H, W, M);
    const CReal N = Force(LF_N), V = Force(LF_V);
    const CReal H0 = H, W0 = W;
    bolts.SetFix(true);
    std::map<int, CReal> value;
    const int n = bolts.GetBoltNum();
    for (int i = 0; i < n; ++i) {
        bolts.Bolt().SetDBoltByIndex(i);
        if (DesignWebBolts(bolts, H, W, M)) {
            CReal r = 0.0;
            bolts.CalShear(M, V, N, r, CString("腹板"));
            value[i] = r * H;
        }
        H = H0;
        W = W0;
    }
    int best = 0;
    CReal greatest = 0.0;
    for (const auto& [i, v] : value)
        if (v > greatest) {
            greatest = v;
            best = i;
        }
    bolts.Bolt().SetDBoltByIndex(best);
    const int result = DesignWebBolts(bolts, H, W, M);
    bolts.SetFix(false);
    return result;
}

void CLinkBeamSecILinkBan::CheckGeneral()
{
    CResultInfo head;
    head.m_strItem = CString("一般验算项");
    head.m_nKey1 = 0;
    head.m_nKey2 = 2;
    AddResult(head);

    const CReal Ly = m_PlateRect.GetLy();
    const CReal Hmax = Beam().GetLinkBanMaxH(Beam().Get(SEC_RW), m_PlateRect.GetLx());
    CString value, limit;
    value.Format("%g", Ly.toD());
    limit.Format("最大限值%g", Hmax.toD());
    // The web's room at the beam end, from the root radius r above the
    // lower flange to the top of the upper access hole, hr = 5·int((tf1 +
    // r)/5 + 0.998) below the top: H - tf2 - r - hr for a level beam; a
    // sloped end gives the room along its cut.
    const CLinkSecI& b = Beam();
    const CReal H = b.Get(SEC_H), tf1 = b.Get(SEC_TF1), tf2 = b.Get(SEC_TF2), r = b.Get(SEC_RW);
    const CReal hr = 5.0 * std::trunc(0.2 * (tf1 + r).toD() + 0.998);
    const CReal level = H - tf2 - r - hr;
    CString rule("h_max=H-tf2-r-hr（hr=5·int((tf1+r)/5+0.998)为上过焊孔高）");
    if (std::fabs((level - Hmax).toD()) < 0.01)
        rule += CString::Formatted("=%g-%g-%g-%g", H.toD(), tf2.toD(), r.toD(), hr.toD());
    else
        rule = CString("h_max（斜梁端面上，下翼缘圆角至上过焊孔顶的腹板高度）");
    AddSizeRow(GeneralCheckRow("连接板高度(mm)", value, limit, Ly <= Hmax, Ly.toD(), Hmax.toD()), "≤", rule);
}

void CLinkBeamSecILinkBan::OutputBasic()
{
    CLinkBase::OutputBasic();
    COutput* o = m_pOutput;
    Beam().OutputBasicInfo(CString("梁截面："), o);
    if (GetColumn() && (GetColumnFlag() != 0 || GetColumnName() != CString("柱")))
        GetColumn()->OutputBasicInfo(GetColumnName() + CString("截面："), o);
    m_WebBolts.OutputBasicInfo(CString("腹板螺栓群："), o);
    if (m_WebWeld.IsExist())
        m_WebWeld.OutputBasicInfo(CString("梁腹板角焊缝："), o);
    // One plate, named once: as drawn and marked where the joint cuts one
    // (its bolted part lies within it), else the bolted rectangle.
    if (m_Plate.IsExist() && m_Plate.GetPtNum() > 0) {
        if (o)
            *o << tab << "腹板连接板：" << m_Plate.GetNo() << endl;
    } else {
        m_PlateRect.OutputBasicInfo(CString("腹板连接板："), o);
    }
    if (o)
        *o << tab << "间距为：a=" << m_Gap.toD() << "mm" << endl;
}

void CLinkBeamSecILinkBan::CenterBolts()
{
    const CReal yTop = Beam().Line4().GetStPt().y, yBottom = Beam().Line1().GetStPt().y;
    SetBoltDist(0.5 * (yTop - yBottom - CReal(m_WebBolts.GetRowNum() - 1) * m_WebBolts.GetRowDist()).toD());
}

bool CLinkBeamSecILinkBan::BeamRunsPlusX() const
{
    return Beam().Line().GetStPt().x < Beam().Line().GetEdPt().x;
}

void CLinkBeamSecILinkBan::EndBeamAtGap(const CLinkSecI& support)
{
    const CLine cut = BeamRunsPlusX() ? support.Line4().Parallel(m_Gap) : support.Line1().Parallel(CReal(0.0) - m_Gap);
    CLinkSecI& b = Beam();
    for (CLine* l : {&b.Line1(), &b.Line2(), &b.Line3(), &b.Line4()})
        l->SetStPt(LinkSecCross(*l, cut));
}

CReal CLinkBeamSecILinkBan::BoltCentreZ() const
{
    return Beam().Line4().GetStPt().y - GetBoltDist() -
           0.5 * m_WebBolts.GetRowDist().toD() * (m_WebBolts.GetRowNum() - 1);
}

void CLinkBeamSecILinkBan::PlaceOnWeb(const CPt2D& c)
{
    const CReal zb = BoltCentreZ();
    const CReal t = m_Plate.GetT(), tw = Beam().Get(SEC_TW);
    for (CLEle* e :
         {static_cast<CLEle*>(&m_Plate), static_cast<CLEle*>(&m_WebBolts), static_cast<CLEle*>(&m_PlateRect)})
        if (e->GetInsPtNum() < 1)
            e->ResizeInsPt(1);
    CPt3D& plate = m_Plate.GetInsPt(0);
    plate.y = CReal(0.0) - (t + tw) / 2.0;
    plate.z = zb - c.y;
    CPt3D& bolts = m_WebBolts.GetInsPt(0);
    bolts.x = c.x;
    bolts.z = zb;
    bolts.y = CReal(0.0) - t / 2.0;
    CPt3D& rect = m_PlateRect.GetInsPt(0);
    rect.x = c.x;
    rect.z = zb;
}

void CLinkBeamSecILinkBan::PlateToSupport()
{
    if (m_Plate.GetPtNum() < 4)
        return;
    const CReal dx = BeamRunsPlusX() ? CReal(0.0) - m_Gap : m_Gap;
    m_Plate.Pt(0).x += dx;
    m_Plate.Pt(3).x += dx;
    WeldEdgeToSupport(CLine(m_Plate.Pt(0), m_Plate.Pt(3)));
}

void CLinkBeamSecILinkBan::WeldEdgeToSupport(const CLine& edge)
{
    m_WebWeld.ClearLine();
    m_WebWeld.AddLine(edge);
    m_WebWeld.AddLine(edge);
}

void CLinkBeamSecILinkBan::WeldToWall(ILinkBan& plate, const CLinkSec& member, const CReal& t)
{
    m_WebWeld.SetExist(1);
    m_WebWeld.SetPlane(1);
    m_WebWeld.SetBeamId(1);
    m_WebWeld.SetLinkBan1(&plate);
    if (member.GetSec())
        m_WebWeld.SetLinkBan2(ColumnWall(t, CPtr<CMatSteel>(member.GetSec()->GetMat())));
}

void CLinkBeamSecILinkBan::DrawSupportWeldTag(const CPtr<CGraph>& graph, const CReal& x, double depthShare)
{
    const CPt2D A(x, 0.0);
    const CPt2D knee = A.GetPt(2.0 * PI / 3.0, Beam().Get(SEC_H) * depthShare / std::sin(PI / 3.0));
    graph->GetMani()->Add(CWeldFilletEndTag(A, knee, m_WebWeld.GetH(), false, 1, 0, false, 0));
}

void CLinkBeamSecILinkBan::StartAtBeamAxis(CLinkSecI& column)
{
    for (CLine* l : {&column.Line1(), &column.Line2(), &column.Line3(), &column.Line4()})
        l->SetStPt(CPt2D(l->GetStPt().x, 0.0));
}

void CLinkBeamSecILinkBan::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    graph->GetMani()->SetCurLayer(CString("Pannel"));
    m_Plate.OutputGraph(graph, mode, view, view == 0);
    m_WebBolts.OutputGraph(graph, mode, view, false);
    m_PlateRect.OutputGraph(graph, mode, view, false);
}

void CLinkBeamSecILinkBan::DrawBeam(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Beam"));
    const SPinnedType& type = PinnedTypeOf(GetType());
    CReal c = 0.0;
    // A lap has no second member: the main beam it laps onto is the support.
    if (const CLinkSec* support = GetSecond() ? GetSecond() : GetColumn()) {
        if (type.pipeSupport)
            c = support->Get(SEC_D) / 2.0;
        else if (support->IsAxial() && support->GetPlane() != 0)
            c = support->Get(SEC_H) / 2.0;
        else
            c = support->Get(SEC_B1) / 2.0;
    }
    // A stub drawn from a copy, cut with its break line half a beam depth
    // past the plate: the stored member keeps its outline.
    CLinkSecI stub = Beam();
    stub.Cross(c + m_ExtraEccentricity + m_Gap + m_PlateRect.GetLx() + stub.Get(SEC_H) / 2.0);
    if (view != 1) {
        stub.OutputGraph(graph, mode, view, false);
        const CReal x = stub.Line4().GetStPt().x, b = stub.Get(SEC_B1) / 2.0;
        mani.AddLine(CPt2D(x, CReal(0.0) - b), CPt2D(x, b));
        return;
    }
    stub.OutputGraph(graph, 0, 1, false);
    const CReal du = stub.Getdu(m_PlateRect), dd = stub.Getdd(m_PlateRect);
    const CPt2D top = stub.Line4().GetStPt(), bottom = stub.Line1().GetStPt();
    const CPt2D topIn(top.x, top.y - du), bottomIn(bottom.x, bottom.y + dd);
    mani.AddLine(top, topIn);
    mani.AddLine(bottom, bottomIn);
    if (type.beamEndDashed)
        if (CGLine* l = mani.AddLine(topIn, bottomIn))
            l->SetLineType(2, 1);
}

void CLinkBeamSecILinkBan::DrawBoltNoteBelow(const CPtr<CGraph>& graph, const CString& note, const CReal& dd)
{
    const CReal u = TextUnit(*graph);
    if (u <= 0.0)
        return;
    // From the pattern the chains measure, to a shelf as low as
    // ChainedMark's below the chain. The leader falls at 60° but never
    // passes the plate's end above that chain: there the edge step's text,
    // put out past the end, stands on it.
    const int n = m_WebBolts.GetInsPtNum(), ins = n > 0 ? n - 1 : 0;
    CPt2D p = m_WebBolts.GetPt(m_WebBolts.GetRBPt(), 1, ins);
    p.x = p.x + m_WebBolts.Bolt().Getdo() / 2.0;
    const CReal drop = p.y - (ChainBottom(m_PlateRect, dd) - CReal(12.0) * u);
    const int rects = m_PlateRect.GetInsPtNum();
    const CReal end = m_PlateRect.GetPt(CPt2D(m_PlateRect.GetLx() / 2.0, CReal(0.0)), 1, rects > 0 ? rects - 1 : 0).x;
    CReal run = drop / std::tan(PI / 3.0);
    if (p.x + run > end)
        run = end - p.x;
    if (run < u / 10.0)
        run = u / 10.0;
    const double angle = std::atan2(CReal(CReal(0.0) - drop).toD(), run.toD());
    graph->GetMani()->Add(CGLLStr(note, p, angle, std::hypot(drop.toD(), run.toD()) / u.toD()));
}

void CLinkBeamSecILinkBan::DrawPlateNotes(const CPtr<CGraph>& graph, const CReal& du, const CReal& dd)
{
    const CReal s = TextUnit(*graph);
    const CPt2D corner = m_PlateRect.GetPt(CPt2D(m_PlateRect.GetLx() / 2.0, m_PlateRect.GetLy() / 2.0), 1, 0);
    ChainedMark(*graph, m_Plate.GetNo(), CPt2D(corner.x - s, corner.y - s), ChainTop(m_PlateRect, du));
    CString note;
    // Every pattern of the group counts, one per insertion point.
    const int patterns = m_WebBolts.GetInsPtNum() > 1 ? m_WebBolts.GetInsPtNum() : 1;
    note.Format("%dM%d孔Φ%g", patterns * m_WebBolts.GetColNum() * m_WebBolts.GetRowNum(), m_WebBolts.Bolt().Getd(),
                m_WebBolts.Bolt().Getdo().toD());
    DrawBoltNoteBelow(graph, note, dd);
}

void CLinkBeamSecILinkBan::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view != 1)
        return;
    graph->GetMani()->SetCurLayer(CString("Text"));
    const CReal du = Beam().Getdu(m_PlateRect), dd = Beam().Getdd(m_PlateRect);
    if (mode != 0)
        DrawPlateNotes(graph, du, dd);
    DrawBoltGroupDims(graph, m_WebBolts, m_PlateRect, du, dd, m_Gap, m_ExtraEccentricity, 0);
}

bool CLinkBeamSecILinkBan::InputValue(int32_t field, double& value) const
{
    // As the basic page holds it.
    switch (field) {
    case IN_GAP: value = static_cast<float>(m_Gap.toD()); return true;
    default: return CLinkBeamSecI::InputValue(field, value);
    }
}
