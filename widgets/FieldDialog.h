// The fields of every page and dialog of the tools: each field a number, a
// whole number, a text or a list choice with its control, the getter and
// setter of the value it edits and the factor between the value and what the
// engineer sees. One rule serves them all: a value is taken when its entry is
// finished (the edit left, Enter, a list entry chosen, a dialog's OK), a
// value that does not read or that the input rules refuse is said in the
// engineer's words and goes back to the last value taken.
//
// The modal field dialog takes its fields all or nothing at OK: every field
// is read and tested (unreadable text, then the input rules, then the
// dialog's own test) before any setter runs, so a refused OK changes
// nothing; the first refused field is named in a message box and takes the
// focus.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "Dialog.h"
#include "InputRules.h"

enum class EFieldKind : int32_t {
    Real,   // a number (RealText)
    Int,    // a whole number
    Text,   // the text as typed
    Choice, // the index of a drop-down list's entry (-1 for none), or the checked radio of a group
    Check,  // a check box: 1 checked, 0 not
};

struct SField {
    SCtrlDef ctrl;
    EFieldKind kind = EFieldKind::Real;
    std::function<double()> get; // numbers and choices
    std::function<void(double)> set;
    std::function<CString()> getText; // texts
    std::function<void(const CString&)> setText;
    // Shown value = stored value × scale.
    double scale = 1.0;
    // Shown when the text does not read as a number; null: the common text.
    const char* unreadable = nullptr;
    // The value is kept in single precision: what is read is rounded to it
    // before the rules see it, so a rule tests what will be stored.
    bool single = false;
    // A whole number typed as a real (Int): the part before the point is
    // the value, held to the rules as read even where no int holds it
    // (refused as no number after them).
    bool wholePart = false;
    // False: a value kept and copied by its table but never shown or read.
    bool shown = true;
    // What the table's owner copies the value to and from (a design page:
    // the design's member and the unit factor each way).
    std::any link;

    // A number or choice (a row without one is a control of the table only).
    bool IsValue() const { return static_cast<bool>(get); }
    bool IsShownValue() const { return IsValue() && shown; }
};

// The text of a real in an edit: "%g" ("C" locale). An edit left as shown
// reads back as the value it was (ReadsBackAs), so the value keeps its own
// digits beyond the six shown.
CString RealText(double value);
// Whether a number read from an edit is the value it showed: the value
// itself, its "%g" text, or, for a number kept in a float (single) or one a
// float holds exactly, that float. Then the value keeps its own bits.
bool ReadsBackAs(double read, double value, bool single = false);

// Control rows: an edit or list with its caption (and unit) at (row, col),
// any other control at its place (a list or tab bar with its entries,
// separated by ";").
SCtrlDef EditCtrl(int32_t id, const char* caption, int32_t row, int32_t col = 0, const char* unit = "");
SCtrlDef ListCtrl(int32_t id, const char* caption, const char* items, int32_t row, int32_t col = 0);
SCtrlDef CtrlAt(int32_t id, ECtrl kind, const char* caption, int32_t row, int32_t col, int32_t colSpan = 1,
                bool group = false);
SCtrlDef CtrlAt(int32_t id, ECtrl kind, const char* caption, int32_t row, int32_t col, int32_t colSpan,
                const char* items, bool group = false);
// The titled frame of a group of fields, on its own row above them and
// colSpan columns wide: what says whose the fields below are (the
// foundation beam's concrete, the second row of bars).
SCtrlDef GroupTitle(int32_t id, const char* title, int32_t row, int32_t col = 0, int32_t colSpan = 3);
// Group titles set into a layout made without them: each title (its row a
// row of that layout) stands on a row of its own above that row, and the
// rows from there on move down. The controls come back with the titles
// after them; the fields keep their order.
std::vector<SCtrlDef> WithGroupTitles(std::vector<SCtrlDef> controls, const std::vector<SCtrlDef>& titles);
std::vector<SField> WithGroupTitles(std::vector<SField> fields, const std::vector<SCtrlDef>& titles);
// The same for a window whose table holds all its controls: the titles
// come after the fields as rows without a value.
std::vector<SField> WithGroupTitleRows(std::vector<SField> fields, const std::vector<SCtrlDef>& titles);

