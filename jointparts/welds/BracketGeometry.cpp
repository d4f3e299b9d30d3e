// The bracket's plates, rib and weld from its parameters and the column,
// the load's arm, and the column stiffeners level with its flanges.
// Coordinates of the joint's drawing plane: x horizontal, y up, the column
// vertical through the origin.
#include <cmath>

#include "Bracket.h"
#include "LinkSecI.h"

namespace {

bool Above(const CReal& y)
{
    return y.toD() > CReal::GetPrecision();
}

CLine Horizontal(const CReal& y)
{
    return CLine(0.0, y, 1000.0, y);
}

CLine Vertical(const CReal& x)
{
    return CLine(x, 0.0, x, 1000.0);
}

} // namespace

const CLinkSecI* CBracket::UpperI() const
{
    return dynamic_cast<const CLinkSecI*>(m_pUpper);
}

const CLinkSecI* CBracket::LowerI() const
{
    return dynamic_cast<const CLinkSecI*>(m_pLower);
}

CLine CBracket::FaceLine(bool upper) const
{
    // The upper member end points up and the lower one down: the +x face is
    // Line1 of the upper and Line4 of the lower.
    const bool plusX = m_Param.GetDirection() == 1;
    if (upper)
        return plusX ? UpperI()->Line1() : UpperI()->Line4();
    return plusX ? LowerI()->Line4() : LowerI()->Line1();
}

CPt2D CBracket::FacePoint(const CReal& y, bool lowerOnly) const
{
    return LinkSecCross(Horizontal(y), FaceLine(!lowerOnly && Above(y)));
}

void CBracket::SetPlateSteels()
{
    const CPtr<CMatSteel> steel(m_Param.GetMat());
    m_FlangeTop.SetSBan(m_Param.GetB1(), steel);
    m_FlangeBottom.SetSBan(m_Param.GetB2(), steel);
    m_Web.SetSBan(m_Param.GetT(), steel);
}

void CBracket::GenerateTopFlange()
{
    const CReal top = m_Param.GetLevelUp();
    const CPt2D T = FacePoint(top), U = FacePoint(top - m_Param.GetTf1());
    const CReal L = m_Param.GetLUp();
    m_FlangeTop.ResizePt(4);
    m_FlangeTop.Pt(0) = U;
    if (m_Param.GetDirection() == 1) {
        m_FlangeTop.Pt(1) = CPt2D(T.x + L, U.y);
        m_FlangeTop.Pt(2) = CPt2D(T.x + L, T.y);
        m_FlangeTop.Pt(3) = T;
    } else {
        m_FlangeTop.Pt(1) = T;
        m_FlangeTop.Pt(2) = CPt2D(T.x - L, T.y);
        m_FlangeTop.Pt(3) = CPt2D(T.x - L, U.y);
    }
}

bool CBracket::CanLayOut() const
{
    const int dir = m_Param.GetDirection();
    return (dir == 1 || dir == -1) && UpperI() && LowerI();
}

void CBracketI::GeneratePlates()
{
    if (CanLayOut()) {
        GenerateTopFlange();
        const int dir = m_Param.GetDirection();
        const double s = dir;
        const CPt2D E = m_FlangeTop.Pt(2);
        const CLine face = FaceLine(false);
        const CReal H = m_Param.GetH(), H1 = m_Param.GetH1(), Tf2 = m_Param.GetTf2();
        const CPt2D top0 = m_FlangeTop.Pt(0), top1 = m_FlangeTop.Pt(1), top3 = m_FlangeTop.Pt(3);
        CLinkBanSec& fb = m_FlangeBottom;
        fb.ResizePt(4);
        m_Web.ResizePt(5);
        if (Above(m_Param.GetLDnCut())) {
            // The lower flange at full depth, stopping short of the tip; the
            // web's lower edge rises to H1 at the tip.
            const CReal yB = E.y - H, xC = E.x - s * m_Param.GetLDnCut();
            fb.Pt(2) = CPt2D(xC, yB + Tf2);
            fb.Pt(0) = LinkSecCross(Horizontal(yB), face);
            if (dir == 1) {
                fb.Pt(1) = CPt2D(xC, yB);
                fb.Pt(3) = LinkSecCross(Horizontal(yB + Tf2), face);
                m_Web.Pt(0) = fb.Pt(3);
                m_Web.Pt(1) = fb.Pt(2);
                m_Web.Pt(2) = CPt2D(top1.x, E.y - H1);
                m_Web.Pt(3) = top1;
                m_Web.Pt(4) = top0;
            } else {
                fb.Pt(3) = CPt2D(xC, yB);
                fb.Pt(1) = LinkSecCross(Horizontal(yB + Tf2), face);
                m_Web.Pt(0) = fb.Pt(1);
                m_Web.Pt(1) = top0;
                m_Web.Pt(2) = top3;
                m_Web.Pt(3) = CPt2D(top3.x, E.y - H1);
                m_Web.Pt(4) = fb.Pt(2);
            }
        } else {
            // The lower flange slopes from depth H at the column to H1 at
            // the tip.
            const CPt2D tip(E.x, E.y - H1);
            const CPt2D C = LinkSecCross(Horizontal(E.y - H), face);
            const CLine S(tip, C);
            const CLine S2 = S.Parallel(dir == 1 ? -Tf2 : Tf2);
            fb.Pt(2) = CPt2D(tip.x, tip.y + Tf2);
            fb.Pt(0) = LinkSecCross(S, face);
            if (dir == 1) {
                fb.Pt(1) = tip;
                fb.Pt(3) = LinkSecCross(S2, face);
                m_Web.Pt(0) = fb.Pt(3);
                m_Web.Pt(1) = fb.Pt(2);
                m_Web.Pt(2) = fb.Pt(2);
                m_Web.Pt(3) = top1;
                m_Web.Pt(4) = top0;
            } else {
                fb.Pt(3) = tip;
                fb.Pt(1) = LinkSecCross(S2, face);
                m_Web.Pt(0) = fb.Pt(1);
                m_Web.Pt(1) = top0;
                m_Web.Pt(2) = top3;
                m_Web.Pt(3) = fb.Pt(2);
                m_Web.Pt(4) = fb.Pt(2);
            }
        }
    }
    SetPlateSteels();
}

