// The floor truss's geometry, load and result pages: the slab's concrete,
// the panel layout generated from the geometry, the member sections, and
// the node loads of both stages.
#include "FloorTrussPages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "ChordSecDlgs.h"
#include "ConcretePick.h"
#include "DlgForTool.h"
#include "LibData.h"
#include "Mats.h"
#include "Tools.h"
#include "WndBase.h"
#include "GridCtrl.h"
#include "MessageSink.h"
#include "SecCom.h"
#include "SecData.h"
#include "SectionPane.h"
#include "ToolRegister.h"
#include "WndData.h"

namespace {

enum : int32_t {
    // geometry
    IDC_FLOORTRUSS_HEIGHT = 24051,
    IDC_DELTA = 24052,
    IDC_FLOORTRUSS_SPAN = 24053,
    IDC_NOVERT = 24058,
    IDC_ENDVERT = 24020,
    IDC_VERT45 = 24021,
    IDC_VERT60 = 24022,
    IDC_BRACE = 24063,
    IDC_SLAB = 24071,
    IDC_LEFT = 24067,
    IDC_RIGHT = 24069,
    IDC_REGENERATE = 24075,
    IDC_CONCRETE = 24065,
    // loads
    IDC_WIDTH = 24057,
    IDC_DEAD = 24053,
    IDC_LIVE = 24054,
    IDC_HANG = 24055,
    IDC_CONSDEAD = 24060,
    IDC_CONSLIVE = 24056,
    IDC_FLOORTRUSS_SELFWEIGHT = 23170,
    IDC_KIND_DEAD = 24061,
    IDC_KIND_LIVE = 24062,
    IDC_KIND_HANG = 24067,
    IDC_KIND_CONSDEAD = 24065,
    IDC_KIND_CONSLIVE = 24064,
    IDC_KIND_POINT = 24066,
    // derived values of the geometry check
    KEY_SPAN_OVER_H = -10,
    KEY_HALF_H_OVER_DELTA = -11,
};

constexpr uint32_t kModel = MARK_CHANGED | MARK_REGENERATE;
constexpr int32_t kGeneralSection = 42;
constexpr int32_t kOtherConcrete = -99; // the list's "其它..."

const CInputRules& GeometryRules()
{
    using D = CFTrussDesign;
    static const CInputRules rules(
        D::Rules().ForFields({{D::IN_HEIGHT, IDC_FLOORTRUSS_HEIGHT},
                              {D::IN_SPAN, IDC_FLOORTRUSS_SPAN},
                              {D::IN_SPAN_OVER_H, KEY_SPAN_OVER_H, 1.0, IDC_FLOORTRUSS_SPAN},
                              {D::IN_LEFT, IDC_LEFT},
                              {D::IN_RIGHT, IDC_RIGHT},
                              {D::IN_SLAB, IDC_SLAB},
                              {D::IN_HALF_H_OVER_DELTA, KEY_HALF_H_OVER_DELTA, 1.0, IDC_DELTA}}));
    return rules;
}

CPtr<CSecBase>& GroupSection(CFTrussDesign& d, int32_t row)
{
    return row == 1 ? d.m_pTopSec : row == 2 ? d.m_pBottomSec : d.m_pWebSec;
}

} // namespace

// ---------------------------------------------------------------- geometry

