// The shared body of the end-plate joints: the bolt and plate design, the
// checks of end plate, panel, ribs and welds, the book and the drawings.
#include "LinkBeamSecILinkBanEP.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GBlock.h"
#include "GLLStr.h"
#include "GMani.h"
#include "LEleDraw.h"
#include "Graph.h"
#include "LinkBan.h"
#include "LinkFilletRows.h"
#include "LinkPlateSection.h"
#include "Link_BC_HH_SR_V.h"
#include "Output.h"
#include "SecData.h"
#include "SecTaper.h"
#include "WeldFillet.h"

QD_IMPLEMENT_LINK(CLinkBeamSecILinkBanEP)

CLinkBeamSecILinkBanEP::CLinkBeamSecILinkBanEP()
{
    Eles().AddEle(&m_EndPlate);
}

CLinkBeamSecILinkBanEP::CLinkBeamSecILinkBanEP(const CLinkBeamSecILinkBanEP& other) : CLinkBeamSecILinkBanEP()
{
    *this = other;
}

CLinkBeamSecILinkBanEP& CLinkBeamSecILinkBanEP::operator=(const CLinkBeamSecILinkBanEP& other)
{
    CLinkBeamSecI::operator=(other);
    // The beam's plate on a level end plate is laid from the end plate and
    // not stored, but the checks read it: a copy takes it as laid.
    m_MatePlate = other.m_MatePlate;
    return *this;
}

CLinkBeamSecILinkBanEP::~CLinkBeamSecILinkBanEP() = default;

void CLinkBeamSecILinkBanEP::OutputBasic()
{
    OutputBasicOf({{&Beam(), "梁截面："}}, {{&m_EndPlate, "端板信息："}});
}

void CLinkBeamSecILinkBanEP::OutputBasicOf(std::initializer_list<STitled> beams, std::initializer_list<STitled> plates)
{
    if (!m_pOutput)
        return;
    CLinkBase::OutputBasic();
    COutput& o = *m_pOutput;
    for (const STitled& b : beams)
        b.e->OutputBasicInfo(b.title, &o);
    if (GetColumn() && (GetColumnFlag() != 0 || GetColumnName() != CString("柱")))
        GetColumn()->OutputBasicInfo(GetColumnName() + "截面：", &o);
    o << tab << "端板尺寸示意图如下：" << endl;
    MakeBitmap(0, 2);
    InsertPicture();
    o << endl;
    o.SetTitle(0);
    for (const STitled& p : plates)
        p.e->OutputBasicInfo(p.title, &o);
}

void CLinkBeamSecILinkBanEP::SetOutput(COutput* out)
{
    m_pOutput = out;
    Beam().SetOutput(out);
    m_EndPlate.SetOutput(out);
    if (m_pSecondPlate)
        m_pSecondPlate->SetOutput(out);
    if (m_pExtra1)
        m_pExtra1->SetOutput(out);
}

void CLinkBeamSecILinkBanEP::GetViews(bool& left, bool& front, bool& below, bool& /*extra*/) const
{
    left = true;
    front = true;
    below = false;
}

void CLinkBeamSecILinkBanEP::DrawBeam(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view != 1)
        return;
    graph->GetMani()->SetCurLayer(CString("Beam"));
    if (Beam().GetProjectType(1) != 0)
        return;
    // Without a column the beam is cut at 1.2 of its own depth.
    const CReal H = GetColumn() ? GetColumn()->Get(SEC_H) : Beam().Get(SEC_H);
    Beam().Cross(CReal(1.2) * H);
    Beam().OutputGraph(graph, mode, 1, false);
}

void CLinkBeamSecILinkBanEP::DrawBeams(const CPtr<CGraph>& graph, int mode, int view,
                                       std::initializer_list<CLinkSecI*> beams)
{
    if (view != 1)
        return;
    graph->GetMani()->SetCurLayer(CString("Beam"));
    const CReal cut = CReal(1.2) * (GetColumn() ? GetColumn()->Get(SEC_H) : Beam().Get(SEC_H));
    for (CLinkSecI* b : beams) {
        b->Cross(cut);
        b->OutputGraph(graph, mode, 1, false);
    }
}

void CLinkBeamSecILinkBanEP::DrawColumn(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view == 1)
        CLinkBeamSecI::DrawColumn(graph, mode, 1);
}

void CLinkBeamSecILinkBanEP::ReleaseFixed()
{
    m_bSavedFix = m_EndPlate.GetFix();
    m_EndPlate.SetFix(false);
    if (m_bFreeMate) {
        m_bSavedMateFix = m_MatePlate.GetFix();
        m_MatePlate.SetFix(false);
    }
}

void CLinkBeamSecILinkBanEP::RestoreFixed()
{
    m_EndPlate.SetFix(m_bSavedFix);
    if (m_bFreeMate)
        m_MatePlate.SetFix(m_bSavedMateFix);
}

std::vector<CBolt*> CLinkBeamSecILinkBanEP::DesignBolts()
{
    std::vector<CBolt*> bolts = {&m_EndPlate.BoltGroup().Bolt(), &m_MatePlate.BoltGroup().Bolt()};
    if (m_pSecondPlate)
        bolts.push_back(&m_pSecondPlate->BoltGroup().Bolt());
    return bolts;
}

bool CLinkBeamSecILinkBanEP::DesignWithoutMoment(bool ribs)
{
    return ThicknessLoop(
        {&m_EndPlate},
        [&] {
            CReal Vp, Np;
            PlateForces(Vp, Np);
            return m_EndPlate.AutoDesign(0.0, Np, BoltTension(Vp), ribs, 0);
        },
        CLink_BC_HH_SR_V::kDesignFailure);
}

bool CLinkBeamSecILinkBanEP::ThicknessLoop(std::initializer_list<CLinkBanEP*> plates, const std::function<bool()>& pass,
                                           const CString& failure, bool passSaysWhy)
{
    std::vector<CReal> last;
    for (int n = 0; n < kMaxThicknessPasses; ++n) {
        last.clear();
        for (const CLinkBanEP* p : plates)
            last.push_back(p->GetT());
        if (!pass()) {
            if (!passSaysWhy) {
                // A plate thicker than the library stocks is said as such.
                CString why = failure;
                for (const CLinkBanEP* p : plates)
                    if (p->GetStockShort() > 0.0) {
                        why += StockShortText(p->GetStockShort());
                        break;
                    }
                RefuseNamingRow(why);
            }
            return false;
        }
        for (CLinkBanEP* p : plates)
            SizePlateRibs(*p);
        Generate();
        bool steady = true;
        size_t i = 0;
        for (const CLinkBanEP* p : plates)
            steady = steady && p->GetT() == last[i++];
        if (steady)
            return true;
    }
    RefuseNamingRow(failure);
    return false;
}

