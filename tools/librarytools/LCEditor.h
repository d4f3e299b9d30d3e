// The load case library editor (tool 44): the basic load cases beside the
// combinations of the chosen set, and the combination dialog.
#pragma once

#include <vector>

#include "EntryDialog.h"
#include "LCLib.h"
#include "LibEditor.h"

class CLCLibDlg : public CLibEditor {
public:
    enum : int32_t {
        IDC_CASES = 19047,
        IDC_COMBOS = 19048,
        IDC_KIND = 19029,
        IDC_SET = 19028,
        IDC_CASE_MENU = 19049,
        IDC_COMBO_MENU = 19050,
        ID_ADD_CASE = 33034,
        ID_EDIT_CASE = 32983,
        ID_DELETE_CASE = 32966,
        ID_ADD_STATIC = 32967,
        ID_ADD_SEISM = 32984,
        ID_EDIT_COMBO = 32987,
        ID_DELETE_COMBO = 32969,
        ID_GENERATE = 32970,
        ID_PARAMETERS = 32986,
    };
    explicit CLCLibDlg(CLCLib* lib);

    // The shown set.
    CPtr<CComLCs> ShownSet() const;

private:
    void AddCase();
    void EditCase();
    void DeleteCase();
    void AddCombo(bool seismic);
    void EditCombo();
    void Regenerate();
    // The library's combination parameters edited; every set generated
    // anew from them.
    void EditParameters();

    CLCLib* m_pLib;
};

// The parameters from which the library generates its default
// combinations. The factor can be typed only while the dead load's
// favourable effect is considered; unticking keeps the last factor.
class CDlgLCPara : public CFieldDialog {
public:
    enum : int32_t {
        IDC_SIMPLE = 19065,
        IDC_STANDARD = 19085,
        IDC_WMINUS = 19087,
        IDC_EMINUS = 19086,
        IDC_DEADAVAIL = 19084,
        IDC_RATIO = 19077,
        IDC_OK = 14054,
    };
    explicit CDlgLCPara(CWnd* parent = nullptr);

    float m_fRatio = 0;
    int32_t m_nMethod = 0;
    int32_t m_nWMinus = 0;
    int32_t m_nEMinus = 0;
    int32_t m_nDeadAvail = 0;

protected:
    bool OnInitDialog() override;
    void Apply() override;

private:
    void OnDeadAvailCheck();
};

// One combination: one row per kind of basic case (included, case, factor).
// An edit keeps every term of a kind beyond the first as it was; the row's
// case and factor are the first term's case and factor.
class CDlgLC : public CEntryDialog {
public:
    enum : int32_t { IDC_DESC = 19078, IDC_GRID = 19015, IDC_CUSTOM = 19113, IDC_OK = 14054 };
    struct SRow {
        CString key;
        bool included = false;
        CString symbol;
        CReal factor;
        std::vector<CString> choices;
        // The edited combination's terms of this kind, in its order.
        std::vector<std::pair<CReal, CPtr<CBLC>>> kept;
    };

    CDlgLC(CLCLib* lib, bool seismic);
    // A new combination goes to the set; an edit rewrites the combination.
    void SetTarget(const CPtr<CComLCs>& set) { m_pSet = set; }
    void SetEdited(const CPtr<CComLC>& combo) { m_pEdited = combo; }

    const std::vector<SRow>& Rows() const { return m_Rows; }
    // The text the library prints for the terms the rows give.
    CString Description() const;

protected:
    bool OnInitDialog() override;
    void Apply() override;

private:
    std::vector<std::pair<CReal, CPtr<CBLC>>> Terms() const;
    void FillGrid();
    bool OnEdit(int32_t row, int32_t col, const CString& text, int32_t index);
    void ShowDescription();

    CLCLib* m_pLib;
    bool m_bSeismic;
    CPtr<CComLCs> m_pSet;
    CPtr<CComLC> m_pEdited;
    std::vector<SRow> m_Rows;
};
