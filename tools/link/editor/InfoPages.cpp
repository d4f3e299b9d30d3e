// The basic-parameter pages: reading and writing the joint, the force grid,
// the section and plate picks, automatic design and recheck.
#include "InfoPages.h"

#include <cmath>
#include <set>
#include <string>

#include "ElementFields.h"
#include "GridCtrl.h"
#include "LinkBanBase.h"
#include "LinkBeamSecI.h"
#include "LinkSecI.h"
#include "LinkSheet.h"
#include "Mat.h"
#include "MessageSink.h"
#include "SBan.h"
#include "SecBase.h"
#include "SecI.h"
#include "SecTaper.h"
#include "SectionPick.h"
#include "WndData.h"

namespace {

// Messages made from a prefix live as long as the program.
const char* Interned(const std::string& text)
{
    static std::set<std::string> texts;
    return texts.insert(text).first->c_str();
}

} // namespace

SField TargetLengthField(std::function<const SLinkTarget&()> target, SCtrlDef ctrl, const char* unreadable)
{
    SField f = RealField(
        [target] {
            const SLinkTarget& t = target();
            return t.IsSet() ? t.get() : 0.0;
        },
        [target](double v) {
            if (const SLinkTarget& t = target(); t.IsSet())
                t.set(v);
        },
        ctrl, 1.0, unreadable);
    f.single = true;
    return f;
}

bool IsUniformSection(const CPtr<CSecBase>& sec)
{
    return !sec || sec->GetType() == CString("Sec.Base.I");
}

SField SectionKindField(std::function<const CPtr<CSecBase>&()> sec, SCtrlDef ctrl)
{
    SField f = ChoiceField([sec] { return IsUniformSection(sec()) ? 0.0 : 1.0; }, nullptr, ctrl);
    f.ctrl.items = "等截面;变截面";
    return f;
}

SField TaperTypeField(std::function<CLinkSecI*()> member, SCtrlDef ctrl)
{
    return ChoiceField(
        [member] {
            const CLinkSecI* m = member();
            return m ? static_cast<double>(m->GetTaperType()) : 0.0;
        },
        [member](double v) {
            CLinkSecI* m = member();
            const int type = static_cast<int>(v);
            // The list is taken with every entry: the same type keeps the
            // edges the member stores.
            if (!m || m->GetTaperType() == type)
                return;
            m->SetTaperType(type);
            m->SetLine(nullptr);
        },
        ctrl);
}

CPgInfoBase::CPgInfoBase(std::vector<SField> fields, std::vector<SCtrlDef> other, const CForceTable& forces)
    : CPgLink("基本参数", std::move(fields), std::move(other), true), m_pForces(&forces)
{
}

bool CPgInfoBase::OnInitDialog()
{
    CPgLink::OnInitDialog();
    Grid()->SetEditHandler(
        [this](int32_t row, int32_t col, const CString& text, int32_t) { return OnForceEdited(row, col, text); });
    InitForceGrid();
    return true;
}

bool CPgInfoBase::UserForce() const
{
    // Before the sheet has its joint the table opens for the engineer's
    // forces, as a joint does.
    const CLinkBase* joint = Joint();
    return !joint || joint->IsUserForce();
}

void CPgInfoBase::InitForceGrid()
{
    if (Grid())
        m_pForces->Init(*Grid(), UserForce());
}

void CPgInfoBase::FillForceGrid()
{
    if (!Grid())
        return;
    InitForceGrid();
    m_pForces->Fill(*Grid(), UserForce(), m_forces, m_forceSets, m_pOtherForces);
}

bool CPgInfoBase::OnForceEdited(int32_t row, int32_t col, const CString& text)
{
    if (!UserForce())
        return false;
    // The table shows the number again in its own form; the grid must not
    // put the typed text back over it, so the edit is not handed on.
    m_pForces->Edit(*Grid(), row, col, text, m_forces, m_pOtherForces);
    return false;
}

