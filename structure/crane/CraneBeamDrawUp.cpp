// The top view of the crane beam: the top flange with the web and the
// stiffeners seen through it, the rail, beam-to-column and brake bolt
// holes, the short stiffeners, and the dimension chains beside the flange.
#include <cmath>
#include <vector>

#include "CraneBeamDraw.h"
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

CReal PlateT(const CPtr<CSBan>& p) { return p ? p->GetT() : CReal(0.0); }

} // namespace

void CCraneBeamDesign::GenHoleGraph(const CReal& x, const CReal& y, const CReal& r) const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    const cranedraw::Scales s = cranedraw::GetScales(*this, g);
    const CReal X = x * s.sx, Y = y * s.sy;
    mani.AddCircle(CPt2D(X, Y), r);
    mani.SetCurLayer("Axis");
    const CReal q = r * 0.25;
    for (CGLine* cross : {mani.AddLine(CPt2D(X - q, Y), CPt2D(X + q, Y)), mani.AddLine(CPt2D(X, Y + q), CPt2D(X, Y - q))})
        if (cross)
            cross->SetLineType(2, 0);
    mani.AddLine(CPt2D(X - r * 2.0, Y), CPt2D(X - r * 0.75, Y));
    mani.AddLine(CPt2D(X + r * 0.75, Y), CPt2D(X + r * 2.0, Y));
    mani.AddLine(CPt2D(X, Y + r * 2.0), CPt2D(X, Y + r * 0.75));
    mani.AddLine(CPt2D(X, Y - r * 0.75), CPt2D(X, Y - r * 2.0));
    mani.SetCurLayer("Beam");
}

void CCraneBeamDesign::GenUpGraph() const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    CGEnv::Inst().SetFillMode(0);
    mani.SetCurBlock("Up");
    mani.SetCurLayer("Beam");
    const cranedraw::Scales s = cranedraw::GetScales(*this, g);
    const CReal L = m_Span, B1 = m_Sec->Get(SEC_B1), Tw = m_Sec->Get(SEC_TW);
    const CReal el = m_EndOff, er = m_EndOffA;
    const CReal R = m_nBayType == 0 ? L : L - m_ColOff;
    auto P = [&](const CReal& x, const CReal& y) { return CPt2D(x * s.sx, y * s.sy); };

    cranedraw::Rect(mani, P(el, B1 * 0.5), P(L - er, -B1 * 0.5));
    mani.SetCurLayer("BeamDot");
    mani.AddLine(P(el, Tw * 0.5), P(L - er, Tw * 0.5));
    mani.AddLine(P(el, -Tw * 0.5), P(L - er, -Tw * 0.5));
    // The plates under the flange: both sides, or the far side only for
    // intermediate stiffeners on one side.
    const int n = static_cast<int>(m_Panels.size());
    for (int i = 0; i < n; ++i) {
        const PartStableInfo& r = m_Panels[i];
        const bool inner = i > 0 && i + 1 < n;
        const CReal x1 = r.m_F - r.m_V * 0.5, x2 = r.m_F + r.m_V * 0.5;
        if (!inner || m_nHRibLayout != 0)
            cranedraw::Rect(mani, P(x1, Tw * 0.5), P(x2, r.m_Value));
        cranedraw::Rect(mani, P(x1, -Tw * 0.5), P(x2, -r.m_Value));
    }
    if (m_bVRib && m_bSRib) {
        const int pairs = m_nBayType == 0 ? n - 1 : n - 2;
        for (int k = 0; k < pairs; ++k)
            GenUpVRibGraph(m_Panels[k].m_F, m_Panels[k + 1].m_F);
    }

    mani.SetCurLayer("Beam");
    if (m_nRailFix == 1 && m_RailHoleS >= kMinSpacing) {
        const CReal S = m_RailHoleS, Sh = m_RailHoleE, yR = m_RailHolePitch;
        const CReal x0 = (static_cast<double>(static_cast<long long>(L.toD()) % static_cast<long long>(S.toD())) + S) * 0.5;
        for (CReal c = x0; c + Sh < R; c += S)
            for (const CReal& x : {c - Sh, c + Sh})
                for (const CReal& y : {yR, -yR})
                    GenHoleGraph(x, y, m_RailHoleD * 0.5);
    }
    const CReal yB = B1 * 0.5 - m_BCHoleD3;
    for (int k = 0; k < m_nBCBoltNum; ++k) {
        const CReal d = m_BCHoleD2 + m_BCHoleD1 * static_cast<double>(k);
        GenHoleGraph(d, yB, m_BCHoleD0 * 0.5);
        GenHoleGraph(R - d, yB, m_BCHoleD0 * 0.5);
    }
    if (m_nCtrlLink == 0 && m_CtrlHoleD5 >= kMinSpacing) {
        const CReal gEnd = m_BCHoleD2 + m_BCHoleD1 * static_cast<double>(m_nBCBoltNum - 1) + m_CtrlHoleD4;
        for (CReal x = gEnd; x <= R - gEnd; x += m_CtrlHoleD5)
            GenHoleGraph(x, yB, m_BCHoleD0 * 0.5);
    }

    mani.SetCurLayer("Axis");
    mani.AddLine(P(-5.0, 0.0), P(L + 5.0, 0.0));
    for (const CReal& x : {CReal(0.0), L})
        mani.AddLine(P(x, B1 * 0.55), P(x, -B1 * 0.55));
    GenDimUpGraph();
}

