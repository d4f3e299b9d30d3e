// Loads, their distribution types and the member-load list.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BLC.h"
#include "Coord.h"
#include "Load.h"
#include "Output.h"
#include "StructTestUtil.h"

namespace {

const double kPi = 3.14159265358979323846;

CLoad PointLoad(double q, int dir, int coord = 0)
{
    CLoad l;
    l.Set(dir, coord);
    l.Set0D(q, CVec3D(0, 0, 0));
    return l;
}

double Q0D(const CPtr<CLoad>& l)
{
    CReal q = -12345;
    CVec3D pos;
    l->Get0D(q, pos);
    return q.toD();
}

TEST(LoadType, Descriptions)
{
    struct Row {
        CLoad load;
        const char* desc;
    };
    std::vector<Row> rows(6);
    rows[0].load.Set0D(20000, CVec3D(1500, 0, 0));
    rows[0].desc = "集中Q1:20kN D1:1500mm";
    rows[1].load.Set1DUniform(5000);
    rows[1].desc = "均布Q1:5kN";
    rows[2].load.Set1DUniform(5000);
    rows[2].load.Set1DDist(300, 0);
    rows[2].desc = "均布Q1:5kN X1:300mm";
    rows[3].load.Set1DQuad(0, 500, 2000, 0);
    rows[3].desc = "梯形Q1:2kN Q2:0kN D2:500mm";
    rows[4].load.Set1DTri(750, -3500);
    rows[4].load.Set1DDist(100, 200.5);
    rows[4].desc = "三角Q1:-3.5kN D:750mm X1:100mm X2:200.5mm";
    rows[5].load.Set2DUniform(1000);
    rows[5].desc = "";
    for (const Row& r : rows)
        EXPECT_EQ(r.load.GetLoadTypeDesc(), r.desc);
    CLoad t;
    t.SetT();
    EXPECT_EQ(t.GetLoadTypeDesc(), "");
    EXPECT_EQ(t.GetLoadType(), "Load.T");
    EXPECT_EQ(rows[3].load.GetLoadType(), "Load.1D.Quad");
}

TEST(LoadType, ZeroTests)
{
    CLoad l;
    EXPECT_TRUE(l.IsZero()); // a new point load
    l.Set1DTri(0, 3000);
    EXPECT_TRUE(l.IsZero());
    l.Set1DTri(100, 3000);
    EXPECT_FALSE(l.IsZero());
    l.Set1DQuad(10, 10, 0, 0.0005);
    EXPECT_TRUE(l.IsZero());
    l.Set1DQuad(10, 10, 0, 1);
    EXPECT_FALSE(l.IsZero());
    l.Set2DUniform(5000);
    EXPECT_TRUE(l.IsZero());
    l.SetT();
    EXPECT_TRUE(l.IsZero());
}

TEST(LoadType, ProjectionScalesIntensitiesOnly)
{
    CLoad tri;
    tri.Set1DTri(400, 3000);
    tri.Set1DDist(50, 60);
    CPtr<CLoad> target(new CLoad(tri));
    tri.GetLoadTypeObj().Project(kPi / 3, target);
    CReal d, q, x1, x2;
    target->Get1DTri(d, q);
    target->Get1DDist(x1, x2);
    EXPECT_NEAR(q.toD(), 1500, 1e-9);
    EXPECT_DOUBLE_EQ(d.toD(), 400);
    EXPECT_DOUBLE_EQ(x1.toD(), 50);
    EXPECT_DOUBLE_EQ(x2.toD(), 60);

    CLoad area;
    area.Set2DUniform(800);
    CPtr<CLoad> at(new CLoad(area));
    at->Set2DUniform(3);
    area.GetLoadTypeObj().Project(kPi / 3, at);
    CReal aq;
    at->Get2DUniform(aq);
    EXPECT_DOUBLE_EQ(aq.toD(), 3);
}

TEST(LoadType, ArbitraryAreaLoadRecord)
{
    CLoad2DArbitrary a;
    a.m_Values = {1.5, -2, 3};
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(a);
    EXPECT_EQ(bytes.size(), 4u + 3 * 8);
    CLoad2DArbitrary back;
    CStream ar = CStream::FromBytes(bytes);
    back.Load(ar);
    ASSERT_EQ(back.m_Values.size(), 3u);
    EXPECT_DOUBLE_EQ(back.m_Values[1].toD(), -2);
    EXPECT_TRUE(a.Comp(back));
    CLoad2DArbitrary two;
    two.m_Values = {1.5, -2};
    EXPECT_FALSE(a.Comp(two));
    // A count longer than the record is a read error.
    std::vector<uint8_t> bad = bytes;
    bad[0] = 9;
    CStream br = CStream::FromBytes(bad);
    EXPECT_THROW(back.Load(br), const char*);
}

TEST(Load, Defaults)
{
    CLoad l;
    EXPECT_EQ(l.GetDir(), 2);
    EXPECT_EQ(l.GetCoordinate(), 0);
    EXPECT_FALSE(l.GetBLCPtr());
    EXPECT_EQ(l.GetLoadType(), "Load.0D");
    EXPECT_TRUE(l.GetIsExist());
    EXPECT_FALSE(l.GetIsSelected());
    EXPECT_EQ(l.GetType(), "Load");
    EXPECT_EQ(l.GetDesc(), "");
}

TEST(Load, SettersReshapeAndGettersLeaveOtherKindsAlone)
{
    CLoad l;
    l.Set0D(7, CVec3D(1, 2, 3));
    l.Set1DUniform(5);
    EXPECT_EQ(l.GetLoadType(), "Load.1D.Uniform");
    CReal x1 = 9, x2 = 9;
    l.Get1DDist(x1, x2);
    EXPECT_DOUBLE_EQ(x1.toD(), 0);
    EXPECT_DOUBLE_EQ(x2.toD(), 0);
    CReal q = 42;
    CVec3D pos(4, 4, 4);
    l.Get0D(q, pos);
    EXPECT_DOUBLE_EQ(q.toD(), 42);
    EXPECT_DOUBLE_EQ(pos.x.toD(), 4);

    l.Set1DTri(100, 200);
    l.Set1DDist(10, 20);
    CReal d, tq;
    l.Get1DTri(d, tq);
    EXPECT_DOUBLE_EQ(d.toD(), 100);
    EXPECT_DOUBLE_EQ(tq.toD(), 200);
    CReal u = -1;
    l.Get1DUniform(u);
    EXPECT_DOUBLE_EQ(u.toD(), -1);

    l.Set2DArbitrary({1, 2});
    std::vector<CReal> vals;
    l.Get2DArbitrary(vals);
    EXPECT_EQ(vals.size(), 2u);
}

TEST(Load, DirectionVectorsAndNames)
{
    struct Row {
        int dir;
        CVec3D vec;
        const char* global;
        const char* local;
    };
    const Row rows[] = {
        {0, CVec3D(1, 0, 0), "X轴", "1轴"},   {1, CVec3D(0, 1, 0), "Y轴", "2轴"},
        {2, CVec3D(0, 0, 1), "Z轴", "3轴"},   {3, CVec3D(1, 0, 0), "XX轴", "11轴"},
        {4, CVec3D(0, 1, 0), "YY轴", "22轴"}, {5, CVec3D(0, 0, 1), "ZZ轴", "33轴"},
        {9, CVec3D(0, 0, 0), "", ""},
    };
    for (const Row& r : rows) {
        CLoad l;
        l.Set(r.dir, 0);
        EXPECT_TRUE(l.GetDirVec() == r.vec) << r.dir;
        EXPECT_EQ(l.GetDirName(), r.global);
        l.SetCoordinate(1);
        EXPECT_EQ(l.GetDirName(), r.local);
    }
}

TEST(Load, EqualityWithAndWithoutCase)
{
    CPtr<CBLC> live(new CBLCLive), live2(new CBLCLive), dead(new CBLCDead);
    CLoad a = PointLoad(100, 2), b = PointLoad(100, 2);
    EXPECT_TRUE(a == b); // neither has a case
    b.SetBLCPtr(live);
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(b == a);
    a.SetBLCPtr(live2);
    EXPECT_TRUE(a == b); // cases of one kind compare equal
    a.SetBLCPtr(dead);
    EXPECT_FALSE(a == b);
    a.SetBLCPtr(live);
    a.SetIsSelected(true);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Comp(b));
    b.SetDir(1);
    EXPECT_FALSE(a == b);
    b.SetDir(2);
    b.Set0D(100.0005, CVec3D(0, 0, 0));
    EXPECT_TRUE(a == b);
    b.Set0D(100.01, CVec3D(0, 0, 0));
    EXPECT_TRUE(a != b);
}

