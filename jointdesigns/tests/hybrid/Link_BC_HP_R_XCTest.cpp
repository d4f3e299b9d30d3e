// The cantilever-stub joints on a pipe column: the pipes and the ring after
// the H-column type's elements, the ring in the checks and general rows,
// the geometry rebuilt from the pipe and ring, each flange's own weld size.
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "GLLStr.h"
#include "Graph.h"
#include "HybridTestSupport.h"
#include "LinkFamilyTestSupport.h"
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
    for (const char* t : {"加劲环承受的最大拉力或压力", "加劲环验算"})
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

// The H stiffeners and arm flanges are switched off on the pipe: no label
// marks them in any view of a page drawing, while the arm web keeps its.
TEST_F(LinkTest, CantileverStubOnPipeLabelsOnlyExistingParts)
{
    auto labels = [](CLinkBase& j) {
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j.GenGraph(g, 3, 3);
        std::vector<CString> texts;
        for (const CGEle* e : *g)
            if (const CGLLStr* s = dynamic_cast<const CGLLStr*>(e))
                texts.push_back(s->GetText());
        return texts;
    };
    auto count = [](const std::vector<CString>& texts, const CString& t) {
        return std::count(texts.begin(), texts.end(), t);
    };
    CLink_BC_HP_R_XC1 one;
    CLink_BC_HP_R_XC2 two;
    one.SetColumnFlag(1);
    two.SetColumnFlag(1);
    using Case = std::tuple<CLinkBase*, CLinkBan*, CLinkBan*>;
    for (auto [j, arm, stiffeners] :
         {Case{&one, &one.ArmFlanges(), &one.Stiffeners()}, Case{&two, &two.ArmFlanges(), &two.Stiffeners()}}) {
        SCOPED_TRACE(j->GetType().str());
        const std::vector<CString> texts = labels(*j);
        ASSERT_FALSE(arm->GetNo().IsEmpty());
        ASSERT_FALSE(stiffeners->GetNo().IsEmpty());
        EXPECT_EQ(count(texts, arm->GetNo()), 0) << arm->GetNo().str();
        EXPECT_EQ(count(texts, stiffeners->GetNo()), 0) << stiffeners->GetNo().str();
    }
    EXPECT_EQ(count(labels(two), two.ArmWeb().GetNo()), 1);
}

// A pipe column has no stiffeners: its ring carries the beam flanges. Beam
// H400×250×12×12×8 of Q235, N 0, designed at M 120 kN·m and checked at
// M 180 kN·m: the ring takes T = 180e6/(400 − 12) = 463.92 kN on its
// 250 × 12 = 3 000 mm² outstanding plate, 154.6 N/mm², 154.6/215 = 0.719,
// and passes. No row may check the H column's stiffeners the pipe lacks
// (they once read 463.92 kN/(2 × 86 × 12) = 224.8, 1.045, and the design
// thickened them), and the drawing shows the ring in plan with its
// dimensions and the pipe's name.
TEST_F(LinkTest, CantileverStubOnPipeChecksItsRingNotStiffeners)
{
    CLink_BC_HP_R_XC1 one;
    CLink_BC_HP_R_XC2 two;
    using Case = std::tuple<CLinkBeamSecI*, CLinkBan*, CLinkBanRing*, CLinkSecPipe*>;
    for (auto [j, stiffeners, ring, pipe] : {Case{&one, &one.Stiffeners(), &one.RingPlates(), &one.PipeBelow()},
                                             Case{&two, &two.Stiffeners(), &two.RingPlates(), &two.PipeBelow()}}) {
        SCOPED_TRACE(j->GetType().str());
        j->Beam().SetSec(ISection(400, 250, 12, 12, 8), nullptr);
        j->Force(LF_N) = 0.0;
        j->Force(LF_M) = 120e6;
        j->Generate();
        const double kept = stiffeners->GetT().toD();
        j->AutoDesign();
        EXPECT_EQ(stiffeners->GetT().toD(), kept);
        j->Force(LF_M) = 180e6;
        j->Generate();
        j->Check();
        for (const CResultInfo& r : j->Results())
            EXPECT_EQ(r.m_strItem.str().find("柱加劲肋"), std::string::npos) << RowsText(j->Results());
        EXPECT_EQ(ring->GetT().toD(), 12.0);
        const CResultInfo* pulled = RowUnder(*j, "加劲板验算", "抗拉应力比");
        ASSERT_NE(pulled, nullptr) << RowsText(j->Results());
        EXPECT_NEAR(pulled->m_dValue, 180e6 / 388.0 / 3000.0 / 215.0, 1e-4);
        EXPECT_TRUE(pulled->m_bPassed);

        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j->GenGraph(g, 3, 3);
        ASSERT_NE(g->GetBlockByName(CString("Below")), nullptr);
        int named = 0;
        for (const CGEle* e : *g)
            if (const CGLLStr* s = dynamic_cast<const CGLLStr*>(e))
                named += s->GetText() == pipe->GetSec()->GetDesc() ? 1 : 0;
        EXPECT_EQ(named, 1);
    }
}
