// The footing sheet and its two input pages: the ground, level and column
// fields, the column forces grid, the dimension grid of each footing type and
// the checks run before the design takes them.
#include "FoundationSheet.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "ConcretePick.h"
#include "FieldDialog.h"
#include "FieldScroll.h"
#include "FootingSketch.h"
#include "FoundationDialogs.h"
#include "GridCtrl.h"
#include "LCLib.h"
#include "Structure.h"
#include "LibData.h"
#include "SecRect.h"
#include "Soil.h"
#include "ToolRegister.h"
#include "Tools.h"
#include "ViewPreview.h"
#include "QtColour.h"
#include "WndData.h"

namespace {

using FD = CFoundationDesign;

const uint32_t kFixedCellBk = RGB(220, 220, 250);
const uint32_t kEditCellBk = RGB(255, 255, 255);

// One row of the dimension grid: its names, its dimensions (right -1 for
// none) and when it is listed.
struct SDimRow {
    const char* left;
    int32_t leftDim;
    const char* right;
    int32_t rightDim;
    bool (*listed)(int32_t type, int32_t steps);
};

bool Always(int32_t, int32_t)
{
    return true;
}
bool TwoOrThreeSteps(int32_t, int32_t steps)
{
    return steps >= 1;
}
bool SlopedOrThreeSteps(int32_t type, int32_t steps)
{
    return type == 0 || steps == 2;
}
bool SlopedOrTwoSteps(int32_t type, int32_t steps)
{
    return type == 0 || steps >= 1;
}
bool ThreeSteps(int32_t, int32_t steps)
{
    return steps == 2;
}

using Fig = CPgFoundationFigure;
const SDimRow kDimRows[] = {
    {"基底长度BX1(mm)", Fig::BX1, "BX11(mm)", Fig::BX11, Always},
    {"基底宽度BY1(mm)", Fig::BY1, "BY11(mm)", Fig::BY11, Always},
    {"二阶长度BX2(mm)", Fig::BX2, "BX21(mm)", Fig::BX21, TwoOrThreeSteps},
    {"二阶宽度BY2(mm)", Fig::BY2, "BY21(mm)", Fig::BY21, TwoOrThreeSteps},
    {"DX1(mm)", Fig::DX1, "DX2(mm)", Fig::DX2, SlopedOrThreeSteps},
    {"DY1(mm)", Fig::DY1, "DY2(mm)", Fig::DY2, SlopedOrThreeSteps},
    {"一阶高度H1(mm)", Fig::H1, "杯底板厚DT1(mm)", Fig::DT1, Always},
    {"二阶高度H2(mm)", Fig::H2, "右柱杯底板厚DT2(mm)", Fig::DT2, SlopedOrTwoSteps},
    {"三阶高度H3(mm)", Fig::H3, "", -1, ThreeSteps},
};

CReal FD::*const kDimMembers[Fig::kDims] = {
    &FD::m_BX1, &FD::m_BX11, &FD::m_BX2, &FD::m_BX21, &FD::m_BY1, &FD::m_BY11, &FD::m_BY2, &FD::m_BY21, &FD::m_H1,
    &FD::m_H2,  &FD::m_H3,   &FD::m_DX1, &FD::m_DX2,  &FD::m_DY1, &FD::m_DY2,  &FD::m_DT1, &FD::m_DT2,
};

std::vector<SField> FigureFields()
{
    std::vector<SField> f = {
        ChoiceField(ListCtrl(Fig::IDC_TYPE, "基础类型", "锥形基础;阶形基础", 0), Member(&FD::m_BaseType)),
        ChoiceField(ListCtrl(Fig::IDC_STEPS, "基础台阶阶数", " 一阶; 两阶; 三阶", 0, 2), Member(&FD::m_Steps)),
        Ctrl(ListCtrl(Fig::IDC_CONCRETE, "基础材料", "", 1)),
        CheckField(CtrlAt(Fig::IDC_SYMMETRIC, ECtrl::Check, "基础双轴对称", 1, 2, 2), Member(&FD::m_Symmetric)),
        CheckField(CtrlAt(Fig::IDC_PEDESTAL, ECtrl::Check, "基顶柱子为基础短柱", 2, 0, 2), Member(&FD::m_HasPedestal)),
        // The cup joint and the pedestal's height share a place: only one
        // of them is shown.
        CheckField(CtrlAt(Fig::IDC_CUP, ECtrl::Check, "基础采用杯口连接", 2, 2, 2), Member(&FD::m_CupJoint)),
        Ctrl(CtrlAt(Fig::IDC_PEDLABEL, ECtrl::Label, "短柱高度(mm)", 2, 2)),
        RealField(EditCtrl(Fig::IDC_PEDHEIGHT, "", 2, 3), Member(&FD::m_PedestalHeight)),
    };
    // The dimensions are shown by the grid, not by controls of their own.
    for (int32_t d = 0; d < Fig::kDims; ++d)
        f.push_back(HiddenField(Fig::kDimKey + d, Member(kDimMembers[d])));
    return WithGroupTitleRows(std::move(f), {GroupTitle(Fig::IDC_PROPERTIES, "基础属性", 0, 0, 4)});
}

} // namespace

