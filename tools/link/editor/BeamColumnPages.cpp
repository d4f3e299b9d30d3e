// The basic pages of the beams on a column face: the column choice, the
// end-plate, framing and pinned joints' controls and their reading and writing.
#include "BeamColumnPages.h"

#include "LinkBanBase.h"
#include "LinkBeamSecI.h"
#include "LinkBeamSecIL.h"
#include "LinkSecL.h"
#include "SectionPick.h"
#include "SBan.h"
#include "WndData.h"

// Builds and runs the dialog pages for beams framing into a column face. Each constructor
// assembles a list of field rows and a list of plain controls, laid out by row number, and hands
// both to the base page. The rows hold lambdas that reach the joint or the page's targets only
// when called, so the choices live in the joint and the page stores few values itself.
// ReadFromLink takes over the column section and then sets which controls are enabled; WriteToLink
// runs the base rows first and then lays that section on both column members. Targets, stiffeners
// and cleats must be set before OnInitDialog or ReadFromLink uses them.
std::vector<SField> CPgBCColumn::ColumnChoiceFields(CPgBCColumn* page, int32_t row)
{
    // The second radio follows the first, so that the two are one group; it
    // holds no value of its own.
    SField second;
    second.ctrl = CtrlAt(IDC_GIVEN_COLUMN, ECtrl::Radio, "指定柱截面", row, 1);
    second.kind = EFieldKind::Text;
    return {ChoiceField(
                [page] {
                    // The static cast holds only if the page is used with CLinkBeamSecI joints.
                    // Without a joint the choice reads as 0, the first radio.
                    const auto* j = static_cast<const CLinkBeamSecI*>(page->Joint());
                    return j ? static_cast<double>(j->GetColumnFlag()) : 0.0;
                },
                [page](double v) {
                    // ColumnGiven tests this same flag for 1, so the second radio must keep the
                    // value 1.
                    if (auto* j = static_cast<CLinkBeamSecI*>(page->Joint()))
                        j->SetColumnFlag(static_cast<int32_t>(v));
                },
                CtrlAt(IDC_NO_COLUMN, ECtrl::Radio, "不指定柱截面", row, 0, 1, true)),
            second};
}

// Only the beam's group moves with beamRow; the column's group stays at rows 0 to 2. A beamRow of
// 4 puts the beam's title at row 3 directly below the column, while 6 puts it at row 5 and leaves
// rows 3 and 4 free for further column fields.
std::vector<SCtrlDef> CPgBCColumn::ColumnAndBeamControls(int32_t beamRow)
{
    return {GroupTitle(0, "柱构件", 0, 0, 4),
            CtrlAt(29001, ECtrl::Label, "柱构件", 2, 0),
            CtrlAt(IDC_COLUMN_TEXT, ECtrl::Label, "", 2, 1, 2, true),
            CtrlAt(IDC_PICK_COLUMN, ECtrl::Button, "...", 2, 3),
            GroupTitle(0, "梁构件", beamRow - 1, 0, 4),
            CtrlAt(29002, ECtrl::Label, "梁构件", beamRow, 0),
            CtrlAt(IDC_BEAM_TEXT, ECtrl::Label, "", beamRow, 1, 2),
            CtrlAt(29016, ECtrl::Button, "...", beamRow, 3)};
}

// The check box and the text share one place at row + 1. The pages here hide the check box in
// OnInitDialog, which leaves the text showing. EdgeControls moves these entries by their index, so
// their order in the list matters.
std::vector<SCtrlDef> CPgBCColumn::OtherControls(int32_t row, const char* forceLabel)
{
    return {GroupTitle(29039, "其他参数", row, 0, 4),
            CtrlAt(IDC_USERFORCE, ECtrl::Check, "采用用户自定义控制内力", row + 1, 0, 2),
            CtrlAt(29128, ECtrl::Label, "采用用户自定义设计内力", row + 1, 0, 2),
            CtrlAt(29024, ECtrl::Label, forceLabel, row + 2, 0, 3)};
}

