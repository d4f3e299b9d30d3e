// The joint type registry, read from the joint tool list. A joint class
// that joins the list adds its header here.
#include "LinkTypes.h"

#include <vector>

#include "LinkBeamSecI.h"
#include "LinkBeamSecILinkBanEP.h"
#include "LinkBeamSecIBolt.h"
#include "Link_BB_HH_SR_B.h"
#include "Link_BB_HH_SR_V.h"
#include "Link_BC_HH_SR_X.h"
#include "Link_BC_HH_WR_X.h"
#include "Link_BC_HP_R_X.h"
#include "Link_BC_HX_R_X.h"
#include "LinkBeamSecIWeld.h"
#include "Link_BB_HH_SR_W.h"
#include "Link_BC_HH_SR_W.h"
#include "Link_BC_HP_R_W.h"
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
#include "LinkColumn.h"
#include "Link_Base_H_JN.h"
#include "Link_Base_H_RN.h"
#include "LinkBaseRE.h"
#include "Link_Base_C_RE.h"
#include "Link_Base_H_RE.h"
#include "Link_Base_X_RE.h"
#include "LinkBaseRP.h"
#include "Link_Base_C_RP.h"
#include "Link_Base_H_RP.h"
#include "Link_Base_X_RP.h"
#include "LinkBeamSecIComposit.h"
#include "Link_BC_HH_SR_C.h"
#include "LinkBeamSecICompositXuan.h"
#include "Link_BC_HH_SR_XC.h"
#include "Link_BB_HH_SR_C.h"
#include "Link_BC_HH_WR_C.h"
#include "Link_BB_HH_CR_P.h"
#include "LinkBeamSecIL.h"
#include "Link_BC_HH_SJ_J.h"
#include "Link_WB_H_MJ.h"
#include "Link_BB_HH_CJ_R.h"
#include "Link_BB_HH_CJ_W.h"
#include "LinkBeamSecILinkBan.h"
#include "Link_BC_HH_SJ_P.h"
#include "Link_BC_HP_J_P.h"
#include "Link_BC_HX_J_P.h"
#include "Link_BB_HH_CJ_P.h"
#include "Link_BC_HX_R_XC.h"
#include "Link_BC_HP_R_C.h"
#include "Link_BC_HP_R_XC.h"
#include "Link_BB_HH_CR.h"

namespace {

#define QD_LINK_TYPE_TOOL(id, key, Class, caption) {key, id, caption, &Class::Class##Create},
#define QD_LINK_TYPE_BASE(key, Class, caption) {key, 0, caption, &Class::Class##Create},
#define QD_LINK_TYPE_RESERVED(id, key)
const SLinkType kLinkTypes[] = {QD_JOINT_TOOLS(QD_LINK_TYPE_TOOL, QD_LINK_TYPE_BASE, QD_LINK_TYPE_RESERVED)};
#undef QD_LINK_TYPE_TOOL
#undef QD_LINK_TYPE_BASE
#undef QD_LINK_TYPE_RESERVED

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

const SLinkType* FindLinkTool(int32_t toolId)
{
    if (toolId == 0)
        return nullptr;
    for (const SLinkType& t : kLinkTypes)
        if (t.toolId == toolId)
            return &t;
    return nullptr;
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