namespace {

using Gr = CPgFoundationGround;

// The page's own column sections: the footing's default column, 400 × 400,
// and a round column of the same size (the sections' own defaults are a
// flat bar and a 20 mm round bar).
CPtr<CSecBase> SpareSection(int32_t shape)
{
    CSecBase* sec = shape == 0 ? static_cast<CSecBase*>(new CSecRect) : new CSecRound;
    sec->SetDefine();
    if (shape == 0) {
        sec->Set(SEC_B, 400.0);
        sec->Set(SEC_H, 400.0);
    } else {
        sec->Set(SEC_D, 400.0);
    }
    return CPtr<CSecBase>(sec);
}

// The row of the force grid, after the fields' thirteen rows (two of them
// group titles).
const int32_t kForceGridRow = 13;

// What two columns enable, and what they show.
const int32_t kSecondColumn[] = {Gr::IDC_SPACING, Gr::IDC_COLDIR, Gr::IDC_RCOLSHAPE, Gr::IDC_RCOLSEC,
                                 Gr::IDC_PICK_RCOLSEC};

} // namespace

CPgFoundationGround::CPgFoundationGround()
    : CPgDesign(
          "控制参数",
          {
              Ctrl(GroupTitle(0, "地基土层信息", 0, 0, 6)),
              Ctrl(CtrlAt(IDC_SOIL, ECtrl::Edit, "地基类型", 1, 0, 4)),
              Ctrl(CtrlAt(IDC_PICK_SOIL, ECtrl::Button, "...", 1, 5)),
              // The long caption takes the row's first three columns.
              Ctrl(CtrlAt(0, ECtrl::Label, "基础及回填土平均重度(kN/m^3)", 2, 0, 3)),
              RealField(EditCtrl(IDC_GAMMA, "", 2, 3), Member(&FD::m_Gamma)),
              RealField(EditCtrl(IDC_DEPTH, "基础埋深d(m)", 3), Member(&FD::m_Depth, unit::Metre)),
              RealField(EditCtrl(IDC_FORCELEVEL, "作用力标高(m)", 3, 3), Member(&FD::m_ForceLevel, unit::Metre)),
              RealField(EditCtrl(IDC_INDOOR, "室内标高(m)", 4), Member(&FD::m_IndoorLevel, unit::Metre)),
              RealField(EditCtrl(IDC_OUTDOOR, "室外标高(m)", 4, 3), Member(&FD::m_OutdoorLevel, unit::Metre)),
              Ctrl(GroupTitle(0, "柱子信息", 5, 0, 6)),
              ChoiceField(ListCtrl(IDC_COLSHAPE, "柱子截面", "矩形;圆形", 6), Member(&FD::m_ColShape)),
              Ctrl(CtrlAt(IDC_COLSEC, ECtrl::Edit, "", 6, 3, 2)),
              Ctrl(CtrlAt(IDC_PICK_COLSEC, ECtrl::Button, "...", 6, 5)),
              CheckField(CtrlAt(IDC_TWOCOLUMNS, ECtrl::Check, "基顶设两根柱子", 7, 0, 2), Member(&FD::m_TwoColumns)),
              RealField(EditCtrl(IDC_SPACING, "柱距(mm)", 7, 3), Member(&FD::m_ColSpacing)),
              ChoiceField(ListCtrl(IDC_COLDIR, "所在方向", "X向;Y向", 8), Member(&FD::m_ColDir)),
              ChoiceField(ListCtrl(IDC_RCOLSHAPE, "右柱截面", "矩形;圆形", 9), Member(&FD::m_RightColShape)),
              Ctrl(CtrlAt(IDC_RCOLSEC, ECtrl::Edit, "", 9, 3, 2)),
              Ctrl(CtrlAt(IDC_PICK_RCOLSEC, ECtrl::Button, "...", 9, 5)),
              ChoiceField(ListCtrl(IDC_LOADMODE, "荷载模式", " 组合工况; 基本工况", 10), Member(&FD::m_LoadMode)),
              Ctrl(CtrlAt(IDC_LCLIB, ECtrl::Button, "荷载组合库...", 10, 3, 2)),
              CheckField(CtrlAt(IDC_ADDFORCES, ECtrl::Check, "有基础附加内力", 11, 0, 2, true),
                         Member(&FD::m_AddForces)),
              CheckField(CtrlAt(IDC_SEISMIC, ECtrl::Check, "进行抗震设计", 11, 3, 2), Member(&FD::m_Seismic)),
              ChoiceField(&m_nForceView, CtrlAt(IDC_LEFTFORCES, ECtrl::Radio, "显示左柱底内力", 12, 0, 2, true)),
              Ctrl(CtrlAt(IDC_RIGHTFORCES, ECtrl::Radio, "显示右柱底内力", 12, 3, 2)),
              // The forces of the cases, below the fields.
              Ctrl(CtrlAt(IDC_FORCEGRID, ECtrl::Grid, "", kForceGridRow, 0, 6)),
              // Below the forces; it starts nothing yet.
              Ctrl(CtrlAt(IDC_FORCEOUT, ECtrl::Button, "组合内力输出...", kForceGridRow + 1, 3)),
          },
          {},
          FD::Rules().ForFields({{FD::IN_GAMMA, IDC_GAMMA},
                                 {FD::IN_DEPTH, IDC_DEPTH},
                                 {FD::IN_FORCELEVEL, IDC_FORCELEVEL},
                                 {FD::IN_INDOOR, IDC_INDOOR},
                                 {FD::IN_OUTDOOR, IDC_OUTDOOR},
                                 {FD::IN_SPACING, IDC_SPACING}}))
{
    for (int32_t column = 0; column < 2; ++column)
        for (int32_t shape = 0; shape < 2; ++shape)
            m_Spare[column][shape] = SpareSection(shape);
    KeepFieldsLeftOf(410);
}

