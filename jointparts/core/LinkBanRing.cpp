// The pipe column's stiffening ring: its outstanding plates' tension and the
// least ring width, and the design of an outstanding plate's width.
#include "LinkBanRing.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Dim.h"
#include "GEnv.h"
#include "GLine.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "LEleSec.h"
#include "Line.h"
#include "Output.h"
#include "SecBase.h"

namespace {

constexpr double kHalfPi = 1.57079632679485;
constexpr double kPi = 3.1415926535897;
// Radius of the fillets where a plate edge meets the ring (outline types 0
// to 2), mm.
constexpr double kFilletR = 15.0;
// 65 degrees: the plate angle beyond which the wider coefficients apply.
constexpr double k65Deg = 1.1344640137962805;

// A counter-clockwise arc between two points of a circle, over less than
// half a turn.
void ShortArc(CGMani& mani, const CPt2D& c, double r, const CPt2D& p, const CPt2D& q)
{
    const double a1 = CLine(c, p).GetAngle().toD();
    const double a2 = CLine(c, q).GetAngle().toD();
    // Picks the order of the end angles that turns less than half a circle. For p at 80 degrees
    // and q at 10 the difference of -70 becomes 290, so the arc is drawn from 10 to 80. The
    // callers can therefore pass the points in either order, which they need because mirroring a
    // quadrant reverses its sense of turning.
    double sweep = a2 - a1;
    while (sweep < 0.0)
        sweep += 2.0 * kPi;
    if (sweep < kPi)
        mani.AddArc(c, r, a1, a2);
    else
        mani.AddArc(c, r, a2, a1);
}

// Scales about the origin, which is also the centre of the ring, so a point stays on its ray from
// the centre.
CPt2D Scale(const CPt2D& p, double k)
{
    return CPt2D(p.x.toD() * k, p.y.toD() * k);
}

} // namespace

CLinkBanRing::CLinkBanRing()
{
    // The types come first because they fill the two lists with one and two plates; the loops
    // below would find nothing to size before that.
    SetType(1);
    SetPerType(2);
    for (RINGXUANBAN& x : m_XBan) {
        x.L = 500.0;
        x.B = 200.0;
    }
    for (RINGXUANBAN& x : m_PerXBan) {
        x.L = 500.0;
        x.B = 200.0;
    }
}

CLinkBanRing::CLinkBanRing(const CLinkBanRing& other) : CLinkBanBase(other)
{
    *this = other;
}

// The one list of the ring's own stored members. Copying, comparing, saving and loading each pass
// a visitor through it, so a member added here joins all four. The order of the calls is the order
// in the stream, and moving a line makes rings already stored unreadable. Member pointers are
// passed instead of values, so that one visitor can work on two rings.
template <class V>
void CLinkBanRing::VisitStored(V& v)
{
    using R = CLinkBanRing;
    v.Value(&R::m_C);
    v.Plates(&R::m_XBan);
    v.Plates(&R::m_PerXBan);
    v.Value(&R::m_nRingBanType);
    v.Value(&R::m_nPerType);
    v.Value(&R::m_nRingType);
    v.Section(&R::m_Sec);
}

