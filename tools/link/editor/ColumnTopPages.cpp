// The basic pages of the column-top end-plate joints: the column below and
// one beam or two.
#include "ColumnTopPages.h"

#include <cmath>

#include "LinkBanBase.h"
#include "LinkBeamSecILinkBanEP.h"
#include "LinkSecI.h"
#include "SBan.h"
#include "SecBase.h"
#include "ElementFields.h"
#include "WndData.h"

namespace {

const char* const kTapers = "左侧竖直，右侧倾斜;左侧倾斜，右侧竖直;两侧同等倾斜";

CLinkSecI* ColumnOf(CLinkBase& joint)
{
    return dynamic_cast<CLinkSecI*>(static_cast<CLinkBeamSecI&>(joint).GetColumn());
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
    return {SectionKindField([page]() -> const CPtr<CSecBase>& { return page->m_pSec; },
                             CtrlAt(IDC_COLUMN_KIND, ECtrl::DropList, "柱截面类型", 0, 0, 1)),
            TaperTypeField([page] { return page->Joint() ? ColumnOf(*page->Joint()) : nullptr; },
                           CtrlAt(IDC_TAPER, ECtrl::DropList, "变截面倾斜", 2, 0, 1, kTapers)),
            BeamKindField(page, CtrlAt(IDC_BEAM_KIND, ECtrl::DropList, "梁截面类型", 3, 0, 1)),
            length,
            angle,
            ColumnLengthField(page)};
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

SField CPgColumnTop::ColumnLengthField(CPgColumnTop* page)
{
    // The column hangs down from the joint's origin.
    SField f = StoredLengthField(
        [page] {
            const CLinkSecI* column = page->Joint() ? ColumnOf(*page->Joint()) : nullptr;
            return column ? column->GetLength().toD() : 0.0;
        },
        [page](double v) {
            if (CLinkSecI* column = page->Joint() ? ColumnOf(*page->Joint()) : nullptr)
                page->LayAxis(*column, CLine(0.0, 0.0, 0.0, -v));
        },
        SCtrlDef(IDC_COLUMN_LENGTH, ECtrl::Edit, "柱长度(mm)", "", {}, {}, SPlace(1, 0)));
    f.unreadable = "柱构件长度输入不对";
    return f;
}

void CPgColumnTop::ReadFromLink(CLinkBase& joint)
{
    if (CLinkSecI* column = ColumnOf(joint))
        m_pSec = column->GetSec();
    CPgBCInfo::ReadFromLink(joint);
    CWndData data(this);
    // The length of a uniform column follows the joint.
    const bool tapered = !IsUniformSection(m_pSec);
    data.SetEnable(IDC_COLUMN_LENGTH, tapered);
    data.SetEnable(IDC_TAPER, tapered);
}

void CPgColumnTop::WriteToLink(CLinkBase& joint)
{
    CPgBCInfo::WriteToLink(joint);
    // The column's taper type and length are the joint's own: their rows
    // laid it.
    if (CLinkSecI* column = ColumnOf(joint); column && m_pSec)
        LayMember(*column, m_pSec, nullptr);
}

CPg_BC_HH_TTJ::CPg_BC_HH_TTJ()
    : CPgColumnTop(
          [this] {
              std::vector<SField> f = ColumnAndBeamFields(this, "");
              // The second stiffener exists as the box says, at once; a
              // box left as it was keeps the flag the stiffener stores.
              f.push_back(CheckField([this] { return m_pDiagStiffener && m_pDiagStiffener->IsExist() ? 1.0 : 0.0; },
                                     [this](double v) {
                                         if (m_pDiagStiffener && (m_pDiagStiffener->IsExist() != 0) != (v != 0))
                                             m_pDiagStiffener->SetExist(v != 0 ? 1 : 0);
                                     },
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
    CPgColumnTop::ReadFromLink(joint);
    CWndData data(this);
    if (m_pStiffener && m_pStiffener->GetSBan())
        data.SetString(IDC_STIFF_TEXT, m_pStiffener->GetSBan()->GetDefaultName());
    if (m_pDiagStiffener && m_pDiagStiffener->GetSBan())
        data.SetString(IDC_DIAG_TEXT, m_pDiagStiffener->GetSBan()->GetDefaultName());
    EnableDiagStiffener();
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

void CPg_BC_HH_TTJ::EnableDiagStiffener()
{
    const bool exists = m_pDiagStiffener && m_pDiagStiffener->IsExist();
    CWndData data(this);
    data.SetEnable(IDC_DIAG_TEXT, exists);
    data.SetEnable(29075, exists);
}

void CPg_BC_HH_TTJ::OnEditChange()
{
    CPgColumnTop::OnEditChange();
    // The box went into the stiffener with the switches.
    EnableDiagStiffener();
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

CLinkSecI* CPg_BC_HH_TTT::LeftBeam() const
{
    auto* joint = static_cast<CLinkBeamSecILinkBanEP*>(Joint());
    return joint ? joint->GetSecondBeam() : nullptr;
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
    CWndData(this).SetVisible(29105, !IsUniformSection(m_pSec));
}

void CPg_BC_HH_TT_T::WriteToLink(CLinkBase& joint)
{
    CPgColumnTop::WriteToLink(joint);
    auto& j = static_cast<CLinkBeamSecILinkBanEP&>(joint);
    if (CLinkSecI* left = j.GetSecondBeam()) {
        // The left beam mirrors the right one and shares its section: its
        // length and angle as the right beam's rows show them.
        const CLine& right = j.Beam().Line();
        const double a = 3.1415926535897 - BeamAngleToRadians(BeamAngleFromRadians(right.GetAngle().toD()));
        const double L = static_cast<float>(right.GetLength().toD());
        const CLine axis(0.0, 0.0, L * std::cos(a), L * std::sin(a));
        LayMember(*left, m_pBeamSec, &axis);
    }
}