TEST(Load, OrderByDistributionKey)
{
    CLoad p, quad, t1, t2;
    quad.Set1DQuad(1, 1, 1, 1);
    t1.SetT();
    t2.SetT();
    EXPECT_TRUE(p < quad);
    EXPECT_FALSE(quad < p);
    EXPECT_FALSE(t1 < t2);
    EXPECT_FALSE(t2 < t1);
    EXPECT_TRUE(quad < t1);
}

TEST(Load, CopyClonesTheDistributionAndSharesTheCase)
{
    CPtr<CBLC> live(new CBLCLive);
    CLoad a;
    a.SetID(3);
    a.Set1DUniform(10);
    a.SetBLCPtr(live);
    CLoad b(a);
    EXPECT_EQ(b.GetID(), 3);
    EXPECT_EQ(b.GetBLCPtr().get(), live.get());
    b.Set1DUniform(20);
    CReal q;
    a.Get1DUniform(q);
    EXPECT_DOUBLE_EQ(q.toD(), 10);
    a = a;
    EXPECT_EQ(a.GetBLCPtr().get(), live.get());
    CPtr<CLoad> first, second;
    a.Split(100, first, second);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST(Load, DecomposeLocalLoadGoesWhole)
{
    CLoad l = PointLoad(500, 4, 1);
    CPtr<CLoad> x(new CLoad), y, z(new CLoad);
    CLoad* keepX = x.get();
    l.Decompose(CCoord(), x, y, z);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->GetDir(), 4);
    EXPECT_EQ(y->GetCoordinate(), 1);
    EXPECT_DOUBLE_EQ(Q0D(y), 500);
    EXPECT_EQ(x.get(), keepX);
}

