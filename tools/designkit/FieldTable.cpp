// The field table: rows over the page's values or the design's members, the
// copies each way with their unit factors and marks, and the reading that
// takes a value only when the input rules pass it.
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

// The linked member's value in design units (a whole number or flag as a
// number).
double MemberValue(const SDesignLink& l, CMemDesign& d)
{
    if (l.real)
        return l.real(d).toD();
    if (l.integer)
        return l.integer(d);
    return l.flag(d) ? 1.0 : 0.0;
}

// A member's value in design units as the page shows it.
double PageOfMember(const SDesignLink& l, double member)
{
    return l.real ? member / l.unit.toDesign : member;
}

// Whether a page value changed as the transfers mark it: a real compared as
// the page shows it (an area load in N/mm² is far below CReal's tolerance,
// so a typed change would go unmarked).
bool MarkedChange(const SDesignLink& l, double pageWas, double pageNow)
{
    if (l.real)
        return CReal(pageNow) != CReal(pageWas);
    if (l.integer)
        return static_cast<int32_t>(pageNow) != static_cast<int32_t>(pageWas);
    return (pageNow != 0) != (pageWas != 0);
}

// A row over the bound design's member: its value read and written there.
void ReadWriteMember(SField& f, const SDesignLink& l, size_t row, const std::shared_ptr<CFieldTable::SBinding>& binding)
{
    const auto designOf = [binding]() -> CMemDesign* { return binding->design ? binding->design() : nullptr; };
    f.get = [designOf, l] {
        CMemDesign* d = designOf();
        return d ? PageOfMember(l, MemberValue(l, *d)) : 0.0;
    };
    f.set = [designOf, l, row, binding](double v) {
        CMemDesign* d = designOf();
        if (!d)
            return;
        const double now = MemberValue(l, *d);
        const double before = binding->before.emplace(row, now).first->second;
        if (l.real) {
            // A value as the member reads keeps its bits; one as it read
            // before (a refused entry put back) gets those bits again.
            if (v == PageOfMember(l, now))
                return;
            l.real(*d) = v == PageOfMember(l, before) ? before : v * l.unit.toDesign;
        } else if (l.integer) {
            l.integer(*d) = static_cast<int32_t>(v);
        } else {
            l.flag(*d) = v != 0;
        }
    };
}

// A row over a member of the bound design, of kind: its reading and writing
// are the table's (ReadWriteMember).
SField MemberRow(EFieldKind kind, SCtrlDef ctrl, SDesignLink link)
{
    SField f = RealField([] { return 0.0; }, [](double) {}, ctrl);
    f.kind = kind;
    link.direct = true;
    f.link = std::move(link);
    return f;
}

} // namespace

CFieldTable::CFieldTable(std::vector<SField> fields, std::vector<SInputRule> rules)
    : m_Fields(std::move(fields)), m_Rules(std::move(rules)), m_pBinding(std::make_shared<SBinding>())
{
    for (size_t i = 0; i < m_Fields.size(); ++i)
        if (const SDesignLink* l = LinkOf(m_Fields[i]); l && l->direct)
            ReadWriteMember(m_Fields[i], *l, i, m_pBinding);
}

void CFieldTable::BindDesign(std::function<CMemDesign*()> design) const
{
    m_pBinding->design = std::move(design);
    m_pBinding->before.clear();
}

SField RealField(SCtrlDef ctrl, SDesignLink link)
{
    return MemberRow(EFieldKind::Real, ctrl, std::move(link));
}

SField IntField(SCtrlDef ctrl, SDesignLink link)
{
    return MemberRow(EFieldKind::Int, ctrl, std::move(link));
}

SField ChoiceField(SCtrlDef ctrl, SDesignLink link)
{
    return MemberRow(EFieldKind::Choice, ctrl, std::move(link));
}

SField CheckField(SCtrlDef ctrl, SDesignLink link)
{
    return MemberRow(EFieldKind::Check, ctrl, std::move(link));
}

SField HiddenField(int32_t key, SDesignLink link)
{
    SField f = MemberRow(EFieldKind::Real, SCtrlDef(key, ECtrl::Label), std::move(link));
    f.shown = false;
    return f;
}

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

double CFieldTable::Value(int32_t id) const
{
    double v = 0.0;
    return GetValue(id, v) ? v : 0.0;
}

bool CFieldTable::SetValue(int32_t id, double value) const
{
    const SField* f = Find(id);
    if (!f || !f->IsValue())
        return false;
    f->set(value);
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

void CFieldTable::RestoreTransferred() const
{
    CMemDesign* design = m_pBinding->design ? m_pBinding->design() : nullptr;
    if (!design)
        return;
    for (const auto& [row, v] : m_pBinding->before) {
        const SDesignLink* l = LinkOf(m_Fields[row]);
        if (l->real)
            l->real(*design) = v;
        else if (l->integer)
            l->integer(*design) = static_cast<int32_t>(v);
        else
            l->flag(*design) = v != 0;
    }
    m_pBinding->before.clear();
}

std::set<int32_t> CFieldTable::TakeAllOrNone(QWidget* wnd, const STake& how) const
{
    std::set<int32_t> refused = TakeInput(wnd, how);
    if (!refused.empty())
        RestoreTransferred();
    return refused;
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
    for (size_t i = 0; i < m_Fields.size(); ++i) {
        const SField& f = m_Fields[i];
        const SDesignLink* l = LinkOf(f);
        if (!f.IsValue() || !l || refused.count(f.ctrl.id))
            continue;
        if (l->direct) {
            const auto it = m_pBinding->before.find(i);
            if (it == m_pBinding->before.end())
                continue;
            if (MarkedChange(*l, PageOfMember(*l, it->second), f.get()))
                marks |= l->marks;
            m_pBinding->before.erase(it);
            continue;
        }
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
    for (size_t i = 0; i < m_Fields.size(); ++i) {
        const SField& f = m_Fields[i];
        const SDesignLink* l = LinkOf(f);
        if (!f.IsValue() || !l)
            continue;
        if (l->direct) {
            m_pBinding->before.erase(i);
            continue;
        }
        if (l->real)
            f.set(PageValueOf(l->real(design), l->unit));
        else if (l->integer)
            f.set(l->integer(design));
        else if (l->flag)
            f.set(l->flag(design) ? 1 : 0);
    }
}
