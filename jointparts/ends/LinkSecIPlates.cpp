// The plates a joint places next to an I member end: web plates, cover
// plates, ribs, each outline computed from this member's outline lines and,
// where the plate sits between two members, from the other member; and the
// heights available for plates on the web.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "LinkSecI.h"

namespace {

// The horizontal line through a point.
CLine Horizontal(const CPt2D& p)
{
    return CLine(p, CPt2D(p.x + 1.0, p.y));
}
CLine Horizontal(const CReal& y)
{
    return CLine(0.0, y, 1.0, y);
}
// The vertical line at x.
CLine Vertical(const CReal& x)
{
    return CLine(x, 0.0, x, 1.0);
}

// 5 times the integer part of v.
double Fives(double v)
{
    return 5.0 * std::trunc(v);
}

// Clears the plate and adds the points, each scaled by (sx, sy).
void SetPoints(CLinkBan& plate, std::initializer_list<CPt2D> pts, double sx = 1.0, double sy = 1.0)
{
    plate.ClearPt();
    for (const CPt2D& p : pts)
        plate.AddPt(CPt2D(p.x * sx, p.y * sy));
}

// Moves the start of the line along it onto the vertical at x.
void StartAtX(CLine& l, const CReal& x)
{
    l.SetStPt(LinkSecCross(l, Vertical(x)));
}

double Sign(bool plus)
{
    return plus ? 1.0 : -1.0;
}

} // namespace

CPt2D CLinkSecI::InterSecWebBan(CLinkBan& plate, const CReal& h, const CReal& b, const CReal& ct, const CReal& cb,
                                const CReal& e)
{
    const bool plus = RunsTowardsPlusX();
    // Heights are taken on the member's own side, positive to the left of
    // its axis (upwards towards +x, downwards towards -x), where flange 1
    // (Line4) lies at the positive edge: ct clears flange 1, cb flange 2.
    const double s = Sign(plus);
    const CLine F(m_Line2.GetStPt(), m_Line3.GetStPt());
    const CLine K = F.Parallel(-e);
    const CReal d = cb > ct ? cb : ct;
    const CLine q = m_Line2.Parallel(d), t = m_Line3.Parallel(-d);
    const CPt2D c1 = LinkSecCross(K, q), c2 = LinkSecCross(K, t);
    const CPt2D& base = plus ? (c1.x > c2.x ? c1 : c2) : (c1.x < c2.x ? c1 : c2);
    const CLine V = Vertical(plus ? base.x + b : base.x - b);
    const CPt2D p1 = LinkSecCross(q, V), p2 = LinkSecCross(t, V);
    double ys[4] = {c1.y.toD(), c2.y.toD(), p1.y.toD(), p2.y.toD()};
    std::sort(ys, ys + 4);
    const double yc0 = s * (ys[1] + ys[2]) / 2.0;
    // The plate's edge towards flange 1 lies a multiple of 5 from that
    // flange's outer face.
    const double top = s * m_Line4.GetStPt().y.toD(), hh = h.toD() / 2.0;
    const double v = top - yc0 - hh;
    CReal yc = top - Fives(v / 5.0 + 0.499) - hh;
    if (ct != cb) {
        // Moved (rounded up) off the clearance to flange 2, then back
        // (rounded down) off the clearance to flange 1.
        const CReal low = s * LinkSecCross(K, m_Line2.Parallel(cb)).y;
        if (yc - hh < low)
            yc += Fives(0.2 * (low - (yc - hh)).toD() + 0.998);
        const CReal high = s * LinkSecCross(K, m_Line3.Parallel(-ct)).y;
        if (yc + hh > high)
            yc -= Fives(0.2 * (yc + hh - high).toD());
    }
    yc = s * yc;
    const CLine lo = Horizontal(yc - hh), hi = Horizontal(yc + hh);
    if (plus)
        SetPoints(plate, {LinkSecCross(lo, F), LinkSecCross(lo, V), LinkSecCross(hi, V), LinkSecCross(hi, F)});
    else
        SetPoints(plate, {LinkSecCross(hi, F), LinkSecCross(hi, V), LinkSecCross(lo, V), LinkSecCross(lo, F)});
    return CPt2D((c1.x + p1.x) / 2.0, yc);
}

