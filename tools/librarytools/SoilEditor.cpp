// The soil editor: the profile and layer grids, the profile and layer
// dialogs, and the layers moved up and down a profile.
#include "SoilEditor.h"

#include <QCheckBox>
#include <QComboBox>

#include "GridCtrl.h"
#include "MessageSink.h"

namespace {

// The soil types and the bearing capacity factors they set (GB 50007-2002
// table 5.2.4) with the seismic adjustment factor (GB 50011-2001 table
// 4.2.3); a negative ζa follows fak.
struct SSoilType {
    const char* text;
    float yitaB, yitaD, adjust;
};
const SSoilType kSoilTypes[] = {
    {"人工填土", 0, 1.0f, 1.0f},
    {"淤泥", 0, 1.0f, 1.0f},
    {"淤泥质土", 0, 1.0f, 1.0f},
    {"粘性土", 0, 1.0f, -1.0f},
    {"红粘土(w%≥0.8%)", 0, 1.2f, 1.0f},
    {"红粘土(w%<0.8%)", 0.15f, 1.4f, 1.0f},
    {"大面积压实填土(粉土)", 0, 1.5f, 1.1f},
    {"级配砂石填土", 0, 2.0f, 1.0f},
    {"粉土(颗粒含量≥10%)", 0.3f, 1.5f, 1.1f},
    // Silt with a clay content below 10 %: 0.5 and 2.0 in the code's table.
    {"粉土(颗粒含量<10%)", 0.5f, 2.0f, 1.1f},
    {"湿陷性黄土", 0, 1.0f, 1.0f},
    {"粉砂", 2.0f, 3.0f, 1.1f},
    {"细砂", 2.0f, 3.0f, 1.1f},
    {"中砂", 3.0f, 4.4f, 1.3f},
    {"粗砂", 3.0f, 4.4f, 1.3f},
    {"砂砾", 3.0f, 4.4f, 1.3f},
    {"圆砾", 3.0f, 4.4f, 1.3f},
    {"角砾", 3.0f, 4.4f, 1.3f},
    {"卵石", 3.0f, 4.4f, 1.3f},
    {"碎石", 3.0f, 4.4f, 1.3f},
    {"岩石", 0, 1.0f, 1.5f},
    {"自定义", 0, 1.0f, 1.0f},
};
constexpr int kCustom = 21;

int TypeIndex(const CString& name)
{
    for (int i = 0; i < static_cast<int>(std::size(kSoilTypes)); ++i)
        if (name == kSoilTypes[i].text)
            return i;
    return -1;
}

} // namespace

