// The view transform and the path and pen calls through which elements draw
// on a render device.
#include "GOut.h"

#include <algorithm>

#include "GEle.h"
#include "GEnv.h"
#include "Graph.h"

CWnd* CDCInst::m_pMainWnd = nullptr;

void CGOut::SetDC(IRenderDevice* dc)
{
    if (dc != m_pDC)
        m_bPenValid = false; // a new device has none of our pens selected
    m_pDC = dc;
}

CPt2D CGOut::GetPt(const CPt2D& p, const CMx3& m) const
{
    return (p * m) * m_Mx;
}

CReal CGOut::GetLen(const CReal& len, const CMx3& m) const
{
    return len * m.GetScale().first * m_Mx.GetScale().first;
}

void CGOut::SetPen(const CGEle& e)
{
    if (m_pDC == nullptr)
        return;
    const uint32_t color = e.GetColor();
    int32_t style;
    switch (e.GetLineType()) {
    case 1: style = RPS_DOT; break;
    case 2: style = RPS_DASHDOT; break;
    default: style = RPS_SOLID; break;
    }
    const int32_t width = static_cast<int32_t>(e.GetLineWidth().toD() * 100.0);
    SRenderPen pen;
    pen.style = style;
    pen.width = width;
    pen.color = color;
    const uint32_t inverse = 0xFFFFFF - CGEnv::Inst().GetBkColor();
    if (!(m_bPenValid && pen == m_Pen && color != inverse)) {
        m_Pen = pen;
        m_bPenValid = true;
        m_pDC->SetPen(pen);
    }
    m_pDC->SetTextColor(color);
}

int CGOut::SetBkMode(int mode)
{
    if (m_pDC == nullptr)
        return 0;
    return m_pDC->SetBkMode(mode != 0) ? 1 : 0;
}

CRt2D CGOut::ClientLogical(int32_t margin) const
{
    const CRect rc = m_pWnd->GetClientRect();
    double x1 = rc.left + margin, y1 = rc.top + margin;
    double x2 = rc.right - margin, y2 = rc.bottom - margin;
    m_pWnd->DPtoLP(x1, y1);
    m_pWnd->DPtoLP(x2, y2);
    return CRt2D(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void CGOut::Out(IRenderDevice* dc)
{
    if (m_pWnd == nullptr || m_pGraph == nullptr || dc == nullptr)
        return;
    SetDC(dc);
    const CRt2D clip = ClientLogical(0);
    dc->IntersectClipRect(clip.left.toD(), clip.bottom.toD(), clip.right.toD(), clip.top.toD());
    m_pGraph->Out(*this);
}

void CGOut::Prepare(IRenderDevice* dc)
{
    if (dc == nullptr || !dc->IsPrinting() || m_pGraph == nullptr)
        return;
    SetDC(dc);
    int32_t w = 0, h = 0, ox = 0, oy = 0;
    dc->GetPageMetrics(w, h, ox, oy);
    double x0 = 0, y0 = 0, x1 = w, y1 = h;
    dc->DPtoLP(x0, y0);
    dc->DPtoLP(x1, y1);
    double ax = 0, ay = 0, bx = ox, by = oy;
    dc->DPtoLP(ax, ay);
    dc->DPtoLP(bx, by);
    const double offX = std::abs(bx - ax), offY = std::abs(by - ay);
    CRt2D S(CPt2D(x0 + offX, y1 + offY), CPt2D(x1 - offX, y0 - offY));
    CRt2D D;
    m_pGraph->GetRtDAndRtS(D, S, false);
    if (m_pGraph->GetIsFit()) {
        m_Mx.SetZoomMatrix(S, D);
    } else {
        dc->SetViewportOrg(static_cast<int32_t>(D.left.toD() * 100.0 - offX),
                           static_cast<int32_t>(D.bottom.toD() * 100.0 - offY));
        m_Mx.SetScale(100.0 / m_pGraph->GetDrawProp().toD());
    }
}

void CGOut::Scale(const CReal& k)
{
    if (m_pWnd == nullptr)
        return;
    const CRt2D r = ClientLogical(0);
    const int32_t cx = (static_cast<int32_t>(r.left.toD()) + static_cast<int32_t>(r.right.toD())) / 2;
    const int32_t cy = (static_cast<int32_t>(r.bottom.toD()) + static_cast<int32_t>(r.top.toD())) / 2;
    CMx3 a, s, b;
    a.SetMove(-cx, -cy);
    s.SetScale(k);
    b.SetMove(cx, cy);
    m_Mx = m_Mx * a * s * b;
}

void CGOut::Move(const CReal& dx, const CReal& dy)
{
    CMx3 t;
    t.SetMove(dx, dy);
    m_Mx = m_Mx * t;
}

void CGOut::ZoomAll()
{
    if (m_pWnd == nullptr || m_pGraph == nullptr)
        return;
    CRt2D S = ClientLogical(10);
    CRt2D D;
    m_pGraph->GetRtDAndRtS(D, S, false);
    m_Mx.SetZoomMatrix(S, D);
}

void CGOut::ZoomWindow(const CRt2D& r)
{
    if (m_pWnd == nullptr)
        return;
    m_Mx.SetZoomMatrix(ClientLogical(0), r);
}

void CGOut::DPtoLP(const CPt2D& devicePt, CPt2D& drawingPt) const
{
    double x = ToDevice(devicePt.x.toD()), y = ToDevice(devicePt.y.toD());
    if (m_pWnd != nullptr)
        m_pWnd->DPtoLP(x, y);
    drawingPt = CPt2D(x, y) * m_Mx.Anti();
}

void CGOut::PathBegin(const CPt2D& start)
{
    m_Path = SRenderOutline();
    m_Path.x0 = start.x.toD();
    m_Path.y0 = start.y.toD();
}

void CGOut::PathLineTo(const CPt2D& end)
{
    SRenderPiece p;
    p.x = end.x.toD();
    p.y = end.y.toD();
    m_Path.pieces.push_back(p);
}

void CGOut::PathArcTo(const CPt2D& end, const CPt2D& centre, double radius, bool ccw)
{
    SRenderPiece p;
    p.arc = true;
    p.x = end.x.toD();
    p.y = end.y.toD();
    p.cx = centre.x.toD();
    p.cy = centre.y.toD();
    p.r = radius;
    p.ccw = ccw;
    m_Path.pieces.push_back(p);
}

SRenderOutline CGOut::PathEnd()
{
    SRenderOutline r;
    std::swap(r, m_Path);
    return r;
}
