// The stud editor: its grids and the library and stud dialogs.
#include "StudEditor.h"

#include <QComboBox>

#include "GridCtrl.h"
#include "MessageSink.h"
#include "Output.h"
#include "RangeList.h"

namespace {

const char* const kBadSpacing = "输入的栓钉间距不对，请修改！";

} // namespace

CPinNailDlg::CPinNailDlg(CPinNailLib* lib)
    : CTwoLevelEditor(lib, {[](CPinNailLib& s) { return s.GetCurPinNails(); },
                            [](CPinNails& l) { return l.GetPinNailNum(); },
                            [](CPinNails& l, int64_t id) { l.SetCurPinNail(id); }, "请选择要编辑的栓钉库！",
                            "请选择要编辑的材料！", "请选择要用的栓钉！"})
{
    SLibGrid libs;
    libs.id = IDC_LIBS;
    libs.hiddenInModes = {5};
    libs.columns = {
        RowNoColumn("索引", 45),
        TextColumn<CPinNails>("名称", 120, [](const CPinNails& l) { return l.GetName(); }),
        TextColumn<CPinNails>("生产标准", 80, [](const CPinNails& l) { return l.GetStrStandard(); }),
    };
    ListLibraries(libs);
    libs.onSelect = [this](int64_t id) {
        m_pLib->SetCurPinNails(id);
        Rebuild(1);
        CPinNails* cur = CurLib();
        int64_t stud = 0;
        if (cur)
            stud = cur->GetCurPinNail() ? cur->GetCurPinNail()->GetID() : cur->GetDefaultId();
        SelectRowByData(1, stud);
        ShowInfo(1);
    };
    libs.onDoubleClick = [this] { EditLib(); };
    libs.menuId = IDC_LIB_MENU;
    libs.menuCaption = "栓钉库操作";
    libs.cancelId = 32951;
    libs.menu = {
        {ID_ADD_LIB, "添加栓钉库...", [this] { AddLib(); }},
        {ID_EDIT_LIB, "修改栓钉库...", [this] { EditLib(); }},
        {ID_DELETE_LIB, "删除栓钉库",
         [this] {
             SDeleteSpec spec;
             spec.question = "您确定要删除该栓钉库吗？";
             spec.refuse = [](int64_t id) {
                 if (id > 2)
                     return false;
                 QdMessageBox("不能删除基本栓钉库！", MB_OK);
                 return true;
             };
             spec.remove = [this](int64_t id) {
                 m_pLib->RemovePinNails(id);
                 if (m_pLib->GetDefaultId() == id)
                     m_pLib->SetDefaultId(1);
             };
             // The default library may go: the first basic one takes its place.
             spec.keep = [](int64_t) { return false; };
             spec.after = EAfterDelete::SamePosition;
             RunDelete(0, spec);
         }},
        {},
        DefaultLibraryCommand(ID_DEFAULT_LIB, "设置默认库"),
    };

    SLibGrid studs;
    studs.id = IDC_STUDS;
    studs.columns = {
        RowNoColumn("索引", 45),
        TextColumn<CPinNail>("描述", 120, [](const CPinNail& n) { return n.GetName(); }),
        {"直径(mm)", 60,
         [](const CObj& e, int32_t) { return CString::Formatted("%d", static_cast<const CPinNail&>(e).GetD()); }},
        NumColumn<CPinNail>("高度(mm)", 60, [](const CPinNail& n) { return n.GetH().toD(); }),
        NumColumn<CPinNail>("间距(mm)", 60, [](const CPinNail& n) { return n.GetS().toD(); }),
    };
    ListCurrentLibrary<CPinNails, CPinNail>(
        studs, [this] { return CurLib(); },
        [](CPinNails& l) { return EntriesBetween(l.GetBeginPinNail(), l.GetEndPinNail()); },
        [](CPinNails& l) { return l.GetCurPinNail(); }, IDC_PANE);
    // The library, then every selected stud under its heading, which names
    // the stud by its identifier.
    studs.selectionReport = [this](const std::vector<std::pair<int32_t, CObj*>>& rows, COutput& out) {
        if (CPinNails* cur = CurLib())
            cur->Output(out);
        for (const auto& [row, stud] : rows) {
            out << endl << "栓钉库第" << static_cast<int>(stud->GetID()) << "个栓钉具体信息:" << endl;
            static_cast<CPinNail*>(stud)->Output(out);
        }
    };
    studs.onDoubleClick = [this] { EditEntry(); };
    studs.menuId = IDC_STUD_MENU;
    studs.menuCaption = "栓钉操作";
    studs.cancelId = 32955;
    studs.menu = {
        {ID_ADD, "添加新栓钉...", [this] { AddEntries(); }},
        {ID_EDIT, "修改当前栓钉...", [this] { EditEntry(); }},
        {ID_DELETE, "删除所选栓钉",
         [this] {
             SDeleteSpec spec;
             spec.none = "请选择要删除的栓钉！";
             spec.question = "您确定要这些栓钉吗？";
             spec.remove = [this](int64_t id) { CurLib()->RemovePinNail(id); };
             spec.after = EAfterDelete::SamePosition;
             RunDelete(1, spec);
         }},
        {ID_DEFAULT, "设置为默认栓钉",
         [this] { RunSetDefault(1, "请选择要设置默认的材料！", [this](int64_t id) { CurLib()->SetDefaultId(id); }); }},
        {},
        {ID_RESET, "生成缺省栓钉",
         [this] {
             CPinNails* cur = CurLib();
             if (cur)
                 RunReset(1, "本操作将生成缺省栓钉，您确定吗？",
                          [cur] { cur->GenDefaultPinNails(cur->GetID() == 2 ? 2 : 1); });
         }},
    };
    Define({libs, studs}, UseCancelButtons(this, [this] {
               if (GetMode() == 3)
                   PickEntry();
               else
                   EndPick(IDOK);
           }));
}

