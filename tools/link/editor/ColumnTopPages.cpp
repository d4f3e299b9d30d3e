// The basic pages of the column-top end-plate joints: the column below and
// one beam or two.
#include "ColumnTopPages.h"

#include <cmath>

#include "LinkBanBase.h"
#include "LinkBeamSecILinkBanEP.h"
#include "LinkSecI.h"
#include "SBan.h"
#include "SecBase.h"
#include "WndData.h"

namespace {

const char* const kKinds = "等截面;变截面";
const char* const kTapers = "左侧竖直，右侧倾斜;左侧倾斜，右侧竖直;两侧同等倾斜";

CLinkSecI* ColumnOf(CLinkBase& joint)
{
    return dynamic_cast<CLinkSecI*>(static_cast<CLinkBeamSecI&>(joint).GetColumn());
}

bool IsUniform(const CPtr<CSecBase>& sec)
{
    return !sec || sec->GetType() == CString("Sec.Base.I");
}

// The groups' titles over the column's rows, the beam's (the right beam's
// when there is a left one) and the plate library's row.
std::vector<SCtrlDef> TopTitles(int32_t libraryRow, bool twoBeams = false)
{
    std::vector<SCtrlDef> t = {GroupTitle(29001, "柱构件", 0, 0, 6),
                               GroupTitle(29002, twoBeams ? "右梁构件" : "梁构件", 3, 0, 6),
                               GroupTitle(29039, "其他参数", libraryRow, 0, 6)};
    if (twoBeams)
        t.push_back(GroupTitle(29006, "左梁构件", 6, 0, 6));
    return t;
}

} // namespace

CPgColumnTop::CPgColumnTop(std::vector<SField> fields, std::vector<SCtrlDef> other, int32_t gridTop)
    : CPgBCInfo(std::move(fields), std::move(other)), m_nGridTop(gridTop)
{
}

std::vector<SField> CPgColumnTop::ColumnAndBeamFields(CPgColumnTop* page, const char* beamPrefix)
{
    const std::string p(beamPrefix);
    SField length = LengthField(page, 4);
    SField angle = AngleField(page, 5);
    if (!p.empty()) {
        length.unreadable = "右梁构件长度输入不对";
        angle.unreadable = "右梁构件倾角输入不对";
    }
    // In the order of the checks: the beam, then the column's length.
    return {ChoiceField([page] { return static_cast<double>(page->m_nColumnKind); },
                        [page](double v) { page->m_nColumnKind = static_cast<int32_t>(v); },
                        CtrlAt(IDC_COLUMN_KIND, ECtrl::DropList, "柱截面类型", 0, 0, 1, kKinds)),
            ChoiceField([page] { return static_cast<double>(page->m_nTaperType); },
                        [page](double v) { page->m_nTaperType = static_cast<int32_t>(v); },
                        CtrlAt(IDC_TAPER, ECtrl::DropList, "变截面倾斜", 2, 0, 1, kTapers)),
            ChoiceField([page] { return static_cast<double>(page->m_bTaperBeam); },
                        [page](double v) { page->m_bTaperBeam = static_cast<int32_t>(v); },
                        CtrlAt(IDC_BEAM_KIND, ECtrl::DropList, "梁截面类型", 3, 0, 1, kKinds)),
            length,
            angle,
            FloatField([page]() -> float& { return page->m_fColumnLength; },
                       SCtrlDef(IDC_COLUMN_LENGTH, ECtrl::Edit, "柱长度(mm)", "", {}, {}, SPlace(1, 0)), 1.0,
                       "柱构件长度输入不对")};
}

std::vector<SCtrlDef> CPgColumnTop::ColumnAndBeamControls()
{
    return {CtrlAt(IDC_COLUMN_TEXT, ECtrl::Label, "", 0, 3, 2), CtrlAt(29008, ECtrl::Button, "...", 0, 5),
            CtrlAt(IDC_BEAM_TEXT, ECtrl::Label, "", 3, 3, 2), CtrlAt(29016, ECtrl::Button, "...", 3, 5)};
}

std::vector<SCtrlDef> CPgColumnTop::LibraryAndForceControls(int32_t row)
{
    return {CtrlAt(29104, ECtrl::Label, "零件板库选用", row, 0), CtrlAt(IDC_PLATELIB_TEXT, ECtrl::Label, "", row, 1, 2),
            CtrlAt(29076, ECtrl::Button, "...", row, 3),
            CtrlAt(IDC_USERFORCE, ECtrl::Check, "采用用户自定义控制内力", row + 1, 0, 2),
            CtrlAt(29024, ECtrl::Label, "柱边内力表(双击可修改数值)", row + 2, 0, 3)};
}

