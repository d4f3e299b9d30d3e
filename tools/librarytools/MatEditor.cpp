// The material editor: the steel and concrete grids, their entry dialogs and
// templates, and the pick of a steel, a concrete or either.
#include "MatEditor.h"

#include <QComboBox>

#include <algorithm>

#include "GridCtrl.h"
#include "MessageSink.h"
#include "Stream.h"
#include "ToolItemBase.h"
#include "Tools.h"

namespace {

std::vector<SLibColumn> MatColumns(bool steel)
{
    std::vector<SLibColumn> cols = {
        TextColumn<CMat>("名称", 100, [](const CMat& m) { return m.GetName(); }),
        TextColumn<CMat>("类型", 100, [](const CMat& m) { return m.GetDesc(); }),
        NumColumn<CMat>("弹性模量(N/mm2)", steel ? 120 : 150, [](const CMat& m) { return m.GetE().toD(); }),
    };
    if (steel) {
        cols.push_back(NumColumn<CMat>("泊松比", 100, [](const CMat& m) { return m.GetPoisson().toD(); }));
        cols.push_back(NumColumn<CMat>("密度(Kg/m3)", 100, [](const CMat& m) { return m.GetDensity().toD() * 1e8; }));
        cols.push_back(NumColumn<CMatSteel>("Fy(N/mm2)", 120, [](const CMatSteel& m) { return m.GetFy().toD(); }));
    } else {
        cols.push_back(
            NumColumn<CMatConcrete>("Fc(N/mm2)", 100, [](const CMatConcrete& m) { return m.GetFc().toD(); }));
        cols.push_back(
            NumColumn<CMatConcrete>("Ft(N/mm2)", 100, [](const CMatConcrete& m) { return m.GetFt().toD(); }));
    }
    return cols;
}

// A tool item's whole record; empty when it cannot be written.
std::vector<uint8_t> RecordOf(IToolItem& item)
{
    try {
        CStream s = CStream::CreateMemory();
        item.Save(s);
        return s.GetBytes();
    } catch (const char*) {
        return {};
    }
}

// The project's tools, other than the library's own, that hold the
// material. A tool records its materials by identifier: a tool whose record
// changes while the material's identifier and name are changed holds it.
// Each record is written twice first, so that a tool taking its window's
// entries on the first write is not taken for a user. The tools open but
// not saved yet count as well: deleting would move them just the same.
std::vector<CString> ToolsUsing(CMat& mat, const void* library)
{
    std::vector<SUnsavedTool> held;
    if (CTools* tools = CTools::GetTools())
        for (int i = 0; i < tools->GetToolNum(); ++i)
            if (IToolItem* item = tools->Get(i).GetToolItem())
                held.push_back({item, item->GetDesc()});
    for (const SUnsavedTool& open : UnsavedTools())
        held.push_back(open);
    std::vector<CString> users;
    const int64_t id = mat.GetID();
    const CString name = mat.GetName();
    for (const SUnsavedTool& tool : held) {
        IToolItem* item = tool.item;
        if (!item || item->GetData() == library)
            continue;
        RecordOf(*item);
        const std::vector<uint8_t> record = RecordOf(*item);
        mat.SetID(~id);
        mat.SetName(name + "#");
        const std::vector<uint8_t> probed = RecordOf(*item);
        mat.SetID(id);
        mat.SetName(name);
        if (probed != record)
            users.push_back(tool.name);
    }
    return users;
}

} // namespace

bool CMatDlg::RefuseInUse(size_t grid)
{
    const int64_t defaultId = grid == 0 ? m_pLib->GetDefaultStlId() : m_pLib->GetDefaultConId();
    for (int64_t id : SelectedIds(grid)) {
        if (id == defaultId)
            continue;
        const CPtr<CMat> mat = grid == 0 ? CPtr<CMat>(m_pLib->GetMatSteel(id)) : CPtr<CMat>(m_pLib->GetMatConcrete(id));
        if (!mat)
            continue;
        const std::vector<CString> users = ToolsUsing(*mat, m_pLib);
        if (users.empty())
            continue;
        // Deleting it would move every one of them to the default material.
        CString text = CString::Formatted("材料%s正在被以下工具使用，不能删除：", mat->GetName().c_str());
        for (const CString& user : users)
            text += "\n" + user;
        QdMessageBox(text, MB_OK);
        return true;
    }
    return false;
}

