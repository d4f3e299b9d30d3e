// Member kinds, line types, end conditions, surface and framing members.
#include <gtest/gtest.h>

#include <memory>

#include "EndCondition.h"
#include "FrameMem.h"
#include "MemKind.h"
#include "Stream.h"
#include "Structure.h"

namespace {

TEST(MemKindTest, BreakPointJoinsAndLeavesJoints)
{
    CJoint a, b;
    CMemLine mem;
    CBkPt p;
    p.SetJoint(&a, &mem);
    EXPECT_EQ(a.GetBkPts().size(), 1u);
    // The same joint again only updates the member.
    p.SetJoint(&a, nullptr);
    EXPECT_EQ(a.GetBkPts().size(), 1u);
    EXPECT_EQ(p.GetMem1D(), nullptr);
    p.SetJoint(&b, &mem);
    EXPECT_TRUE(a.GetBkPts().empty());
    EXPECT_EQ(b.GetBkPts().size(), 1u);
    p.SetJoint(nullptr, &mem);
    EXPECT_TRUE(b.GetBkPts().empty());
    EXPECT_EQ(p.GetJoint(), nullptr);
}

TEST(MemKindTest, NewLineMemberIsAStraightBeamWithJoints)
{
    RegisterStructureTypes();
    CMemLine mem;
    ASSERT_EQ(mem.GetELineList().size(), 1u);
    CELine* line = *mem.GetELineList().begin();
    EXPECT_DOUBLE_EQ(line->GetNode2()->GetPt().x.toD(), 6000.0);
    EXPECT_EQ(mem.GetBkPt1()->GetNode(), line->GetNode1());
    EXPECT_EQ(mem.GetBkPt2()->GetNode(), line->GetNode2());
    EXPECT_EQ(mem.GetBkPt1()->GetJoint()->GetBkPts().front(), mem.GetBkPt1());
    EXPECT_EQ(mem.GetBkPt1()->GetMem1D(), &mem);
    EXPECT_FALSE(mem.GetSupport(line->GetNode1()));
    // Copies share the ends and compare equal; both are safe to destroy.
    std::unique_ptr<CObj> copy(mem.Clone());
    EXPECT_TRUE(mem.Comp(*copy));
    EXPECT_EQ(static_cast<CMemLine*>(copy.get())->GetBkPt1(), mem.GetBkPt1());
    // AddELine reuses a line given in either order.
    CMemLine other;
    CELine* again = other.AddELine(CPt3D(6000, 0, 0), CPt3D(0, 0, 0));
    EXPECT_EQ(again, *other.GetELineList().begin());
    EXPECT_EQ(other.GetEles().size(), 5u); // two nodes, two ends, one line
}

TEST(MemKindTest, BeamParametersAndLineTypes)
{
    CBeam beam;
    CMemLinePara para;
    para.SetLen2(4500.0);
    beam.SetPara(para);
    EXPECT_DOUBLE_EQ(beam.GetPara()->GetLen2().toD(), 4500.0);
    // A clone starts again from the defaults.
    std::unique_ptr<CObj> clone(beam.Clone());
    EXPECT_DOUBLE_EQ(static_cast<CBeam*>(clone.get())->GetPara()->GetLen2().toD(), 3000.0);
    EXPECT_TRUE(beam.Comp(*clone));
    // Braces keep the base: parameters are the defaults whatever is set.
    CBrace brace;
    brace.SetPara(para);
    EXPECT_DOUBLE_EQ(brace.GetPara()->GetLen2().toD(), 3000.0);
    EXPECT_FALSE(beam.Comp(brace));
}

TEST(MemKindTest, EndConditionsCompareAndStore)
{
    CEndOffset a(1.0, 2.0), b(1.0004, 2.0);
    EXPECT_TRUE(a.Comp(b));
    b.SetValue1(1.1);
    EXPECT_FALSE(a.Comp(b));
    CStream s = CStream::CreateMemory();
    a.Save(s);
    CEndRigid r(7.5);
    r.Save(s);
    EXPECT_EQ(s.GetLength(), 24u);
    CStream in = CStream::FromBytes(s.GetBytes());
    CEndOffset a2;
    CEndRigid r2;
    a2.Load(in);
    r2.Load(in);
    EXPECT_TRUE(a.Comp(a2));
    EXPECT_DOUBLE_EQ(r2.GetValue().toD(), 7.5);
}

TEST(MemKindTest, WallsAndLinks)
{
    CWall w;
    EXPECT_DOUBLE_EQ(w.GetValue().toD(), 0.0);
    std::unique_ptr<CObj> c(w.Clone());
    EXPECT_TRUE(w.Comp(*c));
    static_cast<CWall*>(c.get())->SetValue(0.0005);
    EXPECT_TRUE(w.Comp(*c));
    static_cast<CWall*>(c.get())->SetValue(0.5);
    EXPECT_FALSE(w.Comp(*c));

    RegisterStructureTypes();
    CLinks links;
    CLink proto;
    proto.SetID(9);
    for (int i = 0; i < 3; ++i)
        links.AddLink(proto);
    EXPECT_EQ(links.GetLink(9), *links.GetBeginLink());
    EXPECT_EQ(links.GetLink(4), nullptr);
    CStream s = CStream::CreateMemory();
    links.Save(s);
    CStream in = CStream::FromBytes(s.GetBytes());
    CLinks back;
    back.Load(in);
    EXPECT_EQ(back.GetLinkNum(), 3u);
    for (auto it = back.GetBeginLink(); it != back.GetEndLink(); ++it)
        EXPECT_EQ((*it)->GetID(), 0);
    // Zones with equal nodes but other link objects differ.
    CLinkZone z1, z2;
    z1.GetLinks() = links;
    EXPECT_FALSE(z1.Comp(z2));
    z2.GetLinks() = links;
    EXPECT_TRUE(z1.Comp(z2));
    // The lists own nothing: free the links by loading empty lists.
    CStream none = CStream::CreateMemory();
    int32_t zero = 0;
    none << zero;
    CStream e1 = CStream::FromBytes(none.GetBytes()), e2 = CStream::FromBytes(none.GetBytes());
    links.Load(e1);
    back.Load(e2);
}

} // namespace
