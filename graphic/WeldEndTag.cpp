// The weld symbols' generated children (tag, detail number, weld sizes) and
// stream records.
#include "WeldEndTag.h"

#include <cmath>

#include "GArc.h"
#include "GCircle.h"
#include "GText.h"
#include "PolyLine.h"
#include "Stream.h"
#include "SymbolChildren.h"
#include "TextStyle.h"
#include "Geometry.h"

namespace {

bool SamePoints(const std::vector<CPt2D>& a, const std::vector<CPt2D>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i].x == b[i].x) || !(a[i].y == b[i].y)) return false;
    return true;
}

// The symbol grows away from the welds: -1 when the knee lies clearly left of their mean x.
double Side(const std::vector<CPt2D>& welds, const CPt2D& knee) {
    if (welds.empty()) return 1.0;
    double sum = 0.0;
    for (const CPt2D& p : welds) sum += p.x.toD();
    return knee.x < CReal(sum / double(welds.size())) ? -1.0 : 1.0;
}

// Rebuilds a polyline through the points (replacing its pieces).
void Outline(CGEle* ele, const std::vector<CPt2D>& pts, bool closed, int fillMode) {
    auto* poly = static_cast<CPolyLine*>(ele);
    poly->SetFillMode(fillMode);
    if (pts.size() < 2) {
        poly->EmptyData();
        return;
    }
    poly->EmptyData();
    poly->AddFirstLine(pts[0], pts[1]);
    for (size_t i = 2; i < pts.size(); ++i) poly->AddNextLine(pts[i]);
    if (closed) poly->AddCloseLine();
}

// Text height of a text child in drawing units.
double TextHeight(CGEle* ele, const CGEle& owner) {
    CTextStyle* st = static_cast<CText*>(ele)->GetTextStyle();
    return st ? st->GetTextH().toD() * SymbolChildren::Unit(owner).toD() : 0.0;
}

CPt2D Off(const CPt2D& p, double dx, double dy) {
    return CPt2D(p.x.toD() + dx, p.y.toD() + dy);
}

} // namespace

QD_IMPLEMENT_OBJ(CWeldEndTag)
QD_IMPLEMENT_OBJ(CWeldFilletEndTag)

// ---------------------------------------------------------------- CWeldEndTag

CWeldEndTag::CWeldEndTag() = default;

CWeldEndTag::CWeldEndTag(const CPt2D& weld, const CPt2D& knee, int detail)
    : m_Welds{weld}, m_Knee(knee), m_Detail(detail) {}

CWeldEndTag::CWeldEndTag(const std::vector<CPt2D>& welds, const CPt2D& knee, int detail)
    : m_Welds(welds), m_Knee(knee), m_Detail(detail) {}

CWeldEndTag::CWeldEndTag(const CWeldEndTag& other) : CGEditableBlock() {
    *this = other;
}

CWeldEndTag& CWeldEndTag::operator=(const CWeldEndTag& o) {
    if (this == &o) return *this;
    CGEditableBlock::operator=(o);
    m_Welds = o.m_Welds;
    m_Knee = o.m_Knee;
    m_Detail = o.m_Detail;
    return *this;
}

CWeldEndTag::~CWeldEndTag() = default;

CObj* CWeldEndTag::Clone() const {
    return new CWeldEndTag(*this);
}
void CWeldEndTag::CopyFrom(const CObj& other) {
    *this = dynamic_cast<const CWeldEndTag&>(other);
}
CString CWeldEndTag::GetType() const {
    return CString("GEle.WeldEndTag");
}
CString CWeldEndTag::GetDesc() const {
    return CString();
}
bool CWeldEndTag::CompSameType(const CObj& other) const {
    return *this == dynamic_cast<const CWeldEndTag&>(other);
}

bool CWeldEndTag::operator==(const CWeldEndTag& o) const {
    return CGBlock::operator==(o) && SamePoints(m_Welds, o.m_Welds) && m_Knee == o.m_Knee && m_Detail == o.m_Detail;
}

void CWeldEndTag::Set(const CPt2D& weld, const CPt2D& knee, int detail) {
    Set(std::vector<CPt2D>{weld}, knee, detail);
}

