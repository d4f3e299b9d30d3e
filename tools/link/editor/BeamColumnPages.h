// The basic pages of the beams framing into a column face.
#pragma once

#include "InfoPages.h"

class CLinkBanBase;

// The pages that pick whether the column section is given (radios 29003
// "不指定柱截面" / 29005 "指定柱截面") and copy the column section to both
// column member ends.
class CPgBCColumn : public CPgBCInfo {
public:
    enum : int32_t { IDC_NO_COLUMN = 29003, IDC_GIVEN_COLUMN = 29005, IDC_PICK_COLUMN = 29008 };

    using CPgBCInfo::CPgBCInfo;

    void ReadFromLink(CLinkBase& joint) override;
    void WriteToLink(CLinkBase& joint) override;

    // Whether the joint's column section is given ("指定柱截面"): the
    // joint's own choice, which the radios edit.
    bool ColumnGiven() const;

    // The column's group from the page's first row (its title, the choice
    // at row 1, the column at row 2) and the beam's (its title above the
    // beam's row).
    static std::vector<SField> ColumnChoiceFields(CPgBCColumn* page, int32_t row);
    static std::vector<SCtrlDef> ColumnAndBeamControls(int32_t beamRow);
    // The group "其他参数" from row on: the user-force switch (or the text
    // that the engineer gives the forces) and the force table's label.
    static std::vector<SCtrlDef> OtherControls(int32_t row, const char* forceLabel);

protected:
    // The column section's text and "..." follow the choice.
    virtual void EnableControls();
    void OnEditChange() override;
};

// "梁翼处柱横向加劲肋" and the plate library row: the end-plate joints on a
// column flange (tools 67, 79, 93).
class CPg_BC_HH_TEJ_EP : public CPgBCColumn {
public:
    enum : int32_t {
        IDC_STIFF_LABEL = 29103,
        IDC_STIFF_TEXT = 29042,
        IDC_STIFF_PICK = 29074,
        IDC_PLATELIB_LABEL = 29104,
    };

    CPg_BC_HH_TEJ_EP();

    // The column's transverse stiffener (none on some sheets), set by the
    // sheet before the window exists.
    void SetStiffener(CLinkBanBase* plate) { m_pStiffener = plate; }
    CLinkBanBase* GetStiffener() const { return m_pStiffener; }

    void ReadFromLink(CLinkBase& joint) override;

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;

private:
    CLinkBanBase* m_pStiffener = nullptr;
};

// The beams framing into a column face with their design method and
// seismic check, and the optional rows of a cantilever stub: its length and
// the gap between beam and stub (tools 62 to 66, 85, 86, 88 to 92, 101 to
// 105). The kinds differ in the column controls, the gap's message prefix
// and the order of the checks.
class CPgBCEdge : public CPgBCColumn {
public:
    enum class EKind : int32_t {
        EEP,  // no column choice
        EE,   // column choice
        EE_X, // column choice, both rows always
        ET_X, // column choice, column kind and taper; a horizontal beam
    };
    enum : int32_t { IDC_TAPER = 59020 };

    explicit CPgBCEdge(EKind kind);

    EKind Kind() const { return m_eKind; }
    // The joint's cantilever length and gap (unset: the row is not shown
    // and not checked), set by the sheet before the window exists.
    void SetCantilever(SLinkTarget t) { m_Cantilever = std::move(t); }
    void SetGap(SLinkTarget t) { m_Gap = std::move(t); }
    const SLinkTarget& Cantilever() const { return m_Cantilever; }
    const SLinkTarget& Gap() const { return m_Gap; }

    // The cantilever's length, the gap, the beam's length and the column's
    // taper type are rows over the joint's own; the column's kind is its
    // section's. The page without an angle (ET_X) lays the beam level.
    CLine BeamAxis(double length, double radians) const override;

protected:
    bool OnInitDialog() override;
    void EnableControls() override;

private:
    EKind m_eKind;
    SLinkTarget m_Cantilever;
    SLinkTarget m_Gap;
};