void CPgBCColumn::ReadFromLink(CLinkBase& joint)
{
    // The section is taken before the base reads and before EnableControls, because the override
    // in CPgBCEdge judges the taper by m_pSec. A joint without a column leaves m_pSec as it was.
    auto& beamJoint = static_cast<CLinkBeamSecI&>(joint);
    // The page and the joint share the column section.
    if (CLinkSec* column = beamJoint.GetColumn())
        m_pSec = column->GetSec();
    CPgBCInfo::ReadFromLink(joint);
    EnableControls();
}

void CPgBCColumn::WriteToLink(CLinkBase& joint)
{
    auto& beamJoint = static_cast<CLinkBeamSecI&>(joint);
    CPgBCInfo::WriteToLink(joint);
    // Both column members take the page's one section, so that they cannot differ. A missing
    // member is skipped, and without a section on the page neither is touched.
    for (CLinkSec* column : {beamJoint.GetColumn(), beamJoint.GetSecond()})
        if (column && m_pSec)
            LayMember(*column, m_pSec, nullptr);
}

// A page with no joint yet counts as not given.
bool CPgBCColumn::ColumnGiven() const
{
    const auto* j = static_cast<const CLinkBeamSecI*>(Joint());
    return j && j->GetColumnFlag() == 1;
}

// Runs after each read and each edit. It is virtual, so the calls in ReadFromLink and OnEditChange
// also reach a derived page's additional controls.
void CPgBCColumn::EnableControls()
{
    // A page without the choice always offers the column.
    const bool given = !GetDlgItem(IDC_NO_COLUMN) || ColumnGiven();
    CWndData data(this);
    data.SetEnable(IDC_PICK_COLUMN, given);
    data.SetEnable(IDC_COLUMN_TEXT, given);
}

void CPgBCColumn::OnEditChange()
{
    CPgBCInfo::OnEditChange();
    // The radios' choice went into the joint with the switches: the
    // column's controls follow it.
    EnableControls();
}

// The lists are built before the base is constructed, so the field builders may keep the page's
// pointer but must not read the page yet. Fields and controls share one row grid: column 0 to 2,
// beam 3 and 4, length 5, angle 6, kind 7, stiffener 8, plate library 9, other parameters 10 to
// 12. A new row means shifting those below it in both lists.
CPg_BC_HH_TEJ_EP::CPg_BC_HH_TEJ_EP()
    : CPgBCColumn(
          [this] {
              std::vector<SField> f = ColumnChoiceFields(this, 1);
              f.push_back(LengthField(this, 5));
              f.push_back(AngleField(this, 6));
              f.push_back(BeamKindField(
                  this, SCtrlDef(IDC_BEAM_KIND, ECtrl::DropList, "梁截面类型", "", {}, {}, SPlace(7, 0))));
              return f;
          }(),
          [] {
              std::vector<SCtrlDef> c = ColumnAndBeamControls(4);
              c.push_back(CtrlAt(IDC_STIFF_LABEL, ECtrl::Label, "梁翼处柱横向加劲肋", 8, 0));
              c.push_back(CtrlAt(IDC_STIFF_TEXT, ECtrl::Label, "", 8, 1, 2));
              c.push_back(CtrlAt(IDC_STIFF_PICK, ECtrl::Button, "...", 8, 3));
              c.push_back(CtrlAt(IDC_PLATELIB_LABEL, ECtrl::Label, "零件板库选用", 9, 0));
              c.push_back(CtrlAt(IDC_PLATELIB_TEXT, ECtrl::Label, "", 9, 1, 2));
              c.push_back(CtrlAt(IDC_PLATELIB_PICK, ECtrl::Button, "...", 9, 3));
              for (const SCtrlDef& d : OtherControls(10, "柱边内力表(双击可修改数值)"))
                  c.push_back(d);
              return c;
          }())
{
}

