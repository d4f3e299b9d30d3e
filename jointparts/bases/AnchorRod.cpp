// One anchor rod: what it reads from its library record, its tensile capacity
// (GB 50017-2003 table 3.4.1-4) and its stored form.
#include "AnchorRod.h"

#include <cmath>
#include <iterator>

#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "LinkBanSolo.h"
#include "Mat.h"

QD_IMPLEMENT_LELE(CAnchorRod, "LEle.AnchorRod")

namespace {

// k·d rounded up to whole centimetres.
int CeilTen(int k, int d)
{
    return (k * d + 9) / 10 * 10;
}

bool InList(int d, std::initializer_list<int> list)
{
    for (int v : list)
        if (v == d)
            return true;
    return false;
}

// The diameters whose welded-plate and nut-end lengths are k·d.
const std::initializer_list<int> kLongRods = {27, 30, 33, 36, 39, 42, 45, 48, 52, 56, 60, 64, 68, 72, 76};
// The diameters whose anchor-plate lengths are k·d.
const std::initializer_list<int> kPlateRods = {45, 48, 52, 56, 60, 64, 68, 72, 76, 80, 85, 90, 95, 100};

// Hooked rods by diameter: Q235 in weak / strong concrete, Q345 alike; the
// last row serves any other diameter.
struct HookRow {
    int d;
    int len[4];
};
const HookRow kHooks[] = {{16, {530, 420, 740, 560}},
                          {18, {650, 470, 830, 630}},
                          {20, {720, 520, 920, 700}},
                          {22, {790, 570, 1010, 770}},
                          {0, {860, 620, 1100, 840}}};

// Projections p1, p2 above the plate with a single and with a double nut.
struct HeadRow {
    int d;
    int single1, single2, double1, double2;
};
const HeadRow kHeads[] = {
    {16, 40, 70, 55, 85},     {18, 45, 75, 60, 90},     {20, 45, 75, 60, 90},     {22, 45, 75, 65, 95},
    {24, 50, 80, 70, 100},    {27, 50, 80, 75, 105},    {30, 55, 85, 80, 110},    {33, 55, 90, 85, 120},
    {36, 60, 95, 90, 125},    {39, 65, 100, 95, 130},   {42, 70, 105, 100, 135},  {45, 75, 110, 105, 140},
    {48, 80, 120, 110, 150},  {52, 85, 125, 120, 160},  {56, 90, 130, 130, 170},  {60, 95, 135, 140, 180},
    {64, 100, 145, 150, 195}, {68, 105, 150, 160, 205}, {72, 110, 155, 170, 215}, {76, 115, 160, 180, 225},
    {80, 120, 165, 190, 235}, {85, 130, 180, 200, 250}, {90, 140, 190, 210, 260}, {95, 150, 200, 220, 270},
    {100, 160, 210, 230, 280}};

// Anchor plates (size, thickness) by diameter above 42.
struct EndPlateRow {
    int d;
    int size, thick;
};
const EndPlateRow kEndPlates[] = {{45, 140, 20}, {48, 200, 20}, {52, 200, 20}, {56, 200, 20}, {60, 240, 25},
                                  {64, 240, 25}, {68, 280, 30}, {72, 280, 30}, {76, 320, 30}, {80, 350, 40},
                                  {85, 350, 40}, {90, 400, 40}, {95, 450, 45}, {100, 500, 45}};

} // namespace

CAnchorRod::CAnchorRod(const CAnchorRod& other)
    : CLEle(other), m_Ref(other.m_Ref), m_Length(other.m_Length), m_bConstruct(other.m_bConstruct)
{
}

CAnchorRod& CAnchorRod::operator=(const CAnchorRod& other)
{
    if (this != &other) {
        CLEle::operator=(other);
        m_Ref = other.m_Ref;
        m_Length = other.m_Length;
        m_bConstruct = other.m_bConstruct;
    }
    return *this;
}

CAnchorRod::~CAnchorRod() = default;

CString CAnchorRod::GetDesc() const
{
    return CString("LEle.AnchorRod");
}

