// The column bracing's panel dialog (form, parameters, brace kind, top loads
// and the panel's drawing) and model page (spacing, base, seismic input and
// the panel list with its commands).
#include "ColBracePages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <string>

#include "ColBraceDlgs.h"
#include "FieldScroll.h"
#include "Graph.h"
#include "GridCtrl.h"
#include "MenuButton.h"
#include "MessageSink.h"
#include "Sketch.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

// The panel dialog's drawing: its first row in the dialog's layout, below
// its group's title and the form's sketch.
constexpr int32_t kPanelDrawingRow = 6;
// The model page's panel list: its row in the page's table before the
// group's title is set in.
constexpr int32_t kPanelGridRow = 5;

enum : int32_t {
    // panel dialog
    IDC_COLBRACE_HEIGHT = 24048,
    IDC_FORM = 23176,
    IDC_D1 = 21046,
    IDC_D2 = 21060,
    IDC_D3 = 21061,
    IDC_FLEXIBLE = 24009,
    IDC_RIGID = 24010,
    IDC_COLBRACE_WIND = 23177,
    IDC_WIND_BUTTON = 23180,
    IDC_CRANE = 23178,
    IDC_CRANE_BUTTON = 23065,
    IDC_PANEL_TERRAIN = 24061,
    IDC_MASS = 23179,
    IDC_COLBRACE_SKETCH = 23188,
    IDC_PANEL_PREVIEW = 24051,
    // model page
    IDC_BRACENUM = 24045,
    IDC_COLBRACE_SPACING = 24008,
    IDC_BOTTOM = 24009,
    IDC_SEISM = 23066,
    KEY_WINDWIDTH = 1, // the wind width, a field without a control
    IDC_SEISMDATA = 23193,
    IDC_PANELS = 24035,
    IDC_PANELMENU = 24032,
    IDC_COLBRACE_PREVIEW = 29145,
    IDC_HINT = 24050,
    IDC_BUILDING = 21060,
    ID_ADD = 32771,
    ID_EDIT = 32795,
    ID_DELETE = 32772,
    ID_CANCEL = 32773,
};

std::string FormItems()
{
    std::string items;
    for (int32_t f = 0; f < kPanelForms; ++f)
        items += std::string(f ? ";" : "") + PanelForm(f).name;
    return items;
}

const char* const kPanelFormItems = [] {
    static const std::string items = FormItems();
    return items.c_str();
}();

} // namespace

// ---------------------------------------------------------------- panel dialog

namespace {

// A length of the working panel, in mm.
SField PanelLength(CCBraceElement& panel, CReal CCBraceElement::*m, SCtrlDef ctrl)
{
    return RealField([&panel, m] { return (panel.*m).toD(); }, [&panel, m](double v) { panel.*m = v; }, ctrl);
}

// A load of the working panel, in kN (N in the panel).
SField PanelLoad(CCBraceElement& panel, CReal CCBraceElement::*m, SCtrlDef ctrl)
{
    return RealField([&panel, m] { return (panel.*m).toD() * 0.001; },
                     [&panel, m](double kN) { panel.*m = kN * 1000.0; }, ctrl);
}

} // namespace

