// Typed access to the controls of one window by control id. Every operation
// takes the message to show (OK button only) when the control is missing;
// an empty message shows nothing. Nothing throws, and a text that does not
// read as a number leaves the value unchanged.
#pragma once

#include <cstdint>
#include <vector>

#include "Real.h"
#include "String.h"
#include "WndBase.h"

class CGridCtrl;
class CListCtrlEx;
class CWnd;
class QAbstractButton;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextEdit;
class QTreeWidget;

// The one reader of a typed number, under the "C" locale: leading blanks,
// a sign, digits with a point and an exponent, then only blanks. A letter
// for a zero ("15O"), a second point ("7..5"), "nan", "inf", hexadecimal
// forms, a number no double holds, too large ("1e999") or too small to be
// kept apart from zero ("1e-400", which would read as 0), and an empty text
// are no number: false, value unchanged. whole false reads the number that begins
// a longer text (a list's item "5@100"), ignoring what follows it; never
// for a value the engineer typed.
bool ScanReal(const CString& text, double& value, bool whole = true);
// Whether a float keeps the value apart from zero and infinity: zero
// itself, or a magnitude a float holds at its full precision.
bool FloatHolds(double value);
// Whether a project can store a value typed into a field: the stored value
// (what the field keeps, single in a float) is zero or of a magnitude some
// quantity has, as the project's reader asks of every stored real. A figure
// the reader would refuse (1e60 mm) must be refused where it is typed, not
// at the save.
bool StorableTyped(double stored, bool single = false);
// Why a typed value cannot be stored, naming the field by its caption (unit
// and colon left off) and giving the value and the range in the field's
// shown unit (shown = stored × scale).
CString UnstorableTypedText(const char* caption, double shown, double scale = 1.0, bool single = false);
// The finite number a longer text begins with, what follows it ignored: the
// grammar of a typed list ("14-18@2"), never a value on its own.
inline bool ScanLeadingReal(const CString& text, double& value)
{
    return ScanReal(text, value, false);
}

// A control's text, whatever kind of control it is.
CString GetControlText(const QWidget* control);
void SetControlText(QWidget* control, const CString& text);

// Marks a control as the first of a group (of radio buttons).
void SetGroupStart(QWidget* control, bool start = true);
// The radio buttons from first up to the next control that starts a group
// (stopAtOther: up to the first control that is no radio button), in order.
std::vector<QAbstractButton*> RadioGroup(QWidget* first, bool stopAtOther);

class CWndData {
public:
    CWndData() = default;
    explicit CWndData(QWidget* wnd) : m_pWnd(wnd) {}
    explicit CWndData(CWnd* wnd);
    // Our windows are both: the page itself, as `CWndData data(this)`.
    template <class QBase>
    explicit CWndData(CWndBase<QBase>* wnd) : m_pWnd(wnd)
    {
    }

    void SetWnd(QWidget* wnd) { m_pWnd = wnd; }
    QWidget* GetWnd() const { return m_pWnd; }

    bool GetReal(int32_t id, CReal& value, const CString& msg = CString());
    bool SetReal(int32_t id, const CReal& value, int32_t decimals, const CString& msg = CString());
    bool GetString(int32_t id, CString& text, const CString& msg = CString());
    bool SetString(int32_t id, const CString& text, const CString& msg = CString());
    int32_t GetEnable(int32_t id, const CString& msg = CString());
    void SetEnable(int32_t id, int32_t enable, const CString& msg = CString());
    int32_t GetVisible(int32_t id, const CString& msg = CString());
    // Shows or hides the control with its caption and unit (the labels
    // whose buddy it is).
    void SetVisible(int32_t id, int32_t show, const CString& msg = CString());
    // Check state of a button: 0, 1, 2 (partly checked).
    int32_t GetSelected(int32_t id, const CString& msg = CString());
    void SetSelect(int32_t id, int32_t state, const CString& msg = CString());
    // Combo box or tab bar: its current entry; otherwise the control starts
    // a group of radio buttons and the index is the checked button's index.
    int32_t GetCurSel(int32_t id, const CString& msg = CString());
    void SetCurSel(int32_t id, int32_t index, const CString& msg = CString());

    // The control as the named class; null (and the message) when missing
    // or of another class.
    QAbstractButton* GetButton(int32_t id, const CString& msg = CString());
    QComboBox* GetComboBox(int32_t id, const CString& msg = CString());
    QWidget* GetCtlWnd(int32_t id, const CString& msg = CString());
    QDateTimeEdit* GetDateTimeCtrl(int32_t id, const CString& msg = CString());
    QLineEdit* GetEdit(int32_t id, const CString& msg = CString());
    CGridCtrl* GetGridCtrl(int32_t id, const CString& msg = CString());
    QListWidget* GetListBox(int32_t id, const CString& msg = CString());
    CListCtrlEx* GetListCtrlEx(int32_t id, const CString& msg = CString());
    QTextEdit* GetRichEditCtrl(int32_t id, const CString& msg = CString());
    QLabel* GetStatic(int32_t id, const CString& msg = CString());
    QTabWidget* GetTabCtrl(int32_t id, const CString& msg = CString());
    QTreeWidget* GetTreeCtrl(int32_t id, const CString& msg = CString());

    // Pass when the control holds a number in that relation to the bound
    // (CheckEqual rejects equality); otherwise the control takes the focus
    // and the message is shown.
    bool CheckEqual(int32_t id, const CReal& bound, const CString& msg = CString());
    bool CheckLess(int32_t id, const CReal& bound, const CString& msg = CString());
    bool CheckGreat(int32_t id, const CReal& bound, const CString& msg = CString());
    bool CheckLessEqual(int32_t id, const CReal& bound, const CString& msg = CString());
    bool CheckGreatEqual(int32_t id, const CReal& bound, const CString& msg = CString());
    bool CheckSelect(int32_t id, int32_t state, const CString& msg = CString());
    bool CheckCurSel(int32_t id, int32_t index, const CString& msg = CString());

private:
    // The control, or null after reporting.
    QWidget* Find(int32_t id, const CString& msg) const;
    template <class T>
    T* Typed(int32_t id, const CString& msg);
    template <class Rel>
    bool CheckNumber(int32_t id, const CString& msg, Rel holds);

    QWidget* m_pWnd = nullptr;
};
