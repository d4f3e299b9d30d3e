// The crane beam's section page: the section, rail fastening, holes and brake
// structure fields, their picks, and the design by experience and the
// optimiser it starts.
#include "CraneSecPage.h"

#include <QApplication>
#include <QLineEdit>

#include <cmath>

#include "ResultGrid.h"
#include "CraneBeamDesign.h"
#include "CraneGrids.h"
#include "Sketch.h"
#include "CraneOptDialog.h"
#include "GridCtrl.h"
#include "Mat.h"
#include "MessageSink.h"
#include "Output.h"
#include "SecBase.h"
#include "SectionPane.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

using D = CCraneBeamDesign;
using SecPg = CPgCraneBeamSec;

enum : int32_t {
    KEY_WIDTH_LOW = kDerivedRuleKey + 1, // width − 0.5·B1
    KEY_PANEL,                           // truss panel
    KEY_PANEL_SPAN,                      // n·panel − span
    KEY_THICKNESS,                       // plate thickness
    KEY_D1_HIGH,                         // d1 − 0.5·B1, and so on
    KEY_E1_HIGH,
    KEY_D2_HIGH,
    KEY_E2_HIGH,
};

std::vector<SField> SecFields()
{
    return {
        Ctrl(CtrlAt(23140, ECtrl::Label, "截面信息", 0, 0, 3)),
        Ctrl(EditCtrl(SecPg::IDC_SECTION, "截面选用", 1)),
        Ctrl(CtrlAt(SecPg::IDC_SECBUTTON, ECtrl::Button, "...", 1, 3)),
        ChoiceField(ListCtrl(SecPg::IDC_RAILFIX, "吊车梁轨道连接类型", "焊接;栓接", 2),
                    Member(&D::m_Detail, &D::Detailing::m_nRailFix)),
        RealField(EditCtrl(SecPg::IDC_D1, "连接螺栓孔直径d1(mm)", 3), Member(&D::m_Detail, &D::Detailing::m_RailHoleD)),
        RealField(EditCtrl(SecPg::IDC_E1, "连接螺栓孔间距e1(mm)", 4), Member(&D::m_Detail, &D::Detailing::m_RailHoleE)),
        RealField(EditCtrl(SecPg::IDC_D2, "附加螺栓孔直径d2(mm)", 5), Member(&D::m_Detail, &D::Detailing::m_AddHoleD)),
        RealField(EditCtrl(SecPg::IDC_E2, "附加螺栓孔间距e2(mm)", 6), Member(&D::m_Detail, &D::Detailing::m_AddHoleE)),
        CheckField(CtrlAt(SecPg::IDC_BRAKE, ECtrl::Check, "采用制动结构", 7, 0, 3),
                   Member(&D::m_Detail, &D::Detailing::m_bCtrl)),
        ChoiceField(ListCtrl(SecPg::IDC_BRAKEKIND, "所用制动结构类型", "制动板;制动桁架", 8),
                    Member(&D::m_Detail, &D::Detailing::m_nCtrlType)),
        ChoiceField(ListCtrl(SecPg::IDC_COLUMNROW, "吊车梁所在的位置", "中列柱;边列柱", 9),
                    Member(&D::m_Detail, &D::Detailing::m_nColumnRow)),
        RealField(EditCtrl(SecPg::IDC_WIDTH, "制动结构宽度(mm)", 10), Member(&D::m_Detail, &D::Detailing::m_CtrlB)),
        RealField(SCtrlDef(SecPg::IDC_T, ECtrl::Edit, "", "", {}, {}, SPlace(11, 1)),
                  Member(&D::m_Detail, &D::Detailing::m_CtrlT)),
        Ctrl(CtrlAt(SecPg::IDC_TLABEL, ECtrl::Label, "  制动板厚度(mm)", 11, 0)),
        RealField(EditCtrl(SecPg::IDC_LEFTLAP, "左侧搭接长度(mm)", 12), Member(&D::m_Detail, &D::Detailing::m_CtrlLap)),
        RealField(EditCtrl(SecPg::IDC_RIGHTLAP, "右侧搭接长度(mm)", 13),
                  Member(&D::m_Detail, &D::Detailing::m_CtrlEdLap)),
        Ctrl(CtrlAt(SecPg::IDC_EDGELABEL, ECtrl::Label, "边缘梁截面选择", 14, 0)),
        Ctrl(SCtrlDef(SecPg::IDC_EDGE, ECtrl::Edit, "", "", {}, {}, SPlace(14, 1))),
        Ctrl(CtrlAt(SecPg::IDC_EDGEBUTTON, ECtrl::Button, "...", 14, 3)),
        Ctrl(CtrlAt(SecPg::IDC_EXPERIENCE, ECtrl::Button, "按经验设计", 15, 0)),
        Ctrl(CtrlAt(SecPg::IDC_OPTIMISE, ECtrl::Button, "优化设计", 15, 1)),
        Ctrl(CtrlAt(SecPg::IDC_CHECK, ECtrl::Button, "验算", 15, 2)),
        Ctrl(CtrlAt(23141, ECtrl::Label, "验算结果列表", 16, 0, 3)),
        Ctrl(SCtrlDef(SecPg::IDC_GRID, ECtrl::Grid, "", "", {}, {}, SPlace(17, 0, 1, 4))),
    };
}