CDlgColBraceElement::CDlgColBraceElement(CWnd* parent)
    : CModalDialog(
          "支撑节段模型参数定义",
          // The form's parameters, the brace's kind and the loads at the
          // panel's top in their groups; the drawing of the panel beside
          // them in its own.
          CFieldTable(
              [this] {
                  std::vector<SField> f = WithGroupTitleRows(
                      {PanelLength(m_Panel, &CCBraceElement::m_SegHeight,
                                   EditCtrl(IDC_COLBRACE_HEIGHT, "节段高度(mm)", 0)),
                       ChoiceField([this] { return static_cast<double>(m_Panel.m_nSegType); },
                                   [this](double v) { m_Panel.m_nSegType = static_cast<int32_t>(v); },
                                   ListCtrl(IDC_FORM, "节段类型", kPanelFormItems, 1)),
                       PanelLength(m_Panel, &CCBraceElement::m_D1, EditCtrl(IDC_D1, "形式参数D1(mm)", 2)),
                       PanelLength(m_Panel, &CCBraceElement::m_D2, EditCtrl(IDC_D2, "形式参数D2(mm)", 3)),
                       PanelLength(m_Panel, &CCBraceElement::m_D3, EditCtrl(IDC_D3, "形式参数D3(mm)", 4)),
                       ChoiceField([this] { return m_Panel.m_bSegRigid ? 1.0 : 0.0; },
                                   [this](double v) { m_Panel.m_bSegRigid = static_cast<int32_t>(v) == 1; },
                                   CtrlAt(IDC_FLEXIBLE, ECtrl::Radio, "柔性支撑", 5, 0, 1, true)),
                       Ctrl(CtrlAt(IDC_RIGID, ECtrl::Radio, "刚性支撑", 5, 1)),
                       PanelLoad(m_Panel, &CCBraceElement::m_WindLoad,
                                 EditCtrl(IDC_COLBRACE_WIND, "风荷载标准值(kN)", 6)),
                       Ctrl(CtrlAt(IDC_WIND_BUTTON, ECtrl::Button, "...", 6, 2)),
                       Ctrl(CtrlAt(IDC_PANEL_TERRAIN, ECtrl::Label, "", 6, 3)),
                       PanelLoad(m_Panel, &CCBraceElement::m_CraneLoad, EditCtrl(IDC_CRANE, "吊车荷载标准值(kN)", 7)),
                       Ctrl(CtrlAt(IDC_CRANE_BUTTON, ECtrl::Button, "...", 7, 2)),
                       PanelLoad(m_Panel, &CCBraceElement::m_SegMass, EditCtrl(IDC_MASS, "分担质量值(kN)", 8))},
                      {GroupTitle(0, "几何参数", 2), GroupTitle(0, "支撑计算属性参数", 5),
                       GroupTitle(0, "顶部荷载参数", 6)});
                  f.push_back(Ctrl(GroupTitle(0, "节段几何模型简图", kPanelDrawingRow - 1, 4, 1)));
                  return f;
              }(),
              {}),
          OkCancelButtons(12), parent)
{
}

void CDlgColBraceElement::Load(const CCBraceElement& panel, bool fresh)
{
    m_Panel = panel;
    // Parameters the form does not use are 0.
    const int32_t form = m_Panel.m_nSegType;
    const uint32_t used = PanelForm(form).params;
    if (form > 1) {
        if (!(used & 1))
            m_Panel.m_D1 = 0.0;
        if (!(used & 2))
            m_Panel.m_D2 = 0.0;
        if (!(used & 4))
            m_Panel.m_D3 = 0.0;
    }
    // A stored wind load may stand on a terrain the engineer chose through
    // the height dialog, or on a μz of his own: it stays as it is.
    if (fresh)
        RecomputeWind();
}

void CDlgColBraceElement::PrepareWind(CDlgColBraceWind& wind, const CCBraceElement& panel) const
{
    wind.m_fW0 = m_W0.toD() * 1000.0;
    wind.m_fNiuS = m_MuS.toD();
    wind.m_fBetZ = m_BetaZ.toD();
    wind.m_fAdjust = m_Adjust.toD();
    wind.m_fWidth = m_fWindWidth;
    wind.m_fNiuZ = 1.0;
    // The panel top takes the wind of half the panels above and below it.
    const double height = panel.m_SegHeight.toD();
    wind.m_fTop = (panel.m_SegBottom.toD() + height) / 1000.0;
    wind.m_fHeight = (m_fAboveHeight + height) / 2.0 / 1000.0;
}

double CDlgColBraceElement::PanelMuZ(const CCBraceElement& panel, int32_t& terrain) const
{
    CDlgColBraceWind wind(nullptr);
    PrepareWind(wind, panel);
    return ColBraceLoadMuZ(panel.m_WindLoad.toD() * 0.001, Wind(), wind.m_fHeight, static_cast<float>(wind.m_fTop),
                           terrain);
}

