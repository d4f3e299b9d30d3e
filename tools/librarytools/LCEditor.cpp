// The load case editor: the case and combination grids, the case and
// combination dialogs, and the parameters of a combination set.
#include "LCEditor.h"

#include <QCheckBox>
#include <QComboBox>

#include <cmath>

#include "GridCtrl.h"
#include "MessageSink.h"
#include "WndData.h"

namespace {

struct SKind {
    const char* text;
    const char* key;
    const char* single; // refusal of a second case of the kind; null: any number
};
const SKind kKinds[] = {
    {"恒荷载", "LC.BLC.Dead", "恒载只能唯一，添加失败！"},
    {"活荷载", "LC.BLC.Live", nullptr},
    {"风荷载", "LC.BLC.Wind", nullptr},
    {"吊车荷载", "LC.BLC.Crane", nullptr},
    {"温度荷载", "LC.BLC.Temperature", nullptr},
    {"其他荷载", "LC.BLC.Other", nullptr},
    {"重力代表", "LC.BLC.Gravity", "重力代表值只能唯一，添加失败！"},
    {"水平地震", "LC.BLC.HSeism", nullptr},
    {"竖向地震", "LC.BLC.VSeism", nullptr},
};

// The sets as the set list shows them, with the library's generation type.
struct SSet {
    const char* name;
    int type;
};
const SSet kSets[] = {{"基本组合", 0}, {"标准组合", 1}, {"准永久组合", 3}, {"楼面梁标准组合", 2}};

const CBLC& Case(const CObj& e)
{
    return static_cast<const CBLC&>(e);
}

} // namespace

CLCLibDlg::CLCLibDlg(CLCLib* lib) : m_pLib(lib)
{
    SLibGrid cases;
    cases.id = IDC_CASES;
    cases.columns = {
        RowNoColumn("编号", 60),
        {"描述", 60, [](const CObj& e, int32_t) { return Case(e).GetFullSymbol(); }},
        {"类型", 90, [](const CObj& e, int32_t) { return Case(e).GetFullDesc(); }},
        NumColumn<CBLC>("分项系数", 85, [](const CBLC& c) { return c.GetEntryRatio().toD(); }),
        NumColumn<CBLC>("组合系数", 85, [](const CBLC& c) { return c.GetComRatio().toD(); }),
    };
    cases.entries = [this] {
        std::vector<CObj*> v;
        for (auto it = m_pLib->GetBLCBegin(); it != m_pLib->GetBLCEnd(); ++it)
            v.push_back(it->get());
        return v;
    };
    SLibFilter kind;
    kind.id = IDC_KIND;
    kind.all = "全部工况";
    kind.width = 100;
    kind.fixed = true;
    kind.values = [] { return std::vector<CString>{"静力工况", "地震工况"}; };
    kind.match = [](const CObj& e, int32_t index, const CString&) { return Case(e).GetIsSeism() == (index == 2); };
    SLibFilter set;
    set.id = IDC_SET;
    set.all = kSets[0].name;
    set.width = 130;
    set.fixed = true;
    set.values = [] { return std::vector<CString>{kSets[1].name, kSets[2].name, kSets[3].name}; };
    set.match = [](const CObj&, int32_t, const CString&) { return true; };
    cases.filters = {kind, set};
    cases.onDoubleClick = [this] { EditCase(); };
    cases.menuId = IDC_CASE_MENU;
    cases.menuCaption = "基本工况操作";
    cases.cancelId = 33019;
    cases.menu = {
        {ID_ADD_CASE, "添加基本工况...", [this] { AddCase(); }},
        {ID_EDIT_CASE, "编辑基本工况...", [this] { EditCase(); }},
        {ID_DELETE_CASE, "删除基本工况", [this] { DeleteCase(); }},
    };

    SLibGrid combos;
    combos.id = IDC_COMBOS;
    combos.columns = {
        RowNoColumn("编号", 60),
        {"组合描述", 300, [](const CObj& e, int32_t) { return static_cast<const CComLC&>(e).GetDesc(); }},
        {"生成类型", 90, [](const CObj& e, int32_t) { return static_cast<const CComLC&>(e).GetCustomDesc(); }},
    };
    combos.entries = [this] {
        std::vector<CObj*> v;
        if (CPtr<CComLCs> s = ShownSet())
            for (auto it = s->GetBegin(); it != s->GetEnd(); ++it)
                v.push_back(it->get());
        return v;
    };
    combos.multiSelect = true;
    combos.onDoubleClick = [this] { EditCombo(); };
    combos.menuId = IDC_COMBO_MENU;
    combos.menuCaption = "荷载组合操作";
    combos.cancelId = 33019;
    combos.menu = {
        {ID_ADD_STATIC, "添加静力组合...", [this] { AddCombo(false); }},
        {ID_ADD_SEISM, "添加地震组合...", [this] { AddCombo(true); }},
        {ID_EDIT_COMBO, "编辑当前组合...", [this] { EditCombo(); }},
        {ID_DELETE_COMBO, "删除当前组合",
         [this] {
             SDeleteSpec spec;
             spec.none = "请选择要删除的组合工况！";
             spec.question = "您确定要删除这些组合工况吗？";
             spec.remove = [this](int64_t id) {
                 if (CPtr<CComLCs> s = ShownSet())
                     s->RemoveComLC(id);
             };
             spec.after = EAfterDelete::SamePosition;
             RunDelete(1, spec);
         }},
        {ID_GENERATE, "重新生成缺省组合", [this] { Regenerate(); }},
        {ID_PARAMETERS, "修改缺省组合参数...", [this] { EditParameters(); }},
    };
    // "关闭" ends a pick without recording anything.
    Define({cases, combos}, {{19102, "关闭", 80, {}, [this] { EndPick(IDOK); }}});
}

