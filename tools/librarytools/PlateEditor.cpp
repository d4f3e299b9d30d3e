// The part plate editor: its grids and the library and plate dialogs, with
// the project's steels to choose from.
#include "PlateEditor.h"

#include <QComboBox>

#include "GridCtrl.h"
#include "Mats.h"
#include "MessageSink.h"
#include "RangeList.h"
#include "Tools.h"

namespace {

CMats* ProjectMats()
{
    CTools* tools = CTools::GetTools();
    return tools ? static_cast<CMats*>(tools->GetTool(QD_TOOL_MATS).GetData()) : nullptr;
}

} // namespace

CSBanDlg::CSBanDlg(CSBansLib* lib)
    : CTwoLevelEditor(lib, {[](CSBansLib& s) { return s.GetCurSBans(); }, [](CSBans& l) { return l.GetSBanNum(); },
                            [](CSBans& l, int64_t id) { l.SetCurSBan(id); }, "请选择要编辑的零件钢板库！",
                            "请选择要编辑的零件钢板！", "请选择要用的零件板！"})
{
    SLibGrid libs;
    libs.id = IDC_LIBS;
    libs.hiddenInModes = {5};
    libs.columns = {
        RowNoColumn("索引", 45),
        TextColumn<CSBans>("名称", 150, [](const CSBans& l) { return l.GetName(); }),
    };
    ListLibraries(libs);
    libs.onSelect = [this](int64_t id) {
        m_pLib->SetCurSBans(id);
        Rebuild(1);
        SelectRow(1, 1);
        ShowInfo(1);
    };
    libs.onDoubleClick = [this] { EditLib(); };
    libs.menuId = IDC_LIB_MENU;
    libs.menuCaption = "钢板库操作";
    libs.cancelId = 33042;
    libs.menu = {
        {ID_ADD_LIB, "添加钢板库...", [this] { AddLib(); }},
        {ID_EDIT_LIB, "修改钢板库...", [this] { EditLib(); }},
        {ID_DELETE_LIB, "删除钢板库",
         [this] {
             SDeleteSpec spec;
             spec.question = "您确定要删除该零件钢板库吗？";
             spec.firstIsDefault = "不能删除缺省零件钢板库！";
             spec.remove = [this](int64_t id) { m_pLib->RemoveSBans(id); };
             spec.after = EAfterDelete::SamePosition;
             RunDelete(0, spec);
         }},
        {},
        DefaultLibraryCommand(ID_DEFAULT_LIB, "设置默认库"),
    };

    SLibGrid plates;
    plates.id = IDC_PLATES;
    plates.columns = {
        RowNoColumn("索引", 45),
        TextColumn<CSBan>("描述", 150, [](const CSBan& p) { return p.GetDefaultName(); }),
        NumColumn<CSBan>("厚度(mm)", 120, [](const CSBan& p) { return p.GetT().toD(); }),
        TextColumn<CSBan>("材料", 120,
                          [](const CSBan& p) {
                              auto m = p.GetMat();
                              return m ? m->GetName() : CString();
                          }),
    };
    ListCurrentLibrary<CSBans, CSBan>(
        plates, [this] { return CurLib(); }, [](CSBans& l) { return EntriesBetween(l.GetBeginSBan(), l.GetEndSBan()); },
        [](CSBans& l) { return l.GetCurSBan(); }, IDC_PANE);
    plates.onDoubleClick = [this] { EditEntry(); };
    plates.menuId = IDC_PLATE_MENU;
    plates.menuCaption = "钢板操作";
    plates.cancelId = 33047;
    plates.menu = {
        {ID_ADD, "添加新钢板...", [this] { AddEntries(); }},
        {ID_EDIT, "修改当前钢板...", [this] { EditEntry(); }},
        {ID_DELETE, "删除所选钢板",
         [this] {
             SDeleteSpec spec;
             spec.question = "您确定要删除这些钢板吗？";
             spec.remove = [this](int64_t id) { CurLib()->RemoveSBan(id); };
             spec.after = EAfterDelete::SamePosition;
             RunDelete(1, spec);
         }},
        {ID_DEFAULT, "设置为默认钢板",
         [this] {
             RunSetDefault(1, "请选择要设置默认的零件钢板！", [this](int64_t id) { CurLib()->SetDefaultId(id); });
         }},
        {},
        {ID_RESET, "生成缺省钢板",
         [this] {
             if (CSBans* cur = CurLib())
                 RunReset(1, "本操作将重置该零件钢板库，您确定吗？", [cur] { cur->GenDefaultSBans(false, 0); });
         }},
    };
    Define({libs, plates}, UseCancelButtons(this, [this] { Use(); }));
}

void CSBanDlg::Use()
{
    if (GetMode() == 2) {
        QWidget* pick = parentWidget() ? parentWidget()->parentWidget() : nullptr;
        const intptr_t answer = SendWndMessage(pick, WM_ADDTOLIB, reinterpret_cast<uintptr_t>(m_pLib), 0);
        QdMessageBox(answer == -1 ? "添加失败！" : "添加成功！", MB_OK);
        return;
    }
    if (GetMode() == 4) {
        if (FirstSelectedRow(0) < 1) {
            QdMessageBox("请选择要用的零件板库！", MB_OK);
            return;
        }
        m_pLib->SetCurSBans(FirstSelectedId(0));
        EndPick(IDOK);
        return;
    }
    PickEntry();
}

