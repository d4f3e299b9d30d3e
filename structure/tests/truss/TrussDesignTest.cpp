// The truss designs' data: defaults, geometry, load guidance, nodes and
// bars, copies, comparison and storage (checked with olefile).
#include <gtest/gtest.h>

#include <unistd.h>

#include "Mat.h"
#include "SecPipe.h"
#include "SecT.h"
#include "Stream.h"
#include "StructTestUtil.h"
#include "TrussTestSupport.h"

using namespace trusstest;

namespace {

int Count(const CTrussDesign& d, int kind)
{
    int n = 0;
    for (const CTrussLine& l : d.m_Lines)
        n += l.m_Type == kind;
    return n;
}

std::vector<uint8_t> DesignBytes(CTrussDesign& d)
{
    CStream ar = CStream::CreateMemory();
    d.Save(ar);
    return ar.GetBytes();
}

template <class Design>
void LoadBytes(Design& d, const std::vector<uint8_t>& bytes)
{
    CStream ar = CStream::FromBytes(bytes);
    d.Load(ar);
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

// The diagonal kinds of a roof truss of n equal panels, in bar order.
std::vector<int> Diagonals(const CPTrussDesign& d)
{
    std::vector<int> kinds;
    for (const CTrussLine& l : d.m_Lines)
        if (l.m_Type >= TRUSS_BAR_DIAG)
            kinds.push_back(l.m_Type);
    return kinds;
}

} // namespace

TEST(TrussLayout, RoofDefaults)
{
    CPTrussDesign d;
    EXPECT_DOUBLE_EQ(d.GetSpan().toD(), 12000.0);
    EXPECT_EQ(d.GetNum(), 17);
    EXPECT_EQ(d.m_Wind.toD(), double(-1.3f) * 0.00055 * double(1.05f) * 1.0);
    // Verticals in the first and the last panel only.
    ASSERT_EQ(Count(d, TRUSS_BAR_VERT), 2);
    EXPECT_TRUE(BarBetween(d, 6000.0 / 17, -600, 6000.0 / 17, 0));
    EXPECT_TRUE(BarBetween(d, 12000 - 6000.0 / 17, -600, 12000 - 6000.0 / 17, 0));
    // The supports are the top chord's end nodes.
    std::vector<double> supports;
    for (const CTrussPoint& p : d.m_Points)
        if (p.m_Support)
            supports.push_back(p.m_Pt.x.toD() + 1e6 * p.m_Pt.y.toD());
    EXPECT_EQ(supports, (std::vector<double>{0.0, 12000.0}));
    // The construction load lies at the first top node from mid-span on.
    int loaded = 0;
    for (const CTrussPoint& p : d.m_Points) {
        if (p.m_ConsLive.toD() != 0.0) {
            ++loaded;
            EXPECT_EQ(p.m_ConsLive.toD(), 1000.0);
            EXPECT_GE(p.m_Pt.x.toD(), 6000.0);
            EXPECT_LT(p.m_Pt.x.toD(), 6000.0 + 12000.0 / 17);
        }
    }
    EXPECT_EQ(loaded, 1);
    // The default pipes: records 4 and 10 of the cold-formed pipe table.
    struct {
        CSecBase* sec;
        double D;
        long record;
    } pipes[] = {{d.m_pMidDiagSec.get(), 21.3, 4}, {d.m_pEndDiagSec.get(), 26.8, 10}, {d.m_pVertSec.get(), 21.3, 4}};
    for (const auto& p : pipes) {
        ASSERT_EQ(p.sec->GetType(), CString("Sec.Base.Pipe"));
        EXPECT_EQ(p.sec->Get(SEC_D).toD(), p.D);
        EXPECT_EQ(p.sec->Get(SEC_T).toD(), 2.0);
        int lib = -1;
        CString table;
        long record = 0;
        p.sec->GetLibParam(lib, table, record);
        EXPECT_EQ(table, CString("[冷弯圆钢管]"));
        EXPECT_EQ(record, p.record);
        EXPECT_EQ(p.sec->GetMachineType(), SEC_MACHINE_COLD);
    }
    // The table's area of φ21.3×2: 1.213 cm².
    EXPECT_NEAR(d.m_pVertSec->Get(SEC_A).toD(), 121.3, 0.1);
    EXPECT_EQ(d.m_pEndWebSec->GetType(), CString("Sec.Base.T"));
    EXPECT_EQ(d.m_pTopSec->GetType(), CString("Sec.Base.U"));
}

// The layout of two segments: bar order and kinds, nodes and supports.
TEST(TrussLayout, SmallRoofLayout)
{
    CPTrussDesign d;
    SmallLayout(d);
    ASSERT_EQ(d.m_Lines.size(), 19u);
    ASSERT_EQ(d.m_Points.size(), 11u);
    struct SBar {
        double x1, y1, x2, y2;
        int kind;
    };
    const SBar first[] = {{500, -600, 1500, -600, 0}, {0, 0, 500, 0, 1},       {500, 0, 1000, 0, 1},
                          {500, -600, 500, 0, 2},     {500, -600, 1000, 0, 3}, {500, -600, 0, 0, 4}};
    for (size_t i = 0; i < 6; ++i) {
        const CTrussLine& l = d.m_Lines[i];
        EXPECT_EQ(l.m_ID, int(i) + 1);
        EXPECT_EQ(l.m_Start, CPt2D(first[i].x1, first[i].y1)) << i;
        EXPECT_EQ(l.m_End, CPt2D(first[i].x2, first[i].y2)) << i;
        EXPECT_EQ(l.m_Type, first[i].kind) << i;
    }
    EXPECT_EQ(d.m_Lines[17].m_End, CPt2D(4000.0, 0.0));
    EXPECT_EQ(d.m_Lines[17].m_Type, TRUSS_BAR_ENDWEB);
    EXPECT_EQ(d.m_Lines[18].m_End, CPt2D(3000.0, 0.0));
    EXPECT_EQ(d.m_Lines[18].m_Type, TRUSS_BAR_DIAG);
    for (double x : {0, 500, 1000, 2000, 3000, 3500, 4000})
        EXPECT_TRUE(NodeAt(d, x, 0)) << x;
    for (double x : {500, 1500, 2500, 3500})
        EXPECT_TRUE(NodeAt(d, x, -600)) << x;
    for (size_t i = 0; i < d.m_Points.size(); ++i)
        EXPECT_EQ(d.m_Points[i].m_ID, int(i));
    for (const CTrussLine& l : d.m_Lines) {
        EXPECT_EQ(d.m_Points[size_t(l.m_StartNode)].m_Pt, l.m_Start);
        EXPECT_EQ(d.m_Points[size_t(l.m_EndNode)].m_Pt, l.m_End);
    }
}

TEST(TrussLayout, VerticalWebTypesAndDiagonalKinds)
{
    CPTrussDesign d;
    d.m_TopLen = {600.0, 600.0};
    d.m_BottomLen = {300.0, 600.0};
    d.m_PanelNum = {1, 9};
    d.m_VertWebType = 0;
    d.Generate();
    EXPECT_EQ(Count(d, TRUSS_BAR_VERT), 0);
    // Two diagonals per panel: the four end panels on each side hold kind 3
    // (the very ends kind 4), panels 5 and 6 kind 5.
    EXPECT_EQ(Diagonals(d), (std::vector<int>{3, 4, 3, 3, 3, 3, 3, 3, 5, 5, 5, 5, 3, 3, 3, 3, 3, 3, 4, 3}));
    d.m_VertWebType = 2;
    d.Generate();
    EXPECT_EQ(Count(d, TRUSS_BAR_VERT), 10);
    EXPECT_EQ(Count(d, TRUSS_BAR_TOP), 20);
}

// The user's point loads survive a regeneration of the same layout, not a
// change of the panel count.
TEST(TrussLayout, RegenerationKeepsPointLoadsOfAnUnchangedLayout)
{
    CPTrussDesign d;
    SmallLayout(d);
    NodeAt(d, 2000, 0)->m_Point = 5000.0;
    d.m_Height = 700.0;
    d.Generate();
    EXPECT_EQ(NodeAt(d, 2000, 0)->m_Point.toD(), 5000.0);
    d.m_PanelNum = {1, 4};
    d.Generate();
    for (const CTrussPoint& p : d.m_Points)
        EXPECT_EQ(p.m_Point.toD(), 0.0);
}

TEST(TrussLayout, RoofLoadGuidance)
{
    CPTrussDesign d;
    SmallLayout(d);
    d.m_Spacing = 1500.0;
    d.m_Dead = 0.0002;
    d.m_Live = 0.0005;
    d.m_Hang = 0.0001;
    d.m_W0 = 0.0005;
    d.GetWindLoad();
    d.GuideForce();
    double dead = 0, consDead = 0, hang = 0, wind = 0;
    for (const CTrussPoint& p : d.m_Points) {
        dead += p.m_Dead.toD();
        consDead += p.m_ConsDead.toD();
        hang += p.m_Hang.toD();
        wind += p.m_Wind.toD();
    }
    EXPECT_NEAR(dead, 4000 * 1500 * 0.0002, 1e-9);
    EXPECT_NEAR(consDead, dead, 1e-9);
    EXPECT_NEAR(hang, 3000 * 1500 * 0.0001, 1e-9);
    EXPECT_NEAR(wind, 4000 * 1500 * d.m_Wind.toD(), 1e-9);
    // The user gave the construction load: the guidance keeps it.
    EXPECT_EQ(NodeAt(d, 2000, 0)->m_ConsLive.toD(), 1000.0);
    const CTrussLine* top = BarBetween(d, 1000, 0, 2000, 0);
    EXPECT_DOUBLE_EQ(top->m_QDead.toD(), 0.3);
    EXPECT_DOUBLE_EQ(top->m_QLive.toD(), 0.75);
    EXPECT_DOUBLE_EQ(BarBetween(d, 500, -600, 1500, -600)->m_QHang.toD(), 0.15);
}

TEST(TrussLayout, FloorDefaultsAndGeometry)
{
    CFTrussDesign d;
    EXPECT_DOUBLE_EQ(d.GetSpan().toD(), 7500.0);
    EXPECT_EQ(d.GetNum(), 12);
    EXPECT_EQ(d.m_Height.toD(), 450.0);
    EXPECT_EQ(Count(d, TRUSS_BAR_VERT), 0);
    EXPECT_EQ(Count(d, TRUSS_BAR_MIDDIAG), 0);
    std::vector<double> bottom;
    for (const CTrussPoint& p : d.m_Points)
        if (p.m_Pt.y.toD() < 0)
            bottom.push_back(p.m_Pt.x.toD());
    std::sort(bottom.begin(), bottom.end());
    ASSERT_EQ(bottom.size(), 12u);
    const double expected[] = {600, 1350, 2000, 2000 + 1250.0 / 3, 2950};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(bottom[i], expected[i], 1e-9);
        EXPECT_NEAR(bottom[11 - i], 7500 - expected[i], 1e-9);
    }
    EXPECT_EQ(d.m_pTopSec->GetMat()->GetName(), CString("Q345"));
    EXPECT_EQ(d.m_pWebSec->GetMat()->GetName(), CString("HPB235"));
    EXPECT_EQ(d.m_pBottomSec->GetType(), CString("Sec.Com.JLl"));
    EXPECT_EQ(d.GetMat()->GetName(), CString("C30"));