namespace {

using RingPlates = std::vector<RINGXUANBAN>;

struct RingCopier {
    CLinkBanRing& to;
    const CLinkBanRing& from;
    template <class T>
    void Value(T CLinkBanRing::*m)
    {
        to.*m = from.*m;
    }
    void Plates(RingPlates CLinkBanRing::*m) { to.*m = from.*m; }
    // The section goes through LEleCopySec, where Value would only assign the pointer.
    void Section(CPtr<CSecBase> CLinkBanRing::*m) { to.*m = LEleCopySec(from.*m); }
};

struct RingComparer {
    const CLinkBanRing& a;
    const CLinkBanRing& b;
    bool equal = true;
    template <class T>
    void Value(T CLinkBanRing::*m)
    {
        // Once a difference is found, the && skips the remaining comparisons and equal stays
        // false.
        equal = equal && a.*m == b.*m;
    }
    void Plates(RingPlates CLinkBanRing::*m) { equal = equal && a.*m == b.*m; }
    void Section(CPtr<CSecBase> CLinkBanRing::*m) { equal = equal && LEleSameSec(a.*m, b.*m); }
};

void SavePlates(CStream& ar, const RingPlates& list)
{
    // The count goes first, so that LoadPlates knows how many records to read.
    ar << static_cast<int32_t>(list.size());
    for (const RINGXUANBAN& x : list)
        ar << x.Side << x.L << x.B;
}

void LoadPlates(CStream& ar, RingPlates& list)
{
    int32_t n = 0;
    ar >> n;
    // Keeps the present plates; otherwise the count of zero would empty the list.
    if (!ar.IsAttached())
        return;
    // A record takes 20 bytes, so a count of 3 needs at least 60 bytes still in the stream.
    // Testing before the resize keeps a damaged count from asking for a huge list, and widening n
    // first keeps the product from overflowing.
    if (n < 0 || static_cast<uint64_t>(n) * 20 > ar.GetRemaining())
        CStream::ThrowReadError();
    list.resize(static_cast<size_t>(n));
    for (RINGXUANBAN& x : list)
        ar >> x.Side >> x.L >> x.B;
}

struct RingWriter {
    const CLinkBanRing& ring;
    CStream& ar;
    template <class T>
    void Value(T CLinkBanRing::*m)
    {
        ar << ring.*m;
    }
    void Plates(RingPlates CLinkBanRing::*m) { SavePlates(ar, ring.*m); }
    void Section(CPtr<CSecBase> CLinkBanRing::*m) { LEleSaveSec(ar, ring.*m); }
};

struct RingReader {
    CLinkBanRing& ring;
    CStream& ar;
    template <class T>
    void Value(T CLinkBanRing::*m)
    {
        ar >> ring.*m;
    }
    void Plates(RingPlates CLinkBanRing::*m) { LoadPlates(ar, ring.*m); }
    void Section(CPtr<CSecBase> CLinkBanRing::*m)
    {
        // Without an attached stream the ring keeps the section it has.
        if (ar.IsAttached())
            ring.*m = LEleLoadSec(ar);
    }
};

} // namespace

CLinkBanRing& CLinkBanRing::operator=(const CLinkBanRing& other)
{
    if (this == &other)
        return *this;
    CLinkBanBase::operator=(other);
    RingCopier copier{*this, other};
    VisitStored(copier);
    return *this;
}

CLinkBanRing::~CLinkBanRing() = default;

CString CLinkBanRing::GetDesc() const
{
    // A ring without a plate on the u axis is described with the values of a default record, as
    // front() must not be called on an empty list.
    const RINGXUANBAN x = m_XBan.empty() ? RINGXUANBAN() : m_XBan.front();
    return CString::Formatted("%d*%d*%d", static_cast<int>(m_C.toD()), static_cast<int>(x.B.toD()),
                              static_cast<int>(x.L.toD()));
}

void CLinkBanRing::Save(CStream& ar)
{
    // Tested before the first write, so a ring without a section leaves no partial record behind.
    if (!m_Sec)
        CStream::ThrowWriteError();
    SaveCommon(ar);
    RingWriter writer{*this, ar};
    VisitStored(writer);
}

void CLinkBanRing::Load(CStream& ar)
{
    LoadCommon(ar);
    RingReader reader{*this, ar};
    VisitStored(reader);
}

bool CLinkBanRing::operator==(const CLinkBanRing& other) const
{
    if (!CLinkBanBase::operator==(other))
        return false;
    RingComparer comparer{*this, other};
    VisitStored(comparer);
    return comparer.equal;
}

CReal CLinkBanRing::GetD() const
{
    return m_Sec ? m_Sec->Get(SEC_D) : CReal(0.0);
}

CReal CLinkBanRing::GetSecF() const
{
    return m_Sec ? m_Sec->GetF() : CReal(0.0);
}

CReal CLinkBanRing::GetR1() const
{
    return GetD() / 2.0;
}

float CLinkBanRing::StubWidthLimit(double C, double D, double B1)
{
    // The larger of two limits: C = 100, D = 400 and B1 = 200 give 140 + 280 = 420 against 300, so
    // 420. The result is narrowed to float because AutoDesignB compares it with a width narrowed
    // in the same way.
    return static_cast<float>(std::max(1.4 * C + 0.7 * D, B1 + 100.0));
}

CRuleTable CLinkBanRing::StubWidthRules(double D, double B1) const
{
    // The outer diameter of the ring is D + 2C, which is no less than 1.4C + 0.7D, so the stub
    // limit decides only through B1 + 100. With C = 100 and D = 400 the diameter is 600; B1 = 200
    // leaves 600 as the limit, while B1 = 600 raises it to 700.
    const double widest =
        std::max(static_cast<double>(StubWidthLimit(static_cast<float>(m_C.toD()), D, B1)), 2.0 * GetR2().toD());
    constexpr double kReal = SInputRule::kRealTolerance;
    return CRuleTable({{IN_B, ERefuse::Above, widest, "悬伸宽度太大了！", kReal},
                       {IN_UPPER_B, ERefuse::Above, widest, "上侧悬伸宽度太大了！", kReal},
                       {IN_LOWER_B, ERefuse::Above, widest, "下侧悬伸宽度太大了！", kReal}});
}

