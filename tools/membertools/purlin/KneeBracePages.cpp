// The knee brace's input page with its rules and grids, and its drawing
// information page.
#include "KneeBracePages.h"

#include <QLayout>
#include <QLineEdit>

#include "DesignSheet.h"
#include "GridCtrl.h"
#include "KneeBraceDesign.h"
#include "QtColour.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

enum : int32_t {
    IDC_BEAMSEC = 23053,
    IDC_BEAMSECBUTTON = 23051,
    IDC_SECKIND = 23046,
    IDC_BRACESEC = 23048,
    IDC_BRACESECBUTTON = 23049,
    IDC_FORM = 23045,
    IDC_JOINT = 23052,
    IDC_ANGLE = 23050,
    IDC_ANGLELEG = 23047,
    IDC_BOLT = 29038,
    IDC_BOLTBUTTON = 29037,
    IDC_BOLTEND = 29035,
    IDC_BOLTTOPURLIN = 29036,
    IDC_BOLTTOFLANGE = 29039,
    IDC_EFFLENGTH = 29040,
    IDC_USEREFF = 23054,
    IDC_CHECK = 23071,
    IDC_KNEE_PREVIEW = 22061,
    IDC_PLOTPREVIEW = 22063,
    IDC_GRID = 24021,
};

const uint32_t kFixedBk = RGB(236, 233, 216);
const uint32_t kSectionBk = RGB(195, 195, 195);
const uint32_t kNameBk = RGB(220, 220, 250);

SCtrlDef KneeBraceGroup(const char* text, int32_t row)
{
    return GroupTitle(-1, text, row, 0, 4);
}

// The grids of both pages: no selection by the fixed cells, no resizing,
// no focus-cell frame, fixed cells on the pages' grey, cells 22 high.
CGridCtrl* CreateGrid(CWnd* page, bool editable)
{
    auto* grid = new CGridCtrl;
    grid->Create(QRect(), page, IDC_GRID);
    grid->SetEditable(editable);
    grid->SetFixedRowSelection(false);
    grid->SetFixedColumnSelection(false);
    grid->SetRowResize(false);
    grid->SetColumnResize(false);
    grid->SetFrameFocusCell(false);
    grid->SetFixedBkColor(kFixedBk);
    grid->SetDefCellHeight(22);
    return grid;
}

// The design's rows of the values this page shows.
std::vector<SInputRule> KneeBraceRules()
{
    using D = CKneeBraceDesign;
    return D::Rules().ForFields({{D::IN_ANGLE, IDC_ANGLE},
                                 {D::IN_BOLTEND, IDC_BOLTEND},
                                 {D::IN_BOLTTOPURLIN, IDC_BOLTTOPURLIN},
                                 {D::IN_BOLTTOFLANGE, IDC_BOLTTOFLANGE},
                                 {D::IN_EFFLENGTH, IDC_EFFLENGTH}});
}

} // namespace

CPgKneeBraceParam::CPgKneeBraceParam()
    : CPgDesign(
          "设计",
          {
              Ctrl(KneeBraceGroup("基本参数", 0)),
              Ctrl(EditCtrl(IDC_BEAMSEC, "隅撑处梁/柱截面", 1)),
              Ctrl(CtrlAt(IDC_BEAMSECBUTTON, ECtrl::Button, "...", 1, 3)),
              ChoiceField(ListCtrl(IDC_SECKIND, "隅撑截面", "角钢;槽钢;圆钢管", 2),
                          Member(&CKneeBraceDesign::m_nBraceSecType)),
              Ctrl(SCtrlDef(IDC_BRACESEC, ECtrl::Edit, "", "", {}, {}, SPlace(3, 1))),
              Ctrl(CtrlAt(IDC_BRACESECBUTTON, ECtrl::Button, "...", 3, 3)),
              ChoiceField(ListCtrl(IDC_FORM, "隅撑形式", "单侧隅撑;双侧隅撑", 4),
                          Member(&CKneeBraceDesign::m_nBraceForm)),
              ChoiceField(ListCtrl(IDC_JOINT, "隅撑节点形式", "连接板连接;翼缘连接;腹板连接", 5),
                          Member(&CKneeBraceDesign::m_nJointType)),
              RealField(EditCtrl(IDC_ANGLE, "倾斜角(°)", 6), Member(&CKneeBraceDesign::m_Angle)),
              ChoiceField(ListCtrl(IDC_ANGLELEG, "角钢连接方式", "短肢相连;长肢相连", 7),
                          Member(&CKneeBraceDesign::m_nAngleLeg)),
              Ctrl(KneeBraceGroup("螺栓参数", 8)),
              Ctrl(EditCtrl(IDC_BOLT, "螺栓选用", 9)),
              Ctrl(CtrlAt(IDC_BOLTBUTTON, ECtrl::Button, "...", 9, 3)),
              RealField(EditCtrl(IDC_BOLTEND, "螺栓孔中心到隅撑端部距离(mm)", 10),
                        Member(&CKneeBraceDesign::m_BoltEndDist)),
              RealField(EditCtrl(IDC_BOLTTOPURLIN, "螺栓孔中心到檩条下翼缘的距离(mm)", 11),
                        Member(&CKneeBraceDesign::m_BoltToPurlin)),
              RealField(EditCtrl(IDC_BOLTTOFLANGE, "螺栓孔中心到梁/柱受压翼缘的距离(mm)", 12),
                        Member(&CKneeBraceDesign::m_BoltToFlange)),
              Ctrl(KneeBraceGroup("计算参数", 13)),
              RealField(EditCtrl(IDC_EFFLENGTH, "隅撑的计算长度(mm)", 14), Member(&CKneeBraceDesign::m_EffLength)),
              CheckField(CtrlAt(IDC_USEREFF, ECtrl::Check, "由用户自定义", 14, 3),
                         Member(&CKneeBraceDesign::m_bUserEffLength)),
              Ctrl(CtrlAt(IDC_CHECK, ECtrl::Button, "验算 >>", 15, 3)),
          },
          {}, KneeBraceRules())
{
}