void CPgInfoBase::ReadFromLink(CLinkBase& joint)
{
    m_forces = joint.Forces();
    m_forceSets = joint.ForceSets();
    ShowFields();
    FillForceGrid();
    CWndData data(this);
    if (m_pSec)
        data.SetString(IDC_COLUMN_TEXT, m_pSec->GetDescWithMat());
    if (!m_plates.empty() && m_plates.front()->GetSBans())
        data.SetString(IDC_PLATELIB_TEXT, m_plates.front()->GetSBans()->GetName());
}

void CPgInfoBase::WriteToLink(CLinkBase& joint)
{
    joint.Forces() = m_forces;
    joint.ForceSets() = m_forceSets;
}

void CPgInfoBase::ApplyToLink()
{
    if (CLinkBase* joint = Joint()) {
        TakeControls();
        WriteToLink(*joint);
    }
}

bool CPgInfoBase::OnSetActive()
{
    if (!BeginActivation())
        return true;
    ReadFromLink(*Joint());
    Sheet()->Generate();
    ShowPreview(1, CString());
    return true;
}

bool CPgInfoBase::OnKillActive()
{
    if (!IsVisited())
        return true;
    if (!ValidateInput(true))
        return false;
    WriteToLink(*Joint());
    return true;
}

void CPgInfoBase::OnAutoDesign()
{
    if (!ValidateInput(true) || QdMessageBox(kAskDesign, MB_YESNO) != IDYES)
        return;
    WriteToLink(*Joint());
    if (Sheet()->AutoDesign()) {
        ReadFromLink(*Joint());
        ShowPreview(1, CString());
    } else {
        QdMessageBox(Joint()->GetMessage(), MB_OK);
    }
}

void CPgInfoBase::OnRecheck()
{
    if (!ValidateInput(true) || QdMessageBox(kAskCheck, MB_YESNO) != IDYES)
        return;
    WriteToLink(*Joint());
    Sheet()->Recheck();
    ShowPreview(1, CString());
}

void CPgInfoBase::OnEditChange()
{
    if (!Joint() || !ValidateInput(false))
        return;
    WriteToLink(*Joint());
    Sheet()->Generate();
    ShowPreview(1, CString());
}

bool CPgInfoBase::SwitchSectionKind(CPtr<CSecBase>& current, CPtr<CSecBase>& spare, int32_t entry)
{
    const CString wanted = entry == 1 ? "Sec.Base.Taper" : "Sec.Base.I";
    if (!current || current->GetType() == wanted)
        return false;
    if (spare) {
        if (spare->GetType() != wanted)
            return false;
        std::swap(current, spare);
        return true;
    }
    spare = current;
    current = entry == 1 ? CPtr<CSecBase>(new CSecTaper) : CPtr<CSecBase>(new CSecI);
    return true;
}

void CPgInfoBase::OnControlChanged(int32_t id)
{
    if (id != IDC_COLUMN_KIND || !CWndData(this).GetComboBox(IDC_COLUMN_KIND)) {
        CPgLink::OnControlChanged(id);
        return;
    }
    SwitchSectionKind(m_pSec, m_pSecSpare, CWndData(this).GetCurSel(IDC_COLUMN_KIND));
    if (m_pSec)
        CWndData(this).SetString(IDC_COLUMN_TEXT, m_pSec->GetDescWithMat());
    ApplyAndRedesign();
}

CPtr<CSecBase>* CPgInfoBase::SectionOfButton(int32_t id)
{
    return id == 29008 ? &m_pSec : nullptr;
}

void CPgInfoBase::OnPickPlateLibrary()
{
    if (m_plates.empty() || !Joint())
        return;
    const CPtr<CSBans> first = m_plates.front()->GetSBans();
    if (const CPtr<CSBans> chosen = ChoosePlateLibrary(this, first)) {
        // Another library: each plate takes the plate of its thickness and
        // steel there.
        const bool changed = !first || chosen->GetID() != first->GetID();
        for (CLinkBanBase* plate : m_plates) {
            const CPtr<CSBan> previous = plate->GetSBan();
            plate->SetSBans(chosen);
            if (changed && previous)
                plate->SetSBan(chosen->SelSBan(previous->GetT(), CPtr<CMatSteel>(previous->GetMat()), false));
        }
    }
    OnEditChange();
    ReadFromLink(*Joint());
}

