// The cantilever-stub joints on a pipe column: the pipes and the ring after
// the H-column type's elements, the ring in the checks and general rows,
// the geometry rebuilt from the pipe and ring, each flange's own weld size.
#include <memory>

#include "HybridTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BC_HP_R_XC.h"
#include "Output.h"

namespace {

template <class J>
void ExpectPipeStub(J& j, int elements)
{
    EXPECT_EQ(j.Force(LF_N).toD(), 20000.0);
    EXPECT_EQ(j.Force(LF_V).toD(), 140219.0);
    EXPECT_EQ(j.Force(LF_M).toD(), 1e8);
    ASSERT_EQ(j.Eles().GetSize(), elements);
    EXPECT_EQ(j.Eles()[elements - 3], &j.PipeAbove());
    EXPECT_EQ(j.Eles()[elements - 2], &j.PipeBelow());
    EXPECT_EQ(j.Eles()[elements - 1], &j.RingPlates());
    EXPECT_EQ(j.GetColumn(), &j.PipeBelow());
    EXPECT_EQ(j.Ring(), &j.RingPlates());
    EXPECT_EQ(j.ColumnBelow().IsExist(), 0);

    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    for (const char* t : {"加劲环承受的最大拉力为：", "加劲环验算"})
        EXPECT_NE(book.find(t), std::string::npos) << t;
    EXPECT_NE(FindHybridRow(j, 0, "梁翼缘宽度(mm)"), nullptr);
    EXPECT_EQ(FindHybridRow(j, 0, "梁翼缘宽(mm)"), nullptr);

    // Edits of the ring reach the geometry: the arm follows its plate.
    j.RingPlates().SetL(420.0, 0);
    j.Generate();
    EXPECT_EQ(j.GetArmLength().toD(), 420.0);
    // A thinner bottom flange gets a weld of its own size.
    j.Beam().SetSec(ISection(400, 200, 16, 10, 8), nullptr);
    j.Generate();
    EXPECT_EQ(j.FlangeButtTop().GetH().toD(), 16.0);
    EXPECT_EQ(j.FlangeButtBottom().GetH().toD(), 10.0);
    EXPECT_EQ(j.CombinedFlangeWeld().GetH().toD(), 10.0);

    j.SetDesignMethod(2);
    ExpectKeyRoundTrip(j.GetType().str().c_str(), j);
    J other;
    other.CopyFrom(j);
    EXPECT_TRUE(other.Comp(j));
    other.RingPlates().SetC(other.RingPlates().GetC() + 10.0);
    EXPECT_FALSE(other.Comp(j));
    other.CopyFrom(j);
    other.PipeBelow().Line1().SetStPt(CPt2D(1.0, 2.0));
    EXPECT_FALSE(other.Comp(j));
}

} // namespace

TEST_F(LinkTest, CantileverStubOnPipeTypeOne)
{
    CLink_BC_HP_R_XC1 j;
    EXPECT_EQ(j.GetDesc(), CString("梁圆管柱强刚悬混合一"));
    ExpectPipeStub(j, 14);
}

TEST_F(LinkTest, CantileverStubOnPipeTypeTwo)
{
    CLink_BC_HP_R_XC2 j;
    EXPECT_EQ(j.GetDesc(), CString("梁圆管柱强刚悬混合二"));
    ExpectPipeStub(j, 15);
    // The stub web stands between the rings, as long as the arm.
    EXPECT_EQ(j.ArmWeb().GetLx().toD(), j.GetArmLength().toD());
}