SColBraceWind CDlgColBraceElement::Wind() const
{
    SColBraceWind wind;
    wind.w0 = m_W0.toD() * 1000.0;
    wind.muS = m_MuS.toD();
    wind.betaZ = m_BetaZ.toD();
    wind.adjust = m_Adjust.toD();
    wind.width = m_fWindWidth;
    return wind;
}

CString CDlgColBraceElement::MuZShown() const
{
    int32_t terrain = 1;
    const double muZ = PanelMuZ(m_Panel, terrain);
    return CString::Formatted("μz=%.3f（地面粗糙度：", muZ) + ColBraceTerrainText(terrain) + "）";
}

void CDlgColBraceElement::ShowPanel()
{
    Table().ShowValues(this);
    CWndData(this).SetString(IDC_PANEL_TERRAIN, MuZShown());
}

void CDlgColBraceElement::RecomputeWind(const CCBraceElement* was)
{
    int32_t terrain = m_nNewTerrain;
    const double muZ = was ? PanelMuZ(*was, terrain) : 0.0;
    CDlgColBraceWind wind(nullptr);
    PrepareWind(wind, m_Panel);
    wind.m_fNiuZ = terrain >= 0 ? ColBraceHeightCoef(static_cast<float>(wind.m_fTop), terrain) : muZ;
    m_Panel.m_WindLoad = static_cast<double>(wind.CalcWindLoad()) * 1000.0;
    if (IsCreated())
        ShowPanel();
}

void CDlgColBraceElement::EnableForForm()
{
    const SPanelForm& form = PanelForm(m_Panel.m_nSegType);
    CWndData data(this);
    data.SetEnable(IDC_D1, (form.params & 1) ? 1 : 0);
    data.SetEnable(IDC_D2, (form.params & 2) ? 1 : 0);
    data.SetEnable(IDC_D3, (form.params & 4) ? 1 : 0);
    data.SetEnable(IDC_FLEXIBLE, form.braceEnabled ? 1 : 0);
    data.SetEnable(IDC_RIGID, form.braceEnabled ? 1 : 0);
}

bool CDlgColBraceElement::OnInitDialog()
{
    CModalDialog::OnInitDialog();
    m_pSketch = CreateSketch(this, IDC_COLBRACE_SKETCH, QRect());
    m_pSketch->setMinimumSize(230, 260);
    m_pPreview = new CViewPreview;
    m_pPreview->Create(QRect(), this, IDC_PANEL_PREVIEW);
    m_pPreview->setMinimumSize(265, 370);
    if (auto* grid = dynamic_cast<QGridLayout*>(layout())) {
        grid->addWidget(m_pSketch, 0, 4, kPanelDrawingRow - 1, 1);
        grid->addWidget(m_pPreview, kPanelDrawingRow, 4, 6, 1);
    }
    EnableForForm();
    if (QWidget* w = GetDlgItem(IDC_FORM))
        if (auto* combo = dynamic_cast<QComboBox*>(w))
            QObject::connect(combo, &QComboBox::activated, this, [this] { FormChosen(); });
    for (int32_t id : {IDC_COLBRACE_HEIGHT, IDC_D1, IDC_D2, IDC_D3})
        if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(id)))
            QObject::connect(edit, &QLineEdit::textEdited, this, [this, id] { ParamEdited(id); });
    for (int32_t id : {IDC_FLEXIBLE, IDC_RIGID})
        if (auto* button = dynamic_cast<QAbstractButton*>(GetDlgItem(id)))
            QObject::connect(button, &QAbstractButton::clicked, this, [this, id] { ParamEdited(id); });
    m_Panel.Generate();
    CWndData(this).SetString(IDC_PANEL_TERRAIN, MuZShown());
    Redraw();
    return true;
}

int32_t CDlgColBraceElement::ShownSketch() const
{
    return ::ShownSketch(this, IDC_COLBRACE_SKETCH);
}

void CDlgColBraceElement::Redraw()
{
    if (m_pPreview)
        if (CPtr<CGraph> graph = m_Panel.GetGraph(false, 0))
            m_pPreview->SetGraph(graph);
    // A form outside the table keeps the last sketch.
    const int32_t form = m_Panel.m_nSegType;
    if (form >= 0 && form < kPanelForms)
        ShowSketch(m_pSketch, PanelForm(form).sketch);
}

