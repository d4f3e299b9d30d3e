// The front elevation of the crane beam: outline with the reduced ends,
// stiffeners, supports, the longitudinal and short stiffeners, the
// dimension chains, the weld tags and the section marks.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CrossSectionLine.h"
#include "CraneBeamDraw.h"
#include "Dim.h"
#include "GEnv.h"
#include "GMani.h"
#include "GText.h"
#include "Graph.h"
#include "PolyLine.h"
#include "SecBase.h"
#include "TextStyle.h"
#include "WeldEndTag.h"

using cranedraw::HDim;
using cranedraw::Len;
using cranedraw::VDim;

namespace {

const double kHalfPi = 1.57079632679485;

// The smallest short stiffener spacing that divides a panel, mm.
const double kMinShortSpacing = 1.0;

CReal PlateT(const CPtr<CSBan>& p)
{
    return p ? p->GetT() : CReal(0.0);
}

// What the elevation's dimension steps share: the drawing, its scales and
// text unit, the beam's sizes, its ends and supports, the base line under
// the beam and the text measure.
struct SFrontDims {
    SFrontDims(const CCraneBeamDrawings::Parts& parts, CGraph& graph, int type);
    const CCraneBeamDrawings::Parts& d;
    CGraph& g;
    CGMani& mani;
    const cranedraw::Scales s;
    // The text unit; span, height and flanges; end offsets left and right,
    // column offset, flat plate width; end height and step lengths; the
    // protruding plate's extension and weld end; longitudinal stiffener
    // depth; protruding and flat plate thicknesses.
    CReal th, L, H, Tf1, Tf2, el, er, ec, bp, hd, su, sd, ef, hfPw, h1, tP, tB;
    bool middle, varEnd, construction;
    // The base line under the beam, the bottom at the ends, where the right
    // reduced end starts, the left support's width.
    CReal Y0, yb, xE, wL;
    int n;
    CTextStyle* style;
    CReal textProp;
};

SFrontDims::SFrontDims(const CCraneBeamDrawings::Parts& parts, CGraph& graph, int type)
    : d(parts), g(graph), mani(*graph.GetMani()), s(cranedraw::GetScales(parts, graph))
{
    th = s.th;
    L = d.m_Input.m_Span;
    H = d.m_Detail.m_Sec->Get(SEC_H);
    Tf1 = d.m_Detail.m_Sec->Get(SEC_TF1);
    Tf2 = d.m_Detail.m_Sec->Get(SEC_TF2);
    el = d.m_Detail.m_EndOff;
    er = d.m_Detail.m_EndOffA;
    ec = d.m_Detail.m_ColOff;
    bp = d.m_Detail.m_FSBanB;
    hd = d.m_Detail.m_EndH;
    su = d.m_Detail.m_EndL1;
    sd = d.m_Detail.m_EndL2;
    ef = d.m_Detail.m_PRibExt;
    hfPw = d.m_Detail.m_PRibHfw;
    h1 = d.m_Detail.m_VRibH1;
    tP = PlateT(d.m_Detail.GetPRib());
    tB = PlateT(d.m_Detail.GetFSBan());
    middle = d.m_Detail.m_nBayType == 0;
    varEnd = d.m_Detail.m_bVarEnd != 0;
    construction = type != 2 && type != 3;
    Y0 = -H * 0.5 * s.sy - th * 0.2;
    yb = varEnd ? H * 0.5 - hd : -H * 0.5;
    xE = middle ? L - er : L - ec + bp * 0.5;
    wL = d.m_Detail.m_nSupport == 0 ? bp : tP;
    n = static_cast<int>(d.m_Detail.m_Panels.size());
    style = g.GetCurTextStyle();
    textProp = s.prop * g.GetMinTextProp();
}

// The stiffener chain under the beam, from the end distances over the
// stiffeners' gaps (equal gaps grouped) to the other end.
void FrontStiffenerChain(const SFrontDims& f, int type)
{
    const CCraneBeamDrawings::Parts& d = f.d;
    CGMani& mani = f.mani;
    const cranedraw::Scales& s = f.s;
    const CReal &th = f.th, &L = f.L, &el = f.el, &er = f.er, &Y0 = f.Y0, &wL = f.wL, &textProp = f.textProp;
    const bool middle = f.middle, varEnd = f.varEnd;
    CTextStyle* const style = f.style;
    CReal Yc = Y0, Dc = th * 1.5;
    if (type != 3) {
        if (!varEnd) {
            Dc = d.m_Detail.m_nSupport == 1 ? th * 2.5 : th * 3.0;
        } else {
            Yc = d.m_Detail.m_nSupport == 1 ? Y0 - th * 5.9 : Y0 - th * 3.2;
            Dc = th * 2.0;
        }
    }
    // The parts next to the end distances, when their texts do not fit,
    // stand on a line one step out with the text outside the part, away
    // from the end distances' texts under the chain's line. (A part
    // the wrong way round, of a design its check refuses, keeps the
    // chain's line.)
    // The left one also leaves room, on either side of its centred
    // text, for the half plate's text, which stands beside its own
    // part inside this one.
    auto textW = [&](const CString& t) { return (style ? style->GetTextB(t) : CReal(0.0)) * textProp; };
    auto inner = [&](const CReal& p, const CReal& q, int outside, const CReal& taken) {
        const CString text = Len(q - p);
        const CReal w = textW(text) + taken * 2.0;
        if (q > p && w > (q - p) * s.sx - th) {
            if (CDim* dim = HDim(mani, s, p, q, Yc, Dc + th * 1.5, text))
                dim->SetTextPos(outside);
        } else {
            HDim(mani, s, p, q, Yc, Dc, text);
        }
    };
    HDim(mani, s, 0.0, el, Yc, Dc, Len(el), 0);
    HDim(mani, s, el, el + wL * 0.5, Yc, Dc, Len(wL * 0.5), 2);
    inner(el + wL * 0.5, d.m_Detail.m_Panels[1].m_F, 10, textW(Len(wL * 0.5)) + th * 0.5);
    // From the second record on: the gap to it is measured above.
    std::vector<CReal> xs;
    for (size_t i = 1; i < d.m_Detail.m_Panels.size(); ++i)
        xs.push_back(d.m_Detail.m_Panels[i].m_F);
    // A part shorter than its text would hang its text under the line
    // onto its neighbour's: its line stands a step out, the text beside
    // it on the span's side, as in the top view's chain.
    for (const cranedraw::GapGroup& grp : cranedraw::GroupGaps(xs)) {
        const CString text = cranedraw::GroupText(grp);
        if (!(textW(text) > (grp.to - grp.from) * s.sx)) {
            HDim(mani, s, grp.from, grp.to, Yc, Dc, text);
        } else if (CDim* dim = HDim(mani, s, grp.from, grp.to, Yc, Dc + th * 1.5, text)) {
            dim->SetTextPos((grp.from + grp.to) * 0.5 < L * 0.5 ? 10 : 8);
        }
    }
    if (middle) {
        inner(xs.back(), L - er, 8, CReal(0.0));
        HDim(mani, s, L - er, L, Yc, Dc, Len(er), 2);
    } else {
        // An end bay's last stiffener stands short of the end, beside the
        // short panel from the column support: the end's two lengths go
        // one line further out, clear of that panel's length.
        const CReal De = Dc + th * 1.5;
        HDim(mani, s, xs.back(), L - er, Yc, De, Len(L - er - xs.back()), 0);
        HDim(mani, s, L - er, L, Yc, De, Len(er), 2);
    }
}

// The reduced ends' lengths along the bottom and, for a step, its
// corner: the square step's lengths, the arc step's radii.
void FrontReducedEnds(const SFrontDims& f)
{
    const CCraneBeamDrawings::Parts& d = f.d;
    CGMani& mani = f.mani;
    const cranedraw::Scales& s = f.s;
    const CReal &th = f.th, &L = f.L, &H = f.H, &el = f.el, &er = f.er, &hd = f.hd, &su = f.su, &sd = f.sd, &Y0 = f.Y0,
                &xE = f.xE;
    const CReal D = th * 2.5;
    if (d.m_Detail.m_nEndType == 0) {
        HDim(mani, s, el, el + su, Y0, D, Len(su), 0);
        HDim(mani, s, el + su, el + sd, Y0, D, Len(sd - su));
        HDim(mani, s, el + sd, xE - sd, Y0, D, Len(xE - sd - el - sd));
        HDim(mani, s, xE, L - er, Y0, D, Len(L - er - xE), 2);
        HDim(mani, s, xE - sd, xE - su, Y0, D, Len(sd - su));
        HDim(mani, s, xE - su, xE, Y0, D, Len(su), 2);
    } else {
        HDim(mani, s, el, el + sd, Y0, D, Len(sd), 0);
        HDim(mani, s, el + sd, xE - sd, Y0, D, Len(xE - sd - el - sd));
        HDim(mani, s, xE, L - er, Y0, D, Len(L - er - xE), 2);
        HDim(mani, s, xE - sd, xE, Y0, D, Len(sd), 2);
    }
    if (d.m_Detail.m_nEndType == 1) {
        const CReal y = (H * 0.5 - hd) * s.sy - th * 0.2;
        HDim(mani, s, el, el + su, y, th, Len(su));
        HDim(mani, s, xE - su, xE, y, th, Len(su));
    } else if (d.m_Detail.m_nEndType == 2) {
        const CReal r = su;
        const CReal Cy = (H * 0.5 - hd - r) * s.sy;
        const CReal yStep = (H * 0.5 - hd) * s.sy;
        const CReal xl = (el + sd) * s.sx, xr = (xE - sd) * s.sx;
        const CReal Cl = xl - r, Cr = xr + r, k = r * 0.707;
        mani.AddLine(CPt2D(Cl, Cy), CPt2D(Cl + k, Cy + k));
        mani.Add(CText(CPt2D(Cl, (H * 0.5 - hd - r - th) * s.sy), Len(r), 0.0));
        mani.AddLine(CPt2D(Cr, Cy), CPt2D(Cr - k, Cy + k));
        mani.Add(CText(CPt2D(Cr, (H * 0.5 - hd - r - th) * s.sy), Len(r), 0.0));
        CGEnv::Inst().SetFillMode(1);
        auto head = [&](const CPt2D& a, const CPt2D& b, const CPt2D& c) {
            CPolyLine tri;
            tri.AddFirstLine(a, b);
            tri.AddNextLine(c);
            tri.AddCloseLine();
            mani.Add(tri);
        };
        head(CPt2D(Cl + k, Cy + k), CPt2D(xl - r * 0.5, yStep - r / 3.0), CPt2D(xl - r / 3.0, yStep - r * 0.5));
        head(CPt2D(Cr - k, Cy + k), CPt2D(xr + r * 0.5, yStep - r / 3.0), CPt2D(xr + r / 3.0, yStep - r * 0.5));
        CGEnv::Inst().SetFillMode(0);
    }
}

// The support plates' half widths and the heights of the ends, left and
// right; the right plate's half width on the span's side is returned.
const CDim* FrontSupports(const SFrontDims& f)
{
    const CCraneBeamDrawings::Parts& d = f.d;
    CGMani& mani = f.mani;
    const cranedraw::Scales& s = f.s;
    const CReal &th = f.th, &L = f.L, &H = f.H, &Tf1 = f.Tf1, &el = f.el, &er = f.er, &ec = f.ec, &bp = f.bp,
                &hd = f.hd, &ef = f.ef, &hfPw = f.hfPw, &h1 = f.h1, &tB = f.tB, &Y0 = f.Y0, &yb = f.yb;
    const bool middle = f.middle, varEnd = f.varEnd;
    const CDim* rightHalf = nullptr;
    const CReal Ys = varEnd && d.m_Detail.m_nEndType == 0 ? (H * 0.5 - hd) * s.sy - th * 0.2 : Y0;
    const CReal half = bp * 0.5;
    if (d.m_Detail.m_nSupport == 0) {
        HDim(mani, s, el, el + half, Ys, th * 1.5, Len(half), 8);
        HDim(mani, s, el + half, el + bp, Ys, th * 1.5, Len(half), 10);
    }
    if (d.m_Detail.m_nSupport != 1) {
        const CReal xc = middle ? L - er - half : L - ec;
        rightHalf = HDim(mani, s, xc - half, xc, Ys, th * 1.5, Len(half), 8);
        HDim(mani, s, xc, xc + half, Ys, th * 1.5, Len(half), 10);
    }
    const CReal top = H * 0.5;
    const CReal xl = -th * 0.2, D = -th * 1.5;
    if (d.m_Detail.m_nSupport == 0) {
        VDim(mani, s, xl, yb, yb - tB, D, Len(tB), 8);
        if (d.m_Detail.m_bVRib) {
            VDim(mani, s, xl, top, top - Tf1 - h1, D, Len(Tf1 + h1), 10);
            VDim(mani, s, xl, top - Tf1 - h1, yb, D, Len(top - Tf1 - h1 - yb));
        } else {
            VDim(mani, s, xl, top, yb, D, Len(top - yb));
        }
    } else {
        // The plate's weld to the web ends hfPw + 2 below the flange; the
        // chain goes on from where the dimension above it ends, or from
        // the top when the flange is too thin for that dimension.
        CReal start = top;
        if (hfPw + 2.0 < Tf1) {
            start = top - Tf1 + hfPw + 2.0;
            VDim(mani, s, xl, top, start, D, Len(Tf1 - hfPw - 2.0), 10);
        }
        VDim(mani, s, xl, start, yb, D, Len(start - yb));
        VDim(mani, s, xl, yb, yb - ef, D, Len(ef), 8);
        const CReal x2 = -th * 1.7;
        if (d.m_Detail.m_bVRib) {
            VDim(mani, s, x2, top, top - Tf1 - h1, D, Len(Tf1 + h1), 10);
            VDim(mani, s, x2, top - Tf1 - h1, yb, D, Len(top - Tf1 - h1 - yb));
        } else {
            VDim(mani, s, x2, yb, top, D, Len(top - yb));
        }
    }
    const CReal xr = L * s.sx + th * 0.2;
    // The plate's text below it: above it stands the end height.
    if (d.m_Detail.m_nSupport != 1)
        VDim(mani, s, xr, yb, yb - tB, th * 1.5, Len(tB), 10);
    else
        VDim(mani, s, xr, yb, yb - ef, th * 1.5, Len(ef), 8);
    return rightHalf;
}

// The overall length (the tool's elevation) and the beam's height at the
// right end.
void FrontSpanAndHeight(const SFrontDims& f, int type)
{
    CGMani& mani = f.mani;
    const cranedraw::Scales& s = f.s;
    const CReal &th = f.th, &L = f.L, &H = f.H, &hd = f.hd, &Y0 = f.Y0;
    const bool varEnd = f.varEnd;
    if (type == 2)
        HDim(mani, s, 0.0, L, varEnd ? Y0 - th * 1.5 : Y0, th * 2.5, Len(L));

    if (type != 3) {
        const CReal xr = L * s.sx + th * 0.2;
        if (!varEnd) {
            VDim(mani, s, xr, H * 0.5, -H * 0.5, th * 1.5, Len(H));
        } else {
            VDim(mani, s, xr, H * 0.5 - hd, H * 0.5, th * 1.5, Len(hd));
            VDim(mani, s, L * s.sx + th * 1.7, H * 0.5, -H * 0.5, th * 1.5, CString());
        }
    }
}

// The weld tags of the flanges' welds and the longitudinal stiffener's
// weld at a stiffener near mid-span (the list holds one at least).
void FrontWeldTags(const SFrontDims& f, int type)
{
    const CCraneBeamDrawings::Parts& d = f.d;
    CGMani& mani = f.mani;
    const cranedraw::Scales& s = f.s;
    const CReal &th = f.th, &H = f.H, &Tf1 = f.Tf1, &Tf2 = f.Tf2, &h1 = f.h1;
    const int n = f.n;
    const int k = (n - 1) / 2;
    const CReal xk = d.m_Detail.m_Panels[k].m_F, tk = d.m_Detail.m_Panels[k].m_V, a = d.m_Detail.m_HRibA;
    const CReal yTf = (H * 0.5 - Tf1) * s.sy;
    auto weldTag = [&](int kind, const CReal& leg, const CPt2D& arrow, const CPt2D& label) {
        if (kind == 1)
            mani.Add(static_cast<const CGEle&>(CWeldFilletEndTag(arrow, label, leg, false, 1, 0, false, 0)));
        else
            mani.Add(static_cast<const CGEle&>(
                CWeldFilletEndTag(arrow, label, CReal(2.0), CReal(45.0), CReal(2.0), false, 2, false, 0)));
    };
    if (d.m_Detail.m_bVRib && type != 2) {
        const CPt2D arrow((xk - a * 0.625) * s.sx, (H * 0.5 - Tf1 - h1 * 0.5) * s.sy);
        weldTag(d.m_Detail.m_nUpWeld, d.m_Detail.m_Hfu, arrow,
                CPt2D((xk - a * 0.5) * s.sx, yTf + th * (d.m_Detail.m_nUpWeld == 1 ? 1.5 : 1.2)));
        mani.AddLine(CPt2D((xk - a * 0.75) * s.sx, yTf), arrow);
    } else {
        weldTag(d.m_Detail.m_nUpWeld, d.m_Detail.m_Hfu, CPt2D((xk - a * 0.25) * s.sx, yTf),
                CPt2D((xk - a * 0.45) * s.sx, yTf - th * 3.0));
    }
    if (type != 2) {
        const std::vector<CPt2D> arrows = {CPt2D((xk + tk * 0.5) * s.sx, yTf),
                                           CPt2D((xk + tk * 0.5) * s.sx, d.m_Detail.m_HRibGap * 0.5 * s.sy)};
        mani.Add(static_cast<const CGEle&>(
            CWeldFilletEndTag(arrows, CPt2D((xk + a * 0.2) * s.sx, -th), d.m_Detail.m_HRibHf, false, 1, 2, false, 0)));
    }
    const CReal yBf = (Tf2 - H * 0.5) * s.sy;
    weldTag(d.m_Detail.m_nDnWeld, d.m_Detail.m_Hfd, CPt2D((xk - a * 0.7) * s.sx, yBf),
            CPt2D((xk - a * 0.55) * s.sx, yBf + th * 1.5));
}

// The section marks 1-1, 2-2 and, at a column support, 4-4; the last keeps
// its label clear of the right plate's half width text.
void FrontSectionMarks(const SFrontDims& f, const CDim* rightHalf)
{
    const CCraneBeamDrawings::Parts& d = f.d;
    CGraph& g = f.g;
    CGMani& mani = f.mani;
    const cranedraw::Scales& s = f.s;
    const CReal &th = f.th, &L = f.L, &H = f.H, &ec = f.ec, &hd = f.hd, &su = f.su;
    const bool varEnd = f.varEnd;
    const CReal a = f.d.m_Detail.m_HRibA;
    mani.SetCurLayer("Section");
    g.SetCurTextStyle(CString("MapName"));
    const CReal up = H * 0.5 * s.sy + th * 2.0;
    // A mark whose lower label would reach past `right` (a text beside the
    // support plate's chain in a short end panel) moves left until clear.
    auto mark = [&](const CReal& x, const CReal& low, const char* label, const CReal& right) {
        CGEle* upper = mani.Add(static_cast<const CGEle&>(CCrossSectionLine(CPt2D(x, up), -kHalfPi, 1, label)));
        CGEle* lower = mani.Add(static_cast<const CGEle&>(CCrossSectionLine(CPt2D(x, low), kHalfPi, -1, label)));
        if (!upper || !lower)
            return;
        const CRt2D r = lower->GetRt2D();
        const CReal reach = r.left > r.right ? r.left : r.right;
        if (reach > right) {
            const CReal at = x - (reach - right);
            static_cast<CCrossSectionLine*>(upper)->Set(CPt2D(at, up), -kHalfPi, 1, label);
            static_cast<CCrossSectionLine*>(lower)->Set(CPt2D(at, low), kHalfPi, -1, label);
        }
    };
    const CReal low = -H * 0.5 * s.sy - th * 2.0;
    const CReal open(HUGE_VAL);
    mark(-th * 5.0, low, "1", open);
    mark(a * 1.7 * s.sx, low, "2", open);
    if (d.m_Detail.m_nSupport == 2) {
        CReal right = open;
        if (rightHalf) {
            rightHalf->GetRt2D(); // a dimension lays out its text first
            for (const CGEle* e : rightHalf->GetChildren())
                if (const CText* t = dynamic_cast<const CText*>(e)) {
                    const CRt2D r = t->GetRt2D();
                    right = (r.left < r.right ? r.left : r.right) - th * 0.3;
                }
        }
        if (varEnd)
            mark((L - ec - su * 0.5) * s.sx, -hd * 0.5 * s.sy - th * 2.0, "4", right);
        else
            mark((L - ec - a * 0.5) * s.sx, low, "4", right);
    }
    g.SetCurTextStyle(CString("文字样式1"));
}
} // namespace

