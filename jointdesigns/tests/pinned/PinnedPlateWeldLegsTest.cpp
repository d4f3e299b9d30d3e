// The shear plate's weld to the column wall takes its leg limits from both
// plates it joins, on an H column's flange and on a box column's wall alike.
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "LinkFamilyTestSupport.h"
#include "Link_BC_HX_J_P.h"
#include "PinnedTestSupport.h"
#include "SecData.h"

namespace {

struct PlateOnWall {
    const char* column;
    std::function<std::unique_ptr<CLink_BC_HH_SJ_P>()> make;
};

} // namespace

TEST_F(LinkTest, PinnedPlateWeldLegsTakeTheColumnWall)
{
    // GB 50017-2003 8.2.7 for the 8 mm plate on 16 mm column walls:
    // hf,min = 1.5·√16 = 6 (the thicker plate; the plate alone gave
    // 1.5·√8 → 5), hf,max = 1.2·8 = 9.6 → 9 (the thinner).
    const PlateOnWall cases[] = {
        {"H column flange",
         [] {
             auto j = std::make_unique<CLink_BC_HH_SJ_P>();
             j->ColumnBelow().SetSec(ISection(400, 300, 16, 16, 10), nullptr);
             j->ColumnAbove().SetSec(ISection(400, 300, 16, 16, 10), nullptr);
             return j;
         }},
        {"box column wall",
         [] {
             auto box = std::make_unique<CLink_BC_HX_J_P>();
             box->LowerBox().SetSec(BoxSection(400, 400, 16, 16), nullptr);
             box->UpperBox().SetSec(BoxSection(400, 400, 16, 16), nullptr);
             return std::unique_ptr<CLink_BC_HH_SJ_P>(std::move(box));
         }},
    };
    for (const PlateOnWall& c : cases) {
        SCOPED_TRACE(c.column);
        std::unique_ptr<CLink_BC_HH_SJ_P> j = c.make();
        j->Beam().SetSec(Beam300(), nullptr);
        j->SetColumnFlag(1);
        LayPlate(*j, 80.0, 220.0, 8.0, 3, 1, 70.0);
        j->Force(LF_V) = 100e3;
        j->Generate();
        j->WebWeld().SetH(5.0);
        j->Check();
        std::vector<const CResultInfo*> legs;
        for (const CResultInfo& r : j->Results())
            if (r.m_strItem == CString("焊脚高度(mm)"))
                legs.push_back(&r);
        ASSERT_EQ(legs.size(), 2u);
        EXPECT_EQ(legs[0]->m_dLimit, 9.0);
        EXPECT_EQ(legs[1]->m_dLimit, 6.0);
        EXPECT_FALSE(legs[1]->m_bPassed);
        // The design never offers a leg below 6.
        ASSERT_TRUE(j->AutoDesignWithBackup()) << j->GetMessage().str();
        EXPECT_GE(j->WebWeld().GetH().toD(), 6.0);
    }
}

// The plate's weld leg is typed on the weld page: read from a record at
// 1e50 (the most a stored size may read), or at −5, it refuses the tool's load under the page's words and
// names the value, where it loaded and its stress row passed.
TEST_F(LinkTest, AStoredPlateWeldLegBeyondItsPageIsRefusedAtTheLoad)
{
    struct SLeg {
        double leg;
        const char* why;
    };
    for (const SLeg& c :
         {SLeg{1e50, "角焊缝焊脚高度太大了！"}, SLeg{-5.0, "角焊缝焊脚高度不得小于或者等于零！"}, SLeg{50.0, ""}}) {
        SCOPED_TRACE(c.leg);
        auto j = std::make_unique<CLink_BC_HH_SJ_P>();
        // A leg of 7 stored with its throat, then the leg and throat
        // written over as a damaged file holds them.
        j->WebWeld().SetH(7.0);
        CStream out = CStream::CreateMemory();
        j->Save(out);
        std::vector<uint8_t> bytes = out.GetBytes();
        const double was[2] = {7.0, static_cast<double>(0.7f) * 7.0};
        const double now[2] = {c.leg, static_cast<double>(0.7f) * c.leg};
        size_t at = 0;
        while (at + 16 <= bytes.size() && std::memcmp(bytes.data() + at, was, 16) != 0)
            ++at;
        ASSERT_LE(at + 16, bytes.size());
        std::memcpy(bytes.data() + at, now, 16);
        auto back = std::make_unique<CLink_BC_HH_SJ_P>();
        CStream in = CStream::FromBytes(bytes);
        back->Load(in);
        EXPECT_EQ(back->InputRefusal(), CString(c.why));
        if (*c.why) {
            EXPECT_EQ(back->LoadedInputsRefusalText(), CString("项目文件中读出的输入数据不合其输入规则：") + c.why +
                                                           CString::Formatted("（该规则所核的值为%g）", c.leg));
        }
    }
}