CPtr<CComLCs> CLCLibDlg::ShownSet() const
{
    const int index = Filter(1) ? std::max(0, Filter(1)->currentIndex()) : 0;
    return m_pLib->GetComLCs(kSets[index].name);
}

void CLCLibDlg::AddCase()
{
    int32_t chosen = 1;
    CEntryDialog dlg(
        CEntryDialog::MODE_EDIT, "荷载基本工况",
        {ChoiceField([&chosen] { return chosen; }, [&chosen](double v) { chosen = static_cast<int32_t>(v); },
                     ListAt(19073, "基本工况",
                            "恒荷载;活荷载;风荷载;吊车荷载;温度荷载;其他荷载;重力代表;水平地震;竖向地震", 0))},
        {ButtonAt(14054, "确定", 1, 0), ButtonAt(IDCANCEL, "取消", 1, 1)}, this, 14054, IDCANCEL);
    if (dlg.DoModal() != IDOK || chosen < 0)
        return;
    const SKind& k = kKinds[chosen];
    if (k.single && m_pLib->IsContain(k.key))
        QdMessageBox(k.single, MB_OK);
    else
        m_pLib->AddBLC(k.key);
    Rebuild(0);
    m_pLib->ResetLCs(4);
    Rebuild(1);
}

void CLCLibDlg::EditCase()
{
    if (FirstSelectedRow(0) < 1) {
        QdMessageBox("请选择要删除的基本工况！", MB_OK);
        return;
    }
    CPtr<CBLC> c = m_pLib->GetBLC(FirstSelectedId(0));
    if (!c)
        return;
    // Single precision, as the factors are typed.
    float entry = static_cast<float>(c->GetEntryRatio().toD());
    float com = static_cast<float>(c->GetComRatio().toD());
    CEntryDialog dlg(CEntryDialog::MODE_EDIT, "基本工况编辑",
                     {FloatField([&entry]() -> float& { return entry; }, EditAt(19147, "分项系数：", 0)),
                      FloatField([&com]() -> float& { return com; }, EditAt(19148, "组合系数：", 1))},
                     {ButtonAt(14054, "确定", 2, 0), ButtonAt(IDCANCEL, "取消", 2, 1)}, this, 14054, IDCANCEL);
    if (dlg.DoModal() != IDOK)
        return;
    bool changed = false;
    if (CReal(entry) != c->GetEntryRatio()) {
        c->SetEntryRatio(entry);
        changed = true;
    }
    if (CReal(com) != c->GetComRatio()) {
        c->SetComRatio(com);
        changed = true;
    }
    if (changed) {
        m_pLib->ResetLCs(4);
        Rebuild(0);
        Rebuild(1);
    }
}