void CWeldEndTag::Set(const std::vector<CPt2D>& welds, const CPt2D& knee, int detail) {
    m_Welds = welds;
    m_Knee = knee;
    m_Detail = detail;
    SetIsChg();
}

void CWeldEndTag::GenBlock() {
    if (!GetIsChg()) return;
    SetIsChg(false);
    const size_t n = m_Welds.size();
    std::vector<const char*> keys(n + 6, "GEle.GLine");
    keys.push_back("GEle.GCircle");
    keys.push_back("GEle.Text");
    keys.push_back("GEle.PolyLine");
    keys.push_back("GEle.PolyLine");
    const int ic = int(n) + 6, it = ic + 1, iF = ic + 2, iB = ic + 3;
    if (PrepareChildren(keys)) SymbolChildren::InitText(*this, static_cast<CText*>(GetAt(it)), 14);

    const double k = SymbolChildren::Unit(*this).toD();
    const double s = Side(m_Welds, m_Knee);
    const double X = m_Knee.x.toD(), Y = m_Knee.y.toD();
    for (size_t i = 0; i < n; ++i) GetAt(int(i))->SetStEdPt(m_Welds[i], m_Knee);
    CPt2D A;
    if (m_Detail == 43)
        A = CPt2D(s > 0 ? X + 4 * k : X - 9 * k, Y);
    else
        A = CPt2D(X + 6.5 * k * s, Y);
    const CPt2D E(X + 10 * k * s, Y);
    const int l1 = int(n);
    GetAt(l1)->SetStEdPt(m_Knee, CPt2D(X, Y + 3 * k));
    GetAt(l1 + 1)->SetStEdPt(m_Knee, E);
    // 45 is a V; the other details a bevel.
    GetAt(l1 + 2)->SetStEdPt(A, m_Detail == 45 ? Off(A, -3 * k, 3 * k) : Off(A, 0, 3 * k));
    GetAt(l1 + 3)->SetStEdPt(A, Off(A, 3 * k, 3 * k));
    GetAt(l1 + 4)->SetStEdPt(E, Off(E, 3 * k * s, 3 * k));
    GetAt(l1 + 5)->SetStEdPt(E, Off(E, 3 * k * s, -3 * k));
    const CPt2D C(X + 16 * k * s, Y);
    static_cast<CGCircle*>(GetAt(ic))->Set(C, CReal(3 * k));
    auto* t = static_cast<CText*>(GetAt(it));
    CString str;
    str.Format("%d", int(m_Detail));
    t->SetText(str);
    t->SetPt(C.GetPt(CReal(-HALF_PI), CReal(TextHeight(t, *this) / 2)));
    Outline(GetAt(iF), {CPt2D(X, Y + 5 * k), CPt2D(X + 3 * k * s, Y + 3 * k), CPt2D(X, Y + 3 * k)}, true, 1);
    Outline(GetAt(iB),
            {CPt2D(X + 4 * k * s, Y), CPt2D(X + 4 * k * s, Y - 2 * k), CPt2D(X + 9 * k * s, Y - 2 * k),
             CPt2D(X + 9 * k * s, Y)},
            true, 0);
}

void CWeldEndTag::Save(CStream& ar) {
    CGEditableBlock::Save(ar);
    int32_t n = int32_t(m_Welds.size());
    ar << n;
    for (const CPt2D& p : m_Welds) ar << p.x << p.y;
    ar << m_Knee.x << m_Knee.y;
    ar << m_Detail;
}

void CWeldEndTag::Load(CStream& ar) {
    CGEditableBlock::Load(ar);
    int32_t n = 0;
    ar >> n;
    m_Welds.clear();
    for (int32_t i = 0; i < n; ++i) {
        CPt2D p;
        ar >> p.x >> p.y;
        m_Welds.push_back(p);
    }
    ar >> m_Knee.x >> m_Knee.y;
    ar >> m_Detail;
}

// ---------------------------------------------------------------- CWeldFilletEndTag

CWeldFilletEndTag::CWeldFilletEndTag() : m_Size(5.0) {}

CWeldFilletEndTag::CWeldFilletEndTag(const CPt2D& weld, const CPt2D& knee, CReal size, bool site, int kind, int around,
                                     bool bracket, int bracketVariant)
    : CWeldFilletEndTag(std::vector<CPt2D>{weld}, knee, size, site, kind, around, bracket, bracketVariant) {}

