// The load arrangement diagrams of the crane beam: the beam, its supports,
// the wheels of the governing crane position with their loads, the crane
// bodies with their buffers, the chain of dimensions and, for the moments,
// the resultant of the wheel loads; for a web panel also the stiffeners and
// the numbered panels.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CraneBeamDraw.h"
#include "GEle.h"
#include "GLine.h"
#include "GEnv.h"
#include "GMani.h"
#include "GText.h"
#include "Graph.h"
#include "Layer.h"
#include "PolyLine.h"
#include "TextMetrics.h"
#include "TextStyle.h"

namespace {

const uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kYellow = 0x00FFFF, kGreen = 0x00FF00;

// The share of the drawn length that a text's height takes in the book's
// pictures (the fit keeps texts at their least height on the picture).
const double kPictureTextShare = 0.045;

// A filled arrow head of half width w from y = top down to the tip.
void ArrowHead(CGMani& mani, const CReal& x, const CReal& w, const CReal& top, const CReal& tip)
{
    CGEnv::Inst().SetFillMode(1);
    CPolyLine head;
    head.AddFirstLine(CPt2D(x - w, top), CPt2D(x + w, top));
    head.AddNextLine(CPt2D(x, tip));
    head.AddCloseLine();
    mani.Add(head);
}

// A short vertical stroke of height J about the body line (a buffer end).
void Stroke(CGMani& mani, const CReal& x, const CReal& J)
{
    mani.AddLine(CPt2D(x, J * 0.5), CPt2D(x, -J * 0.5));
}

// A support triangle with its apex at (x, y).
void Support(CGMani& mani, const CReal& x, const CReal& y, const CReal& J)
{
    CPolyLine tri;
    tri.AddFirstLine(CPt2D(x, y), CPt2D(x + J * 0.3, y - J * 0.5));
    tri.AddNextLine(CPt2D(x - J * 0.3, y - J * 0.5));
    tri.AddCloseLine();
    mani.Add(tri);
}

// The buffer distance of a crane: from its buffer end to its nearest wheel.
CReal BufferDistance(const CPtr<CCrane>& crane)
{
    std::vector<CReal> d;
    if (crane)
        crane->GetLoad(d);
    return d.empty() ? CReal(0.0) : d.front();
}

// One load diagram being drawn, its steps in their order: the layout (the
// drawn length, the wheel row of the crane position and the wheels it
// names, the wheel radius and the wheels' label metrics), the cranes and
// their wheels, the beam with its supports (and a panel's stiffeners and
// numbers), the chain of dimensions below, the critical wheel and the
// resultant of a moment's diagram, and the caption. Each step leaves for the
// later ones what they read: the wheels' places, the top of their labels,
// the beam's text height and the lowest chain.
struct SLoadDiagram : CraneBeamKinds {
    SLoadDiagram(const CCraneBeamDrawings::Parts& parts, CGraph& graph, CAL_TYPE kindOf, int panelOf)
        : d(parts), g(graph), mani(*graph.GetMani()), env(CGEnv::Inst()), kind(kindOf), panel(panelOf)
    {
    }
    void Lay(const CRANE_POS& at, CAL_TYPE rowKind);
    void LayLabels();
    void DrawWheels();
    void WheelLabel(const CReal& x, const CString& text);
    void DrawBeam();
    void DimChain();
    void DimResultant();
    void Caption(const CString& name);

