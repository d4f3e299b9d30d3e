// The field tables of the member tools' pages and dialogs: the Widgets
// fields over the page's own values (double or int), each linked, when the
// value belongs to a design, to the design's member and the unit factor each
// way. The range checks are a table of input rules over the fields. Reading
// the controls is the fields' one rule: a finished entry takes what passes,
// a value that is no number or breaks a rule gets its previous value back,
// and the first such failure is reported.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "Dialog.h"
#include "FieldDialog.h"
#include "InputRules.h"
#include "MemDesign.h"
#include "Real.h"

// A page unit against the design's: the design value is page × toDesign,
// the page value design × toPage.
struct SUnit {
    double toDesign;
    double toPage;
};

namespace unit {
constexpr SUnit Same{1.0, 1.0};
constexpr SUnit Metre{1000.0, 0.001};                           // m on the page, mm in the design
constexpr SUnit AreaLoad{0.001, 1000.0};                        // kN/m², N/mm²
constexpr SUnit Force{1000.0, 0.001};                           // kN, N
constexpr SUnit Degree{0.01745329251994278, 57.29577951308402}; // degrees, radians
constexpr SUnit PerMetreWidth{0.001, 1000.0};                   // mm⁴/m, mm⁴/mm
} // namespace unit

// Marks a changed value sets on its sheet.
enum : uint32_t {
    MARK_CHANGED = 1,    // the design's results no longer match its inputs
    MARK_REGENERATE = 2, // the analysis model must be rebuilt
};

// The design member a page value is copied to and from.
struct SDesignLink {
    std::function<CReal&(CMemDesign&)> real;
    std::function<int32_t&(CMemDesign&)> integer;
    std::function<bool&(CMemDesign&)> flag;
    SUnit unit = unit::Same;
    uint32_t marks = 0;
    // The row's value is the member itself (no copy of it on the page).
    bool direct = false;

    bool IsSet() const { return real || integer || flag; }
};

// The member of the sheet's design of class D (the sheet guarantees it).
template <class D>
SDesignLink Member(CReal D::*m, SUnit u = unit::Same, uint32_t marks = 0)
{
    SDesignLink l;
    l.real = [m](CMemDesign& d) -> CReal& { return static_cast<D&>(d).*m; };
    l.unit = u;
    l.marks = marks;
    return l;
}
template <class D>
SDesignLink Member(int32_t D::*m, uint32_t marks = 0)
{
    SDesignLink l;
    l.integer = [m](CMemDesign& d) -> int32_t& { return static_cast<D&>(d).*m; };
    l.marks = marks;
    return l;
}
template <class D>
SDesignLink Member(bool D::*m, uint32_t marks = 0)
{
    SDesignLink l;
    l.flag = [m](CMemDesign& d) -> bool& { return static_cast<D&>(d).*m; };
    l.marks = marks;
    return l;
}

// The member of a part of the sheet's design of class D (the design's member
// part of class P).
template <class D, class P>
SDesignLink Member(P D::*part, CReal P::*m, SUnit u = unit::Same, uint32_t marks = 0)
{
    SDesignLink l;
    l.real = [part, m](CMemDesign& d) -> CReal& { return static_cast<D&>(d).*part.*m; };
    l.unit = u;
    l.marks = marks;
    return l;
}
template <class D, class P>
SDesignLink Member(P D::*part, int32_t P::*m, uint32_t marks = 0)
{
    SDesignLink l;
    l.integer = [part, m](CMemDesign& d) -> int32_t& { return static_cast<D&>(d).*part.*m; };
    l.marks = marks;
    return l;
}

// The design link a field of a table carries; null for none.
const SDesignLink* LinkOf(const SField& f);

// Rows of a field table: the Widgets rows over a page value, here with the
// design member it is copied to and from. A row without a value is a
// control of the table only (a label, a button, the further radios of a
// group: a group's radios follow one another).
SField RealField(double* value, SCtrlDef ctrl, SDesignLink link);
SField IntField(int32_t* value, SCtrlDef ctrl, SDesignLink link);
SField ChoiceField(int32_t* value, SCtrlDef ctrl, SDesignLink link);
SField CheckField(int32_t* value, SCtrlDef ctrl, SDesignLink link);
SField Ctrl(SCtrlDef ctrl);
// A real its design keeps in a float: read rounded to that float, so the
// rules test what will be stored, and shown in the digits that read back
// as it.
SField SingleField(double* value, SCtrlDef ctrl);
// A value without a control, known to the table by key, kept and
// transferred but never shown or read.
SField HiddenField(double* value, int32_t key, SDesignLink link);

