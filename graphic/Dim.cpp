// Dimensions: the extension lines, the dimension line, its ticks and its
// value regenerated from the measured points and the style, and the link to
// the style kept across copies and loads.
#include "Dim.h"

#include <algorithm>
#include <cmath>

#include "DimStyle.h"
#include "GText.h"
#include "Graph.h"
#include "Line.h"
#include "Stream.h"
#include "SymbolChildren.h"
#include "TextStyle.h"
#include "Geometry.h"

namespace {
constexpr double kQuarterPi = 0.785398163397425;

// The extension lines from the measured points to the dimension line: each
// starts the style's gap off its point and runs the style's overshoot past
// the line. The feet on the line come back.
void PlaceDimExtensions(CDimStyle& style, double F, const CLine& line, const CPt2D* const pts[2], CGEle* const ext[2],
                        CPt2D foot[2]) {
    const double prec = CReal::GetPrecision();
    for (int i = 0; i < 2; ++i) {
        const CPt2D& p = *pts[i];
        CPt2D q = line.GetOnPerPt(p);
        CLine e(p, q);
        double t = e.GetLength().toD();
        if (t > prec) {
            double gap = style.GetEdgeLineOffset().toD() * F;
            if (t - gap > prec) {
                e.SetStPt(e.GetPtwithRatio1(CReal(gap / t)));
                t -= gap;
            }
            e.SetEdPt(e.GetPtwithRatio2(CReal(-(style.GetEdgeLineOut().toD() * F) / t)));
        }
        ext[i]->SetStEdPt(e.GetStPt(), e.GetEdPt());
        foot[i] = q;
    }
}

// The dimension line over the feet, past each by the style's overshoot and
// drawn from its lesser end (the feet swapped with it), and a tick through
// each foot at 45°, 0.5 wide. Gives the ticks' half length.
double PlaceDimLineAndTicks(CDimStyle& style, double F, CGEle* dimLine, CGEle* const tick[2], CPt2D foot[2]) {
    CLine feet(foot[0], foot[1]);
    const double out = style.GetBaseLineOut().toD() * F;
    CLine dl(feet.GetPtwithLen1(CReal(-out)), feet.GetPtwithLen2(CReal(-out)));
    if (dl.GetEdPt() < dl.GetStPt()) {
        dl = CLine(dl.GetEdPt(), dl.GetStPt());
        std::swap(foot[0], foot[1]);
    }
    dimLine->SetStEdPt(dl.GetStPt(), dl.GetEdPt());

    const double b = dl.GetAngle().toD() + kQuarterPi;
    const double h = style.GetObliqueLen().toD() * F / 2.0;
    for (int i = 0; i < 2; ++i) {
        tick[i]->SetStEdPt(foot[i].GetPt(CReal(b), CReal(h)), foot[i].GetPt(CReal(b + PI), CReal(h)));
        tick[i]->SetLineWidth(2, CReal(0.5));
    }
    return h;
}

// The dimension's text: its own, or the measured length (along x, along y
// or aligned, by its kind) in the style's unit and digits.
CString DimTextOf(const CDim& dim, CDimStyle& style, const CPt2D foot[2]) {
    if (!dim.GetIsAutoText()) return dim.GetText();
    double len = 0.0;
    if (dim.GetDimType() == 1)
        len = std::fabs(foot[0].x.toD() - foot[1].x.toD());
    else if (dim.GetDimType() == 2)
        len = std::fabs(foot[0].y.toD() - foot[1].y.toD());
    else if (dim.GetDimType() == 0)
        len = foot[0].GetDist(foot[1]).toD();
    double v = len * style.GetPropA().toD();
    if (style.GetPrecision() < 0) return SymbolChildren::Format("%g", v);
    CString fmt;
    fmt.Format("%%.%df", style.GetPrecision());
    return SymbolChildren::Format(fmt.GetString(), v);
}

// Where the text stands, as a position code: the dimension's own, its
// adjusted one where an auto-placed text is longer than the feet are apart,
// or -6 (above the line) for a hanging text that would run into what it
// measures. A text too long for its feet hangs below the line; when the
// measured points stand below too, it must end where the extension lines
// begin (a lip's text at the least height a small view keeps), so it stands
// above the line instead, clear of the ticks, when nothing measured stands
// there.
int DimTextPlace(const CDim& dim, CDimStyle& style, double F, const CPt2D* const pts[2], const CPt2D foot[2],
                 const CReal& along, double textLength, double textHeight, double reach) {
    const double prec = CReal::GetPrecision();
    int c = dim.GetTextPos();
    const double dist = foot[0].GetDist(foot[1]).toD();
    if (c == 14 && dim.GetIsAutoPosText() && textLength - dist > prec) c = dim.GetTextAdjustPos();
    if (!(dim.GetIsAutoPosText() && c == 6)) return c;
    const double gap = style.GetEdgeLineOffset().toD() * F;
    const double nx = -std::sin(along.toD()), ny = std::cos(along.toD());
    auto roomOn = [&](double side) {
        double room = HUGE_VAL;
        for (int i = 0; i < 2; ++i) {
            const CPt2D* p = pts[i];
            const double off = side * ((p->x - foot[0].x).toD() * nx + (p->y - foot[0].y).toD() * ny);
            if (off > prec) room = std::min(room, off - gap);
        }
        return room;
    };
    const double hanging = reach + textHeight;
    if (roomOn(-1.0) < hanging && roomOn(1.0) >= hanging) c = -6;
    return c;
}

// Places the text by its position code: centred on the line (14), hanging
// below the ticks' ends (6) or standing above them (-6), or beyond an end
// of the line, one text unit out (0, 8 at the first foot; 2, 10 at the
// second).
void PlaceDimText(CText* text, int c, const CPt2D foot[2], const CReal& along, double reach, double F) {
    const double d = 1.0 * F;
    CLine s(foot[0], foot[1]);
    switch (c) {
    case 14:
        text->SetPt(s.GetMidPt());
        text->SetTextAlign(14);
        break;
    case 6:
        // Under the line the ticks reach into the text's top: it hangs
        // below their ends.
        text->SetPt(s.GetMidPt().GetPt(along - CReal(HALF_PI), CReal(reach)));
        text->SetTextAlign(6);
        break;
    case -6:
        text->SetPt(s.GetMidPt().GetPt(along + CReal(HALF_PI), CReal(reach)));
        text->SetTextAlign(14);
        break;
    case 0:
        text->SetPt(s.GetPtwithLen1(CReal(-d)));
        text->SetTextAlign(2);
        break;
    case 8:
        text->SetPt(s.GetPtwithLen1(CReal(-d)));
        text->SetTextAlign(10);
        break;
    case 2:
        text->SetPt(s.GetPtwithLen2(CReal(-d)));
        text->SetTextAlign(0);
        break;
    case 10:
        text->SetPt(s.GetPtwithLen2(CReal(-d)));
        text->SetTextAlign(8);
        break;
    default: break;
    }
}
} // namespace

