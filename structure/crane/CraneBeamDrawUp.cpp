// The top view of the crane beam: the top flange with the web and the
// stiffeners seen through it, the rail, beam-to-column and brake bolt
// holes, the short stiffeners, and the dimension chains beside the flange.
#include <cmath>
#include <vector>

#include "CraneBeamDraw.h"
#include "Dim.h"
#include "GEle.h"
#include "GEnv.h"
#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "SecBase.h"
#include "TextStyle.h"

using cranedraw::HDim;
using cranedraw::Len;
using cranedraw::VDim;

namespace {

// Spacings below a millimetre place nothing: the loops over them would
// never end.
const double kMinSpacing = 1.0;

CReal PlateT(const CPtr<CSBan>& p)
{
    return p ? p->GetT() : CReal(0.0);
}

// The beam-to-column bolts' pitch text ("70", or "80*2" for three or more
// bolts).
CString BoltPitchText(const CCraneBeamDrawings::Parts& d)
{
    return d.m_Detail.m_nBCBoltNum >= 3
               ? CString::Formatted("%.0f*%d", d.m_Detail.m_BCHoleD1.toD(), d.m_Detail.m_nBCBoltNum - 1)
               : cranedraw::Len(d.m_Detail.m_BCHoleD1);
}

// Whether the bolt pitch stands on a line of its own one step beyond the
// bolt row: when its text is longer than its part of the chain it would
// run into the edge distance's and the brake bolt distance's texts beside
// it ("70" under the line against "100" over it read "7100"). The rows
// beyond the bolt row on that side step out by as much.
bool BoltPitchStaggered(const CCraneBeamDrawings::Parts& d, CGraph& g, const cranedraw::Scales& s)
{
    CTextStyle* style = g.GetCurTextStyle();
    const CReal w = (style ? style->GetTextB(BoltPitchText(d)) : CReal(0.0)) * s.prop * g.GetMinTextProp();
    const int n = d.m_Detail.m_nBCBoltNum;
    const CReal run = d.m_Detail.m_BCHoleD1 * static_cast<double>(n >= 3 ? n - 1 : 1);
    return w > run * s.sx - s.th;
}

using Parts = CCraneBeamDrawings::Parts;
const int kTopMaxSteps = CCraneBeamDrawings::kMaxSteps;

// The dimension rows beside the top flange: row k on the +y side (side 1)
// or the −y side (side −1) measures points at Y(k, side), its line 1.5·th
// farther out.
struct STopDimRows {
    CGMani& mani;
    const cranedraw::Scales& s;
    CReal B1;