void CBracketX::GeneratePlates()
{
    if (CanLayOut()) {
        GenerateTopFlange();
        const CLine face = FaceLine(false);
        const CReal yB = m_Param.GetLevelUp() - m_Param.GetH();
        const CReal yT = yB + m_Param.GetTf2();
        CLinkBanSec& fb = m_FlangeBottom;
        fb.ResizePt(4);
        m_Web.ResizePt(4);
        fb.Pt(0) = LinkSecCross(Horizontal(yB), face);
        if (m_Param.GetDirection() == 1) {
            const CReal xTip = m_FlangeTop.Pt(1).x;
            fb.Pt(3) = LinkSecCross(Horizontal(yT), face);
            fb.Pt(1) = CPt2D(xTip, fb.Pt(0).y);
            fb.Pt(2) = CPt2D(xTip, fb.Pt(3).y);
            m_Web.Pt(0) = fb.Pt(3);
            m_Web.Pt(1) = fb.Pt(2);
            m_Web.Pt(2) = m_FlangeTop.Pt(1);
            m_Web.Pt(3) = m_FlangeTop.Pt(0);
        } else {
            const CReal xTip = m_FlangeTop.Pt(2).x;
            fb.Pt(1) = LinkSecCross(Horizontal(yT), face);
            fb.Pt(2) = CPt2D(xTip, fb.Pt(1).y);
            fb.Pt(3) = CPt2D(xTip, fb.Pt(0).y);
            m_Web.Pt(0) = fb.Pt(1);
            m_Web.Pt(1) = m_FlangeTop.Pt(0);
            m_Web.Pt(2) = m_FlangeTop.Pt(3);
            m_Web.Pt(3) = fb.Pt(2);
        }
    }
    SetPlateSteels();
}

void CBracketI::GenerateRib()
{
    CLinkBanRect& rib = m_Param.GetRib();
    const int dir = m_Param.GetDirection();
    const CReal t = rib.GetT();
    CReal Ly = rib.GetLy();
    if (m_Param.RibHSelfDefine() == 0 && m_FlangeBottom.GetPtNum() == 4) {
        // The clear height between the flanges where the rib stood at the
        // last generation.
        const CPt2D A = m_FlangeTop.Pt(0);
        const CPt2D B = m_FlangeBottom.Pt(dir == 1 ? 3 : 1);
        const CPt2D C = m_FlangeBottom.Pt(2);
        const CReal x = rib.GetInsPt(0).x + t * static_cast<double>(dir) / 2.0;
        const CPt2D P = LinkSecCross(Vertical(x), Horizontal(A.y));
        const CPt2D Q = LinkSecCross(Vertical(x), CLine(B, C));
        Ly = std::fabs((P.y - Q.y).toD());
        rib.SetLy(Ly);
    }
    const CReal T = m_Param.GetT();
    rib.SetLx((m_Param.GetB1() - T) / 2.0 - 10.0);
    const CReal x = dir == 1 ? m_FlangeTop.Pt(3).x + m_Param.GetLN() : m_FlangeTop.Pt(1).x - m_Param.GetLN();
    const CReal z = m_Param.GetLevelUp() - m_Param.GetTf1() - Ly / 2.0;
    const CReal off = (T + t) / 2.0;
    rib.ResizeInsPt(2);
    rib.GetInsPt(0) = CPt3D(x, -off, z);
    rib.GetInsPt(1) = CPt3D(x, off, z);
}