TEST(Load, DecomposeGlobalForceAndMoment)
{
    CLoad f = PointLoad(10000, 2);
    CPtr<CLoad> x, y, z;
    f.Decompose(CCoord(), x, y, z);
    ASSERT_TRUE(x && y && z);
    EXPECT_EQ(x->GetDir(), 0);
    EXPECT_EQ(y->GetDir(), 1);
    EXPECT_EQ(z->GetDir(), 2);
    EXPECT_EQ(z->GetCoordinate(), 1);
    EXPECT_NEAR(Q0D(z), 10000, 1e-9);
    EXPECT_TRUE(x->IsZero());
    EXPECT_TRUE(y->IsZero());

    CCoord turned;
    const double a = kPi / 6;
    turned.SetXY(CVec3D(std::cos(a), std::sin(a), 0), CVec3D(-std::sin(a), std::cos(a), 0));
    CLoad m = PointLoad(2000, 3);
    m.Decompose(turned, x, y, z);
    EXPECT_EQ(x->GetDir(), 3);
    EXPECT_EQ(y->GetDir(), 4);
    EXPECT_EQ(z->GetDir(), 5);
    EXPECT_NEAR(Q0D(x), 2000 * std::cos(a), 1e-9);
    EXPECT_NEAR(Q0D(y), -1000, 1e-9);
    EXPECT_TRUE(z->IsZero());
}

TEST(Load, OutputWritesFourLines)
{
    qdtest::CTempFolder dir;
    const std::string path = dir.File("book.txt");
    CPtr<CBLC> live(new CBLCLive);
    live->SetIndex(2);
    CLoad with = PointLoad(20000, 5, 1);
    with.SetBLCPtr(live);
    CLoad without;
    {
        COutput out;
        ASSERT_TRUE(out.InitDevice(COutput::DEVICE_TXT, CString(path.c_str()), COutput::MODE_CREATE));
        with.Output(out);
        without.Output(out);
        ASSERT_TRUE(out.Close());
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "\t工况L2下荷载:\n\t荷载坐标系:\t局部坐标系\n\t荷载方向:\t33轴\n\t荷载描述:\t集中Q1:20kN\n"
                    "\t该荷载不属于任何工况\n\t荷载坐标系:\t整体坐标系\n\t荷载方向:\tZ轴\n\t荷载描述:\t集中Q1:0kN\n");
}

TEST(Load, RecordWithoutCaseStoresZero)
{
    CLoad l = PointLoad(1, 0);
    l.SetID(0x123456789LL);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(l);
    // id, dir, coord, key "Load.0D" (4 + 7 + 1), Q1 D1 D2 D3, case id.
    ASSERT_EQ(bytes.size(), 8u + 4 + 4 + 12 + 32 + 8);
    for (size_t i = bytes.size() - 8; i < bytes.size(); ++i)
        EXPECT_EQ(bytes[i], 0);
    EXPECT_EQ(bytes[4], 0x01);
}

