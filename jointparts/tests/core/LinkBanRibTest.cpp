// Stiffener ribs: outlines, drawing, description, detail dimensions and
// records.
#include "JointTestSupport.h"
#include "LinkBanRib.h"

using RibTest = JointTest;

TEST_F(RibTest, ChamferedRibOutline)
{
    CLinkBanRib r;
    r.Set(150, 120);
    EXPECT_EQ(r.GetOutline(),
              (std::vector<CPt2D>{CPt2D(0, 0), CPt2D(0, 120), CPt2D(20, 120), CPt2D(150, 20), CPt2D(150, 0)}));
    r.SetDir(1);
    EXPECT_EQ(r.GetOutline(),
              (std::vector<CPt2D>{CPt2D(0, 0), CPt2D(-150, 0), CPt2D(-150, 20), CPt2D(-20, 120), CPt2D(0, 120)}));
    EXPECT_EQ(r.GetCenter(), CPt2D(-75, 60));
    r.SetDir(-1);
    EXPECT_EQ(r.GetCenter(), CPt2D(75, 60));
    CPtr<CGraph> g = JointGraph();
    r.OutputGraph(g, 0, 0, false);
    EXPECT_EQ(CountByLayer(*g), (std::map<std::string, int>{{"GEle.GLine Pannel", 5}}));
}

TEST_F(RibTest, DescriptionTruncatesTheSizes)
{
    CLinkBanRib1 r;
    r.SetSBan(PlateOf(10));
    ASSERT_EQ(r.GetSBan()->GetDefaultName(), "SB10_Q235");
    EXPECT_EQ(r.GetDesc(), "SB10_Q235_200*200/20*20/30*40");
    r.SetCutType(1);
    r.SetData(150.2, 199.9, 25, 30, 25, 30);
    EXPECT_EQ(r.GetDesc(), "SB10_Q235_150*199(25*30)");
    r.SetCutX1(31);
    EXPECT_EQ(r.GetDesc(), "SB10_Q235_150*199/25*30/25*31");
    CLinkBanRib rib;
    rib.SetSBan(PlateOf(10));
    rib.SetData(150.2, 199.9, 30, 40);
    EXPECT_EQ(rib.GetDesc(), "SB10_Q235_150*199(30*40)");
}

TEST_F(RibTest, OriginCutIsSeenFaceOnOnly)
{
    CLinkBanRib1 r;
    r.SetSBan(PlateOf(10));
    EXPECT_EQ(r.GetOutline().size(), 6u);
    CPtr<CGraph> face = JointGraph();
    r.OutputGraph(face, 0, 0, false);
    EXPECT_EQ(Lines(*face).size(), 6u);
    // Edge-on in view 1 four vertices remain (u 0, 180, 200, 200): three
    // bands, the vertical edge vanishing.
    CPtr<CGraph> edge = JointGraph();
    r.OutputGraph(edge, 0, 1, true);
    EXPECT_EQ(Lines(*edge).size(), 3u * 4u);
    EXPECT_EQ(Lines(*edge)[0]->GetLineType(), 1);
    // Both top corners cut: all six (u 0, 0, 20, 160, 200, 200), four bands.
    r.SetCutType(1);
    CPtr<CGraph> other = JointGraph();
    r.OutputGraph(other, 0, 1, false);
    EXPECT_EQ(Lines(*other).size(), 4u * 4u);
}

TEST_F(RibTest, DetailDimensionsAndTheCountingLabel)
{
    CLinkBanRib1 r;
    CPtr<CGraph> g = JointGraph();
    int n = 5;
    r.OutputDim(g, n, 0);
    r.OutputDim(g, n, 0);
    EXPECT_EQ(n, 7);
    const std::map<std::string, int> counts = CountByLayer(*g);
    EXPECT_EQ(counts.at("GEle.Dim Dim"), 8);
    EXPECT_EQ(counts.at("GEle.GLC Text"), 2);
    r.SetCutType(1);
    CPtr<CGraph> h = JointGraph();
    r.OutputDim(h, n, 0);
    EXPECT_EQ(CountByLayer(*h).at("GEle.Dim Dim"), 6);
    EXPECT_EQ(h->GetCurLayer(), h->GetDefaultLayer());
}

TEST_F(RibTest, RecordsKeepTheirFieldOrder)
{
    CLinkBanRib1 r;
    r.SetData(150, 180, 21, 22, 31, 42);
    r.SetCutType(1);
    r.SetDir(1);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(r);
    // The second cut comes first, then the first, Dir and CutType.
    const std::vector<uint8_t> tail = CRecordBytes().F64(42).F64(31).F64(22).F64(21).I32(1).I32(1).Get();
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - static_cast<long>(tail.size())));
    CLinkBanRib1 back;
    qdtest::ReadBack(r, back);
    EXPECT_TRUE(back == r);
    back.SetCutY1(31.5);
    EXPECT_FALSE(back == r);

    CLinkBanRib rib;
    rib.SetCut(12);
    rib.SetAngle(1.2);
    rib.SetDir(1);
    const std::vector<uint8_t> ribBytes = qdtest::SaveToBytes(rib);
    const std::vector<uint8_t> ribTail = CRecordBytes().F64(12).F64(20).F64(20).F64(1.2).I32(1).Get();
    EXPECT_TRUE(std::equal(ribTail.begin(), ribTail.end(), ribBytes.end() - static_cast<long>(ribTail.size())));
    CLinkBanRib ribBack;
    qdtest::ReadBack(rib, ribBack);
    EXPECT_TRUE(ribBack == rib);
    EXPECT_EQ(ribBack.GetAngle().toD(), 1.2);
}
