// The footing's reinforcement, result and drawing pages: the library picks
// and their texts, the bar fields, the check grid and the drawings each page
// redraws as its values change.
#include "FoundationPages.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "TextFit.h"
#include "ResultGrid.h"
#include "DesignSheet.h"
#include "FoundationDialogs.h"
#include "FoundationSheet.h"
#include "LibData.h"
#include "GridCtrl.h"
#include "SBLibs.h"
#include "Tools.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

using FD = CFoundationDesign;
using Pg = CPgFoundationSBs;

// "library-scheme", or what there is of it.
template <class L, class S>
CString LibSchemeText(const CPtr<L>& lib, const CPtr<S>& scheme)
{
    return (lib ? lib->GetDesc() : CString()) + CString("-") + (scheme ? scheme->GetDesc() : CString());
}

std::vector<SField> SBFields()
{
    std::vector<SField> f;
    const auto bars = [&f](int32_t edit, const char* caption, int32_t button, int32_t row) {
        f.push_back(Ctrl(EditCtrl(edit, caption, row)));
        f.push_back(Ctrl(CtrlAt(button, ECtrl::Button, "...", row, 2)));
    };
    bars(Pg::IDC_XBARS, "板底X向", Pg::IDC_PICK_X, 0);
    bars(Pg::IDC_YBARS, "板底Y向", Pg::IDC_PICK_Y, 1);
    bars(Pg::IDC_PEDBARS, "短柱纵筋", Pg::IDC_PICK_PEDBARS, 2);
    f.push_back(IntField(EditCtrl(Pg::IDC_MIDX, "中部主筋数量(根) X向", 3), Member(&FD::m_PedMidBarsX)));
    f.push_back(IntField(EditCtrl(Pg::IDC_MIDY, "Y向", 4), Member(&FD::m_PedMidBarsY)));
    bars(Pg::IDC_STIRRUPS, "短柱箍筋", Pg::IDC_PICK_STIRRUPS, 5);
    bars(Pg::IDC_RPEDBARS, "右短柱纵筋", Pg::IDC_PICK_RPEDBARS, 6);
    f.push_back(IntField(EditCtrl(Pg::IDC_RMIDX, "中部主筋数量(根) X向", 7), Member(&FD::m_RightPedMidBarsX)));
    f.push_back(IntField(EditCtrl(Pg::IDC_RMIDY, "Y向", 8), Member(&FD::m_RightPedMidBarsY)));
    bars(Pg::IDC_RSTIRRUPS, "右短柱箍筋", Pg::IDC_PICK_RSTIRRUPS, 9);
    return WithGroupTitleRows(std::move(f), {GroupTitle(Pg::IDC_SLAB_BOX, "底板配筋信息", 0),
                                             GroupTitle(Pg::IDC_PEDESTAL_BOX, "基础短柱(杯壁)配筋信息", 2)});
}

// A pick row over a pair of design members of the kind's library and scheme.
template <class L, class S, class Set>
std::function<void(FD&, CSBLibs&)> Preset(CPtr<L> FD::*lib, CPtr<S> FD::*scheme, Set CSBLibs::*set)
{
    return [lib, scheme, set](FD& d, CSBLibs& libs) {
        auto& list = (libs.*set).GetLibList();
        if (d.*lib)
            list.SetCur((d.*lib)->GetID());
        if (CPtr<L> cur = list.GetCur(); cur && d.*scheme)
            cur->GetSchemeList().SetCur((d.*scheme)->GetID());
    };
}
template <class L, class S, class Set>
std::function<void(FD&, CSBLibs&)> Take(CPtr<L> FD::*lib, CPtr<S> FD::*scheme, Set CSBLibs::*set)
{
    return [lib, scheme, set](FD& d, CSBLibs& libs) {
        CPtr<L> cur = (libs.*set).GetLibList().GetCur();
        if (!cur || !cur->GetSchemeList().GetCur())
            return;
        d.*lib = cur;
        d.*scheme = cur->GetSchemeList().GetCur();
    };
}
template <class L, class S>
std::function<CString(FD&)> Text(CPtr<L> FD::*lib, CPtr<S> FD::*scheme)
{
    return [lib, scheme](FD& d) { return LibSchemeText(d.*lib, d.*scheme); };
}

// The row of the check list, after the fields' ten and their two titles.
const int32_t kSBGridRow = 12;

