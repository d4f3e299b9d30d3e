#include "SheetRows.h"

#include <memory>

#include "BeamColumnPages.h"
#include "LinkPages.h"
#include "LinkSheet.h"
#include "LinkTypes.h"
#include "Link_BC_HH_SR_V.h"

namespace {

// Bindings cast to the row's joint type: the row's key guarantees it.

// The end-plate joints on a column flange with column stiffeners: the
// stiffeners on the basic page, then the plate list.
void BindFlangeEndPlate(CPropertyPage& page, CLinkBase& joint)
{
    auto& p = static_cast<CPg_BC_HH_TEJ_EP&>(page);
    auto& j = static_cast<CLink_BC_HH_SR_V&>(joint);
    p.SetStiffener(&j.Stiffeners());
    for (CLinkBanBase* plate : std::initializer_list<CLinkBanBase*>{&j.Stiffeners(), &j.TopRib(), &j.BottomRib(),
                                                                    &j.EndPlate()})
        p.AddPlate(plate);
}

// The end plate alone in the plate list.
void BindEndPlateOnly(CPropertyPage& page, CLinkBase& joint)
{
    static_cast<CPgInfoBase&>(page).AddPlate(&static_cast<CLinkBeamSecILinkBanEP&>(joint).EndPlate());
}

} // namespace

const std::vector<SSheetRow>& SheetRows()
{
    using P = EPage;
    static const std::vector<SSheetRow> rows = {
        // Welded.
        {62, "Link.BC.HH.SR.W", {{P::BC_HH_EE}, {P::Weld}}},
        {88, "Link.BC.HX.R.W", {{P::BC_HH_EE}, {P::Weld}}},
        {105, "Link.BC.HP.R.W", {{P::BC_HH_EE}, {P::RibRing}, {P::Weld}}},
        {112, "Link.BB.HH.SR.W", {{P::BB_HH_E_A}, {P::Weld}}},
        // Hybrid.
        {63, "Link.BC.HH.SR.C", {{P::BC_HH_EE}, {P::Weld}, {P::Bolt}}},
        {65, "Link.BC.HH.SR.XC1", {{P::BC_HH_EE}, {P::WeldButt}, {P::Bolt}}},
        {66, "Link.BC.HH.SR.XC2", {{P::BC_HH_EE}, {P::WeldButt}, {P::Bolt}}},
        {85, "Link.BC.HH.WR.C", {{P::BC_HH_EEP}, {P::WeldButt}, {P::Bolt}}},
        {89, "Link.BC.HX.R.C", {{P::BC_HH_EE}, {P::Weld}, {P::Bolt}}},
        {115, "Link.BB.HH.SR.C", {{P::BB_HH_E_A}, {P::WeldButt}, {P::Bolt}}},
        {118, "Link.BB.HH.CR.P", {{P::BB_HH_EE}, {P::WeldButt}, {P::Bolt}}},
        // Bolted.
        {64, "Link.BC.HH.SR.X", {{P::BC_HH_EE_X}, {P::Bolt}, {P::BoltFlg}}},
        {86, "Link.BC.HH.WR.X", {{P::BC_HH_ET_X}, {P::Bolt}, {P::BoltFlg}}},
        {90, "Link.BC.HX.R.X", {{P::BC_HH_EE_X}, {P::Bolt}, {P::BoltFlg}}},
        {102, "Link.BC.HP.R.X", {{P::BC_HH_EEP}, {P::RibRing}, {P::Bolt}, {P::BoltFlg}}},
        {113, "Link.BB.HH.SR.B", {{P::BB_HH_E}, {P::Bolt}, {P::BoltFlg}}},
        // End plates.
        {67, "Link.BC.HH.SR.V", {{P::BC_HH_TEJ_EP, BindFlangeEndPlate}, {P::EP}}},
        {68, "Link.BC.HH.SR.SV", {{P::BC_HH_TTJ}, {P::EP}}},
        {69, "Link.BC.HH.SR.SH", {{P::BC_HH_TTJ}, {P::EP}}},
        {70, "Link.BC.HH.SR.SS", {{P::BC_HH_TTJ}, {P::EP}}},
        {71, "Link.BC.HH.SR.DV", {{P::BC_HH_TTT}, {P::EP}, {P::EP}}},
        {72, "Link.BC.HH.SR.DH", {{P::BC_HH_TT_T}, {P::EP}}},
        {73, "Link.BC.HH.SJ.DH", {{P::BC_HH_TT_T}, {P::EP1}}},
        {74, "Link.BC.HH.WJ.DH", {{P::BC_HH_TTT}, {P::EP1}}},
        {79, "Link.BC.HH.SJ.V", {{P::BC_HH_TEJ_EP, BindEndPlateOnly}, {P::EP1}}},
        {93, "Link.BC.HX.R.V", {{P::BC_HH_TEJ_EP, BindFlangeEndPlate}, {P::EP}}},
        {114, "Link.BB.HH.SR.V", {{P::BB_HH_TTJ}, {P::EP}}},
        // Column bases and the bracket.
        {122, "Link.Base.H.RN", {{P::Base_RN}, {P::AnchorRN}, {P::ShearResistor}}},
        {125, "Link.Base.H.JN", {{P::Base_JN}, {P::AnchorJN}, {P::ShearResistor}}},
        {147, "Link.CC.H.Niutui", {{P::Niutui}, {P::WeldFillet}}},
    };
    return rows;
}

const SSheetRow* FindSheetRow(int32_t toolId)
{
    for (const SSheetRow& r : SheetRows())
        if (r.toolId == toolId)
            return &r;
    return nullptr;
}

bool IsPageBuilt(EPage page)
{
    return page == EPage::BC_HH_TEJ_EP;
}

CString PageCaption(EPage page)
{
    switch (page) {
    case EPage::EP:
    case EPage::EP1:
        return "端板";
    case EPage::Weld:
    case EPage::WeldButt:
    case EPage::WeldFillet:
        return "焊缝";
    case EPage::Bolt:
    case EPage::BoltFlg:
    case EPage::BoltL:
        return "螺栓";
    default:
        return "基本参数";
    }
}

namespace {

std::unique_ptr<CPropertyPage> MakePage(EPage page)
{
    switch (page) {
    case EPage::BC_HH_TEJ_EP:
        return std::make_unique<CPg_BC_HH_TEJ_EP>();
    default:
        return nullptr;
    }
}

} // namespace

CShBase* CreateToolSheet(QWidget* parent, int32_t toolId)
{
    const SSheetRow* row = FindSheetRow(toolId);
    if (!row || !CObjCreator::Inst().Has(row->key))
        return nullptr;
    std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(row->key));
    auto* joint = dynamic_cast<CLinkBase*>(obj.get());
    if (!joint)
        return nullptr;
    obj.release();
    auto sheet = std::make_unique<CShBase>("节点", parent, std::unique_ptr<CLinkBase>(joint), toolId);
    for (const STab& tab : row->tabs) {
        std::unique_ptr<CPropertyPage> page = MakePage(tab.page);
        if (!page)
            continue;
        // The inputs go in before the page is added: it builds its window
        // with them.
        if (tab.bind)
            tab.bind(*page, *joint);
        sheet->AddPage(page.release());
    }
    sheet->AddPage(new CPgResult);
    sheet->AddPage(new CPgOutput);
    sheet->AddPage(new CPgDraw);
    return sheet.release();
}
