// The text element: its placement by alignment, its height and width from
// its text style at its size factor, its DXF entity and its link to the
// style.
#include "GText.h"

#include <cmath>

#include "DXFOut.h"
#include "GOut.h"
#include "RenderDevice.h"
#include "Graph.h"
#include "Line.h"
#include "Mx3.h"
#include "Rt2D.h"
#include "Stream.h"
#include "TextStyle.h"
#include "Geometry.h"

QD_IMPLEMENT_OBJ(CText)

CText::CText() = default;

CText::CText(const CPt2D& pt, const CString& text, const CReal& angle) : m_Pt(pt), m_Angle(angle), m_Text(text) {}

CText::CText(const CText& other) : TGEle() {
    m_Pt = other.m_Pt;
    m_Angle = other.m_Angle;
    m_Align = other.m_Align;
    m_Text = other.m_Text;
}

CText& CText::operator=(const CText& other) {
    if (this == &other) return *this;
    m_Pt = other.m_Pt;
    m_Angle = other.m_Angle;
    m_Align = other.m_Align;
    m_Text = other.m_Text;
    return *this;
}

CText::~CText() {
    // A text that registered with a style leaves it, so the style never lists a dead text.
    if (m_bRegistered && m_pStyle) m_pStyle->RemoveText(this);
}

CString CText::GetType() const {
    return CString("GEle.Text");
}

bool CText::operator==(const CText& o) const {
    return m_Pt == o.m_Pt && std::fabs(m_Angle.toD() - o.m_Angle.toD()) < CReal::GetPrecision() &&
           m_Align == o.m_Align && GetTextStyle() == o.GetTextStyle() && m_Text == o.m_Text;
}

bool CText::operator<(const CText& o) const {
    if (m_Pt < o.m_Pt) return true;
    if (!(m_Pt == o.m_Pt)) return false;
    if (m_Angle < o.m_Angle) return true;
    if (!(m_Angle == o.m_Angle)) return false;
    return m_Align < o.m_Align;
}

void CText::Set(const CPt2D& pt, const CString& text, const CReal& angle) {
    m_Pt = pt;
    m_Text = text;
    m_Angle = angle;
}

void CText::SetAngle(const CReal& angle) {
    m_Angle = angle;
    NormalizeAngle(m_Angle);
}

CTextStyle* CText::GetTextStyle() const {
    if (!m_pStyle) {
        if (CGraph* g = GetGraph()) {
            m_pStyle = g->GetDefaultTextStyle();
            if (m_pStyle) {
                m_pStyle->AddText(const_cast<CText*>(this));
                m_bRegistered = true;
            }
        }
    }
    return m_pStyle;
}

void CText::SetTextStyle(CTextStyle* style) {
    if (style == m_pStyle && (m_bRegistered || !style)) return;
    if (m_pStyle && m_bRegistered) m_pStyle->RemoveText(this);
    m_pStyle = style;
    m_bRegistered = false;
    if (style) {
        style->AddText(this);
        m_bRegistered = true;
    }
}

void CText::ForgetTextStyle(CTextStyle* style) {
    if (m_pStyle == style) {
        m_pStyle = nullptr;
        m_bRegistered = false;
    }
}

CReal CText::GetSizeFactor() const {
    CGraph* g = GetGraph();
    if (!g) return CReal(1.0);
    return CReal(g->GetDrawProp().toD() * g->GetMinTextProp().toD());
}

void CText::GetTag(int align, int& h, int& v) {
    switch (align) {
    case 0:
        h = 1;
        v = -1;
        break;
    case 2:
        h = -1;
        v = -1;
        break;
    case 6:
        h = 0;
        v = -1;
        break;
    case 8:
        h = 1;
        v = 1;
        break;
    case 10:
        h = -1;
        v = 1;
        break;
    case 14:
        h = 0;
        v = 1;
        break;
    default: break;
    }
}

