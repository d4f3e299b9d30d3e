// The editor rows of every joint tool, the bindings they hand their pages,
// the page captions and the making of a tool's sheet.
#include "SheetRows.h"

#include <memory>

#include "BasePages.h"
#include "BeamBeamPages.h"
#include "BeamColumnPages.h"
#include "BoltPages.h"
#include "BracketWallPages.h"
#include "ColumnTopPages.h"
#include "ElementPages.h"
#include "EndPlatePages.h"
#include "LinkBeamSecIBolt.h"
#include "LinkBeamSecICompositXuan.h"
#include "LinkBeamSecIL.h"
#include "LinkBeamSecILap.h"
#include "LinkBeamSecILinkBan.h"
#include "LinkPinnedLap.h"
#include "Link_BB_HH_CJ_P.h"
#include "LinkPages.h"
#include "LinkSheet.h"
#include "LinkTypes.h"
#include "Link_BB_HH_SR_V.h"
#include "Link_BC_HH_SR_DH.h"
#include "Link_BC_HH_SR_DV.h"
#include "Link_BC_HH_SR_SH.h"
#include "Link_BC_HH_SR_SS.h"
#include "Link_BC_HH_SR_SV.h"
#include "Link_BC_HH_SR_V.h"
#include "Link_BC_HP_R_W.h"
#include "Link_BC_HP_R_X.h"
#include "Link_CC_H_Niutui.h"
#include "PlatePage.h"
#include "RingPage.h"
#include "WeldPages.h"