bool CPgColumnTop::OnInitDialog()
{
    SetGridTop(m_nGridTop);
    CPgBCInfo::OnInitDialog();
    CWndData(this).SetVisible(IDC_USERFORCE, 0);
    return true;
}

void CPgColumnTop::ReadFromLink(CLinkBase& joint)
{
    auto& beamJoint = static_cast<CLinkBeamSecI&>(joint);
    if (CLinkSecI* column = ColumnOf(joint)) {
        m_pSec = column->GetSec();
        m_nTaperType = column->GetTaperType();
        m_fColumnLength = static_cast<float>(column->GetLength().toD());
    }
    m_nColumnKind = IsUniform(m_pSec) ? 0 : 1;
    m_nColumnChoice = beamJoint.GetColumnFlag();
    CPgBCInfo::ReadFromLink(joint);
    CWndData data(this);
    // The length of a uniform column follows the joint.
    data.SetEnable(IDC_COLUMN_LENGTH, m_nColumnKind == 1);
    data.SetEnable(IDC_TAPER, m_nColumnKind == 1);
}

void CPgColumnTop::WriteToLink(CLinkBase& joint)
{
    CPgBCInfo::WriteToLink(joint);
    if (CLinkSecI* column = ColumnOf(joint)) {
        const bool taperChanged = column->GetTaperType() != m_nTaperType;
        column->SetTaperType(m_nTaperType);
        const CLine axis(0.0, 0.0, 0.0, -static_cast<double>(m_fColumnLength));
        if (m_pSec)
            LayMember(*column, m_pSec, &axis, taperChanged, true);
    }
    static_cast<CLinkBeamSecI&>(joint).SetColumnFlag(m_nColumnChoice);
}

CPg_BC_HH_TTJ::CPg_BC_HH_TTJ()
    : CPgColumnTop(
          [this] {
              std::vector<SField> f = ColumnAndBeamFields(this, "");
              f.push_back(CheckField([this] { return static_cast<double>(m_bDiagStiffener); },
                                     [this](double v) { m_bDiagStiffener = static_cast<int32_t>(v); },
                                     CtrlAt(IDC_DIAG_CHECK, ECtrl::Check, "布置斜向加劲肋", 7, 0)));
              return WithGroupTitles(f, TopTitles(8));
          }(),
          [] {
              std::vector<SCtrlDef> c = ColumnAndBeamControls();
              c.push_back(CtrlAt(29103, ECtrl::Label, "梁翼处柱横向加劲肋", 6, 0));
              c.push_back(CtrlAt(IDC_STIFF_TEXT, ECtrl::Label, "", 6, 1, 2));
              c.push_back(CtrlAt(29074, ECtrl::Button, "...", 6, 3));
              c.push_back(CtrlAt(IDC_DIAG_TEXT, ECtrl::Label, "", 7, 1, 2));
              c.push_back(CtrlAt(29075, ECtrl::Button, "...", 7, 3));
              const std::vector<SCtrlDef> lib = LibraryAndForceControls(8);
              c.insert(c.end(), lib.begin(), lib.end());
              return WithGroupTitles(c, TopTitles(8));
          }(),
          388)
{
}

bool CPg_BC_HH_TTJ::OnInitDialog()
{
    CPgColumnTop::OnInitDialog();
    if (!m_pStiffener) {
        SetGridTop(360);
        CWndData data(this);
        for (int32_t id : std::initializer_list<int32_t>{29103, IDC_STIFF_TEXT, 29074})
            data.SetVisible(id, 0);
    }
    return true;
}

void CPg_BC_HH_TTJ::ReadFromLink(CLinkBase& joint)
{
    if (m_pDiagStiffener)
        m_bDiagStiffener = m_pDiagStiffener->IsExist() ? 1 : 0;
    CPgColumnTop::ReadFromLink(joint);
    CWndData data(this);
    if (m_pStiffener && m_pStiffener->GetSBan())
        data.SetString(IDC_STIFF_TEXT, m_pStiffener->GetSBan()->GetDefaultName());
    if (m_pDiagStiffener && m_pDiagStiffener->GetSBan())
        data.SetString(IDC_DIAG_TEXT, m_pDiagStiffener->GetSBan()->GetDefaultName());
    data.SetEnable(IDC_DIAG_TEXT, m_bDiagStiffener);
    data.SetEnable(29075, m_bDiagStiffener);
    if (joint.GetType() == CString("Link.BC.HH.SR.SS"))
        data.SetString(IDC_DIAG_CHECK, "布置竖向加劲肋");
}

