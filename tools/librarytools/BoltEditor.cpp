// The bolt editor: the library and bolt grids, the bolt dialog whose grades
// follow the bolt's family, and the library and faying-surface dialogs.
#include "BoltEditor.h"

#include <QComboBox>

#include <cmath>

#include "GridCtrl.h"
#include "MessageSink.h"
#include "WndData.h"

namespace {

// The two grades a bolt type offers, in list order.
std::vector<std::pair<int, const char*>> GradesOf(int type)
{
    switch (type) {
    case 0: return {{1, "Q235"}, {2, "Q345"}};
    case 1:
    case 2: return {{3, "5.6级"}, {4, "8.8级"}};
    case 3: return {{1, "4.6级"}, {2, "4.8级"}};
    case 4:
    case 5: return {{4, "8.8级"}, {5, "10.9级"}};
    default: return {};
    }
}

} // namespace

CBoltDlg::CBoltDlg(CDBoltLibs* lib)
    : CBoltFamilyDlg(
          lib,
          {true, 4, EAfterDelete::LastRow, 1, "请选择要删除的螺栓库！", "不能删除基本螺栓库！",
           "您确定要删除这些螺栓库吗？", "请选择要用的螺栓！"},
          [](CDBoltLibs& s) { return s.GetCurDBolts(); }, [](CDBoltLibs& s, int64_t id) { s.SetCurDBolts(id); },
          [](CDBoltLibs& s, int64_t id) { s.RemoveDBolts(id); })
{
    SLibGrid libs;
    libs.id = IDC_LIBS;
    libs.columns = {
        RowNoColumn("序号", 55),
        TextColumn<CDBolts>("螺栓库描述", 150, [](const CDBolts& l) { return l.GetBoltsName(); }),
        TextColumn<CDBolts>("螺栓类型", 120, [](const CDBolts& l) { return l.GetBoltStrType(); }),
        TextColumn<CDBolts>("表面处理", 80, [](const CDBolts& l) { return l.GetSimpleSurface(-1); }),
    };
    ListLibraries(libs);
    libs.onDoubleClick = [this] { EditLib(); };
    libs.menuId = IDC_LIB_MENU;
    libs.menuCaption = "螺栓库操作";
    libs.cancelId = 33014;
    libs.menu = {
        {ID_ADD_LIB, "添加新螺栓库...", [this] { AddLib(); }},
        {ID_EDIT_LIB, "编辑当前螺栓库...", [this] { EditLib(); }},
        {ID_DELETE_LIB, "删除所选螺栓库", [this] { DeleteLib(); }},
        {},
        {ID_DEFAULT_LIB, "设置默认螺栓库...", [this] { SetDefaultLibrary(); }},
    };

    SLibGrid bolts;
    bolts.id = IDC_BOLTS;
    bolts.makeColumns = [this] {
        std::vector<SLibColumn> cols = {
            RowNoColumn("序号", 44),
            TextColumn<CDBolt>("螺栓描述", 120, [](const CDBolt& b) { return b.GetDefaultDesc(true); }),
            TextColumn<CDBolt>("材料等级", 64, [](const CDBolt& b) { return b.GetMatStrGrade(true); }),
            {"d(mm)", 48,
             [](const CObj& e, int32_t) { return CString::Formatted("%d", static_cast<const CDBolt&>(e).Getd()); }},
            NumColumn<CDBolt>("do(mm)", 48, [](const CDBolt& b) { return b.Getdo().toD(); }),
        };
        if (CurLib() && !CurLib()->IsNormalBolt())
            cols.push_back(
                NumColumn<CDBolt>("预拉力P(kN)", 72, [](const CDBolt& b) { return b.GetP().toD() * 0.001; }));
        return cols;
    };
    ListBolts(bolts, IDC_PANE);
    bolts.menuId = IDC_BOLT_MENU;
    bolts.menuCaption = "螺栓操作";
    bolts.cancelId = 33015;
    bolts.menu = {
        {ID_ADD, "添加新螺栓...",
         [this] {
             if (!CurLib())
                 return;
             CDlgBolt dlg(CurLib()->GetBoltType(), CEntryDialog::MODE_ADD, this);
             dlg.DoModal();
         }},
        {ID_EDIT, "编辑当前螺栓...", [this] { EditBolt(); }},
        {ID_DELETE, "删除所选螺栓",
         [this] {
             SDeleteSpec spec;
             spec.none = "请选择要删除的螺栓！";
             spec.question = "您确定要删除这些螺栓吗？";
             spec.remove = [this](int64_t id) { CurLib()->RemoveDBolt(id); };
             spec.after = EAfterDelete::SamePosition;
             RunDelete(1, spec);
         }},
        {ID_DEFAULT, "设置为默认螺栓",
         [this] { RunSetDefault(1, "请选择要设置默认的螺栓！", [this](int64_t id) { CurLib()->SetDefaultId(id); }); }},
        {},
        {ID_RESET, "生成缺省螺栓...",
         [this] {
             if (CDBolts* cur = CurLib())
                 RunReset(1, "本操作将重置该螺栓库，您确定吗？", [cur] { cur->GenDBolts(); });
         }},
    };
    Define({libs, bolts}, PickButtons());
}