CWeldFilletEndTag::CWeldFilletEndTag(const std::vector<CPt2D>& welds, const CPt2D& knee, CReal size, bool site,
                                     int kind, int around, bool bracket, int bracketVariant)
    : m_Welds(welds), m_Knee(knee), m_Kind(kind), m_Around(around), m_bSite(site), m_Size(size),
      m_BracketVariant(bracketVariant), m_bBracket(bracket) {}

CWeldFilletEndTag::CWeldFilletEndTag(const CPt2D& weld, const CPt2D& knee, const CReal& size, const CReal& angle,
                                     const CReal& secondSize, bool site, int around, bool bracket, int bracketVariant)
    : CWeldFilletEndTag(std::vector<CPt2D>{weld}, knee, size, angle, secondSize, site, around, bracket,
                        bracketVariant) {}

CWeldFilletEndTag::CWeldFilletEndTag(const std::vector<CPt2D>& welds, const CPt2D& knee, const CReal& size,
                                     const CReal& angle, const CReal& secondSize, bool site, int around, bool bracket,
                                     int bracketVariant)
    : m_Welds(welds), m_Knee(knee), m_Kind(3), m_Around(around), m_bSite(site), m_Size(size),
      m_BracketVariant(bracketVariant), m_bBracket(bracket), m_Angle(angle), m_Size2(secondSize) {}

CWeldFilletEndTag::CWeldFilletEndTag(const CWeldFilletEndTag& other) : CWeldFilletEndTag() {
    *this = other;
}

CWeldFilletEndTag& CWeldFilletEndTag::operator=(const CWeldFilletEndTag& o) {
    if (this == &o) return *this;
    CGEditableBlock::operator=(o);
    m_Welds = o.m_Welds;
    m_Knee = o.m_Knee;
    m_Kind = o.m_Kind;
    m_Around = o.m_Around;
    m_bSite = o.m_bSite;
    m_Size = o.m_Size;
    m_BracketVariant = o.m_BracketVariant;
    m_bBracket = o.m_bBracket;
    m_Angle = o.m_Angle;
    m_Size2 = o.m_Size2;
    return *this;
}

CWeldFilletEndTag::~CWeldFilletEndTag() = default;

CObj* CWeldFilletEndTag::Clone() const {
    return new CWeldFilletEndTag(*this);
}
void CWeldFilletEndTag::CopyFrom(const CObj& other) {
    *this = dynamic_cast<const CWeldFilletEndTag&>(other);
}
CString CWeldFilletEndTag::GetType() const {
    return CString("GEle.WeldFilletEndTag");
}
CString CWeldFilletEndTag::GetDesc() const {
    return CString();
}
bool CWeldFilletEndTag::CompSameType(const CObj& other) const {
    return *this == dynamic_cast<const CWeldFilletEndTag&>(other);
}

bool CWeldFilletEndTag::operator==(const CWeldFilletEndTag& o) const {
    return CGBlock::operator==(o) && SamePoints(m_Welds, o.m_Welds) && m_Knee == o.m_Knee && m_Kind == o.m_Kind &&
           m_Around == o.m_Around && m_bSite == o.m_bSite && m_Size == o.m_Size &&
           m_BracketVariant == o.m_BracketVariant && m_bBracket == o.m_bBracket && m_Angle == o.m_Angle &&
           m_Size2 == o.m_Size2;
}

void CWeldFilletEndTag::Set(const CPt2D& weld, const CPt2D& knee, CReal size, bool site, int kind, int around,
                            bool bracket, int bracketVariant) {
    Set(std::vector<CPt2D>{weld}, knee, size, site, kind, around, bracket, bracketVariant);
}

void CWeldFilletEndTag::Set(const std::vector<CPt2D>& welds, const CPt2D& knee, CReal size, bool site, int kind,
                            int around, bool bracket, int bracketVariant) {
    m_Welds = welds;
    m_Knee = knee;
    m_Size = size;
    m_bSite = site;
    m_Kind = kind;
    m_Around = around;
    m_bBracket = bracket;
    m_BracketVariant = bracketVariant;
    m_Angle = CReal(0.0);
    m_Size2 = CReal(0.0);
    SetIsChg();
}

