// The angle-cleat joints on a through H or box column: their column, elements,
// default forces and design.
#include "Link_BC_HH_SJ_J.h"

#include <iterator>
#include <limits>
#include <utility>

#include "PinnedTypes.h"
#include "SecData.h"
#include "SecL.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_SJ_J)
QD_IMPLEMENT_LINK(CLink_BC_HX_J_J)

CLinkAngleOnColumn::~CLinkAngleOnColumn() = default;

void CLinkAngleOnColumn::Setup(CLinkSecI& below, CLinkSecI& above)
{
    m_pBelow = &below;
    m_pAbove = &above;
    StandOnColumns(below, above);
    Eles().AddEle(&above);
    Eles().AddEle(&below);
    Eles().Reset();
    // A cleat that carries the default shear (the angle element's own
    // default is too small for it) and whose leg on the column stands on
    // its half of the face beside the beam web, as the general check asks:
    // the widest rolled equal angle of 10 mm that fits.
    const CLinkSec* column = GetColumn();
    const double face =
        column ? (column->Get(SEC_B1) - Beam().Get(SEC_TW)).toD() / 2.0 : std::numeric_limits<double>::max();
    // Leg and root radius of the rolled equal angles L100×10 … L75×10.
    const std::pair<double, double> rolled[] = {{100.0, 12.0}, {90.0, 10.0}, {80.0, 9.0}, {75.0, 9.0}};
    std::pair<double, double> leg = rolled[std::size(rolled) - 1];
    for (const auto& r : rolled)
        if (r.first <= face) {
            leg = r;
            break;
        }
    CPtr<CSecBase> cleat(new CSecL);
    for (const auto& [id, v] : {std::pair<int, double>{SEC_H, leg.first},
                                {SEC_B, leg.first},
                                {SEC_TW, 10.0},
                                {SEC_TF, 10.0},
                                {SEC_RW, leg.second}})
        cleat->Set(id, v);
    cleat->SetMat(Beam().GetSec() ? Beam().GetSec()->GetMat() : CPtr<CMat>());
    Angle().SetSec(cleat);
    SetDefaultForce();
    FirstDesign();
    // The support bolts repeat the web bolts' layout.
    FlangeBolts() = WebBolts();
    Generate();
}

void CLinkAngleOnColumn::SetDefaultForce()
{
    PinnedDefaultForce(*this);
}

void CLinkAngleOnColumn::InitEles()
{
    CLinkBeamSecIL::InitEles();
    Beam().SetPlane(1);
    Beam().SetBeamId(2);
    if (m_pBelow) {
        m_pBelow->SetPlane(1);
        m_pBelow->SetBeamId(1);
    }
    if (m_pAbove) {
        m_pAbove->SetPlane(1);
        m_pAbove->SetBeamId(4);
    }
}

bool CLinkAngleOnColumn::SizeElements()
{
    const bool ok = CLinkBeamSecIL::SizeElements();
    TakeLegEdges();
    return ok;
}

void CLinkAngleOnColumn::TakeLegEdges()
{
    // The bolt lines stand in the middle of their legs' rectangles: their
    // distance from the leg tip is the group's half extent there.
    auto fromTip = [](const CBoltGroupRect& b) {
        return b.GetColEdge() + CReal(b.GetColNum() - 1) * b.GetColDist() / 2.0;
    };
    m_BeamLegEdge = fromTip(WebBolts());
    m_ColumnLegEdge = fromTip(FlangeBolts());
}

CLinkAngleOnColumn& CLinkAngleOnColumn::operator=(const CLinkAngleOnColumn& other)
{
    CLinkBeamSecIL::operator=(other);
    m_BeamLegEdge = other.m_BeamLegEdge;
    m_ColumnLegEdge = other.m_ColumnLegEdge;
    return *this;
}

