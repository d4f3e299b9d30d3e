// The hybrid joint types' table and its look-ups.
#include "HybridTypes.h"

namespace {

using F = SHybridType;

const SHybridType kHybridTypes[] = {
    {"Link.BC.HH.SR.C", "CLink_BC_HH_SR_C", "梁H柱强刚混合连接", 63, 0.0, 140219.0, 1e8, true, 1,
     "WeldEnd ColumnAbove ColumnBelow Stiffeners", F::BELOW_NOT_AXIAL, F::FIRST_BY_DETAIL, true, false},
    {"Link.BC.HX.R.C", "CLink_BC_HX_R_C", "梁箱柱混合刚接", 89, 0.0, 140219.0, 1e8, false, 1,
     "WeldEnd ColumnAbove ColumnBelow Stiffeners BoxBelow BoxAbove Stiffeners", F::BELOW_NOT_AXIAL, F::FIRST_BY_DETAIL,
     true, false},
    {"Link.BC.HH.SR.XC1", "CLink_BC_HH_SR_XC1", "梁H柱强刚悬混合一", 65, 0.0, 140219.0, 1e8, false, 1,
     "WeldEnd ColumnAbove ColumnBelow ArmFlanges Stiffeners", F::BELOW_ANY, F::FIRST_BY_DETAIL, false, false, true},
    {"Link.BC.HH.SR.XC2", "CLink_BC_HH_SR_XC2", "梁H柱强刚悬混合二", 66, 0.0, 140219.0, 1e8, false, 2,
     "WeldEnd ColumnAbove ColumnBelow ArmFlanges Stiffeners ArmWeb", F::BELOW_NOT_AXIAL, F::FIRST_BY_DETAIL, true,
     false, true},
    {"Link.BC.HX.R.XC1", "CLink_BC_HX_R_XC1", "梁箱柱刚接悬混合一", 91, 0.0, 140219.0, 1e8, false, 1,
     "WeldEnd ColumnAbove ColumnBelow ArmFlanges Stiffeners BoxAbove BoxBelow", F::BELOW_ANY, F::FIRST_BY_DETAIL, false,
     false, true},
    {"Link.BC.HX.R.XC2", "CLink_BC_HX_R_XC2", "梁箱柱刚接悬混合二", 92, 0.0, 140219.0, 1e8, false, 2,
     "WeldEnd ColumnAbove ColumnBelow ArmFlanges Stiffeners ArmWeb BoxAbove BoxBelow", F::BELOW_NOT_AXIAL,
     F::FIRST_BY_DETAIL, true, false, true},
    {"Link.BC.HH.WR.C", "CLink_BC_HH_WR_C", "梁H柱弱刚混合连接", 85, 0.0, 140219.0, 1e8, false, 1,
     "WeldEnd ColumnAbove ColumnBelow ArmFlanges Stiffeners", F::BELOW_NOT_AXIAL, F::FIRST_BY_DETAIL, false, true,
     true},
    {"Link.BC.HP.R.C", "CLink_BC_HP_R_C", "梁钢管柱混合刚接", 101, 0.0, 40239.0, 1e8, false, 2,
     "WeldEnd ColumnBelow ColumnAbove Ring ArmWeb", F::BELOW_ANY, F::FIRST_OFF, true, false, true},
    {"Link.BC.HP.R.XC1", "CLink_BC_HP_R_XC1", "梁圆管柱强刚悬混合一", 103, 20000.0, 140219.0, 1e8, false, 1,
     "WeldEnd ColumnAbove ColumnBelow ArmFlanges Stiffeners PipeAbove PipeBelow Ring", F::BELOW_ANY, F::FIRST_BY_DETAIL,
     true, false, true},
    {"Link.BC.HP.R.XC2", "CLink_BC_HP_R_XC2", "梁圆管柱强刚悬混合二", 104, 20000.0, 140219.0, 1e8, false, 2,
     "WeldEnd ColumnAbove ColumnBelow ArmFlanges Stiffeners ArmWeb PipeAbove PipeBelow Ring", F::BELOW_ANY,
     F::FIRST_BY_DETAIL, true, false, true},
    {"Link.BB.HH.SR.C", "CLink_BB_HH_SR_C", "梁梁混合刚接拼接", 115, 0.0, 140129.0, 1e8, false, 2, "WeldEnd LeftBeam",
     F::BELOW_NOT_AXIAL, F::FIRST_BY_DETAIL, true, false},
    {"Link.BB.HH.CR.P", "CLink_BB_HH_CR_P", "梁梁连接板刚接搭接", 118, 0.0, 140219.0, 1e8, false, 2,
     "WeldEnd MainBeam FarUpper NearUpper FarLower NearLower Horizontal", F::BELOW_NEVER, F::FIRST_BY_DETAIL, true,
     false},
    {"Link.BB.HH.CR.R", "CLink_BB_HH_CR_R", "梁梁加劲板刚接搭接", 117, 0.0, 140219.0, 1e8, false, 1,
     "WeldEnd MainBeam FarUpper FarLower NearLower Horizontal", F::BELOW_NEVER, F::FIRST_BY_DETAIL, true, false},
    {"Link.BB.HH.CR.W", "CLink_BB_HH_CR_W", "梁梁腹板刚接搭接", 116, 0.0, 140219.0, 1e8, false, 1,
     "WeldEnd MainBeam FarUpper NearUpper FarLower NearLower Horizontal", F::BELOW_NEVER, F::FIRST_ON, true, false},
};

} // namespace

const SHybridType* HybridTypeTable(size_t& count)
{
    count = sizeof(kHybridTypes) / sizeof(kHybridTypes[0]);
    return kHybridTypes;
}

const SHybridType* FindHybridType(const CString& key)
{
    for (const SHybridType& t : kHybridTypes)
        if (key == CString(t.key))
            return &t;
    return nullptr;
}

int HybridAppendedCount(const SHybridType& t)
{
    int n = 0;
    bool inWord = false;
    for (const char* c = t.appendOrder; *c; ++c) {
        const bool space = *c == ' ';
        if (!space && !inWord)
            ++n;
        inWord = !space;
    }
    return n;
}
