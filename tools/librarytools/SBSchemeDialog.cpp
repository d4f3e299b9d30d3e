// What the reinforcement scheme dialogs share: batch fields, their
// description, the OK rule of add and edit, and every combination of a batch
// handed to the dialog that makes its scheme.
#include "SBSchemeDialog.h"

#include "MessageSink.h"
#include "RangeList.h"
#include "SB.h"

CSBSchemeDlg::CSBSchemeDlg(const CString& caption, bool add, int32_t descId, std::vector<SCtrlDef> controls,
                           CWnd* parent, int32_t okId, int32_t cancelId)
    : CFieldDialog(caption, {}, std::move(controls), parent, okId, cancelId), m_bAdd(add), m_nDescId(descId)
{
}

void CSBSchemeDlg::AddBatchField(int32_t id, double step, std::function<void(const CReal&)> write,
                                 std::function<bool()> inUse)
{
    m_Fields.push_back({id, step, std::move(write), std::move(inUse), {}});
}

void CSBSchemeDlg::AddBarField(int32_t id, std::function<void(const CReal&)> write, std::function<bool()> inUse)
{
    AddBatchField(id, 2.0, std::move(write), std::move(inUse));
    m_Fields.back().bar = true;
}

void CSBSchemeDlg::SetBatchText(int32_t id, const CString& text)
{
    SetText(id, text);
    OnTextEdited(id);
}

bool CSBSchemeDlg::DescShowsScheme() const
{
    return DescText() == m_strShownDesc;
}

void CSBSchemeDlg::ShowDesc()
{
    m_strShownDesc = SchemeDesc();
    SetText(m_nDescId, m_strShownDesc);
}

void CSBSchemeDlg::SchemeChanged(bool shown)
{
    const CString before = m_strShownDesc;
    m_strShownDesc = SchemeDesc();
    if (shown)
        SetText(m_nDescId, m_strShownDesc);
    (void)before;
}

void CSBSchemeDlg::OnTextEdited(int32_t id)
{
    if (id == m_nDescId) {
        const CString text = DescText();
        // A name of the engineer's own: neither the description, nor empty,
        // nor the batch caption.
        if (text != m_strShownDesc && !text.IsEmpty() && text != kBatchCaption) {
            SetSchemeName(text);
            m_strShownDesc = SchemeDesc();
        }
        return;
    }
    for (SBatchField& f : m_Fields)
        if (f.id == id)
            Watch(f);
}

void CSBSchemeDlg::Watch(SBatchField& f)
{
    const bool parsed = ParseBatchValues(GetText(f.id), f.values, f.step);
    if (!parsed || (!m_bAdd && f.values.size() > 1)) {
        FocusField(f.id);
        return;
    }
    const CString desc = DescText();
    const bool showed = desc == m_strShownDesc;
    if (f.values.size() == 1) {
        f.write(f.values.front());
        const CString now = SchemeDesc();
        if (showed || desc.IsEmpty() || (desc == kBatchCaption && BatchCount() == 1))
            SetText(m_nDescId, now);
        m_strShownDesc = now;
    } else if (f.values.size() > 1 && showed) {
        SetText(m_nDescId, kBatchCaption);
    }
}

size_t CSBSchemeDlg::BatchCount() const
{
    size_t product = 1, largest = 0;
    for (const SBatchField& f : m_Fields) {
        if (f.inUse && !f.inUse())
            continue;
        product *= f.values.size();
        largest = std::max(largest, f.values.size());
    }
    return product ? product : largest;
}

bool CSBSchemeDlg::CheckBatchFields()
{
    for (const SBatchField& f : m_Fields)
        if (!CheckBatchField(f.id))
            return false;
    return true;
}

bool CSBSchemeDlg::CheckBatchField(int32_t id)
{
    for (SBatchField& f : m_Fields) {
        if (f.id != id || (f.inUse && !f.inUse()))
            continue;
        ParseBatchValues(GetText(f.id), f.values, f.step);
        const bool ok = m_bAdd ? !f.values.empty() : f.values.size() == 1;
        if (!ok) {
            QdMessageBox(CString("您输入的字符串\n\n") + GetText(f.id) + CString("\n\n不符合规则，请检查修改！"),
                         MB_OK);
            FocusField(f.id);
            return false;
        }
        for (const CReal& v : f.values) {
            if (!f.bar)
                break;
            CSB bar;
            bar.SetDiameter(v);
            const CValueRange range = bar.Range();
            if (!range.IsOk()) {
                QdMessageBox(range.Faults().front().Refusal(), MB_OK);
                FocusField(f.id);
                return false;
            }
        }
    }
    return true;
}

const std::vector<CReal>& CSBSchemeDlg::Values(int32_t id) const
{
    static const std::vector<CReal> none;
    for (const SBatchField& f : m_Fields)
        if (f.id == id)
            return f.values;
    return none;
}

bool CSBSchemeDlg::ConfirmBatch(size_t count) const
{
    if (count <= 1)
        return true;
    return QdMessageBox(CString::Formatted("您的操作将添加 %d 个配筋方案，确定吗？", static_cast<int>(count)),
                        MB_YESNO) == IDYES;
}

void CSBSchemeDlg::ForEachCombination(const std::function<void()>& make)
{
    Loop(0, make);
}

void CSBSchemeDlg::Loop(size_t i, const std::function<void()>& make)
{
    if (i == m_Fields.size()) {
        make();
        return;
    }
    SBatchField& f = m_Fields[i];
    if (f.inUse && !f.inUse()) {
        Loop(i + 1, make);
        return;
    }
    for (const CReal& v : f.values) {
        f.write(v);
        Loop(i + 1, make);
    }
}

CString CSBSchemeDlg::BatchName(const CString& desc, int number) const
{
    if (desc.IsEmpty() || desc == kBatchCaption)
        return CString();
    return CString::Formatted("%s_%d", desc.c_str(), number);
}
