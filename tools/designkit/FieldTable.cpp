#include "FieldTable.h"

#include <cmath>

#include "MessageSink.h"

namespace {

// The row with its design link (none when the link is empty).
SField Linked(SField f, SDesignLink link)
{
    if (link.IsSet())
        f.link = std::move(link);
    return f;
}

// A design value in page units. Divided by the factor to the design, not
// multiplied by its inverse: the quotient is the nearest double to the
// page's number, so a value typed as 31.185 kN comes back as the number
// typed, not as 31.185000000000002, and the rules see that number.
double PageValueOf(const CReal& design, const SUnit& unit)
{
    return design.toD() / unit.toDesign;
}

} // namespace

const SDesignLink* LinkOf(const SField& f)
{
    return std::any_cast<SDesignLink>(&f.link);
}

SField RealField(double* value, SCtrlDef ctrl, SDesignLink link)
{
    return Linked(RealField(value, ctrl), std::move(link));
}

SField SingleField(double* value, SCtrlDef ctrl)
{
    SField f = RealField(value, ctrl);
    f.single = true;
    return f;
}

SField IntField(int32_t* value, SCtrlDef ctrl, SDesignLink link)
{
    return Linked(IntField(value, ctrl), std::move(link));
}

SField ChoiceField(int32_t* value, SCtrlDef ctrl, SDesignLink link)
{
    return Linked(ChoiceField(value, ctrl), std::move(link));
}

SField CheckField(int32_t* value, SCtrlDef ctrl, SDesignLink link)
{
    return Linked(CheckField(value, ctrl), std::move(link));
}

SField Ctrl(SCtrlDef ctrl)
{
    SField f;
    f.ctrl = ctrl;
    return f;
}

SField HiddenField(double* value, int32_t key, SDesignLink link)
{
    SField f = RealField(value, SCtrlDef(key, ECtrl::Label), std::move(link));
    f.shown = false;
    return f;
}

std::vector<SCtrlDef> CFieldTable::Controls(std::vector<SCtrlDef> other) const
{
    std::vector<SCtrlDef> all;
    for (const SField& f : m_Fields)
        if (f.shown)
            all.push_back(f.ctrl);
    all.insert(all.end(), other.begin(), other.end());
    return all;
}

const SField* CFieldTable::Find(int32_t id) const
{
    for (const SField& f : m_Fields)
        if (f.ctrl.id == id)
            return &f;
    return nullptr;
}

bool CFieldTable::GetValue(int32_t id, double& value) const
{
    const SField* f = Find(id);
    if (!f || !f->IsValue())
        return false;
    value = f->get();
    return true;
}

bool CFieldTable::ReadValue(QWidget* wnd, int32_t id, double& value) const
{
    return ReadFieldById(wnd, m_Fields, id, value);
}

void CFieldTable::ShowField(QWidget* wnd, int32_t id) const
{
    if (const SField* f = Find(id); f && f->IsShownValue())
        ShowFieldIn(wnd, *f);
}

void CFieldTable::ShowValues(QWidget* wnd) const
{
    for (const SField& f : m_Fields)
        if (f.IsShownValue())
            ShowFieldIn(wnd, f);
}

std::set<int32_t> CFieldTable::TakeInput(QWidget* wnd, const STake& how) const
{
    return TakeFieldsIn(wnd, m_Fields, m_Rules, how);
}

CString CFieldTable::UnreadableText(int32_t id) const
{
    const SField* f = Find(id);
    return f ? UnreadableTextOf(*f) : InvalidInputText(nullptr);
}

bool CFieldTable::ReadControls(QWidget* wnd) const
{
    for (const SField& f : m_Fields) {
        if (!f.IsShownValue() || !GetDlgItem(wnd, f.ctrl.id))
            continue;
        double v = 0.0;
        if (!ReadFieldIn(wnd, f, v)) {
            // The field keeps its value, and its control shows it again: the
            // page never shows a text it did not take.
            ShowFieldIn(wnd, f);
            CInputRules::FocusControl(wnd, f.ctrl.id);
            QdMessageBox(UnreadableTextOf(f), MB_OK);
            return false;
        }
        // A real that reads back as the page's value keeps the page's bits.
        if (f.kind != EFieldKind::Real || !ReadsBackAs(v, f.get(), f.single))
            f.set(v);
    }
    return true;
}

void CFieldTable::CopyToDesign(CMemDesign& design, const std::set<int32_t>& refused, uint32_t& marks) const
{
    for (const SField& f : m_Fields) {
        const SDesignLink* l = LinkOf(f);
        if (!f.IsValue() || !l || refused.count(f.ctrl.id))
            continue;
        const double v = f.get();
        bool changed = false;
        if (l->real) {
            CReal& d = l->real(design);
            const double shown = PageValueOf(d, l->unit);
            // Compared as the page shows them: an area load in N/mm² is far
            // below CReal's tolerance, so a typed change would go unmarked.
            changed = CReal(v) != CReal(shown);
            if (v != shown)
                d = v * l->unit.toDesign;
        } else if (l->integer) {
            int32_t& d = l->integer(design);
            changed = d != static_cast<int32_t>(v);
            d = static_cast<int32_t>(v);
        } else {
            bool& d = l->flag(design);
            changed = d != (v != 0);
            d = v != 0;
        }
        if (changed)
            marks |= l->marks;
    }
}

void CFieldTable::CopyFromDesign(CMemDesign& design) const
{
    for (const SField& f : m_Fields) {
        const SDesignLink* l = LinkOf(f);
        if (!f.IsValue() || !l)
            continue;
        if (l->real)
            f.set(PageValueOf(l->real(design), l->unit));
        else if (l->integer)
            f.set(l->integer(design));
        else if (l->flag)
            f.set(l->flag(design) ? 1 : 0);
    }
}
