// The basic pages of the end-plate joints on a column top: the column below
// the joint (kind, taper, length) and one beam or two.
#pragma once

#include "InfoPages.h"

class CLinkBanBase;

class CPgColumnTop : public CPgBCInfo {
public:
    enum : int32_t { IDC_TAPER = 59020 };

    // The column's kind is its section's; its taper type and length are
    // rows over the joint's column.
    void ReadFromLink(CLinkBase& joint) override;
    void WriteToLink(CLinkBase& joint) override;

protected:
    CPgColumnTop(std::vector<SField> fields, std::vector<SCtrlDef> other, int32_t gridTop);

    // The column and beam fields from row 0; the beam's captions and
    // messages with the prefix.
    static std::vector<SField> ColumnAndBeamFields(CPgColumnTop* page, const char* beamPrefix);
    static std::vector<SCtrlDef> ColumnAndBeamControls();
    // The column's length, laid along its own axis downwards.
    static SField ColumnLengthField(CPgColumnTop* page);
    // The plate-library row and the force table's label from row.
    static std::vector<SCtrlDef> LibraryAndForceControls(int32_t row);

    bool OnInitDialog() override;

private:
    int32_t m_nGridTop;
};

// One beam, the column's transverse and second (diagonal or vertical)
// stiffeners (tools 68 to 70).
class CPg_BC_HH_TTJ : public CPgColumnTop {
public:
    enum : int32_t { IDC_STIFF_TEXT = 29042, IDC_DIAG_CHECK = 29107, IDC_DIAG_TEXT = 29043 };

    CPg_BC_HH_TTJ();

    void SetStiffener(CLinkBanBase* plate) { m_pStiffener = plate; }
    void SetDiagStiffener(CLinkBanBase* plate) { m_pDiagStiffener = plate; }
    // The second stiffener's box is a row over whether it exists.
    void ReadFromLink(CLinkBase& joint) override;

protected:
    bool OnInitDialog() override;
    void OnEditChange() override;
    void OnCommand(int32_t id) override;

private:
    // The second stiffener's plate and "..." while it exists.
    void EnableDiagStiffener();
    CLinkBanBase* m_pStiffener = nullptr;
    CLinkBanBase* m_pDiagStiffener = nullptr;
};

// Two beams, each with its own section, length and angle (tools 71, 74).
class CPg_BC_HH_TTT : public CPgColumnTop {
public:
    CPg_BC_HH_TTT();

    void ReadFromLink(CLinkBase& joint) override;
    void WriteToLink(CLinkBase& joint) override;
    CLinkSecI* LeftBeam() const override;
};

// Two beams of one section, the left mirroring the right (tools 72, 73).
class CPg_BC_HH_TT_T : public CPgColumnTop {
public:
    CPg_BC_HH_TT_T();

    void ReadFromLink(CLinkBase& joint) override;
    void WriteToLink(CLinkBase& joint) override;

protected:
    bool OnInitDialog() override;
};