CPt2D CLinkSecI::InterSecWebBanF(CLinkBan& plate, const CLinkSecI& other, const CReal& h, const CReal& b,
                                 const CReal& c1, const CReal& c2)
{
    const double s = Sign(RunsTowardsPlusX());
    const double m = (Get(SEC_H) / 2.0 - Get(SEC_TF1)).toD(), hh = h.toD() / 2.0;
    const double two = other.Get(SEC_TW).toD() / 2.0;
    const double x1 = (other.Get(SEC_B1) / 2.0 + c1).toD(), x2 = x1 + (c2 + b).toD();
    // The points towards -x are those towards +x turned half round.
    SetPoints(plate, {{two, -m}, {x1, -m}, {x1, -hh}, {x2, -hh}, {x2, hh}, {x1, hh}, {x1, m}, {two, m}}, s, s);
    return CPt2D(s * (x1 + (c2 + b / 2.0).toD()), 0.0);
}

CPt2D CLinkSecI::InterSecWebBan_Xuan(CLinkBan& plate, const CLinkSecI& other, const CReal& h, const CReal& b,
                                     const CReal& c1, const CReal& c2, const CReal& ct, const CReal& cb)
{
    const double s = Sign(RunsTowardsPlusX());
    const double w = (other.IsAxial() ? other.Get(SEC_H) : other.Get(SEC_B1)).toD() / 2.0;
    const double H2 = Get(SEC_H).toD() / 2.0, m = H2 - Get(SEC_TF1).toD(), hh = h.toD() / 2.0;
    const double x1 = w + c1.toD(), x2 = x1 + (c2 + b).toD();
    SetPoints(plate, {{w, -m}, {x1, -m}, {x1, -hh}, {x2, -hh}, {x2, hh}, {x1, hh}, {x1, m}, {w, m}}, s, s);
    double y0 = (H2 - hh) - Fives(0.2 * (H2 - hh) + 0.499);
    const CReal over = y0 + hh - (m - ct.toD());
    if (over > 0.0)
        y0 -= Fives(0.2 * over.toD() + 0.998);
    const CReal under = hh - y0 - (H2 - Get(SEC_TF2).toD() - cb.toD());
    if (under > 0.0)
        y0 += Fives(0.2 * under.toD() + 0.998);
    return CPt2D(s * (x1 + (c2 + b / 2.0).toD()), y0);
}

CPt2D CLinkSecI::InterSecWebBanLL(CLinkBan& plate, const CLinkSecI& other, const CReal& h, const CReal& b,
                                  const CReal& c, bool flushBottom)
{
    const double s = Sign(RunsTowardsPlusX());
    const double z = plate.GetInsPt(0).z.toD();
    const double ho = other.Get(SEC_H).toD(), tf1o = other.Get(SEC_TF1).toD();
    const double yt = ho / 2.0 - tf1o - z;
    const double yb = flushBottom ? ho / 2.0 + Get(SEC_TF2).toD() - Get(SEC_H).toD() - z : -ho / 2.0 + tf1o - z;
    const double xa = (other.Get(SEC_B1) / 2.0 - c).toD(), xb = (other.Get(SEC_B1) / 2.0 + b).toD();
    const double two = other.Get(SEC_TW).toD() / 2.0, hh = h.toD() / 2.0;
    SetPoints(plate, {{xa, -hh}, {xb, -hh}, {xb, hh}, {xa, hh}, {xa, yt}, {two, yt}, {two, yb}, {xa, yb}}, s);
    return CPt2D(s * (other.Get(SEC_B1).toD() / 2.0 + two + b.toD()) / 2.0, (ho - Get(SEC_H).toD()) / 2.0);
}