void CCraneBeamDrawings::GenFrontGraph(int type, bool labels) const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    mani.SetCurLayer("Beam");
    mani.SetCurBlock("Front");
    CGEnv::Inst().SetFillMode(0);
    const cranedraw::Scales s = cranedraw::GetScales(d, g);
    const CReal L = d.m_Input.m_Span, H = d.m_Detail.m_Sec->Get(SEC_H), T1 = d.m_Detail.m_Sec->Get(SEC_TF1),
                T2 = d.m_Detail.m_Sec->Get(SEC_TF2);
    const CReal a0 = d.m_Detail.m_EndOff, aR = d.m_Detail.m_EndOffA, e = d.m_Detail.m_ColOff, B = d.m_Detail.m_FSBanB,
                hd = d.m_Detail.m_EndH;
    const CReal su = d.m_Detail.m_EndL1, sd = d.m_Detail.m_EndL2;
    // The plate getters install the library's default plates.
    d.m_Detail.GetFRib();
    d.m_Detail.GetVRib();
    d.m_Detail.GetSRib();
    const CReal tH = PlateT(d.m_Detail.GetHRib()), tP = PlateT(d.m_Detail.GetPRib()),
                tB = PlateT(d.m_Detail.GetFSBan());
    const int type0 = d.m_Detail.m_nSupport;
    const bool endBay = d.m_Detail.m_nBayType != 0;
    const bool varEnd = d.m_Detail.m_bVarEnd != 0;
    const int kind = d.m_Detail.m_nEndType;
    const bool steps = varEnd && kind != 2;
    const CReal yT = H * 0.5, yT1 = H * 0.5 - T1, yB = -H * 0.5, yB2 = -H * 0.5 + T2;
    const CReal yE = H * 0.5 - hd, yE2 = yE + T2;
    const CReal Xl = type0 == 0 ? a0 : a0 + tP, Xr = type0 == 1 ? L - aR - tP : L - aR;
    const CReal Xref = endBay ? L - e + B * 0.5 : L - aR;
    auto P = [&](const CReal& x, const CReal& y) { return CPt2D(x * s.sx, y * s.sy); };

    if (!varEnd) {
        cranedraw::Rect(mani, P(Xl, yT1), P(Xr, yT));
        cranedraw::Rect(mani, P(Xl, yB), P(Xr, yB2));
        cranedraw::Rect(mani, P(Xl, yB), P(Xr, yT));
    } else {
        cranedraw::Rect(mani, P(Xl, yT1), P(Xr, yT));
        mani.AddLine(P(Xl, yT), P(Xl, yE2));
        if (kind == 0) {
            mani.AddLine(P(Xr, yT), P(Xr, yE2));
            CPolyLine outline;
            outline.AddFirstLine(P(Xl, yE2), P(a0 + su, yE2));
            for (const CPt2D& p : {P(a0 + sd, yB2), P(Xref - sd, yB2), P(Xref - su, yE2), P(Xr, yE2), P(Xr, yE),
                                   P(Xref - su, yE), P(Xref - sd, yB), P(a0 + sd, yB), P(a0 + su, yE), P(Xl, yE)})
                outline.AddNextLine(p);
            outline.AddCloseLine();
            mani.Add(outline);
        } else if (kind == 1) {
            cranedraw::Rect(mani, P(Xl, yE), P(a0 + su, yE2));
            cranedraw::Rect(mani, P(Xref - su, yE), P(Xr, yE2));
            cranedraw::Rect(mani, CPt2D((a0 + sd) * s.sx - 20.0, yB * s.sy),
                            CPt2D((Xref - sd) * s.sx + 20.0, yB2 * s.sy));
            mani.AddLine(P(Xr, yT1), P(Xr, yE));
        } else {
            const CReal r = su, XL = (a0 + sd) * s.sx, XR = (Xref - sd) * s.sx;
            const CReal yArc = (yE - r) * s.sy;
            mani.AddLine(P(Xr, yT), P(Xr, yE2));
            CPolyLine outline;
            outline.AddFirstLine(P(Xl, yE2), CPt2D(XL - r, yE2 * s.sy));
            outline.AddNextArc(CPt2D(XL + T2, yArc), r + T2, 1, 1);
            outline.AddNextLine(CPt2D(XL + T2, yB2 * s.sy));
            outline.AddNextLine(CPt2D(XR - T2, yB2 * s.sy));
            outline.AddNextLine(CPt2D(XR - T2, yArc));
            outline.AddNextArc(CPt2D(XR + r, yE2 * s.sy), r + T2, 1, 1);
            outline.AddNextLine(P(Xr, yE2));
            outline.AddNextLine(P(Xr, yE));
            outline.AddNextLine(CPt2D(XR + r, yE * s.sy));
            outline.AddNextArc(CPt2D(XR, yArc), r, 0, 1);
            outline.AddNextLine(CPt2D(XR, yB2 * s.sy));
            outline.AddNextLine(CPt2D(XR + 20.0, yB2 * s.sy));
            outline.AddNextLine(CPt2D(XR + 20.0, yB * s.sy));
            outline.AddNextLine(CPt2D(XL - 20.0, yB * s.sy));
            outline.AddNextLine(CPt2D(XL - 20.0, yB2 * s.sy));
            outline.AddNextLine(CPt2D(XL, yB2 * s.sy));
            outline.AddNextLine(CPt2D(XL, yArc));
            outline.AddNextArc(CPt2D(XL - r, yE * s.sy), r, 0, 1);
            outline.AddNextLine(P(Xl, yE));
            outline.AddCloseLine();
            mani.Add(outline);
        }
    }

    // The stiffeners; first and last bound the full-height web.
    const int N = static_cast<int>(d.m_Detail.m_Panels.size());
    const int first = steps ? 1 : 0;
    const int last = N - 1 - (steps ? 1 : 0) - (endBay ? 1 : 0);
    CTextStyle* style = g.GetCurTextStyle();
    const CReal textProp = s.prop * g.GetMinTextProp();
    const CReal h = (style ? style->GetTextH() : CReal(3.5)) * textProp;
    for (int i = 0; i < N; ++i) {
        const PartStableInfo& r = d.m_Detail.m_Panels[i];
        const CReal x1 = r.m_F - r.m_V * 0.5, x2 = r.m_F + r.m_V * 0.5;
        const bool step = steps && kind == 1 && (i == first || i == last);
        auto plain = [&](const CReal& top) {
            if (step) {
                cranedraw::Rect(mani, P(x1, yE2), P(x2, yT1));
                cranedraw::Rect(mani, P(x1, r.m_M), P(x2, yE));
            } else {
                cranedraw::Rect(mani, P(x1, r.m_M), P(x2, top));
            }
        };
        if (type == 2) {
            if (i <= first || i >= last)
                plain(yT1);
        } else {
            const bool hidden = d.m_Detail.m_nHRibLayout == 1 && i > first && i < last && i % 2 == 1;
            mani.SetCurLayer(hidden ? "BeamDot" : "Beam");
            const bool protruding = (i == 0 && type0 != 0) || (i == N - 1 && type0 == 1);
            plain(protruding ? yT1 + d.m_Detail.m_PRibHfw + 2.0 : yT1);
        }
        if (labels && i >= 1) {
            const PartStableInfo& q = d.m_Detail.m_Panels[i - 1];
            // Numbered as the panel check names them, left to right.
            const int k = i - 1;
            const CReal xm = (q.m_F + r.m_F) * 0.5;
            const CReal yMid = (q.m_M + r.m_M) * 0.25 + H * 0.25;
            auto label = [&](const CString& text, const CReal& y) {
                const CReal b = (style ? style->GetTextB(text) : CReal(0.0)) * textProp;
                mani.Add(CText(CPt2D(xm * s.sx - b * 0.5, y), text, 0.0));
            };
            if (!d.m_Detail.m_bVRib) {
                label(GetLatinNum(k), yMid * s.sy - h * 0.5);
            } else {
                label(GetLatinNum(k) + "压", (H * 0.5 - d.m_Detail.m_VRibH1 * 0.5) * s.sy - h * 0.55);
                label(GetLatinNum(k) + "拉", (yMid - d.m_Detail.m_VRibH1 * 0.5) * s.sy - h * 0.5);
            }
        }
    }

    if (type != 2 && d.m_Detail.m_bVRib)
        GenFrontVRibGraph(0, steps ? last + 1 : last, type);

    mani.SetCurLayer("Support");
    const CReal base = varEnd ? yE : yB;
    auto plate = [&](const CReal& xc) {
        cranedraw::Rect(mani, P(xc - B * 0.5, base), P(xc + B * 0.5, base - tB));
        mani.AddLine(P(xc - tH * 0.5, base), P(xc - tH * 0.5, base - tB));
        mani.AddLine(P(xc + tH * 0.5, base), P(xc + tH * 0.5, base - tB));
    };
    if (type0 != 1)
        plate(endBay ? L - e : L - aR - B * 0.5);
    if (type0 == 0)
        plate(a0 + B * 0.5);

    mani.SetCurLayer("Axis");
    const CReal gap = d.m_Detail.m_HRibGap;
    for (const CReal& x : {CReal(0.0), L})
        mani.AddLine(CPt2D(x * s.sx, yT * s.sy + gap * 2.0), CPt2D(x * s.sx, yB * s.sy - gap * 2.0));
    GenDimFrontGraph(type);
}

