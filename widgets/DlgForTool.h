// The pick dialog: shows another tool's own interface modally, so a page can
// take a section, a bolt, a material or a load case from the tool that owns
// it. It knows the item only through IToolItem and three messages.
#pragma once

#include <QDialog>

#include "String.h"
#include "WndBase.h"

class IToolItem;

class CDlgForTool : public CWndBase<QDialog> {
public:
    // size 1 or 2: the smaller frame (463 x 297 dialog units), else the
    // larger one (540 x 354). The owner is the parent window and receives
    // what the hosted interface asks with WM_ADDTOLIB.
    CDlgForTool(IToolItem* item, int32_t mode, const CString& title, CWnd* owner, int32_t size = 0);

    // The frame's size in pixels for a size argument.
    static QSize FrameSize(int32_t size);

    // Lets the item build, size and show its interface here and sets the
    // title; done once, when the dialog is first shown.
    void OnInitDialog();
    // WM_TOOLOK to the item; unless it answers -1, modes 3 to 5 end the
    // dialog with IDOK. Other modes stay open.
    void OnOK();
    // WM_TOOLCANCEL to the item, then the dialog ends with IDCANCEL.
    void OnCancel();

    // WM_COMMAND IDOK / IDCANCEL (from the hosted interface's container) go
    // to OnOK / OnCancel; WM_ADDTOLIB goes to the owner, whose answer comes
    // back.
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The Tab key goes to the item instead of moving the focus here.
    bool focusNextPrevChild(bool next) override;

private:
    IToolItem* m_pItem; // not owned
    int32_t m_nMode;
    CString m_strTitle;
    CWnd* m_pOwner;
    bool m_bInitDone = false;
};
