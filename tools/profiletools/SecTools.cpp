// The section tool items: the section each owns, the copy its dialog edits,
// and the dialog made for the tool's kind.
#include "SecTools.h"

#include "BaseSecDlg.h"
#include "LibData.h"
#include "SecComDlg.h"
#include "SecDefComDlg.h"
#include "SecRCDlg.h"
#include "SecTaperDlg.h"
#include "Secs.h"
#include "SingleSecDefs.h"
#include "Stream.h"

CSecTool::CSecTool(int32_t type, uint32_t dialog, bool storesType)
    : m_nDialog(dialog), m_nType(type), m_bStoresType(storesType)
{
}

// The section goes first, then the dialog, then the container.
CSecTool::~CSecTool()
{
    m_pSec = CPtr<CSecBase>();
    m_pLoaded = CPtr<CSecBase>();
    SetDlg(nullptr);
    m_pDlg.reset();
}

CSecBase& CSecTool::Sec() const
{
    if (!m_pSec) {
        m_pSec = CPtr<CSecBase>(CSecBase::CreateSec(m_nType));
        // A single-section item read from the project makes its section
        // only when first used: that is the section it came back with.
        if (m_bLoadedBare && m_pSec)
            m_pLoaded = m_pSec->CloneShared();
        m_bLoadedBare = false;
    }
    return *m_pSec;
}

void CSecTool::EnsureDlg()
{
    if (m_pDlg)
        return;
    m_pDlg.reset(MakeDlg());
    if (!m_pDlg)
        return;
    SetDlg(m_pDlg.get());
    // The working copy starts from what the item holds already (a section
    // copied in before the dialog existed is not lost).
    m_pDlg->GetSec()->CopyFrom(Sec());
    // A description read from the project stays.
    if (GetDesc().IsEmpty())
        SetDesc(GetDefaultDesc());
}

void CSecTool::TakeWorkingSection()
{
    if (!m_pDlg)
        return;
    // A working section its check refuses gives the one it last passed as:
    // the engineer's accepted edits, never the section the tool opened with.
    CString msg;
    if (m_pDlg->GetSec()->CheckData(msg))
        Sec().CopyFrom(*m_pDlg->GetSec());
    else if (const CPtr<CSecBase>& accepted = m_pDlg->GetAccepted())
        Sec().CopyFrom(*accepted);
}

void CSecTool::CreateUI(CWnd* parent)
{
    EnsureDlg();
    CreateUIImp(parent, m_nDialog);
}

CString CSecTool::GetDefaultDesc() const
{
    return Sec().GetDefaultDesc();
}

void CSecTool::CopyFrom(IToolItem* other)
{
    if (!other || other == this || other->GetType() != GetType())
        return;
    auto* sec = static_cast<CSecBase*>(other->GetData());
    if (!sec || sec->GetType() != Sec().GetType())
        return;
    Sec().CopyFrom(*sec);
    if (m_pDlg) {
        m_pDlg->GetSec()->CopyFrom(Sec());
        m_pDlg->Refresh();
    }
}

void CSecTool::PreSave()
{
    if (!m_pDlg)
        return;
    TakeWorkingSection();
    // Properties are made when first read, and the library's entries were
    // measured when they were saved: a section not yet measured (a reopened
    // tapered one's ends) would not match its own entry and be added again
    // at every save.
    Sec().Get(SEC_A);
    // A section the tool came back from the project with, left as it was,
    // is already what the project's library holds (or no longer holds):
    // adding it again would change a library no one edited.
    if (m_pLoaded) {
        m_pLoaded->Get(SEC_A);
        if (Sec().Comp(*m_pLoaded))
            return;
    }
    CSecs* secs = GetLibData<CSecs>(kToolSecs);
    if (!secs || secs->IsAlreadyExist(m_pSec))
        return;
    // The library outlives this plug-in: its copy is held by the section
    // model's own holder.
    secs->AddSec(Sec().CloneShared());
}

void CSecTool::Save(CStream& stream)
{
    if (m_bStoresType && stream.IsAttached())
        stream << m_nType;
    CToolItemWithData::Save(stream);
}

void CSecTool::Load(CStream& stream, const CVersion& version)
{
    if (m_bStoresType) {
        int32_t type = m_nType;
        stream >> type;
        // Another kind's id would leave the item without a dialog or with
        // one of another section type.
        const uint32_t dialog = DialogOf(type);
        if (dialog == 0 || (m_pDlg && type != m_nType))
            throw CStream::ReadErrorText;
        if (type != m_nType) {
            m_nType = type;
            m_nDialog = dialog;
            m_pSec = CPtr<CSecBase>();
        }
    }
    if (DialogOnLoad())
        EnsureDlg();
    CToolItemWithData::Load(stream, version);
    m_pLoaded = m_pSec ? m_pSec->CloneShared() : CPtr<CSecBase>();
    m_bLoadedBare = !m_pSec;
}

void CSecTool::SetParam(int32_t mode, CWnd* wnd, void* data)
{
    CToolItemWithData::SetParam(mode, wnd, data);
    EnsureDlg();
    if (!m_pDlg)
        return;
    // Only a section of the tool's own type is taken.
    auto* sec = static_cast<CSecBase*>(data);
    if (sec && sec->GetType() == Sec().GetType()) {
        Sec().CopyFrom(*sec);
        m_pDlg->GetSec()->CopyFrom(Sec());
    }
    m_pDlg->SetMode(mode);
    m_pDlg->Refresh();
}

void* CSecTool::GetData()
{
    TakeWorkingSection();
    return &Sec();
}

// ------------------------------------------------------------------ kinds

CSecDlg* CBaseSecTool::MakeDlg() const
{
    const SSingleSecDef* def = FindSingleSecDef(GetType());
    return def ? new CBaseSecDlg(*def) : nullptr;
}

uint32_t CBaseSecTool::Dialog(int32_t type)
{
    const SSingleSecDef* def = FindSingleSecDef(type);
    return def ? def->dialog : 0;
}

CSecDlg* CSecTaperTool::MakeDlg() const
{
    return new CSecTaperDlg();
}

CSecDlg* CComSecTool::MakeDlg() const
{
    return new CSecComDlg(GetType());
}

CSecDlg* CDefComTool::MakeDlg() const
{
    return new CSecDefComDlg();
}

CSecDlg* CRCSecTool::MakeDlg() const
{
    if (GetType() <= 37)
        return new CSecSHDlg(GetType());
    return new CSecSFDlg(GetType());
}

IToolItem* CreateSecTool(int32_t type)
{
    if (type < 13) {
        if (type == 10)
            return new CSecTaperTool();
        return FindSingleSecDef(type) ? new CBaseSecTool(type) : nullptr;
    }
    if (type == 34)
        return new CDefComTool();
    if (type >= 14 && type <= 33)
        return new CComSecTool(type);
    if (type >= 36 && type <= 41)
        return new CRCSecTool(type);
    return nullptr;
}
