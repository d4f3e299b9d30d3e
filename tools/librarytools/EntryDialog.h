// The entry dialogs of the library editors: a field dialog on a working
// copy of one entry that hands the copy to its library page (WM_ADDTOLIB in
// add mode, WM_MODIFYINLIB in edit mode) or writes it itself. Add mode
// recaptions OK "添加" and cancel with the editor's word, and stays open
// after a successful add.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "FieldDialog.h"
#include "MessageSink.h"
#include "Ptr.h"
#include "Real.h"
#include "ValueRange.h"

// A value of an element's range table and the control that edits it.
struct SRangeField {
    const char* what; // the value's name in the table
    int32_t id;
};

// The steps of an entry dialog that fills its fields, follows the choices
// of its lists and writes the entry (the declarations after it are private).
#define QD_ENTRY_DIALOG_STEPS                                                                                          \
protected:                                                                                                             \
    bool OnInitDialog() override;                                                                                      \
    void OnChoiceChanged(int32_t id) override;                                                                         \
    void Apply() override;                                                                                             \
                                                                                                                       \
private:

// The same for a dialog whose buttons run commands of its own.
#define QD_ENTRY_DIALOG_STEPS_AND_COMMANDS                                                                             \
protected:                                                                                                             \
    void OnCommand(int32_t id) override;                                                                               \
    QD_ENTRY_DIALOG_STEPS

class CEntryDialog : public CFieldDialog {
public:
    enum { MODE_EDIT = 0, MODE_ADD = 1 };

    CEntryDialog(int32_t mode, const CString& caption, std::vector<SField> fields, std::vector<SCtrlDef> other,
                 CWnd* parent, int32_t okId, int32_t cancelId, const char* addCancelCaption = "关闭");

    bool IsAdd() const { return m_nMode == MODE_ADD; }

protected:
    bool OnInitDialog() override;
    // Sends the record to the parent page: WM_ADDTOLIB in add mode (then
    // added says so and the dialog stays open; -1: refusedAdd), WM_MODIFYINLIB
    // in edit mode (closes with IDOK; -1: refusedEdit). After a refusal the
    // focus goes to focusId with its text selected.
    // -2: another entry has the record's name (nameTaken).
    void SendRecord(void* record, const CString& added, const char* refusedAdd, const char* refusedEdit,
                    int32_t focusId, const CString& nameTaken = CString());
    // The entry's values against the range a library load holds them to:
    // the first one out of range is named with its range (in the units its
    // field shows) and its field takes the focus; false then.
    bool InRange(const CValueRange& range, const std::vector<SRangeField>& fields);

    // A library dialog's name that another library of the set holds (the
    // edited library aside: editedId) is said with the message and the
    // name box takes the focus; true then.
    template <class Set>
    bool NameTaken(Set& set, const CString& name, int64_t editedId, const char* message, int32_t nameId)
    {
        const int32_t skip = IsAdd() ? 0 : static_cast<int32_t>(editedId);
        if (!set.GetLibByName(name, skip))
            return false;
        QdMessageBox(message, MB_OK);
        FocusField(nameId);
        return true;
    }
    // A library dialog's template list, shown in add mode only: the texts
    // with their libraries' identifiers; the one of `selected` is chosen.
    void FillTemplates(int32_t id, const std::vector<std::pair<CString, int64_t>>& entries, int64_t selected);
    // The identifier of the template chosen; 0 for none.
    int64_t ChosenTemplate(int32_t id);

    // The entries an entry dialog makes from a list of values typed into
    // the box valueId (a range list on the step): each is held to its
    // range. In add mode the engineer confirms (head, the values in mm,
    // tail) and the entries the library does not hold yet are added; in
    // edit mode the first value rewrites the current entry unless the
    // library holds an equal one (sameExists).
    template <class E, class Lib>
    void ApplyValueList(int32_t valueId, double step, const char* badList, const std::function<E(const CReal&)>& make,
                        const std::vector<SRangeField>& ranges, const CString& head, const CString& tail, Lib& lib,
                        const std::function<void(const E&)>& add, const CPtr<E>& current, const char* sameExists)
    {
        std::vector<CReal> values;
        if (!ParseValueList(valueId, step, badList, values))
            return;
        for (const CReal& v : values)
            if (!InRange(make(v).Range(), ranges))
                return;
        if (IsAdd()) {
            CString question = head;
            for (const CReal& v : values)
                question += CString::Formatted("%gmm,", v.toD());
            question = question.Left(question.GetLength() - 1) + tail;
            if (QdMessageBox(question, MB_YESNO) != IDYES) {
                FocusField(valueId);
                return;
            }
            for (const CReal& v : values) {
                E entry = make(v);
                entry.SetID(0);
                if (!lib.IsAlreadyExist(CPtr<E>(new E(entry))))
                    add(entry);
            }
            EndDialog(IDOK);
            return;
        }
        const E entry = make(values.front());
        if (lib.IsAlreadyExist(CPtr<E>(new E(entry)))) {
            QdMessageBox(sameExists, MB_OK);
            FocusField(valueId);
            return;
        }
        if (current)
            *current = entry;
        EndDialog(IDOK);
    }

    int32_t m_nMode;
    CWnd* m_pPage;

private:
    // The range list of the box read; an empty or unreadable one is said
    // with the message and the box takes the focus.
    bool ParseValueList(int32_t id, double step, const char* bad, std::vector<CReal>& values);

protected:
    int32_t m_nOkId;
    int32_t m_nCancelId;
    const char* m_pszAddCancel;
};

// An edit control with its caption (and unit) in row `row`.
SCtrlDef EditAt(int32_t id, const char* caption, int32_t row, int32_t col = 0, const char* unit = "");
SCtrlDef ListAt(int32_t id, const char* caption, const char* items, int32_t row, int32_t col = 0);
SCtrlDef ButtonAt(int32_t id, const char* caption, int32_t row, int32_t col);

// The template entries of a library dialog: first (identifier 0) when
// given, then the text name(library) of each library of the set.
template <class Set, class Name>
std::vector<std::pair<CString, int64_t>> TemplateEntries(Set& set, Name name, const char* first = nullptr)
{
    std::vector<std::pair<CString, int64_t>> v;
    if (first)
        v.emplace_back(CString(first), 0);
    for (auto& l : set.GetLibList())
        v.emplace_back(name(*l), l->GetID());
    return v;
}

// The edited library takes the dialog's copy and keeps its identifier.
template <class Lib>
void TakeKeepingId(const CPtr<Lib>& cur, const Lib& edited)
{
    if (!cur)
        return;
    const int64_t id = cur->GetID();
    *cur = edited;
    cur->SetID(id);
}
