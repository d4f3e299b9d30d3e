// The crane beam's load page: the crane and force grids and their edits,
// the load guidance from span and cranes, and the design forces the
// engineer may type.
#include "CraneLoadPage.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CraneBeamDesign.h"
#include "CraneGrids.h"
#include "DlgForTool.h"
#include "LibData.h"
#include "Tools.h"
#include "GridCtrl.h"
#include "MessageSink.h"
#include "Output.h"
#include "ViewPreview.h"
#include "FieldDialog.h"
#include "WndData.h"

namespace {

using D = CCraneBeamDesign;
using LoadPg = CPgCraneBeamLoad;

enum : int32_t { KEY_OUTLEN_OVER = kDerivedRuleKey + 1 };

// The rows of the force grid: the force, its texts, whether it is a shear
// (kN) or a moment (kN·m), and the design's field whose rules it keeps.
struct SForceRow {
    LoadPg::EForce force;
    const char* item;
    const char* symbol;
    bool shear;
    D::EInput field;
};
const SForceRow kForceRows[] = {
    {LoadPg::F_VD, "支座剪力设计值", "Vd  (kN)", true, D::IN_USER_VD},
    {LoadPg::F_MV, "跨中竖向弯矩设计值", "Mvm (kN*m)", false, D::IN_USER_MV},
    {LoadPg::F_VM, "跨中竖向剪力设计值", "Vm  (kN)", true, D::IN_USER_VM},
    {LoadPg::F_MH, "跨中水平弯矩设计值", "Mhm (kN*m)", false, D::IN_USER_MH},
    {LoadPg::F_MVK, "跨中竖向最大弯矩标准值(挠度)", "Mvk (kN*m)", false, D::IN_USER_MVK},
    {LoadPg::F_MHK, "跨中水平最大弯矩标准值(挠度)", "Mhk (kN*m)", false, D::IN_USER_MHK},
    {LoadPg::F_MVP, "跨中竖向最大弯矩标准值(疲劳)", "Mvp (kN*m)", false, D::IN_USER_MVP},
    {LoadPg::F_VP, "支座竖向最大剪力标准值(疲劳)", "Vp  (kN)", true, D::IN_USER_VP},
};

// The design's fields of the crane grid's factors (μ, β, α) by crane.
const D::EInput kFactorFields[2][3] = {{D::IN_MU1, D::IN_BETA1, D::IN_ALPHA1}, {D::IN_MU2, D::IN_BETA2, D::IN_ALPHA2}};

// The design's user value of each page force.
CReal D::Input::*const kUserForce[LoadPg::F_COUNT] = {&D::Input::m_UserMv,  &D::Input::m_UserVm,  &D::Input::m_UserVd,
                                                      &D::Input::m_UserMh,  &D::Input::m_UserMvk, &D::Input::m_UserMhk,
                                                      &D::Input::m_UserMvp, &D::Input::m_UserMhp, &D::Input::m_UserVp};

// The design's force (its user value while the user forces are on); with
// a writer, its calculation.
CReal DesignForce(const D& d, LoadPg::EForce f, COutput* out, bool standalone)
{
    switch (f) {
    case LoadPg::F_MV: return d.GetMaxMv(out, standalone);
    case LoadPg::F_VM: return d.GetVm(out, standalone);
    case LoadPg::F_VD: return d.GetVd(out, standalone);
    case LoadPg::F_MH: return d.GetMaxMh(out, standalone);
    case LoadPg::F_MVK: return d.GetMaxMvk(out, standalone);
    case LoadPg::F_MHK: return d.GetMaxMhk(out, standalone);
    case LoadPg::F_MVP: return d.GetMaxMvp(out, standalone);
    case LoadPg::F_VP: return d.GetVp(out, standalone);
    default: return d.GetMaxMhp(out, standalone);
    }
}

// Crane i of the design. An empty slot takes the library's default crane
// but keeps the factors the design holds: a record naming a crane the
// library lacks keeps its own factors.
CPtr<CCrane> CraneOf(const D& d, int i)
{
    const D::Input& in = d.m_Input;
    if (in.m_Crane[i])
        return in.m_Crane[i];
    const CReal mu = in.m_Mu[i], beta = in.m_Beta[i], alpha = in.m_Alpha[i];
    CPtr<CCrane> crane = in.GetCrane(i);
    in.m_Mu[i] = mu;
    in.m_Beta[i] = beta;
    in.m_Alpha[i] = alpha;
    return crane;
}

std::vector<SField> LoadFields()
{
    return {
        ChoiceField(ListCtrl(LoadPg::IDC_ARRANGEMENT, "吊车数量", "一台吊车;两台相同吊车;两台不同吊车", 0),
                    Member(&D::m_Input, &D::Input::m_nCraneMode)),
        Ctrl(CtrlAt(23096, ECtrl::Label, "吊车信息(提示：双击可编辑吊车属性)", 1, 0, 3)),
        Ctrl(SCtrlDef(LoadPg::IDC_CRANEGRID, ECtrl::Grid, "", "", {}, {}, SPlace(2, 0, 1, 3))),
        Ctrl(GroupTitle(23097, "总体参数", 3, 0, 3)),
        RealField(EditCtrl(LoadPg::IDC_SPAN, "吊车梁跨度(mm)", 4), Member(&D::m_Input, &D::Input::m_Span)),
        RealField(EditCtrl(LoadPg::IDC_OUTLEN, "吊车梁计算长度(mm)", 5), Member(&D::m_Input, &D::Input::m_OutLen)),
        RealField(EditCtrl(LoadPg::IDC_ETA, "竖向荷载增大系数η1", 6), Member(&D::m_Input, &D::Input::m_Eta)),
        RealField(EditCtrl(LoadPg::IDC_GAMMA, "吊车荷载分项系数", 7), Member(&D::m_Input, &D::Input::m_Gamma)),
        RealField(EditCtrl(LoadPg::IDC_ADDV, "附加竖向活载(kN/m)", 8), Member(&D::m_Input, &D::Input::m_AddVLoad)),
        RealField(EditCtrl(LoadPg::IDC_ADDH, "附加水平活载(kN/m)", 9), Member(&D::m_Input, &D::Input::m_AddHLoad)),
        Ctrl(EditCtrl(LoadPg::IDC_RAILNAME, "吊车轨道选用", 10)),
        Ctrl(CtrlAt(LoadPg::IDC_RAILBUTTON, ECtrl::Button, "...", 10, 2)),
        RealField(EditCtrl(LoadPg::IDC_VDEF, "竖向容许最大挠度L/", 11), Member(&D::m_Input, &D::Input::m_VDefLimit)),
        RealField(EditCtrl(LoadPg::IDC_HDEF, "横向容许最大挠度L/", 12), Member(&D::m_Input, &D::Input::m_HDefLimit)),
        Ctrl(GroupTitle(23098, "验算控制", 13, 0, 3)),
        CheckField(CtrlAt(LoadPg::IDC_FATIGUE, ECtrl::Check,
                          "依《钢结构设计规范》6.1.1条，对中级工作制吊车梁进行疲劳验算", 14, 0, 3),
                   Member(&D::m_Input, &D::Input::m_bFatigue)),
        CheckField(
            CtrlAt(LoadPg::IDC_TORQUE, ECtrl::Check, "吊车梁腹板和横向加劲肋进行扭矩作用下的强度补充验算", 15, 0, 3),
            Member(&D::m_Input, &D::Input::m_bTorque)),
        CheckField(CtrlAt(LoadPg::IDC_USERFORCE, ECtrl::Check, "采用用户自定义设计内力", 16, 0, 3),
                   Member(&D::m_Input, &D::Input::m_bUserForce)),
        Ctrl(CtrlAt(LoadPg::IDC_FORCECAPTION, ECtrl::Label, "吊车梁设计内力", 17, 0, 3)),
        Ctrl(SCtrlDef(LoadPg::IDC_FORCEGRID, ECtrl::Grid, "", "", {}, {}, SPlace(18, 0, 1, 3))),
        HiddenField(LoadPg::KEY_HOLE_E, Member(&D::m_Detail, &D::Detailing::m_RailHoleE)),
        HiddenField(LoadPg::KEY_HOLE_D, Member(&D::m_Detail, &D::Detailing::m_RailHoleD)),
    };
}

const std::vector<SCraneCheck> kLoadChecks = {
    {LoadPg::IDC_SPAN, "吊车梁跨度输入不对！"},          {LoadPg::IDC_OUTLEN, "吊车梁计算跨度输入不对！"},
    {LoadPg::IDC_GAMMA, "吊车梁荷载分项系数输入不对！"}, {LoadPg::IDC_ETA, "竖向荷载增大系数输入不对！"},
    {LoadPg::IDC_ADDH, "附加水平活载输入不对！"},        {LoadPg::IDC_ADDV, "附加竖向活载输入不对！"},
    {LoadPg::IDC_VDEF, "竖向容许最大挠度值输入不对！"},  {LoadPg::IDC_HDEF, "横向容许最大挠度值输入不对！"},
};

// The page's rules are the design's rules, said with the page's own words: the
// additional loads are live loads on this page ("附加竖向活载"), the
// deflection limits are allowable ("容许") and the horizontal one is the
// lateral one ("横向容许最大挠度L/").
std::vector<SInputRule> InPageWords(std::vector<SInputRule> rules)
{
    for (SInputRule& r : rules) {
        const bool below = r.refuse == ERefuse::Below;
        if (r.field == LoadPg::IDC_ADDV)
            r.message = below ? "附加竖向活载不能小于零！" : "附加竖向活载太大了！";
        else if (r.field == LoadPg::IDC_ADDH)
            r.message = below ? "附加水平活载不能小于零！" : "附加水平活载太大了！";
        else if (r.field == LoadPg::IDC_VDEF)
            r.message = r.refuse == ERefuse::Above ? "竖向容许最大挠度值太大了！" : "竖向容许最大挠度值不能小于零！";
        else if (r.field == LoadPg::IDC_HDEF)
            r.message = r.refuse == ERefuse::Above ? "横向容许最大挠度值太大了！" : "横向容许最大挠度值不能小于零！";
    }
    return rules;
}

const std::vector<SInputRule> kLoadRules = InPageWords(D::Rules().ForFields({
    {D::IN_SPAN, LoadPg::IDC_SPAN},
    {D::IN_OUTLEN, LoadPg::IDC_OUTLEN},
    {D::IN_OUTLEN_OVER, KEY_OUTLEN_OVER, 1.0, LoadPg::IDC_OUTLEN},
    {D::IN_GAMMA, LoadPg::IDC_GAMMA},
    {D::IN_ETA, LoadPg::IDC_ETA},
    {D::IN_ADDH, LoadPg::IDC_ADDH},
    {D::IN_ADDV, LoadPg::IDC_ADDV},
    {D::IN_VDEF, LoadPg::IDC_VDEF},
    {D::IN_HDEF, LoadPg::IDC_HDEF},
}));

// A grid cell's value held to its field's rules: a refusal says why in a
// box.
bool CraneLoadCellRefused(D::EInput field, double v, double margin = 0.0)
{
    const CString why = CellRefusal(field, v, margin);
    if (!why.IsEmpty())
        QdMessageBox(why, MB_OK);
    return !why.IsEmpty();
}

} // namespace

