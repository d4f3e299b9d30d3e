// The brake structure drawing: the crane beam's section, the member on the
// far side (the neighbouring crane beam of a middle row, the edge member of
// an edge row) and the brake plate or brake truss between them.
#include "CraneBeamDraw.h"
#include "GBlock.h"
#include "GEle.h"
#include "GLine.h"
#include "GEnv.h"
#include "GMani.h"
#include "Graph.h"
#include "Layer.h"
#include "SecBase.h"

namespace {

// The text proportion of the brake-structure drawing per mm of its extent.
constexpr double kCtrlTextPerMM = 0.005;

} // namespace

CPtr<CGraph> CCraneBeamDrawings::GetCtrlGraph() const
{
    if (!d.m_Detail.m_bCtrl) {
        // Without a brake structure the section's own drawing is shown; the
        // design's drawing stays as it is.
        d.m_Detail.m_Sec->GenGraph(true, true);
        return d.m_Detail.m_Sec->GetGraph(true, true);
    }
    CGEnv& env = CGEnv::Inst();
    env.SetIsAutoSelFrame(false);
    cranedraw::PinDrawingDefaults();
    m_Graph = CPtr<CGraph>(new CGraph);
    env.SetBkColor(0x000000);
    CGraph& g = *m_Graph;
    g.SetPreviewGraph();
    // Texts in proportion to the drawing's extent (the beam and the far
    // member with the brake between them): a fixed proportion made texts of
    // 296 on a section of 1500 and the brake's dimensions ran together.
    const CReal B1 = d.m_Detail.m_Sec->Get(SEC_B1),
                B1e = d.m_Detail.m_EdSec ? d.m_Detail.m_EdSec->Get(SEC_B1) : CReal(0.0);
    const CReal across = d.m_Detail.m_CtrlB + B1 * 0.5 + (d.m_Detail.m_nColumnRow == 0 ? B1 * 0.5 : B1e);
    const CReal H = d.m_Detail.m_Sec->Get(SEC_H);
    g.SetDrawProp(kCtrlTextPerMM * (across > H ? across : H).toD());
    g.AddLayer(CLayer("BlackDim", 0x000000, 0, 0.15));
    g.AddLayer(CLayer("Sec", 0xFFFF00, 0, 0.15));
    g.AddLayer(CLayer("Dim", 0x00FF00, 0, 0.15));
    g.AddLayer(CLayer("Ctrl", 0xFFFFFF, 0, 0.15));
    GenCtrlGraph();
    return m_Graph;
}

void CCraneBeamDrawings::GenCtrlTrussGraph(const CReal& a, const CReal& b, const CReal& c, int vertical) const
{
    CGMani& mani = *m_Graph->GetMani();
    mani.SetCurLayer("Ctrl");
    const CReal step = (b - a) / 11.0;
    for (int k = 0; k < 4; ++k) {
        const CReal s = a + step * (3.0 * k), e = a + step * (3.0 * k + 2.0);
        CGEle* dash = vertical ? mani.AddLine(CPt2D(c, s), CPt2D(c, e)) : mani.AddLine(CPt2D(s, c), CPt2D(e, c));
        if (dash)
            dash->SetLineWidth(2, vertical ? 0.8 : 1.0);
    }
    mani.SetCurLayer("Sec");
}

void CCraneBeamDrawings::GenCtrlGraph() const
{
    CGEnv::Inst().SetFillMode(0);
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    g.SetMinTextH(30.0);
    const CReal H = d.m_Detail.m_Sec->Get(SEC_H), B1 = d.m_Detail.m_Sec->Get(SEC_B1),
                Tf2 = d.m_Detail.m_Sec->Get(SEC_TF2);
    const CReal Cy = d.m_Detail.m_Sec->Get(SEC_CY);
    const CReal bc = d.m_Detail.m_CtrlB, t = d.m_Detail.m_CtrlT, ov1 = d.m_Detail.m_CtrlLap,
                ov2 = d.m_Detail.m_CtrlEdLap;
    const bool middle = d.m_Detail.m_nColumnRow == 0;
    const CReal u = H / 10.0;
    const CReal top = H - Cy;

    GetCtrlBlockGraph(d.m_Detail.m_Sec);
    mani.SetCurLayer("BlackDim");
    mani.AddLine(CPt2D(-B1 * 0.4, -Cy), CPt2D(B1 * 0.4, -Cy));

    CReal B1e = 0.0, Cxe = 0.0, Cye = 0.0;
    if (d.m_Detail.m_EdSec) {
        B1e = d.m_Detail.m_EdSec->Get(SEC_B1);
        Cxe = d.m_Detail.m_EdSec->Get(SEC_CX);
        Cye = d.m_Detail.m_EdSec->Get(SEC_CY);
    }
    if (middle) {
        if (CGBlock* far = GetCtrlBlockGraph(d.m_Detail.m_Sec))
            far->MoveXY(bc, 0.0);
    } else if (CGBlock* far = GetCtrlBlockGraph(d.m_Detail.m_EdSec)) {
        far->Mirror(Cxe, Cye);
        far->MoveXY(bc, top - Cye);
    }

    const CReal xr = middle ? bc - B1 * 0.5 + ov2 : bc - B1e + Cxe + ov2;
    const CReal barEnd = middle ? bc - (B1 * 0.5 - 50.0) : bc;
    auto plate = [&]() {
        mani.SetCurLayer("Ctrl");
        mani.AddRt2D(CRt2D(CPt2D(B1 * 0.5 - ov1, top), CPt2D(xr, top + t)));
    };
    if (d.m_Detail.m_nCtrlType == 0) {
        plate();
    } else if (d.m_Detail.m_nCtrlType == 1) {
        GenCtrlTrussGraph(B1 * 0.5 - 50.0, barEnd, top + Tf2, 0);
    } else {
        GenCtrlTrussGraph(B1 * 0.5 - 50.0, barEnd, -Cy - Tf2, 0);
        plate();
        if (!middle) {
            if (CGBlock* edge = GetCtrlBlockGraph(d.m_Detail.m_EdSec)) {
                edge->Mirror(bc * 0.5, H * 0.5, bc * 0.5, -H * 0.5);
                edge->MoveXY(0.0, Cye - Cy);
            }
            GenCtrlTrussGraph(top, Cy - H, bc + Cxe + Tf2, 1);
        }
    }

    mani.SetCurLayer("Dim");
    cranedraw::Dim(mani, CPt2D(0.0, -Cy - u * 0.1), CPt2D(bc, -Cy - u * 0.1), CPt2D(bc * 0.5, -Cy - u * 2.1));
    if (d.m_Detail.m_nCtrlType != 1) {
        const CReal y = H * 0.5 + u * 0.2;
        cranedraw::Dim(mani, CPt2D(B1 * 0.5 - ov1, y), CPt2D(B1 * 0.5, y), CPt2D(B1 * 0.5, y + u), 8);
        cranedraw::Dim(mani, CPt2D(xr, y), CPt2D(xr - ov2, y), CPt2D(xr, y + u), 10);
    }
}
