#include "BeamColumnPages.h"

#include "LinkBanBase.h"
#include "LinkBeamSecI.h"
#include "SBan.h"
#include "WndData.h"

namespace {

SCtrlDef At(int32_t id, ECtrl kind, const char* caption, int32_t row, int32_t col, int32_t span = 1,
            bool group = false)
{
    return SCtrlDef(id, kind, caption, "", {}, {}, SPlace(row, col, 1, span), "", group);
}

} // namespace

SField CPgBCColumn::ColumnChoiceField(CPgBCColumn* page, int32_t row)
{
    return ChoiceField(
        At(IDC_NO_COLUMN, ECtrl::Radio, "不指定柱截面", row, 0, 1, true),
        [page] { return static_cast<double>(page->m_nColumnChoice); },
        [page](double v) { page->m_nColumnChoice = static_cast<int32_t>(v); });
}

std::vector<SCtrlDef> CPgBCColumn::ColumnAndBeamControls(int32_t row)
{
    return {At(IDC_GIVEN_COLUMN, ECtrl::Radio, "指定柱截面", row, 1),
            At(29001, ECtrl::Label, "柱构件", row + 1, 0),
            At(IDC_COLUMN_TEXT, ECtrl::Label, "", row + 1, 1, 2, true),
            At(IDC_PICK_COLUMN, ECtrl::Button, "...", row + 1, 3),
            At(29002, ECtrl::Label, "梁构件", row + 2, 0),
            At(IDC_BEAM_TEXT, ECtrl::Label, "", row + 2, 1, 2),
            At(29016, ECtrl::Button, "...", row + 2, 3)};
}

void CPgBCColumn::ReadFromLink(CLinkBase& joint)
{
    auto& beamJoint = static_cast<CLinkBeamSecI&>(joint);
    // The page and the joint share the column section.
    if (CLinkSec* column = beamJoint.GetColumn())
        m_pSec = column->GetSec();
    m_nColumnChoice = beamJoint.GetColumnFlag();
    CPgBCInfo::ReadFromLink(joint);
    EnableControls();
}

void CPgBCColumn::WriteToLink(CLinkBase& joint)
{
    auto& beamJoint = static_cast<CLinkBeamSecI&>(joint);
    CPgBCInfo::WriteToLink(joint);
    for (CLinkSec* column : {beamJoint.GetColumn(), beamJoint.GetSecond()})
        if (column && m_pSec)
            column->SetSec(m_pSec, nullptr);
    beamJoint.SetColumnFlag(m_nColumnChoice);
}

void CPgBCColumn::EnableControls()
{
    CWndData data(this);
    data.SetEnable(IDC_PICK_COLUMN, m_nColumnChoice == 1);
    data.SetEnable(IDC_COLUMN_TEXT, m_nColumnChoice == 1);
}

void CPgBCColumn::OnEditChange()
{
    // The radios enable the column's controls before the joint hears of it.
    int32_t choice = CWndData(this).GetCurSel(IDC_NO_COLUMN);
    if (choice >= 0) {
        m_nColumnChoice = choice;
        EnableControls();
    }
    CPgBCInfo::OnEditChange();
}

CPg_BC_HH_TEJ_EP::CPg_BC_HH_TEJ_EP()
    : CPgBCColumn(
          {ColumnChoiceField(this, 0), LengthField(this, 3), AngleField(this, 4),
           ChoiceField(SCtrlDef(IDC_BEAM_KIND, ECtrl::DropList, "梁截面类型", "", {}, {}, SPlace(5, 0), "等截面;变截面"),
                       [this] { return static_cast<double>(m_bTaperBeam); },
                       [this](double v) { m_bTaperBeam = static_cast<int32_t>(v); })},
          [] {
              std::vector<SCtrlDef> c = ColumnAndBeamControls(0);
              c.push_back(At(IDC_STIFF_LABEL, ECtrl::Label, "梁翼处柱横向加劲肋", 6, 0));
              c.push_back(At(IDC_STIFF_TEXT, ECtrl::Label, "", 6, 1, 2));
              c.push_back(At(IDC_STIFF_PICK, ECtrl::Button, "...", 6, 3));
              c.push_back(At(IDC_PLATELIB_LABEL, ECtrl::Label, "零件板库选用", 7, 0));
              c.push_back(At(IDC_PLATELIB_TEXT, ECtrl::Label, "", 7, 1, 2));
              c.push_back(At(IDC_PLATELIB_PICK, ECtrl::Button, "...", 7, 3));
              c.push_back(At(29039, ECtrl::Label, "其他参数", 8, 0));
              c.push_back(At(IDC_USERFORCE, ECtrl::Check, "采用用户自定义控制内力", 9, 0, 2));
              c.push_back(At(29128, ECtrl::Label, "采用用户自定义设计内力", 9, 2, 2));
              c.push_back(At(29024, ECtrl::Label, "柱边内力表(双击可修改数值)", 10, 0, 3));
              return c;
          }())
{
    SetRules([] {
        std::vector<SInputRule> r = LengthRules();
        const std::vector<SInputRule> a = AngleRules();
        r.insert(r.end(), a.begin(), a.end());
        return r;
    }());
}

bool CPg_BC_HH_TEJ_EP::OnInitDialog()
{
    // Without a stiffener its row goes and the grid moves up into its place.
    SetGridTop(m_pStiffener ? 303 : 275);
    CPgBCColumn::OnInitDialog();
    CWndData data(this);
    data.SetVisible(IDC_USERFORCE, 0);
    if (!m_pStiffener)
        for (int32_t id : {IDC_STIFF_LABEL, IDC_STIFF_TEXT, IDC_STIFF_PICK})
            data.SetVisible(id, 0);
    return true;
}

void CPg_BC_HH_TEJ_EP::ReadFromLink(CLinkBase& joint)
{
    CPgBCColumn::ReadFromLink(joint);
    if (m_pStiffener && m_pStiffener->GetSBan())
        CWndData(this).SetString(IDC_STIFF_TEXT, m_pStiffener->GetSBan()->GetDefaultName());
}
