// The drawing page: its preview and the row of command buttons under it.
#include "DrawingPage.h"

#include <QGridLayout>

#include "ViewPreview.h"

namespace {

std::vector<SCtrlDef> DrawingButtons()
{
    const std::pair<int32_t, const char*> buttons[] = {
        {CViewPreview::ID_ZOOMALL, "全图"}, {CViewPreview::ID_ZOOM, "动态缩放"}, {CViewPreview::ID_WINDOW, "窗口缩放"},
        {CViewPreview::ID_PAN, "视图平移"}, {CViewPreview::ID_CANCEL, "取消"},   {CViewPreview::ID_DXFOUT, "DXF导出"},
    };
    std::vector<SCtrlDef> defs;
    int32_t col = 0;
    for (const auto& b : buttons) {
        defs.emplace_back(b.first, ECtrl::Button, b.second, "", SBinding(), SLimits(), SPlace(1, col++));
    }
    return defs;
}

} // namespace

CDrawingPage::CDrawingPage(const CString& caption) : CPropertyPage(caption, DrawingButtons()) {}

bool CDrawingPage::OnInitDialog()
{
    m_pPreview = new CViewPreview(this);
    if (auto* grid = dynamic_cast<QGridLayout*>(layout())) {
        grid->addWidget(m_pPreview, 0, 0, 1, grid->columnCount());
        grid->setRowStretch(0, 1);
    }
    return CPropertyPage::OnInitDialog();
}

void CDrawingPage::OnCommand(int32_t id)
{
    if (m_pPreview)
        m_pPreview->SendMessage(WM_COMMAND, static_cast<uintptr_t>(id), 0);
}

void CDrawingPage::SetGraph(const CPtr<CGraph>& graph)
{
    if (m_pPreview)
        m_pPreview->SetGraph(graph);
}
