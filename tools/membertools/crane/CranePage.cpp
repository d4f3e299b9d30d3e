#include "CranePage.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>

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

enum : int32_t { IDC_PREVIEW = 24028, IDC_TEXT = 22064 };

// The edit's text as one number ("C" locale); false when it holds none.
bool ReadCranePageNumber(const QWidget* page, int32_t id, double& value)
{
    const QWidget* w = GetDlgItem(page, id);
    return w && ScanReal(GetControlText(w), value, true);
}

} // namespace

CPgCraneBase::CPgCraneBase(const CString& caption, std::vector<SField> fields, std::vector<SCtrlDef> other,
                           std::vector<SCraneCheck> checks, std::vector<SInputRule> rules)
    : CPgDesign(caption, std::move(fields), std::move(other)), m_Checks(std::move(checks)),
      m_RuleList(std::move(rules))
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
    m_Pane.Create(this, IDC_PREVIEW, IDC_TEXT);
    KeepFieldsLeftOf(430);
    return true;
}

void CPgCraneBase::resizeEvent(QResizeEvent* event)
{
    CPgDesign::resizeEvent(event);
    m_Pane.Layout(width(), height());
}

bool CPgCraneBase::Validate(int32_t mode, CString* message)
{
    ++m_Counts.validations;
    for (const SCraneCheck& c : m_Checks) {
        if (!FieldApplies(c.id))
            continue;
        const SField* field = nullptr;
        for (const SField& f : Table().Fields())
            if (f.ctrl.id == c.id && f.IsValue())
                field = &f;
        // What the page held before: a refused entry gives it back, to the
        // page and to the edit, so that nothing refused is ever written.
        const double before = field ? field->get() : 0.0;
        const auto putBack = [&] {
            if (!field)
                return;
            field->set(before);
            const QSignalBlocker block(GetDlgItem(c.id));
            ShowField(c.id);
        };
        double v = 0;
        if (!ReadCranePageNumber(this, c.id, v)) {
            putBack();
            const CString text = NotNumberText(c);
            if (message)
                *message = text;
            if (mode == CInputRules::MODE_TEXT) {
                SayRefusal(text);
            } else if (mode == CInputRules::MODE_MESSAGEBOX) {
                CInputRules::FocusControl(this, c.id);
                QdMessageBox(text, MB_OK);
            }
            return false;
        }
        // The value goes into the page as read: a real as typed (one that
        // reads back as the page's keeps its bits), a whole number only
        // when an int holds it.
        if (field) {
            if (field->kind != EFieldKind::Real) {
                if (std::fabs(v) < 2.0e9)
                    field->set(v);
            } else if (!ReadsBackAs(v, before, field->single)) {
                field->set(v);
            }
        }
        std::vector<SInputRule> own;
        for (const SInputRule& r : m_RuleList)
            if (r.FocusId() == c.id)
                own.push_back(r);
        const FRuleValue value = [&](int32_t key, double& out) {
            if (key > kDerivedRuleKey)
                return DerivedValue(key, out);
            return GetValue(key, out);
        };
        // The refusal is read before the value goes back and reported
        // after: no focus moves while an entry is finished, so no other
        // edit's entry is finished by it.
        CString why;
        if (!CInputRules(own).Check(CInputRules::MODE_SILENT, value, this, &why)) {
            putBack();
            if (message)
                *message = why;
            if (mode == CInputRules::MODE_TEXT) {
                SayRefusal(why);
            } else if (mode == CInputRules::MODE_MESSAGEBOX) {
                CInputRules::FocusControl(this, c.id);
                QdMessageBox(why, MB_OK);
            }
            return false;
        }
    }
    return true;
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

void CPgCraneBase::CollectQuietly()
{
    if (IsCreated() && Validate(CInputRules::MODE_SILENT))
        UpdateDesign();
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
