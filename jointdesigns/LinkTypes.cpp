// The joint type registry. Each joint family adds its rows here.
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
    {"Link.BeamSecIBolt", 0, "Link.BeamSecIBolt", &CLinkBeamSecIBolt::CLinkBeamSecIBoltCreate},
    {"Link.BB.HH.SR.B", 113, "梁梁全螺栓刚接拼接", &CLink_BB_HH_SR_B::CLink_BB_HH_SR_BCreate},
    {"Link.BC.HH.SR.X", 64, "梁H柱强刚悬臂螺栓连接", &CLink_BC_HH_SR_X::CLink_BC_HH_SR_XCreate},
    {"Link.BC.HH.WR.X", 86, "梁H柱弱刚悬螺栓", &CLink_BC_HH_WR_X::CLink_BC_HH_WR_XCreate},
    {"Link.BC.HP.R.X", 102, "梁钢管柱悬螺栓刚接", &CLink_BC_HP_R_X::CLink_BC_HP_R_XCreate},
    {"Link.BC.HX.R.X", 90, "梁箱柱悬螺栓刚接", &CLink_BC_HX_R_X::CLink_BC_HX_R_XCreate},
    {"Link.BeamSecIWeld", 0, "Link.BeamSecIWeld", &CLinkBeamSecIWeld::CLinkBeamSecIWeldCreate},
    {"Link.BB.HH.SR.W", 112, "梁梁全焊接刚接拼接", &CLink_BB_HH_SR_W::CLink_BB_HH_SR_WCreate},
    {"Link.BC.HH.SR.W", 62, "梁H柱强刚全焊接", &CLink_BC_HH_SR_W::CLink_BC_HH_SR_WCreate},
    {"Link.BC.HX.R.W", 88, "梁箱柱全焊接刚接", &CLink_BC_HX_R_W::CLink_BC_HX_R_WCreate},
    {"Link.BC.HP.R.W", 105, "梁钢管柱全焊接刚接", &CLink_BC_HP_R_W::CLink_BC_HP_R_WCreate},
    {"Link.Column", 0, "Link.Column", &CLinkColumn::CLinkColumnCreate},
    {"Link.Base.H.JN", 125, "H柱外露铰接", &CLink_Base_H_JN::CLink_Base_H_JNCreate},
    {"Link.Base.H.RN", 122, "H柱外露刚接", &CLink_Base_H_RN::CLink_Base_H_RNCreate},
    {"Link.Base.RE", 0, "柱脚连接－埋入式刚接", &CLinkBaseRE::CLinkBaseRECreate},
    {"Link.Base.H.RE", 124, "H柱埋入刚接", &CLink_Base_H_RE::CLink_Base_H_RECreate},
    {"Link.Base.X.RE", 126, "箱柱埋入刚接", &CLink_Base_X_RE::CLink_Base_X_RECreate},
    {"Link.Base.C.RE", 134, "十字柱埋入刚接", &CLink_Base_C_RE::CLink_Base_C_RECreate},
    {"Link.Base.RP", 0, "柱脚连接－外包式刚接", &CLinkBaseRP::CLinkBaseRPCreate},
    {"Link.Base.H.RP", 123, "H柱外包刚接", &CLink_Base_H_RP::CLink_Base_H_RPCreate},
    {"Link.Base.X.RP", 127, "箱柱外包刚接", &CLink_Base_X_RP::CLink_Base_X_RPCreate},
    {"Link.Base.C.RP", 135, "十字柱外包刚接", &CLink_Base_C_RP::CLink_Base_C_RPCreate},
    {"Link.BeamSecIComposit", 0, "Link.BeamSecIComposit", &CLinkBeamSecIComposit::CLinkBeamSecICompositCreate},
    {"Link.BC.HH.SR.C", 63, "梁H柱强刚混合连接", &CLink_BC_HH_SR_C::CLink_BC_HH_SR_CCreate},
    {"Link.BC.HX.R.C", 89, "梁箱柱混合刚接", &CLink_BC_HX_R_C::CLink_BC_HX_R_CCreate},
    {"Link.BeamSecICompositXuan", 0, "Link.BeamSecICompositXuan",
     &CLinkBeamSecICompositXuan::CLinkBeamSecICompositXuanCreate},
    {"Link.BC.HH.SR.XC1", 65, "梁H柱强刚悬混合一", &CLink_BC_HH_SR_XC1::CLink_BC_HH_SR_XC1Create},
    {"Link.BC.HH.SR.XC2", 66, "梁H柱强刚悬混合二", &CLink_BC_HH_SR_XC2::CLink_BC_HH_SR_XC2Create},
    {"Link.BC.HH.WR.C", 85, "梁H柱弱刚混合连接", &CLink_BC_HH_WR_C::CLink_BC_HH_WR_CCreate},
    {"Link.BB.HH.SR.C", 115, "梁梁混合刚接拼接", &CLink_BB_HH_SR_C::CLink_BB_HH_SR_CCreate},
    {"Link.BB.HH.CR.P", 118, "梁梁连接板刚接搭接", &CLink_BB_HH_CR_P::CLink_BB_HH_CR_PCreate},
    {"Link.BeamSecIL", 0, "Link.BeamSecIL", &CLinkBeamSecIL::CLinkBeamSecILCreate},
    {"Link.BC.HH.SJ.J", 78, "梁H形柱强铰角钢", &CLink_BC_HH_SJ_J::CLink_BC_HH_SJ_JCreate},
    {"Link.BC.HX.J.J", 95, "梁箱柱角钢铰接", &CLink_BC_HX_J_J::CLink_BC_HX_J_JCreate},
    {"Link.WB.H.MJ", 152, "墙梁锚筋", &CLink_WB_H_MJ::CLink_WB_H_MJCreate},
    {"Link.BB.HH.CJ.R", 120, "梁梁加劲板铰接搭接", &CLink_BB_HH_CJ_R::CLink_BB_HH_CJ_RCreate},
    {"Link.BB.HH.CJ.W", 119, "梁梁腹板铰接搭接", &CLink_BB_HH_CJ_W::CLink_BB_HH_CJ_WCreate},
    {"Link.BeamSecILinkBan", 0, "Link.BeamSecILinkBan", &CLinkBeamSecILinkBan::CLinkBeamSecILinkBanCreate},
    {"Link.BC.HH.SJ.P", 77, "梁H柱强铰连接板连接", &CLink_BC_HH_SJ_P::CLink_BC_HH_SJ_PCreate},
    {"Link.BC.HH.WJ.P", 87, "梁H柱弱铰连接板", &CLink_BC_HH_WJ_P::CLink_BC_HH_WJ_PCreate},
    {"Link.BC.HP.J.P", 106, "梁钢管柱连接板铰接", &CLink_BC_HP_J_P::CLink_BC_HP_J_PCreate},
    {"Link.BC.HX.J.P", 94, "梁箱柱连接板铰接", &CLink_BC_HX_J_P::CLink_BC_HX_J_PCreate},
    {"Link.BB.HH.CJ.P", 121, "梁梁连接板铰接搭接", &CLink_BB_HH_CJ_P::CLink_BB_HH_CJ_PCreate},
    {"Link.BC.HX.R.XC1", 91, "梁箱柱刚接悬混合一", &CLink_BC_HX_R_XC1::CLink_BC_HX_R_XC1Create},
    {"Link.BC.HP.R.C", 101, "梁钢管柱混合刚接", &CLink_BC_HP_R_C::CLink_BC_HP_R_CCreate},
    {"Link.BC.HX.R.XC2", 92, "梁箱柱刚接悬混合二", &CLink_BC_HX_R_XC2::CLink_BC_HX_R_XC2Create},
    {"Link.BC.HP.R.XC1", 103, "梁圆管柱强刚悬混合一", &CLink_BC_HP_R_XC1::CLink_BC_HP_R_XC1Create},
    {"Link.BC.HP.R.XC2", 104, "梁圆管柱强刚悬混合二", &CLink_BC_HP_R_XC2::CLink_BC_HP_R_XC2Create},
    {"Link.BB.HH.CR.R", 117, "梁梁加劲板刚接搭接", &CLink_BB_HH_CR_R::CLink_BB_HH_CR_RCreate},
    {"Link.BB.HH.CR.W", 116, "梁梁腹板刚接搭接", &CLink_BB_HH_CR_W::CLink_BB_HH_CR_WCreate},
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