CMatDlg::CMatDlg(CMats* lib) : m_pLib(lib)
{
    SLibGrid steels;
    steels.id = IDC_STEELS;
    steels.columns = MatColumns(true);
    steels.entries = [this] {
        std::vector<CObj*> v;
        for (auto it = m_pLib->GetBeginMatSteel(); it != m_pLib->GetEndMatSteel(); ++it)
            v.push_back(it->get());
        return v;
    };
    steels.defaultId = [this] { return m_pLib->GetDefaultStlId(); };
    steels.currentId = [this] {
        auto cur = m_pLib->GetCurMatSteel();
        return cur ? cur->GetID() : int64_t(0);
    };
    steels.paneId = IDC_STEEL_PANE;
    steels.report = [](CObj& e, COutput& out) { static_cast<CMat&>(e).Output(out); };
    steels.multiSelect = true;
    steels.onDoubleClick = [this] { Edit(true); };
    steels.menuId = IDC_STEEL_MENU;
    steels.menuCaption = "钢材库操作";
    steels.cancelId = 32792;
    steels.menu = {
        {ID_ADD_STEEL, "添加钢材...", [this] { Add(true); }},
        {ID_EDIT_STEEL, "编辑钢材属性...", [this] { Edit(true); }},
        {ID_DELETE_STEEL, "删除钢材",
         [this] {
             SDeleteSpec spec;
             spec.question = "您确定要删除该材料吗？";
             spec.firstIsDefault = "不能删除缺省材料！";
             spec.refuse = [this](int64_t) { return RefuseInUse(0); };
             spec.remove = [this](int64_t id) { m_pLib->RemoveMatSteel(id); };
             RunDelete(0, spec);
         }},
        {ID_DEFAULT_STEEL, "设置为缺省钢材",
         [this] { RunSetDefault(0, "请选择要设置默认的材料！", [this](int64_t id) { m_pLib->SetDefaultStlId(id); }); }},
        {ID_RESET_STEEL, "生成缺省钢材",
         [this] { RunReset(0, "本操作将重置材料库，您确定吗？", [this] { m_pLib->GenDefaultSteelMats(); }); }},
    };

    SLibGrid concretes = steels;
    concretes.id = IDC_CONCRETES;
    concretes.columns = MatColumns(false);
    concretes.entries = [this] {
        std::vector<CObj*> v;
        for (auto it = m_pLib->GetBeginMatConcrete(); it != m_pLib->GetEndMatConcrete(); ++it)
            v.push_back(it->get());
        return v;
    };
    concretes.defaultId = [this] { return m_pLib->GetDefaultConId(); };
    concretes.currentId = [this] {
        auto cur = m_pLib->GetCurMatConcrete();
        return cur ? cur->GetID() : int64_t(0);
    };
    concretes.paneId = IDC_CONCRETE_PANE;
    concretes.onDoubleClick = [this] { Edit(false); };
    concretes.menuId = IDC_CONCRETE_MENU;
    concretes.menuCaption = "混凝土库操作";
    concretes.cancelId = 32794;
    concretes.menu = {
        {ID_ADD_CONCRETE, "添加混凝土材料...", [this] { Add(false); }},
        {ID_EDIT_CONCRETE, "编辑混凝土材料属性...", [this] { Edit(false); }},
        {ID_DELETE_CONCRETE, "删除混凝土材料",
         [this] {
             SDeleteSpec spec;
             spec.question = "您确定要删除该材料吗？";
             spec.refuse = [this](int64_t) { return RefuseInUse(1); };
             spec.remove = [this](int64_t id) { m_pLib->RemoveMatConcrete(id); };
             RunDelete(1, spec);
         }},
        {ID_DEFAULT_CONCRETE, "设置默认的混凝土材料",
         [this] { RunSetDefault(1, "请选择要设置默认的材料！", [this](int64_t id) { m_pLib->SetDefaultConId(id); }); }},
        {ID_RESET_CONCRETE, "生成缺省混凝土材料",
         [this] { RunReset(1, "本操作将重置材料库，您确定吗？", [this] { m_pLib->GenDefaultConcreteMats(); }); }},
    };

    Define({steels, concretes}, {{IDC_PICK_STEEL, "选定钢材", 130, {3, 4}, [this] { Pick(true); }},
                                 {IDC_PICK_CONCRETE, "选定混凝土材料", 130, {3, 5}, [this] { Pick(false); }},
                                 {IDC_CANCEL, "取消", 80, {}, [this] {
                                      m_bPicked = false;
                                      EndPick(IDCANCEL);
                                  }}});
}

