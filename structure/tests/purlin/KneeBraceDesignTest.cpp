// The knee brace: weld limits of GB 50017-2003 8.2.7, its record, the
// plate library by steel, its rows, the joint drawing frame and the inputs
// it refuses.
#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "DBolts.h"
#include "Graph.h"
#include "KneeBraceDesign.h"
#include "LibData.h"
#include "MessageSink.h"
#include "PurlinTestSupport.h"
#include "SBan.h"
#include "SecI.h"
#include "SecL.h"
#include "codes/RefusalSupport.h"

using namespace purlintest;

TEST(KneeBrace, FilletWeldLimits)
{
    struct Case {
        double t1, t2, h;
    } maxCases[] = {{8, 0, 9}, {8, 6, 6}, {10, 8, 7}, {4, 8, 4}, {5, 0, 6}, {10, 6.0005, 6}};
    for (const Case& c : maxCases)
        EXPECT_EQ(CKneeBraceDesign::GetMaxH(c.t1, c.t2).toD(), c.h) << c.t1 << " " << c.t2;
    struct Min {
        double t, h;
    } minCases[] = {{10, 5}, {16, 6}, {3, 3}, {4, 4}, {4.5, 4}, {20, 7}};
    for (const Min& c : minCases)
        EXPECT_EQ(CKneeBraceDesign::GetMinH(c.t).toD(), c.h) << c.t;
}

// The data block survives save and load, library items by identifier; a
// record without the block loads the defaults and leaves what follows.
TEST(KneeBrace, RecordBlock)
{
    CKneeBraceDesign d;
    d.m_BraceSec = CPtr<CSecBase>(new CSecL);
    d.m_nBraceSecType = 0;
    d.m_Angle = 40.0;
    d.m_bTwoBolts = 1;
    d.m_GraphName = "隅撑节点图2";
    CDBoltLibs* bolts = GetLibData<CDBoltLibs>(QD_TOOL_DBOLTS);
    ASSERT_TRUE(bolts);
    d.m_BoltLib = bolts->GetDefaultDBolts();
    ASSERT_TRUE(d.m_BoltLib);
    d.m_Bolt = d.m_BoltLib->GetDefaultDBolt();
    ASSERT_TRUE(d.GetKBBan());
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
    EXPECT_EQ(Read<int32_t>(bytes, 0), 1);

    CKneeBraceDesign back;
    qdtest::ReadBack(d, back);
    EXPECT_TRUE(back == d);
    EXPECT_EQ(back.m_Plate.get(), d.m_Plate.get());
    EXPECT_EQ(back.m_Bolt.get(), d.m_Bolt.get());
    EXPECT_EQ(back.m_BraceSec->GetType(), CString("Sec.Base.L"));
    EXPECT_EQ(back.m_GraphName, CString("隅撑节点图2"));

    // An old record: nothing of its own, then whatever its tool wrote.
    CStream old = CStream::CreateMemory();
    old << static_cast<int32_t>(77) << 2.5;
    old.SeekToBegin();
    back.Load(old);
    EXPECT_EQ(old.GetPosition(), 0u);
    EXPECT_TRUE(back == CKneeBraceDesign());
    CStream empty = CStream::CreateMemory();
    back.Load(empty);
    EXPECT_TRUE(back == CKneeBraceDesign());
}

