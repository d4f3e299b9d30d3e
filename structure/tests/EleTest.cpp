// Point, line and area elements.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AreaEle.h"
#include "Ele.h"
#include "EndCond.h"
#include "FEData.h"
#include "LineEle.h"
#include "Load.h"
#include "MemKind.h"
#include "SecI.h"
#include "SecRect.h"
#include "SecTaper.h"
#include "StructTestUtil.h"

namespace {

const double kPi = 3.14159265358979323846;

TEST(Ele, NodesCompareByPointEndsMainNodeAndType)
{
    CNode a(CPt3D(1, 2, 3));
    EXPECT_EQ(a.GetNodeType(), 0);
    EXPECT_EQ(a.GetMainNode(), nullptr);
    EXPECT_TRUE(a.GetEnds().empty());
    CNode b(CPt3D(1.0005, 2, 2.9995));
    b.SetID(5);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Comp(b));
    CEnd e;
    a.AddEnd(&e);
    EXPECT_FALSE(a == b);
    b.AddEnd(&e);
    EXPECT_TRUE(a == b);
    CMainNode m;
    b.SetMainNode(&m);
    EXPECT_FALSE(a == b);
    a.SetMainNode(&m);
    a.SetNodeType(1);
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.GetType(), "Ele.0D.Node");
    EXPECT_EQ(a.GetDesc(), "Ele.0D.Node");
}

TEST(Ele, ElementsCompareByTheirLoadObjects)
{
    CPtr<CLoad> load(new CLoad), equal(new CLoad);
    CNode a(CPt3D(0, 0, 0)), b(CPt3D(0, 0, 0));
    a.AddLoad(load);
    b.AddLoad(CPtr<CLoad>(load));
    EXPECT_TRUE(static_cast<const CEle&>(a) == static_cast<const CEle&>(b));
    CNode c(CPt3D(0, 0, 0));
    c.AddLoad(equal);
    EXPECT_FALSE(static_cast<const CEle&>(a) == static_cast<const CEle&>(c));
    // Point elements compare their points only.
    EXPECT_TRUE(static_cast<const CEle0D&>(a) == static_cast<const CEle0D&>(c));
    EXPECT_EQ(a.GetLoadNum(), 1u);
}

TEST(Ele, EndsCompareOffsetsAndSectionHolders)
{
    CNode n;
    CELine l;
    CEnd a(&n, &l), b(&n, &l);
    EXPECT_TRUE(a == b);
    b.SetOffset(COffset(0, 0.002, 0));
    EXPECT_FALSE(a == b);
    b.SetOffset(COffset(0, 0.0005, 0));
    EXPECT_TRUE(a == b);
    CPtr<CSecBase> s1(new CSecI), s2(new CSecI);
    a.SetSec(s1);
    b.SetSec(s2);
    EXPECT_FALSE(a == b);
    b.SetSec(s1);
    EXPECT_TRUE(a == b);
    CEnd copy(a);
    EXPECT_TRUE(copy == a);
    EXPECT_EQ(copy.GetSec().get(), s1.get());
    // The end's offset keeps its identifier when given another.
    COffset id9(1, 2, 3);
    id9.SetID(9);
    a.SetOffset(id9);
    EXPECT_EQ(a.GetOffset().GetID(), 0);
    EXPECT_DOUBLE_EQ(a.GetOffset().GetY().toD(), 2);
}

TEST(Ele, RecordsWithMissingLinksStoreZero)
{
    CNode node;
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(node);
    ASSERT_EQ(bytes.size(), 12u);
    for (uint8_t b : bytes)
        EXPECT_EQ(b, 0);

    CEnd end;
    bytes = qdtest::SaveToBytes(end);
    ASSERT_EQ(bytes.size(), 3u * 8 + 8 + 24);
    for (size_t i = 0; i < 24; ++i)
        EXPECT_EQ(bytes[i], 0);

    CMainNode m;
    m.SetID(0x200000001LL);
    node.SetMainNode(&m);
    node.SetNodeType(3);
    bytes = qdtest::SaveToBytes(node);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[4], 2);
    EXPECT_EQ(bytes[8], 3);
    EXPECT_EQ(qdtest::SaveToBytes(m).size(), 24u);
}

