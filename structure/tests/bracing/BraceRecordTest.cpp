// The records of the bracing designs: nodes, bars, the design with its
// seismic parameters, the column bracing with its panels; copying and
// comparing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "CBraceDesign.h"
#include "RBraceDesign.h"
#include "SecBase.h"
#include "Stream.h"
#include "Structure.h"

namespace {

class BraceRecordTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterStructureTypes(); }
};

template <class T>
std::vector<uint8_t> RecordBytes(T& obj)
{
    CStream ar = CStream::CreateMemory();
    obj.Save(ar);
    return ar.GetBytes();
}

template <class T>
void LoadFrom(T& obj, const std::vector<uint8_t>& bytes)
{
    CStream ar = CStream::FromBytes(bytes);
    obj.Load(ar);
}

TEST_F(BraceRecordTest, NodeAndBarRecords)
{
    CBracePoint p;
    p.m_Pt = CPt2D(1500.0, 6000.0);
    p.m_bSupport = true;
    p.m_nID = 3;
    const std::vector<uint8_t> node = RecordBytes(p);
    ASSERT_EQ(node.size(), 48u);
    EXPECT_EQ(node[16], 1);
    EXPECT_EQ(node[20], 0);
    EXPECT_EQ(node[24], 0);
    CBracePoint q;
    LoadFrom(q, node);
    EXPECT_EQ(q, p);

    CRBraceDesign d;
    CBraceLine bar = d.m_Lines[13];
    bar.m_bFlexible = 1;
    bar.m_Force = 1234.5;
    bar.m_SeismStress = -7.25;
    bar.m_nBindType = 2;
    bar.m_bSelect = true;
    const std::vector<uint8_t> bytes = RecordBytes(bar);
    // Field 10, the flag widened with zeros, stands before the release int.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 8, bytes.end() - 4), (std::vector<uint8_t>{1, 0, 0, 0}));
    CBraceLine back;
    LoadFrom(back, bytes);
    EXPECT_EQ(back, bar);
    EXPECT_NE(back.GetSec(), bar.GetSec());
    // A bar without a section comes back without one.
    CBraceLine bare(CPt2D(0.0, 0.0), CPt2D(1.0, 0.0), 2, false);
    CBraceLine bareBack = bar;
    LoadFrom(bareBack, RecordBytes(bare));
    EXPECT_EQ(bareBack.GetSec(), nullptr);
    EXPECT_EQ(bareBack, bare);
}

TEST_F(BraceRecordTest, RoofBracingReloadsWithItsSeismicParameters)
{
    CRBraceDesign d;
    d.m_bSeism = 1;
    d.m_nIntensity = 8;
    d.m_nSiteClass = 3;
    d.m_nGroup = 2;
    d.m_nAccel = 1;
    d.m_fDamp = 0.05f;
    d.m_fPeriodFactor = 0.8f;
    d.m_MuZ = 1.25;
    d.m_modelName = "R1";
    const std::vector<uint8_t> bytes = RecordBytes(d);
    CRBraceDesign back;
    LoadFrom(back, bytes);
    EXPECT_EQ(back.m_nIntensity, 8);
    EXPECT_EQ(back.m_nSiteClass, 3);
    EXPECT_EQ(back.m_fPeriodFactor, 0.8f);
    EXPECT_TRUE(back == d);
    EXPECT_EQ(back.m_modelName, CString());

    // A record written before the parameters were stored loads with the
    // defaults.
    const std::vector<uint8_t> older(bytes.begin(), bytes.end() - 24);
    CRBraceDesign old;
    LoadFrom(old, older);
    EXPECT_EQ(old.m_nIntensity, 7);
    EXPECT_EQ(old.m_bSeism, 1);
    EXPECT_EQ(old.m_MuZ.toD(), 1.25);

    // A cut record is refused with the stream's message.
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 200);
    CRBraceDesign broken;
    EXPECT_THROW(LoadFrom(broken, cut), const char*);
}

TEST_F(BraceRecordTest, CopiesOwnTheirSectionsAndKeepTheirBase)
{
    CRBraceDesign d;
    d.m_nIntensity = 9;
    d.m_modelName = "source";
    CRBraceDesign copy(d);
    EXPECT_TRUE(copy == d);
    EXPECT_NE(copy.m_Lines[0].GetSec(), d.m_Lines[0].GetSec());
    CRBraceDesign target;
    target.m_modelName = "target";
    target = d;
    EXPECT_EQ(target.m_modelName, CString("target"));
    EXPECT_TRUE(target == d);
    target = target;
    EXPECT_TRUE(target == d);
    target.m_fDamp = 0.03f;
    EXPECT_TRUE(target != d);
}

TEST_F(BraceRecordTest, ColumnBracingPanelsAndTheirRecord)
{
    CCBraceElement panel;
    const std::vector<uint8_t> rec = RecordBytes(panel);
    ASSERT_EQ(rec.size(), 88u);
    double height = 0;
    std::memcpy(&height, rec.data() + 56, 8);
    EXPECT_EQ(height, 9000.0);
    // The repeated height is the one that stays.
    std::vector<uint8_t> other = rec;
    const double h2 = 7000.0;
    std::memcpy(other.data() + 56, &h2, 8);
    CCBraceElement loaded;
    LoadFrom(loaded, other);
    EXPECT_EQ(loaded.m_SegHeight.toD(), 7000.0);

    CCBraceDesign d;
    d.m_Segments.resize(3);
    d.m_Segments[1].m_nSegType = 5;
    d.m_Segments[1].m_D1 = 2000.0;
    d.m_Segments[2].m_WindLoad = 1000.0;
    for (size_t i = 1; i < 3; ++i)
        d.m_Segments[i].m_SegBottom = d.m_Segments[i - 1].GetZ();
    d.m_WindWidth = 9000.0;
    d.m_nGroup = 3;
    d.Generate();
    CCBraceDesign back;
    LoadFrom(back, RecordBytes(d));
    EXPECT_TRUE(back == d);
    EXPECT_EQ(back.m_Segments.size(), 3u);
    EXPECT_EQ(back.m_Lines.size(), d.m_Lines.size());
    EXPECT_EQ(back.m_nGroup, 3);
    EXPECT_TRUE(back.m_Segments[1].m_Lines.empty());

    // Panel comparison: the parameters only, heights within the tolerance.
    CCBraceElement a, b;
    b.Generate();
    EXPECT_TRUE(a == b);
    b.m_SegHeight = 9000.0005;
    EXPECT_TRUE(a == b);
    b.m_D1 = 0.002;
    EXPECT_TRUE(a != b);
    a = b;
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.m_Lines.empty());
}

} // namespace
