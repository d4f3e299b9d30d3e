// The section marks', symmetry marks' and drawing-name lines' generated
// children and stream records.
#include "CrossSectionLine.h"

#include "GText.h"
#include "Graph.h"
#include "Line.h"
#include "Stream.h"
#include "SymbolChildren.h"
#include "TextStyle.h"
#include "Geometry.h"

QD_IMPLEMENT_OBJ(CCrossSectionLine)
QD_IMPLEMENT_OBJ(CSymmetryLine)
QD_IMPLEMENT_OBJ(CMapNameLine)

// ---------------------------------------------------------------- CCrossSectionLine

CCrossSectionLine::CCrossSectionLine() = default;

CCrossSectionLine::CCrossSectionLine(const CPt2D& pos, const CReal& angle, int side, const CString& label)
    : m_Pos(pos), m_Angle(angle), m_Side(side), m_Label(label) {}

CCrossSectionLine::CCrossSectionLine(const CCrossSectionLine& other) : CGEditableBlock() {
    *this = other;
}

CCrossSectionLine& CCrossSectionLine::operator=(const CCrossSectionLine& o) {
    if (this == &o) return *this;
    CGEditableBlock::operator=(o);
    m_Pos = o.m_Pos;
    m_Angle = o.m_Angle;
    m_Side = o.m_Side;
    m_Label = o.m_Label;
    return *this;
}

CCrossSectionLine::~CCrossSectionLine() = default;

CObj* CCrossSectionLine::Clone() const {
    return new CCrossSectionLine(*this);
}
void CCrossSectionLine::CopyFrom(const CObj& other) {
    *this = dynamic_cast<const CCrossSectionLine&>(other);
}
CString CCrossSectionLine::GetType() const {
    return CString("GEle.CrossSectionLine");
}
CString CCrossSectionLine::GetDesc() const {
    return CString();
}
bool CCrossSectionLine::CompSameType(const CObj& other) const {
    return *this == dynamic_cast<const CCrossSectionLine&>(other);
}

bool CCrossSectionLine::operator==(const CCrossSectionLine& o) const {
    return CGBlock::operator==(o) && m_Pos == o.m_Pos && m_Side == o.m_Side && m_Angle == o.m_Angle &&
           m_Label == o.m_Label;
}

void CCrossSectionLine::Set(const CPt2D& pos, const CReal& angle, int side, const CString& label) {
    m_Pos = pos;
    m_Angle = angle;
    m_Side = side;
    m_Label = label;
    SetIsChg();
}

void CCrossSectionLine::GenBlock() {
    if (!GetIsChg()) return;
    SetIsChg(false);
    if (PrepareChildren({"GEle.GLine", "GEle.GLine", "GEle.Text"}))
        SymbolChildren::InitText(*this, static_cast<CText*>(GetAt(2)), 14);
    const double k = SymbolChildren::Unit(*this).toD();
    const double L = 6 * k;
    GetAt(0)->SetStEdPt(m_Pos, m_Pos.GetPt(m_Angle, CReal(L)));
    GetAt(0)->SetLineWidth(2, CReal(0.3));
    CPt2D d = m_Pos.GetPt(m_Angle, CReal(0.67 * L));
    d.Rotate(m_Pos.x, m_Pos.y, CReal(m_Side > 0 ? HALF_PI : -HALF_PI));
    GetAt(1)->SetStEdPt(m_Pos, d);
    GetAt(1)->SetLineWidth(2, CReal(0.3));
    auto* t = static_cast<CText*>(GetAt(2));
    t->SetText(m_Label);
    t->SetPt(CLine(m_Pos, d).GetPtwithRatio1(CReal(1.3)));
}

void CCrossSectionLine::Save(CStream& ar) {
    CGEditableBlock::Save(ar);
    ar << m_Pos.x << m_Pos.y;
    ar << m_Side;
    ar << m_Angle;
    ar << m_Label;
}