void CLinkBeamSecILinkBanEP::RibOutline(CLinkBan& rib, const CLine& c, const CLine& b, const CReal& L)
{
    const double kPi = 3.1415926535897;
    const CPt2D A = LinkSecCross(c, b);
    // L beyond the end line's end, and L along the face from its start.
    const CPt2D B = b.GetPtwithLen1(b.GetLength() + L);
    const CPt2D D = c.GetPtwithLen1(L);
    double between = std::fabs(c.GetAngle().toD() - b.GetAngle().toD());
    if (between > kPi)
        between = 6.2831853071794 - between;
    rib.SetAngle(c.GetAngle());
    rib.ClearPt();
    rib.AddPt(A);
    rib.AddPt(B);
    // A right angle, the normal case, is a triangle: the angle must exceed
    // it beyond the tolerance.
    if (CReal(between) > CReal(1.57079632679485))
        rib.AddPt(CPt2D(B.x + D.x - A.x, B.y + D.y - A.y));
    rib.AddPt(D);
}

CLinkBeamSecILinkBanEP::SBeamFaces CLinkBeamSecILinkBanEP::BeamFaces(CLinkSecI& beam, int s)
{
    if (s > 0)
        return {beam.Line4(), beam.Line3(), beam.Line1(), beam.Line2()};
    return {beam.Line1(), beam.Line2(), beam.Line4(), beam.Line3()};
}

CLinkBeamSecILinkBanEP::SColumnFaces CLinkBeamSecILinkBanEP::ColumnFaces(CLinkSecI& column, int s)
{
    const bool down = column.Line().GetEdPt().y < column.Line().GetStPt().y;
    // Flange 1 (lines 3 and 4) lies on +x for a column running down.
    const bool nearIsFlange1 = down == (s > 0);
    if (nearIsFlange1)
        return {column.Line3(), column.Line4(), column.Line2(), column.Line1()};
    return {column.Line2(), column.Line1(), column.Line3(), column.Line4()};
}

CPt2D CLinkBeamSecILinkBanEP::BeamUp(const CLinkSecI& beam)
{
    const double a = beam.Line().GetAngle().toD();
    const double x = -std::sin(a), y = std::cos(a);
    return y < 0.0 ? CPt2D(-x, -y) : CPt2D(x, y);
}

CLine CLinkBeamSecILinkBanEP::ShiftX(const CLine& l, const CReal& d)
{
    return CLine(l.GetStPt().x + d, l.GetStPt().y, l.GetEdPt().x + d, l.GetEdPt().y);
}

CLine CLinkBeamSecILinkBanEP::Offset(const CLine& l, const CPt2D& n, const CReal& d)
{
    return CLine(l.GetStPt().x + n.x * d, l.GetStPt().y + n.y * d, l.GetEdPt().x + n.x * d, l.GetEdPt().y + n.y * d);
}

CLine CLinkBeamSecILinkBanEP::FaceAndBeamStart(CLinkSecI& beam, int s, const CLine& columnFace, const CReal& L2,
                                               const CReal& gap)
{
    SBeamFaces f = BeamFaces(beam, s);
    const CLine lowerEdge = Offset(f.botOuter, BeamUp(beam), CReal(0.0) - L2);
    const CPt2D P = LinkSecCross(lowerEdge, columnFace);
    const CPt2D Q = LinkSecCross(CLine(P.x, P.y, P.x, P.y + 1000.0), f.topOuter);
    const CLine F0(Q, P);
    const CLine F1 = ShiftX(F0, CReal(s) * gap);
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        l->SetStPt(LinkSecCross(*l, F1));
    return F0;
}

void CLinkBeamSecILinkBanEP::FarFlangesFromAxis(std::initializer_list<CLinkSecI*> columns, int s)
{
    for (CLinkSecI* c : columns) {
        SColumnFaces f = ColumnFaces(*c, s);
        for (CLine* l : {&f.farIn, &f.farOut})
            l->SetStPt(CPt2D(l->GetStPt().x, 0.0));
    }
}

int CLinkBeamSecILinkBanEP::CheckPlateAndPanel(bool ribs, CLinkSecI& column)
{
    const CReal M = Force(LF_M);
    CReal V, N;
    PlateReading(V, N);
    const int plate = CheckEndPlate(M, V, N, ribs);
    // The panel takes GB 50017-2003 7.4.2-1 as every rigid joint on a
    // column does: 4/3·fv, and 1.8 on a box.
    const CReal tw = column.Get(SEC_TW);
    const bool panel = CheckPanelShear(M, tw, MemberSteel(column));
    // A rigid joint's panel keeps its least thickness whatever stiffens it.
    const bool thick = !HasPanelZone() || CheckPanelThickness(tw, column);
    // The end plate closes the beam's end: its web is welded on over the
    // clear depth, its flanges across their width.
    const int welds = CheckBeamWelds(M, Force(LF_V), Force(LF_N));
    return plate != 0 && panel && thick && welds != 0 ? 1 : 0;
}

int CLinkBeamSecILinkBanEP::CheckKnee(bool ribs, CLinkSecI& column, const CReal& tp, const CReal& fv, bool diagonal,
                                      const CLEle* panelPlate)
{
    const CReal M = Force(LF_M);
    CReal V, N;
    PlateReading(V, N);
    const int plate = CheckEndPlate(M, V, N, ribs);
    const size_t panelRows = Results().size();
    // A portal knee's panel is not a column's panel under two beams: its
    // shear keeps to fv itself (the 4/3 of 7.4.2-1 would pass a knee up to
    // a third over it).
    Heading(3, "节点域验算");
    const bool panel = m_EndPlate.CheckDomain(M, Beam(), column, tp, fv, diagonal);
    TakeRows(m_EndPlate);
    const bool thick = CheckPanelThickness(tp, column);
    if (panelPlate)
        KeyRowsSince(panelRows, *panelPlate);
    return plate != 0 && panel && thick ? 1 : 0;
}

