// The member load editor: the load grid under its filters, and the load
// dialog of each shape with its kN and mm fields.
#include "LoadEditor.h"

#include <QComboBox>

#include "GridCtrl.h"
#include "LCLib.h"
#include "MessageSink.h"
#include "Tools.h"

namespace {

const char* const kGlobalDirs[] = {"X轴", "Y轴", "Z轴", "XX轴", "YY轴", "ZZ轴"};
const char* const kLocalDirs[] = {"1轴", "2轴", "3轴", "11轴", "22轴", "33轴"};

CLCLib* ProjectCases()
{
    CTools* tools = CTools::GetTools();
    return tools ? static_cast<CLCLib*>(tools->GetTool(44).GetData()) : nullptr;
}

// The static basic cases, as the case lists offer them.
std::vector<CPtr<CBLC>> StaticCases(const CLCLib* cases)
{
    std::vector<CPtr<CBLC>> v;
    if (cases)
        for (auto it = cases->GetBLCBegin(); it != cases->GetBLCEnd(); ++it)
            if (*it && !(*it)->GetIsSeism())
                v.push_back(*it);
    return v;
}

const CLoad& LoadOf(const CObj& e)
{
    return static_cast<const CLoad&>(e);
}

} // namespace

CLoadLibDlg::CLoadLibDlg(CLoads* lib) : m_pLib(lib)
{
    SLibGrid g;
    g.id = IDC_GRID;
    g.columns = {
        RowNoColumn("编号", 50),
        {"工况", 50,
         [](const CObj& e, int32_t) {
             auto blc = LoadOf(e).GetBLCPtr();
             return blc ? blc->GetFullSymbol() : CString("-");
         }},
        {"坐标系", 90,
         [](const CObj& e, int32_t) { return CString(LoadOf(e).GetCoordinate() == 0 ? "整体坐标系" : "局部坐标系"); }},
        {"方向", 50, [](const CObj& e, int32_t) { return LoadOf(e).GetDirName(); }},
        {"荷载描述", 300, [](const CObj& e, int32_t) { return LoadOf(e).GetLoadTypeDesc(); }},
    };
    g.entries = [this] {
        std::vector<CObj*> v;
        for (auto it = m_pLib->GetBegin(); it != m_pLib->GetEnd(); ++it)
            v.push_back(it->get());
        return v;
    };
    g.paneId = IDC_PANE;
    g.report = [](CObj& e, COutput& out) { static_cast<CLoad&>(e).Output(out); };
    g.multiSelect = true;
    g.onDoubleClick = [this] { Edit(); };
    SLibFilter cases;
    cases.id = IDC_CASE;
    cases.caption = "工  况";
    cases.values = [] {
        std::vector<CString> v;
        for (const auto& blc : StaticCases(ProjectCases()))
            v.push_back(blc->GetFullSymbol());
        return v;
    };
    cases.match = [](const CObj& e, int32_t, const CString& text) {
        auto blc = LoadOf(e).GetBLCPtr();
        return blc && blc->GetFullSymbol() == text;
    };
    SLibFilter system;
    system.id = IDC_SYSTEM;
    system.caption = "坐标系";
    system.width = 100;
    system.fixed = true;
    system.values = [] { return std::vector<CString>{"整体坐标系", "局部坐标系"}; };
    system.match = [](const CObj& e, int32_t index, const CString&) { return LoadOf(e).GetCoordinate() + 1 == index; };
    SLibFilter dir;
    dir.id = IDC_DIR;
    dir.caption = "方向";
    dir.values = [this] {
        std::vector<CString> v;
        const int s = Filter(1) ? Filter(1)->currentIndex() : 0;
        if (s == 1 || s == 2)
            for (const char* d : s == 1 ? kGlobalDirs : kLocalDirs)
                v.push_back(d);
        return v;
    };
    dir.match = [](const CObj& e, int32_t index, const CString&) { return LoadOf(e).GetDir() + 1 == index; };
    g.filters = {cases, system, dir};
    g.menuId = IDC_MENU;
    g.menuCaption = "杆件荷载库操作";
    g.cancelId = 33019;
    g.menu = {
        {ID_ADD_UNIFORM, "添加均布荷载...", [this] { Add(CDlgLoad::SHAPE_UNIFORM); }},
        {ID_ADD_POINT, "添加集中荷载...", [this] { Add(CDlgLoad::SHAPE_POINT); }},
        {ID_ADD_TRI, "添加三角荷载...", [this] { Add(CDlgLoad::SHAPE_TRI); }},
        {ID_ADD_QUAD, "添加梯形荷载...", [this] { Add(CDlgLoad::SHAPE_QUAD); }},
        {ID_EDIT, "编辑荷载...", [this] { Edit(); }},
        {ID_DELETE, "删除荷载",
         [this] {
             SDeleteSpec spec;
             spec.question = "您确定要删除这些荷载吗？";
             spec.remove = [this](int64_t id) { m_pLib->RemoveLoad(id); };
             RunDelete(0, spec);
         }},
    };
    // The pick buttons end nothing: the member loads are never picked.
    Define({g}, {{19102, "确定", 80, {}, {}}, {19103, "取消", 80, {}, {}}});
}