CDlgPinNail::CDlgPinNail(CPinNails* lib, int32_t mode)
    : CEntryDialog(mode, "栓钉编辑对话框",
                   {RealField([this] { return m_Nail.GetH().toD(); }, [this](double v) { m_dH = v; },
                              EditAt(IDC_H, "高度H(mm)：", 1))},
                   {ListAt(IDC_D, "直径D(mm)：", " 10; 13; 16; 19; 22; 25", 0), EditAt(IDC_S, "间距S(mm)：", 2),
                    SCtrlDef(IDC_HINT, ECtrl::Label,
                             "提示：请键入逗号分隔的间距和/或按@模数递增的间距范围      （例如：100，200-400@50）", "",
                             {}, {}, SPlace(3, 0, 1, 3)),
                    ButtonAt(IDOK, "确定", 4, 1), ButtonAt(IDCANCEL, "取消", 4, 2)},
                   nullptr, IDOK, IDCANCEL),
      m_pNails(lib)
{
    // A stud of height 0 or less has no capacity.
    SetRules({{IDC_H, ERefuse::AtMost, 0.0, kInvalidInputText}});
    if (!IsAdd() && lib->GetCurPinNail())
        m_Nail = *lib->GetCurPinNail();
}

bool CDlgPinNail::OnInitDialog()
{
    CEntryDialog::OnInitDialog();
    SetText(IDC_S, CString::Formatted("%g", m_Nail.GetS().toD()));
    if (auto* d = dynamic_cast<QComboBox*>(GetDlgItem(IDC_D))) {
        const int index = (m_Nail.GetD() - 10) / 3;
        d->setCurrentIndex(index >= 0 && index <= 5 ? index : -1);
    }
    if (!IsAdd())
        SetText(IDC_HINT, "提示：编辑栓钉属性时，请输入单一间距");
    // Buttons 1 and 2 keep their captions in add mode.
    SetCaption(IDOK, "确定");
    SetCaption(IDCANCEL, "取消");
    return true;
}

void CDlgPinNail::OnChoiceChanged(int32_t id)
{
    auto* d = dynamic_cast<QComboBox*>(GetDlgItem(IDC_D));
    if (id != IDC_D || !d || d->currentIndex() < 0)
        return;
    m_Nail.SetD(10 + 3 * d->currentIndex());
    SetText(IDC_H, CString::Formatted("%g", CPinNail::GetDefaultH(m_Nail.GetD()).toD()));
}

void CDlgPinNail::Apply()
{
    // Every stud to be stored, against the range its load holds it to.
    ApplyValueList<CPinNail>(
        IDC_S, 50.0, kBadSpacing,
        [this](const CReal& s) {
            CPinNail stud(m_Nail);
            stud.SetH(m_dH);
            stud.SetS(s);
            return stud;
        },
        {{"直径d", IDC_D}, {"高度H", IDC_H}, {"间距S", IDC_S}}, CString::Formatted("P%d*%g@", m_Nail.GetD(), m_dH),
        "的栓钉将加入栓钉库，你确认吗？", *m_pNails, [this](const CPinNail& n) { m_pNails->AddPinNail(n); },
        m_pNails->GetCurPinNail(), "栓钉库已经存在相同属性的栓钉，请修改！");
}