CReal CLinkBanRing::GetR2() const
{
    // The ring's outer radius: the column's radius plus the ring width, so 300 for D = 400 and C =
    // 100. Without a section GetD gives zero and only C remains.
    return GetD() / 2.0 + m_C;
}

void CLinkBanRing::SetSec(const CPtr<CSecBase>& sec)
{
    m_Sec = LEleCopySec(sec);
}

CString CLinkBanRing::GetMatDesc() const
{
    return m_Sec ? m_Sec->GetMatDesc() : CString();
}

void CLinkBanRing::SetSides(std::vector<RINGXUANBAN>& list, int type)
{
    // Changing the type drops the old plates with their lengths and widths; the new records start
    // from their defaults, so sizes have to be set after the type.
    list.clear();
    if (type == 0)
        return;
    // The size of the type is also the number of plates: 1 and -1 give one plate, 2 gives one on
    // each side with the positive side first. SideRecord and InputValue rely on that order.
    list.resize(static_cast<size_t>(std::abs(type)));
    if (type == 2) {
        list[0].Side = 1;
        list[1].Side = -1;
    } else {
        list[0].Side = type;
    }
}

void CLinkBanRing::SetType(int type)
{
    m_nRingBanType = type;
    SetSides(m_XBan, type);
}

void CLinkBanRing::SetPerType(int type)
{
    m_nPerType = type;
    SetSides(m_PerXBan, type);
}

// The table is built once and shared by every ring, so it holds only limits that do not depend on
// the ring. The upper limit of the widths does depend on it and comes from StubWidthRules. The
// limits themselves pass: 0.01 and 1000 are both accepted for C.
const CRuleTable& CLinkBanRing::Rules()
{
    // Typed values are kept in single precision and compared exactly.
    static const CRuleTable rules({
        {IN_C, ERefuse::Below, 0.01, "环宽不得小于或者等于零！", 0.0},
        {IN_C, ERefuse::Above, 1000.0, "环宽太大了！", 0.0},
        {IN_L, ERefuse::Below, 0.01, "悬伸长度不得小于或者等于零！", 0.0},
        {IN_L, ERefuse::Above, 10000.0, "悬伸长度太大了！", 0.0},
        {IN_B, ERefuse::Below, 0.01, "悬伸宽度不得小于或者等于零！", 0.0},
        {IN_UPPER_L, ERefuse::Below, 0.01, "上侧悬伸长度不得小于或者等于零！", 0.0},
        {IN_UPPER_L, ERefuse::Above, 10000.0, "上侧悬伸长度太大了！", 0.0},
        {IN_UPPER_B, ERefuse::Below, 0.01, "上侧悬伸宽度不得小于或者等于零！", 0.0},
        {IN_LOWER_L, ERefuse::Below, 0.01, "下侧悬伸长度不得小于或者等于零！", 0.0},
        {IN_LOWER_L, ERefuse::Above, 10000.0, "下侧悬伸长度太大了！", 0.0},
        {IN_LOWER_B, ERefuse::Below, 0.01, "下侧悬伸宽度不得小于或者等于零！", 0.0},
    });
    return rules;
}

bool CLinkBanRing::InputValue(int32_t field, double& value) const
{
    // The upper beam's stub comes first in the side list, the lower one
    // after it when both are there.
    const bool upper = m_nPerType == 1 || m_nPerType == 2, lower = m_nPerType == -1 || m_nPerType == 2;
    // With type -1 the lower plate is alone in the list and has index 0; with type 2 it follows
    // the upper one at index 1.
    const size_t lowerAt = m_nPerType == 2 ? 1 : 0;
    const auto stub = [&value](const std::vector<RINGXUANBAN>& list, size_t i, bool length) {
        // The type and the list are separate members, so a list shorter than its type says answers
        // false instead of being read past its end.
        if (i >= list.size())
            return false;
        value = (length ? list[i].L : list[i].B).toD();
        return true;
    };
    switch (field) {
    case IN_C: value = m_C.toD(); return true;
    case IN_L: return stub(m_XBan, 0, true);
    case IN_B: return stub(m_XBan, 0, false);
    case IN_UPPER_L: return upper && stub(m_PerXBan, 0, true);
    case IN_UPPER_B: return upper && stub(m_PerXBan, 0, false);
    case IN_LOWER_L: return lower && stub(m_PerXBan, lowerAt, true);
    case IN_LOWER_B: return lower && stub(m_PerXBan, lowerAt, false);
    default: return false;
    }
}