namespace {

// The knee's diagonal stiffener under the panel's shear the web leaves.
struct SKneeDiagonal {
    double db = 0.0, dc = 0.0, tp = 0.0, fv = 0.0, Vp = 0.0, Vw = 0.0, cosT = 1.0, N = 0.0;
    double bs = 0.0, ts = 0.0, A = 0.0, I = 0.0, i = 0.0, l = 0.0, lambda = 0.0, lambdaN = 0.0, phi = 0.0;
    double fy = 235.0, f = 0.0, sigma = 0.0, ratio = 0.0, bt = 0.0, btMax = 0.0;
};

SKneeDiagonal KneeDiagonal(const CReal& M, const CLinkSecI& beam, const CLinkSecI& column, const CLinkBanSec& diagonal,
                           const CReal& outstand, const CReal& tp, const CReal& fv)
{
    SKneeDiagonal d;
    d.db = (beam.Get(SEC_H) - beam.Get(SEC_TF1)).toD();
    d.dc = (column.Get(SEC_H) - column.Get(SEC_TF1)).toD();
    d.tp = tp.toD();
    d.fv = fv.toD();
    d.Vp = d.db > 0.0 ? std::fabs(M.toD()) / d.db : HUGE_VAL;
    d.Vw = d.fv * d.dc * d.tp;
    d.l = std::hypot(d.db, d.dc);
    d.cosT = d.l > 0.0 ? d.dc / d.l : 0.0;
    d.N = d.Vp > d.Vw ? (d.cosT > 0.0 ? (d.Vp - d.Vw) / d.cosT : HUGE_VAL) : 0.0;
    d.bs = outstand.toD();
    d.ts = diagonal.CLinkBanBase::GetT().toD();
    d.A = 2.0 * d.bs * d.ts;
    const double b = 2.0 * d.bs + d.tp;
    d.I = d.ts * b * b * b / 12.0;
    d.i = d.A > 0.0 ? std::sqrt(d.I / d.A) : 0.0;
    d.lambda = d.i > 0.0 ? d.l / d.i : HUGE_VAL;
    const CPtr<CMatSteel> steel = diagonal.CLinkBanBase::GetMat();
    if (steel && steel->GetFy() > 0.0)
        d.fy = steel->GetFy().toD();
    d.f = steel ? steel->GetF(CReal(d.ts), QD_CODE_GB50017).toD() : 0.0;
    d.lambdaN = d.lambda / M_PI * std::sqrt(d.fy / 206000.0);
    d.phi = CLinkBase::PhiCurveB(d.lambdaN);
    d.sigma = d.N > 0.0 ? (d.phi > 0.0 && d.A > 0.0 ? d.N / (d.phi * d.A) : HUGE_VAL) : 0.0;
    d.ratio = LEleGuardRatio(d.f > 0.0 ? d.sigma / d.f : std::nan(""));
    d.bt = d.ts > 0.0 ? d.bs / d.ts : HUGE_VAL;
    d.btMax = (10.0 + 0.1 * std::fmin(100.0, std::fmax(30.0, d.lambda))) * std::sqrt(235.0 / d.fy);
    return d;
}

bool KneeDiagonalHolds(const SKneeDiagonal& d)
{
    return LEleRatioPasses(d.ratio) && CResultInfo::Holds(d.bt, d.btMax, "≤");
}

// One end of the pair welded to its seat: both faces of both plates across
// the outstand, under N's part normal to the seat and its part along the
// seat, across the welds. Laid in place: the weld holds the plates.
struct SKneeDiagonalWeld {
    CLinkBanSec seat, stiffener;
    CWeldFillet weld;
    CReal Nn, Nv;
};

void LayKneeDiagonalWeld(SKneeDiagonalWeld& w, const SKneeDiagonal& d, const CPtr<CMatSteel>& steel,
                         const CLinkBeamSecILinkBanEP::SKneeDiagonalSeat& seat)
{
    w.seat.SetSBan(seat.t, seat.steel);
    w.stiffener.SetSBan(CReal(d.ts), steel);
    const double sinT = d.l > 0.0 ? d.db / d.l : 0.0;
    w.Nn = d.N * (seat.level ? sinT : d.cosT);
    w.Nv = d.N * (seat.level ? d.cosT : sinT);
    std::vector<CLine> lines = LinkBothFaces(CReal(d.bs));
    lines.insert(lines.end(), lines.begin(), lines.end());
    // The weld takes the strength of the weaker steel it joins.
    const bool seatWeaker = seat.steel && (!steel || seat.steel->GetFy() < steel->GetFy());
    if (seatWeaker)
        LinkLayFillet(w.weld, w.seat, w.stiffener, lines, w.Nn, 0.0, w.Nv, 0.0);
    else
        LinkLayFillet(w.weld, w.stiffener, w.seat, lines, w.Nn, 0.0, w.Nv, 0.0);
}

bool KneeDiagonalWeldsHold(const SKneeDiagonal& d, const CPtr<CMatSteel>& steel,
                           const CLinkBeamSecILinkBanEP::KneeDiagonalSeats& seats)
{
    for (const auto& seat : seats) {
        SKneeDiagonalWeld w;
        LayKneeDiagonalWeld(w, d, steel, seat);
        CResultInfos rows;
        if (!LinkFilletRows(w.weld, w.Nn, 0.0, w.Nv, 0.0, nullptr, rows))
            return false;
    }
    return true;
}

} // namespace

bool CLinkBeamSecILinkBanEP::CheckKneeDiagonal(const CLinkBanSec& diagonal, const CLinkSecI& column,
                                               const CReal& outstand, const CReal& tp, const CReal& fv,
                                               const KneeDiagonalSeats& seats)
{
    const SKneeDiagonal d = KneeDiagonal(Force(LF_M), Beam(), column, diagonal, outstand, tp, fv);
    const int32_t key = diagonal.GetRowKey();
    HeadingRow("斜加劲肋验算", key);
    const bool strong = LEleRatioPasses(d.ratio);
    CResultInfo row =
        GeneralCheckRow("斜加劲肋稳定应力比", CString::Formatted("%.3f", d.ratio), CString(), strong, d.ratio, 1.0);
    row.m_nKey1 = key;
    row.m_nKey2 = LROW_RATIO;
    AddResult(row);
    const bool slender = CResultInfo::Holds(d.bt, d.btMax, "≤");
    CResultInfo ratio = GeneralCheckRow("斜加劲肋外伸宽厚比", CString::Formatted("%.2f", d.bt),
                                        CString::Formatted("最大限值%.2f", d.btMax), slender, d.bt, d.btMax);
    ratio.m_nKey1 = key;
    AddResult(ratio);
    if (COutput* o = m_pOutput) {
        *o << tab << "节点域剪力：V" << sub("p") << "=|M|/d" << sub("b") << "=" << CReal(d.Vp * 0.001)
           << "kN，腹板承担：f" << sub("v") << "d" << sub("c") << "t" << sub("p") << "=" << CReal(d.fv) << "×"
           << CReal(d.dc) << "×" << CReal(d.tp) << "×10" << super("^-3") << "=" << CReal(d.Vw * 0.001) << "kN" << endl;
        *o << tab << "斜加劲肋轴力：N=(V" << sub("p") << "-f" << sub("v") << "d" << sub("c") << "t" << sub("p")
           << ")/cosθ=" << CReal((d.Vp > d.Vw ? d.Vp - d.Vw : 0.0) * 0.001) << "/" << CReal(d.cosT) << "="
           << CReal(d.N * 0.001) << "kN（cosθ=d" << sub("c") << "/(d" << sub("b") << super("^2") << "+d" << sub("c")
           << super("^2") << ")" << super("^0.5") << "）" << endl;
        *o << tab << "截面面积：A=2b" << sub("s") << "t" << sub("s") << "=2×" << CReal(d.bs) << "×" << CReal(d.ts)
           << "=" << CReal(d.A) << "mm" << super("^2") << "，I=t" << sub("s") << "(2b" << sub("s") << "+t" << sub("p")
           << ")" << super("^3") << "/12=" << CReal(d.I * 1e-4) << "cm" << super("^4") << "，i=" << CReal(d.i) << "mm"
           << endl;
        *o << tab << "长细比：λ=l/i=" << CReal(d.l) << "/" << CReal(d.i) << "=" << CReal(d.lambda) << "，λ" << sub("n")
           << "=" << CReal(d.lambdaN) << "，b类截面：φ=" << CReal(d.phi) << endl;
        *o << tab << "稳定应力：σ=N/(φA)=" << CReal(d.N * 0.001) << "×10" << super("^3") << "/(" << CReal(d.phi) << "×"
           << CReal(d.A) << ")=" << CReal(d.sigma) << (strong ? " <= " : " > ") << "f=" << CReal(d.f) << "N/mm"
           << super("^2");
        Verdict(strong);
        *o << endl;
        *o << tab << "外伸宽厚比：b" << sub("s") << "/t" << sub("s") << "=" << CReal(d.bt) << (slender ? " <= " : " > ")
           << "(10+0.1λ)(235/f" << sub("y") << ")" << super("^0.5") << "=" << CReal(d.btMax);
        Verdict(slender);
        *o << endl;
    }
    bool welded = true;
    for (const SKneeDiagonalSeat& seat : seats) {
        SKneeDiagonalWeld w;
        LayKneeDiagonalWeld(w, d, diagonal.CLinkBanBase::GetMat(), seat);
        const CString heading = CString("斜加劲肋与") + seat.name + "角焊缝验算";
        if (COutput* o = m_pOutput) {
            Heading(3, heading);
            const char* share = seat.level ? "sinθ" : "cosθ";
            const char* along = seat.level ? "cosθ" : "sinθ";
            *o << tab << "两块加劲肋端部双面角焊缝，垂直于" << seat.name << "：N" << sub("n") << "=N×" << share << "="
               << w.Nn * 0.001 << "kN，沿" << seat.name << "(按剪力)：N" << sub("v") << "=N×" << along << "="
               << w.Nv * 0.001 << "kN" << endl;
        }
        CResultInfos rows;
        if (!LinkFilletRows(w.weld, w.Nn, 0.0, w.Nv, 0.0, m_pOutput, rows))
            welded = false;
        for (CResultInfo& r : rows) {
            if (r.m_nKey2 == LROW_HEAD)
                r.m_strItem = heading;
            r.m_nKey1 = key;
            AddResult(r);
        }
    }
    return strong && slender && welded;
}

