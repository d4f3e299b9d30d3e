// The section views of the crane beam drawing: 1-1 through the left
// support, 4-4 through a flat support at the right end and 2-2 through an
// intermediate stiffener, drawn at the section scale.
#include <optional>
#include <algorithm>
#include <cmath>

#include "CrossSectionLine.h"
#include "CraneBeamDraw.h"
#include "Dim.h"
#include "GEnv.h"
#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "SecBase.h"
#include "TextStyle.h"
#include "WeldEndTag.h"

namespace {

CReal PlateT(const CPtr<CSBan>& p)
{
    return p ? p->GetT() : CReal(0.0);
}

// A vertical dimension at x with its line d beside it (d < 0: left).
void DimV(CGMani& mani, const CReal& x, const CReal& p, const CReal& q, const CReal& d,
          int adjust = cranedraw::kNoAdjust, const CString& text = CString())
{
    cranedraw::Dim(mani, CPt2D(x, p), CPt2D(x, q), CPt2D(x + d, (p + q) * 0.5), adjust, text);
}

// A horizontal dimension at y with its line through y + d.
void DimH(CGMani& mani, const CReal& p, const CReal& q, const CReal& y, const CReal& d,
          int adjust = cranedraw::kNoAdjust, const CString& text = CString())
{
    cranedraw::Dim(mani, CPt2D(p, y), CPt2D(q, y), CPt2D((p + q) * 0.5, y + d), adjust, text);
}

// A horizontal dimension from p to q (x) with its measured points at y and
// its line through yLine. Its text, when longer than the part less a text
// height, stands beside the part's right end: over the line the extension
// lines and ticks would cross it, and under it it would stand on the
// section. True when it stands beside. Where the text beside would meet
// the view's other texts, its line may stand further off (lineBeside).
bool DimHFitted(CGMani& mani, CGraph& g, const cranedraw::Scales& s, const CReal& p, const CReal& q, const CReal& y,
                const CReal& yLine, const std::optional<CReal>& lineBeside = std::nullopt)
{
    const CString text = cranedraw::Len(q - p);
    CTextStyle* style = g.GetCurTextStyle();
    const CReal w = (style ? style->GetTextB(text) : CReal(0.0)) * s.prop * g.GetMinTextProp();
    const bool beside = w > q - p - s.th;
    const CReal at = beside && lineBeside ? *lineBeside : yLine;
    CDim* dim = cranedraw::Dim(mani, CPt2D(p, y), CPt2D(q, y), CPt2D((p + q) * 0.5, at), cranedraw::kNoAdjust,
                               beside ? text : CString());
    if (dim && beside)
        dim->SetTextPos(10);
    return beside;
}

} // namespace

namespace cranedraw {

// The title of a section view under it, higher when the two flanges are
// equally wide, and never up among the view's lowest dimensions.
void SectionTitle(const CCraneBeamDrawings::Parts& d, CGMani& mani, const Scales& s, const char* text)
{
    const bool equal = !(d.m_Detail.m_Sec->Get(SEC_B1) != d.m_Detail.m_Sec->Get(SEC_B2));
    CReal y = -s.th * (equal ? 3.1 : 5.1);
    const CGBlock* view = mani.GetCurBlock();
    if (view && !view->GetChildren().empty()) {
        // The view's lowest point, texts included, back in the view's own
        // coordinates (the view is placed without turning).
        const CRt2D r = view->GetRt2D();
        const CMx3 m = view->GetMxG();
        const double y0 = (CPt2D(0.0, 0.0) * m).y.toD(), y1 = (CPt2D(0.0, 1.0) * m).y.toD();
        const double low = std::min(r.top.toD(), r.bottom.toD());
        if (std::fabs(y1 - y0) > 1e-12) {
            const CReal lowest = (low - y0) / (y1 - y0);
            // A dimension below the flange may still turn its text outward
            // when the drawing is laid out: a text's height to spare.
            if (lowest - s.th * 1.2 < y)
                y = lowest - s.th * 1.2;
        }
    }
    mani.SetCurLayer("Section");
    mani.Add(static_cast<const CGEle&>(CMapNameLine(CPt2D(0.0, y), text, 2, d.m_Drawing.m_nScaleS)));
}

} // namespace cranedraw

