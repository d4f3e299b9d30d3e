// The profiled deck editor: the deck grid and the deck dialog with its
// picture.
#include "DeckEditor.h"

#include <QComboBox>
#include <QLabel>

#include <cmath>

#include "GridCtrl.h"
#include "LibPictures.h"
#include "MessageSink.h"

namespace {

// The rib height bands of the height filter: above the lower bound, at
// most the upper one. "全部" lists every plate, whatever its height.
struct SBand {
    const char* text;
    double lower, upper;
};
const SBand kBands[] = {
    {"30mm及以下", 0, 30},         {"30mm~50mm", 30.00001, 50},     {"50mm~70mm", 50.00001, 70},
    {"70mm~100mm", 70.00001, 100}, {"100mm以上", 100.00001, 99999},
};

} // namespace

CSPlateLibDlg::CSPlateLibDlg(CSPlates* lib) : m_pLib(lib)
{
    SLibGrid g;
    g.id = IDC_GRID;
    g.columns = {
        RowNoColumn("编号", 60),
        TextColumn<CSPlate>("描述", 140, [](const CSPlate& p) { return p.GetSPlateDesc(); }),
        TextColumn<CSPlate>("生产标准", 85, [](const CSPlate& p) { return p.GetStandard(); }),
        NumColumn<CSPlate>("Fy(N/mm2)", 85, [](const CSPlate& p) { return p.GetFy().toD(); }),
        NumColumn<CSPlate>("H(mm)", 70, [](const CSPlate& p) { return p.GetH().toD(); }),
        NumColumn<CSPlate>("S(mm)", 70, [](const CSPlate& p) { return p.GetS().toD(); }),
        NumColumn<CSPlate>("Be(mm)", 70, [](const CSPlate& p) { return p.GetBe().toD(); }),
        NumColumn<CSPlate>("T(mm)", 70, [](const CSPlate& p) { return p.GetT().toD(); }),
    };
    g.entries = [this] { return EntriesOf(m_pLib->GetPlateList()); };
    g.defaultId = [this] { return m_pLib->GetDefaultId(); };
    g.currentId = [this] {
        auto cur = m_pLib->GetCurSPlate();
        return cur ? cur->GetID() : int64_t(0);
    };
    g.paneId = IDC_PANE;
    g.report = [](CObj& e, COutput& out) { static_cast<CSPlate&>(e).Output(out); };
    // A dimensioned deck profile stands above the information pane.
    g.pictureId = IDC_SKETCH;
    g.picture = [](int32_t w, int32_t h) { return libpic::Deck(w, h); };
    g.multiSelect = true;
    g.onDoubleClick = [this] { Edit(); };
    SLibFilter standard;
    standard.id = IDC_STANDARD;
    standard.caption = "生产标准";
    standard.width = 110;
    standard.values = [this] {
        std::vector<CString> v;
        for (auto& p : m_pLib->GetPlateList())
            v.push_back(p->GetStandard());
        return v;
    };
    standard.match = [](const CObj& e, int32_t, const CString& t) {
        return static_cast<const CSPlate&>(e).GetStandard() == t;
    };
    SLibFilter fy;
    fy.id = IDC_FY;
    fy.caption = "材料强度(N/mm2)";
    fy.width = 70;
    fy.values = [this] {
        std::vector<CString> v;
        for (auto& p : m_pLib->GetPlateList())
            v.push_back(CString::Formatted("%g", p->GetFy().toD()));
        return v;
    };
    fy.match = [](const CObj& e, int32_t, const CString& t) {
        return CString::Formatted("%g", static_cast<const CSPlate&>(e).GetFy().toD()) == t;
    };
    SLibFilter height;
    height.id = IDC_HEIGHT;
    height.caption = "钢板波高(mm)";
    height.width = 100;
    height.fixed = true;
    height.values = [] {
        std::vector<CString> v;
        for (const SBand& b : kBands)
            v.push_back(b.text);
        return v;
    };
    height.match = [](const CObj& e, int32_t index, const CString&) {
        const SBand& b = kBands[index - 1];
        const CReal h = static_cast<const CSPlate&>(e).GetH();
        return h > b.lower && h <= b.upper;
    };
    g.filters = {standard, fy, height};
    g.menuId = IDC_MENU;
    g.menuCaption = "压型钢板库操作";
    g.cancelId = 33020;
    g.menu = {
        {ID_ADD, "添加新压型钢板...", [this] { Add(); }},
        {ID_EDIT, "编辑当前压型钢板...", [this] { Edit(); }},
        {ID_DELETE, "删除所选压型钢板",
         [this] {
             SDeleteSpec spec;
             spec.question = "您确定要删除这些压型钢板吗？";
             spec.remove = [this](int64_t id) { m_pLib->RemoveSPlate(id); };
             spec.after = EAfterDelete::SamePosition;
             RunDelete(0, spec);
         }},
        {ID_DEFAULT, "设置为默认压型钢板",
         [this] {
             RunSetDefault(0, "请选择要设置默认的压型钢板！", [this](int64_t id) { m_pLib->SetDefaultId(id); });
         }},
        {},
        {ID_RESET, "生成缺省压型钢板...",
         [this] { RunReset(0, "本操作将重置压型钢板库，您确定吗？", [this] { m_pLib->GenDefaultSPlates(); }); }},
    };
    Define({g}, UseCancelButtons(this, [this] {
               if (GetMode() == 3) {
                   if (FirstSelectedRow(0) < 1) {
                       QdMessageBox("请选择要用的压型钢板！", MB_OK);
                       return;
                   }
                   m_pLib->SetCurSPlate(FirstSelectedId(0));
               }
               EndPick(IDOK);
           }));
}

