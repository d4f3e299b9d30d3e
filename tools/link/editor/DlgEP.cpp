// The dialog that adds a bolt row or stiffener to an end plate, with its
// check that the new part fits.
#include "DlgEP.h"

#include <QAbstractButton>
#include <QComboBox>

#include <cmath>

#include "EndPlateParts.h"
#include "LinkBanEP.h"
#include "MessageSink.h"
#include "WndData.h"

namespace {

// The second radio of a pair: read with its group, bound to nothing.
SField Radio(SCtrlDef ctrl)
{
    SField f;
    f.ctrl = ctrl;
    f.kind = EFieldKind::Choice;
    return f;
}

} // namespace

CDlgEP::CDlgEP()
    : CFieldDialog("螺栓或加劲板添加",
                   // The radios of a pair follow each other: a group runs to the next
                   // control that starts one.
                   {ChoiceField([this] { return m_nKind; }, [this](double v) { m_nKind = static_cast<int32_t>(v); },
                                CtrlAt(IDC_BOLT, ECtrl::Radio, "一排螺栓", 1, 0, 1, true)),
                    Radio(CtrlAt(IDC_RIB, ECtrl::Radio, "一排加劲板", 1, 2)),
                    ChoiceField([this] { return m_nPlace; }, [this](double v) { m_nPlace = static_cast<int32_t>(v); },
                                CtrlAt(IDC_AFTER, ECtrl::Radio, "放在第", 5, 0, 1, true)),
                    Radio(CtrlAt(IDC_FIRST, ECtrl::Radio, "放在第一个", 7, 0)),
                    ChoiceField([this] { return m_nAfter; }, [this](double v) { m_nAfter = static_cast<int32_t>(v); },
                                CtrlAt(IDC_PART, ECtrl::DropList, "", 5, 1, 1, true)),
                    FloatField([this]() -> float& { return m_fT; },
                               SCtrlDef(IDC_THICK, ECtrl::Edit, "厚度", "mm", {}, {}, SPlace(2, 0))),
                    FloatField([this]() -> float& { return m_fH; },
                               SCtrlDef(IDC_HEIGHT, ECtrl::Edit, "高度", "mm", {}, {}, SPlace(3, 0))),
                    FloatField([this]() -> float& { return m_fDist; },
                               SCtrlDef(IDC_DIST, ECtrl::Edit, "距离为", "mm", {}, {}, SPlace(6, 0))),
                    FloatField([this]() -> float& { return m_fEdge; },
                               SCtrlDef(IDC_EDGE, ECtrl::Edit, "离开边缘的距离为", "mm", {}, {}, SPlace(8, 0)))},
                   {CtrlAt(0, ECtrl::Group, "零件类型", 0, 0, 4), CtrlAt(0, ECtrl::Group, "放置位置", 4, 0, 4),
                    CtrlAt(0, ECtrl::Label, "个零件之后", 5, 2),
                    CtrlAt(0, ECtrl::Label, "注：放置顺序为从下到上", 9, 0, 4),
                    CtrlAt(IDOK, ECtrl::Button, "确  定", 10, 0), CtrlAt(IDCANCEL, ECtrl::Button, "取  消", 10, 2)},
                   nullptr)
{
}

bool CDlgEP::OnInitDialog()
{
    m_fDist = 75.0f;
    m_fEdge = 45.0f;
    m_nAfter = 0;
    if (auto* parts = CWndData(this).GetComboBox(IDC_PART)) {
        parts->clear();
        const int n = m_pPlate ? m_pPlate->GetPartNum() : 0;
        for (int i = 1; i <= n; ++i)
            parts->addItem(QString::number(i));
    }
    CFieldDialog::OnInitDialog();
    if (!m_bConnected) {
        for (int32_t id : {IDC_BOLT, IDC_RIB, IDC_AFTER, IDC_FIRST})
            if (auto* radio = CWndData(this).GetButton(id))
                QObject::connect(radio, &QAbstractButton::toggled, this, [this](bool) { UpdateEnabling(); });
        m_bConnected = true;
    }
    UpdateEnabling();
    return true;
}

void CDlgEP::UpdateEnabling()
{
    CWndData data(this);
    const bool rib = data.GetCurSel(IDC_BOLT) == 1;
    const bool after = data.GetCurSel(IDC_AFTER) == 0;
    data.SetEnable(IDC_THICK, rib ? 1 : 0);
    data.SetEnable(IDC_HEIGHT, rib ? 1 : 0);
    data.SetEnable(IDC_DIST, after ? 1 : 0);
    data.SetEnable(IDC_PART, after ? 1 : 0);
    data.SetEnable(IDC_EDGE, !after ? 1 : 0);
}

bool CDlgEP::Validate(const SFieldValues& values)
{
    if (!m_pPlate)
        return false;
    const auto number = [&values](int32_t id) {
        auto it = values.numbers.find(id);
        return it == values.numbers.end() ? 0.0 : it->second;
    };
    const bool first = number(IDC_AFTER) == 1;
    const int32_t k = first ? 0 : static_cast<int32_t>(number(IDC_PART)) + 1;
    const int32_t field = first ? IDC_EDGE : IDC_DIST;
    const float a = static_cast<float>(number(field));
    const auto refuse = [this, field](const char* message) {
        QdMessageBox(message, MB_OK);
        FocusField(field);
        return false;
    };
    if (a < 0.0f || std::fabs(a) < 0.01f)
        return refuse(kNotPositive);
    const bool bolt = number(IDC_BOLT) == 0;
    if (!EndPlatePartFits(EndPlatePartsOf(*m_pPlate), m_pPlate->BoltGroup().Bolt().Getd(), EndPlateLength(*m_pPlate), k,
                          bolt, static_cast<float>(number(IDC_THICK)), a))
        return refuse(kCollision);
    m_nIndex = k;
    m_fChosen = a;
    return true;
}
