// The anchor rod editor: the bolt editor's grids over the rod libraries, the
// rod's end type and nuts, and the name proposed for a new library.
#include "AnchorRodEditor.h"

#include <QComboBox>

#include "BoltEditor.h"
#include "GridCtrl.h"
#include "LibPictures.h"
#include "MessageSink.h"

CAnchorRodDlg::CAnchorRodDlg(CAnchorRodLibs* lib)
    : CBoltFamilyDlg(
          lib,
          {false, 2, EAfterDelete::SamePosition, 0, "请选择要删除的锚栓库！", "不能删除基本锚栓库！",
           "您确定要删除这些锚栓库吗？", "请选择要用的锚栓！"},
          [](CAnchorRodLibs& s) { return s.GetCurAnchorRods(); },
          [](CAnchorRodLibs& s, int64_t id) { s.SetCurAnchorRods(id); },
          [](CAnchorRodLibs& s, int64_t id) { s.RemoveAnchorRods(id); })
{
    SLibGrid libs;
    libs.id = IDC_LIBS;
    libs.columns = {
        RowNoColumn("序号", 55),
        TextColumn<CAnchorRods>("锚栓库描述", 150, [](const CAnchorRods& l) { return l.GetLibName(); }),
        TextColumn<CAnchorRods>("端部类型", 80, [](const CAnchorRods& l) { return l.GetEndStrType(); }),
        {"螺母个数", 80,
         [](const CObj& e, int32_t) {
             return CString::Formatted("%d", static_cast<const CAnchorRods&>(e).GetBoltType());
         }},
    };
    ListLibraries(libs);
    libs.onDoubleClick = [this] { RunLibDialog(CEntryDialog::MODE_EDIT); };
    libs.menuId = IDC_LIB_MENU;
    libs.menuCaption = "锚栓库操作";
    libs.cancelId = 33016;
    libs.menu = {
        {ID_ADD_LIB, "添加锚栓库...", [this] { RunLibDialog(CEntryDialog::MODE_ADD); }},
        {ID_EDIT_LIB, "编辑当前锚栓库...", [this] { RunLibDialog(CEntryDialog::MODE_EDIT); }},
        {ID_DELETE_LIB, "删除所选锚栓库", [this] { DeleteLib(); }},
        {},
        {ID_DEFAULT_LIB, "设置默认锚栓库...", [this] { SetDefaultLibrary(); }},
    };

    SLibGrid rods;
    rods.id = IDC_RODS;
    rods.columns = {
        RowNoColumn("序号", 44),
        TextColumn<CDBolt>("锚栓描述", 120, [](const CDBolt& b) { return b.GetDefaultDesc(false); }),
        TextColumn<CDBolt>("材料等级", 64, [](const CDBolt& b) { return b.GetMatStrGrade(false); }),
        {"d(mm)", 48,
         [](const CObj& e, int32_t) { return CString::Formatted("%d", static_cast<const CDBolt&>(e).Getd()); }},
        NumColumn<CDBolt>("do(mm)", 48, [](const CDBolt& b) { return b.Getdo().toD(); }),
    };
    ListBolts(rods, IDC_PANE);
    rods.menuId = IDC_ROD_MENU;
    rods.menuCaption = "锚栓操作";
    rods.cancelId = 33017;
    rods.menu = {
        {ID_ADD, "添加新锚栓...",
         [this] {
             CDlgBolt dlg(0, CEntryDialog::MODE_ADD, this);
             dlg.DoModal();
         }},
        {ID_EDIT, "编辑当前锚栓...", [this] { EditBolt(); }},
        {ID_DELETE, "删除所选锚栓",
         [this] {
             SDeleteSpec spec;
             spec.question = "您确定要删除这些锚栓吗？";
             spec.remove = [this](int64_t id) { CurLib()->RemoveDBolt(id); };
             RunDelete(1, spec);
         }},
        {ID_DEFAULT, "设置为默认锚栓",
         [this] { RunSetDefault(1, "请选择要设置默认的螺栓！", [this](int64_t id) { CurLib()->SetDefaultId(id); }); }},
        {},
        {ID_RESET, "生成缺省锚栓...",
         [this] {
             if (CAnchorRods* cur = CurLib())
                 RunReset(1, "本操作将重置该锚栓库，您确定吗？", [cur] { cur->GenDBolts(); });
         }},
    };
    Define({libs, rods}, PickButtons());
}

void CAnchorRodDlg::RunLibDialog(int32_t mode)
{
    if (!CurLib() && mode == CEntryDialog::MODE_EDIT)
        return;
    CDlgAnchorRodLib dlg(m_pLib, mode);
    if (dlg.DoModal() != IDOK)
        return;
    Rebuild(0);
    if (mode == CEntryDialog::MODE_ADD)
        SelectRow(0, Grid(0)->GetRowCount() - 1);
    Rebuild(1);
    SelectRow(1, 1);
    ShowInfo(1);
}

namespace {

const char* const kEndTypes = "不作处理;端部弯钩;焊接钢板;螺母板件;端部锚板";

} // namespace

