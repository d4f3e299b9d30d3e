// What the reinforcement scheme dialogs share: batch fields whose texts
// give several values (ParseBatchValues), one watcher for all of them and
// the description field, one OK rule (add: every batch field in use gives a
// value; edit: exactly one), the confirmation of a batch and its nested
// loops in the dialog's list order.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "EntryDialog.h"
#include "FieldDialog.h"
#include "Ptr.h"
#include "Real.h"
#include "WndData.h"

class CSBSchemeDlg : public CFieldDialog {
public:
    // The description field's text while the fields describe several schemes.
    static constexpr const char* kBatchCaption = "多个配筋方案添加";
    // The lists of the bar grades and surfaces.
    static constexpr const char* kGrades = "HPB235;HRB335;HRB400;RRB400";
    static constexpr const char* kSurfaces = "光面;带肋";

    bool IsAdd() const { return m_bAdd; }

protected:
    struct SBatchField {
        int32_t id;
        double step;
        // The one value into the scheme.
        std::function<void(const CReal&)> write;
        // Whether the field takes part now (a second bar that is not used does not).
        std::function<bool()> inUse;
        std::vector<CReal> values;
        // A bar diameter: each value is held to the bar's range.
        bool bar = false;
    };

    CSBSchemeDlg(const CString& caption, bool add, int32_t descId, std::vector<SCtrlDef> controls, CWnd* parent,
                 int32_t okId, int32_t cancelId);

    // The scheme's description and its name.
    virtual CString SchemeDesc() const = 0;
    virtual void SetSchemeName(const CString& name) = 0;

    void AddBatchField(int32_t id, double step, std::function<void(const CReal&)> write,
                       std::function<bool()> inUse = {});
    // A batch field of bar diameters (step 2 mm), each value held to the
    // range a bar's load holds it to.
    void AddBarField(int32_t id, std::function<void(const CReal&)> write, std::function<bool()> inUse = {});
    // Writes the text (which is watched like a typed one).
    void SetBatchText(int32_t id, const CString& text);
    // The description field shows the scheme's description.
    void ShowDesc();
    // After a control changed the scheme: the description follows when it
    // showed the scheme's description before (shown).
    void SchemeChanged(bool shown);
    bool DescShowsScheme() const;

    // The product of the sizes of the lists in use (0: the largest size).
    size_t BatchCount() const;
    // The OK rule, field by field; the first failing one is named.
    bool CheckBatchFields();
    // The rule for one field (a field not in use passes).
    bool CheckBatchField(int32_t id);
    const std::vector<CReal>& Values(int32_t id) const;
    // More than one scheme is confirmed first; false: nothing is to be added.
    bool ConfirmBatch(size_t count) const;
    // Every combination of the lists in use, the first list outermost; each
    // value is written into the scheme before make runs.
    void ForEachCombination(const std::function<void()>& make);
    // The name of a batch scheme (count > 1), or empty for "自动".
    CString BatchName(const CString& desc, int number) const;
    CString DescText() const { return GetText(m_nDescId); }

    // Edit: the library's current scheme becomes the working one. Add: the
    // working scheme once, or every combination under names counted from 0
    // (under the batch caption or no text the working scheme keeps its
    // name). False: the engineer declined the batch.
    template <class Lib, class Scheme>
    bool WriteSchemes(Lib& lib, Scheme& working)
    {
        auto& list = lib.GetSchemeList();
        if (!m_bAdd) {
            if (auto cur = list.GetCur())
                *cur = working;
            return true;
        }
        const size_t count = BatchCount();
        if (count > 1 && !ConfirmBatch(count))
            return false;
        const CString desc = DescText();
        int number = 0;
        const auto add = [&] {
            if (count > 1)
                if (const CString name = BatchName(desc, number++); !name.IsEmpty())
                    working.SetName(name);
            Scheme s = working;
            s.SetID(0);
            list.Add(s);
        };
        if (count == 1)
            add();
        else
            ForEachCombination(add);
        return true;
    }

    void OnTextEdited(int32_t id) override;

private:
    void Watch(SBatchField& f);
    void Loop(size_t i, const std::function<void()>& make);

    bool m_bAdd;
    int32_t m_nDescId;
    std::vector<SBatchField> m_Fields;
    CString m_strShownDesc; // the scheme's description before the last change
};

// A scheme dialog of one kind of scheme: the library it writes (Lib) and
// the working scheme (Scheme), whose description and name it gives.
template <class Lib, class Scheme>
class CSBSchemeDlgOf : public CSBSchemeDlg {
protected:
    CSBSchemeDlgOf(const CPtr<Lib>& lib, const CString& caption, bool add, int32_t descId,
                   std::vector<SCtrlDef> controls, CWnd* parent, int32_t okId, int32_t cancelId)
        : CSBSchemeDlg(caption, add, descId, std::move(controls), parent, okId, cancelId), m_pLib(lib)
    {
    }

    CString SchemeDesc() const override { return m_Scheme.GetDesc(); }
    void SetSchemeName(const CString& name) override { m_Scheme.SetName(name); }
    // A choice of the grade or surface list of a scheme of one bar kind:
    // written into the working scheme, and the description follows; other
    // lists are left alone.
    void ChooseGradeOrSurface(int32_t id, int32_t gradeId, int32_t surfaceId)
    {
        if (id != gradeId && id != surfaceId)
            return;
        const bool shown = DescShowsScheme();
        const int32_t sel = CWndData(this).GetCurSel(id);
        if (id == gradeId)
            m_Scheme.SetGrade(sel + 1);
        else
            m_Scheme.SetSurface(sel);
        SchemeChanged(shown);
    }

    CPtr<Lib> m_pLib;
    Scheme m_Scheme;
};