bool CLinkBeamSecILinkBanEP::DesignKneeDiagonal(CLinkBanSec& diagonal, const CLinkSecI& column, const CReal& outstand,
                                                const CReal& tp, const CReal& fv, const KneeDiagonalSeats& seats)
{
    const CPtr<CMatSteel> steel = diagonal.CLinkBanBase::GetMat();
    // The least plate that carries N itself, kept where no plate's welds
    // hold: a thicker one cannot help welds bound by the seat's thickness.
    CReal least = 0.0;
    for (CReal t = 1.0; t <= 100.0; t += 1.0) {
        if (!diagonal.CLinkBanBase::PickSBan(t, steel))
            break;
        const SKneeDiagonal d = KneeDiagonal(Force(LF_M), Beam(), column, diagonal, outstand, tp, fv);
        if (KneeDiagonalHolds(d)) {
            if (KneeDiagonalWeldsHold(d, diagonal.CLinkBanBase::GetMat(), seats))
                return true;
            if (!(least > 0.0))
                least = diagonal.CLinkBanBase::GetT();
        }
        // The next try starts above the plate the library gave.
        t = diagonal.CLinkBanBase::GetT();
    }
    if (least > 0.0) {
        diagonal.CLinkBanBase::PickSBan(least, steel);
        SetMessage(GetMessage() + "\n斜加劲肋端部角焊缝无法满足受力条件，自动设计失败!");
    } else {
        SetMessage(GetMessage() + "\n斜加劲肋无法满足受力条件，自动设计失败!");
    }
    return false;
}

int CLinkBeamSecILinkBanEP::CheckEndPlate(const CReal& M, const CReal& V, const CReal& N, bool ribs)
{
    ClearResults();
    Heading(3, "端板验算");
    CReal ratio = 0.0;
    const int r = m_EndPlate.Check(M, V, N, ribs, ratio, "端板");
    TakeRows(m_EndPlate);
    const bool ribsPass = CheckPlateRibs(m_EndPlate, M, V, N);
    return r == 0 && ribsPass ? 1 : 0;
}

namespace {

// A rib of the plate is the plate's steel at its own thickness.
void RibStrengths(const CLinkBanEP& plate, const CReal& t, double& f, double& fv)
{
    const CPtr<CMatSteel> steel = plate.GetMat();
    f = steel ? steel->GetF(t, QD_CODE_GB50017).toD() : plate.GetF().toD();
    fv = steel ? steel->GetFv(t, QD_CODE_GB50017).toD() : plate.GetFv().toD();
}

// The rib element of the rib load's part: the ribs are made in the parts'
// order.
CLinkBanRib& RibOfLoad(CLinkBanEP& plate, const CLinkBanEP::SRibLoad& l)
{
    int k = 0;
    for (int i = 0; i + 1 < l.part && i < plate.GetPartNum(); ++i)
        if (plate.GetType(i) == CLinkBanEP::PART_RIB)
            ++k;
    return plate.Rib(std::min(k, plate.GetRibNum() - 1));
}

// The rib carries its pull through its fillet welds, both faces (GB
// 50017-2003 7.1.3): at its root on the member's web along its height,
// sheared along them by R and bent in the rib's plane by R·e_w; on the
// plate along its width, pulled across them by R.
struct SRibWeld {
    const char* name;
    ILinkBan* to;
    CReal length, N, V, M;
};

std::vector<SRibWeld> RibWelds(CLinkBanEP& plate, const CLinkBanEP::SRibLoad& l, const CLinkBanRib& rib)
{
    return {{"加劲板与腹板角焊缝", &plate.SecBan2(), l.h, 0.0, l.R, l.R * l.lever},
            {"加劲板与端板角焊缝", &plate, rib.GetLx(), l.R, 0.0, 0.0}};
}

// The tallest a design makes a rib, and its step; the step of its
// thickness.
constexpr double kRibHeightMax = 300.0;
constexpr double kRibHeightStep = 5.0;
constexpr double kRibThicknessStep = 2.0;

} // namespace

bool CLinkBeamSecILinkBanEP::CheckPlateRibs(CLinkBanEP& plate, const CReal& M, const CReal& V, const CReal& N,
                                            const char* side)
{
    const std::vector<CLinkBanEP::SRibLoad> loads = plate.RibLoads(M, V, N);
    if (loads.empty())
        return true;
    Heading(3, CString(side) + CString("端板加劲板验算"));
    bool passed = true;
    for (const CLinkBanEP::SRibLoad& l : loads) {
        double f = 0.0, fv = 0.0;
        RibStrengths(plate, l.t, f, fv);
        const CString head = CString(side) + CString::Formatted("端板第%d排", l.part);
        const std::string name = (head + "加劲板根部截面").str();
        if (m_pOutput) {
            // The rule with the pull and e_f of each bolt beside the rib.
            *m_pOutput << tab << "第" << l.part << "排加劲板承受两侧受拉螺栓的拉力：R=∑N" << sub("t") << "·e"
                       << sub("w") << "/(e" << sub("w") << "+e" << sub("f") << ")=";
            for (size_t k = 0; k < l.pulls.size(); ++k)
                *m_pOutput << (k > 0 ? "+" : "") << l.pulls[k].Nt * 0.001 << "×" << l.lever << "/(" << l.lever << "+"
                           << l.pulls[k].ef << ")";
            *m_pOutput << (l.pulls.empty() ? "" : "=") << l.R * 0.001 << " kN，e" << sub("w") << "=" << l.lever << " mm"
                       << endl;
        }
        const SLinkPlateSection section{l.h, l.lever, name.c_str()};
        passed = CheckPlateSection(section, l.t.toD(), f, fv, 0.0, l.R, plate.GetRowKey()) && passed;
        CLinkBanRib& rib = RibOfLoad(plate, l);
        for (const SRibWeld& w : RibWelds(plate, l, rib)) {
            const CString weldName = head + w.name;
            if (m_pOutput) {
                Heading(3, weldName + "验算");
                *m_pOutput << tab << "焊缝长度：l=" << w.length << " mm，";
                if (w.N > 0.0)
                    *m_pOutput << "垂直于焊缝的拉力：N=R=" << w.N * 0.001 << " kN" << endl;
                else
                    *m_pOutput << "沿焊缝的剪力：V=R=" << w.V * 0.001 << " kN，弯矩：M=R·e" << sub("w") << "="
                               << w.V * 0.001 << "×" << l.lever << "×10" << super("^-3") << "=" << w.M * 1e-6 << " kN·m"
                               << endl;
            }
            // The weld's rows under its own head, in place of the weld's
            // general one: a joint's other weld groups keep theirs.
            CWeldFillet weld;
            LayWeld(weld, *w.to, rib, LinkBothFaces(w.length), w.N, w.V, 0.0, w.M);
            CResultInfos rows;
            if (!WeldRows(weld, w.N, w.V, 0.0, w.M, m_pOutput, rows))
                passed = false;
            for (CResultInfo& r : rows) {
                if (r.m_nKey2 == LROW_HEAD)
                    r.m_strItem = weldName + "验算";
                AddResult(r);
            }
        }
    }
    return passed;
}

