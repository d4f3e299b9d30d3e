// The member-side type keys create objects of their classes, which report
// the key they are registered under.
#include <gtest/gtest.h>

#include <memory>

#include "Ctrl.h"
#include "EndCondition.h"
#include "FrameMem.h"
#include "MemKind.h"
#include "Stream.h"
#include "Struct.h"
#include "Structure.h"
#include "Tools.h"

namespace {

template <class T>
bool Makes(const char* key)
{
    std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
    return obj && dynamic_cast<T*>(obj.get()) != nullptr;
}

TEST(StructKeysTest, MemberKeysCreateTheirClasses)
{
    RegisterStructureTypes();
    EXPECT_TRUE(Makes<CBan>("Mem.2D.Ban"));
    EXPECT_TRUE(Makes<CBeam>("Mem.1D.Beam"));
    EXPECT_TRUE(Makes<CBkPt>("Mem.0D.BkPt"));
    EXPECT_TRUE(Makes<CBrace>("Mem.1D.Brace"));
    EXPECT_TRUE(Makes<CColumn>("Mem.1D.Column"));
    EXPECT_TRUE(Makes<CEdge>("Mem.1D.Edge"));
    EXPECT_TRUE(Makes<CEndOffset>("EndOffset"));
    EXPECT_TRUE(Makes<CEndRigid>("EndRigid"));
    EXPECT_TRUE(Makes<CEndRls>("EndRls"));
    EXPECT_TRUE(Makes<CJoint>("Mem.0D.Joint"));
    EXPECT_TRUE(Makes<CLinkBeam>("Mem.2D.LinkBeam"));
    EXPECT_TRUE(Makes<CMemLine>("Mem.1D.Line"));
    EXPECT_TRUE(Makes<CMems>("Mem.Mems"));
    EXPECT_TRUE(Makes<COffset>("Offset"));
    EXPECT_TRUE(Makes<CEnsemble>("Ensemble"));
    EXPECT_TRUE(Makes<CWall>("Mem.2D.Wall"));
    EXPECT_TRUE(Makes<CWallLimb>("Mem.2D.WallLimb"));
    EXPECT_TRUE(Makes<CLink>("FMem.0D.Link"));
    EXPECT_TRUE(Makes<CLinkZone>("FMem.0D.LinkZone"));
    EXPECT_TRUE(Makes<CSBeam>("FMem.1D.SBeam"));
    EXPECT_TRUE(Makes<CSBrace>("FMem.1D.SBrace"));
    EXPECT_TRUE(Makes<CSColumn>("FMem.1D.SColumn"));
    EXPECT_TRUE(Makes<CCtrlBan>("CtrlBan"));
    EXPECT_TRUE(Makes<CCtrlTruss>("CtrlTruss"));
    // The structure installs its own tool list; keep the process's list.
    CTools* before = CTools::GetTools();
    {
        std::unique_ptr<CObj> s(CObjCreator::Inst().Create("Struct"));
        EXPECT_TRUE(dynamic_cast<CStruct*>(s.get()));
    }
    CTools::SetTools(before);
    // Keys are case-sensitive.
    EXPECT_FALSE(CObjCreator::Inst().Has("mem.1d.line"));
    // Every class reports the key it is created under, except the line
    // member, which reports its line type.
    for (const char* key : {"Mem.2D.Ban", "Mem.0D.BkPt", "Mem.1D.Edge", "EndOffset", "EndRigid", "Mem.0D.Joint",
                            "Mem.2D.LinkBeam", "Mem.Mems", "Ensemble", "Mem.2D.Wall", "Mem.2D.WallLimb", "FMem.0D.Link",
                            "FMem.0D.LinkZone", "FMem.1D.SBeam", "Mem.1D.Column", "CtrlBan", "CtrlTruss"}) {
        std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
        EXPECT_EQ(obj->GetType(), CString(key));
        EXPECT_EQ(obj->GetDesc(), CString(key));
    }
    std::unique_ptr<CObj> line(CObjCreator::Inst().Create("Mem.1D.Line"));
    EXPECT_EQ(line->GetType(), CString("Mem.1D.Beam"));
    EXPECT_EQ(line->GetDesc(), CString("Mem.1D.Line"));
}

// The structure's unregistering takes its own keys and the member keys away.
TEST(StructKeysTest, KeysLeaveWithTheUnregisteringAndComeBack)
{
    const char* const keys[] = {"Ele.1D.ELine", "Load.1D.Uniform", "LC.LCLib", "Mem.1D.Beam", "Struct"};
    UnregisterStructureTypes();
    for (const char* key : keys)
        EXPECT_FALSE(CObjCreator::Inst().Has(key)) << key;
    RegisterStructureTypes();
    for (const char* key : keys)
        EXPECT_TRUE(CObjCreator::Inst().Has(key)) << key;
}

TEST(StructKeysTest, KindsStoreNothingOfTheirOwn)
{
    for (const char* key : {"Mem.2D.Ban", "Mem.0D.BkPt", "Mem.1D.Edge", "Mem.0D.Joint", "Mem.1D.Line", "Mem.1D.Beam",
                            "Mem.2D.Wall", "FMem.1D.SBrace", "CtrlBan", "CtrlTruss"}) {
        std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
        CStream s = CStream::CreateMemory();
        obj->Save(s);
        EXPECT_EQ(s.GetLength(), 0u) << key;
        obj->Load(s);
    }
}

} // namespace
