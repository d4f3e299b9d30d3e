// The pages of the joint editor. One frame serves every page that edits the
// joint or its elements: a field table on the left (the Widgets field
// reader with the page's input rules), a grid under it (the page's check
// results, or the force table), the preview of the joint on the right and
// the buttons "自动设计" and "验算" at the bottom. The results, book and
// drawing pages close every sheet.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "BookPage.h"
#include "DrawingPage.h"
#include "FieldDialog.h"
#include "InputRules.h"
#include "LinkSec.h"
#include "PropertySheet.h"

class CGridCtrl;
class CLinkBase;
class CShBase;
class CViewPreview;
class QPushButton;

// A button of the page that sends the page WM_COMMAND with its id when
// clicked; placed by the page's resizeEvent.
QPushButton* MakeCommandButton(QWidget* page, const char* caption, int32_t id);

class CPgLink : public CPropertyPage {
public:
    enum : int32_t { IDC_PREVIEW = 14175, IDC_GRID = 29106, IDC_DESIGN = 59026, IDC_CHECK = 59025 };
    static constexpr const char* kAskDesign = "按新参数对节点进行重新设计，您确定吗？";
    static constexpr const char* kAskCheck = "按新参数对节点进行重新验算，您确定吗？";
    static constexpr const char* kNotANumber = "请输入数值！";

    // buttons: the page has "自动设计" and "验算".
    CPgLink(const CString& caption, std::vector<SField> fields, std::vector<SCtrlDef> other, bool buttons);

    CShBase* Sheet() const;
    CLinkBase* Joint() const;
    CViewPreview* Preview() const { return m_pPreview; }
    CGridCtrl* Grid() const { return m_pGrid; }
    const std::vector<SField>& Fields() const { return m_Fields; }

    // Lays a member of the joint on the section and the axis (null: its
    // own) the page holds. While the joint refuses its inputs (and so is not
    // generated again) only when they are not the member's own as the page
    // read them (the same or an equal section; the axis's start, length and
    // angle alike in single precision) or changed says the page changed
    // what the lines follow (the taper type): the joint keeps the lines it
    // stored. lengthOnly: the page reads the axis's length alone.
    void LayMember(CLinkSec& member, const CPtr<CSecBase>& sec, const CLine* axis, bool changed = false,
                   bool lengthOnly = false) const;
    // The same with a section of the member's own, equal to sec (a copy).
    void LayMemberCopy(CLinkSec& member, const CPtr<CSecBase>& sec, const CLine* axis, bool lengthOnly = false) const;
    // The same for the axis alone.
    void LayAxis(CLinkSec& member, const CLine& axis, bool changed = false) const;
    // Whether the joint refuses its inputs.
    bool JointRefused() const;
    // Whether the page was ever shown (the sheet applies only those).
    bool IsVisited() const { return m_bVisited; }