QD_IMPLEMENT_OBJ(CDim)

CDim::CDim() = default;

CDim::CDim(const CPt2D& first, const CPt2D& second, const CPt2D& pos, const CString&)
    : m_PtPos(pos), m_Pt1(first), m_Pt2(second), m_TextAdjustPos(6) {}

CDim::CDim(const CDim& other) : CGEditableBlock() {
    *this = other;
}

CDim& CDim::operator=(const CDim& o) {
    if (this == &o) return *this;
    CGEditableBlock::operator=(o);
    m_DimType = o.m_DimType;
    m_bAutoText = o.m_bAutoText;
    m_Text = o.m_Text;
    m_PtPos = o.m_PtPos;
    m_Pt1 = o.m_Pt1;
    m_Pt2 = o.m_Pt2;
    m_bAutoPosText = o.m_bAutoPosText;
    m_TextPos = o.m_TextPos;
    m_TextAdjustPos = o.m_TextAdjustPos;
    SetIsChg();
    return *this;
}

CDim::~CDim() {
    if (m_pDimStyle && m_bRegistered) m_pDimStyle->RemoveDim(this);
}

CObj* CDim::Clone() const {
    return new CDim(*this);
}

void CDim::CopyFrom(const CObj& other) {
    // Another class copies nothing.
    if (const auto* d = dynamic_cast<const CDim*>(&other)) *this = *d;
}

CString CDim::GetType() const {
    return CString("GEle.Dim");
}

bool CDim::CompSameType(const CObj& other) const {
    const auto* d = dynamic_cast<const CDim*>(&other);
    return d && *this == *d;
}

bool CDim::operator==(const CDim& o) const {
    return CGBlock::operator==(o) && m_DimType == o.m_DimType && m_bAutoText == o.m_bAutoText && m_Text == o.m_Text &&
           m_PtPos == o.m_PtPos && m_Pt1 == o.m_Pt1 && m_Pt2 == o.m_Pt2 && m_bAutoPosText == o.m_bAutoPosText &&
           m_TextPos == o.m_TextPos && m_TextAdjustPos == o.m_TextAdjustPos && GetDimStyle() == o.GetDimStyle();
}

void CDim::Set(const CPt2D& first, const CPt2D& second, const CPt2D& pos, const CString& text) {
    m_Pt1 = first;
    m_Pt2 = second;
    m_PtPos = pos;
    m_Text = text;
    SetIsChg();
}

CDimStyle* CDim::GetDimStyle() const {
    if (!m_pDimStyle) {
        if (CGraph* g = GetGraph()) {
            // The default is entered in its list like any style set, so that
            // the style's record lists every dimension that names it.
            m_pDimStyle = g->GetDefaultDimStyle();
            if (m_pDimStyle) {
                m_pDimStyle->AddDim(const_cast<CDim*>(this));
                m_bRegistered = true;
            }
        }
    }
    return m_pDimStyle;
}

void CDim::SetDimStyle(CDimStyle* style) {
    if (style == m_pDimStyle && (m_bRegistered || !style)) return;
    if (m_pDimStyle && m_bRegistered) m_pDimStyle->RemoveDim(this);
    m_pDimStyle = style;
    m_bRegistered = false;
    if (style) {
        style->AddDim(this);
        m_bRegistered = true;
    }
    SetIsChg();
}