bool CPgFoundationGround::OnInitDialog()
{
    CPgDesign::OnInitDialog();
    for (int32_t id : {int32_t(IDC_SOIL), int32_t(IDC_COLSEC), int32_t(IDC_RCOLSEC)})
        if (QLineEdit* e = CWndData(this).GetEdit(id))
            e->setReadOnly(true);
    m_pPreview = new CViewPreview;
    m_pPreview->Create(QRect(), ToWnd(this), IDC_PREVIEW);
    m_pGrid = dynamic_cast<CGridCtrl*>(GetDlgItem(IDC_FORCEGRID));
    if (!m_pGrid)
        return false;
    GrowRow(kForceGridRow);
    m_pGrid->SetListStyle();
    QObject::connect(m_pGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { EditForces(row); });
    for (int32_t id : {int32_t(IDC_LOADMODE), int32_t(IDC_ADDFORCES), int32_t(IDC_SEISMIC), int32_t(IDC_LEFTFORCES),
                       int32_t(IDC_RIGHTFORCES)})
        OnControl(id, [this] {
            ReadControls();
            FillForces();
            ShowFooting();
        });
    for (int32_t id : {int32_t(IDC_DEPTH), int32_t(IDC_INDOOR), int32_t(IDC_OUTDOOR), int32_t(IDC_FORCELEVEL)})
        OnControl(id, [this] { Redraw(); });
    // The values the footing's dimensions are laid out from: a change resets
    // them to the defaults of the new columns (and only such a change).
    for (int32_t id : {int32_t(IDC_SPACING), int32_t(IDC_TWOCOLUMNS)})
        OnControl(id, [this] { ResetFigure(); });
    OnControl(IDC_COLSHAPE, [this] { OnShape(false); });
    OnControl(IDC_RCOLSHAPE, [this] { OnShape(true); });
    OnControl(IDC_PICK_SOIL, [this] { PickSoils(); });
    OnControl(IDC_PICK_COLSEC, [this] { EditSection(false); });
    OnControl(IDC_PICK_RCOLSEC, [this] { EditSection(true); });
    OnControl(IDC_LCLIB, [this] { OpenLoadCases(); });
    FillForces();
    ShowFooting();
    return true;
}

bool CPgFoundationGround::OnSetActive()
{
    FillForces();
    ShowFooting();
    Redraw();
    return CPgDesign::OnSetActive();
}

void CPgFoundationGround::resizeEvent(QResizeEvent* event)
{
    CPgDesign::resizeEvent(event);
    if (!m_pGrid || !m_pPreview)
        return;
    const int cx = width(), cy = height();
    // The force grid is laid out by the page's table, below the fields.
    m_pPreview->setGeometry(421, 10, cx - 435, cy - 20);
    m_pGrid->ExpandColumnsToFit();
}