namespace {

// Bindings cast to the row's joint type: the row's key guarantees it.

// The end-plate joints on a column flange with column stiffeners: the
// stiffeners on the basic page, then the plate list.
void BindFlangeEndPlate(CPropertyPage& page, CLinkBase& joint)
{
    auto& p = static_cast<CPg_BC_HH_TEJ_EP&>(page);
    auto& j = static_cast<CLink_BC_HH_SR_V&>(joint);
    p.SetStiffener(&j.Stiffeners());
    for (CLinkBanBase* plate :
         std::initializer_list<CLinkBanBase*>{&j.Stiffeners(), &j.TopRib(), &j.BottomRib(), &j.EndPlate()})
        p.AddPlate(plate);
}

// The end plate alone in the plate list.
void BindEndPlateOnly(CPropertyPage& page, CLinkBase& joint)
{
    static_cast<CPgInfoBase&>(page).AddPlate(&static_cast<CLinkBeamSecILinkBanEP&>(joint).EndPlate());
}

void AddPlates(CPropertyPage& page, std::initializer_list<CLinkBanBase*> plates)
{
    for (CLinkBanBase* plate : plates)
        static_cast<CPgInfoBase&>(page).AddPlate(plate);
}

// The column tops with one beam: transverse and second stiffeners, plates.
void BindTopSV(CPropertyPage& page, CLinkBase& joint)
{
    auto& j = static_cast<CLink_BC_HH_SR_SV&>(joint);
    static_cast<CPg_BC_HH_TTJ&>(page).SetStiffener(&j.HorizontalStiffener());
    static_cast<CPg_BC_HH_TTJ&>(page).SetDiagStiffener(&j.DiagonalStiffener());
    AddPlates(page, {&j.HorizontalStiffener(), &j.DiagonalStiffener(), &j.UpperRib(), &j.LowerRib(), &j.EndPlate()});
}

void BindTopSH(CPropertyPage& page, CLinkBase& joint)
{
    auto& j = static_cast<CLink_BC_HH_SR_SH&>(joint);
    static_cast<CPg_BC_HH_TTJ&>(page).SetDiagStiffener(&j.DiagonalStiffener());
    AddPlates(page, {&j.DiagonalStiffener(), &j.BeamRib(), &j.EndPlate()});
}

void BindTopSS(CPropertyPage& page, CLinkBase& joint)
{
    auto& j = static_cast<CLink_BC_HH_SR_SS&>(joint);
    static_cast<CPg_BC_HH_TTJ&>(page).SetStiffener(&j.ColumnStiffener());
    static_cast<CPg_BC_HH_TTJ&>(page).SetDiagStiffener(&j.VerticalStiffener());
    AddPlates(page, {&j.ColumnStiffener(), &j.VerticalStiffener(), &j.UpperRib(), &j.LowerRib(), &j.EndPlate()});
}

void BindTopDV(CPropertyPage& page, CLinkBase& joint)
{
    auto& j = static_cast<CLink_BC_HH_SR_DV&>(joint);
    AddPlates(page, {&j.Rib(0), &j.Rib(1), &j.EndPlate(), &j.Rib(3), &j.Rib(4), &j.LeftPlate()});
}

void BindTopDH(CPropertyPage& page, CLinkBase& joint)
{
    auto& j = static_cast<CLink_BC_HH_SR_DH&>(joint);
    AddPlates(page, {&j.RightWeb(), &j.LeftWeb(), &j.RightRib(), &j.LeftRib(), &j.EndPlate()});
}

void BindSpliceV(CPropertyPage& page, CLinkBase& joint)
{
    auto& j = static_cast<CLink_BB_HH_SR_V&>(joint);
    AddPlates(page, {&j.UpperRib(), &j.LowerRib(), &j.LeftUpperRib(), &j.LeftLowerRib(), &j.EndPlate()});
    static_cast<CPg_BB_HH_TTJ&>(page).SetLeftBeam(&j.LeftBeam());
}

// The all-bolted family: its outstand length and gap; the outstand family
// of the hybrid joints: its outstand length.
SLinkTarget BoltCantilever(CLinkBase& joint)
{
    auto* j = &static_cast<CLinkBeamSecIBolt&>(joint);
    return {[j] { return j->GetL().toD(); }, [j](double v) { j->SetL(v); }};
}

SLinkTarget BoltGap(CLinkBase& joint)
{
    auto* j = &static_cast<CLinkBeamSecIBolt&>(joint);
    return {[j] { return j->GetGap().toD(); }, [j](double v) { j->SetGap(v); }};
}

SLinkTarget XuanCantilever(CLinkBase& joint)
{
    auto* j = &static_cast<CLinkBeamSecICompositXuan&>(joint);
    return {[j] { return j->GetArmLength().toD(); }, [j](double v) { j->SetArmLength(v); }};
}

void BindBoltBoth(CPropertyPage& page, CLinkBase& joint)
{
    static_cast<CPgBCEdge&>(page).SetCantilever(BoltCantilever(joint));
    static_cast<CPgBCEdge&>(page).SetGap(BoltGap(joint));
}

void BindBoltGap(CPropertyPage& page, CLinkBase& joint)
{
    static_cast<CPgBCEdge&>(page).SetGap(BoltGap(joint));
}

void BindXuanCantilever(CPropertyPage& page, CLinkBase& joint)
{
    static_cast<CPgBCEdge&>(page).SetCantilever(XuanCantilever(joint));
}

void BindSpliceGap(CPropertyPage& page, CLinkBase& joint)
{
    static_cast<CPgBBSplice&>(page).SetGap(BoltGap(joint));
}

// The shear-plate family's gap between beam and column (or main beam).
SLinkTarget PlateGap(CLinkBase& joint)
{
    auto* j = &static_cast<CLinkBeamSecILinkBan&>(joint);
    return {[j] { return j->GetGap().toD(); }, [j](double v) { j->SetGap(v); }};
}

void BindPlateGap(CPropertyPage& page, CLinkBase& joint)
{
    static_cast<CPgBCPinned&>(page).SetGap(PlateGap(joint));
}

// The angle cleats: the gap, single or double angles, the two cleats.
void BindCleats(CPropertyPage& page, CLinkBase& joint)
{
    auto* j = &static_cast<CLinkBeamSecIL&>(joint);
    auto& p = static_cast<CPg_BC_HH_TEJ_L&>(page);
    p.SetGap({[j] { return j->GetGap().toD(); }, [j](double v) { j->SetGap(v); }});
    p.SetConnection({[j] { return static_cast<double>(j->GetAngleForm()); },
                     [j](double v) { j->SetAngleForm(static_cast<int>(v)); }});
    p.SetCleats(&j->Angle(), &j->Angle2());
}

// The pipe column: the gap is measured to the column's edge.
void BindPlateGapToEdge(CPropertyPage& page, CLinkBase& joint)
{
    BindPlateGap(page, joint);
    static_cast<CPgBCPinned&>(page).SetGapPrefix("梁到柱边");
}

// The rigid laps' own stiffener set-backs.
void BindLapInsets(CPropertyPage& page, CLinkBase& joint)
{
    auto* j = &static_cast<CLinkBeamSecILap&>(joint);
    static_cast<CPgBBLap&>(page).SetInsets({[j] { return j->GetC1().toD(); }, [j](double v) { j->SetC1(v); }},
                                           {[j] { return j->GetC2().toD(); }, [j](double v) { j->SetC2(v); }});
}

// The pinned laps: the shear-plate family's gap, the type's own set-backs.
void BindPinnedLap(CPropertyPage& page, CLinkBase& joint)
{
    auto* j = &static_cast<CLinkPinnedLap&>(joint);
    static_cast<CPgBBLap&>(page).SetGap(PlateGap(joint));
    static_cast<CPgBBLap&>(page).SetInsets({[j] { return j->GetC1().toD(); }, [j](double v) { j->SetC1(v); }},
                                           {[j] { return j->GetC2().toD(); }, [j](double v) { j->SetC2(v); }});
}

// The lap by connecting plate names its set-backs by the stiffeners.
void BindPlateLap(CPropertyPage& page, CLinkBase& joint)
{
    auto* j = &static_cast<CLink_BB_HH_CJ_P&>(joint);
    static_cast<CPgBBLap&>(page).SetGap(PlateGap(joint));
    static_cast<CPgBBLap&>(page).SetInsets(
        {[j] { return j->GetFarClearance().toD(); }, [j](double v) { j->SetFarClearance(v); }},
        {[j] { return j->GetNearClearance().toD(); }, [j](double v) { j->SetNearClearance(v); }});
}

// The cleat's support-side leg: its own group, no top-row distance.
void BindSecondLeg(CPropertyPage& page, CLinkBase& joint)
{
    static_cast<CPgBoltL&>(page).BindSecondLeg(joint);
}

// The end-plate page's flange stiffener: the joint type's rib.
template <class J, CLinkBan& (J::*Rib)()>
void BindEPRib(CPropertyPage& page, CLinkBase& joint)
{
    static_cast<CPgEndPlate&>(page).SetStiffener(&(static_cast<J&>(joint).*Rib)());
}

// The column top with a beam on each side: the right end plate with its
// upper rib, then the plate the joint names as its second with the left
// upper rib.
void BindEPRight(CPropertyPage& page, CLinkBase& joint)
{
    static_cast<CPgEndPlate&>(page).SetStiffener(&static_cast<CLink_BC_HH_SR_DV&>(joint).Rib(0));
}

void BindEPLeft(CPropertyPage& page, CLinkBase& joint)
{
    auto& j = static_cast<CLink_BC_HH_SR_DV&>(joint);
    auto& p = static_cast<CPgEndPlate&>(page);
    if (CLinkBanEP* second = j.GetSecondPlate())
        p.SetEndPlate(second);
    p.SetStiffener(&j.Rib(3));
}

// The plates laid flat on a column top: the second extension follows the
// first.
void BindEPFlatRib(CPropertyPage& page, CLinkBase& joint)
{
    BindEPRib<CLink_BC_HH_SR_DH, &CLink_BC_HH_SR_DH::RightRib>(page, joint);
    static_cast<CPgEndPlate&>(page).SetSecondExtension(false);
}

void BindEPFlat(CPropertyPage& page, CLinkBase& /*joint*/)
{
    static_cast<CPgEndPlate&>(page).SetSecondExtension(false);
}

std::unique_ptr<CPropertyPage> MakePage(EPage page)
{
    switch (page) {
    case EPage::BB_HH_E: return std::make_unique<CPg_BB_HH_E>();
    case EPage::BB_HH_E_A: return std::make_unique<CPg_BB_HH_E_A>();
    case EPage::BB_HH_EE: return std::make_unique<CPg_BB_HH_EE>();
    case EPage::Base_RN: return std::make_unique<CPg_Base_RN>();
    case EPage::Base_JN: return std::make_unique<CPg_Base_JN>();
    case EPage::Base_RE: return std::make_unique<CPg_Base_RE>();
    case EPage::Base_RP: return std::make_unique<CPg_Base_RP>();
    case EPage::BB_HH_EEJ: return std::make_unique<CPg_BB_HH_EEJ>();
    case EPage::BB_HH_TTJ: return std::make_unique<CPg_BB_HH_TTJ>();
    case EPage::BC_HH_EEP: return std::make_unique<CPg_BC_HH_EEP>();
    case EPage::BC_HH_EE: return std::make_unique<CPg_BC_HH_EE>();
    case EPage::BC_HH_EE_X: return std::make_unique<CPg_BC_HH_EE_X>();
    case EPage::BC_HH_EEJ: return std::make_unique<CPg_BC_HH_EEJ>();
    case EPage::BC_HH_TEJ: return std::make_unique<CPg_BC_HH_TEJ>();
    case EPage::BC_HH_TEJ_L: return std::make_unique<CPg_BC_HH_TEJ_L>();
    case EPage::BC_HH_ET_X: return std::make_unique<CPg_BC_HH_ET_X>();
    case EPage::BC_HH_TEJ_EP: return std::make_unique<CPg_BC_HH_TEJ_EP>();
    case EPage::BC_HH_TTJ: return std::make_unique<CPg_BC_HH_TTJ>();
    case EPage::BC_HH_TTT: return std::make_unique<CPg_BC_HH_TTT>();
    case EPage::BC_HH_TT_T: return std::make_unique<CPg_BC_HH_TT_T>();
    case EPage::Niutui: return std::make_unique<CPgNiutui>();
    case EPage::WallBeam: return std::make_unique<CPgWallBeam>();
    default: return MakeElementPage(page);
    }
}

// The ring of the pipe-column joints outside the hybrid family.
template <class J>
void BindPipeRing(CPropertyPage& page, CLinkBase& joint)
{
    static_cast<CPgRibRing&>(page).SetRing(&static_cast<J&>(joint).Ring());
}

// The box columns' base plate is welded round the whole perimeter.
void BindBoxColumnPlate(CPropertyPage& page, CLinkBase& /*joint*/)
{
    static_cast<CPgPlate&>(page).SetBoxColumn(true);
}

// The bracket's fillet weld is looked up through its handle at each use.
void BindBracketWeld(CPropertyPage& page, CLinkBase& joint)
{
    static_cast<CPgWeldFillet&>(page).SetBracket(&static_cast<CLink_CC_H_Niutui&>(joint).Bracket());
}

// A joint tool's row: its key is the joint tool list's.
SSheetRow JointRow(int32_t toolId, std::vector<STab> tabs)
{
    const SLinkType* type = FindLinkTool(toolId);
    return {toolId, type ? type->key : "", std::move(tabs)};
}

} // namespace