CDlgSBan::CDlgSBan(CSBans* lib, int32_t mode)
    : CEntryDialog(mode, "钢板属性", {},
                   {ListAt(IDC_MAT, "钢板材料型号", "", 0), EditAt(IDC_T, "钢板厚度(mm)", 1),
                    SCtrlDef(IDC_HINT, ECtrl::Label,
                             "提示：请键入逗号分隔的厚度和/或按@模数递增的厚度范围      （例如：12，16，20-28@2）", "",
                             {}, {}, SPlace(2, 0, 1, 3)),
                    ButtonAt(IDOK, "确定", 3, 1), ButtonAt(IDCANCEL, "取消", 3, 2)},
                   nullptr, IDOK, IDCANCEL),
      m_pPlates(lib)
{
    auto cur = lib->GetCurSBan();
    if (!IsAdd() && cur)
        m_Plate = *cur;
    else if (cur)
        m_Plate.SetMat(cur->GetMat());
}

bool CDlgSBan::OnInitDialog()
{
    CEntryDialog::OnInitDialog();
    SetCaption(IDOK, "确定");
    SetCaption(IDCANCEL, "取消");
    SetText(IDC_T, CString::Formatted("%g", m_Plate.GetT().toD()));
    auto* list = dynamic_cast<QComboBox*>(GetDlgItem(IDC_MAT));
    CMats* mats = ProjectMats();
    if (list && mats) {
        list->clear();
        auto own = m_Plate.GetMat();
        for (auto it = mats->GetBeginMatSteel(); it != mats->GetEndMatSteel(); ++it) {
            list->addItem(ToQString((*it)->GetName()), QVariant::fromValue<qlonglong>((*it)->GetID()));
            if (own && own->GetName() == (*it)->GetName())
                list->setCurrentIndex(list->count() - 1);
        }
    }
    if (!IsAdd())
        SetText(IDC_HINT, "提示：编辑钢板属性时，请输入单一厚度");
    return true;
}

void CDlgSBan::OnChoiceChanged(int32_t id)
{
    auto* list = dynamic_cast<QComboBox*>(GetDlgItem(IDC_MAT));
    CMats* mats = ProjectMats();
    if (id == IDC_MAT && list && mats && list->currentIndex() >= 0)
        m_Plate.SetMat(mats->GetMat(list->currentData().toLongLong()));
}

void CDlgSBan::Apply()
{
    ApplyValueList<CSBan>(
        IDC_T, 2.0, "输入的钢板厚度不对，请修改！",
        [this](const CReal& t) {
            CSBan plate(m_Plate);
            plate.SetT(t);
            return plate;
        },
        {{"厚度t", IDC_T}}, "厚度为", "的" + m_Plate.GetMatDesc() + "钢板将加入零件钢板库，你确认吗？", *m_pPlates,
        [this](const CSBan& p) { m_pPlates->AddSBan(p); }, m_pPlates->GetCurSBan(),
        "零件钢板库已经存在相同材料厚度的钢板，请修改！");
}

CDlgSBanLib::CDlgSBanLib(CSBansLib* set, int32_t mode)
    : CEntryDialog(
          mode, mode == MODE_ADD ? "添加零件钢板库" : "编辑零件钢板库",
          {TextField([this] { return m_strName; }, [this](const CString& s) { m_strName = s; },
                     EditAt(IDC_NAME, "库名称:", 1))},
          {ListAt(IDC_TEMPLATE, "库模板:", "", 0), ButtonAt(IDC_OK, "确定", 2, 1), ButtonAt(IDCANCEL, "取消", 2, 2)},
          nullptr, IDC_OK, IDCANCEL),
      m_pSet(set)
{
    auto cur = set->GetCurSBans();
    m_strName = IsAdd() || !cur ? CString::Formatted("零件钢板库_%u", set->GetSBansNum()) : cur->GetName();
}

bool CDlgSBanLib::OnInitDialog()
{
    CEntryDialog::OnInitDialog();
    SetCaption(IDCANCEL, "取消");
    auto cur = m_pSet->GetCurSBans();
    FillTemplates(IDC_TEMPLATE, TemplateEntries(*m_pSet, [](const CSBans& l) { return l.GetName(); }),
                  cur ? cur->GetID() : -1);
    FocusField(IDC_NAME);
    return true;
}

void CDlgSBanLib::OnChoiceChanged(int32_t id)
{
    if (id != IDC_TEMPLATE)
        return;
    SetText(IDC_NAME, CString::Formatted("零件钢板库_%u", m_pSet->GetSBansNum()));
    FocusField(IDC_NAME);
}

void CDlgSBanLib::Apply()
{
    auto cur = m_pSet->GetCurSBans();
    if (NameTaken(*m_pSet, m_strName, cur ? cur->GetID() : 0, "库名与其他零件钢板库相同，请用新库名！", IDC_NAME))
        return;
    if (IsAdd()) {
        const int64_t templ = ChosenTemplate(IDC_TEMPLATE);
        auto from = templ ? m_pSet->GetSBans(templ) : CPtr<CSBans>();
        CSBans lib = from ? *from : CSBans();
        lib.SetName(m_strName);
        lib.SetID(0);
        m_pSet->SetCurSBans(m_pSet->AddSBans(lib)->GetID());
    } else if (cur) {
        cur->SetName(m_strName);
    }
    EndDialog(IDOK);
}