CPgCraneBeamLoad::CPgCraneBeamLoad() : CPgCraneBase("荷载参数", LoadFields(), {}, kLoadChecks, kLoadRules) {}

bool CPgCraneBeamLoad::OnInitDialog()
{
    CPgCraneBase::OnInitDialog();
    CGridCtrl* cranes = CraneGrid();
    CGridCtrl* forces = ForceGrid();
    SetUpCraneGrid(*cranes, true);
    SetUpCraneGrid(*forces, true);
    cranes->setMinimumHeight(68);
    forces->setMinimumHeight(200);
    FillGridHead(*cranes, {{"序号", 35}, {"吊车描述", 120}, {"动力系数μ", 60}, {"刹车系数β", 60}, {"摆动系数α", 60}},
                 2);
    FillGridHead(*forces, {{"计算项目描述", 140}, {"符号(单位)", 60}, {"内力数值", 60}});
    cranes->SelectRow(1);
    cranes->SetEditHandler([this](int32_t r, int32_t c, const CString& t, int32_t) { return OnCraneEdit(r, c, t); });
    forces->SetEditHandler([this](int32_t r, int32_t c, const CString& t, int32_t) { return OnForceEdit(r, c, t); });
    QObject::connect(cranes, &QTableWidget::itemSelectionChanged, this, [=] { GridClicked(cranes, forces); });
    QObject::connect(forces, &QTableWidget::itemSelectionChanged, this, [=] { GridClicked(forces, cranes); });
    QObject::connect(cranes, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        if (col == 1 && row >= 1)
            OnCranePick(row);
    });

    // The event table.
    OnControl(IDC_SPAN, [this] { OnSpanChange(); });
    for (int32_t id : {IDC_OUTLEN, IDC_GAMMA, IDC_ETA, IDC_ADDV, IDC_ADDH})
        OnEdit(id, nullptr);
    // The deflection limits change no load: a finished entry is held to its
    // rules at once and reaches the design when the page is left or saved.
    // One that passes takes an earlier refusal out of the text pane.
    for (int32_t id : {IDC_VDEF, IDC_HDEF})
        OnControl(id, [this] {
            if (Validate(CInputRules::MODE_TEXT))
                ShowText();
        });
    OnControl(IDC_ARRANGEMENT, [this] {
        SetValue(IDC_ARRANGEMENT, CWndData(this).GetCurSel(IDC_ARRANGEMENT));
        KeepIdenticalCranesAlike();
        CraneGrid()->SelectRow(1);
        const QSignalBlocker block(ForceGrid());
        ForceGrid()->clearSelection();
        ApplyCraneChange();
    });
    OnControl(IDC_FATIGUE, [this] {
        SetValue(IDC_FATIGUE, CWndData(this).GetSelected(IDC_FATIGUE) == 1 ? 1 : 0);
        FillForceGrid();
        ShowText();
        ShowPicture();
    });
    OnControl(IDC_USERFORCE, [this] {
        const bool on = CWndData(this).GetSelected(IDC_USERFORCE) == 1;
        D& d = *Design();
        // The forces shown become the engineer's own.
        if (on && !d.m_Input.m_bUserForce)
            for (int f = 0; f < F_COUNT; ++f)
                d.m_Input.*kUserForce[f] = DesignForce(d, static_cast<EForce>(f), nullptr, false);
        SetValue(IDC_USERFORCE, on ? 1 : 0);
        ShowForceCaption();
        ApplyForceChange();
    });
    OnControl(IDC_RAILBUTTON, [this] { OnRailChoice(); });
    if (auto* rail = CWndData(this).GetEdit(IDC_RAILNAME))
        rail->setReadOnly(true);
    return true;
}