void CBracketX::GenerateRib()
{
    CLinkBanRect& rib = m_Param.GetRib();
    const int dir = m_Param.GetDirection();
    rib.SetLx(m_Param.GetB1() - m_Param.GetT() * 2.0);
    const CReal x = dir == 1 ? m_FlangeTop.Pt(3).x + m_Param.GetLN() : m_FlangeTop.Pt(1).x - m_Param.GetLN();
    rib.ResizeInsPt(1);
    rib.GetInsPt(0) = CPt3D(x, 0.0, m_Param.GetLevelUp() - m_Param.GetTf1() - rib.GetLy() / 2.0);
}

CReal CBracket::FaceDepth() const
{
    return m_FlangeBottom.Pt(0).GetDist(m_FlangeTop.Pt(m_Param.GetDirection() == 1 ? 3 : 1));
}

void CBracket::SetWeldLines(const std::vector<CLine>& lines, const CReal& D)
{
    m_Weld.ClearLine();
    for (const CLine& l : lines)
        m_Weld.AddLine(l);
    m_Weld.ClearInsPt();
    m_Weld.AddInsPt(CPt3D(D / 2.0, 0.0, 0.0));
}

void CBracketI::GenerateWeld()
{
    const bool plusX = m_Param.GetDirection() == 1;
    const CReal D = FaceDepth();
    const CReal t1 = m_FlangeTop.Pt(0).GetDist(m_FlangeTop.Pt(plusX ? 3 : 1));
    const CReal t2 = m_FlangeBottom.Pt(0).GetDist(m_FlangeBottom.Pt(plusX ? 3 : 1));
    const CReal yT = D / 2.0, yU = D / 2.0 - t1, yL = -D / 2.0 + t2, yB = -D / 2.0;
    const CReal b1 = m_Param.GetB1() / 2.0, b2 = m_Param.GetB2() / 2.0, w = m_Param.GetT() / 2.0;
    SetWeldLines({CLine(b1, yT, -b1, yT), CLine(-b1, yU, -w, yU), CLine(b1, yU, w, yU), CLine(-w, yU, -w, yL),
                  CLine(w, yU, w, yL), CLine(-b2, yL, -w, yL), CLine(b2, yL, w, yL), CLine(b2, yB, -b2, yB)},
                 D);
}

void CBracketX::GenerateWeld()
{
    const CReal D = FaceDepth();
    const CReal W = m_Param.GetB1() / 2.0, h = D / 2.0;
    SetWeldLines({CLine(W, h, -W, h), CLine(-W, h, -W, -h), CLine(W, h, W, -h), CLine(-W, -h, W, -h)}, D);
}

CReal CBracket::GetLoadArm() const
{
    if (m_FlangeTop.GetPtNum() < 1 || m_FlangeBottom.GetPtNum() < 4 || m_Param.GetRib().GetInsPtNum() < 1)
        return 0.0;
    const CReal face = (m_FlangeTop.Pt(0).x + m_FlangeBottom.Pt(m_Param.GetDirection() == 1 ? 3 : 1).x) / 2.0;
    return m_Param.GetRib().GetInsPt(0).x - face;
}

// ---------------------------------------------------------------- column stiffeners

void CBracket::InterSecRibBan(CLinkBanSec& s, bool upperFlange) const
{
    const CLinkSecI* low = LowerI();
    const CLinkSecI* width = upperFlange ? UpperI() : low;
    if (!low || !width)
        return;
    const CLinkBanSec& F = upperFlange ? m_FlangeTop : m_FlangeBottom;
    const CReal y1 = F.Pt(m_Param.GetDirection() + 2).y;
    const CReal y2 = F.Pt(0).y;
    s.ResizePt(4);
    const CLine& in2 = low->Line2();
    const CLine& in3 = low->Line3();
    s.Pt(2) = LinkSecCross(Horizontal(y1), Above(y1) ? in2 : in3);
    s.Pt(3) = LinkSecCross(Horizontal(y1), Above(y1) ? in3 : in2);
    s.Pt(0) = LinkSecCross(Horizontal(y2), Above(y2) ? in3 : in2);
    s.Pt(1) = LinkSecCross(Horizontal(y2), Above(y2) ? in2 : in3);
    s.SetSBan((width->Get(SEC_B1) - width->Get(SEC_TW)) / 2.0 - 10.0,
              CPtr<CMatSteel>(low->GetSec() ? low->GetSec()->GetMat() : CPtr<CMat>()));
}

void CBracket::InterSecRibBanInCol(CLinkBanSec& top, CLinkBanSec& bottom)
{
    if (m_FlangeTop.GetPtNum() < 4 || m_FlangeBottom.GetPtNum() < 4)
        return;
    InterSecRibBan(top, true);
    InterSecRibBan(bottom, false);
}

