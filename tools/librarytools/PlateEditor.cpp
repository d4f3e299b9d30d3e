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

CSBanDlg::CSBanDlg(CSBansLib* lib) : m_pLib(lib)
{
    SLibGrid libs;
    libs.id = IDC_LIBS;
    libs.hiddenInModes = {5};
    libs.columns = {
        RowNoColumn("索引", 45),
        TextColumn<CSBans>("名称", 150, [](const CSBans& l) { return l.GetName(); }),
    };
    libs.entries = [this] { return EntriesOf(m_pLib->GetLibList()); };
    libs.defaultId = [this] { return m_pLib->GetDefaultId(); };
    libs.currentId = [this] { return CurLib() ? CurLib()->GetID() : int64_t(0); };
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
        {ID_DEFAULT_LIB, "设置默认库",
         [this] {
             if (CurLib())
                 m_pLib->SetDefaultId(CurLib()->GetID());
             Rebuild(0);
         }},
    };

    SLibGrid plates;
    plates.id = IDC_PLATES;
    plates.columns = {
        RowNoColumn("索引", 45),
        TextColumn<CSBan>("描述", 150, [](const CSBan& p) { return p.GetDefaultName(); }),
        NumColumn<CSBan>("厚度(mm)", 120, [](const CSBan& p) { return p.GetT().toD(); }),
        TextColumn<CSBan>("材料", 120, [](const CSBan& p) {
            auto m = p.GetMat();
            return m ? m->GetName() : CString();
        }),
    };
    plates.entries = [this] {
        std::vector<CObj*> v;
        if (CSBans* cur = CurLib())
            for (auto it = cur->GetBeginSBan(); it != cur->GetEndSBan(); ++it)
                v.push_back(it->get());
        return v;
    };
    plates.defaultId = [this] { return CurLib() ? CurLib()->GetDefaultId() : int64_t(0); };
    plates.currentId = [this] {
        CSBans* cur = CurLib();
        return cur && cur->GetCurSBan() ? cur->GetCurSBan()->GetID() : int64_t(0);
    };
    plates.paneId = IDC_PANE;
    plates.report = [this](CObj& e, COutput& out) {
        if (CSBans* cur = CurLib())
            cur->Output(out);
        static_cast<CSBan&>(e).Output(out);
    };
    plates.multiSelect = true;
    plates.onDoubleClick = [this] { EditPlate(); };
    plates.menuId = IDC_PLATE_MENU;
    plates.menuCaption = "钢板操作";
    plates.cancelId = 33047;
    plates.menu = {
        {ID_ADD, "添加新钢板...", [this] { AddPlates(); }},
        {ID_EDIT, "修改当前钢板...", [this] { EditPlate(); }},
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
        const intptr_t answer =
            SendWndMessage(pick, WM_ADDTOLIB, reinterpret_cast<uintptr_t>(m_pLib), 0);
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
    if (FirstSelectedRow(1) < 1 || !CurLib()) {
        QdMessageBox("请选择要用的零件板！", MB_OK);
        return;
    }
    CurLib()->SetCurSBan(FirstSelectedId(1));
    EndPick(IDOK);
}

void CSBanDlg::AddLib()
{
    CDlgSBanLib dlg(m_pLib, CEntryDialog::MODE_ADD);
    if (dlg.DoModal() == IDOK)
        ShowAddedLibrary();
}

void CSBanDlg::EditLib()
{
    if (FirstSelectedRow(0) < 1 || !CurLib()) {
        QdMessageBox("请选择要编辑的零件钢板库！", MB_OK);
        return;
    }
    CDlgSBanLib dlg(m_pLib, CEntryDialog::MODE_EDIT);
    if (dlg.DoModal() == IDOK) {
        Rebuild(0);
        ShowInfo(1);
    }
}

void CSBanDlg::AddPlates()
{
    CSBans* cur = CurLib();
    if (!cur)
        return;
    const unsigned before = cur->GetSBanNum();
    CDlgSBan dlg(cur, CEntryDialog::MODE_ADD);
    dlg.DoModal();
    ShowAddedEntries(before, cur->GetSBanNum(), [cur](int64_t id) { cur->SetCurSBan(id); });
}

