// The crane beam's end and weld page: the end shape's fields and their
// rules, the automatic design and check of the ends and welds, and the end
// section report.
#include "CraneFilletPage.h"

#include <QApplication>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

#include "ResultGrid.h"
#include "CraneBeamDesign.h"
#include "CraneGrids.h"
#include "GridCtrl.h"
#include "MessageSink.h"
#include "Output.h"
#include "SecBase.h"
#include "Sketch.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

using D = CCraneBeamDesign;
using FilletPg = CPgCraneBeamFillet;

enum : int32_t {
    KEY_HD_LOW = kDerivedRuleKey + 1, // hd − 0.2·H
    KEY_HD_HIGH,                      // hd − H
    KEY_SU,                           // su of the taper and the right-angle step
    KEY_R,                            // r of the arc step
    KEY_SD_ARC,                       // sd − r, arc step
    KEY_SD_STEP,                      // sd − su, right-angle step
    KEY_SD_TAPER,                     // sd − su, taper
};

const char* const kWeldForms = "T形组合焊缝 ;双面角焊缝";

std::vector<SField> FilletFields()
{
    return {
        CheckField(CtrlAt(FilletPg::IDC_VAREND, ECtrl::Check, "采用变腹板高度焊接吊车梁", 0, 0, 3),
                   Member(&D::m_Detail, &D::Detailing::m_bVarEnd)),
        ChoiceField(ListCtrl(FilletPg::IDC_SHAPE, "变高度类型", "梯形渐变式;直角阶形突变式;圆弧阶形突变式", 1),
                    Member(&D::m_Detail, &D::Detailing::m_nEndType)),
        RealField(EditCtrl(FilletPg::IDC_HD, "支座处高度hd(mm)", 2), Member(&D::m_Detail, &D::Detailing::m_EndH)),
        RealField(EditCtrl(FilletPg::IDC_SU, "到梁端距离su(mm)", 3), Member(&D::m_Detail, &D::Detailing::m_EndL1)),
        RealField(EditCtrl(FilletPg::IDC_SD, "到梁端距离sd(mm)", 4), Member(&D::m_Detail, &D::Detailing::m_EndL2)),
        Ctrl(CtrlAt(23132, ECtrl::Label, "翼缘与腹板焊缝", 5, 0, 3)),
        ChoiceField(ListCtrl(FilletPg::IDC_UPFORM, "上翼焊缝形式", kWeldForms, 6),
                    Member(&D::m_Detail, &D::Detailing::m_nUpWeld)),
        RealField(EditCtrl(FilletPg::IDC_UPHF, "角焊缝高度(mm)", 7), Member(&D::m_Detail, &D::Detailing::m_Hfu)),
        ChoiceField(ListCtrl(FilletPg::IDC_DNFORM, "下翼焊缝形式", kWeldForms, 8),
                    Member(&D::m_Detail, &D::Detailing::m_nDnWeld)),
        RealField(EditCtrl(FilletPg::IDC_DNHF, "角焊缝高度(mm)", 9), Member(&D::m_Detail, &D::Detailing::m_Hfd)),
        Ctrl(CtrlAt(23135, ECtrl::Label, "角焊缝焊接方法", 10, 0)),
        ChoiceField(CtrlAt(FilletPg::IDC_MANUAL, ECtrl::Radio, "采用手工焊", 10, 1, 1, true),
                    Member(&D::m_Detail, &D::Detailing::m_nWeldProc)),
        Ctrl(CtrlAt(FilletPg::IDC_AUTO, ECtrl::Radio, "采用自动焊", 10, 2)),
        Ctrl(CtrlAt(FilletPg::IDC_DESIGN, ECtrl::Button, "自动设计", 11, 1)),
        Ctrl(CtrlAt(FilletPg::IDC_CHECK, ECtrl::Button, "验算", 11, 2)),
        Ctrl(CtrlAt(FilletPg::IDC_GRIDCAPTION, ECtrl::Label, "截面验算结果列表", 12, 0, 3)),
        Ctrl(SCtrlDef(FilletPg::IDC_GRID, ECtrl::Grid, "", "", {}, {}, SPlace(13, 0, 1, 3))),
    };
}

const std::vector<SCraneCheck> kFilletChecks = {
    {FilletPg::IDC_HD, "吊车梁端部高度输入不对！"},
    {FilletPg::IDC_SU, "吊车梁端部距离Su输入不对！"},
    {FilletPg::IDC_SD, "吊车梁端部距离Sd输入不对！"},
    {FilletPg::IDC_UPHF, "吊车梁上翼缘与腹板的连接焊缝高度输入不对！"},
    {FilletPg::IDC_DNHF, "吊车梁下翼缘与腹板的连接焊缝高度输入不对！"},
};