void CPgInfoBase::OnPickPlate(CLinkBanBase* plate, const char* title, int32_t textId)
{
    if (!plate)
        return;
    const CPtr<CSBan> chosen = ChooseElementPlate(this, *plate, title, 5, EPlatePreset::Element, EPlateTakes::Plate);
    if (!chosen)
        return;
    CWndData(this).SetString(textId, chosen->GetDefaultName());
    OnEditChange();
}

void CPgInfoBase::OnCommand(int32_t id)
{
    if (id == IDC_PLATELIB_PICK) {
        OnPickPlateLibrary();
        return;
    }
    CPtr<CSecBase>* section = SectionOfButton(id);
    if (!section) {
        CPgLink::OnCommand(id);
        return;
    }
    if (!PickSection(this, *section))
        return;
    ApplyAndRedesign();
}

void CPgInfoBase::ApplyAndRedesign()
{
    if (!ValidateInput(false))
        return;
    WriteToLink(*Joint());
    // A failure leaves the joint as it was, with the page's values in it.
    Sheet()->AutoDesign();
    ReadFromLink(*Joint());
    ShowPreview(1, CString());
}

CPgBCInfo::CPgBCInfo(std::vector<SField> fields, std::vector<SCtrlDef> other, bool moment)
    : CPgInfoBase(std::move(fields), std::move(other), CForceTable::Beam(moment))
{
}

SField AxisField(std::function<double()> get, std::function<void(double)> lay, SCtrlDef ctrl, const char* unreadable)
{
    // TakeRead lays no value left as shown; this keeps a value put back as
    // it was.
    SField f = StoredLengthField(
        get,
        [get, lay](double v) {
            if (v != get())
                lay(v);
        },
        std::move(ctrl));
    f.unreadable = unreadable;
    return f;
}

namespace {

// A beam's length and angle (degrees; below the axis one turn on for a left
// beam) as the page shows them: in single precision.
float ShownLength(const CLinkSec* beam)
{
    return beam ? static_cast<float>(beam->Line().GetLength().toD()) : 0.0f;
}

float ShownDegrees(const CLinkSec* beam, bool turn = false)
{
    float a = beam ? BeamAngleFromRadians(beam->Line().GetAngle().toD()) : 0.0f;
    if (turn && a < 0)
        a += 360.0f;
    return a;
}

double ShownRadians(const CLinkSec* beam, bool turn = false)
{
    return BeamAngleToRadians(ShownDegrees(beam, turn));
}

// The left beam's axis from the joint's origin.
CLine FromOrigin(double length, double radians)
{
    return CLine(0.0, 0.0, length * std::cos(radians), length * std::sin(radians));
}

} // namespace

CLinkSecI* CPgBCInfo::JointBeam() const
{
    auto* joint = static_cast<CLinkBeamSecI*>(Joint());
    return joint ? &joint->Beam() : nullptr;
}

CLine CPgBCInfo::BeamAxis(double length, double radians) const
{
    return FromOrigin(length, radians);
}

CLine CPgBCInfo::BeamAxisAsShown() const
{
    const CLinkSecI* beam = JointBeam();
    return BeamAxis(ShownLength(beam), ShownRadians(beam));
}

SField CPgBCInfo::LengthField(CPgBCInfo* page, int32_t row)
{
    return AxisField([page] { return static_cast<double>(ShownLength(page->JointBeam())); },
                     [page](double v) {
                         if (CLinkSecI* beam = page->JointBeam())
                             page->LayAxis(*beam, page->BeamAxis(v, ShownRadians(beam)));
                     },
                     SCtrlDef(IDC_LENGTH, ECtrl::Edit, "构件长度(mm)", "", {}, {}, SPlace(row, 0)),
                     "梁构件长度输入不对");
}