    // Spacings, slab strip and the leaning end verticals.
    EXPECT_EQ(d.GetPlateSpan(), 900.0f);
    d.m_LeftGap = 1000.0;
    d.m_RightGap = 1500.0;
    EXPECT_EQ(d.GetGap(), 1250.0f);
    EXPECT_EQ(d.GetPlateSpan(), 900.0f);
    d.m_SlabThick = 100.0;
    EXPECT_EQ(d.GetPlateSpan(), 1000.0f);
    d.m_Delta = 50.0;
    d.m_VertWebType = 1;
    d.Generate();
    ASSERT_EQ(Count(d, TRUSS_BAR_VERT), 2);
    EXPECT_TRUE(BarBetween(d, 600, -450, 650, 0));
    EXPECT_TRUE(BarBetween(d, 6900, -450, 6850, 0));
    // Floor loads over the mean spacing, the construction loads included.
    double consLive = 0;
    for (const CTrussPoint& p : d.m_Points)
        consLive += p.m_ConsLive.toD();
    EXPECT_NEAR(consLive, 7500 * 1250 * 0.0005, 1e-3);
}

TEST(TrussRecords, NodesAndBarsCompareAndCopyAsStored)
{
    CTrussPoint a;
    a.m_Pt = CPt2D(1.0, 2.0);
    a.m_Point = 3.0;
    a.m_Disp[0] = 9.0;
    CTrussPoint b(a);
    EXPECT_EQ(b.m_Disp[0].toD(), 0.0);
    EXPECT_TRUE(a == b);
    b.m_Disp[1] = 4.0;
    b = a;
    EXPECT_EQ(b.m_Disp[1].toD(), 4.0);
    b.m_Live = 1.0;
    EXPECT_FALSE(a == b);

    CTrussLine l;
    l.SetPt(CPt2D(0.0, 0.0), CPt2D(300.0, 400.0), TRUSS_BAR_DIAG);
    EXPECT_EQ(l.GetLength().toD(), 500.0);
    l.SetSec(Rect().get());
    l.m_N[0] = 5.0;
    l.m_ID = 3;
    l.m_Val2 = 7.0;
    std::unique_ptr<CTrussLine> copy(new CTrussLine(l));
    EXPECT_EQ(copy->m_N[0].toD(), 0.0);
    EXPECT_NE(copy->m_pSec.get(), l.m_pSec.get());
    copy->m_ID = 4;
    copy->m_Val2 = 8.0;
    EXPECT_TRUE(*copy == l);
    copy->m_Val1 = 1.0;
    EXPECT_FALSE(*copy == l);
    // The copy's section is its own.
    CTrussLine keep(*copy);
    copy.reset();
    EXPECT_EQ(keep.m_pSec->Get(SEC_A).toD(), 1000.0);
    CTrussLine other = keep;
    other.m_pSec->Set(SEC_B, 30.0);
    EXPECT_FALSE(other == keep);
}