void CLinkAngleOnColumn::Generate()
{
    if (!m_pBelow)
        return;
    PrepareColumn();
    InitEles();
    // Not stored: a joint read from its record lays its bolts as designed.
    TakeLegEdges();
    CLinkSecI& beam = Beam();
    CLinkSecI& column = *m_pBelow;
    column.InterSec(beam);
    for (CLine* l : {&column.Line1(), &column.Line2(), &column.Line3(), &column.Line4()})
        l->StPt().y = 0.0;

    // A beam running toward -x is the mirror image across the column axis.
    const bool plusX = beam.Line().GetEdPt().x >= beam.Line().GetStPt().x;
    const CReal s = plusX ? 1.0 : -1.0;
    const CReal gap = GetGap();
    const CReal x1 = column.Line1().GetStPt().x, x4 = column.Line4().GetStPt().x;
    const CReal face = plusX ? (x1 > x4 ? x1 : x4) : (x1 < x4 ? x1 : x4);
    const CLine cut(face + s * gap, 100000.0, face + s * gap, -100000.0);
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        l->SetStPt(LinkSecCross(*l, cut));
    const CReal xe = beam.Line1().GetStPt().x;

    CLinkSecL& a1 = Angle();
    CLinkSecL& a2 = Angle2();
    CLinkBanRect& webRect = WebLegRect();
    CLinkBanRect& colRect = FlangeLegRect();
    CLinkBan& outline = WebCutOutline();
    CBoltGroupRect& webBolts = WebBolts();
    CBoltGroupRect& flangeBolts = FlangeBolts();
    a1.SetLen(webRect.GetLy());
    a2.SetLen(webRect.GetLy());
    outline.SetSBan(webRect.GetSBan());
    const CReal Rw = beam.Get(SEC_RW);
    const CPt2D c = beam.InterSecWebBan(outline, webRect.GetLy(), webRect.GetLx(), Rw, Rw, 0.0);

    const CReal zb =
        BeamTop().GetStPt().y - GetBoltTop() - 0.5 * webBolts.GetRowDist() * CReal(webBolts.GetRowNum() - 1);
    const CReal t = outline.GetT(), twb = beam.Get(SEC_TW);
    if (outline.GetInsPtNum() < 1)
        outline.ResizeInsPt(1);
    outline.GetInsPt(0).y = CReal(0.0) - (t + twb) / 2.0;
    outline.GetInsPt(0).z = zb - c.y;
    webBolts.GetInsPt(0).z = zb;
    webBolts.GetInsPt(0).y = CReal(0.0) - t / 2.0;
    webRect.GetInsPt(0).x = c.x;
    webRect.GetInsPt(0).z = zb;

    const bool axial = a1.IsAxial();
    const CReal Ha = a1.Get(SEC_H), Ba = a1.Get(SEC_B), Tf1a = a1.Get(SEC_TF1);
    const CReal Cxa = a1.Get(SEC_CX), Cya = a1.Get(SEC_CY);
    colRect.GetInsPt(0).x = c.x - s * (Ha / 2.0 + gap / 2.0 - Tf1a / 2.0);
    colRect.GetInsPt(0).y = twb / 2.0 + colRect.GetLx() / 2.0;
    colRect.GetInsPt(0).z = zb;

    a1.GetInsPt(0) = webRect.GetInsPt(0);
    a1.GetInsPt(0).z = twb / 2.0 + Cya;
    const CPt2D centre = outline.GetCenter();
    const CReal La = a1.GetLen();
    const CReal yb = centre.y - La / 2.0, yt = yb + La;
    const CReal xa = xe + s * ((axial ? Cya : Cxa) - gap);
    webBolts.GetInsPt(0).x = xe + s * ((axial ? Ha : Ba) - gap - m_BeamLegEdge);
    a1.SetALeft(plusX);
    a1.Line() = CLine(xa, yt, xa, yb);
    a1.SetLine(nullptr);

    if (flangeBolts.GetInsPtNum() < 1)
        flangeBolts.ResizeInsPt(1);
    CPt3D& f0 = flangeBolts.GetInsPt(0);
    f0.x = (beam.Line1().GetStPt().x + beam.Line4().GetStPt().x) / 2.0 - s * gap;
    f0.z = (yb + yt) / 2.0;
    f0.y = axial ? Ba + twb / 2.0 - m_ColumnLegEdge : Ha + beam.Get(SEC_TF) / 2.0 - m_ColumnLegEdge;

    if (GetAngleForm() == 1) {
        a2.SetALeft(!plusX);
        flangeBolts.ResizeInsPt(2);
        webBolts.GetInsPt(0).y = 0.0;
        a2.GetInsPt(0) = a1.GetInsPt(0);
        a2.GetInsPt(0).z = CReal(0.0) - a1.GetInsPt(0).z;
        a2.Line() = plusX ? CLine(xa, yt, xa, yb) : CLine(xa, yb, xa, yt);
        flangeBolts.GetInsPt(1) = flangeBolts.GetInsPt(0);
        flangeBolts.GetInsPt(1).y = CReal(0.0) - flangeBolts.GetInsPt(0).y;
    }
    beam.SetDefaultPts();
    m_pBelow->SetDefaultPts();
    if (m_pAbove)
        m_pAbove->SetDefaultPts();
}

CLink_BC_HH_SJ_J::CLink_BC_HH_SJ_J()
{
    Setup(m_ColumnBelow, m_ColumnAbove);
}

CLink_BC_HH_SJ_J& CLink_BC_HH_SJ_J::operator=(const CLink_BC_HH_SJ_J& other)
{
    CLinkAngleOnColumn::operator=(other);
    return *this;
}

CLink_BC_HH_SJ_J::~CLink_BC_HH_SJ_J() = default;

CLink_BC_HX_J_J::CLink_BC_HX_J_J()
{
    Setup(m_BoxBelow, m_BoxAbove);
}

CLink_BC_HX_J_J& CLink_BC_HX_J_J::operator=(const CLink_BC_HX_J_J& other)
{
    CLinkAngleOnColumn::operator=(other);
    return *this;
}

CLink_BC_HX_J_J::~CLink_BC_HX_J_J() = default;

void CLink_BC_HX_J_J::PrepareColumn()
{
    BoxWallsAcrossBeam(m_BoxBelow);
}
