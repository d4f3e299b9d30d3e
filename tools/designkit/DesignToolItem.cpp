// The design tool item: the stored design and its working copy in the sheet
// exchanged when the sheet is made, saved or replaced, and the materials of
// a loaded truss's sections resolved.
#include "DesignToolItem.h"

#include "FTrussDesign.h"
#include "MessageSink.h"
#include "PTrussDesign.h"
#include "SecBase.h"
#include "Widgets.h"
#include "WndBase.h"

CDesignItemBase::CDesignItemBase(int32_t type, const CString& defaultDesc, SItemFlags flags, FMakeSheet makeSheet)
    : m_nType(type), m_strDefaultDesc(defaultDesc), m_Flags(flags), m_pMakeSheet(makeSheet)
{
    if (!flags.renames)
        CToolItemWithData::SetDesc(defaultDesc);
}

CDesignItemBase::~CDesignItemBase()
{
    DeleteSheet();
}

void CDesignItemBase::DeleteSheet()
{
    delete m_pSheet.data();
    m_pSheet = nullptr;
}

void CDesignItemBase::CreateUI(CWnd* parent)
{
    InitWidgets();
    std::unique_ptr<CDesignSheet> sheet(m_pMakeSheet ? m_pMakeSheet(parent, m_nType) : nullptr);
    if (!sheet)
        return;
    CollectSheet();
    DeleteSheet();
    m_pSheet = sheet.release();
    if (m_Flags.copyAtCreate)
        SheetFromItem();
    m_pSheet->CreateWnd(parent);
    if (m_Flags.renames)
        SetDesc(GetDefaultDesc());
    ResizeUI(parent);
    // A design stored with values its rules refuse (a damaged or older
    // file) opens with them kept, and says why it will not run.
    const CString why = m_pSheet->Design().InputRefusal();
    if (!why.IsEmpty())
        QdMessageBox(why, MB_OK | MB_ICONWARNING);
}

void CDesignItemBase::ResizeUI(CWnd* parent)
{
    QWidget* host = ToWidget(parent);
    if (!m_pSheet || !host)
        return;
    if (m_pSheet->parentWidget() != host)
        m_pSheet->setParent(host);
    m_pSheet->setGeometry(host->rect());
    m_pSheet->update();
}

void CDesignItemBase::ShowUI()
{
    if (!m_pSheet)
        return;
    m_pSheet->showNormal();
    if (m_Flags.handsItself)
        m_pSheet->SetToolItem(this);
}

void CDesignItemBase::SetDesc(const CString& desc)
{
    CToolItemWithData::SetDesc(desc);
    if (m_Flags.renames && m_pSheet)
        m_pSheet->Design().m_modelName = desc;
}

CString CDesignItemBase::GetDefaultDesc() const
{
    if (m_Flags.renames)
        return m_pSheet ? m_pSheet->GetDesignation() : CString();
    return m_strDefaultDesc;
}

void CDesignItemBase::CollectSheet()
{
    if (!m_pSheet)
        return;
    if (m_Flags.collectAtSave)
        m_pSheet->UpdateDesign();
    ItemFromSheet();
}

void CDesignItemBase::Save(CStream& stream)
{
    CToolItemWithData::Save(stream);
    CollectSheet();
    SaveDesign(stream);
}

void CDesignItemBase::Load(CStream& stream, const CVersion& version)
{
    CToolItemWithData::Load(stream, version);
    if (version == CVersion(1, 0, 0, 0))
        return;
    LoadDesign(stream);
}

namespace {

void ResolveTrussMaterials(const CTrussDesign& design, std::initializer_list<const CPtr<CSecBase>*> sections)
{
    for (const CPtr<CSecBase>* slot : sections)
        if (*slot)
            (*slot)->GetMat();
    for (const CTrussLine& line : design.m_Lines)
        if (line.m_pSec)
            line.m_pSec->GetMat();
}

} // namespace

void ResolveSectionMaterials(CPTrussDesign& d)
{
    ResolveTrussMaterials(
        d, {&d.m_pBottomSec, &d.m_pTopSec, &d.m_pMidDiagSec, &d.m_pEndDiagSec, &d.m_pEndWebSec, &d.m_pVertSec});
}

void ResolveSectionMaterials(CFTrussDesign& d)
{
    ResolveTrussMaterials(d, {&d.m_pBottomSec, &d.m_pTopSec, &d.m_pWebSec});
}