void CSPlateLibDlg::Add()
{
    CDlgSPlate dlg(CEntryDialog::MODE_ADD, this);
    if (FirstSelectedRow(0) > 0) {
        auto p = m_pLib->GetSPlate(FirstSelectedId(0));
        dlg.Plate() = p ? *p : CSPlate();
    }
    dlg.DoModal();
}

void CSPlateLibDlg::Edit()
{
    if (FirstSelectedRow(0) < 1) {
        QdMessageBox("请选择要编辑的材料！", MB_OK);
        return;
    }
    auto p = m_pLib->GetSPlate(FirstSelectedId(0));
    if (!p)
        return;
    CDlgSPlate dlg(CEntryDialog::MODE_EDIT, this);
    dlg.Plate() = *p;
    if (dlg.DoModal() == IDOK) {
        const int64_t id = p->GetID();
        *p = dlg.Plate();
        p->SetID(id);
        Rebuild(0);
    }
    ShowInfo(0);
}

intptr_t CSPlateLibDlg::OnAddToLib(void* record)
{
    CPtr<CSPlate> clone(new CSPlate(*static_cast<CSPlate*>(record)));
    clone->SetID(0);
    if (m_pLib->IsAlreadyExist(clone))
        return -1;
    const int64_t id = m_pLib->AddSPlate(*clone)->GetID();
    KeepListed(id);
    Rebuild(0);
    SelectRowByData(0, id);
    ShowInfo(0);
    return 0;
}

std::vector<SField> CDlgSPlate::FieldsOf(CSPlate* p)
{
    using G = CReal (CSPlate::*)() const;
    using S = void (CSPlate::*)(const CReal&);
    const auto real = [p](int32_t id, const char* caption, G get, S set, int32_t row, int32_t col) {
        return RealField([p, get] { return (p->*get)().toD(); }, [p, set](double v) { (p->*set)(v); },
                         EditAt(id, caption, row, col));
    };
    return {
        TextField([p] { return p->GetSPlateDesc(); }, [p](const CString& s) { p->SetSPlateDesc(s); },
                  EditAt(IDC_NAME, "压型钢板名称:", 0)),
        TextField([p] { return p->GetStandard(); }, [p](const CString& s) { p->SetStandard(s); },
                  EditAt(IDC_STANDARD, "钢板生产标准:", 0, 3)),
        // "基本参数" on the left, "截面特性" (with the two weights) on the
        // right, "钢材强度" under the first.
        real(IDC_H, "H(mm)", &CSPlate::GetH, &CSPlate::SetH, 2, 0),
        real(IDC_BE, "Be(mm)", &CSPlate::GetBe, &CSPlate::SetBe, 3, 0),
        real(IDC_S, "S(mm)", &CSPlate::GetS, &CSPlate::SetS, 4, 0),
        real(IDC_T, "T(mm)", &CSPlate::GetT, &CSPlate::SetT, 5, 0),
        real(IDC_B1, "b1(mm)", &CSPlate::Getb1, &CSPlate::Setb1, 6, 0),
        real(IDC_B2, "b2(mm)", &CSPlate::Getb2, &CSPlate::Setb2, 7, 0),
        real(IDC_I, "全截面惯性矩I(cm4/m)", &CSPlate::GetI, &CSPlate::SetI, 2, 3),
        real(IDC_W, "全截面抵抗矩W(cm3/m)", &CSPlate::GetW, &CSPlate::SetW, 3, 3),
        real(IDC_IE, "有效截面惯性矩I(cm4/m)", &CSPlate::GetIe, &CSPlate::SetIe, 4, 3),
        real(IDC_WE, "有效截面抵抗矩W(cm3/m)", &CSPlate::GetWe, &CSPlate::SetWe, 5, 3),
        real(IDC_GROSS, "含镀锌层钢板总重(kg/m2)", &CSPlate::GetSquareW, &CSPlate::SetSquareW, 6, 3),
        real(IDC_FY, "抗拉强度设计值(N/mm2)", &CSPlate::GetFy, &CSPlate::SetFy, 10, 0),
    };
}