// Side is 1 or -1 and type is one of the plate types: 2 has both sides, 1 and -1 only their own,
// and 0 none.
bool CLinkBanRing::BeamExist(int side, int type)
{
    if (type == 2)
        return true;
    if (type == 1)
        return side == 1;
    if (type == -1)
        return side == -1;
    return false;
}

const RINGXUANBAN* CLinkBanRing::SideRecord(const std::vector<RINGXUANBAN>& list, int side, int type)
{
    // Does not test whether the side has a plate: type 1 asked for side -1 still gives record 0.
    // Callers that need a plate on that very side ask BeamExist first.
    const size_t i = side == -1 && type == 2 ? 1 : 0;
    return i < list.size() ? &list[i] : nullptr;
}

CPt2D CLinkBanRing::GetXuanPt(int i, int s) const
{
    const RINGXUANBAN& x = m_XBan[static_cast<size_t>(i)];
    const double k = x.Side, D = GetD().toD();
    // A corner of the plate's free end, with s = 1 or -1 choosing which. L counts from the
    // column's face: D = 400, L = 500 and B = 200 put s = 1 at (700, 100). Side -1 turns the point
    // by half a circle to (-700, -100), so s does not name the same edge on both sides. The index
    // must be valid.
    return CPt2D(k * (D / 2.0 + x.L.toD()), k * s * x.B.toD() / 2.0);
}

CPt2D CLinkBanRing::GetPerXuanPt(int i, int s) const
{
    const RINGXUANBAN& x = m_PerXBan[static_cast<size_t>(i)];
    const double k = x.Side, D = GetD().toD();
    // The same for the plates on the v axis, with the length along v and the half width along u.
    return CPt2D(k * s * x.B.toD() / 2.0, k * (D / 2.0 + x.L.toD()));
}

