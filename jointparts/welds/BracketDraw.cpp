// The bracket's drawing in the joint's elevation: the plate outlines, the
// dimension chains, the plate marks and the fillet weld tag.
#include <cmath>

#include "Bracket.h"
#include "Dim.h"
#include "GEnv.h"
#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "LinkSecI.h"
#include "WeldEndTag.h"

namespace {

void Dim(CGMani& mani, const CPt2D& a, const CPt2D& b, const CPt2D& pos)
{
    mani.Add(CDim(a, b, pos, CString()));
}

void AdjustText(int pos)
{
    CGEnv::Inst().SetTextAdjustPos(pos);
}

// A chain of dimensions along the vertical at x, each from where the last
// one ended, its line at x + offset.
class CVerticalChain {
public:
    CVerticalChain(CGMani& mani, const CReal& x, const CReal& y, const CReal& offset)
        : m_Mani(mani), m_X(x), m_Y(y), m_Offset(offset)
    {
    }
    void To(const CReal& y)
    {
        Dim(m_Mani, CPt2D(m_X, m_Y), CPt2D(m_X, y), CPt2D(m_X + m_Offset, (m_Y + y) / 2.0));
        m_Y = y;
    }
    CReal Last() const { return m_Y; }

private:
    CGMani& m_Mani;
    CReal m_X, m_Y, m_Offset;
};

} // namespace

void CBracket::OutputGraph(const CPtr<CGraph>& graph, int mode, int view, bool) const
{
    if (!graph)
        return;
    CLEleLayer layer(*graph, "Pannel");
    m_FlangeTop.OutputGraph(graph, mode, view, false);
    m_FlangeBottom.OutputGraph(graph, mode, view, false);
    m_Web.OutputGraph(graph, mode, view, false);
    m_Param.GetRib().OutputGraphRect(graph, mode, view, false);
}

void CBracket::GenDim(const CPtr<CGraph>&, int, int) const {}

void CBracket::GenText(const CPtr<CGraph>& graph, const CLinkSecI& column, int mode, int, const CString& ribLabel) const
{
    if (!graph || mode != 3 || m_FlangeTop.GetPtNum() < 4 || m_FlangeBottom.GetPtNum() < 4)
        return;
    CLEleLayer layer(*graph, "Text");
    CGMani& mani = *graph->GetMani();
    const CReal s = LEleTextHeight(*graph);
    const CLinkBanSec &ft = m_FlangeTop, &fb = m_FlangeBottom;
    const CReal X = ft.Pt(0).y - fb.Pt(0).y;
    const CPt2D p1 = column.Line1().GetPtwithLen1(-m_Param.GetH() / 2.0);
    const CPt2D p2 = p1.GetPt(M_PI, column.Get(SEC_H) / 4.0);
    mani.Add(CWeldFilletEndTag(p1, p2, m_Weld.GetH(), false, 1, 0, false, 0));
    const double sin60 = std::sin(M_PI / 3.0);
    const CReal slant = X / (3.0 * sin60) / s;
    mani.Add(CGLLStr(ft.GetNo(), CPt2D(ft.Pt(0).x + s, (ft.Pt(0).y + ft.Pt(2).y) / 2.0), 2.0 * M_PI / 3.0, slant));
    mani.Add(CGLLStr(fb.GetNo(), CPt2D(fb.Pt(0).x + s, (fb.Pt(0).y + fb.Pt(2).y) / 2.0), -2.0 * M_PI / 3.0, slant));
    mani.Add(CGLLStr(m_Web.GetNo(), CPt2D(fb.Pt(0).x + 3.0 * s, -X / 3.0), M_PI, 6.0));
    const CLinkBanRect& rib = m_Param.GetRib();
    if (rib.IsExist() && rib.GetInsPtNum() > 0) {
        // Between the flanges the rib's mark would lie on the bottom flange
        // and across the rib's own height dimension: it is led up from the
        // rib's top, past the top flange and the rib's position dimension
        // (6 text units above the flange, its text above its line), toward
        // the bracket's tip.
        const CPt3D& o = rib.GetInsPt(0);
        const CPt2D from(o.x, o.z + rib.GetLy() / 2.0 - s);
        const CReal top = ft.Pt(2).y > ft.Pt(0).y ? ft.Pt(2).y : ft.Pt(0).y;
        const bool towardMinusX = ft.Pt(2).x < o.x;
        const CReal rise = top + 11.0 * s - from.y;
        mani.Add(CGLLStr(ribLabel.IsEmpty() ? rib.GetNo() : ribLabel, from,
                         towardMinusX ? 2.0 * M_PI / 3.0 : M_PI / 3.0, rise / sin60 / s));
    }
}

