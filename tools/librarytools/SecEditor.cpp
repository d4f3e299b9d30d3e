// The section editor: the project's sections under their filters, their
// names, and the section tools run to add and edit them.
#include "SecEditor.h"

#include <QComboBox>

#include "DlgForTool.h"
#include "GridCtrl.h"
#include "MessageSink.h"
#include "SecBase.h"
#include "ToolRegister.h"
#include "Tools.h"

namespace {

const CSecBase& Sec(const CObj& e)
{
    return static_cast<const CSecBase&>(e);
}

// The add commands: command id, text, tool type id.
struct SAddSec {
    int32_t command;
    const char* text;
};
const SAddSec kAddBase[] = {
    {40001, "H形..."},  {40002, "L形..."},      {40003, "槽（C）形..."}, {40004, "T形..."},
    {40005, "圆管..."}, {40006, "箱形..."},     {40007, "Z形..."},       {40008, "圆形..."},
    {40009, "矩形..."}, {40010, "正多边形..."}, {40011, "变截面..."},    {40012, "U型"},
};
const SAddSec kAddSF[] = {
    {40039, "工字钢骨砼..."},
    {40040, "箱形钢骨砼..."},
    {40041, "十字钢骨砼..."},
    {40042, "山形钢骨砼..."},
};
const SAddSec kAddSH[] = {{40037, "圆形钢管砼..."}, {40038, "矩形钢管砼..."}};
const SAddSec kAddCom[] = {
    {40015, "双角钢对顶十字..."},   {40016, "双角钢长肢背对..."}, {40017, "双角钢短肢背对..."},
    {40018, "四角钢箱形..."},       {40019, "双槽(C)钢箱形..."},  {40020, "双槽(C)钢H形..."},
    {40021, "双工字钢箱形..."},     {40022, "工槽箱形..."},       {40023, "槽角长肢共线..."},
    {40024, "槽角短肢共线..."},     {40025, "工角长肢共线..."},   {40026, "工角短肢共线..."},
    {40027, "TTI十字..."},          {40028, "IT山形..."},         {40029, "双圆形钢管..."},
    {40030, "三角组合圆形钢管..."}, {40031, "矩形四圆形钢管..."},
};
const SAddSec kAddSHCom[] = {{40032, "双圆钢管砼..."}, {40033, "三角三圆钢管砼..."}, {40034, "矩形四圆钢管砼..."}};

} // namespace

CString CSecLibDlg::KindName(const CSecBase& sec)
{
    const CString key = sec.GetType();
    const int first = key.Find('.');
    const int second = first < 0 ? -1 : key.Find('.', first + 1);
    const CString part = second < 0 ? CString() : key.Mid(first + 1, second - first - 1);
    if (part == "Base")
        return "基本截面";
    if (part == "Com")
        return "组合截面";
    if (part == "RC") {
        if (key == "Sec.RC.SHPP" || key == "Sec.RC.SHPPP" || key == "Sec.RC.SHPPPP")
            return "钢管砼组合截面";
        if (key == "Sec.RC.SHRound" || key == "Sec.RC.SHBox")
            return "钢管砼截面";
        return "钢骨砼截面";
    }
    return CString();
}

CString CSecLibDlg::SourceName(const CSecBase& sec)
{
    if (sec.GetIsDefine())
        return "自定义";
    int library = -1;
    CString table;
    long record = 0;
    sec.GetLibParam(library, table, record);
    const char* countries[] = {"中国", "美国", "英国", "日本"};
    return library >= 0 && library < 4 ? countries[library] : "";
}

CString CSecLibDlg::MakeName(const CSecBase& sec)
{
    const char* makes[] = {"焊接", "轧制", "冷弯", "其它"};
    const int m = sec.GetMachineType();
    return m >= 0 && m < 4 ? makes[m] : "";
}