CDlgAnchorRodLib::CDlgAnchorRodLib(CAnchorRodLibs* set, int32_t mode)
    : CEntryDialog(mode, mode == MODE_ADD ? "锚栓库添加" : "编辑锚栓库",
                   {TextField([this] { return m_strName; }, [this](const CString& s) { m_strName = s; },
                              EditAt(IDC_NAME, "库名称:", 0))},
                   {ListAt(IDC_NUTS, "螺母个数:", "一个螺母;两个螺母", 1), ListAt(IDC_END, "端部处理:", kEndTypes, 2),
                    ButtonAt(IDC_ENDPICK, "...", 2, 2), ListAt(IDC_TEMPLATE, "库模板:", "", 3),
                    ButtonAt(IDC_OK, "确定", 4, 1), ButtonAt(IDCANCEL, "取消", 4, 2)},
                   nullptr, IDC_OK, IDCANCEL),
      m_pSet(set), m_Lib(1, 2, true)
{
    auto cur = set->GetCurAnchorRods();
    if (IsAdd()) {
        if (cur) {
            m_Lib.SetEndType(cur->GetEndType());
            m_Lib.SetBoltType(cur->GetBoltType());
        }
        m_strName = ProposedName();
    } else if (cur) {
        m_Lib = *cur;
        m_strName = cur->GetLibName();
    }
}

CString CDlgAnchorRodLib::ProposedName() const
{
    int n = 1;
    for (auto& l : m_pSet->GetLibList())
        n += l->GetEndType() == m_Lib.GetEndType() && l->GetBoltType() == m_Lib.GetBoltType() ? 1 : 0;
    return m_Lib.GetDefaultName() + CString::Formatted("_%d", n);
}

bool CDlgAnchorRodLib::OnInitDialog()
{
    CEntryDialog::OnInitDialog();
    SetCaption(IDCANCEL, "取消");
    FillTemplates(IDC_TEMPLATE,
                  TemplateEntries(
                      *m_pSet, [](const CAnchorRods& l) { return "按" + l.GetLibName() + "生成"; }, "按默认库生成"),
                  0);
    if (auto* n = dynamic_cast<QComboBox*>(GetDlgItem(IDC_NUTS)))
        n->setCurrentIndex(m_Lib.GetBoltType() == 1 ? 0 : 1);
    if (auto* e = dynamic_cast<QComboBox*>(GetDlgItem(IDC_END)))
        e->setCurrentIndex(m_Lib.GetEndType());
    return true;
}

CPictureChoiceDlg::SChoices AnchorEndChoices()
{
    // A double click closes the dialog on the first three pictures.
    return {"螺栓编辑对话框",
            {"不作处理", "端部弯钩", "焊接钢板", "螺母板件", "端部锚板"},
            110,
            &libpic::AnchorEnd,
            {0, 1, 2}};
}

void CDlgAnchorRodLib::OnCommand(int32_t id)
{
    if (id != IDC_ENDPICK) {
        CEntryDialog::OnCommand(id);
        return;
    }
    CPictureChoiceDlg dlg(AnchorEndChoices());
    dlg.m_nChosen = m_Lib.GetEndType();
    if (dlg.DoModal() != IDOK)
        return;
    if (auto* e = dynamic_cast<QComboBox*>(GetDlgItem(IDC_END)))
        e->setCurrentIndex(dlg.m_nChosen);
    m_Lib.SetEndType(dlg.m_nChosen);
    if (IsAdd())
        SetText(IDC_NAME, ProposedName());
}

void CDlgAnchorRodLib::OnChoiceChanged(int32_t id)
{
    auto* list = dynamic_cast<QComboBox*>(GetDlgItem(id));
    if (!list || list->currentIndex() < 0)
        return;
    if (id == IDC_NUTS)
        m_Lib.SetBoltType(list->currentIndex() + 1);
    else if (id == IDC_END)
        m_Lib.SetEndType(list->currentIndex());
    else
        return;
    if (IsAdd())
        SetText(IDC_NAME, ProposedName());
}

void CDlgAnchorRodLib::Apply()
{
    auto cur = m_pSet->GetCurAnchorRods();
    if (NameTaken(*m_pSet, m_strName, cur ? cur->GetID() : 0, "库名与其它锚栓库相同，请用新的库名！", IDC_NAME))
        return;
    m_Lib.SetLibName(m_strName);
    if (!IsAdd()) {
        TakeKeepingId(cur, m_Lib);
        EndDialog(IDOK);
        return;
    }
    const int64_t templ = ChosenTemplate(IDC_TEMPLATE);
    auto from = templ > 0 ? m_pSet->GetAnchorRods(templ) : CPtr<CAnchorRods>();
    CAnchorRods lib(m_Lib.GetEndType(), m_Lib.GetBoltType(), false);
    lib.SetLibName(m_strName);
    if (from) {
        for (auto it = from->GetBeginDBolt(); it != from->GetEndDBolt(); ++it)
            lib.AddDBolt(**it);
        lib.SetDefaultId(from->GetDefaultId());
    } else {
        lib.GenDBolts();
    }
    m_pSet->SetCurAnchorRods(m_pSet->AddAnchorRods(lib)->GetID());
    EndDialog(IDOK);
}
