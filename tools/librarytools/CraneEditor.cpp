// The crane editor: the crane grid, the crane dialog that estimates the
// wheel loads from the weights, and the wheel sketch it shows.
#include "CraneEditor.h"

#include <QComboBox>
#include <QLabel>

#include <cmath>
#include <memory>

#include "GridCtrl.h"
#include "LibPictures.h"
#include "MessageSink.h"
#include "WndData.h"

namespace {

// The filters compare whole numbers: a 3.2 t crane is listed under "3".
CString Whole(double v)
{
    return CString::Formatted("%.0f", v);
}

} // namespace

CCraneLibDlg::CCraneLibDlg(CCranes* lib) : m_pLib(lib)
{
    SLibGrid g;
    g.id = IDC_GRID;
    g.columns = {
        RowNoColumn("编号", 60),
        TextColumn<CCrane>("吊车描述", 135, [](const CCrane& c) { return c.GetCraneName(); }),
        NumColumn<CCrane>("起重量t", 70, [](const CCrane& c) { return c.GetHoistLoad().toD(); }),
        NumColumn<CCrane>("跨度mm", 70, [](const CCrane& c) { return c.GetSpan().toD(); }),
        TextColumn<CCrane>("工作级别", 90, [](const CCrane& c) { return c.GetWorkGradeDesc(); }),
        TextColumn<CCrane>("吊车形式", 80, [](const CCrane& c) { return c.GetCraneTypeDesc(); }),
        NumColumn<CCrane>("小车重t", 70, [](const CCrane& c) { return c.GetLittleCraneWeight().toD(); }),
    };
    g.entries = [this] { return EntriesOf(m_pLib->GetCraneList()); };
    g.defaultId = [this] { return m_pLib->GetDefaultId(); };
    g.currentId = [this] {
        auto cur = m_pLib->GetCurCrane();
        return cur ? cur->GetID() : int64_t(0);
    };
    g.paneId = IDC_PANE;
    g.report = [](CObj& e, COutput& out) { static_cast<CCrane&>(e).Output(out); };
    // The selected crane drawn for the preview's dark ground.
    g.previewId = IDC_PREVIEW;
    g.drawing = [](CObj& e) { return static_cast<CCrane&>(e).GetGraph(false, "P", ""); };
    g.multiSelect = true;
    g.onDoubleClick = [this] { Edit(); };
    const auto values = [this](std::function<CString(const CCrane&)> text) {
        return [this, text] {
            std::vector<CString> v;
            for (auto& p : m_pLib->GetCraneList())
                v.push_back(text(*p));
            return v;
        };
    };
    const auto filter = [values](int32_t id, const char* caption, int32_t width,
                                 std::function<CString(const CCrane&)> text) {
        SLibFilter f;
        f.id = id;
        f.caption = caption;
        f.width = width;
        f.values = values(text);
        f.match = [text](const CObj& e, int32_t, const CString& shown) {
            return text(static_cast<const CCrane&>(e)) == shown;
        };
        return f;
    };
    g.filters = {
        filter(IDC_LOAD, "起重量(t)", 60, [](const CCrane& c) { return Whole(c.GetHoistLoad().toD()); }),
        filter(IDC_SPAN, "跨度(mm)", 70, [](const CCrane& c) { return Whole(c.GetSpan().toD()); }),
        filter(IDC_GRADE, "工作级别", 100, [](const CCrane& c) { return c.GetWorkGradeDesc(); }),
        filter(IDC_TYPE, "吊车形式", 90, [](const CCrane& c) { return c.GetCraneTypeDesc(); }),
    };
    g.menuId = IDC_MENU;
    g.menuCaption = "吊车库操作";
    g.cancelId = 33018;
    g.menu = {
        {ID_ADD, "添加新吊车...", [this] { Add(); }},
        {ID_EDIT, "编辑当前吊车...", [this] { Edit(); }},
        {ID_DELETE, "删除所选吊车",
         [this] {
             SDeleteSpec spec;
             spec.question = "您确定要删除这些吊车吗？";
             spec.remove = [this](int64_t id) { m_pLib->RemoveCrane(id); };
             spec.after = EAfterDelete::SamePosition;
             RunDelete(0, spec);
         }},
        {ID_DEFAULT, "设置为默认吊车",
         [this] { RunSetDefault(0, "请选择要设置为默认的吊车！", [this](int64_t id) { m_pLib->SetDefaultId(id); }); }},
        {},
        {ID_RESET, "生成缺省吊车...",
         [this] { RunReset(0, "本操作将重置吊车库，您确定吗？", [this] { m_pLib->GenDefaultCranes(); }); }},
    };
    Define({g}, UseCancelButtons(this, [this] {
               if (FirstSelectedRow(0) < 1) {
                   QdMessageBox("请选择一辆吊车！", MB_OK);
                   return;
               }
               m_pLib->SetCurCrane(FirstSelectedId(0));
               EndPick(IDOK);
           }));
}