bool CPgFoundationGround::FieldApplies(int32_t id) const
{
    return id != IDC_SPACING || IntValue(IDC_TWOCOLUMNS) != 0;
}

CFoundationDesign* CPgFoundationGround::Store()
{
    CDesignSheet* sheet = Sheet();
    if (!sheet || !ReadControls())
        return nullptr;
    uint32_t marks = 0;
    auto& design = static_cast<FD&>(sheet->Design());
    Table().CopyToDesign(design, TakeInput(CInputRules::MODE_SILENT), marks);
    return &design;
}

void CPgFoundationGround::Redraw()
{
    FD* design = m_pPreview ? Store() : nullptr;
    if (!design)
        return;
    if (CPtr<CGraph> g = design->GetGraph(true, true, 0))
        m_pPreview->SetGraph(g);
}

void CPgFoundationGround::ResetFigure()
{
    FD* design = Store();
    if (!design)
        return;
    design->InitialFigureData();
    Table().CopyFromDesign(*design);
    ShowValues();
    ShowFooting();
    Redraw();
    // The dimension page's copies follow, or they would write the old
    // dimensions back.
    if (auto* sheet = dynamic_cast<CSH_Foundation*>(Sheet()))
        sheet->Figure().Reload();
}

void CPgFoundationGround::ShowFooting()
{
    CDesignSheet* sheet = Sheet();
    if (!sheet || !IsCreated())
        return;
    const auto& design = static_cast<const FD&>(sheet->Design());
    CWndData data(this);
    data.SetString(IDC_SOIL, design.m_Soils ? design.m_Soils->GetName() : CString());
    data.SetString(IDC_COLSEC, design.m_ColSec ? design.m_ColSec->GetDesc() : CString());
    data.SetString(IDC_RCOLSEC, design.m_RightColSec ? design.m_RightColSec->GetDesc() : CString());
    for (int32_t id : kSecondColumn)
        data.SetEnable(id, IntValue(IDC_TWOCOLUMNS));
    data.SetVisible(IDC_LEFTFORCES, IntValue(IDC_TWOCOLUMNS));
    data.SetVisible(IDC_RIGHTFORCES, IntValue(IDC_TWOCOLUMNS));
    data.SetVisible(IDC_LCLIB, IntValue(IDC_LOADMODE) == 1);
    data.SetVisible(IDC_SEISMIC, IntValue(IDC_LOADMODE) == 0);
}

void CPgFoundationGround::OnShape(bool right)
{
    FD* design = Store();
    if (!design)
        return;
    const int32_t shape = right ? IntValue(IDC_RCOLSHAPE) : IntValue(IDC_COLSHAPE);
    (right ? design->m_RightColSec : design->m_ColSec) = m_Spare[right ? 1 : 0][shape != 0 ? 1 : 0];
    // The default dimensions do not depend on the section: the engineer's
    // stay.
    ShowFooting();
    Redraw();
}

void CPgFoundationGround::PickSoils()
{
    CDesignSheet* sheet = Sheet();
    auto* lib = GetLibData<CSoilsLib>(QD_TOOL_SOILS);
    if (!sheet || !lib)
        return;
    auto& design = static_cast<FD&>(sheet->Design());
    if (design.m_Soils)
        lib->SetCurSoils(design.m_Soils->GetID());
    if (!PickInTool(this, QD_TOOL_SOILS, 3, 3, "地基库") || !lib->GetCurSoils())
        return;
    design.m_Soils = lib->GetCurSoils();
    ShowFooting();
    Redraw();
}

void CPgFoundationGround::EditSection(bool right)
{
    CDesignSheet* sheet = Sheet();
    if (!sheet)
        return;
    auto& design = static_cast<FD&>(sheet->Design());
    const CPtr<CSecBase>& sec = right ? design.m_RightColSec : design.m_ColSec;
    if (!sec)
        return;
    // The tool edits a copy of its own; only OK hands it back.
    const auto take = [&sec](IToolItem& item) {
        const auto* chosen = static_cast<const CSecBase*>(item.GetData());
        if (chosen && chosen != sec.get())
            sec->CopyFrom(*chosen);
    };
    if (!PickInTool(this, CToolRegister::Inst().GetType(sec->GetType()), right ? 5 : 4, 5, sec->GetDefaultDesc(),
                    sec.get(), take))
        return;
    ShowFooting();
    Redraw();
}

void CPgFoundationGround::OpenLoadCases()
{
    PickInTool(this, QD_TOOL_LCLIB, 3, 3, "荷载组合库");
    FillForces();
}

