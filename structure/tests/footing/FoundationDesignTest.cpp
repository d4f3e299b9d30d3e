// The column footing's data: defaults taken from the project's libraries,
// the default dimensions of every shape, copies and comparisons, the column
// forces per load case, the stored block, the head of the calculation book
// and the load-combination copies the footing's pages rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "AppPath.h"
#include "ComLC.h"
#include "FootingTestSupport.h"
#include "FoundationDesign.h"
#include "LCLib.h"
#include "Mats.h"
#include "MessageSink.h"
#include "Output.h"
#include "SBCol.h"
#include "SBHor.h"
#include "SBLibs.h"
#include "SecBox.h"
#include "SecRect.h"
#include "Soil.h"
#include "Stream.h"
#include "StructTestUtil.h"
#include "Structure.h"
#include "Tools.h"
#include "codes/CodeTestSupport.h"
#include "codes/RefusalSupport.h"

using namespace footingtest;

namespace {

// A project whose libraries come from the test plug-in; the scheme files are
// not beside it, which the reinforcement library reports when it is made.
class FootingProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetExeDir(QD_BIN_DIR "/structuretests");
        CTools::SetTools(&m_tools);
    }
    void TearDown() override
    {
        CTools::SetTools(nullptr);
        SetExeDir("");
    }
    template <class T>
    T* Library(int type)
    {
        return static_cast<T*>(m_tools.GetTool(type).GetData());
    }

    CMessageCollector m_said;
    CTools m_tools;
};

const double kNone = std::numeric_limits<double>::quiet_NaN();

TEST(Footing, NewFootingTakesTheDefaultsAndTheLibraries)
{
    CFoundationDesign d;
    EXPECT_EQ(CFoundationDesign::GetColSecB(d.m_ColSec), 400.0);
    EXPECT_EQ(CFoundationDesign::GetColSecH(d.m_ColSec), 400.0);
    EXPECT_EQ(CFoundationDesign::GetColSecB(d.m_RightColSec), 400.0);
    EXPECT_EQ(CFoundationDesign::GetColSecH(d.m_RightColSec), 400.0);
    EXPECT_TRUE(d.m_ColSec->GetIsDefine());
    EXPECT_NE(d.m_ColSec.get(), d.m_RightColSec.get());
    EXPECT_EQ(d.m_ColSec->GetType(), CString("Sec.Base.Rect"));
    EXPECT_EQ(d.m_Steps, 2);
    EXPECT_EQ(d.m_BaseType, 0);
    EXPECT_EQ(d.m_HasPedestal, 1);
    EXPECT_EQ(d.m_CupKind, 0);
    EXPECT_EQ(d.m_Symmetric, 1);
    EXPECT_EQ(d.m_HasCushion, 1);
    EXPECT_EQ(d.m_Reserved1, 1);
    EXPECT_DOUBLE_EQ(d.m_Reserved4.toD(), 0.02);
    const double reals[][2] = {
        {d.m_ColSpacing.toD(), 600}, {d.m_Depth.toD(), 1500}, {d.m_Gamma.toD(), 20}, {d.m_PedestalHeight.toD(), 500},
        {d.m_BX1.toD(), 2500},       {d.m_BX11.toD(), 1000},  {d.m_BX2.toD(), 2000}, {d.m_BX21.toD(), 700},
        {d.m_BY1.toD(), 2000},       {d.m_BY11.toD(), 1000},  {d.m_BY2.toD(), 1500}, {d.m_BY21.toD(), 750},
        {d.m_H1.toD(), 250},         {d.m_DT1.toD(), 200},    {d.m_Cover.toD(), 40}, {d.m_CushionThick.toD(), 100},
        {d.m_CupGap1.toD(), 50},     {d.m_CupGap3.toD(), 75}};
    for (const auto& r : reals)
        EXPECT_EQ(r[0], r[1]);
    EXPECT_EQ(d.m_PedMidBarsX, 1);
    EXPECT_EQ(d.m_RightPedMidBarsY, 1);

    // Without a project the libraries of the process stand in.
    EXPECT_EQ(d.m_Soils.get(), GetLibData<CSoilsLib>(QD_TOOL_SOILS)->GetDefaultSoils().get());
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    EXPECT_EQ(d.m_Concrete.get(), mats->GetDefaultConcrete().get());
    EXPECT_EQ(d.m_Steel.get(), mats->GetDefaultSteel().get());
    // Reinforcement schemes come only from a project's library.
    EXPECT_FALSE(GetLibData<CSBLibs>(QD_TOOL_SBLIBS));
    EXPECT_FALSE(d.m_SlabBars || d.m_SlabBarX || d.m_SlabBarY || d.m_PedStirrups || d.m_PedBar);
    EXPECT_FALSE(d.m_Graph);

    // Nothing is checked: the operations change nothing and no row appears.
    const CFoundationDesign before(d);
    d.Design();
    d.Check();
    d.Compute();
    d.Category();
    EXPECT_TRUE(d == before);
    for (int key : {0, 1, 3}) {
        CResultInfos rows;
        rows.Add(CResultInfo());
        d.ExportResult(rows, key);
        EXPECT_TRUE(rows.empty()) << key;
    }
    const CD6 zero = d.GuideLoad(CD6(1, 2, 3, 4, 5, 6));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(zero[k].toD(), 0.0);
}

TEST(Footing, ColumnSizeBySectionKind)
{
    CPtr<CSecBase> rect(new CSecRect);
    rect->Set(SEC_B, 400.0);
    rect->Set(SEC_H, 600.0);
    EXPECT_EQ(CFoundationDesign::GetColSecB(rect), 400.0);
    EXPECT_EQ(CFoundationDesign::GetColSecH(rect), 600.0);
    CPtr<CSecBase> round(new CSecRound);
    round->Set(SEC_D, 500.0);
    EXPECT_EQ(CFoundationDesign::GetColSecB(round), 500.0);
    EXPECT_EQ(CFoundationDesign::GetColSecH(round), 500.0);
    CPtr<CSecBase> box(new CSecBox);
    EXPECT_EQ(CFoundationDesign::GetColSecB(box), 400.0);
    EXPECT_EQ(CFoundationDesign::GetColSecH(box), 400.0);
    EXPECT_EQ(CFoundationDesign::GetColSecB(CPtr<CSecBase>()), 400.0);
}