void CLinkBanRing::DrawQuadrant(CGraph& graph, int su, int sv) const
{
    CGMani& mani = *graph.GetMani();
    const double R = GetR2().toD(), D = GetD().toD();
    const CPt2D O(0.0, 0.0);
    // A null record means that this half axis has no plate, and the branches below test it. The
    // widths and ends set to zero for that case are only placeholders.
    const RINGXUANBAN* xu = BeamExist(su, m_nRingBanType) ? SideRecord(m_XBan, su, m_nRingBanType) : nullptr;
    const RINGXUANBAN* xv = BeamExist(sv, m_nPerType) ? SideRecord(m_PerXBan, sv, m_nPerType) : nullptr;
    const double Bu = xu ? xu->B.toD() : 0.0;
    const double Bv = xv ? xv->B.toD() : 0.0;
    const double endU = xu ? su * (D / 2.0 + xu->L.toD()) : 0.0;
    const double endV = xv ? sv * (D / 2.0 + xv->L.toD()) : 0.0;
    // The point of the ring at 45 degrees, where the two halves of the quadrant's outline meet in
    // types 0 and 2.
    const CPt2D diag(su * R / std::sqrt(2.0), sv * R / std::sqrt(2.0));
    // The outline reaches a plate edge: the edge runs on to the plate's end.
    auto uEdge = [&](double u) { mani.AddLine(CPt2D(u, sv * Bu / 2.0), CPt2D(endU, sv * Bu / 2.0)); };
    auto vEdge = [&](double v) { mani.AddLine(CPt2D(su * Bv / 2.0, v), CPt2D(su * Bv / 2.0, endV)); };
    // The fillet of radius r where a plate edge meets the ring; returns its
    // touching point on the ring.
    const double r = kFilletR;
    auto uFillet = [&]() {
        // A circle that touches the ring from outside has its centre at R + r, and one that
        // touches the plate edge lies r beyond it; F meets both. With R = 300, r = 15 and Bu = 200
        // it is (293.3, 115). The root needs a plate no wider than the ring's diameter.
        const CPt2D F(su * std::sqrt((R + r) * (R + r) - (Bu / 2.0 + r) * (Bu / 2.0 + r)), sv * (Bu / 2.0 + r));
        const CPt2D edge(F.x, sv * Bu / 2.0);
        // Two touching circles meet on the line through their centres, so the touching point is F
        // shortened from R + r to R.
        const CPt2D touch = Scale(F, R / (R + r));
        ShortArc(mani, F, r, edge, touch);
        uEdge(F.x.toD());
        return touch;
    };
    auto vFillet = [&]() {
        const CPt2D F(su * (Bv / 2.0 + r), sv * std::sqrt((R + r) * (R + r) - (Bv / 2.0 + r) * (Bv / 2.0 + r)));
        const CPt2D edge(su * Bv / 2.0, F.y);
        const CPt2D touch = Scale(F, R / (R + r));
        ShortArc(mani, F, r, edge, touch);
        vEdge(F.y.toD());
        return touch;
    };

    switch (m_nRingType) {
    case 0:
        // uFillet draws the fillet and the plate edge while its result is being passed on, and the
        // ring arc then runs from the touching point to the diagonal. Without a plate the arc
        // crosses the axis from one diagonal to the other.
        if (xu)
            ShortArc(mani, O, R, uFillet(), diag);
        else
            ShortArc(mani, O, R, CPt2D(su * R / std::sqrt(2.0), -R / std::sqrt(2.0)),
                     CPt2D(su * R / std::sqrt(2.0), R / std::sqrt(2.0)));
        if (xv)
            ShortArc(mani, O, R, vFillet(), diag);
        else
            ShortArc(mani, O, R, CPt2D(-R / std::sqrt(2.0), sv * R / std::sqrt(2.0)),
                     CPt2D(R / std::sqrt(2.0), sv * R / std::sqrt(2.0)));
        break;
    case 1:
    case 2:
        if (xu && xv) {
            // Type 1 joins the plates by one line at 45 degrees that touches the ring on the
            // diagonal, so both coordinates add up to √2·R. With R = 300 and Bu = 200 it meets the
            // edge at u = 424.3 - 100 = 324.3.
            if (m_nRingType == 1) {
                const CPt2D pu(su * (std::sqrt(2.0) * R - Bu / 2.0), sv * Bu / 2.0);
                const CPt2D pv(su * Bv / 2.0, sv * (std::sqrt(2.0) * R - Bv / 2.0));
                mani.AddLine(pu, pv);
                uEdge(pu.x.toD());
                vEdge(pv.y.toD());
            } else {
                // Type 2 breaks the line at the diagonal point: each half leaves it at 30 degrees
                // to the plate's axis, hence the factor √3. With R = 300 and Bu = 200, a is 212.1
                // and the edge is met at u = 212.1 + 1.732 × 112.1 = 406.3.
                const double a = R / std::sqrt(2.0);
                const CPt2D pu(su * (a + std::sqrt(3.0) * (a - Bu / 2.0)), sv * Bu / 2.0);
                const CPt2D pv(su * Bv / 2.0, sv * (a + std::sqrt(3.0) * (a - Bv / 2.0)));
                mani.AddLine(pu, diag);
                mani.AddLine(diag, pv);
                uEdge(pu.x.toD());
                vEdge(pv.y.toD());
            }
        } else if (xu) {
            // With a plate on one axis only there is nothing to join, so types 1 and 2 both draw a
            // fillet and then the ring as far as the other axis.
            ShortArc(mani, O, R, uFillet(), CPt2D(0.0, sv * R));
        } else if (xv) {
            ShortArc(mani, O, R, vFillet(), CPt2D(su * R, 0.0));
        } else {
            ShortArc(mani, O, R, CPt2D(su * R, 0.0), CPt2D(0.0, sv * R));
        }
        break;
    case 3: {
        // One fillet tangent to both plate edges and touching the ring.
        const RINGXUANBAN* rec = SideRecord(m_XBan, su, m_nRingBanType);
        const double bu = rec ? rec->B.toD() : 0.0;
        // The fillet needs a width on both axes. A missing plate on v borrows the width from u, so
        // the shape stays symmetric about the diagonal.
        const double bv = xv ? Bv : bu;
        // The positive root of the condition that the centre (bv/2 + rho, bu/2 + rho) lies at R +
        // rho from the ring's centre. With R = 300 and both widths 200 it is (200 + 565.7) / 2 =
        // 382.8; the centre is then (482.8, 482.8), at a distance of 682.8 = 300 + 382.8.
        const double rho = (2.0 * R - bu - bv + std::sqrt(2.0 * bu * bv - 4.0 * R * (bu + bv) + 8.0 * R * R)) / 2.0;
        const CPt2D F(su * (bv / 2.0 + rho), sv * (bu / 2.0 + rho));
        const CPt2D T = Scale(F, R / (rho + R));
        // Both halves end at T, so the outline stays joined when one axis has no plate and the
        // ring's own arc takes the place of the fillet there.
        if (xu) {
            const CPt2D P(F.x, sv * bu / 2.0);
            ShortArc(mani, F, rho, P, T);
            uEdge(P.x.toD());
        } else {
            ShortArc(mani, O, R, CPt2D(su * R, 0.0), T);
        }
        if (xv) {
            const CPt2D Q(su * bv / 2.0, F.y);
            ShortArc(mani, F, rho, T, Q);
            vEdge(Q.y.toD());
        } else {
            ShortArc(mani, O, R, T, CPt2D(0.0, sv * R));
        }
        break;
    }
    default: break;
    }
}