void CBracketI::GenDim(const CPtr<CGraph>& graph, int, int) const
{
    if (!graph || m_FlangeTop.GetPtNum() < 4 || m_FlangeBottom.GetPtNum() < 4 || m_Web.GetPtNum() < 5)
        return;
    CLEleLayer layer(*graph, "Dim");
    CGMani& mani = *graph->GetMani();
    const CReal s = LEleTextHeight(*graph);
    const CLinkBanSec &ft = m_FlangeTop, &fb = m_FlangeBottom;
    const CReal X2 = ft.Pt(2).x;
    const int d = m_Param.GetDirection();
    const bool cut = !(std::fabs((fb.Pt(2).x - ft.Pt(2).x).toD()) < CReal::GetPrecision());
    const int end = d == 1 ? 1 : 3;
    const bool slope = !(std::fabs((fb.Pt(end).y - fb.Pt(0).y).toD()) < CReal::GetPrecision());

    const CGEnvKeep keep;
    CVerticalChain chain(mani, X2, ft.Pt(2).y, 6.0 * s);
    AdjustText(10);
    chain.To(ft.Pt(0).y);
    AdjustText(14);
    if (cut)
        chain.To(m_Web.Pt(d == 1 ? 2 : 3).y);
    chain.To(fb.Pt(2).y);
    AdjustText(slope ? 14 : 8);
    chain.To(fb.Pt(end).y);
    AdjustText(14);
    if (slope) {
        AdjustText(8);
        chain.To(fb.Pt(0).y);
    }
    Dim(mani, CPt2D(X2, ft.Pt(2).y), CPt2D(X2, chain.Last()), CPt2D(X2 + 12.0 * s, (ft.Pt(2).y + chain.Last()) / 2.0));

    const CReal y0 = fb.Pt(0).y;
    const CPt2D a(fb.Pt(0).x, y0), b(fb.Pt(2).x, y0), tip(X2, y0);
    Dim(mani, a, b, CPt2D((a.x + b.x) / 2.0, y0 - 6.0 * s));
    if (cut) {
        AdjustText(10);
        Dim(mani, b, tip, CPt2D((b.x + tip.x) / 2.0, y0 - 6.0 * s));
        AdjustText(14);
        Dim(mani, a, tip, CPt2D((a.x + tip.x) / 2.0, y0 - 12.0 * s));
    }

    const CLinkBanRect& rib = m_Param.GetRib();
    if (rib.IsExist() && rib.GetInsPtNum() > 0) {
        const CPt3D& o = rib.GetInsPt(0);
        const CPt2D corner = ft.Pt(d + 2);
        Dim(mani, corner, CPt2D(o.x, corner.y), CPt2D((corner.x + o.x) / 2.0, corner.y + 6.0 * s));
        const CReal x = o.x - static_cast<double>(d) * rib.GetT() / 2.0;
        const CReal half = rib.GetLy() / 2.0;
        Dim(mani, CPt2D(x, o.z + half), CPt2D(x, o.z - half), CPt2D(x - 6.0 * s, o.z));
    }
}

void CBracketX::GenDim(const CPtr<CGraph>& graph, int, int) const
{
    if (!graph || m_FlangeTop.GetPtNum() < 4 || m_FlangeBottom.GetPtNum() < 4)
        return;
    CLEleLayer layer(*graph, "Dim");
    CGMani& mani = *graph->GetMani();
    const CReal s = LEleTextHeight(*graph);
    const CLinkBanSec &ft = m_FlangeTop, &fb = m_FlangeBottom;
    const CReal X2 = ft.Pt(2).x;
    CVerticalChain chain(mani, X2, ft.Pt(2).y, 6.0 * s);
    chain.To(ft.Pt(0).y);
    chain.To(fb.Pt(2).y);
    chain.To(fb.Pt(0).y);
    Dim(mani, CPt2D(X2, ft.Pt(2).y), CPt2D(X2, fb.Pt(0).y), CPt2D(X2 + 12.0 * s, (ft.Pt(2).y + fb.Pt(0).y) / 2.0));
    const CReal y0 = fb.Pt(0).y;
    Dim(mani, fb.Pt(0), CPt2D(fb.Pt(2).x, y0), CPt2D((fb.Pt(0).x + fb.Pt(2).x) / 2.0, y0 - 6.0 * s));
    const CLinkBanRect& rib = m_Param.GetRib();
    if (rib.GetInsPtNum() > 0) {
        const CPt2D corner = ft.Pt(m_Param.GetDirection() + 2);
        const CReal x = rib.GetInsPt(0).x;
        Dim(mani, corner, CPt2D(x, corner.y), CPt2D((corner.x + x) / 2.0, corner.y + 6.0 * s));
    }
}