    // What the page holds into the joint, unchecked (the sheet's save).
    virtual void ApplyToLink() {}
    // The joint in the given view, or the framed hint "提示：" with the
    // message instead of the joint.
    void ShowPreview(int32_t view, const CString& message);
    // The view this page always shows the joint in, whatever view the
    // caller asks for (−1: the view the caller asks for).
    void SetJointView(int32_t view) { m_nJointView = view; }
    // Takes the fields and tests the page's own checks (ReadAndCheck).
    // Failing: with show, the message in a box and its control focused with
    // its text selected; without, the hint in the preview.
    bool ValidateInput(bool show);

protected:
    // The page's checks after the table's rules; false with the message and
    // the control to fix.
    virtual bool CheckMore(CString& /*message*/, int32_t& /*id*/) { return true; }
    // The view the joint is drawn in when the page asks for one (a page
    // may keep to its element's plane, or to the view it was set to).
    virtual int32_t PreviewView(int32_t view) const { return m_nJointView >= 0 ? m_nJointView : view; }
    void SetRules(std::vector<SInputRule> rules) { m_Rules = CInputRules(std::move(rules)); }
    void AddRules(const std::vector<SInputRule>& more)
    {
        std::vector<SInputRule> all = m_Rules.Rules();
        all.insert(all.end(), more.begin(), more.end());
        SetRules(std::move(all));
    }
    // The page values to the controls.
    void ShowFields();
    // The field of the control, to adjust before the window exists; null
    // for another id.
    SField* FieldOf(int32_t id)
    {
        for (SField& f : m_Fields)
            if (f.ctrl.id == id)
                return &f;
        return nullptr;
    }
    // First thing of every activation: false before the sheet's window
    // exists (nothing is done then).
    bool BeginActivation();
    // The grid starts at this height; the fields keep above it.
    void SetGridTop(int32_t top) { m_nGridTop = top; }
    // The fields scroll in an area of their own where they need more than
    // the room above the grid's heading and rows (rows: those the grid
    // keeps in view; by default its first row, and three once the fields
    // scroll), instead of taking them: a long page at a large font.
    void SetFieldsScroll(int32_t rows) { m_nScrollRows = m_nGridRows = rows; }
    // The command buttons below the grid, from left to right, ending at the
    // grid's right edge (by default 自动设计 and 验算). Each takes the width
    // its caption needs at the page's font.
    void SetButtonRow(std::vector<int32_t> ids) { m_ButtonRow = std::move(ids); }
    // The controls into the page values, untested by the rules: a value
    // that does not read goes back to the page's (false then).
    bool TakeControls();
    // The control changed: an edit typed in, a list entry chosen, a box or
    // radio clicked. By default a change of the page (OnEditChange).
    virtual void OnControlChanged(int32_t /*id*/) { OnEditChange(); }
    virtual void OnEditChange() {}
    virtual void OnAutoDesign() {}
    virtual void OnRecheck() {}

    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void resizeEvent(QResizeEvent* event) override;
    // Fields shown or hidden change what they need: placed again.
    bool event(QEvent* event) override;

private:
    void PlaceChildren();
    // An edit's finished entry: a change of the page when every field
    // passes, else the refused go back to the values last taken, said in a
    // box.
    void OnEntryFinished(int32_t id);
    // The lists and boxes as they are set, then the fields' one rule
    // (TakeFieldsIn) over the entries with the page's own checks after it:
    // what passes is taken, a refused value goes back to the value the page
    // held, a failed own check gives every entry back; false with the message
    // and the control to fix.
    bool ReadAndCheck(CString& message, int32_t& id);
    std::vector<SField> m_Fields;
    CInputRules m_Rules;
    bool m_bButtons;
    bool m_bVisited = false;
    bool m_bShowing = false;
    int32_t m_nGridTop = 10;
    int32_t m_nGridRows = 3;   // below the heading
    int32_t m_nScrollRows = 1; // below the heading, kept before the fields scroll
    std::vector<int32_t> m_ButtonRow{IDC_DESIGN, IDC_CHECK};
    int32_t m_nJointView = -1;
    CViewPreview* m_pPreview = nullptr; // children of the page
    CGridCtrl* m_pGrid = nullptr;
};

// Rules of the joint pages compare the stored (single-precision) value
// exactly with the bound: a typed 0.01 is below 0.01.
SInputRule PageRule(int32_t field, ERefuse refuse, double bound, const char* message);

// A page's own checks made when they run (bounds that follow other values):
// the first rule, in order, that refuses the value of its field (value
// gives it; a field it does not give is not tested); false with the rule's
// message and control.
bool PassesRules(const std::vector<SInputRule>& rules, const std::function<bool(int32_t, double&)>& value,
                 CString& message, int32_t& id);

// The base of the pages whose grid lists the check results of their
// elements: the keys of those elements, in order.
class CPgBase : public CPgLink {
public:
    using CPgLink::CPgLink;

    // The keys of the elements whose results the page lists.
    void SetResultKeys(std::vector<int32_t> keys) { m_Keys = std::move(keys); }
    const std::vector<int32_t>& ResultKeys() const { return m_Keys; }
    // The joint's rows of the page's keys into the grid.
    virtual void FillResults();

    // Shown: the values, then the joint generated and checked, the results
    // and the joint. Left: the input is tested (a failure keeps the tab) and
    // written.
    bool OnSetActive() override;
    bool OnKillActive() override;
    void ApplyToLink() override { ApplyToEles(); }

protected:
    virtual void Refresh() { FillResults(); }
    virtual void ApplyToEles() {}
    void OnAutoDesign() override;
    void OnRecheck() override;
    void OnEditChange() override;
    bool OnInitDialog() override;

private:
    std::vector<int32_t> m_Keys;
};

// "验算结果": every check result of the joint beside its drawing.
class CPgResult : public CPgBase {
public:
    CPgResult();
};

// "计算书": the joint's book; saved as RTF (what the view shows) or as text
// written anew from the joint.
class CPgOutput : public CBookPage {
public:
    CPgOutput();
    bool OnSetActive() override;

protected:
    void WriteBook(COutput& out) override;
    bool CanWrite() const override;
};

// "出图": every view of the joint, with the view commands and DXF export.
class CPgDraw : public CDrawingPage {
public:
    CPgDraw();
    bool OnSetActive() override;
};

// Fills a result grid's heads ("比较内容", "数值", "限值", "结果").
void InitResultGrid(CGridCtrl& grid);
