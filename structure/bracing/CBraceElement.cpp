// One column bracing panel: its bars for each bracing figure, its preview
// and its stored form.
#include "CBraceElement.h"

#include "Graph.h"
#include "SecBase.h"
#include "Stream.h"

CCBraceElement::CCBraceElement(const CCBraceElement& other) : CBraceDesign()
{
    *this = other;
}

CCBraceElement& CCBraceElement::operator=(const CCBraceElement& o)
{
    m_SegHeight = o.m_SegHeight;
    m_SegBottom = o.m_SegBottom;
    m_SegWidth = o.m_SegWidth;
    m_bSegRigid = o.m_bSegRigid;
    m_nSegType = o.m_nSegType;
    m_D1 = o.m_D1;
    m_D2 = o.m_D2;
    m_D3 = o.m_D3;
    m_WindLoad = o.m_WindLoad;
    m_CraneLoad = o.m_CraneLoad;
    m_SegMass = o.m_SegMass;
    return *this;
}

bool CCBraceElement::operator==(const CCBraceElement& o) const
{
    return m_SegHeight == o.m_SegHeight && m_SegBottom == o.m_SegBottom && m_SegWidth == o.m_SegWidth &&
           m_nSegType == o.m_nSegType && m_bSegRigid == o.m_bSegRigid && m_D1 == o.m_D1 && m_D2 == o.m_D2 &&
           m_D3 == o.m_D3 && m_WindLoad == o.m_WindLoad && m_CraneLoad == o.m_CraneLoad && m_SegMass == o.m_SegMass;
}

void CCBraceElement::Save(CStream& ar)
{
    ar << m_SegHeight << m_SegBottom << m_SegWidth << m_nSegType;
    SaveBraceFlag(ar, m_bSegRigid);
    ar << m_D1 << m_D2 << m_D3 << m_SegHeight << m_WindLoad << m_CraneLoad << m_SegMass;
}

void CCBraceElement::Load(CStream& ar)
{
    ar >> m_SegHeight >> m_SegBottom >> m_SegWidth >> m_nSegType;
    m_bSegRigid = LoadBraceFlag(ar);
    // The height is stored twice; the second one stays.
    ar >> m_D1 >> m_D2 >> m_D3 >> m_SegHeight >> m_WindLoad >> m_CraneLoad >> m_SegMass;
}

CString CCBraceElement::GetTypeDesc() const
{
    static const char* const kTypes[] = {"无支撑",   "十字一层", "十字二层", "十字三层", "八字正放",
                                         "八字反放", "八字二层", "人字正放", "人字反放", "X字一层",
                                         "X字二层",  "X字三层",  "门式桁架", "八字桁架"};
    if (m_nSegType < 0 || m_nSegType > 13)
        return "未定义";
    return kTypes[m_nSegType];
}

