// The section pane: its preview and report laid out on the right of a page,
// the section's report written, and a section edited in its own tool.
#include "SectionPane.h"

#include "DlgForTool.h"
#include "Graph.h"
#include "MessageSink.h"
#include "Output.h"
#include "ReportView.h"
#include "SecBase.h"
#include "ToolRegister.h"
#include "Tools.h"
#include "ViewPreview.h"

void CSectionPane::Create(CWnd* page, int32_t previewId, int32_t reportId)
{
    if (IsCreated())
        return;
    m_pPreview = new CViewPreview;
    m_pPreview->Create(QRect(), page, previewId);
    m_pReport = CreateReportView(page, reportId);
}

CReportView* CreateReportView(CWnd* page, int32_t id)
{
    auto* view = new CReportView;
    QFont font = view->font();
    font.setFamily("Arial");
    view->setFont(font);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CreateChildWindow(view, QRect(), page, id);
    return view;
}

void CSectionPane::Layout(int cx, int cy, int left)
{
    if (!IsCreated())
        return;
    m_pPreview->setGeometry(left, 10, cx - left - 10, cy - 350);
    m_pReport->setGeometry(left, cy - 330, cx - left - 10, 320);
}

void CSectionPane::Show(CSecBase* sec, bool regenerate)
{
    if (!sec || !IsCreated())
        return;
    if (regenerate)
        sec->GenGraph(true, true);
    CPtr<CGraph> graph = sec->GetGraph(true, true);
    if (graph)
        m_pPreview->SetGraph(graph);
    m_pReport->Clear();
    COutput out;
    out.InitDevice(COutput::DEVICE_RICHEDIT, m_pReport);
    out.SetTitle(0);
    out.SetTabString(CString());
    sec->Output(out, true);
}

void WriteSectionReport(CReportView* view, CSecBase& sec)
{
    if (!view)
        return;
    view->Clear();
    COutput out;
    out.InitDevice(COutput::DEVICE_RICHEDIT, view);
    out.SetTitle(0);
    out.SetTabString(CString());
    CString msg;
    if (sec.CheckData(msg))
        sec.Output(out, false);
    else
        out << "\t" << msg << endl;
    out.Close();
}

bool EditSectionInTool(CWnd* page, CSecBase& sec, bool isNew)
{
    CTools* tools = CTools::GetTools();
    const int32_t type = CToolRegister::Inst().GetType(sec.GetType());
    CTool tool = tools && type >= 0 ? tools->GetTool(type) : CTool();
    IToolItem* item = tool.GetToolItem();
    if (!item) {
        if (isNew)
            QdMessageBox("对应的项目没有安装！", MB_OK);
        return false;
    }
    item->SetParam(4, page, &sec);
    CDlgForTool dlg(item, 4, CString(isNew ? "添加" : "编辑") + sec.GetDefaultDesc(), page, 0);
    if (dlg.exec() != IDOK)
        return false;
    const auto* edited = static_cast<const CSecBase*>(item->GetData());
    if (!edited)
        return false;
    if (edited != &sec)
        sec.CopyFrom(*edited);
    return true;
}