void CPgCraneBeamLoad::resizeEvent(QResizeEvent* event)
{
    CPgCraneBase::resizeEvent(event);
}

bool CPgCraneBeamLoad::DerivedValue(int32_t key, double& value) const
{
    if (key != KEY_OUTLEN_OVER)
        return false;
    value = Value(IDC_OUTLEN) - 2.0 * Value(IDC_SPAN);
    return true;
}

// ------------------------------------------------------------ design to page

void CPgCraneBeamLoad::UpdatePage()
{
    CPgCraneBase::UpdatePage();
    if (!IsCreated())
        return;
    CWndData(this).SetString(IDC_RAILNAME, Design()->m_Input.m_RailName);
    ShowForceCaption();
    // The first crane row is chosen when the page opens: its picture is
    // drawn at once, not left black until a row is clicked.
    ShowPicture();
}

void CPgCraneBeamLoad::PageFromDesign()
{
    UpdateFatigueCheck();
    FillCraneGrid();
    FillForceGrid();
}

void CPgCraneBeamLoad::UpdateFatigueCheck()
{
    const D& d = *Design();
    const int g1 = CraneOf(d, 0)->GetWorkGrade();
    const int g2 = CraneOf(d, 1)->GetWorkGrade();
    bool enable = false;
    if (d.m_Input.m_nCraneMode == 2) {
        if (g1 <= 0 && g2 <= 0)
            SetValue(IDC_FATIGUE, 0);
        else if (g1 <= 1 && g2 <= 1)
            enable = true;
        else
            SetValue(IDC_FATIGUE, 1);
    } else if (g1 == 1) {
        enable = true;
    } else {
        SetValue(IDC_FATIGUE, g1 > 1 ? 1 : 0);
    }
    if (IsCreated())
        CWndData(this).SetEnable(IDC_FATIGUE, enable ? 1 : 0);
}

