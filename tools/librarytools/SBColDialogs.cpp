// The rectangular and round column scheme dialogs and their batch fields.
#include "SBColDialogs.h"

#include <cmath>

#include "EntryDialog.h"
#include "WndData.h"

namespace {

SCtrlDef Wide(SCtrlDef d)
{
    d.place.colSpan = 4;
    return d;
}

CString Num(const CReal& v)
{
    return CString::Formatted("%g", v.toD());
}

} // namespace

// ------------------------------------------------------------ rectangular columns

CDlgSBCol::CDlgSBCol(const CPtr<CSBCols>& lib, bool add, CWnd* parent)
    : CSBSchemeDlgOf(
          lib, "柱纵筋方案", add, IDC_DESC,
          // The side bars' group and the corner bars'.
          WithGroupTitles({Wide(EditAt(IDC_DESC, "方案描述:", 0)), EditAt(IDC_D1, "上下侧直径:", 1, 0, "mm"),
                           ListAt(IDC_GRADE, "等级:", kGrades, 1, 3), EditAt(IDC_D2, "左右侧直径:", 2, 0, "mm"),
                           ListAt(IDC_SURFACE, "表面:", kSurfaces, 2, 3), EditAt(IDC_D3, "角筋直径:", 3, 0, "mm"),
                           ListAt(IDC_CGRADE, "等级:", kGrades, 3, 3), ListAt(IDC_CSURFACE, "表面:", kSurfaces, 4, 3),
                           SCtrlDef(IDC_HELP, ECtrl::Label, "", "", {}, {}, SPlace(5, 0, 1, 5)),
                           ButtonAt(IDC_OK, "确定", 6, 3), ButtonAt(IDC_CANCEL, "取消", 6, 4)},
                          {GroupTitle(0, "钢筋属性", 1, 0, 5), GroupTitle(0, "角筋属性", 3, 0, 5)}),
          parent, IDC_OK, IDC_CANCEL)
{
    AddBarField(IDC_D1, [this](const CReal& v) { m_Scheme.SetDiameter1(v); });
    AddBarField(IDC_D2, [this](const CReal& v) { m_Scheme.SetDiameter2(v); });
    AddBarField(IDC_D3, [this](const CReal& v) { m_Scheme.SetDiameter3(v); });
}

bool CDlgSBCol::OnInitDialog()
{
    CSBSchemeDlg::OnInitDialog();
    CWndData data(this);
    if (IsAdd()) {
        SetCaption(IDC_OK, "添加");
        SetText(IDC_HELP, "钢筋直径、间距批量输入格式示例:\n (直径:6,8,14-18@2 表示增加的直径有6,8,14,16,18)\n "
                          "其中增量@2不写时默认为@2");
        m_Scheme = CSBCol();
        m_Scheme.SetName("自动");
        // 18 mm HRB335 ribbed bars everywhere.
        m_Scheme.SetDiameter1(18), m_Scheme.SetDiameter2(18), m_Scheme.SetDiameter3(18);
        m_Scheme.SetGrade1(2), m_Scheme.SetGrade2(2), m_Scheme.SetGrade3(2);
        m_Scheme.SetSurface1(1), m_Scheme.SetSurface2(1), m_Scheme.SetSurface3(1);
    } else {
        data.SetVisible(IDC_HELP, 0);
        if (m_pLib && m_pLib->GetCurSBCol())
            m_Scheme = *m_pLib->GetCurSBCol();
    }
    data.SetCurSel(IDC_GRADE, m_Scheme.GetGrade1() - 1);
    data.SetCurSel(IDC_SURFACE, m_Scheme.GetSurface1());
    data.SetCurSel(IDC_CGRADE, m_Scheme.GetGrade3() - 1);
    data.SetCurSel(IDC_CSURFACE, m_Scheme.GetSurface3());
    ShowDesc();
    SetBatchText(IDC_D1, Num(m_Scheme.GetDiameter1()));
    SetBatchText(IDC_D2, Num(m_Scheme.GetDiameter2()));
    SetBatchText(IDC_D3, Num(m_Scheme.GetDiameter3()));
    return true;
}