TEST(Ele, LoadingAnEndChangesOnlyItsOffset)
{
    CNode n;
    n.SetID(4);
    CELine l;
    l.SetID(6);
    CEnd src(&n, &l);
    src.SetOffset(COffset(10, 20, 30));
    CStream ar = CStream::FromBytes(qdtest::SaveToBytes(src));
    CNode other;
    CEnd dst(&other, nullptr);
    dst.Load(ar);
    EXPECT_EQ(dst.GetNode(), &other);
    EXPECT_EQ(dst.GetELine(), nullptr);
    EXPECT_DOUBLE_EQ(dst.GetOffset().GetZ().toD(), 30);

    CNode loaded;
    loaded.SetMainNode(nullptr);
    CStream nr = CStream::FromBytes(qdtest::SaveToBytes(n));
    loaded.Load(nr);
    EXPECT_EQ(loaded.GetMainNode(), nullptr);
}

TEST(Ele, RecordsRoundTripThroughACompoundFile)
{
    qdtest::CTempFolder dir;
    CMainNode m;
    m.SetMx(1.5);
    m.SetMz(-2);
    uint64_t unread = 1;
    std::unique_ptr<CObj> obj = qdtest::ReadBackByKey(m, &unread, qdtest::ThroughFile(dir.File("m.qvt")));
    EXPECT_EQ(unread, 0u);
    CMainNode* mb = dynamic_cast<CMainNode*>(obj.get());
    ASSERT_NE(mb, nullptr);
    EXPECT_DOUBLE_EQ(mb->GetMx().toD(), 1.5);
    EXPECT_DOUBLE_EQ(mb->GetMz().toD(), -2);

    CHoleRect r;
    r.m_R1 = 1;
    r.m_R2 = 2;
    r.m_R3 = 3;
    obj = qdtest::ReadBackByKey(r, &unread, qdtest::ThroughFile(dir.File("r.qvt")));
    EXPECT_EQ(unread, 0u);
    CHoleRect* rb = dynamic_cast<CHoleRect*>(obj.get());
    ASSERT_NE(rb, nullptr);
    EXPECT_DOUBLE_EQ(rb->m_R3.toD(), 3);
    EXPECT_EQ(rb->GetHoleType(), 0);

    CEndRls rls(true, false);
    rls.SetID(12);
    obj = qdtest::ReadBackByKey(rls, &unread, qdtest::ThroughFile(dir.File("rls.qvt")));
    EXPECT_EQ(unread, 0u);
    CEndRls* rlsb = dynamic_cast<CEndRls*>(obj.get());
    ASSERT_NE(rlsb, nullptr);
    EXPECT_TRUE(rlsb->GetIsRls2());
    EXPECT_FALSE(rlsb->GetIsRls3());
    EXPECT_EQ(rlsb->GetID(), 12);
}