void CPgCraneBeamLoad::FillCraneGrid()
{
    CGridCtrl* grid = CraneGrid();
    if (!grid)
        return;
    const D::Input& in = Design()->m_Input;
    const QSignalBlocker block(grid);
    const int32_t selected = SelectedRow(grid);
    const int32_t rows = in.m_nCraneMode == 2 ? 3 : 2;
    grid->DeleteNonFixedRows();
    grid->SetRowCount(rows);
    for (int32_t r = 1; r < rows; ++r) {
        const int i = r - 1;
        grid->SetItemText(r, 0, r == 1 ? "吊车一" : "吊车二");
        grid->SetItemText(r, 1, CraneOf(*Design(), i)->GetCraneName());
        grid->SetItemText(r, 2, CString::Formatted("%.3f", in.m_Mu[i].toD()));
        grid->SetItemText(r, 3, CString::Formatted("%.3f", in.m_Beta[i].toD()));
        grid->SetItemText(r, 4, CString::Formatted("%.3f", in.m_Alpha[i].toD()));
        SetRowReadOnly(*grid, r, 0, true);
        SetRowReadOnly(*grid, r, 2, false);
    }
    // The cranes' names show whole ("吊车一", wider than its heading).
    grid->SetColumnWidth(
        0, std::max(grid->GetColumnWidth(0), static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(0)));
    grid->ExpandColumnsToFit();
    if (selected >= 1 && selected < rows)
        grid->SelectRow(selected);
}