bool CPg_BC_HH_TEJ_EP::OnInitDialog()
{
    // Without a stiffener its row goes and the grid moves up into its place.
    SetGridTop(m_pStiffener ? 303 : 275);
    CPgBCColumn::OnInitDialog();
    CWndData data(this);
    // The text at the same place as this check box remains. The hiding follows the base call, when
    // the dialog's controls exist.
    data.SetVisible(IDC_USERFORCE, 0);
    if (!m_pStiffener)
        for (int32_t id : {IDC_STIFF_LABEL, IDC_STIFF_TEXT, IDC_STIFF_PICK})
            data.SetVisible(id, 0);
    return true;
}

void CPg_BC_HH_TEJ_EP::OnCommand(int32_t id)
{
    // The button is hidden when there is no stiffener. Other commands must go on to the base,
    // which handles the remaining buttons.
    if (id == IDC_STIFF_PICK)
        OnPickPlate(m_pStiffener, "加劲板所用板件选择", IDC_STIFF_TEXT);
    else
        CPgBCColumn::OnCommand(id);
}

void CPg_BC_HH_TEJ_EP::ReadFromLink(CLinkBase& joint)
{
    CPgBCColumn::ReadFromLink(joint);
    // Without a plate section the text is left as it is.
    if (m_pStiffener && m_pStiffener->GetSBan())
        CWndData(this).SetString(IDC_STIFF_TEXT, m_pStiffener->GetSBan()->GetDefaultName());
}

namespace {

// Called while the page is still under construction, so the kind comes as a parameter and the
// lambdas ask for the targets later. This is why SetGap and SetCantilever work after the
// constructor.
std::vector<SField> EdgeFields(CPgBCEdge* page, CPgBCEdge::EKind kind)
{
    using K = CPgBCEdge::EKind;
    std::vector<SField> f;
    // The column's group (the choice, the column, its kind and taper), the
    // beam's (its length, the stub and the gap), then the other parameters.
    if (kind != K::EEP)
        f = CPgBCColumn::ColumnChoiceFields(page, 1);
    if (kind == K::ET_X) {
        // Returns a reference to the page's own pointer, so the row follows when ReadFromLink puts
        // another section there.
        f.push_back(SectionKindField([page]() -> const CPtr<CSecBase>& { return page->m_pSec; },
                                     CtrlAt(CPgBCEdge::IDC_COLUMN_KIND, ECtrl::DropList, "柱截面类型", 3, 0, 1)));
        f.push_back(TaperTypeField(
            [page] {
                auto* j = static_cast<CLinkBeamSecI*>(page->Joint());
                // A column that is not a CLinkSecI gives null here, just as a missing joint or
                // column does.
                return j ? dynamic_cast<CLinkSecI*>(j->GetColumn()) : nullptr;
            },
            CtrlAt(CPgBCEdge::IDC_TAPER, ECtrl::DropList, "变截面倾斜情况", 4, 0, 1)));
        // Applies to the taper row pushed just before, so nothing may be pushed in between.
        f.back().ctrl.items = "左侧竖直，右侧倾斜;左侧倾斜，右侧竖直;两侧同等倾斜";
    }
    f.push_back(CPgBCInfo::LengthField(page, 7));
    f.push_back(CPgBCInfo::MethodField(page, 11));
    f.push_back(CPgBCInfo::SeismicField(page, 12));
    SField cantilever =
        TargetLengthField([page]() -> const SLinkTarget& { return page->Cantilever(); },
                          SCtrlDef(CPgBCInfo::IDC_CANTILEVER, ECtrl::Edit, "悬伸臂长度(mm)", "", {}, {}, SPlace(8, 0)),
                          "悬伸臂长度输入不对");
    // The caption is the same for all kinds, but the message is not: EEP and EE name the gap
    // between beam and stub, EE_X and ET_X the gap between beam and column flange.
    SField gap =
        TargetLengthField([page]() -> const SLinkTarget& { return page->Gap(); },
                          SCtrlDef(CPgBCInfo::IDC_SPACING, ECtrl::Edit, "梁与悬伸臂间距(mm)", "", {}, {}, SPlace(9, 0)),
                          kind == K::EEP || kind == K::EE ? "梁与悬伸臂的间距输入不对" : "梁与柱翼缘的间距输入不对");
    // Only the order in the list changes, and with it the order of the checks. On the screen the
    // cantilever stays at row 8 and the gap at row 9.
    const bool cantileverFirst = kind == K::ET_X;
    f.push_back(cantileverFirst ? cantilever : gap);
    f.push_back(cantileverFirst ? gap : cantilever);
    return f;
}

std::vector<SCtrlDef> EdgeControls(CPgBCEdge::EKind kind)
{
    // Without the choice the column's row is the group's first.
    std::vector<SCtrlDef> c = CPgBCColumn::ColumnAndBeamControls(6);
    // Row 2 holds just the column's label, text and button, so the test moves these three and
    // leaves the beam's group alone.
    if (kind == CPgBCEdge::EKind::EEP)
        for (SCtrlDef& d : c)
            if (d.place.row == 2)
                d.place.row = 1;
    // The design method and the seismic check stand in the other
    // parameters' group, above the user's forces.
    std::vector<SCtrlDef> other = CPgBCColumn::OtherControls(10, "柱边内力表(双击可修改数值)");
    // The indices follow the list in OtherControls: 1 is the check box, 2 the text at the same
    // place, 3 the table's label. The title stays at row 10, and rows 11 and 12 go to the design
    // method and the seismic check.
    other[1].place.row = other[2].place.row = 13;
    other[3].place.row = 14;
    c.insert(c.end(), other.begin(), other.end());
    return c;
}

int32_t EdgeGridTop(CPgBCEdge::EKind kind)
{
    switch (kind) {
    case CPgBCEdge::EKind::EEP: return 290;
    case CPgBCEdge::EKind::EE: return 300;
    case CPgBCEdge::EKind::EE_X: return 328;
    case CPgBCEdge::EKind::ET_X: return 353;
    }
    // Reached only by a value outside the four kinds, which gets the same top as EE.
    return 300;
}

} // namespace