bool CLinkBeamSecILinkBanEP::CheckExtensionRibs(std::initializer_list<SExtensionRib> ribs)
{
    bool passed = true;
    for (const SExtensionRib& e : ribs) {
        if (!e.rib->IsExist())
            continue;
        const CReal t = e.rib->GetT();
        const bool ok = CResultInfo::Holds(t.toD(), e.tw.toD(), "≥");
        CResultInfo r = GeneralCheckRow("端板加劲肋厚度(mm)", CString::Formatted("%g", t.toD()),
                                        CString::Formatted("最小限值%g", e.tw.toD()), ok, t.toD(), e.tw.toD());
        r.m_nKey1 = e.rib->GetRowKey();
        AddResult(r);
        if (m_pOutput) {
            *m_pOutput << tab << e.text << t << (ok ? " >= " : " < ") << e.tw;
            Verdict(ok);
            *m_pOutput << endl;
        }
        passed = passed && ok;
    }
    return passed;
}

void CLinkBeamSecILinkBanEP::RibAsThickAsWeb(CLinkBan& rib, const CLinkSecI& member)
{
    const CReal tw = member.Get(SEC_TW);
    if (rib.GetT() < tw)
        rib.SetSBan(tw, MemberSteel(member));
}

bool CLinkBeamSecILinkBanEP::RibHolds(CLinkBanEP& plate, const CLinkBanEP::SRibLoad& l)
{
    double f = 0.0, fv = 0.0;
    RibStrengths(plate, l.t, f, fv);
    const SPlateStress p(l.h.toD(), l.t.toD(), l.lever.toD(), 0.0, l.R.toD(), f, fv);
    if (!(LEleRatioPasses(p.rSigma) && LEleRatioPasses(p.rTau) && LEleRatioPasses(p.rReduced)))
        return false;
    CLinkBanRib& rib = RibOfLoad(plate, l);
    for (const SRibWeld& w : RibWelds(plate, l, rib))
        if (!WeldHolds(*w.to, rib, LinkBothFaces(w.length), w.N, w.V, 0.0, w.M))
            return false;
    return true;
}

void CLinkBeamSecILinkBanEP::SizePlateRibs(CLinkBanEP& plate)
{
    CReal M, V, N;
    if (!plate.GetDesignForces(M, V, N))
        return;
    bool changed = false;
    for (const CLinkBanEP::SRibLoad& first : plate.RibLoads(M, V, N)) {
        const int i = first.part - 1;
        // The rib's pull as it now stands: its thickness moves its edge
        // nearer the bolts beside it.
        auto loadNow = [&]() {
            for (const CLinkBanEP::SRibLoad& l : plate.RibLoads(M, V, N))
                if (l.part == first.part)
                    return l;
            return first;
        };
        auto thickness = [&](const CReal& t) {
            if (plate.GetEleT(i) == t)
                return;
            plate.SetEleT(i, t);
            plate.GenerateElements();
        };
        // The rib stands taller, in steps, until its root and its welds
        // carry the pull. Where no height up to the bound mends it (its
        // welds' legs on a thick plate do not mend with height), it is
        // made thicker in steps, up to the plate's own thickness, and
        // raised again from its height. One that nothing mends is left to
        // the check, which names it.
        bool held = false;
        CReal h = first.h;
        for (CReal t = first.t; !held && !(t > plate.GetT() + 1e-9 && t != first.t); t = t + kRibThicknessStep) {
            thickness(t);
            CLinkBanEP::SRibLoad l = loadNow();
            for (l.h = first.h; !held; l.h = l.h + kRibHeightStep) {
                held = RibHolds(plate, l);
                if (held)
                    h = l.h;
                else if (!(l.h + kRibHeightStep < kRibHeightMax + 1e-9))
                    break;
            }
        }
        if (!held)
            thickness(first.t);
        if (held && h != first.h) {
            plate.SetEleH(i, h);
            changed = true;
        }
    }
    if (changed)
        plate.GenerateElements();
}

int CLinkBeamSecILinkBanEP::CheckBeamWelds(CLinkSecI& beam, CLinkBanEP& plate, const CReal& M, const CReal& V,
                                           const CReal& N, const char* side)
{
    const CString prefix(side);
    const CReal H = beam.Get(SEC_H), t1 = beam.Get(SEC_TF1), t2 = beam.Get(SEC_TF2), tw = beam.Get(SEC_TW);
    // The web, over its clear depth, takes V and its share of N by area:
    // the flanges' welds below take the rest of N and more.
    const CReal L = H - t1 - t2;
    const CReal Aw = L * tw, A = Aw + beam.Get(SEC_B1) * t1 + beam.Get(SEC_B2) * t2;
    const CReal Nw = A > 0.0 ? N * Aw / A : CReal(0.0);
    if (m_pOutput && !(LinkFabs(Nw) < 0.5)) {
        *m_pOutput << tab << "腹板分担的轴力：N" << sub("w") << "=N×A" << sub("w") << "/A=" << N * 0.001 << "×" << Aw
                   << "/" << A << "=" << Nw * 0.001 << " kN" << endl;
    }
    const CLine web(CPt2D(0.0, CReal(0.0) - L / 2.0), CPt2D(0.0, L / 2.0));
    const CString webHeading = prefix + "梁腹板与端板角焊缝验算";
    int ok = CheckWeldGroup(plate, beam.LinkBan2(), {web, web}, Nw, 0.0, V, 0.0, webHeading,
                            prefix.IsEmpty() ? CString() : webHeading);
    if (CheckFlangeWelds(beam, plate, M, N, prefix, 1.0) == 0)
        ok = 0;
    return ok;
}

