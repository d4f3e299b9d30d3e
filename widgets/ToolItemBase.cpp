// The tool item bases: the record that opens every tool's stream, the
// interface window made and resized in its host, and the unsaved-tools list.
#include "ToolItemBase.h"

#include "Dialog.h"
#include "Stream.h"
#include "ViewInherited.h"

namespace {

std::function<std::vector<SUnsavedTool>()>& UnsavedSource()
{
    static std::function<std::vector<SUnsavedTool>()> source;
    return source;
}

} // namespace

void SetUnsavedToolsSource(std::function<std::vector<SUnsavedTool>()> source)
{
    UnsavedSource() = std::move(source);
}

std::vector<SUnsavedTool> UnsavedTools()
{
    return UnsavedSource() ? UnsavedSource()() : std::vector<SUnsavedTool>();
}

void CToolItemWithData::Save(CStream& stream)
{
    if (!stream.IsAttached())
        return;
    stream << m_strDesc;
    stream << static_cast<int64_t>(m_nID);
}

void CToolItemWithData::Load(CStream& stream, const CVersion& /*version*/)
{
    stream >> m_strDesc;
    if (stream.IsAttached()) {
        int64_t id = 0;
        stream >> id;
        m_nID = id;
    }
}

void CToolItemWithData::SetParam(int32_t mode, CWnd* wnd, void* /*data*/)
{
    m_nMode = mode;
    m_pWnd = wnd;
}

CToolItemWithDlg::CToolItemWithDlg() = default;

CToolItemWithDlg::~CToolItemWithDlg() = default;

void CToolItemWithDlg::CreateUIImp(CWnd* parent, uint32_t templateId)
{
    m_nTemplateId = templateId;
    m_pParent = parent;
    QWidget* host = ToWidget(parent);
    if (!m_pContainer) {
        m_pContainer = std::make_unique<CViewInherited>();
        KeepWindow(m_pContainer.get());
        SetDlgCtrlID(m_pContainer.get(), kContainerId);
    }
    if (m_pContainer->parentWidget() != host)
        m_pContainer->setParent(host);
    if (m_pDlg && !m_pDlg->IsCreated())
        m_pDlg->Create(m_pContainer.get());
}

void CToolItemWithDlg::ResizeUI(CWnd* parent)
{
    m_pParent = parent;
    ShowUI();
}

void CToolItemWithDlg::ShowUI()
{
    QWidget* host = ToWidget(m_pParent);
    if (!host)
        return;
    if (!m_pContainer || !m_pDlg || !m_pDlg->IsCreated() || m_pContainer->parentWidget() != host)
        CreateUIImp(m_pParent, m_nTemplateId);
    m_pContainer->setGeometry(host->rect());
    if (m_pDlg) {
        if (m_pDlg->parentWidget() != m_pContainer.get())
            m_pDlg->setParent(m_pContainer.get());
        // The container is black; the dialog paints its own face over it, so
        // that its labels can be read.
        m_pDlg->setAutoFillBackground(true);
        m_pDlg->setGeometry(m_pContainer->rect());
        m_pDlg->show();
    }
    m_pContainer->show();
}

intptr_t CToolItemWithDlg::SendMessageA(uint32_t msg, uintptr_t wParam, intptr_t lParam) const
{
    if (!m_pDlg || !m_pDlg->IsCreated())
        return 0;
    return m_pDlg->SendMessage(msg, wParam, lParam);
}