const std::vector<SSheetRow>& SheetRows()
{
    using P = EPage;
    static const std::vector<SSheetRow> rows = {
        // Welded.
        JointRow(62, {{P::BC_HH_EE}, {P::Weld}}),
        JointRow(88, {{P::BC_HH_EE}, {P::Weld}}),
        JointRow(105, {{P::BC_HH_EE}, {P::RibRing, BindPipeRing<CLink_BC_HP_R_W>}, {P::Weld}}),
        JointRow(112, {{P::BB_HH_E_A}, {P::Weld}}),
        // Hybrid.
        JointRow(63, {{P::BC_HH_EE}, {P::Weld}, {P::Bolt}}),
        JointRow(65, {{P::BC_HH_EE, BindXuanCantilever}, {P::WeldButt}, {P::Bolt}}),
        JointRow(66, {{P::BC_HH_EE, BindXuanCantilever}, {P::WeldButt}, {P::Bolt}}),
        JointRow(85, {{P::BC_HH_EEP, BindXuanCantilever}, {P::WeldButt}, {P::Bolt}}),
        JointRow(89, {{P::BC_HH_EE}, {P::Weld}, {P::Bolt}}),
        JointRow(91, {{P::BC_HH_EE, BindXuanCantilever}, {P::WeldButt}, {P::Bolt}}),
        JointRow(92, {{P::BC_HH_EE, BindXuanCantilever}, {P::WeldButt}, {P::Bolt}}),
        // The pipe columns' hybrids show neither outstand row.
        JointRow(101, {{P::BC_HH_EEP}, {P::RibRing}, {P::WeldButt}, {P::Bolt}}),
        JointRow(103, {{P::BC_HH_EE}, {P::RibRing}, {P::WeldButt}, {P::Bolt}}),
        JointRow(104, {{P::BC_HH_EE}, {P::RibRing}, {P::WeldButt}, {P::Bolt}}),
        JointRow(115, {{P::BB_HH_E_A}, {P::WeldButt}, {P::Bolt}}),
        JointRow(116, {{P::BB_HH_EE, BindLapInsets}, {P::WeldButt}, {P::Bolt}}),
        JointRow(117, {{P::BB_HH_EE, BindLapInsets}, {P::WeldButt}, {P::Bolt}}),
        JointRow(118, {{P::BB_HH_EE, BindLapInsets}, {P::WeldButt}, {P::Bolt}}),
        // Pinned.
        JointRow(77, {{P::BC_HH_TEJ, BindPlateGap}, {P::WeldFillet}, {P::Bolt}}),
        JointRow(78, {{P::BC_HH_TEJ_L, BindCleats}, {P::BoltL}, {P::BoltL, BindSecondLeg}}),
        JointRow(87, {{P::BC_HH_EEJ, BindPlateGap}, {P::Bolt}}),
        JointRow(94, {{P::BC_HH_TEJ, BindPlateGap}, {P::WeldFillet}, {P::Bolt}}),
        JointRow(95, {{P::BC_HH_TEJ_L, BindCleats}, {P::BoltL}, {P::BoltL, BindSecondLeg}}),
        JointRow(106, {{P::BC_HH_EEJ, BindPlateGapToEdge}, {P::Bolt}}),
        JointRow(119, {{P::BB_HH_EEJ, BindPinnedLap}, {P::Bolt}}),
        JointRow(120, {{P::BB_HH_EEJ, BindPinnedLap}, {P::Bolt}}),
        JointRow(121, {{P::BB_HH_EEJ, BindPlateLap}, {P::Bolt}}),
        // Bolted.
        JointRow(64, {{P::BC_HH_EE_X, BindBoltBoth}, {P::Bolt}, {P::BoltFlg}}),
        JointRow(86, {{P::BC_HH_ET_X, BindBoltBoth}, {P::Bolt}, {P::BoltFlg}}),
        JointRow(90, {{P::BC_HH_EE_X, BindBoltBoth}, {P::Bolt}, {P::BoltFlg}}),
        JointRow(102,
                 {{P::BC_HH_EEP, BindBoltGap}, {P::RibRing, BindPipeRing<CLink_BC_HP_R_X>}, {P::Bolt}, {P::BoltFlg}}),
        JointRow(113, {{P::BB_HH_E, BindSpliceGap}, {P::Bolt}, {P::BoltFlg}}),
        // End plates.
        JointRow(67, {{P::BC_HH_TEJ_EP, BindFlangeEndPlate},
                      {P::EP, BindEPRib<CLink_BC_HH_SR_V, &CLink_BC_HH_SR_V::TopRib>}}),
        JointRow(68, {{P::BC_HH_TTJ, BindTopSV}, {P::EP, BindEPRib<CLink_BC_HH_SR_SV, &CLink_BC_HH_SR_SV::UpperRib>}}),
        JointRow(69, {{P::BC_HH_TTJ, BindTopSH}, {P::EP, BindEPRib<CLink_BC_HH_SR_SH, &CLink_BC_HH_SR_SH::BeamRib>}}),
        JointRow(70, {{P::BC_HH_TTJ, BindTopSS}, {P::EP, BindEPRib<CLink_BC_HH_SR_SS, &CLink_BC_HH_SR_SS::UpperRib>}}),
        JointRow(71, {{P::BC_HH_TTT, BindTopDV}, {P::EP, BindEPRight}, {P::EP, BindEPLeft}}),
        JointRow(72, {{P::BC_HH_TT_T, BindTopDH}, {P::EP, BindEPFlatRib}}),
        JointRow(73, {{P::BC_HH_TT_T, BindEndPlateOnly}, {P::EP1, BindEPFlat}}),
        JointRow(74, {{P::BC_HH_TTT, BindEndPlateOnly}, {P::EP1}}),
        JointRow(79, {{P::BC_HH_TEJ_EP, BindEndPlateOnly}, {P::EP1}}),
        JointRow(93, {{P::BC_HH_TEJ_EP, BindFlangeEndPlate},
                      {P::EP, BindEPRib<CLink_BC_HH_SR_V, &CLink_BC_HH_SR_V::TopRib>}}),
        JointRow(114, {{P::BB_HH_TTJ, BindSpliceV}, {P::EP, BindEPRib<CLink_BB_HH_SR_V, &CLink_BB_HH_SR_V::UpperRib>}}),
        // Column bases and the bracket.
        JointRow(122, {{P::Base_RN}, {P::AnchorRN}, {P::ShearResistor}}),
        JointRow(125, {{P::Base_JN}, {P::AnchorJN}, {P::ShearResistor}}),
        JointRow(123, {{P::Base_RP}, {P::Plate}, {P::Pinnail}, {P::SBar}}),
        JointRow(124, {{P::Base_RE}, {P::Plate}, {P::Pinnail}, {P::SBar}}),
        JointRow(126, {{P::Base_RE}, {P::Plate, BindBoxColumnPlate}, {P::PinnailBoth}, {P::SBar}}),
        JointRow(127, {{P::Base_RP}, {P::Plate, BindBoxColumnPlate}, {P::PinnailBoth}, {P::SBar}}),
        JointRow(134, {{P::Base_RE}, {P::Plate}, {P::PinnailBoth}, {P::SBar}}),
        JointRow(135, {{P::Base_RP}, {P::Plate}, {P::PinnailBoth}, {P::SBar}}),
        JointRow(147, {{P::Niutui}, {P::WeldFillet, BindBracketWeld}}),
        JointRow(152, {{P::WallBeam}, {P::AnchorWall}, {P::Bolt}, {P::WeldFillet}}),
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

CString PageCaption(EPage page)
{
    switch (page) {
    case EPage::EP:
    case EPage::EP1: return "端板";
    case EPage::Weld:
    case EPage::WeldButt:
    case EPage::WeldFillet: return "焊缝";
    case EPage::Bolt:
    case EPage::BoltFlg:
    case EPage::BoltL: return "螺栓";
    case EPage::SBar: return "钢筋参数";
    case EPage::ShearResistor: return "抗剪键参数";
    case EPage::Pinnail:
    case EPage::PinnailBoth: return "栓钉群参数";
    default: return "基本参数";
    }
}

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
        // with them. An element page takes its family's inputs, then the
        // row's differences, then the keys of what it was given.
        auto* element = dynamic_cast<CPgElement*>(page.get());
        if (element)
            element->Bind(*joint);
        if (tab.bind)
            tab.bind(*page, *joint);
        if (element)
            element->InitResultKeys();
        sheet->AddPage(page.release());
    }
    sheet->AddPage(new CPgResult);
    sheet->AddPage(new CPgOutput);
    sheet->AddPage(new CPgDraw);
    return sheet.release();
}