void CDlgColBraceElement::FormChosen()
{
    const int32_t before = m_Panel.m_nSegType;
    if (!Table().ReadControls(this) || m_Panel.m_nSegType == before)
        return;
    ChoosePanelForm(m_Panel, m_Panel.m_nSegType);
    ShowPanel();
    EnableForForm();
    m_Panel.Generate();
    Redraw();
}

void CDlgColBraceElement::ParamEdited(int32_t id)
{
    CCBraceElement before = m_Panel;
    if (!FullCheck())
        return;
    // The wind load as it stands now (perhaps typed) on the old height.
    before.m_WindLoad = m_Panel.m_WindLoad;
    const bool changed = id == IDC_COLBRACE_HEIGHT ? m_Panel.m_SegHeight.toD() != before.m_SegHeight.toD()
                         : id == IDC_D1            ? m_Panel.m_D1.toD() != before.m_D1.toD()
                         : id == IDC_D2            ? m_Panel.m_D2.toD() != before.m_D2.toD()
                         : id == IDC_D3            ? m_Panel.m_D3.toD() != before.m_D3.toD()
                                                   : m_Panel.m_bSegRigid != before.m_bSegRigid;
    if (!changed)
        return;
    m_Panel.Generate();
    if (id == IDC_COLBRACE_HEIGHT)
        RecomputeWind(&before);
    Redraw();
}

bool CDlgColBraceElement::FullCheck()
{
    const CReal before[3] = {m_Panel.m_D1, m_Panel.m_D2, m_Panel.m_D3};
    const CReal beforeHeight = m_Panel.m_SegHeight;
    if (!Table().ReadControls(this))
        return false;
    const char* message = nullptr;
    int32_t focus = 0;
    uint32_t restore = 0;
    if (!CheckPanelForm(m_Panel, message, focus, restore))
        return true;
    if (focus == 0)
        m_Panel.m_SegHeight = beforeHeight;
    CReal* params[3] = {&m_Panel.m_D1, &m_Panel.m_D2, &m_Panel.m_D3};
    for (size_t k = 0; k < 3; ++k)
        if (restore & (1u << k))
            *params[k] = before[k];
    ShowPanel();
    QdMessageBox(message, MB_OK);
    CInputRules::FocusControl(this, focus == 0   ? IDC_COLBRACE_HEIGHT
                                    : focus == 1 ? IDC_D1
                                    : focus == 2 ? IDC_D2
                                                 : IDC_D3);
    return false;
}

void CDlgColBraceElement::OnCommand(int32_t id)
{
    if (id == IDC_WIND_BUTTON) {
        FullCheck();
        CDlgColBraceWind wind(this);
        PrepareWind(wind, m_Panel);
        // The dialog opens on the μz the panel's load stands on.
        wind.m_fNiuZ = PanelMuZ(m_Panel, wind.m_nRoughness);
        if (wind.DoModal() != IDOK)
            return;
        m_Panel.m_WindLoad = static_cast<double>(wind.m_fResult) * 1000.0;
        m_W0 = static_cast<double>(wind.m_fW0) * 0.001;
        m_MuS = wind.m_fNiuS;
        m_BetaZ = wind.m_fBetZ;
        m_Adjust = wind.m_fAdjust;
        m_fWindWidth = wind.m_fWidth;
        m_nSiteTerrain = wind.m_nRoughness;
        ShowPanel();
    } else if (id == IDC_CRANE_BUTTON) {
        FullCheck();
        CDlgColBraceCrane crane(this);
        if (crane.DoModal() != IDOK)
            return;
        m_Panel.m_CraneLoad = static_cast<double>(crane.m_fResult) * 1000.0;
        ShowPanel();
    }
}

void CDlgColBraceElement::OnOK()
{
    if (!FullCheck())
        return;
    EndDialog(IDOK);
}

// ---------------------------------------------------------------- model page