void CCraneBeamDrawings::GenFrontVRibGraph(int first, int last, int type) const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    mani.SetCurLayer("Beam");
    const cranedraw::Scales s = cranedraw::GetScales(d, g);
    const CReal H = d.m_Detail.m_Sec->Get(SEC_H), T1 = d.m_Detail.m_Sec->Get(SEC_TF1);
    const CReal yV = H * 0.5 - T1 - d.m_Detail.m_VRibH1, tV = PlateT(d.m_Detail.GetVRib());
    // Neighbouring panels divided alike by their short stiffeners share one
    // dimension of the whole run ("200*16" over four panels): one per panel
    // ran its text into the next one's where panels are short.
    struct Run {
        CReal from, to, step;
        int count;
    };
    std::vector<Run> runs;
    for (int i = first; i < last; ++i) {
        mani.SetCurLayer("Beam");
        const PartStableInfo& a = d.m_Detail.m_Panels[i];
        const PartStableInfo& b = d.m_Detail.m_Panels[i + 1];
        cranedraw::Rect(mani, CPt2D((a.m_F + a.m_V * 0.5) * s.sx, (yV - tV * 0.5) * s.sy),
                        CPt2D((b.m_F - b.m_V * 0.5) * s.sx, (yV + tV * 0.5) * s.sy));
        if (!d.m_Detail.m_bSRib)
            continue;
        const int m = GenSRibGraph(a.m_F, b.m_F, type, false);
        const CReal step = (b.m_F - a.m_F) / static_cast<double>(m > 1 ? m : 1);
        if (m > 1 && !runs.empty() && runs.back().count > 1 &&
            std::fabs((runs.back().step - step).toD()) < CReal::GetPrecision() && !(runs.back().to != a.m_F))
            runs.back() = {runs.back().from, b.m_F, step, runs.back().count + m};
        else
            runs.push_back({a.m_F, b.m_F, step, m});
    }
    mani.SetCurLayer("Dim");
    for (const Run& r : runs)
        SRibChain(r.from, r.to, r.count, type);
    mani.SetCurLayer("Beam");
}