void CMatDlg::Pick(bool steel)
{
    const size_t grid = steel ? 0 : 1;
    if (FirstSelectedRow(grid) < 1) {
        QdMessageBox(steel ? "请在表格中选择钢材！" : "请在表格中选择混凝土材料！", MB_OK);
        return;
    }
    const int64_t id = FirstSelectedId(grid);
    // -1: an identifier no material has, so the other kind has no current.
    if (steel) {
        m_pLib->SetCurMatSteel(id);
        m_pLib->SetCurMatConcrete(-1);
    } else {
        m_pLib->SetCurMatConcrete(id);
        m_pLib->SetCurMatSteel(-1);
    }
    m_bPicked = true;
    EndPick(IDOK);
}

void CMatDlg::Add(bool steel)
{
    CDlgMat dlg(steel, CEntryDialog::MODE_ADD, this);
    dlg.DoModal();
}

void CMatDlg::Edit(bool steel)
{
    const size_t grid = steel ? 0 : 1;
    if (FirstSelectedRow(grid) < 1) {
        QdMessageBox("请选择要编辑的材料！", MB_OK);
        return;
    }
    const int64_t id = FirstSelectedId(grid);
    CDlgMat dlg(steel, CEntryDialog::MODE_EDIT, this);
    if (steel) {
        auto m = m_pLib->GetMatSteel(id);
        if (!m)
            return;
        static_cast<CMatSteel&>(dlg.Record()) = *m;
    } else {
        auto m = m_pLib->GetMatConcrete(id);
        if (!m)
            return;
        static_cast<CMatConcrete&>(dlg.Record()) = *m;
    }
    dlg.Record().SetID(id);
    dlg.DoModal();
}

intptr_t CMatDlg::OnAddToLib(void* record)
{
    auto* mat = static_cast<CMat*>(record);
    const bool steel = mat->GetTypeDetail() >= QD_STEEL_Q235;
    const size_t grid = steel ? 0 : 1;
    int64_t id = 0;
    if (steel) {
        if (m_pLib->GetMatSteelByName(mat->GetName(), 0))
            return -1;
        id = m_pLib->AddMatSteel(*static_cast<CMatSteel*>(mat))->GetID();
    } else {
        if (m_pLib->GetMatConcreteByName(mat->GetName(), 0))
            return -1;
        id = m_pLib->AddMatConcrete(*static_cast<CMatConcrete*>(mat))->GetID();
    }
    Rebuild(grid);
    SelectRowByData(grid, id);
    ShowInfo(grid);
    return 0;
}

intptr_t CMatDlg::OnModifyInLib(void* record)
{
    auto* mat = static_cast<CMat*>(record);
    const bool steel = mat->GetTypeDetail() >= QD_STEEL_Q235;
    const size_t grid = steel ? 0 : 1;
    if (steel) {
        auto own = m_pLib->GetMatSteel(mat->GetID());
        auto named = m_pLib->GetMatSteelByName(mat->GetName(), -1);
        if (!own || (named && named->GetID() != mat->GetID()))
            return -1;
        *own = *static_cast<CMatSteel*>(mat);
    } else {
        auto own = m_pLib->GetMatConcrete(mat->GetID());
        auto named = m_pLib->GetMatConcreteByName(mat->GetName(), -1);
        if (!own || (named && named->GetID() != mat->GetID()))
            return -1;
        *own = *static_cast<CMatConcrete*>(mat);
    }
    Rebuild(grid);
    ShowInfo(grid);
    return 0;
}

