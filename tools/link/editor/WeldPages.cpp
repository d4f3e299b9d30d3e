// The weld pages: flange butt welds with or without the web plate's fillet
// weld, and one fillet weld.
#include "WeldPages.h"

#include "BracketHandle.h"
#include "ElementFields.h"
#include "LinkBeamSecIComposit.h"
#include "LinkBeamSecILinkBan.h"
#include "LinkBeamSecIWeld.h"
#include "WeldButt.h"
#include "WeldFillet.h"
#include "WndData.h"

namespace {

// The leg size edit of both pages that edit a fillet weld, and its rules:
// the stored single-precision value is compared, so a typed 0.01 lies just
// below the bound and is refused.
SField LegField(int32_t row, std::function<CWeldFillet*()> weld)
{
    // The weld's own leg (none: 0, nothing written).
    return StoredLengthField(
        [weld] {
            const CWeldFillet* w = weld();
            return w ? w->GetH().toD() : 0.0;
        },
        [weld](double v) {
            if (CWeldFillet* w = weld())
                w->SetH(v);
        },
        SCtrlDef(CPgWeld::IDC_LEG, ECtrl::Edit, "连接板角焊缝焊脚高度(mm)：", "", {}, {}, SPlace(row, 0, 1, 2)));
}

std::vector<SInputRule> LegRules()
{
    return CWeldFillet::LegRules().ForFields({{CWeldFillet::IN_LEG, CPgWeld::IDC_LEG}});
}

// A weld whose leg a page edits refuses what the page refuses.
CWeldFillet* WeldPageLegRuled(CWeldFillet* weld)
{
    if (weld)
        weld->SetRuleForm(CWeldFillet::ERules::Leg);
    return weld;
}

void AddKey(std::vector<int32_t>& keys, const CLEle* element)
{
    if (element)
        keys.push_back(element->GetRowKey());
}

} // namespace

CPgWeldButt::CPgWeldButt()
    : CPgWeldButt("对接焊缝参数", {}, {PageCell(29114, ECtrl::Label, "对接焊缝验算结果输出", 4, 0, 3)}, 125)
{
}

CPgWeldButt::CPgWeldButt(const CString& caption, std::vector<SField> more, std::vector<SCtrlDef> other, int32_t gridTop)
    : CPgElement(
          caption,
          [&] {
              // The run-off plates and the grade are the flange welds' own,
              // read from the first and written into both.
              std::vector<SField> fields = {
                  CheckField([this] { return m_pButt1 ? static_cast<double>(m_pButt1->GetEPlate()) : 0.0; },
                             [this](double v) { ForEachButtWeld([v](CWeldButt& w) { w.SetEPlate(v != 0 ? 1 : 0); }); },
                             PageCell(IDC_EPLATE, ECtrl::Check, "焊接时采用引弧板", 1, 0, 3))};
              fields.push_back(ChoiceField(
                  [this] { return m_pButt1 ? static_cast<double>(m_pButt1->GetGrade()) : 0.0; },
                  [this](double v) { ForEachButtWeld([v](CWeldButt& w) { w.SetGrade(static_cast<int>(v)); }); },
                  PageCell(IDC_GRADE, ECtrl::Radio, "Ⅰ、Ⅱ级", 2, 1, 1, true)));
              // The second radio only keeps the group together.
              SField third;
              third.ctrl = PageCell(IDC_GRADE3, ECtrl::Radio, "Ⅲ级", 2, 2);
              third.kind = EFieldKind::Text;
              fields.push_back(third);
              fields.insert(fields.end(), more.begin(), more.end());
              return fields;
          }(),
          [&] {
              std::vector<SCtrlDef> c = {PageCell(29112, ECtrl::Group, "对接焊缝", 0, 0, 3),
                                         PageCell(29115, ECtrl::Label, "翼缘对接焊缝等级：", 2, 0)};
              c.insert(c.end(), other.begin(), other.end());
              return c;
          }(),
          true)
{
    SetGridTop(gridTop);
}