CSecLibDlg::CSecLibDlg(CSecs* lib) : m_pLib(lib)
{
    SLibGrid g;
    g.id = IDC_GRID;
    g.makeColumns = [this] {
        const CString kind = Filter(0) ? ToCString(Filter(0)->currentText()) : CString("全部");
        const SLibColumn desc = {"描述", 180,
                                 [](const CObj& e, int32_t) { return const_cast<CSecBase&>(Sec(e)).GetDescWithMat(); }};
        const SLibColumn mat = {"材料", 50, [](const CObj& e, int32_t) { return Sec(e).GetMatDesc(); }};
        if (!Filter(0) || Filter(0)->currentIndex() <= 0)
            return std::vector<SLibColumn>{RowNoColumn("编号", 40),
                                           desc,
                                           {"类型", 70, [](const CObj& e, int32_t) { return KindName(Sec(e)); }},
                                           mat};
        if (kind == "基本截面")
            return std::vector<SLibColumn>{RowNoColumn("编号", 40),
                                           {"描述", 140, desc.text},
                                           {"来源", 50, [](const CObj& e, int32_t) { return SourceName(Sec(e)); }},
                                           {"加工类型", 60, [](const CObj& e, int32_t) { return MakeName(Sec(e)); }},
                                           mat};
        return std::vector<SLibColumn>{RowNoColumn("编号", 40), {"描述", 210, desc.text}, {"材料", 90, mat.text}};
    };
    g.entries = [this] {
        std::vector<CObj*> v;
        for (auto it = m_pLib->GetBeginSec(); it != m_pLib->GetEndSec(); ++it)
            v.push_back(it->get());
        return v;
    };
    g.currentId = [this] { return m_pLib->GetCurSec() ? m_pLib->GetCurSec()->GetID() : int64_t(0); };
    g.paneId = IDC_PANE;
    g.report = [](CObj& e, COutput& out) { static_cast<CSecBase&>(e).Output(out, true); };
    // The engineer's choice of a row makes its section current.
    g.onSelect = [this](int64_t id) { m_pLib->SetCurSec(id); };
    g.onDoubleClick = [this] { Edit(); };
    const auto values = [this](CString (*text)(const CSecBase&)) {
        return [this, text] {
            std::vector<CString> v;
            for (auto it = m_pLib->GetBeginSec(); it != m_pLib->GetEndSec(); ++it)
                v.push_back(text(**it));
            return v;
        };
    };
    const auto match = [](CString (*text)(const CSecBase&)) {
        return [text](const CObj& e, int32_t, const CString& shown) { return text(Sec(e)) == shown; };
    };
    const auto mat = [](const CSecBase& s) { return s.GetMatDesc(); };
    g.filters = {
        {IDC_KIND, "", 110, values(&KindName), false, match(&KindName)},
        {IDC_SOURCE, "", 80,
         [this, values] {
             const CString kind = Filter(0) ? ToCString(Filter(0)->currentText()) : CString();
             if (Filter(0) && Filter(0)->currentIndex() > 0 && kind != "基本截面")
                 return std::vector<CString>();
             return values(&SourceName)();
         },
         false, match(&SourceName)},
        {IDC_MAT, "", 80, values(+mat), false, match(+mat)},
    };
    g.menuId = IDC_MENU;
    g.menuCaption = "截面库操作";
    g.cancelId = 33019;
    const auto adds = [this](const SAddSec* begin, const SAddSec* end) {
        std::vector<SLibCommand> v;
        for (const SAddSec* a = begin; a != end; ++a) {
            const int32_t type = a->command - ID_ADD_FIRST;
            v.push_back({a->command, a->text, [this, type] { Add(type); }});
        }
        return v;
    };
    for (const auto& group :
         {adds(std::begin(kAddBase), std::end(kAddBase)), adds(std::begin(kAddSF), std::end(kAddSF)),
          adds(std::begin(kAddSH), std::end(kAddSH)), adds(std::begin(kAddCom), std::end(kAddCom)),
          adds(std::begin(kAddSHCom), std::end(kAddSHCom))})
        g.menu.insert(g.menu.end(), group.begin(), group.end());
    g.menu.push_back({});
    g.menu.push_back({ID_EDIT, "编辑当前截面...", [this] { Edit(); }});
    g.menu.push_back({ID_DELETE, "删除所选截面", [this] { Delete(); }});
    Define({g}, UseCancelButtons(
                    this, [this] { Use(); }, "确定", 80));
}

