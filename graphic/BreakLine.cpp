// The break lines' generated children and stream records: each regenerates
// its zig-zag or S-curve from its end points whenever it is set.
#include "BreakLine.h"

#include <cmath>

#include "GArc.h"
#include "Line.h"
#include "Stream.h"
#include "SymbolChildren.h"

namespace {
constexpr double kSixty = 1.0471975511965665;
constexpr double kSteep = 1.472621556370172;
} // namespace

QD_IMPLEMENT_OBJ(CBreakLine)
QD_IMPLEMENT_OBJ(CArcBreakLine)

// ---------------------------------------------------------------- CBreakLine

CBreakLine::CBreakLine() = default;

CBreakLine::CBreakLine(const CPt2D& start, const CPt2D& end) : m_Start(start), m_End(end) {}

CBreakLine::CBreakLine(const CBreakLine& other) : CGEditableBlock() {
    *this = other;
}

CBreakLine& CBreakLine::operator=(const CBreakLine& o) {
    if (this == &o) return *this;
    CGEditableBlock::operator=(o);
    m_Start = o.m_Start;
    m_End = o.m_End;
    return *this;
}

CBreakLine::~CBreakLine() = default;

CObj* CBreakLine::Clone() const {
    return new CBreakLine(*this);
}
void CBreakLine::CopyFrom(const CObj& other) {
    *this = dynamic_cast<const CBreakLine&>(other);
}
CString CBreakLine::GetType() const {
    return CString("GEle.BreakLine");
}
CString CBreakLine::GetDesc() const {
    return CString();
}
bool CBreakLine::CompSameType(const CObj& other) const {
    return *this == dynamic_cast<const CBreakLine&>(other);
}

bool CBreakLine::operator==(const CBreakLine& o) const {
    return CGBlock::operator==(o) && m_Start == o.m_Start && m_End == o.m_End;
}

void CBreakLine::Set(const CPt2D& start, const CPt2D& end) {
    m_Start = start;
    m_End = end;
    SetIsChg();
}

void CBreakLine::GenBlock() {
    if (!GetIsChg()) return;
    SetIsChg(false);
    PrepareChildren(std::vector<const char*>(5, "GEle.GLine"));
    const double k = SymbolChildren::Unit(*this).toD();
    const CLine seg(m_Start, m_End);
    const double L = seg.GetLength().toD();
    const double a = 1.0 * k;
    const double b = a * std::tan(kSixty) / std::tan(kSteep);
    const double s = L / 2 - b - a;
    const CPt2D e1 = seg.GetPtwithLen1(CReal(s));
    const CPt2D e2 = seg.GetPtwithLen2(CReal(s));
    GetAt(0)->SetStEdPt(seg.GetPtwithLen1(CReal(-a)), e1);
    GetAt(1)->SetStEdPt(seg.GetPtwithLen2(CReal(-a)), e2);
    CPt2D t1 = seg.GetPtwithLen1(CReal(s + a / std::cos(kSixty)));
    t1.Rotate(e1.x, e1.y, CReal(kSixty));
    CPt2D t2 = seg.GetPtwithLen2(CReal(s + a / std::cos(kSixty)));
    t2.Rotate(e2.x, e2.y, CReal(kSixty));
    GetAt(2)->SetStEdPt(t1, e1);
    GetAt(3)->SetStEdPt(t2, e2);
    GetAt(4)->SetStEdPt(t1, t2);
}

void CBreakLine::Save(CStream& ar) {
    CGEditableBlock::Save(ar);
    ar << m_Start.x << m_Start.y << m_End.x << m_End.y;
}

void CBreakLine::Load(CStream& ar) {
    CGEditableBlock::Load(ar);
    ar >> m_Start.x >> m_Start.y >> m_End.x >> m_End.y;
}

// ---------------------------------------------------------------- CArcBreakLine

CArcBreakLine::CArcBreakLine() = default;

CArcBreakLine::CArcBreakLine(const CPt2D& start, const CPt2D& end, int kind)
    : m_Start(start), m_End(end), m_Kind(kind) {}

CArcBreakLine::CArcBreakLine(const CArcBreakLine& other) : CGEditableBlock() {
    *this = other;
}

CArcBreakLine& CArcBreakLine::operator=(const CArcBreakLine& o) {
    if (this == &o) return *this;
    CGEditableBlock::operator=(o);
    m_Start = o.m_Start;
    m_End = o.m_End;
    m_Kind = o.m_Kind;
    return *this;
}

CArcBreakLine::~CArcBreakLine() = default;

CObj* CArcBreakLine::Clone() const {
    return new CArcBreakLine(*this);
}
void CArcBreakLine::CopyFrom(const CObj& other) {
    *this = dynamic_cast<const CArcBreakLine&>(other);
}
CString CArcBreakLine::GetType() const {
    return CString("GEle.ArcBreakLine");
}
CString CArcBreakLine::GetDesc() const {
    return CString();
}
bool CArcBreakLine::CompSameType(const CObj& other) const {
    return *this == dynamic_cast<const CArcBreakLine&>(other);
}

bool CArcBreakLine::operator==(const CArcBreakLine& o) const {
    return CGBlock::operator==(o) && m_Start == o.m_Start && m_End == o.m_End && m_Kind == o.m_Kind;
}

void CArcBreakLine::Set(const CPt2D& start, const CPt2D& end, int kind) {
    m_Start = start;
    m_End = end;
    m_Kind = kind;
    SetIsChg();
}

void CArcBreakLine::GenBlock() {
    if (!GetIsChg()) return;
    SetIsChg(false);
    PrepareChildren(std::vector<const char*>(3, "GEle.GArc"));
    const CLine seg(m_Start, m_End);
    const CPt2D m = seg.GetMidPt();
    const double r = m_Start.GetDist(m).toD() / 2;
    const CReal R(1.414 * r);
    const CPt2D q1 = CLine(m_Start, m).GetMidPt();
    const CPt2D q2 = CLine(m_End, m).GetMidPt();
    auto arc = [&](int i, const CPt2D& c, const CPt2D& from, const CPt2D& to) {
        static_cast<CGArc*>(GetAt(i))->Set(c, R, c.GetAngle(from), c.GetAngle(to), 0);
    };
    const CPt2D c1 = seg.GetOutPerPt(q1, CReal(r));
    const CPt2D c2 = seg.GetOutPerPt(q2, CReal(-r));
    arc(0, c1, m_Start, m);
    arc(1, c2, m_End, m);
    if (m_Kind == 0)
        arc(2, seg.GetOutPerPt(q1, CReal(-r)), m, m_Start);
    else
        arc(2, seg.GetOutPerPt(q2, CReal(r)), m, m_End);
}

void CArcBreakLine::Save(CStream& ar) {
    CGEditableBlock::Save(ar);
    ar << m_Start.x << m_Start.y << m_End.x << m_End.y;
    ar << m_Kind;
}

void CArcBreakLine::Load(CStream& ar) {
    CGEditableBlock::Load(ar);
    ar >> m_Start.x >> m_Start.y >> m_End.x >> m_End.y;
    ar >> m_Kind;
}