namespace {

// A bar of the panel from (x1, h1) to (x2, h2), heights above the panel's
// bottom. A bar of zero length (a level on the panel's top) is left out: it
// would only give the analysis a singular element.
void AddPanelBar(CCBraceElement& e, const CReal& x1, const CReal& h1, const CReal& x2, const CReal& h2, int kind,
                 bool active, int release)
{
    const CReal Z = e.m_SegBottom;
    CBraceLine bar;
    bar.SetPt(CPt2D(x1, Z + h1), CPt2D(x2, Z + h2), kind, active);
    bar.m_nBindType = release;
    if (bar.m_Start == bar.m_End)
        return;
    e.m_Lines.push_back(bar);
}

// Both columns, cut at the levels the form's members meet them.
void LayPanelColumns(CCBraceElement& e)
{
    const int type = e.m_nSegType;
    const CReal H = e.m_SegHeight, W = e.m_SegWidth, D1 = e.m_D1, D2 = e.m_D2, D3 = e.m_D3;
    std::vector<CReal> levels;
    bool toTop = true;
    auto level = [&](const CReal& h, bool when = true) {
        if (when)
            levels.push_back(h);
    };
    switch (type) {
    case 1: level(D1, D1 > 0.0); break;
    case 2:
    case 6:
    case 13: level(D1); break;
    case 3:
        level(D1);
        level(D1 + D2);
        break;
    case 4:
    case 7: level(D2, D2 > 0.0); break;
    case 9:
        level(D1, D1 > 0.0);
        level(D1 + D2);
        break;
    case 10:
    case 11:
        level(D1, D1 > 0.0);
        level(D1 + D2);
        level(D1 + D2 + D3, D3 > 0.0);
        level(D1 + D2 * 2.0 + D3);
        if (type == 11) {
            level(D1 + D2 * 2.0 + D3 * 2.0, D3 > 0.0);
            level(D1 + D2 * 3.0 + D3 * 2.0);
        }
        break;
    case 12:
        level(D3);
        level(D1);
        break;
    default: break;
    }
    // The crossings of types 9 to 11 may end below the top: the column then
    // ends where they end.
    if (type >= 9 && type <= 11 && !(levels.back() < H))
        toTop = false;
    for (int kind = 0; kind < 2; ++kind) {
        const CReal x = kind == 0 ? CReal(0.0) : W;
        CReal from = 0.0;
        for (const CReal& h : levels) {
            AddPanelBar(e, x, from, x, h, kind, true, 0);
            from = h;
        }
        if (toTop)
            AddPanelBar(e, x, from, x, H, kind, true, 0);
    }
}

// The form's web members: the crossings (the second bar of each active only
// in a rigid system), the knee and chevron members.
void LayPanelWebs(CCBraceElement& e)
{
    const int type = e.m_nSegType;
    const CReal H = e.m_SegHeight, W = e.m_SegWidth, D1 = e.m_D1, D2 = e.m_D2, D3 = e.m_D3;
    const bool r = e.m_bSegRigid;
    const CReal half = W / 2.0;
    auto cross = [&](const CReal& lo, const CReal& hi) {
        AddPanelBar(e, 0.0, lo, W, hi, 3, true, 1);
        AddPanelBar(e, 0.0, hi, W, lo, 3, r, 1);
    };
    const bool c4 = D1 <= half, c6 = D2 <= half, c7 = D1 < W;
    const bool c12 = D2 < half && D1 < H;
    switch (type) {
    case 1: cross(D1, H); break;
    case 2:
        cross(0.0, D1);
        cross(D1, H);
        break;
    case 3:
        cross(0.0, D1);
        cross(D1, D1 + D2);
        cross(D1 + D2, H);
        break;
    case 4:
        if (c4) {
            AddPanelBar(e, 0.0, D2, D1, H, 3, true, 1);
            AddPanelBar(e, W, D2, W - D1, H, 3, r, 1);
        }
        break;
    case 5:
        AddPanelBar(e, W - D1, 0.0, W, H, 3, true, 0);
        AddPanelBar(e, D1, 0.0, 0.0, H, 3, r, 0);
        break;
    case 6:
        if (c6) {
            AddPanelBar(e, 0.0, 0.0, D2, D1, 3, true, 1);
            AddPanelBar(e, W, 0.0, W - D2, D1, 3, r, 1);
            AddPanelBar(e, W - D2, D1, W, H, 3, true, 1);
            AddPanelBar(e, D2, D1, 0.0, H, 3, r, 1);
        }
        break;
    case 7:
        if (c7) {
            AddPanelBar(e, 0.0, D2, D1, H, 3, true, 1);
            AddPanelBar(e, W, D2, D1, H, 3, r, 1);
        }
        break;
    case 8:
        AddPanelBar(e, D1, 0.0, W, H, 3, true, 0);
        AddPanelBar(e, D1, 0.0, 0.0, H, 3, r, 0);
        break;
    case 9: cross(D1, D1 + D2); break;
    case 10:
    case 11:
        cross(D1, D1 + D2);
        cross(D1 + D2 + D3, D1 + D2 * 2.0 + D3);
        if (type == 11)
            cross(D1 + D2 * 2.0 + D3 * 2.0, D1 + D2 * 3.0 + D3 * 2.0);
        break;
    case 12:
        if (c12) {
            const CReal L = D2 * D3 / D1;
            AddPanelBar(e, 0.0, 0.0, L, D3, 3, true, 0);
            AddPanelBar(e, W, 0.0, W - L, D3, 3, true, 0);
            AddPanelBar(e, W, D3, W - L, D3, 3, true, 0);
            AddPanelBar(e, 0.0, D3, L, D3, 3, true, 0);
            AddPanelBar(e, L, D3, 0.0, D1, 3, true, 0);
            AddPanelBar(e, L, D3, D2, D1, 3, true, 0);
            AddPanelBar(e, W - L, D3, W, D1, 3, true, 0);
            AddPanelBar(e, W - L, D3, W - D2, D1, 3, true, 0);
            AddPanelBar(e, 0.0, D1, D2, D1, 3, true, 0);
            AddPanelBar(e, D2, D1, W - D2, D1, 3, true, 0);
            AddPanelBar(e, W - D2, D1, W, D1, 3, true, 0);
            AddPanelBar(e, D2, D1, 0.0, H, 3, true, 0);
            AddPanelBar(e, D2, D1, half, H, 3, true, 0);
            AddPanelBar(e, W - D2, D1, half, H, 3, true, 0);
            AddPanelBar(e, W - D2, D1, W, H, 3, true, 0);
        }
        break;
    case 13:
        if (c12) {
            AddPanelBar(e, 0.0, 0.0, D2, D1, 3, true, 0);
            AddPanelBar(e, W, 0.0, W - D2, D1, 3, true, 0);
            AddPanelBar(e, 0.0, D1, D2, D1, 3, true, 0);
            AddPanelBar(e, D2, D1, half, D1, 3, true, 0);
            AddPanelBar(e, half, D1, W - D2, D1, 3, true, 0);
            AddPanelBar(e, W - D2, D1, W, D1, 3, true, 0);
            AddPanelBar(e, D2, D1, 0.0, H, 3, true, 0);
            AddPanelBar(e, D2, D1, D2, H, 3, true, 0);
            AddPanelBar(e, D2, D1, half, H, 3, true, 0);
            AddPanelBar(e, half, D1, half, H, 3, true, 0);
            AddPanelBar(e, W - D2, D1, half, H, 3, true, 0);
            AddPanelBar(e, W - D2, D1, W - D2, H, 3, true, 0);
            AddPanelBar(e, W - D2, D1, W, H, 3, true, 0);
        }
        break;
    default: break;
    }
}

// The horizontal members, the top strut last.
void LayPanelHorizontals(CCBraceElement& e)
{
    const int type = e.m_nSegType;
    const CReal H = e.m_SegHeight, W = e.m_SegWidth, D1 = e.m_D1, D2 = e.m_D2;
    const CReal half = W / 2.0;
    // The knee, chevron and half-width forms stand only where their
    // members fit, as the web members'.
    const bool c4 = D1 <= half, c6 = D2 <= half, c7 = D1 < W;
    auto strut = [&]() { AddPanelBar(e, 0.0, H, W, H, 2, true, 1); };
    switch (type) {
    case 2:
        AddPanelBar(e, 0.0, D1, W, D1, 3, true, 1);
        strut();
        break;
    case 3:
        AddPanelBar(e, 0.0, D1, W, D1, 3, true, 1);
        AddPanelBar(e, 0.0, D1 + D2, W, D1 + D2, 3, true, 1);
        strut();
        break;
    case 4:
        if (c4) {
            AddPanelBar(e, 0.0, H, D1, H, 2, true, 2);
            AddPanelBar(e, D1, H, W - D1, H, 2, true, 0);
            AddPanelBar(e, W - D1, H, W, H, 2, true, 3);
        }
        break;
    case 6:
        if (c6) {
            AddPanelBar(e, 0.0, D1, D2, D1, 3, true, 2);
            AddPanelBar(e, D2, D1, W - D2, D1, 3, true, 0);
            AddPanelBar(e, W - D2, D1, W, D1, 3, true, 2);
            strut();
        }
        break;
    case 7:
        if (c7) {
            AddPanelBar(e, 0.0, H, D1, H, 2, true, 2);
            AddPanelBar(e, D1, H, W, H, 2, true, 3);
        }
        break;
    case 12:
        if (D2 < half) {
            AddPanelBar(e, 0.0, H, half, H, 2, true, 2);
            AddPanelBar(e, half, H, W, H, 2, true, 3);
        }
        break;
    case 13:
        if (D2 < half) {
            AddPanelBar(e, 0.0, H, D2, H, 2, true, 2);
            AddPanelBar(e, D2, H, half, H, 2, true, 2);
            AddPanelBar(e, half, H, W - D2, H, 2, true, 2);
            AddPanelBar(e, W - D2, H, W, H, 2, true, 3);
        }
        break;
    default: strut(); break;
    }
}

} // namespace

