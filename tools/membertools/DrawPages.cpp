// The member tools' drawing pages: the preview and its buttons placed, and
// the truss sheets' menu of four drawings.
#include "DrawPages.h"

#include <QLayout>
#include <QPushButton>

#include "TextFit.h"
#include "DesignSheet.h"
#include "Graph.h"
#include "ViewPreview.h"

namespace {

// The view buttons from right to left, then DXF export.
const std::pair<int32_t, const char*> kButtons[] = {
    {CViewPreview::ID_CANCEL, "取消视图操作(C)"}, {CViewPreview::ID_PAN, "平 移(P)"},
    {CViewPreview::ID_WINDOW, "窗口缩放(W)"},     {CViewPreview::ID_ZOOM, "缩 放(Z)"},
    {CViewPreview::ID_ZOOMALL, "全 图(A)"},       {CViewPreview::ID_DXFOUT, "DXF导出(O)"},
};

// The drawing types of the menu and the design's drawing each asks for.
struct SDrawType {
    int32_t command;
    int32_t designType;
};
const SDrawType kDrawTypes[] = {{32843, 0}, {32841, 1}, {32842, 2}, {32771, 4}};

// The menus by drawing kind: the floor truss's (4) names its envelopes by
// stage, every other kind's by tension and compression.
std::vector<SMenuEntry> DrawMenu(int32_t kind)
{
    const bool floor = kind == 4;
    return {{32843, "计算简图", {}},
            {32841, floor ? "使用阶段包络图" : "拉力包络图", {}},
            {32842, floor ? "施工阶段包络图" : "压力包络图", {}},
            {32771, "1.2D+1.4L内力图", {}},
            SMenuEntry::Separator(),
            {32773, "取消操作", {}}};
}

} // namespace

CPgDrawBase::CPgDrawBase(const CString& caption) : CDrawingPage(caption) {}

bool CPgDrawBase::OnInitDialog()
{
    CDrawingPage::OnInitDialog();
    for (const auto& b : kButtons) {
        if (auto* button = dynamic_cast<QPushButton*>(GetDlgItem(b.first))) {
            button->setText(QString::fromUtf8(b.second));
            if (QWidget* owner = window())
                button->setFont(owner->font());
        }
    }
    // Widgets' page lays its controls out in a grid; these pages place them.
    delete layout();
    return true;
}

int32_t CPgDrawBase::PlaceControls(const QRect& preview, int32_t cx, int32_t cy)
{
    // Each button as wide and the row as high as its caption needs at the
    // page's font; the preview ends above the row.
    std::vector<QWidget*> views;
    for (const auto& b : kButtons)
        if (b.first != CViewPreview::ID_DXFOUT)
            views.push_back(GetDlgItem(b.first));
    QWidget* dxf = GetDlgItem(CViewPreview::ID_DXFOUT);
    const SButtonRow row{100, 23, 10};
    std::vector<QWidget*> all = views;
    all.push_back(dxf);
    const int32_t high = ButtonRowHeight(all, row);
    if (GetPreview())
        GetPreview()->setGeometry(preview.x(), preview.y(), preview.width(), cy - 20 - high - preview.y());
    PlaceButtonsRightward({dxf}, 10, cy - 10, row);
    return PlaceButtonsLeftward(views, cx - 10, cy - 10, row);
}

CPgSubDraw::CPgSubDraw() : CPgDrawBase("出图") {}

bool CPgSubDraw::OnInitDialog()
{
    CPgDrawBase::OnInitDialog();
    m_pMenu = new CMenuButton;
    m_pMenu->Create("图纸类型", QRect(), this, IDC_MENUBUTTON);
    m_pMenu->SetMenu(DrawMenu(m_nKind));
    return true;
}

void CPgSubDraw::SetDrawKind(int32_t kind)
{
    m_nKind = kind;
    if (m_pMenu)
        m_pMenu->SetMenu(DrawMenu(kind));
}

void CPgSubDraw::resizeEvent(QResizeEvent* event)
{
    CPgDrawBase::resizeEvent(event);
    if (!GetPreview())
        return;
    const int32_t cx = width(), cy = height();
    const int32_t left = PlaceControls(QRect(10, 10, cx - 20, cy - 53), cx, cy);
    PlaceButtonsLeftward({m_pMenu}, left - 10, cy - 10, {150, 23, 10});
}

void CPgSubDraw::ShowDrawing(int32_t type)
{
    CPtr<CGraph> graph;
    CDesignSheet* sheet = SheetOf(this);
    if (sheet && (m_nKind == 3 || m_nKind == 4) && type >= 1 && type <= 4)
        graph = sheet->GetDrawing(kDrawTypes[type - 1].designType);
    SetGraph(graph);
}

bool CPgSubDraw::OnSetActive()
{
    ShowDrawing(1);
    return true;
}

void CPgSubDraw::OnCommand(int32_t id)
{
    if (id != IDC_MENUBUTTON) {
        CPgDrawBase::OnCommand(id);
        return;
    }
    const int32_t command = m_pMenu->GetResult();
    for (size_t i = 0; i < std::size(kDrawTypes); ++i)
        if (kDrawTypes[i].command == command)
            ShowDrawing(static_cast<int32_t>(i) + 1);
}