void CLCLibDlg::DeleteCase()
{
    const int32_t row = FirstSelectedRow(0);
    if (row < 1) {
        QdMessageBox("请选择要删除的基本工况！", MB_OK);
        return;
    }
    const int64_t id = FirstSelectedId(0);
    CPtr<CBLC> c = m_pLib->GetBLC(id);
    if (!c)
        return;
    if (c->GetType() == "LC.BLC.Gravity") {
        QdMessageBox("不能删除重力代表值！", MB_OK);
        return;
    }
    if (c->GetType() == "LC.BLC.Dead") {
        QdMessageBox("不能删除恒载工况！", MB_OK);
        return;
    }
    if (QdMessageBox("您确定要删除这个基本工况吗？", MB_YESNO) != IDYES)
        return;
    m_pLib->RemoveBLC(id);
    Rebuild(0);
    Rebuild(1);
    const int32_t n = Grid(0)->GetRowCount();
    SelectRow(0, row == n ? row - 1 : (n > 1 ? row : -1));
}

void CLCLibDlg::AddCombo(bool seismic)
{
    CDlgLC dlg(m_pLib, seismic);
    dlg.SetTarget(ShownSet());
    if (dlg.DoModal() == IDOK)
        Rebuild(1);
}

void CLCLibDlg::EditCombo()
{
    if (FirstSelectedRow(1) < 1) {
        QdMessageBox("请选择要编辑的组合工况！", MB_OK);
        return;
    }
    CPtr<CComLCs> set = ShownSet();
    CPtr<CComLC> combo = set ? set->GetComLC(FirstSelectedId(1)) : CPtr<CComLC>();
    if (!combo)
        return;
    CDlgLC dlg(m_pLib, combo->IsContain("LC.BLC.Gravity"));
    dlg.SetEdited(combo);
    if (dlg.DoModal() == IDOK)
        Rebuild(1);
}

void CLCLibDlg::Regenerate()
{
    const int index = Filter(1) ? std::max(0, Filter(1)->currentIndex()) : 0;
    m_pLib->GenLCs(kSets[index].type);
    Rebuild(1);
}

void CLCLibDlg::EditParameters()
{
    CDlgLCPara dlg;
    dlg.m_fRatio = static_cast<float>(m_pLib->GetDeadAvailRatio().toD());
    dlg.m_nMethod = m_pLib->GetComMethod();
    dlg.m_nWMinus = m_pLib->GetIsWMinus();
    dlg.m_nEMinus = m_pLib->GetIsEMinus();
    dlg.m_nDeadAvail = m_pLib->GetIsDeadAvail();
    if (dlg.DoModal() != IDOK)
        return;
    m_pLib->SetDeadAvailRatio(static_cast<double>(dlg.m_fRatio));
    m_pLib->SetComMethod(dlg.m_nMethod);
    m_pLib->SetIsWMinus(dlg.m_nWMinus);
    m_pLib->SetIsEMinus(dlg.m_nEMinus);
    m_pLib->SetIsDeadAvail(dlg.m_nDeadAvail);
    m_pLib->ResetLCs(4);
    Rebuild(1);
}

CDlgLCPara::CDlgLCPara(CWnd* parent)
    : CFieldDialog(
          "缺省组合参数设定",
          {::FloatField([this]() -> float& { return m_fRatio; }, EditAt(IDC_RATIO, "有利作用时系数", 6))},
          // The two rules in their group.
          {GroupTitle(0, "可变荷载组合方法", 0, 0, 2),
           SCtrlDef(IDC_SIMPLE, ECtrl::Radio, "简化规则（一般框架、排架）", "", {}, {}, SPlace(1, 0, 1, 2), "", true),
           SCtrlDef(IDC_STANDARD, ECtrl::Radio, "标准规则", "", {}, {}, SPlace(2, 0, 1, 2)),
           SCtrlDef(IDC_WMINUS, ECtrl::Check, "考虑风荷载的正负组合", "", {}, {}, SPlace(3, 0, 1, 2), "", true),
           SCtrlDef(IDC_EMINUS, ECtrl::Check, "考虑地震荷载的正负组合", "", {}, {}, SPlace(4, 0, 1, 2)),
           SCtrlDef(IDC_DEADAVAIL, ECtrl::Check, "考虑恒载有利作用", "", {}, {}, SPlace(5, 0, 1, 2)),
           ButtonAt(IDC_OK, "确定", 7, 0), ButtonAt(IDCANCEL, "取消", 7, 1)},
          parent, IDC_OK, IDCANCEL)
{
}

