// The H, box and cross-shaped columns of the bases set in concrete: their
// member ends, extra flange butt welds, the web fillet's leg limit
// (GB 50017-2003 8.2.7), rod layouts and what the bases read of their shape.
#include "BaseColumnShapes.h"

#include <cmath>
#include <initializer_list>

#include "BaseRules.h"
#include "LEle.h"
#include "LinkSecSFTTI.h"
#include "SecData.h"

namespace {

// A rod spacing as computed, or the least spacing of the rod when the
// computed one leaves no room: rods never stand on one another.
double RodSpacing(double s, double d)
{
    return s > 0.0 ? s : baserules::MinAnchorSpacing(d);
}

void LinkExtraWelds(CWeldButt& w3, CWeldButt& w4, ILinkBan* first3, ILinkBan* first4, ILinkBan* plate, int weldType)
{
    if (weldType != 0) {
        w3.SetLinkBan1(first3);
        w3.SetLinkBan2(plate);
        w4.SetLinkBan1(first4);
        w4.SetLinkBan2(plate);
    }
    // Drawn in plane 0, the base plate's and the fillet weld's (the flange
    // butt welds take the column's, 1), as parts of member 1, the column.
    for (CWeldButt* w : {&w3, &w4}) {
        w->SetPlane(0);
        w->SetBeamId(1);
    }
}

// A new joint's column rises from the base plate at the origin straight up
// (+y) to a sample height, the one the exposed bases start from too.
constexpr double kSampleColumnHeight = 6000.0;

} // namespace

void CBaseColumnShape::Construct()
{
    const CLine axis(0.0, 0.0, 0.0, kSampleColumnHeight);
    End().SetLine(&axis);
    for (CWeldButt* w : {Weld3(), Weld4()})
        if (w)
            w->SetExist(0);
}

void CBaseColumnShape::AppendEnd(CLEles& eles)
{
    eles.AddEle(&End());
}

void CBaseColumnShape::AppendWelds(CLEles& eles)
{
    for (CWeldButt* w : {Weld4(), Weld3()})
        if (w)
            eles.AddEle(w);
}

void CBaseColumnShape::InterSecButt(CWeldButt& w1, CWeldButt& w2)
{
    End().InterSecButt(w1, w2, Weld3(), Weld4());
}

void CBaseColumnShape::LinkMainWelds(CWeldFillet& fillet, CWeldButt& w1, CWeldButt& w2, ILinkBan* f1, ILinkBan* f3,
                                     int weldType)
{
    fillet.SetLinkBan1(f3);
    if (weldType != 0) {
        w1.SetLinkBan1(f1);
        w2.SetLinkBan1(f3);
    }
}

void CBaseColumnShape::BoundFilletByWeb(CWeldFillet& fillet)
{
    // GB 50017-2003 8.2.7: hf,max = 1.2 t of the thinner plate joined.
    ILinkBan* web = Web();
    ILinkBan* first = fillet.GetLinkBan1();
    if (web && first && web->GetT() < first->GetT())
        fillet.SetLinkBan1(web);
}

void CBaseColumnShape::MirrorEnds(std::initializer_list<CLine*> lines)
{
    for (CLine* l : lines)
        l->SetEdPt(CPt2D(l->GetEdPt().x, CReal(0.0) - l->GetEdPt().y));
}

void CBaseColumnShape::SetStarts(std::initializer_list<CLine*> lines, double y)
{
    for (CLine* l : lines)
        l->SetStPt(CPt2D(l->GetStPt().x, y));
}

CBaseColumnShape::SParams CBaseColumnShape::Params(int reading) const
{
    CReal h, b, tf, tw, r, extra;
    End().GetSecParam(reading, h, b, tf, tw, r, extra);
    SParams p;
    p.h = h.toD();
    p.b = b.toD();
    p.tf = tf.toD();
    p.tw = tw.toD();
    return p;
}

// ---- H

void CBaseColumnH::LinkWelds(CWeldFillet& fillet, CWeldButt& w1, CWeldButt& w2, ILinkBan* /*plate*/, int weldType)
{
    LinkIWelds(fillet, w1, w2, weldType);
}

void CBaseColumnH::SwitchWelds(int weldType, CWeldFillet& /*fillet*/, CWeldButt& w1, CWeldButt& w2)
{
    // The flange butt welds stand only where the flanges are butt welded.
    w1.SetExist(weldType != 0 ? 1 : 0);
    w2.SetExist(weldType != 0 ? 1 : 0);
}

void CBaseColumnH::LayOutRodsAfter(CAnchorRodGroup& group, const CLinkBanSolo& plate)
{
    const double d = group.Getd().toD(), Ly = plate.GetLy().toD();
    const double a = 10.0 * std::trunc(0.3 * d + 0.99), b = 10.0 * std::trunc(0.05 * Ly + 0.99);
    group.SetRowNum(2);
    group.SetColNum(1);
    group.SetRowDist(RodSpacing(Ly - (a > b ? a : b), d));
    group.SetColDist(0.0);
}