void CAnchorRod::Save(CStream& ar)
{
    SaveCommon(ar);
    m_Ref.SaveLibID(ar);
    m_Ref.SaveEntryID(ar);
    ar << m_Length << static_cast<int32_t>(m_bConstruct ? 1 : 0);
}

void CAnchorRod::Load(CStream& ar)
{
    LoadCommon(ar);
    m_Ref.LoadLibID(ar);
    int64_t rod = 0;
    ar >> rod;
    if (ar.IsAttached())
        m_Ref.SetEntry(rod);
    int32_t construct = 0;
    ar >> m_Length >> construct;
    m_bConstruct = construct != 0;
}

bool CAnchorRod::operator==(const CAnchorRod& other) const
{
    return CLEle::operator==(other) && m_Ref == other.m_Ref && m_Length == other.m_Length &&
           m_bConstruct == other.m_bConstruct;
}

void CAnchorRod::SetDBoltByIndex(int n)
{
    CPtr<CAnchorRods> lib = GetAnRods();
    if (!lib || n < 0 || n >= static_cast<int>(lib->GetDBoltNum()))
        return;
    auto it = lib->GetBeginDBolt();
    std::advance(it, n);
    m_Ref.SetEntry((*it)->GetID());
}

int CAnchorRod::Getd() const
{
    CPtr<CDBolt> r = GetDBolt();
    return r ? r->Getd() : 0;
}
int CAnchorRod::GetMatGrade() const
{
    CPtr<CDBolt> r = GetDBolt();
    return r ? r->GetMatGrade() : 0;
}
int CAnchorRod::GetEndType() const
{
    CPtr<CAnchorRods> l = GetAnRods();
    return l ? l->GetEndType() : 0;
}
int CAnchorRod::GetBoltType() const
{
    CPtr<CAnchorRods> l = GetAnRods();
    return l ? l->GetBoltType() : 2;
}
CReal CAnchorRod::Getde() const
{
    CPtr<CDBolt> r = GetDBolt();
    return r ? r->Getde() : CReal(0.0);
}
CReal CAnchorRod::Getdo() const
{
    CPtr<CDBolt> r = GetDBolt();
    return r ? r->Getdo() : CReal(0.0);
}
CReal CAnchorRod::GetA() const
{
    CPtr<CDBolt> r = GetDBolt();
    return r ? r->GetA() : CReal(0.0);
}
CReal CAnchorRod::GetAe() const
{
    CPtr<CDBolt> r = GetDBolt();
    return r ? r->GetAe() : CReal(0.0);
}
CReal CAnchorRod::GetNt() const
{
    CPtr<CDBolt> r = GetDBolt();
    return r ? r->GetNt() : CReal(0.0);
}

CString CAnchorRod::GetMatStrGrade() const
{
    CPtr<CDBolt> r = GetDBolt();
    return r ? r->GetMatStrGrade(false) : CString();
}

CString CAnchorRod::GetEndStrType() const
{
    static const char* const kTexts[] = {"直锚栓", "弯钩锚栓", "焊板锚栓", "螺母锚栓", "锚板锚栓"};
    const int type = GetEndType();
    return type >= 0 && type <= 4 ? CString(kTexts[type]) : CString();
}

CString CAnchorRod::GetName() const
{
    CString name = CString::Formatted("M%d", Getd());
    name += GetMatGrade() == 1 ? "（Q235）" : "（Q345）";
    name += GetEndStrType();
    name += GetBoltType() == 1 ? " 单螺母" : " 双螺母";
    return name;
}