bool CDlgLCPara::OnInitDialog()
{
    CFieldDialog::OnInitDialog();
    CWndData data(this);
    data.SetSelect(m_nMethod == 1 ? IDC_STANDARD : IDC_SIMPLE, 1);
    data.SetSelect(IDC_WMINUS, m_nWMinus ? 1 : 0);
    data.SetSelect(IDC_EMINUS, m_nEMinus ? 1 : 0);
    data.SetSelect(IDC_DEADAVAIL, m_nDeadAvail ? 1 : 0);
    data.SetEnable(IDC_RATIO, m_nDeadAvail != 0);
    if (auto* box = dynamic_cast<QAbstractButton*>(GetDlgItem(IDC_DEADAVAIL)))
        QObject::connect(box, &QAbstractButton::clicked, this, [this] { OnDeadAvailCheck(); });
    return true;
}

void CDlgLCPara::OnDeadAvailCheck()
{
    m_nDeadAvail = CWndData(this).GetSelected(IDC_DEADAVAIL) == 1 ? 1 : 0;
    CWndData(this).SetEnable(IDC_RATIO, m_nDeadAvail != 0);
}

void CDlgLCPara::Apply()
{
    CWndData data(this);
    m_nMethod = data.GetSelected(IDC_STANDARD) == 1 ? 1 : 0;
    m_nWMinus = data.GetSelected(IDC_WMINUS) == 1 ? 1 : 0;
    m_nEMinus = data.GetSelected(IDC_EMINUS) == 1 ? 1 : 0;
    m_nDeadAvail = data.GetSelected(IDC_DEADAVAIL) == 1 ? 1 : 0;
    EndDialog(IDOK);
}

CDlgLC::CDlgLC(CLCLib* lib, bool seismic)
    : CEntryDialog(MODE_EDIT, "荷载组合定义", {},
                   {EditAt(IDC_DESC, "工况组合描述", 0),
                    SCtrlDef(IDC_GRID, ECtrl::Grid, "", "", {}, {}, SPlace(1, 0, 1, 3)),
                    SCtrlDef(IDC_CUSTOM, ECtrl::Check, "是否是自定义组合", "", {}, {}, SPlace(2, 0)),
                    ButtonAt(IDC_OK, "确定", 3, 1), ButtonAt(IDCANCEL, "取消", 3, 2)},
                   nullptr, IDC_OK, IDCANCEL),
      m_pLib(lib), m_bSeismic(seismic)
{
}

bool CDlgLC::OnInitDialog()
{
    CEntryDialog::OnInitDialog();
    m_Rows.clear();
    const auto take = [this](const CPtr<CBLC>& c) {
        const CString key = c->GetType();
        for (SRow& r : m_Rows)
            if (r.key == key) {
                r.choices.push_back(c->GetFullSymbol());
                return;
            }
        SRow r;
        r.key = key;
        r.symbol = c->GetFullSymbol();
        r.choices.push_back(r.symbol);
        r.factor = c->GetEntryRatio();
        r.included = key == (m_bSeismic ? "LC.BLC.Gravity" : "LC.BLC.Dead");
        m_Rows.push_back(r);
    };
    for (auto it = m_pLib->GetBLCBegin(); it != m_pLib->GetBLCEnd(); ++it)
        if ((*it)->GetIsSeism() == m_bSeismic)
            take(*it);
    if (m_bSeismic)
        for (auto it = m_pLib->GetBLCBegin(); it != m_pLib->GetBLCEnd(); ++it)
            if ((*it)->GetType() == "LC.BLC.Wind")
                take(*it);
    bool custom = true;
    if (m_pEdited) {
        for (SRow& r : m_Rows) {
            r.included = m_pEdited->IsContain(r.key);
            for (const auto& t : m_pEdited->GetTerms())
                if (t.m_pBLC && t.m_pBLC->GetType() == r.key)
                    r.kept.emplace_back(t.m_rFactor, t.m_pBLC);
            if (r.included) {
                r.symbol = m_pEdited->GetFullSymbol(r.key);
                r.factor = m_pEdited->GetRatio(r.key);
            }
        }
        custom = m_pEdited->IsCustom() != 0;
    }
    if (auto* box = dynamic_cast<QCheckBox*>(GetDlgItem(IDC_CUSTOM)))
        box->setChecked(custom);
    if (QWidget* desc = GetDlgItem(IDC_DESC))
        desc->setEnabled(false);
    if (auto* grid = dynamic_cast<CGridCtrl*>(GetDlgItem(IDC_GRID)))
        grid->SetEditHandler([this](int32_t row, int32_t col, const CString& text, int32_t index) {
            return OnEdit(row, col, text, index);
        });
    FillGrid();
    ShowDescription();
    return true;
}