// The item and its sheet exchange a design by assignment: the engineer's
// deflection limits (1/350 where the roof truss's default is 1/250) must
// survive it, in both truss kinds, and a design with other limits differs.
template <class Design>
void ExpectAssignmentCarriesTheLimits(const char* kind)
{
    SCOPED_TRACE(kind);
    Design a;
    a.m_DefLimit = 350.0;
    a.m_LiveDefLimit = 450.0;
    a.m_ConsDefLimit = 275.0;
    Design b;
    b.m_NeedCompute = false;
    b = a;
    EXPECT_EQ(b.m_DefLimit.toD(), 350.0);
    EXPECT_EQ(b.m_LiveDefLimit.toD(), 450.0);
    EXPECT_EQ(b.m_ConsDefLimit.toD(), 275.0);
    EXPECT_FALSE(b.m_NeedCompute);
    EXPECT_TRUE(a == b);
    for (CReal Design::*limit : {&Design::m_DefLimit, &Design::m_LiveDefLimit, &Design::m_ConsDefLimit}) {
        Design c;
        c = a;
        c.*limit = 300.0;
        EXPECT_FALSE(c == a);
    }
}

TEST(TrussRecords, AssignmentCarriesTheDeflectionLimits)
{
    ExpectAssignmentCarriesTheLimits<CPTrussDesign>("roof truss");
    ExpectAssignmentCarriesTheLimits<CFTrussDesign>("floor truss");

    CPTrussDesign a;
    // The sections are shared: a design with its own equal sections differs.
    CPTrussDesign c;
    EXPECT_FALSE(a == c);
    // A copy checks against its source's limits (the roof's L/250, not the
    // base's L/150).
    a.m_LiveDefLimit = 350.0;
    CPTrussDesign copy(a);
    EXPECT_TRUE(copy == a);
    EXPECT_TRUE(copy.m_NeedCompute);
    EXPECT_EQ(copy.m_DefLimit.toD(), 250.0);
    EXPECT_EQ(copy.m_LiveDefLimit.toD(), 350.0);
    EXPECT_EQ(copy.m_ConsDefLimit.toD(), 250.0);
    // Area loads differ in kN/m²: 0.5 and 0.7 are two loads.
    copy.m_Live = 0.0007;
    EXPECT_FALSE(copy == a);
    copy.m_Live = a.m_Live.toD() + 1e-8;
    EXPECT_TRUE(copy == a);

    // A wk with its height factor (terrain A at 5 m, μz 1.17 of GB 50009-2001
    // table 7.2.1: −1.3×0.9×1.05×1.17 = −1.4373 kN/m²) survives a copy.
    a.m_W0 = 0.0009;
    a.m_Wind = -1.3 * 0.0009 * 1.05 * 1.17;
    CPTrussDesign windy(a);
    EXPECT_NEAR(windy.m_Wind.toD() * 1000.0, -1.4373, 5e-5);

    CFTrussDesign f;
    CFTrussDesign g(f);
    EXPECT_TRUE(f == g);
    EXPECT_EQ(g.m_DefLimit.toD(), 360.0);
    g.m_ConsDead = 0.0030;
    EXPECT_FALSE(f == g);
}