CSoilDlg::CSoilDlg(CSoilsLib* lib) : m_pLib(lib)
{
    SLibGrid profiles;
    profiles.id = IDC_PROFILES;
    profiles.columns = {
        TextColumn<CSoils>("名称", 100, [](const CSoils& s) { return s.GetName(); }),
        TextColumn<CSoils>("地下水位(m)", 100,
                           [](const CSoils& s) {
                               return s.IsWater() ? CString::Formatted("%g", s.GetWaterLevel().toD() * 0.001)
                                                  : CString("无地下水");
                           }),
    };
    profiles.entries = [this] { return EntriesOf(m_pLib->GetLibList()); };
    profiles.defaultId = [this] { return m_pLib->GetDefaultId(); };
    profiles.currentId = [this] { return CurProfile() ? CurProfile()->GetID() : int64_t(0); };
    profiles.onSelect = [this](int64_t id) {
        m_pLib->SetCurSoils(id);
        Rebuild(1);
        SelectRow(1, 1);
        ShowInfo(1);
    };
    profiles.onDoubleClick = [this] { RunProfileDialog(CEntryDialog::MODE_EDIT); };
    profiles.menuId = IDC_PROFILE_MENU;
    profiles.menuCaption = "地基操作";
    profiles.cancelId = 33077;
    profiles.menu = {
        {ID_ADD_PROFILE, "添加新地基...", [this] { RunProfileDialog(CEntryDialog::MODE_ADD); }},
        {ID_EDIT_PROFILE, "编辑当前地基...", [this] { RunProfileDialog(CEntryDialog::MODE_EDIT); }},
        {ID_DELETE_PROFILE, "删除所选地基...",
         [this] {
             SDeleteSpec spec;
             spec.none = "请选择要删除的地基库！";
             spec.firstIsDefault = "不能删除默认地基库！";
             spec.question = "确定要删除选择的地基库吗？";
             spec.remove = [this](int64_t id) { m_pLib->RemoveSoils(id); };
             RunDelete(0, spec);
         }},
        {ID_DEFAULT_PROFILE, "设置为默认地基",
         [this] {
             RunSetDefault(0, "请选择要设置的默认地基方案！", [this](int64_t id) { m_pLib->SetDefaultId(id); });
         }},
        {ID_RESET_ALL, "重置缺省地基库...",
         [this] {
             const int64_t keep = FirstSelectedId(0);
             if (QdMessageBox("本操作将重置所有的默认地基库，您确定吗？", MB_YESNO) != IDYES)
                 return;
             m_pLib->GenDefaultSoilsLib();
             Rebuild(0);
             SelectRowByData(0, keep);
             m_pLib->SetCurSoils(FirstSelectedId(0));
             Rebuild(1);
             SelectRow(1, 1);
             ShowInfo(1);
         }},
    };

    SLibGrid layers;
    layers.id = IDC_LAYERS;
    layers.columns = {
        RowNoColumn("序号", 40),
        TextColumn<CSoil>("土层名称", 120, [](const CSoil& s) { return s.GetName(); }),
        NumColumn<CSoil>("厚度(m)", 65, [](const CSoil& s) { return s.GetThickness().toD() * 0.001; }),
        NumColumn<CSoil>("fak(kPa)", 60, [](const CSoil& s) { return s.GetFak().toD() * 1000; }),
        NumColumn<CSoil>("ζa", 50, [](const CSoil& s) { return s.GetAdjust().toD(); }),
        NumColumn<CSoil>("ηb", 30, [](const CSoil& s) { return s.GetYitaB().toD(); }),
        NumColumn<CSoil>("ηd", 30, [](const CSoil& s) { return s.GetYitaD().toD(); }),
        NumColumn<CSoil>("Es(mPa)", 60, [](const CSoil& s) { return s.GetEs().toD(); }),
    };
    layers.entries = [this] {
        std::vector<CObj*> v;
        if (CSoils* cur = CurProfile())
            for (auto it = cur->GetBeginSoil(); it != cur->GetEndSoil(); ++it)
                v.push_back(it->get());
        return v;
    };
    layers.paneId = IDC_PANE;
    // The profile, then each selected layer under a rule and its heading;
    // mode 5 shows the layers alone.
    layers.selectionReport = [this](const std::vector<std::pair<int32_t, CObj*>>& rows, COutput& out) {
        const bool headings = GetMode() != 5;
        if (CSoils* cur = CurProfile(); cur && headings)
            cur->Output(out);
        for (const auto& [row, layer] : rows) {
            if (headings)
                out << endl
                    << CString(std::string(52, '-').c_str()) << endl
                    << "该地基第" << row << "土层的具体信息:" << endl;
            static_cast<CSoil*>(layer)->Output(out);
        }
    };
    layers.multiSelect = true;
    layers.onDoubleClick = [this] { EditLayer(); };
    layers.menuId = IDC_LAYER_MENU;
    layers.menuCaption = "土层操作";
    layers.cancelId = 33072;
    layers.menu = {
        {ID_ADD, "添加新土层...", [this] { AddLayers(); }},
        {ID_EDIT, "编辑所选土层...", [this] { EditLayer(); }},
        {ID_DELETE, "删除所选土层...",
         [this] {
             SDeleteSpec spec;
             spec.none = "请选择要删除的土层！";
             spec.question = "本操作将删除所选土层，您确定吗？";
             spec.remove = [this](int64_t id) { CurProfile()->RemoveSoil(id); };
             spec.after = EAfterDelete::SamePosition;
             RunDelete(1, spec);
         }},
        {ID_RESET, "重置当前地基...", [this] { ResetCurrent(); }},
        {},
        {ID_UP, "上移所选土层", [this] { Move(true); }},
        {ID_DOWN, "下移所选土层", [this] { Move(false); }},
    };
    Define({profiles, layers}, {{19102,
                                 "选定地基",
                                 110,
                                 {3},
                                 [this] {
                                     if (FirstSelectedRow(0) < 1) {
                                         QdMessageBox("请在表格中选择一个地基！", MB_OK);
                                         return;
                                     }
                                     m_pLib->SetCurSoils(FirstSelectedId(0));
                                     m_bPicked = true;
                                     EndPick(IDOK);
                                 }},
                                {19103, "取消", 80, {3, 4}, [this] {
                                     m_bPicked = false;
                                     EndPick(IDCANCEL);
                                 }}});
}