TEST(Ele, AreaElements)
{
    CHoleRect r;
    CHoleCircle c;
    EXPECT_EQ(r.GetHoleType(), 0);
    EXPECT_EQ(c.GetHoleType(), 1);
    EXPECT_EQ(qdtest::SaveToBytes(r).size(), 24u);
    EXPECT_EQ(qdtest::SaveToBytes(c).size(), 8u);
    CGrid g;
    CZone z;
    EXPECT_EQ(qdtest::SaveToBytes(g).size(), 0u);
    EXPECT_EQ(qdtest::SaveToBytes(z).size(), 0u);
    CStream hs = CStream::CreateMemory();
    c.SaveCommon(hs);
    EXPECT_EQ(hs.GetLength(), 8u + 8 + 4);

    CHoleCircle c2;
    c.m_R = 1.0;
    c2.m_R = 1.0005;
    EXPECT_TRUE(c.Comp(c2));
    c2.SetDeltX(0.002);
    EXPECT_FALSE(c.Comp(c2));
    EXPECT_FALSE(c.Comp(r));

    CNode n1, n2;
    CGrid g1, g2;
    g1.GetNodes().push_back(&n1);
    g2.GetNodes().push_back(&n2);
    EXPECT_FALSE(g1 == g2);
    g2.GetNodes().clear();
    g2.GetNodes().push_back(&n1);
    EXPECT_TRUE(g1 == g2);
    g2.SetT(0.01);
    EXPECT_FALSE(g1 == g2);

    CZone z2(z);
    CELine line;
    z2.GetBoundary().push_back(&line);
    EXPECT_FALSE(z == z2);
    std::unique_ptr<CZone> zc(static_cast<CZone*>(z2.Clone()));
    EXPECT_TRUE(*zc == z2);
    // Area elements have the empty local system.
    EXPECT_TRUE(g.GetCoord().GetVecX() == CVec3D(0, 0, 0));
}

// A line element between two nodes, with its ends.
struct Bar {
    CNode n1, n2;
    CEnd e1, e2;
    CELine line;
    Bar(const CPt3D& a, const CPt3D& b, double beta = 0) : n1(a), n2(b), e1(&n1, &line), e2(&n2, &line)
    {
        line.SetEnd1(&e1);
        line.SetEnd2(&e2);
        line.SetBeta(beta);
    }
};

void ExpectVec(const CVec3D& v, double x, double y, double z)
{
    // The leaning element's axes differ from the vertical ones by 1.7e-7.
    EXPECT_NEAR(v.x.toD(), x, 1e-6);
    EXPECT_NEAR(v.y.toD(), y, 1e-6);
    EXPECT_NEAR(v.z.toD(), z, 1e-6);
}

TEST(LineEle, LocalAxesOfTheWorkedDirections)
{
    struct Row {
        CVec3D v;
        double beta;
        CVec3D x, y, z;
    };
    const Row rows[] = {
        {CVec3D(6000, 0, 0), 0, CVec3D(1, 0, 0), CVec3D(0, 1, 0), CVec3D(0, 0, 1)},
        {CVec3D(-6000, 0, 0), 0, CVec3D(-1, 0, 0), CVec3D(0, -1, 0), CVec3D(0, 0, 1)},
        {CVec3D(0, 6000, 0), 0, CVec3D(0, 1, 0), CVec3D(-1, 0, 0), CVec3D(0, 0, 1)},
        {CVec3D(3000, 0, 4000), 0, CVec3D(0.6, 0, 0.8), CVec3D(0, 1, 0), CVec3D(-0.8, 0, 0.6)},
        {CVec3D(3000, 0, 4000), kPi / 2, CVec3D(0.6, 0, 0.8), CVec3D(-0.8, 0, 0.6), CVec3D(0, -1, 0)},
        {CVec3D(0, 0, 3000), 0, CVec3D(0, 0, 1), CVec3D(0, -1, 0), CVec3D(1, 0, 0)},
        {CVec3D(0, 0, 3000), kPi / 2, CVec3D(0, 0, 1), CVec3D(1, 0, 0), CVec3D(0, 1, 0)},
        {CVec3D(0, 0, -3000), 0, CVec3D(0, 0, -1), CVec3D(0, 1, 0), CVec3D(1, 0, 0)},
        {CVec3D(0.0005, 0, 3000), 0, CVec3D(0, 0, 1), CVec3D(0, -1, 0), CVec3D(1, 0, 0)},
        {CVec3D(6000, 0, 0), kPi, CVec3D(1, 0, 0), CVec3D(0, -1, 0), CVec3D(0, 0, -1)},
    };
    int i = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(i++);
        const CPt3D origin(100, 200, 300);
        Bar bar(origin, CPt3D(origin + CPt3D(r.v)), r.beta);
        const CCoord c = bar.line.GetCoord();
        ExpectVec(c.GetVecX(), r.x.x.toD(), r.x.y.toD(), r.x.z.toD());
        ExpectVec(c.GetVecY(), r.y.x.toD(), r.y.y.toD(), r.y.z.toD());
        ExpectVec(c.GetVecZ(), r.z.x.toD(), r.z.y.toD(), r.z.z.toD());
        EXPECT_TRUE(c.GetOrg() == origin);
    }
}

