// The section classes' type keys, registered with the object factory when
// the library loads, and the making of a section by its tool id.
#include "Profiles.h"

#include "Obj.h"
#include "SecBox.h"
#include "SecC.h"
#include "SecCom.h"
#include "SecComAngleC.h"
#include "SecComAngles.h"
#include "SecComBoxC.h"
#include "SecComCross.h"
#include "SecComDouble.h"
#include "SecComIT.h"
#include "SecComPipes.h"
#include "SecGeneral.h"
#include "SecI.h"
#include "SecL.h"
#include "SecNPoly.h"
#include "SecPipe.h"
#include "SecRCBase.h"
#include "SecRCBox.h"
#include "SecRCEncased.h"
#include "SecRCPipe.h"
#include "SecRCPipes.h"
#include "SecRect.h"
#include "SecT.h"
#include "SecTaper.h"
#include "SecU.h"
#include "SecZ.h"
#include "ToolRegister.h"

namespace {

// Every section class's key: the single shapes, the combined sections and
// the steel-concrete sections.
const CObjRuntime::SKey kKeys[] = {
    {"Sec.Base.I", &CSecI::CSecICreate},
    {"Sec.Base.T", &CSecT::CSecTCreate},
    {"Sec.Base.Round", &CSecRound::CSecRoundCreate},
    {"Sec.Base.Rect", &CSecRect::CSecRectCreate},
    {"Sec.General", &CSecGeneral::CSecGeneralCreate},
    {"Sec.Base.Pipe", &CSecPipe::CSecPipeCreate},
    {"Sec.Base.Box", &CSecBox::CSecBoxCreate},
    {"Sec.Base.C", &CSecC::CSecCCreate},
    {"Sec.Base.L", &CSecL::CSecLCreate},
    {"Sec.Base.Z", &CSecZ::CSecZCreate},
    {"Sec.Base.U", &CSecU::CSecUCreate},
    {"Sec.Base.NPoly", &CSecNPoly::CSecNPolyCreate},
    {"Sec.Base.Taper", &CSecTaper::CSecTaperCreate},

    {"Sec.Com.OtherCom", &CSecCom::CSecComCreate},
    {"Sec.Com.LLCl", &CSecLLCl::CSecLLClCreate},
    {"Sec.Com.LLCs", &CSecLLCs::CSecLLCsCreate},
    {"Sec.Com.LLIl", &CSecLLIl::CSecLLIlCreate},
    {"Sec.Com.LLIs", &CSecLLIs::CSecLLIsCreate},
    {"Sec.Com.LL", &CSecLL::CSecLLCreate},
    {"Sec.Com.LLLL", &CSecLLLL::CSecLLLLCreate},
    {"Sec.Com.CC", &CSecCC::CSecCCCreate},
    {"Sec.Com.CI", &CSecCI::CSecCICreate},
    {"Sec.Com.TTI", &CSecTTI::CSecTTICreate},
    {"Sec.Com.II", &CSecII::CSecIICreate},
    {"Sec.Com.JC", &CSecJC::CSecJCCreate},
    {"Sec.Com.JLl", &CSecJLl::CSecJLlCreate},
    {"Sec.Com.JLs", &CSecJLs::CSecJLsCreate},
    {"Sec.Com.IT", &CSecIT::CSecITCreate},
    {"Sec.Com.PP", &CSecPP::CSecPPCreate},
    {"Sec.Com.PPP", &CSecPPP::CSecPPPCreate},
    {"Sec.Com.PPPP", &CSecPPPP::CSecPPPPCreate},

    {"Sec.RC.OtherRC", &CSecRCBase::CSecRCBaseCreate},
    {"Sec.RC.SHBox", &CSecSHX::CSecSHXCreate},
    {"Sec.RC.SFI", &CSecSFI::CSecSFICreate},
    {"Sec.RC.SFIT", &CSecSFIT::CSecSFITCreate},
    {"Sec.RC.SFTTI", &CSecSFTTI::CSecSFTTICreate},
    {"Sec.RC.SFBox", &CSecSFX::CSecSFXCreate},
    {"Sec.RC.SHRound", &CSecSHP::CSecSHPCreate},
    {"Sec.RC.SHPP", &CSecSHPP::CSecSHPPCreate},
    {"Sec.RC.SHPPP", &CSecSHPPP::CSecSHPPPCreate},
    {"Sec.RC.SHPPPP", &CSecSHPPPP::CSecSHPPPPCreate},
};

} // namespace

void RegisterProfilesTypes()
{
    CObjRuntime::Add(kKeys);
}

void UnregisterProfilesTypes()
{
    CObjRuntime::Remove(kKeys);
}

CSecBase* CSecBase::CreateSec(int toolId)
{
    const CString key = CToolRegister::Inst().GetStr(toolId);
    if (key.IsEmpty())
        return nullptr;
    CObj* obj = CObjCreator::Inst().Create(key);
    CSecBase* sec = dynamic_cast<CSecBase*>(obj);
    if (!sec)
        delete obj;
    return sec;
}

namespace {
// The library registers its types when it is loaded into the process, and
// takes away those still its own when it unloads, so that no key is left
// with a create function of an unloaded library.
const CObjRuntime registerAtLoad(&RegisterProfilesTypes, &UnregisterProfilesTypes);
} // namespace