const int32_t kRightControls[] = {Pg::IDC_RPEDBARS, Pg::IDC_PICK_RPEDBARS, Pg::IDC_RMIDX,
                                  Pg::IDC_RMIDY,    Pg::IDC_RSTIRRUPS,     Pg::IDC_PICK_RSTIRRUPS};

} // namespace

void SetGridHeads(CGridCtrl& grid, std::initializer_list<std::pair<const char*, int32_t>> heads)
{
    int32_t c = 0;
    for (const auto& [text, width] : heads) {
        grid.SetItemText(0, c, text);
        grid.SetColumnWidth(c++, width);
    }
}

CPgFoundationSBs::CPgFoundationSBs(const CPgFoundationGround* ground)
    : CPgDesign("基础配筋", SBFields(),
                // The check list below the fields, the buttons below it.
                {CtrlAt(IDC_GRID, ECtrl::Grid, "", kSBGridRow, 0, 3),
                 CtrlAt(IDC_DESIGN, ECtrl::Button, "配筋设计", kSBGridRow + 1, 0),
                 CtrlAt(IDC_CHECK, ECtrl::Button, "配筋验算", kSBGridRow + 1, 1)},
                FD::Rules().ForFields({{FD::IN_MIDX, IDC_MIDX},
                                       {FD::IN_MIDY, IDC_MIDY},
                                       {FD::IN_RMIDX, IDC_RMIDX},
                                       {FD::IN_RMIDY, IDC_RMIDY}})),
      m_pGround(ground)
{
    m_Picks = {
        {IDC_PICK_X, IDC_XBARS, CSBLibs::KIND_SLAB, "板底X向配筋方案选择",
         Preset(&FD::m_SlabBars, &FD::m_SlabBarX, &CSBLibs::bansLib),
         Take(&FD::m_SlabBars, &FD::m_SlabBarX, &CSBLibs::bansLib), Text(&FD::m_SlabBars, &FD::m_SlabBarX)},
        {IDC_PICK_Y, IDC_YBARS, CSBLibs::KIND_SLAB, "板底Y向配筋方案选择",
         Preset(&FD::m_SlabBars, &FD::m_SlabBarY, &CSBLibs::bansLib),
         Take(&FD::m_SlabBars, &FD::m_SlabBarY, &CSBLibs::bansLib), Text(&FD::m_SlabBars, &FD::m_SlabBarY)},
        {IDC_PICK_STIRRUPS, IDC_STIRRUPS, CSBLibs::KIND_STIRRUP, "基础短柱箍筋方案选择",
         Preset(&FD::m_PedStirrups, &FD::m_PedStirrup, &CSBLibs::horsLib),
         Take(&FD::m_PedStirrups, &FD::m_PedStirrup, &CSBLibs::horsLib), Text(&FD::m_PedStirrups, &FD::m_PedStirrup)},
        {IDC_PICK_PEDBARS, IDC_PEDBARS, CSBLibs::KIND_COLUMN, "基础短柱纵筋方案选择",
         Preset(&FD::m_PedBars, &FD::m_PedBar, &CSBLibs::colsLib),
         Take(&FD::m_PedBars, &FD::m_PedBar, &CSBLibs::colsLib), Text(&FD::m_PedBars, &FD::m_PedBar)},
        {IDC_PICK_RPEDBARS, IDC_RPEDBARS, CSBLibs::KIND_COLUMN, "基础右短柱纵筋方案选择",
         Preset(&FD::m_RightPedBars, &FD::m_RightPedBar, &CSBLibs::colsLib),
         Take(&FD::m_RightPedBars, &FD::m_RightPedBar, &CSBLibs::colsLib),
         Text(&FD::m_RightPedBars, &FD::m_RightPedBar)},
        {IDC_PICK_RSTIRRUPS, IDC_RSTIRRUPS, CSBLibs::KIND_STIRRUP, "基础右侧短柱箍筋方案选择",
         Preset(&FD::m_RightPedStirrups, &FD::m_RightPedStirrup, &CSBLibs::horsLib),
         Take(&FD::m_RightPedStirrups, &FD::m_RightPedStirrup, &CSBLibs::horsLib),
         Text(&FD::m_RightPedStirrups, &FD::m_RightPedStirrup)},
    };
}

bool CPgFoundationSBs::FieldApplies(int32_t id) const
{
    const bool right = id == IDC_RMIDX || id == IDC_RMIDY;
    return !right || (m_pGround && m_pGround->TwoColumns());
}

