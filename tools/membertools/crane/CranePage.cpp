// The crane pages' shared pattern: entries taken by the fields' rule, the
// design step an edit starts, the confirmation before a redesign, and the
// text pane and drawing the pages show.
#include "CranePage.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "CraneBeamDesign.h"
#include "CraneGrids.h"
#include "CraneText.h"
#include "DesignSheet.h"
#include "FieldDialog.h"
#include "MessageSink.h"
#include "Output.h"
#include "ReportView.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

enum : int32_t { IDC_CRANE_PREVIEW = 24028, IDC_TEXT = 22064 };

} // namespace

CPgCraneBase::CPgCraneBase(const CString& caption, std::vector<SField> fields, std::vector<SCtrlDef> other,
                           std::vector<SCraneCheck> checks, std::vector<SInputRule> rules)
    : CPgDesign(caption, std::move(fields), std::move(other)), m_Checks(std::move(checks)), m_RuleList(std::move(rules))
{
}

CCraneBeamDesign* CPgCraneBase::Design() const
{
    CDesignSheet* sheet = Sheet();
    return sheet ? dynamic_cast<CCraneBeamDesign*>(&sheet->Design()) : nullptr;
}

bool CPgCraneBase::OnInitDialog()
{
    CPgDesign::OnInitDialog();
    m_Pane.Create(this, IDC_CRANE_PREVIEW, IDC_TEXT);
    KeepFieldsLeftOf(430);
    return true;
}

void CPgCraneBase::resizeEvent(QResizeEvent* event)
{
    CPgDesign::resizeEvent(event);
    // Right of the fields, which may widen for a name they show whole.
    m_Pane.Layout(width(), height(), std::max(450, FieldsRight() + 10));
}

std::set<int32_t> CPgCraneBase::Take(int32_t mode, CString* message)
{
    ++m_Counts.validations;
    // The page's edits in the table's order that apply now, each with its
    // own text for an entry that is no number. The lists and boxes are the
    // handlers' to take: a handler may test the values before it takes the
    // switch it answers.
    std::vector<SField> edits;
    for (const SCraneCheck& c : m_Checks) {
        if (!FieldApplies(c.id))
            continue;
        for (const SField& f : Table().Fields())
            if (f.ctrl.id == c.id && f.IsShownValue()) {
                edits.push_back(f);
                edits.back().unreadable = NotNumberText(c);
            }
    }
    // The rules of those edits; a derived value is read after them.
    std::vector<SInputRule> rules;
    for (const SInputRule& r : m_RuleList)
        for (const SField& f : edits)
            if (r.FocusId() == f.ctrl.id)
                rules.push_back(r);
    SFieldTake how;
    how.mode = mode;
    how.message = message;
    how.derived = [this](int32_t key, double& value) { return key > kDerivedRuleKey && DerivedValue(key, value); };
    how.showText = [this](const CString& why) { SayRefusal(why); };
    return TakeFieldsIn(this, edits, CInputRules(std::move(rules)), how);
}

void CPgCraneBase::UpdateDesign()
{
    CCraneBeamDesign* d = Design();
    if (!d)
        return;
    uint32_t marks = 0;
    Table().CopyToDesign(*d, {}, marks);
    DesignFromPage();
}

void CPgCraneBase::UpdatePage()
{
    CCraneBeamDesign* d = Design();
    if (!d)
        return;
    ++m_Counts.refreshes;
    Table().CopyFromDesign(*d);
    PageFromDesign();
    ShowPageValues();
}

void CPgCraneBase::ShowPageValues()
{
    if (!IsCreated())
        return;
    // A real whose text still reads as its value keeps the text (the
    // table's ShowField leaves it).
    for (const SField& f : Table().Fields()) {
        if (!f.IsShownValue())
            continue;
        QWidget* w = GetDlgItem(f.ctrl.id);
        if (!w)
            continue;
        const QSignalBlocker block(w);
        ShowField(f.ctrl.id);
    }
}

bool CPgCraneBase::OnSetActive()
{
    if (IsSheetReady())
        UpdatePage();
    return true;
}

bool CPgCraneBase::OnKillActive()
{
    if (!IsCreated())
        return true;
    if (!Validate(CInputRules::MODE_MESSAGEBOX))
        return false;
    UpdateDesign();
    return true;
}

void CPgCraneBase::CollectForSave()
{
    if (!IsCreated())
        return;
    // As leaving the page: a refused entry is said and goes back, what
    // passes is written. Then the pane shows the page's text, not a refusal
    // whose value is gone.
    const bool passed = Take(CInputRules::MODE_MESSAGEBOX).empty();
    UpdateDesign();
    if (passed)
        ShowText();
}

void CPgCraneBase::ShowText(const CString& message)
{
    WriteIntoView(m_Pane.Report(), [this, &message](COutput& out) {
        if (!message.IsEmpty())
            out << message;
        else
            WriteText(out);
    });
}

void CPgCraneBase::SayRefusal(const CString& message)
{
    // The text pane may be of a page just left (a tab click, a save): the
    // box is where the engineer is. No focus moves, so no other entry is
    // finished by it.
    ShowText(message);
    QdMessageBox(message, MB_OK);
}

void CPgCraneBase::OnEdit(int32_t id, std::function<void()> step)
{
    OnControl(id, [this, step] {
        if (!Validate(CInputRules::MODE_TEXT))
            return;
        Apply(step);
    });
}

void CPgCraneBase::Apply(const std::function<void()>& step)
{
    UpdateDesign();
    if (step) {
        CountStep();
        step();
    }
    UpdatePage();
    ShowText();
    ShowPicture();
}

void CPgCraneBase::ShowGraph(const CPtr<CGraph>& graph)
{
    if (graph && m_Pane.Preview())
        m_Pane.Preview()->SetGraph(graph);
}

bool CPgCraneBase::ConfirmAndWrite(const char* question)
{
    if (QdMessageBox(question, MB_YESNO) != IDYES || !ValidateForButton())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    UpdateDesign();
    CountStep();
    return true;
}