// Table rows, one name per kind and one order: the value (the variable, or
// its getter and setter), then the control, then what the kind adds.
SField RealField(double* value, SCtrlDef ctrl);
SField RealField(std::function<double()> get, std::function<void(double)> set, SCtrlDef ctrl, double scale = 1.0,
                 const char* unreadable = nullptr);
SField IntField(int32_t* value, SCtrlDef ctrl);
SField IntField(std::function<double()> get, std::function<void(double)> set, SCtrlDef ctrl,
                const char* unreadable = nullptr);
SField TextField(std::function<CString()> get, std::function<void(const CString&)> set, SCtrlDef ctrl);
SField ChoiceField(int32_t* value, SCtrlDef ctrl);
SField ChoiceField(std::function<double()> get, std::function<void(double)> set, SCtrlDef ctrl);
SField CheckField(int32_t* value, SCtrlDef ctrl);
SField CheckField(std::function<double()> get, std::function<void(double)> set, SCtrlDef ctrl);
// A number kept in a float of its owner, shown × scale. Given as a function,
// the float is found when the field is used, so an owner may name it while
// it is being built.
SField FloatField(float* value, SCtrlDef ctrl, double scale = 1.0, const char* unreadable = nullptr);
SField FloatField(std::function<float&()> value, SCtrlDef ctrl, double scale = 1.0, const char* unreadable = nullptr);

// What OK read: the shown values of the number and choice fields and the
// texts, by control id.
struct SFieldValues {
    std::map<int32_t, double> numbers;
    std::map<int32_t, CString> texts;
};

// The field table of any window: the one reader and writer of fields,
// shared by the field dialog and the pages built on field tables.
// The edit of a whole-number field carries this property (true): it reads
// the text as typed, a point or an exponent included, so a count is never
// made of the digits around a keystroke it cannot take.
extern const char* const kWholeNumberProperty;
// The value of the field into its control in wnd (nothing without one). A
// real whose text still reads as its value keeps the text the engineer left.
void ShowFieldIn(QWidget* wnd, const SField& f);
// The shown value its control in wnd holds; false when it holds none (a
// number that does not read, a whole number with a fraction or beyond what
// an int holds, a real a float cannot keep).
bool ReadFieldIn(QWidget* wnd, const SField& f, double& value);
// The shown value of the field with control id among fields, read from wnd
// as ReadFieldIn reads it; false when no shown field has that id. Nothing is
// taken: what a window computes as the engineer types.
bool ReadFieldById(QWidget* wnd, const std::vector<SField>& fields, int32_t id, double& value);
// The number an edit of wnd that is no field holds, read as a field of that
// kind (Real or Int) reads it.
bool ReadEditAs(QWidget* wnd, int32_t id, EFieldKind kind, double& value);
// The text for a field whose control holds no number: it names the field.
CString UnreadableTextOf(const SField& f);

// How an entry is taken and its first failure reported.
struct SFieldTake {
    int32_t mode = 0; // CInputRules::MODE_SILENT, MODE_MESSAGEBOX or MODE_TEXT (showText)
    // Whether a field takes part in the rules now; all when not given.
    std::function<bool(int32_t)> applies;
    // The rules, built after the reading (their bounds may follow the
    // values just read); the table's own when not given.
    std::function<std::vector<SInputRule>()> rules;
    // Entries made elsewhere than in wnd's controls (the cells of a grid):
    // the text entered for the field (a choice: the number of its value);
    // false: the field has no entry now and is not read. Given, no control
    // is read.
    std::function<bool(const SField&, CString&)> entry;
    // Values the rules test besides the fields' (keys of values the window
    // derives from its fields, read after the fields are taken); false: the
    // rule takes no part.
    std::function<bool(int32_t, double&)> derived;
    CString* message = nullptr; // receives the first failure's text
    int32_t* focus = nullptr;   // receives the control to fix
    std::function<void(const CString&)> showText;
    // The window's own checks over the values the fields keep (the refused
    // ones put back), after the rules: false with the message and the
    // control to fix, and every value taken goes back.
    std::function<bool(CString&, int32_t&)> more;
};