void CLoadLibDlg::OnCreated()
{
    CLCLib* cases = ProjectCases();
    // A new library starts with a uniform load of -5 kN in the dead case.
    if (m_pLib->GetNum() == 0 && cases && cases->GetDeadLoad()) {
        CLoad load;
        load.Set(2, 0);
        load.SetBLCPtr(cases->GetDeadLoad());
        load.Set1DDist(0.0, 0.0);
        load.Set1DUniform(-5000.0);
        m_pLib->AddLoad(load);
    }
    RefillFilters();
    if (Filter(0) && Filter(0)->count() > 1)
        Filter(0)->setCurrentIndex(1);
    Rebuild(0);
    SelectRow(0, 1);
    ShowInfo(0);
}

void CLoadLibDlg::Add(int32_t shape)
{
    CDlgLoad dlg(shape, ProjectCases(), CEntryDialog::MODE_ADD, this);
    dlg.SetCaseIndex(Filter(0) ? std::max(0, Filter(0)->currentIndex() - 1) : 0);
    dlg.DoModal();
}

void CLoadLibDlg::Edit()
{
    // The first selected row; without one there is nothing to edit.
    const int32_t row = FirstSelectedRow(0);
    if (row < 1)
        return;
    CPtr<CLoad> load = m_pLib->GetLoad(FirstSelectedId(0));
    const int32_t shape = load ? CDlgLoad::ShapeOf(*load) : -1;
    if (shape < 0)
        return;
    CDlgLoad dlg(shape, ProjectCases(), CEntryDialog::MODE_EDIT, this);
    dlg.Load() = *load;
    if (dlg.DoModal() == IDOK) {
        const int64_t id = load->GetID();
        *load = dlg.Load();
        load->SetID(id);
    }
    Rebuild(0);
    SelectRow(0, row);
    ShowInfo(0);
}

intptr_t CLoadLibDlg::OnAddToLib(void* record)
{
    m_pLib->AddLoad(*static_cast<CLoad*>(record));
    Rebuild(0);
    SelectRow(0, Grid(0)->GetRowCount() - 1);
    ShowInfo(0);
    return 0;
}

int32_t CDlgLoad::ShapeOf(const CLoad& load)
{
    const CString key = load.GetLoadType();
    if (key == "Load.1D.Uniform")
        return SHAPE_UNIFORM;
    if (key == "Load.0D")
        return SHAPE_POINT;
    if (key == "Load.1D.Tri")
        return SHAPE_TRI;
    if (key == "Load.1D.Quad")
        return SHAPE_QUAD;
    return -1;
}

namespace {

const char* const kCaptions[] = {"均布杆件荷载定义", "集中杆件荷载定义", "三角杆件荷载定义", "梯形杆件荷载定义"};

} // namespace

namespace {

} // namespace

std::vector<SField> CDlgLoad::FieldsOf(int32_t shape, CDlgLoad* d)
{
    switch (shape) {
    case SHAPE_POINT:
        return {RealField(&d->m_q, EditAt(IDC_Q, "q(kN)", 3)), RealField(&d->m_d1, EditAt(IDC_D1, "D1(mm)", 4)),
                RealField(&d->m_d2, EditAt(IDC_D2, "D2(mm)", 5)), RealField(&d->m_d3, EditAt(IDC_D3, "D3(mm)", 6))};
    case SHAPE_TRI:
        return {RealField(&d->m_q, EditAt(IDC_Q, "q (kN)", 3)), RealField(&d->m_d1, EditAt(IDC_D1, "D (mm)", 4)),
                RealField(&d->m_x1, EditAt(IDC_X1, "X1(mm)", 5)), RealField(&d->m_x2, EditAt(IDC_X2, "X2(mm)", 6))};
    case SHAPE_QUAD:
        return {RealField(&d->m_q, EditAt(IDC_Q, "q1(kN)", 3)),   RealField(&d->m_q2, EditAt(IDC_Q2, "q2(kN)", 4)),
                RealField(&d->m_d1, EditAt(IDC_D1, "D1(mm)", 5)), RealField(&d->m_d2, EditAt(IDC_D2, "D2(mm)", 6)),
                RealField(&d->m_x1, EditAt(IDC_X1, "X1(mm)", 7)), RealField(&d->m_x2, EditAt(IDC_X2, "X2(mm)", 8))};
    default:
        return {RealField(&d->m_q, EditAt(IDC_Q, "q (kN)", 3)), RealField(&d->m_x1, EditAt(IDC_X1, "X1(mm)", 4)),
                RealField(&d->m_x2, EditAt(IDC_X2, "X2(mm)", 5))};
    }
}