void CSoilDlg::RunProfileDialog(int32_t mode)
{
    if (mode == CEntryDialog::MODE_EDIT) {
        if (FirstSelectedRow(0) < 1) {
            QdMessageBox("请选择要编辑的地基库！", MB_OK);
            return;
        }
        m_pLib->SetCurSoils(FirstSelectedId(0));
    }
    CDlgSoilLib dlg(m_pLib, mode);
    if (dlg.DoModal() != IDOK)
        return;
    Rebuild(0);
    SelectRowByData(0, CurProfile() ? CurProfile()->GetID() : 0);
    Rebuild(1);
    SelectRow(1, mode == CEntryDialog::MODE_ADD ? Grid(1)->GetRowCount() - 1 : 1);
    ShowInfo(1);
}

void CSoilDlg::AddLayers()
{
    CSoils* cur = CurProfile();
    if (!cur)
        return;
    const int32_t rows = Grid(1)->GetRowCount();
    const int32_t sel = FirstSelectedRow(1);
    CDlgSoil dlg(cur, CEntryDialog::MODE_ADD);
    dlg.DoModal();
    Rebuild(1);
    SelectRow(1, Grid(1)->GetRowCount() > rows ? rows : sel);
    ShowInfo(1);
}

void CSoilDlg::EditLayer()
{
    CSoils* cur = CurProfile();
    if (FirstSelectedRow(1) < 1 || !cur) {
        QdMessageBox("请选择一个要编辑的土层！", MB_OK);
        return;
    }
    cur->SetCurSoil(FirstSelectedId(1));
    CDlgSoil dlg(cur, CEntryDialog::MODE_EDIT);
    if (dlg.DoModal() == IDOK) {
        Rebuild(1);
        ShowInfo(1);
    }
}

void CSoilDlg::ResetCurrent()
{
    if (FirstSelectedRow(0) < 1) {
        QdMessageBox("请选择要重置的地基！", MB_OK);
        return;
    }
    if (FirstSelectedId(0) > 1) {
        QdMessageBox(" 非缺省地基，不能重置！", MB_OK);
        return;
    }
    if (QdMessageBox("本操作将重置当前的地基，您确定吗？", MB_YESNO) != IDYES)
        return;
    m_pLib->GenDefaultSoilsLib();
    Rebuild(1);
    ShowInfo(1);
}