void CSBanDlg::EditPlate()
{
    CSBans* cur = CurLib();
    if (FirstSelectedRow(1) < 1 || !cur) {
        QdMessageBox("请选择要编辑的零件钢板！", MB_OK);
        return;
    }
    cur->SetCurSBan(FirstSelectedId(1));
    CDlgSBan dlg(cur, CEntryDialog::MODE_EDIT);
    dlg.DoModal();
    Rebuild(1);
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
    std::vector<CReal> values;
    if (!ParseRangeList(GetText(IDC_T), values, 2.0) || values.empty()) {
        QdMessageBox("输入的钢板厚度不对，请修改！", MB_OK);
        FocusField(IDC_T);
        return;
    }
    for (const CReal& t : values) {
        CSBan plate(m_Plate);
        plate.SetT(t);
        if (!InRange(plate.Range(), {{"厚度t", IDC_T}}))
            return;
    }
    if (IsAdd()) {
        CString question = "厚度为";
        for (const CReal& t : values)
            question += CString::Formatted("%gmm,", t.toD());
        question = question.Left(question.GetLength() - 1) + "的" + m_Plate.GetMatDesc() +
                   "钢板将加入零件钢板库，你确认吗？";
        if (QdMessageBox(question, MB_YESNO) != IDYES) {
            FocusField(IDC_T);
            return;
        }
        CSBan plate(m_Plate);
        for (const CReal& t : values) {
            plate.SetT(t);
            plate.SetID(0);
            CPtr<CSBan> probe(new CSBan(plate));
            if (!m_pPlates->IsAlreadyExist(probe))
                m_pPlates->AddSBan(plate);
        }
        EndDialog(IDOK);
        return;
    }
    CSBan plate(m_Plate);
    plate.SetT(values.front());
    CPtr<CSBan> probe(new CSBan(plate));
    if (m_pPlates->IsAlreadyExist(probe)) {
        QdMessageBox("零件钢板库已经存在相同材料厚度的钢板，请修改！", MB_OK);
        FocusField(IDC_T);
        return;
    }
    if (auto cur = m_pPlates->GetCurSBan())
        *cur = plate;
    EndDialog(IDOK);
}

CDlgSBanLib::CDlgSBanLib(CSBansLib* set, int32_t mode)
    : CEntryDialog(mode, mode == MODE_ADD ? "添加零件钢板库" : "编辑零件钢板库",
                   {TextField(EditAt(IDC_NAME, "库名称:", 1), [this] { return m_strName; },
                              [this](const CString& s) { m_strName = s; })},
                   {ListAt(IDC_TEMPLATE, "库模板:", "", 0), ButtonAt(IDC_OK, "确定", 2, 1),
                    ButtonAt(IDCANCEL, "取消", 2, 2)},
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
    if (auto* t = dynamic_cast<QComboBox*>(GetDlgItem(IDC_TEMPLATE))) {
        t->clear();
        for (auto& l : m_pSet->GetLibList()) {
            t->addItem(ToQString(l->GetName()), QVariant::fromValue<qlonglong>(l->GetID()));
            if (cur && l->GetID() == cur->GetID())
                t->setCurrentIndex(t->count() - 1);
        }
        t->setVisible(IsAdd());
    }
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
    const int32_t skip = IsAdd() || !cur ? 0 : static_cast<int32_t>(cur->GetID());
    if (m_pSet->GetLibByName(m_strName, skip)) {
        QdMessageBox("库名与其他零件钢板库相同，请用新库名！", MB_OK);
        FocusField(IDC_NAME);
        return;
    }
    if (IsAdd()) {
        auto* t = dynamic_cast<QComboBox*>(GetDlgItem(IDC_TEMPLATE));
        const int64_t templ = t && t->currentIndex() >= 0 ? t->currentData().toLongLong() : 0;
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