    CReal Y(int k, int side) const { return (B1 * 0.5 * s.sy + s.th * 0.2 + s.th * 1.5 * (k - 1)) * side; }
    void Add(int k, int side, const CReal& p, const CReal& q, const CString& text, int adjust) const
    {
        HDim(mani, s, p, q, Y(k, side), s.th * 1.5 * side * -1.0, text, adjust);
    }
};

// The rail hole groups under the flange: the holes of the first and the
// last group, then the groups' spacing along the span from x0.
void DimTopRailGroups(const Parts& d, const STopDimRows& rows, const CReal& x0)
{
    const CReal L = d.m_Input.m_Span;
    const bool middle = d.m_Detail.m_nBayType == 0;
    const CReal S = d.m_Detail.m_RailHoleS, Sh = d.m_Detail.m_RailHoleE;
    rows.Add(1, -1, x0 - Sh, x0, Len(Sh), 8);
    rows.Add(1, -1, x0, x0 + Sh, Len(Sh), 10);
    CReal xl = 0.0;
    if (middle) {
        xl = L - x0;
    } else {
        int count = 0;
        for (CReal c = x0; c + Sh < L - d.m_Detail.m_ColOff && count++ < kTopMaxSteps; c += S)
            xl = c;
    }
    rows.Add(1, -1, xl - Sh, xl, Len(Sh), 8);
    rows.Add(1, -1, xl, xl + Sh, Len(Sh), 10);
    rows.Add(2, -1, 0.0, x0, Len(x0), cranedraw::kNoAdjust);
    const CReal Q = middle ? L : L - d.m_Detail.m_ColOff;
    CReal o = x0;
    int c = 0;
    while (o < Q - S && c < kTopMaxSteps) {
        o += S;
        ++c;
    }
    rows.Add(2, -1, x0, o, CString::Formatted("%d×%.0f", c, S.toD()), cranedraw::kNoAdjust);
    rows.Add(2, -1, o, L, Len(L - o), cranedraw::kNoAdjust);
}

// Whether the brake bolts' distance d4 from the beam-to-column bolts is
// drawn: bolted brakes only, and of a truss only with its end diagonal.
bool TopBrakeDims(const Parts& d)
{
    return d.m_Detail.m_nCtrlLink == 0 && (d.m_Detail.m_nCtrlType != 1 || d.m_Detail.m_bTrussEndDiag);
}

// The beam-to-column bolt row at each end: the end distance and the pitch.
// A pitch that does not fit (staggered) stands one step out, its text
// beside its own line on the span's side, clear of the extension lines of
// the rows beyond at the beam's ends.
void DimTopBoltRow(const Parts& d, const STopDimRows& rows, const CReal& R, bool staggered)
{
    const int n = d.m_Detail.m_nBCBoltNum;
    const CReal d1 = d.m_Detail.m_BCHoleD1, d2 = d.m_Detail.m_BCHoleD2;
    const bool brakeDims = TopBrakeDims(d);
    const CReal run = d1 * static_cast<double>(n - 1);
    auto pitch = [&](const CReal& p, const CReal& q, int adjust, int beside) {
        if (!staggered)
            rows.Add(1, 1, p, q, BoltPitchText(d), adjust);
        else if (CDim* dim = HDim(rows.mani, rows.s, p, q, rows.Y(1, 1), -rows.s.th * 3.0, BoltPitchText(d)))
            dim->SetTextPos(beside);
    };
    rows.Add(1, 1, 0.0, d2, Len(d2), 8);
    if (n >= 3) {
        pitch(d2, d2 + run, cranedraw::kNoAdjust, 10);
        pitch(R - d2 - run, R - d2, cranedraw::kNoAdjust, 8);
    } else {
        pitch(d2, d2 + d1, brakeDims ? cranedraw::kNoAdjust : 10, 10);
        pitch(R - d2 - run, R - d2 - run + d1, brakeDims ? cranedraw::kNoAdjust : 8, 8);
    }
    rows.Add(1, 1, R - d2, R, Len(d2), 10);
}

// The bolts of a bolted brake structure beyond the bolt row: their pitch
// (a plate's) or the truss nodes and, where the truss panel is not the
// stiffener spacing, its panels on a row of their own (out rows farther
// when the pitch stepped out). The number of rows on the +y side.
int DimTopBrakeBolts(const Parts& d, const STopDimRows& rows, const CReal& R, int out)
{
    if (d.m_Detail.m_nCtrlLink != 0)
        return 1;
    const CReal L = d.m_Input.m_Span;
    const CReal d4 = d.m_Detail.m_CtrlHoleD4, d5 = d.m_Detail.m_CtrlHoleD5;
    const CReal gb = d.m_Detail.m_BCHoleD2 + d.m_Detail.m_BCHoleD1 * static_cast<double>(d.m_Detail.m_nBCBoltNum - 1);
    if (TopBrakeDims(d)) {
        rows.Add(1, 1, gb, gb + d4, Len(d4), 10);
        rows.Add(1, 1, R - gb - d4, R - gb, Len(d4), 8);
    }
    if (d.m_Detail.m_nCtrlType != 1) {
        rows.Add(1, 1, gb + d4, R - gb - d4, CString::Formatted("孔Ф%.0f@%.0f", d.m_Detail.m_BCHoleD0.toD(), d5.toD()),
                 cranedraw::kNoAdjust);
        return 1;
    }
    const CReal at = d.m_Detail.m_CtrlT;
    if (d.m_Detail.m_bTrussVert) {
        rows.Add(1, 1, at - d5, at, Len(d5), 10);
        rows.Add(1, 1, at, at + d5, Len(d5), 8);
    } else {
        rows.Add(1, 1, at - d5 * 0.5, at + d5 * 0.5, Len(d5), 10);
    }
    if (!(at != d.m_Detail.m_HRibA && at >= kMinSpacing))
        return 1;
    const CReal l = R - gb - d4;
    CReal o = 0.0;
    for (int count = 0; o < l - at && count < kTopMaxSteps; o += at, ++count)
        rows.Add(2 + out, 1, o, o + at, Len(at), cranedraw::kNoAdjust);
    rows.Add(2 + out, 1, o, L, Len(L - o), cranedraw::kNoAdjust);
    return 2;
}

// The stiffener chain on row k: from the axis to the first record and from
// the last to the other axis. A part shorter than its text would put the
// text under its line, on the row inside: its line stands a step out, the
// text beside it on the span's side, as a bolt pitch that does not fit.
void DimTopStiffenerChain(const Parts& d, CGraph& g, const STopDimRows& rows, int k, int side)
{
    const CReal L = d.m_Input.m_Span;
    const cranedraw::Scales& s = rows.s;
    std::vector<CReal> xs;
    for (const CCraneBeamDrawings::PartStableInfo& r : d.m_Detail.m_Panels)
        xs.push_back(r.m_F);
    rows.Add(k, side, 0.0, xs.front(), Len(xs.front()), 8);
    CTextStyle* chainStyle = g.GetCurTextStyle();
    const CReal chainProp = s.prop * g.GetMinTextProp();
    for (const cranedraw::GapGroup& grp : cranedraw::GroupGaps(xs)) {
        const CString text = cranedraw::GroupText(grp);
        const CReal w = (chainStyle ? chainStyle->GetTextB(text) : CReal(0.0)) * chainProp;
        if (!(w > (grp.to - grp.from) * s.sx)) {
            rows.Add(k, side, grp.from, grp.to, text, cranedraw::kNoAdjust);
        } else if (CDim* dim = HDim(rows.mani, s, grp.from, grp.to, rows.Y(k, side), s.th * 3.0 * side * -1.0, text)) {
            dim->SetTextPos((grp.from + grp.to) * 0.5 < L * 0.5 ? 10 : 8);
        }
    }
    rows.Add(k, side, xs.back(), L, CString::Formatted("%g", (L - xs.back()).toD()), 10);
}

// The half flange and the beam-to-column holes across it, right of the
// span. A part between the axis and the hole row too short for its text
// puts the text beyond its end, where the edge distance's text stands: the
// edge distance then steps out to a line of its own, its text clear of the
// other's.
void DimTopFlangeHoles(const Parts& d, CGraph& g, const STopDimRows& rows)
{
    const cranedraw::Scales& s = rows.s;
    const CReal th = s.th, B1 = rows.B1, d3 = d.m_Detail.m_BCHoleD3;
    const CReal xr = d.m_Input.m_Span * s.sx + th * 0.1;
    CTextStyle* style = g.GetCurTextStyle();
    const CString inner = Len(B1 * 0.5 - d3);
    const CReal w = (style ? style->GetTextB(inner) : CReal(0.0)) * s.prop * g.GetMinTextProp();
    const bool stepOut = w > (B1 * 0.5 - d3) * s.sy - th;
    VDim(rows.mani, s, xr, 0.0, -B1 * 0.5, th * 1.2, Len(B1 * 0.5), 0);
    VDim(rows.mani, s, xr, B1 * 0.5 - d3, 0.0, stepOut ? th * 2.6 : th * 1.2, inner, stepOut ? 0 : 10);
    VDim(rows.mani, s, xr, B1 * 0.5, B1 * 0.5 - d3, stepOut ? th * 4.0 : th * 1.2, Len(d3), stepOut ? 0 : 2);
}

// The rail holes' pitch across the flange, left of the span, with the
// hole symbol and its diameter.
void DimTopRailPitch(const Parts& d, CGraph& g, const STopDimRows& rows)
{
    const cranedraw::Scales& s = rows.s;
    CGMani& mani = rows.mani;
    const CReal th = s.th, yR = d.m_Detail.m_RailHolePitch;
    VDim(mani, s, -th * 2.0, -yR, 0.0, -th * 1.3, CString(), 8);
    VDim(mani, s, -th * 2.0, 0.0, yR, -th * 1.3, CString(), 10);
    mani.SetCurLayer("Text");
    CGEnv::Inst().SetFillMode(1);
    const CPt2D up(-th * 1.5, yR * s.sy), down(-th * 1.5, -yR * s.sy);
    mani.AddCircle(up, 6.0);
    mani.AddCircle(down, 6.0);
    mani.AddLine(up, down);
    CTextStyle* style = g.GetCurTextStyle();
    const CReal h = style ? style->GetTextH() : CReal(3.5);
    mani.Add(static_cast<const CGEle&>(
        CGLLStr(CString::Formatted("孔Ф%.0f", d.m_Detail.m_RailHoleD.toD()), up, 1.57079632679485, h * 3.0, false)));
}

} // namespace