// The default dimensions of every shape, one line per combination of two
// columns, cup kind, footing type and steps; NaN: left as it was.
struct SDefaults {
    int t, k, b, n;
    double bx1, bx2, by1, by2, h1, h2, h3, dx, dy, dt;
    bool gaps;
};
const double no = kNone;
const SDefaults kDefaults[] = {
    {0, 0, 0, 0, 2400, no, 2000, no, 300, 250, no, 50, 50, no, false},
    {0, 0, 0, 1, 2400, 1600, 2000, 1400, 300, 250, 300, 50, 50, no, false},
    {0, 0, 0, 2, 2400, 1600, 2000, 1400, 300, 250, 300, 50, 50, no, false},
    {0, 0, 1, 0, 2400, no, 2000, no, 350, no, no, no, no, no, false},
    {0, 0, 1, 1, 2400, 1400, 2000, 1200, 350, 350, no, no, no, no, false},
    {0, 0, 1, 2, 2200, 1600, 1900, 1400, 350, 350, 350, 250, 50, no, false},
    {0, 1, 0, 0, 2400, no, 2000, no, 350, 450, no, 250, 250, 250, true},
    {0, 1, 0, 1, 2400, 1600, 2000, 1400, 350, 450, no, 250, 250, 250, true},
    {0, 1, 0, 2, 2400, 1600, 2000, 1400, 350, 250, 450, 250, 250, 250, true},
    {0, 1, 1, 0, 2350, 1750, 2050, 1550, 350, 350, 350, 300, 250, 250, true},
    {0, 1, 1, 1, 2400, 1475, 2000, 1275, 350, 350, no, no, no, 250, true},
    {0, 1, 1, 2, 2350, 1750, 2050, 1550, 350, 350, 350, 300, 250, 250, true},
    {0, 2, 0, 0, 2400, no, 2000, no, 350, 1050, no, 250, 250, 750, true},
    {0, 2, 0, 1, 2400, 1600, 2000, 1400, 350, 1050, no, 250, 250, 750, true},
    {0, 2, 0, 2, 2400, 1600, 2000, 1400, 350, 250, 1050, 250, 250, 750, true},
    {0, 2, 1, 0, 2350, 1750, 2050, 1550, 350, 250, 750, 300, 300, 1050, true},
    {0, 2, 1, 1, 2400, 1475, 2000, 1275, 350, 750, no, no, no, 1050, true},
    {0, 2, 1, 2, 2350, 1750, 2050, 1550, 350, 250, 750, 300, 300, 1050, true},
    {1, 0, 0, 0, 3200, no, 3000, no, 350, 250, no, 50, 50, no, false},
    {1, 0, 0, 1, 3200, 2400, 3000, 2200, 350, 250, 250, 50, 50, no, false},
    {1, 0, 0, 2, 3200, 2400, 3000, 2200, 350, 250, 250, 50, 50, no, false},
    {1, 0, 1, 0, 3200, no, 3000, no, 350, no, no, no, no, no, false},
    {1, 0, 1, 1, 3200, 2100, 3000, 2000, 350, 250, no, no, no, no, false},
    {1, 0, 1, 2, 3400, 2600, 3100, 2400, 350, 250, 250, 400, 350, no, false},
    {1, 1, 0, 0, 3200, 2400, 3000, 2200, 350, 250, no, no, no, 250, true},
    {1, 1, 0, 1, 3200, 2400, 3000, 2200, 350, 250, no, 250, 250, 250, true},
    {1, 1, 0, 2, 3200, 2400, 3000, 2200, 350, 250, 250, 250, 250, 250, true},
    {1, 1, 1, 0, 3550, 2750, 3250, 2750, 350, 250, 250, 400, 350, 250, true},
    {1, 1, 1, 1, 3150, 2150, 2950, 2050, 350, 250, no, no, no, 250, true},
    {1, 1, 1, 2, 3550, 2750, 3250, 2750, 350, 250, 250, 400, 350, 250, true},
    {1, 2, 0, 0, 3200, 2400, 3000, 2200, 350, 1050, no, no, no, 750, true},
    {1, 2, 0, 1, 3200, 2400, 3000, 2200, 350, 1050, no, 250, 250, 750, true},
    {1, 2, 0, 2, 3200, 2400, 3000, 2200, 350, 250, 1050, 250, 250, 750, true},
    {1, 2, 1, 0, 3550, 2750, 3250, 2550, 350, 250, 1050, 400, 350, 750, true},
    {1, 2, 1, 1, 3150, 2150, 2950, 2050, 350, 1050, no, no, no, 750, true},
    {1, 2, 1, 2, 3550, 2750, 3250, 2550, 350, 250, 1050, 400, 350, 750, true},
};

TEST(Footing, DefaultDimensionsOfEveryShape)
{
    const double mark = 7777.0, spacing = 800.0;
    CFoundationDesign d;
    d.m_ColSpacing = spacing;
    CReal* dims[] = {&d.m_BX1,  &d.m_BX11, &d.m_BX2, &d.m_BX21,    &d.m_BY1,     &d.m_BY11,   &d.m_BY2,
                     &d.m_BY21, &d.m_H1,   &d.m_H2,  &d.m_H3,      &d.m_DX1,     &d.m_DX2,    &d.m_DY1,
                     &d.m_DY2,  &d.m_DT1,  &d.m_DT2, &d.m_CupGap1, &d.m_CupGap2, &d.m_CupGap3};
    // Values that are not 0 or 1 count as the last choice of their column.
    const int anyT = 3, anyK = 5, anyB = 9, anyN = 7;
    for (const SDefaults& r : kDefaults) {
        for (int other = 0; other < 2; ++other) {
            if (other && r.t == 0 && r.k < 2 && r.b == 0 && r.n < 2)
                continue;
            SCOPED_TRACE(::testing::Message() << "T" << r.t << " K" << r.k << " B" << r.b << " N" << r.n
                                              << (other ? " written as other values" : ""));
            for (CReal* v : dims)
                *v = mark;
            d.m_TwoColumns = other && r.t ? anyT : r.t;
            d.m_CupKind = other && r.k == 2 ? anyK : r.k;
            d.m_BaseType = other && r.b ? anyB : r.b;
            d.m_Steps = other && r.n == 2 ? anyN : r.n;
            d.InitialFigureData();
            const double e = r.t ? spacing : 0.0;
            auto expect = [&](const CReal& v, double want, const char* what) {
                EXPECT_DOUBLE_EQ(v.toD(), std::isnan(want) ? mark : want) << what;
            };
            expect(d.m_BX1, r.bx1, "BX1");
            expect(d.m_BX11, 0.5 * (r.bx1 - e), "BX11");
            expect(d.m_BX2, r.bx2, "BX2");
            expect(d.m_BX21, 0.5 * (r.bx2 - e), "BX21");
            expect(d.m_BY1, r.by1, "BY1");
            expect(d.m_BY11, 0.5 * r.by1, "BY11");
            expect(d.m_BY2, r.by2, "BY2");
            expect(d.m_BY21, 0.5 * r.by2, "BY21");
            expect(d.m_H1, r.h1, "H1");
            expect(d.m_H2, r.h2, "H2");
            expect(d.m_H3, r.h3, "H3");
            expect(d.m_DX1, r.dx, "DX1");
            expect(d.m_DX2, r.dx, "DX2");
            expect(d.m_DY1, r.dy, "DY1");
            expect(d.m_DY2, r.dy, "DY2");
            expect(d.m_DT1, r.dt, "DT1");
            expect(d.m_DT2, r.t ? r.dt : kNone, "DT2");
            expect(d.m_CupGap1, r.gaps ? 50.0 : kNone, "gap 1");
            expect(d.m_CupGap2, r.gaps ? 50.0 : kNone, "gap 2");
            expect(d.m_CupGap3, r.gaps ? 75.0 : kNone, "gap 3");
        }
    }
}