CPgColBraceFigure::CPgColBraceFigure(CSH_ColBrace& sheet)
    : CPgDesign(
          "模型参数",
          WithGroupTitleRows(
              {
                  MarkingFloat([this]() -> float& { return m_Sheet.GetDesign().m_fBraceNum; },
                               [this] { m_Sheet.MarkChanged(); }, EditCtrl(IDC_BRACENUM, "同一柱列纵向支撑个数", 0)),
                  // The spacing is every panel's width too: it goes in
                  // through the design's SetWidth.
                  RealField([this] { return m_Sheet.GetDesign().m_Bay.toD() * 0.001; },
                            [this](double m) {
                                CCBraceDesign& d = m_Sheet.GetDesign();
                                if (CReal(m * 1000.0) == d.m_Bay)
                                    return;
                                d.SetWidth(static_cast<float>(m * 1000.0));
                                m_Sheet.MarkChanged();
                                m_Sheet.MarkRegenerate();
                            },
                            EditCtrl(IDC_COLBRACE_SPACING, "柱距", 1, 0, "m")),
                  RealField(EditCtrl(IDC_BOTTOM, "底部标高", 2, 0, "m"),
                            Member(&CBraceDesign::m_Height, unit::Metre, MARK_CHANGED | MARK_REGENERATE)),
                  HiddenField(KEY_WINDWIDTH,
                              Member(&CCBraceDesign::m_WindWidth, unit::Metre, MARK_CHANGED | MARK_REGENERATE)),
                  CheckField(CtrlAt(IDC_SEISM, ECtrl::Check, "考虑抗震设计", 3, 0),
                             Member(&CBraceDesign::m_bSeism, MARK_CHANGED)),
                  Ctrl(CtrlAt(IDC_SEISMDATA, ECtrl::Button, "地震信息...", 3, 1)),
                  Ctrl(CtrlAt(IDC_HINT, ECtrl::Label, "提示：显示荷载为组合后最大设计值", 4, 0, 3)),
                  // The panels below, their commands under them.
                  Ctrl(CtrlAt(IDC_PANELS, ECtrl::Grid, "", kPanelGridRow, 0, 3)),
              },
              {GroupTitle(24028, "几何参数(单位kN,m)", 1)}),
          {},
          CCBraceDesign::Rules().ForFields({{CBraceDesign::IN_BAY, IDC_COLBRACE_SPACING},
                                            {CBraceDesign::IN_BOTTOM, IDC_BOTTOM},
                                            {CBraceDesign::IN_BRACENUM, IDC_BRACENUM}})),
      m_Sheet(sheet)
{
}

bool CPgColBraceFigure::OnInitDialog()
{
    CPgDesign::OnInitDialog();
    KeepFieldsLeftOf(460);
    ShowSketch(CreateSketch(this, IDC_BUILDING, QRect()), 24001);
    m_pPreview = new CViewPreview;
    m_pPreview->Create(QRect(), this, IDC_COLBRACE_PREVIEW);
    m_pGrid = dynamic_cast<CGridCtrl*>(GetDlgItem(IDC_PANELS));
    if (!m_pGrid)
        return false;
    // The panel list takes the page's spare height.
    GrowRow(kPanelGridRow + 1);
    m_pGrid->SetListStyle();
    QObject::connect(m_pGrid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { PanelCommand(ID_EDIT); });
    m_pPanelButton = new CMenuButton;
    m_pPanelButton->Create("支撑节段操作", QRect(), this, IDC_PANELMENU);
    if (QGridLayout* grid = FieldGrid(this))
        grid->addWidget(m_pPanelButton, kPanelGridRow + 2, 1, 1, 2);
    m_pPanelButton->SetMenu({{ID_ADD, "添加...", {}},
                             {ID_EDIT, "编辑...", {}},
                             {ID_DELETE, "删除", {}},
                             SMenuEntry::Separator(),
                             {ID_CANCEL, "取消操作", {}}});
    OnControl(IDC_COLBRACE_SPACING, [this] { SpacingEdited(); });
    OnControl(IDC_BOTTOM, [this] { BottomEdited(); });
    OnControl(IDC_BRACENUM, [this] { CountEdited(); });
    OnControl(IDC_SEISM, [this] {
        ReadControls();
        CWndData(this).SetEnable(IDC_SEISMDATA, IntValue(IDC_SEISM) ? 1 : 0);
        m_Sheet.UpdateDesign();
        Redraw();
    });
    CWndData(this).SetEnable(IDC_SEISMDATA, IntValue(IDC_SEISM) ? 1 : 0);
    FillGrid();
    return true;
}