void CSoilDlg::Move(bool up)
{
    CSoils* cur = CurProfile();
    const std::vector<int64_t> ids = SelectedIds(1);
    if (!cur || ids.empty())
        return;
    // Top down when moving up, bottom up when moving down, so a block of
    // layers moves together.
    if (up)
        for (int64_t id : ids)
            cur->UpWardSoil(id);
    else
        for (auto it = ids.rbegin(); it != ids.rend(); ++it)
            cur->DownWardSoil(*it);
    Rebuild(1);
    Grid(1)->clearSelection();
    for (int32_t r = 1; r < Grid(1)->GetRowCount(); ++r)
        for (int64_t id : ids)
            if (RowId(1, r) == static_cast<int32_t>(id))
                Grid(1)->SetSel({r});
    ShowInfo(1);
}

CDlgSoilLib::CDlgSoilLib(CSoilsLib* lib, int32_t mode)
    : CEntryDialog(
          mode, "地基库",
          {TextField([this] { return m_strName; }, [this](const CString& s) { m_strName = s; },
                     EditAt(IDC_NAME, "库名称:", 0)),
           RealField([this] { return m_dLevel; }, [this](double v) { m_dLevel = v; }, EditAt(IDC_LEVEL, "", 2, 1))},
          {ListAt(IDC_TEMPLATE, "库模板:", "", 1),
           SCtrlDef(IDC_WATER, ECtrl::Check, "地下水位(m)", "", {}, {}, SPlace(2, 0)), ButtonAt(IDC_OK, "确定", 3, 1),
           ButtonAt(IDCANCEL, "取消", 3, 2)},
          nullptr, IDC_OK, IDCANCEL),
      m_pLib(lib)
{
    auto cur = lib->GetCurSoils();
    if (!IsAdd() && cur) {
        m_strName = cur->GetName();
        m_dLevel = cur->GetWaterLevel().toD() * 0.001;
    }
}

bool CDlgSoilLib::Water() const
{
    auto* box = dynamic_cast<QCheckBox*>(GetDlgItem(IDC_WATER));
    return box && box->isChecked();
}

CString CDlgSoilLib::Proposal() const
{
    auto* t = dynamic_cast<QComboBox*>(GetDlgItem(IDC_TEMPLATE));
    CString base = t ? ToCString(t->currentText()) : CString();
    const int cut = base.Find('_');
    if (cut > 0)
        base = base.Left(cut);
    return CString::Formatted("%s_%d", base.c_str(), t ? t->count() : 0);
}

bool CDlgSoilLib::OnInitDialog()
{
    CEntryDialog::OnInitDialog();
    SetCaption(IDCANCEL, "取消");
    auto cur = m_pLib->GetCurSoils();
    auto* t = dynamic_cast<QComboBox*>(GetDlgItem(IDC_TEMPLATE));
    auto* box = dynamic_cast<QCheckBox*>(GetDlgItem(IDC_WATER));
    if (t) {
        t->clear();
        for (auto& p : m_pLib->GetLibList()) {
            t->addItem(ToQString(p->GetName()), QVariant::fromValue<qlonglong>(p->GetID()));
            if (cur && p->GetName() == cur->GetName())
                t->setCurrentIndex(t->count() - 1);
        }
        t->setVisible(IsAdd());
    }
    if (IsAdd())
        SetText(IDC_NAME, Proposal());
    if (box) {
        box->setChecked(!IsAdd() && cur && cur->IsWater());
        QObject::connect(box, &QCheckBox::toggled, this, [this](bool on) {
            if (QWidget* level = GetDlgItem(IDC_LEVEL))
                level->setEnabled(on);
        });
    }
    if (QWidget* level = GetDlgItem(IDC_LEVEL))
        level->setEnabled(Water());
    FocusField(IDC_NAME);
    return true;
}

void CDlgSoilLib::OnChoiceChanged(int32_t id)
{
    if (id != IDC_TEMPLATE)
        return;
    const CString proposal = Proposal();
    if (GetText(IDC_NAME) != proposal)
        SetText(IDC_NAME, proposal);
    FocusField(IDC_NAME);
}