CPgFloorTrussFigure::CPgFloorTrussFigure(CSH_FloorTruss& sheet)
    : CPgTrussFigure(
          sheet,
          // The truss, its slab (the composite top chord) and its verticals
          // in their groups.
          WithGroupTitleRows(
              {
                  RealField(&m_fSpan, EditCtrl(IDC_FLOORTRUSS_SPAN, "桁架跨度L(mm)", 0)),
                  RealField(EditCtrl(IDC_FLOORTRUSS_HEIGHT, "桁架高度H(mm)", 1),
                            Member(&CTrussDesign::m_Height, unit::Same, kModel)),
                  RealField(EditCtrl(IDC_DELTA, "端直偏移Delta(mm)", 2),
                            Member(&CFTrussDesign::m_Delta, unit::Same, MARK_REGENERATE)),
                  RealField(EditCtrl(IDC_BRACE, "施工阶段平面外支撑间距(mm)", 3), Member(&CTrussDesign::m_TopBraceLen)),
                  RealField(EditCtrl(IDC_SLAB, "楼板厚度hf(mm)", 4),
                            Member(&CFTrussDesign::m_SlabThick, unit::Same, MARK_REGENERATE)),
                  RealField(EditCtrl(IDC_LEFT, "左侧S1(mm)", 5),
                            Member(&CFTrussDesign::m_LeftGap, unit::Same, MARK_REGENERATE)),
                  RealField(EditCtrl(IDC_RIGHT, "右侧S2(mm)", 6),
                            Member(&CFTrussDesign::m_RightGap, unit::Same, MARK_REGENERATE)),
                  ChoiceField(CtrlAt(IDC_NOVERT, ECtrl::Radio, "无直腹杆", 8, 0, 1, true),
                              Member(&CTrussDesign::m_VertWebType, kModel)),
                  Ctrl(CtrlAt(IDC_ENDVERT, ECtrl::Radio, "端部上弦直腹杆", 8, 1)),
                  Ctrl(CtrlAt(IDC_VERT45, ECtrl::Radio, "全部上弦直腹杆45度", 9, 0)),
                  Ctrl(CtrlAt(IDC_VERT60, ECtrl::Radio, "全部上弦直腹杆60度", 9, 1)),
                  Ctrl(ListCtrl(IDC_CONCRETE, "楼板材料", "", 7)),
                  Ctrl(CtrlAt(IDC_REGENERATE, ECtrl::Button, "重新生产模型", 10, 0, 1, true)),
              },
              {GroupTitle(24028, "几何参数", 0), GroupTitle(24031, "组合截面参数", 4),
               GroupTitle(24030, "直腹杆布置", 8)}),
          3),
      m_Sheet(sheet)
{
}

bool CPgFloorTrussFigure::OnInitDialog()
{
    CPgTrussFigure::OnInitDialog();
    for (int32_t id : {IDC_NOVERT, IDC_ENDVERT, IDC_VERT45, IDC_VERT60})
        OnControl(id, [this] { GenerateLayout(); });
    OnControl(IDC_CONCRETE, [this] { ConcreteChosen(CWndData(this).GetCurSel(IDC_CONCRETE)); });
    FillConcreteList();
    return true;
}

bool CPgFloorTrussFigure::OnSetActive()
{
    const bool shown = CPgTrussFigure::OnSetActive();
    FillConcreteList();
    return shown;
}

void CPgFloorTrussFigure::FillConcreteList()
{
    QComboBox* list = CWndData(this).GetComboBox(IDC_CONCRETE);
    if (!list)
        return;
    list->clear();
    if (const CMats* mats = GetLibData<CMats>(QD_TOOL_MATS))
        for (auto it = mats->GetBeginMatConcrete(); it != mats->GetEndMatConcrete(); ++it)
            list->addItem(ToQString((*it)->GetName()), QVariant(static_cast<int32_t>((*it)->GetID() & 0xffffffff)));
    list->addItem(QString::fromUtf8("其它..."), QVariant(kOtherConcrete));
    int32_t shown = -1;
    const CPtr<CMatConcrete>& held = m_Sheet.GetDesign().GetMat();
    const int64_t id = held ? held->GetID() : -1;
    if (id >= 0 && (id >> 32) == 0)
        shown = list->findData(QVariant(static_cast<int32_t>(id)));
    list->setCurrentIndex(shown);
}

void CPgFloorTrussFigure::ConcreteChosen(int32_t index)
{
    QComboBox* list = CWndData(this).GetComboBox(IDC_CONCRETE);
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    if (!list || !mats || index < 0)
        return;
    if (list->itemData(index).toInt() != kOtherConcrete) {
        const CPtr<CMatConcrete> chosen = mats->GetMatConcrete(list->itemData(index).toInt());
        if (chosen)
            TakeConcrete(CPtr<CMatConcrete>(new CMatConcrete(*chosen)));
        return;
    }
    // The material tool picks one; the list then shows the held concrete
    // again, the new one when the tool said OK.
    const CPtr<CMatConcrete> picked = PickOtherConcrete(this, m_Sheet.GetDesign().GetMat());
    if (picked && picked.Get() != m_Sheet.GetDesign().GetMat().Get())
        TakeConcrete(picked);
    FillConcreteList();
}

