// The slab scheme dialog: its one or two bar layers, their batch fields and
// the schemes it adds or rewrites.
#include "SBBanDialog.h"

#include <QAbstractButton>
#include <QComboBox>

#include "EntryDialog.h"
#include "MessageSink.h"
#include "WndData.h"

namespace {

const char* const kHelp =
    "钢筋直径、间距批量输入格式示例:\n (直径:6,8,14-18@2 表示增加的直径有6,8,14,16,18)\n "
    "(间距:150,200-300@50 表示增加的间距有150,200,250,300)\n 其中增量@2、@50不写时分别默认为@2、@50";

SCtrlDef Span(SCtrlDef d, int32_t cols)
{
    d.place.colSpan = cols;
    return d;
}

} // namespace

CDlgSBBan::CDlgSBBan(const CPtr<CSBBans>& lib, bool add, CWnd* parent)
    : CSBSchemeDlgOf(
          lib, "板纵筋方案", add, IDC_DESC,
          // The first bar's and the second's groups.
          WithGroupTitles({Span(EditAt(IDC_DESC, "方案描述:", 0), 3), EditAt(IDC_D1, "钢筋直径:", 1, 0, "mm"),
                           ListAt(IDC_GRADE1, "等级:", kGrades, 1, 3), EditAt(IDC_GAP1, "分布间距:", 2, 0, "mm"),
                           ListAt(IDC_SURFACE1, "表面:", kSurfaces, 2, 3),
                           SCtrlDef(IDC_TWO, ECtrl::Check, "有第二钢筋", "", {}, {}, SPlace(3, 0, 1, 2), "", true),
                           EditAt(IDC_D2, "钢筋直径:", 4, 0, "mm"), ListAt(IDC_GRADE2, "等级:", kGrades, 4, 3),
                           EditAt(IDC_GAP2, "分布间距:", 5, 0, "mm"), ListAt(IDC_SURFACE2, "表面:", kSurfaces, 5, 3),
                           SCtrlDef(IDC_HELP, ECtrl::Label, "", "", {}, {}, SPlace(6, 0, 1, 5)),
                           ButtonAt(IDC_OK, "确定", 7, 3), ButtonAt(IDC_CANCEL, "取消", 7, 4)},
                          {GroupTitle(0, "钢筋属性", 1, 0, 5), GroupTitle(0, "第二钢筋属性", 3, 0, 5)}),
          parent, IDC_OK, IDC_CANCEL)
{
    AddBarField(IDC_D1, [this](const CReal& v) { m_Scheme.SetDiameter1(v); });
    AddBatchField(IDC_GAP1, 50.0, [this](const CReal& v) { m_Scheme.SetGap1(v); });
    AddBarField(
        IDC_D2, [this](const CReal& v) { m_Scheme.SetDiameter2(v); }, [this] { return TwoBars(); });
    AddBatchField(
        IDC_GAP2, 50.0, [this](const CReal& v) { m_Scheme.SetGap2(v); }, [this] { return TwoBars(); });
}

bool CDlgSBBan::TwoBars() const
{
    return CWndData(const_cast<CDlgSBBan*>(this)).GetSelected(IDC_TWO) == 1;
}

bool CDlgSBBan::OnInitDialog()
{
    CSBSchemeDlg::OnInitDialog();
    CWndData data(this);
    if (IsAdd()) {
        SetCaption(IDC_OK, "添加");
        SetText(IDC_HELP, kHelp);
        m_Scheme.SetDiameter1(12);
        m_Scheme.SetGrade1(CSB::GRADE_HPB235);
        m_Scheme.SetSurface1(CSB::SURFACE_SMOOTH);
        m_Scheme.SetGap1(150);
        m_Scheme.SetTwoSBsFlag(false);
        m_Scheme.SetDiameter2(14);
        m_Scheme.SetGrade2(CSB::GRADE_HPB235);
        m_Scheme.SetSurface2(CSB::SURFACE_SMOOTH);
        m_Scheme.SetGap2(250);
    } else {
        data.SetVisible(IDC_HELP, 0);
        if (m_pLib && m_pLib->GetCurSBBan())
            m_Scheme = *m_pLib->GetCurSBBan();
        if (!m_Scheme.GetTwoSBsFlag()) {
            m_Scheme.SetDiameter2(14);
            m_Scheme.SetGap2(250);
        }
    }
    const CSBBan s = m_Scheme;
    const auto choose = [&data](int32_t id, int index) { data.SetCurSel(id, index); };
    choose(IDC_GRADE1, s.GetGrade1() - 1);
    choose(IDC_SURFACE1, s.GetSurface1());
    choose(IDC_GRADE2, s.GetGrade2() - 1);
    choose(IDC_SURFACE2, s.GetSurface2());
    data.SetSelect(IDC_TWO, s.GetTwoSBsFlag() ? 1 : 0);
    for (int32_t id : {IDC_D2, IDC_GAP2, IDC_GRADE2, IDC_SURFACE2})
        data.SetEnable(id, s.GetTwoSBsFlag());
    ShowDesc();
    SetBatchText(IDC_D1, CString::Formatted("%g", s.GetDiameter1().toD()));
    SetBatchText(IDC_GAP1, CString::Formatted("%g", s.GetGap1().toD()));
    SetBatchText(IDC_D2, CString::Formatted("%g", s.GetDiameter2().toD()));
    SetBatchText(IDC_GAP2, CString::Formatted("%g", s.GetGap2().toD()));
    if (auto* box = dynamic_cast<QAbstractButton*>(GetDlgItem(IDC_TWO)))
        QObject::connect(box, &QAbstractButton::clicked, this, [this] { OnTwoBars(); });
    return true;
}