void CSecLibDlg::Use()
{
    if (GetMode() == 3) {
        // The highlighted row, whatever the filters or a rebuild did to the
        // library's current section meanwhile.
        if (FirstSelectedRow(0) < 1) {
            QdMessageBox("请在列表中选择截面！", MB_OK);
            return;
        }
        m_pLib->SetCurSec(FirstSelectedId(0));
        if (!m_pLib->GetCurSec()) {
            QdMessageBox("请在列表中选择截面！", MB_OK);
            return;
        }
    }
    EndPick(IDOK);
}

void CSecLibDlg::Add(int32_t type)
{
    CTools* tools = CTools::GetTools();
    CTool tool = tools ? tools->GetTool(type) : CTool();
    IToolItem* item = tool.GetToolItem();
    if (!item) {
        QdMessageBox("对应的项目没有安装！", MB_OK);
        return;
    }
    CPtr<CSecBase> sec(CSecBase::CreateSec(type));
    if (!sec)
        return;
    item->SetParam(2, this, sec.get());
    CDlgForTool dlg(item, 2, "添加" + sec->GetDefaultDesc(), this, 0);
    dlg.exec();
}

void CSecLibDlg::Edit()
{
    if (FirstSelectedRow(0) < 1) {
        QdMessageBox("请选择要编辑的截面！", MB_OK);
        return;
    }
    CPtr<CSecBase> sec = m_pLib->GetSec(FirstSelectedId(0));
    CTools* tools = CTools::GetTools();
    const int32_t type = sec ? CToolRegister::Inst().GetType(sec->GetType()) : -1;
    CTool tool = tools && type >= 0 ? tools->GetTool(type) : CTool();
    IToolItem* item = tool.GetToolItem();
    if (!item) {
        QdMessageBox("对应的项目没有安装！", MB_OK);
        return;
    }
    item->SetParam(3, this, sec.get());
    CDlgForTool dlg(item, 3, "编辑" + sec->GetDefaultDesc(), this, 0);
    const int32_t row = FirstSelectedRow(0);
    if (dlg.exec() == IDOK) {
        if (auto* edited = static_cast<CSecBase*>(item->GetData()))
            sec->CopyFrom(*edited);
        RefillFilters();
        Rebuild(0);
        SelectRow(0, row);
    }
    ShowInfo(0);
}

void CSecLibDlg::Delete()
{
    const int32_t row = FirstSelectedRow(0);
    if (row < 1) {
        QdMessageBox("请选择要删除的项目！", MB_OK);
        return;
    }
    if (QdMessageBox("您确定要删除该截面吗？", MB_YESNO) != IDYES)
        return;
    m_pLib->RemoveSec(FirstSelectedId(0));
    RefillFilters();
    Rebuild(0);
    const int32_t last = Grid(0)->GetRowCount() - 1;
    SelectRow(0, last >= 1 ? std::min(row, last) : -1);
    ShowInfo(0);
}

intptr_t CSecLibDlg::OnAddToLib(void* record)
{
    auto* sec = static_cast<CSecBase*>(record);
    CPtr<CSecBase> clone(static_cast<CSecBase*>(sec->Clone()));
    if (m_pLib->IsAlreadyExist(clone))
        return -1;
    CPtr<CSecBase> added = m_pLib->AddSec(clone);
    m_pLib->SetCurSec(added->GetID());
    RefillFilters();
    Rebuild(0);
    SelectRow(0, Grid(0)->GetRowCount() - 1);
    ShowInfo(0);
    return 0;
}