    const CCraneBeamDrawings::Parts& d;
    CGraph& g;
    CGMani& mani;
    CGEnv& env;
    const CAL_TYPE kind;
    const int panel;
    CRANE_POS pos;
    CReal a, c0;
    bool reaction = false, moment = false, wheels = false;
    std::vector<CraneLoad> row;
    int cranes = 1, n = 0, i0 = 0, i1 = 0, i2 = 0;
    CPtr<CCrane> lead;
    CReal ec, ec2, J, delta, X;
    // The wheels' labels: height, base lines, the top of the highest, and
    // the wheel before (a label closer to it rises).
    CReal labelH, labelY, raisedY, labelsTop;
    bool before = false;
    CReal beforeX;
    std::vector<CReal> wheelX;
    // The beam's text height, whether it shows a panel, its stiffener
    // records, the chain's step and its lowest line.
    CReal h;
    bool panels = false;
    int ribs = 0;
    CReal l, level;
};

void SLoadDiagram::Lay(const CRANE_POS& at, CAL_TYPE rowKind)
{
    pos = at;
    const CReal L = d.m_Input.m_Span;
    a = L;
    c0 = 0.0;
    reaction = (kind >= CAL_RMAX && kind <= CAL_RH) || kind == CAL_RH_OWN;
    if (kind == CAL_VD && panel != -1)
        a = d.m_Detail.CalPSLen(c0);
    if (reaction) {
        a = L * 2.0;
        g.SetDrawProp(L * 0.03);
    }
    d.m_Loads.GetCraneLoadByPos(pos, rowKind, row, cranes);
    moment = kind < CAL_VD || kind == CAL_VM;
    n = static_cast<int>(row.size());
    // Wheels the position names that the row does not have are not drawn.
    i0 = std::max(0, static_cast<int>(pos.m_nFirst));
    i1 = std::min(n - 1, static_cast<int>(pos.m_nLast));
    i2 = std::min(std::max(i0, static_cast<int>(pos.m_nKey)), std::max(i0, i1));
    wheels = i0 <= i1;

    int first = 0, second = 0;
    d.m_Loads.RowCranes(pos, first, second);
    lead = d.m_Input.GetCrane(first);
    const int leadWheels = lead->GetWheelCount();
    ec = BufferDistance(lead);
    ec2 = BufferDistance(d.m_Input.GetCrane(second));

    // Wheel radius: a twentieth of the drawn length, at most 0.8 of the
    // smaller buffer distance so that the wheels stay inside the bodies.
    J = a * 0.05;
    CReal K = ec;
    if (cranes == 2 && leadWheels < n) {
        const CReal gap = row[leadWheels].m_Dist;
        if (!(K < gap - K))
            K = gap - K;
    }
    if (K > 0.0 && J > K * 0.8)
        J = K * 0.8;
    delta = J * 0.08;
    X = pos.m_Pos;
    LayLabels();
}

// A wheel's label stands left of its load arrow, clear of it by a third of
// its height: the arrow ran through a label started just short of it. Where
// the wheel before stands closer than that, the label rises above the
// arrows' tails, a row over the labels beside them. The width is measured
// for the text's cell, its height over 0.8, as every output measures it.
void SLoadDiagram::LayLabels()
{
    CTextStyle* labelStyle = g.GetCurTextStyle();
    labelH = (labelStyle ? labelStyle->GetTextH() : CReal(3.5)) * g.GetDrawProp();
    labelY = J * 1.6;
    raisedY = J * 2.0 + labelH * 0.3 > labelY + labelH * 1.3 ? J * 2.0 + labelH * 0.3 : labelY + labelH * 1.3;
    labelsTop = labelY + labelH;
}

void SLoadDiagram::WheelLabel(const CReal& x, const CString& text)
{
    const double w = CTextMetrics::Inst().GetTextWidth(std::string(text.GetString()), labelH.toD() / 0.8, false);
    const CReal left = x - w - labelH * 0.3;
    const bool raised = before && left < beforeX + labelH * 0.3;
    const CReal y = raised ? raisedY : labelY;
    mani.Add(CText(CPt2D(left, y), text, 0.0));
    if (y + labelH > labelsTop)
        labelsTop = y + labelH;
    before = true;
    beforeX = x;
}

// The cranes' bodies with their buffers and the named wheels with their
// labels and load arrows.
void SLoadDiagram::DrawWheels()
{
    auto label = [&](int j) {
        const bool firstCrane = row[j].m_nCrane == 1;
        return CString(firstCrane == (pos.m_nLead == 0) ? "P1" : "P2");
    };
    if (wheels) {
        const CReal xb = X - (d.m_Loads.GetTotalL(row, 0, i0) + ec);
        const CReal xB = xb + lead->GetCraneWidth();
        mani.SetCurLayer("Crane");
        env.SetFillMode(0);
        if (xb >= 0.0) {
            Stroke(mani, xb, J);
            mani.AddLine(CPt2D(xb, 0.0), CPt2D(X - J, 0.0));
        } else {
            mani.AddLine(CPt2D(X - J > 0.0 ? CReal(0.0) : -J * 2.0, 0.0), CPt2D(X - J, 0.0));
        }
        CReal x = X;
        for (int j = i0; j <= i1; ++j) {
            if (j > i0)
                x += row[j].m_Dist;
            wheelX.push_back(x);
            mani.SetCurLayer("Dim");
            env.SetFillMode(1);
            WheelLabel(x, label(j));
            mani.AddLine(CPt2D(x, J * 2.0), CPt2D(x, -J));
            ArrowHead(mani, x, J * 0.2, -J / 3.0, -J);
            mani.SetCurLayer("Crane");
            env.SetFillMode(0);
            mani.AddCircle(CPt2D(x, 0.0), J);
            if (j < i1) {
                const CReal next = x + row[j + 1].m_Dist;
                if (row[j + 1].m_nCrane == row[j].m_nCrane) {
                    mani.AddLine(CPt2D(x + J, 0.0), CPt2D(next - J, 0.0));
                } else {
                    // The two cranes' buffers touch at the leading crane's
                    // right buffer end.
                    mani.AddLine(CPt2D(x + J, 0.0), CPt2D(xB - delta, 0.0));
                    mani.AddLine(CPt2D(xB + delta, 0.0), CPt2D(next - J, 0.0));
                    Stroke(mani, xB - delta, J);
                    Stroke(mani, xB + delta, J);
                }
            } else {
                const CReal last = x + d.m_Loads.GetTotalL(row, j, n - 1);
                const CReal xR = last + (row[n - 1].m_nCrane == 1 ? ec : ec2);
                if (xR <= a && !(cranes == 2 && i1 == 1)) {
                    mani.AddLine(CPt2D(x + J, 0.0), CPt2D(xR, 0.0));
                    Stroke(mani, xR, J);
                } else {
                    mani.AddLine(CPt2D(x + J, 0.0), CPt2D(a, 0.0));
                }
            }
        }
    }
}

// The beam, with the stiffeners and numbered web panels for a panel, and
// its supports (a third at mid-length for a reaction's two bays).
void SLoadDiagram::DrawBeam()
{
    mani.SetCurLayer("Crane");
    env.SetFillMode(0);
    CTextStyle* style = g.GetCurTextStyle();
    h = (style ? style->GetTextH() : CReal(3.5)) * g.GetDrawProp();
    panels = panel >= 0;
    const CReal underside = panels ? -J - h * 1.3 : -J * 1.5;
    // A panel's beam runs on past its right support where the beam does.
    const CReal beamEnd = panels ? d.m_Detail.CalPSEnd() : a;
    mani.AddRt2D(CRt2D(CPt2D(0.0, -J), CPt2D(beamEnd > a ? beamEnd : a, underside)));
    ribs = static_cast<int>(d.m_Detail.m_Panels.size());
    if (panels) {
        for (int j = 1; j + 1 < ribs; ++j)
            mani.AddLine(CPt2D(d.m_Detail.m_Panels[j].m_F - c0, -J), CPt2D(d.m_Detail.m_Panels[j].m_F - c0, -J - h));
        for (int j = 1; j < ribs; ++j) {
            const int k = j - 1;
            const CReal mid = (d.m_Detail.m_Panels[j - 1].m_F + d.m_Detail.m_Panels[j].m_F) * 0.5 - c0;
            mani.Add(CText(CPt2D(mid, -J - h * 1.2), GetLatinNum(k), 0.0));
        }
    }
    Support(mani, 0.0, underside, J);
    Support(mani, a, underside, J);
    if (reaction) {
        Support(mani, a * 0.5, underside, J);
        mani.AddLine(CPt2D(a * 0.5, 0.0), CPt2D(a * 0.5, -J));
    }
}

// The chain below the beam: the panel's stiffeners for a panel, then the
// supports and the wheels on the span.
void SLoadDiagram::DimChain()
{
    mani.SetCurLayer("Dim");
    env.SetFillMode(1);
    l = a * 0.1;
    level = panels ? -J - h * 1.3 - l : -J * 2.0 - l * 0.9;
    auto dim = [&](const CReal& x1, const CReal& x2, const CReal& y, const CString& text,
                   int adjust = cranedraw::kNoAdjust) {
        cranedraw::Dim(mani, CPt2D(x1, y), CPt2D(x2, y), CPt2D((x1 + x2) * 0.5, y + l * 0.2), adjust, text);
    };
    if (panel > 0 && panel + 1 < ribs) {
        const CReal xk = d.m_Detail.m_Panels[panel].m_F - c0, xk1 = d.m_Detail.m_Panels[panel + 1].m_F - c0;
        dim(0.0, xk, level, CString());
        dim(xk, xk1, level, CString());
        level -= l * 0.75;
    }
    // The chain of the supports and the wheels on the span.
    std::vector<CReal> chain = {0.0, a};
    for (const CReal& x : wheelX)
        if (x >= 0.0 && x <= a)
            chain.push_back(x);
    std::sort(chain.begin(), chain.end(), [](const CReal& p, const CReal& q) { return p.toD() < q.toD(); });
    chain.erase(std::unique(chain.begin(), chain.end(), [](const CReal& p, const CReal& q) { return p == q; }),
                chain.end());
    // A wheel close to a support leaves a part too short for its text: the
    // text stands outside, beyond the support, not under the chain where
    // the caption goes.
    for (size_t k = 0; k + 1 < chain.size(); ++k)
        dim(chain[k], chain[k + 1], level, CString(),
            k == 0 && chain.size() > 2       ? 8
            : k + 2 == chain.size() && k > 0 ? 10
                                             : cranedraw::kNoAdjust);
}

// A moment's diagram: the critical wheel and the resultant about the
// midspan, the resultant's chain and its arrow.
void SLoadDiagram::DimResultant()
{
    const bool resultant = moment && wheels && i1 != i0;
    CReal xF = 0.0;
    if (moment && wheels) {
        // The critical wheel and the resultant stand e/2 either side of the
        // midspan: a row of their own, the texts of short parts outside
        // (the critical wheel's part in parentheses), so that they never
        // crowd the wheels' chain.
        const CReal xKey = X + d.m_Loads.GetTotalL(row, i0, i2), half = a * 0.5;
        xF = a - xKey;
        if (!(xKey == half)) {
            level -= l * 0.75;
            const CString keyText = CString::Formatted("(%.0f)", std::fabs((half - xKey).toD()));
            const bool keyLeft = xKey < half;
            const CReal left = keyLeft ? xKey : xF, right = keyLeft ? xF : xKey;
            cranedraw::Dim(mani, CPt2D(left, level), CPt2D(half, level), CPt2D((left + half) * 0.5, level + l * 0.2), 8,
                           keyLeft ? keyText : CString());
            cranedraw::Dim(mani, CPt2D(half, level), CPt2D(right, level), CPt2D((half + right) * 0.5, level + l * 0.2),
                           10, keyLeft ? CString() : keyText);
        }
    }
    if (resultant) {
        level -= l * 0.9;
        cranedraw::Dim(mani, CPt2D(0.0, level), CPt2D(a * 0.5, level), CPt2D(a * 0.25, level + l * 0.1));
        cranedraw::Dim(mani, CPt2D(a * 0.5, level), CPt2D(a, level), CPt2D(a * 0.75, level + l * 0.1));

        // "F" stands above the wheels' labels: the book's pictures show a
        // text about a twenty-fifth of the drawn length high.
        const CReal th = a * kPictureTextShare;
        CReal yF = J * 2.5 > J * 1.6 + th * 1.4 ? J * 2.5 : J * 1.6 + th * 1.4;
        if (yF < labelsTop + labelH * 0.4)
            yF = labelsTop + labelH * 0.4;
        mani.SetCurLayer("GForce");
        mani.Add(CText(CPt2D(xF - 50.0, yF), CString("F"), 0.0));
        if (CGEle* line = mani.AddLine(CPt2D(xF, yF), CPt2D(xF, -J / 3.0)))
            line->SetLineType(2, 2);
        ArrowHead(mani, xF, J * 0.2, -J / 3.0, -J);
    }
}

void SLoadDiagram::Caption(const CString& name)
{
    if (!name.IsEmpty()) {
        // Under the lowest chain, centred on the span, its top below the
        // chain's measured points. Adding a text gives it the drawing's
        // current alignment, so the caption's own is set afterwards: left
        // at the current one it stood on its point and rose through the
        // chain.
        mani.SetCurLayer("Dim");
        if (CText* caption = mani.Add(CText(CPt2D(a * 0.5, level - l * 0.3), name, 0.0)))
            caption->SetTextAlign(6);
    }
}

} // namespace