CDlgSPlate::CDlgSPlate(int32_t mode, CWnd* parent)
    : CEntryDialog(mode, "压型钢板", FieldsOf(&m_Plate),
                   {GroupTitle(0, "基本参数", 1, 0, 3), GroupTitle(0, "截面特性", 1, 3, 3),
                    GroupTitle(0, "钢材强度", 8, 0, 3),
                    ListAt(IDC_MAT, "压型钢板材料类型", "Q235;Q345;Q420;其他", 9, 0),
                    EditAt(IDC_NET, "压型钢板净重(kg/m2)", 7, 3), ButtonAt(IDC_OK, "确定", 11, 3),
                    SCtrlDef(IDC_PICTURE, ECtrl::Label, "", "", {}, {}, SPlace(12, 0, 1, 6)),
                    ButtonAt(IDC_CANCEL, "取消", 11, 4)},
                   parent, IDC_OK, IDC_CANCEL, "退出")
{
}

bool CDlgSPlate::OnInitDialog()
{
    CEntryDialog::OnInitDialog();
    // The dimensioned profile the fields name.
    if (auto* picture = dynamic_cast<QLabel*>(GetDlgItem(IDC_PICTURE)))
        picture->setPixmap(libpic::Deck(302, 68));
    // The net weight is shown as computed when the dialog opened; never read.
    SetText(IDC_NET, CString::Formatted("%g", m_Plate.CalSquareNetW().toD()));
    const int fy = static_cast<int>(m_Plate.GetFy().toD());
    const int mat = fy == 205 ? 0 : fy == 215 ? 1 : fy == 310 ? 2 : 3;
    if (auto* list = dynamic_cast<QComboBox*>(GetDlgItem(IDC_MAT)))
        list->setCurrentIndex(mat);
    if (QWidget* w = GetDlgItem(IDC_FY))
        w->setEnabled(mat == 3);
    return true;
}

void CDlgSPlate::OnChoiceChanged(int32_t id)
{
    auto* list = dynamic_cast<QComboBox*>(GetDlgItem(IDC_MAT));
    QWidget* fy = GetDlgItem(IDC_FY);
    if (id != IDC_MAT || !list || !fy)
        return;
    fy->setEnabled(list->currentIndex() == 3);
    if (list->currentIndex() == 3)
        FocusField(IDC_FY);
}

void CDlgSPlate::Apply()
{
    if (!InRange(m_Plate.Range(), {{"厚度t", IDC_T},
                                   {"全截面惯性矩I", IDC_I},
                                   {"全截面有效惯性矩Ie", IDC_IE},
                                   {"全截面抵抗矩W", IDC_W},
                                   {"全截面有效抵抗矩We", IDC_WE},
                                   {"每平米板重", IDC_GROSS},
                                   {"抗拉强度设计值Fy", IDC_FY}}))
        return;
    if (!IsAdd()) {
        EndDialog(IDOK);
        return;
    }
    SendRecord(&m_Plate, "压型钢板" + m_Plate.GetSPlateDesc() + "已成功加入压型钢板库！",
               "压型钢板库中已经存在一个完全一样的压型钢板，添加失败！", "", IDC_NAME);
}
