// The basic pages of the beam splices and the beam laps.
#include "BeamBeamPages.h"

#include "LinkBeamSecI.h"
#include "SecBase.h"
#include "WndData.h"

namespace {

SField Length(CPgBCInfo* page, const char* caption, int32_t row)
{
    SField f = CPgBCInfo::LengthField(page, row);
    f.ctrl.caption = caption;
    f.unreadable = "右梁构件长度输入不对";
    return f;
}

CLinkSec* OtherBeam(CLinkBase& joint)
{
    return static_cast<CLinkBeamSecI&>(joint).GetColumn();
}

// The axis of the joint's other beam (the splice's left beam, the lap's
// main beam) as the page lays it: level along the x axis, ending at the
// joint's origin (back, the splice) or starting there (the lap).
CLine OtherAxis(double length, bool back)
{
    return back ? CLine(-length, 0.0, 0.0, 0.0) : CLine(0.0, 0.0, length, 0.0);
}

// The length of the joint's other beam.
SField OtherLength(CPgBCInfo* page, int32_t id, const char* caption, int32_t row, bool back)
{
    const auto other = [page]() -> CLinkSec* { return page->Joint() ? OtherBeam(*page->Joint()) : nullptr; };
    return AxisField([other] { return other() ? static_cast<float>(other()->GetLength().toD()) : 0.0; },
                     [page, other, back](double v) {
                         if (CLinkSec* beam = other())
                             page->LayAxis(*beam, OtherAxis(v, back));
                     },
                     SCtrlDef(id, ECtrl::Edit, caption, "", {}, {}, SPlace(row, 0)), "左梁构件长度输入不对");
}

std::vector<SCtrlDef> ForceControls(int32_t row, const char* label)
{
    return {CtrlAt(CPgInfoBase::IDC_USERFORCE, ECtrl::Check, "采用用户自定义控制内力", row, 0, 2),
            CtrlAt(29128, ECtrl::Label, "采用用户自定义设计内力", row, 0, 2),
            CtrlAt(29024, ECtrl::Label, label, row + 1, 0, 3)};
}

// The right beam's group, the left beam's, the other parameters' (the plate
// library's row).
std::vector<SCtrlDef> TwoBeamTitles()
{
    return {GroupTitle(29002, "右梁构件", 0, 0, 6), GroupTitle(29006, "左梁构件", 3, 0, 6),
            GroupTitle(29039, "其他参数", 6, 0, 6)};
}

// The beams' group from the first row, the other parameters' from row on.
std::vector<SCtrlDef> BasicAndOtherTitles(int32_t otherRow)
{
    return {GroupTitle(0, "基本参数", 0, 0, 4), GroupTitle(29039, "其他参数", otherRow, 0, 4)};
}

} // namespace

CPgBBSplice::CPgBBSplice(bool gap)
    : CPgBCInfo(
          [this, gap] {
              std::vector<SField> f = {Length(this, "节点右侧梁长(mm)", 2),
                                       OtherLength(this, IDC_LEFT_LENGTH, "节点左侧梁长(mm)", 1, true)};
              if (gap)
                  f.push_back(TargetLengthField(
                      [this]() -> const SLinkTarget& { return m_Gap; },
                      SCtrlDef(IDC_SPACING, ECtrl::Edit, "左右梁的间距(mm)", "", {}, {}, SPlace(3, 0)),
                      "左右梁的间距输入不对"));
              f.push_back(MethodField(this, 4));
              f.push_back(SeismicField(this, 5));
              return WithGroupTitles(f, BasicAndOtherTitles(4));
          }(),
          [] {
              std::vector<SCtrlDef> c = {CtrlAt(29002, ECtrl::Label, "梁截面", 0, 0),
                                         CtrlAt(IDC_BEAM_TEXT, ECtrl::Label, "", 0, 1, 2),
                                         CtrlAt(29016, ECtrl::Button, "...", 0, 3)};
              const std::vector<SCtrlDef> f = ForceControls(6, "节点中心内力表(双击可修改数值)");
              c.insert(c.end(), f.begin(), f.end());
              return WithGroupTitles(c, BasicAndOtherTitles(4));
          }())
{
    SetGridTop(gap ? 245 : 218);
}

void CPgBBSplice::ReadFromLink(CLinkBase& joint)
{
    CPgBCInfo::ReadFromLink(joint);
    CWndData(this).SetVisible(IDC_USERFORCE, 0);
}

void CPgBBSplice::WriteToLink(CLinkBase& joint)
{
    CPgBCInfo::WriteToLink(joint);
    // The left beam gets a section of its own, equal to the right beam's
    // section, on the axis its row lays from its own length as the row
    // shows it (the joint lays it anew from the splice when it derives its
    // geometry). The gap is the joint's own: its row wrote it.
    if (CLinkSec* left = OtherBeam(joint); left && m_pBeamSec) {
        const CLine axis = OtherAxis(static_cast<float>(left->GetLength().toD()), true);
        LayMemberCopy(*left, m_pBeamSec, &axis, true);
    }
}