void CPgFoundationGround::FillForces()
{
    if (!m_pGrid)
        return;
    struct SRow {
        CString text;
        int64_t key;
    };
    std::vector<SRow> rows;
    if (IntValue(IDC_LOADMODE) == 1) {
        if (CLCLib* lib = GetLibData<CLCLib>(QD_TOOL_LCLIB))
            for (auto it = lib->GetBLCBegin(); it != lib->GetBLCEnd(); ++it)
                rows.push_back({(*it)->GetFullDesc(), static_cast<int32_t>((*it)->GetID())});
    } else {
        rows = {{"基本组合", -1}, {"标准组合", -2}};
        if (IntValue(IDC_SEISMIC))
            rows.push_back({"标准组合(地震)", -3});
        rows.push_back({"准永久组合", -4});
    }
    if (IntValue(IDC_ADDFORCES)) {
        rows.push_back({"附加内力(标准值)", 0});
        rows.push_back({"附加恒载", -5});
        rows.push_back({"附加活载", -6});
    }
    m_pGrid->DeleteAllItems();
    m_pGrid->SetRowCol(1, 1, static_cast<int32_t>(rows.size()) + 1, 6);
    SetGridHeads(*m_pGrid,
                 {{"工况", 90}, {"N(kN)", 45}, {"Vx(kN)", 45}, {"Vy(kN)", 45}, {"Mx(kN.m)", 55}, {"My(kN.m)", 55}});
    m_pGrid->SetItemText(0, 0, IntValue(IDC_LOADMODE) == 1 ? "基本工况(标准值)" : "组合工况(设计值)");
    FD::ForceMap* forces = ShownForces();
    static const std::pair<int, double> shown[5] = {{0, 0.001}, {1, 0.001}, {2, 0.001}, {4, 0.000001}, {5, 0.000001}};
    m_Keys.assign(1, 0);
    for (int32_t r = 1; r <= static_cast<int32_t>(rows.size()); ++r) {
        const SRow& row = rows[static_cast<size_t>(r - 1)];
        m_pGrid->SetItemText(r, 0, row.text);
        m_Keys.push_back(row.key);
        if (row.key == 0) {
            for (int32_t c = 1; c < 6; ++c)
                m_pGrid->SetItemBkColour(r, c, RGB(195, 195, 195));
            continue;
        }
        // A case met for the first time starts without forces.
        const CD6 none;
        const CD6& f = forces ? (*forces)[row.key] : none;
        for (int32_t c = 1; c < 6; ++c)
            m_pGrid->SetItemText(r, c, RealText(f[shown[c - 1].first].toD() * shown[c - 1].second));
    }
    m_pGrid->ExpandColumnsToFit();
}

FD::ForceMap* CPgFoundationGround::ShownForces() const
{
    CDesignSheet* sheet = Sheet();
    if (!sheet)
        return nullptr;
    auto& design = static_cast<FD&>(sheet->Design());
    return m_nForceView == 1 ? &design.m_RightColForces : &design.m_ColForces;
}

void CPgFoundationGround::EditForces(int32_t row)
{
    if (row < 1 || row >= static_cast<int32_t>(m_Keys.size()) || m_Keys[static_cast<size_t>(row)] == 0)
        return;
    ReadControls();
    FD::ForceMap* forces = ShownForces();
    if (!forces)
        return;
    CD6& f = (*forces)[m_Keys[static_cast<size_t>(row)]];
    CDlgForceMod dlg;
    dlg.m_Force = f;
    if (dlg.DoModal() != IDOK)
        return;
    f = dlg.m_Force;
    FillForces();
}

CPgFoundationFigure::CPgFoundationFigure(const CPgFoundationGround* ground)
    : CPgDesign("基础尺寸", CFieldTable(FigureFields(), FD::Rules().ForFields({{FD::IN_PEDHEIGHT, IDC_PEDHEIGHT}})),
                {}),
      m_pGround(ground)
{
}