CPt2D CLinkSecI::InterSecWebBanLL(CLinkBan& plate, const CLinkSecI& other, const CReal& h, const CReal& b,
                                  const CReal& c1, const CReal& c2)
{
    const double s = Sign(RunsTowardsPlusX());
    const double u = (c1 + c2 + b / 2.0).toD();
    const double v = (other.Get(SEC_B1) / 2.0 - other.Get(SEC_TW) / 2.0 + c1 + b / 2.0).toD();
    const double H = Get(SEC_H).toD(), ho = other.Get(SEC_H).toD(), tf1o = other.Get(SEC_TF1).toD();
    const double hh = h.toD() / 2.0, hb = b.toD() / 2.0;
    const double top = H / 2.0 - tf1o, bottom = -ho + H / 2.0 + tf1o;
    SetPoints(plate, {{-u, -hh}, {hb, -hh}, {hb, hh}, {-u, hh}, {-u, top}, {-v, top}, {-v, bottom}, {-u, bottom}}, s);
    return CPt2D(s * (other.Get(SEC_B1) / 2.0 + c1 + b / 2.0).toD(), 0.0);
}

void CLinkSecI::InterSecCorverBan(CLinkBan& plate, const CLinkSecI& other, int mode)
{
    const bool plus = other.RunsTowardsPlusX();
    CLine A = plus ? other.m_Line3 : other.m_Line2;
    CLine B = plus ? other.m_Line4 : other.m_Line1;
    if (mode != 1) {
        A = Horizontal(A.GetStPt());
        B = Horizontal(B.GetStPt());
    }
    for (CLine* l : {&m_Line1, &m_Line2, &m_Line3, &m_Line4})
        l->SetStPt(LinkSecCross(*l, A));
    SetPoints(plate, {m_Line1.GetStPt(), m_Line4.GetStPt(), LinkSecCross(m_Line4, B), LinkSecCross(m_Line1, B)});
}

namespace {

// A plate set from the other member's flange and steel, the thickness of
// which lowers this member's four starts, and the other's flange lines
// trimmed to the plate's edge at x.
struct CoverPlate {
    static void Finish(CLinkBan& plate, CLine* const mine[4], CLine* const trim[2], const CReal& t0,
                       const CPtr<CMatSteel>& steel, const CReal& x)
    {
        plate.SetSBan(t0, steel);
        const CReal t = plate.GetT();
        for (int i = 0; i < 4; ++i)
            mine[i]->SetStPt(CPt2D(mine[i]->GetStPt().x, mine[i]->GetStPt().y - t));
        plate.GetInsPt(0).z = mine[0]->GetStPt().y + t / 2.0;
        for (int i = 0; i < 2; ++i)
            StartAtX(*trim[i], x);
    }
};

} // namespace

void CLinkSecI::InterSecCorverBanF(CLinkBan& plate, CLinkSecI& other, const CReal& g)
{
    const bool plus = other.RunsTowardsPlusX();
    const double s = Sign(plus);
    const double hx = Get(SEC_B1).toD() / 2.0, hy = Get(SEC_H).toD() / 2.0, ho = other.Get(SEC_B1).toD() / 2.0;
    const double xg = hx + g.toD();
    SetPoints(plate, {{-hx, -hy}, {hx, -hy}, {xg, -ho}, {xg, ho}, {hx, hy}, {-hx, hy}}, s, s);
    CLine* const mine[4] = {&m_Line1, &m_Line2, &m_Line3, &m_Line4};
    CLine* const trim[2] = {plus ? &other.m_Line3 : &other.m_Line1, plus ? &other.m_Line4 : &other.m_Line2};
    CoverPlate::Finish(plate, mine, trim, other.Get(SEC_TF1), other.GetSteel(), s * xg);
}

