// The member list, the sub-structure and the structure document.
#include <gtest/gtest.h>

#include <memory>

#include "MemKind.h"
#include "Struct.h"
#include "Structure.h"
#include "Tools.h"

namespace {

TEST(StructTest, MemberListNumbersAndUpdates)
{
    RegisterStructureTypes();
    CMems mems;
    CMem* a = mems.AddMem("Mem.2D.Wall");
    CMem* b = mems.AddMem("Mem.2D.WallLimb");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetID(), 1);
    EXPECT_EQ(b->GetID(), 2);
    EXPECT_EQ(mems.AddMem("No.Such.Key"), nullptr);
    EXPECT_EQ(mems.AddMem("Loads"), nullptr); // registered, but not a member
    // A member of a known identifier updates that member.
    CWall changed;
    changed.SetID(1);
    changed.SetValue(12.0);
    EXPECT_EQ(mems.AddMem(changed), a);
    EXPECT_EQ(mems.GetMemNum(), 2u);
    EXPECT_DOUBLE_EQ(static_cast<CWall*>(a)->GetValue().toD(), 12.0);
    // One without an identifier is numbered on.
    CWall fresh;
    CMem* c = mems.AddMem(fresh);
    EXPECT_EQ(c->GetID(), 3);
    EXPECT_EQ(mems.RemoveMem(2), b);
    EXPECT_EQ(mems.GetMemNum(), 3u);
    EXPECT_EQ(mems.GetMem(7), nullptr);
    for (auto it = mems.GetBeginMem(); it != mems.GetEndMem(); ++it)
        delete *it;
}

TEST(StructTest, DocumentInstallsItsToolList)
{
    CTools* before = CTools::GetTools();
    {
        CStruct doc;
        ASSERT_TRUE(doc.GetTools());
        EXPECT_EQ(CTools::GetTools(), doc.GetTools());
        doc.ResetData();
        EXPECT_EQ(CTools::GetTools(), doc.GetTools());
        EXPECT_EQ(doc.GetTools()->GetToolNum(), 0);
        // A copy holds no list and leaves the current one alone.
        CStruct copy(doc);
        EXPECT_EQ(CTools::GetTools(), doc.GetTools());
        std::unique_ptr<CObj> clone(doc.Clone());
        EXPECT_TRUE(doc.Comp(*clone));
        // A project file that is not there: the list reports it.
        doc.SetFileName("/nonexistent/folder/project.qd");
        EXPECT_FALSE(doc.Load());
        EXPECT_FALSE(doc.GetErrorText().IsEmpty());
    }
    // The list died with the document: nobody reaches it any more.
    EXPECT_EQ(CTools::GetTools(), nullptr);
    CTools::SetTools(before);
}

} // namespace
