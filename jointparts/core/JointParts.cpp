// The registration of the joint part classes with the object factory.
#include "JointParts.h"

#include "AnchorRodGroup.h"
#include "BanBar.h"
#include "Hoop.h"
#include "BoltGroupRect.h"
#include "Bracket.h"
#include "BracketHandle.h"
#include "LEleTable.h"
#include "LinkBanEP.h"
#include "LinkBanRib.h"
#include "LinkBanRing.h"
#include "LinkBanSolo.h"
#include "LinkForce.h"
#include "LinkSecBox.h"
#include "LinkSecC.h"
#include "LinkSecL.h"
#include "LinkSecPipe.h"
#include "LinkSecSFTTI.h"
#include "LinkSecWall.h"
#include "MJGroup.h"
#include "Obj.h"
#include "PinnailGroup.h"
#include "ShearResistor.h"
#include "WeldButt.h"
#include "WeldEnd.h"
#include "WeldFillet.h"

namespace {

struct Key {
    const char* key;
    CObjCreator::CreateFunc create;
};

// The element type keys, in the order they are registered: the plates,
// forces, bolts, studs and anchor bars of the core; the member ends, welds,
// brackets and column-base parts add theirs.
const Key kKeys[] = {
    {"LEle.LEleTable", &CLEleTable::CLEleTableCreate},
    {"LEle.LinkBan.Rib1", &CLinkBanRib1::CLinkBanRib1Create},
    {"LEle.LinkForce", &CLinkForce::CLinkForceCreate},
    {"LEle.LinkBan", &CLinkBan::CLinkBanCreate},
    {"LEle.LinkBan.Rect", &CLinkBanRect::CLinkBanRectCreate},
    {"LEle.LinkBan.Rib", &CLinkBanRib::CLinkBanRibCreate},
    {"LEle.LinkBan.Ring", &CLinkBanRing::CLinkBanRingCreate},
    {"LEle.LinkBan.Sec", &CLinkBanSec::CLinkBanSecCreate},
    {"Bolt", &CBolt::CBoltCreate},
    {"LEle.BoltGroup", &CBoltGroup::CBoltGroupCreate},
    {"LEle.BoltGroupRect", &CBoltGroupRect::CBoltGroupRectCreate},
    {"LEle.MJGroup", &CMJGroup::CMJGroupCreate},
    {"LEle.PinnailGroup", &CPinnailGroup::CPinnailGroupCreate},
    {"LEle.PNailRow", &CPNailRow::CPNailRowCreate},
    {"LEle.LinkSec.Box", &CLinkSecBox::CLinkSecBoxCreate},
    {"LEle.LinkSec.C", &CLinkSecC::CLinkSecCCreate},
    {"LEle.LinkSec.I", &CLinkSecI::CLinkSecICreate},
    {"LEle.LinkSec.L", &CLinkSecL::CLinkSecLCreate},
    {"LEle.LinkSec.Pipe", &CLinkSecPipe::CLinkSecPipeCreate},
    {"LEle.LinkSec.SFI", &CLinkSecSFI::CLinkSecSFICreate},
    {"LEle.LinkSec.SFTTI", &CLinkSecSFTTI::CLinkSecSFTTICreate},
    {"LEle.LinkSec.Wall", &CLinkSecWall::CLinkSecWallCreate},
    {"LEle.WeldButt", &CWeldButt::CWeldButtCreate},
    {"LEle.WeldFillet", &CWeldFillet::CWeldFilletCreate},
    {"LEle.LinkBan.Solo", &CLinkBanSolo::CLinkBanSoloCreate},
    {"LEle.AnchorRod", &CAnchorRod::CAnchorRodCreate},
    {"LEle.AnchorRodGroup", &CAnchorRodGroup::CAnchorRodGroupCreate},
    {"LEle.ShearResistor", &CShearResistor::CShearResistorCreate},
    {"LEle.BanBar", &CBanBar::CBanBarCreate},
    {"LEle.BarGroup", &CBarGroup::CBarGroupCreate},
    {"LEle.Hoop", &CHoop::CHoopCreate},
    {"LEle.LinkBan.EP", &CLinkBanEP::CLinkBanEPCreate},
    {"LEle.Bracket", &CBracket::CBracketCreate},
    {"LEle.BracketI", &CBracketI::CBracketICreate},
    {"LEle.BracketX", &CBracketX::CBracketXCreate},
    {"LEle.BracketHandle", &CBracketHandle::CBracketHandleCreate},
    {"LEle.WeldEndMem", &CWeldEndMem::CWeldEndMemCreate},
    {"LEle.WeldEnd.1", &CWeldEnd1::CWeldEnd1Create},
    {"LEle.WeldEnd.43", &CWeldEnd43::CWeldEnd43Create},
    {"LEle.WeldEnd.44", &CWeldEnd44::CWeldEnd44Create},
    {"LEle.WeldEnd.45", &CWeldEnd45::CWeldEnd45Create},
};

} // namespace

void RegisterJointPartsTypes()
{
    for (const Key& k : kKeys)
        CObjCreator::Inst().Add(k.key, k.create);
}

namespace {
// The library registers its types when it is loaded into the process, and
// takes away those still its own when it unloads.
const struct RegisterAtLoad {
    RegisterAtLoad() { RegisterJointPartsTypes(); }
    ~RegisterAtLoad()
    {
        for (const Key& k : kKeys)
            CObjCreator::Inst().Remove(k.key, k.create);
    }
} registerAtLoad;
} // namespace