CDlgPinNailLib::CDlgPinNailLib(CPinNailLib* set, int32_t mode)
    : CEntryDialog(
          mode, mode == MODE_ADD ? "添加栓钉库" : "编辑栓钉库",
          // The standard's choice and what it gives under their group.
          WithGroupTitles(
              std::vector<SField>{TextField([this] { return m_strName; }, [this](const CString& s) { m_strName = s; },
                                            EditAt(IDC_NAME, "库名称:", 0)),
                                  TextField([this] { return m_strStd; }, [this](const CString& s) { m_strStd = s; },
                                            EditAt(IDC_STDTEXT, "描述:", 3)),
                                  RealField([this] { return m_dF; }, [this](double v) { m_dF = v; },
                                            EditAt(IDC_F, "设计强度f(MPa):", 4)),
                                  RealField([this] { return m_dGama; }, [this](double v) { m_dGama = v; },
                                            EditAt(IDC_GAMA, "抗拉强度/屈服强度γ:", 5))},
              {GroupTitle(0, "标准属性", 2, 0, 3)}),
          WithGroupTitles({ListAt(IDC_TEMPLATE, "模板:", "", 1),
                           ListAt(IDC_STANDARD, "栓钉生产标准:", "中国标准;其它标准", 2),
                           ButtonAt(IDC_OK, "确定", 6, 1), ButtonAt(IDCANCEL, "取消", 6, 2)},
                          {GroupTitle(0, "标准属性", 2, 0, 3)}),
          nullptr, IDC_OK, IDCANCEL),
      m_pSet(set)
{
    // A library of zero strength gives studs without capacity.
    SetRules({{IDC_F, ERefuse::AtMost, 0.0, kInvalidInputText}, {IDC_GAMA, ERefuse::AtMost, 0.0, kInvalidInputText}});
    if (auto cur = set->GetCurPinNails()) {
        m_strName = IsAdd() ? CString::Formatted("栓钉库_%u", set->GetPinNailsNum()) : cur->GetName();
        m_strStd = cur->GetStrStandard();
        m_dF = cur->GetF().toD();
        m_dGama = cur->GetGama().toD();
    }
}

void CDlgPinNailLib::EnableStandard(bool other)
{
    for (int32_t id : {IDC_F, IDC_GAMA, IDC_STDTEXT})
        if (QWidget* w = GetDlgItem(id))
            w->setEnabled(other);
}

bool CDlgPinNailLib::OnInitDialog()
{
    CEntryDialog::OnInitDialog();
    auto cur = m_pSet->GetCurPinNails();
    FillTemplates(IDC_TEMPLATE, TemplateEntries(*m_pSet, [](const CPinNails& l) { return l.GetName(); }),
                  cur ? cur->GetID() : -1);
    if (auto* s = dynamic_cast<QComboBox*>(GetDlgItem(IDC_STANDARD)))
        s->setCurrentIndex(cur ? cur->GetStandard() : 0);
    EnableStandard(cur && cur->GetStandard() != 0);
    FocusField(IDC_NAME);
    return true;
}

void CDlgPinNailLib::OnChoiceChanged(int32_t id)
{
    auto* s = dynamic_cast<QComboBox*>(GetDlgItem(IDC_STANDARD));
    if (id != IDC_STANDARD || !s)
        return;
    const CPinNails fresh(0);
    SetText(IDC_F, CString::Formatted("%g", fresh.GetF().toD()));
    SetText(IDC_GAMA, CString::Formatted("%g", fresh.GetGama().toD()));
    SetText(IDC_STDTEXT, fresh.GetDefStandard());
    EnableStandard(s->currentIndex() == 1);
    if (s->currentIndex() == 1)
        FocusField(IDC_STDTEXT);
}

void CDlgPinNailLib::Apply()
{
    auto cur = m_pSet->GetCurPinNails();
    if (NameTaken(*m_pSet, m_strName, cur ? cur->GetID() : 0, "库名与其他栓钉库相同，请用新库名！", IDC_NAME))
        return;
    auto* s = dynamic_cast<QComboBox*>(GetDlgItem(IDC_STANDARD));
    const int standard = s ? std::max(0, s->currentIndex()) : 0;
    const auto fill = [&](CPinNails& l) {
        l.SetName(m_strName);
        l.SetF(m_dF);
        l.SetGama(m_dGama);
        l.SetStandard(standard);
        l.SetStrStandard(m_strStd);
    };
    CPinNails probe(0);
    fill(probe);
    if (!InRange(probe.Range(), {{"材料设计强度f", IDC_F}, {"材料强屈比γ", IDC_GAMA}}))
        return;
    if (IsAdd()) {
        const int64_t templ = ChosenTemplate(IDC_TEMPLATE);
        auto from = templ ? m_pSet->GetPinNails(templ) : CPtr<CPinNails>();
        CPinNails lib = from ? *from : CPinNails(0);
        fill(lib);
        lib.SetID(0);
        m_pSet->SetCurPinNails(m_pSet->AddPinNails(lib)->GetID());
    } else if (cur) {
        fill(*cur);
    }
    EndDialog(IDOK);
}