TEST(TrussRecords, RoofDesignRoundTrip)
{
    CPTrussDesign a;
    SetAllSections(a, *Rect());
    a.m_SelfWeight = true;
    a.m_OutPlaneFixed = true;
    a.m_Hang = 0.0002;
    a.m_DefLimit = 200.0;
    a.m_Lines[3].m_Val1 = 2.5;
    a.m_Lines[3].m_Select = true;
    a.m_Points[2].m_Point = 1234.0;
    // An end web of another type than a tee comes back as that type.
    a.m_pEndWebSec = CPtr<CSecBase>(NewColdPipe(33.5, 1.5, 13));
    const std::vector<uint8_t> bytes = DesignBytes(a);

    CPTrussDesign b;
    b.m_NeedCompute = false;
    LoadBytes(b, bytes);
    EXPECT_FALSE(b.m_NeedCompute);
    EXPECT_TRUE(static_cast<const CTrussDesign&>(b) == a);
    EXPECT_EQ(b.m_DefLimit.toD(), 200.0);
    EXPECT_TRUE(b.m_SelfWeight);
    EXPECT_TRUE(b.m_OutPlaneFixed);
    EXPECT_EQ(b.m_Hang.toD(), 0.0002);
    EXPECT_EQ(b.m_pEndWebSec->GetType(), CString("Sec.Base.Pipe"));
    EXPECT_TRUE(b.m_pEndWebSec->Comp(*a.m_pEndWebSec));
    EXPECT_EQ(DesignBytes(b), bytes);
}