void CPgWeldButt::Bind(CLinkBase& joint)
{
    if (auto* j = dynamic_cast<CLinkBeamSecIComposit*>(&joint))
        SetButtWelds(&j->FlangeButtTop(), &j->FlangeButtBottom());
}

void CPgWeldButt::InitResultKeys()
{
    std::vector<int32_t> keys;
    AddKey(keys, m_pButt1);
    SetResultKeys(std::move(keys));
}

void CPgWeldButt::Refresh()
{
    FillResults();
    ShowFields();
}

void CPgWeldButt::ApplyToEles()
{
    // The run-off plates and the grade reach both welds as they are taken.
    TakeControls();
}

void CPgWeldButt::ForEachButtWeld(const std::function<void(CWeldButt&)>& set)
{
    for (CWeldButt* weld : {m_pButt1, m_pButt2})
        if (weld)
            set(*weld);
}

CPgWeld::CPgWeld()
    : CPgWeldButt("焊缝参数", {LegField(4, [this] { return m_pFillet; })},
                  {PageCell(29113, ECtrl::Group, "角焊缝", 3, 0, 3),
                   PageCell(29114, ECtrl::Label, "焊缝验算结果输出", 5, 0, 3)},
                  190)
{
    SetRules(LegRules());
}

void CPgWeld::SetWelds(CWeldFillet* fillet, CWeldButt* first, CWeldButt* second)
{
    m_pFillet = WeldPageLegRuled(fillet);
    SetButtWelds(first, second);
}

void CPgWeld::Bind(CLinkBase& joint)
{
    if (auto* j = dynamic_cast<CLinkBeamSecIComposit*>(&joint))
        SetWelds(&j->WebWeld(), &j->FlangeButtTop(), &j->FlangeButtBottom());
    else if (auto* w = dynamic_cast<CLinkBeamSecIWeld*>(&joint))
        SetWelds(&w->WebWeld(), &w->TopButt(), &w->BottomButt());
}

void CPgWeld::InitResultKeys()
{
    std::vector<int32_t> keys;
    AddKey(keys, m_pButt1);
    AddKey(keys, m_pFillet);
    SetResultKeys(std::move(keys));
}

void CPgWeld::OnControlChanged(int32_t id)
{
    if (id == IDC_LEG)
        OnEditChange();
}

CPgWeldFillet::CPgWeldFillet()
    : CPgElement("角焊缝参数", {LegField(1, [this] { return Weld(); })},
                 {PageCell(29113, ECtrl::Group, "角焊缝", 0, 0, 3),
                  PageCell(29114, ECtrl::Label, "焊缝验算结果输出", 2, 0, 3)},
                 true)
{
    SetRules(LegRules());
    SetGridTop(95);
}

void CPgWeldFillet::SetWeld(CWeldFillet* weld)
{
    m_pWeld = WeldPageLegRuled(weld);
    m_pBracket = nullptr;
}

void CPgWeldFillet::SetBracket(CBracketHandle* handle)
{
    m_pBracket = handle;
    m_pWeld = nullptr;
}

CWeldFillet* CPgWeldFillet::Weld() const
{
    return m_pBracket ? m_pBracket->GetWeld() : m_pWeld;
}

void CPgWeldFillet::Bind(CLinkBase& joint)
{
    if (auto* j = dynamic_cast<CLinkBeamSecILinkBan*>(&joint))
        SetWeld(&j->WebWeld());
}

void CPgWeldFillet::InitResultKeys()
{
    std::vector<int32_t> keys;
    AddKey(keys, Weld());
    SetResultKeys(std::move(keys));
}

void CPgWeldFillet::Refresh()
{
    // The bracket may have been replaced since the keys were taken.
    if (IsBracketMode())
        InitResultKeys();
    FillResults();
    ShowFields();
}

void CPgWeldFillet::ApplyToEles()
{
    // The leg is the weld's own: its row wrote it.
    TakeControls();
}

void CPgWeldFillet::OnControlChanged(int32_t id)
{
    if (id == IDC_LEG)
        OnEditChange();
}