void CPg_BC_HH_TTJ::OnCommand(int32_t id)
{
    if (id == 29074)
        OnPickPlate(m_pStiffener, "横向加劲板所用板件选择", IDC_STIFF_TEXT);
    else if (id == 29075)
        OnPickPlate(m_pDiagStiffener, "斜向加劲板所用板件选择", IDC_DIAG_TEXT);
    else
        CPgColumnTop::OnCommand(id);
}

void CPg_BC_HH_TTJ::OnEditChange()
{
    // The second stiffener exists as the box says, at once.
    const int32_t diag = CWndData(this).GetSelected(IDC_DIAG_CHECK) == 1 ? 1 : 0;
    if (m_pDiagStiffener && diag != m_bDiagStiffener) {
        m_bDiagStiffener = diag;
        m_pDiagStiffener->SetExist(diag);
        CWndData data(this);
        data.SetEnable(IDC_DIAG_TEXT, diag);
        data.SetEnable(29075, diag);
    }
    CPgColumnTop::OnEditChange();
}

CPg_BC_HH_TTT::CPg_BC_HH_TTT()
    : CPgColumnTop(
          [this] {
              std::vector<SField> f = ColumnAndBeamFields(this, "右");
              // The column's length is checked after the left beam.
              SField column = f.back();
              f.pop_back();
              const std::vector<SField> left = LeftBeamFields(this, 6);
              f.insert(f.end(), left.begin(), left.end());
              f.push_back(column);
              return WithGroupTitles(f, TopTitles(9, true));
          }(),
          [] {
              std::vector<SCtrlDef> c = ColumnAndBeamControls();
              c.push_back(CtrlAt(IDC_LEFT_TEXT, ECtrl::Label, "", 6, 3, 2));
              c.push_back(CtrlAt(29087, ECtrl::Button, "...", 6, 5));
              const std::vector<SCtrlDef> lib = LibraryAndForceControls(9);
              c.insert(c.end(), lib.begin(), lib.end());
              return WithGroupTitles(c, TopTitles(9, true));
          }(),
          360)
{
}

void CPg_BC_HH_TTT::ReadFromLink(CLinkBase& joint)
{
    auto& j = static_cast<CLinkBeamSecILinkBanEP&>(joint);
    ReadLeftBeam(j.GetSecondBeam());
    m_pOtherForces = j.GetSecondForces();
    SetForceTable(m_pOtherForces ? CForceTable::TwoSided() : CForceTable::Beam(true));
    CPgColumnTop::ReadFromLink(joint);
    if (m_pLeftBeamSec)
        CWndData(this).SetString(IDC_LEFT_TEXT, m_pLeftBeamSec->GetDescWithMat());
}

void CPg_BC_HH_TTT::WriteToLink(CLinkBase& joint)
{
    CPgColumnTop::WriteToLink(joint);
    WriteLeftBeam(static_cast<CLinkBeamSecILinkBanEP&>(joint).GetSecondBeam());
}

CPg_BC_HH_TT_T::CPg_BC_HH_TT_T()
    : CPgColumnTop(
          WithGroupTitles(ColumnAndBeamFields(this, ""), TopTitles(6)),
          [] {
              std::vector<SCtrlDef> c = ColumnAndBeamControls();
              c.push_back(CtrlAt(29105, ECtrl::Label, "变截面柱两侧同等倾斜", 1, 3, 2));
              const std::vector<SCtrlDef> lib = LibraryAndForceControls(6);
              c.insert(c.end(), lib.begin(), lib.end());
              return WithGroupTitles(c, TopTitles(6));
          }(),
          270)
{
}

bool CPg_BC_HH_TT_T::OnInitDialog()
{
    CPgColumnTop::OnInitDialog();
    CWndData(this).SetVisible(IDC_TAPER, 0);
    return true;
}

void CPg_BC_HH_TT_T::ReadFromLink(CLinkBase& joint)
{
    auto& j = static_cast<CLinkBeamSecILinkBanEP&>(joint);
    m_pOtherForces = j.GetSecondForces();
    SetForceTable(m_pOtherForces ? CForceTable::TwoSided() : CForceTable::Beam(true));
    CPgColumnTop::ReadFromLink(joint);
    CWndData(this).SetVisible(29105, m_nColumnKind == 1);
}

void CPg_BC_HH_TT_T::WriteToLink(CLinkBase& joint)
{
    CPgColumnTop::WriteToLink(joint);
    auto& j = static_cast<CLinkBeamSecILinkBanEP&>(joint);
    if (CLinkSecI* left = j.GetSecondBeam()) {
        // The left beam mirrors the right one and shares its section.
        const double a = 3.1415926535897 - BeamAngleToRadians(m_fBeamAngle);
        const double L = m_fBeamLength;
        const CLine axis(0.0, 0.0, L * std::cos(a), L * std::sin(a));
        LayMember(*left, m_pBeamSec, &axis);
    }
}