void CPgColBraceFigure::resizeEvent(QResizeEvent* event)
{
    CPgDesign::resizeEvent(event);
    if (!m_pGrid)
        return;
    // The building's sketch above the model's drawing.
    if (QWidget* building = GetDlgItem(IDC_BUILDING))
        building->setGeometry(470, 10, 450, 200);
    m_pPreview->setGeometry(470, 220, std::max(width() - 480, 100), std::max(height() - 258, 100));
    FillGrid();
}

void CPgColBraceFigure::OnCommand(int32_t id)
{
    if (id == IDC_PANELMENU && m_pPanelButton)
        PanelCommand(m_pPanelButton->GetResult());
    else if (id == IDC_SEISMDATA)
        EditSeism();
}

void CPgColBraceFigure::SpacingEdited()
{
    const CReal before = m_Sheet.GetDesign().m_Bay;
    if (!TakeInput().empty() || m_Sheet.GetDesign().m_Bay == before)
        return;
    m_Sheet.Regenerate();
    Redraw();
}

void CPgColBraceFigure::BottomEdited()
{
    CCBraceDesign& d = m_Sheet.GetDesign();
    const CReal old = d.m_Height;
    if (!TakeInput().empty() || CReal(Value(IDC_BOTTOM) * 1000.0) == old)
        return;
    m_Sheet.UpdateDesign();
    const CReal shift = d.m_Height - old;
    const std::vector<CCBraceElement> was = d.m_Segments;
    std::vector<int32_t> from;
    for (CCBraceElement& panel : d.m_Segments) {
        panel.m_SegBottom = panel.m_SegBottom + shift;
        from.push_back(static_cast<int32_t>(from.size()));
    }
    // Each top's μz at its new height.
    ShareWind(was, from, DesignWind(), -1);
    m_Sheet.MarkRegenerate();
    m_Sheet.Regenerate();
    Redraw();
}

void CPgColBraceFigure::CountEdited()
{
    const float before = m_Sheet.GetDesign().m_fBraceNum;
    if (!TakeInput().empty() || CReal(m_Sheet.GetDesign().m_fBraceNum) == CReal(before))
        return;
    m_Sheet.UpdateDesign();
    Redraw();
}

void CPgColBraceFigure::EditSeism()
{
    CCBraceDesign& d = m_Sheet.GetDesign();
    CDlgLoadSeism dlg(this);
    dlg.m_nIntensity = d.m_nIntensity;
    dlg.m_nSiteClass = d.m_nSiteClass;
    dlg.m_nGroup = d.m_nGroup;
    dlg.m_nAccel = d.m_nAccel;
    dlg.m_fDamp = d.m_fDamp;
    dlg.m_fPeriodFactor = d.m_fPeriodFactor;
    if (dlg.DoModal() != IDOK)
        return;
    const bool changed = dlg.m_nIntensity != d.m_nIntensity || dlg.m_nSiteClass != d.m_nSiteClass ||
                         dlg.m_nGroup != d.m_nGroup || dlg.m_nAccel != d.m_nAccel ||
                         CReal(dlg.m_fDamp) != CReal(d.m_fDamp) ||
                         CReal(dlg.m_fPeriodFactor) != CReal(d.m_fPeriodFactor);
    d.m_nIntensity = dlg.m_nIntensity;
    d.m_nSiteClass = dlg.m_nSiteClass;
    d.m_nGroup = dlg.m_nGroup;
    d.m_nAccel = dlg.m_nAccel;
    d.m_fDamp = static_cast<float>(dlg.m_fDamp);
    d.m_fPeriodFactor = static_cast<float>(dlg.m_fPeriodFactor);
    // The seismic input counts only while the seismic check is on.
    if (changed && d.m_bSeism)
        m_Sheet.MarkChanged();
}