namespace {

constexpr const char* kLapGapPrefix = "搭接梁与被搭接梁翼缘";

std::vector<SField> LapFields(CPgBBLap* page, bool pinned)
{
    std::vector<SField> f = {
        Length(page, "搭接梁长度(mm)", 2), OtherLength(page, CPgBBLap::IDC_MAIN_LENGTH, "被搭接梁长度(mm)", 3, false),
        TargetLengthField(
            [page]() -> const SLinkTarget& { return page->InsetLeft(); },
            SCtrlDef(CPgBBLap::IDC_INSET_LEFT, ECtrl::Edit, "加劲板缩入被搭接梁翼(mm)：左侧", "", {}, {}, SPlace(4, 0)),
            "加劲肋缩进主梁左侧翼缘值输入不对"),
        TargetLengthField([page]() -> const SLinkTarget& { return page->InsetRight(); },
                          SCtrlDef(CPgBBLap::IDC_INSET_RIGHT, ECtrl::Edit, "右侧", "", {}, {}, SPlace(5, 0)),
                          "加劲肋缩进主梁右侧翼缘值输入不对")};
    if (pinned) {
        // The gap is checked after the two lengths, before the insets.
        f.insert(f.begin() + 2, TargetLengthField([page]() -> const SLinkTarget& { return page->Gap(); },
                                                  SCtrlDef(CPgBCInfo::IDC_SPACING, ECtrl::Edit,
                                                           "搭接梁端与被搭接梁翼缘间距(mm)", "", {}, {}, SPlace(6, 0)),
                                                  CPgBCInfo::SpacingUnreadable(kLapGapPrefix)));
    } else {
        f.push_back(CPgBCInfo::MethodField(page, 6));
        f.push_back(CPgBCInfo::SeismicField(page, 7));
    }
    return WithGroupTitles(f, BasicAndOtherTitles(pinned ? 8 : 6));
}

} // namespace

CPgBBLap::CPgBBLap(bool pinned)
    : CPgBCInfo(
          LapFields(this, pinned),
          [pinned] {
              std::vector<SCtrlDef> c = {
                  CtrlAt(29006, ECtrl::Label, "被搭接梁截面", 0, 0), CtrlAt(IDC_MAIN_TEXT, ECtrl::Label, "", 0, 1, 2),
                  CtrlAt(29087, ECtrl::Button, "...", 0, 3),         CtrlAt(29002, ECtrl::Label, "搭接梁截面", 1, 0),
                  CtrlAt(IDC_BEAM_TEXT, ECtrl::Label, "", 1, 1, 2),  CtrlAt(29016, ECtrl::Button, "...", 1, 3)};
              const std::vector<SCtrlDef> f = ForceControls(8, "被搭接梁边内力表(双击可修改数值)");
              c.insert(c.end(), f.begin(), f.end());
              return WithGroupTitles(c, BasicAndOtherTitles(pinned ? 8 : 6));
          }(),
          !pinned),
      m_bPinned(pinned)
{
    SetGridTop(pinned ? 278 : 283);
}

double CPgBBLap::InsetLimit() const
{
    return CLinkBeamSecI::LapInsetLimit(m_pMainSec.get());
}

bool CPgBBLap::CheckMore(CString& message, int32_t& id)
{
    // The set-backs' limit follows the main beam the page holds, which a
    // pick may have changed before the joint has it.
    enum : int32_t { KEY_LEFT_OVER = -1, KEY_RIGHT_OVER = -2 };
    using J = CLinkBeamSecI;
    if (!Joint())
        return true;
    const std::vector<SInputRule> rules =
        Joint()->InputRules().ForFields({{J::IN_INSET_LEFT, IDC_INSET_LEFT},
                                         {J::IN_INSET_LEFT_OVER, KEY_LEFT_OVER, 1.0, IDC_INSET_LEFT},
                                         {J::IN_INSET_RIGHT, IDC_INSET_RIGHT},
                                         {J::IN_INSET_RIGHT_OVER, KEY_RIGHT_OVER, 1.0, IDC_INSET_RIGHT}});
    const double limit = InsetLimit();
    // The set-backs taken, in single precision, as the joint tests what it
    // holds.
    const auto single = [](const SLinkTarget& t) {
        return t.IsSet() ? static_cast<double>(static_cast<float>(t.get())) : 0.0;
    };
    const double left = single(m_InsetLeft), right = single(m_InsetRight);
    return PassesRules(
        rules,
        [left, right, limit](int32_t key, double& v) {
            switch (key) {
            case IDC_INSET_LEFT:
            case KEY_LEFT_OVER: v = left; break;
            case IDC_INSET_RIGHT:
            case KEY_RIGHT_OVER: v = right; break;
            default: return false;
            }
            if (key < 0)
                v -= limit;
            return true;
        },
        message, id);
}