void CPgFloorTrussFigure::TakeConcrete(const CPtr<CMatConcrete>& concrete)
{
    // The slab's concrete changes the composite top chord: a new model.
    m_Sheet.GetDesign().SetMat(concrete);
    m_Sheet.MarkRegenerate();
}

void CPgFloorTrussFigure::OnCommand(int32_t id)
{
    if (id == IDC_REGENERATE)
        GenerateLayout();
}

bool CPgFloorTrussFigure::CheckInput()
{
    if (!GetDlgItem(IDC_FLOORTRUSS_HEIGHT))
        return true;
    const CFTrussDesign& d = m_Sheet.GetDesign();
    return TakeGeometry(GeometryRules(), [this, &d](int32_t id, double& v) {
        switch (id) {
        case KEY_SPAN_OVER_H: v = double(m_fSpan) - d.m_Height.toD(); return true;
        case KEY_HALF_H_OVER_DELTA: v = d.m_Height.toD() / 2.0 - d.m_Delta.toD(); return true;
        default: return false;
        }
    });
}

void CPgFloorTrussFigure::GenerateLayout()
{
    if (m_Accepted.empty())
        KeepGeometry();
    const std::vector<double> accepted = m_Accepted;
    if (!CheckInput())
        return;
    CFTrussDesign& d = m_Sheet.GetDesign();
    STrussPanels panels = PanelsOf(d);
    if (!FloorTrussPanels(m_fSpan, d.m_Height.toD(), d.m_VertWebType, panels)) {
        // A geometry the layout cannot build is refused as a whole: the
        // design keeps the one accepted before.
        m_Accepted = accepted;
        RestoreGeometry();
        QdMessageBox("请减小桁架高度！", MB_OK);
        CInputRules::FocusControl(this, IDC_FLOORTRUSS_HEIGHT);
        return;
    }
    m_Sheet.PanelsToDesign(panels);
    m_Sheet.MarkChanged();
    m_Sheet.Regenerate();
    Redraw();
    m_fSpan = m_Sheet.GetDesign().GetSpan().toD();
    ShowField(IDC_FLOORTRUSS_SPAN);
    FillGrid();
}

void CPgFloorTrussFigure::FillGrid()
{
    CFTrussDesign& d = m_Sheet.GetDesign();
    FillMemberGrid(m_pGrid,
                   {{"上弦杆", d.m_pTopSec.Get()}, {"下弦杆", d.m_pBottomSec.Get()}, {"腹杆", d.m_pWebSec.Get()}});
}

int32_t CPgFloorTrussFigure::LayoutSketch() const
{
    // No verticals, end verticals, all verticals (at 45 or 60 degrees).
    static const int32_t sketches[] = {24002, 24011, 24012, 24012};
    constexpr int32_t n = static_cast<int32_t>(sizeof sketches / sizeof sketches[0]);
    const int32_t layout = m_Sheet.GetDesign().m_VertWebType;
    return sketches[layout >= 0 && layout < n ? layout : 0];
}

void CPgFloorTrussFigure::Highlight(int32_t row)
{
    if (row < 1 || row > 3)
        return;
    for (CTrussLine& l : m_Sheet.GetDesign().m_Lines)
        l.m_Select = row == 1 ? l.m_Type == TRUSS_BAR_TOP : row == 2 ? l.m_Type == TRUSS_BAR_BOTTOM : l.m_Type >= 2;
}

void CPgFloorTrussFigure::EditSection(int32_t row)
{
    if (row < 1 || row > 3)
        return;
    const CPtr<CSecBase>& slot = GroupSection(m_Sheet.GetDesign(), row);
    if (!slot)
        return;
    CPtr<CSecBase> copy = slot->CloneShared();
    bool taken = false;
    if (CToolRegister::Inst().GetType(copy->GetType()) == kGeneralSection) {
        CDlgPlankoraSec dlg;
        dlg.m_pSec = copy.Get();
        taken = dlg.DoModal() == IDOK;
    } else {
        taken = EditSectionInTool(this, *copy);
    }
    if (taken)
        ApplySection(row, *copy);
}