int CLinkBeamSecILinkBanEP::CheckFlangeWelds(CLinkSecI& beam, CLinkBanEP& plate, const CReal& M, const CReal& N,
                                             const CString& prefix, double across)
{
    int ok = 1;
    const CReal H = beam.Get(SEC_H), t1 = beam.Get(SEC_TF1), t2 = beam.Get(SEC_TF2), tw = beam.Get(SEC_TW);
    // The flanges turn the moment into a pull and a push |M|/h apart, and
    // each takes half of N besides: the one whose force adds governs,
    // whichever way M and N act.
    const CReal h = H - (t1 + t2) / 2.0;
    const CReal F = h > 0.0 ? LinkFabs(M) / h + LinkFabs(N) / 2.0 : CReal(0.0);
    const struct {
        const char* name;
        CLinkBanSec* flange;
        CReal b;
    } flanges[] = {{"梁上翼缘与端板角焊缝验算", &beam.LinkBan1(), beam.Get(SEC_B1)},
                   {"梁下翼缘与端板角焊缝验算", &beam.LinkBan3(), beam.Get(SEC_B2)}};
    for (const auto& f : flanges) {
        const CReal half = f.b / 2.0, inner = tw / 2.0;
        const std::vector<CLine> lines = {CLine(CPt2D(CReal(0.0) - half, 0.0), CPt2D(half, 0.0)),
                                          CLine(CPt2D(CReal(0.0) - half, 0.0), CPt2D(CReal(0.0) - inner, 0.0)),
                                          CLine(CPt2D(inner, 0.0), CPt2D(half, 0.0))};
        if (m_pOutput) {
            Heading(3, prefix + f.name);
            *m_pOutput << tab << "翼缘中心距：h=H-(t" << sub("1") << "+t" << sub("2") << ")/2=" << H << "-(" << t1
                       << "+" << t2 << ")/2=" << h << " mm" << endl;
            *m_pOutput << tab << "翼缘力：F=|M|/h+|N|/2=" << LinkFabs(M) * 1e-6 << "×10" << super("^6") << "/" << h
                       << "×10" << super("^-3") << "+" << LinkFabs(N) * 0.001 << "/2=" << F * 0.001 << " kN" << endl;
        }
        // A flange meeting the plate at a slant pulls across the welds by
        // F·sinα and shears them along the plate by F·cosα.
        const double along = std::sqrt(std::max(0.0, 1.0 - across * across));
        const CReal Fn = F * across, Fv = F * along;
        if (m_pOutput && along > 1e-9) {
            *m_pOutput << tab << "翼缘与端板夹角：sinα=" << across << "，F" << sub("n") << "=F×sinα=" << Fn * 0.001
                       << " kN，F" << sub("v") << "=F×cosα=" << Fv * 0.001 << " kN" << endl;
        }
        if (CheckWeldGroup(plate, *f.flange, lines, Fn, 0.0, Fv, 0.0, CString(), prefix + f.name) == 0)
            ok = 0;
    }
    return ok;
}

int CLinkBeamSecILinkBanEP::CheckEachFoot(std::initializer_list<SFoot> feet, const CReal& Vp, const CReal& Np)
{
    // Each beam stands on the mating plate through its panel web: the force
    // normal to the plate and the one along it pass through the welds of
    // the web's foot.
    int ok = 1;
    for (const SFoot& f : feet) {
        const size_t first = Results().size();
        if (f.web->GetPtNum() < 2) {
            ok = 0;
            continue;
        }
        const CLine foot = FootLine(f.web->Pt(0), f.web->Pt(1));
        const CString heading = CString(f.side) + "梁腹板与端板角焊缝验算";
        if (CheckWeldGroup(m_MatePlate, *f.web, {foot, foot}, Vp, Np, 0.0, 0.0, heading, heading) == 0)
            ok = 0;
        KeyRowsSince(first, *f.web);
    }
    return ok;
}

CLine CLinkBeamSecILinkBanEP::FootLine(const CPt2D& a, const CPt2D& b)
{
    return CLine(CPt2D(0.0, 0.0), CPt2D(CReal(std::hypot((b.x - a.x).toD(), (b.y - a.y).toD())), 0.0));
}

int CLinkBeamSecILinkBanEP::CheckWebWelds(ILinkBan& plate, ILinkBan& web, const CLine& line, const CReal& N,
                                          const CReal& Vx, const CReal& Vy, const CReal& My)
{
    return CheckWeldGroup(plate, web, {line, line}, N, Vx, Vy, My, "梁腹板与端板角焊缝验算", CString());
}

void CLinkBeamSecILinkBanEP::LayWeld(CWeldFillet& weld, ILinkBan& plate, ILinkBan& part,
                                     const std::vector<CLine>& lines, const CReal& N, const CReal& Vx, const CReal& Vy,
                                     const CReal& My)
{
    LinkLayFillet(weld, plate, part, lines, N, Vx, Vy, My);
}

bool CLinkBeamSecILinkBanEP::WeldRows(CWeldFillet& weld, const CReal& N, const CReal& Vx, const CReal& Vy,
                                      const CReal& My, COutput* out, CResultInfos& rows)
{
    return LinkFilletRows(weld, N, Vx, Vy, My, out, rows);
}

bool CLinkBeamSecILinkBanEP::WeldHolds(ILinkBan& plate, ILinkBan& part, const std::vector<CLine>& lines, const CReal& N,
                                       const CReal& Vx, const CReal& Vy, const CReal& My)
{
    return LinkFilletHolds(plate, part, lines, N, Vx, Vy, My);
}

int CLinkBeamSecILinkBanEP::CheckWeldGroup(ILinkBan& plate, ILinkBan& part, const std::vector<CLine>& lines,
                                           const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& My,
                                           const CString& heading, const CString& rowHead)
{
    // The book gives the leg LayWeld chose.
    CWeldFillet weld;
    LayWeld(weld, plate, part, lines, N, Vx, Vy, My);
    if (!heading.IsEmpty())
        Heading(3, heading);
    if (!rowHead.IsEmpty()) {
        CResultInfo head;
        head.m_strItem = rowHead;
        head.m_nKey2 = LROW_HEAD;
        AddResult(head);
    }
    CResultInfos rows;
    const bool ok = WeldRows(weld, N, Vx, Vy, My, m_pOutput, rows);
    for (const CResultInfo& r : rows)
        AddResult(r);
    return ok ? 1 : 0;
}

void CLinkBeamSecILinkBanEP::DrawLevelStack(const CPtr<CGraph>& graph, int mode, int view, CLinkBan& rightRib,
                                            CLinkBan& leftRib, CLinkBan& rightWeb, CLinkBan& leftWeb)
{
    graph->GetMani()->SetCurLayer(CString("Pannel"));
    if (view == 1) {
        for (CLinkBan* p : {&rightRib, &leftRib, &rightWeb, &leftWeb})
            p->OutputGraph(graph, mode, 1, false);
        m_EndPlate.OutputGraph(graph, mode, 1, false, false);
        m_MatePlate.OutputGraphRect(graph, mode, 1, false);
    } else if (view == 2) {
        DrawEndPlateFace(graph, mode);
    }
}

