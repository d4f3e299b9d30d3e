#include "SupportTool.h"

#include "Stream.h"
#include "SupportDlg.h"

namespace {
const char* const kDesc = "支座库";
}

CSupportTool::CSupportTool()
{
    SetDesc(kDesc);
}

// The dialog goes before the library it points to.
CSupportTool::~CSupportTool()
{
    SetDlg(nullptr);
    m_pDlg.reset();
    m_pLib.reset();
}

CSupports& CSupportTool::GetLib()
{
    if (!m_pLib)
        m_pLib = std::make_unique<CSupports>();
    return *m_pLib;
}

void CSupportTool::EnsureDlg()
{
    if (m_pDlg)
        return;
    m_pDlg = std::make_unique<CSupportDlg>(&GetLib());
    SetDlg(m_pDlg.get());
}

void CSupportTool::CreateUI(CWnd* parent)
{
    EnsureDlg();
    CreateUIImp(parent, kListTemplate);
}

CString CSupportTool::GetDefaultDesc() const
{
    return kDesc;
}

void CSupportTool::CopyFrom(IToolItem* other)
{
    if (!other || other == this || other->GetType() != kType)
        return;
    if (auto* lib = static_cast<CSupports*>(other->GetData()))
        GetLib() = *lib;
}

void CSupportTool::Save(CStream& stream)
{
    CToolItemWithData::Save(stream);
    GetLib().Save(stream);
}

void CSupportTool::Load(CStream& stream, const CVersion& version)
{
    CToolItemWithData::Load(stream, version);
    GetLib().Load(stream);
}

void CSupportTool::SetParam(int32_t mode, CWnd* wnd, void* data)
{
    CToolItemWithData::SetParam(mode, wnd, data);
    EnsureDlg();
    if (data)
        GetLib() = *static_cast<const CSupports*>(data);
    m_pDlg->SetMode(mode);
}
