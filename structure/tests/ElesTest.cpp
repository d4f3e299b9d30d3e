// The element collection: creation, look-up, copies and destruction (run
// under AddressSanitizer, which reports any leak or double delete).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Eles.h"
#include "FEData.h"

namespace {

std::vector<int64_t> Ids(const CEles& eles)
{
    std::vector<int64_t> ids;
    for (CEle* p : eles)
        ids.push_back(p->GetID());
    return ids;
}

TEST(Eles, NodesWithinTheToleranceAreOne)
{
    CEles eles;
    CNode* a = eles.AddNode(CPt3D(0, 0, 0));
    EXPECT_EQ(eles.AddNode(CPt3D(0.0005, 0, 0)), a);
    EXPECT_EQ(eles.GetCounter(), 1);
    EXPECT_EQ(eles.size(), 1u);
    CNode* b = eles.AddNode(CPt3D(0.002, 0, 0));
    EXPECT_NE(b, a);
    EXPECT_EQ(eles.GetNode(CPt3D(0.0021, 0, -0.0004)), b);
    EXPECT_EQ(eles.GetNode(CPt3D(1, 0, 0)), nullptr);
    eles.Destroy();
}

TEST(Eles, LineElementsWithTheirEnds)
{
    CEles eles;
    CNode* n1 = eles.AddNode(CPt3D(0, 0, 0));
    CNode* n2 = eles.AddNode(CPt3D(6000, 0, 0));
    CELine* line = eles.AddELine(n1, n2);
    EXPECT_EQ(Ids(eles), (std::vector<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(line->GetID(), 3);
    EXPECT_EQ(line->GetEnd1()->GetID(), 4);
    EXPECT_EQ(line->GetEnd2()->GetID(), 5);
    EXPECT_EQ(line->GetNode1(), n1);
    EXPECT_EQ(line->GetNode2(), n2);
    EXPECT_EQ(line->GetEnd1()->GetELine(), line);
    ASSERT_EQ(n1->GetEnds().size(), 1u);
    EXPECT_EQ(n1->GetEnds().front(), line->GetEnd1());
    EXPECT_EQ(n2->GetEnds().front(), line->GetEnd2());
    EXPECT_TRUE(line->GetEnd1()->GetPt() == CPt3D(0, 0, 0));

    EXPECT_EQ(eles.AddELine(n1, n2), line);
    EXPECT_EQ(eles.size(), 5u);
    CELine* back = eles.AddELine(n2, n1);
    EXPECT_NE(back, line);
    EXPECT_EQ(eles.size(), 8u);
    EXPECT_EQ(n1->GetEnds().size(), 2u);
    EXPECT_EQ(eles.GetELine(n2, n1), back);

    EXPECT_EQ(eles.GetEle(5), line->GetEnd2());
    EXPECT_EQ(eles.GetEle(1), n1);
    EXPECT_EQ(eles.GetEle(0), nullptr);
    EXPECT_EQ(eles.GetEle(99), nullptr);

    CFEData data;
    eles.GuideToGlobal(data);
    EXPECT_TRUE(data.GetEqEndFTable().empty());

    eles.Destroy();
    EXPECT_TRUE(eles.empty());
    EXPECT_EQ(eles.GetNode(CPt3D(0, 0, 0)), nullptr);
    EXPECT_EQ(eles.AddNode(CPt3D(0, 0, 0))->GetID(), 9);
    eles.Destroy();
}

TEST(Eles, CopiesShareAndNeverDeleteTwice)
{
    std::unique_ptr<CEles> src(new CEles);
    CNode* n1 = src->AddNode(CPt3D(0, 0, 0));
    CNode* n2 = src->AddNode(CPt3D(0, 0, 3000));
    CELine* line = src->AddELine(n1, n2);

    CEles copy(*src);
    EXPECT_TRUE(copy == *src);
    EXPECT_EQ(copy.GetEle(3), line);
    CEles assigned;
    assigned.AddNode(CPt3D(5, 5, 5)); // its own node goes with the assignment
    assigned = *src;
    EXPECT_TRUE(assigned == *src);
    EXPECT_EQ(assigned.GetCounter(), 5);

    // The source goes first: the copies still hold live elements.
    src->Destroy();
    src.reset();
    EXPECT_EQ(copy.GetEle(3)->GetType(), "Ele.1D.ELine");
    EXPECT_EQ(static_cast<CELine*>(copy.GetEle(3))->GetNode2()->GetPt().z.toD(), 3000);

    // A copy adds to the shared set; destroying both deletes each element
    // once.
    assigned.Destroy();
    EXPECT_EQ(copy.size(), 5u);
    copy.Destroy();
    copy.Destroy();
}

TEST(Eles, CollectionsGoingOutOfScopeReleaseTheirElements)
{
    CEles a;
    a.AddELine(a.AddNode(CPt3D(0, 0, 0)), a.AddNode(CPt3D(1, 1, 1)));
    {
        CEles b(a);
        CEles c;
        c = b;
        c.AddNode(CPt3D(9, 9, 9));
        EXPECT_EQ(c.size(), 6u);
        EXPECT_EQ(a.size(), 5u);
    }
    EXPECT_EQ(a.GetEle(3)->GetType(), "Ele.1D.ELine");
    a = a;
    EXPECT_EQ(a.size(), 5u);
}

} // namespace