CReal CAnchorRod::GetLength(int c) const
{
    const int type = GetEndType();
    if (c == -1 || type == 0)
        return m_Length;
    const int d = Getd();
    const bool q235 = GetMatGrade() == 1;
    switch (type) {
    case 1: {
        const HookRow* row = &kHooks[std::size(kHooks) - 1];
        for (const HookRow& r : kHooks)
            if (r.d == d) {
                row = &r;
                break;
            }
        return row->len[(q235 ? 0 : 2) + (c <= 1 ? 0 : 1)];
    }
    case 2: {
        if (m_bConstruct)
            return 10.0 * std::trunc(2.5 * d + 0.99);
        const bool weak = c <= 1;
        if (d <= 24)
            return q235 ? (weak ? 840 : 720) : (weak ? 990 : 960);
        if (InList(d, kLongRods))
            return CeilTen(q235 ? (weak ? 35 : 30) : (weak ? 45 : 40), d);
        return 0.0;
    }
    case 3: {
        // Three concrete bands: up to C25, C30, C35 and above.
        const int band = c <= 2 ? 0 : (c == 3 ? 1 : 2);
        if (d <= 24) {
            const int q235Len[] = {840, 720, 600}, q345Len[] = {990, 960, 840};
            return q235 ? q235Len[band] : q345Len[band];
        }
        if (!InList(d, kLongRods))
            return 0.0;
        // Two entries of the design table depart from k·d.
        if (d == 33 && q235 && band == 0)
            return 1100.0;
        if (d == 27 && !q235 && c == 2)
            return 950.0;
        const int q235K[] = {35, 30, 25}, q345K[] = {45, 40, 35};
        return CeilTen(q235 ? q235K[band] : q345K[band], d);
    }
    case 4: {
        const bool weak = c <= 1;
        if (d <= 42)
            return q235 ? (weak ? 1260 : 1050) : (weak ? 1680 : 1470);
        if (InList(d, kPlateRods))
            return CeilTen(q235 ? (weak ? 30 : 25) : (weak ? 40 : 35), d);
        return 0.0;
    }
    default: return 0.0;
    }
}

void CAnchorRod::GetHeaderPara(CReal& p1, CReal& p2) const
{
    p1 = 0.0;
    p2 = 0.0;
    const int d = Getd();
    const bool single = GetBoltType() == 1;
    for (const HeadRow& r : kHeads)
        if (r.d == d) {
            p1 = single ? r.single1 : r.double1;
            p2 = single ? r.single2 : r.double2;
            return;
        }
}

void CAnchorRod::GetEndPara(CReal& size, CReal& thick) const
{
    const int d = Getd();
    switch (GetEndType()) {
    case 0:
        size = 0.0;
        thick = 0.0;
        return;
    case 1:
        size = 4.0 * d;
        thick = 0.0;
        return;
    case 2:
    case 3:
        size = 3.0 * d;
        thick = 20.0;
        return;
    case 4:
        if (d <= 42) {
            size = 140.0;
            thick = 20.0;
            return;
        }
        for (const EndPlateRow& r : kEndPlates)
            if (r.d == d) {
                size = r.size;
                thick = r.thick;
                return;
            }
        return;
    default: return;
    }
}

void CAnchorRod::GenPanel(const CPtr<CGraph>& graph, const CPt2D& c, const CReal& h, const CReal& w)
{
    CGMani& m = *graph->GetMani();
    const double x0 = c.x.toD() - w.toD() / 2, x1 = c.x.toD() + w.toD() / 2;
    const double y0 = c.y.toD() - h.toD() / 2, y1 = c.y.toD() + h.toD() / 2;
    m.AddLine(CPt2D(x0, y0), CPt2D(x1, y0));
    m.AddLine(CPt2D(x1, y0), CPt2D(x1, y1));
    m.AddLine(CPt2D(x1, y1), CPt2D(x0, y1));
    m.AddLine(CPt2D(x0, y1), CPt2D(x0, y0));
}

