// The type keys of the member side of the structure library, registered with
// the object factory.
#include "StructKeys.h"

#include "Ctrl.h"
#include "EndCondition.h"
#include "EndForce.h"
#include "FrameMem.h"
#include "LineEle.h"
#include "MemKind.h"
#include "Obj.h"
#include "Struct.h"

namespace {

const CObjRuntime::SKey kKeys[] = {
    {"Mem.2D.Ban", &CBan::CBanCreate},
    {"Mem.1D.Beam", &CBeam::CBeamCreate},
    {"Mem.0D.BkPt", &CBkPt::CBkPtCreate},
    {"Mem.1D.Brace", &CBrace::CBraceCreate},
    {"Mem.1D.Column", &CColumn::CColumnCreate},
    {"Mem.1D.Edge", &CEdge::CEdgeCreate},
    {"EndOffset", &CEndOffset::CEndOffsetCreate},
    {"EndRigid", &CEndRigid::CEndRigidCreate},
    {"Mem.0D.Joint", &CJoint::CJointCreate},
    {"Mem.2D.LinkBeam", &CLinkBeam::CLinkBeamCreate},
    {"Mem.1D.Line", &CMemLine::CMemLineCreate},
    {"Mem.Mems", &CMems::CMemsCreate},
    {"Struct", &CStruct::CStructCreate},
    {"Ensemble", &CEnsemble::CEnsembleCreate},
    {"Mem.2D.Wall", &CWall::CWallCreate},
    {"Mem.2D.WallLimb", &CWallLimb::CWallLimbCreate},
    {"FMem.0D.Link", &CLink::CLinkCreate},
    {"FMem.0D.LinkZone", &CLinkZone::CLinkZoneCreate},
    {"FMem.1D.SBeam", &CSBeam::CSBeamCreate},
    {"FMem.1D.SBrace", &CSBrace::CSBraceCreate},
    {"FMem.1D.SColumn", &CSColumn::CSColumnCreate},
    {"CtrlBan", &CCtrlBan::CCtrlBanCreate},
    {"CtrlTruss", &CCtrlTruss::CCtrlTrussCreate},
};

} // namespace

void RegisterStructMemberTypes()
{
    CObjRuntime::Add(kKeys);

    CELine::SetGuideFunc(&CEGuide::Guide);
}

void UnregisterStructMemberTypes()
{
    CObjRuntime::Remove(kKeys);
}
