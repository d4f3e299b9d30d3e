// The footing tool's two small dialogs: the limit of an automatic sizing,
// and the column forces of one load case (kN and kN·m on the dialog, N and
// N·mm in the footing); and the one way its pages pick from another tool.
#pragma once

#include <functional>

#include "FEData.h"
#include "FieldDialog.h"

class IToolItem;
class QWidget;

// A pick through another tool's own interface: the tool of the type from
// the current tool list gets its parameters (mode, the page, data), then the
// pick dialog shows it in dialogMode under the title. On OK take runs on the
// item (whose data is the choice; the item may live only as long as the
// pick) and the answer is true; Cancel, or a tool without an item, picks
// nothing.
bool PickInTool(QWidget* page, int32_t tool, int32_t mode, int32_t dialogMode, const CString& title,
                void* data = nullptr, const std::function<void(IToolItem&)>& take = {});

class CDlgBaseLimit : public CFieldDialog {
public:
    enum : int32_t { IDC_KIND = 25009, IDC_VALUE = 25010, IDC_UNIT = 25011 };
    explicit CDlgBaseLimit(CWnd* parent = nullptr);

    int32_t m_nKind = 0;
    double m_fValue = 0.0;

protected:
    bool OnInitDialog() override;
    void OnChoiceChanged(int32_t id) override;

private:
    void ShowKind();
};

class CDlgForceMod : public CFieldDialog {
public:
    enum : int32_t { IDC_N = 25013, IDC_VX = 25014, IDC_VY = 25015, IDC_MX = 25016, IDC_MY = 25017 };
    explicit CDlgForceMod(CWnd* parent = nullptr);

    // The fourth component passes through untouched; the others come back
    // through single precision in kN and kN·m.
    CD6 m_Force;
};