void CBoltDlg::AddLib()
{
    CDlgBoltLib dlg(m_pLib, CEntryDialog::MODE_ADD);
    if (dlg.DoModal() == IDOK)
        ShowAddedLibrary();
}

void CBoltDlg::EditLib()
{
    if (!CurLib())
        return;
    CDlgBoltLib dlg(m_pLib, CEntryDialog::MODE_EDIT);
    if (dlg.DoModal() == IDOK) {
        Rebuild(0);
        Rebuild(1);
        ShowInfo(1);
    }
}

CDlgBolt::CDlgBolt(int32_t type, int32_t mode, CWnd* parent)
    : CEntryDialog(
          mode, "螺栓属性",
          {RealField([this] { return m_Bolt.Getd(); }, [this](double v) { m_dD = v; }, EditAt(IDC_D, "d(mm)", 1)),
           RealField([this] { return m_Bolt.Getdo().toD(); }, [this](double v) { m_dDo = v; },
                     EditAt(IDC_DO, "do(mm)", 2)),
           RealField([this] { return m_Bolt.Getde().toD(); }, [this](double v) { m_dDe = v; },
                     EditAt(IDC_DE, "de(mm)", 3))},
          {ListAt(IDC_GRADE, "材料等级", "", 0), ButtonAt(IDC_OK, "确定", 4, 1), ButtonAt(IDC_CANCEL, "取消", 4, 2)},
          parent, IDC_OK, IDC_CANCEL),
      m_nType(type), m_Bolt(type)
{
    // A bolt of no diameter has no area; the diameter is kept as a whole
    // number of millimetres.
    SetRules({{IDC_D, ERefuse::AtMost, 0.0, "螺栓的直径必须大于零！"},
              {IDC_D, ERefuse::AtLeast, kMostD, "螺栓的直径太大了！"}});
}

bool CDlgBolt::Validate(const SFieldValues& values)
{
    // The hole takes the shank, and the threaded part is narrower than it:
    // an effective diameter of the shank's or more would overstate the
    // tension area.
    const auto value = [&](int32_t id) {
        const auto it = values.numbers.find(id);
        return it == values.numbers.end() ? 0.0 : it->second;
    };
    const double d = std::trunc(value(IDC_D));
    const char* why = nullptr;
    int32_t id = 0;
    if (!(value(IDC_DO) > d)) {
        why = "孔直径do必须大于直径d！";
        id = IDC_DO;
    } else if (!(value(IDC_DE) < d)) {
        why = "有效直径de必须小于直径d！";
        id = IDC_DE;
    }
    if (!why)
        return true;
    QdMessageBox(why, MB_OK);
    FocusField(id);
    return false;
}

bool CDlgBolt::OnInitDialog()
{
    CEntryDialog::OnInitDialog();
    if (auto* grades = dynamic_cast<QComboBox*>(GetDlgItem(IDC_GRADE))) {
        grades->clear();
        const auto list = GradesOf(m_nType);
        for (const auto& [code, text] : list)
            grades->addItem(ToQString(text), code);
        if (!list.empty())
            grades->setCurrentIndex(m_Bolt.GetMatGrade() == list.front().first ? 0 : 1);
    }
    return true;
}

