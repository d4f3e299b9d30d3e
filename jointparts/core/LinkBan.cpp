// The concrete plates: outlines, placement, size texts and drawing of the
// polygon, rectangular and section-part plates.
#include "LinkBan.h"

#include "GLine.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "Mats.h"
#include "PolyLine.h"
#include "StoredReal.h"

// ---------------------------------------------------------------- CLinkBan

CLinkBan::CLinkBan(const CLinkBan& other) : CLinkBanBase(other)
{
    *this = other;
}

CLinkBan& CLinkBan::operator=(const CLinkBan& other)
{
    if (this == &other)
        return *this;
    CLinkBanBase::operator=(other);
    m_Pts = other.m_Pts;
    return *this;
}

CLinkBan::~CLinkBan() = default;

CString CLinkBan::GetDesc() const
{
    return GetType();
}

void CLinkBan::Save(CStream& ar)
{
    SaveCommon(ar);
    ar << static_cast<int32_t>(m_Pts.size());
    for (const CPt2D& p : m_Pts)
        ar << p.x << p.y;
}

void CLinkBan::Load(CStream& ar)
{
    LoadCommon(ar);
    int32_t n = 0;
    ar >> n;
    if (!ar.IsAttached())
        return;
    if (n < 0 || static_cast<uint64_t>(n) * 16 > ar.GetRemaining())
        CStream::ThrowReadError();
    m_Pts.resize(static_cast<size_t>(n));
    for (CPt2D& p : m_Pts)
        ar >> p.x >> p.y;
}

bool CLinkBan::operator==(const CLinkBan& other) const
{
    return CLinkBanBase::operator==(other) && m_Pts == other.m_Pts;
}

void CLinkBan::SetXY(const CReal& lx, const CReal& ly)
{
    const CReal hx = lx / 2.0, hy = ly / 2.0;
    m_Pts = {CPt2D(-hx, -hy), CPt2D(hx, -hy), CPt2D(hx, hy), CPt2D(-hx, hy)};
}

void CLinkBan::GetRealPt(std::vector<CPt2D>& pts) const
{
    const CPt2D c = GetCenter();
    for (CPt2D p : m_Pts) {
        p.Rotate(c.x, c.y, -CLEle::GetAngle());
        pts.push_back(p);
    }
}

CPt2D CLinkBan::GetCenter() const
{
    if (m_Pts.empty())
        return CPt2D();
    CReal x, y;
    for (const CPt2D& p : m_Pts) {
        x += p.x;
        y += p.y;
    }
    const double n = static_cast<double>(m_Pts.size());
    return CPt2D(x / n, y / n);
}

bool CLinkBan::GetRt2D(CRt2D& rect, CReal& dim) const
{
    std::vector<CPt2D> pts;
    GetRealPt(pts);
    const CReal t = GetT();
    dim = t;
    if (pts.empty()) {
        rect = CRt2D();
        return false;
    }
    CReal minX = 1e99, minY = 1e99, maxX = -1e99, maxY = -1e99;
    for (const CPt2D& p : pts) {
        if (p.x < minX)
            minX = p.x;
        if (p.x > maxX)
            maxX = p.x;
        if (p.y < minY)
            minY = p.y;
        if (p.y > maxY)
            maxY = p.y;
    }
    CReal w = maxX - minX, h = maxY - minY;
    bool narrowed = false;
    const bool narrowIsW = !(w > h);
    const CReal narrow = narrowIsW ? w : h;
    if (narrow < t) {
        dim = narrow;
        narrowed = true;
        if (narrowIsW) {
            w = t;
            minX = -t / 2.0;
        } else {
            h = t;
            minY = -t / 2.0;
        }
    }
    rect = CRt2D(minX, minY, minX + w, minY + h);
    return narrowed;
}

void CLinkBan::GetInfo(CReal& width, CReal& t, CReal& length) const
{
    CRt2D rect;
    GetRt2D(rect, t);
    const CReal w = rect.Width(), h = rect.Height();
    if (w == h) {
        width = h;
        length = h;
    } else {
        width = w < h ? w : h;
        length = w < h ? h : w;
    }
}