void CLinkBanRing::OutputGraph(const CPtr<CGraph>& graph, int, int view, bool dashed) const
{
    if (!graph || !IsExist() || GetInsPtNum() == 0)
        return;
    CGEnv::Inst().SetBkMode(0);
    CLEleLayer layer(*graph, "Pannel");
    CGMani& mani = *graph->GetMani();
    const double R1 = GetR1().toD(), R2 = GetR2().toD();
    if (GetProjectType(view) == 0) {
        mani.AddCircle(CPt2D(0.0, 0.0), R1);
        // Only the free ends of the plates are drawn here; their long edges come from
        // DrawQuadrant, which knows where the outline reaches them.
        for (int i = 0; i < GetXBanNum(); ++i)
            LEleAddLine(mani, GetXuanPt(i, -1), GetXuanPt(i, 1), dashed);
        for (int i = 0; i < GetPerXBanNum(); ++i)
            mani.AddLine(GetPerXuanPt(i, -1), GetPerXuanPt(i, 1));
        static const int kQuadrants[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
        for (const auto& q : kQuadrants)
            DrawQuadrant(*graph, q[0], q[1]);
    }
    // Short radial ticks on the diagonals from the column to the ring edge.
    const double a1 = 0.707 * R1, a2 = 0.707 * R2;
    mani.AddLine(CPt2D(a1, a1), CPt2D(a2, a2));
    mani.AddLine(CPt2D(a1, -a1), CPt2D(a2, -a2));
    mani.AddLine(CPt2D(-a1, a1), CPt2D(-a2, a2));
    mani.AddLine(CPt2D(-a1, -a1), CPt2D(-a2, -a2));
}

void CLinkBanRing::GenDim(const CPtr<CGraph>& graph, int, int, bool acrossOnly) const
{
    if (!graph)
        return;
    const double h = LEleTextHeight(*graph).toD();
    const double d = 6.0 * h;
    CLEleLayer layer(*graph, "Dim");
    CGMani& mani = *graph->GetMani();
    const double R1 = GetR1().toD(), R2 = GetR2().toD();
    // Measures the ring width C on the negative u axis, from the outer radius to the column's
    // face.
    mani.Add(CDim(CPt2D(-R2, h), CPt2D(-R1, h), CPt2D((-R1 - R2) / 2.0, 0.0), CString()));
    if (!acrossOnly) {
        for (int i = 0; i < GetXBanNum(); ++i) {
            const CPt2D a = GetXuanPt(i, 1), b = GetXuanPt(i, -1);
            // The side's sign moves the dimension line outward, past the free end of its own
            // plate.
            const double k = m_XBan[static_cast<size_t>(i)].Side;
            mani.Add(CDim(a, b, CPt2D(a.x.toD() + k * d, (a.y.toD() + b.y.toD()) / 2.0), CString()));
        }
    }
    for (int i = 0; i < GetPerXBanNum(); ++i) {
        const CPt2D a = GetPerXuanPt(i, 1), b = GetPerXuanPt(i, -1);
        const double k = m_PerXBan[static_cast<size_t>(i)].Side;
        mani.Add(CDim(a, b, CPt2D((a.x.toD() + b.x.toD()) / 2.0, a.y.toD() + k * d), CString()));
    }
}

// ---------------------------------------------------------------- checks

bool CLinkBanRing::StressRow(const CReal& N, double A, const SStressLines& lines)
{
    // Has to come before AddRatioRow, so that the row added belongs to this check.
    ClearResult();
    const double f = GetSecF().toD();
    const double sigma = A > 0.0 ? std::fabs(N.toD()) / A : 0.0;
    // Without an area the stress is set to 0, which would read as a plate at rest; kLEleNoRatio
    // marks that there is no ratio. Otherwise N = 300000 on 2000 mm² gives 150 N/mm² against f.
    const double ratio = A > 0.0 ? LEleRatio(sigma, f) : kLEleNoRatio;
    const bool passed = AddRatioRow("抗拉应力比", ratio, "%.2f");
    // The text is written only when there is an output; the row and the returned verdict do not
    // depend on it.
    if (COutput* out = GetOutput()) {
        if (lines.carrier)
            *out << tab << lines.carrier << endl;
        *out << tab << lines.force << "N=" << N * 0.001 << " kN" << endl;
        *out << tab << "材料类型为：" << GetMatDesc() << endl;
        *out << tab << "抗拉压强度设计值：f=" << f << "N/mm" << super("^2") << endl;
        lines.section(*out, A);
        *out << tab << lines.stress << "σ=|N|/A=" << std::fabs(N.toD()) << "/" << A << "=" << sigma << "N/mm"
             << super("^2") << endl;
        *out << tab << sigma << (passed ? " <= " : " > ") << f;
        WriteVerdict(passed);
        *out << endl;
    }
    return passed;
}

bool CLinkBanRing::CheckB(const CReal& N, int i)
{
    const double B = m_XBan[static_cast<size_t>(i)].B.toD();
    const double t = GetT().toD();
    // The first entry is null because CheckB has no carrier sentence. The section's text is a
    // callback, so that StressRow can place it between the strength and the stress.
    return StressRow(N, B * t, {nullptr, "拉力：", "受拉应力：", [&](COutput& out, double A) {
                                    out << tab << "截面最小宽度：B=" << B << "mm" << endl;
                                    out << tab << "截面厚度：t=" << t << "mm" << endl;
                                    out << tab << "受力面积：A=B*t=" << B << "×" << t << "=" << A << "mm" << super("^2")
                                        << endl;
                                }});
}

bool CLinkBanRing::CheckB_NoExport(const CReal& N, int i) const
{
    // The stress of CheckB without rows or text, for trying widths. A zero width or thickness
    // makes the quotient infinite, or not a number when N is zero too, and the finite test turns
    // both into a refusal.
    const double stress = std::fabs(N.toD()) / m_XBan[static_cast<size_t>(i)].B.toD() / GetT().toD();
    return std::isfinite(stress) && CReal(stress) <= GetSecF();
}

bool CLinkBanRing::CheckSides(const CReal& N)
{
    const double C = m_C.toD(), t = GetT().toD();
    // The force is shared by the ring's two sections beside the column, each C wide: C = 100 and t
    // = 10 give A = 2000 mm².
    return StressRow(N, 2.0 * C * t,
                     {"梁翼缘直接与加劲环相连，翼缘力由柱两侧的环板截面承担", "拉力或压力：", "正应力：",
                      [&](COutput& out, double A) {
                          out << tab << "环宽：C=" << C << "mm，环板厚度：t=" << t << "mm" << endl;
                          out << tab << "受力面积：A=2×C×t=2×" << C << "×" << t << "=" << A << "mm" << super("^2")
                              << endl;
                      }});
}

bool CLinkBanRing::SidesCarry(const CReal& N) const
{
    // The same stress as CheckSides, with no rows added. C or t at zero fails the finite test
    // below.
    const double stress = std::fabs(N.toD()) / (2.0 * m_C.toD() * GetT().toD());
    return std::isfinite(stress) && CReal(stress) <= GetSecF();
}

bool CLinkBanRing::CheckC()
{
    ClearResult();
    const CReal cmin = GetCMin();
    // The verdict uses the full values while the texts are rounded to whole millimetres, so a
    // failing row can show two equal numbers: 99.8 against 100.2 reads 100 and 100.
    const bool passed = AddMinRow("加劲环环宽(mm)", m_C.toD(), CString::Formatted("%.0f", m_C.toD()), cmin.toD(),
                                  CString::Formatted("最小限值%.0f", cmin.toD()));
    if (COutput* out = GetOutput())
        *out << tab << CString::Formatted("加劲环%d的环宽为", static_cast<int>(GetID())) << m_C << "mm" << endl;
    return passed;
}

CReal CLinkBanRing::GetAngle() const
{
    if (m_XBan.empty())
        return 0.0;
    const double R = GetR2().toD();
    const RINGXUANBAN& x = m_XBan.front();
    const double k = x.Side, B = x.B.toD();
    // A plate as wide as the ring meets it on the axis across.
    const double u = std::sqrt(std::fmax(R * R - B * B / 4.0, 0.0));
    const double theta = CLine(CPt2D(0.0, 0.0), CPt2D(k * u, -k * B / 2.0)).GetAngle().toD();
    return -k * std::fabs(theta + kHalfPi);
}

CReal CLinkBanRing::GetCMin() const
{
    CReal bmax;
    if (m_nPerType == 0) {
        const CReal r = GetD() / 2.0 - (m_Sec ? m_Sec->Get(SEC_T) : CReal(0.0));
        const bool wide = GetAngle() > k65Deg;
        double psi = 0.0;
        if (r <= 30.0)
            psi = wide ? 0.35 : 0.25;
        else if (r <= 40.0)
            psi = wide ? 0.55 : 0.35;
        else
            psi = wide ? 0.65 : 0.45;
        if (!m_XBan.empty())
            bmax = m_XBan[0].B;
        if (m_nRingBanType == 2 && m_XBan.size() > 1 && m_XBan[1].B > bmax)
            bmax = m_XBan[1].B;
        return psi * bmax.toD();
    }
    bool first = true;
    // The first width is taken whatever it is and later ones only when larger. Here the plates of
    // both axes count, and half the widest is the result: widths of 200 and 260 give 130.
    auto take = [&](const CReal& b) {
        if (first || b > bmax)
            bmax = b;
        first = false;
    };
    if (!m_XBan.empty())
        take(m_XBan[0].B);
    if (m_nRingBanType == 2 && m_XBan.size() > 1)
        take(m_XBan[1].B);
    for (const RINGXUANBAN& x : m_PerXBan)
        take(x.B);
    return 0.5 * bmax.toD();
}

bool CLinkBanRing::AutoDesign(const CReal& N, const CReal& Bmin, const CReal& Bmax, int i)
{
    // A reference into the list, because CheckB_NoExport and GetCMin read the trial width from
    // there. A failed search therefore leaves the last width tried in the ring and C unchanged.
    CReal& B = m_XBan[static_cast<size_t>(i)].B;
    B = Bmin;
    // A comparison with a value that is not a number is false, and nothing exceeds infinity, so
    // the loop below might not end.
    if (!std::isfinite(Bmin.toD()) || !std::isfinite(Bmax.toD()))
        return false;
    for (;;) {
        if (CheckB_NoExport(N, i)) {
            m_C = GetCMin();
            return true;
        }
        // Widths grow by 5 mm: from Bmin = 200 to Bmax = 212 the trials are 200, 205 and 210, and
        // 215 ends the search. Bmin is tried even when it lies above Bmax.
        const CReal b = B + 5.0;
        if (b > Bmax)
            return false;
        B = b;
    }
}

bool CLinkBanRing::AutoDesignB(const CReal& N, const CReal& B0, int i)
{
    CReal& B = m_XBan[static_cast<size_t>(i)].B;
    B = B0;
    // True says that the given width already carries N. A wider one found below stays in B but
    // returns false, so the result alone does not tell success from failure there. C is not set
    // here, unlike in AutoDesign.
    if (CheckB_NoExport(N, i))
        return true;
    // No plate is wider than the ring itself: at zero strength or thickness
    // the search ends there.
    const CReal limit = 2.0 * GetR2().toD();
    // As in AutoDesign, the loop's end test cannot stop at a limit that is not finite.
    if (!std::isfinite(limit.toD()) || !std::isfinite(B0.toD()))
        return false;
    const double D = GetD().toD();
    for (CReal b = B0 + 5.0; !(b > limit); b += 5.0) {
        // The trial width must be in the ring before GetCMin can work out C for it, so the one
        // before is kept to go back to when the page's limit refuses the trial.
        const CReal last = B;
        B = b;
        // Nor wider than the ring's page takes once C is the least for this
        // width (compared as the page keeps them): the engineer would be
        // refused the width the design left. The limit grows slower than
        // the width, so no wider one is taken either.
        if (static_cast<float>(b.toD()) > StubWidthLimit(static_cast<float>(GetCMin().toD()), D, B0.toD())) {
            B = last;
            return false;
        }
        if (CheckB_NoExport(N, i))
            return false;
    }
    return false;
}

QD_IMPLEMENT_LELE(CLinkBanRing, "LEle.LinkBan.Ring")

void CLinkBanRing::ListLaid(CLaidValues& out) const
{
    CLinkBanBase::ListLaid(out);
    out.push_back({"环板宽度", m_C.toD()});
    // The u plates come before the v plates, each with its length and then its width, and the
    // section's values follow last.
    for (const std::vector<RINGXUANBAN>* list : {&m_XBan, &m_PerXBan})
        for (const RINGXUANBAN& x : *list) {
            out.push_back({"悬臂板尺寸", x.L.toD()});
            out.push_back({"悬臂板尺寸", x.B.toD()});
        }
    LEleListSecLaid(m_Sec, out);
}