void CPgCraneBeamLoad::FillForceGrid()
{
    CGridCtrl* grid = ForceGrid();
    if (!grid)
        return;
    const D& d = *Design();
    const QSignalBlocker block(grid);
    const int32_t selected = SelectedRow(grid);
    const int32_t rows = Value(IDC_FATIGUE) != 0 ? 9 : 7;
    grid->DeleteNonFixedRows();
    grid->SetRowCount(rows);
    for (int32_t r = 1; r < rows; ++r) {
        const SForceRow& f = kForceRows[r - 1];
        grid->SetItemText(r, 0, f.item);
        grid->SetItemText(r, 1, f.symbol);
        const double force = DesignForce(d, f.force, nullptr, false).toD();
        grid->SetItemText(r, 2, CString::Formatted("%.3f", force * (f.shear ? 0.001 : 0.000001)));
        SetRowReadOnly(*grid, r, 0, true);
        SetRowReadOnly(*grid, r, 2, !d.m_Input.m_bUserForce);
    }
    grid->ExpandColumnsToFit();
    if (selected >= 1 && selected < rows)
        grid->SelectRow(selected);
}

void CPgCraneBeamLoad::ShowForceCaption()
{
    if (IsCreated())
        CWndData(this).SetString(IDC_FORCECAPTION,
                                 IntValue(IDC_USERFORCE) ? "吊车梁设计内力(提示：双击可编辑内力)" : "吊车梁设计内力");
}

// ------------------------------------------------------------ page to design

void CPgCraneBeamLoad::KeepIdenticalCranesAlike()
{
    D::Input& in = Design()->m_Input;
    if (in.m_nCraneMode != 1)
        return;
    in.SetCrane(CraneOf(*Design(), 0), 1);
    in.m_Mu[1] = in.m_Mu[0];
    in.m_Beta[1] = in.m_Beta[0];
    in.m_Alpha[1] = in.m_Alpha[0];
}

bool CPgCraneBeamLoad::OnKillActive()
{
    if (!IsCreated())
        return true;
    if (!Validate(CInputRules::MODE_MESSAGEBOX))
        return false;
    const CString why = GridRefusal();
    if (!why.IsEmpty()) {
        QdMessageBox(why, MB_OK);
        return false;
    }
    UpdateDesign();
    KeepIdenticalCranesAlike();
    return true;
}

void CPgCraneBeamLoad::CollectForSave()
{
    if (!IsCreated())
        return;
    const bool passed = Take(CInputRules::MODE_MESSAGEBOX).empty();
    const CString why = GridRefusal();
    if (!why.IsEmpty()) {
        QdMessageBox(why, MB_OK);
        return;
    }
    UpdateDesign();
    KeepIdenticalCranesAlike();
    // An earlier refusal leaves the text pane with its value.
    if (passed)
        ShowText();
}

CString CPgCraneBeamLoad::GridRefusal() const
{
    const D& d = *Design();
    const int cranes = d.m_Input.m_nCraneMode == 2 ? 2 : 1;
    for (int i = 0; i < cranes; ++i) {
        const double factors[3] = {d.m_Input.m_Mu[i].toD(), d.m_Input.m_Beta[i].toD(), d.m_Input.m_Alpha[i].toD()};
        for (int k = 0; k < 3; ++k) {
            const CString why = CellRefusal(kFactorFields[i][k], factors[k]);
            if (!why.IsEmpty())
                return why;
        }
    }
    if (d.m_Input.m_bUserForce)
        for (const SForceRow& f : kForceRows) {
            const double force = DesignForce(d, f.force, nullptr, false).toD();
            const CString why = CellRefusal(f.field, force * (f.shear ? 0.001 : 0.000001));
            if (!why.IsEmpty())
                return why;
        }
    return CString();
}

