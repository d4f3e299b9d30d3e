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

    int32_t m_nColumnChoice = 0;

protected:
    // The column section's text and "..." follow the choice.
    virtual void EnableControls();
    void OnEditChange() override;
    // Field rows of the column and beam groups, from the page's first row.
    static SField ColumnChoiceField(CPgBCColumn* page, int32_t row);
    static std::vector<SCtrlDef> ColumnAndBeamControls(int32_t row);
};

// "梁翼处柱横向加劲肋" and the plate library row: the end-plate joints on a
// column flange (tools 67, 79, 93).
class CPg_BC_HH_TEJ_EP : public CPgBCColumn {
public:
    enum : int32_t {
        IDC_BEAM_KIND = 29022,
        IDC_STIFF_LABEL = 29103,
        IDC_STIFF_TEXT = 29042,
        IDC_STIFF_PICK = 29074,
        IDC_PLATELIB_LABEL = 29104,
        IDC_PLATELIB_PICK = 29076,
    };

    CPg_BC_HH_TEJ_EP();

    // The column's transverse stiffener (none on some sheets), set by the
    // sheet before the window exists.
    void SetStiffener(CLinkBanBase* plate) { m_pStiffener = plate; }
    CLinkBanBase* GetStiffener() const { return m_pStiffener; }

    void ReadFromLink(CLinkBase& joint) override;

protected:
    bool OnInitDialog() override;

private:
    CLinkBanBase* m_pStiffener = nullptr;
};