bool CLinkBan::IsPtInLinkBan(const CPt2D& p) const
{
    if (m_Pts.size() < 2)
        return false;
    CPolyLine outline;
    outline.AddFirstLine(m_Pts[0], m_Pts[1]);
    for (size_t i = 2; i < m_Pts.size(); ++i)
        outline.AddNextLine(m_Pts[i]);
    outline.AddCloseLine();
    return outline.IsContain(p);
}

void CLinkBan::OutputGraph(const CPtr<CGraph>& graph, int, int view, bool dashed) const
{
    if (!graph || !IsExist() || GetInsPtNum() == 0 || m_Pts.empty())
        return;
    CLEleLayer layer(*graph, "Pannel");
    LEleDrawOutline(*this, *graph, m_Pts, view, GetT(), dashed);
}

void CLinkBan::OutputGraphPart(const CPtr<CGraph>& graph, int, int view, int first, int last, bool dashed) const
{
    if (!graph || !IsExist() || GetInsPtNum() == 0 || m_Pts.empty() || GetProjectType(view) != 0)
        return;
    CLEleLayer layer(*graph, "Pannel");
    const int n = GetPtNum();
    auto vertex = [&](int k) { return m_Pts[static_cast<size_t>(((k % n) + n) % n)]; };
    for (int i = 0; i < GetInsPtNum(); ++i)
        for (int k = first; k < last; ++k)
            LEleAddLine(*graph->GetMani(), GetPt(vertex(k), view, i), GetPt(vertex(k + 1), view, i), dashed);
}

// ---------------------------------------------------------------- CLinkBanRect

CLinkBanRect::CLinkBanRect(const CLinkBanRect& other) : CLinkBanBase(other)
{
    *this = other;
}

CLinkBanRect& CLinkBanRect::operator=(const CLinkBanRect& other)
{
    if (this == &other)
        return *this;
    CLinkBanBase::operator=(other);
    m_Lx = other.m_Lx;
    m_Ly = other.m_Ly;
    m_Corner = other.m_Corner;
    return *this;
}

CLinkBanRect::~CLinkBanRect() = default;

CString CLinkBanRect::GetDesc() const
{
    return GetType();
}

void CLinkBanRect::Save(CStream& ar)
{
    SaveCommon(ar);
    ar << m_Lx << m_Ly << m_Corner.x << m_Corner.y;
}

void CLinkBanRect::Load(CStream& ar)
{
    LoadCommon(ar);
    ar >> m_Lx >> m_Ly >> m_Corner.x >> m_Corner.y;
}

bool CLinkBanRect::operator==(const CLinkBanRect& other) const
{
    return CLinkBanBase::operator==(other) && m_Lx == other.m_Lx && m_Ly == other.m_Ly && m_Corner == other.m_Corner;
}

CPt2D CLinkBanRect::GetCenter() const
{
    return CPt2D(m_Corner.x + m_Lx / 2.0, m_Corner.y + m_Ly / 2.0);
}

CRt2D CLinkBanRect::GetRt2D() const
{
    return CRt2D(m_Corner.x, m_Corner.y, m_Corner.x + m_Lx, m_Corner.y + m_Ly);
}

void CLinkBanRect::GetInfo(CReal& width, CReal& t, CReal& length) const
{
    if (m_Lx == m_Ly) {
        width = m_Ly;
        length = m_Ly;
    } else {
        width = m_Lx < m_Ly ? m_Lx : m_Ly;
        length = m_Lx < m_Ly ? m_Ly : m_Lx;
    }
    t = GetT();
}

bool CLinkBanRect::IsPtInLinkBan(const CPt2D& p) const
{
    return GetRt2D().PtInRect(p, true) != 0;
}

std::vector<CPt2D> CLinkBanRect::CentredCorners() const
{
    const CReal hx = m_Lx / 2.0, hy = m_Ly / 2.0;
    return {CPt2D(-hx, -hy), CPt2D(hx, -hy), CPt2D(hx, hy), CPt2D(-hx, hy)};
}

void CLinkBanRect::OutputGraph(const CPtr<CGraph>& graph, int, int view, bool) const
{
    if (!graph || !GetFocus() || GetInsPtNum() == 0)
        return;
    CLEleLayer layer(*graph, "Pannel");
    const std::vector<CPt2D> c = CentredCorners();
    const int last = GetInsPtNum() - 1;
    for (size_t k = 0; k < c.size(); ++k) {
        CGLine* l = graph->GetMani()->AddLine(GetPt(c[k], view, last), GetPt(c[(k + 1) % c.size()], view, last));
        if (l) {
            l->SetColor(2, 65280);
            l->SetLineWidth(2, 0.5);
        }
    }
}