const std::vector<SInputRule> kFilletRules = D::Rules().ForFields({
    {D::IN_HD_LOW, KEY_HD_LOW, 1.0, FilletPg::IDC_HD},
    {D::IN_HD_HIGH, KEY_HD_HIGH, 1.0, FilletPg::IDC_HD},
    {D::IN_SU, KEY_SU, 1.0, FilletPg::IDC_SU},
    {D::IN_R, KEY_R, 1.0, FilletPg::IDC_SU},
    {D::IN_SD, FilletPg::IDC_SD},
    {D::IN_SD_ARC, KEY_SD_ARC, 1.0, FilletPg::IDC_SD},
    {D::IN_SD_STEP, KEY_SD_STEP, 1.0, FilletPg::IDC_SD},
    {D::IN_SD_TAPER, KEY_SD_TAPER, 1.0, FilletPg::IDC_SD},
    {D::IN_UPHF, FilletPg::IDC_UPHF},
    {D::IN_DNHF, FilletPg::IDC_DNHF},
});

} // namespace

CPgCraneBeamFillet::CPgCraneBeamFillet()
    : CPgCraneBase("梁端与焊缝参数", FilletFields(), {}, kFilletChecks, kFilletRules)
{
}

bool CPgCraneBeamFillet::OnInitDialog()
{
    CPgCraneBase::OnInitDialog();
    CGridCtrl* grid = Grid();
    SetUpCraneGrid(*grid, false);
    grid->setMinimumHeight(157);
    FillGridHead(*grid, {{"验算内容", 130}, {"数值", 60}, {"限值", 65}, {"结果", 35}});

    // The event table.
    for (int32_t id : {IDC_HD, IDC_SU, IDC_SD})
        OnEdit(id, [this] { CheckEnds(true); });
    for (int32_t id : {IDC_UPHF, IDC_DNHF})
        OnEdit(id, [this] { CheckEnds(false); });
    OnControl(IDC_UPFORM, [this] {
        SetValue(IDC_UPFORM, CWndData(this).GetCurSel(IDC_UPFORM));
        if (Validate(CInputRules::MODE_TEXT))
            Apply([this] { CheckEnds(true); });
    });
    OnControl(IDC_DNFORM, [this] {
        SetValue(IDC_DNFORM, CWndData(this).GetCurSel(IDC_DNFORM));
        if (Validate(CInputRules::MODE_TEXT))
            Apply([this] { CheckEnds(true); });
    });
    for (int32_t id : {IDC_MANUAL, IDC_AUTO}) {
        OnControl(id, [this, id] {
            SetValue(IDC_MANUAL, id == IDC_MANUAL ? 0 : 1);
            if (Validate(CInputRules::MODE_TEXT))
                Apply([this] { CheckEnds(false); });
        });
    }
    OnControl(IDC_VAREND, [this] { OnVariableHeight(); });
    OnControl(IDC_SHAPE, [this] { OnShapeChange(); });
    OnControl(IDC_CHECK, [this] { OnCheck(); });
    OnControl(IDC_DESIGN, [this] { OnAutoDesign(); });
    CreateSketchBelow(this, IDC_SKETCH, 175, 110);
    ShowPicture();
    return true;
}

double CPgCraneBeamFillet::SectionH() const
{
    const D* d = Design();
    return d && d->m_Detail.m_Sec ? d->m_Detail.m_Sec->Get(SEC_H).toD() : 0.0;
}

bool CPgCraneBeamFillet::IsWelded() const
{
    const D* d = Design();
    return d && d->m_Detail.m_Sec && d->m_Detail.m_Sec->GetMachineType() == 0;
}

bool CPgCraneBeamFillet::FieldApplies(int32_t id) const
{
    if (id == IDC_HD || id == IDC_SU || id == IDC_SD)
        return IntValue(IDC_VAREND) != 0;
    return true;
}

const char* CPgCraneBeamFillet::NotNumberText(const SCraneCheck& check) const
{
    if (check.id == IDC_SU && IntValue(IDC_SHAPE) == 2)
        return "圆弧阶形突变截面的圆弧半径r输入不对！";
    return check.notNumber;
}

bool CPgCraneBeamFillet::DerivedValue(int32_t key, double& value) const
{
    const double H = SectionH();
    switch (key) {
    case KEY_HD_LOW: value = Value(IDC_HD) - 0.2 * H; return true;
    case KEY_HD_HIGH: value = Value(IDC_HD) - H; return true;
    case KEY_SU: value = Value(IDC_SU); return IntValue(IDC_SHAPE) != 2;
    case KEY_R: value = Value(IDC_SU); return IntValue(IDC_SHAPE) == 2;
    case KEY_SD_ARC: value = Value(IDC_SD) - Value(IDC_SU); return IntValue(IDC_SHAPE) == 2;
    case KEY_SD_STEP: value = Value(IDC_SD) - Value(IDC_SU); return IntValue(IDC_SHAPE) == 1;
    case KEY_SD_TAPER: value = Value(IDC_SD) - Value(IDC_SU); return IntValue(IDC_SHAPE) == 0;
    default: return false;
    }
}