namespace {

// Every stored member of the knee brace, each changed from its default.
struct KneeMember {
    const char* name;
    std::function<void(CKneeBraceDesign&)> change;
};

std::vector<KneeMember> KneeMembers()
{
    using D = CKneeBraceDesign;
    CDBoltLibs* bolts = GetLibData<CDBoltLibs>(QD_TOOL_DBOLTS);
    return {
        {"beam section", [](D& d) { d.m_BeamSec = CPtr<CSecBase>(PlateI300()); }},
        {"brace section", [](D& d) { d.m_BraceSec = CPtr<CSecBase>(new CSecL); }},
        {"brace section type", [](D& d) { d.m_nBraceSecType = 2; }},
        {"angle", [](D& d) { d.m_Angle = 40.0; }},
        {"brace form", [](D& d) { d.m_nBraceForm = 1; }},
        {"connected leg", [](D& d) { d.m_nAngleLeg = 1; }},
        {"joint type", [](D& d) { d.m_nJointType = 2; }},
        {"bolt to purlin", [](D& d) { d.m_BoltToPurlin = 85.0; }},
        {"bolt to flange", [](D& d) { d.m_BoltToFlange = 55.0; }},
        {"effective length", [](D& d) { d.m_EffLength = 1500.0; }},
        {"own effective length", [](D& d) { d.m_bUserEffLength = 1; }},
        // A bolt is read back through its library.
        {"bolt",
         [bolts](D& d) {
             d.m_BoltLib = bolts->GetDefaultDBolts();
             d.m_Bolt = *(++d.m_BoltLib->GetBeginDBolt());
         }},
        {"bolt library", [bolts](D& d) { d.m_BoltLib = bolts->GetDefaultDBolts(); }},
        {"bolt end distance", [](D& d) { d.m_BoltEndDist = 35.0; }},
        {"bolt spacing", [](D& d) { d.m_BoltSpacing = 60.0; }},
        {"two bolts", [](D& d) { d.m_bTwoBolts = 1; }},
        {"plate",
         [](D& d) {
             d.SetSBans(3);
             d.m_Plate = *(++d.m_PlateLib->GetBeginSBan());
         }},
        {"plate library", [](D& d) { d.SetSBans(3); }},
        {"plate width", [](D& d) { d.m_PlateWidth = 90.0; }},
        {"plate height", [](D& d) { d.m_PlateHeight = 100.0; }},
        {"weld size", [](D& d) { d.m_WeldSize = 8.0; }},
        {"drawing scale", [](D& d) { d.m_nDrawScale = 20; }},
        {"drawing name", [](D& d) { d.m_GraphName = "隅撑节点图2"; }},
    };
}

} // namespace

// Each stored member on its own: a change is seen by the comparison, and a
// copy and a reloaded record carry it.
TEST(KneeBrace, EveryStoredMemberIsComparedCopiedSavedAndRead)
{
    ExpectEachStoredMemberCarried<CKneeBraceDesign>(
        CKneeBraceDesign(), KneeMembers(),
        [](CKneeBraceDesign& d, CKneeBraceDesign& back) { qdtest::ReadBack(d, back); });
}

// The record with every member changed, byte for byte in the order the
// project file holds it.
TEST(KneeBrace, RecordBytesWithEveryMemberChanged)
{
    CKneeBraceDesign d;
    for (const KneeMember& m : KneeMembers())
        m.change(d);
    ASSERT_TRUE(d.m_Bolt && d.m_BoltLib && d.m_Plate && d.m_PlateLib);
    ASSERT_NE(d.m_Bolt.get(), d.m_BoltLib->GetDefaultDBolt().get());

    CStream want = CStream::CreateMemory();
    auto flag = [&](int32_t on) { want << on; };
    want << int32_t(1);
    flag(1);
    d.m_BeamSec->SaveContent(want);
    flag(1);
    d.m_BraceSec->SaveContent(want);
    want << int32_t(2) << 40.0 << int32_t(1) << int32_t(1) << int32_t(2) << 85.0 << 55.0 << 1500.0 << int32_t(1);
    want << d.m_Bolt->GetID() << d.m_BoltLib->GetID() << 35.0 << 60.0 << int32_t(1);
    want << d.m_Plate->GetID() << int64_t(3) << 90.0 << 100.0 << 8.0 << int32_t(20) << CString("隅撑节点图2");
    EXPECT_EQ(Hex(qdtest::SaveToBytes(d)), Hex(want.GetBytes()));

    CKneeBraceDesign back;
    qdtest::ReadBack(d, back);
    EXPECT_TRUE(back == d);
    EXPECT_EQ(back.m_Plate.get(), d.m_Plate.get());
    EXPECT_EQ(back.m_PlateLib->GetID(), 3);
}

