// The area-loaded truss: its layouts, loads, material, copies, comparison
// and record (read back with olefile).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "../truss/TrussTestSupport.h"
#include "BTrussTestSupport.h"
#include "LibData.h"
#include "Mat.h"
#include "Mats.h"
#include "SecRect.h"
#include "Stream.h"
#include "StructTestUtil.h"

using namespace btrusstest;
using trusstest::BarBetween;
using trusstest::NodeAt;

namespace {

// The sorted x of the nodes on one chord.
std::vector<double> ChordXs(const CTrussDesign& d, bool top)
{
    std::vector<double> xs;
    for (const CTrussPoint& p : d.m_Points)
        if ((std::fabs(p.m_Pt.y.toD()) < 1e-9) == top)
            xs.push_back(p.m_Pt.x.toD());
    std::sort(xs.begin(), xs.end());
    return xs;
}

std::vector<double> Steps(double from, double step, int n)
{
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(from + step * i);
    return v;
}

std::vector<uint8_t> Bytes(CTrussDesign& d)
{
    CStream ar = CStream::CreateMemory();
    d.Save(ar);
    return ar.GetBytes();
}

CMats& ProjectMats()
{
    return *GetLibData<CMats>(QD_TOOL_MATS);
}

} // namespace

// 600 + 14 × 600 = 9000 long: the bottom chord from 300 to 8700, verticals
// and end diagonals in the end panels, borne at the ends of the top chord.
TEST(BTrussLayout, DefaultTruss)
{
    Truss d;
    EXPECT_DOUBLE_EQ(d.GetSpan().toD(), 9000.0);
    EXPECT_EQ(d.m_Height.toD(), 500.0);
    ASSERT_EQ(d.m_Lines.size(), 63u);
    ASSERT_EQ(d.m_Points.size(), 33u);
    EXPECT_EQ(CountNodes(d, true), 18);
    EXPECT_EQ(CountNodes(d, false), 15);
    EXPECT_EQ(CountBars(d, TRUSS_BAR_BOTTOM), 14);
    EXPECT_EQ(CountBars(d, TRUSS_BAR_TOP), 17);
    EXPECT_EQ(CountBars(d, TRUSS_BAR_VERT), 2);
    EXPECT_EQ(CountBars(d, TRUSS_BAR_DIAG), 28);
    EXPECT_EQ(CountBars(d, TRUSS_BAR_ENDWEB), 2);
    EXPECT_EQ(ChordXs(d, false), Steps(300.0, 600.0, 15));
    std::vector<double> top = Steps(0.0, 600.0, 16);
    top.push_back(300.0);
    top.push_back(8700.0);
    std::sort(top.begin(), top.end());
    EXPECT_EQ(ChordXs(d, true), top);

    for (const auto& v : {std::pair<double, double>{300, 300}, {8700, 8700}})
        EXPECT_EQ(BarBetween(d, v.first, -500, v.second, 0)->m_Type, TRUSS_BAR_VERT);
    EXPECT_EQ(BarBetween(d, 300, -500, 0, 0)->m_Type, TRUSS_BAR_ENDWEB);
    EXPECT_EQ(BarBetween(d, 8700, -500, 9000, 0)->m_Type, TRUSS_BAR_ENDWEB);
    EXPECT_EQ(BarBetween(d, 300, -500, 600, 0)->m_Type, TRUSS_BAR_DIAG);
    EXPECT_EQ(BarBetween(d, 8700, -500, 8400, 0)->m_Type, TRUSS_BAR_DIAG);
    EXPECT_EQ(BarBetween(d, 0, 0, 300, 0)->m_Type, TRUSS_BAR_TOP);
    EXPECT_EQ(BarBetween(d, 600, 0, 1200, 0)->m_Type, TRUSS_BAR_TOP);

    // Supports on the top chord's ends only; nodes numbered by their index,
    // bars from 1 in list order, every bar with its node indices.
    std::set<double> supports;
    for (size_t i = 0; i < d.m_Points.size(); ++i) {
        EXPECT_EQ(d.m_Points[i].m_ID, static_cast<int32_t>(i));
        if (d.m_Points[i].m_Support) {
            EXPECT_EQ(d.m_Points[i].m_Pt.y.toD(), 0.0);
            supports.insert(d.m_Points[i].m_Pt.x.toD());
        }
    }
    EXPECT_EQ(supports, (std::set<double>{0.0, 9000.0}));
    for (size_t j = 0; j < d.m_Lines.size(); ++j) {
        const CTrussLine& l = d.m_Lines[j];
        EXPECT_EQ(l.m_ID, static_cast<int32_t>(j) + 1);
        EXPECT_TRUE(d.m_Points[static_cast<size_t>(l.m_StartNode)].m_Pt == l.m_Start);
        EXPECT_TRUE(d.m_Points[static_cast<size_t>(l.m_EndNode)].m_Pt == l.m_End);
    }
}