SField CPgBCInfo::AngleField(CPgBCInfo* page, int32_t row)
{
    return AxisField(
        [page] { return static_cast<double>(ShownDegrees(page->JointBeam())); },
        [page](double v) {
            if (CLinkSecI* beam = page->JointBeam())
                page->LayAxis(*beam, page->BeamAxis(ShownLength(beam), BeamAngleToRadians(static_cast<float>(v))));
        },
        SCtrlDef(IDC_ANGLE, ECtrl::Edit, "与XOY平面夹角(-60,60)", "", {}, {}, SPlace(row, 0)), "梁构件倾角输入不对");
}

SField CPgBCInfo::BeamKindField(CPgBCInfo* page, SCtrlDef ctrl)
{
    return SectionKindField([page]() -> const CPtr<CSecBase>& { return page->m_pBeamSec; }, std::move(ctrl));
}

SField CPgBCInfo::MethodField(CPgBCInfo* page, int32_t row)
{
    return ChoiceField([page] { return page->Joint() ? static_cast<double>(page->Joint()->GetDesignMethod()) : 0.0; },
                       [page](double v) {
                           if (CLinkBase* joint = page->Joint())
                               joint->SetDesignMethod(static_cast<int32_t>(v));
                       },
                       SCtrlDef(IDC_METHOD, ECtrl::DropList, "设计方式", "", {}, {}, SPlace(row, 0),
                                "常用设计法;精确设计法;等强设计法"));
}

SField CPgBCInfo::SeismicField(CPgBCInfo* page, int32_t row)
{
    return CheckField([page] { return page->Joint() && page->Joint()->IsSeismic() ? 1.0 : 0.0; },
                      [page](double v) {
                          if (CLinkBase* joint = page->Joint())
                              joint->SetSeismic(v != 0);
                      },
                      SCtrlDef(IDC_SEISMIC, ECtrl::Check, "进行节点抗震验算", "", {}, {}, SPlace(row, 0, 1, 2)));
}

void CPgBCInfo::UpdateControls()
{
    // Pages without the method's list always show their force table.
    if (!GetDlgItem(IDC_METHOD))
        return;
    CWndData data(this);
    // The list as it is set: the joint takes it with the next reading.
    int32_t method = data.GetCurSel(IDC_METHOD);
    if (method < 0)
        method = Joint() ? Joint()->GetDesignMethod() : 0;
    const bool forces = method != 2;
    if (Grid())
        Grid()->setVisible(forces);
    for (int32_t id : {29024, 29128})
        if (GetDlgItem(id))
            data.SetVisible(id, forces);
    if (GetDlgItem(IDC_SEISMIC))
        data.SetVisible(IDC_SEISMIC, forces && UserForce());
}

CPtr<CSecBase>* CPgBCInfo::SectionOfButton(int32_t id)
{
    if (id == 29016)
        return &m_pBeamSec;
    if (id == 29087)
        return &m_pLeftBeamSec;
    return CPgInfoBase::SectionOfButton(id);
}

void CPgBCInfo::OnControlChanged(int32_t id)
{
    if (id == IDC_METHOD) {
        UpdateControls();
    } else if (id == IDC_BEAM_KIND && CWndData(this).GetComboBox(IDC_BEAM_KIND)) {
        // Nothing to switch: nothing is designed again.
        if (!SwitchSectionKind(m_pBeamSec, m_pBeamSecSpare, CWndData(this).GetCurSel(IDC_BEAM_KIND)))
            return;
        CWndData(this).SetString(IDC_BEAM_TEXT, m_pBeamSec->GetDescWithMat());
        ApplyAndRedesign();
    } else {
        CPgInfoBase::OnControlChanged(id);
    }
}