TEST(KneeBrace, PlateLibraryBySteel)
{
    struct Case {
        int grade;
        double fy;
        int64_t lib;
    } cases[] = {{QD_STEEL_Q235, 235, 2}, {QD_STEEL_Q345, 345, 3}, {QD_STEEL_Q390, 390, 1}};
    CSBansLib* libs = GetLibData<CSBansLib>(QD_TOOL_SBANS);
    ASSERT_TRUE(libs);
    for (const Case& c : cases) {
        CKneeBraceDesign d;
        d.m_BeamSec->SetMat(codetest::Steel(c.grade, c.fy));
        const CPtr<CSBans> lib = d.GetSBans();
        ASSERT_TRUE(lib) << c.grade;
        EXPECT_EQ(lib->GetID(), c.lib == 1 ? libs->GetDefaultSBans()->GetID() : c.lib) << c.grade;
        EXPECT_EQ(d.GetKBBan().get(), lib->GetDefaultSBan().get());
        // Once chosen the library stays.
        d.m_BeamSec->SetMat(codetest::Steel(QD_STEEL_Q345, 345));
        EXPECT_EQ(d.GetSBans().get(), lib.get());
    }
    CKneeBraceDesign d;
    d.SetSBans(99);
    EXPECT_FALSE(d.m_PlateLib);
}

TEST(KneeBrace, RowsAndBook)
{
    CKneeBraceDesign d;
    CResultInfo row;
    row.m_strItem = "强度";
    row.m_nKey1 = 2;
    const std::string book = TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.AddResult(row, 150.0, 215.0, true, true);
        row.m_nKey1 = 3;
        d.AddResult(row, 5.0, 6.0, false, true);
        d.AddResult(row, 7.0, 6.0, false, false);
        d.m_pOutput = nullptr;
        d.OutputSec(&o);
    });
    EXPECT_TRUE(Has(book, "≤215，满足\n")) << book;
    EXPECT_TRUE(Has(book, "<6，不满足\n")) << book;
    ASSERT_EQ(d.m_Results.GetSize(), 3);
    EXPECT_EQ(d.m_Results.GetAt(0).m_strValue, CString("150.00"));
    EXPECT_EQ(d.m_Results.GetAt(0).m_strLimit, CString("最大限值215.0"));
    EXPECT_EQ(d.m_Results.GetAt(1).m_strLimit, CString("最小限值6.0"));
    EXPECT_EQ(d.m_Results.GetAt(1).m_strResult, CString("不满足"));
    EXPECT_FALSE(d.m_Results.GetAt(1).m_bPassed);
    EXPECT_TRUE(d.m_Results.GetAt(2).m_bPassed);
    CResultInfos out;
    d.ExportResult(out, 3);
    EXPECT_EQ(out.GetSize(), 2);
    d.ExportResult(out, 0);
    EXPECT_EQ(out.GetSize(), 3);
    EXPECT_TRUE(Has(book, "截面高度")) << book;
    EXPECT_TRUE(Has(book, "x轴毛截面惯性矩")) << book;
    EXPECT_TRUE(Has(book, "=14700 cm^4")) << book;

    const std::string head = TextBook([&](COutput& o) { d.Output(&o); });
    EXPECT_TRUE(Has(head, "隅撑设计计算书")) << head;
    EXPECT_TRUE(Has(head, "验算依据：钢结构设计规范(GB 50017-2003)")) << head;
    EXPECT_EQ(d.m_Results.GetSize(), 0);
    EXPECT_EQ(d.m_pOutput, nullptr);
}