TEST(Footing, DefaultDimensionsOfANewFootingReadOnlyItsShape)
{
    // Sloped, three steps: DT1 stays.
    CFoundationDesign d;
    d.m_ColSec->Set(SEC_B, 900.0);
    d.InitialFigureData();
    EXPECT_EQ(d.m_BX1, 2400.0);
    EXPECT_EQ(d.m_BX11, 1200.0);
    EXPECT_EQ(d.m_BY21, 700.0);
    EXPECT_EQ(d.m_H3, 300.0);
    EXPECT_EQ(d.m_DT1, 200.0);
    // Two columns 600 apart, sloped, one step.
    d.m_TwoColumns = 1;
    d.m_Steps = 0;
    d.InitialFigureData();
    EXPECT_EQ(d.m_BX1, 3200.0);
    EXPECT_EQ(d.m_BX11, 1300.0);
    EXPECT_EQ(d.m_BY11, 1500.0);
}

// Sets every member the footing's pages edit to a value of its own.
void EditEveryMember(CFoundationDesign& d)
{
    d.m_TwoColumns = 1;
    d.m_ColSpacing = 900.0;
    d.m_ColDir = 1;
    d.m_ColShape = 1;
    d.m_RightColShape = 1;
    d.m_ColSec = CPtr<CSecBase>(new CSecRound);
    d.m_RightColSec = CPtr<CSecBase>(new CSecRect);
    d.m_Soils = CPtr<CSoils>(new CSoils);
    d.m_Depth = 1800.0;
    d.m_IndoorLevel = 300.0;
    d.m_OutdoorLevel = -150.0;
    d.m_ForceLevel = 600.0;
    d.m_Gamma = 19.0;
    d.m_LoadMode = 1;
    d.m_AddForces = 1;
    d.m_Seismic = 1;
    d.m_ColForces[7] = CD6(1, 2, 3, 0, 5, 6);
    d.m_RightColForces[-1][0] = 123456.0;
    d.m_BaseType = 1;
    d.m_HasPedestal = 0;
    d.m_CupJoint = 1;
    d.m_PedestalHeight = 650.0;
    d.m_CupKind = 1;
    d.m_Symmetric = 0;
    d.m_HasCushion = 0;
    d.m_Steps = 0;
    d.m_Concrete = CPtr<CMatConcrete>(new CMatConcrete);
    d.m_Steel = CPtr<CMatSteel>(new CMatSteel);
    d.m_BX1 = 3100.0;
    d.m_DY2 = 123.0;
    d.m_DT2 = 321.0;
    d.m_Cover = 50.0;
    d.m_SlabBarX = Scheme(150.0);
    d.m_SlabBars = CPtr<CSBBans>(new CSBBans);
    d.m_SlabBarY = Scheme(180.0);
    d.m_PedStirrup = CPtr<CSBHor>(new CSBHor);
    d.m_PedStirrups = CPtr<CSBHors>(new CSBHors);
    d.m_PedBar = CPtr<CSBCol>(new CSBCol);
    d.m_PedBars = CPtr<CSBCols>(new CSBCols);
    d.m_PedMidBarsX = 3;
    d.m_PedMidBarsY = 2;
    d.m_RightPedStirrup = CPtr<CSBHor>(new CSBHor);
    d.m_RightPedStirrups = CPtr<CSBHors>(new CSBHors);
    d.m_RightPedBar = CPtr<CSBCol>(new CSBCol);
    d.m_RightPedBars = CPtr<CSBCols>(new CSBCols);
    d.m_RightPedMidBarsX = 4;
    d.m_RightPedMidBarsY = 5;
    d.m_CushionThick = 150.0;
    d.m_CushionOut = 120.0;
    d.m_CupGap1 = 60.0;
    d.m_CupGap2 = 70.0;
    d.m_CupGap3 = 90.0;
    d.m_Text = "note";
    d.m_Texts = {CString("a"), CString("b")};
}

// Every edited member of b arrived in a: shared objects are the same.
void ExpectSameData(const CFoundationDesign& a, const CFoundationDesign& b)
{
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_EQ(a.m_Steps, b.m_Steps);
    EXPECT_EQ(a.m_Symmetric, b.m_Symmetric);
    EXPECT_EQ(a.m_HasCushion, b.m_HasCushion);
    EXPECT_EQ(a.m_CupKind, b.m_CupKind);
    EXPECT_EQ(a.m_ColShape, b.m_ColShape);
    EXPECT_EQ(a.m_RightColShape, b.m_RightColShape);
    EXPECT_EQ(a.m_ColSec.get(), b.m_ColSec.get());
    EXPECT_EQ(a.m_Soils.get(), b.m_Soils.get());
    EXPECT_EQ(a.m_Concrete.get(), b.m_Concrete.get());
    EXPECT_EQ(a.m_Steel.get(), b.m_Steel.get());
    EXPECT_EQ(a.m_SlabBarX.get(), b.m_SlabBarX.get());
    EXPECT_EQ(a.m_SlabBars.get(), b.m_SlabBars.get());
    EXPECT_EQ(a.m_PedStirrups.get(), b.m_PedStirrups.get());
    EXPECT_EQ(a.m_RightPedBar.get(), b.m_RightPedBar.get());
    EXPECT_EQ(a.m_PedMidBarsX, b.m_PedMidBarsX);
    EXPECT_EQ(a.m_RightPedMidBarsY, b.m_RightPedMidBarsY);
    EXPECT_EQ(a.m_CushionThick, b.m_CushionThick);
    EXPECT_EQ(a.m_CushionOut, b.m_CushionOut);
    EXPECT_EQ(a.m_CupGap1, b.m_CupGap1);
    EXPECT_EQ(a.m_CupGap2, b.m_CupGap2);
    EXPECT_EQ(a.m_CupGap3, b.m_CupGap3);
    EXPECT_EQ(a.m_ColForces.size(), b.m_ColForces.size());
    EXPECT_EQ(a.m_RightColForces.at(-1)[0], 123456.0);
    EXPECT_EQ(a.m_Text, b.m_Text);
    EXPECT_EQ(a.m_Texts, b.m_Texts);
}