void CCraneLibDlg::Add()
{
    CDlgCrane dlg(CEntryDialog::MODE_ADD, this);
    if (FirstSelectedRow(0) > 0) {
        auto c = m_pLib->GetCrane(FirstSelectedId(0));
        dlg.Crane() = c ? *c : CCrane();
    }
    dlg.DoModal();
    ShowInfo(0);
}

void CCraneLibDlg::Edit()
{
    if (FirstSelectedRow(0) < 1) {
        QdMessageBox("请选择要编辑的吊车！", MB_OK);
        return;
    }
    auto c = m_pLib->GetCrane(FirstSelectedId(0));
    if (!c)
        return;
    CDlgCrane dlg(CEntryDialog::MODE_EDIT, this);
    dlg.Crane() = *c;
    dlg.Crane().SetID(c->GetID());
    dlg.DoModal();
    ShowInfo(0);
}

intptr_t CCraneLibDlg::OnAddToLib(void* record)
{
    CPtr<CCrane> clone(new CCrane(*static_cast<CCrane*>(record)));
    clone->SetID(0);
    if (m_pLib->IsAlreadyExist(clone))
        return -1;
    const int64_t id = m_pLib->AddCrane(*clone)->GetID();
    KeepListed(id);
    Rebuild(0);
    SelectRowByData(0, id);
    ShowInfo(0);
    return 0;
}

intptr_t CCraneLibDlg::OnModifyInLib(void* record)
{
    auto* rec = static_cast<CCrane*>(record);
    CPtr<CCrane> clone(new CCrane(*rec));
    clone->SetID(rec->GetID());
    auto own = m_pLib->GetCrane(rec->GetID());
    if (!own || m_pLib->IsAlreadyExist(clone))
        return -1;
    *own = *rec;
    own->SetID(rec->GetID());
    Rebuild(0);
    ShowInfo(0);
    return 0;
}

std::vector<SField> CDlgCrane::FieldsOf(CCrane* c)
{
    using G = CReal (CCrane::*)() const;
    using S = void (CCrane::*)(const CReal&);
    const auto real = [c](int32_t id, const char* caption, G get, S set, int32_t row, int32_t col) {
        return RealField([c, get] { return (c->*get)().toD(); }, [c, set](double v) { (c->*set)(v); },
                         EditAt(id, caption, row, col));
    };
    return {
        TextField([c] { return c->GetCraneName(); }, [c](const CString& s) { c->SetCraneName(s); },
                  EditAt(IDC_NAME, "吊车名称描述：", 0)),
        ChoiceField([c] { return (c->GetWheelCount() - 2) / 2; },
                    [c](double p) { c->SetWheelCount(2 * static_cast<int>(p) + 2); },
                    ListAt(IDC_WHEELS, "吊车在其单侧的轮子数目(个)", " 2个; 4个; 6个; 8个", 2)),
        real(IDC_HEIGHT, "总高度(mm)", &CCrane::GetCraneHeight, &CCrane::SetCraneHeight, 3, 0),
        real(IDC_B, "宽度B(mm)", &CCrane::GetCraneWidth, &CCrane::SetCraneWidth, 4, 0),
        real(IDC_C1, "轮距C1(mm)", &CCrane::GetCraneTread1, &CCrane::SetCraneTread1, 5, 0),
        real(IDC_C2, "轮距C2(mm)", &CCrane::GetCraneTread2, &CCrane::SetCraneTread2, 6, 0),
        real(IDC_C3, "轮距C3(mm)", &CCrane::GetCraneTread3, &CCrane::SetCraneTread3, 7, 0),
        ChoiceField([c] { return c->GetCraneType(); }, [c](double v) { c->SetCraneType(static_cast<int>(v)); },
                    ListAt(IDC_TYPE, "吊车类型", "软钩吊车;硬钩吊车;手动/悬挂", 2, 3)),
        ChoiceField([c] { return c->GetWorkGrade(); }, [c](double v) { c->SetWorkGrade(static_cast<int>(v)); },
                    ListAt(IDC_GRADE, "吊车工作级别", "A1~A3轻级;A4~A5中级;A6重级;A7重级;A8特重级", 3, 3)),
        real(IDC_G, "吊车自重(t)", &CCrane::GetTotalWeight, &CCrane::SetTotalWeight, 4, 3),
        real(IDC_Q, "吊车起重量(t)", &CCrane::GetHoistLoad, &CCrane::SetHoistLoad, 5, 3),
        real(IDC_SPAN, "吊车跨度(mm)", &CCrane::GetSpan, &CCrane::SetSpan, 6, 3),
        real(IDC_TROLLEY, "小车重量(t)", &CCrane::GetLittleCraneWeight, &CCrane::SetLittleCraneWeight, 7, 3),
        real(IDC_PMAX, "吊车最大轮压(t)", &CCrane::GetMaxWheelPress, &CCrane::SetMaxWheelPress, 8, 3),
        real(IDC_PMIN, "最小轮压(t)", &CCrane::GetMinWheelPress, &CCrane::SetMinWheelPress, 9, 3),
    };
}