const std::vector<SCraneCheck> kSecChecks = {
    {SecPg::IDC_WIDTH, "制动梁宽度输入不对！"},
    {SecPg::IDC_T, "制动板厚度输入不对！"},
    {SecPg::IDC_RIGHTLAP, "制动板深入边梁上翼缘距离输入不对！"},
    {SecPg::IDC_LEFTLAP, "制动板深入吊车梁上翼缘距离输入不对！"},
    {SecPg::IDC_D1, "吊车梁轨道连接螺栓孔直径输入不对！"},
    {SecPg::IDC_E1, "吊车梁轨道连接螺栓孔到梁轴线距离输入不对！"},
    {SecPg::IDC_D2, "附加螺栓孔直径输入不对！"},
    {SecPg::IDC_E2, "附加螺栓孔到梁轴线距离输入不对！"},
};

// Tolerant reals, except the "< 0.001" bounds (within the real tolerance a
// zero would pass them).
const std::vector<SInputRule> kSecRules = D::Rules().ForFields({
    {D::IN_WIDTH_LOW, KEY_WIDTH_LOW, 1.0, SecPg::IDC_WIDTH},
    {D::IN_WIDTH, SecPg::IDC_WIDTH},
    {D::IN_PANEL, KEY_PANEL, 1.0, SecPg::IDC_T},
    {D::IN_PANEL_SPAN, KEY_PANEL_SPAN, 1.0, SecPg::IDC_T},
    {D::IN_THICKNESS, KEY_THICKNESS, 1.0, SecPg::IDC_T},
    {D::IN_RIGHTLAP, SecPg::IDC_RIGHTLAP},
    {D::IN_LEFTLAP, SecPg::IDC_LEFTLAP},
    {D::IN_D1, SecPg::IDC_D1},
    {D::IN_D1_HIGH, KEY_D1_HIGH, 1.0, SecPg::IDC_D1},
    {D::IN_E1, SecPg::IDC_E1},
    {D::IN_E1_HIGH, KEY_E1_HIGH, 1.0, SecPg::IDC_E1},
    {D::IN_D2, SecPg::IDC_D2},
    {D::IN_D2_HIGH, KEY_D2_HIGH, 1.0, SecPg::IDC_D2},
    {D::IN_E2, SecPg::IDC_E2},
    {D::IN_E2_HIGH, KEY_E2_HIGH, 1.0, SecPg::IDC_E2},
});

} // namespace

CPgCraneBeamSec::CPgCraneBeamSec() : CPgCraneBase("截面参数", SecFields(), {}, kSecChecks, kSecRules) {}