void CCrossSectionLine::Load(CStream& ar) {
    CGEditableBlock::Load(ar);
    ar >> m_Pos.x >> m_Pos.y;
    ar >> m_Side;
    ar >> m_Angle;
    ar >> m_Label;
}

// ---------------------------------------------------------------- CSymmetryLine

CSymmetryLine::CSymmetryLine() = default;

CSymmetryLine::CSymmetryLine(const CPt2D& start, const CPt2D& end) : m_Start(start), m_End(end) {}

CSymmetryLine::CSymmetryLine(const CSymmetryLine& other) : CGEditableBlock() {
    *this = other;
}

CSymmetryLine& CSymmetryLine::operator=(const CSymmetryLine& o) {
    if (this == &o) return *this;
    CGEditableBlock::operator=(o);
    m_Start = o.m_Start;
    m_End = o.m_End;
    return *this;
}

CSymmetryLine::~CSymmetryLine() = default;

CObj* CSymmetryLine::Clone() const {
    return new CSymmetryLine(*this);
}
void CSymmetryLine::CopyFrom(const CObj& other) {
    *this = dynamic_cast<const CSymmetryLine&>(other);
}
CString CSymmetryLine::GetType() const {
    return CString("GEle.SymmetryLine");
}
CString CSymmetryLine::GetDesc() const {
    return CString();
}
bool CSymmetryLine::CompSameType(const CObj& other) const {
    return *this == dynamic_cast<const CSymmetryLine&>(other);
}

bool CSymmetryLine::operator==(const CSymmetryLine& o) const {
    return CGBlock::operator==(o) && m_Start == o.m_Start && m_End == o.m_End;
}

void CSymmetryLine::Set(const CPt2D& start, const CPt2D& end) {
    m_Start = start;
    m_End = end;
    SetIsChg();
}

void CSymmetryLine::GenBlock() {
    if (!GetIsChg()) return;
    SetIsChg(false);
    PrepareChildren(std::vector<const char*>(5, "GEle.GLine"));
    const double k = SymbolChildren::Unit(*this).toD();
    const CLine s(m_Start, m_End);
    const CLine axis(s.GetPtwithLen1(CReal(-4 * k)), s.GetPtwithLen2(CReal(-4 * k)));
    GetAt(4)->SetStEdPt(axis.GetStPt(), axis.GetEdPt());
    const CReal h(3 * k), mh(-3 * k);
    GetAt(0)->SetStEdPt(s.GetOutPerPt(m_Start, h), s.GetOutPerPt(m_Start, mh));
    const CPt2D q1 = s.GetPtwithLen1(CReal(-2 * k));
    GetAt(1)->SetStEdPt(axis.GetOutPerPt(q1, h), axis.GetOutPerPt(q1, mh));
    GetAt(2)->SetStEdPt(s.GetOutPerPt(m_End, h), s.GetOutPerPt(m_End, mh));
    const CPt2D q2 = s.GetPtwithLen2(CReal(-2 * k));
    GetAt(3)->SetStEdPt(axis.GetOutPerPt(q2, h), axis.GetOutPerPt(q2, mh));
    for (int i = 0; i < 4; ++i) GetAt(i)->SetLineWidth(2, CReal(0.3));
}

void CSymmetryLine::Save(CStream& ar) {
    CGEditableBlock::Save(ar);
    ar << m_Start.x << m_Start.y << m_End.x << m_End.y;
}

void CSymmetryLine::Load(CStream& ar) {
    CGEditableBlock::Load(ar);
    ar >> m_Start.x >> m_Start.y >> m_End.x >> m_End.y;
}

// ---------------------------------------------------------------- CMapNameLine

CMapNameLine::CMapNameLine() = default;

CMapNameLine::CMapNameLine(const CPt2D& pos, const CString& name, int nameStyle, int scale)
    : m_Pos(pos), m_Name(name), m_Scale(scale), m_NameStyle(nameStyle) {}

CMapNameLine::CMapNameLine(const CMapNameLine& other) : CGEditableBlock() {
    *this = other;
}