void CCraneBeamDrawings::GenHoleGraph(const CReal& x, const CReal& y, const CReal& r) const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    const cranedraw::Scales s = cranedraw::GetScales(d, g);
    const CReal X = x * s.sx, Y = y * s.sy;
    mani.AddCircle(CPt2D(X, Y), r);
    mani.SetCurLayer("Axis");
    const CReal q = r * 0.25;
    for (CGLine* cross :
         {mani.AddLine(CPt2D(X - q, Y), CPt2D(X + q, Y)), mani.AddLine(CPt2D(X, Y + q), CPt2D(X, Y - q))})
        if (cross)
            cross->SetLineType(2, 0);
    mani.AddLine(CPt2D(X - r * 2.0, Y), CPt2D(X - r * 0.75, Y));
    mani.AddLine(CPt2D(X + r * 0.75, Y), CPt2D(X + r * 2.0, Y));
    mani.AddLine(CPt2D(X, Y + r * 2.0), CPt2D(X, Y + r * 0.75));
    mani.AddLine(CPt2D(X, Y - r * 0.75), CPt2D(X, Y - r * 2.0));
    mani.SetCurLayer("Beam");
}

void CCraneBeamDrawings::GenUpGraph() const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    mani.SetCurBlock("Up");
    CGEnv::Inst().SetFillMode(0);
    const cranedraw::Scales s = cranedraw::GetScales(d, g);
    const CReal L = d.m_Input.m_Span, B1 = d.m_Detail.m_Sec->Get(SEC_B1), tw = d.m_Detail.m_Sec->Get(SEC_TW);
    // The plate getters install the library's default plates.
    d.m_Detail.GetHRib();
    d.m_Detail.GetFRib();
    const CReal tP = PlateT(d.m_Detail.GetPRib()), tS = PlateT(d.m_Detail.GetSRib());
    const CReal a0 = d.m_Detail.m_EndOff, a = d.m_Detail.m_EndOffA, e = d.m_Detail.m_ColOff, w = d.m_Detail.m_FSBanB;
    const int type = d.m_Detail.m_nSupport;
    const bool middle = d.m_Detail.m_nBayType == 0;
    const CReal R = middle ? L : L - e;
    auto P = [&](const CReal& x, const CReal& y) { return CPt2D(x * s.sx, y * s.sy); };

    const CReal fl = type == 0 ? a0 : a0 + tP, fr = type == 1 ? L - a - tP : L - a;
    const CReal wr = type == 1 ? L - a0 - tP : L - a0;
    mani.SetCurLayer("Beam");
    cranedraw::Rect(mani, P(fl, B1 * 0.5), P(fr, -B1 * 0.5));
    mani.SetCurLayer("BeamDot");
    cranedraw::Rect(mani, P(fl, tw * 0.5), P(wr, -tw * 0.5));

    // The stiffeners under the flange; m the last record of the inner
    // stretch (the one before the end stiffener of an end bay).
    const int n = static_cast<int>(d.m_Detail.m_Panels.size());
    const int m = middle ? n - 1 : n - 2;
    const int layout = d.m_Detail.m_nHRibLayout;
    for (int i = 0; i < n; ++i) {
        const PartStableInfo& r = d.m_Detail.m_Panels[i];
        const CReal x1 = r.m_F - r.m_V * 0.5, x2 = r.m_F + r.m_V * 0.5, b = r.m_Value;
        auto plus = [&]() { cranedraw::Rect(mani, P(x1, tw * 0.5), P(x2, b + tw * 0.5)); };
        auto minus = [&]() { cranedraw::Rect(mani, P(x1, -tw * 0.5), P(x2, -(b + tw * 0.5))); };
        if ((i == 0 && type != 0) || (i == n - 1 && type == 1)) {
            mani.SetCurLayer("Beam");
            cranedraw::Rect(mani, P(x1, b), P(x2, -b));
            mani.SetCurLayer("BeamDot");
        } else if (i > 0 && i < m) {
            if (layout == 0 || (layout == 1 && i % 2 == 0)) {
                minus();
            } else if (layout == 1) {
                plus();
            } else {
                plus();
                minus();
            }
        } else {
            plus();
            minus();
        }
    }
    if (d.m_Detail.m_bVRib && d.m_Detail.m_bSRib) {
        for (int k = 0; k < m; ++k)
            GenUpVRibGraph(d.m_Detail.m_Panels[k].m_F, d.m_Detail.m_Panels[k + 1].m_F);
        if (layout == 1) {
            mani.SetCurLayer("BeamDot");
            for (int i = 0; i <= m && i < n; ++i) {
                const CReal x = d.m_Detail.m_Panels[i].m_F;
                if (i % 2 == 0)
                    cranedraw::Rect(mani, P(x - tS * 0.5, tw * 0.5), P(x + tS * 0.5, d.m_Detail.m_SRibB));
                else
                    cranedraw::Rect(mani, P(x - tS * 0.5, -tw * 0.5), P(x + tS * 0.5, -d.m_Detail.m_SRibB));
            }
        }
    }

    mani.SetCurLayer("Beam");
    const bool rail = d.m_Detail.m_nRailFix == 1;
    const CReal d1 = d.m_Detail.m_RailHoleD, e1 = d.m_Detail.m_RailHolePitch, S = d.m_Detail.m_RailHoleS,
                u = d.m_Detail.m_RailHoleE;
    // Rail groups need a spacing of a millimetre at least: the first group
    // centre divides by it and the loops step by it.
    const bool groups = rail && S >= kMinSpacing;
    const CReal x0 = groups ? RailGroupStart() : CReal(0.0);
    if (groups) {
        const CReal xEnd = middle ? L - u : L - e - u;
        int count = 0;
        for (CReal x = x0; x < xEnd && count++ < kMaxSteps; x += S) {
            GenHoleGraph(x - u, e1, d1 * 0.5);
            GenHoleGraph(x + u, e1, d1 * 0.5);
            GenHoleGraph(x - u, -e1, d1 * 0.5);
            GenHoleGraph(x + u, -e1, d1 * 0.5);
        }
    }
    const int nb = d.m_Detail.m_nBCBoltNum;
    const CReal d0 = d.m_Detail.m_BCHoleD0, p = d.m_Detail.m_BCHoleD1, d2 = d.m_Detail.m_BCHoleD2,
                d3 = d.m_Detail.m_BCHoleD3;
    const CReal yB = B1 * 0.5 - d3;
    for (int k = 0; k < nb; ++k)
        GenHoleGraph(d2 + p * static_cast<double>(k), yB, d0 * 0.5);
    for (int k = 0; k < nb; ++k)
        GenHoleGraph(R - d2 - p * static_cast<double>(k), yB, d0 * 0.5);
    if (d.m_Detail.m_nCtrlLink == 0) {
        const CReal run = d2 + p * static_cast<double>(nb - 1) + d.m_Detail.m_CtrlHoleD4;
        const CReal xl = run, xr = R - run, d5 = d.m_Detail.m_CtrlHoleD5;
        if (d.m_Detail.m_nCtrlType != 1 || d.m_Detail.m_bTrussEndDiag) {
            GenHoleGraph(xl, yB, d0 * 0.5);
            GenHoleGraph(xr, yB, d0 * 0.5);
        }
        const CReal panel = d.m_Detail.m_CtrlT;
        if (d.m_Detail.m_nCtrlType == 1 && panel >= kMinSpacing) {
            int j = 1;
            for (CReal x = panel; x < xr && j <= kMaxSteps; x = panel * static_cast<double>(++j)) {
                if (j % 2 == 1 && d.m_Detail.m_bTrussVert) {
                    GenHoleGraph(x, yB, d0 * 0.5);
                    GenHoleGraph(x - d5, yB, d0 * 0.5);
                    GenHoleGraph(x + d5, yB, d0 * 0.5);
                } else if (j % 2 == 1) {
                    GenHoleGraph(x - d5 * 0.5, yB, d0 * 0.5);
                    GenHoleGraph(x + d5 * 0.5, yB, d0 * 0.5);
                } else {
                    GenHoleGraph(x, yB, d0 * 0.5);
                }
            }
        }
    }

    mani.SetCurLayer("Axis");
    const CReal half = B1 * 0.5 * s.sy;
    mani.AddLine(CPt2D(-d1, 0.0), CPt2D(L * s.sx + d1, 0.0));
    mani.AddLine(CPt2D(0.0, half + d1), CPt2D(0.0, -half - d1));
    mani.AddLine(CPt2D(L * s.sx, half + d1), CPt2D(L * s.sx, -half - d1));
    const CReal left = type == 0 ? a0 + w * 0.5 : a0 + tP * 0.5;
    const CReal right = type == 1 ? L - a0 - tP * 0.5 : !middle ? L - e : L - a - w * 0.5;
    for (const CReal& X : {left, right})
        mani.AddLine(CPt2D(X * s.sx, half - d1), CPt2D(X * s.sx, d1 - half));
    if (rail) {
        const CReal y = yB * s.sy;
        mani.AddLine(CPt2D(d2 * s.sx + d1, y), CPt2D((d2 + p) * s.sx - d1, y));
        mani.AddLine(CPt2D((R - d2 - p) * s.sx + d1, y), CPt2D((R - d2) * s.sx - d1, y));
        if (groups) {
            for (const CReal& yr : {e1 * s.sy, -e1 * s.sy})
                mani.AddLine(CPt2D(-B1 * 0.5 - d1, yr), CPt2D((x0 - u) * s.sx - d1, yr));
            int count = 0;
            for (CReal x = x0; (middle ? x <= L - x0 : (x == x0 || x + u < L - e)) && count++ < kMaxSteps; x += S)
                mani.AddLine(CPt2D(x * s.sx, e1 * s.sy + d1 * 2.0), CPt2D(x * s.sx, -e1 * s.sy - d1 * 2.0));
        }
    }
    GenDimUpGraph();
}