void CDlgSBCol::OnChoiceChanged(int32_t id)
{
    CWndData data(this);
    const bool shown = DescShowsScheme();
    const int grade = data.GetCurSel(id) + 1, surface = data.GetCurSel(id);
    switch (id) {
    case IDC_GRADE:
        m_Scheme.SetGrade1(grade), m_Scheme.SetGrade2(grade), m_Scheme.SetGrade3(grade);
        data.SetCurSel(IDC_CGRADE, grade - 1);
        break;
    case IDC_SURFACE:
        m_Scheme.SetSurface1(surface), m_Scheme.SetSurface2(surface), m_Scheme.SetSurface3(surface);
        data.SetCurSel(IDC_CSURFACE, surface);
        break;
    case IDC_CGRADE: m_Scheme.SetGrade3(grade); break;
    case IDC_CSURFACE: m_Scheme.SetSurface3(surface); break;
    default: return;
    }
    SchemeChanged(shown);
}

void CDlgSBCol::Apply()
{
    if (m_pLib && CheckBatchFields() && WriteSchemes(*m_pLib, m_Scheme))
        EndDialog(IDOK);
}

// ------------------------------------------------------------ round columns

CDlgSBRoundCol::CDlgSBRoundCol(const CPtr<CSBRoundCols>& lib, bool add, CWnd* parent)
    : CSBSchemeDlgOf(lib, "圆柱纵筋方案", add, IDC_DESC,
                     WithGroupTitles({Wide(EditAt(IDC_DESC, "方案描述:", 0)), EditAt(IDC_D, "直径:", 1, 0, "mm"),
                                      ListAt(IDC_GRADE, "等级", kGrades, 1, 3), EditAt(IDC_NUM, "根数:", 2, 0),
                                      ListAt(IDC_SURFACE, "表面", kSurfaces, 2, 3),
                                      SCtrlDef(IDC_HELP, ECtrl::Label, "", "", {}, {}, SPlace(3, 0, 1, 5)),
                                      ButtonAt(IDC_OK, "确定", 4, 3), ButtonAt(IDC_CANCEL, "取消", 4, 4)},
                                     {GroupTitle(0, "钢筋属性", 1, 0, 5)}),
                     parent, IDC_OK, IDC_CANCEL)
{
    AddBarField(IDC_D, [this](const CReal& v) { m_Scheme.SetDiameter(v); });
    // A count is cut to a whole number toward zero.
    AddBatchField(IDC_NUM, 2.0, [this](const CReal& v) { m_Scheme.SetNum(static_cast<int>(std::trunc(v.toD()))); });
}

bool CDlgSBRoundCol::OnInitDialog()
{
    CSBSchemeDlg::OnInitDialog();
    CWndData data(this);
    if (IsAdd()) {
        SetCaption(IDC_OK, "添加");
        SetText(IDC_HELP, "钢筋直径、根数批量输入格式示例:\n (直径:6,8,14-18@2 表示增加的直径有6,8,14,16,18)\n "
                          "其中增量@2不写时默认为@2");
        m_Scheme = CSBRoundCol();
        m_Scheme.SetName("自动");
        m_Scheme.SetDiameter(18);
        m_Scheme.SetNum(6);
        m_Scheme.SetGrade(2);
        m_Scheme.SetSurface(1);
    } else {
        SetCaption(IDC_OK, "编辑");
        SetText(IDC_HELP, "编辑钢筋属性时,请输入单一直径,根数");
        if (m_pLib && m_pLib->GetCurSBRoundCol())
            m_Scheme = *m_pLib->GetCurSBRoundCol();
    }
    data.SetCurSel(IDC_GRADE, m_Scheme.GetGrade() - 1);
    data.SetCurSel(IDC_SURFACE, m_Scheme.GetSurface());
    ShowDesc();
    SetBatchText(IDC_D, Num(m_Scheme.GetDiameter()));
    SetBatchText(IDC_NUM, CString::Formatted("%d", m_Scheme.GetNum()));
    return true;
}

void CDlgSBRoundCol::OnChoiceChanged(int32_t id)
{
    ChooseGradeOrSurface(id, IDC_GRADE, IDC_SURFACE);
}

void CDlgSBRoundCol::Apply()
{
    if (m_pLib && CheckBatchFields() && WriteSchemes(*m_pLib, m_Scheme))
        EndDialog(IDOK);
}