bool CPgCraneBeamFillet::OnSetActive()
{
    if (IsSheetReady() && Design()) {
        Design()->CheckBeamSecond();
        UpdatePage();
        ShowText();
        ShowPicture();
    }
    return true;
}

void CPgCraneBeamFillet::UpdatePage()
{
    CPgCraneBase::UpdatePage();
    if (!IsCreated() || !Design())
        return;
    CResultInfos rows;
    Design()->ExportResult(rows, 2);
    ShowCheckList(*Grid(), rows);
    EnableControls();
}

void CPgCraneBeamFillet::EnableControls()
{
    CWndData data(this);
    const bool welded = IsWelded();
    for (int32_t id : {IDC_VAREND, IDC_UPFORM, IDC_DNFORM})
        data.SetEnable(id, welded ? 1 : 0);
    data.SetEnable(IDC_UPHF, welded && IntValue(IDC_UPFORM) == 1 ? 1 : 0);
    data.SetEnable(IDC_DNHF, welded && IntValue(IDC_DNFORM) == 1 ? 1 : 0);
    for (int32_t id : {IDC_MANUAL, IDC_AUTO})
        data.SetEnable(id, welded && (IntValue(IDC_UPFORM) == 1 || IntValue(IDC_DNFORM) == 1) ? 1 : 0);
    for (int32_t id : {IDC_HD, IDC_SU, IDC_SD, IDC_SHAPE})
        data.SetEnable(id, IntValue(IDC_VAREND) ? 1 : 0);
}

void CPgCraneBeamFillet::CheckEnds(bool ribs)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Design()->CheckBeamSecond();
    if (ribs)
        Design()->m_Detail.GetRibPos();
    QApplication::restoreOverrideCursor();
}

void CPgCraneBeamFillet::OnVariableHeight()
{
    const int32_t wanted = CWndData(this).GetSelected(IDC_VAREND) == 1 ? 1 : 0;
    // The welds are tested before anything is written (the end data come
    // from the design when the switch goes on); a refusal keeps the switch.
    if (!Validate(CInputRules::MODE_TEXT)) {
        const QSignalBlocker block(GetDlgItem(IDC_VAREND));
        CWndData(this).SetSelect(IDC_VAREND, IntValue(IDC_VAREND));
        return;
    }
    SetValue(IDC_VAREND, wanted);
    Apply([this, wanted] {
        if (wanted)
            Design()->DesignHead();
        CheckEnds(true);
    });
}

void CPgCraneBeamFillet::OnShapeChange()
{
    const int32_t shape = CWndData(this).GetCurSel(IDC_SHAPE);
    if (shape < 0 || shape == IntValue(IDC_SHAPE))
        return;
    SetValue(IDC_SHAPE, shape);
    CReal hd;
    if (CWndData(this).GetReal(IDC_HD, hd))
        SetValue(IDC_HD, hd.toD());
    double su = 0, sd = 0;
    D::Detailing::DefaultEndLengths(shape, SectionH(), Value(IDC_HD), su, sd);
    SetValue(IDC_SU, su);
    SetValue(IDC_SD, sd);
    {
        const QSignalBlocker b1(GetDlgItem(IDC_SU)), b2(GetDlgItem(IDC_SD));
        ShowField(IDC_SU);
        ShowField(IDC_SD);
    }
    if (Validate(CInputRules::MODE_TEXT))
        Apply([this] { CheckEnds(true); });
}

void CPgCraneBeamFillet::OnCheck()
{
    if (!ValidateForButton())
        return;
    Apply([this] { CheckEnds(false); });
}

void CPgCraneBeamFillet::OnAutoDesign()
{
    if (!ConfirmAndWrite("根据新参数设计梁端变截面和翼缘焊缝，你确认吗？"))
        return;
    D& d = *Design();
    d.DesignBeam();
    d.m_Detail.GetRibPos();
    const bool held = d.CheckBeamSecond();
    QApplication::restoreOverrideCursor();
    if (!held)
        QdMessageBox("梁端及腹板与翼缘焊缝自动设计失败", MB_OK);
    d.m_Detail.GetRibPos();
    UpdatePage();
    ShowText();
    ShowPicture();
}

void CPgCraneBeamFillet::WriteText(COutput& out)
{
    if (Design())
        Design()->OutputHeadSec(&out);
}

void CPgCraneBeamFillet::ShowPicture()
{
    // The end shape's sketch follows the list.
    ShowSketch(static_cast<QLabel*>(GetDlgItem(IDC_SKETCH)), 21034 + std::clamp(IntValue(IDC_SHAPE), 0, 2));
    if (Design())
        ShowGraph(Design()->m_Drawing.OutputGraph(1, 2, false, CString()));
}
