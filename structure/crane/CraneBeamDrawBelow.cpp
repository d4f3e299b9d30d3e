// The bottom view of the crane beam: the bottom flange, the flat support
// plates or protruding plates with their holes, the support stiffeners, the
// bolt holes to the supports, centre lines, dimensions, hole notes, weld
// symbols and the title line of the drawing.
#include <cmath>
#include <functional>
#include <vector>

#include "CrossSectionLine.h"
#include "CraneBeamDraw.h"
#include "GEnv.h"
#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "SecBase.h"
#include "TextStyle.h"
#include "WeldEndTag.h"

using cranedraw::HDim;
using cranedraw::Len;
using cranedraw::VDim;

namespace {

CReal PlateT(const CPtr<CSBan>& p)
{
    return p ? p->GetT() : CReal(0.0);
}

// What every step of the bottom view reads: the scales, the flange, the
// support plates, stiffeners and holes, and where they stand along the span.
struct BelowView {
    BelowView(const CCraneBeamDrawings::Parts& d, CGraph& graph)
        : g(graph), mani(*graph.GetMani()), s(cranedraw::GetScales(d, graph)), th(s.th), L(d.m_Input.m_Span),
          B2(d.m_Detail.m_Sec->Get(SEC_B2)), Tw(d.m_Detail.m_Sec->Get(SEC_TW)), el(d.m_Detail.m_EndOff),
          er(d.m_Detail.m_EndOffA), ec(d.m_Detail.m_ColOff), bp(d.m_Detail.m_FSBanB), Hp(d.m_Detail.m_FSBanH),
          sh(d.m_Detail.m_FSBanS), d0p(d.m_Detail.m_FSBanD0), bsp(d.m_Detail.m_FRibB), tF(PlateT(d.m_Detail.GetFRib())),
          bsf(d.m_Detail.m_PRibB), tP(PlateT(d.m_Detail.GetPRib())), d0s(d.m_Detail.m_SupHoleD0),
          d1s(d.m_Detail.m_SupHoleD1), d2s(d.m_Detail.m_SupHoleD2), d3s(d.m_Detail.m_SupHoleD3),
          hf(d.m_Detail.m_FRibHf), railHoleD(d.m_Detail.m_RailHoleD), type(d.m_Detail.m_nSupport),
          middle(d.m_Detail.m_nBayType == 0), xE(L - er), xcL(el + bp * 0.5),
          xcR(type == 0 && middle ? L - er - bp * 0.5 : L - ec), xhL(type == 0 ? xcL : CReal(0.0)),
          xhR(type == 1 ? L
              : middle  ? L - er - bp * 0.5
                        : L - ec),
          bh(type == 1 ? B2 * 0.5 * s.sy : Hp * 0.5 * s.sy), b(B2 * s.sy > Hp ? B2 * 0.5 * s.sy : Hp * 0.5 * s.sy),
          flatLeft(type == 0), flatRight(type != 1), fl(type == 0 ? el : el + tP), fr(type == 1 ? xE - tP : xE),
          rowY(Hp * 0.5 * s.sy - sh), textProp(s.prop * graph.GetMinTextProp())
    {
    }
    CPt2D P(const CReal& x, const CReal& y) const { return CPt2D(x * s.sx, y * s.sy); }
    // A text's width on the drawing in the current style.
    CReal TextW(const CString& t) const
    {
        CTextStyle* style = g.GetCurTextStyle();
        return (style ? style->GetTextB(t) : CReal(0.0)) * textProp;
    }