bool CPgCraneBeamSec::OnInitDialog()
{
    CPgCraneBase::OnInitDialog();
    // The top flange's holes d1 at e1 and d2 at e2.
    ShowSketch(CreateSketchBelow(this, IDC_SKETCH, 300, 200), 21019);
    CGridCtrl* grid = Grid();
    SetUpCraneGrid(*grid, false);
    grid->setMinimumHeight(150);
    FillGridHead(*grid, {{"验算项目", 135}, {"数值", 55}, {"限值", 65}, {"结果", 35}});
    ShowNamesWhole({IDC_SECTION, IDC_EDGE});

    // The event table.
    for (int32_t id : {IDC_D2, IDC_E2, IDC_D1, IDC_E1, IDC_LEFTLAP, IDC_T, IDC_RIGHTLAP})
        OnEdit(id, [this] { CheckBeam(false); });
    OnEdit(IDC_WIDTH, [this] { CheckBeam(true); });
    auto asWidthChange = [this] {
        if (Validate(CInputRules::MODE_TEXT))
            Apply([this] { CheckBeam(true); });
    };
    OnControl(IDC_BRAKE, [this, asWidthChange] {
        SetValue(IDC_BRAKE, CWndData(this).GetSelected(IDC_BRAKE) == 1 ? 1 : 0);
        asWidthChange();
    });
    OnControl(IDC_COLUMNROW, [this, asWidthChange] {
        SetValue(IDC_COLUMNROW, CWndData(this).GetCurSel(IDC_COLUMNROW));
        asWidthChange();
    });
    OnControl(IDC_BRAKEKIND, [this] {
        SetValue(IDC_BRAKEKIND, CWndData(this).GetCurSel(IDC_BRAKEKIND));
        CountStep();
        CheckBeam(true);
        UpdatePage();
        ShowText();
        ShowPicture();
    });
    OnControl(IDC_RAILFIX, [this] {
        SetValue(IDC_RAILFIX, CWndData(this).GetCurSel(IDC_RAILFIX));
        if (IntValue(IDC_RAILFIX) == 1) {
            SetValue(IDC_E1, D::Detailing::RailBoltE1InFlange(Value(IDC_E1), Value(IDC_D1), B1()));
            ShowField(IDC_E1);
        }
        if (Validate(CInputRules::MODE_TEXT))
            Apply([this] { CheckBeam(false); });
    });
    OnControl(IDC_SECBUTTON, [this] { OnPickSection(); });
    OnControl(IDC_EDGEBUTTON, [this] { OnPickEdge(); });
    OnControl(IDC_CHECK, [this] { OnCheck(); });
    OnControl(IDC_EXPERIENCE, [this] { OnExperience(); });
    OnControl(IDC_OPTIMISE, [this] { OnOptimise(); });
    return true;
}

double CPgCraneBeamSec::B1() const
{
    const D* d = Design();
    return d && d->m_Detail.m_Sec ? d->m_Detail.m_Sec->Get(SEC_B1).toD() : 0.0;
}

bool CPgCraneBeamSec::FieldApplies(int32_t id) const
{
    switch (id) {
    case IDC_WIDTH:
    case IDC_T: return IntValue(IDC_BRAKE) != 0;
    case IDC_LEFTLAP:
    case IDC_RIGHTLAP: return IntValue(IDC_BRAKE) != 0 && IntValue(IDC_BRAKEKIND) == 0;
    case IDC_D1:
    case IDC_E1: return IntValue(IDC_RAILFIX) == 1;
    default: return true;
    }
}

const char* CPgCraneBeamSec::NotNumberText(const SCraneCheck& check) const
{
    if (check.id == IDC_T && IntValue(IDC_BRAKEKIND) == 1)
        return "桁架节间距离输入不对！";
    return check.notNumber;
}

bool CPgCraneBeamSec::DerivedValue(int32_t key, double& value) const
{
    const double half = 0.5 * B1();
    switch (key) {
    case KEY_WIDTH_LOW: value = Value(IDC_WIDTH) - half; return true;
    case KEY_PANEL: value = Value(IDC_T); return IntValue(IDC_BRAKEKIND) == 1;
    case KEY_PANEL_SPAN: {
        const double span = Design()->m_Input.m_Span.toD();
        if (IntValue(IDC_BRAKEKIND) != 1 || !(Value(IDC_T) > 0))
            return false;
        value = std::trunc(span / Value(IDC_T)) * Value(IDC_T) - span;
        return true;
    }
    case KEY_THICKNESS: value = Value(IDC_T); return IntValue(IDC_BRAKEKIND) == 0;
    case KEY_D1_HIGH: value = Value(IDC_D1) - half; return true;
    case KEY_E1_HIGH: value = Value(IDC_E1) - half; return true;
    case KEY_D2_HIGH: value = Value(IDC_D2) - half; return true;
    case KEY_E2_HIGH: value = Value(IDC_E2) - half; return true;
    default: return false;
    }
}

bool CPgCraneBeamSec::OnSetActive()
{
    if (IsSheetReady() && Design()) {
        Design()->CheckBeam();
        UpdatePage();
        ShowText();
        ShowPicture();
    }
    return true;
}

void CPgCraneBeamSec::UpdatePage()
{
    CPgCraneBase::UpdatePage();
    D* d = Design();
    if (!IsCreated() || !d)
        return;
    CWndData data(this);
    data.SetString(IDC_SECTION, d->m_Detail.m_Sec ? d->m_Detail.m_Sec->GetDescWithMat() : CString());
    data.SetString(IDC_EDGE, d->m_Detail.m_EdSec ? d->m_Detail.m_EdSec->GetDescWithMat() : CString());
    CResultInfos rows;
    d->ExportResult(rows, 1);
    ShowCheckList(*Grid(), rows);
    EnableControls();
}

