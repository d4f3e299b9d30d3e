// The section page base: the section shown on the right, its working clone,
// and the self weight derived from it while the automatic box is set.
#include "SectionPage.h"

#include <QLineEdit>

#include <algorithm>

#include "PurlinHelpers.h"
#include "WndData.h"

CPtr<CSecBase> CloneSec(const CSecBase* sec)
{
    return sec ? CPtr<CSecBase>(CloneSection(sec)) : CPtr<CSecBase>();
}

CPgWithSection::CPgWithSection(const CString& caption, std::vector<SField> fields, std::vector<SInputRule> rules,
                               int32_t previewId, int32_t reportId)
    : CPgDesign(caption, std::move(fields), {}, std::move(rules)), m_nPreviewId(previewId), m_nReportId(reportId)
{
}

bool CPgWithSection::OnInitDialog()
{
    CPgDesign::OnInitDialog();
    m_Pane.Create(this, m_nPreviewId, m_nReportId);
    KeepFieldsLeftOf(440);
    if (HasAutoWeight()) {
        OnControl(m_nAutoCheck, [this] {
            CWndData data(this);
            SetValue(m_nAutoCheck, data.GetSelected(m_nAutoCheck) == 1 ? 1 : 0);
            EnableWeightEdit();
            UpdateSelfWeight();
        });
        EnableWeightEdit();
    }
    return true;
}

void CPgWithSection::resizeEvent(QResizeEvent* event)
{
    CPgDesign::resizeEvent(event);
    // Right of the fields, which may widen for a name they show whole.
    m_Pane.Layout(width(), height(), std::max(450, FieldsRight() + 10));
    ShowSection(m_bRegenerateOnResize);
}

void CPgWithSection::TakeSectionClone(const CSecBase* sec)
{
    m_pSec = CloneSec(sec);
}

void CPgWithSection::ShowSection(bool regenerate)
{
    m_Pane.Show(m_pSec.get(), regenerate);
}

void CPgWithSection::SetAutoWeight(int32_t checkId, int32_t editId)
{
    m_nAutoCheck = checkId;
    m_nWeightEdit = editId;
}

void CPgWithSection::EnableWeightEdit()
{
    if (!HasAutoWeight() || !IsCreated())
        return;
    CWndData data(this);
    const bool automatic = IntValue(m_nAutoCheck) != 0;
    data.SetEnable(m_nWeightEdit, automatic ? 0 : 1);
    if (QLineEdit* edit = data.GetEdit(m_nWeightEdit))
        edit->setReadOnly(automatic);
}

void CPgWithSection::UpdateSelfWeight(CSecBase* sec)
{
    if (!HasAutoWeight() || IntValue(m_nAutoCheck) == 0)
        return;
    if (!sec)
        sec = m_pSec.get();
    if (!sec)
        return;
    SetValue(m_nWeightEdit, sec->GetLinearWeight().toD());
    ShowField(m_nWeightEdit);
}