void CAnchorRod::OutputGraphAnchorRod(const CPt2D& pt, const CPtr<CGraph>& graph, const CLinkBanSolo& plate, int /*n*/,
                                      int view, bool /*dashed*/, const CReal& depth, bool brk) const
{
    if (!IsExist() || !graph)
        return;
    CLEleLayer layer(*graph, "Bolt");
    CGMani& m = *graph->GetMani();
    const double d = Getd();
    const double px = pt.x.toD(), py = pt.y.toD();
    auto P = [&](double x, double y) { return CPt2D(px + x, py + y); };
    auto Line = [&](double x0, double y0, double x1, double y1) { m.AddLine(P(x0, y0), P(x1, y1)); };
    auto Panel = [&](double cx, double cy, double h, double w) { GenPanel(graph, P(cx, cy), h, w); };

    if (view < 1) {
        const double r = (d + 5.0) / 2.0;
        const double reach = r + LEleTextHeight(*graph).toD();
        m.AddCircle(pt, r);
        Line(-reach, 0.0, reach, 0.0);
        Line(0.0, -reach, 0.0, reach);
        Panel(0.0, 0.0, 3.0 * d, 3.0 * d);
        return;
    }

    CReal p1, p2;
    GetHeaderPara(p1, p2);
    // Washer, nut (two with a double nut) and the projection above them.
    Panel(0.0, 10.0, 20.0, 3.0 * d);
    Panel(0.0, 20.0 + 0.4 * d, 0.8 * d, 1.8 * d);
    if (GetBoltType() == 2)
        Panel(0.0, 20.0 + 1.2 * d, 0.8 * d, 1.8 * d);
    Panel(0.0, p1.toD() / 2.0, p1.toD(), d);

    const double T = plate.GetT().toD();
    const CPtr<CMatConcrete> con = plate.GetMatCon();
    const CReal L = GetLength(con ? con->GetTypeDetail() : 0);
    const double half = std::floor(d / 2.0);
    if (depth > L) {
        const double end = -T - L.toD();
        const int type = GetEndType();
        if (type == 0) {
            Panel(0.0, end / 2.0, -end, d);
        } else if (type == 1 && view != 2) {
            // The hook bends towards the outside of the group.
            const double s = view == 1 ? -1.0 : 1.0;
            Line(-half, 0.0, -half, end + d);
            Line(half, 0.0, half, end + d);
            const double a0 = view == 1 ? -M_PI / 2 : -M_PI, a1 = view == 1 ? 0.0 : -M_PI / 2;
            m.AddArc(P(s * d, end + d), d / 2.0, a0, a1);
            m.AddArc(P(s * d, end + d), 1.5 * d, a0, a1);
            Line(s * d, end + d / 2.0, s * 3.0 * d, end + d / 2.0);
            Line(s * d, end - d / 2.0, s * 3.0 * d, end - d / 2.0);
            Line(s * 3.0 * d, end + d / 2.0, s * 3.0 * d, end - d / 2.0);
        } else if (type == 1) {
            Line(-half, 0.0, -half, end);
            Line(half, 0.0, half, end);
            m.AddCircle(P(0.0, end), half);
        } else if (type >= 2 && type <= 4) {
            Line(-half, 0.0, -half, end);
            Line(half, 0.0, half, end);
            CReal size = 0.0, t = 0.0;
            GetEndPara(size, t);
            const double w = type == 4 ? size.toD() : 3.0 * d;
            Panel(0.0, end - t.toD() / 2.0, t.toD(), w);
            if (type == 3) {
                const double below = end - t.toD();
                Panel(0.0, below - 0.4 * d, 0.8 * d, 1.8 * d);
                Panel(0.0, below - p1.toD() / 2.0, p1.toD(), d);
            } else if (type == 4) {
                const double h = 0.7 * size.toD();
                for (double s : {-1.0, 1.0}) {
                    Line(s * half, end, s * w / 2.0, end);
                    Line(s * w / 2.0, end, s * w / 2.0, end + 30.0);
                    Line(s * w / 2.0, end + 30.0, s * (half + 30.0), end + h);
                    Line(s * (half + 30.0), end + h, s * half, end + h);
                }
            }
        }
        return;
    }
    const double cut = -T - depth.toD();
    if (brk) {
        Line(-d / 2.0, 0.0, -d / 2.0, cut);
        Line(d / 2.0, 0.0, d / 2.0, cut);
        const double deg = M_PI / 180.0;
        m.AddArc(P(-d / 4.0, cut + 0.433 * d), d / 2.0, 240 * deg, 300 * deg);
        m.AddArc(P(-d / 4.0, cut - 0.433 * d), d / 2.0, 60 * deg, 120 * deg);
        m.AddArc(P(d / 4.0, cut + 0.433 * d), d / 2.0, 240 * deg, 300 * deg);
    } else {
        Panel(0.0, cut / 2.0, -cut, d);
    }
}

template class TLibRef<AnchorRodRefTraits>;