// The tool hands its footing to the sheet and takes it back by copy and
// assignment: every member the pages edit must make the trip.
TEST(Footing, CopiesKeepEveryEditedMember)
{
    CFoundationDesign edited;
    EditEveryMember(edited);
    edited.InitGraph(true, true);

    const CFoundationDesign copy(edited);
    ExpectSameData(copy, edited);
    EXPECT_FALSE(copy.m_Graph) << "a copy does not carry the drawing";

    CFoundationDesign target;
    target.m_modelName = "J-1";
    target.InitGraph(true, true);
    const CGraph* drawing = target.m_Graph.get();
    target = edited;
    ExpectSameData(target, edited);
    EXPECT_EQ(target.m_Graph.get(), drawing);
    EXPECT_EQ(target.GetModelName(), CString("J-1"));

    target = target;
    ExpectSameData(target, edited);

    // The members the pages edit are compared too.
    int32_t CFoundationDesign::*flags[] = {&CFoundationDesign::m_Steps, &CFoundationDesign::m_Symmetric,
                                           &CFoundationDesign::m_HasCushion, &CFoundationDesign::m_CupKind,
                                           &CFoundationDesign::m_PedMidBarsX};
    for (auto f : flags) {
        CFoundationDesign other(edited);
        other.*f += 1;
        EXPECT_TRUE(other != edited);
    }
    CFoundationDesign other(edited);
    other.m_SlabBarX = Scheme(150.0);
    EXPECT_TRUE(other != edited) << "schemes compare by identity";
    other = edited;
    other.m_CupGap2 = 71.0;
    EXPECT_TRUE(other != edited);
    other = edited;
    other.m_ColForces[7][5] = 6.5;
    EXPECT_TRUE(other != edited);

    // Sections compare by identity: two new footings differ.
    EXPECT_TRUE(CFoundationDesign() != CFoundationDesign());
}

TEST_F(FootingProject, ColumnForcesOfTheBasicCasesAndTheCombinations)
{
    CLCLib* lib = Library<CLCLib>(QD_TOOL_LCLIB);
    ASSERT_TRUE(lib);
    std::vector<int64_t> ids;
    for (auto it = lib->GetBLCBegin(); it != lib->GetBLCEnd(); ++it)
        ids.push_back((*it)->GetID());
    ASSERT_GE(ids.size(), 2u);
    for (size_t i = 2; i < ids.size(); ++i)
        lib->RemoveBLC(ids[i]);

    CFoundationDesign d;
    ASSERT_EQ(d.m_ColForces.size(), 8u);
    ASSERT_EQ(d.m_RightColForces.size(), 8u);
    for (int i = 0; i < 2; ++i) {
        const CD6& f = d.m_ColForces.at(ids[static_cast<size_t>(i)]);
        const CD6& r = d.m_RightColForces.at(ids[static_cast<size_t>(i)]);
        const double left[6] = {10000, 10000, 10000, 0, 8e6, 8e6}, right[6] = {5000, 5000, 5000, 0, 6e6, 6e6};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(f[k].toD(), left[k]) << k;
            EXPECT_EQ(r[k].toD(), right[k]) << k;
        }
    }
    // The combinations in N and N·mm.
    const struct {
        int key;
        double n, vx, my, rn, rvx, rmy;
    } combos[] = {{-1, 240e3, 80e3, 180e6, 200e3, 60e3, 150e6},
                  {-2, 190e3, 64e3, 144e6, 160e3, 48e3, 120e6},
                  {-3, 210e3, 58e3, 124e6, 150e3, 43e3, 106e6},
                  {-4, 150e3, 51e3, 114e6, 130e3, 38e3, 96e6},
                  {-5, 20e3, 0, 0, 15e3, 0, 0},
                  {-6, 15e3, 0, 0, 13e3, 0, 0}};
    for (const auto& c : combos) {
        const CD6& f = d.m_ColForces.at(c.key);
        const CD6& r = d.m_RightColForces.at(c.key);
        EXPECT_EQ(f[0].toD(), c.n) << c.key;
        EXPECT_EQ(f[1].toD(), c.vx) << c.key;
        EXPECT_EQ(f[5].toD(), c.my) << c.key;
        EXPECT_EQ(f[2].toD() + f[3].toD() + f[4].toD(), 0.0) << c.key;
        EXPECT_EQ(r[0].toD(), c.rn) << c.key;
        EXPECT_EQ(r[1].toD(), c.rvx) << c.key;
        EXPECT_EQ(r[5].toD(), c.rmy) << c.key;
    }

    // It overwrites and adds, and removes nothing.
    d.m_ColForces[-1][0] = 1.0;
    d.m_ColForces[99][3] = 2.0;
    d.InitialLoad();
    EXPECT_EQ(d.m_ColForces.at(-1)[0].toD(), 240e3);
    EXPECT_EQ(d.m_ColForces.at(99)[3].toD(), 2.0);

    lib->RemoveBLC(ids[0]);
    lib->RemoveBLC(ids[1]);
    CFoundationDesign none;
    EXPECT_EQ(none.m_ColForces.size(), 6u);
    EXPECT_EQ(none.m_RightColForces.size(), 6u);
    EXPECT_EQ(none.m_ColForces.begin()->first, -6);
}