void CDlgBolt::OnTextEdited(int32_t id)
{
    if (id != IDC_D)
        return;
    // The standard hole and effective diameters follow the diameter; a text
    // that reads as no diameter leaves them for OK to refuse.
    double d = 0;
    if (!ReadField(IDC_D, d) || !(d > 0 && d < kMostD))
        return;
    const int di = static_cast<int>(d);
    SetText(IDC_DO, CString::Formatted("%g", m_Bolt.GetDBoltDo(di, m_nType).toD()));
    SetText(IDC_DE, CString::Formatted("%g", m_Bolt.GetDBoltDe(di).toD()));
}

void CDlgBolt::Apply()
{
    m_Bolt.Setd(static_cast<int>(m_dD), m_nType);
    m_Bolt.Setdo(m_dDo);
    m_Bolt.Setde(m_dDe);
    if (auto* grades = dynamic_cast<QComboBox*>(GetDlgItem(IDC_GRADE)); grades && grades->currentIndex() >= 0)
        m_Bolt.SetMatGrade(grades->currentData().toInt());
    if (m_nType == 4 || m_nType == 5)
        m_Bolt.SetP();
    else
        m_Bolt.SetP(0.0);
    if (!InRange(m_Bolt.Range(), {{"直径d", IDC_D}, {"孔直径do", IDC_DO}, {"有效直径de", IDC_DE}}))
        return;
    const bool rod = m_nType == 0;
    const CString name = m_Bolt.GetDefaultDesc(!rod);
    SendRecord(&m_Bolt, "螺栓" + name + "已成功加入螺栓库！", "螺栓库中已经存在一个完全一样的螺栓，添加失败！",
               rod ? "同样属性的锚栓已经存在于锚栓库，请修改锚栓属性！"
                   : "同样属性的螺栓已经存在于螺栓库，请修改螺栓属性！",
               IDC_D,
               CString(rod ? "锚栓库" : "螺栓库") + "中已有名为\"" + name + "\"的" + (rod ? "锚栓" : "螺栓") +
                   "，请修改直径d或材料等级！");
}

namespace {

struct STypeItem {
    int type;
    const char* add;
    const char* edit;
};
const STypeItem kTypes[] = {
    {1, "A级普通螺栓", "A级螺栓"}, {2, "B级普通螺栓", "B级螺栓"}, {3, "C级普通螺栓", "C级螺栓"},
    {4, "高强摩擦型", "摩擦型"},   {5, "高强承压型", "承压型"},
};

int FamilyOf(int type)
{
    return type <= 2 ? 1 : type == 3 ? 3 : 4;
}

} // namespace

CDlgBoltLib::CDlgBoltLib(CDBoltLibs* set, int32_t mode)
    : CEntryDialog(mode, mode == MODE_ADD ? "螺栓库添加" : "编辑螺栓库",
                   {TextField([this] { return m_strName; }, [this](const CString& s) { m_strName = s; },
                              EditAt(IDC_NAME, "库名称:", 0))},
                   {ListAt(IDC_TYPE, "螺栓类型:", "", 1), ListAt(IDC_TEMPLATE, "库模板:", "", 2),
                    SCtrlDef(IDC_SURFACE, ECtrl::Label, "", "", {}, {}, SPlace(3, 0)),
                    ButtonAt(IDC_SURFACE_BUTTON, "...", 3, 1), ButtonAt(IDC_OK, "确定", 4, 1),
                    ButtonAt(IDCANCEL, "取消", 4, 2)},
                   nullptr, IDC_OK, IDCANCEL),
      m_pSet(set), m_Lib(set->GetCurDBolts() ? set->GetCurDBolts()->GetBoltType() : 4, false)
{
    if (IsAdd()) {
        m_strName = ProposedName();
    } else if (auto cur = set->GetCurDBolts()) {
        m_Lib = *cur;
        m_strName = cur->GetBoltsName();
    }
}

CString CDlgBoltLib::ProposedName() const
{
    int n = 1;
    for (auto& l : m_pSet->GetLibList())
        n += l->GetBoltType() == m_Lib.GetBoltType() ? 1 : 0;
    return m_Lib.GetBoltStrType() + CString::Formatted("螺栓库_%d", n);
}