void CLinkSecI::InterSecCorverBan_Xuan(CLinkBan& plate, CLinkSecI& other, const CReal& g)
{
    const bool plus = other.RunsTowardsPlusX();
    const double s = Sign(plus);
    const double hx = (IsAxial() ? Get(SEC_H) : Get(SEC_B1)).toD() / 2.0;
    const double hy = (IsAxial() ? Get(SEC_B1) : Get(SEC_H)).toD() / 2.0;
    const double ho = other.Get(SEC_B1).toD() / 2.0, xg = hx + g.toD();
    SetPoints(plate, {{-hx, -hy}, {hx, -hy}, {xg, -ho}, {xg, ho}, {hx, hy}, {-hx, hy}}, s, s);
    CLine* const mine[4] = {&m_Line1, &m_Line2, &m_Line3, &m_Line4};
    CLine* const trim[2] = {plus ? &other.m_Line3 : &other.m_Line1, plus ? &other.m_Line4 : &other.m_Line2};
    CoverPlate::Finish(plate, mine, trim, other.Get(SEC_TF1), other.GetSteel(), s * xg);
}

void CLinkSecI::InterSecRibBan(CLinkBan& plate, const CLinkSecI& other) const
{
    const bool plus = other.RunsTowardsPlusX();
    const CLine& A = plus ? other.m_Line2 : other.m_Line3;
    const CLine& B = plus ? other.m_Line1 : other.m_Line4;
    const CLine& F = plus ? m_Line4 : m_Line1;
    const CLine& r = plus ? m_Line3 : m_Line2;
    const CLine& t = plus ? m_Line2 : m_Line3;
    const CLine hA = Horizontal(LinkSecCross(F, A)), hB = Horizontal(LinkSecCross(F, B));
    SetPoints(plate, {LinkSecCross(hA, r), LinkSecCross(hA, t), LinkSecCross(hB, t), LinkSecCross(hB, r)});
}

void CLinkSecI::InterSecRibBan(CLinkBan& plate, const CReal& a, const CReal& /*spare*/, const CReal& c,
                               const CReal& d) const
{
    const double w = (((Get(SEC_B1) - Get(SEC_TW)) / 2.0 - a) / 2.0).toD();
    const double hh = GetMaxH(c, d).toD() / 2.0;
    SetPoints(plate, {{-w, -hh}, {w, -hh}, {w, hh}, {-w, hh}});
}

void CLinkSecI::InterSecRibBanF(CLinkBan& plate, const CLinkSecI& other) const
{
    const bool plus = other.RunsTowardsPlusX();
    const double s = Sign(plus);
    const double m = (Get(SEC_H) / 2.0 - Get(SEC_TF1)).toD();
    const double tw = Get(SEC_TW).toD() / 2.0, tip = Get(SEC_B1).toD() / 2.0 - 10.0;
    // Towards +x the rib lies on the web's negative side, 10 short of the
    // flange tips; towards -x the same turned half round.
    SetPoints(plate, {{-tw, -m}, {-tw, m}, {-tip, m}, {-tip, -m}}, s, s);
    const CLine& a = plus ? other.m_Line1 : other.m_Line3;
    const CLine& b = plus ? other.m_Line2 : other.m_Line4;
    plate.GetInsPt(0).z = (a.GetStPt().y + b.GetStPt().y) / 2.0;
    plate.SetSBan(other.Get(SEC_TF1), other.GetSteel());
}

namespace {

// The level of a rib at the other member's flange, its thickness and steel,
// and the other's flange lines trimmed to x by mode: mode 0 trims the far
// flange lines (Line3 and Line4 towards +x), mode 1 the near ones; any
// other mode trims nothing.
void FinishRib(CLinkBan& plate, CLinkSecI& other, const CReal& t, const CPtr<CMatSteel>& steel, const CReal& x,
               int mode)
{
    const bool plus = other.RunsTowardsPlusX();
    const CLine& a = plus ? other.Line1() : other.Line3();
    const CLine& b = plus ? other.Line2() : other.Line4();
    plate.GetInsPt(0).z = (a.GetStPt().y + b.GetStPt().y) / 2.0;
    plate.SetSBan(t, steel);
    if (mode != 0 && mode != 1)
        return;
    const bool upper = (mode == 0) == plus;
    StartAtX(upper ? other.Line3() : other.Line1(), x);
    StartAtX(upper ? other.Line4() : other.Line2(), x);
}

} // namespace