void CText::NormalizeAngle(CReal& angle) {
    const CReal pi(PI), halfPi(HALF_PI);
    // Bounded: an infinite or NaN angle must not hang the loops.
    if (!std::isfinite(angle.toD())) {
        angle = CReal(0.0);
        return;
    }
    double a = std::fmod(angle.toD(), 2 * PI);
    angle = CReal(a);
    while (angle < -pi) angle = CReal(angle.toD() + 2 * PI);
    while (!(angle < pi)) angle = CReal(angle.toD() - 2 * PI);
    if (!(angle > -halfPi)) angle = CReal(angle.toD() + PI);
    if (angle > halfPi && !(angle > pi)) angle = CReal(angle.toD() - PI);
}

void CText::CalParam(const CPt2D& p, const CPt2D& hor, const CPt2D& ver, int& align, CReal& angle) {
    bool centre = hor == p;
    if (centre)
        angle = CReal(p.GetAngle(ver).toD() + HALF_PI);
    else
        angle = p.GetAngle(hor);
    NormalizeAngle(angle);
    int c = 0;
    if (centre)
        c += 6;
    else if (!(hor.x > p.x || (hor.x == p.x && hor.y > p.y)))
        c += 2;
    if (ver.y > p.y || (ver.y == p.y && ver.x < p.x)) c += 8;
    align = c;
}

void CText::GetHorVerPt(CPt2D& hor, CPt2D& ver) const {
    int h = 0, v = 0;
    GetTag(m_Align, h, v);
    hor = m_Pt.GetPt(m_Angle, CReal(double(h)));
    ver = m_Pt.GetPt(CReal(m_Angle.toD() + HALF_PI), CReal(double(v)));
}

template <class Op> void CText::Place(Op op) {
    CPt2D hor, ver;
    GetHorVerPt(hor, ver);
    op(m_Pt);
    op(hor);
    op(ver);
    int align = m_Align;
    CalParam(m_Pt, hor, ver, align, m_Angle);
    m_Align = align;
}

bool CText::IsClosed() const {
    return false;
}

void CText::MoveXY(CReal dx, CReal dy) {
    m_Pt.x = CReal(m_Pt.x.toD() + dx.toD());
    m_Pt.y = CReal(m_Pt.y.toD() + dy.toD());
}

void CText::Rotate(CReal x, CReal y, CReal a) {
    Place([&](CPt2D& p) { p.Rotate(x, y, a); });
}

void CText::Mirror(CReal x, CReal y) {
    Place([&](CPt2D& p) { p.Mirror(x, y); });
}

void CText::Mirror(CReal x1, CReal y1, CReal x2, CReal y2) {
    Place([&](CPt2D& p) { p.Mirror(x1, y1, x2, y2); });
}

void CText::Transfer(const CMx3& m) {
    Place([&](CPt2D& p) { p.Transfer(m); });
}

void CText::ReSize(CReal f, const CPt2D& p) {
    m_Pt.ReSize(f, p);
}
void CText::ReSizeX(CReal f, const CPt2D& p) {
    m_Pt.ReSizeX(f, p);
}
void CText::ReSizeY(CReal f, const CPt2D& p) {
    m_Pt.ReSizeY(f, p);
}

CReal CText::GetArea() {
    return CReal(0.0);
}
CReal CText::GetPerimeter() {
    return CReal(0.0);
}
CReal CText::GetIx() {
    return CReal(0.0);
}
CReal CText::GetIy() {
    return CReal(0.0);
}
CReal CText::GetIxy() {
    return CReal(0.0);
}
CReal CText::GetSx() {
    return CReal(0.0);
}
CReal CText::GetSy() {
    return CReal(0.0);
}

CRt2D CText::GetRt2DMx(const CMx3& m) const {
    CPt2D hor, ver;
    GetHorVerPt(hor, ver);
    CPt2D p = m_Pt * m;
    hor = hor * m;
    ver = ver * m;
    int c = 8;
    CReal a;
    CalParam(p, hor, ver, c, a);
    CTextStyle* style = GetTextStyle();
    double k = GetSizeFactor().toD();
    double H = style ? style->GetTextH().toD() * k : 0.0;
    double W = style ? style->GetTextB(m_Text).toD() * k : 0.0;
    int h = 0, v = 0;
    GetTag(c, h, v);
    double cx = p.x.toD() + h * W * 0.5, cy = p.y.toD() + v * H * 0.5;
    CLine lower(CPt2D(cx - W / 2, cy - H / 2), CPt2D(cx + W / 2, cy - H / 2));
    CLine upper(CPt2D(cx + W / 2, cy + H / 2), CPt2D(cx - W / 2, cy + H / 2));
    double px = double(int64_t(p.x.toD() + 0.5)), py = double(int64_t(p.y.toD() + 0.5));
    lower.Rotate(CReal(px), CReal(py), a);
    upper.Rotate(CReal(px), CReal(py), a);
    return lower.GetRt2D() | upper.GetRt2D();
}

