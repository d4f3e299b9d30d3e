// The leader lines' generated children (leader, shelf, text, balloon) and
// stream records.
#include "GLLStr.h"

#include <cmath>

#include "GCircle.h"
#include "GText.h"
#include "Line.h"
#include "Stream.h"
#include "SymbolChildren.h"
#include "TextStyle.h"
#include "Geometry.h"

namespace {
constexpr double kSixtyDegrees = 1.0471975511965665;

bool SameExtraPoints(const std::vector<CPt2D>& a, const std::vector<CPt2D>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i].x == b[i].x) || !(a[i].y == b[i].y)) return false;
    return true;
}

bool Near(const CReal& a, const CReal& b) {
    return std::fabs(a.toD() - b.toD()) < CReal::GetPrecision();
}
} // namespace

QD_IMPLEMENT_OBJ(CGLLStr)
QD_IMPLEMENT_OBJ(CGLC)
QD_IMPLEMENT_OBJ(CGLLC)

// ---------------------------------------------------------------- CGLLStr

CGLLStr::CGLLStr() : m_Length(4.0), m_Angle(kSixtyDegrees) {}

CGLLStr::CGLLStr(const CString& text, const CPt2D& pt, const CReal& angle, const CReal& length, bool flip)
    : m_Pt(pt), m_Length(length), m_Angle(angle), m_Text(text), m_bFlip(flip) {}

CGLLStr::CGLLStr(int number, const CPt2D& pt, const CReal& angle, const CReal& length, bool flip)
    : CGLLStr(Number(number), pt, angle, length, flip) {}

CGLLStr::CGLLStr(const CString& text, const CPt2D& pt, const CReal& angle, const CReal& length,
                 const std::vector<CPt2D>& extra, bool flip)
    : m_Pt(pt), m_Length(length), m_Angle(angle), m_Text(text), m_bFlip(flip), m_Extra(extra) {}

CGLLStr::CGLLStr(int number, const CPt2D& pt, const CReal& angle, const CReal& length, const std::vector<CPt2D>& extra,
                 bool flip)
    : CGLLStr(Number(number), pt, angle, length, extra, flip) {}

CGLLStr::CGLLStr(const CGLLStr& other) : CGLLStr() {
    *this = other;
}

CGLLStr& CGLLStr::operator=(const CGLLStr& o) {
    if (this == &o) return *this;
    CGEditableBlock::operator=(o);
    m_Pt = o.m_Pt;
    m_Length = o.m_Length;
    m_Angle = o.m_Angle;
    m_Text = o.m_Text;
    m_bFlip = o.m_bFlip;
    m_Extra = o.m_Extra;
    return *this;
}

CGLLStr::~CGLLStr() = default;

CObj* CGLLStr::Clone() const {
    return new CGLLStr(*this);
}
void CGLLStr::CopyFrom(const CObj& other) {
    *this = dynamic_cast<const CGLLStr&>(other);
}
CString CGLLStr::GetType() const {
    return CString("GEle.GLLStr");
}
CString CGLLStr::GetDesc() const {
    return CString();
}
bool CGLLStr::CompSameType(const CObj& other) const {
    return *this == dynamic_cast<const CGLLStr&>(other);
}

bool CGLLStr::operator==(const CGLLStr& o) const {
    return CGBlock::operator==(o) && m_Pt == o.m_Pt && Near(m_Length, o.m_Length) && m_Angle == o.m_Angle &&
           m_Text == o.m_Text && m_bFlip == o.m_bFlip && SameExtraPoints(m_Extra, o.m_Extra);
}

CString CGLLStr::Number(int n) {
    CString s;
    s.Format("%d", n);
    return s;
}

void CGLLStr::Set(const CString& text, const CPt2D& pt, const CReal& angle, const CReal& length, bool flip) {
    m_Text = text;
    m_Pt = pt;
    m_Angle = angle;
    m_Length = length;
    m_bFlip = flip;
    SetIsChg();
}

void CGLLStr::Set(int number, const CPt2D& pt, const CReal& angle, const CReal& length, bool flip) {
    Set(Number(number), pt, angle, length, flip);
}

void CGLLStr::Set(const CString& text, const CPt2D& pt, const CReal& angle, const CReal& length,
                  const std::vector<CPt2D>& extra, bool flip) {
    m_Extra = extra;
    Set(text, pt, angle, length, flip);
}

void CGLLStr::Set(int number, const CPt2D& pt, const CReal& angle, const CReal& length, const std::vector<CPt2D>& extra,
                  bool flip) {
    Set(Number(number), pt, angle, length, extra, flip);
}

CPt2D CGLLStr::GetKnee() const {
    return m_Pt.GetPt(m_Angle, CReal(m_Length.toD() * SymbolChildren::Unit(*this).toD()));
}