void CLinkSecI::InterSecRibBan1F(CLinkBan& plate, CLinkSecI& other, const CReal& g, int mode) const
{
    const double s = Sign(other.RunsTowardsPlusX());
    const double m = (Get(SEC_H) / 2.0 - Get(SEC_TF1)).toD();
    const double tw = Get(SEC_TW).toD() / 2.0, hb = Get(SEC_B1).toD() / 2.0, ho = other.Get(SEC_B1).toD() / 2.0;
    const double xg = hb + g.toD();
    SetPoints(plate, {{tw, -m}, {hb - 10.0, -m}, {xg, -ho}, {xg, ho}, {hb - 10.0, m}, {tw, m}}, s, s);
    FinishRib(plate, other, other.Get(SEC_TF1), other.GetSteel(), s * xg, mode);
}

void CLinkSecI::InterSecRibBan1_Xuan(CLinkBan& plate, CLinkSecI& other, const CReal& g, int mode) const
{
    const double s = Sign(other.RunsTowardsPlusX());
    const double f = (IsAxial() ? Get(SEC_H) : Get(SEC_B1)).toD() / 2.0;
    const double w = (IsAxial() ? Get(SEC_B1) : Get(SEC_H)).toD() / 2.0;
    const double ho = other.Get(SEC_B1).toD() / 2.0, xg = f + g.toD();
    SetPoints(plate, {{f, -w}, {xg, -ho}, {xg, ho}, {f, w}}, s, s);
    FinishRib(plate, other, other.Get(SEC_TF1), other.GetSteel(), s * xg, mode);
}

CReal CLinkSecI::GetMaxH(const CReal& a, const CReal& b) const
{
    const CLine S = CLine(m_Line2.GetStPt(), m_Line3.GetStPt()).Parallel(-b);
    const CPt2D p1 = LinkSecCross(S, m_Line2.Parallel(a)), p2 = LinkSecCross(S, m_Line3.Parallel(-a));
    return p1.y - p2.y;
}

CReal CLinkSecI::GetLinkBanMaxH(const CReal& a, const CReal& b) const
{
    const CReal tf1 = Get(SEC_TF1);
    const double u = Fives(0.2 * (tf1 + a).toD() + 0.998);
    const CLine p = m_Line2.Parallel(a), q = m_Line3.Parallel(tf1 - u);
    const CLine S(m_Line2.GetStPt(), m_Line3.GetStPt());
    const CLine S2 = S.Parallel(-b);
    const CReal y1 = LinkSecCross(S2, p).y, y2 = LinkSecCross(S2, q).y, y3 = LinkSecCross(S, p).y,
                y4 = LinkSecCross(S, q).y;
    auto lesser = [](const CReal& x, const CReal& y) { return x < y ? x : y; };
    auto greater = [](const CReal& x, const CReal& y) { return x > y ? x : y; };
    const CReal r = y2 < y1 ? lesser(y1, y3) - greater(y2, y4) : lesser(y2, y4) - greater(y1, y3);
    return r > CReal::GetPrecision() ? r : CReal(0.0);
}

CReal CLinkSecI::Getdu(const CLinkBanRect& plate) const
{
    const CReal lx = plate.GetLx() / 2.0, ly = plate.GetLy() / 2.0;
    const CLine edge(plate.GetPt(CPt2D(-lx, ly), 1, 0), plate.GetPt(CPt2D(lx, ly), 1, 0));
    return edge.GetDist(m_Line4.GetStPt(), false);
}

CReal CLinkSecI::Getdd(const CLinkBanRect& plate) const
{
    const CReal lx = plate.GetLx() / 2.0, ly = plate.GetLy() / 2.0;
    const CLine edge(plate.GetPt(CPt2D(-lx, -ly), 1, 0), plate.GetPt(CPt2D(lx, -ly), 1, 0));
    return edge.GetDist(m_Line1.GetStPt(), false);
}