void CDim::ForgetDimStyle(CDimStyle* style) {
    if (m_pDimStyle == style) {
        m_pDimStyle = nullptr;
        m_bRegistered = false;
        SetIsChg();
    }
}

void CDim::BuildRelation() {
    CGBlock::BuildRelation();
    CGraph* g = GetGraph();
    if (!g) return;
    CTextStyle* ts = nullptr;
    CTextStyle* own = m_pDimStyle ? m_pDimStyle->GetTextStyle() : nullptr;
    if (own) {
        ts = g->GetTextStyleByName(own->GetName());
        if (!ts) ts = g->AddTextStyle(*own);
    } else {
        ts = g->GetCurTextStyle();
    }
    CDimStyle* ds = nullptr;
    if (m_pDimStyle) {
        ds = g->GetDimStyleByName(m_pDimStyle->GetName());
        if (!ds) ds = g->AddDimStyle(*m_pDimStyle);
    } else {
        ds = g->GetCurDimStyle();
    }
    SetDimStyle(ds);
    if (ds) ds->SetTextStyle(ts);
    SetIsChg();
}

void CDim::UnBuildRelation() {
    CGBlock::UnBuildRelation();
    if (m_pDimStyle) {
        if (m_bRegistered) m_pDimStyle->RemoveDim(this);
        m_pDimStyle = nullptr;
        m_bRegistered = false;
        SetIsChg();
    }
}

void CDim::GenBlock() {
    if (!GetIsChg()) return;
    SetIsChg(false);
    CGraph* g = GetGraph();
    CDimStyle* style = GetDimStyle();
    if (!g || !style) return;

    static const std::vector<const char*> keys = {"GEle.GLine", "GEle.GLine", "GEle.GLine",
                                                  "GEle.GLine", "GEle.GLine", "GEle.Text"};
    PrepareChildren(keys);
    CGEle* dimLine = GetAt(0);
    CGEle* ext[2] = {GetAt(1), GetAt(2)};
    CGEle* tick[2] = {GetAt(3), GetAt(4)};
    auto* text = static_cast<CText*>(GetAt(5));

    const double F = g->GetMinTextProp().toD() * g->GetDrawProp().toD();
    double a = 0.0;
    if (m_DimType == 2)
        a = HALF_PI;
    else if (m_DimType == 0)
        a = CLine(m_Pt1, m_Pt2).GetAngle().toD();
    CLine line;
    line.SetAD(m_PtPos, CReal(a), CReal(100.0));

    CPt2D foot[2];
    const CPt2D* pts[2] = {&m_Pt1, &m_Pt2};
    PlaceDimExtensions(*style, F, line, pts, ext, foot);
    const double h = PlaceDimLineAndTicks(*style, F, dimLine, tick, foot);

    text->SetTextStyle(style->GetTextStyle());
    text->SetText(DimTextOf(*this, *style, foot));
    // Whether the text fits between the feet is a matter of its length along
    // the dimension line, so it is measured unturned.
    text->SetAngle(CReal(0.0));
    const CRt2D unturned = text->GetRt2D();
    const CReal along = foot[0].GetAngle(foot[1]);
    text->SetAngle(along);
    // Ticks reach this far off the line on either side.
    const double reach = h * std::sqrt(0.5);
    const int c =
        DimTextPlace(*this, *style, F, pts, foot, along, unturned.Width().toD(), unturned.Height().toD(), reach);
    PlaceDimText(text, c, foot, along, reach, F);
}

void CDim::Save(CStream& ar) {
    CGEditableBlock::Save(ar);
    ar << m_DimType;
    SaveFlag(ar, m_bAutoText);
    ar << m_Text;
    ar << m_PtPos.x << m_PtPos.y << m_Pt1.x << m_Pt1.y << m_Pt2.x << m_Pt2.y;
    SaveFlag(ar, m_bAutoPosText);
    ar << m_TextPos << m_TextAdjustPos;
    CDimStyle* s = GetDimStyle();
    int64_t id = s ? s->GetID() : 0;
    ar << id;
}

void CDim::Load(CStream& ar) {
    CGEditableBlock::Load(ar);
    ar >> m_DimType;
    m_bAutoText = LoadFlag(ar);
    ar >> m_Text;
    ar >> m_PtPos.x >> m_PtPos.y >> m_Pt1.x >> m_Pt1.y >> m_Pt2.x >> m_Pt2.y;
    m_bAutoPosText = LoadFlag(ar);
    ar >> m_TextPos >> m_TextAdjustPos;
    int64_t id = 0;
    ar >> id;
    CGraph* g = GetGraph();
    CDimStyle* s = g ? g->GetDimStyle(id) : nullptr;
    if (s != m_pDimStyle || (s && !m_bRegistered)) SetDimStyle(s);
}

CListPos& DimStylePos(CDim* d) {
    return static_cast<CGEle*>(d)->m_StylePos;
}
