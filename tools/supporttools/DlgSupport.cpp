// The support edit dialog: the six directions' states and springs read and
// shown, and the support handed over or written on OK.
#include "DlgSupport.h"

#include <QLineEdit>
#include <QRadioButton>

#include "MessageSink.h"
#include "WndData.h"

namespace {

constexpr int32_t kDirections = 6;

std::vector<SCtrlDef> SupportControls(bool add)
{
    static const char* const labels[kDirections] = {"X轴:", "Y轴:", "Z轴:", "绕X轴:", "绕Y轴:", "绕Z轴:"};
    static const char* const states[3] = {"刚性", "释放", "弹簧"};
    std::vector<SCtrlDef> c;
    c.emplace_back(0, ECtrl::Label, "方向 ", "", SBinding{}, SLimits{}, SPlace(0, 0));
    c.emplace_back(0, ECtrl::Label, "约束选项", "", SBinding{}, SLimits{}, SPlace(0, 1, 1, 3));
    c.emplace_back(0, ECtrl::Label, "弹簧刚度", "", SBinding{}, SLimits{}, SPlace(0, 4));
    for (int32_t i = 0; i < kDirections; ++i) {
        c.emplace_back(0, ECtrl::Label, labels[i], "", SBinding{}, SLimits{}, SPlace(i + 1, 0));
        for (int32_t s = 0; s < 3; ++s)
            c.emplace_back(CDlgSupport::RadioId(i, s), ECtrl::Radio, states[s], "", SBinding{}, SLimits{},
                           SPlace(i + 1, 1 + s), "", s == 0);
        c.emplace_back(CDlgSupport::EditId(i), ECtrl::Edit, "", i < 3 ? "kN/m" : "kN.m/rad", SBinding{}, SLimits{},
                       SPlace(i + 1, 4), "", true);
    }
    c.emplace_back(IDOK, ECtrl::Button, add ? "添加" : "确定", "", SBinding{}, SLimits{}, SPlace(7, 4));
    c.emplace_back(IDCANCEL, ECtrl::Button, add ? "关闭" : "取消", "", SBinding{}, SLimits{}, SPlace(7, 5));
    return c;
}

bool AllStates(const int32_t* states, int32_t first, int32_t last, int32_t state)
{
    for (int32_t i = first; i <= last; ++i)
        if (states[i] != state)
            return false;
    return true;
}

} // namespace

CDlgSupport::CDlgSupport(CSupports* lib, bool add, CWnd* parent)
    : CFieldDialog(add ? "添加支座" : "编辑支座", {}, SupportControls(add), parent), m_pLib(lib), m_pOwner(parent),
      m_bAdd(add)
{
}

bool CDlgSupport::OnInitDialog()
{
    CFieldDialog::OnInitDialog();
    for (int32_t i = 0; i < kDirections; ++i) {
        for (int32_t s = 0; s < 3; ++s)
            if (auto* radio = dynamic_cast<QRadioButton*>(GetDlgItem(RadioId(i, s))))
                QObject::connect(radio, &QRadioButton::clicked, this, [this, i] { OnDirectionClicked(i); });
        if (QWidget* edit = GetDlgItem(EditId(i)))
            edit->setEnabled(false);
    }
    if (m_bAdd) {
        m_Support.SetSpring();
        for (int32_t i = 0; i < kDirections; ++i)
            m_Support.SetSpringParam(i, CSupport::KIND_FIXED, 0.0);
    } else {
        const CPtr<CSupport> cur = m_pLib->GetCurSupport();
        m_Support = cur ? *cur : CSupport();
    }
    ShowSprings();
    return true;
}

void CDlgSupport::ReadStates()
{
    for (int32_t i = 0; i < kDirections; ++i)
        for (int32_t s = 0; s < 3; ++s) {
            auto* radio = dynamic_cast<QRadioButton*>(GetDlgItem(RadioId(i, s)));
            if (radio && radio->isChecked())
                m_nState[i] = s;
        }
}

void CDlgSupport::WriteStates()
{
    for (int32_t i = 0; i < kDirections; ++i)
        for (int32_t s = 0; s < 3; ++s)
            if (auto* radio = dynamic_cast<QRadioButton*>(GetDlgItem(RadioId(i, s))))
                radio->setChecked(m_nState[i] == s);
}

void CDlgSupport::ShowSprings()
{
    for (int32_t i = 0; i < kDirections; ++i) {
        int kind = CSupport::KIND_FIXED;
        CReal stiffness = 0.0;
        m_Support.GetSpringParam(i, kind, stiffness);
        m_nState[i] = kind;
        if (kind == CSupport::KIND_SPRING) {
            if (QWidget* edit = GetDlgItem(EditId(i)))
                edit->setEnabled(true);
            SetText(EditId(i), CString::Formatted("%g", stiffness.toD()));
        }
    }
    WriteStates();
}