void CPgBCInfo::TakeJointRules(const CLinkBase& joint)
{
    using J = CLinkBeamSecI;
    SetRules(joint.InputRules().ForFields({{J::IN_LENGTH, IDC_LENGTH},
                                           {J::IN_ANGLE, IDC_ANGLE},
                                           {J::IN_LEFT_LENGTH, IDC_LEFT_LENGTH},
                                           {J::IN_LEFT_ANGLE, IDC_LEFT_ANGLE},
                                           {J::IN_GAP, IDC_SPACING},
                                           {J::IN_CANTILEVER, IDC_CANTILEVER},
                                           {J::IN_COLUMN_LENGTH, IDC_COLUMN_LENGTH}}));
}

const char* CPgBCInfo::SpacingUnreadable(const char* prefix)
{
    return Interned(std::string(prefix) + "的间距输入不对");
}

const char* CPgBCInfo::SpacingLabel(const char* prefix)
{
    return Interned(std::string(prefix) + "间距(mm)");
}

void CPgBCInfo::ReadFromLink(CLinkBase& joint)
{
    auto& beamJoint = static_cast<CLinkBeamSecI&>(joint);
    TakeJointRules(joint);
    m_pBeamSec = beamJoint.Beam().GetSec();
    CPgInfoBase::ReadFromLink(joint);
    if (m_pBeamSec)
        CWndData(this).SetString(IDC_BEAM_TEXT, m_pBeamSec->GetDescWithMat());
    UpdateControls();
}

void CPgBCInfo::WriteToLink(CLinkBase& joint)
{
    auto& beamJoint = static_cast<CLinkBeamSecI&>(joint);
    CPgInfoBase::WriteToLink(joint);
    // The seismic check, the design method and the beam's length and angle
    // are the joint's own: their rows wrote them. The axis is laid again as
    // they show, with the section.
    const CLine axis = BeamAxisAsShown();
    LayMember(beamJoint.Beam(), m_pBeamSec, &axis);
}

std::vector<SField> CPgBCInfo::LeftBeamFields(CPgBCInfo* page, int32_t row)
{
    const auto lay = [page](double length, double radians) {
        if (CLinkSecI* left = page->LeftBeam())
            page->LayAxis(*left, FromOrigin(length, radians));
    };
    return {SectionKindField([page]() -> const CPtr<CSecBase>& { return page->m_pLeftBeamSec; },
                             SCtrlDef(IDC_LEFT_KIND, ECtrl::DropList, "左梁截面类型", "", {}, {}, SPlace(row, 0))),
            AxisField([page] { return static_cast<double>(ShownLength(page->LeftBeam())); },
                      [page, lay](double v) { lay(v, ShownRadians(page->LeftBeam(), true)); },
                      SCtrlDef(IDC_LEFT_LENGTH, ECtrl::Edit, "左梁长度(mm)", "", {}, {}, SPlace(row + 1, 0)),
                      "左梁构件长度输入不对"),
            AxisField([page] { return static_cast<double>(ShownDegrees(page->LeftBeam(), true)); },
                      [page, lay](double v) {
                          lay(ShownLength(page->LeftBeam()), BeamAngleToRadians(static_cast<float>(v)));
                      },
                      SCtrlDef(IDC_LEFT_ANGLE, ECtrl::Edit, "与XOY平面夹角(120,240)", "", {}, {}, SPlace(row + 2, 0)),
                      "左梁构件倾角输入不对")};
}

void CPgBCInfo::ReadLeftBeam(const CLinkSecI* left)
{
    if (left)
        m_pLeftBeamSec = left->GetSec();
}

void CPgBCInfo::WriteLeftBeam(CLinkSecI* left) const
{
    // Its length and angle are the joint's own (their rows laid its axis):
    // the axis is laid again as they show.
    if (!left)
        return;
    const CLine axis = FromOrigin(ShownLength(left), ShownRadians(left, true));
    LayMember(*left, m_pLeftBeamSec, &axis);
}