CRANE_POS CCraneBeamDrawings::DiagramPos(CAL_TYPE kind, CAL_TYPE& rowKind) const
{
    // The lateral figures draw the arrangement their forces take: the
    // governing lateral kind's row (each crane's own force, or all swaying),
    // and for Mhk and Mhp one crane alone.
    rowKind = kind;
    const bool same = d.m_Loads.IsTwoCraneSame();
    CRANE_POS pos;
    switch (kind) {
    case CAL_MV:
    case CAL_VM: return d.m_Result.m_PosMv;
    case CAL_MH_SWING:
    case CAL_MH:
    case CAL_MH_OWN:
        if (!same)
            rowKind = static_cast<CAL_TYPE>(d.m_Result.m_nMhType);
        return d.m_Result.m_PosMh;
    case CAL_MHP_SWING:
    case CAL_MHP: d.m_Loads.OneCraneLateralM(true, pos, rowKind); return pos;
    case CAL_MVK: return d.m_Result.m_PosMvk;
    case CAL_MHK_SWING:
    case CAL_MHK: d.m_Loads.OneCraneLateralM(false, pos, rowKind); return pos;
    case CAL_MVP: return d.m_Result.m_PosMvp;
    case CAL_VD: return d.m_Result.m_PosVd;
    case CAL_VP: return d.m_Result.m_PosVp;
    case CAL_RMAX: return d.m_Result.m_PosRmax;
    case CAL_RMIN: return d.m_Result.m_PosRmin;
    case CAL_RH_SWING:
    case CAL_RH:
    case CAL_RH_OWN:
        if (!same)
            rowKind = static_cast<CAL_TYPE>(d.m_Result.m_nRhType);
        return d.m_Result.m_PosRh;
    default: return CRANE_POS();
    }
}