void CLinkBeamSecILinkBanEP::LabelLevelStack(const CPtr<CGraph>& graph, int mode, int view, const CLinkBan& rightRib,
                                             const CLinkBan& leftRib, const CLinkBan& rightWeb, const CLinkBan& leftWeb)
{
    if (view != 1 || mode == 0)
        return;
    const double kPi = 3.1415926535897;
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Text"));
    // The panel webs are labelled at their edges over the column faces.
    const CReal h = TextUnit(*graph);
    auto edgeLabel = [&](const CLinkBan& web, int a, int b, int towards, double angle) {
        if (web.GetPtNum() < 4)
            return;
        const CPt2D at((web.Pt(a).x + web.Pt(b).x) / 2.0 + CReal(2.0 * towards) * h, (web.Pt(a).y + web.Pt(b).y) / 2.0);
        // Clear of the dimension texts beside the edge, led from higher or
        // lower along it when its middle has one.
        const CReal len = web.Pt(a).GetDist(web.Pt(b));
        const CPt2D along = len > 0.0 ? (web.Pt(b) - web.Pt(a)) * (h / len) : CPt2D();
        LEleAddMarkClear(*graph, web.GetNo(), at, angle, 3.0, false, 2.0, 8, along);
    };
    edgeLabel(rightWeb, 1, 2, -1, 0.0);
    edgeLabel(leftWeb, 0, 3, 1, kPi);
    Labels(graph, {{&rightRib, false, -kPi / 3.0, false}, {&leftRib, false, -2.0 * kPi / 3.0, false}});
}

void CLinkBeamSecILinkBanEP::DrawEndPlateFace(const CPtr<CGraph>& graph, int mode)
{
    DrawPlateFace(graph, mode, m_EndPlate, "EndPlate");
}

CGBlock* CLinkBeamSecILinkBanEP::DrawPlateFace(const CPtr<CGraph>& graph, int mode, const CLinkBanEP& plate,
                                               const CString& name)
{
    CGMani& mani = *graph->GetMani();
    CGBlock* block = static_cast<CGBlock*>(mani.Add(CGBlock(name, 0.0, 0.0, 0.0, 1.0, 1.0)));
    if (!block)
        return nullptr;
    CGBlock* previous = mani.SetCurBlock(block);
    plate.OutputGraph(graph, mode, 2, false, false);
    mani.SetCurBlock(previous);
    if (const CGBlock* left = graph->GetBlockByName("Left")) {
        const CRt2D l = left->GetRt2D(), e = block->GetRt2D();
        block->MoveXY(0.0, (l.top + l.bottom) / 2.0 - (e.top + e.bottom) / 2.0);
    }
    return block;
}

void CLinkBeamSecILinkBanEP::OnColumnFlange(CLinkBanEP& plate, const CLinkSecI& column)
{
    const CReal t1 = column.Get(SEC_TF1), t2 = column.Get(SEC_TF2);
    plate.SetMateFlange(column.Get(SEC_B1), t2 < t1 ? t2 : t1);
}

void CLinkBeamSecILinkBanEP::PlateForces(CReal& Vp, CReal& Np) const
{
    const double a = m_EndPlate.Line().GetAngle().toD();
    // A beam running towards -x pulls its plate towards -x: the mirror
    // image reads as the joint does.
    const CReal s = Beam().RunsTowardsPlusX() ? 1.0 : -1.0;
    const CReal V = Force(LF_V), N = s * Force(LF_N);
    Vp = V * CReal(std::cos(a)) + N * CReal(std::sin(a));
    Np = N * CReal(std::cos(a)) - V * CReal(std::sin(a));
}

void CLinkBeamSecILinkBanEP::PlateReading(CReal& V, CReal& N) const
{
    V = Force(LF_V);
    N = Force(LF_N);
}

void CLinkBeamSecILinkBanEP::StandingPlateReading(CReal& V, CReal& N) const
{
    CReal Vp, Np;
    PlateForces(Vp, Np);
    V = Np;
    N = BoltTension(Vp);
}

CPtr<CMatSteel> CLinkBeamSecILinkBanEP::MemberSteel(const CLinkSec& member)
{
    return member.GetSec() ? CPtr<CMatSteel>(member.GetSec()->GetMat()) : CPtr<CMatSteel>();
}

CPtr<CSecBase> CLinkBeamSecILinkBanEP::SwappedTaper()
{
    CSecTaper* taper = new CSecTaper;
    taper->Swap();
    return CPtr<CSecBase>(taper);
}

void CLinkBeamSecILinkBanEP::Place(std::initializer_list<SPlace> places)
{
    for (const SPlace& p : places) {
        p.e->SetPlane(p.plane);
        p.e->SetBeamId(p.member);
    }
}

void CLinkBeamSecILinkBanEP::TellRibs(CLinkBanEP& plate, CLinkBan& upper, CLinkBan& lower)
{
    lower.SetSBan(upper.GetT(), upper.GetMat());
    plate.SetHasL1Ban(upper.IsExist() != 0);
    plate.SetHasL2Ban(lower.IsExist() != 0);
    plate.SetL1T(upper.GetT());
    plate.SetL2T(lower.GetT());
}

void CLinkBeamSecILinkBanEP::StandOnColumn(CLinkSecI& lower, CLinkSecI& upper)
{
    StandOnColumns(lower, upper);
}

bool CLinkBeamSecILinkBanEP::RunParallel(const CLine& a, const CLine& b)
{
    const double ax = (a.GetEdPt().x - a.GetStPt().x).toD(), ay = (a.GetEdPt().y - a.GetStPt().y).toD();
    const double bx = (b.GetEdPt().x - b.GetStPt().x).toD(), by = (b.GetEdPt().y - b.GetStPt().y).toD();
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    return la <= 0.0 || lb <= 0.0 || std::fabs(ax * by - ay * bx) / (la * lb) < 1e-9;
}

void CLinkBeamSecILinkBanEP::KneeOnColumn(CLinkSecI& column)
{
    const CPtr<CSecBase> sec = SwappedTaper();
    const CLine down(0.0, 0.0, 0.0, -6000.0), rafter(0.0, 0.0, 6000.0, 600.0);
    column.SetSec(sec, &down);
    Beam().SetTaperType(1);
    Beam().SetSec(sec, &rafter);
    SetColumn(&column);
    SetColumnName("柱");
}

void CLinkBeamSecILinkBanEP::RaftersOnColumn(CLinkSecI& column, CLinkSecI& left)
{
    column.SetTaperType(2);
    KneeOnColumn(column);
    const CLine leftAxis(0.0, 0.0, -6000.0, 600.0);
    left.SetSec(Beam().GetSec(), &leftAxis);
    SetColumnFlag(0);
    SetSecondBeam(&left);
}

void CLinkBeamSecILinkBanEP::Labels(const CPtr<CGraph>& graph, std::initializer_list<SLabel> labels)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Text"));
    for (const SLabel& l : labels)
        if (l.always || l.plate->IsExist())
            LEleAddMarkClear(*graph, l.text.IsEmpty() ? l.plate->GetNo() : l.text,
                             l.plate->GetPt(l.plate->GetCenter(), 1, 0), l.angle, 10.0, l.flip);
}

