// Dialogs and pages built from a table of their controls: each row gives the
// control's id, kind, caption, unit, the variable it shows, the limits its
// number must keep and its place in the page's grid. Controls are found by
// id (GetDlgItem) and read and written through CWndData; UpdateData moves
// all bound values at once.
#pragma once

#include <cstdint>
#include <vector>

#include "Real.h"
#include "String.h"
#include "WndBase.h"

class QRect;

enum class ECtrl : int32_t {
    Label,    // static text
    Edit,     // one-line text
    Combo,    // editable drop-down
    DropList, // drop-down list
    Check,    // check box
    Radio,    // radio button; a group runs to the next control with `group`
    Button,   // push button: clicking sends WM_COMMAND with its id
    Group,    // frame with a title
    Grid,     // CGridCtrl
    List,     // CListCtrlEx
    RichText, // read-only rich text
    Tab,      // tab bar
};

// The variable a control shows (not owned; it outlives the page).
struct SBinding {
    enum EKind : int32_t { None, Real, Text, Index, Flag };
    EKind kind = None;
    void* value = nullptr;
    int32_t decimals = -1; // numbers: "%g" when negative

    static SBinding Of(CReal* v, int32_t decimals = -1) { return {Real, v, decimals}; }
    static SBinding Of(CString* v) { return {Text, v, -1}; }
    // Selected entry of a list, tab bar or radio group.
    static SBinding Of(int32_t* v) { return {Index, v, -1}; }
    static SBinding Of(bool* v) { return {Flag, v, -1}; }
};

// Bounds a number must keep when the page's data are taken.
struct SLimits {
    bool hasMin = false;
    bool minOpen = false; // the bound itself is refused
    double min = 0;
    bool hasMax = false;
    bool maxOpen = false;
    double max = 0;
    const char* message = nullptr; // shown when a bound is broken

    static SLimits AtLeast(double v, const char* msg) { return {true, false, v, false, false, 0, msg}; }
    static SLimits Above(double v, const char* msg) { return {true, true, v, false, false, 0, msg}; }
    static SLimits Between(double lo, double hi, const char* msg) { return {true, false, lo, true, false, hi, msg}; }
};

// Cell of the page's grid layout; an edit with a caption takes the caption
// at col, itself at col + 1 and its unit at col + 2.
struct SPlace {
    SPlace(int32_t r = 0, int32_t c = 0, int32_t rs = 1, int32_t cs = 1) : row(r), col(c), rowSpan(rs), colSpan(cs) {}
    int32_t row;
    int32_t col;
    int32_t rowSpan;
    int32_t colSpan;
};

struct SCtrlDef {
    SCtrlDef() = default;
    SCtrlDef(int32_t id_, ECtrl kind_, const char* caption_ = "", const char* unit_ = "", SBinding binding_ = {},
             SLimits limits_ = {}, SPlace place_ = {}, const char* items_ = "", bool group_ = false)
        : id(id_), kind(kind_), caption(caption_), unit(unit_), binding(binding_), limits(limits_), place(place_),
          items(items_), group(group_)
    {
    }
    int32_t id = 0;
    ECtrl kind = ECtrl::Label;
    const char* caption = "";
    const char* unit = "";
    SBinding binding;
    SLimits limits;
    SPlace place;
    const char* items = ""; // lists and tab bars: entries separated by ";"
    bool group = false;     // starts a new group of controls
};

// The text shown when a bound number cannot be read.
extern const char* const kInvalidInputText;
// That text naming the field by its caption (a trailing unit in brackets and
// colon left off), so the engineer knows which entry to mend; the bare text
// when there is no caption.
CString InvalidInputText(const char* caption);

class CDialog : public CQdWnd {
public:
    explicit CDialog(std::vector<SCtrlDef> controls = {}, QWidget* parent = nullptr);

    // Whether the controls were built (the dialog's "window" exists).
    bool IsCreated() const { return m_bCreated; }
    // Builds the controls inside parent once, then calls OnInitDialog.
    void Create(QWidget* parent);
    // After the controls exist: shows the bound values.
    virtual bool OnInitDialog();

    // save: controls to variables (false, with the message shown, when a
    // number cannot be read or breaks its limits; the variables taken up to
    // then keep their new values); otherwise variables to controls.
    bool UpdateData(bool save = true);

    // WM_COMMAND: IDOK and IDCANCEL go to OnOK and OnCancel, other ids to
    // OnCommand. Other messages answer 0.
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

protected:
    // By default a dialog inside another window passes OK and Cancel on to
    // it as WM_COMMAND.
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnCommand(int32_t /*id*/) {}

    const std::vector<SCtrlDef>& Controls() const { return m_Controls; }

private:
    void Build();

    std::vector<SCtrlDef> m_Controls;
    bool m_bCreated = false;
};

// A page built from a control table that a view shows as its child window.
class CFormViewInherited : public CDialog {
public:
    using CDialog::CDialog;
    // Builds it at rect inside parent with the control id; false when the
    // parent is no window.
    bool Create(const QRect& rect, CWnd* parent, int32_t id);
};
