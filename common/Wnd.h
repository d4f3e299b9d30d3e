#pragma once
// A window as the model libraries see it, and the numeric messages that
// windows and tool items exchange.
//
// Tool items build their user interface inside a CWnd that the host hands
// them; the GUI side derives its windows from this class and model code only
// passes them along. The host's tool view overrides OnShowTool to learn which
// tool it shows.

#include <cstdint>

#include "MessageSink.h" // IDOK, IDCANCEL: the command ids of WM_COMMAND

class CTool;

// The message protocol keeps the platform's numbers, so a tool item and its
// pages answer the same values the stored tools were written against.
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_COMMAND = 0x0111;
constexpr uintptr_t VK_TAB = 0x09;

constexpr uint32_t WM_USER = 0x0400;
// A task pane asks the host to open a tool (first parameter: type id).
constexpr uint32_t WM_OPENTOOL = WM_USER + 2;
// The host hands a tool view its tool record (first parameter: CTool*).
constexpr uint32_t WM_SHOWTOOL = WM_USER + 3;
// A pause request posted to a pause button (CPause).
constexpr uint32_t WM_PAUSE = WM_USER + 5;
// Pick dialog to the hosted item: OK pressed; the item answers -1 to keep
// the dialog open.
constexpr uint32_t WM_TOOLOK = WM_USER + 6;
// Pick dialog to the hosted item: cancelled; the answer is ignored.
constexpr uint32_t WM_TOOLCANCEL = WM_USER + 7;
// Hosted interface to the window that opened the pick: may this value be
// taken (added to the library)? -1 means no.
constexpr uint32_t WM_ADDTOLIB = WM_USER + 8;
// A design sheet renamed its tool (first parameter: const CString* of the
// new description): the tool view shows it as the tab's title.
constexpr uint32_t WM_REFRESHDESC = WM_USER + 11;

class CWnd {
public:
    virtual ~CWnd() = default;

    // Called by CTool::ShowTool after the tool's item has created, sized and
    // shown its window in this one. The caller owns the record: a view that
    // wants to keep the tool copies it.
    virtual void OnShowTool(CTool* /*pTool*/) {}

    // Delivers a message synchronously and returns the window's answer; a
    // window that does not know the message answers 0.
    virtual intptr_t SendMessage(uint32_t /*msg*/, uintptr_t /*wParam*/, intptr_t /*lParam*/) { return 0; }
};