CRuleTable CLinkBeamSecILinkBanEP::InputRules() const
{
    std::vector<SInputRule> r = BeamRules(BeamInputs()).Rules();
    // A negative extension within 0.01 mm of zero is zero; the page's values
    // are compared exactly.
    const auto plate = [&r](int32_t l1, int32_t l2, int32_t lateral) {
        r.insert(r.end(), {{l1, ERefuse::Below, -0.01, "端板的受拉端外伸尺寸不得小于零！", 0.0},
                           {l1, ERefuse::Above, 300.0, "端板的受拉端外伸尺寸太大了！", 0.0},
                           {l2, ERefuse::Below, -0.01, "端板的受压端外伸尺寸不得小于零！", 0.0},
                           {l2, ERefuse::Above, 300.0, "端板的受压端外伸尺寸太大了！", 0.0},
                           {lateral, ERefuse::Below, -0.01, "端板横向外伸尺寸不得小于零！", 0.0},
                           {lateral, ERefuse::Above, 300.0, "端板横向外伸尺寸太大了！", 0.0}});
    };
    plate(IN_PLATE_L1, IN_PLATE_L2, IN_PLATE_LATERAL);
    if (m_pSecondPlate)
        plate(IN_SECOND_L1, IN_SECOND_L2, IN_SECOND_LATERAL);
    // No plate or web without thickness (a value within CReal's tolerance
    // of zero included) reaches a check that divides by it.
    r.push_back({IN_PLATE_T, ERefuse::AtMost, 0.0, "端板厚度必须大于零！"});
    if (m_pSecondPlate)
        r.push_back({IN_SECOND_T, ERefuse::AtMost, 0.0, "端板厚度必须大于零！"});
    r.push_back({IN_WEB_T, ERefuse::AtMost, 0.0, "梁腹板厚度必须大于零！"});
    // The stored layout of each plate's bolt group: Generate lays one row
    // per bolt part and two columns, so a segment without rows or columns,
    // or with more than a group holds, came from outside and is refused
    // rather than silently laid out again.
    const auto bolts = [&r](int32_t first) {
        r.insert(r.end(), {{first, ERefuse::AtMost, 0.0, "螺栓行数不得小于或者等于零！", 0.0},
                           {first + 1, ERefuse::Above, 10.0, "螺栓行数太大了！", 0.0},
                           {first + 2, ERefuse::AtMost, 0.0, "螺栓列数不得小于或者等于零！", 0.0},
                           {first + 3, ERefuse::Above, 10.0, "螺栓列数太大了！", 0.0}});
    };
    bolts(IN_BOLT_ROWS_MIN);
    if (m_pSecondPlate)
        bolts(IN_SECOND_BOLT_ROWS_MIN);
    // The part sequence: the plate-thickness fields of a bolt row reach
    // from its centre to the face of the flange or stiffener beside it
    // (e_f, CECS 102:2002 7.2.9), so a row inside that part's thickness,
    // two parts at one place or a part beyond the plate's edge leaves the
    // formulas no number.
    const auto parts = [&r](int32_t first) {
        r.insert(r.end(),
                 {{first, ERefuse::AtMost, 0.0, "端板上各部件的间距必须大于零！"},
                  {first + 1, ERefuse::AtMost, 0.0, "端板上螺栓排中心至相邻翼缘或加劲肋表面的距离必须大于零！"},
                  {first + 2, ERefuse::AtMost, 0.0, "端板上的部件超出了端板边缘！"}});
    };
    parts(IN_PLATE_PART_DIST);
    if (m_pSecondPlate)
        parts(IN_SECOND_PART_DIST);
    return CRuleTable(std::move(r));
}

namespace {

// The part-sequence figures of a plate the rules test; false for a plate
// without parts (laid out from its member's two flanges at the next
// layout).
bool PartFigure(const CLinkBanEP& p, int k, double& value)
{
    const int n = p.GetPartNum();
    if (n == 0)
        return false;
    if (k == 0) {
        value = HUGE_VAL;
        for (int i = 0; i < n; ++i)
            value = std::fmin(value, p.Dist(i).toD());
        return true;
    }
    if (k == 2) {
        double end = 0.0;
        for (int i = 0; i < n; ++i)
            end += p.Dist(i).toD();
        value = p.GetL1().toD() + p.Line().GetLength().toD() + p.GetL2().toD() - end;
        return true;
    }
    // A row's field is bounded by the thicker flange's face: the checks
    // take the tension flange's thickness for the flange beside a row.
    double tf = 0.0;
    for (int i = 0; i < n; ++i)
        if (p.GetType(i) == CLinkBanEP::PART_FLANGE)
            tf = std::fmax(tf, p.GetEleT(i).toD());
    value = HUGE_VAL;
    for (int i = 0; i < n; ++i) {
        if (p.GetType(i) != CLinkBanEP::PART_BOLT)
            continue;
        for (int j : {i - 1, i + 1}) {
            if (j < 0 || j >= n || p.GetType(j) == CLinkBanEP::PART_BOLT)
                continue;
            const double t = p.GetType(j) == CLinkBanEP::PART_FLANGE ? tf : p.GetEleT(j).toD();
            value = std::fmin(value, p.Dist(std::max(i, j)).toD() - t / 2.0);
        }
    }
    return std::isfinite(value);
}

} // namespace

bool CLinkBeamSecILinkBanEP::InputValue(int32_t field, double& value) const
{
    if (field >= IN_PLATE_PART_DIST && field <= IN_SECOND_PARTS_ROOM) {
        const bool second = field >= IN_SECOND_PART_DIST;
        const CLinkBanEP* p = second ? m_pSecondPlate : &m_EndPlate;
        return p && PartFigure(*p, field - (second ? IN_SECOND_PART_DIST : IN_PLATE_PART_DIST), value);
    }
    if (field >= IN_BOLT_ROWS_MIN && field <= IN_SECOND_BOLT_COLS_MAX) {
        const bool second = field >= IN_SECOND_BOLT_ROWS_MIN;
        const CLinkBanEP* p = second ? m_pSecondPlate : &m_EndPlate;
        const int k = field - (second ? IN_SECOND_BOLT_ROWS_MIN : IN_BOLT_ROWS_MIN);
        if (!p)
            return false;
        const std::vector<int32_t>& counts = k < 2 ? p->BoltGroup().RowCounts() : p->BoltGroup().ColCounts();
        // A plate without bolts is the check's own finding.
        if (counts.empty())
            return false;
        const auto [lo, hi] = std::minmax_element(counts.begin(), counts.end());
        value = k % 2 == 0 ? *lo : *hi;
        return true;
    }
    if (field == IN_PLATE_T || field == IN_SECOND_T) {
        const CLinkBanEP* p = field == IN_SECOND_T ? m_pSecondPlate : &m_EndPlate;
        if (!p)
            return false;
        value = p->GetT().toD();
        return true;
    }
    if (field == IN_WEB_T) {
        value = Beam().Get(SEC_TW).toD();
        return true;
    }
    const bool second = field >= IN_SECOND_L1 && field <= IN_SECOND_LATERAL;
    const CLinkBanEP* plate = second ? m_pSecondPlate : &m_EndPlate;
    if (field < IN_PLATE_L1 || field > IN_SECOND_LATERAL)
        return CLinkBeamSecI::InputValue(field, value);
    if (!plate)
        return false;
    // As the page holds them (single precision).
    switch (second ? field - (IN_SECOND_L1 - IN_PLATE_L1) : field) {
    case IN_PLATE_L1: value = static_cast<float>(plate->GetL1().toD()); return true;
    case IN_PLATE_L2: value = static_cast<float>(plate->GetL2().toD()); return true;
    default: value = static_cast<float>(plate->GetExtraWidth().toD() / 2.0); return true;
    }
}