void CCraneBeamDesign::GenUpVRibGraph(const CReal& x1, const CReal& x2) const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    const cranedraw::Scales s = cranedraw::GetScales(*this, g);
    const CReal B1 = m_Sec->Get(SEC_B1), Tw = m_Sec->Get(SEC_TW), tS = PlateT(GetSRib()), b1s = m_SRibB;
    const CReal l = x2 - x1;
    // Without a spacing of a millimetre or more the panel is not divided.
    const int m = m_SRibA >= kMinSpacing ? static_cast<int>(std::trunc((l / m_SRibA).toD())) : 0;
    mani.SetCurLayer("BeamDot");
    for (int k = 1; k < m; ++k) {
        const CReal x = x1 + l * (static_cast<double>(k) / m);
        const CReal a = (x - tS * 0.5) * s.sx, b = (x + tS * 0.5) * s.sx;
        if (m_nHRibLayout != 0)
            cranedraw::Rect(mani, CPt2D(a, Tw * 0.5 * s.sy), CPt2D(b, b1s * s.sy));
        cranedraw::Rect(mani, CPt2D(a, -Tw * 0.5 * s.sy), CPt2D(b, -b1s * s.sy));
    }
    mani.SetCurLayer("Dim");
    const CString text = m >= 2 ? CString::Formatted("%.0f*%d", (l / static_cast<double>(m)).toD(), m) : Len(l);
    const bool nodes = m_nCtrlLink == 0 && m_nCtrlType == 1 && m_CtrlT != m_HRibA;
    if (m_nRailFix == 1) {
        const CReal y = B1 * 0.5 * s.sy + s.th * (nodes ? 3.2 : 1.7);
        HDim(mani, s, x1, x2, y, -s.th * 1.5, text);
    } else {
        HDim(mani, s, x1, x2, -B1 * 0.5 * s.sy - s.th * 0.2, s.th * 1.5, text);
    }
}