void CDlgLC::FillGrid()
{
    auto* grid = dynamic_cast<CGridCtrl*>(GetDlgItem(IDC_GRID));
    if (!grid)
        return;
    grid->DeleteAllItems();
    grid->SetRowCol(1, 0, static_cast<int32_t>(m_Rows.size()) + 1, 3);
    const char* titles[] = {"包含", "工况", "系数"};
    const int widths[] = {30, 90, 85};
    for (int c = 0; c < 3; ++c) {
        grid->SetItemText(0, c, titles[c]);
        grid->SetColumnWidth(c, widths[c]);
    }
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        const SRow& r = m_Rows[i];
        const int32_t row = static_cast<int32_t>(i) + 1;
        grid->SetComboCell(row, 0, {"否", "是"}, r.included ? 1 : 0, false);
        int32_t chosen = 0;
        for (size_t k = 0; k < r.choices.size(); ++k)
            if (r.choices[k] == r.symbol)
                chosen = static_cast<int32_t>(k);
        grid->SetComboCell(row, 1, r.choices, chosen, false);
        grid->SetItemText(row, 2, CString::Formatted("%.2f", r.factor.toD()));
    }
    grid->ExpandColumnsToFit(true);
}

bool CDlgLC::OnEdit(int32_t row, int32_t col, const CString& text, int32_t index)
{
    if (row < 1 || row > static_cast<int32_t>(m_Rows.size()))
        return false;
    SRow& r = m_Rows[static_cast<size_t>(row - 1)];
    switch (col) {
    case 0: r.included = index == 1 || (index < 0 && text == "是"); break;
    case 1: r.symbol = text; break;
    case 2: {
        double v = 0;
        // Read in single precision, as the factors are typed.
        if (!ReadCellNumber(text, v, "输入的数据不合法！"))
            return false;
        if (CReal(static_cast<float>(v)) == 0.0) {
            QdMessageBox("输入的数据不合法！", MB_OK);
            return false;
        }
        r.factor = static_cast<double>(static_cast<float>(v));
        break;
    }
    default: return false;
    }
    ShowDescription();
    return true;
}

std::vector<std::pair<CReal, CPtr<CBLC>>> CDlgLC::Terms() const
{
    std::vector<std::pair<CReal, CPtr<CBLC>>> terms;
    for (const SRow& r : m_Rows) {
        if (!r.included)
            continue;
        CPtr<CBLC> first = m_pLib->GetBLCByFullSymbol(r.symbol);
        if (first)
            terms.emplace_back(r.factor, first);
        // Further terms of the kind stay as the edited combination had them.
        for (size_t k = 1; k < r.kept.size(); ++k)
            terms.push_back(r.kept[k]);
    }
    return terms;
}

CString CDlgLC::Description() const
{
    CString text;
    bool first = true;
    for (const auto& [factor, blc] : Terms()) {
        if (factor == 0.0)
            continue;
        if (factor.toD() < 0)
            text += "-";
        else if (!first)
            text += "+";
        text += CString::Formatted("%.2f*", std::fabs(factor.toD())) + blc->GetFullSymbol();
        first = false;
    }
    return text;
}

void CDlgLC::ShowDescription()
{
    SetText(IDC_DESC, Description());
}

void CDlgLC::Apply()
{
    bool any = false;
    for (const SRow& r : m_Rows)
        any = any || r.included;
    // An empty combination would let a design see no load: refused in both
    // modes.
    if (!any) {
        QdMessageBox("选中的基本工况为空，添加失败！", MB_OK);
        return;
    }
    auto* box = dynamic_cast<QCheckBox*>(GetDlgItem(IDC_CUSTOM));
    const int custom = box && box->isChecked() ? 1 : 0;
    CComLC* target = m_pEdited.get();
    CComLC fresh;
    if (target)
        target->Reset();
    else
        target = &fresh;
    target->SetIsCustom(custom);
    for (const auto& [factor, blc] : Terms())
        target->Add(factor, blc);
    if (!m_pEdited && m_pSet)
        m_pSet->AddComLC(fresh);
    EndDialog(IDOK);
}
