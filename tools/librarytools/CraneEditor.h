// The crane library editor (tool 46) and its entry dialog, which estimates
// the wheel loads from the weights when the engineer changes a weight.
#pragma once

#include "Crane.h"
#include "EntryDialog.h"
#include "LibEditor.h"

class CCraneLibDlg : public CLibEditor {
public:
    enum : int32_t {
        IDC_GRID = 19015,
        IDC_PREVIEW = 19064,
        IDC_LOAD = 19002,
        IDC_SPAN = 19001,
        IDC_GRADE = 19003,
        IDC_TYPE = 19004,
        IDC_PANE = 19022,
        IDC_MENU = 19016,
        ID_ADD = 32879,
        ID_EDIT = 32877,
        ID_DELETE = 32882,
        ID_DEFAULT = 33064,
        ID_RESET = 33035,
    };
    explicit CCraneLibDlg(CCranes* lib);

protected:
    intptr_t OnAddToLib(void* record) override;
    intptr_t OnModifyInLib(void* record) override;

private:
    void Add();
    void Edit();

    CCranes* m_pLib;
};

class CDlgCrane : public CEntryDialog {
public:
    enum : int32_t {
        IDC_NAME = 19072,
        IDC_WHEELS = 19029,
        IDC_HEIGHT = 19039,
        IDC_B = 19040,
        IDC_C1 = 19041,
        IDC_C2 = 19042,
        IDC_C3 = 19036,
        IDC_TYPE = 14005,
        IDC_GRADE = 19003,
        IDC_G = 19030,
        IDC_Q = 19026,
        IDC_SPAN = 19024,
        IDC_TROLLEY = 19025,
        IDC_PMAX = 33088,
        IDC_PMIN = 33089,
        IDC_HINT = 19160,
        IDC_APPLY = 19138,
        IDC_SKETCH = 14002,
    };
    CDlgCrane(int32_t mode, CWnd* parent);

    CCrane& Crane() { return m_Crane; }

protected:
    bool OnInitDialog() override;
    void OnChoiceChanged(int32_t id) override;
    void OnTextEdited(int32_t id) override;
    void Apply() override;

private:
    static std::vector<SField> FieldsOf(CCrane* crane);
    void ShowGeometry();
    int32_t WheelsOnASide() const;

    CCrane m_Crane;
    // The weights the estimate works with, t.
    double m_fG = 0, m_fQ = 0, m_fTrolley = 0;
};
