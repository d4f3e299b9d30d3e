// The sizing-limit and column-force dialogs of the footing tool, with the
// unit factors between what they show and what the footing keeps, and the
// pick from another tool that its pages share.
#include "FoundationDialogs.h"

#include "DlgForTool.h"
#include "Tools.h"
#include "WndData.h"

bool PickInTool(QWidget* page, int32_t tool, int32_t mode, int32_t dialogMode, const CString& title, void* data,
                const std::function<void(IToolItem&)>& take)
{
    CTools* tools = CTools::GetTools();
    CTool found = tools && tool >= 0 ? tools->GetTool(tool) : CTool();
    IToolItem* item = found.GetToolItem();
    if (!item)
        return false;
    item->SetParam(mode, ToWnd(page), data);
    CDlgForTool dlg(item, dialogMode, title, ToWnd(page), 0);
    if (dlg.exec() != IDOK)
        return false;
    if (take)
        take(*item);
    return true;
}

namespace {

SCtrlDef Edit(int32_t id, const char* caption, int32_t row, int32_t col = 0)
{
    return SCtrlDef(id, ECtrl::Edit, caption, "", {}, {}, SPlace(row, col));
}

// A shown value of the force dialog: component i of the force, shown as
// value × scale.
SField ForceField(CD6& f, int32_t id, const char* caption, int32_t row, int i, double scale)
{
    return ::RealField([&f, i, scale] { return f[i].toD() * scale; }, [&f, i, scale](double v) { f[i] = v / scale; },
                       Edit(id, caption, row));
}

} // namespace

CDlgBaseLimit::CDlgBaseLimit(CWnd* parent)
    : CFieldDialog("自动设计基础尺寸限定",
                   {::ChoiceField([this] { return static_cast<double>(m_nKind); },
                                  [this](double v) { m_nKind = static_cast<int32_t>(v); },
                                  SCtrlDef(IDC_KIND, ECtrl::DropList, "基础尺寸限定", "", {}, {}, SPlace(0, 0),
                                           " 无限制; 指定长宽比; 指定宽度; 指定长度")),
                    ::RealField([this] { return static_cast<double>(m_fValue); }, [this](double v) { m_fValue = v; },
                                Edit(IDC_VALUE, "", 0, 2))},
                   {SCtrlDef(IDC_UNIT, ECtrl::Label, "mm", "", {}, {}, SPlace(0, 3)),
                    SCtrlDef(IDOK, ECtrl::Button, "确定", "", {}, {}, SPlace(1, 1)),
                    SCtrlDef(IDCANCEL, ECtrl::Button, "取消", "", {}, {}, SPlace(1, 2))},
                   parent)
{
}

bool CDlgBaseLimit::OnInitDialog()
{
    CFieldDialog::OnInitDialog();
    CWndData data(this);
    data.SetEnable(IDC_VALUE, 0);
    data.SetVisible(IDC_UNIT, 0);
    return true;
}

void CDlgBaseLimit::OnChoiceChanged(int32_t id)
{
    if (id != IDC_KIND)
        return;
    m_nKind = CWndData(this).GetCurSel(IDC_KIND);
    // A ratio is 1.2; a width or length starts at 2500 mm.
    if (m_nKind == 1)
        m_fValue = 1.2;
    else if (m_nKind == 2 || m_nKind == 3)
        m_fValue = 2500.0;
    ShowKind();
    ShowField(IDC_VALUE);
}

void CDlgBaseLimit::ShowKind()
{
    CWndData data(this);
    data.SetEnable(IDC_VALUE, m_nKind != 0);
    data.SetVisible(IDC_UNIT, m_nKind == 2 || m_nKind == 3);
}

CDlgForceMod::CDlgForceMod(CWnd* parent)
    : CFieldDialog("作用力修改",
                   {ForceField(m_Force, IDC_N, "轴力N(kN)", 0, 0, 0.001),
                    ForceField(m_Force, IDC_VX, "剪力Vx(kN)", 1, 1, 0.001),
                    ForceField(m_Force, IDC_VY, "剪力Vy(kN)", 2, 2, 0.001),
                    ForceField(m_Force, IDC_MX, "弯矩Mx(kN.m)", 3, 4, 0.000001),
                    ForceField(m_Force, IDC_MY, "弯矩My(kN.m)", 4, 5, 0.000001)},
                   {SCtrlDef(IDOK, ECtrl::Button, "确定", "", {}, {}, SPlace(5, 0)),
                    SCtrlDef(IDCANCEL, ECtrl::Button, "取消", "", {}, {}, SPlace(5, 1))},
                   parent)
{
}