TEST_F(FootingProject, FootingSharesTheProjectLibraries)
{
    // The scheme files are not beside this project: its reinforcement
    // library starts empty, and the engineer is told.
    CSBLibs* bars = Library<CSBLibs>(QD_TOOL_SBLIBS);
    ASSERT_TRUE(bars);
    EXPECT_TRUE(m_said.Said("缺省钢筋库未能完整读入")) << m_said.Joined().str();
    CPtr<CSBBans> slabs = bars->bansLib.AddSBBans("板");
    bars->bansLib.SetDefaultId(slabs->GetID());
    CSBBan ban;
    ban.SetGap1(120.0);
    CPtr<CSBBan> scheme = slabs->AddSBBan(ban);
    slabs->SetDefaultId(scheme->GetID());
    CPtr<CSBHors> stirrups = bars->horsLib.AddSBHors("箍筋");
    bars->horsLib.SetDefaultId(stirrups->GetID());
    CPtr<CSBHor> stirrup = stirrups->AddSBHor(CSBHor());
    stirrups->SetDefaultId(stirrup->GetID());
    CPtr<CSBCols> columns = bars->colsLib.AddSBCols("柱");
    bars->colsLib.SetDefaultId(columns->GetID());
    CPtr<CSBCol> column = columns->AddSBCol(CSBCol());
    columns->SetDefaultId(column->GetID());

    CFoundationDesign d;
    EXPECT_EQ(d.m_Soils.get(), Library<CSoilsLib>(QD_TOOL_SOILS)->GetDefaultSoils().get());
    EXPECT_NE(d.m_Soils.get(),
              static_cast<CSoilsLib*>(CLibDataRegistry::GetInProcess(QD_TOOL_SOILS))->GetDefaultSoils().get());
    CMats* mats = Library<CMats>(QD_TOOL_MATS);
    EXPECT_EQ(d.m_Concrete.get(), mats->GetDefaultConcrete().get());
    EXPECT_EQ(d.m_Steel.get(), mats->GetDefaultSteel().get());
    EXPECT_EQ(d.m_SlabBars.get(), slabs.get());
    EXPECT_EQ(d.m_SlabBarX.get(), scheme.get());
    EXPECT_EQ(d.m_SlabBarY.get(), scheme.get());
    EXPECT_EQ(d.m_PedStirrups.get(), stirrups.get());
    EXPECT_EQ(d.m_PedStirrup.get(), stirrup.get());
    EXPECT_EQ(d.m_PedBars.get(), columns.get());
    EXPECT_EQ(d.m_PedBar.get(), column.get());
    // The right pedestal starts with the very objects of the first one.
    EXPECT_EQ(d.m_RightPedStirrup.get(), stirrup.get());
    EXPECT_EQ(d.m_RightPedStirrups.get(), stirrups.get());
    EXPECT_EQ(d.m_RightPedBar.get(), column.get());
    EXPECT_EQ(d.m_RightPedBars.get(), columns.get());

    // Stored and read back in the project, the schemes are the library's
    // schemes.
    CStream ar = CStream::CreateMemory();
    d.Save(ar);
    CFoundationDesign back;
    back.m_SlabBarX = CPtr<CSBBan>();
    back.m_PedBar = CPtr<CSBCol>();
    ar.SeekToBegin();
    back.Load(ar);
    EXPECT_EQ(back.m_SlabBarX.get(), scheme.get());
    EXPECT_EQ(back.m_PedBar.get(), column.get());
    EXPECT_EQ(back.m_RightPedStirrups.get(), stirrups.get());
}

TEST(Footing, MissingLibrariesLeaveTheirMembersEmpty)
{
    CFoundationDesign d;
    {
        CMissingLibrary<CLCLib> cases(QD_TOOL_LCLIB);
        CMissingLibrary<CMats> mats(QD_TOOL_MATS);
        CMissingLibrary<CSoilsLib> soils(QD_TOOL_SOILS);
        ASSERT_EQ(GetLibData<CMats>(QD_TOOL_MATS), nullptr);
        CFoundationDesign bare;
        EXPECT_FALSE(bare.m_Soils || bare.m_Concrete || bare.m_Steel || bare.m_SlabBars || bare.m_SlabBarX ||
                     bare.m_PedStirrups || bare.m_PedBar || bare.m_RightPedBars);
        EXPECT_EQ(bare.m_ColForces.size(), 6u) << "only the combinations";
        EXPECT_TRUE(bare.m_ColSec);
        d = bare;
        // Every drawing is made, leaving out what needs the libraries.
        for (int type = 0; type < 4; ++type)
            EXPECT_TRUE(bare.GetGraph(true, true, type)) << type;
        bare.GetGraph(true, true, 2);
        EXPECT_TRUE(Dots(*bare.m_Graph, "Bar").size() == 8u) << "column bars only, no bottom-bar dots";
        bare.GetGraph(true, true, 0);
        EXPECT_EQ(CountOf(*bare.m_Graph, "GEle.Text", "Soil"), 0);
    }
    EXPECT_TRUE(GetLibData<CMats>(QD_TOOL_MATS));
    EXPECT_FALSE(d.m_Concrete);
}

TEST(Footing, ModelNameIsACopy)
{
    CFoundationDesign d;
    d.m_modelName = "JC-3";
    CString name = d.GetModelName();
    name = "changed";
    EXPECT_EQ(d.GetModelName(), CString("JC-3"));
}

// The head of the calculation book, as text and as a Word document read by
// python-docx. The tool's book is the design run with the writer set: it used
// to write nothing (a book of 0 bytes); it writes the head, once.
TEST(FootingBook, HeadCitesTheCodeEditions)
{
    CFoundationDesign d;
    CMemDesign& base = d;
    const std::string text = codetest::TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.Design();
        d.m_pOutput = nullptr;
    });
    EXPECT_TRUE(codetest::Has(text, "柱下独立基础验算计算书")) << text;
    EXPECT_TRUE(codetest::Has(text, " 设计资料")) << text;
    EXPECT_TRUE(codetest::Has(text, "基本信息:")) << text;
    EXPECT_TRUE(codetest::Has(text, "验算依据：建筑地基基础设计规范(GB 50007-2002)\n")) << text;
    EXPECT_TRUE(codetest::Has(text, "          建筑结构荷载规范(GB 50009-2001)\n")) << text;
    EXPECT_FALSE(codetest::Has(text, "50007-2001")) << text;

    EXPECT_EQ(text.find("柱下独立基础验算计算书"), text.rfind("柱下独立基础验算计算书")) << text;
    // Without a writer the run writes nowhere.
    d.Design();

    qdtest::CTempFolder dir;
    ASSERT_TRUE(dir.Ok());
    const std::string path = dir.File("footing.docx");
    {
        COutput o;
        ASSERT_TRUE(o.InitDevice(COutput::DEVICE_WORD, CString(path.c_str()), COutput::MODE_CREATE));
        d.m_pOutput = &o;
        base.Design();
        d.m_pOutput = nullptr;
        ASSERT_TRUE(o.Close());
    }
    const std::string word = structtest::PythonOutput(
        "import docx,sys; print('\\n'.join(p.text for p in docx.Document(sys.argv[1]).paragraphs))", path);
    EXPECT_TRUE(codetest::Has(word, "柱下独立基础验算计算书")) << word;
    EXPECT_TRUE(codetest::Has(word, "建筑地基基础设计规范(GB 50007-2002)")) << word;
}

