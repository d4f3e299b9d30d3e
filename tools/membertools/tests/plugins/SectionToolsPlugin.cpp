// A section-tool plug-in for the member tools' tests: the tool of every
// section type edits the section handed to it in mode 4, and its interface
// answers OK as soon as the pick dialog shows it. A lipped channel comes back
// as C200x70x20x3 of the "[冷弯卷边C型钢]" table in the project's Q235; any
// other section comes back unchanged.
#include <QTimer>

#include <memory>

#include "LibData.h"
#include "Mats.h"
#include "ToolItem.h"
#include "WndBase.h"
#include "purlin/PurlinTestSupport.h"

namespace {

int32_t g_refs = 0;

class CAnsweringSecTool : public IToolItem {
public:
    explicit CAnsweringSecTool(int32_t type) : m_type(type) {}
    int32_t GetType() const override { return m_type; }
    void CreateUI(CWnd* parent) override { m_pDlg = parent; }
    void ResizeUI(CWnd*) override {}
    // The dialog hears OK once it runs.
    void ShowUI() override
    {
        QWidget* dlg = ToWidget(m_pDlg);
        if (!dlg)
            return;
        CWnd* wnd = m_pDlg;
        QTimer::singleShot(0, dlg, [wnd] { wnd->SendMessage(WM_COMMAND, IDOK, 0); });
    }
    CString GetDesc() const override { return m_desc; }
    void SetDesc(const CString& desc) override { m_desc = desc; }
    CString GetDefaultDesc() const override { return "section"; }
    void CopyFrom(IToolItem*) override {}
    void PreSave() override {}
    void Save(CStream&) override {}
    void Load(CStream&, const CVersion&) override {}
    void SetParam(int32_t, CWnd*, void* data) override
    {
        if (data)
            m_pSec.reset(static_cast<CSecBase*>(static_cast<const CSecBase*>(data)->Clone()));
    }
    void* GetData() override { return m_pSec.get(); }
    intptr_t SendMessageA(uint32_t msg, uintptr_t, intptr_t) const override
    {
        if (msg == WM_TOOLOK && m_pSec && m_pSec->GetType() == "Sec.Base.C") {
            std::unique_ptr<CSecC> c(purlintest::TableC("C200x70x20x3"));
            if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS))
                c->SetMat(CPtr<CMat>(mats->GetMatSteel(1)));
            m_pSec->CopyFrom(*c);
        }
        return 0;
    }
    int64_t GetID() const override { return m_id; }
    void SetID(int64_t id) override { m_id = id; }
    CVersion GetVersion() const override { return CVersion(); }

private:
    int32_t m_type;
    CString m_desc;
    int64_t m_id = 0;
    CWnd* m_pDlg = nullptr;
    std::unique_ptr<CSecBase> m_pSec;
};

} // namespace

extern "C" {

IToolItem* CreateToolItemInModule(int32_t type)
{
    return type >= 0 && type <= 42 ? new CAnsweringSecTool(type) : nullptr;
}

int32_t AddLibRef()
{
    return ++g_refs;
}
int32_t ReleaseLib()
{
    return --g_refs;
}
}
