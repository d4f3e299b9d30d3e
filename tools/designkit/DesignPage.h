// The input pages of the member design sheets: a property page over a field
// table, whose rows over a design's member edit the sheet's design, and
// whose linked fields the sheet moves between the page and its design
// (CDesignSheet). Leaving the page tests its values.
#pragma once

#include <functional>
#include <initializer_list>

#include "FieldTable.h"
#include "PropertySheet.h"

class CDesignSheet;

// Finds the design sheet a page belongs to through its parent windows.
CDesignSheet* SheetOf(const QWidget* page);

class CPgDesign : public CPropertyPage {
public:
    CPgDesign(const CString& caption, std::vector<SField> fields, std::vector<SCtrlDef> other = {},
              std::vector<SInputRule> rules = {});
    CPgDesign(const CString& caption, CFieldTable table, std::vector<SCtrlDef> other);

    const CFieldTable& Table() const { return m_Table; }
    CDesignSheet* Sheet() const { return SheetOf(this); }

    // Values to controls: all, or the field's.
    void ShowValues() { m_Table.ShowValues(this); }
    void ShowField(int32_t id) { m_Table.ShowField(this, id); }
    bool GetValue(int32_t id, double& value) const { return m_Table.GetValue(id, value); }
    // The field's value in page units (0 for an unknown id), and the value
    // written as an entry taken would be.
    double Value(int32_t id) const { return m_Table.Value(id); }
    int32_t IntValue(int32_t id) const { return static_cast<int32_t>(m_Table.Value(id)); }
    void SetValue(int32_t id, double value) { m_Table.SetValue(id, value); }
    // The table's TakeInput on this page's controls (silent or message box);
    // nothing is read before they exist.
    std::set<int32_t> TakeInput(int32_t mode = CInputRules::MODE_MESSAGEBOX);
    // The controls into the values, untested (CFieldTable::ReadControls).
    bool ReadControls() { return m_Table.ReadControls(this); }

    // Leaving the page tests it; a refused value keeps the page.
    bool OnKillActive() override;
    bool OnInitDialog() override;

protected:
    // Whether the field takes part in the rules now (a field whose control
    // is disabled by the page's own state, for example).
    virtual bool FieldApplies(int32_t /*id*/) const { return true; }
    // Whether the sheet's window exists: pages do nothing on activation
    // before it (the property sheet activates its first page as it adds it).
    bool IsSheetReady() const;
    // The page's right-hand pane starts here; the field table keeps left.
    void KeepFieldsLeftOf(int32_t x);
    // Where the page's right-hand pane starts: where KeepFieldsLeftOf put
    // it, or further right (up to half the page) where the fields need the
    // room for a name they show whole (or, once they scroll, for their
    // captions on one line). The fields scroll where they need more.
    int32_t FieldsRight() const;
    // The read-only edits show their names (a picked section, a library's
    // scheme) whole: the fields widen for them.
    void ShowNamesWhole(std::initializer_list<int32_t> ids);
    // The table's row that takes the page's spare height (a list below the
    // fields), in place of the empty row below them.
    void GrowRow(int32_t row);
    // Runs handler when the engineer uses the control: a button or check
    // box is clicked, a list entry chosen, an edit's entry finished (Enter,
    // or the focus leaves it).
    void OnControl(int32_t id, std::function<void()> handler);
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CFieldTable m_Table;
    int32_t m_nFieldsRight = 0;
    int32_t m_nSpareRow = -1;
};