CReal CCraneBeamDrawings::RailGroupStart() const
{
    const long long span = static_cast<long long>(std::trunc(d.m_Input.m_Span.toD()));
    const long long spacing = static_cast<long long>(std::trunc(d.m_Detail.m_RailHoleS.toD()));
    return spacing > 0 ? (static_cast<double>(span % spacing) + d.m_Detail.m_RailHoleS) * 0.5 : CReal(0.0);
}

void CCraneBeamDrawings::GenUpVRibGraph(const CReal& x1, const CReal& x2) const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    const cranedraw::Scales s = cranedraw::GetScales(d, g);
    const CReal B1 = d.m_Detail.m_Sec->Get(SEC_B1), Tw = d.m_Detail.m_Sec->Get(SEC_TW),
                tS = PlateT(d.m_Detail.GetSRib()), b1s = d.m_Detail.m_SRibB;
    const CReal l = x2 - x1;
    // Without a spacing of a millimetre or more the panel is not divided.
    const int m = d.m_Detail.m_SRibA >= kMinSpacing ? StepCount(l, d.m_Detail.m_SRibA) : 0;
    mani.SetCurLayer("BeamDot");
    for (int k = 1; k < m; ++k) {
        const CReal x = x1 + l * (static_cast<double>(k) / m);
        const CReal a = (x - tS * 0.5) * s.sx, b = (x + tS * 0.5) * s.sx;
        if (d.m_Detail.m_nHRibLayout != 0)
            cranedraw::Rect(mani, CPt2D(a, Tw * 0.5 * s.sy), CPt2D(b, b1s * s.sy));
        cranedraw::Rect(mani, CPt2D(a, -Tw * 0.5 * s.sy), CPt2D(b, -b1s * s.sy));
    }
    mani.SetCurLayer("Dim");
    const CString text = m >= 2 ? CString::Formatted("%.0f*%d", (l / static_cast<double>(m)).toD(), m) : Len(l);
    const bool nodes =
        d.m_Detail.m_nCtrlLink == 0 && d.m_Detail.m_nCtrlType == 1 && d.m_Detail.m_CtrlT != d.m_Detail.m_HRibA;
    if (d.m_Detail.m_nRailFix == 1) {
        const CReal stagger = BoltPitchStaggered(d, g, s) ? s.th * 1.5 : CReal(0.0);
        const CReal y = B1 * 0.5 * s.sy + s.th * (nodes ? 3.2 : 1.7) + stagger;
        HDim(mani, s, x1, x2, y, -s.th * 1.5, text);
    } else {
        HDim(mani, s, x1, x2, -B1 * 0.5 * s.sy - s.th * 0.2, s.th * 1.5, text);
    }
}

