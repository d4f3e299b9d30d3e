// The basic-parameter pages ("基本参数"): they edit the joint itself, not
// one element. The page copies the joint's common data in when it is shown
// and back when it is left, applied or used; the force table lists the
// user's forces (editable) or the joint's force sets. CPgBCInfo adds what
// every beam joint shares: beam section, length and angle, design method and
// the seismic switch.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ForceTable.h"
#include "LinkPages.h"
#include "Ptr.h"

class CLinkBanBase;
class CLinkBeamSecI;
class CLinkSecI;
class CSecBase;

// A value of the joint that a page edits, found through the sheet's joint
// each time it is read or written (never a copy taken once).
struct SLinkTarget {
    std::function<double()> get;
    std::function<void(double)> set;

    bool IsSet() const { return static_cast<bool>(get); }
};

// A row over a length of the joint a page reaches through its target: 0,
// and nothing written, while the target is unset. Read as the float an
// entry holds; a value put back as read keeps the joint's bits.
SField TargetLengthField(std::function<const SLinkTarget&()> target, SCtrlDef ctrl, const char* unreadable);

// The kind list of a section the page holds ("等截面;变截面": 0 for a
// uniform "Sec.Base.I" or none, 1 for any other), read from the section
// itself. Choosing an entry switches the section (the page's
// OnControlChanged, which keeps the other kind as the spare), so the row
// writes nothing of its own.
SField SectionKindField(std::function<const CPtr<CSecBase>&()> sec, SCtrlDef ctrl);
// Whether the section is of the uniform kind (entry 0 of that list).
bool IsUniformSection(const CPtr<CSecBase>& sec);

// The taper list of a tapered member of the joint (null: 0, and nothing
// written): the member's own taper type; another type lays the member's
// edges anew on its own axis.
SField TaperTypeField(std::function<CLinkSecI*()> member, SCtrlDef ctrl);

// A row over a length or an angle of a member's axis (get: the value as the
// axis holds it; lay: the axis laid anew with the value, keeping the other
// as its row shows it). Kept in single precision; a value left as shown or
// put back as it was lays nothing.
SField AxisField(std::function<double()> get, std::function<void(double)> lay, SCtrlDef ctrl, const char* unreadable);

class CPgInfoBase : public CPgLink {
public:
    enum : int32_t {
        IDC_USERFORCE = 29021,
        IDC_COLUMN_TEXT = 29004,
        IDC_PLATELIB_TEXT = 29044,
        IDC_COLUMN_KIND = 29018,
        IDC_PLATELIB_PICK = 29076
    };

    CPgInfoBase(std::vector<SField> fields, std::vector<SCtrlDef> other, const CForceTable& forces);

    virtual void ReadFromLink(CLinkBase& joint);
    virtual void WriteToLink(CLinkBase& joint);
    void ApplyToLink() override;

    // Shown: the joint's data in, the joint regenerated and drawn (no
    // checks). Left: the input is tested (a failure keeps the tab), then
    // written.
    bool OnSetActive() override;
    bool OnKillActive() override;

    // The plates whose plate library the page chooses (the sheet's list).
    void AddPlate(CLinkBanBase* plate) { m_plates.push_back(plate); }
    const std::vector<CLinkBanBase*>& Plates() const { return m_plates; }
    // "..." of the plate library: the chosen library goes to every plate of
    // the list; a library other than the first plate's re-selects each
    // plate by its thickness and steel there.
    void OnPickPlateLibrary();
    // "..." of a stiffener: the plate chosen under the title goes to it, its
    // name into the text control, and the joint is regenerated.
    void OnPickPlate(CLinkBanBase* plate, const char* title, int32_t textId);
    // An edited cell of the force table (the grid's edit handler).
    bool OnForceEdited(int32_t row, int32_t col, const CString& text);

    // Switches the section between uniform ("Sec.Base.I", entry 0) and
    // tapered ("Sec.Base.Taper", entry 1): the other kind waits as the spare,
    // so that switching back restores it; the first switch makes a default
    // section of the kind. False when nothing changed.
    static bool SwitchSectionKind(CPtr<CSecBase>& current, CPtr<CSecBase>& spare, int32_t entry);

    // Whether the forces are the engineer's: the joint's own switch, which
    // no control of these pages changes.
    bool UserForce() const;
    CLinkForces m_forces{};
    CLinkForceSets m_forceSets;
    CPtr<CSecBase> m_pSec;
    CPtr<CSecBase> m_pSecSpare;

protected:
    void InitForceGrid();
    void FillForceGrid();
    void SetForceTable(const CForceTable& table) { m_pForces = &table; }
    // The second side's forces, kept by the joint (null: none); edits of
    // their rows go into the joint at once.
    CLinkForces* m_pOtherForces = nullptr;
    // Test, write, redesign silently, read back, draw (a section or method
    // change).
    void ApplyAndRedesign();