    CGraph& g;
    CGMani& mani;
    const cranedraw::Scales s;
    const CReal th, L, B2, Tw, el, er, ec, bp, Hp, sh, d0p, bsp, tF, bsf, tP, d0s, d1s, d2s, d3s, hf, railHoleD;
    const int type;
    const bool middle;
    const CReal xE, xcL, xcR, xhL, xhR, bh, b;
    const bool flatLeft, flatRight;
    // The flange's ends, and the support plate's bolt rows off the axis.
    const CReal fl, fr, rowY;
    const CReal textProp;
};

// The flange, the protruding plates and the flat supports' stiffeners, the
// support bolt holes and the web's hidden edges.
void BelowOutline(const BelowView& v, const std::function<void(const CReal&, const CReal&, const CReal&)>& hole)
{
    CGMani& mani = v.mani;
    cranedraw::Rect(mani, v.P(v.fl, v.B2 * 0.5), v.P(v.fr, -v.B2 * 0.5));
    if (v.type != 0)
        cranedraw::Rect(mani, v.P(v.el, v.bsf * 0.5), v.P(v.el + v.tP, -v.bsf * 0.5));
    if (v.type == 1)
        cranedraw::Rect(mani, v.P(v.xE - v.tP, v.bsf * 0.5), v.P(v.xE, -v.bsf * 0.5));
    auto stiffener = [&](const CReal& xc) {
        cranedraw::Rect(mani, v.P(xc - v.tF * 0.5, v.Tw * 0.5), v.P(xc + v.tF * 0.5, v.bsp + v.Tw * 0.5));
        cranedraw::Rect(mani, v.P(xc - v.tF * 0.5, -v.Tw * 0.5), v.P(xc + v.tF * 0.5, -(v.bsp + v.Tw * 0.5)));
    };
    if (v.flatLeft)
        stiffener(v.xcL);
    if (v.flatRight)
        stiffener(v.xcR);

    for (const CReal& x : {v.xhL + v.d1s, v.xhL + v.d1s + v.d3s, v.xhR - v.d1s, v.xhR - v.d1s - v.d3s})
        for (const CReal& y : {v.d2s * 0.5, -v.d2s * 0.5})
            hole(x, y, v.d0s * 0.5);

    mani.SetCurLayer("BeamDot");
    mani.AddLine(v.P(v.fl, v.Tw * 0.5), v.P(v.fr, v.Tw * 0.5));
    mani.AddLine(v.P(v.fl, -v.Tw * 0.5), v.P(v.fr, -v.Tw * 0.5));
}

// The centre lines: the beam's axis, the flat plates' axes and bolt rows,
// the beam's ends.
void BelowCentreLines(const BelowView& v)
{
    CGMani& mani = v.mani;
    mani.SetCurLayer("Axis");
    mani.AddLine(v.P(-5.0, 0.0), v.P(v.L + 5.0, 0.0));
    if (v.type == 0) {
        for (const CReal& xc : {v.xcL, v.xcR})
            mani.AddLine(CPt2D(xc * v.s.sx, v.Hp * 0.5 * v.s.sy + 5.0),
                         CPt2D(xc * v.s.sx, -(v.Hp * 0.5 * v.s.sy + 5.0)));
        for (const CReal& y : {v.rowY, -v.rowY}) {
            mani.AddLine(CPt2D(0.0, y), CPt2D((v.bp + 20.0) * v.s.sx, y));
            mani.AddLine(CPt2D((v.xcR - v.bp * 0.5 - v.el - 10.0) * v.s.sx, y),
                         CPt2D((v.xcR + v.bp * 0.5 + 10.0) * v.s.sx, y));
        }
    } else if (v.type == 2) {
        mani.AddLine(CPt2D(v.xcR * v.s.sx, v.Hp * 0.525 * v.s.sy), CPt2D(v.xcR * v.s.sx, -v.Hp * 0.525 * v.s.sy));
        for (const CReal& y : {v.rowY, -v.rowY})
            mani.AddLine(CPt2D((v.xcR - v.bp * 0.5 - v.el - 5.0) * v.s.sx, y),
                         CPt2D((v.xcR + v.bp * 0.5 + 5.0) * v.s.sx, y));
    }
    const CReal wl = (v.flatLeft ? v.Hp : v.B2) * v.s.sy, wr = (v.flatRight ? v.Hp : v.B2) * v.s.sy;
    mani.AddLine(CPt2D(0.0, wl * 0.525), CPt2D(0.0, -wl * 0.525));
    mani.AddLine(CPt2D(v.L * v.s.sx, wr * 0.525), CPt2D(v.L * v.s.sx, -wr * 0.525));
}

// The flat support plates with their bolt holes.
void BelowSupportPlates(const BelowView& v)
{
    CGMani& mani = v.mani;
    mani.SetCurLayer("Support");
    auto plate = [&](const CReal& xc) {
        cranedraw::Rect(mani, v.P(xc - v.bp * 0.5, v.Hp * 0.5), v.P(xc + v.bp * 0.5, -v.Hp * 0.5));
        mani.AddCircle(CPt2D(xc * v.s.sx, v.rowY), v.d0p * 0.5);
        mani.AddCircle(CPt2D(xc * v.s.sx, -v.rowY), v.d0p * 0.5);
    };
    if (v.flatLeft)
        plate(v.xcL);
    if (v.flatRight)
        plate(v.xcR);
}

// The dimensions; the lowest line, which the title goes under.
CReal BelowDimensions(const BelowView& v)
{
    CGMani& mani = v.mani;
    mani.SetCurLayer("Dim");
    // The flange's half widths from the axis, or its whole width when a
    // half is shorter than its text: a text put beyond the flange's edge
    // ran into the hole note leaning out past the beam's end.
    const CReal xr = v.L * v.s.sx + v.th * 0.1;
    if (v.TextW(Len(v.B2 * 0.5)) > v.B2 * 0.5 * v.s.sy) {
        VDim(mani, v.s, xr, -v.B2 * 0.5, v.B2 * 0.5, v.th * 1.5, CString());
    } else {
        VDim(mani, v.s, xr, 0.0, v.B2 * 0.5, v.th * 1.5, CString(), 10);
        VDim(mani, v.s, xr, 0.0, -v.B2 * 0.5, v.th * 1.5, CString(), 8);
    }
    // The half pitch across the beam, when its text does not fit, stands
    // below the hole row and may reach past the plate: the bolt rows along
    // the beam, and the lines under them, step down clear of it.
    const CReal halfPitch = v.d2s * 0.5 * v.s.sy, halfW = v.TextW(Len(v.d2s * 0.5));
    CReal drop = 0.0;
    if (halfW > halfPitch) {
        const CReal lowest = -(halfPitch + v.textProp + halfW);
        const CReal rowTop = -v.bh - v.th * 1.6 + v.th * 1.25 + v.th * 0.2;
        if (rowTop > lowest)
            drop = rowTop - lowest;
    }
    const CReal yh = -v.bh - v.th * 0.1 - drop;
    HDim(mani, v.s, v.xhL, v.xhL + v.d1s, yh, v.th * 1.5, Len(v.d1s), 8);
    HDim(mani, v.s, v.xhL + v.d1s, v.xhL + v.d1s + v.d3s, yh, v.th * 1.5, Len(v.d3s), 10);
    VDim(mani, v.s, -v.th * 0.3, -v.d2s * 0.5, 0.0, -v.th * 0.5, CString(), 8);
    VDim(mani, v.s, -v.th * 0.3, 0.0, v.d2s * 0.5, -v.th * 0.5, CString(), 10);
    mani.SetCurLayer("Axis");
    for (const CReal& y : {v.d2s * 0.5 * v.s.sy, -v.d2s * 0.5 * v.s.sy})
        mani.AddLine(CPt2D(v.th * 0.1, y), CPt2D((v.xhL + v.d1s) * v.s.sx - v.railHoleD, y));
    mani.SetCurLayer("Dim");
    HDim(mani, v.s, v.xhR - v.d1s, v.xhR, yh, v.th * 1.5, Len(v.d1s), 14);
    HDim(mani, v.s, v.xhR - v.d1s - v.d3s, v.xhR - v.d1s, yh, v.th * 1.5, Len(v.d3s), 8);
    mani.SetCurLayer("Axis");
    for (const CReal& y : {v.d2s * 0.5 * v.s.sy, -v.d2s * 0.5 * v.s.sy})
        mani.AddLine(CPt2D((v.xhR - v.d1s) * v.s.sx + v.railHoleD, y), CPt2D(v.L * v.s.sx, y));
    mani.SetCurLayer("Dim");
    auto plateChain = [&](const CReal& x, const CReal& d) {
        const CReal top = v.Hp * 0.5 * v.s.sy;
        cranedraw::Dim(mani, CPt2D(x, v.rowY), CPt2D(x, top), CPt2D(x + d, (v.rowY + top) * 0.5), 10);
        // The rows' half pitches from the axis, or their whole pitch when a
        // half is shorter than its text.
        if (v.TextW(Len(v.rowY)) > v.rowY) {
            cranedraw::Dim(mani, CPt2D(x, -v.rowY), CPt2D(x, v.rowY), CPt2D(x + d, 0.0));
        } else {
            cranedraw::Dim(mani, CPt2D(x, v.rowY), CPt2D(x, 0.0), CPt2D(x + d, v.rowY * 0.5));
            cranedraw::Dim(mani, CPt2D(x, -v.rowY), CPt2D(x, 0.0), CPt2D(x + d, -v.rowY * 0.5));
        }
        cranedraw::Dim(mani, CPt2D(x, -top), CPt2D(x, -v.rowY), CPt2D(x + d, -(v.rowY + top) * 0.5), 8);
    };
    // The chains stand clear of the hole notes, whose leaders lean out past
    // the beam's ends.
    if (v.type == 0)
        plateChain(-v.th * 2.6, -v.th * 1.5);
    else if (v.type == 2)
        plateChain(v.L * v.s.sx + v.th * 2.7, v.th * 1.5);
    if (v.type != 0) {
        VDim(mani, v.s, -v.th * 1.8, 0.0, v.bsf * 0.5, -v.th * 0.5, CString(), 10);
        VDim(mani, v.s, -v.th * 1.8, 0.0, -v.bsf * 0.5, -v.th * 0.5, CString(), 8);
    }
    CReal lastLine = -v.b - v.th * 3.0 - drop;
    HDim(mani, v.s, 0.0, v.L, -v.b - v.th * 1.5 - drop, v.th * 1.5, Len(v.L));
    if (!v.middle && v.type != 1) {
        const CReal y = -v.B2 * 0.5 * v.s.sy - v.th * 0.1;
        HDim(mani, v.s, v.L - v.ec, v.L, y, v.th * 1.5, Len(v.ec));
        // The title goes under whichever line is lower: the span's line or this one.
        if (y - v.th * 1.5 < lastLine)
            lastLine = y - v.th * 1.5;
    }
    return lastLine;
}

// The flat plates' hole notes.
void BelowHoleNotes(const BelowView& v)
{
    CGMani& mani = v.mani;
    mani.SetCurLayer("Text");
    // The hole note's leader leans towards the plate's chain, whose edge
    // distance stands beside it past the plate's edge: on a narrow plate the
    // leader reaches past that text, so the note stands clear above it.
    const CReal pastChain = v.rowY + v.Hp * 0.5 * v.s.sy + v.TextW(Len(v.sh)) + v.th * 0.8;
    auto note = [&](const CReal& xc, double angle) {
        const std::vector<CPt2D> extra = {CPt2D(xc * v.s.sx, v.rowY)};
        const CReal reach = pastChain / std::sin(angle);
        const CReal length = v.Hp * 1.25 > reach ? v.Hp * 1.25 : reach;
        mani.Add(static_cast<const CGEle&>(CGLLStr(CString::Formatted("孔Ф%.0f", v.d0p.toD()),
                                                   CPt2D(xc * v.s.sx, -v.rowY), angle,
                                                   v.textProp > 0.0 ? length / v.textProp : CReal(0.0), extra, false)));
    };
    if (v.flatLeft)
        note(v.xcL, 1.7016960206944207);
    if (v.flatRight)
        note(v.xcR, 1.4398966328952791);
}

// The flat supports' stiffener welds.
void BelowWelds(const BelowView& v)
{
    CGMani& mani = v.mani;
    mani.SetCurLayer("Weld");
    if (v.flatLeft) {
        const CPt2D p1((v.el + v.bp) * v.s.sx, v.B2 * 0.25 * v.s.sy);
        const CPt2D p2(p1.x + v.B2 * 0.2 * v.s.sy * v.s.sx, v.B2 * 0.75 * v.s.sy);
        mani.Add(static_cast<const CGEle&>(CWeldFilletEndTag(p1, p2, v.hf, false, 0, 0, true, 0)));
    }
    if (v.flatRight) {
        const CPt2D p1((v.xcR - v.bp * 0.5) * v.s.sx, v.B2 * 0.25 * v.s.sy);
        const CPt2D p2(p1.x - v.B2 * 0.2 * v.s.sy * v.s.sx, v.B2 * 0.75 * v.s.sy);
        mani.Add(static_cast<const CGEle&>(CWeldFilletEndTag(p1, p2, v.hf, false, 0, 0, true, 1)));
    }
}

} // namespace

// The bottom view in its steps, then the title under the lowest line.
void CCraneBeamDrawings::GenBelowGraph() const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    mani.SetCurLayer("Dim");
    CGEnv::Inst().SetFillMode(0);
    mani.SetCurBlock("Below");
    mani.SetCurLayer("Beam");
    const BelowView v(d, g);
    BelowOutline(v, [this](const CReal& x, const CReal& y, const CReal& r) { GenHoleGraph(x, y, r); });
    BelowCentreLines(v);
    BelowSupportPlates(v);
    const CReal lastLine = BelowDimensions(v);
    BelowHoleNotes(v);
    BelowWelds(v);
    mani.SetCurLayer("Section");
    CTextStyle* style = g.GetCurTextStyle();
    const CReal w = style ? style->GetTextB(Len(v.L)) : CReal(0.0);
    mani.Add(static_cast<const CGEle&>(CMapNameLine(
        CPt2D(v.L * v.s.sx * 0.5 - w * 0.7 * v.textProp, lastLine - v.th * 4.1), m_PlotName, 3, m_nScaleL)));
}
