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
#include "MessageSink.h"
#include "Output.h"
#include "ReportView.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

enum : int32_t { IDC_PREVIEW = 24028, IDC_TEXT = 22064 };

std::vector<SPageField> CranePageFields(const std::vector<SCraneField>& fields)
{
    std::vector<SPageField> table;
    for (const SCraneField& f : fields)
        table.push_back(f.field);
    return table;
}

std::vector<SCraneReal> CranePageReals(const std::vector<SCraneField>& fields)
{
    std::vector<SCraneReal> reals;
    for (const SCraneField& f : fields)
        if (f.real)
            reals.push_back({f.field.ctrl.id, f.real, f.field.link, f.field.shown});
    return reals;
}

} // namespace

SCraneField CraneReal(double* value, SCtrlDef ctrl, SDesignLink link)
{
    SCraneField f(Ctrl(ctrl));
    f.field.link = std::move(link);
    f.real = value;
    return f;
}

SCraneField CraneHiddenReal(double* value, int32_t key, SDesignLink link)
{
    SCraneField f = CraneReal(value, SCtrlDef(key, ECtrl::Label), std::move(link));
    f.field.shown = false;
    return f;
}

CPgCraneBase::CPgCraneBase(const CString& caption, std::vector<SCraneField> fields, std::vector<SCtrlDef> other,
                           std::vector<SCraneCheck> checks, std::vector<SInputRule> rules)
    : CPgDesign(caption, CranePageFields(fields), std::move(other)), m_Reals(CranePageReals(fields)),
      m_Checks(std::move(checks)), m_RuleList(std::move(rules))
{
}

const SCraneReal* CPgCraneBase::FindReal(int32_t id) const
{
    for (const SCraneReal& r : m_Reals)
        if (r.id == id)
            return &r;
    return nullptr;
}

bool CPgCraneBase::GetValue(int32_t id, double& value) const
{
    if (const SCraneReal* r = FindReal(id)) {
        value = *r->value;
        return true;
    }
    return CPgDesign::GetValue(id, value);
}

void CPgCraneBase::ShowField(int32_t id)
{
    const SCraneReal* r = FindReal(id);
    if (!r)
        CPgDesign::ShowField(id);
    else if (r->shown)
        ShowCraneReal(this, id, *r->value);
}

void CPgCraneBase::ShowValues()
{
    CPgDesign::ShowValues();
    for (const SCraneReal& r : m_Reals)
        ShowField(r.id);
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
    ShowValues();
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
        double v = 0;
        if (!ReadCraneReal(this, c.id, v)) {
            const CString text = NotNumberText(c);
            if (message)
                *message = text;
            if (mode == CInputRules::MODE_TEXT) {
                ShowText(text);
            } else if (mode == CInputRules::MODE_MESSAGEBOX) {
                CInputRules::FocusControl(this, c.id);
                QdMessageBox(text, MB_OK);
            }
            return false;
        }
        // The value goes into the page as read: a real as typed, a whole
        // number only when an int holds it.
        if (const SCraneReal* r = FindReal(c.id)) {
            *r->value = v;
        } else {
            for (const SPageField& f : Table().Fields())
                if (f.ctrl.id == c.id && f.value && f.kind != EPageValue::Real && std::fabs(v) < 2.0e9)
                    *static_cast<int32_t*>(f.value) = static_cast<int32_t>(v);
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
        if (!CInputRules(own).Check(mode, value, this, message, [this](const CString& m) { ShowText(m); }))
            return false;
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
    for (const SCraneReal& r : m_Reals) {
        if (!r.link.real)
            continue;
        // A value the page still holds as it read it leaves the design's
        // own bits (no trip through the unit factors).
        CReal& member = r.link.real(*d);
        if (*r.value != member.toD() * r.link.unit.toPage)
            member = *r.value * r.link.unit.toDesign;
    }
    DesignFromPage();
}

void CPgCraneBase::UpdatePage()
{
    CCraneBeamDesign* d = Design();
    if (!d)
        return;
    ++m_Counts.refreshes;
    Table().CopyFromDesign(*d);
    for (const SCraneReal& r : m_Reals)
        if (r.link.real)
            *r.value = r.link.real(*d).toD() * r.link.unit.toPage;
    PageFromDesign();
    ShowPageValues();
}

void CPgCraneBase::ShowPageValues()
{
    if (!IsCreated())
        return;
    auto show = [this](int32_t id, bool real) {
        QWidget* w = GetDlgItem(id);
        if (!w)
            return;
        const QSignalBlocker block(w);
        double now = 0, shown = 0;
        if (real && GetValue(id, now) && ReadCraneReal(this, id, shown) && shown == now)
            return;
        ShowField(id);
    };
    for (const SPageField& f : Table().Fields())
        if (f.IsShownValue())
            show(f.ctrl.id, false);
    for (const SCraneReal& r : m_Reals)
        if (r.shown)
            show(r.id, true);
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