// The rule of a finished entry. Reads the shown controls of wnd (or the
// entries how gives) and takes their values, then tests the rules over the
// values (a field applies() refuses takes no part). A value that is no
// number, or that a rule refuses, goes back to its last value taken (also in
// its control): what the fields hold is always a value that passed. A whole
// number no int holds is refused as no number; one of a field that takes
// the whole part is held to the rules as read first. So is a real the
// project could not store (StorableTyped), refused after them naming the
// field. None of them reaches its field. The first failure is reported by
// mode (a message box with its control focused and its text selected, or
// showText), unreadable values (named by their captions) before broken
// rules, broken rules before whole numbers no int holds, those before reals
// that cannot be stored, those before the window's own checks. The window's
// own checks run whenever they are given, over what the fields keep; when
// they fail every value goes back. Returns the refused fields (empty: every
// value passed).
std::set<int32_t> TakeFieldsIn(QWidget* wnd, const std::vector<SField>& fields, const CInputRules& rules,
                               const SFieldTake& how);
// Reads every field whose control wnd holds and shows (an explicitly hidden
// control takes no part), then tests the rules over the shown values: the
// first unreadable field in table order, else the first broken rule, else
// the first real the project could not store. On a failure the message and
// the control to fix are given back (when asked) and, in
// CInputRules::MODE_MESSAGEBOX, shown with that control focused and its text
// selected; false then, and nothing is written anywhere.
bool ReadFieldsIn(QWidget* wnd, const std::vector<SField>& fields, const CInputRules& rules, int32_t mode,
                  SFieldValues& values, CString* message = nullptr, int32_t* focus = nullptr);
// Writes the values read through the fields' setters.
void WriteFields(const std::vector<SField>& fields, const SFieldValues& values);

class CFieldDialog : public CDialog {
public:
    // okId and cancelId: the ids of the dialog's own OK and cancel buttons
    // (IDOK and IDCANCEL always act as them too).
    CFieldDialog(const CString& caption, std::vector<SField> fields, std::vector<SCtrlDef> other, CWnd* parent,
                 int32_t okId = IDOK, int32_t cancelId = IDCANCEL);
    ~CFieldDialog() override;

    // Shows the dialog over its parent and waits: IDOK or IDCANCEL.
    int32_t DoModal();
    void EndDialog(int32_t result);
    bool IsRunning() const { return m_pFrame != nullptr; }

    // Rules over the shown values, checked after every field has read.
    void SetRules(std::vector<SInputRule> rules) { m_Rules = CInputRules(std::move(rules)); }

    // Values to the controls: every field, or one.
    void ShowFields();
    void ShowField(int32_t id);
    // Reads and tests every field; on success the values are in values and
    // nothing is written yet. False with the message shown and the focus on
    // the refused field.
    bool ReadFields(SFieldValues& values);
    // Reads, tests and then writes every field through its setter; false
    // (nothing written) when one is refused.
    bool TakeFields();

    // The field's shown value as its control holds it now (ReadFieldById);
    // nothing is taken.
    bool ReadField(int32_t id, double& value) { return ReadFieldById(this, m_Fields, id, value); }
    // Gives the control the focus with its whole text selected.
    void FocusField(int32_t id);
    // The text a control shows; sets it.
    CString GetText(int32_t id) const;
    void SetText(int32_t id, const CString& text);
    // Recaptions a button.
    void SetCaption(int32_t id, const CString& text);

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    // The dialog's own test of the read values before anything is written:
    // false refuses OK (the override shows why and focuses the field).
    virtual bool Validate(const SFieldValues& /*values*/) { return true; }
    // OK: TakeFields, then Apply; the default closes with IDOK.
    void OnOK() override;
    virtual void Apply() { EndDialog(IDOK); }
    void OnCancel() override { EndDialog(IDCANCEL); }
    // A list changed its entry; an edit's text was changed by the engineer.
    virtual void OnChoiceChanged(int32_t /*id*/) {}
    virtual void OnTextEdited(int32_t /*id*/) {}

    const std::vector<SField>& Fields() const { return m_Fields; }

private:
    const SField* Find(int32_t id) const;
    void Connect();

    CString m_strCaption;
    std::vector<SField> m_Fields;
    CInputRules m_Rules;
    CWnd* m_pParent;
    int32_t m_nOkId;
    int32_t m_nCancelId;
    class CFrame;
    CFrame* m_pFrame = nullptr; // while the dialog runs
    bool m_bShowing = false;    // programmatic writes are no edits
};