    void OnAutoDesign() override;
    void OnRecheck() override;
    void OnEditChange() override;
    bool OnInitDialog() override;
    // The "..." of the column (29008), the beam (29016) and the left beam
    // (29087): a pick on a copy; taken, the page re-designs the joint.
    void OnCommand(int32_t id) override;
    // The column's kind list switches the column section and re-designs.
    void OnControlChanged(int32_t id) override;
    // The section a "..." picks; null for another id.
    virtual CPtr<CSecBase>* SectionOfButton(int32_t id);

private:
    const CForceTable* m_pForces;
    std::vector<CLinkBanBase*> m_plates;
};

class CPgBCInfo : public CPgInfoBase {
public:
    enum : int32_t {
        IDC_BEAM_TEXT = 29014,
        IDC_LENGTH = 29020,
        IDC_ANGLE = 29023,
        IDC_METHOD = 29025,
        IDC_SEISMIC = 29027,
        IDC_CANTILEVER = 29022,
        IDC_BEAM_KIND = 29022, // on the pages with a beam kind instead of a cantilever
        IDC_SPACING = 29090,
        IDC_COLUMN_LENGTH = 29116,
    };

    // moment: the user's force table has the moment row.
    CPgBCInfo(std::vector<SField> fields, std::vector<SCtrlDef> other, bool moment = true);

    void ReadFromLink(CLinkBase& joint) override;
    void WriteToLink(CLinkBase& joint) override;

    // The seismic check, the design method and the beams' lengths and
    // angles are rows over the joint's own (a row lays its beam's axis anew
    // keeping the other value as its row shows it, and each writing lays
    // the axis again as the rows show them); the kind lists read the
    // sections. Kept here: the beams' sections (the picks and the kind
    // switch, with the spare of the other kind), which reach the joint with
    // the page's writing.
    CPtr<CSecBase> m_pBeamSec;
    CPtr<CSecBase> m_pBeamSecSpare;
    // The left beam of the joints with two free beams.
    CPtr<CSecBase> m_pLeftBeamSec;

    // The gap's text when it does not read as a number.
    static const char* SpacingUnreadable(const char* prefix);
    // The gap's label: the prefix, then "间距(mm)".
    static const char* SpacingLabel(const char* prefix);
    // The fields: length 29020, angle 29023, design method 29025 and the
    // seismic check 29027 at a row of the page's layout (static: a page
    // names them while it is being built).
    static SField LengthField(CPgBCInfo* page, int32_t row);
    static SField AngleField(CPgBCInfo* page, int32_t row);
    static SField MethodField(CPgBCInfo* page, int32_t row);
    static SField SeismicField(CPgBCInfo* page, int32_t row);
    // The beam's kind list (29022) at a place of the page's layout: the
    // kind of the section the page holds.
    static SField BeamKindField(CPgBCInfo* page, SCtrlDef ctrl);

    enum : int32_t { IDC_LEFT_KIND = 29085, IDC_LEFT_TEXT = 29015, IDC_LEFT_LENGTH = 29089, IDC_LEFT_ANGLE = 29088 };
    // The left beam's kind, length and angle (from row), over the joint's
    // left beam (an angle below the axis reads one turn on, in (120, 240)).
    static std::vector<SField> LeftBeamFields(CPgBCInfo* page, int32_t row);
    // The left beam's section in and out.
    void ReadLeftBeam(const CLinkSecI* left);
    void WriteLeftBeam(CLinkSecI* left) const;

    // The joint's beam; null before there is a joint.
    CLinkSecI* JointBeam() const;
    // The joint's left beam (null: the page has none).
    virtual CLinkSecI* LeftBeam() const { return nullptr; }
    // The beam's axis from its length and its angle (radians) as the page
    // lays it: by default from the joint's origin at the angle.
    virtual CLine BeamAxis(double length, double radians) const;
    // The beam's axis laid from its length and angle as their rows show
    // them (single precision), as every writing of the page lays it.
    CLine BeamAxisAsShown() const;

protected:
    // The page's rules are the joint's rules, for the fields the page shows:
    // the joint's type says which rows its page has and in what words.
    void TakeJointRules(const CLinkBase& joint);
    // The force table and its captions show unless the method is "等强设计法";
    // the seismic check while the user's forces are used. Nothing is written
    // or designed here.
    virtual void UpdateControls();
    void OnControlChanged(int32_t id) override;
    CPtr<CSecBase>* SectionOfButton(int32_t id) override;
};