// A footing no one can build is refused with the words of the field: the
// run writes no book head, only the reason, with one failing row.
TEST(FootingInputs, ImpossibleValuesAreRefusedWithTheFieldsMessage)
{
    using D = CFoundationDesign;
    codetest::ExpectEachRefused<D>({
        {"unit weight 0", [](D& d) { d.m_Gamma = 0.0; }, "基础及回填土平均重度必须大于0！"},
        {"depth -1500", [](D& d) { d.m_Depth = -1500.0; }, "基础埋深必须大于0！"},
        {"depth 1e300", [](D& d) { d.m_Depth = 1e300; }, "基础埋深太大了！"},
        {"indoor level NaN", [](D& d) { d.m_IndoorLevel = std::numeric_limits<double>::quiet_NaN(); },
         "室内标高不合理！"},
        {"outdoor level 1e300", [](D& d) { d.m_OutdoorLevel = 1e300; }, "室外标高不合理！"},
        {"force level -inf", [](D& d) { d.m_ForceLevel = -std::numeric_limits<double>::infinity(); },
         "作用力标高不合理！"},
        {"two columns 0 apart",
         [](D& d) {
             d.m_TwoColumns = 1;
             d.m_ColSpacing = 0.0;
         },
         "柱距必须大于0！"},
        {"pedestal -500", [](D& d) { d.m_PedestalHeight = -500.0; }, "短柱高度不能小于0！"},
        {"length BX1 -5", [](D& d) { d.m_BX1 = -5.0; }, "基底长度BX1不能小于0！"},
        {"length BX1 1e300", [](D& d) { d.m_BX1 = 1e300; }, "基底长度BX1太大了！"},
        {"height H1 NaN", [](D& d) { d.m_H1 = std::numeric_limits<double>::quiet_NaN(); }, "一阶高度H1不能小于0！"},
        {"cup slab DT2 inf", [](D& d) { d.m_DT2 = std::numeric_limits<double>::infinity(); },
         "右柱杯底板厚DT2不能小于0！"},
        {"middle bars -1", [](D& d) { d.m_PedMidBarsY = -1; }, "中部主筋数量不能小于0！"},
        {"moment NaN", [](D& d) { d.m_ColForces[QD_FOOTING_BASIC][5] = std::numeric_limits<double>::quiet_NaN(); },
         "柱底内力不合理！"},
        {"axial force 1e300", [](D& d) { d.m_ColForces[QD_FOOTING_QUASI][0] = 1e300; }, "柱底内力不合理！"},
    });
    // What takes no part now is not refused: the spacing, the right
    // column's forces and bars of one column, the pedestal's height without
    // a pedestal; a dimension a hair below 0 is 0.
    D d;
    d.m_ColSpacing = 0.0;
    d.m_RightColForces[QD_FOOTING_BASIC][0] = std::numeric_limits<double>::quiet_NaN();
    d.m_RightPedMidBarsX = -1;
    d.m_HasPedestal = 0;
    d.m_PedestalHeight = -1.0;
    d.m_BX2 = -0.0005;
    EXPECT_TRUE(d.InputRefusal().IsEmpty()) << d.InputRefusal().str();
    // Mended, the next run drops the failing row and writes the head.
    d.m_Gamma = -20.0;
    CMessageCollector said;
    d.Design();
    ASSERT_EQ(d.m_results.GetSize(), 1);
    d.m_Gamma = 20.0;
    const std::string book = codetest::TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.Design();
        d.m_pOutput = nullptr;
    });
    EXPECT_EQ(d.m_results.GetSize(), 0);
    EXPECT_TRUE(codetest::Has(book, "柱下独立基础验算计算书")) << book;
}

// The data block after the tool's record.
TEST(FootingRecord, EditedDataSurviveSaveAndLoad)
{
    CFoundationDesign saved;
    saved.m_ColSec->Set(SEC_B, 450.0);
    saved.m_ColSec->Set(SEC_H, 550.0);
    saved.m_RightColSec = CPtr<CSecBase>(new CSecRound);
    saved.m_RightColSec->Set(SEC_D, 480.0);
    saved.m_Steps = 1;
    saved.m_BaseType = 1;
    saved.m_HasCushion = 0;
    saved.m_TwoColumns = 1;
    saved.m_PedMidBarsY = 3;
    saved.m_CupGap2 = 66.0;
    saved.m_Depth = 2100.0;
    saved.m_ColForces[-2][4] = 4.5e6;
    saved.m_Texts = {CString("甲"), CString("")};
    saved.InitialFigureData();
    // Sections store the properties they computed when measured.
    CFoundationDesign::GetColSecB(saved.m_ColSec);
    CFoundationDesign::GetColSecB(saved.m_RightColSec);
    CStream ar = CStream::CreateMemory();
    saved.Save(ar);
    const std::vector<uint8_t> bytes = ar.GetBytes();
    // Version 1, then the flag of two columns and the spacing.
    ASSERT_GE(bytes.size(), 16u);
    int32_t version = 0, two = 0;
    double spacing = 0;
    std::memcpy(&version, bytes.data(), 4);
    std::memcpy(&two, bytes.data() + 4, 4);
    std::memcpy(&spacing, bytes.data() + 8, 8);
    EXPECT_EQ(version, 1);
    EXPECT_EQ(two, 1);
    EXPECT_EQ(spacing, 600.0);

    CFoundationDesign loaded;
    CStream in = CStream::FromBytes(bytes);
    loaded.Load(in);
    EXPECT_EQ(in.GetRemaining(), 0u);
    EXPECT_EQ(loaded.m_Steps, 1);
    EXPECT_EQ(loaded.m_BaseType, 1);
    EXPECT_EQ(loaded.m_HasCushion, 0);
    EXPECT_EQ(loaded.m_PedMidBarsY, 3);
    EXPECT_EQ(loaded.m_CupGap2, 66.0);
    EXPECT_EQ(loaded.m_BX1, saved.m_BX1);
    EXPECT_EQ(loaded.m_BX11, saved.m_BX11);
    EXPECT_EQ(loaded.m_Depth, 2100.0);
    EXPECT_EQ(loaded.m_ColForces.at(-2)[4].toD(), 4.5e6);
    EXPECT_EQ(loaded.m_ColForces.size(), saved.m_ColForces.size());
    EXPECT_EQ(loaded.m_Texts, saved.m_Texts);
    EXPECT_EQ(loaded.m_ColSec->GetType(), CString("Sec.Base.Rect"));
    EXPECT_EQ(CFoundationDesign::GetColSecB(loaded.m_ColSec), 450.0);
    EXPECT_EQ(CFoundationDesign::GetColSecH(loaded.m_ColSec), 550.0);
    EXPECT_EQ(CFoundationDesign::GetColSecB(loaded.m_RightColSec), 480.0);
    // Library entries come back as the project's own objects.
    EXPECT_EQ(loaded.m_Soils.get(), saved.m_Soils.get());
    EXPECT_EQ(loaded.m_Concrete.get(), saved.m_Concrete.get());
    EXPECT_EQ(loaded.m_SlabBarX.get(), saved.m_SlabBarX.get());
    EXPECT_EQ(loaded.m_PedBars.get(), saved.m_PedBars.get());
    EXPECT_EQ(loaded.m_RightPedStirrup.get(), saved.m_RightPedStirrup.get());
    // Saved again, the same bytes.
    CStream again = CStream::CreateMemory();
    loaded.Save(again);
    const std::vector<uint8_t> twice = again.GetBytes();
    EXPECT_EQ(twice.size(), bytes.size());
    for (size_t i = 0; i < std::min(twice.size(), bytes.size()); ++i)
        if (twice[i] != bytes[i]) {
            ADD_FAILURE() << "byte " << i;
            break;
        }
}