void CCBraceElement::Generate()
{
    m_Lines.clear();
    m_Groups.clear();
    std::vector<CBracePoint>().swap(m_Points);
    if (m_nSegType < 0 || m_nSegType > 13)
        return;
    LayPanelColumns(*this);
    LayPanelWebs(*this);
    LayPanelHorizontals(*this);
    const bool r = m_bSegRigid;
    for (CBraceLine& bar : m_Lines) {
        if (bar.m_nType == 3)
            bar.m_bFlexible = r ? 0 : 1;
        bar.SetSec(DefaultSection(bar.m_nType, r || bar.IsHorizontal()));
    }
}

CPtr<CGraph> CCBraceElement::GetGraph(bool picture, int /*kind*/)
{
    CPtr<CGraph> graph = NewGraph(picture);
    std::vector<CString> labels;
    for (size_t k = 0; k < m_Lines.size(); ++k)
        labels.push_back(CString::Formatted("%d", static_cast<int>(k + 1)));
    const std::vector<SBarLabel> drawn = DrawBars(*graph, labels);
    std::vector<CDim*> dims;
    // The dimensions stay on the layer of the last label.
    for (const CBraceLine& l : m_Lines) {
        if (l.m_nType == 2) {
            const CPt2D a(l.m_Start.x, m_SegBottom), b(l.m_End.x, m_SegBottom);
            dims.push_back(DrawDim(*graph, a, b, (a + b) / 2.0 - CPt2D(0.0, 2000.0)));
        } else if (l.m_nType == 1) {
            dims.push_back(DrawDim(*graph, l.m_Start, l.m_End, (l.m_Start + l.m_End) / 2.0 + CPt2D(2000.0, 0.0)));
        }
    }
    ClearDrawnTexts(*graph, drawn, {}, dims);
    return graph;
}