void CPgBBLap::ReadFromLink(CLinkBase& joint)
{
    if (CLinkSec* main = OtherBeam(joint))
        m_pMainSec = main->GetSec();
    CPgBCInfo::ReadFromLink(joint);
    CWndData data(this);
    data.SetVisible(IDC_USERFORCE, 0);
    if (m_pMainSec)
        data.SetString(IDC_MAIN_TEXT, m_pMainSec->GetDescWithMat());
}

CLine CPgBBLap::BeamAxis(double length, double /*radians*/) const
{
    // The secondary beam's axis sits at mid-depth of the main beam's flanges
    // apart: half the difference of the depths above the main beam's axis.
    const double hMain = m_pMainSec ? m_pMainSec->Get(0).toD() : 0.0;
    const double hLap = m_pBeamSec ? m_pBeamSec->Get(0).toD() : 0.0;
    const double d = (hMain - hLap) / 2.0;
    return CLine(0.0, d, length, d);
}

void CPgBBLap::WriteToLink(CLinkBase& joint)
{
    CPgInfoBase::WriteToLink(joint);
    auto& beamJoint = static_cast<CLinkBeamSecI&>(joint);
    // The beams' lengths are the joint's own: their rows laid them. The
    // secondary beam's height follows the sections the page holds.
    const CLine lapAxis = BeamAxisAsShown();
    LayMember(beamJoint.Beam(), m_pBeamSec, &lapAxis);
    // The main beam on the axis its row lays from its own length as the row
    // shows it (the joint stands it upright when it derives its geometry).
    if (CLinkSec* main = OtherBeam(joint); main && m_pMainSec) {
        const CLine axis = OtherAxis(static_cast<float>(main->GetLength().toD()), false);
        LayMemberCopy(*main, m_pMainSec, &axis, true);
    }
    // The gap and the set-backs are the joint's own: their rows wrote them.
}

CPg_BB_HH_TTJ::CPg_BB_HH_TTJ()
    : CPgBCInfo(
          [this] {
              std::vector<SField> f = {
                  BeamKindField(this, SCtrlDef(29022, ECtrl::DropList, "右梁截面类型", "", {}, {}, SPlace(0, 0))),
                  LengthField(this, 1), AngleField(this, 2)};
              f[1].unreadable = "右梁构件长度输入不对";
              f[2].unreadable = "右梁构件倾角输入不对";
              f[2].ctrl.caption = "与XOY平面夹角(-90~90)";
              const std::vector<SField> left = LeftBeamFields(this, 3);
              f.insert(f.end(), left.begin(), left.end());
              f.back().ctrl.caption = "与XOY平面夹角(90,270)";
              return WithGroupTitles(f, TwoBeamTitles());
          }(),
          [] {
              std::vector<SCtrlDef> c = {CtrlAt(IDC_BEAM_TEXT, ECtrl::Label, "", 0, 3, 2),
                                         CtrlAt(29016, ECtrl::Button, "...", 0, 5),
                                         CtrlAt(29086, ECtrl::Label, "", 3, 3, 2),
                                         CtrlAt(29087, ECtrl::Button, "...", 3, 5),
                                         CtrlAt(29104, ECtrl::Label, "零件板库选用", 6, 0),
                                         CtrlAt(IDC_PLATELIB_TEXT, ECtrl::Label, "", 6, 1, 2),
                                         CtrlAt(29076, ECtrl::Button, "...", 6, 3)};
              const std::vector<SCtrlDef> f = ForceControls(7, "节点中心内力表(双击可修改数值)");
              c.insert(c.end(), f.begin(), f.end());
              return WithGroupTitles(c, TwoBeamTitles());
          }())
{
    SetGridTop(278);
}

bool CPg_BB_HH_TTJ::OnInitDialog()
{
    CPgBCInfo::OnInitDialog();
    CWndData(this).SetVisible(IDC_USERFORCE, 0);
    return true;
}

void CPg_BB_HH_TTJ::ReadFromLink(CLinkBase& joint)
{
    ReadLeftBeam(m_pLeftBeam);
    CPgBCInfo::ReadFromLink(joint);
    if (m_pLeftBeamSec)
        CWndData(this).SetString(29086, m_pLeftBeamSec->GetDescWithMat());
}

void CPg_BB_HH_TTJ::WriteToLink(CLinkBase& joint)
{
    CPgBCInfo::WriteToLink(joint);
    WriteLeftBeam(m_pLeftBeam);
}
