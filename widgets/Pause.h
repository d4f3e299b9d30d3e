// Lets a long computation look for a pause request between its steps: the
// pause button's handler calls PauseIt, the computation calls CheckPause.
#pragma once

#include <cstdint>

class CWnd;

class CPause {
public:
    CPause() = default;
    CPause(int32_t id, CWnd* parent) { SetParam(id, parent); }

    // The control (usually the pause button) by its id in parent. A request
    // left from an earlier computation is dropped.
    void SetParam(int32_t id, CWnd* parent);
    // Posts a pause request (WM_PAUSE) to the control.
    void PauseIt();
    // Lets the window system work for a moment (the button can be pressed
    // meanwhile), then: true while a request for the control has arrived;
    // otherwise the wait cursor comes back and the answer is false.
    bool CheckPause();

private:
    int32_t m_nID = 0;
    CWnd* m_pParent = nullptr; // not owned
};