// The kind is passed to both builders because m_eKind is not set until the base is constructed.
CPgBCEdge::CPgBCEdge(EKind kind) : CPgBCColumn(EdgeFields(this, kind), EdgeControls(kind)), m_eKind(kind) {}

bool CPgBCEdge::OnInitDialog()
{
    SetGridTop(EdgeGridTop(m_eKind));
    CPgBCColumn::OnInitDialog();
    CWndData data(this);
    data.SetVisible(IDC_USERFORCE, 0);
    // A row without its joint value is neither shown nor checked.
    const bool both = m_eKind == EKind::EE_X || m_eKind == EKind::ET_X;
    // EE_X and ET_X show both rows in any case; EEP and EE show a row only if its target is set.
    // An EE page with a gap but no cantilever target shows the gap alone.
    data.SetVisible(IDC_CANTILEVER, both || m_Cantilever.IsSet());
    data.SetVisible(IDC_SPACING, both || m_Gap.IsSet());
    return true;
}

void CPgBCEdge::EnableControls()
{
    CPgBCColumn::EnableControls();
    if (m_eKind != EKind::ET_X)
        return;
    CWndData data(this);
    data.SetEnable(IDC_COLUMN_KIND, ColumnGiven());
    // The taper can be chosen only for a given column whose section is not uniform, so a change of
    // the column's kind can switch this list on or off.
    data.SetEnable(IDC_TAPER, ColumnGiven() && !IsUniformSection(m_pSec));
}

CLine CPgBCEdge::BeamAxis(double length, double radians) const
{
    // This page has no angle: the beam lies level.
    return m_eKind == EKind::ET_X ? CLine(0.0, 0.0, length, 0.0) : CPgBCColumn::BeamAxis(length, radians);
}