void CCraneBeamDrawings::GenSec1Graph() const
{
    CGMani& mani = *m_Graph->GetMani();
    mani.SetCurBlock("Section1");
    CGEnv::Inst().SetFillMode(0);
    if (d.m_Detail.m_nSupport == 0)
        GenFSecGraph();
    else
        GenPSecGraph();
    cranedraw::SectionTitle(d, mani, cranedraw::GetScales(d, *m_Graph), "1-1");
}

void CCraneBeamDrawings::GenSec4Graph() const
{
    CGMani& mani = *m_Graph->GetMani();
    mani.SetCurBlock("Section4");
    CGEnv::Inst().SetFillMode(0);
    GenFSecGraph();
    cranedraw::SectionTitle(d, mani, cranedraw::GetScales(d, *m_Graph), "4-4");
}

void CCraneBeamDrawings::GenFSecGraph() const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    const cranedraw::Scales scales = cranedraw::GetScales(d, g);
    const CReal th = scales.th;
    const CReal H = d.m_Detail.m_Sec->Get(SEC_H), B1 = d.m_Detail.m_Sec->Get(SEC_B1),
                B2 = d.m_Detail.m_Sec->Get(SEC_B2), Tw = d.m_Detail.m_Sec->Get(SEC_TW);
    const CReal Tf1 = d.m_Detail.m_Sec->Get(SEC_TF1), Tf2 = d.m_Detail.m_Sec->Get(SEC_TF2);
    const CReal ts = PlateT(d.m_Detail.GetFSBan()), lp = d.m_Detail.m_FSBanH, dh = d.m_Detail.m_FSBanD0,
                eh = d.m_Detail.m_FSBanS;
    const CReal bsp = d.m_Detail.m_FRibB, cw = d.m_Detail.m_HRibCutH, cl = d.m_Detail.m_HRibCutV,
                hv = d.m_Detail.m_FRibHf;
    const CReal yb = ts + Tf2, yt = H - Tf1 + ts;

    mani.SetCurLayer("Beam");
    cranedraw::Rect(mani, CPt2D(-B2 * 0.5, ts), CPt2D(B2 * 0.5, yb));
    cranedraw::Rect(mani, CPt2D(-bsp, yb), CPt2D(bsp, yt));
    for (int side : {-1, 1}) {
        const CReal w = Tw * 0.5 * side, c = (Tw * 0.5 + cw) * side;
        mani.AddLine(CPt2D(w, yb), CPt2D(w, yt));
        mani.AddLine(CPt2D(w, yb + cl), CPt2D(c, yb));
        mani.AddLine(CPt2D(w, yt - cl), CPt2D(c, yt));
    }
    cranedraw::Rect(mani, CPt2D(-B1 * 0.5, yt), CPt2D(B1 * 0.5, H + ts));
    mani.SetCurLayer("Support");
    cranedraw::Rect(mani, CPt2D(-lp * 0.5, 0.0), CPt2D(lp * 0.5, ts));
    for (int side : {-1, 1})
        for (int edge : {-1, 1}) {
            const CReal x = (lp * 0.5 - eh) * side + dh * 0.5 * edge;
            mani.AddLine(CPt2D(x, 0.0), CPt2D(x, ts));
        }
    mani.SetCurLayer("Axis");
    mani.AddLine(CPt2D(0.0, -20.0), CPt2D(0.0, H + ts + 20.0));

    mani.SetCurLayer("Dim");
    const CReal xd = lp * 0.5 + th * 0.2, off = th * 1.5;
    DimV(mani, xd, yb, yt, off);
    DimV(mani, xd, yt, H + ts, off, 10);
    DimV(mani, xd, ts, yb, off, 10);
    DimV(mani, xd, 0.0, ts, off, 8);
    DimV(mani, xd + th * 1.7, ts, H + ts, off);
    DimH(mani, -B1 * 0.5, B1 * 0.5, H + ts + th * 0.5, th * 0.5);
    // The flange's width under the axis's end, clear of it: its text
    // stands on the line, a text height above it, or beside the flange's
    // end where a narrow flange leaves it no room between its ticks, its
    // line then low enough to pass under the support plate's thickness.
    DimHFitted(mani, g, scales, -B2 * 0.5, B2 * 0.5, -th * 0.7 - 20.0, -th * 1.2 - 20.0, -th * 2.2 - 20.0);

    const CReal e = (bsp + cw) * 0.5;
    mani.AddLine(CPt2D(-e - th * 2.0, yt - th * 2.0), CPt2D(e, yt));
    mani.Add(static_cast<const CGEle&>(CWeldFilletEndTag(CPt2D(-e, yt), CPt2D(-e - th * 2.0, yt - th * 2.0), CReal(2.0),
                                                         CReal(45.0), CReal(2.0), false, 2, false, 0)));
    mani.Add(static_cast<const CGEle&>(
        CWeldFilletEndTag(std::vector<CPt2D>{CPt2D(-Tw * 0.5, yb + cl + th * 0.1), CPt2D(-e, yb)},
                          CPt2D(-Tw * 0.5 - th - cl, yb + cl + th), hv, false, 1, 1, false, 1)));
    CTextStyle* style = g.GetCurTextStyle();
    const CReal h = (style ? style->GetTextH() : CReal(3.5)) * 1.5;
    mani.Add(static_cast<const CGEle&>(CGLLStr(CString("刨平顶紧"), CPt2D(-bsp * 0.5, H * 0.4),
                                               165.0 * 3.14159265358979 / 180.0, h,
                                               std::vector<CPt2D>{CPt2D(bsp * 0.5, H * 0.6)}, false)));
    mani.Add(static_cast<const CGEle&>(
        CGLLStr(CString("夹紧后焊"), CPt2D(-lp * 0.25, ts * 0.5), 225.0 * 3.14159265358979 / 180.0, h, false)));
}