bool CPgFloorTrussFigure::ApplySection(int32_t row, const CSecBase& sec)
{
    CFTrussDesign& d = m_Sheet.GetDesign();
    if (row == 2) {
        // The bottom chord is two angles: the checks and the designation
        // need its angle, no higher than the connections allow.
        const auto* com = dynamic_cast<const CSecCom*>(&sec);
        const CPtr<CSecBase>* angle = com ? &com->GetSec(CString("Sec.Base.L")) : nullptr;
        if (!angle || !*angle) {
            QdMessageBox("下弦杆必须是含角钢的组合截面！", MB_OK);
            return false;
        }
        if ((*angle)->Get(SEC_H) > CReal(110.0)) {
            QdMessageBox("角钢高度不能大于110mm！", MB_OK);
            return false;
        }
    }
    GroupSection(d, row) = sec.CloneShared();
    if (row == 3) {
        // The two angles of the bottom chord sit one web bar apart.
        auto* bottom = dynamic_cast<CSecCom*>(d.m_pBottomSec.Get());
        const CReal diameter = sec.Get(SEC_D);
        if (bottom && bottom->GetCom(3) != diameter) {
            CSecData spacing;
            spacing[3] = diameter.toD();
            bottom->SetComData(spacing);
        }
    }
    m_Sheet.MarkChanged();
    m_Sheet.AssignSections();
    FillGrid();
    return true;
}

// ---------------------------------------------------------------- loads

CPgFloorTrussLoad::CPgFloorTrussLoad(CSH_FloorTruss& sheet)
    : CPgTrussLoad(sheet,
                   // The load kind the drawing shows above the loads the design
                   // guides to the members, each under its group's title.
                   WithGroupTitleRows(
                       {
                           // The loaded width is the slab's (the mean of its two
                           // spacings): shown, never taken.
                           RealField([&sheet] { return static_cast<double>(sheet.GetDesign().GetGap()); },
                                     [](double) {}, EditCtrl(IDC_WIDTH, "承载宽度(mm)", 2)),
                           RealField(EditCtrl(IDC_DEAD, "恒载(kN/m2)", 3),
                                     Member(&CFTrussDesign::m_Dead, unit::AreaLoad, kModel)),
                           RealField(EditCtrl(IDC_LIVE, "活载(kN/m2)", 4),
                                     Member(&CFTrussDesign::m_Live, unit::AreaLoad, kModel)),
                           RealField(EditCtrl(IDC_HANG, "吊挂荷载(kN/m2)", 5),
                                     Member(&CFTrussDesign::m_Hang, unit::AreaLoad, kModel)),
                           RealField(EditCtrl(IDC_CONSDEAD, "施工恒(kN/m2)", 6),
                                     Member(&CFTrussDesign::m_ConsDead, unit::AreaLoad, kModel)),
                           RealField(EditCtrl(IDC_CONSLIVE, "施工活(kN/m2)", 7),
                                     Member(&CFTrussDesign::m_ConsLive, unit::AreaLoad, kModel)),
                           CheckField(CtrlAt(IDC_FLOORTRUSS_SELFWEIGHT, ECtrl::Check, "考虑构件自重", 8, 0),
                                      Member(&CTrussDesign::m_SelfWeight, kModel)),
                           ChoiceField(&m_nLoadKind, CtrlAt(IDC_KIND_DEAD, ECtrl::Radio, "恒载", 0, 0, 1, true)),
                           Ctrl(CtrlAt(IDC_KIND_LIVE, ECtrl::Radio, "活载", 0, 1)),
                           Ctrl(CtrlAt(IDC_KIND_HANG, ECtrl::Radio, "吊挂荷载", 0, 2)),
                           Ctrl(CtrlAt(IDC_KIND_CONSDEAD, ECtrl::Radio, "施工恒", 1, 0)),
                           Ctrl(CtrlAt(IDC_KIND_CONSLIVE, ECtrl::Radio, "施工活", 1, 1)),
                           Ctrl(CtrlAt(IDC_KIND_POINT, ECtrl::Radio, "集中荷载", 1, 2)),
                       },
                       {GroupTitle(24030, "查看荷载类型", 0), GroupTitle(24029, "导荷参数", 2)})),
      m_Sheet(sheet)
{
}