// ---- box

void CBaseColumnBox::LinkWelds(CWeldFillet& fillet, CWeldButt& w1, CWeldButt& w2, ILinkBan* plate, int weldType)
{
    LinkIWelds(fillet, w1, w2, weldType);
    LinkExtraWelds(m_ButtWeld3, m_ButtWeld4, &m_End.LinkBan2(), &m_End.LinkBan2(), plate, weldType);
}

void CBaseColumnBox::SwitchWelds(int weldType, CWeldFillet& fillet, CWeldButt& w1, CWeldButt& w2)
{
    const int butt = weldType != 0 ? 1 : 0;
    for (CWeldButt* w : {&w1, &w2, &m_ButtWeld3, &m_ButtWeld4})
        w->SetExist(butt);
    fillet.SetExist(1 - butt);
}

void CBaseColumnBox::LayOutRodsBefore(CAnchorRodGroup& group)
{
    const double H = m_End.Get(SEC_H).toD(), B1 = m_End.Get(SEC_B1).toD();
    group.SetRowNum(2);
    group.SetColNum(H > 1.5 * B1 ? 1 : 2);
}

// ---- cross

void CBaseColumnCross::SetDefaultTParts()
{
    CPtr<CSecBase> iPart, tPart;
    if (LinkSecCrossParts(m_End.GetSec(), iPart, tPart)) {
        tPart->Set(SEC_H, 200.0);
        tPart->Set(SEC_B, 140.0);
        tPart->Set(SEC_TW, 10.0);
        tPart->Set(SEC_TF, 14.0);
    }
    m_End.LinkBan4().SetT(14.0);
    m_End.LinkBan5().SetT(10.0);
    m_End.LinkBan6().SetT(10.0);
    m_End.LinkBan7().SetT(14.0);
}

void CBaseColumnCross::LinkWelds(CWeldFillet& fillet, CWeldButt& w1, CWeldButt& w2, ILinkBan* plate, int weldType)
{
    LinkMainWelds(fillet, w1, w2, &m_End.LinkBan1(), &m_End.LinkBan3(), weldType);
    // Each T flange's weld joins that flange to the base plate.
    LinkExtraWelds(m_ButtWeld3, m_ButtWeld4, &m_End.LinkBan4(), &m_End.LinkBan7(), plate, weldType);
}

ILinkBan* CBaseColumnCross::Web()
{
    ILinkBan* thinnest = &m_End.LinkBan2();
    for (ILinkBan* w : {static_cast<ILinkBan*>(&m_End.LinkBan5()), static_cast<ILinkBan*>(&m_End.LinkBan6())})
        if (w->GetT() < thinnest->GetT())
            thinnest = w;
    return thinnest;
}

void CBaseColumnCross::TurnUp(double limit)
{
    if (m_End.Line().GetEdPt().y.toD() < limit)
        MirrorEnds({&m_End.Line(), &m_End.Line1(), &m_End.Line2(), &m_End.Line3(), &m_End.Line4(), &m_End.Line5(),
                    &m_End.Line6(), &m_End.Line7(), &m_End.Line8()});
}

void CBaseColumnCross::SetPartStarts(double y)
{
    SetStarts({&m_End.Line1(), &m_End.Line2(), &m_End.Line3(), &m_End.Line4(), &m_End.Line5(), &m_End.Line6(),
               &m_End.Line7(), &m_End.Line8()},
              y);
}

void CBaseColumnCross::SwitchWelds(int weldType, CWeldFillet& fillet, CWeldButt& w1, CWeldButt& w2)
{
    const int butt = weldType != 0 ? 1 : 0;
    for (CWeldButt* w : {&w1, &w2, &m_ButtWeld3, &m_ButtWeld4})
        w->SetExist(butt);
    fillet.SetExist(1);
}

void CBaseColumnCross::InterSecButt(CWeldButt& w1, CWeldButt& w2)
{
    // The cross lays its four welds together.
    m_End.InterSecButt(w1, w2, m_ButtWeld3, m_ButtWeld4);
}

void CBaseColumnCross::LayOutRodsAfter(CAnchorRodGroup& group, const CLinkBanSolo& /*plate*/)
{
    const SParams t = Params(0), i = Params(1);
    const double d = group.Getd().toD(), d0 = group.AnchorRod().Getdo().toD();
    group.SetRowNum(2);
    group.SetColNum(2);
    group.SetRowDist(RodSpacing(10.0 * std::trunc(0.1 * i.h - 0.2 * i.tf - 0.3 * d0 - 4.998), d));
    group.SetColDist(RodSpacing(10.0 * std::trunc(0.1 * t.h - 0.2 * t.tf - 0.3 * d0 - 4.998), d));
}
