// The member load library editor (tool 43): the loads under case, system
// and direction filters, and one load dialog per load shape. Loads are shown
// in kN and kept at 1000 times that value; positions are in mm.
#pragma once

#include "EntryDialog.h"
#include "LibEditor.h"
#include "Load.h"

class CLCLib;

class CLoadLibDlg : public CLibEditor {
public:
    enum : int32_t {
        IDC_GRID = 19015,
        IDC_CASE = 19073,
        IDC_SYSTEM = 19076,
        IDC_DIR = 19075,
        IDC_PANE = 19056,
        IDC_MENU = 19053,
        ID_ADD_UNIFORM = 33029,
        ID_ADD_POINT = 33031,
        ID_ADD_TRI = 33032,
        ID_ADD_QUAD = 33033,
        ID_EDIT = 33027,
        ID_DELETE = 32996,
    };
    explicit CLoadLibDlg(CLoads* lib);

protected:
    void OnCreated() override;
    intptr_t OnAddToLib(void* record) override;

private:
    void Add(int32_t shape);
    void Edit();

    CLoads* m_pLib;
};

// One load of one shape; it adds through WM_ADDTOLIB and edits its own copy.
class CDlgLoad : public CEntryDialog {
public:
    enum EShape : int32_t { SHAPE_UNIFORM = 0, SHAPE_POINT = 1, SHAPE_TRI = 2, SHAPE_QUAD = 3 };
    enum : int32_t {
        IDC_CASE = 19073,
        IDC_SYSTEM = 19076,
        IDC_DIR = 19075,
        IDC_Q = 19128,
        IDC_Q2 = 19129,
        IDC_X1 = 19123,
        IDC_X2 = 19124,
        IDC_D1 = 19125,
        IDC_D2 = 19126,
        IDC_D3 = 19146,
        IDC_OK = 14054,
    };
    CDlgLoad(int32_t shape, CLCLib* cases, int32_t mode, CWnd* parent);
    CLoad& Load() { return m_Load; }
    void SetCaseIndex(int32_t index) { m_nCaseIndex = index; }

    static int32_t ShapeOf(const CLoad& load);

    QD_ENTRY_DIALOG_STEPS

    static std::vector<SField> FieldsOf(int32_t shape, CDlgLoad* dlg);
    void FillDirections();

    int32_t m_nShape;
    CLCLib* m_pCases;
    CLoad m_Load;
    int32_t m_nCaseIndex = 0;
    // The values as shown: kN and mm.
    double m_q = -5, m_q2 = -5, m_x1 = 0, m_x2 = 0, m_d1 = 0, m_d2 = 0, m_d3 = 0;
};