bool CPgFloorTrussLoad::OnInitDialog()
{
    CPgTrussLoad::OnInitDialog();
    if (QLineEdit* width = CWndData(this).GetEdit(IDC_WIDTH))
        width->setReadOnly(true);
    for (int32_t id : {IDC_DEAD, IDC_LIVE, IDC_HANG, IDC_CONSDEAD, IDC_CONSLIVE})
        OnControl(id, [this] { ApplyLoads(); });
    for (int32_t id :
         {IDC_KIND_DEAD, IDC_KIND_LIVE, IDC_KIND_HANG, IDC_KIND_CONSDEAD, IDC_KIND_CONSLIVE, IDC_KIND_POINT})
        OnControl(id, [this] {
            if (ReadControls())
                Redraw();
        });
    return true;
}

void CPgFloorTrussLoad::ApplyLoads()
{
    CFTrussDesign& d = m_Sheet.GetDesign();
    const auto loads = [&d] { return BitsOf({&d.m_Dead, &d.m_Live, &d.m_Hang, &d.m_ConsLive, &d.m_ConsDead}); };
    const std::vector<uint64_t> before = loads();
    // The rows write their members as they read: what was read before a
    // field that is no number has reached the design too.
    ReadControls();
    if (loads() == before)
        return;
    m_Sheet.MarkChanged();
    d.GuideForce();
    Redraw();
}

bool CPgFloorTrussLoad::EditNodeLoad(int32_t row, int32_t col, const CString& text)
{
    CFTrussDesign& d = m_Sheet.GetDesign();
    if (row < 1 || row > static_cast<int32_t>(d.m_Points.size()))
        return false;
    if (col != 1) {
        QdMessageBox("只能编辑悬挂点荷载，编辑无效！", MB_OK);
        return false;
    }
    // Text that is no number is refused: reading it as 0 would remove the
    // load without a word.
    double kN = 0.0;
    if (!ParseNodeLoad(text, kN, "集中荷载"))
        return false;
    d.m_Points[static_cast<size_t>(row - 1)].m_Point = kN * 1000.0;
    m_Sheet.MarkChanged();
    m_nLoadKind = 5;
    ShowValues();
    Redraw();
    // A load of 0 shows as an empty cell once the grid has taken the text.
    QTimer::singleShot(0, this, [this] { FillNodes(); });
    return true;
}

void CPgFloorTrussLoad::FillNodes()
{
    FillNodeGrid(m_pNodes, m_Sheet.GetDesign(), 100, {{"集中荷载", 120, &CTrussPoint::m_Point}});
    if (m_pNodes)
        m_pNodes->ExpandColumnsToFit();
}

bool CPgFloorTrussLoad::OnSetActive()
{
    if (IsSheetReady())
        ShowField(IDC_WIDTH);
    return CPgTrussLoad::OnSetActive();
}

// ---------------------------------------------------------------- sheet

CSH_FloorTruss::CSH_FloorTruss(const CString& title, QWidget* parent)
    : CTrussSheetT(title, 240, parent), m_Figure(*this), m_Load(*this),
      m_Result(*this, CFTrussDesign::Rules(), Member(&CFTrussDesign::m_VertWeld), Member(&CFTrussDesign::m_DiagWeld))
{
    AddInputPage(&m_Figure);
    AddInputPage(&m_Load);
    AddInputPage(&m_Result);
    AddOtherPage(&m_Output);
    AddOtherPage(&m_Draw);
    m_Output.SetKind(4);
    m_Draw.SetDrawKind(4);
    ::AssignSections(m_Design);
}

void CSH_FloorTruss::PagesFromDesign()
{
    m_Figure.m_fSpan = m_Design.GetSpan().toD();
    // A design without a concrete takes the project's now, as before.
    m_Design.GetMat();
    m_Figure.KeepGeometry();
}

CString CSH_FloorTruss::GetDesignation() const
{
    return FloorTrussDesignation(m_Design.m_Height.toD(), m_Design);
}
