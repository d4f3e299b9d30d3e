// Records of the purlin family's designs: every design saves, loads back and
// compares; the roof purlin's and the girt's fields sit where the project
// file expects them, as an independent reader (olefile) sees them.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "KneeBraceDesign.h"
#include "PurlinTestSupport.h"
#include "RPurlineDesign.h"
#include "SecI.h"
#include "WPurlineDesign.h"
#include "WindColDesign.h"

using namespace purlintest;

namespace {

// Default and one changed field both survive save and load; the loaded
// copy compares equal to its source and unequal to the other.
template <class D, class Change>
void ExpectRecordRoundTrip(const char* what, D& base, Change change)
{
    D back;
    qdtest::ReadBack(base, back);
    EXPECT_TRUE(back == base) << what;
    D changed(base);
    change(changed);
    EXPECT_TRUE(changed != base) << what;
    D back2;
    qdtest::ReadBack(changed, back2);
    EXPECT_TRUE(back2 == changed) << what;
    EXPECT_TRUE(back2 != base) << what;
}

} // namespace

TEST(PurlinRecords, EveryDesignSavesLoadsAndCompares)
{
    CRPurlineDesign roof;
    roof.m_pSec = new CSecC;
    ExpectRecordRoundTrip("roof", roof, [](CRPurlineDesign& d) { d.m_SnowLoad = 0.0004; });
    ExpectRecordRoundTrip("roof base", roof, [](CRPurlineDesign& d) { d.m_bAutoSelfWeight = false; });
    ExpectRecordRoundTrip("roof section", roof, [](CRPurlineDesign& d) {
        delete d.m_pSec;
        d.m_pSec = new CSecI;
    });
    CWPurlineDesign girt;
    girt.m_pSec = new CSecC;
    ExpectRecordRoundTrip("girt", girt, [](CWPurlineDesign& d) { d.m_nCladding = 2; });
    CWindColDesign col;
    col.m_pSec = new CSecI;
    ExpectRecordRoundTrip("wind column", col, [](CWindColDesign& d) { d.m_W0 = 0.0007; });
    ExpectRecordRoundTrip("wind column flag", col, [](CWindColDesign& d) { d.m_bAutoSelfWeight = false; });
    CKneeBraceDesign knee;
    ExpectRecordRoundTrip("knee brace", knee, [](CKneeBraceDesign& d) { d.m_GraphName = "节点"; });
}

namespace {

// Every stored member of the wind column, each changed from its default.
struct WindColMember {
    const char* name;
    std::function<void(CWindColDesign&)> change;
};

std::vector<WindColMember> WindColMembers()
{
    using D = CWindColDesign;
    return {
        {"spacing", [](D& d) { d.m_Spacing = 6000.0; }},
        {"height", [](D& d) { d.m_Height = 9000.0; }},
        {"wind load", [](D& d) { d.m_Wk = 0.0007; }},
        {"wall load", [](D& d) { d.m_WallLoad = 0.0004; }},
        {"self weight", [](D& d) { d.m_SelfWeight = 0.5; }},
        {"L0x", [](D& d) { d.m_L0x = 7000.0; }},
        {"L0y", [](D& d) { d.m_L0y = 3000.0; }},
        {"deflection limit", [](D& d) { d.m_DeflLimit = 400.0; }},
        {"wind about the strong axis", [](D& d) { d.m_bWindStrongAxis = 1; }},
        {"supports", [](D& d) { d.m_nSupportNum = 2; }},
        {"section",
         [](D& d) {
             delete d.m_pSec;
             d.m_pSec = PlateI300();
         }},
        {"net factor", [](D& d) { d.m_NetFactor = 0.9; }},
        {"own self weight", [](D& d) { d.m_bAutoSelfWeight = false; }},
        {"top dead", [](D& d) { d.m_TopDead = 1000.0; }},
        {"top live", [](D& d) { d.m_TopLive = 2000.0; }},
        {"beta z", [](D& d) { d.m_BetaZ = 1.2; }},
        {"mu z", [](D& d) { d.m_MuZ = 1.1; }},
        {"mu s", [](D& d) { d.m_MuS = 0.8; }},
        {"wind adjust", [](D& d) { d.m_WindAdjust = 1.1; }},
        {"basic pressure", [](D& d) { d.m_W0 = 0.0006; }},
    };
}

} // namespace

// Each stored member of the wind column on its own: a change is seen by the
// comparison, and a copy and a reloaded record carry it.
TEST(PurlinRecords, WindColumnComparesCopiesAndStoresEveryMember)
{
    CWindColDesign base;
    base.m_pSec = new CSecI;
    ExpectEachStoredMemberCarried<CWindColDesign>(
        base, WindColMembers(), [](CWindColDesign& d, CWindColDesign& back) { qdtest::ReadBack(d, back); });
}

// The wind column's record with every member changed, byte for byte.
TEST(PurlinRecords, WindColumnBytesWithEveryMemberChanged)
{
    CWindColDesign d;
    for (const WindColMember& m : WindColMembers())
        m.change(d);
    CStream want = CStream::CreateMemory();
    want << 6000.0 << 9000.0 << 0.0007 << 0.0004 << 0.5 << 7000.0 << 3000.0 << 400.0 << int32_t(1) << int32_t(2);
    d.m_pSec->SaveContent(want);
    want << 0.9 << int32_t(0) << 1000.0 << 2000.0 << 1.2 << 1.1 << 0.8 << 1.1 << 0.0006;
    EXPECT_EQ(Hex(qdtest::SaveToBytes(d)), Hex(want.GetBytes()));
}