// ------------------------------------------------------------------ events

void CPgCraneBeamLoad::OnSpanChange()
{
    // A new span sets the calculation length and η1 by its band, as if they
    // were entered with it; a refusal gives all three back, so the page never
    // holds a span the loads were not guided by.
    D::Input& in = Design()->m_Input;
    const CReal span = in.m_Span, outLen = in.m_OutLen, eta = in.m_Eta;
    double read = 0;
    if (Table().ReadValue(this, IDC_SPAN, read)) {
        // Focus passing through leaves the engineer's length and η1 alone.
        if (ReadsBackAs(read, Value(IDC_SPAN), false))
            return;
        SetValue(IDC_SPAN, read);
        SetValue(IDC_OUTLEN, read);
        SetValue(IDC_ETA, CCraneBeamDesign::EtaOfSpan(read));
        ShowPageValues();
    }
    CString message;
    if (!Validate(CInputRules::MODE_SILENT, &message)) {
        in.m_Span = span;
        in.m_OutLen = outLen;
        in.m_Eta = eta;
        ShowPageValues();
        SayRefusal(message);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CPgCraneBase::UpdateDesign();
    CountStep();
    Design()->GuideLoad();
    FillForceGrid();
    ShowText();
    ShowPicture();
    QApplication::restoreOverrideCursor();
    Design()->m_Detail.GetRibPos();
}

void CPgCraneBeamLoad::ApplyCraneChange()
{
    CString message;
    if (!Validate(CInputRules::MODE_SILENT, &message)) {
        ShowText(message);
        FillCraneGrid();
        FillForceGrid();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CPgCraneBase::UpdateDesign();
    KeepIdenticalCranesAlike();
    // New cranes give new forces: the engineer's own are dropped.
    Design()->m_Input.m_bUserForce = 0;
    CountStep();
    Design()->GuideLoad();
    UpdatePage();
    ShowText();
    ShowPicture();
    QApplication::restoreOverrideCursor();
}

void CPgCraneBeamLoad::ApplyForceChange()
{
    CString message;
    if (!Validate(CInputRules::MODE_SILENT, &message)) {
        ShowText(message);
        return;
    }
    FillForceGrid();
    ShowPageValues();
    ShowText();
    ShowPicture();
}

void CPgCraneBeamLoad::OnRailChoice()
{
    D& design = *Design();
    const CRANE_ORBIT held = CRANE_ORBIT::Of(design);
    CDlgOrbit dlg(this);
    dlg.m_Rail = held;
    if (dlg.DoModal() != IDOK)
        return;
    // The holes follow a rail picked; the rail kept keeps the holes the
    // engineer typed.
    const CRANE_ORBIT& picked = dlg.m_Rail;
    const bool same = picked.m_nID == held.m_nID && picked.m_Name == held.m_Name && picked.m_H == held.m_H &&
                      picked.m_B == held.m_B && picked.m_Weight == held.m_Weight && picked.m_Iy == held.m_Iy;
    picked.To(design);
    CWndData(this).SetString(IDC_RAILNAME, design.m_Input.m_RailName);
    if (!same) {
        double e = 0, d = 0;
        D::Detailing::RailBoltHoles(picked.m_B, picked.m_Weight, e, d);
        SetValue(KEY_HOLE_E, e);
        SetValue(KEY_HOLE_D, d);
    }
    CString message;
    if (!Validate(CInputRules::MODE_SILENT, &message)) {
        ShowText(message);
        return;
    }
    Apply(nullptr);
}

void CPgCraneBeamLoad::OnCranePick(int32_t row)
{
    if (row < 1 || row > 2)
        return;
    CTools* tools = CTools::GetTools();
    CTool tool = tools ? tools->GetTool(QD_TOOL_CRANES) : CTool();
    IToolItem* item = tool.GetToolItem();
    CCranes* lib = GetLibData<CCranes>(QD_TOOL_CRANES);
    if (!item || !lib) {
        QdMessageBox("对应的项目没有安装！", MB_OK);
        return;
    }
    item->SetParam(3, this, nullptr);
    lib->SetCurCrane(CraneOf(*Design(), row - 1)->GetID());
    CDlgForTool dlg(item, 3, "吊车选择", this, 0);
    if (dlg.exec() != IDOK)
        return;
    CPtr<CCrane> crane = lib->GetCurCrane();
    if (!crane)
        return;
    const int i = row - 1;
    D::Input& in = Design()->m_Input;
    in.SetCrane(crane, i);
    in.m_Mu[i] = crane->GetDynFactor();
    in.m_Beta[i] = crane->GetHFactor();
    in.m_Alpha[i] = crane->GetSwayFactor();
    KeepIdenticalCranesAlike();
    ApplyCraneChange();
}

bool CPgCraneBeamLoad::OnCraneEdit(int32_t row, int32_t col, const CString& text)
{
    if (row < 1 || row > 2 || col < 2 || col > 4)
        return false;
    double v = 0;
    if (!CellEntry(*CraneGrid(), row, col, text, v))
        return false;
    // A factor typed must clear the least a crane may have by 0.001: a
    // dynamic factor of 1.0 or a braking factor of 0 comes from the crane
    // library, not from the keyboard.
    if (CraneLoadCellRefused(kFactorFields[row - 1][col - 2], v, 0.001))
        return false;
    D::Input& in = Design()->m_Input;
    CReal* factors[3] = {in.m_Mu, in.m_Beta, in.m_Alpha};
    factors[col - 2][row - 1] = v;
    KeepIdenticalCranesAlike();
    // The grid is refilled from the design: the typed text is not kept.
    ApplyCraneChange();
    return false;
}

bool CPgCraneBeamLoad::OnForceEdit(int32_t row, int32_t col, const CString& text)
{
    if (col != 2 || row < 1 || row > 8 || !Design()->m_Input.m_bUserForce)
        return false;
    double v = 0;
    if (!CellEntry(*ForceGrid(), row, col, text, v, 0))
        return false;
    const SForceRow& f = kForceRows[row - 1];
    if (CraneLoadCellRefused(f.field, v))
        return false;
    Design()->m_Input.*kUserForce[f.force] = v * (f.shear ? 1000.0 : 1000000.0);
    ApplyForceChange();
    return false;
}

int32_t CPgCraneBeamLoad::SelectedRow(const CGridCtrl* grid)
{
    std::vector<int32_t> rows;
    if (grid)
        grid->GetSel(rows);
    return rows.empty() ? 0 : rows.front();
}

void CPgCraneBeamLoad::GridClicked(CGridCtrl* grid, CGridCtrl* other)
{
    if (SelectedRow(grid) < 1)
        return;
    {
        const QSignalBlocker block(other);
        other->clearSelection();
    }
    ShowText();
    ShowPicture();
}

// ------------------------------------------------------------ text, picture

void CPgCraneBeamLoad::WriteText(COutput& out)
{
    const int32_t crane = SelectedRow(CraneGrid());
    if (crane >= 1 && crane <= 2) {
        CraneOf(*Design(), crane - 1)->Output(out);
        return;
    }
    const int32_t row = SelectedRow(ForceGrid());
    const EForce force = row >= 1 && row <= 8 ? kForceRows[row - 1].force : F_MHP;
    DesignForce(*Design(), force, &out, true);
}

void CPgCraneBeamLoad::ShowPicture()
{
    if (!m_Pane.Preview())
        return;
    const int32_t crane = SelectedRow(CraneGrid());
    CPtr<CGraph> graph;
    if (crane >= 1 && crane <= 2) {
        graph = CraneOf(*Design(), crane - 1)->GetGraph(false, crane == 1 ? "P1" : "P2", CString());
    } else {
        static const D::CAL_TYPE kinds[] = {D::CAL_VD,  D::CAL_MV,  D::CAL_VM,  D::CAL_MH,
                                            D::CAL_MVK, D::CAL_MHK, D::CAL_MVP, D::CAL_VP};
        const int32_t row = SelectedRow(ForceGrid());
        graph = Design()->m_Drawing.GetGraph(CString(), false, row >= 1 && row <= 8 ? kinds[row - 1] : D::CAL_MHP, -1);
    }
    ShowGraph(graph);
}