std::vector<SField> CDlgMat::FieldsOf(bool steel, CMat* rec)
{
    const auto real = [rec](int32_t id, const char* caption, CReal (CMat::*get)() const,
                            void (CMat::*set)(const CReal&), int32_t row, double scale = 1.0) {
        return RealField([rec, get] { return (rec->*get)().toD(); }, [rec, set](double v) { (rec->*set)(v); },
                         EditAt(id, caption, row), scale);
    };
    std::vector<SField> f = {
        TextField([rec] { return rec->GetName(); }, [rec](const CString& s) { rec->SetName(s); },
                  EditAt(IDC_NAME, steel ? "钢材描述：" : "材料描述：", 1)),
        real(IDC_E, "弹性模量(MPa)", &CMat::GetE, &CMat::SetE, 3),
        real(IDC_DENSITY, steel ? "钢材密度(kg/m3)" : "材料密度(kg/m3)", &CMat::GetDensity, &CMat::SetDensity, 4, 1e8),
        real(IDC_EXPAND, "线膨胀系数(1e-6/℃)", &CMat::GetExpand, &CMat::SetExpand, 5),
        real(IDC_POISSON, steel ? "钢材泊松比" : "材料泊松比", &CMat::GetPoisson, &CMat::SetPoisson, 6),
    };
    if (steel) {
        auto* s = static_cast<CMatSteel*>(rec);
        f.push_back(RealField([s] { return s->GetFy().toD(); }, [s](double v) { s->SetFy(v); },
                              EditAt(IDC_FY, "屈服强度Fy(N/mm2)", 7)));
    } else {
        auto* c = static_cast<CMatConcrete*>(rec);
        using G = CReal (CMatConcrete::*)() const;
        using S = void (CMatConcrete::*)(const CReal&);
        const auto con = [c](int32_t id, const char* caption, G get, S set, int32_t row) {
            return RealField([c, get] { return (c->*get)().toD(); }, [c, set](double v) { (c->*set)(v); },
                             EditAt(id, caption, row));
        };
        f.push_back(con(IDC_ECF, "疲 劳变形模量 Ecf(MPa)", &CMatConcrete::GetEcf, &CMatConcrete::SetEcf, 7));
        f.push_back(con(IDC_FCK, "轴心抗压强度标准值Fck", &CMatConcrete::GetFck, &CMatConcrete::SetFck, 9));
        f.push_back(con(IDC_FTK, "轴心抗拉强度标准值Ftk", &CMatConcrete::GetFtk, &CMatConcrete::SetFtk, 10));
        f.push_back(con(IDC_FC, "轴心抗压强度设计值Fc", &CMatConcrete::GetFc, &CMatConcrete::SetFc, 11));
        f.push_back(con(IDC_FT, "轴心抗拉强度设计值Ft", &CMatConcrete::GetFt, &CMatConcrete::SetFt, 12));
    }
    return f;
}

std::vector<SCtrlDef> CDlgMat::ControlsOf(bool steel)
{
    std::vector<SCtrlDef> c = {ListAt(IDC_GRADE, steel ? "钢材材料类型：" : "混凝土材料类型：", "", 0),
                               GroupTitle(0, steel ? "参数取值" : "材料参数", 2, 0, 2)};
    if (!steel)
        c.push_back(GroupTitle(0, "材料强度(N/mm2)", 8, 0, 2));
    c.push_back(ButtonAt(steel ? 14054 : 19014, "确定", 13, 0));
    c.push_back(ButtonAt(steel ? 14053 : 19015, "取消", 13, 1));
    return c;
}

namespace {

CMat* NewRecord(bool steel)
{
    if (steel)
        return new CMatSteel;
    return new CMatConcrete;
}

} // namespace

CDlgMat::CDlgMat(bool steel, int32_t mode, CWnd* parent) : CDlgMat(steel, mode, parent, NewRecord(steel)) {}