// The roof purlin's record in a compound file: olefile reads the bytes we
// wrote; the base fields start it and the roof's own 52 bytes end it.
TEST(PurlinRecords, RoofRecordInACompoundFile)
{
    CRPurlineDesign d;
    d.m_pSec = new CSecC;
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
    qdtest::CTempFolder dir;
    ASSERT_TRUE(dir.Ok());
    const std::string path = dir.File("purlin.qd");
    ASSERT_TRUE(SaveToFile(d, path));
    const std::string hex = structtest::OleStreamHex(path);
    ASSERT_EQ(hex, Hex(bytes));

    CStream base = CStream::CreateMemory();
    d.CPurlineDesign::Save(base);
    const size_t b = base.GetBytes().size();
    ASSERT_EQ(bytes.size() - b, 52u);
    EXPECT_EQ(Read<int32_t>(bytes, b), 1);
    const double roof[6] = {0.099658298588889, 0.0002, 0.0005, 0.0, 0.0, 0.0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Read<double>(bytes, b + 4 + 8 * i), roof[i]) << i;

    // Spacing, the simple flag as 1,0,0,0, span, spans, sag rods, the
    // reserved 8.0, then the section's key.
    EXPECT_EQ(Read<double>(bytes, 0), 1500.0);
    EXPECT_EQ(hex.substr(16, 8), "01000000");
    EXPECT_EQ(Read<double>(bytes, 12), 6000.0);
    EXPECT_EQ(Read<int32_t>(bytes, 20), 2);
    EXPECT_EQ(Read<int32_t>(bytes, 24), 1);
    EXPECT_EQ(Read<double>(bytes, 28), 8.0);
    EXPECT_EQ(Read<int32_t>(bytes, 36), 10);
    EXPECT_EQ(std::string(bytes.begin() + 40, bytes.begin() + 50), "Sec.Base.C");
    // The base ends with the reserved int 0 ... m_bConsiderB, m_nCode,
    // m_bExcludeOtherDead, the longitudinal force, the net factor and the
    // self-weight flag.
    EXPECT_EQ(hex.substr(2 * (b - 4), 8), "01000000");
    EXPECT_EQ(Read<double>(bytes, b - 12), 0.98);
    EXPECT_EQ(Read<double>(bytes, b - 20), 0.0);
    EXPECT_EQ(Read<int32_t>(bytes, b - 28), 0);
    EXPECT_EQ(hex.substr(2 * (b - 32), 8), "00000000");
    EXPECT_EQ(Read<double>(bytes, b - 40), 150.0);
}

TEST(PurlinRecords, GirtRecordEndsWithItsOwnFields)
{
    CWPurlineDesign d;
    d.m_pSec = new CSecC;
    d.m_bOpenDown = 1;
    d.m_WallLoadEcc = 20.0;
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
    const size_t n = bytes.size();
    EXPECT_EQ(Read<double>(bytes, n - 24), 0.0001);
    EXPECT_EQ(Read<int32_t>(bytes, n - 16), 1);
    EXPECT_EQ(Read<double>(bytes, n - 12), 20.0);
    EXPECT_EQ(Read<int32_t>(bytes, n - 4), 0);
    // The girt's own wind and deflection defaults travel in the base part.
    CWPurlineDesign back;
    qdtest::ReadBack(d, back);
    EXPECT_DOUBLE_EQ(back.m_Wk.toD(), -0.00063525);
    EXPECT_DOUBLE_EQ(back.m_MuS.toD(), -1.1);
    EXPECT_DOUBLE_EQ(back.m_DeflLimit.toD(), 100.0);
}

TEST(PurlinRecords, CopiesOwnTheirSectionAndCodeHolder)
{
    CRPurlineDesign* src = new CRPurlineDesign;
    src->m_pSec = new CSecC;
    src->m_RoofLive = 0.0007;
    // A weight given, so that the run changes no data.
    src->m_bAutoSelfWeight = false;
    CRPurlineDesign dst;
    CCode* own = dst.m_pCode;
    dst = *src;
    EXPECT_EQ(dst.m_pCode, own);
    EXPECT_NE(dst.m_pSec, src->m_pSec);
    // A design that ran (its code holder set up) still equals one that did not.
    src->Design();
    EXPECT_TRUE(dst == *src);
    delete src;
    EXPECT_DOUBLE_EQ(dst.m_RoofLive.toD(), 0.0007);
    EXPECT_EQ(dst.m_pSec->GetType(), CString("Sec.Base.C"));
    // Reals compare within the tolerance, counts exactly.
    CRPurlineDesign near(dst);
    near.m_Spacing = near.m_Spacing + CReal(CReal::GetPrecision() / 2);
    EXPECT_TRUE(near == dst);
    near.m_nSagRods = 2;
    EXPECT_TRUE(near != dst);
    // Area loads and slopes compare in the units they are edited in: a
    // change of 0.1 kN/m² or 0.04° is a change.
    CRPurlineDesign edited(dst);
    edited.m_RoofLive = edited.m_RoofLive + CReal(0.0001);
    EXPECT_TRUE(edited != dst);
    edited = dst;
    edited.m_RoofSlope = edited.m_RoofSlope + CReal(0.0007);
    EXPECT_TRUE(edited != dst);
}

// A record that could not be read back is never written.
TEST(PurlinRecords, SavingWithoutASectionFails)
{
    CRPurlineDesign roof;
    CWindColDesign col;
    CStream ar = CStream::CreateMemory();
    EXPECT_THROW(roof.Save(ar), const char*);
    EXPECT_THROW(col.Save(ar), const char*);
    EXPECT_EQ(ar.GetLength(), 0u);
}