// The web layouts, each bar kind with its default section.
TEST(BTrussLayout, WebTypesAndDefaultSections)
{
    struct SCase {
        int web;
        size_t bars, nodes;
        int verticals, tops;
    } cases[] = {{0, 59, 31, 0, 15}, {1, 63, 33, 2, 17}, {2, 89, 46, 15, 30}, {7, 59, 31, 0, 15}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.web);
        Truss d;
        d.m_VertWebType = c.web;
        d.Generate();
        EXPECT_EQ(d.m_Lines.size(), c.bars);
        EXPECT_EQ(d.m_Points.size(), c.nodes);
        EXPECT_EQ(CountBars(d, TRUSS_BAR_VERT), c.verticals);
        EXPECT_EQ(CountBars(d, TRUSS_BAR_TOP), c.tops);
        EXPECT_EQ(CountBars(d, TRUSS_BAR_ENDWEB), 2);
        // A vertical stands on every bottom node in type 2, the top chord
        // split above it.
        if (c.web == 2) {
            for (double x : Steps(300.0, 600.0, 15)) {
                ASSERT_TRUE(BarBetween(d, x, -500, x, 0)) << x;
                EXPECT_TRUE(BarBetween(d, x - 300, 0, x, 0)) << x;
            }
        }
        if (c.web != 1 && c.web != 2) {
            EXPECT_TRUE(BarBetween(d, 0, 0, 600, 0));
        }
        const char* const keys[] = {"Sec.Base.I", "Sec.Base.I", "Sec.Base.Pipe", "Sec.Base.Pipe", "Sec.Base.Rect"};
        for (const CTrussLine& l : d.m_Lines) {
            ASSERT_TRUE(l.m_pSec);
            EXPECT_EQ(l.m_pSec->GetType(), CString(keys[l.m_Type])) << l.m_ID;
        }
    }
}

// A group without panels adds nothing; Generate gives every bar its default
// section again and starts every node afresh.
TEST(BTrussLayout, EmptyGroupAndRegeneration)
{
    const Truss plain;
    Truss d;
    for (CTrussLine& l : d.m_Lines) {
        CSecRect r;
        l.SetSec(&r);
    }
    d.m_Points[3].m_Point = 5000.0;
    d.m_Points[3].m_Select = true;
    d.m_TopLen = {600.0, 450.0, 600.0};
    d.m_BottomLen = {300.0, 600.0, 600.0};
    d.m_PanelNum = {1, 0, 14};
    d.Generate();
    ASSERT_EQ(d.m_Lines.size(), plain.m_Lines.size());
    for (size_t j = 0; j < d.m_Lines.size(); ++j) {
        const CTrussLine &a = d.m_Lines[j], &b = plain.m_Lines[j];
        EXPECT_TRUE(a.m_Start == b.m_Start && a.m_End == b.m_End && a.m_Type == b.m_Type) << j;
        EXPECT_EQ(a.m_pSec->GetType(), b.m_pSec->GetType()) << j;
    }
    EXPECT_TRUE(d.m_Points == plain.m_Points);
    EXPECT_EQ(d.m_Lines.front().m_pSec->GetType(), CString("Sec.Base.I"));
    EXPECT_EQ(d.m_Points[3].m_Point.toD(), 0.0);
}

