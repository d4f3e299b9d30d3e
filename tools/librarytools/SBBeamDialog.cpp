// The beam scheme dialog: its bar rows, their batch fields and the gap each
// row keeps from the one before.
#include "SBBeamDialog.h"

#include <algorithm>

#include "EntryDialog.h"
#include "MessageSink.h"
#include "WndData.h"

namespace {

const char* const kHelp =
    "钢筋直径批量输入格式示例:\n (直径:6,8,14-18@2 表示增加的直径有6,8,14,16,18)\n 其中增量@2不写时默认为@2";

std::vector<SCtrlDef> BeamControls()
{
    using D = CDlgSBBeam;
    SCtrlDef desc = EditAt(D::IDC_DESC, "方案描述:", 0);
    desc.place.colSpan = 3;
    std::vector<SCtrlDef> c = {desc, ListAt(D::IDC_ROWS, "钢筋排数:", "一排;两排;三排", 1)};
    int32_t row = 2;
    const char* const titles[3] = {"第一排钢筋", "第二排钢筋", "第三排钢筋"};
    for (int k = 0; k < 3; ++k) {
        // The rows' fields read alike: their group's title says which row.
        c.push_back(GroupTitle(0, titles[k], row++, 0, 5));
        c.push_back(EditAt(D::kEnd[k], "端部直径:", row, 0, "mm"));
        c.push_back(ListAt(D::kGrade[k], "等级:", D::kGrades, row, 3));
        c.push_back(EditAt(D::kMid[k], "中间直径:", row + 1, 0, "mm"));
        c.push_back(ListAt(D::kSurface[k], "表面:", D::kSurfaces, row + 1, 3));
        row += 2;
        if (k > 0)
            c.push_back(
                EditAt(k == 1 ? D::IDC_GAP2 : D::IDC_GAP3, k == 1 ? "至一排排距:" : "至二排排距:", row++, 0, "mm"));
    }
    SCtrlDef help(D::IDC_HELP, ECtrl::Label, "", "", {}, {}, SPlace(row++, 0, 1, 5));
    c.push_back(help);
    c.push_back(ButtonAt(D::IDC_OK, "确定", row, 3));
    c.push_back(ButtonAt(D::IDC_CANCEL, "取消", row, 4));
    return c;
}

CString Num(const CReal& v)
{
    return CString::Formatted("%g", v.toD());
}

} // namespace

CDlgSBBeam::CDlgSBBeam(const CPtr<CSBBeams>& lib, bool add, CWnd* parent)
    : CSBSchemeDlgOf(lib, "梁纵筋方案", add, IDC_DESC, BeamControls(), parent, IDC_OK, IDC_CANCEL)
{
    // The loops run row 1 middle (outermost), row 1 end, row 2 middle, ...
    for (int k = 0; k < 3; ++k) {
        const auto inUse = [this, k] { return k < RowCount(); };
        AddBarField(
            kMid[k],
            [this, k](const CReal& v) {
                m_Mid[k] = v;
                if (CPtr<CSBBeamRow> r = m_Scheme.GetSBBeamRow(k + 1))
                    r->SetDiameter(v);
            },
            inUse);
        AddBarField(
            kEnd[k],
            [this, k](const CReal& v) {
                m_End[k] = v;
                if (CPtr<CSBBeamRow> r = m_Scheme.GetSBBeamRow(k + 1))
                    r->SetCorDiameter(v);
            },
            inUse);
    }
}

double CDlgSBBeam::MinRowGap(double d1, double d2)
{
    return std::max({d1, d2, 25.0}) + (d1 + d2) / 2.0;
}

int32_t CDlgSBBeam::RowCount() const
{
    return std::clamp(CWndData(const_cast<CDlgSBBeam*>(this)).GetCurSel(IDC_ROWS) + 1, 1, 3);
}

void CDlgSBBeam::DefaultRows(int32_t n)
{
    m_Scheme.ClearData();
    for (int32_t k = 0; k < n; ++k) {
        CSBBeamRow r;
        r.SetDiameter(14);
        r.SetCorDiameter(14);
        r.SetGrade(CSB::GRADE_HRB335);
        r.SetSurface(CSB::SURFACE_RIBBED);
        r.SetRowGap(40);
        m_Scheme.AddSBBeamRow(r);
    }
}

void CDlgSBBeam::ShowRows()
{
    CWndData data(this);
    const int32_t n = static_cast<int32_t>(m_Scheme.GetSBBeamRowNum());
    data.SetCurSel(IDC_ROWS, std::clamp(n, 1, 3) - 1);
    for (int32_t k = 0; k < 3; ++k) {
        const bool on = k < n;
        for (int32_t id : {kEnd[k], kMid[k], kGrade[k], kSurface[k]})
            data.SetEnable(id, on);
        if (k > 0)
            data.SetEnable(k == 1 ? IDC_GAP2 : IDC_GAP3, on);
        CPtr<CSBBeamRow> r = m_Scheme.GetSBBeamRow(k + 1);
        if (!on || !r)
            continue;
        data.SetCurSel(kGrade[k], r->GetGrade() - 1);
        data.SetCurSel(kSurface[k], r->GetSurface());
        SetBatchText(kMid[k], Num(r->GetDiameter()));
        SetBatchText(kEnd[k], Num(r->GetCorDiameter()));
        if (k > 0)
            SetText(k == 1 ? IDC_GAP2 : IDC_GAP3, Num(r->GetRowGap()));
    }
}