bool CPgFoundationFigure::OnInitDialog()
{
    CPgDesign::OnInitDialog();
    m_pSketch = new QLabel;
    m_pSketch->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pSketch->setFrameShape(QFrame::Box);
    CreateChildWindow(m_pSketch, QRect(10, 10, 402, 177), ToWnd(this), IDC_SKETCH);
    m_pGrid = new CGridCtrl;
    m_pGrid->Create(QRect(), this, IDC_GRID);
    m_pGrid->SetFixedRowSelection(false);
    m_pGrid->SetFixedColumnSelection(false);
    m_pGrid->SetEditHandler(
        [this](int32_t row, int32_t col, const CString& text, int32_t) { return OnCellEdit(row, col, text); });
    m_pResults = new CGridCtrl;
    m_pResults->Create(QRect(), this, IDC_RESULTS);
    m_pResults->SetListStyle();
    m_pPreview = new CViewPreview;
    m_pPreview->Create(QRect(), ToWnd(this), IDC_PREVIEW);
    for (const auto& b : {std::pair<int32_t, const char*>{IDC_AUTODESIGN, "自动设计"}, {IDC_CHECK, "验算－>"}}) {
        auto* button = new QPushButton(QString::fromUtf8(b.second));
        CreateChildWindow(button, QRect(), ToWnd(this), b.first);
    }
    KeepFieldsLeftOf(410);
    OnControl(IDC_SYMMETRIC, [this] { OnSymmetric(); });
    OnControl(IDC_AUTODESIGN, [this] { AskLimit(); });
    OnControl(IDC_CHECK, [this] { FillResultLabels(); });
    OnControl(IDC_CONCRETE, [this] { OnConcrete(); });
    OnControl(IDC_PEDESTAL, [this] {
        ReadControls();
        ShowPedestal();
        FillGrid();
        Redraw();
    });
    OnControl(IDC_CUP, [this] {
        ReadControls();
        ShowSketch();
        FillGrid();
        Redraw();
    });
    // A new type or step count starts from the design's dimensions for it.
    for (int32_t id : {int32_t(IDC_TYPE), int32_t(IDC_STEPS)})
        OnControl(id, [this] {
            ReadControls();
            if (CDesignSheet* sheet = Sheet()) {
                uint32_t marks = 0;
                auto& design = static_cast<FD&>(sheet->Design());
                Table().CopyToDesign(design, {}, marks);
                design.InitialFigureData();
                Table().CopyFromDesign(design);
                ShowValues();
            }
            ShowSketch();
            FillGrid();
            Redraw();
        });
    FillResultLabels();
    FillGrid();
    ShowPedestal();
    ShowSketch();
    return true;
}

bool CPgFoundationFigure::OnSetActive()
{
    FillResultLabels();
    FillGrid();
    ShowPedestal();
    ShowSketch();
    FillConcreteList();
    Redraw();
    return CPgDesign::OnSetActive();
}

bool CPgFoundationFigure::FieldApplies(int32_t id) const
{
    return id != IDC_PEDHEIGHT || IntValue(IDC_PEDESTAL) != 0;
}

void CPgFoundationFigure::Reload()
{
    CDesignSheet* sheet = Sheet();
    if (!sheet)
        return;
    Table().CopyFromDesign(sheet->Design());
    if (!IsCreated())
        return;
    ShowValues();
    FillGrid();
    ShowPedestal();
    ShowSketch();
}

void CPgFoundationFigure::resizeEvent(QResizeEvent* event)
{
    CPgDesign::resizeEvent(event);
    // The fields stand below the sketch.
    if (layout())
        layout()->setContentsMargins(10, 195, std::max(0, width() - 410), 10);
    if (!m_pPreview || !m_pGrid || !m_pResults)
        return;
    const int w = width(), h = height(), c = (h - 30) / 3;
    m_pPreview->setGeometry(420, 10, w - 430, 2 * c);
    PlaceGrid();
    m_pResults->setGeometry(420, h - c - 10, w - 430, c);
    FillResultLabels();
    if (QWidget* b = GetDlgItem(IDC_AUTODESIGN))
        b->setGeometry(180, h - 32, 110, 22);
    if (QWidget* b = GetDlgItem(IDC_CHECK))
        b->setGeometry(300, h - 32, 110, 22);
    FillConcreteList();
}

void CPgFoundationFigure::PlaceGrid()
{
    if (!m_pGrid)
        return;
    const int top = std::max(300, FieldsBottom(this) + 8);
    m_pGrid->setGeometry(21, top, 380, std::max(height() - 52 - top, 60));
    m_pGrid->ExpandColumnsToFit(true);
}

void CPgFoundationFigure::FillResultLabels()
{
    if (!m_pResults)
        return;
    m_pResults->DeleteAllItems();
    m_pResults->SetRowCol(1, 0, 4, 4);
    SetGridHeads(*m_pResults, {{"验算项", 100}, {"验算结果", 60}, {"限值", 40}, {"是否通过", 60}});
    const char* items[] = {"最大应力(kPa)", "平均应力(kPa)", "变阶处冲切力(kN)"};
    for (int32_t r = 1; r <= 3; ++r)
        m_pResults->SetItemText(r, 0, items[r - 1]);
    m_pResults->ExpandColumnsToFit(true);
}