// The gap is 1500: a top chord bar 600 long carries 4.5, 3.75, 2.25 and
// 4.5 N/mm in cases 0, 1, 3 and 4 and puts half of 600 × 1500 × q on each
// end; the bottom chord carries case 2 alone. Every case's node loads add
// up to its area load over the gap and the chord.
TEST(BTrussLoads, AreaLoadsOverTheGap)
{
    Truss d;
    d.m_Gap1 = 1000.0;
    d.m_Gap2 = 2000.0;
    EXPECT_EQ(d.GetGap(), 1500.0f);
    d.m_Load2 = 0.0004;
    d.GuideForce();
    d.GuideForce(); // loads are set anew, not added up

    const CTrussLine* top = BarBetween(d, 600, 0, 1200, 0);
    ASSERT_TRUE(top);
    EXPECT_DOUBLE_EQ(top->m_QDead.toD(), 4.5);
    EXPECT_DOUBLE_EQ(top->m_QLive.toD(), 3.75);
    EXPECT_DOUBLE_EQ(top->m_QConsLive.toD(), 2.25);
    EXPECT_DOUBLE_EQ(top->m_QConsDead.toD(), 4.5);
    EXPECT_EQ(top->m_QHang.toD(), 0.0);
    EXPECT_EQ(top->m_QWind.toD(), 0.0);
    const CTrussLine* bottom = BarBetween(d, 300, -500, 900, -500);
    ASSERT_TRUE(bottom);
    EXPECT_DOUBLE_EQ(bottom->m_QHang.toD(), 0.6);
    EXPECT_EQ(bottom->m_QDead.toD(), 0.0);
    EXPECT_EQ(BarBetween(d, 300, -500, 600, 0)->m_QDead.toD(), 0.0);

    // x = 1200 sits between two bars of 600; x = 600 between 300 and 600.
    const CTrussPoint* inner = NodeAt(d, 1200, 0);
    EXPECT_DOUBLE_EQ(inner->m_Dead.toD(), 2700.0);
    EXPECT_DOUBLE_EQ(inner->m_Live.toD(), 2250.0);
    EXPECT_DOUBLE_EQ(inner->m_ConsLive.toD(), 1350.0);
    EXPECT_DOUBLE_EQ(inner->m_ConsDead.toD(), 2700.0);
    EXPECT_DOUBLE_EQ(NodeAt(d, 600, 0)->m_Dead.toD(), 0.003 * 1500 * 450);
    EXPECT_DOUBLE_EQ(NodeAt(d, 0, 0)->m_Dead.toD(), 0.003 * 1500 * 150);
    EXPECT_DOUBLE_EQ(NodeAt(d, 900, -500)->m_Hang.toD(), 0.0004 * 1500 * 600);

    double sums[6] = {};
    for (const CTrussPoint& p : d.m_Points) {
        const CReal* loads[6] = {&p.m_Dead, &p.m_Live, &p.m_Hang, &p.m_ConsLive, &p.m_ConsDead, &p.m_Wind};
        for (int c = 0; c < 6; ++c)
            sums[c] += loads[c]->toD();
    }
    const double expected[6] = {0.003 * 1500 * 9000,  0.0025 * 1500 * 9000, 0.0004 * 1500 * 8400,
                                0.0015 * 1500 * 9000, 0.003 * 1500 * 9000,  0.0};
    for (int c = 0; c < 6; ++c)
        EXPECT_NEAR(sums[c], expected[c], 1e-6) << "case " << c;
}

TEST(BTrussMaterial, ConcreteOfTheProjectLibrary)
{
    CMats& mats = ProjectMats();
    ASSERT_EQ(&mats, CLibDataRegistry::GetInProcess(QD_TOOL_MATS));
    Truss d;
    ASSERT_TRUE(d.GetMat());
    EXPECT_EQ(d.GetMat()->GetName(), CString("C30"));
    EXPECT_EQ(d.GetMat().get(), mats.GetMatConcreteByName(CString("C30"), 0).get());
    const CPtr<CMatConcrete> c40 = mats.GetMatConcreteByName(CString("C40"), 0);
    d.SetMat(c40);
    EXPECT_EQ(d.GetMat().get(), c40.get());

    // A library without "C30" gives its default concrete.
    mats.RemoveMatConcrete(mats.GetMatConcreteByName(CString("C30"), 0)->GetID());
    Truss e;
    ASSERT_TRUE(e.GetMat());
    EXPECT_EQ(e.GetMat().get(), mats.GetDefaultConcrete().get());
    EXPECT_NE(e.GetMat()->GetName(), CString("C30"));
    CLibDataRegistry::Reset(QD_TOOL_MATS);
}

// Copies take every value and share the material; the comparison tells
// apart what the engineer can change, area loads down to 0.01 kN/m².
TEST(BTrussRecords, CopiesAndComparison)
{
    Truss a;
    a.m_Gap1 = 1200.0;
    a.m_Load2 = 0.0002;
    a.m_ConcThick = 120.0;
    a.m_DefLimit = 300.0;
    a.SetMat(ProjectMats().GetMatConcreteByName(CString("C40"), 0));
    const Truss b(a);
    EXPECT_TRUE(b == a);
    EXPECT_EQ(b.m_Gap1.toD(), 1200.0);
    EXPECT_EQ(b.m_Load2.toD(), 0.0002);
    EXPECT_EQ(b.m_ConcThick.toD(), 120.0);
    EXPECT_EQ(b.GetMat().get(), a.GetMat().get());
    EXPECT_EQ(b.m_DefLimit.toD(), 300.0);
    EXPECT_EQ(b.m_Lines.size(), a.m_Lines.size());
    Truss c;
    c = a;
    EXPECT_TRUE(c == a);
    c = c;
    EXPECT_TRUE(c == a);

    struct SChange {
        const char* what;
        void (*change)(Truss&);
    } changes[] = {
        {"gap 1", [](Truss& t) { t.m_Gap1 = 1300.0; }},
        {"gap 2", [](Truss& t) { t.m_Gap2 = 1400.0; }},
        {"load 0", [](Truss& t) { t.m_Load0 = 0.00301; }},
        {"load 1 (3 kN/m²)", [](Truss& t) { t.m_Load1 = 0.003; }},
        {"load 2", [](Truss& t) { t.m_Load2 = 0.0005; }},
        {"load 3", [](Truss& t) { t.m_Load3 = 0.0016; }},
        {"load 4", [](Truss& t) { t.m_Load4 = 0.0025; }},
        {"thickness", [](Truss& t) { t.m_ConcThick = 150.0; }},
        {"material", [](Truss& t) { t.SetMat(CPtr<CMatConcrete>(new CMatConcrete(*t.GetMat()))); }},
        {"height",
         [](Truss& t) {
             t.m_Height = 550.0;
             t.Generate();
         }},
    };
    for (const SChange& ch : changes) {
        Truss t(a);
        ch.change(t);
        EXPECT_FALSE(t == a) << ch.what;
        EXPECT_TRUE(t != a) << ch.what;
    }
    // The deflection limits are stored with the truss and compared like
    // every stored field.
    Truss t(a);
    t.m_DefLimit = 100.0;
    EXPECT_FALSE(t == a);
}