void CLinkBanRect::OutputGraphRect(const CPtr<CGraph>& graph, int, int view, bool dashed) const
{
    if (!graph || !IsExist() || GetInsPtNum() == 0)
        return;
    CLEleLayer layer(*graph, "Pannel");
    LEleDrawOutline(*this, *graph, CentredCorners(), view, GetT(), dashed);
}

// ---------------------------------------------------------------- CLinkBanSec

namespace {
CPtr<CMatSteel> DefaultSteel()
{
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    return mats ? mats->GetDefaultSteel() : CPtr<CMatSteel>();
}
} // namespace

CLinkBanSec::CLinkBanSec(const CLinkBanSec& other) : CLinkBan(other)
{
    *this = other;
}

CLinkBanSec& CLinkBanSec::operator=(const CLinkBanSec& other)
{
    if (this == &other)
        return *this;
    CLinkBan::operator=(other);
    m_T = other.m_T;
    m_Steel = other.m_Steel;
    return *this;
}

CLinkBanSec::~CLinkBanSec() = default;

CString CLinkBanSec::GetDesc() const
{
    return GetType();
}

void CLinkBanSec::Save(CStream& ar)
{
    CLinkBan::Save(ar);
    CPtr<CMatSteel> steel = GetMat();
    ar << m_T << static_cast<int64_t>(steel ? steel->GetID() : 0);
}

void CLinkBanSec::Load(CStream& ar)
{
    CLinkBan::Load(ar);
    int64_t id = 0;
    ar >> m_T >> id;
    if (!ar.IsAttached())
        return;
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    // A steel the table no longer holds leaves the default to be taken.
    m_Steel = mats ? mats->GetMatSteel(id) : CPtr<CMatSteel>();
}

CRuleTable CLinkBanSec::InputRules() const
{
    return CRuleTable({{IN_T, ERefuse::Above, kStoredRealMax, "板件厚度不得大于1e+50mm！", 0.0}});
}

bool CLinkBanSec::InputValue(int32_t field, double& value) const
{
    if (field != IN_T)
        return false;
    value = m_T.toD();
    return true;
}

bool CLinkBanSec::operator==(const CLinkBanSec& other) const
{
    return CLinkBan::operator==(other) && m_T == other.m_T && GetMat().get() == other.GetMat().get();
}

CPtr<CMatSteel> CLinkBanSec::GetMat() const
{
    if (!m_Steel)
        m_Steel = DefaultSteel();
    return m_Steel;
}

void CLinkBanSec::TakeSteel(const CPtr<CMatSteel>& steel)
{
    if (steel && steel.get() != m_Steel.get())
        m_Steel = steel;
}

void CLinkBanSec::SetSBan(const CPtr<CSBan>& plate)
{
    if (!plate)
        return;
    m_T = plate->GetT();
    TakeSteel(CPtr<CMatSteel>(plate->GetMat()));
}

void CLinkBanSec::SetSBan(const CReal& t, const CPtr<CMatSteel>& steel)
{
    m_T = t;
    TakeSteel(steel ? steel : DefaultSteel());
}

QD_IMPLEMENT_LELE(CLinkBan, "LEle.LinkBan")
QD_IMPLEMENT_LELE(CLinkBanRect, "LEle.LinkBan.Rect")
QD_IMPLEMENT_LELE(CLinkBanSec, "LEle.LinkBan.Sec")

void CLinkBan::ListLaid(CLaidValues& out) const
{
    CLinkBanBase::ListLaid(out);
    for (const CPt2D& p : m_Pts) {
        out.push_back({"板角点坐标", p.x.toD()});
        out.push_back({"板角点坐标", p.y.toD()});
    }
}

void CLinkBanRect::ListLaid(CLaidValues& out) const
{
    CLinkBanBase::ListLaid(out);
    for (const CReal* v : {&m_Lx, &m_Ly, &m_Corner.x, &m_Corner.y})
        out.push_back({"板尺寸", v->toD()});
}

void CLinkBanSec::ListLaid(CLaidValues& out) const
{
    CLinkBan::ListLaid(out);
    out.push_back({"板厚", m_T.toD()});
}