void CWeldFilletEndTag::Set(const CPt2D& weld, const CPt2D& knee, const CReal& size, const CReal& angle,
                            const CReal& secondSize, bool site, int around, bool bracket, int bracketVariant) {
    Set(std::vector<CPt2D>{weld}, knee, size, angle, secondSize, site, around, bracket, bracketVariant);
}

void CWeldFilletEndTag::Set(const std::vector<CPt2D>& welds, const CPt2D& knee, const CReal& size, const CReal& angle,
                            const CReal& secondSize, bool site, int around, bool bracket, int bracketVariant) {
    m_Welds = welds;
    m_Knee = knee;
    m_Size = size;
    m_Angle = angle;
    m_Size2 = secondSize;
    m_bSite = site;
    m_Kind = 3;
    m_Around = around;
    m_bBracket = bracket;
    m_BracketVariant = bracketVariant;
    SetIsChg();
}

void CWeldFilletEndTag::GenBlock() {
    if (!GetIsChg()) return;
    SetIsChg(false);
    const double prec = CReal::GetPrecision();
    if (std::fabs(m_Angle.toD()) >= prec) m_Kind = 3;

    // The parts present follow the options; when they change the children
    // are made anew instead of being reused in the wrong places.
    const size_t n = m_Welds.size();
    const bool arc = m_Around >= 1 && m_Around <= 3 && n > 0;
    const bool bracket = m_bBracket && m_BracketVariant >= 0 && m_BracketVariant <= 3;
    std::vector<const char*> keys(n + 1, "GEle.GLine");
    if (arc) keys.push_back("GEle.GArc");
    const int iT = int(keys.size());
    keys.insert(keys.end(), 3, "GEle.Text");
    int iP = -1, iF = -1, iK = -1;
    if (m_bSite) {
        iP = int(keys.size());
        keys.push_back("GEle.GLine");
        iF = int(keys.size());
        keys.push_back("GEle.PolyLine");
    }
    if (bracket) {
        iK = int(keys.size());
        keys.push_back("GEle.PolyLine");
    }
    const int iW = int(keys.size());
    keys.push_back("GEle.PolyLine");
    if (PrepareChildren(keys))
        for (int i = 0; i < 3; ++i) SymbolChildren::InitText(*this, static_cast<CText*>(GetAt(iT + i)), 14);

    const double k = SymbolChildren::Unit(*this, true).toD();
    const double a = 4 * k, g = 2 * k, l = 2 * k, h = 2 * k, f = 3.5 * k, t = 1 * k, u = 1.5 * k, v = 1 * k,
                 w = 0.5 * k;
    const double s = Side(m_Welds, m_Knee);
    const double X = m_Knee.x.toD(), Y = m_Knee.y.toD();

    for (size_t i = 0; i < n; ++i) GetAt(int(i))->SetStEdPt(m_Welds[i], m_Knee);

    double m = 0, o = 1.5 * k;
    if (s > 0) {
        m = a + (m_bBracket ? u : 0) + (m_bSite ? g : 0);
    } else {
        o = 1.5 * k + (m_bSite ? g : 0);
        m = a + (m_bBracket ? u : 0);
    }
    const CPt2D rEnd(X + s * (m + l + o), Y);
    GetAt(int(n))->SetStEdPt(m_Knee, rEnd);

    if (arc) {
        auto* ga = static_cast<CGArc*>(GetAt(int(n) + 1));
        const double phi = m_Welds[0].GetAngle(m_Knee).toD() + PI;
        const CReal rv(v);
        if (m_Around == 3) {
            ga->Set(m_Knee, rv, CReal(0.0005), CReal(6.2831853071794), 0);
        } else {
            int rd = s > 0 ? 0 : 1;
            if (m_Around == 2) rd = 1 - rd;
            ga->Set(m_Knee, rv, CReal(s > 0 ? 0.0 : -PI), CReal(phi), rd);
        }
    }

    if (m_bSite) {
        GetAt(iP)->SetStEdPt(m_Knee, CPt2D(X, Y + h));
        Outline(GetAt(iF), {CPt2D(X, Y + h), CPt2D(X, Y + f), CPt2D(X + g * s, Y + h)}, true, 1);
    }

    if (bracket) {
        const double yOff = m_Kind == 2 ? -w - u : w;
        CPt2D mk;
        if (s > 0)
            mk = CPt2D(m_bSite ? X + g + w : (arc ? X + v + w : X + w), Y + yOff);
        else
            mk = CPt2D(rEnd.x.toD() + w, Y + yOff);
        std::vector<CPt2D> pts;
        switch (m_BracketVariant) {
        case 0: pts = {mk, Off(mk, t, 0), Off(mk, t, u), Off(mk, 0, u)}; break;
        case 1: pts = {Off(mk, t, 0), mk, Off(mk, 0, u), Off(mk, t, u)}; break;
        case 2: pts = {Off(mk, 0, t), mk, Off(mk, u, 0), Off(mk, u, t)}; break;
        default: pts = {mk, Off(mk, 0, t), Off(mk, u, t), Off(mk, u, 0)}; break;
        }
        Outline(GetAt(iK), pts, false, 0);
    }

    const CPt2D mw = s > 0 ? CPt2D(X + m, Y) : CPt2D(X - o - l, Y);
    switch (m_Kind) {
    case 0: Outline(GetAt(iW), {mw, Off(mw, 0, h), Off(mw, l, 0)}, true, 0); break;
    case 1: Outline(GetAt(iW), {mw, Off(mw, 0, h), Off(mw, l, 0), Off(mw, 0, -h)}, true, 0); break;
    case 2: Outline(GetAt(iW), {mw, Off(mw, 0, -h), Off(mw, l, 0)}, true, 0); break;
    default: Outline(GetAt(iW), {Off(mw, 0, h), mw, Off(mw, l, h)}, false, 0); break;
    }

    auto* t1 = static_cast<CText*>(GetAt(iT));
    auto* t2 = static_cast<CText*>(GetAt(iT + 1));
    auto* t3 = static_cast<CText*>(GetAt(iT + 2));
    t1->SetText(SymbolChildren::Format("%g", m_Size.toD()));
    if (m_Kind == 2) {
        t1->SetTextAlign(2);
        t1->SetPt(Off(mw, -w, -w / 4));
    } else {
        t1->SetTextAlign(10);
        t1->SetPt(Off(mw, -w, w / 4));
    }
    if (m_Kind == 3) {
        // The text height uses the drawing's own unit, without the fallback.
        const double ht = TextHeight(t1, *this);
        t3->SetText(SymbolChildren::Format("%g", m_Size2.toD()));
        t3->SetPt(Off(mw, l / 2, h + w / 4));
        t3->SetTextAlign(14);
        t2->SetText(SymbolChildren::Format("%g°", m_Angle.toD()));
        t2->SetPt(Off(mw, l / 2, h + w / 4 + ht));
        t2->SetTextAlign(14);
    } else {
        t2->SetText(CString());
        t3->SetText(CString());
    }
}

void CWeldFilletEndTag::Save(CStream& ar) {
    CGEditableBlock::Save(ar);
    int32_t n = int32_t(m_Welds.size());
    ar << n;
    for (const CPt2D& p : m_Welds) ar << p.x << p.y;
    ar << m_Knee.x << m_Knee.y;
    ar << m_Kind << m_Around;
    SaveFlag(ar, m_bSite);
    ar << m_Size;
    ar << m_BracketVariant;
    SaveFlag(ar, m_bBracket);
    ar << m_Angle << m_Size2;
}

void CWeldFilletEndTag::Load(CStream& ar) {
    CGEditableBlock::Load(ar);
    int32_t n = 0;
    ar >> n;
    m_Welds.clear();
    for (int32_t i = 0; i < n; ++i) {
        CPt2D p;
        ar >> p.x >> p.y;
        m_Welds.push_back(p);
    }
    ar >> m_Knee.x >> m_Knee.y;
    ar >> m_Kind >> m_Around;
    m_bSite = LoadFlag(ar);
    ar >> m_Size;
    ar >> m_BracketVariant;
    m_bBracket = LoadFlag(ar);
    ar >> m_Angle >> m_Size2;
}