void CDlgBoltLib::ShowSurface()
{
    SetText(IDC_SURFACE, m_Lib.GetSimpleSurface(-1));
    if (QWidget* b = GetDlgItem(IDC_SURFACE_BUTTON))
        b->setEnabled(m_Lib.GetBoltType() >= 4);
}

bool CDlgBoltLib::OnInitDialog()
{
    CEntryDialog::OnInitDialog();
    SetCaption(IDCANCEL, "取消");
    FillTemplates(IDC_TEMPLATE,
                  TemplateEntries(
                      *m_pSet, [](const CDBolts& l) { return "按" + l.GetBoltsName() + "生成"; }, "按默认库生成"),
                  0);
    if (auto* types = dynamic_cast<QComboBox*>(GetDlgItem(IDC_TYPE))) {
        types->clear();
        for (const STypeItem& t : kTypes) {
            if (!IsAdd() && FamilyOf(t.type) != FamilyOf(m_Lib.GetBoltType()))
                continue;
            types->addItem(ToQString(IsAdd() ? t.add : t.edit), t.type);
            if (t.type == m_Lib.GetBoltType())
                types->setCurrentIndex(types->count() - 1);
        }
    }
    ShowSurface();
    return true;
}

void CDlgBoltLib::OnChoiceChanged(int32_t id)
{
    auto* types = dynamic_cast<QComboBox*>(GetDlgItem(IDC_TYPE));
    if (id != IDC_TYPE || !types || types->currentIndex() < 0)
        return;
    m_Lib.SetBoltType(types->currentData().toInt());
    if (IsAdd())
        SetText(IDC_NAME, ProposedName());
    ShowSurface();
}

void CDlgBoltLib::OnCommand(int32_t id)
{
    if (id == IDC_SURFACE_BUTTON) {
        CDlgSurface dlg(&m_Lib);
        dlg.DoModal();
        ShowSurface();
        return;
    }
    CEntryDialog::OnCommand(id);
}

void CDlgBoltLib::Apply()
{
    auto cur = m_pSet->GetCurDBolts();
    if (NameTaken(*m_pSet, m_strName, cur ? cur->GetID() : 0, "库名与其它螺栓库相同，请用新的库名！", IDC_NAME))
        return;
    m_Lib.SetDBoltsName(m_strName);
    if (!IsAdd()) {
        TakeKeepingId(cur, m_Lib);
        EndDialog(IDOK);
        return;
    }
    const int64_t templ = ChosenTemplate(IDC_TEMPLATE);
    auto from = templ > 0 ? m_pSet->GetDBolts(templ) : CPtr<CDBolts>();
    if (!from) {
        m_Lib.GenDBolts();
    } else {
        const int shift = m_Lib.GetMatDelt(from->GetBoltType());
        const int type = m_Lib.GetBoltType();
        for (auto it = from->GetBeginDBolt(); it != from->GetEndDBolt(); ++it) {
            const CDBolt& src = **it;
            if (shift == 0) {
                m_Lib.AddDBolt(src);
                continue;
            }
            CDBolt b(type);
            b.Setd(src.Getd(), type);
            b.SetMatGrade(src.GetMatGrade() + shift);
            if (type == 4 || type == 5)
                b.SetP();
            else
                b.SetP(0.0);
            b.SetID(0);
            const int64_t id = m_Lib.AddDBolt(b)->GetID();
            // The converted template default is the new library's default.
            if (src.GetID() == from->GetDefaultId())
                m_Lib.SetDefaultId(id);
        }
        if (shift == 0)
            m_Lib.SetDefaultId(from->GetDefaultId());
    }
    m_Lib.SetID(0);
    m_pSet->SetCurDBolts(m_pSet->AddDBolts(m_Lib)->GetID());
    EndDialog(IDOK);
}

CDlgSurface::CDlgSurface(CDBolts* lib)
    : CEntryDialog(MODE_EDIT, "钢材表面处理编辑对话框", {},
                   {SCtrlDef(IDC_GRID, ECtrl::Grid, "", "", {}, {}, SPlace(0, 0, 1, 3)),
                    SCtrlDef(IDC_HINT, ECtrl::Label, "", "", {}, {}, SPlace(1, 0, 1, 3)),
                    ButtonAt(IDC_OK, "确定", 2, 1), ButtonAt(IDCANCEL, "取消", 2, 2)},
                   nullptr, IDC_OK, IDCANCEL),
      m_pLib(lib)
{
    // The own coefficients in the order of the grid's columns.
    const int steels[6][2] = {{14, 4}, {15, 4}, {16, 4}, {17, 4}, {14, 5}, {15, 5}};
    for (int i = 0; i < 6; ++i)
        m_Own[i] = lib->GetFriction(steels[i][0], steels[i][1], 5);
}