void CText::DXF(CDXFOut& out, const CMx3& m) const {
    DXFCommon(out);
    CPt2D hor, ver;
    GetHorVerPt(hor, ver);
    CPt2D p = m_Pt * m;
    hor = hor * m;
    ver = ver * m;
    int c = 8;
    CReal a;
    CalParam(p, hor, ver, c, a);
    CTextStyle* style = GetTextStyle();
    if (!style) return;
    double height;
    if (style->GetDisplayType() != 0)
        height = style->GetTextH().toD() * 100.0;
    else
        height = style->GetTextH().toD() * GetSizeFactor().toD() * m.GetScale().first.toD();
    out.SetText(CReal(height), CReal(a.toD() * 180.0 / PI));
    out.SetTextAlign(unsigned(c));
    out.TextOutA(p.x, p.y, m_Text.GetString());
}

void CText::OutIt(CGOut& out, const CMx3& m) const {
    if (!OutCommon(out)) return;
    CTextStyle* style = GetTextStyle();
    if (!style) return;
    CPt2D hor, ver;
    GetHorVerPt(hor, ver);
    CPt2D p = out.GetPt(m_Pt, m);
    hor = out.GetPt(hor, m);
    ver = out.GetPt(ver, m);
    int c = 8;
    CReal a;
    CalParam(p, hor, ver, c, a);
    CLogFont lf;
    style->GetLogFont(lf);
    double height = style->GetDisplayType() != 0
                        ? style->GetTextH().toD() * 100.0
                        : out.GetLen(CReal(style->GetTextH().toD() * GetSizeFactor().toD()), m).toD();
    lf.lfHeight = int32_t(height);
    // The logical space has y up, where the device counts the escapement
    // counter-clockwise, so the base line angle keeps its sign.
    lf.lfEscapement = int32_t(a.toD() * 572.9577951308402);
    IRenderDevice* dc = out.GetDC();
    if (!dc) return;
    SRenderFont font;
    font.height = lf.lfHeight;
    font.escapement = lf.lfEscapement;
    font.weight = lf.lfWeight;
    font.italic = lf.lfItalic != 0;
    font.face = lf.lfFaceName.str();
    dc->TextOut(int32_t(p.x.toD() + 0.5), int32_t(p.y.toD() + 0.5), m_Text.str(), font, c);
}

void CText::BuildRelation() {
    CGEle::BuildRelation();
    CGraph* g = GetGraph();
    if (!g) return;
    CTextStyle* s = nullptr;
    if (m_pStyle) {
        s = g->GetTextStyleByName(m_pStyle->GetName());
        if (!s) s = g->AddTextStyle(*m_pStyle);
    } else {
        s = g->GetCurTextStyle();
    }
    SetTextStyle(s);
}

void CText::UnBuildRelation() {
    CGEle::UnBuildRelation();
    if (m_pStyle && m_bRegistered) m_pStyle->RemoveText(this);
    m_pStyle = nullptr;
    m_bRegistered = false;
}

void CText::Save(CStream& ar) {
    SaveCommon(ar);
    ar << m_Pt.x << m_Pt.y;
    ar << m_Angle;
    ar << m_Align;
    CTextStyle* s = GetTextStyle();
    int64_t id = s ? s->GetID() : 0;
    ar << id;
    ar << m_Text;
}

void CText::Load(CStream& ar) {
    LoadCommon(ar);
    ar >> m_Pt.x >> m_Pt.y;
    ar >> m_Angle;
    ar >> m_Align;
    int64_t id = 0;
    ar >> id;
    ar >> m_Text;
    CGraph* g = GetGraph();
    SetTextStyle(g ? g->GetTextStyle(id) : nullptr);
}

CListPos& TextStylePos(CText* t) {
    return static_cast<CGEle*>(t)->m_StylePos;
}