CDlgLoad::CDlgLoad(int32_t shape, CLCLib* cases, int32_t mode, CWnd* parent)
    : CEntryDialog(mode, kCaptions[shape], FieldsOf(shape, this),
                   {ListAt(IDC_CASE, "工  况", "", 0),
                    ListAt(IDC_SYSTEM, "坐标系", shape == SHAPE_POINT ? "整体坐标系;局部坐标系" : "整体;局部", 1),
                    ListAt(IDC_DIR, "方向", "", 2), ButtonAt(IDC_OK, "确定", 9, 1), ButtonAt(IDCANCEL, "取消", 9, 2)},
                   parent, IDC_OK, IDCANCEL),
      m_nShape(shape), m_pCases(cases)
{
    m_Load.Set(2, 0);
}

bool CDlgLoad::OnInitDialog()
{
    if (!IsAdd()) {
        // The shown values of the load: kN and mm.
        CReal q, q2, x1, x2, d1, d2;
        switch (m_nShape) {
        case SHAPE_POINT: {
            CVec3D pos;
            m_Load.Get0D(q, pos);
            m_d1 = pos.x.toD();
            m_d2 = pos.y.toD();
            m_d3 = pos.z.toD();
            break;
        }
        case SHAPE_TRI:
            m_Load.Get1DTri(d1, q);
            m_d1 = d1.toD();
            break;
        case SHAPE_QUAD:
            m_Load.Get1DQuad(d1, d2, q, q2);
            m_d1 = d1.toD();
            m_d2 = d2.toD();
            m_q2 = q2.toD() * 0.001;
            break;
        default: m_Load.Get1DUniform(q); break;
        }
        m_q = q.toD() * 0.001;
        if (m_nShape != SHAPE_POINT) {
            m_Load.Get1DDist(x1, x2);
            m_x1 = x1.toD();
            m_x2 = x2.toD();
        }
    }
    CEntryDialog::OnInitDialog();
    if (auto* list = dynamic_cast<QComboBox*>(GetDlgItem(IDC_CASE))) {
        list->clear();
        const auto cases = StaticCases(m_pCases);
        for (const auto& blc : cases)
            list->addItem(ToQString(blc->GetFullSymbol()), QVariant::fromValue<qlonglong>(blc->GetID()));
        int index = std::min<int>(m_nCaseIndex, list->count() - 1);
        if (!IsAdd()) {
            // A load keeps its own case, listed at the end when the static
            // cases do not hold it.
            auto own = m_Load.GetBLCPtr();
            index = -1;
            for (size_t i = 0; own && i < cases.size(); ++i)
                if (cases[i].get() == own.get())
                    index = static_cast<int>(i);
            if (own && index < 0) {
                list->addItem(ToQString(own->GetFullSymbol()), QVariant::fromValue<qlonglong>(own->GetID()));
                index = list->count() - 1;
            }
        }
        list->setCurrentIndex(index);
    }
    if (auto* system = dynamic_cast<QComboBox*>(GetDlgItem(IDC_SYSTEM)))
        system->setCurrentIndex(m_Load.GetCoordinate());
    FillDirections();
    if (auto* dir = dynamic_cast<QComboBox*>(GetDlgItem(IDC_DIR)))
        dir->setCurrentIndex(m_Load.GetDir());
    return true;
}

void CDlgLoad::FillDirections()
{
    auto* system = dynamic_cast<QComboBox*>(GetDlgItem(IDC_SYSTEM));
    auto* dir = dynamic_cast<QComboBox*>(GetDlgItem(IDC_DIR));
    if (!system || !dir)
        return;
    const int keep = dir->currentIndex();
    dir->clear();
    for (const char* d : system->currentIndex() == 1 ? kLocalDirs : kGlobalDirs)
        dir->addItem(ToQString(d));
    dir->setCurrentIndex(keep < 0 ? 2 : keep);
}

void CDlgLoad::OnChoiceChanged(int32_t id)
{
    if (id == IDC_SYSTEM)
        FillDirections();
}

void CDlgLoad::Apply()
{
    auto* list = dynamic_cast<QComboBox*>(GetDlgItem(IDC_CASE));
    auto* system = dynamic_cast<QComboBox*>(GetDlgItem(IDC_SYSTEM));
    auto* dir = dynamic_cast<QComboBox*>(GetDlgItem(IDC_DIR));
    CLoad load(m_Load);
    if (list && list->currentIndex() >= 0 && m_pCases)
        load.SetBLCPtr(m_pCases->GetBLC(list->currentData().toLongLong()));
    load.Set(dir ? std::max(0, dir->currentIndex()) : 2, system ? std::max(0, system->currentIndex()) : 0);
    switch (m_nShape) {
    case SHAPE_POINT: load.Set0D(m_q * 1000, CVec3D(m_d1, m_d2, m_d3)); break;
    case SHAPE_TRI: load.Set1DTri(m_d1, m_q * 1000); break;
    case SHAPE_QUAD: load.Set1DQuad(m_d1, m_d2, m_q * 1000, m_q2 * 1000); break;
    default: load.Set1DUniform(m_q * 1000); break;
    }
    if (m_nShape != SHAPE_POINT)
        load.Set1DDist(m_x1, m_x2);
    if (IsAdd()) {
        if (m_pPage)
            m_pPage->SendMessage(WM_ADDTOLIB, reinterpret_cast<uintptr_t>(&load), 0);
        return;
    }
    m_Load = load;
    EndDialog(IDOK);
}