void CCraneBeamDrawings::GenPSecGraph() const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    const cranedraw::Scales s = cranedraw::GetScales(d, g);
    const CReal th = s.th;
    const CReal H = d.m_Detail.m_Sec->Get(SEC_H), B1 = d.m_Detail.m_Sec->Get(SEC_B1),
                B2 = d.m_Detail.m_Sec->Get(SEC_B2), Tw = d.m_Detail.m_Sec->Get(SEC_TW);
    const CReal Tf1 = d.m_Detail.m_Sec->Get(SEC_TF1), Tf2 = d.m_Detail.m_Sec->Get(SEC_TF2);
    const CReal bsf = d.m_Detail.m_PRibB, ef = d.m_Detail.m_PRibExt, hw = d.m_Detail.m_PRibHfw;
    const CReal d0 = d.m_Detail.m_LinkHoleD0, gg = d.m_Detail.m_LinkHoleD3, s1 = d.m_Detail.m_LinkHoleD1,
                p = d.m_Detail.m_LinkHoleD2;
    const int n = d.m_Detail.m_nLinkRows > 0 ? d.m_Detail.m_nLinkRows : 1;
    const CReal bw = d.m_Detail.m_FillB, bh = d.m_Detail.m_FillH;
    const CReal ytop = H + ef - hw - 2.0;
    const CReal yc = ytop - s1 - p * (static_cast<double>(n - 1) * 0.5);
    auto yk = [&](int k) { return ytop - s1 - p * static_cast<double>(k); };

    mani.SetCurLayer("Beam");
    cranedraw::Rect(mani, CPt2D(-bsf * 0.5, 0.0), CPt2D(bsf * 0.5, ytop));
    mani.AddLine(CPt2D(-B1 * 0.5, H + ef), CPt2D(B1 * 0.5, H + ef));
    for (int side : {-1, 1}) {
        mani.AddLine(CPt2D(B1 * 0.5 * side, H + ef), CPt2D(B1 * 0.5 * side, H + ef - Tf1));
        mani.AddLine(CPt2D(B1 * 0.5 * side, H + ef - Tf1), CPt2D(bsf * 0.5 * side, H + ef - Tf1));
    }
    cranedraw::Rect(mani, CPt2D(-bw * 0.5, yc - bh * 0.5), CPt2D(bw * 0.5, yc + bh * 0.5));
    cranedraw::Rect(mani, CPt2D(-B2 * 0.5, ef), CPt2D(-bsf * 0.5, ef + Tf2));
    cranedraw::Rect(mani, CPt2D(bsf * 0.5, ef), CPt2D(B2 * 0.5, ef + Tf2));
    for (int k = 0; k < n; ++k)
        for (int side : {-1, 1})
            mani.AddCircle(CPt2D(gg * 0.5 * side, yk(k)), d0 * 0.5);
    mani.SetCurLayer("BeamDot");
    mani.AddLine(CPt2D(-bsf * 0.5, H + ef - Tf1), CPt2D(bsf * 0.5, H + ef - Tf1));
    for (int side : {-1, 1})
        mani.AddLine(CPt2D(Tw * 0.5 * side, ef + Tf2), CPt2D(Tw * 0.5 * side, H + ef - Tf1));
    mani.AddLine(CPt2D(-bsf * 0.5, ef), CPt2D(bsf * 0.5, ef));
    mani.AddLine(CPt2D(-bsf * 0.5, ef + Tf2), CPt2D(bsf * 0.5, ef + Tf2));
    mani.SetCurLayer("Axis");
    mani.AddLine(CPt2D(0.0, -20.0), CPt2D(0.0, H + ef));
    for (int side : {-1, 1})
        mani.AddLine(CPt2D(gg * 0.5 * side, yk(n - 1) - H * 0.1), CPt2D(gg * 0.5 * side, yk(0) + H * 0.1));
    for (int k = 0; k < n; ++k)
        mani.AddLine(CPt2D(-(gg * 0.5 + d0), yk(k)), CPt2D(gg * 0.5 + d0, yk(k)));

    mani.SetCurLayer("Dim");
    const CReal xb = bw * 0.5 + th * 0.2, off = th * 1.5;
    // The bolt rows' pitch text stands beyond the edge distances' line when
    // it is longer than its part of the chain: on the chain's line it would
    // run into the edge distances' texts outside the fill plate. The
    // further chains step out by as much.
    CTextStyle* style = g.GetCurTextStyle();
    const CString pitch = CString::Formatted("%.0f*%d", p.toD(), n - 1);
    const CReal pitchW = (style ? style->GetTextB(pitch) : CReal(0.0)) * s.prop * g.GetMinTextProp();
    const CReal stagger = pitchW > yk(0) - yk(n - 1) - th ? th * 1.6 : CReal(0.0);
    // The bolts' gauge, when its text stands beside, takes a text height
    // more: the flange's width steps up clear of it.
    const CReal up =
        DimHFitted(mani, g, s, -gg * 0.5, gg * 0.5, H + ef + th * 0.5, H + ef + th) ? th * 1.2 : CReal(0.0);
    DimHFitted(mani, g, s, -B1 * 0.5, B1 * 0.5, H + ef + th * 1.2 + up, H + ef + th * 2.7 + up);
    DimHFitted(mani, g, s, -bsf * 0.5, bsf * 0.5, ef + Tf2 - th, ef + Tf2 - th * 1.5);
    DimHFitted(mani, g, s, -B2 * 0.5, B2 * 0.5, ef + Tf2 - th * 1.7, ef + Tf2 - th * 3.2);
    DimV(mani, xb, yk(0), yc + bh * 0.5, off, 10);
    DimV(mani, xb, yk(n - 1), yc - bh * 0.5, off, 8);
    if (stagger > 0.0) {
        // Its text beside the line past the part's end: across the
        // part it ran over the rows' extension lines.
        if (CDim* dim = cranedraw::Dim(mani, CPt2D(xb, yk(0)), CPt2D(xb, yk(n - 1)), CPt2D(xb + off + stagger, yc),
                                       cranedraw::kNoAdjust, pitch))
            dim->SetTextPos(8);
    } else {
        DimV(mani, xb, yk(0), yk(n - 1), off, 14, pitch);
    }
    DimV(mani, xb + stagger + th * 2.0, 0.0, ef, off, 8);
    DimV(mani, xb + stagger + th * 2.0, ef, yc, off);
    DimV(mani, xb + stagger + th * 2.0, yc, ytop, off);
    DimV(mani, xb + stagger + th * 4.0, ef, H + ef, off);

    const CReal textProp = s.prop * g.GetMinTextProp();
    const int row = n > 1 ? 1 : 0;
    mani.Add(static_cast<const CGEle&>(CGLLStr(
        CString::Formatted("%dM%dФ%.0f", 2 * n, static_cast<int>(d0.toD() - 1.5), d0.toD()), CPt2D(-gg * 0.5, yk(row)),
        120.0 * 3.14159265358979 / 180.0, textProp > 0.0 ? B1 * 0.5 / textProp : CReal(0.0), false)));
}