bool CDlgSurface::OnInitDialog()
{
    CEntryDialog::OnInitDialog();
    auto* grid = dynamic_cast<CGridCtrl*>(GetDlgItem(IDC_GRID));
    if (!grid)
        return true;
    grid->SetListStyle();
    grid->SetEditable(true);
    grid->SetEditHandler(
        [this](int32_t row, int32_t col, const CString& text, int32_t) { return OnEdit(row, col, text); });
    QObject::connect(grid, &QTableWidget::cellClicked, this, [this](int row, int) {
        SetText(IDC_HINT, row == 5 ? "提示:双击可以编辑自定义表面处理的摩擦系数" : "");
    });
    Fill();
    const int surface = m_pLib->GetSurfaceType();
    if (surface >= 1 && surface <= 5)
        grid->SelectRow(surface);
    return true;
}

void CDlgSurface::Fill()
{
    auto* grid = dynamic_cast<CGridCtrl*>(GetDlgItem(IDC_GRID));
    if (!grid)
        return;
    const char* titles[] = {"处理方式", "Q235", "Q345", "Q390", "Q420", "Q235(GB50018)", "Q345(GB50018)"};
    const int widths[] = {65, 45, 45, 45, 45, 80, 80};
    const int steels[6][2] = {{14, 4}, {15, 4}, {16, 4}, {17, 4}, {14, 5}, {15, 5}};
    std::vector<int32_t> sel;
    grid->GetSel(sel);
    grid->DeleteAllItems();
    grid->SetRowCol(1, 0, 6, 7);
    for (int c = 0; c < 7; ++c) {
        grid->SetItemText(0, c, titles[c]);
        grid->SetColumnWidth(c, widths[c]);
    }
    for (int r = 1; r <= 5; ++r) {
        grid->SetItemText(r, 0, m_pLib->GetSimpleSurface(r));
        grid->SetItemState(r, 0, GVIS_READONLY);
        for (int c = 1; c <= 6; ++c) {
            const CReal mu = r == 5 ? m_Own[c - 1] : m_pLib->GetFriction(steels[c - 1][0], steels[c - 1][1], r);
            grid->SetItemText(r, c, CString::Formatted("%g", mu.toD()));
            if (r < 5)
                grid->SetItemState(r, c, GVIS_READONLY);
        }
    }
    grid->ExpandColumnsToFit(true);
    grid->SetSel(sel);
}

bool CDlgSurface::OnEdit(int32_t row, int32_t col, const CString& text)
{
    if (row != 5 || col < 1 || col > 6)
        return false;
    // Read in single precision, as the coefficients are typed; a refusal
    // names the cell.
    auto* grid = dynamic_cast<CGridCtrl*>(GetDlgItem(IDC_GRID));
    double v = 0;
    if (!grid || !ReadCellNumber(*grid, row, col, text, v, 0))
        return false;
    if (static_cast<double>(static_cast<float>(v)) < 1e-6) {
        QdMessageBox(CellRefusalText(*grid, row, col, "必须大于0！", 0), MB_OK);
        return false;
    }
    // The library's range, as its load holds it.
    CDBolts probe(*m_pLib);
    probe.SetFriction(static_cast<float>(v), col);
    if (!InRange(probe.Range(), {}))
        return false;
    m_Own[col - 1] = static_cast<float>(v);
    return true;
}

void CDlgSurface::Apply()
{
    auto* grid = dynamic_cast<CGridCtrl*>(GetDlgItem(IDC_GRID));
    std::vector<int32_t> sel;
    if (grid)
        grid->GetSel(sel);
    if (sel.empty()) {
        QdMessageBox("请选择螺栓库的表面处理方式！", MB_OK);
        return;
    }
    m_pLib->SetSurface(sel.front());
    for (int i = 0; i < 6; ++i)
        m_pLib->SetFriction(m_Own[i], i + 1);
    EndDialog(IDOK);
}
