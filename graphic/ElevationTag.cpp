// Elevation tags: the triangle, shelf and level texts regenerated from the
// marked point, and the level's text as drawings print it.
#include "ElevationTag.h"

#include <cmath>

#include "GText.h"
#include "Stream.h"
#include "SymbolChildren.h"
#include "TextStyle.h"

QD_IMPLEMENT_OBJ(CElevationTag)

CElevationTag::CElevationTag() = default;

CElevationTag::CElevationTag(const CPt2D& pt, CReal rise, const CReal& level, bool right, bool up)
    : m_Pt(pt), m_Texts{FormatLevel(level)}, m_Rise(rise), m_bRight(right), m_bUp(up) {}

CElevationTag::CElevationTag(const CPt2D& pt, CReal rise, const CString& text, bool right, bool up)
    : m_Pt(pt), m_Texts{text}, m_Rise(rise), m_bRight(right), m_bUp(up) {}

CElevationTag::CElevationTag(const CPt2D& pt, CReal rise, const std::vector<CString>& texts, bool right, bool up)
    : m_Pt(pt), m_Rise(rise), m_bRight(right), m_bUp(up) {
    for (size_t i = 0; i < texts.size(); ++i) m_Texts.push_back(i == 0 ? texts[i] : CString("(") + texts[i] + ")");
}

CElevationTag::CElevationTag(const CPt2D& pt, CReal rise, const std::vector<CReal>& levels, bool right, bool up)
    : m_Pt(pt), m_Rise(rise), m_bRight(right), m_bUp(up) {
    for (size_t i = 0; i < levels.size(); ++i) {
        CString s = FormatLevel(levels[i]);
        m_Texts.push_back(i == 0 ? s : CString("(") + s + ")");
    }
}

CElevationTag::CElevationTag(const CElevationTag& other) : CGEditableBlock() {
    *this = other;
}

CElevationTag& CElevationTag::operator=(const CElevationTag& o) {
    if (this == &o) return *this;
    CGEditableBlock::operator=(o);
    m_Pt = o.m_Pt;
    m_Rise = o.m_Rise;
    m_Texts = o.m_Texts;
    m_bRight = o.m_bRight;
    m_bUp = o.m_bUp;
    return *this;
}

CElevationTag::~CElevationTag() = default;

CObj* CElevationTag::Clone() const {
    return new CElevationTag(*this);
}
void CElevationTag::CopyFrom(const CObj& other) {
    *this = dynamic_cast<const CElevationTag&>(other);
}
CString CElevationTag::GetType() const {
    return CString("GEle.ElevationTag");
}
CString CElevationTag::GetDesc() const {
    return CString();
}
bool CElevationTag::CompSameType(const CObj& other) const {
    return *this == dynamic_cast<const CElevationTag&>(other);
}

bool CElevationTag::operator==(const CElevationTag& o) const {
    return CGBlock::operator==(o) && m_Pt == o.m_Pt &&
           std::fabs(m_Rise.toD() - o.m_Rise.toD()) < CReal::GetPrecision() && m_Texts == o.m_Texts &&
           m_bRight == o.m_bRight && m_bUp == o.m_bUp;
}

void CElevationTag::Set(const CPt2D& pt, CReal rise, const std::vector<CString>& texts, bool right, bool up) {
    m_Pt = pt;
    m_Rise = rise;
    m_Texts = texts;
    m_bRight = right;
    m_bUp = up;
    SetIsChg();
}

CString CElevationTag::FormatLevel(const CReal& level) {
    if (std::fabs(level.toD()) < CReal::GetPrecision()) return CString("±0.000");
    return SymbolChildren::Format("%.3f", level.toD());
}

void CElevationTag::GenBlock() {
    if (!GetIsChg()) return;
    SetIsChg(false);
    const double prec = CReal::GetPrecision();
    const double k = SymbolChildren::Unit(*this, true).toD();
    const double s = m_bRight ? 1.0 : -1.0, u = m_bUp ? 1.0 : -1.0;
    const double x = m_Rise.toD();
    const bool noRise = std::fabs(x) < prec;

    std::vector<const char*> keys(5, "GEle.GLine");
    keys.insert(keys.end(), m_Texts.size(), "GEle.Text");
    if (PrepareChildren(keys))
        for (size_t i = 0; i < m_Texts.size(); ++i)
            SymbolChildren::InitText(*this, static_cast<CText*>(GetAt(int(5 + i))), 8);

    const double px = m_Pt.x.toD(), py = m_Pt.y.toD();
    const double a = 3 * k;
    GetAt(0)->SetStEdPt(m_Pt, CPt2D(px - a, py + a * u));
    GetAt(1)->SetStEdPt(m_Pt, CPt2D(px + a, py + a * u));
    GetAt(2)->SetStEdPt(CPt2D(px - a * s, py + a * u), CPt2D(px + a * s, py + a * u));
    const double yShelf = py + (a + x * k) * u;
    const double l = noRise ? 13 * k : 10 * k;
    // Without a rise the riser has no length.
    if (!noRise)
        GetAt(3)->SetStEdPt(m_Pt, CPt2D(px, yShelf));
    else
        GetAt(3)->SetStEdPt(m_Pt, m_Pt);
    GetAt(4)->SetStEdPt(CPt2D(px, yShelf), CPt2D(px + l * s, yShelf));

    double h = 0.0;
    if (!m_Texts.empty()) {
        if (CTextStyle* st = static_cast<CText*>(GetAt(5))->GetTextStyle()) h = st->GetTextH().toD() * k;
    }
    const int align = m_bRight ? (m_bUp ? 8 : 0) : (m_bUp ? 10 : 2);
    for (size_t i = 0; i < m_Texts.size(); ++i) {
        auto* t = static_cast<CText*>(GetAt(int(5 + i)));
        t->SetTextAlign(align);
        t->SetText(m_Texts[i]);
        double tx = px + 0.5 * k * s + (noRise ? a * s : 0.0);
        double ty = yShelf + (k / 8 + double(i) * h) * u - (m_bUp ? 0.0 : h);
        t->SetPt(CPt2D(tx, ty));
    }
}

void CElevationTag::Save(CStream& ar) {
    CGEditableBlock::Save(ar);
    int32_t n = int32_t(m_Texts.size());
    ar << n;
    for (const CString& t : m_Texts) ar << t;
    ar << m_Pt.x << m_Pt.y;
    ar << m_Rise;
    SaveFlag(ar, m_bRight);
    SaveFlag(ar, m_bUp);
}

void CElevationTag::Load(CStream& ar) {
    CGEditableBlock::Load(ar);
    int32_t n = 0;
    ar >> n;
    if (n < 0) throw "文件读取有误，无法完成操作！";
    m_Texts.clear();
    for (int32_t i = 0; i < n; ++i) {
        CString t;
        ar >> t;
        m_Texts.push_back(t);
    }
    ar >> m_Pt.x >> m_Pt.y;
    ar >> m_Rise;
    m_bRight = LoadFlag(ar);
    m_bUp = LoadFlag(ar);
    SetIsChg();
}
