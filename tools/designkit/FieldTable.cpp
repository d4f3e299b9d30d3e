#include "FieldTable.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <cmath>

#include "FieldDialog.h"
#include "MessageSink.h"
#include "WndData.h"

namespace {

SPageField MakeField(EPageValue kind, void* value, SCtrlDef ctrl, SDesignLink link)
{
    SPageField f;
    f.ctrl = ctrl;
    f.kind = kind;
    f.value = value;
    f.link = std::move(link);
    return f;
}

double ValueOf(const SPageField& f)
{
    if (f.kind == EPageValue::Real)
        return *static_cast<const double*>(f.value);
    return *static_cast<const int32_t*>(f.value);
}

void SetValueOf(const SPageField& f, double v)
{
    if (f.kind == EPageValue::Real)
        *static_cast<double*>(f.value) = v;
    else
        *static_cast<int32_t*>(f.value) = static_cast<int32_t>(v);
}

// A design value in page units. Divided by the factor to the design, not
// multiplied by its inverse: the quotient is the nearest double to the
// page's number, so a value typed as 31.185 kN comes back as the number
// typed, not as 31.185000000000002, and the rules see that number.
double PageValueOf(const CReal& design, const SUnit& unit)
{
    return design.toD() / unit.toDesign;
}

// A value read from the field's control into the page. A real that reads
// back as the page's value (the text it was shown in) keeps the page's bits.
void TakeRead(const SPageField& f, double v)
{
    if (f.kind != EPageValue::Real || !ReadsBackAs(v, ValueOf(f), f.single))
        SetValueOf(f, v);
}

// The control's value as the field keeps it; false when it holds none.
bool ReadField(QWidget* wnd, const SPageField& f, double& value)
{
    CWndData data(wnd);
    switch (f.kind) {
    case EPageValue::Real:
    case EPageValue::Int: {
        // The whole text must be the number ("6m" is none).
        CString text;
        double v = 0.0;
        if (!data.GetString(f.ctrl.id, text) || !ScanReal(text, v, true))
            return false;
        if (f.kind == EPageValue::Int) {
            if (v != std::trunc(v) || std::fabs(v) > 2.0e9)
                return false;
            value = v;
            return true;
        }
        value = f.single ? static_cast<double>(static_cast<float>(v)) : v;
        return std::isfinite(value);
    }
    case EPageValue::Choice:
        value = data.GetCurSel(f.ctrl.id);
        return true;
    case EPageValue::Check:
        value = data.GetSelected(f.ctrl.id) == 1 ? 1 : 0;
        return true;
    }
    return false;
}

} // namespace

SPageField RealField(double* value, SCtrlDef ctrl, SDesignLink link)
{
    return MakeField(EPageValue::Real, value, ctrl, std::move(link));
}

SPageField SingleField(double* value, SCtrlDef ctrl)
{
    SPageField f = RealField(value, ctrl);
    f.single = true;
    return f;
}

SPageField IntField(int32_t* value, SCtrlDef ctrl, SDesignLink link)
{
    return MakeField(EPageValue::Int, value, ctrl, std::move(link));
}

SPageField ChoiceField(int32_t* value, SCtrlDef ctrl, SDesignLink link)
{
    return MakeField(EPageValue::Choice, value, ctrl, std::move(link));
}

SPageField CheckField(int32_t* value, SCtrlDef ctrl, SDesignLink link)
{
    return MakeField(EPageValue::Check, value, ctrl, std::move(link));
}

SPageField Ctrl(SCtrlDef ctrl)
{
    return MakeField(EPageValue::Real, nullptr, ctrl, {});
}

SPageField HiddenField(double* value, int32_t key, SDesignLink link)
{
    SPageField f = MakeField(EPageValue::Real, value, SCtrlDef(key, ECtrl::Label), std::move(link));
    f.shown = false;
    return f;
}

SCtrlDef EditCtrl(int32_t id, const char* caption, int32_t row, int32_t col, const char* unit)
{
    return SCtrlDef(id, ECtrl::Edit, caption, unit, {}, {}, SPlace(row, col));
}

SCtrlDef ListCtrl(int32_t id, const char* caption, const char* items, int32_t row, int32_t col)
{
    return SCtrlDef(id, ECtrl::DropList, caption, "", {}, {}, SPlace(row, col), items);
}

SCtrlDef CtrlAt(int32_t id, ECtrl kind, const char* caption, int32_t row, int32_t col, int32_t colSpan, bool group)
{
    return SCtrlDef(id, kind, caption, "", {}, {}, SPlace(row, col, 1, colSpan), "", group);
}

std::vector<SCtrlDef> CFieldTable::Controls(std::vector<SCtrlDef> other) const
{
    std::vector<SCtrlDef> all;
    for (const SPageField& f : m_Fields)
        if (f.shown)
            all.push_back(f.ctrl);
    all.insert(all.end(), other.begin(), other.end());
    return all;
}

const SPageField* CFieldTable::Find(int32_t id) const
{
    for (const SPageField& f : m_Fields)
        if (f.ctrl.id == id)
            return &f;
    return nullptr;
}

bool CFieldTable::GetValue(int32_t id, double& value) const
{
    const SPageField* f = Find(id);
    if (!f || !f->IsValue())
        return false;
    value = ValueOf(*f);
    return true;
}