// Rows over the member itself of the design the table is bound to
// (CFieldTable::BindDesign): they keep no value of their own. The value is
// the member in page units; a value written goes into the member at once as
// page value × unit, except that a real written as it reads (or as it read
// before the last transfer) keeps those bits. Without a design the value is
// 0 and writing does nothing.
SField RealField(SCtrlDef ctrl, SDesignLink link);
SField IntField(SCtrlDef ctrl, SDesignLink link);
SField ChoiceField(SCtrlDef ctrl, SDesignLink link);
SField CheckField(SCtrlDef ctrl, SDesignLink link);
SField HiddenField(int32_t key, SDesignLink link);

// The fields of one window and their rules.
class CFieldTable {
public:
    CFieldTable(std::vector<SField> fields, std::vector<SInputRule> rules);

    // Where the rows over a design's member find it when they are used: the
    // sheet's design for a page, the copy of it a dialog edits. Copies of
    // the table (and of its rows) share the binding.
    void BindDesign(std::function<CMemDesign*()> design) const;

    const std::vector<SField>& Fields() const { return m_Fields; }
    const CInputRules& Rules() const { return m_Rules; }
    // The field controls followed by the others: a control table.
    std::vector<SCtrlDef> Controls(std::vector<SCtrlDef> other) const;

    // Values to the controls of wnd: all, or the field's.
    void ShowValues(QWidget* wnd) const;
    void ShowField(QWidget* wnd, int32_t id) const;
    // The field's value in page units; false for an unknown id.
    bool GetValue(int32_t id, double& value) const;
    // The field's value in page units; 0 for an unknown id.
    double Value(int32_t id) const;
    // Writes the field's value in page units, as an entry taken would
    // (false for an unknown id): what a page computes for a field.
    bool SetValue(int32_t id, double value) const;
    // The shown value the field's control in wnd holds, read as the field
    // rule reads it (ReadFieldIn); false for an unknown id or a control
    // holding no number the field takes. Nothing is taken.
    bool ReadValue(QWidget* wnd, int32_t id, double& value) const;
    // Reads the controls into the values without testing them (what a
    // button that computes from the values does first). A value that is no
    // number stops the reading with a message box, its control focused and
    // showing the field's value again; false then (the values read before
    // it are taken).
    bool ReadControls(QWidget* wnd) const;

    // How TakeInput tests the values and reports the first failure.
    using STake = SFieldTake;

    // Reads the controls of wnd into the values and tests them (a field
    // that applies() refuses takes no part in the rules). A value that is no
    // number, or that a rule refuses, gets its previous value back (also in
    // its control): what the page holds is always a value that passed. The
    // first failure is reported by mode (a message box with its control
    // focused and its text selected, or showText), unreadable values (named
    // by their captions) before broken rules. Returns the refused fields
    // (empty: every value passed).
    std::set<int32_t> TakeInput(QWidget* wnd, const STake& how) const;
    std::set<int32_t> TakeInput(QWidget* wnd, int32_t mode, const std::function<bool(int32_t)>& applies) const
    {
        STake how;
        how.mode = mode;
        how.applies = applies;
        return TakeInput(wnd, how);
    }
    // TakeInput for a window whose entries reach the design together or not
    // at all: when a value is refused, every member the rows over the design
    // wrote since the last transfer goes back as it was then (bit for bit).
    // The controls keep what was typed, and the next take reads it again.
    std::set<int32_t> TakeAllOrNone(QWidget* wnd, const STake& how) const;
    // The members the rows over the design wrote since the last transfer
    // (CopyToDesign, CopyFromDesign) back as they were then, bit for bit.
    void RestoreTransferred() const;
    // The text for the field's control holding no number: it names the field.
    CString UnreadableText(int32_t id) const;

    // The values into the linked members of the design, except the refused
    // fields; the marks of each value that changed are added to marks. A
    // real still as CopyFromDesign gave it leaves the member's own bits (the
    // unit factors there and back would change them); any other is stored
    // as page value × unit. The rows over the bound design's members are
    // there already: they add the marks of each member written to another
    // value since the last transfer (a refused one keeps its marks for the
    // next).
    void CopyToDesign(CMemDesign& design, const std::set<int32_t>& refused, uint32_t& marks) const;
    // The linked members of the design into the values; for the rows over
    // the bound design's members, the start of what the next CopyToDesign
    // marks.
    void CopyFromDesign(CMemDesign& design) const;

    // What the rows over a design's member share: the design, and each
    // written member's value (in design units) before its first write since
    // the last transfer, by row: so a refused entry puts back the member's
    // own bits, and a transfer marks only what changed.
    struct SBinding {
        std::function<CMemDesign*()> design;
        std::map<size_t, double> before;
    };

private:
    const SField* Find(int32_t id) const;

    std::vector<SField> m_Fields;
    CInputRules m_Rules;
    std::shared_ptr<SBinding> m_pBinding;
};