void CCraneBeamDrawings::GenDimUpGraph() const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    const cranedraw::Scales s = cranedraw::GetScales(d, g);
    const STopDimRows rows{mani, s, d.m_Detail.m_Sec->Get(SEC_B1)};
    const CReal L = d.m_Input.m_Span;
    const CReal R = d.m_Detail.m_nBayType == 0 ? L : L - d.m_Detail.m_ColOff;
    const bool rail = d.m_Detail.m_nRailFix == 1;
    mani.SetCurLayer("Dim");
    if (rail && d.m_Detail.m_RailHoleS >= kMinSpacing)
        DimTopRailGroups(d, rows, RailGroupStart());
    // A bolt pitch that does not fit steps out, and the rows beyond it with
    // it.
    const bool staggered = BoltPitchStaggered(d, g, s);
    const int out = staggered ? 1 : 0;
    DimTopBoltRow(d, rows, R, staggered);
    const int plusRows = DimTopBrakeBolts(d, rows, R, out);
    // An empty stiffener list has no chain.
    if (!d.m_Detail.m_Panels.empty()) {
        const bool shortChain = d.m_Detail.m_bVRib && d.m_Detail.m_bSRib;
        const int k = (rail ? plusRows + 1 + out : 1) + (shortChain ? 1 : 0);
        DimTopStiffenerChain(d, g, rows, k, rail ? 1 : -1);
    }
    DimTopFlangeHoles(d, g, rows);
    if (rail)
        DimTopRailPitch(d, g, rows);
}