bool CPgKneeBraceParam::OnInitDialog()
{
    CPgDesign::OnInitDialog();
    CWndData data(this);
    for (int32_t id : {IDC_BEAMSEC, IDC_BRACESEC, IDC_BOLT})
        if (QLineEdit* edit = data.GetEdit(id))
            edit->setReadOnly(true);
    KeepFieldsLeftOf(420);
    m_pPreview = new CViewPreview;
    m_pPreview->Create(QRect(), this, IDC_KNEE_PREVIEW);
    m_pGrid = CreateGrid(this, false);
    m_pGrid->SetListMode(true);
    InitGrid();
    return true;
}

void CPgKneeBraceParam::InitGrid()
{
    static const std::pair<const char*, int32_t> heads[] = {
        {"验算项目", 135}, {"数值", 55}, {"限值", 65}, {"结果", 35}};
    m_pGrid->DeleteAllItems();
    m_pGrid->SetRowCol(1, 0, 1, 4);
    for (int32_t c = 0; c < 4; ++c) {
        m_pGrid->SetItemText(0, c, heads[c].first);
        m_pGrid->SetColumnWidth(c, heads[c].second);
    }
    m_pGrid->ExpandColumnsToFit();
}

bool CPgKneeBraceParam::OnSetActive()
{
    if (!m_pGrid)
        return true;
    InitGrid();
    ShowValues();
    return true;
}

void CPgKneeBraceParam::resizeEvent(QResizeEvent* event)
{
    CPgDesign::resizeEvent(event);
    if (!m_pPreview)
        return;
    const int32_t cx = width(), cy = height();
    m_pPreview->setGeometry(430, 10, cx - 440, cy - 300);
    m_pGrid->setGeometry(430, cy - 280, cx - 440, 270);
    m_pGrid->ExpandColumnsToFit();
}

CPgKneeBracePlot::CPgKneeBracePlot() : CPgDrawBase("出图") {}

bool CPgKneeBracePlot::OnInitDialog()
{
    CPgDrawBase::OnInitDialog();
    if (GetPreview())
        SetDlgCtrlID(GetPreview(), IDC_PLOTPREVIEW);
    m_pGrid = CreateGrid(this, true);
    m_pGrid->SetTrackFocusCell(false);
    m_pGrid->SetRowCol(1, 0, 4, 3);
    const int32_t widths[] = {8, 150, 95};
    m_pGrid->SetColWidth(widths);
    m_pGrid->SetItemText(0, 1, "项目");
    m_pGrid->SetItemText(0, 2, "数值");
    m_pGrid->SetItemBkColour(0, 0, kSectionBk);
    m_pGrid->ExpandColumnsToFit();
    return true;
}

void CPgKneeBracePlot::FillGrid()
{
    CDesignSheet* sheet = SheetOf(this);
    auto* design = sheet ? dynamic_cast<CKneeBraceDesign*>(&sheet->Design()) : nullptr;
    if (!m_pGrid || !design)
        return;
    struct SRow {
        bool section;
        const char* name;
        CString value;
    };
    const SRow rows[] = {
        {true, "绘图基本信息", ""},
        {false, "隅撑图名称", design->m_GraphName},
        {false, "绘图比例1:", CString::Formatted("%d", design->m_nDrawScale)},
        {true, "隅撑与刚架构件连接信息", ""},
        {false, "连接板高度(mm)", CString::Formatted("%.0f", design->m_PlateHeight.toD())},
        {false, "连接板宽度(mm)", CString::Formatted("%.0f", design->m_PlateWidth.toD())},
        {true, "其它信息", ""},
        {false, "连接构件截面类型", "槽钢"},
        {false, "连接构件截面", "C_100*80*25"},
        {false, "连接类型", "连接板连接"},
        {false, "连接板高度(mm)", "100"},
        {false, "连接板宽度(mm)", "120"},
    };
    m_pGrid->SetRowCount(1 + static_cast<int32_t>(std::size(rows)));
    int32_t r = 1;
    for (const SRow& row : rows) {
        m_pGrid->SetItemText(r, 0, "");
        m_pGrid->SetItemBkColour(r, 0, kSectionBk);
        m_pGrid->SetItemText(r, 1, row.name);
        m_pGrid->SetItemText(r, 2, row.value);
        m_pGrid->SetItemState(r, 1, GVIS_READONLY);
        m_pGrid->SetItemBkColour(r, 1, row.section ? kSectionBk : kNameBk);
        if (row.section) {
            m_pGrid->SetItemBkColour(r, 2, kSectionBk);
            m_pGrid->SetItemState(r, 2, GVIS_READONLY);
        } else {
            m_pGrid->SetItemState(r, 2, 0);
        }
        ++r;
    }
    m_pGrid->ExpandColumnsToFit();
}

bool CPgKneeBracePlot::OnSetActive()
{
    FillGrid();
    return true;
}

void CPgKneeBracePlot::resizeEvent(QResizeEvent* event)
{
    CPgDrawBase::resizeEvent(event);
    if (!m_pGrid)
        return;
    const int32_t cx = width(), cy = height();
    PlaceControls(QRect(cx - 630, 10, 650, cy - 53), cx, cy);
    m_pGrid->setGeometry(11, 10, cx - 650, cy - 53);
    m_pGrid->ExpandColumnsToFit();
}