namespace {

// Without the angle, rows 6 and 7 stay empty and the gap keeps row 8. A derived page's own fields
// come last in the list.
std::vector<SField> PinnedFields(CPgBCPinned* page, bool angle, std::vector<SField> extra)
{
    std::vector<SField> f = CPgBCColumn::ColumnChoiceFields(page, 1);
    f.push_back(CPgBCInfo::LengthField(page, 5));
    if (angle) {
        f.push_back(CPgBCInfo::AngleField(page, 6));
        f.push_back(CPgBCInfo::BeamKindField(
            page, SCtrlDef(CPgBCInfo::IDC_BEAM_KIND, ECtrl::DropList, "梁截面类型", "", {}, {}, SPlace(7, 0))));
    }
    // The prefix is written out because m_strGapPrefix is not constructed yet when this runs; it
    // must match that member's default. SetGapPrefix replaces the texts later.
    f.push_back(TargetLengthField([page]() -> const SLinkTarget& { return page->Gap(); },
                                  SCtrlDef(CPgBCInfo::IDC_SPACING, ECtrl::Edit,
                                           angle ? "梁柱间距(mm)" : CPgBCInfo::SpacingLabel("梁与柱翼缘"), "", {}, {},
                                           SPlace(8, 0)),
                                  CPgBCInfo::SpacingUnreadable("梁与柱翼缘")));
    f.insert(f.end(), extra.begin(), extra.end());
    return f;
}

// Rows 9 to 11 are the page's own, the other parameters and the force
// table's label below them.
std::vector<SCtrlDef> PinnedControls(std::vector<SCtrlDef> extra, const char* forceLabel)
{
    // The beam at row 4 and the other parameters from row 12 leave rows 5 to 8 to PinnedFields and
    // 9 to 11 to the derived page.
    std::vector<SCtrlDef> c = CPgBCColumn::ColumnAndBeamControls(4);
    c.insert(c.end(), extra.begin(), extra.end());
    const std::vector<SCtrlDef> other = CPgBCColumn::OtherControls(12, forceLabel);
    c.insert(c.end(), other.begin(), other.end());
    return c;
}

} // namespace

CPgBCPinned::CPgBCPinned(bool angle) : CPgBCPinned(angle, {}, {}, "柱边内力表(双击可修改数值)", angle ? 305 : 285) {}

// Lets a derived page add its own rows. The builders use the angle parameter, since m_bAngle is
// set only after the base.
CPgBCPinned::CPgBCPinned(bool angle, std::vector<SField> fields, std::vector<SCtrlDef> controls, const char* forceLabel,
                         int32_t gridTop)
    : CPgBCColumn(PinnedFields(this, angle, std::move(fields)), PinnedControls(std::move(controls), forceLabel), false),
      m_bAngle(angle), m_nGridTop(gridTop)
{
}

void CPgBCPinned::SetGapPrefix(const char* prefix)
{
    m_strGapPrefix = prefix;
    // Edits the stored field definition, hence the need to call this before the window is made
    // from it. The message always takes the prefix, the caption only on pages without the angle,
    // as in PinnedFields.
    if (SField* gap = FieldOf(IDC_SPACING)) {
        gap->unreadable = SpacingUnreadable(prefix);
        if (!m_bAngle)
            gap->ctrl.caption = SpacingLabel(prefix);
    }
}

bool CPgBCPinned::OnInitDialog()
{
    SetGridTop(m_nGridTop);
    CPgBCColumn::OnInitDialog();
    CWndData data(this);
    data.SetVisible(IDC_USERFORCE, 0);
    return true;
}

void CPgBCPinned::ReadFromLink(CLinkBase& joint)
{
    CPgBCColumn::ReadFromLink(joint);
}

CLine CPgBCPinned::BeamAxis(double length, double radians) const
{
    // A page without the angle lays the beam level.
    return m_bAngle ? CPgBCColumn::BeamAxis(length, radians) : CLine(0.0, 0.0, length, 0.0);
}

