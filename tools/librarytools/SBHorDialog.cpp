// The stirrup scheme dialog with its legs, and the arrangement picker whose
// six pictures are drawn here.
#include "SBHorDialog.h"

#include "EntryDialog.h"
#include "WndData.h"

namespace {

const char* const kStyleLabels[6] = {"矩形箍筋",     "圆形箍筋",     "矩形内设圆形",
                                     "圆形内设拉筋", "矩形内设菱形", "圆形内设菱形"};

// A leg count as the field rule reads a whole number: the whole text, so
// "3abc" and "3.5" are none.
bool ReadLegs(QWidget* dlg, int32_t id, int& n)
{
    double v = 0.0;
    if (!ReadEditAs(dlg, id, EFieldKind::Int, v))
        return false;
    n = static_cast<int>(v);
    return true;
}

} // namespace

CDlgSBHor::CDlgSBHor(const CPtr<CSBHors>& lib, bool add, CWnd* parent)
    : CSBSchemeDlgOf(
          lib, "箍筋方案", add, IDC_DESC,
          // The bar's group and the stirrups' form's.
          WithGroupTitles({[] {
                               SCtrlDef d = EditAt(IDC_DESC, "方案描述:", 0);
                               d.place.colSpan = 4;
                               return d;
                           }(),
                           EditAt(IDC_D, "箍筋直径:", 1, 0, "mm"), ListAt(IDC_GRADE, "等级:", kGrades, 1, 3),
                           EditAt(IDC_GAP, "箍筋间距:", 2, 0, "mm"), ListAt(IDC_SURFACE, "表面:", kSurfaces, 2, 3),
                           SCtrlDef(IDC_STYLENAME, ECtrl::Label, "", "", {}, {}, SPlace(3, 1, 1, 2)),
                           ButtonAt(IDC_STYLE, "...", 3, 3), EditAt(IDC_XLEGS, "箍筋肢数:", 4, 0),
                           EditAt(IDC_YLEGS, "X", 4, 3),
                           SCtrlDef(IDC_HELP, ECtrl::Label, "", "", {}, {}, SPlace(5, 0, 1, 5)),
                           ButtonAt(IDC_OK, "确定", 6, 3), ButtonAt(IDC_CANCEL, "取消", 6, 4)},
                          {GroupTitle(0, "钢筋属性", 1, 0, 5), GroupTitle(0, "配箍形式", 3, 0, 5)}),
          parent, IDC_OK, IDC_CANCEL)
{
    AddBarField(IDC_D, [this](const CReal& v) { m_Scheme.SetDiameter(v); });
    AddBatchField(IDC_GAP, 50.0, [this](const CReal& v) { m_Scheme.SetGap(v); });
}

bool CDlgSBHor::OnInitDialog()
{
    CSBSchemeDlg::OnInitDialog();
    CWndData data(this);
    if (IsAdd()) {
        SetCaption(IDC_OK, "添加");
        SetText(IDC_HELP, "钢筋直径、间距批量输入格式示例:\n (直径:6,8,14-18@2 表示增加的直径有6,8,14,16,18)\n "
                          "(间距:150,200-300@50 表示增加的间距有150,200,250,300)\n "
                          "其中增量@2、@50不写时分别默认为@2、@50");
        m_Scheme = CSBHor();
        m_Scheme.SetName("自动");
        m_Scheme.SetDiameter(18);
        m_Scheme.SetGrade(1);
        m_Scheme.SetSurface(0);
        m_Scheme.SetGap(200);
        m_Scheme.SetHorType(0);
        m_Scheme.SetXNumber(4);
        m_Scheme.SetYNumber(4);
    } else {
        data.SetVisible(IDC_HELP, 0);
        if (m_pLib && m_pLib->GetCurSBHor())
            m_Scheme = *m_pLib->GetCurSBHor();
    }
    data.SetCurSel(IDC_GRADE, m_Scheme.GetGrade() - 1);
    data.SetCurSel(IDC_SURFACE, m_Scheme.GetSurface());
    ShowDesc();
    SetBatchText(IDC_D, CString::Formatted("%g", m_Scheme.GetDiameter().toD()));
    SetBatchText(IDC_GAP, CString::Formatted("%g", m_Scheme.GetGap().toD()));
    ShowStyle();
    return true;
}

void CDlgSBHor::ShowStyle()
{
    CWndData data(this);
    data.SetString(IDC_STYLENAME, m_Scheme.GetStyleName());
    const bool legs = UsesLegs(m_Scheme.GetHorType());
    data.SetEnable(IDC_XLEGS, legs);
    data.SetEnable(IDC_YLEGS, legs);
    if (legs) {
        SetText(IDC_XLEGS, CString::Formatted("%d", m_Scheme.GetXNumber()));
        SetText(IDC_YLEGS, CString::Formatted("%d", m_Scheme.GetYNumber()));
    }
}

void CDlgSBHor::OnChoiceChanged(int32_t id)
{
    ChooseGradeOrSurface(id, IDC_GRADE, IDC_SURFACE);
}

void CDlgSBHor::OnTextEdited(int32_t id)
{
    if (id != IDC_XLEGS && id != IDC_YLEGS) {
        CSBSchemeDlg::OnTextEdited(id);
        return;
    }
    int n = 0;
    if (!ReadLegs(this, id, n)) {
        FocusField(id);
        return;
    }
    const bool shown = DescShowsScheme() || DescText().IsEmpty();
    if (id == IDC_XLEGS)
        m_Scheme.SetXNumber(n);
    else
        m_Scheme.SetYNumber(n);
    SchemeChanged(shown);
}

void CDlgSBHor::OnCommand(int32_t id)
{
    if (id != IDC_STYLE) {
        CSBSchemeDlg::OnCommand(id);
        return;
    }
    CPictureChoiceDlg picker(StirrupStyleChoices());
    picker.m_nChosen = m_Scheme.GetHorType();
    if (picker.DoModal() != IDOK)
        return;
    const bool shown = DescShowsScheme();
    m_Scheme.SetHorType(picker.m_nChosen);
    ShowStyle();
    if (UsesLegs(picker.m_nChosen))
        FocusField(IDC_XLEGS);
    SchemeChanged(shown);
}

bool CDlgSBHor::CheckLegs(int32_t id)
{
    int n = 0;
    if (ReadLegs(this, id, n))
        return true;
    QdMessageBox(CString("您输入的字符串\n\n") + GetText(id) + CString("\n\n不符合规则，请检查修改！"), MB_OK);
    FocusField(id);
    return false;
}

void CDlgSBHor::Apply()
{
    if (!m_pLib || !CheckBatchFields())
        return;
    if (UsesLegs(m_Scheme.GetHorType()) && (!CheckLegs(IDC_XLEGS) || !CheckLegs(IDC_YLEGS)))
        return;
    // A single scheme takes the description text as its name.
    if (IsAdd() && BatchCount() == 1)
        m_Scheme.SetName(DescText());
    if (WriteSchemes(*m_pLib, m_Scheme))
        EndDialog(IDOK);
}

CPictureChoiceDlg::SChoices StirrupStyleChoices()
{
    return {"箍筋形式对话框",
            std::vector<const char*>(std::begin(kStyleLabels), std::end(kStyleLabels)),
            104,
            &libpic::Stirrup,
            {}};
}