SColBraceWind CPgColBraceFigure::DesignWind()
{
    const CCBraceDesign& d = m_Sheet.GetDesign();
    SColBraceWind wind;
    wind.w0 = d.m_W0.toD() * 1000.0;
    wind.muS = d.m_MuS.toD();
    wind.betaZ = d.m_BetaZ.toD();
    wind.adjust = d.m_Adjust.toD();
    wind.width = Value(KEY_WINDWIDTH);
    return wind;
}

void CPgColBraceFigure::ShareWind(const std::vector<CCBraceElement>& was, const std::vector<int32_t>& from,
                                  const SColBraceWind& wasWind, int32_t site)
{
    ShareColBraceWind(m_Sheet.GetDesign().m_Segments, was, from, wasWind, DesignWind(), site);
}

bool CPgColBraceFigure::RunPanelDialog(CCBraceElement& panel, double aboveHeight, bool fresh, int32_t& site)
{
    CCBraceDesign& d = m_Sheet.GetDesign();
    CDlgColBraceElement dlg(this);
    dlg.m_fAboveHeight = aboveHeight;
    dlg.m_W0 = d.m_W0;
    dlg.m_MuS = d.m_MuS;
    dlg.m_BetaZ = d.m_BetaZ;
    dlg.m_Adjust = d.m_Adjust;
    dlg.m_fWindWidth = Value(KEY_WINDWIDTH);
    dlg.m_nNewTerrain = ColBraceStackTerrain(d.m_Segments, DesignWind());
    dlg.Load(panel, fresh);
    if (dlg.DoModal() != IDOK)
        return false;
    panel = dlg.m_Panel;
    d.m_W0 = dlg.m_W0;
    d.m_MuS = dlg.m_MuS;
    d.m_BetaZ = dlg.m_BetaZ;
    d.m_Adjust = dlg.m_Adjust;
    SetValue(KEY_WINDWIDTH, dlg.m_fWindWidth);
    site = dlg.m_nSiteTerrain;
    m_Sheet.MarkChanged();
    return true;
}

void CPgColBraceFigure::Restack(size_t from)
{
    std::vector<CCBraceElement>& panels = m_Sheet.GetDesign().m_Segments;
    for (size_t i = from; i < panels.size(); ++i)
        panels[i].m_SegBottom = i == 0 ? CReal(Value(IDC_BOTTOM) * 1000.0) : panels[i - 1].GetZ();
}

void CPgColBraceFigure::AfterPanels()
{
    m_Sheet.UpdateDesign();
    m_Sheet.GetDesign().Generate();
    FillGrid();
    Redraw();
}

void CPgColBraceFigure::PanelCommand(int32_t command)
{
    CCBraceDesign& d = m_Sheet.GetDesign();
    std::vector<CCBraceElement>& panels = d.m_Segments;
    std::vector<int32_t> rows;
    if (m_pGrid)
        m_pGrid->GetSel(rows);
    const int32_t row = rows.empty() ? 0 : rows.front();
    const bool selected = row >= 1 && static_cast<size_t>(row) <= panels.size();
    // Every panel's load goes on with the one wind and its place in the
    // stack: the panel the dialog loaded keeps its own.
    const std::vector<CCBraceElement> was = panels;
    const SColBraceWind wasWind = DesignWind();
    std::vector<int32_t> from;
    for (size_t i = 0; i < panels.size(); ++i)
        from.push_back(static_cast<int32_t>(i));
    int32_t site = -1;
    if (command == ID_ADD) {
        CCBraceElement panel;
        panel.m_SegWidth = d.m_Bay;
        panel.m_SegBottom = panels.empty() ? CReal(Value(IDC_BOTTOM) * 1000.0) : panels.back().GetZ();
        if (!RunPanelDialog(panel, 0.0, true, site))
            return;
        panels.push_back(panel);
        from.push_back(-1);
        ShareWind(was, from, wasWind, site);
        AfterPanels();
    } else if (command == ID_EDIT) {
        if (!selected) {
            QdMessageBox("请选中要编辑的项！", MB_OK);
            return;
        }
        const auto i = static_cast<size_t>(row - 1);
        CCBraceElement panel = panels[i];
        panel.m_SegWidth = d.m_Bay;
        const double above = i + 1 < panels.size() ? (panels[i + 1].m_SegHeight.toD()) : 0.0;
        if (!RunPanelDialog(panel, above, false, site))
            return;
        panels[i] = panel;
        Restack(i + 1);
        from[i] = -1;
        ShareWind(was, from, wasWind, site);
        AfterPanels();
    } else if (command == ID_DELETE) {
        if (panels.size() == 1) {
            QdMessageBox("必须存在1个节段,可以通过编辑来修改！", MB_OK);
            return;
        }
        if (!selected) {
            QdMessageBox("请选中要删除的项！", MB_OK);
            return;
        }
        panels.erase(panels.begin() + (row - 1));
        from.erase(from.begin() + (row - 1));
        m_Sheet.MarkChanged();
        Restack(0);
        ShareWind(was, from, wasWind, site);
        AfterPanels();
    }
}