// The connection is a field over the joint's value, with 0 for single and 1 for double angles. The
// orientation list is a plain control without a field, so ReadFromLink fills it and
// OnControlChanged writes it.
CPg_BC_HH_TEJ_L::CPg_BC_HH_TEJ_L()
    : CPgBCPinned(true,
                  {ChoiceField([this] { return m_Connection.IsSet() ? m_Connection.get() : 0.0; },
                               [this](double v) {
                                   // An unset target is read as 0 and never written.
                                   if (m_Connection.IsSet())
                                       m_Connection.set(static_cast<int32_t>(v));
                               },
                               SCtrlDef(IDC_CONNECTION, ECtrl::DropList, "连接形式", "", {}, {}, SPlace(10, 0),
                                        "单角钢连接;双角钢连接"))},
                  {CtrlAt(29046, ECtrl::Label, "角钢截面", 9, 0), CtrlAt(IDC_ANGLE_TEXT, ECtrl::Label, "", 9, 1, 2),
                   CtrlAt(IDC_ANGLE_PICK, ECtrl::Button, "...", 9, 3),
                   SCtrlDef(IDC_ORIENTATION, ECtrl::DropList, "角钢布置方向", "", {}, {}, SPlace(11, 0, 1, 2),
                            "长肢平行梁腹板;长肢垂直梁腹板")},
                  "节点内力表(双击可修改数值)", 368)
{
}

void CPg_BC_HH_TEJ_L::ReadFromLink(CLinkBase& joint)
{
    CPgBCPinned::ReadFromLink(joint);
    CWndData data(this);
    if (m_pCleat1) {
        // The first cleat speaks for both, since every change here is made to the two alike. Entry
        // 0 is the long leg parallel to the web, entry 1 across it.
        data.SetCurSel(IDC_ORIENTATION, CLinkBeamSecIL::LongLegAlongWeb(*m_pCleat1) ? 0 : 1);
        if (m_pCleat1->GetSec())
            data.SetString(IDC_ANGLE_TEXT, m_pCleat1->GetSec()->GetDescWithMat());
    }
}

void CPg_BC_HH_TEJ_L::WriteToLink(CLinkBase& joint)
{
    // The single or double angles are the joint's own: their row wrote it.
    CPgBCPinned::WriteToLink(joint);
}

void CPg_BC_HH_TEJ_L::OnControlChanged(int32_t id)
{
    if (id != IDC_ORIENTATION) {
        CPgBCPinned::OnControlChanged(id);
        return;
    }
    // The choice goes straight into the cleats, before OnEditChange, so that the update already
    // finds them turned.
    const bool parallel = CWndData(this).GetCurSel(IDC_ORIENTATION) == 0;
    for (CLinkSecL* cleat : {m_pCleat1, m_pCleat2})
        if (cleat)
            CLinkBeamSecIL::SetLongLegAlongWeb(*cleat, parallel);
    OnEditChange();
}

void CPg_BC_HH_TEJ_L::OnCommand(int32_t id)
{
    if (id != IDC_ANGLE_PICK) {
        CPgBCPinned::OnCommand(id);
        return;
    }
    // The first cleat's section is the one edited, so it is required; the second cleat may be
    // missing.
    if (!m_pCleat1 || !m_pCleat1->GetSec())
        return;
    // The long leg stays where the page shows it, whichever of H and B the
    // new angle has longer.
    const bool along = CLinkBeamSecIL::LongLegAlongWeb(*m_pCleat1);
    // A cancelled pick ends here, before any cleat is laid anew or the joint re-designed.
    if (!PickSection(this, m_pCleat1->GetSec()))
        return;
    // Held apart because the loop's first pass replaces the first cleat's section, and the second
    // pass must still clone the pick.
    const CPtr<CSecBase> chosen = m_pCleat1->GetSec();
    CWndData(this).SetString(IDC_ANGLE_TEXT, chosen->GetDescWithMat());
    // Each cleat gets its own copy of the choice.
    for (CLinkSecL* cleat : {m_pCleat1, m_pCleat2})
        if (cleat) {
            cleat->SetSec(CPtr<CSecBase>(static_cast<CSecBase*>(chosen->Clone())));
            // Must follow SetSec, as the longer leg depends on the new section. If H 100, B 63
            // gives way to H 63, B 100, the long leg passes from H to B, and the orientation has
            // to be set again to keep it where it was.
            CLinkBeamSecIL::SetLongLegAlongWeb(*cleat, along);
        }
    ApplyAndRedesign();
}