TEST(KneeBrace, JointDrawingFrame)
{
    CKneeBraceDesign d;
    for (bool print : {false, true}) {
        const CPtr<CGraph> g = d.OutputGraph(print);
        ASSERT_TRUE(g);
        EXPECT_EQ(g.get(), d.m_Graph.get());
        const uint32_t cyan = 0xFFFF00;
        EXPECT_EQ(g->GetLayerByName("BeamDot")->GetColor(), cyan);
        EXPECT_EQ(g->GetLayerByName("BeamDot")->GetLineType(), 1);
        EXPECT_EQ(g->GetLayerByName("Beam")->GetColor(), print ? 0u : cyan);
        EXPECT_EQ(g->GetLayerByName("Axis")->GetColor(), print ? 0u : 0x0000FFu);
        EXPECT_EQ(g->GetLayerByName("Axis")->GetLineType(), 2);
        ASSERT_TRUE(g->GetTextStyleByName("MapName2"));
        EXPECT_DOUBLE_EQ(g->GetTextStyleByName("MapName2")->GetTextH().toD(), 10.0);
        EXPECT_DOUBLE_EQ(g->GetDrawProp().toD(), 10.0);
        EXPECT_EQ(CGEnv::Inst().GetBkColor(), print ? 0xFFFFFFu : 0u);
    }
}

// A brace no one can build is refused with the words of the field, by the
// design itself (a loaded or scripted brace never passes its page).
TEST(KneeBrace, ImpossibleValuesAreRefusedWithTheFieldsMessage)
{
    using D = CKneeBraceDesign;
    codetest::ExpectEachRefused<D>({
        {"angle 0", [](D& d) { d.m_Angle = 0.0; }, "隅撑倾斜角必须在0和90度之间！"},
        {"angle 90", [](D& d) { d.m_Angle = 90.0; }, "隅撑倾斜角必须在0和90度之间！"},
        {"angle NaN", [](D& d) { d.m_Angle = std::numeric_limits<double>::quiet_NaN(); },
         "隅撑倾斜角必须在0和90度之间！"},
        {"bolt end -30", [](D& d) { d.m_BoltEndDist = -30.0; }, "螺栓孔中心到隅撑端部距离必须大于0！"},
        {"bolt to purlin inf", [](D& d) { d.m_BoltToPurlin = std::numeric_limits<double>::infinity(); },
         "螺栓孔中心到檩条下翼缘的距离必须大于0！"},
        {"bolt to flange 1e300", [](D& d) { d.m_BoltToFlange = 1e300; }, "螺栓孔中心到梁/柱受压翼缘的距离太大了！"},
        {"effective length 0", [](D& d) { d.m_EffLength = 0.0; }, "隅撑的计算长度必须大于0！"},
        {"effective length 1e300", [](D& d) { d.m_EffLength = 1e300; }, "隅撑的计算长度太大了！"},
        {"two bolts 0 apart",
         [](D& d) {
             d.m_bTwoBolts = 1;
             d.m_BoltSpacing = 0.0;
         },
         "螺栓间距必须大于0！"},
        {"plate width NaN", [](D& d) { d.m_PlateWidth = std::numeric_limits<double>::quiet_NaN(); },
         "连接板宽度必须大于0！"},
        {"plate height -80", [](D& d) { d.m_PlateHeight = -80.0; }, "连接板高度必须大于0！"},
        {"weld 0", [](D& d) { d.m_WeldSize = 0.0; }, "焊脚尺寸必须大于0！"},
        {"scale 0", [](D& d) { d.m_nDrawScale = 0; }, "绘图比例必须不小于1！"},
    });
    // The spacing of one bolt takes no part.
    D one;
    one.m_BoltSpacing = 0.0;
    EXPECT_TRUE(one.InputRefusal().IsEmpty()) << one.InputRefusal().str();
    CMessageCollector said;
    one.Design();
    EXPECT_EQ(one.m_results.GetSize(), 0);
    EXPECT_TRUE(said.Texts().empty());
}