// The record: the gaps, loads, thickness and the material's identifier in
// front of the base record, as olefile and Python's struct read them.
TEST(BTrussRecords, RoundTripThroughACompoundFile)
{
    Truss a;
    a.m_Gap1 = 1100.0;
    a.m_Gap2 = 1900.0;
    a.m_Load0 = 0.0031;
    a.m_Load1 = 0.0022;
    a.m_Load3 = 0.0013;
    a.m_Load4 = 0.0034;
    a.m_Load2 = 0.0005;
    a.m_ConcThick = 110.0;
    a.m_VertWebType = 2;
    a.Generate();
    a.m_Points[5].m_Point = 700.0;
    const CPtr<CMatConcrete> c40 = ProjectMats().GetMatConcreteByName(CString("C40"), 0);
    a.SetMat(c40);
    const std::vector<uint8_t> bytes = Bytes(a);

    qdtest::CTempFolder dir;
    const std::string path = dir.File("truss.qd");
    trusstest::SaveToCompoundFile(a, path);
    EXPECT_EQ(structtest::PythonOutput("import olefile,struct,sys; "
                                       "b=olefile.OleFileIO(sys.argv[1]).openstream('Obj').read(); "
                                       "print(' '.join('%g' % v for v in struct.unpack('<8dq', b[:72])))",
                                       path),
              "1100 1900 0.0031 0.0022 0.0013 0.0034 0.0005 110 " + std::to_string(c40->GetID()));

    Truss b;
    trusstest::LoadFromCompoundFile(b, path);
    EXPECT_TRUE(b == a);
    EXPECT_EQ(b.GetMat().get(), c40.get());
    EXPECT_EQ(b.m_Load2.toD(), 0.0005);
    EXPECT_EQ(b.m_Lines.size(), 89u);
    EXPECT_EQ(b.m_Points[5].m_Point.toD(), 700.0);
    EXPECT_EQ(Bytes(b), bytes);
}

// A design that never asked for its material stores the default concrete;
// a material the library no longer holds is read back as none, and the
// default comes again on use.
TEST(BTrussRecords, MaterialIdentifierOfTheDefaultAndOfAMissingOne)
{
    CMats& mats = ProjectMats();
    Truss a;
    const int64_t c30 = mats.GetMatConcreteByName(CString("C30"), 0)->GetID();
    std::vector<uint8_t> bytes = Bytes(a);
    ASSERT_GT(bytes.size(), 72u);
    int64_t stored = 0;
    std::copy(bytes.begin() + 64, bytes.begin() + 72, reinterpret_cast<uint8_t*>(&stored));
    EXPECT_EQ(stored, c30);

    stored = 987654;
    std::copy(reinterpret_cast<uint8_t*>(&stored), reinterpret_cast<uint8_t*>(&stored) + 8, bytes.begin() + 64);
    Truss b;
    b.SetMat(mats.GetMatConcreteByName(CString("C40"), 0));
    CStream ar = CStream::FromBytes(bytes);
    b.Load(ar);
    EXPECT_EQ(b.GetMat().get(), mats.GetMatConcrete(c30).get());
}

// A bar without a section is refused before anything is written; a record
// cut short is refused with the read error.
TEST(BTrussRecords, Refusals)
{
    Truss d;
    d.m_Lines[7].m_pSec.reset();
    CStream ar = CStream::CreateMemory();
    EXPECT_THROW(d.Save(ar), const char*);
    EXPECT_TRUE(ar.GetBytes().empty());

    Truss e;
    std::vector<uint8_t> bytes = Bytes(e);
    bytes.resize(bytes.size() / 2);
    CStream cut = CStream::FromBytes(bytes);
    Truss f;
    EXPECT_THROW(f.Load(cut), const char*);
}