void CPgCraneBeamSec::EnableControls()
{
    CWndData data(this);
    data.SetEnable(IDC_D1, IntValue(IDC_RAILFIX) == 1);
    data.SetEnable(IDC_E1, IntValue(IDC_RAILFIX) == 1);
    for (int32_t id : {IDC_WIDTH, IDC_BRAKEKIND, IDC_COLUMNROW, IDC_T})
        data.SetEnable(id, IntValue(IDC_BRAKE) ? 1 : 0);
    data.SetEnable(IDC_LEFTLAP, IntValue(IDC_BRAKE) && IntValue(IDC_BRAKEKIND) == 0);
    data.SetEnable(IDC_RIGHTLAP, IntValue(IDC_BRAKE) && IntValue(IDC_BRAKEKIND) == 0);
    data.SetEnable(IDC_EDGE, IntValue(IDC_BRAKE) && IntValue(IDC_COLUMNROW) == 1);
    data.SetEnable(IDC_EDGEBUTTON, IntValue(IDC_BRAKE) && IntValue(IDC_COLUMNROW) == 1);
    data.SetString(IDC_TLABEL, IntValue(IDC_BRAKEKIND) == 1 ? "桁架节间长度(mm)" : "  制动板厚度(mm)");
    data.SetString(IDC_EDGELABEL, IntValue(IDC_BRAKEKIND) == 1 ? "边弦杆截面选择" : "边缘梁截面选择");
}

void CPgCraneBeamSec::CheckBeam(bool brace)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (brace)
        Design()->DesignBrace();
    Design()->CheckBeam();
    QApplication::restoreOverrideCursor();
}

void CPgCraneBeamSec::OnCheck()
{
    if (ValidateForButton())
        Apply([this] { CheckBeam(false); });
}

void CPgCraneBeamSec::OnExperience()
{
    if (!ValidateForButton())
        return;
    // The design holds the values last accepted: nothing is written first.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CountStep();
    Design()->Design();
    const bool held = Design()->CheckBeam();
    QApplication::restoreOverrideCursor();
    if (!held)
        QdMessageBox("吊车梁按经验设计失败！", MB_OK);
    UpdatePage();
    ShowText();
    ShowPicture();
}

void CPgCraneBeamSec::OnOptimise()
{
    if (!ValidateForButton())
        return;
    // The design holds the values last accepted; the dialog edits it and
    // gives it back as it was when cancelled. Either way the page shows it.
    CDlgCraneBeamDesign dlg(*Design(), this);
    dlg.DoModal();
    UpdatePage();
    ShowText();
    ShowPicture();
}

void CPgCraneBeamSec::OnPickSection()
{
    D& d = *Design();
    if (!d.m_Detail.m_Sec)
        return;
    CPtr<CMat> before = d.m_Detail.m_Sec->GetMat();
    const int grade = before ? before->GetTypeDetail() : 0;
    if (!EditSectionInTool(this, *d.m_Detail.m_Sec))
        return;
    CPtr<CMat> after = d.m_Detail.m_Sec->GetMat();
    // Another steel: the plate library is chosen by the new one.
    if ((after ? after->GetTypeDetail() : 0) != grade)
        d.m_Detail.SetSBans(CPtr<CSBans>());
    if (IntValue(IDC_RAILFIX) == 1) {
        if (B1() > 6.0 * Value(IDC_D1))
            SetValue(IDC_E1, D::Detailing::RailBoltE1InFlange(Value(IDC_E1), Value(IDC_D1), B1()));
        else
            SetValue(IDC_RAILFIX, 0);
        ShowField(IDC_E1);
        ShowField(IDC_RAILFIX);
    }
    if (Validate(CInputRules::MODE_TEXT))
        Apply([this] { CheckBeam(false); });
    else
        UpdatePage();
}

void CPgCraneBeamSec::OnPickEdge()
{
    D& d = *Design();
    if (!d.m_Detail.m_EdSec || !EditSectionInTool(this, *d.m_Detail.m_EdSec))
        return;
    if (Validate(CInputRules::MODE_TEXT))
        Apply([this] { CheckBeam(true); });
    else
        UpdatePage();
}

void CPgCraneBeamSec::WriteText(COutput& out)
{
    D& d = *Design();
    d.OutputSec(&out);
    out << endl << "********************************************" << endl << "制动结构信息：" << endl;
    d.OutputCtrl(&out);
}

void CPgCraneBeamSec::ShowPicture()
{
    ShowGraph(Design()->m_Drawing.GetCtrlGraph());
}