CDlgMat::CDlgMat(bool steel, int32_t mode, CWnd* parent, CMat* rec)
    : CEntryDialog(mode, steel ? "钢材" : "混凝土材料", FieldsOf(steel, rec), ControlsOf(steel), parent,
                   steel ? 14054 : 19014, steel ? 14053 : 19015),
      m_bSteel(steel), m_pRecord(rec)
{
    if (IsAdd()) {
        if (steel)
            static_cast<CMatSteel&>(*m_pRecord) = *m_Templates.GetDefaultSteel();
        else
            static_cast<CMatConcrete&>(*m_pRecord) = *m_Templates.GetDefaultConcrete();
        m_pRecord->SetID(0);
    }
}

CDlgMat::~CDlgMat() = default;

bool CDlgMat::OnInitDialog()
{
    CEntryDialog::OnInitDialog();
    auto* grades = dynamic_cast<QComboBox*>(GetDlgItem(IDC_GRADE));
    if (!grades)
        return true;
    // The factory materials by their grade text, sorted as the list shows them.
    std::vector<std::pair<CString, int64_t>> items;
    if (m_bSteel)
        for (auto it = m_Templates.GetBeginMatSteel(); it != m_Templates.GetEndMatSteel(); ++it)
            items.emplace_back((*it)->GetDesc(), (*it)->GetID());
    else
        for (auto it = m_Templates.GetBeginMatConcrete(); it != m_Templates.GetEndMatConcrete(); ++it)
            items.emplace_back((*it)->GetDesc(), (*it)->GetID());
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.first.Compare(b.first) < 0; });
    grades->clear();
    for (const auto& [text, id] : items) {
        grades->addItem(ToQString(text), QVariant::fromValue<qlonglong>(id));
        if (Template(id) && Template(id)->GetTypeDetail() == m_pRecord->GetTypeDetail())
            grades->setCurrentIndex(grades->count() - 1);
    }
    return true;
}

CMat* CDlgMat::Template(int64_t id) const
{
    if (m_bSteel)
        return m_Templates.GetMatSteel(id).get();
    return m_Templates.GetMatConcrete(id).get();
}

CMat* CDlgMat::ChosenTemplate() const
{
    auto* grades = dynamic_cast<QComboBox*>(GetDlgItem(IDC_GRADE));
    if (!grades || grades->currentIndex() < 0)
        return nullptr;
    return Template(grades->currentData().toLongLong());
}

void CDlgMat::OnChoiceChanged(int32_t id)
{
    CMat* t = ChosenTemplate();
    if (id != IDC_GRADE || !t)
        return;
    // The grade's factory values, name included; the record keeps its identity.
    const int64_t own = m_pRecord->GetID();
    if (m_bSteel)
        static_cast<CMatSteel&>(*m_pRecord) = static_cast<CMatSteel&>(*t);
    else
        static_cast<CMatConcrete&>(*m_pRecord) = static_cast<CMatConcrete&>(*t);
    m_pRecord->SetID(own);
    ShowFields();
}

void CDlgMat::Apply()
{
    // Without a chosen grade the record keeps the grade it had.
    if (CMat* t = ChosenTemplate())
        m_pRecord->SetTypeDetail(t->GetTypeDetail());
    if (!InRange(m_pRecord->Range(), {{"弹性模量E", IDC_E},
                                      {"密度", IDC_DENSITY},
                                      {"泊松比", IDC_POISSON},
                                      {"屈服强度fy", IDC_FY},
                                      {"疲劳变形模量Ecf", IDC_ECF},
                                      {"抗压强度标准值fck", IDC_FCK},
                                      {"抗拉强度标准值ftk", IDC_FTK},
                                      {"抗压强度设计值fc", IDC_FC},
                                      {"抗拉强度设计值ft", IDC_FT}}))
        return;
    SendRecord(m_pRecord.get(), "材料" + m_pRecord->GetName() + "已成功加入材料库！",
               "材料库中已经存在一个同样名称的材料，添加失败！", "材料库已经存在同样名称的材料，请用新名称！",
               IDC_NAME);
}