bool CDlgSBBeam::OnInitDialog()
{
    CSBSchemeDlg::OnInitDialog();
    CWndData data(this);
    for (int32_t k = 0; k < 3; ++k) {
        data.SetCurSel(kGrade[k], 1);
        data.SetCurSel(kSurface[k], 1);
    }
    if (IsAdd()) {
        SetCaption(IDC_OK, "添加");
        SetText(IDC_HELP, kHelp);
        DefaultRows(1);
    } else {
        data.SetVisible(IDC_HELP, 0);
        if (m_pLib && m_pLib->GetCurSBBeam())
            m_Scheme = *m_pLib->GetCurSBBeam();
        data.SetEnable(IDC_ROWS, 0);
    }
    ShowDesc();
    ShowRows();
    return true;
}

void CDlgSBBeam::OnChoiceChanged(int32_t id)
{
    CWndData data(this);
    const bool shown = DescShowsScheme();
    if (id == IDC_ROWS) {
        DefaultRows(RowCount());
        ShowRows();
        SchemeChanged(shown);
        return;
    }
    for (int32_t k = 0; k < 3; ++k) {
        const bool grade = id == kGrade[k];
        if (!grade && id != kSurface[k])
            continue;
        const int32_t* ids = grade ? kGrade : kSurface;
        const int32_t sel = data.GetCurSel(ids[k]);
        for (int32_t j = k + 1; j < 3; ++j)
            data.SetCurSel(ids[j], sel);
        for (int32_t j = k; j < 3; ++j)
            if (CPtr<CSBBeamRow> r = m_Scheme.GetSBBeamRow(j + 1)) {
                if (grade)
                    r->SetGrade(data.GetCurSel(kGrade[j]) + 1);
                else
                    r->SetSurface(data.GetCurSel(kSurface[j]));
            }
        SchemeChanged(shown);
        return;
    }
}

void CDlgSBBeam::OnTextEdited(int32_t id)
{
    if (id != IDC_GAP2 && id != IDC_GAP3) {
        CSBSchemeDlg::OnTextEdited(id);
        return;
    }
    double v = 0;
    if (!ReadEditAs(this, id, EFieldKind::Real, v)) {
        FocusField(id);
        return;
    }
    const bool shown = DescShowsScheme();
    if (CPtr<CSBBeamRow> r = m_Scheme.GetSBBeamRow(id == IDC_GAP2 ? 2 : 3))
        r->SetRowGap(v);
    SchemeChanged(shown);
}

double CDlgSBBeam::LargestOfRow(int32_t k) const
{
    double d = 0;
    for (int32_t id : {kMid[k - 1], kEnd[k - 1]})
        for (const CReal& v : Values(id))
            d = std::max(d, v.toD());
    return d;
}

bool CDlgSBBeam::CheckRowGap(int32_t k)
{
    const int32_t id = k == 1 ? IDC_GAP2 : IDC_GAP3;
    double gap = 0;
    if (!ReadEditAs(this, id, EFieldKind::Real, gap))
        gap = 0;
    const double m = MinRowGap(LargestOfRow(k), LargestOfRow(k + 1));
    if (CReal(gap) < CReal(m)) {
        QdMessageBox(
            CString(k == 1 ? "一二排钢筋排距太小，请修改！\n最小值为  " : "二三排钢筋排距太小，请修改！\n最小值为  ") +
                CString::Formatted("%.0f", m),
            MB_OK);
        FocusField(id);
        return false;
    }
    if (CPtr<CSBBeamRow> r = m_Scheme.GetSBBeamRow(k + 1))
        r->SetRowGap(gap);
    return true;
}

void CDlgSBBeam::Apply()
{
    if (!m_pLib)
        return;
    const int32_t n = RowCount();
    for (int32_t k = 0; k < n; ++k) {
        if (!CheckBatchField(kMid[k]) || !CheckBatchField(kEnd[k]))
            return;
        if (k > 0 && !CheckRowGap(k))
            return;
    }
    if (!IsAdd()) {
        if (CPtr<CSBBeam> cur = m_pLib->GetCurSBBeam())
            *cur = m_Scheme;
        EndDialog(IDOK);
        return;
    }
    const size_t count = BatchCount();
    const CString desc = DescText();
    if (count == 1) {
        CSBBeam s = m_Scheme;
        if (desc != SchemeDesc())
            s.SetName(desc);
        s.SetID(0);
        m_pLib->AddSBBeam(s);
        EndDialog(IDOK);
        return;
    }
    if (!ConfirmBatch(count))
        return;
    int grade[3] = {}, surface[3] = {};
    CReal gap[3];
    for (int32_t k = 0; k < n; ++k)
        if (CPtr<CSBBeamRow> r = m_Scheme.GetSBBeamRow(k + 1)) {
            grade[k] = r->GetGrade(), surface[k] = r->GetSurface(), gap[k] = k ? r->GetRowGap() : CReal(0.0);
        }
    int number = 0;
    ForEachCombination([&] {
        CSBBeam s;
        const CString name = BatchName(desc, ++number);
        s.SetName(name.IsEmpty() ? CString("自动") : name);
        for (int32_t k = 0; k < n; ++k) {
            CSBBeamRow r;
            r.SetGrade(grade[k]);
            r.SetSurface(surface[k]);
            r.SetDiameter(m_Mid[k]);
            r.SetCorDiameter(m_End[k]);
            r.SetRowGap(gap[k]);
            s.AddSBBeamRow(r);
        }
        m_pLib->AddSBBeam(s);
    });
    EndDialog(IDOK);
}