void CCraneBeamDesign::GenDimUpGraph() const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    const cranedraw::Scales s = cranedraw::GetScales(*this, g);
    const CReal th = s.th;
    const CReal L = m_Span, B1 = m_Sec->Get(SEC_B1);
    const bool middle = m_nBayType == 0;
    const CReal R = middle ? L : L - m_ColOff;
    const bool rail = m_nRailFix == 1;
    // Row k on the +y side (side 1) or the −y side (side −1): the measured
    // points' y; the dimension line stands 1.5·th farther out.
    auto rowY = [&](int k, int side) { return (B1 * 0.5 * s.sy + th * 0.2 + th * 1.5 * (k - 1)) * side; };
    auto row = [&](int k, int side, const CReal& p, const CReal& q, const CString& text, int adjust) {
        HDim(mani, s, p, q, rowY(k, side), th * 1.5 * side * -1.0, text, adjust);
    };
    mani.SetCurLayer("Dim");

    const CReal S = m_RailHoleS, Sh = m_RailHoleE;
    if (rail && S >= kMinSpacing) {
        const CReal x0 = (static_cast<double>(static_cast<long long>(L.toD()) % static_cast<long long>(S.toD())) + S) * 0.5;
        row(1, -1, x0 - Sh, x0, Len(Sh), 8);
        row(1, -1, x0, x0 + Sh, Len(Sh), 10);
        CReal xl = 0.0;
        if (middle) {
            xl = L - x0;
        } else {
            for (CReal c = x0; c + Sh < L - m_ColOff; c += S)
                xl = c;
        }
        row(1, -1, xl - Sh, xl, Len(Sh), 8);
        row(1, -1, xl, xl + Sh, Len(Sh), 10);
        row(2, -1, 0.0, x0, Len(x0), cranedraw::kNoAdjust);
        const CReal Q = middle ? L : L - m_ColOff;
        CReal o = x0;
        int c = 0;
        while (o < Q - S) {
            o += S;
            ++c;
        }
        row(2, -1, x0, o, CString::Formatted("%d×%.0f", c, S.toD()), cranedraw::kNoAdjust);
        row(2, -1, o, L, Len(L - o), cranedraw::kNoAdjust);
    }

    const int n = m_nBCBoltNum;
    const CReal d1 = m_BCHoleD1, d2 = m_BCHoleD2, d3 = m_BCHoleD3, d4 = m_CtrlHoleD4, d5 = m_CtrlHoleD5;
    const bool bolted = m_nCtrlLink == 0;
    const bool truss = m_nCtrlType == 1;
    const bool brakeDims = bolted && (!truss || m_bTrussEndDiag);
    const CReal run = d1 * static_cast<double>(n - 1);
    row(1, 1, 0.0, d2, Len(d2), 8);
    if (n >= 3) {
        row(1, 1, d2, d2 + run, CString::Formatted("%.0f*%d", d1.toD(), n - 1), cranedraw::kNoAdjust);
        row(1, 1, R - d2 - run, R - d2, CString::Formatted("%.0f*%d", d1.toD(), n - 1), cranedraw::kNoAdjust);
    } else {
        row(1, 1, d2, d2 + d1, Len(d1), brakeDims ? cranedraw::kNoAdjust : 10);
        row(1, 1, R - d2 - run, R - d2 - run + d1, Len(d1), brakeDims ? cranedraw::kNoAdjust : 8);
    }
    row(1, 1, R - d2, R, Len(d2), 10);

    int plusRows = 1;
    if (bolted) {
        const CReal gb = d2 + run;
        if (brakeDims) {
            row(1, 1, gb, gb + d4, Len(d4), 10);
            row(1, 1, R - gb - d4, R - gb, Len(d4), 8);
        }
        if (!truss) {
            row(1, 1, gb + d4, R - gb - d4, CString::Formatted("孔Ф%.0f@%.0f", m_BCHoleD0.toD(), d5.toD()),
                cranedraw::kNoAdjust);
        } else {
            const CReal at = m_CtrlT;
            if (m_bTrussVert) {
                row(1, 1, at - d5, at, Len(d5), 10);
                row(1, 1, at, at + d5, Len(d5), 8);
            } else {
                row(1, 1, at - d5 * 0.5, at + d5 * 0.5, Len(d5), 10);
            }
            if (at != m_HRibA && at >= kMinSpacing) {
                const CReal l = R - gb - d4;
                CReal o = 0.0;
                for (; o < l - at; o += at)
                    row(2, 1, o, o + at, Len(at), cranedraw::kNoAdjust);
                row(2, 1, o, L, Len(L - o), cranedraw::kNoAdjust);
                plusRows = 2;
            }
        }
    }

    // The stiffener chain measures from the axis to the first record and
    // from the last to the other axis: an empty list has neither.
    if (!m_Panels.empty()) {
        const bool shortChain = m_bVRib && m_bSRib;
        const int side = rail ? 1 : -1;
        const int k = (rail ? plusRows + 1 : 1) + (shortChain ? 1 : 0);
        std::vector<CReal> xs;
        for (const PartStableInfo& r : m_Panels)
            xs.push_back(r.m_F);
        row(k, side, 0.0, xs.front(), Len(xs.front()), 8);
        for (const cranedraw::GapGroup& grp : cranedraw::GroupGaps(xs))
            row(k, side, grp.from, grp.to, cranedraw::GroupText(grp), cranedraw::kNoAdjust);
        row(k, side, xs.back(), L, CString::Formatted("%g", (L - xs.back()).toD()), 10);
    }

    const CReal xr = L * s.sx + th * 0.1;
    VDim(mani, s, xr, 0.0, -B1 * 0.5, th * 1.2, Len(B1 * 0.5), 0);
    VDim(mani, s, xr, B1 * 0.5 - d3, 0.0, th * 1.2, Len(B1 * 0.5 - d3), 10);
    VDim(mani, s, xr, B1 * 0.5, B1 * 0.5 - d3, th * 1.2, Len(d3), 2);

    if (rail) {
        const CReal yR = m_RailHolePitch;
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
            CGLLStr(CString::Formatted("孔Ф%.0f", m_RailHoleD.toD()), up, 1.57079632679485, h * 3.0, false)));
    }
}