TEST(LineEle, CopyCompareAndStoredForm)
{
    Bar bar(CPt3D(0, 0, 0), CPt3D(1000, 0, 0), 0.1);
    CELine other(bar.line);
    other.SetBeta(0.1005);
    EXPECT_TRUE(other == bar.line);
    other.SetBeta(0.2);
    EXPECT_FALSE(other == bar.line);
    EXPECT_EQ(other.GetNode1(), &bar.n1);
    EXPECT_DOUBLE_EQ(bar.line.toLine3D().GetLength().toD(), 1000);
    EXPECT_EQ(qdtest::SaveToBytes(bar.line).size(), 0u);
    CEEdge edge;
    EXPECT_EQ(qdtest::SaveToBytes(edge).size(), 0u);
    EXPECT_TRUE(edge.GetCoord().GetVecX() == CVec3D(0, 0, 0));
    bar.e2.SetOffset(COffset(5, 0, 0));
    EXPECT_DOUBLE_EQ(bar.line.GetOffset().second.GetX().toD(), 5);
}

TEST(LineEle, SectionOfTheEnds)
{
    Bar bar(CPt3D(0, 0, 0), CPt3D(1000, 0, 0));
    EXPECT_FALSE(bar.line.GetSec());
    CPtr<CSecBase> i1(new CSecI), rect(new CSecRect);
    CPtr<CSecBase> i2(static_cast<CSecBase*>(i1->Clone()));
    bar.e1.SetSec(i1);
    EXPECT_FALSE(bar.line.GetSec());
    bar.e2.SetSec(i2);
    CSPtr<CSecBase> s = bar.line.GetSec();
    ASSERT_TRUE(s);
    EXPECT_NE(s.get(), i1.get());
    EXPECT_TRUE(s->Comp(*i1));
    bar.e2.SetSec(rect);
    EXPECT_FALSE(bar.line.GetSec());

    // Two I sections of different depth: a tapered section between copies.
    CPtr<CSecBase> deep(static_cast<CSecBase*>(i1->Clone()));
    deep->Set(SEC_H, 800.0);
    bar.e2.SetSec(deep);
    s = bar.line.GetSec();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetType(), "Sec.Base.Taper");
    CSecTaper* taper = dynamic_cast<CSecTaper*>(s.get());
    ASSERT_NE(taper, nullptr);
    ASSERT_TRUE(taper->GetSec1() && taper->GetSec2());
    EXPECT_NE(taper->GetSec1().get(), i1.get());
    EXPECT_TRUE(taper->GetSec1()->Comp(*i1));
    EXPECT_TRUE(taper->GetSec2()->Comp(*deep));
    EXPECT_NE(taper->GetSec2().get(), deep.get());
}

TEST(LineEle, EndReleasesWithinTheMember)
{
    const CEndRls rls1(true, false), rls2(false, true);
    CMemLine single;
    single.GetBkPt1()->SetEndRls(rls1);
    single.GetBkPt2()->SetEndRls(rls2);
    CELine* only = *single.GetELineList().begin();
    EXPECT_TRUE(only->GetEndRls(single) == std::make_pair(rls1, rls2));

    CMemLine three;
    three.GetBkPt1()->SetEndRls(rls1);
    three.GetBkPt2()->SetEndRls(rls2);
    CELine* first = *three.GetELineList().begin();
    CELine* middle = three.AddELine(CPt3D(6000, 0, 0), CPt3D(9000, 0, 0));
    CELine* last = three.AddELine(CPt3D(9000, 0, 0), CPt3D(12000, 0, 0));
    EXPECT_TRUE(middle->GetEndRls(three) == std::make_pair(CEndRls(), CEndRls()));
    EXPECT_TRUE(first->GetEndRls(three).first == rls1);
    EXPECT_TRUE(last->GetEndRls(three).second == rls2);
    EXPECT_TRUE(last->GetEndRls(three).first == CEndRls());
}

