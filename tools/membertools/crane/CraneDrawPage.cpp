// The crane beam's drawing page: the drawing asked of the design each time
// the page is shown.
#include "CraneDrawPage.h"

#include <QPushButton>

#include "CraneBeamDesign.h"
#include "DesignSheet.h"
#include "Graph.h"
#include "ViewPreview.h"

CPgCraneDraw::CPgCraneDraw() : CPgDrawBase("出图") {}

bool CPgCraneDraw::OnInitDialog()
{
    CPgDrawBase::OnInitDialog();
    // The crane beam's buttons carry no access letters.
    static const std::pair<int32_t, const char*> captions[] = {
        {CViewPreview::ID_ZOOMALL, "全 图"},       {CViewPreview::ID_ZOOM, "缩 放"},
        {CViewPreview::ID_WINDOW, "窗口缩放"},     {CViewPreview::ID_PAN, "平 移"},
        {CViewPreview::ID_CANCEL, "取消视图操作"}, {CViewPreview::ID_DXFOUT, "DXF导出"},
    };
    for (const auto& c : captions)
        if (auto* button = dynamic_cast<QPushButton*>(GetDlgItem(c.first)))
            button->setText(QString::fromUtf8(c.second));
    return true;
}

void CPgCraneDraw::ShowGraph()
{
    CDesignSheet* sheet = SheetOf(this);
    auto* design = sheet ? dynamic_cast<CCraneBeamDesign*>(&sheet->Design()) : nullptr;
    if (!design)
        return;
    ++m_nAsked;
    CPtr<CGraph> graph = design->m_Drawing.OutputGraph(7, 0, false, CString());
    if (graph)
        SetGraph(graph);
}

bool CPgCraneDraw::OnSetActive()
{
    ShowGraph();
    return true;
}

void CPgCraneDraw::resizeEvent(QResizeEvent* event)
{
    CPgDrawBase::resizeEvent(event);
    if (!GetPreview())
        return;
    const int32_t cx = width(), cy = height();
    PlaceControls(QRect(10, 10, cx - 20, cy - 53), cx, cy);
}
