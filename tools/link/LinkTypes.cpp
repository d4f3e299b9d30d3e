// The joint type registry. Each joint family adds its rows here.
#include "LinkTypes.h"

#include <vector>

#include "LinkBeamSecI.h"
#include "LinkBeamSecILinkBanEP.h"
#include "Link_BB_HH_SR_V.h"
#include "Link_BC_HH_SJ_DH.h"
#include "Link_BC_HH_SJ_V.h"
#include "Link_BC_HH_SR_DH.h"
#include "Link_BC_HH_SR_DV.h"
#include "Link_BC_HH_SR_SH.h"
#include "Link_BC_HH_SR_SS.h"
#include "Link_BC_HH_SR_SV.h"
#include "Link_BC_HH_SR_V.h"
#include "Link_BC_HH_WJ_DH.h"
#include "Link_BC_HX_R_V.h"
#include "Link_CC_H_Niutui.h"

namespace {

const SLinkType kLinkTypes[] = {
    {"Link.BeamSecI", 0, "Link.BeamSecI", &CLinkBeamSecI::CLinkBeamSecICreate},
    {"Link.BeamSecILinkBanEP", 0, "Link.BeamSecILinkBanEP", &CLinkBeamSecILinkBanEP::CLinkBeamSecILinkBanEPCreate},
    {"Link.BC.HH.SR.V", 67, "梁H形柱强刚端板连接", &CLink_BC_HH_SR_V::CLink_BC_HH_SR_VCreate},
    {"Link.BC.HX.R.V", 93, "梁箱柱端板刚接", &CLink_BC_HX_R_V::CLink_BC_HX_R_VCreate},
    {"Link.BB.HH.SR.V", 114, "梁梁端板刚接拼接", &CLink_BB_HH_SR_V::CLink_BB_HH_SR_VCreate},
    {"Link.CC.H.Niutui", 147, "H形柱牛腿", &CLink_CC_H_Niutui::CLink_CC_H_NiutuiCreate},
    {"Link.BC.HH.SR.SV", 68, "梁柱顶端单边刚接端板竖放", &CLink_BC_HH_SR_SV::CLink_BC_HH_SR_SVCreate},
    {"Link.BC.HH.SR.SH", 69, "梁柱顶端单边刚接端板横放", &CLink_BC_HH_SR_SH::CLink_BC_HH_SR_SHCreate},
    {"Link.BC.HH.WJ.DH", 74, "梁柱顶端双边弱铰端板摇摆柱", &CLink_BC_HH_WJ_DH::CLink_BC_HH_WJ_DHCreate},
    {"Link.BC.HH.SR.DV", 71, "梁柱顶端双边强刚端板竖放", &CLink_BC_HH_SR_DV::CLink_BC_HH_SR_DVCreate},
    {"Link.BC.HH.SR.SS", 70, "梁柱顶端单边刚接端板斜放", &CLink_BC_HH_SR_SS::CLink_BC_HH_SR_SSCreate},
    {"Link.BC.HH.SR.DH", 72, "梁柱顶端双边强刚端板横放", &CLink_BC_HH_SR_DH::CLink_BC_HH_SR_DHCreate},
    {"Link.BC.HH.SJ.DH", 73, "梁柱双边强铰顶端端板横放", &CLink_BC_HH_SJ_DH::CLink_BC_HH_SJ_DHCreate},
    {"Link.BC.HH.SJ.V", 79, "梁H柱强铰端板连接", &CLink_BC_HH_SJ_V::CLink_BC_HH_SJ_VCreate},
};

std::vector<CObjRuntime::SKey> RuntimeKeys()
{
    std::vector<CObjRuntime::SKey> keys;
    for (const SLinkType& t : kLinkTypes)
        keys.push_back({t.key, t.create});
    return keys;
}

} // namespace

const SLinkType* LinkTypeTable(size_t& count)
{
    count = sizeof(kLinkTypes) / sizeof(kLinkTypes[0]);
    return kLinkTypes;
}

const SLinkType* FindLinkType(const CString& key)
{
    for (const SLinkType& t : kLinkTypes)
        if (key == CString(t.key))
            return &t;
    return nullptr;
}

CString LinkTypeDesc(const CString& key)
{
    const SLinkType* t = FindLinkType(key);
    return t ? CString(t->desc) : key;
}

void RegisterLinkTypes()
{
    const std::vector<CObjRuntime::SKey> keys = RuntimeKeys();
    CObjRuntime::Add(keys.data(), keys.size());
}

void UnregisterLinkTypes()
{
    const std::vector<CObjRuntime::SKey> keys = RuntimeKeys();
    CObjRuntime::Remove(keys.data(), keys.size());
}