void CCraneBeamDrawings::SRibChain(const CReal& xa, const CReal& xb, int m, int type) const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    const cranedraw::Scales s = cranedraw::GetScales(d, g);
    const CReal H = d.m_Detail.m_Sec->Get(SEC_H), l = xb - xa;
    const CString text = m < 2 ? Len(l) : CString::Formatted("%.0f*%d", (l / static_cast<double>(m)).toD(), m);
    HDim(mani, s, xa, xb, H * 0.5 * s.sy + s.th * 0.2, -s.th * (type == 3 ? 2.0 : 4.0), text);
}

int CCraneBeamDrawings::GenSRibGraph(const CReal& xa, const CReal& xb, int type, bool chain) const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    mani.SetCurLayer("Beam");
    const cranedraw::Scales s = cranedraw::GetScales(d, g);
    const CReal H = d.m_Detail.m_Sec->Get(SEC_H), Tf1 = d.m_Detail.m_Sec->Get(SEC_TF1);
    const CReal tV = PlateT(d.m_Detail.GetVRib()), tS = PlateT(d.m_Detail.GetSRib());
    const CReal l = xb - xa;
    // Without a spacing of at least a millimetre the panel is not divided.
    const int m = d.m_Detail.m_SRibA >= kMinShortSpacing ? StepCount(l, d.m_Detail.m_SRibA) : 0;
    if (m > 1) {
        const CReal step = l / static_cast<double>(m);
        CReal x = xa;
        for (int k = 1; k < m; ++k) {
            x += step;
            cranedraw::Rect(mani, CPt2D((x - tS * 0.5) * s.sx, (H * 0.5 - Tf1) * s.sy),
                            CPt2D((x + tS * 0.5) * s.sx, (H * 0.5 - Tf1 - d.m_Detail.m_VRibH1 + tV * 0.5) * s.sy));
        }
    }
    if (chain) {
        mani.SetCurLayer("Dim");
        SRibChain(xa, xb, m, type);
        mani.SetCurLayer("Beam");
    }
    return m;
}

void CCraneBeamDrawings::GenDimFrontGraph(int type) const
{
    const SFrontDims f(d, *m_Graph, type);
    f.mani.SetCurLayer("Dim");
    // The stiffener chain reads the second and the last record: a list of
    // fewer than two records has no chain.
    if (type != 2 && f.n >= 2)
        FrontStiffenerChain(f, type);
    if (type != 3 && f.varEnd)
        FrontReducedEnds(f);
    // The right support plate's half width on the span's side: the section
    // mark of that support keeps its label clear of its text.
    const CDim* rightHalf = nullptr;
    if (f.construction)
        rightHalf = FrontSupports(f);
    FrontSpanAndHeight(f, type);
    // The weld tags stand at a stiffener near mid-span: an empty list has
    // none to stand at.
    if (type == 3 || f.n < 1)
        return;
    FrontWeldTags(f, type);
    if (f.construction)
        FrontSectionMarks(f, rightHalf);
}