TEST(FootingRecord, RecordsWithoutTheBlockOrDamagedKeepTheDesign)
{
    // A tool record that ends before the block: the defaults stay.
    CFoundationDesign d;
    CStream empty = CStream::CreateMemory();
    d.Load(empty);
    EXPECT_EQ(d.m_Steps, 2);
    EXPECT_EQ(d.m_BX1, 2500.0);

    CFoundationDesign edited;
    edited.m_Steps = 0;
    edited.m_Soils = CPtr<CSoils>(new CSoils);
    edited.m_Soils->SetID(9999); // not in the library
    edited.m_Concrete = CPtr<CMatConcrete>();
    CStream ar = CStream::CreateMemory();
    edited.Save(ar);
    const std::vector<uint8_t> bytes = ar.GetBytes();

    // An entry the library does not hold keeps the current one; none stays none.
    CFoundationDesign fresh;
    const CSoils* soils = fresh.m_Soils.get();
    CStream in = CStream::FromBytes(bytes);
    fresh.Load(in);
    EXPECT_EQ(fresh.m_Steps, 0);
    EXPECT_EQ(fresh.m_Soils.get(), soils);
    EXPECT_FALSE(fresh.m_Concrete);

    // Cut short anywhere, or of another version: the read error, nothing changed.
    for (size_t cut : {size_t(2), size_t(20), bytes.size() / 2, bytes.size() - 1}) {
        CFoundationDesign target;
        target.m_BX1 = 1234.0;
        CStream part = CStream::FromBytes(bytes.data(), cut);
        try {
            target.Load(part);
            ADD_FAILURE() << "read " << cut << " bytes";
        } catch (const char* e) {
            EXPECT_STREQ(e, CStream::ReadErrorText);
        }
        EXPECT_EQ(target.m_BX1, 1234.0) << cut;
        EXPECT_EQ(target.m_Steps, 2) << cut;
    }
    std::vector<uint8_t> v2 = bytes;
    v2[0] = 2;
    CFoundationDesign target;
    CStream future = CStream::FromBytes(v2);
    EXPECT_THROW(target.Load(future), const char*);
    EXPECT_EQ(target.m_Steps, 2);
}

// The load-combination copies the footing's force pages rely on.
TEST(FootingLoadCases, CombinationCopiesAndComparisons)
{
    CBLCs cases;
    CPtr<CBLC> dead = cases.AddBLC("LC.BLC.Dead");
    CComLC a, b;
    a.Add(1.2, dead);
    EXPECT_FALSE(a != b);
    EXPECT_FALSE(CLCLib() != CLCLib());
    EXPECT_FALSE(CComLCs() != CComLCs());
    EXPECT_FALSE(cases != CBLCs());

    CComLCs set;
    set.SetName("基本组合");
    set.SetLoadComType(CComLCs::STANDARD);
    CPtr<CComLC> combo = set.AddComLC(a);
    CComLCs copy(set);
    copy.SetName("复制");
    EXPECT_EQ(set.GetName(), CString("基本组合"));
    EXPECT_EQ(copy.GetName(), CString("复制"));
    EXPECT_EQ(copy.GetID(), set.GetID());
    EXPECT_EQ(copy.GetLoadComType(), CComLCs::STANDARD);
    ASSERT_EQ(copy.GetNum(), 1);
    EXPECT_EQ(copy.GetBegin()->get(), combo.get());

    CComLC termCopy(*combo);
    ASSERT_EQ(termCopy.GetTermNum(), 1);
    EXPECT_EQ(termCopy.GetTerms()[0].m_pBLC.get(), dead.get());
    EXPECT_EQ(termCopy.GetTerms()[0].m_rFactor.toD(), 1.2);
}

} // namespace

