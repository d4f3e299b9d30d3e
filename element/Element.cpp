// The element library's registration with the object factory, undone when the
// library unloads so a later load finds no stale makers.
#include "Element.h"

#include "AnchorRods.h"
#include "Crane.h"
#include "DBolts.h"
#include "LibData.h"
#include "Mats.h"
#include "PinNail.h"
#include "SBan.h"
#include "SBBan.h"
#include "SBBeam.h"
#include "SBCol.h"
#include "SBHor.h"
#include "SBRoundCol.h"
#include "SPlate.h"
#include "Soil.h"

namespace {

const CObjRuntime::SKey kKeys[] = {
    {"AnchorRods", &CAnchorRods::CAnchorRodsCreate},
    {"Crane", &CCrane::CCraneCreate},
    {"DBolt", &CDBolt::CDBoltCreate},
    {"DBolts", &CDBolts::CDBoltsCreate},
    {"Mat.Concrete", &CMatConcrete::CMatConcreteCreate},
    {"Mat.Steel", &CMatSteel::CMatSteelCreate},
    {"PinNail", &CPinNail::CPinNailCreate},
    {"PinNails", &CPinNails::CPinNailsCreate},
    {"SBan", &CSBan::CSBanCreate},
    {"SBans", &CSBans::CSBansCreate},
    {"SB", &CSB::CSBCreate},
    {"SBBan", &CSBBan::CSBBanCreate},
    {"SBBans", &CSBBans::CSBBansCreate},
    {"SBBeamRow", &CSBBeamRow::CSBBeamRowCreate},
    {"SBBeam", &CSBBeam::CSBBeamCreate},
    {"SBBeams", &CSBBeams::CSBBeamsCreate},
    {"SBCol", &CSBCol::CSBColCreate},
    {"SBCols", &CSBCols::CSBColsCreate},
    {"SBHor", &CSBHor::CSBHorCreate},
    {"SBHors", &CSBHors::CSBHorsCreate},
    {"SBRoundCol", &CSBRoundCol::CSBRoundColCreate},
    {"SBRoundCols", &CSBRoundCols::CSBRoundColsCreate},
    {"Soil", &CSoil::CSoilCreate},
    {"Soils", &CSoils::CSoilsCreate},
    {"SPlate", &CSPlate::CSPlateCreate},
};

} // namespace

void RegisterElementTypes()
{
    CObjRuntime::Add(kKeys);

    // Library data by library tool type, for when no plug-in provides it.
    CLibDataRegistry::Register<CMats>(QD_TOOL_MATS);
    CLibDataRegistry::Register<CDBoltLibs>(QD_TOOL_DBOLTS);
    CLibDataRegistry::Register<CSBansLib>(QD_TOOL_SBANS);
    CLibDataRegistry::Register<CAnchorRodLibs>(QD_TOOL_ANCHORRODS);
    CLibDataRegistry::Register<CCranes>(QD_TOOL_CRANES);
    CLibDataRegistry::Register<CSPlates>(QD_TOOL_SPLATES);
    CLibDataRegistry::Register<CPinNailLib>(QD_TOOL_PINNAILS);
    CLibDataRegistry::Register<CSoilsLib>(QD_TOOL_SOILS);
}

void UnregisterElementTypes()
{
    CObjRuntime::Remove(kKeys);
}

namespace {
// The library registers its types when it is loaded into the process and
// takes its keys away when it unloads.
const CObjRuntime registerAtLoad(&RegisterElementTypes, &UnregisterElementTypes);
} // namespace