void CCraneBeamDrawings::GenSec2Graph() const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    mani.SetCurBlock("Section2");
    CGEnv::Inst().SetFillMode(0);
    const cranedraw::Scales s = cranedraw::GetScales(d, g);
    const CReal th = s.th;
    const CReal H = d.m_Detail.m_Sec->Get(SEC_H), B1 = d.m_Detail.m_Sec->Get(SEC_B1),
                B2 = d.m_Detail.m_Sec->Get(SEC_B2), Tw = d.m_Detail.m_Sec->Get(SEC_TW);
    const CReal Tf1 = d.m_Detail.m_Sec->Get(SEC_TF1), Tf2 = d.m_Detail.m_Sec->Get(SEC_TF2);
    const CReal bs = d.m_Detail.m_HRibB, c = d.m_Detail.m_HRibGap, cw = d.m_Detail.m_HRibCutH,
                cl = d.m_Detail.m_HRibCutV;

    mani.SetCurLayer("Beam");
    cranedraw::Rect(mani, CPt2D(-B2 * 0.5, 0.0), CPt2D(B2 * 0.5, Tf2));
    cranedraw::Rect(mani, CPt2D(-B1 * 0.5, H - Tf1), CPt2D(B1 * 0.5, H));
    cranedraw::Rect(mani, CPt2D(-bs, Tf2 + c), CPt2D(-Tw * 0.5, H - Tf1));
    cranedraw::Rect(mani, CPt2D(bs, Tf2 + c), CPt2D(Tw * 0.5, H - Tf1));
    for (int side : {-1, 1}) {
        mani.AddLine(CPt2D(Tw * 0.5 * side, Tf2), CPt2D(Tw * 0.5 * side, H - Tf1));
        mani.AddLine(CPt2D(Tw * 0.5 * side, H - Tf1 - cl), CPt2D((Tw * 0.5 + cw) * side, H - Tf1));
    }
    mani.SetCurLayer("Axis");
    mani.AddLine(CPt2D(0.0, 0.0), CPt2D(0.0, H * 1.01));

    mani.SetCurLayer("Dim");
    const CReal xd = B1 * 0.5 + th * 0.2, off = th * 1.5;
    DimV(mani, xd, H, H - Tf1, off, 10);
    DimV(mani, xd, Tf2, Tf2 + c, off, 10);
    DimV(mani, xd, 0.0, Tf2, off, 8);
    DimV(mani, xd, Tf2 + c, H - Tf1, off);
    DimV(mani, xd + th * 1.7, 0.0, H, off);
    DimH(mani, -B1 * 0.5, B1 * 0.5, H + th * 0.5, th * 0.5);
    DimH(mani, -B2 * 0.5, B2 * 0.5, -th * 0.5, -th * 1.5);
    mani.Add(static_cast<const CGEle&>(
        CWeldFilletEndTag(std::vector<CPt2D>{CPt2D(-Tw * 0.5, H - Tf1 - cl - th), CPt2D(-(bs + cw) * 0.5, H - Tf1)},
                          CPt2D(-B1 * 0.5, H - Tf1 - cl - th - B1 * 0.5), d.m_Detail.m_HRibHf, false, 1, 2, false, 1)));
    cranedraw::SectionTitle(d, mani, s, "2-2");
}