namespace {

// Every stored member of the footing, each changed from its default; the
// library entries are new objects with identifiers of their own.
struct FootingMember {
    const char* name;
    std::function<void(CFoundationDesign&)> change;
};

template <class T>
CPtr<T> Entry(int64_t id)
{
    CPtr<T> p(new T);
    p->SetID(id);
    return p;
}

std::vector<FootingMember> FootingMembers()
{
    using D = CFoundationDesign;
    std::vector<FootingMember> m = {
        {"two columns", [](D& d) { d.m_TwoColumns = 1; }},
        {"column spacing", [](D& d) { d.m_ColSpacing = 900.0; }},
        {"column direction", [](D& d) { d.m_ColDir = 1; }},
        {"column shape", [](D& d) { d.m_ColShape = 1; }},
        {"right column shape", [](D& d) { d.m_RightColShape = 1; }},
        {"column section", [](D& d) { d.m_ColSec = CPtr<CSecBase>(new CSecRound); }},
        {"right column section", [](D& d) { d.m_RightColSec = CPtr<CSecBase>(); }},
        {"soils", [](D& d) { d.m_Soils = Entry<CSoils>(901); }},
        {"depth", [](D& d) { d.m_Depth = 1800.0; }},
        {"indoor level", [](D& d) { d.m_IndoorLevel = 300.0; }},
        {"outdoor level", [](D& d) { d.m_OutdoorLevel = -150.0; }},
        {"force level", [](D& d) { d.m_ForceLevel = 600.0; }},
        {"unit weight", [](D& d) { d.m_Gamma = 19.0; }},
        {"reserved 1", [](D& d) { d.m_Reserved1 = 7; }},
        {"reserved 2", [](D& d) { d.m_Reserved2 = 8; }},
        {"reserved 3", [](D& d) { d.m_Reserved3 = 151.0; }},
        {"reserved 4", [](D& d) { d.m_Reserved4 = 0.03; }},
        {"load mode", [](D& d) { d.m_LoadMode = 1; }},
        {"added forces", [](D& d) { d.m_AddForces = 1; }},
        {"seismic", [](D& d) { d.m_Seismic = 1; }},
        {"column forces",
         [](D& d) {
             d.m_ColForces = {{7, CD6(1, 2, 3, 0, 5, 6)}};
         }},
        {"right column forces",
         [](D& d) {
             d.m_RightColForces = {{-1, CD6(11, 12, 13, 0, 15, 16)}};
         }},
        {"base type", [](D& d) { d.m_BaseType = 1; }},
        {"pedestal", [](D& d) { d.m_HasPedestal = 0; }},
        {"cup joint", [](D& d) { d.m_CupJoint = 1; }},
        {"pedestal height", [](D& d) { d.m_PedestalHeight = 650.0; }},
        {"cup kind", [](D& d) { d.m_CupKind = 2; }},
        {"symmetric", [](D& d) { d.m_Symmetric = 0; }},
        {"cushion", [](D& d) { d.m_HasCushion = 0; }},
        {"steps", [](D& d) { d.m_Steps = 0; }},
        {"concrete", [](D& d) { d.m_Concrete = Entry<CMatConcrete>(902); }},
        {"steel", [](D& d) { d.m_Steel = Entry<CMatSteel>(903); }},
    };
    // The seventeen dimensions, each to a value of its own.
    const char* dims[] = {"BX1", "BX11", "BX2", "BX21", "BY1", "BY11", "BY2", "BY21", "H1",
                          "H2",  "H3",   "DX1", "DX2",  "DY1", "DY2",  "DT1", "DT2"};
    CReal D::*dimMembers[] = {&D::m_BX1, &D::m_BX11, &D::m_BX2, &D::m_BX21, &D::m_BY1, &D::m_BY11,
                              &D::m_BY2, &D::m_BY21, &D::m_H1,  &D::m_H2,   &D::m_H3,  &D::m_DX1,
                              &D::m_DX2, &D::m_DY1,  &D::m_DY2, &D::m_DT1,  &D::m_DT2};
    for (int i = 0; i < 17; ++i) {
        CReal D::*p = dimMembers[i];
        m.push_back({dims[i], [p, i](D& d) { d.*p = 3001.0 + i; }});
    }
    std::vector<FootingMember> tail = {
        {"cover", [](D& d) { d.m_Cover = 50.0; }},
        {"slab bar X", [](D& d) { d.m_SlabBarX = Entry<CSBBan>(904); }},
        {"slab bars", [](D& d) { d.m_SlabBars = Entry<CSBBans>(905); }},
        {"slab bar Y", [](D& d) { d.m_SlabBarY = Entry<CSBBan>(906); }},
        {"pedestal stirrup", [](D& d) { d.m_PedStirrup = Entry<CSBHor>(907); }},
        {"pedestal stirrups", [](D& d) { d.m_PedStirrups = Entry<CSBHors>(908); }},
        {"pedestal bar", [](D& d) { d.m_PedBar = Entry<CSBCol>(909); }},
        {"pedestal bars", [](D& d) { d.m_PedBars = Entry<CSBCols>(910); }},
        {"middle bars X", [](D& d) { d.m_PedMidBarsX = 3; }},
        {"middle bars Y", [](D& d) { d.m_PedMidBarsY = 2; }},
        {"right stirrup", [](D& d) { d.m_RightPedStirrup = Entry<CSBHor>(911); }},
        {"right stirrups", [](D& d) { d.m_RightPedStirrups = Entry<CSBHors>(912); }},
        {"right bar", [](D& d) { d.m_RightPedBar = Entry<CSBCol>(913); }},
        {"right bars", [](D& d) { d.m_RightPedBars = Entry<CSBCols>(914); }},
        {"right middle bars X", [](D& d) { d.m_RightPedMidBarsX = 4; }},
        {"right middle bars Y", [](D& d) { d.m_RightPedMidBarsY = 5; }},
        {"cushion thickness", [](D& d) { d.m_CushionThick = 150.0; }},
        {"cushion outside", [](D& d) { d.m_CushionOut = 120.0; }},
        {"cup gap 1", [](D& d) { d.m_CupGap1 = 60.0; }},
        {"cup gap 2", [](D& d) { d.m_CupGap2 = 70.0; }},
        {"cup gap 3", [](D& d) { d.m_CupGap3 = 90.0; }},
        {"text", [](D& d) { d.m_Text = "note"; }},
        {"texts",
         [](D& d) {
             d.m_Texts = {CString("a"), CString("乙")};
         }},
    };
    m.insert(m.end(), tail.begin(), tail.end());
    return m;
}

} // namespace

// Each stored member on its own: a change is seen by the comparison and a
// copy carries it.
TEST(FootingRecord, EveryStoredMemberIsComparedAndCopied)
{
    ExpectEachStoredMemberCarried<CFoundationDesign>(CFoundationDesign(), FootingMembers());
}

// The block with every member changed, byte for byte in the order the
// project file holds it.
TEST(FootingRecord, RecordBytesWithEveryMemberChanged)
{
    CFoundationDesign d;
    for (const FootingMember& m : FootingMembers())
        m.change(d);

    CStream want = CStream::CreateMemory();
    want << int32_t(1) << int32_t(1) << 900.0 << int32_t(1) << int32_t(1) << int32_t(1);
    d.m_ColSec->SaveContent(want);
    want << CString();
    want << int64_t(901) << 1800.0 << 300.0 << -150.0 << 600.0 << 19.0 << int32_t(7) << int32_t(8) << 151.0 << 0.03
         << int32_t(1) << int32_t(1) << int32_t(1);
    want << int32_t(1) << int64_t(7) << 1.0 << 2.0 << 3.0 << 0.0 << 5.0 << 6.0;
    want << int32_t(1) << int64_t(-1) << 11.0 << 12.0 << 13.0 << 0.0 << 15.0 << 16.0;
    want << int32_t(1) << int32_t(0) << int32_t(1) << 650.0 << int32_t(2) << int32_t(0) << int32_t(0) << int32_t(0)
         << int64_t(902) << int64_t(903);
    for (int i = 0; i < 17; ++i)
        want << 3001.0 + i;
    want << 50.0 << int64_t(904) << int64_t(905) << int64_t(906) << int64_t(907) << int64_t(908) << int64_t(909)
         << int64_t(910) << int32_t(3) << int32_t(2) << int64_t(911) << int64_t(912) << int64_t(913) << int64_t(914)
         << int32_t(4) << int32_t(5) << 150.0 << 120.0 << 60.0 << 70.0 << 90.0 << CString("note");
    want << int32_t(2) << CString("a") << CString("乙");

    CStream ar = CStream::CreateMemory();
    d.Save(ar);
    EXPECT_EQ(ar.GetBytes(), want.GetBytes());
}