CFoundationDesign* CPgFoundationSBs::Footing() const
{
    CDesignSheet* sheet = Sheet();
    return sheet ? static_cast<FD*>(&sheet->Design()) : nullptr;
}

bool CPgFoundationSBs::OnInitDialog()
{
    CPgDesign::OnInitDialog();
    for (const SPick& p : m_Picks)
        ShowNamesWhole({p.edit});
    m_pPreview = new CViewPreview;
    m_pPreview->Create(QRect(), ToWnd(this), IDC_PREVIEW);
    m_pGrid = dynamic_cast<CGridCtrl*>(GetDlgItem(IDC_GRID));
    if (!m_pGrid)
        return false;
    GrowRow(kSBGridRow);
    m_pGrid->SetListStyle();
    m_pGrid->SetRowCol(1, 0, 1, 4);
    SetGridHeads(*m_pGrid, {{"比较内容", 80}, {"数值", 40}, {"限值", 40}, {"结果", 20}});
    // A count typed becomes the design's count at once; one refused is said,
    // naming it.
    for (int32_t id : {int32_t(IDC_MIDX), int32_t(IDC_MIDY), int32_t(IDC_RMIDX), int32_t(IDC_RMIDY)})
        OnControl(id, [this] { Redraw(CInputRules::MODE_MESSAGEBOX); });
    KeepFieldsLeftOf(415);
    return true;
}

bool CPgFoundationSBs::OnSetActive()
{
    if (FD* d = Footing())
        Table().CopyFromDesign(*d);
    ShowValues();
    ShowTexts();
    Redraw();
    return CPgDesign::OnSetActive();
}

void CPgFoundationSBs::ShowTexts()
{
    FD* d = Footing();
    if (!d || !IsCreated())
        return;
    CWndData data(this);
    for (const SPick& p : m_Picks)
        data.SetString(p.edit, p.text(*d));
    const bool two = m_pGround && m_pGround->TwoColumns();
    for (int32_t id : kRightControls)
        data.SetVisible(id, two);
}

void CPgFoundationSBs::Redraw(int32_t mode)
{
    FD* d = Footing();
    if (!d || !m_pPreview)
        return;
    uint32_t marks = 0;
    Table().CopyToDesign(*d, TakeInput(mode), marks);
    if (CPtr<CGraph> g = d->GetGraph(true, false, 2))
        m_pPreview->SetGraph(g);
}

void CPgFoundationSBs::Pick(int32_t button)
{
    FD* d = Footing();
    auto* libs = GetLibData<CSBLibs>(QD_TOOL_SBLIBS);
    if (!d || !libs)
        return;
    for (const SPick& p : m_Picks) {
        if (p.button != button)
            continue;
        libs->kind = p.kind;
        p.preset(*d, *libs);
        if (!PickInTool(this, QD_TOOL_SBLIBS, 3, 3, p.title))
            return;
        p.take(*d, *libs);
        CWndData(this).SetString(p.edit, p.text(*d));
        Redraw();
        return;
    }
}

void CPgFoundationSBs::OnCommand(int32_t id)
{
    if (id == IDC_DESIGN) {
        OnSetActive();
    } else if (id == IDC_CHECK) {
        if (m_pGrid)
            ShowCheckList(*m_pGrid, m_Results);
    } else {
        Pick(id);
    }
}

void CPgFoundationSBs::resizeEvent(QResizeEvent* event)
{
    CPgDesign::resizeEvent(event);
    if (!m_pGrid || !m_pPreview)
        return;
    // The fields, the check list and its buttons are laid out by the page's
    // table; the preview takes the right.
    const int left = std::max(425, FieldsRight() + 10);
    m_pPreview->setGeometry(left, 10, width() - left - 10, height() - 20);
    ShowCheckList(*m_pGrid, m_Results);
}

// ------------------------------------------------------------ results

CPgFoundationResult::CPgFoundationResult() : CPropertyPage("验算结果") {}

bool CPgFoundationResult::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_pGrid = new CGridCtrl;
    m_pGrid->Create(QRect(0, 0, 100, 100), ToWnd(this), IDC_GRID);
    m_pGrid->SetListStyle();
    m_pGrid->SetRowCol(1, 0, 4, 4);
    m_pGrid->SetDefCellHeight(22);
    SetGridHeads(*m_pGrid, {{"验算内容", 140}, {"数值", 50}, {"限值", 65}, {"结果", 35}});
    m_pGrid->ExpandColumnsToFit();
    m_pPreview = new CViewPreview;
    m_pPreview->Create(QRect(), ToWnd(this), IDC_PREVIEW);
    return true;
}

