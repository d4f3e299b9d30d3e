// The structure library's registration with the object factory and its
// library tool makers.
#include "Structure.h"

#include "AreaEle.h"
#include "BLCs.h"
#include "ComLC.h"
#include "Ele.h"
#include "EndCond.h"
#include "LCLib.h"
#include "LibData.h"
#include "LineEle.h"
#include "Load.h"
#include "StructKeys.h"

namespace {

const CObjRuntime::SKey kKeys[] = {
    {"Ele.1D.EEdge", &CEEdge::CEEdgeCreate},
    {"Ele.1D.ELine", &CELine::CELineCreate},
    {"Ele.0D.End", &CEnd::CEndCreate},
    {"Ele.2D.Grid", &CGrid::CGridCreate},
    {"Ele.2D.HoleRect", &CHoleRect::CHoleRectCreate},
    {"Ele.2D.HoleCircle", &CHoleCircle::CHoleCircleCreate},
    {"Ele.0D.MainNode", &CMainNode::CMainNodeCreate},
    {"Ele.0D.Node", &CNode::CNodeCreate},
    {"Ele.2D.Zone", &CZone::CZoneCreate},
    {"Load", &CLoad::CLoadCreate},
    {"Loads", &CLoads::CLoadsCreate},
    {"Load.0D", &CLoad0D::CLoad0DCreate},
    {"Load.1D", &CLoad1D::CLoad1DCreate},
    {"Load.1D.Uniform", &CLoad1DUniform::CLoad1DUniformCreate},
    {"Load.1D.Tri", &CLoad1DTri::CLoad1DTriCreate},
    {"Load.1D.Quad", &CLoad1DQuad::CLoad1DQuadCreate},
    {"Load.2D", &CLoad2D::CLoad2DCreate},
    {"Load.2D.Uniform", &CLoad2DUniform::CLoad2DUniformCreate},
    {"Load.2D.Arbitrary", &CLoad2DArbitrary::CLoad2DArbitraryCreate},
    {"Load.T", &CLoadT::CLoadTCreate},
    {"EndRls", &CEndRls::CEndRlsCreate},
    {"Offset", &COffset::COffsetCreate},
    {"LC.BLC.Crane", &CBLCCrane::CBLCCraneCreate},
    {"LC.BLC.Dead", &CBLCDead::CBLCDeadCreate},
    {"LC.BLC.Gravity", &CBLCGravity::CBLCGravityCreate},
    {"LC.BLC.HSeism", &CBLCHSeism::CBLCHSeismCreate},
    {"LC.BLC.Live", &CBLCLive::CBLCLiveCreate},
    {"LC.BLC.Other", &CBLCOther::CBLCOtherCreate},
    {"LC.BLCs", &CBLCs::CBLCsCreate},
    {"LC.BLC.Temperature", &CBLCTemperature::CBLCTemperatureCreate},
    {"LC.BLC.VSeism", &CBLCVSeism::CBLCVSeismCreate},
    {"LC.BLC.Wind", &CBLCWind::CBLCWindCreate},
    {"LC.ComLC", &CComLC::CComLCCreate},
    {"LC.ComLCs", &CComLCs::CComLCsCreate},
    {"LC.LCLib", &CLCLib::CLCLibCreate},
};

} // namespace

void RegisterStructureTypes()
{
    CObjRuntime::Add(kKeys);
    RegisterStructMemberTypes();

    // The two libraries by tool type, for when no plug-in provides them.
    CLibDataRegistry::Register<CLoads>(QD_TOOL_LOADS);
    CLibDataRegistry::Register<CLCLib>(QD_TOOL_LCLIB);
}

void UnregisterStructureTypes()
{
    CObjRuntime::Remove(kKeys);
    UnregisterStructMemberTypes();
}

namespace {
// The library registers its types when it is loaded into the process and
// takes its keys away when it unloads.
const CObjRuntime registerAtLoad(&RegisterStructureTypes, &UnregisterStructureTypes);
} // namespace