CDlgCrane::CDlgCrane(int32_t mode, CWnd* parent)
    : CEntryDialog(
          mode, "吊车编辑对话框", FieldsOf(&m_Crane),
          // The wheels and the geometry on the left, the crane's main data on
          // the right, each under its group's title.
          {GroupTitle(0, "吊车几何参数", 1, 0, 3), GroupTitle(0, "吊车主要参数", 1, 3, 3),
           SCtrlDef(IDC_HINT, ECtrl::Label, "提示：吊车轮压为估算值，以用户输入为准", "", {}, {}, SPlace(10, 0, 1, 6)),
           SCtrlDef(IDC_SKETCH, ECtrl::Label, "", "", {}, {}, SPlace(12, 0, 1, 6)), ButtonAt(IDC_APPLY, "确定", 11, 3),
           ButtonAt(IDCANCEL, "取消", 11, 4)},
          parent, IDC_APPLY, IDCANCEL, "退出")
{
}

bool CDlgCrane::OnInitDialog()
{
    // The weights of the estimate; the stored wheel loads are shown as they
    // are until the engineer changes a weight.
    m_fG = m_Crane.GetTotalWeight().toD();
    m_fQ = m_Crane.GetHoistLoad().toD();
    m_fTrolley = m_Crane.GetLittleCraneWeight().toD();
    CEntryDialog::OnInitDialog();
    if (QWidget* hint = GetDlgItem(IDC_HINT))
        hint->setVisible(IsAdd());
    ShowGeometry();
    return true;
}

int32_t CDlgCrane::WheelsOnASide() const
{
    auto* wheels = dynamic_cast<QComboBox*>(GetDlgItem(IDC_WHEELS));
    return wheels ? 2 * wheels->currentIndex() + 2 : m_Crane.GetWheelCount();
}

void CDlgCrane::ShowGeometry()
{
    const int32_t n = WheelsOnASide();
    if (auto* sketch = dynamic_cast<QLabel*>(GetDlgItem(IDC_SKETCH)))
        sketch->setPixmap(libpic::CraneWheels(n));
    // C2 from four wheels a side on, C3 from six.
    for (const auto& [id, shown] : {std::pair<int32_t, bool>{IDC_C2, n >= 4}, {IDC_C3, n >= 6}})
        if (QWidget* w = GetDlgItem(id))
            w->setVisible(shown);
}

void CDlgCrane::OnChoiceChanged(int32_t id)
{
    if (id == IDC_WHEELS) {
        m_Crane.SetWheelCount(WheelsOnASide());
        // Geometry typed and not yet applied gives way to the crane's.
        for (int32_t g : {IDC_HEIGHT, IDC_B, IDC_C1, IDC_C2, IDC_C3})
            ShowField(g);
        ShowGeometry();
    } else if (id == IDC_TYPE) {
        auto* type = dynamic_cast<QComboBox*>(GetDlgItem(IDC_TYPE));
        auto* grade = dynamic_cast<QComboBox*>(GetDlgItem(IDC_GRADE));
        if (!type || !grade)
            return;
        if (type->currentIndex() == CCrane::CRANE_HARD_HOOK)
            grade->setCurrentIndex(CCrane::GRADE_A6);
        else if (type->currentIndex() == CCrane::CRANE_MANUAL)
            grade->setCurrentIndex(CCrane::GRADE_A1_A3);
    }
}

void CDlgCrane::OnTextEdited(int32_t id)
{
    if (id != IDC_G && id != IDC_Q && id != IDC_TROLLEY)
        return;
    double v = 0;
    if (!ReadField(id, v)) {
        FocusField(id);
        return;
    }
    const double n = WheelsOnASide();
    (id == IDC_G ? m_fG : id == IDC_Q ? m_fQ : m_fTrolley) = v;
    SetText(IDC_PMAX, CString::Formatted("%g", (m_fQ + m_fTrolley) / n + m_fG / (2 * n)));
    if (id == IDC_G)
        SetText(IDC_PMIN, CString::Formatted("%g", m_fG / (2 * n)));
}

void CDlgCrane::Apply()
{
    if (!InRange(m_Crane.Range(), {{"起重量", IDC_Q},
                                   {"最大轮压", IDC_PMAX},
                                   {"最小轮压", IDC_PMIN},
                                   {"吊车自重", IDC_G},
                                   {"小车重量", IDC_TROLLEY}}))
        return;
    CString message;
    if (!m_Crane.CheckData(message)) {
        QdMessageBox(message, MB_OK);
        return;
    }
    SendRecord(&m_Crane, "吊车" + m_Crane.GetCraneDesc() + "已成功加入吊车库！",
               "吊车库中已经存在一个完全一样的吊车，添加失败！", "吊车库中已经存在一个完全一样的吊车，请修改吊车属性！",
               IDC_NAME);
}