double CGLLStr::ShelfSide(const CPt2D& knee, bool flip) const {
    double m = m_Pt.x < knee.x ? 1.0 : -1.0;
    return flip ? -m : m;
}

double CGLLStr::TextHeight(int textIndex, double k) const {
    CTextStyle* st = static_cast<CText*>(GetAt(textIndex))->GetTextStyle();
    return st ? st->GetTextH().toD() * k : 0.0;
}

void CGLLStr::GenBlock() {
    if (!GetIsChg()) return;
    SetIsChg(false);
    std::vector<const char*> keys(2 + m_Extra.size(), "GEle.GLine");
    keys.push_back("GEle.Text");
    const int ti = int(keys.size()) - 1;
    if (PrepareChildren(keys)) SymbolChildren::InitText(*this, static_cast<CText*>(GetAt(ti)), 14);
    const double k = SymbolChildren::Unit(*this).toD();
    const CPt2D q = m_Pt.GetPt(m_Angle, CReal(m_Length.toD() * k));
    GetAt(0)->SetStEdPt(m_Pt, q);
    for (size_t i = 0; i < m_Extra.size(); ++i) GetAt(int(1 + i))->SetStEdPt(m_Extra[i], q);
    auto* t = static_cast<CText*>(GetAt(ti));
    CTextStyle* st = t->GetTextStyle();
    const double w = st ? st->GetTextB(m_Text).toD() * k + 2 * k : 0.0;
    const CPt2D e(q.x.toD() + ShelfSide(q, m_bFlip) * w, q.y.toD());
    GetAt(ti - 1)->SetStEdPt(q, e);
    t->SetTextAlign(14);
    t->SetText(m_Text);
    t->SetPt(CLine(q, e).GetMidPt());
}

void CGLLStr::Save(CStream& ar) {
    CGEditableBlock::Save(ar);
    ar << m_Pt.x << m_Pt.y;
    ar << m_Length << m_Angle;
    ar << m_Text;
    SaveFlag(ar, m_bFlip);
    int32_t n = int32_t(m_Extra.size());
    ar << n;
    for (const CPt2D& p : m_Extra) ar << p.x << p.y;
}

void CGLLStr::Load(CStream& ar) {
    CGEditableBlock::Load(ar);
    ar >> m_Pt.x >> m_Pt.y;
    ar >> m_Length >> m_Angle;
    ar >> m_Text;
    m_bFlip = LoadFlag(ar);
    int32_t n = 0;
    ar >> n;
    m_Extra.clear();
    for (int32_t i = 0; i < n; ++i) {
        CPt2D p;
        ar >> p.x >> p.y;
        m_Extra.push_back(p);
    }
}

// ---------------------------------------------------------------- CGLC

CGLC::CGLC() : m_Radius(5.0) {}

CGLC::CGLC(const CString& text, const CPt2D& pt, const CReal& angle, const CReal& length, const CReal& radius)
    : CGLLStr(text, pt, angle, length, false), m_Radius(radius) {}

CGLC::CGLC(int number, const CPt2D& pt, const CReal& angle, const CReal& length, const CReal& radius)
    : CGLLStr(number, pt, angle, length, false), m_Radius(radius) {}

CGLC::CGLC(const CGLC& other) : CGLC() {
    *this = other;
}

CGLC& CGLC::operator=(const CGLC& o) {
    if (this == &o) return *this;
    CGLLStr::operator=(o);
    m_Radius = o.m_Radius;
    return *this;
}

CGLC::~CGLC() = default;

CObj* CGLC::Clone() const {
    return new CGLC(*this);
}
void CGLC::CopyFrom(const CObj& other) {
    *this = dynamic_cast<const CGLC&>(other);
}
CString CGLC::GetType() const {
    return CString("GEle.GLC");
}
bool CGLC::CompSameType(const CObj& other) const {
    return *this == dynamic_cast<const CGLC&>(other);
}

bool CGLC::operator==(const CGLC& o) const {
    return CGLLStr::operator==(o) && Near(m_Radius, o.m_Radius);
}

void CGLC::Set(const CString& text, const CPt2D& pt, const CReal& angle, const CReal& length, const CReal& radius) {
    m_Radius = radius;
    CGLLStr::Set(text, pt, angle, length, false);
}

void CGLC::Set(int number, const CPt2D& pt, const CReal& angle, const CReal& length, const CReal& radius) {
    Set(Number(number), pt, angle, length, radius);
}