// Stored in a compound file: the stream olefile reads holds the bytes the
// design wrote, and loading it gives an equal design.
TEST(TrussRecords, FloorDesignThroughACompoundFile)
{
    CFTrussDesign a;
    SetAllSections(a, *Rect());
    ASSERT_TRUE(a.GetMat());
    a.m_Delta = 25.0;
    a.m_Points[4].m_Point = 800.0;
    const std::vector<uint8_t> bytes = DesignBytes(a);
    const qdtest::CTempFolder scratch("qdtruss");
    const std::string dir = scratch.Path(), path = dir + "/truss.qd";
    SaveToCompoundFile(a, path);
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    EXPECT_EQ(structtest::OleStreamHex(path), hex);

    CFTrussDesign b;
    LoadFromCompoundFile(b, path);
    EXPECT_TRUE(static_cast<const CTrussDesign&>(b) == a);
    EXPECT_EQ(b.m_Delta.toD(), 25.0);
    // The concrete is the project's concrete, found again by its identifier.
    EXPECT_EQ(b.m_pConcrete.get(), a.m_pConcrete.get());
    EXPECT_EQ(DesignBytes(b), bytes);
}

// A bar without a section cannot be stored: the save is refused before
// anything is written.
TEST(TrussRecords, SaveRefusesABarWithoutASection)
{
    CPTrussDesign d;
    SetAllSections(d, *Rect());
    d.m_Lines[5].m_pSec.reset();
    CStream ar = CStream::CreateMemory();
    EXPECT_THROW(d.Save(ar), const char*);
    EXPECT_TRUE(ar.GetBytes().empty());
    CFTrussDesign f;
    CStream ar2 = CStream::CreateMemory();
    EXPECT_THROW(f.Save(ar2), const char*);
    EXPECT_TRUE(ar2.GetBytes().empty());
}

TEST(TrussRecords, WeightAndSelection)
{
    CPTrussDesign d;
    SmallLayout(d);
    EXPECT_EQ(d.GetWeight(), 0.0f);
    SetAllSections(d, *Rect());
    d.SetSelect(true);
    for (const CTrussLine& l : d.m_Lines)
        EXPECT_TRUE(l.m_Select);
    double length = 0;
    for (const CTrussLine& l : d.m_Lines)
        length += l.GetLength().toD();
    const double w = 7.85e-5 * 1000.0 * length * 1.1;
    EXPECT_NEAR(d.GetWeight(), w, w * 1e-6);
}
