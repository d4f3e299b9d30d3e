// A rib on an end plate's (or mating plate's) extension is the second
// supported edge of the outer bolt row's field (CECS 102:2002 7.2.9): it
// stands in line with a member's web and is kept at least as thick as that
// web. Each kind checks each such rib by a row keyed to the rib itself, and
// its design makes a rib thinner than the web as thick.
#include <functional>
#include <memory>
#include <string>

#include "LinkTestSupport.h"
#include "SecData.h"
#include "Link_BB_HH_SR_V.h"
#include "Link_BC_HH_SR_DH.h"
#include "Link_BC_HH_SR_DV.h"
#include "Link_BC_HH_SR_SH.h"
#include "Link_BC_HH_SR_SS.h"
#include "Link_BC_HH_SR_SV.h"

namespace {

struct SThinRib {
    const char* key;
    const char* rib;
    std::function<CLinkBan&(CLinkBase&)> of;
    // The member whose web the rib continues.
    std::function<CLinkSecI&(CLinkBase&)> member;
};

template <class T>
T& As(CLinkBase& j)
{
    return dynamic_cast<T&>(j);
}

const CResultInfo* ThicknessRowOf(const CLinkBase& j, const CLinkBan& rib)
{
    for (const CResultInfo& r : j.Results())
        if (r.m_nKey1 == rib.GetRowKey() && r.m_strItem == CString("端板加劲肋厚度(mm)"))
            return &r;
    return nullptr;
}

} // namespace

TEST_F(LinkTest, EveryExtensionRibIsCheckedAgainstTheWebItContinuesAndDesignedToIt)
{
    using SV = CLink_BC_HH_SR_SV;
    using SS = CLink_BC_HH_SR_SS;
    using SH = CLink_BC_HH_SR_SH;
    using DV = CLink_BC_HH_SR_DV;
    using DH = CLink_BC_HH_SR_DH;
    using BB = CLink_BB_HH_SR_V;
    const SThinRib cases[] = {
        {"Link.BC.HH.SR.SV", "upper rib", [](CLinkBase& j) -> CLinkBan& { return As<SV>(j).UpperRib(); },
         [](CLinkBase& j) -> CLinkSecI& { return As<SV>(j).Beam(); }},
        {"Link.BC.HH.SR.SV", "column-side rib", [](CLinkBase& j) -> CLinkBan& { return As<SV>(j).ColumnRib(); },
         [](CLinkBase& j) -> CLinkSecI& { return As<SV>(j).Column(); }},
        {"Link.BC.HH.SR.SS", "upper rib", [](CLinkBase& j) -> CLinkBan& { return As<SS>(j).UpperRib(); },
         [](CLinkBase& j) -> CLinkSecI& { return As<SS>(j).Beam(); }},
        {"Link.BC.HH.SR.SS", "far column rib", [](CLinkBase& j) -> CLinkBan& { return As<SS>(j).FarColumnRib(); },
         [](CLinkBase& j) -> CLinkSecI& { return As<SS>(j).Column(); }},
        // Its two ribs are cut from one plate.
        {"Link.BC.HH.SR.SH", "beam rib", [](CLinkBase& j) -> CLinkBan& { return As<SH>(j).BeamRib(); },
         [](CLinkBase& j) -> CLinkSecI& { return As<SH>(j).Beam(); }},
        {"Link.BC.HH.SR.SH", "column rib", [](CLinkBase& j) -> CLinkBan& { return As<SH>(j).ColumnRib(); },
         [](CLinkBase& j) -> CLinkSecI& { return As<SH>(j).Column(); }},
        {"Link.BC.HH.SR.DV", "left upper rib", [](CLinkBase& j) -> CLinkBan& { return As<DV>(j).Rib(3); },
         [](CLinkBase& j) -> CLinkSecI& { return As<DV>(j).LeftBeam(); }},
        {"Link.BC.HH.SR.DV", "right column rib", [](CLinkBase& j) -> CLinkBan& { return As<DV>(j).Rib(2); },
         [](CLinkBase& j) -> CLinkSecI& { return As<DV>(j).Column(); }},
        {"Link.BC.HH.SR.DV", "left column rib", [](CLinkBase& j) -> CLinkBan& { return As<DV>(j).Rib(5); },
         [](CLinkBase& j) -> CLinkSecI& { return As<DV>(j).Column(); }},
        {"Link.BC.HH.SR.DH", "right column rib", [](CLinkBase& j) -> CLinkBan& { return As<DH>(j).RightRib(); },
         [](CLinkBase& j) -> CLinkSecI& { return As<DH>(j).Column(); }},
        {"Link.BB.HH.SR.V", "left beam's upper rib", [](CLinkBase& j) -> CLinkBan& { return As<BB>(j).LeftUpperRib(); },
         [](CLinkBase& j) -> CLinkSecI& { return As<BB>(j).LeftBeam(); }},
        {"Link.BB.HH.SR.V", "left beam's lower rib", [](CLinkBase& j) -> CLinkBan& { return As<BB>(j).LeftLowerRib(); },
         [](CLinkBase& j) -> CLinkSecI& { return As<BB>(j).LeftBeam(); }},
    };
    for (const SThinRib& c : cases) {
        SCOPED_TRACE(std::string(c.key) + ", " + c.rib);
        std::unique_ptr<CLinkBase> j = NewJointOf(c.key);
        ASSERT_NE(j, nullptr);
        // The member's web made 10 mm, thicker than any rib the default
        // joint has.
        CLinkSecI& m = c.member(*j);
        m.SetSec(ISection(m.Get(SEC_H).toD(), m.Get(SEC_B1).toD(), m.Get(SEC_TF1).toD(), m.Get(SEC_TF2).toD(), 10.0),
                 nullptr);
        j->Generate();
        CLinkBan& rib = c.of(*j);
        ASSERT_TRUE(rib.IsExist());
        const double t = rib.GetT().toD();
        ASSERT_LT(t, 10.0);
        j->Check();
        const CResultInfo* row = ThicknessRowOf(*j, rib);
        ASSERT_NE(row, nullptr) << "no thickness row keyed to the rib";
        EXPECT_EQ(row->m_dValue, t);
        EXPECT_EQ(row->m_dLimit, 10.0);
        EXPECT_FALSE(row->m_bPassed);
        EXPECT_FALSE(j->IsAllPassed());

        j->AutoDesign();
        EXPECT_GE(rib.GetT().toD(), 10.0);
        j->Check();
        row = ThicknessRowOf(*j, rib);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->m_bPassed) << row->m_dValue << " < " << row->m_dLimit;
    }
}