void CFieldTable::ShowField(QWidget* wnd, int32_t id) const
{
    const SPageField* f = Find(id);
    if (!f || !f->IsShownValue() || !GetDlgItem(wnd, id))
        return;
    CWndData data(wnd);
    const int32_t n = f->kind == EPageValue::Real ? 0 : *static_cast<const int32_t*>(f->value);
    switch (f->kind) {
    case EPageValue::Real: {
        // Text that still reads as the value stays as the engineer left it.
        CString text;
        double shown = 0.0;
        const double v = ValueOf(*f);
        if (data.GetString(id, text) && ScanReal(text, shown, true) && ReadsBackAs(shown, v, f->single))
            break;
        data.SetString(id, RealText(v));
        break;
    }
    case EPageValue::Int:
        data.SetString(id, CString::Formatted("%d", n));
        break;
    case EPageValue::Choice:
        data.SetCurSel(id, n);
        break;
    case EPageValue::Check:
        data.SetSelect(id, n ? 1 : 0);
        break;
    }
}

void CFieldTable::ShowValues(QWidget* wnd) const
{
    for (const SPageField& f : m_Fields)
        ShowField(wnd, f.ctrl.id);
}

void CFieldTable::LimitIntEdits(QWidget* wnd) const
{
    CWndData data(wnd);
    for (const SPageField& f : m_Fields) {
        if (f.kind != EPageValue::Int || !f.IsShownValue())
            continue;
        if (QLineEdit* edit = data.GetEdit(f.ctrl.id))
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    }
}

std::set<int32_t> CFieldTable::TakeInput(QWidget* wnd, const STake& how) const
{
    // Everything is read first; a value that does not read keeps its own.
    std::set<int32_t> refused;
    std::vector<double> previous;
    int32_t firstUnreadable = 0;
    for (const SPageField& f : m_Fields) {
        previous.push_back(f.IsValue() ? ValueOf(f) : 0.0);
        double v = 0.0;
        if (!f.IsShownValue())
            continue;
        if (ReadField(wnd, f, v)) {
            TakeRead(f, v);
        } else {
            refused.insert(f.ctrl.id);
            if (!firstUnreadable)
                firstUnreadable = f.ctrl.id;
        }
    }
    const CInputRules rules = how.rules ? CInputRules(how.rules()) : m_Rules;
    const FRuleValue value = [&](int32_t id, double& v) {
        return (!how.applies || how.applies(id)) && GetValue(id, v);
    };
    const SInputRule* first = rules.FirstBroken(value);
    const std::set<int32_t> broken = rules.Refused(value);
    refused.insert(broken.begin(), broken.end());
    if (refused.empty())
        return refused;

    CString message;
    int32_t focus = firstUnreadable;
    if (firstUnreadable) {
        message = UnreadableText(firstUnreadable);
    } else {
        message = first->message;
        focus = first->FocusId();
    }
    // The refused values are put back before the failure is reported, so
    // the focused control shows the value that stays, selected.
    for (size_t i = 0; i < m_Fields.size(); ++i) {
        if (refused.count(m_Fields[i].ctrl.id)) {
            SetValueOf(m_Fields[i], previous[i]);
            ShowField(wnd, m_Fields[i].ctrl.id);
        }
    }
    if (how.message)
        *how.message = message;
    if (how.mode == CInputRules::MODE_TEXT) {
        // Said beside the page: the focus stays where the engineer put it
        // (moving it would finish the entry of another edit).
        if (how.showText)
            how.showText(message);
    } else if (how.mode == CInputRules::MODE_MESSAGEBOX) {
        CInputRules::FocusControl(wnd, focus);
        QdMessageBox(message, MB_OK);
    }
    return refused;
}

CString CFieldTable::UnreadableText(int32_t id) const
{
    const SPageField* f = Find(id);
    return InvalidInputText(f ? f->ctrl.caption : nullptr);
}

bool CFieldTable::ReadControls(QWidget* wnd) const
{
    for (const SPageField& f : m_Fields) {
        double v = 0.0;
        if (!f.IsShownValue())
            continue;
        if (!ReadField(wnd, f, v)) {
            // The field keeps its value, and its control shows it again: the
            // page never shows a text it did not take.
            ShowField(wnd, f.ctrl.id);
            CInputRules::FocusControl(wnd, f.ctrl.id);
            QdMessageBox(UnreadableText(f.ctrl.id), MB_OK);
            return false;
        }
        TakeRead(f, v);
    }
    return true;
}

void CFieldTable::CopyToDesign(CMemDesign& design, const std::set<int32_t>& refused, uint32_t& marks) const
{
    for (const SPageField& f : m_Fields) {
        const SDesignLink& l = f.link;
        if (!f.IsValue() || !l.IsSet() || refused.count(f.ctrl.id))
            continue;
        const double v = ValueOf(f);
        bool changed = false;
        if (l.real) {
            CReal& d = l.real(design);
            const double shown = PageValueOf(d, l.unit);
            // Compared as the page shows them: an area load in N/mm² is far
            // below CReal's tolerance, so a typed change would go unmarked.
            changed = CReal(v) != CReal(shown);
            if (v != shown)
                d = v * l.unit.toDesign;
        } else if (l.integer) {
            int32_t& d = l.integer(design);
            changed = d != static_cast<int32_t>(v);
            d = static_cast<int32_t>(v);
        } else {
            bool& d = l.flag(design);
            changed = d != (v != 0);
            d = v != 0;
        }
        if (changed)
            marks |= l.marks;
    }
}

void CFieldTable::CopyFromDesign(CMemDesign& design) const
{
    for (const SPageField& f : m_Fields) {
        const SDesignLink& l = f.link;
        if (!f.IsValue())
            continue;
        if (l.real)
            SetValueOf(f, PageValueOf(l.real(design), l.unit));
        else if (l.integer)
            SetValueOf(f, l.integer(design));
        else if (l.flag)
            SetValueOf(f, l.flag(design) ? 1 : 0);
    }
}