void CDlgSBBan::OnTwoBars()
{
    CWndData data(this);
    const bool shown = DescShowsScheme();
    const bool two = TwoBars();
    m_Scheme.SetTwoSBsFlag(two);
    for (int32_t id : {IDC_D2, IDC_GAP2, IDC_GRADE2, IDC_SURFACE2})
        data.SetEnable(id, two);
    if (two) {
        data.SetCurSel(IDC_GRADE2, data.GetCurSel(IDC_GRADE1));
        data.SetCurSel(IDC_SURFACE2, data.GetCurSel(IDC_SURFACE1));
        m_Scheme.SetGrade2(data.GetCurSel(IDC_GRADE2) + 1);
        m_Scheme.SetSurface2(data.GetCurSel(IDC_SURFACE2));
        SetBatchText(IDC_D2, CString::Formatted("%g", m_Scheme.GetDiameter2().toD()));
        SetBatchText(IDC_GAP2, CString::Formatted("%g", m_Scheme.GetGap2().toD()));
        FocusField(IDC_D2);
    }
    SchemeChanged(shown);
}

void CDlgSBBan::OnChoiceChanged(int32_t id)
{
    CWndData data(this);
    const bool shown = DescShowsScheme();
    switch (id) {
    case IDC_GRADE1:
        data.SetCurSel(IDC_GRADE2, data.GetCurSel(IDC_GRADE1));
        m_Scheme.SetGrade1(data.GetCurSel(IDC_GRADE1) + 1);
        m_Scheme.SetGrade2(data.GetCurSel(IDC_GRADE2) + 1);
        break;
    case IDC_SURFACE1:
        m_Scheme.SetSurface1(data.GetCurSel(IDC_SURFACE1));
        data.SetCurSel(IDC_SURFACE2, data.GetCurSel(IDC_SURFACE1));
        m_Scheme.SetSurface2(data.GetCurSel(IDC_SURFACE2));
        break;
    case IDC_GRADE2: m_Scheme.SetGrade2(data.GetCurSel(IDC_GRADE2) + 1); break;
    case IDC_SURFACE2: m_Scheme.SetSurface2(data.GetCurSel(IDC_SURFACE2)); break;
    default: return;
    }
    SchemeChanged(shown);
}

void CDlgSBBan::Order(CSBBan& s)
{
    if (!s.GetTwoSBsFlag() || s.GetGrade1() <= s.GetGrade2())
        return;
    const CSBBan o = s;
    s.SetDiameter1(o.GetDiameter2()), s.SetGap1(o.GetGap2()), s.SetGrade1(o.GetGrade2()),
        s.SetSurface1(o.GetSurface2());
    s.SetDiameter2(o.GetDiameter1()), s.SetGap2(o.GetGap1()), s.SetGrade2(o.GetGrade1()),
        s.SetSurface2(o.GetSurface1());
}

void CDlgSBBan::Apply()
{
    if (!m_pLib || !CheckBatchFields())
        return;
    const bool two = TwoBars();
    if (!IsAdd()) {
        CSBBan s = m_Scheme;
        s.SetTwoSBsFlag(two);
        Order(s);
        CPtr<CSBBan> copy(new CSBBan(s));
        if (m_pLib->IsAlreadyExist(copy)) {
            QdMessageBox("当前钢筋库中已经存在同样的配筋方案，编辑失败", MB_OK);
            return;
        }
        if (CPtr<CSBBan> cur = m_pLib->GetCurSBBan())
            *cur = s;
        EndDialog(IDOK);
        return;
    }
    const size_t n = BatchCount();
    if (!ConfirmBatch(n))
        return;
    const CString desc = DescText();
    // The description the bars give (a typed name is no such description).
    CSBBan bars = m_Scheme;
    bars.SetName("自动");
    const CString shownDesc = bars.GetDesc();
    CWndData data(this);
    const int g1 = data.GetCurSel(IDC_GRADE1) + 1, g2 = data.GetCurSel(IDC_GRADE2) + 1;
    const int s1 = data.GetCurSel(IDC_SURFACE1), s2 = data.GetCurSel(IDC_SURFACE2);
    int added = 0;
    ForEachCombination([&] {
        CSBBan s = m_Scheme;
        if (n > 1) {
            const CString name = BatchName(desc, added + 1);
            s.SetName(name.IsEmpty() ? CString("自动") : name);
        } else {
            const bool autoName = desc == shownDesc || (two && desc.IsEmpty());
            s.SetName(autoName ? CString("自动") : desc);
        }
        s.SetGrade1(g1), s.SetSurface1(s1);
        s.SetTwoSBsFlag(two);
        if (two) {
            s.SetGrade2(g2), s.SetSurface2(s2);
            Order(s);
        }
        s.SetID(0);
        CPtr<CSBBan> copy(new CSBBan(s));
        if (m_pLib->IsAlreadyExist(copy))
            return;
        m_pLib->AddSBBan(s);
        ++added;
    });
    if (added > 0 && static_cast<size_t>(added) < n)
        QdMessageBox(CString::Formatted("成功添加了%d个配筋方案！", added), MB_OK);
    EndDialog(IDOK);
}