void CDlgSupport::OnDirectionClicked(int32_t dir)
{
    ReadStates();
    QWidget* edit = GetDlgItem(EditId(dir));
    if (!edit) {
        QdMessageBox("控件不存在！", MB_OK);
        return;
    }
    if (m_nState[dir] == CSupport::KIND_SPRING) {
        if (!edit->isEnabled()) {
            edit->setEnabled(true);
            SetText(EditId(dir), "100");
            m_Support.SetSpringParam(dir, CSupport::KIND_SPRING, 100.0);
        }
    } else {
        edit->setEnabled(false);
        m_Support.SetSpringParam(dir, m_nState[dir], 0.0);
    }
    WriteStates();
}

bool CDlgSupport::ReadStiffness(int32_t dir, double& value)
{
    // Only a text that is wholly a number is a stiffness, and a spring needs
    // one above 0.
    double v = 0.0;
    if (!ReadEditAs(this, EditId(dir), EFieldKind::Real, v) || !(v > 0.0)) {
        QdMessageBox(kBadStiffness, MB_OK);
        value = 0.0;
        return false;
    }
    value = v;
    return true;
}

void CDlgSupport::OnTextEdited(int32_t id)
{
    for (int32_t i = 0; i < kDirections; ++i) {
        if (EditId(i) != id)
            continue;
        ReadStates();
        if (m_nState[i] == CSupport::KIND_SPRING) {
            double v = 0.0;
            ReadStiffness(i, v);
            m_Support.SetSpringParam(i, CSupport::KIND_SPRING, v);
        } else {
            m_Support.SetSpringParam(i, m_nState[i], 0.0);
        }
    }
}

bool CDlgSupport::ReadSprings()
{
    ReadStates();
    bool ok = true;
    for (int32_t i = 0; i < kDirections; ++i) {
        if (m_nState[i] == CSupport::KIND_SPRING) {
            double v = 0.0;
            if (!ReadStiffness(i, v))
                ok = false;
            m_Support.SetSpringParam(i, CSupport::KIND_SPRING, v);
        } else {
            m_Support.SetSpringParam(i, m_nState[i], 0.0);
        }
    }
    return ok;
}

void CDlgSupport::OnOK()
{
    if (!ReadSprings())
        return;
    const bool fixed = AllStates(m_nState, 0, 5, CSupport::KIND_FIXED);
    const bool hinged =
        AllStates(m_nState, 0, 2, CSupport::KIND_FIXED) && AllStates(m_nState, 3, 5, CSupport::KIND_RELEASED);
    const bool released = AllStates(m_nState, 0, 5, CSupport::KIND_RELEASED);
    if (m_bAdd) {
        if (fixed)
            QdMessageBox("添加的支座与固定支座相同，添加失败", MB_OK);
        else if (hinged)
            QdMessageBox("添加的支座与铰支座相同，添加失败", MB_OK);
        else if (released)
            QdMessageBox("添加的支座全部释放，添加失败", MB_OK);
        else if (!m_pOwner || m_pOwner->SendMessage(WM_ADDTOLIB, reinterpret_cast<uintptr_t>(&m_Support), 0) == -1)
            QdMessageBox("支座库中已存在完全一样的支座，添加失败！", MB_OK);
        else
            QdMessageBox("新支座" + m_Support.GetDesc() + "已成功添加入支座库！", MB_OK);
        return;
    }
    if (fixed) {
        QdMessageBox("修改后的支座与固定支座相同，修改失败", MB_OK);
        return;
    }
    if (hinged) {
        QdMessageBox("修改后的支座与铰支座相同，修改失败", MB_OK);
        return;
    }
    if (released) {
        QdMessageBox("修改后的支座全部释放，修改失败，请直接删除支座", MB_OK);
        return;
    }
    const CPtr<CSupport> cur = m_pLib->GetCurSupport();
    const int64_t curId = cur ? cur->GetID() : 0;
    // The support under edit is no duplicate of itself.
    for (auto it = m_pLib->GetBeginSupport(); it != m_pLib->GetEndSupport(); ++it)
        if ((*it)->GetID() != curId && (*it)->IsSameHold(m_Support)) {
            QdMessageBox("修改后的支座与已经存在的支座相同，修改失败", MB_OK);
            return;
        }
    if (cur) {
        // The library's support keeps its own identifier.
        const int64_t id = cur->GetID();
        *cur = m_Support;
        cur->SetID(id);
    }
    EndDialog(IDOK);
}
