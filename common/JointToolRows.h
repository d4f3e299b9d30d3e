// The joint family's tools, one row each: the joint tool's id, its stored
// type key, its joint class and its caption. The tool registry, the joint
// type list, the editor's sheet rows and each joint's factory slots all read
// this one list, so that an id, a key or a caption is written once.
//
// Ids and keys are stored in project files and chosen by the task panes:
// never renumber or rename a row. The list sits on the base floor because
// the registry maps ids to keys before any plug-in is loaded; the class
// names are only names here.
//
// QD_JOINT_TOOLS(TOOL, BASE, RESERVED) expands, in the type list's order,
//   TOOL(id, key, Class, caption)  a joint tool,
//   BASE(key, Class, caption)      a joint class that is never offered as a
//                                  tool (the bases the types derive from),
//   RESERVED(id, key)              an id and key that projects may name but no
//                                  joint class serves.
#pragma once

#define QD_JOINT_TOOLS(TOOL, BASE, RESERVED)                                                                           \
    BASE("Link.BeamSecI", CLinkBeamSecI, "Link.BeamSecI")                                                              \
    BASE("Link.BeamSecILinkBanEP", CLinkBeamSecILinkBanEP, "Link.BeamSecILinkBanEP")                                   \
    TOOL(67, "Link.BC.HH.SR.V", CLink_BC_HH_SR_V, "梁H形柱强刚端板连接")                                               \
    TOOL(93, "Link.BC.HX.R.V", CLink_BC_HX_R_V, "梁箱柱端板刚接")                                                      \
    TOOL(114, "Link.BB.HH.SR.V", CLink_BB_HH_SR_V, "梁梁端板刚接拼接")                                                 \
    TOOL(147, "Link.CC.H.Niutui", CLink_CC_H_Niutui, "H形柱牛腿")                                                      \
    TOOL(68, "Link.BC.HH.SR.SV", CLink_BC_HH_SR_SV, "梁柱顶端单边刚接端板竖放")                                        \
    TOOL(69, "Link.BC.HH.SR.SH", CLink_BC_HH_SR_SH, "梁柱顶端单边刚接端板横放")                                        \
    TOOL(74, "Link.BC.HH.WJ.DH", CLink_BC_HH_WJ_DH, "梁柱顶端双边弱铰端板摇摆柱")                                      \
    TOOL(71, "Link.BC.HH.SR.DV", CLink_BC_HH_SR_DV, "梁柱顶端双边强刚端板竖放")                                        \
    TOOL(70, "Link.BC.HH.SR.SS", CLink_BC_HH_SR_SS, "梁柱顶端单边刚接端板斜放")                                        \
    TOOL(72, "Link.BC.HH.SR.DH", CLink_BC_HH_SR_DH, "梁柱顶端双边强刚端板横放")                                        \
    TOOL(73, "Link.BC.HH.SJ.DH", CLink_BC_HH_SJ_DH, "梁柱双边强铰顶端端板横放")                                        \
    TOOL(79, "Link.BC.HH.SJ.V", CLink_BC_HH_SJ_V, "梁H柱强铰端板连接")                                                 \
    BASE("Link.BeamSecIBolt", CLinkBeamSecIBolt, "Link.BeamSecIBolt")                                                  \
    TOOL(113, "Link.BB.HH.SR.B", CLink_BB_HH_SR_B, "梁梁全螺栓刚接拼接")                                               \
    TOOL(64, "Link.BC.HH.SR.X", CLink_BC_HH_SR_X, "梁H柱强刚悬臂螺栓连接")                                             \
    TOOL(86, "Link.BC.HH.WR.X", CLink_BC_HH_WR_X, "梁H柱弱刚悬螺栓")                                                   \
    TOOL(102, "Link.BC.HP.R.X", CLink_BC_HP_R_X, "梁钢管柱悬螺栓刚接")                                                 \
    TOOL(90, "Link.BC.HX.R.X", CLink_BC_HX_R_X, "梁箱柱悬螺栓刚接")                                                    \
    BASE("Link.BeamSecIWeld", CLinkBeamSecIWeld, "Link.BeamSecIWeld")                                                  \
    TOOL(112, "Link.BB.HH.SR.W", CLink_BB_HH_SR_W, "梁梁全焊接刚接拼接")                                               \
    TOOL(62, "Link.BC.HH.SR.W", CLink_BC_HH_SR_W, "梁H柱强刚全焊接")                                                   \
    TOOL(88, "Link.BC.HX.R.W", CLink_BC_HX_R_W, "梁箱柱全焊接刚接")                                                    \
    TOOL(105, "Link.BC.HP.R.W", CLink_BC_HP_R_W, "梁钢管柱全焊接刚接")                                                 \
    BASE("Link.Column", CLinkColumn, "Link.Column")                                                                    \
    TOOL(125, "Link.Base.H.JN", CLink_Base_H_JN, "H柱外露铰接")                                                        \
    TOOL(122, "Link.Base.H.RN", CLink_Base_H_RN, "H柱外露刚接")                                                        \
    BASE("Link.Base.RE", CLinkBaseRE, "柱脚连接－埋入式刚接")                                                          \
    TOOL(124, "Link.Base.H.RE", CLink_Base_H_RE, "H柱埋入刚接")                                                        \
    TOOL(126, "Link.Base.X.RE", CLink_Base_X_RE, "箱柱埋入刚接")                                                       \
    TOOL(134, "Link.Base.C.RE", CLink_Base_C_RE, "十字柱埋入刚接")                                                     \
    BASE("Link.Base.RP", CLinkBaseRP, "柱脚连接－外包式刚接")                                                          \
    TOOL(123, "Link.Base.H.RP", CLink_Base_H_RP, "H柱外包刚接")                                                        \
    TOOL(127, "Link.Base.X.RP", CLink_Base_X_RP, "箱柱外包刚接")                                                       \
    TOOL(135, "Link.Base.C.RP", CLink_Base_C_RP, "十字柱外包刚接")                                                     \
    BASE("Link.BeamSecIComposit", CLinkBeamSecIComposit, "Link.BeamSecIComposit")                                      \
    TOOL(63, "Link.BC.HH.SR.C", CLink_BC_HH_SR_C, "梁H柱强刚混合连接")                                                 \
    TOOL(89, "Link.BC.HX.R.C", CLink_BC_HX_R_C, "梁箱柱混合刚接")                                                      \
    BASE("Link.BeamSecICompositXuan", CLinkBeamSecICompositXuan, "Link.BeamSecICompositXuan")                          \
    TOOL(65, "Link.BC.HH.SR.XC1", CLink_BC_HH_SR_XC1, "梁H柱强刚悬混合一")                                             \
    TOOL(66, "Link.BC.HH.SR.XC2", CLink_BC_HH_SR_XC2, "梁H柱强刚悬混合二")                                             \
    TOOL(85, "Link.BC.HH.WR.C", CLink_BC_HH_WR_C, "梁H柱弱刚混合连接")                                                 \
    TOOL(115, "Link.BB.HH.SR.C", CLink_BB_HH_SR_C, "梁梁混合刚接拼接")                                                 \
    TOOL(118, "Link.BB.HH.CR.P", CLink_BB_HH_CR_P, "梁梁连接板刚接搭接")                                               \
    BASE("Link.BeamSecIL", CLinkBeamSecIL, "Link.BeamSecIL")                                                           \
    TOOL(78, "Link.BC.HH.SJ.J", CLink_BC_HH_SJ_J, "梁H形柱强铰角钢")                                                   \
    TOOL(95, "Link.BC.HX.J.J", CLink_BC_HX_J_J, "梁箱柱角钢铰接")                                                      \
    TOOL(152, "Link.WB.H.MJ", CLink_WB_H_MJ, "墙梁锚筋")                                                               \
    TOOL(120, "Link.BB.HH.CJ.R", CLink_BB_HH_CJ_R, "梁梁加劲板铰接搭接")                                               \
    TOOL(119, "Link.BB.HH.CJ.W", CLink_BB_HH_CJ_W, "梁梁腹板铰接搭接")                                                 \
    BASE("Link.BeamSecILinkBan", CLinkBeamSecILinkBan, "Link.BeamSecILinkBan")                                         \
    TOOL(77, "Link.BC.HH.SJ.P", CLink_BC_HH_SJ_P, "梁H柱强铰连接板连接")                                               \
    TOOL(87, "Link.BC.HH.WJ.P", CLink_BC_HH_WJ_P, "梁H柱弱铰连接板")                                                   \
    TOOL(106, "Link.BC.HP.J.P", CLink_BC_HP_J_P, "梁钢管柱连接板铰接")                                                 \
    TOOL(94, "Link.BC.HX.J.P", CLink_BC_HX_J_P, "梁箱柱连接板铰接")                                                    \
    TOOL(121, "Link.BB.HH.CJ.P", CLink_BB_HH_CJ_P, "梁梁连接板铰接搭接")                                               \
    TOOL(91, "Link.BC.HX.R.XC1", CLink_BC_HX_R_XC1, "梁箱柱刚接悬混合一")                                              \
    TOOL(101, "Link.BC.HP.R.C", CLink_BC_HP_R_C, "梁钢管柱混合刚接")                                                   \
    TOOL(92, "Link.BC.HX.R.XC2", CLink_BC_HX_R_XC2, "梁箱柱刚接悬混合二")                                              \
    TOOL(103, "Link.BC.HP.R.XC1", CLink_BC_HP_R_XC1, "梁圆管柱强刚悬混合一")                                           \
    TOOL(104, "Link.BC.HP.R.XC2", CLink_BC_HP_R_XC2, "梁圆管柱强刚悬混合二")                                           \
    TOOL(117, "Link.BB.HH.CR.R", CLink_BB_HH_CR_R, "梁梁加劲板刚接搭接")                                               \
    TOOL(116, "Link.BB.HH.CR.W", CLink_BB_HH_CR_W, "梁梁腹板刚接搭接")                                                 \
    RESERVED(136, "Link.Base.HF.RE")                                                                                   \
    RESERVED(137, "Link.Base.CF.RE")                                                                                   \
    RESERVED(138, "Link.Base.XF.RE")