TEST(Loads, AddRemoveAndShareWithCases)
{
    CLoads loads;
    CLoad proto = PointLoad(5, 2);
    proto.SetID(77);
    CPtr<CLoad> a = loads.AddLoad(proto);
    CPtr<CLoad> b = loads.AddLoad(proto);
    EXPECT_EQ(a->GetID(), 1);
    EXPECT_EQ(b->GetID(), 2);
    EXPECT_EQ(proto.GetID(), 77);
    CBLCLive live;
    live.AddLoad(a);
    live.AddLoad(b);
    CPtr<CLoad> removed = loads.RemoveLoad(1);
    a = CPtr<CLoad>();
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed.GetCount(), 1);
    EXPECT_EQ(loads.GetNum(), 1);
    EXPECT_EQ(live.GetLoadNum(), 1);
    EXPECT_EQ(live.GetLoadBegin()->get(), b.get());
    EXPECT_FALSE(loads.RemoveLoad(1));
    EXPECT_FALSE(loads.GetLoad(99));
}

TEST(Loads, AssignmentClonesCopySharesAndSelfAssignKeeps)
{
    CLoads src;
    src.AddLoad(PointLoad(5, 2));
    src.AddLoad(PointLoad(6, 1));
    CLoads dst;
    CPtr<CLoad> old = dst.AddLoad(PointLoad(1, 1));
    CBLCDead dead;
    dead.AddLoad(old);
    old = CPtr<CLoad>();
    dst = src;
    EXPECT_EQ(dead.GetLoadNum(), 0); // the old load is gone everywhere
    ASSERT_EQ(dst.GetNum(), 2);
    EXPECT_NE(dst.GetLoad(1).get(), src.GetLoad(1).get());
    EXPECT_EQ(dst.GetLoad(2)->GetID(), 2);
    EXPECT_TRUE(dst == src);
    dst.GetLoad(1)->Set0D(99, CVec3D(0, 0, 0));
    EXPECT_DOUBLE_EQ(Q0D(src.GetLoad(1)), 5);
    EXPECT_TRUE(dst != src);

    std::unique_ptr<CLoads> clone(static_cast<CLoads*>(src.Clone()));
    EXPECT_EQ(clone->GetLoad(1).get(), src.GetLoad(1).get());

    CLoad* before = src.GetLoad(2).get();
    src = src;
    EXPECT_EQ(src.GetNum(), 2);
    EXPECT_EQ(src.GetLoad(2).get(), before);
    EXPECT_EQ(src.AddLoad(CLoad())->GetID(), 3);
}

TEST(Loads, TheLastLibraryTakesItsLoadsOutOfEveryHolder)
{
    CPtr<CBLC> live(new CBLCLive);
    auto loads = std::make_unique<CLoads>();
    CLoad l;
    l.SetBLCPtr(live);
    live->AddLoad(loads->AddLoad(l)); // the case and the load hold each other
    auto copy = std::make_unique<CLoads>(*loads);
    loads.reset();
    EXPECT_EQ(live->GetLoadNum(), 1); // the copy still holds it
    copy.reset();
    EXPECT_EQ(live->GetLoadNum(), 0);
    l.SetBLCPtr(CPtr<CBLC>());
    EXPECT_EQ(live.GetCount(), 1);
}

TEST(Loads, RecordRoundTripsThroughACompoundFile)
{
    CLoads loads;
    CLoad l;
    l.Set(4, 1);
    l.Set1DQuad(100, 200, 3000, -4000);
    l.Set1DDist(5, 6);
    loads.AddLoad(l);
    CLoad area;
    area.Set2DArbitrary({1, 2, 3});
    loads.AddLoad(area);
    CLoad t;
    t.SetT();
    loads.AddLoad(t);
    qdtest::CTempFolder dir;
    uint64_t unread = 1;
    std::unique_ptr<CObj> obj = qdtest::ReadBackByKey(loads, &unread, qdtest::ThroughFile(dir.File("loads.qvt")));
    EXPECT_EQ(unread, 0u);
    CLoads* back = dynamic_cast<CLoads*>(obj.get());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(*back == loads);
    EXPECT_EQ(back->GetLoad(1)->GetLoadTypeDesc(), loads.GetLoad(1)->GetLoadTypeDesc());
    EXPECT_EQ(back->GetLoad(3)->GetLoadType(), "Load.T");
    EXPECT_EQ(back->AddLoad(CLoad())->GetID(), 4);
}

} // namespace