// The four layouts under their own names.
class CPg_BC_HH_EEP : public CPgBCEdge {
public:
    CPg_BC_HH_EEP() : CPgBCEdge(EKind::EEP) {}
};
class CPg_BC_HH_EE : public CPgBCEdge {
public:
    CPg_BC_HH_EE() : CPgBCEdge(EKind::EE) {}
};
class CPg_BC_HH_EE_X : public CPgBCEdge {
public:
    CPg_BC_HH_EE_X() : CPgBCEdge(EKind::EE_X) {}
};
class CPg_BC_HH_ET_X : public CPgBCEdge {
public:
    CPg_BC_HH_ET_X() : CPgBCEdge(EKind::ET_X) {}
};

// The pinned beams on a column face (tools 77, 87, 94, 106): the column
// choice, the beam length and the gap between beam and column, whose rows
// of the check messages carry the page's prefix; the single-plate pages on
// the column flange (TEJ) also the beam's angle and kind. The user's forces
// are N and V only.
class CPgBCPinned : public CPgBCColumn {
public:
    // angle: the page has the beam's angle and kind (TEJ); without, the beam
    // lies level (EEJ).
    explicit CPgBCPinned(bool angle);

    // The joint's beam-to-column gap, set by the sheet before the window
    // exists.
    void SetGap(SLinkTarget t) { m_Gap = std::move(t); }
    const SLinkTarget& Gap() const { return m_Gap; }
    // The prefix of the gap's label and unreadable text ("梁与柱翼缘"
    // unless set; the joint's type gives its messages), set by the sheet
    // before the window exists.
    void SetGapPrefix(const char* prefix);
    const CString& GapPrefix() const { return m_strGapPrefix; }

    void ReadFromLink(CLinkBase& joint) override;
    // The beam's length and the gap are rows over the joint's own; without
    // the angle the beam lies level.
    CLine BeamAxis(double length, double radians) const override;

protected:
    // The page's own fields and controls (rows 7 to 9), the force table's
    // label and the grid's top.
    CPgBCPinned(bool angle, std::vector<SField> fields, std::vector<SCtrlDef> controls, const char* forceLabel,
                int32_t gridTop);
    bool OnInitDialog() override;

private:
    bool m_bAngle;
    int32_t m_nGridTop;
    CString m_strGapPrefix = "梁与柱翼缘";
    SLinkTarget m_Gap;
};

class CPg_BC_HH_EEJ : public CPgBCPinned {
public:
    CPg_BC_HH_EEJ() : CPgBCPinned(false) {}
};
class CPg_BC_HH_TEJ : public CPgBCPinned {
public:
    CPg_BC_HH_TEJ() : CPgBCPinned(true) {}
};

class CLinkSecL;

// The angle cleats on a column face (tools 78, 95): the pinned page with the
// angle's section, single or double angles, and which leg lies along the
// beam web.
class CPg_BC_HH_TEJ_L : public CPgBCPinned {
public:
    enum : int32_t { IDC_ANGLE_TEXT = 29104, IDC_ANGLE_PICK = 29105, IDC_CONNECTION = 29099, IDC_ORIENTATION = 29028 };

    CPg_BC_HH_TEJ_L();

    // The joint's two cleats and its single/double choice, set by the sheet
    // before the window exists.
    void SetCleats(CLinkSecL* first, CLinkSecL* second)
    {
        m_pCleat1 = first;
        m_pCleat2 = second;
    }
    void SetConnection(SLinkTarget t) { m_Connection = std::move(t); }

    void ReadFromLink(CLinkBase& joint) override;
    void WriteToLink(CLinkBase& joint) override;

protected:
    // "长肢平行梁腹板" lays the longer leg of both cleats along the beam web,
    // the other entry across it (through their axial flags, which the joint
    // reads).
    void OnControlChanged(int32_t id) override;
    // "..." of the angle: each cleat takes its own copy of the pick, its long
    // leg where it was, and the joint is re-designed.
    void OnCommand(int32_t id) override;

private:
    CLinkSecL* m_pCleat1 = nullptr;
    CLinkSecL* m_pCleat2 = nullptr;
    SLinkTarget m_Connection;
};
