#include "BasePages.h"

#include <QComboBox>

#include "LibData.h"
#include "LinkColumn.h"
#include "LinkSecI.h"
#include "Mats.h"
#include "SecBase.h"
#include "WndData.h"

namespace {

SCtrlDef At(int32_t id, ECtrl kind, const char* caption, int32_t row, int32_t col, int32_t span = 1,
            const char* items = "")
{
    return SCtrlDef(id, kind, caption, "", {}, {}, SPlace(row, col, 1, span), items);
}

constexpr int32_t kOtherConcrete = -99;

CLinkSecI* ColumnEnd(CLinkBase& joint)
{
    return dynamic_cast<CLinkSecI*>(static_cast<CLinkColumn&>(joint).GetColumn());
}

} // namespace

CPgBaseInfo::CPgBaseInfo(std::vector<SField> fields, std::vector<SCtrlDef> other, const CForceTable& forces,
                         int32_t gridTop)
    : CPgInfoBase(std::move(fields), std::move(other), forces)
{
    SetGridTop(gridTop);
}

std::vector<SCtrlDef> CPgBaseInfo::ConcreteAndForceControls(int32_t row, const char* concreteCaption)
{
    return {At(IDC_CONCRETE, ECtrl::DropList, concreteCaption, row, 0, 2),
            At(IDC_USERFORCE, ECtrl::Check, "采用用户自定义控制内力", row + 1, 0, 2),
            At(29128, ECtrl::Label, "采用用户自定义设计内力", row + 1, 2, 2),
            At(29024, ECtrl::Label, "柱底内力表(双击可修改数值)", row + 2, 0, 3)};
}

bool CPgBaseInfo::OnInitDialog()
{
    CPgInfoBase::OnInitDialog();
    CWndData(this).SetVisible(IDC_USERFORCE, 0);
    return true;
}

void CPgBaseInfo::FillConcreteCombo()
{
    QComboBox* combo = CWndData(this).GetComboBox(IDC_CONCRETE);
    if (!combo)
        return;
    combo->clear();
    if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS))
        for (auto it = mats->GetBeginMatConcrete(); it != mats->GetEndMatConcrete(); ++it)
            combo->addItem(ToQString((*it)->GetName()), QVariant::fromValue<qlonglong>((*it)->GetID()));
    combo->addItem(QString::fromUtf8("其它..."), QVariant::fromValue<qlonglong>(kOtherConcrete));
    combo->setCurrentIndex(m_pConcrete ? combo->findData(QVariant::fromValue<qlonglong>(m_pConcrete->GetID())) : -1);
}

void CPgBaseInfo::OnControlChanged(int32_t id)
{
    if (id != IDC_CONCRETE) {
        CPgInfoBase::OnControlChanged(id);
        return;
    }
    QComboBox* combo = CWndData(this).GetComboBox(IDC_CONCRETE);
    const qlonglong data = combo && combo->currentIndex() >= 0 ? combo->currentData().toLongLong() : 0;
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    if (data > 0 && mats) {
        m_pConcrete = mats->GetMatConcrete(data);
        return;
    }
    // "其它..." opens the material table where it is installed; without it
    // the grade stays as it was.
    FillConcreteCombo();
}

void CPgBaseInfo::ReadFromLink(CLinkBase& joint)
{
    auto& column = static_cast<CLinkColumn&>(joint);
    if (column.GetColumn())
        m_pSec = column.GetColumn()->GetSec();
    m_pConcrete = column.GetConcrete();
    CPgInfoBase::ReadFromLink(joint);
    FillConcreteCombo();
}

void CPgBaseInfo::WriteToLink(CLinkBase& joint)
{
    CPgInfoBase::WriteToLink(joint);
    auto& column = static_cast<CLinkColumn&>(joint);
    if (column.GetColumn() && m_pSec)
        column.GetColumn()->SetSec(m_pSec, nullptr);
    if (m_pConcrete)
        column.SetConcrete(m_pConcrete);
}

CPg_Base_RN::CPg_Base_RN()
    : CPgBaseInfo({},
                  [] {
                      std::vector<SCtrlDef> c = {At(29001, ECtrl::Label, "柱子截面选用", 0, 0),
                                                 At(IDC_COLUMN_TEXT, ECtrl::Label, "", 0, 1, 2),
                                                 At(29008, ECtrl::Button, "...", 0, 3)};
                      const std::vector<SCtrlDef> more = ConcreteAndForceControls(1, "底板下混凝土");
                      c.insert(c.end(), more.begin(), more.end());
                      return c;
                  }(),
                  CForceTable::Base(), 196)
{
}

CPg_Base_JN::CPg_Base_JN()
    : CPgBaseInfo(
          {ChoiceField(At(IDC_COLUMN_KIND, ECtrl::DropList, "柱截面选用", 0, 0, 1, "等截面;变截面"),
                       [this] { return static_cast<double>(m_nColumnKind); },
                       [this](double v) { m_nColumnKind = static_cast<int32_t>(v); }),
           ChoiceField(At(IDC_TAPER, ECtrl::DropList, "变截面倾斜", 1, 0, 1,
                          "左侧竖直，右侧倾斜;左侧倾斜，右侧竖直;两侧同等倾斜"),
                       [this] { return static_cast<double>(m_nTaperType); },
                       [this](double v) { m_nTaperType = static_cast<int32_t>(v); }),
           FloatField(SCtrlDef(IDC_COLUMN_LENGTH, ECtrl::Edit, "柱长度(mm)", "", {}, {}, SPlace(2, 0)),
                      [this]() -> float& { return m_fColumnLength; })},
          [] {
              std::vector<SCtrlDef> c = {At(IDC_COLUMN_TEXT, ECtrl::Label, "", 0, 2, 2), At(29008, ECtrl::Button, "...", 0, 4)};
              const std::vector<SCtrlDef> more = ConcreteAndForceControls(3, "底板混凝土");
              c.insert(c.end(), more.begin(), more.end());
              return c;
          }(),
          CForceTable::BaseShear(), 225)
{
    SetRules({PageRule(IDC_COLUMN_LENGTH, ERefuse::Below, 0.01, "柱子长度不得小于或等于零！"),
              PageRule(IDC_COLUMN_LENGTH, ERefuse::Above, 30000.0, "柱子长度不得大于30m！")});
}

void CPg_Base_JN::ReadFromLink(CLinkBase& joint)
{
    CPgBaseInfo::ReadFromLink(joint);
    m_nColumnKind = m_pSec && m_pSec->GetType() != CString("Sec.Base.I") ? 1 : 0;
    if (CLinkSecI* column = ColumnEnd(joint)) {
        m_nTaperType = column->GetTaperType();
        m_fColumnLength = static_cast<float>(column->GetLength().toD());
    }
    ShowFields();
    CWndData data(this);
    data.SetEnable(IDC_TAPER, m_nColumnKind == 1);
    data.SetEnable(IDC_COLUMN_LENGTH, m_nColumnKind == 1);
}

void CPg_Base_JN::WriteToLink(CLinkBase& joint)
{
    if (CLinkSecI* column = ColumnEnd(joint)) {
        column->SetTaperType(m_nTaperType);
        // The column stands on the origin.
        const CLine axis(0.0, 0.0, 0.0, static_cast<double>(m_fColumnLength));
        column->SetLine(&axis);
    }
    CPgBaseInfo::WriteToLink(joint);
}