void CGLC::GenBlock() {
    if (!GetIsChg()) return;
    SetIsChg(false);
    if (PrepareChildren({"GEle.GLine", "GEle.GCircle", "GEle.Text"}))
        SymbolChildren::InitText(*this, static_cast<CText*>(GetAt(2)), 14);
    const double k = SymbolChildren::Unit(*this).toD();
    const CPt2D q = m_Pt.GetPt(m_Angle, CReal(m_Length.toD() * k));
    GetAt(0)->SetStEdPt(m_Pt, q);
    const CReal r(m_Radius.toD() * k);
    const CPt2D c = q.GetPt(m_Angle, r);
    static_cast<CGCircle*>(GetAt(1))->Set(c, r);
    auto* t = static_cast<CText*>(GetAt(2));
    t->SetTextAlign(14);
    t->SetText(m_Text);
    t->SetPt(c.GetPt(CReal(-HALF_PI), CReal(TextHeight(2, k) / 2)));
}

void CGLC::Save(CStream& ar) {
    CGLLStr::Save(ar);
    ar << m_Radius;
}

void CGLC::Load(CStream& ar) {
    CGLLStr::Load(ar);
    ar >> m_Radius;
}

// ---------------------------------------------------------------- CGLLC

CGLLC::CGLLC() : m_ShelfLength(4.0) {}

CGLLC::CGLLC(const CString& text, const CPt2D& pt, const CReal& angle, const CReal& length, bool shelfFlip,
             const CReal& radius, const CReal& shelfLength)
    : CGLC(text, pt, angle, length, radius), m_ShelfLength(shelfLength), m_bShelfFlip(shelfFlip) {}

CGLLC::CGLLC(int number, const CPt2D& pt, const CReal& angle, const CReal& length, bool shelfFlip, const CReal& radius,
             const CReal& shelfLength)
    : CGLC(number, pt, angle, length, radius), m_ShelfLength(shelfLength), m_bShelfFlip(shelfFlip) {}

CGLLC::CGLLC(const CGLLC& other) : CGLLC() {
    *this = other;
}

CGLLC& CGLLC::operator=(const CGLLC& o) {
    if (this == &o) return *this;
    CGLC::operator=(o);
    m_ShelfLength = o.m_ShelfLength;
    m_bShelfFlip = o.m_bShelfFlip;
    return *this;
}

CGLLC::~CGLLC() = default;

CObj* CGLLC::Clone() const {
    return new CGLLC(*this);
}
void CGLLC::CopyFrom(const CObj& other) {
    *this = dynamic_cast<const CGLLC&>(other);
}
CString CGLLC::GetType() const {
    return CString("GEle.GLLC");
}
bool CGLLC::CompSameType(const CObj& other) const {
    return *this == dynamic_cast<const CGLLC&>(other);
}

bool CGLLC::operator==(const CGLLC& o) const {
    return CGLC::operator==(o) && Near(m_ShelfLength, o.m_ShelfLength) && m_bShelfFlip == o.m_bShelfFlip;
}

void CGLLC::Set(const CString& text, const CPt2D& pt, const CReal& angle, const CReal& length, bool shelfFlip,
                const CReal& radius, const CReal& shelfLength) {
    m_bShelfFlip = shelfFlip;
    m_ShelfLength = shelfLength;
    CGLC::Set(text, pt, angle, length, radius);
}

void CGLLC::Set(int number, const CPt2D& pt, const CReal& angle, const CReal& length, bool shelfFlip,
                const CReal& radius, const CReal& shelfLength) {
    Set(Number(number), pt, angle, length, shelfFlip, radius, shelfLength);
}

void CGLLC::GenBlock() {
    if (!GetIsChg()) return;
    SetIsChg(false);
    if (PrepareChildren({"GEle.GLine", "GEle.GLine", "GEle.GCircle", "GEle.Text"}))
        SymbolChildren::InitText(*this, static_cast<CText*>(GetAt(3)), 14);
    const double k = SymbolChildren::Unit(*this).toD();
    const CPt2D q = m_Pt.GetPt(m_Angle, CReal(m_Length.toD() * k));
    GetAt(0)->SetStEdPt(m_Pt, q);
    const double m = ShelfSide(q, m_bShelfFlip);
    const CPt2D e(q.x.toD() + m * m_ShelfLength.toD() * k, q.y.toD());
    GetAt(1)->SetStEdPt(q, e);
    const CReal r(m_Radius.toD() * k);
    const CPt2D c(e.x.toD() + m * r.toD(), e.y.toD());
    static_cast<CGCircle*>(GetAt(2))->Set(c, r);
    auto* t = static_cast<CText*>(GetAt(3));
    t->SetTextAlign(14);
    t->SetText(m_Text);
    t->SetPt(c.GetPt(CReal(-HALF_PI), CReal(TextHeight(3, k) / 2)));
}

void CGLLC::Save(CStream& ar) {
    CGLC::Save(ar);
    ar << m_ShelfLength;
    SaveFlag(ar, m_bShelfFlip);
}

void CGLLC::Load(CStream& ar) {
    CGLC::Load(ar);
    ar >> m_ShelfLength;
    m_bShelfFlip = LoadFlag(ar);
}
