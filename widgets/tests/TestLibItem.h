// A library tool item as the library plug-ins make them: a CToolItemWithDlg
// that owns its dialog, whose dialog answers the pick dialog's OK with a
// scripted value and records every message it gets.
#pragma once

#include <memory>
#include <vector>

#include "Dialog.h"
#include "ToolItemBase.h"

namespace wt {

class CTestLibDlg : public CDialog {
public:
    CTestLibDlg() : CDialog({SCtrlDef{7, ECtrl::Edit, "值", "mm"}}) {}
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        messages.push_back({msg, wParam, lParam});
        if (msg == WM_TOOLOK)
            return okAnswer;
        return CDialog::SendMessage(msg, wParam, lParam);
    }
    bool OnInitDialog() override
    {
        ++inits;
        return CDialog::OnInitDialog();
    }
    struct SMessage {
        uint32_t msg;
        uintptr_t w;
        intptr_t l;
    };
    std::vector<SMessage> messages;
    intptr_t okAnswer = 0;
    int inits = 0;
    bool Got(uint32_t msg) const
    {
        for (const SMessage& m : messages)
            if (m.msg == msg)
                return true;
        return false;
    }
};

class CTestLibItem : public CToolItemWithDlg {
public:
    static constexpr uint32_t kTemplate = 14100;
    int32_t GetType() const override { return 45; }
    void CreateUI(CWnd* parent) override
    {
        if (!m_pDlg)
            m_pDlg = std::make_unique<CTestLibDlg>();
        SetDlg(m_pDlg.get());
        CreateUIImp(parent, kTemplate);
    }
    CTestLibDlg* Dlg() const { return m_pDlg.get(); }

private:
    std::unique_ptr<CTestLibDlg> m_pDlg;
};

} // namespace wt