void CPgColBraceFigure::FillGrid()
{
    if (!m_pGrid)
        return;
    const std::vector<CCBraceElement>& panels = m_Sheet.GetDesign().m_Segments;
    const auto n = static_cast<int32_t>(panels.size());
    m_pGrid->SetRowCol(1, 0, n + 1, 7);
    const char* heads[] = {"节号", "高度", "形式", "类型", "风载", "吊载", "质量"};
    for (int32_t c = 0; c < 7; ++c) {
        m_pGrid->SetItemText(0, c, heads[c]);
        m_pGrid->SetColumnWidth(c, c ? 150 : 100);
    }
    for (int32_t r = 1; r <= n; ++r) {
        const CCBraceElement& p = panels[static_cast<size_t>(r - 1)];
        m_pGrid->SetItemText(r, 0, CString::Formatted("%d", r));
        m_pGrid->SetItemText(r, 1, CString::Formatted("%.3f", p.m_SegHeight.toD() / 1000.0));
        m_pGrid->SetItemText(r, 2, p.GetTypeDesc());
        m_pGrid->SetItemText(r, 3, p.m_bSegRigid ? "刚性" : "柔性");
        m_pGrid->SetItemText(r, 4, CString::Formatted("%.2f", p.m_WindLoad.toD() / 1000.0));
        m_pGrid->SetItemText(r, 5, CString::Formatted("%.2f", p.m_CraneLoad.toD() / 1000.0));
        m_pGrid->SetItemText(r, 6, CString::Formatted("%.2f", p.m_SegMass.toD() / 1000.0));
    }
    m_pGrid->ExpandColumnsToFit();
}

void CPgColBraceFigure::Redraw()
{
    m_Sheet.Draw(m_pPreview, 0);
}

bool CPgColBraceFigure::OnSetActive()
{
    if (!IsSheetReady())
        return true;
    m_Sheet.GetDesign().SetSelect(false);
    CWndData(this).SetEnable(IDC_SEISMDATA, IntValue(IDC_SEISM) ? 1 : 0);
    Redraw();
    return true;
}

bool CPgColBraceFigure::OnKillActive()
{
    if (!CPgDesign::OnKillActive())
        return false;
    m_Sheet.Regenerate();
    return true;
}

// ---------------------------------------------------------------- sheet

const SBraceStyle CSH_ColBrace::kStyle{
    {"左柱", "右柱", "系杆", "腹杆"},
    {{32812, "全选", -1},
     {32811, "全选斜腹杆", 3},
     {32810, "全选系杆", 2},
     {32809, "全选左柱", 0},
     {32813, "全选右柱", 1}},
    100,
    150,
    false,
    6,
};

CSH_ColBrace::CSH_ColBrace(const CString& title, QWidget* parent)
    : CBraceSheetT(title, 222, parent), m_Figure(*this), m_Sec(*this, kStyle), m_Result(*this, kStyle)
{
    AddInputPage(&m_Figure);
    AddInputPage(&m_Sec);
    AddOtherPage(&m_Result);
    AddOtherPage(&m_Output);
    m_Output.SetKind(2);
}
