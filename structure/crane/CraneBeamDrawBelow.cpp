// The bottom view of the crane beam: the bottom flange, the flat support
// plates or protruding plates with their holes, the support stiffeners, the
// bolt holes to the supports, centre lines, dimensions, hole notes, weld
// symbols and the title line of the drawing.
#include <cmath>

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

} // namespace

void CCraneBeamDrawings::GenBelowGraph() const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    mani.SetCurLayer("Dim");
    CGEnv::Inst().SetFillMode(0);
    mani.SetCurBlock("Below");
    mani.SetCurLayer("Beam");
    const cranedraw::Scales s = cranedraw::GetScales(d, g);
    const CReal th = s.th;
    const CReal L = d.m_Input.m_Span, B2 = d.m_Detail.m_Sec->Get(SEC_B2), Tw = d.m_Detail.m_Sec->Get(SEC_TW);
    const CReal el = d.m_Detail.m_EndOff, er = d.m_Detail.m_EndOffA, ec = d.m_Detail.m_ColOff, bp = d.m_Detail.m_FSBanB,
                Hp = d.m_Detail.m_FSBanH, sh = d.m_Detail.m_FSBanS;
    const CReal d0p = d.m_Detail.m_FSBanD0, bsp = d.m_Detail.m_FRibB, tF = PlateT(d.m_Detail.GetFRib()),
                bsf = d.m_Detail.m_PRibB, tP = PlateT(d.m_Detail.GetPRib());
    const CReal d0s = d.m_Detail.m_SupHoleD0, d1s = d.m_Detail.m_SupHoleD1, d2s = d.m_Detail.m_SupHoleD2,
                d3s = d.m_Detail.m_SupHoleD3;
    const int type = d.m_Detail.m_nSupport;
    const bool middle = d.m_Detail.m_nBayType == 0;
    const CReal xE = L - er;
    const CReal xcL = el + bp * 0.5;
    const CReal xcR = type == 0 && middle ? L - er - bp * 0.5 : L - ec;
    const CReal xhL = type == 0 ? xcL : CReal(0.0);
    const CReal xhR = type == 1 ? L : middle ? L - er - bp * 0.5 : L - ec;
    const CReal bh = type == 1 ? B2 * 0.5 * s.sy : Hp * 0.5 * s.sy;
    const CReal b = B2 * s.sy > Hp ? B2 * 0.5 * s.sy : Hp * 0.5 * s.sy;
    auto P = [&](const CReal& x, const CReal& y) { return CPt2D(x * s.sx, y * s.sy); };
    const bool flatLeft = type == 0, flatRight = type != 1;

    const CReal fl = type == 0 ? el : el + tP, fr = type == 1 ? xE - tP : xE;
    cranedraw::Rect(mani, P(fl, B2 * 0.5), P(fr, -B2 * 0.5));
    if (type != 0)
        cranedraw::Rect(mani, P(el, bsf * 0.5), P(el + tP, -bsf * 0.5));
    if (type == 1)
        cranedraw::Rect(mani, P(xE - tP, bsf * 0.5), P(xE, -bsf * 0.5));
    auto stiffener = [&](const CReal& xc) {
        cranedraw::Rect(mani, P(xc - tF * 0.5, Tw * 0.5), P(xc + tF * 0.5, bsp + Tw * 0.5));
        cranedraw::Rect(mani, P(xc - tF * 0.5, -Tw * 0.5), P(xc + tF * 0.5, -(bsp + Tw * 0.5)));
    };
    if (flatLeft)
        stiffener(xcL);
    if (flatRight)
        stiffener(xcR);

    for (const CReal& x : {xhL + d1s, xhL + d1s + d3s, xhR - d1s, xhR - d1s - d3s})
        for (const CReal& y : {d2s * 0.5, -d2s * 0.5})
            GenHoleGraph(x, y, d0s * 0.5);

    mani.SetCurLayer("BeamDot");
    mani.AddLine(P(fl, Tw * 0.5), P(fr, Tw * 0.5));
    mani.AddLine(P(fl, -Tw * 0.5), P(fr, -Tw * 0.5));

    mani.SetCurLayer("Axis");
    mani.AddLine(P(-5.0, 0.0), P(L + 5.0, 0.0));
    const CReal rowY = Hp * 0.5 * s.sy - sh;
    if (type == 0) {
        for (const CReal& xc : {xcL, xcR})
            mani.AddLine(CPt2D(xc * s.sx, Hp * 0.5 * s.sy + 5.0), CPt2D(xc * s.sx, -(Hp * 0.5 * s.sy + 5.0)));
        for (const CReal& y : {rowY, -rowY}) {
            mani.AddLine(CPt2D(0.0, y), CPt2D((bp + 20.0) * s.sx, y));
            mani.AddLine(CPt2D((xcR - bp * 0.5 - el - 10.0) * s.sx, y), CPt2D((xcR + bp * 0.5 + 10.0) * s.sx, y));
        }
    } else if (type == 2) {
        mani.AddLine(CPt2D(xcR * s.sx, Hp * 0.525 * s.sy), CPt2D(xcR * s.sx, -Hp * 0.525 * s.sy));
        for (const CReal& y : {rowY, -rowY})
            mani.AddLine(CPt2D((xcR - bp * 0.5 - el - 5.0) * s.sx, y), CPt2D((xcR + bp * 0.5 + 5.0) * s.sx, y));
    }
    const CReal wl = (flatLeft ? Hp : B2) * s.sy, wr = (flatRight ? Hp : B2) * s.sy;
    mani.AddLine(CPt2D(0.0, wl * 0.525), CPt2D(0.0, -wl * 0.525));
    mani.AddLine(CPt2D(L * s.sx, wr * 0.525), CPt2D(L * s.sx, -wr * 0.525));

    mani.SetCurLayer("Support");
    auto plate = [&](const CReal& xc) {
        cranedraw::Rect(mani, P(xc - bp * 0.5, Hp * 0.5), P(xc + bp * 0.5, -Hp * 0.5));
        mani.AddCircle(CPt2D(xc * s.sx, rowY), d0p * 0.5);
        mani.AddCircle(CPt2D(xc * s.sx, -rowY), d0p * 0.5);
    };
    if (flatLeft)
        plate(xcL);
    if (flatRight)
        plate(xcR);

    mani.SetCurLayer("Dim");
    CTextStyle* style = g.GetCurTextStyle();
    const CReal textProp = s.prop * g.GetMinTextProp();
    auto textW = [&](const CString& t) { return (style ? style->GetTextB(t) : CReal(0.0)) * textProp; };
    // The flange's half widths from the axis, or its whole width when a
    // half is shorter than its text: a text put beyond the flange's edge
    // ran into the hole note leaning out past the beam's end.
    const CReal xr = L * s.sx + th * 0.1;
    if (textW(Len(B2 * 0.5)) > B2 * 0.5 * s.sy) {
        VDim(mani, s, xr, -B2 * 0.5, B2 * 0.5, th * 1.5, CString());
    } else {
        VDim(mani, s, xr, 0.0, B2 * 0.5, th * 1.5, CString(), 10);
        VDim(mani, s, xr, 0.0, -B2 * 0.5, th * 1.5, CString(), 8);
    }
    // The half pitch across the beam, when its text does not fit, stands
    // below the hole row and may reach past the plate: the bolt rows along
    // the beam, and the lines under them, step down clear of it.
    const CReal halfPitch = d2s * 0.5 * s.sy, halfW = textW(Len(d2s * 0.5));
    CReal drop = 0.0;
    if (halfW > halfPitch) {
        const CReal lowest = -(halfPitch + textProp + halfW);
        const CReal rowTop = -bh - th * 1.6 + th * 1.25 + th * 0.2;
        if (rowTop > lowest)
            drop = rowTop - lowest;
    }
    const CReal yh = -bh - th * 0.1 - drop;
    HDim(mani, s, xhL, xhL + d1s, yh, th * 1.5, Len(d1s), 8);
    HDim(mani, s, xhL + d1s, xhL + d1s + d3s, yh, th * 1.5, Len(d3s), 10);
    VDim(mani, s, -th * 0.3, -d2s * 0.5, 0.0, -th * 0.5, CString(), 8);
    VDim(mani, s, -th * 0.3, 0.0, d2s * 0.5, -th * 0.5, CString(), 10);
    mani.SetCurLayer("Axis");
    for (const CReal& y : {d2s * 0.5 * s.sy, -d2s * 0.5 * s.sy})
        mani.AddLine(CPt2D(th * 0.1, y), CPt2D((xhL + d1s) * s.sx - d.m_Detail.m_RailHoleD, y));
    mani.SetCurLayer("Dim");
    HDim(mani, s, xhR - d1s, xhR, yh, th * 1.5, Len(d1s), 14);
    HDim(mani, s, xhR - d1s - d3s, xhR - d1s, yh, th * 1.5, Len(d3s), 8);
    mani.SetCurLayer("Axis");
    for (const CReal& y : {d2s * 0.5 * s.sy, -d2s * 0.5 * s.sy})
        mani.AddLine(CPt2D((xhR - d1s) * s.sx + d.m_Detail.m_RailHoleD, y), CPt2D(L * s.sx, y));
    mani.SetCurLayer("Dim");
    auto plateChain = [&](const CReal& x, const CReal& d) {
        const CReal top = Hp * 0.5 * s.sy;
        cranedraw::Dim(mani, CPt2D(x, rowY), CPt2D(x, top), CPt2D(x + d, (rowY + top) * 0.5), 10);
        // The rows' half pitches from the axis, or their whole pitch when a
        // half is shorter than its text.
        if (textW(Len(rowY)) > rowY) {
            cranedraw::Dim(mani, CPt2D(x, -rowY), CPt2D(x, rowY), CPt2D(x + d, 0.0));
        } else {
            cranedraw::Dim(mani, CPt2D(x, rowY), CPt2D(x, 0.0), CPt2D(x + d, rowY * 0.5));
            cranedraw::Dim(mani, CPt2D(x, -rowY), CPt2D(x, 0.0), CPt2D(x + d, -rowY * 0.5));
        }
        cranedraw::Dim(mani, CPt2D(x, -top), CPt2D(x, -rowY), CPt2D(x + d, -(rowY + top) * 0.5), 8);
    };
    // The chains stand clear of the hole notes, whose leaders lean out past
    // the beam's ends.
    if (type == 0)
        plateChain(-th * 2.6, -th * 1.5);
    else if (type == 2)
        plateChain(L * s.sx + th * 2.7, th * 1.5);
    if (type != 0) {
        VDim(mani, s, -th * 1.8, 0.0, bsf * 0.5, -th * 0.5, CString(), 10);
        VDim(mani, s, -th * 1.8, 0.0, -bsf * 0.5, -th * 0.5, CString(), 8);
    }
    CReal lastLine = -b - th * 3.0 - drop;
    HDim(mani, s, 0.0, L, -b - th * 1.5 - drop, th * 1.5, Len(L));
    if (!middle && type != 1) {
        const CReal y = -B2 * 0.5 * s.sy - th * 0.1;
        HDim(mani, s, L - ec, L, y, th * 1.5, Len(ec));
        // The title goes under whichever line is lower: the span's line or this one.
        if (y - th * 1.5 < lastLine)
            lastLine = y - th * 1.5;
    }

    mani.SetCurLayer("Text");
    // The hole note's leader leans towards the plate's chain, whose edge
    // distance stands beside it past the plate's edge: on a narrow plate the
    // leader reaches past that text, so the note stands clear above it.
    const CReal pastChain = rowY + Hp * 0.5 * s.sy + textW(Len(sh)) + th * 0.8;
    auto note = [&](const CReal& xc, double angle) {
        const std::vector<CPt2D> extra = {CPt2D(xc * s.sx, rowY)};
        const CReal reach = pastChain / std::sin(angle);
        const CReal length = Hp * 1.25 > reach ? Hp * 1.25 : reach;
        mani.Add(
            static_cast<const CGEle&>(CGLLStr(CString::Formatted("孔Ф%.0f", d0p.toD()), CPt2D(xc * s.sx, -rowY), angle,
                                              textProp > 0.0 ? length / textProp : CReal(0.0), extra, false)));
    };
    if (flatLeft)
        note(xcL, 1.7016960206944207);
    if (flatRight)
        note(xcR, 1.4398966328952791);

    mani.SetCurLayer("Weld");
    const CReal hf = d.m_Detail.m_FRibHf;
    if (flatLeft) {
        const CPt2D p1((el + bp) * s.sx, B2 * 0.25 * s.sy);
        const CPt2D p2(p1.x + B2 * 0.2 * s.sy * s.sx, B2 * 0.75 * s.sy);
        mani.Add(static_cast<const CGEle&>(CWeldFilletEndTag(p1, p2, hf, false, 0, 0, true, 0)));
    }
    if (flatRight) {
        const CPt2D p1((xcR - bp * 0.5) * s.sx, B2 * 0.25 * s.sy);
        const CPt2D p2(p1.x - B2 * 0.2 * s.sy * s.sx, B2 * 0.75 * s.sy);
        mani.Add(static_cast<const CGEle&>(CWeldFilletEndTag(p1, p2, hf, false, 0, 0, true, 1)));
    }

    mani.SetCurLayer("Section");
    const CReal w = style ? style->GetTextB(Len(L)) : CReal(0.0);
    mani.Add(static_cast<const CGEle&>(
        CMapNameLine(CPt2D(L * s.sx * 0.5 - w * 0.7 * textProp, lastLine - th * 4.1), m_PlotName, 3, m_nScaleL)));
}