// Records the guidance calls.
std::vector<double> g_guided;
void RecordGuide(CFEData& data, const CELine& line, const CLoad& load, const CEndRls&, const CEndRls&,
                 const CCoord& coord)
{
    CReal q = -1;
    CVec3D pos;
    load.Get0D(q, pos);
    g_guided.push_back(q.toD());
    data.GetEqEndF(line.GetEnd1()->GetID(), 1)[2] += q;
    EXPECT_TRUE(coord == line.GetCoord());
}

TEST(LineEle, GuidanceVisitsEveryLoadInOrder)
{
    Bar bar(CPt3D(0, 0, 0), CPt3D(1000, 0, 0));
    bar.e1.SetID(8);
    CLoad l;
    l.Set0D(5, CVec3D(0, 0, 0));
    bar.line.AddLoad(CPtr<CLoad>(new CLoad(l)));
    bar.line.AddLoad(CPtr<CLoad>());
    l.Set0D(7, CVec3D(0, 0, 0));
    bar.line.AddLoad(CPtr<CLoad>(new CLoad(l)));
    CFEData data;
    CELine::GuideFunc old = CELine::GetGuideFunc();
    CELine::SetGuideFunc(&RecordGuide);
    g_guided.clear();
    bar.line.GuideToLocal(data, CEndRls(), CEndRls());
    CELine::SetGuideFunc(old);
    EXPECT_EQ(g_guided, (std::vector<double>{5, 0, 7}));
    EXPECT_DOUBLE_EQ(data.GetEqEndF(8, 1)[2].toD(), 12);
}

TEST(FEData, EntriesAreMadeOnFirstAccessAndCopiedDeep)
{
    CFEData data;
    CD6& a = data.GetEqEndF(3, 7);
    EXPECT_DOUBLE_EQ(a[4].toD(), 0);
    EXPECT_EQ(data.GetEqEndFTable().size(), 1u);
    a += CD6(1, 2, 3, 4, 5, 6);
    data.GetEqEndF(3, 7) += CD6(1, 1, 1, 1, 1, 1);
    EXPECT_DOUBLE_EQ(data.GetEqEndF(3, 7)[5].toD(), 7);
    EXPECT_EQ(&data.GetEqEndF(3, 7), &a);

    // Identifiers keep their sign and their 64 bits.
    const int negative = -5;
    data.GetNodeDisp(negative, 1)[0] = 1;
    EXPECT_EQ(data.GetNodeDispTable().begin()->first, -5);
    data.GetEndIF(0x300000001LL, 0x100000000LL)[1] = 2;
    EXPECT_EQ(data.GetEndIFTable().count(0x300000001LL), 1u);
    EXPECT_EQ(data.GetEndIFTable().count(1), 0u);

    data.SetPath("/tmp/x/");
    CFEData copy(data);
    copy.GetEqEndF(3, 7)[0] = 100;
    EXPECT_DOUBLE_EQ(data.GetEqEndF(3, 7)[0].toD(), 2);
    CFEData assigned;
    assigned = data;
    EXPECT_EQ(assigned.GetPath(), "/tmp/x/");
    EXPECT_DOUBLE_EQ(assigned.GetEndIF(0x300000001LL, 0x100000000LL)[1].toD(), 2);
    CFEData& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned.GetEqEndFTable().size(), 1u);
    assigned.ClearData();
    EXPECT_TRUE(assigned.GetEqEndFTable().empty());
    EXPECT_EQ(assigned.GetNodeDispTable().size(), 1u);
}

} // namespace
