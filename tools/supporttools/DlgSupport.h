// The support edit dialog: six directions, each rigid, released or a spring
// with its stiffness. In add mode each accepted support goes to the list
// (WM_ADDTOLIB to the parent) and the dialog stays open; in edit mode the
// library's current support takes the settings and the dialog ends.
#pragma once

#include <cstdint>

#include "FieldDialog.h"
#include "Support.h"

class CSupports;

class CDlgSupport : public CFieldDialog {
public:
    // Direction i: radios 27004 + 4i + state, stiffness edit 27007 + 4i.
    static constexpr int32_t kFirstRadio = 27004;
    static int32_t RadioId(int32_t dir, int32_t state) { return kFirstRadio + 4 * dir + state; }
    static int32_t EditId(int32_t dir) { return kFirstRadio + 4 * dir + 3; }
    static constexpr const char* kBadStiffness = "输入弹簧刚度有误";

    CDlgSupport(CSupports* lib, bool add, CWnd* parent);

    const CSupport& Working() const { return m_Support; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnTextEdited(int32_t id) override;

private:
    void OnDirectionClicked(int32_t dir);
    void ReadStates();
    void WriteStates();
    // The stiffness of a spring edit: a leading finite number above 0; else
    // the message and false.
    bool ReadStiffness(int32_t dir, double& value);
    bool ReadSprings();
    void ShowSprings();

    CSupports* m_pLib; // not owned
    // The support list; while the dialog runs its Qt parent is its frame.
    CWnd* m_pOwner;
    bool m_bAdd;
    CSupport m_Support;
    int32_t m_nState[6] = {0, 0, 0, 0, 0, 0};
};