void CDlgSoilLib::Apply()
{
    auto cur = m_pLib->GetCurSoils();
    const bool water = Water();
    if (water) {
        const char* question = nullptr;
        if (m_dLevel > 0)
            question = "地下水位标高在±0.000以上，您确定嘛？";
        else if (cur && -m_dLevel * 1000 > cur->GetDepth().toD())
            question = "地下水位标高在所有土层厚度以下，您确定嘛？";
        if (question && QdMessageBox(question, MB_YESNO) != IDYES) {
            FocusField(IDC_LEVEL);
            return;
        }
    }
    auto named = m_pLib->GetSoilsByName(m_strName);
    if (named && (IsAdd() || !cur || named->GetID() != cur->GetID())) {
        QdMessageBox("库名与其他地基库相同，请用新库名！", MB_OK);
        FocusField(IDC_NAME);
        return;
    }
    const auto fill = [&](CSoils& p) {
        p.SetName(m_strName);
        p.SetIsWater(water ? 1 : 0);
        p.SetWaterLevel(m_dLevel * 1000);
    };
    if (IsAdd()) {
        auto* t = dynamic_cast<QComboBox*>(GetDlgItem(IDC_TEMPLATE));
        auto from = t && t->currentIndex() >= 0 ? m_pLib->GetSoils(t->currentData().toLongLong()) : CPtr<CSoils>();
        CSoils copy = from ? *from : CSoils();
        fill(copy);
        copy.SetID(0);
        m_pLib->SetCurSoils(m_pLib->GetLibList().Add(copy)->GetID());
    } else if (cur) {
        fill(*cur);
    }
    EndDialog(IDOK);
}

namespace {

std::vector<SField> SoilFields(CSoil* s)
{
    using G = CReal (CSoil::*)() const;
    using S = void (CSoil::*)(const CReal&);
    const auto real = [s](int32_t id, const char* caption, G get, S set, double scale, int32_t row, int32_t col) {
        return RealField([s, get] { return (s->*get)().toD(); }, [s, set](double v) { (s->*set)(v); },
                         EditAt(id, caption, row, col), scale);
    };
    return {
        real(CDlgSoil::IDC_THICK, "土层厚度(m):", &CSoil::GetThickness, &CSoil::SetThickness, 0.001, 1, 0),
        real(CDlgSoil::IDC_ES, "弹性模量(mPa):", &CSoil::GetEs, &CSoil::SetEs, 1, 1, 3),
        real(CDlgSoil::IDC_GAMMA, "重度(kN/m^3):", &CSoil::GetGravity, &CSoil::SetGravity, 1e6, 2, 0),
        real(CDlgSoil::IDC_SATURATED, "饱和重度(kN/m^3):", &CSoil::GetSaturatG, &CSoil::SetSaturatG, 1e6, 2, 3),
        real(CDlgSoil::IDC_FAK, "承载力特征值(kPa):", &CSoil::GetFak, &CSoil::SetFak, 1000, 3, 0),
        real(CDlgSoil::IDC_YITAB, "宽度修正ηb:", &CSoil::GetYitaB, &CSoil::SetYitaB, 1, 3, 3),
        real(CDlgSoil::IDC_ADJUST, "抗震调整系数ζa:", &CSoil::GetAdjust, &CSoil::SetAdjust, 1, 4, 0),
        real(CDlgSoil::IDC_YITAD, "深度修正ηd:", &CSoil::GetYitaD, &CSoil::SetYitaD, 1, 4, 3),
        real(CDlgSoil::IDC_THETA, "内摩擦角θ(°):", &CSoil::GetTheta, &CSoil::SetTheta, 1, 5, 0),
        real(CDlgSoil::IDC_BETA, "压力扩散角β(°):", &CSoil::GetBeta, &CSoil::SetBeta, 1, 5, 3),
    };
}

// The layer's values, then the angles that only some checks use.
const std::vector<SCtrlDef> kSoilGroups = {GroupTitle(0, "基本参数", 1, 0, 5), GroupTitle(0, "辅助参数", 5, 0, 5)};

} // namespace