CPtr<CGraph> CCraneBeamDrawings::GetGraph(const CString& name, bool white, CAL_TYPE kind, int panel,
                                          const PanelView* view) const
{
    CGEnv& env = CGEnv::Inst();
    env.SetIsAutoSelFrame(false);
    m_Graph = CPtr<CGraph>(new CGraph);
    env.SetBkColor(white ? kWhite : kBlack);
    env.SetFillMode(0);
    cranedraw::PinDrawingDefaults();
    CGraph& g = *m_Graph;
    g.SetDrawProp((view ? view->span : d.m_Input.m_Span) * 0.012);
    g.SetMinTextH(22.0);
    g.AddLayer(CLayer("Crane", white ? kBlack : kYellow, 0, 0.15));
    g.AddLayer(CLayer("Dim", white ? kBlack : kGreen, 0, 0.15));
    g.AddLayer(CLayer("GForce", white ? kBlack : kWhite, 0, 0.15));
    GenGraph(name, kind, panel, view);
    return m_Graph;
}

void CCraneBeamDrawings::GenGraph(const CString& name, CAL_TYPE kind, int panel, const PanelView* view) const
{
    SLoadDiagram diagram(d, *m_Graph, kind, panel);
    CAL_TYPE rowKind = kind;
    const CRANE_POS pos = view ? view->pos : DiagramPos(kind, rowKind);
    diagram.Lay(pos, rowKind);
    diagram.DrawWheels();
    diagram.DrawBeam();
    diagram.DimChain();
    diagram.DimResultant();
    diagram.Caption(name);
}