void CPgFoundationFigure::ShowPedestal()
{
    if (!IsCreated())
        return;
    CWndData data(this);
    data.SetVisible(IDC_PEDLABEL, IntValue(IDC_PEDESTAL));
    data.SetVisible(IDC_PEDHEIGHT, IntValue(IDC_PEDESTAL));
    data.SetVisible(IDC_CUP, !IntValue(IDC_PEDESTAL));
    PlaceGrid();
}

void CPgFoundationFigure::ShowSketch()
{
    const bool two = m_pGround && m_pGround->TwoColumns();
    const int32_t id =
        footingsketch::SketchOf(IntValue(IDC_CUP) != 0, two, IntValue(IDC_TYPE) != 0, IntValue(IDC_STEPS));
    if (!m_pSketch || id == m_nSketch)
        return;
    m_nSketch = id;
    if (id)
        m_pSketch->setPixmap(footingsketch::Picture(id));
    else
        m_pSketch->clear();
}

void CPgFoundationFigure::FillConcreteList()
{
    CDesignSheet* sheet = Sheet();
    QComboBox* combo = IsCreated() ? CWndData(this).GetComboBox(IDC_CONCRETE) : nullptr;
    if (!combo || !sheet)
        return;
    const CPtr<CMatConcrete>& current = static_cast<FD&>(sheet->Design()).m_Concrete;
    const QSignalBlocker quiet(combo);
    combo->clear();
    if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS))
        for (auto it = mats->GetBeginMatConcrete(); it != mats->GetEndMatConcrete(); ++it)
            combo->addItem(ToQString((*it)->GetName()),
                           QVariant::fromValue<qlonglong>(static_cast<int32_t>((*it)->GetID())));
    combo->addItem(QString::fromUtf8("其它..."), QVariant::fromValue<qlonglong>(-1));
    combo->setCurrentIndex(current ? combo->findText(ToQString(current->GetName())) : -1);
}

void CPgFoundationFigure::OnConcrete()
{
    CDesignSheet* sheet = Sheet();
    QComboBox* combo = CWndData(this).GetComboBox(IDC_CONCRETE);
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    if (!sheet || !combo || !mats)
        return;
    CPtr<CMatConcrete>& concrete = static_cast<FD&>(sheet->Design()).m_Concrete;
    if (combo->currentData().toLongLong() == -1) {
        // Cancel, or no material table, keeps the concrete.
        if (const CPtr<CMatConcrete> picked = PickOtherConcrete(ToWnd(this), concrete))
            concrete = picked;
        FillConcreteList();
    } else if (CPtr<CMatConcrete> chosen =
                   mats->GetMatConcreteByName(CString(combo->currentText().toUtf8().constData()), 0)) {
        concrete = chosen;
    }
    FillGrid();
    FillResultLabels();
}

void CPgFoundationFigure::FillGrid()
{
    if (!m_pGrid)
        return;
    std::vector<const SDimRow*> rows;
    for (const SDimRow& r : kDimRows)
        if (r.listed(IntValue(IDC_TYPE), IntValue(IDC_STEPS)))
            rows.push_back(&r);
    m_pGrid->DeleteAllItems();
    m_pGrid->SetRowCol(1, 0, static_cast<int32_t>(rows.size()) + 1, 4);
    SetGridHeads(*m_pGrid, {{"项目", 70}, {"数值(mm)", 35}, {"项目", 80}, {"数值(mm)", 35}});
    for (auto& cell : m_Cell)
        cell[0] = cell[1] = -1;
    for (int32_t r = 1; r <= static_cast<int32_t>(rows.size()); ++r) {
        const SDimRow& def = *rows[static_cast<size_t>(r - 1)];
        for (int32_t c = 0; c < 4; ++c) {
            m_pGrid->SetItemState(r, c, GVIS_READONLY);
            m_pGrid->SetItemBkColour(r, c, kFixedCellBk);
        }
        m_pGrid->SetItemText(r, 0, def.left);
        m_pGrid->SetItemText(r, 1, RealText(Value(kDimKey + def.leftDim)));
        m_pGrid->SetItemState(r, 1, 0);
        m_pGrid->SetItemBkColour(r, 1, kEditCellBk);
        m_Cell[r][0] = def.leftDim;
        if (def.rightDim < 0)
            continue;
        m_pGrid->SetItemText(r, 2, def.right);
        m_pGrid->SetItemText(r, 3, RealText(Value(kDimKey + def.rightDim)));
        if (!IntValue(IDC_SYMMETRIC)) {
            m_pGrid->SetItemState(r, 3, 0);
            m_pGrid->SetItemBkColour(r, 3, kEditCellBk);
            m_Cell[r][1] = def.rightDim;
        }
    }
    m_pGrid->ExpandColumnsToFit(true);
}