CDlgSoil::CDlgSoil(CSoils* profile, int32_t mode)
    : CEntryDialog(
          mode, "土层信息", WithGroupTitles(SoilFields(&m_Soil), kSoilGroups),
          WithGroupTitles({SCtrlDef(IDC_TYPE, ECtrl::DropList, "土类型:", "", {}, {}, SPlace(0, 0), ""),
                           EditAt(IDC_NAME, "", 0, 3), ButtonAt(IDOK, "确定", 6, 3), ButtonAt(IDCANCEL, "取消", 6, 4)},
                          kSoilGroups),
          nullptr, IDOK, IDCANCEL),
      m_pProfile(profile)
{
    if (IsAdd()) {
        m_Soil.SetName("人工填土");
        m_Soil.SetThickness(3000);
        m_Soil.SetEs(5);
        m_Soil.SetFak(0.18);
        m_Soil.SetGravity(0.000018);
        m_Soil.SetSaturatG(0.000019);
        m_Soil.SetAdjust(0);
        m_Soil.SetYitaB(0);
        m_Soil.SetYitaD(1);
        m_Soil.SetBeta(30);
        m_Soil.SetTheta(15);
    } else if (auto cur = profile->GetCurSoil()) {
        m_Soil = *cur;
    }
}

bool CDlgSoil::OnInitDialog()
{
    CEntryDialog::OnInitDialog();
    if (auto* types = dynamic_cast<QComboBox*>(GetDlgItem(IDC_TYPE))) {
        types->clear();
        for (const SSoilType& t : kSoilTypes)
            types->addItem(ToQString(t.text));
        const int index = TypeIndex(m_Soil.GetName());
        types->setCurrentIndex(index < 0 ? kCustom : index);
    }
    SetText(IDC_NAME, m_Soil.GetName());
    if (QWidget* name = GetDlgItem(IDC_NAME))
        name->setEnabled(false);
    return true;
}

void CDlgSoil::OnChoiceChanged(int32_t id)
{
    auto* types = dynamic_cast<QComboBox*>(GetDlgItem(IDC_TYPE));
    if (id != IDC_TYPE || !types || types->currentIndex() < 0)
        return;
    // What was typed counts: fak decides ζa of a clay.
    if (!TakeFields())
        return;
    const SSoilType& t = kSoilTypes[types->currentIndex()];
    if (TypeIndex(m_Soil.GetName()) >= 0)
        m_Soil.SetName(t.text);
    m_Soil.SetYitaB(static_cast<double>(t.yitaB));
    m_Soil.SetYitaD(static_cast<double>(t.yitaD));
    if (t.adjust >= 0) {
        m_Soil.SetAdjust(static_cast<double>(t.adjust));
    } else {
        const double fak = m_Soil.GetFak().toD() * 1000;
        if (fak >= 300)
            m_Soil.SetAdjust(1.5);
        else if (fak >= 150)
            m_Soil.SetAdjust(1.3);
        else if (fak >= 100)
            m_Soil.SetAdjust(1.1);
    }
    ShowFields();
    SetText(IDC_NAME, m_Soil.GetName());
}

void CDlgSoil::Apply()
{
    if (!InRange(m_Soil.Range(), {{"压缩模量Es", IDC_ES},
                                  {"承载力特征值fak", IDC_FAK},
                                  {"土重度", IDC_GAMMA},
                                  {"饱和重度", IDC_SATURATED},
                                  {"土层厚度", IDC_THICK}}))
        return;
    if (IsAdd()) {
        CSoil layer(m_Soil);
        layer.SetID(0);
        m_pProfile->AddSoil(layer);
        return;
    }
    if (auto cur = m_pProfile->GetCurSoil()) {
        const int64_t id = cur->GetID();
        *cur = m_Soil;
        cur->SetID(id);
    }
    EndDialog(IDOK);
}