bool CPgFoundationResult::OnSetActive()
{
    CDesignSheet* sheet = SheetOf(this);
    if (!sheet)
        return true;
    auto& d = static_cast<FD&>(sheet->Design());
    d.Check();
    m_Results = d.m_Results;
    // Inputs the footing refuses show as its one failing row; the sheet
    // said why when it opened or ran.
    if (d.RefuseInput(false))
        m_Results = d.m_results;
    if (m_pGrid)
        ShowCheckList(*m_pGrid, m_Results);
    return true;
}

void CPgFoundationResult::resizeEvent(QResizeEvent* event)
{
    CPropertyPage::resizeEvent(event);
    if (!m_pGrid)
        return;
    const int w = width(), h = height();
    m_pPreview->setGeometry(425, 10, w - 435, h - 20);
    m_pGrid->setGeometry(11, 10, 405, h - 20);
    m_pGrid->ExpandColumnsToFit();
}

// ------------------------------------------------------------ drawing

namespace {

// The view buttons from the right edge leftwards, then DXF at the left.
const struct {
    int32_t id;
    const char* text;
} kDrawButtons[] = {
    {CPgFootingDraw::IDC_CANCEL, "取消视图操作(C)"}, {CPgFootingDraw::IDC_PAN, "平 移(P)"},
    {CPgFootingDraw::IDC_WINDOW, "窗口缩放(W)"},     {CPgFootingDraw::IDC_ZOOM, "缩 放(Z)"},
    {CPgFootingDraw::IDC_ZOOMALL, "全 图(A)"},       {CPgFootingDraw::IDC_DXFOUT, "DXF导出(O)"},
};

} // namespace

CPgFootingDraw::CPgFootingDraw() : CPropertyPage("出图") {}

bool CPgFootingDraw::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_pPreview = new CViewPreview;
    m_pPreview->Create(QRect(), ToWnd(this), IDC_PREVIEW);
    for (const auto& b : kDrawButtons) {
        auto* button = new QPushButton(QString::fromUtf8(b.text));
        CreateChildWindow(button, QRect(), ToWnd(this), b.id);
        const int32_t id = b.id;
        QObject::connect(button, &QPushButton::clicked, this, [this, id] { OnCommand(id); });
    }
    return true;
}

bool CPgFootingDraw::OnSetActive()
{
    // The dimension drawing of the sheet's footing.
    CDesignSheet* sheet = SheetOf(this);
    if (sheet && m_pPreview)
        if (CPtr<CGraph> g = static_cast<FD&>(sheet->Design()).GetGraph(true, true, 1))
            m_pPreview->SetGraph(g);
    return true;
}

void CPgFootingDraw::OnCommand(int32_t id)
{
    if (!m_pPreview)
        return;
    switch (id) {
    case IDC_ZOOMALL: m_pPreview->OnZoomAll(); break;
    case IDC_ZOOM: m_pPreview->OnZoom(); break;
    case IDC_WINDOW: m_pPreview->OnWindow(); break;
    case IDC_PAN: m_pPreview->OnPan(); break;
    case IDC_CANCEL: m_pPreview->OnCancel(); break;
    case IDC_DXFOUT: m_pPreview->OnDXFOut(); break;
    default: break;
    }
}

void CPgFootingDraw::resizeEvent(QResizeEvent* event)
{
    CPropertyPage::resizeEvent(event);
    if (!m_pPreview)
        return;
    const int w = width(), h = height();
    // Each button as wide and the row as high as its caption needs.
    std::vector<QWidget*> views;
    for (const auto& b : kDrawButtons)
        if (b.id != IDC_DXFOUT)
            views.push_back(GetDlgItem(b.id));
    QWidget* dxf = GetDlgItem(IDC_DXFOUT);
    const SButtonRow row{100, 23, 10};
    std::vector<QWidget*> all = views;
    all.push_back(dxf);
    m_pPreview->setGeometry(10, 10, w - 20, h - 30 - ButtonRowHeight(all, row));
    PlaceButtonsLeftward(views, w - 10, h - 10, row);
    PlaceButtonsRightward({dxf}, 10, h - 10, row);
}