bool CPgFoundationFigure::OnCellEdit(int32_t row, int32_t col, const CString& text)
{
    if (row < 1 || row > 10 || (col != 1 && col != 3))
        return false;
    const int32_t dim = m_Cell[row][col == 1 ? 0 : 1];
    if (dim < 0)
        return false;
    // Only a text that is wholly a finite number is a dimension; an empty
    // text, a word, "1200abc", "nan" or "inf" keeps the old value, and so does a
    // value the footing's rules refuse. Either is said, naming the dimension.
    const CString name = m_pGrid->GetItemText(row, col - 1);
    double v = 0.0;
    if (!ReadCellNumber(text, v, InvalidInputText(name.c_str())))
        return false;
    static const std::vector<SInputRule> dimensionRules = [] {
        std::vector<SInputRule> rows;
        for (int32_t d = 0; d < kDims; ++d)
            for (const SInputRule& rule : FD::Rules().ForFields({{FD::IN_BX1 + d, d}}))
                rows.push_back(rule);
        return rows;
    }();
    for (const SInputRule& rule : dimensionRules)
        if (rule.field == dim && CRuleTable::Refuses(rule, v)) {
            QdMessageBox(rule.message, MB_OK);
            return false;
        }
    // The dimension is kept in a float: a figure it cannot hold apart from
    // zero is no number.
    if (!FloatHolds(v)) {
        QdMessageBox(InvalidInputText(name.c_str()), MB_OK);
        return false;
    }
    SetValue(kDimKey + dim, v);
    Redraw();
    return true;
}

void CPgFoundationFigure::Redraw()
{
    CDesignSheet* sheet = Sheet();
    if (!m_pPreview || !sheet)
        return;
    uint32_t marks = 0;
    auto& design = static_cast<FD&>(sheet->Design());
    Table().CopyToDesign(design, TakeInput(CInputRules::MODE_SILENT), marks);
    if (CPtr<CGraph> g = design.GetGraph(true, true, 1))
        m_pPreview->SetGraph(g);
}

void CPgFoundationFigure::AskLimit()
{
    CDlgBaseLimit dlg;
    if (dlg.DoModal() != IDOK)
        return;
    m_nLimitKind = dlg.m_nKind;
    m_fLimit = dlg.m_fValue;
}

void CPgFoundationFigure::OnSymmetric()
{
    ReadControls();
    if (IntValue(IDC_SYMMETRIC)) {
        const double ks = m_pGround && m_pGround->TwoColumns() ? m_pGround->Spacing() : 0.0;
        SetValue(kDimKey + BX11, (Value(kDimKey + BX1) - ks) * 0.5);
        SetValue(kDimKey + BY11, (Value(kDimKey + BY1) - ks) * 0.5);
        SetValue(kDimKey + BX21, (Value(kDimKey + BX2) - ks) * 0.5);
        SetValue(kDimKey + BY21, (Value(kDimKey + BY2) - ks) * 0.5);
        SetValue(kDimKey + DX2, Value(kDimKey + DX1));
        SetValue(kDimKey + DY2, Value(kDimKey + DY1));
        SetValue(kDimKey + DT2, Value(kDimKey + DT1));
    }
    FillGrid();
    Redraw();
}

bool CPgFoundationFigure::OnKillActive()
{
    if (!CPgDesign::OnKillActive())
        return false;
    // What is typed here is the design's before another page uses it.
    Redraw();
    return true;
}

CSH_Foundation::CSH_Foundation(const CString& title, QWidget* parent)
    : CDesignSheetT(title, 265, parent), m_Figure(&m_Ground), m_Bars(&m_Ground),
      m_Book("计算书输出", {25003, 25000, 25024, 90, 110, 110, 230})
{
    AddInputPage(&m_Ground);
    AddInputPage(&m_Figure);
    AddInputPage(&m_Bars);
    AddOtherPage(&m_Result);
    AddOtherPage(&m_Book);
    AddOtherPage(&m_Draw);
    // The book: one run with the writer, so a refusal is said once.
    m_Book.SetWriter([this](COutput* out) {
        SetReportWriter(out);
        Calculate();
        SetReportWriter(nullptr);
    });
}

void CSH_Foundation::PagesFromDesign()
{
    m_Ground.FillForces();
}

CDesignSheet* CreateFoundationSheet(CWnd* parent, int32_t type)
{
    return type == 265 ? new CSH_Foundation("柱下独立基础", ToWidget(parent)) : nullptr;
}