CMapNameLine& CMapNameLine::operator=(const CMapNameLine& o) {
    if (this == &o) return *this;
    CGEditableBlock::operator=(o);
    m_Pos = o.m_Pos;
    m_Name = o.m_Name;
    m_Scale = o.m_Scale;
    m_NameStyle = o.m_NameStyle;
    return *this;
}

CMapNameLine::~CMapNameLine() = default;

CObj* CMapNameLine::Clone() const {
    return new CMapNameLine(*this);
}
void CMapNameLine::CopyFrom(const CObj& other) {
    *this = dynamic_cast<const CMapNameLine&>(other);
}
CString CMapNameLine::GetType() const {
    return CString("GEle.MapNameLine");
}
CString CMapNameLine::GetDesc() const {
    return CString();
}
bool CMapNameLine::CompSameType(const CObj& other) const {
    return *this == dynamic_cast<const CMapNameLine&>(other);
}

bool CMapNameLine::operator==(const CMapNameLine& o) const {
    return CGBlock::operator==(o) && m_Pos == o.m_Pos && m_Name == o.m_Name && m_Scale == o.m_Scale &&
           m_NameStyle == o.m_NameStyle;
}

void CMapNameLine::Set(const CPt2D& pos, const CString& name, int nameStyle, int scale) {
    m_Pos = pos;
    m_Name = name;
    m_NameStyle = nameStyle;
    m_Scale = scale;
    SetIsChg();
}

void CMapNameLine::GenBlock() {
    if (!GetIsChg()) return;
    SetIsChg(false);
    if (PrepareChildren({"GEle.GLine", "GEle.GLine", "GEle.Text", "GEle.Text"})) {
        auto* t1 = static_cast<CText*>(GetAt(2));
        auto* t2 = static_cast<CText*>(GetAt(3));
        SymbolChildren::InitText(*this, t1, 14);
        SymbolChildren::InitText(*this, t2, 14);
        if (CGraph* g = GetGraph())
            if (CTextStyle* named = g->GetTextStyle(int64_t(m_NameStyle))) t1->SetTextStyle(named);
    }
    auto* t1 = static_cast<CText*>(GetAt(2));
    auto* t2 = static_cast<CText*>(GetAt(3));
    const double k = SymbolChildren::Unit(*this).toD();
    CTextStyle* s1 = t1->GetTextStyle();
    const double e = (s1 ? s1->GetTextB(m_Name).toD() : 0.0) * k * 0.5 + 3 * k;
    const double px = m_Pos.x.toD(), py = m_Pos.y.toD();
    t1->SetText(m_Name);
    t1->SetPt(m_Pos);
    GetAt(0)->SetStEdPt(CPt2D(px - e, py), CPt2D(px + e, py));
    GetAt(0)->SetLineWidth(2, CReal(0.5));
    GetAt(1)->SetStEdPt(CPt2D(px - e, py - k), CPt2D(px + e, py - k));
    if (m_Scale > 0) {
        CString str;
        str.Format("1:%d", int(m_Scale));
        CTextStyle* s2 = t2->GetTextStyle();
        const double w2 = (s2 ? s2->GetTextB(str).toD() : 0.0) * k;
        t2->SetText(str);
        t2->SetPt(CPt2D(px + e + w2 * 0.5 + 2 * k, py - k));
    } else {
        // Without a scale the scale text shows nothing, even after a scale was shown.
        t2->SetText(CString());
    }
}

void CMapNameLine::Save(CStream& ar) {
    CGEditableBlock::Save(ar);
    ar << m_Pos.x << m_Pos.y;
    ar << m_Name;
    ar << m_NameStyle;
    ar << m_Scale;
}

void CMapNameLine::Load(CStream& ar) {
    CGEditableBlock::Load(ar);
    ar >> m_Pos.x >> m_Pos.y;
    ar >> m_Name;
    ar >> m_NameStyle;
    ar >> m_Scale;
}