void CBracket::InterSecRibBanMerge(const CLinkBanSec& pL, const CLinkBanSec& pR, CLinkBanSec& s) const
{
    const CLinkSecI* up = UpperI();
    if (!up)
        return;
    const auto face = [&](const CReal& y, bool rightTop) -> const CLine& {
        return Above(y) == rightTop ? up->Line2() : up->Line3();
    };
    s.ResizePt(4);
    const CReal yR = pR.Pt(3).y, yR0 = pR.Pt(0).y, yL = pL.Pt(1).y, yL0 = pL.Pt(0).y;
    s.Pt(2) = LinkSecCross(Horizontal(yR), face(yR, true));
    const CPt2D QR = LinkSecCross(Horizontal(yR0), face(yR0, true));
    s.Pt(3) = LinkSecCross(Horizontal(yL), face(yL, false));
    const CPt2D QL = LinkSecCross(Horizontal(yL0), face(yL0, false));
    const CLine E(s.Pt(3), s.Pt(2));
    const CReal dL = E.GetDist(QL, false), dR = E.GetDist(QR, false);
    const CReal t = dL > dR ? dL : dR;
    const CLine lower = E.Parallel(-t);
    s.Pt(0) = LinkSecCross(lower, up->Line2());
    s.Pt(1) = LinkSecCross(lower, Above(yR) ? up->Line2() : up->Line3());
}

void CBracket::InterSecRibBanInCol(CLinkBanSec& s1, CLinkBanSec& s2, CLinkBanSec& s3, CLinkBanSec& s4, CBracket* other)
{
    if (!other)
        return;
    CBracket* L = GetDirection() == -1 ? this : other;
    CBracket* R = GetDirection() == -1 ? other : this;
    const CLinkBanSec &U = L->m_FlangeTop, &W = L->m_FlangeBottom;
    const CLinkBanSec &V = R->m_FlangeTop, &X = R->m_FlangeBottom;
    for (const CLinkBanSec* p : {&U, &W, &V, &X})
        if (p->GetPtNum() < 4)
            return;
    for (CLinkBanSec* s : {&s1, &s2, &s3, &s4})
        s->SetExist(0);

    // Corners at the column: P1 top and P0 bottom for L's flanges, P3 top
    // and P0 bottom for R's.
    const auto topL = [](const CLinkBanSec& f) { return f.Pt(1).y; };
    const auto topR = [](const CLinkBanSec& f) { return f.Pt(3).y; };
    const auto higher = [&](const CLinkBanSec& F, const CLinkBanSec& G) { return !(topL(F) < topR(G)); };
    const auto gap = [&](const CLinkBanSec& F, const CLinkBanSec& G) {
        return higher(F, G) ? std::fabs((F.Pt(0).y - topR(G)).toD()) : std::fabs((topL(F) - G.Pt(0).y).toD());
    };
    const auto close = [&](const CLinkBanSec& F, const CLinkBanSec& G) { return CReal(gap(F, G)) < 150.0; };
    const auto own = [&](CBracket* b, bool upper, CLinkBanSec& s) {
        b->InterSecRibBan(s, upper);
        s.SetExist(1);
    };
    const auto merged = [&](const CLinkBanSec& F, const CLinkBanSec& G, CLinkBanSec& s) {
        InterSecRibBanMerge(F, G, s);
        s.SetExist(1);
    };
    const auto lowers = [&]() {
        if (close(W, X)) {
            merged(W, X, s4);
        } else {
            own(R, false, s4);
            own(L, false, s2);
        }
    };

    if (close(U, V)) {
        merged(U, V, s3);
        lowers();
        return;
    }
    if (higher(U, V)) {
        own(L, true, s1);
        if (close(W, V)) {
            merged(W, V, s3);
            own(R, false, s4);
            return;
        }
        own(R, true, s3);
        if (higher(W, V)) {
            own(L, false, s2);
            own(R, false, s4);
            return;
        }
        lowers();
        return;
    }
    own(R, true, s3);
    if (higher(U, X)) {
        if (close(U, X)) {
            const double g2 = W.Pt(1).y > topR(X) - 0.001 ? std::fabs((W.Pt(0).y - topR(X)).toD())
                                                          : std::fabs((W.Pt(1).y - X.Pt(0).y).toD());
            if (CReal(gap(U, X)) < CReal(g2)) {
                merged(U, X, s4);
                own(L, false, s2);
            } else {
                merged(W, X, s4);
                own(L, true, s1);
            }
            return;
        }
        own(L, true, s1);
        lowers();
        return;
    }
    if (close(U, X)) {
        merged(U, X, s4);
        own(L, false, s2);
        return;
    }
    own(R, false, s4);
    own(L, true, s1);
    own(L, false, s2);
}
