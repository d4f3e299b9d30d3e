// The element base, the element list, the joint force and the shared check
// rules.
#include <cmath>
#include <limits>

#include "Bolt.h"
#include "BoltGroup.h"
#include "JointTestSupport.h"
#include "LEle.h"
#include "LinkBan.h"
#include "LinkBanRing.h"
#include "LinkForce.h"

namespace {

// An element of any key, as the joints' other kinds (bracket handles) are.
class CKeyed : public CLEle {
public:
    explicit CKeyed(const char* key = "LEle.Test") : m_Key(key) {}
    CObj* Clone() const override { return new CKeyed(*this); }
    void CopyFrom(const CObj& o) override { *this = dynamic_cast<const CKeyed&>(o); }
    CString GetType() const override { return m_Key; }
    CString GetDesc() const override { return m_Key; }
    void Save(CStream& ar) override { SaveCommon(ar); }
    void Load(CStream& ar) override { LoadCommon(ar); }
    bool CompSameType(const CObj& o) const override { return CLEle::operator==(dynamic_cast<const CKeyed&>(o)); }
    using CLEle::AddHeadRow;
    using CLEle::AddRatioRow;

private:
    CString m_Key;
};

} // namespace

using LEleTest = JointTest;

TEST_F(LEleTest, NewElementStandsAtTheOriginAndResizes)
{
    CKeyed e;
    ASSERT_EQ(e.GetInsPtNum(), 1);
    EXPECT_EQ(e.GetInsPt(0), CPt3D(0, 0, 0));
    e.GetInsPt(0) = CPt3D(5, 6, 7);
    e.ResizeInsPt(3);
    ASSERT_EQ(e.GetInsPtNum(), 3);
    EXPECT_EQ(e.GetInsPt(0), CPt3D(5, 6, 7));
    EXPECT_EQ(e.GetInsPt(2), CPt3D(0, 0, 0));
    e.ResizeInsPt(0);
    EXPECT_EQ(e.GetInsPtNum(), 0);
    // A copy has exactly the other's points.
    CKeyed c(e);
    EXPECT_EQ(c.GetInsPtNum(), 0);
}

TEST_F(LEleTest, PointsArePlacedInTheirPlaneAndProjected)
{
    struct Case {
        int plane, view;
        double x, y;
    };
    // (10, 20) at (1, 2, 3).
    const Case cases[] = {
        {0, 0, 11, 22}, {0, 1, 11, 3}, {0, 2, 22, 3}, {1, 0, 11, 2},  {1, 1, 11, 23},
        {1, 2, 2, 23},  {2, 0, 1, 12}, {2, 1, 1, 23}, {2, 2, 12, 23}, {1, 3, 0, 0},
    };
    CKeyed e;
    e.GetInsPt(0) = CPt3D(1, 2, 3);
    for (const Case& c : cases) {
        e.SetPlane(c.plane);
        EXPECT_EQ(e.GetPt(CPt2D(10, 20), c.view, 0), CPt2D(c.x, c.y)) << c.plane << " " << c.view;
    }
    e.SetPlane(7);
    EXPECT_EQ(e.GetPt(CPt2D(10, 20), 0, 0), CPt2D(0, 0));
    CKeyed other;
    other.GetInsPt(0) = CPt3D(1, 1, 1);
    EXPECT_EQ(e.GetRelativePt(other, 0, 2), CPt2D(1, 2));
    EXPECT_EQ(e.GetPt2D(0, 1), CPt2D(1, 3));
}

TEST_F(LEleTest, ProjectTypeSaysWhichAxisStaysVisible)
{
    const int expected[3][4] = {{0, 1, 2, -1}, {1, 0, 2, -1}, {1, 2, 0, -1}};
    CKeyed e;
    for (int plane = 0; plane < 3; ++plane) {
        e.SetPlane(plane);
        for (int view = 0; view < 4; ++view)
            EXPECT_EQ(e.GetProjectType(view), expected[plane][view]) << plane << " " << view;
    }
}

TEST_F(LEleTest, CommonRecordIsByteExactAndRoundTrips)
{
    CLinkForce f;
    f.SetID(0x0102030405LL);
    f.GetInsPt(1) = CPt3D(1.5, -2, 3);
    f.SetPlane(2);
    f.SetBeamId(7);
    f.SetExist(0);
    f.CLEle::SetAngle(0.25);
    f.SetLinkForce(10, 20, 30);
    f.SetAngle(0.5);
    f.SetLen(1200);
    f.SetDraw(1);
    CRecordBytes expected;
    expected.Common(0x0102030405LL, {CPt3D(), CPt3D(1.5, -2, 3)}, 2, 7, 0, 0.25)
        .F64(30)
        .F64(10)
        .F64(20)
        .F64(0.5)
        .F64(1200)
        .I32(1);
    EXPECT_EQ(qdtest::SaveToBytes(f), expected.Get());

    CLinkForce g;
    qdtest::ReadBack(f, g);
    EXPECT_TRUE(g == f);
    EXPECT_EQ(g.GetID(), f.GetID());
    EXPECT_EQ(g.GetInsPtNum(), 2);

    // Without points: n = 0 and no point.
    CKeyed bare;
    bare.ClearInsPt();
    EXPECT_EQ(qdtest::SaveToBytes(bare), CRecordBytes().Common(0, {}).Get());
}

TEST_F(LEleTest, ShortRecordThrowsTheReadError)
{
    CLinkForce f;
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(f);
    bytes.pop_back();
    CStream in = CStream::FromBytes(bytes);
    CLinkForce g;
    try {
        g.Load(in);
        FAIL() << "no error";
    } catch (const char* text) {
        EXPECT_STREQ(text, "文件读取有误，无法完成操作！");
    }
}

TEST_F(LEleTest, JointForceKeepsItsOwnAngleAndComparesTheDrawFlag)
{
    CLinkForce f;
    EXPECT_EQ(f.GetInsPtNum(), 2);
    f.SetLinkForce(10, 20, 30);
    EXPECT_EQ(f.GetMMag().toD(), 10);
    EXPECT_EQ(f.GetNMag().toD(), 20);
    EXPECT_EQ(f.GetVMag().toD(), 30);
    f.SetAngle(1.0);
    EXPECT_EQ(f.CLEle::GetAngle().toD(), 0.0);
    CLinkForce g(f);
    EXPECT_TRUE(g == f);
    g.SetDraw(1);
    EXPECT_FALSE(g == f);
}

TEST_F(LEleTest, FilterKeepsExistingPlatesAndBracketHandles)
{
    CLinkBanRing ring1, ring2;
    CBoltGroup group;
    CLinkBanRect rect;
    CKeyed handle("LEle.BracketHandle");
    // A list is never copied: a copy starts empty.
    auto fill = [&](CLEles& l) {
        for (CLEle* e : std::initializer_list<CLEle*>{&ring1, &ring2, &group, &rect, &handle})
            l.AddEle(e);
    };
    CLEles all;
    fill(all);
    all.Filter(0);
    EXPECT_EQ(all.GetSize(), 5);
    for (int kind : {1, 2}) {
        CLEles l;
        fill(l);
        l.Filter(kind);
        ASSERT_EQ(l.GetSize(), 2) << kind;
        EXPECT_EQ(l[0], &rect);
        EXPECT_EQ(l[1], &handle);
    }
    // Any other kind keeps every existing element but the ring.
    CLEles l3;
    l3.AddEle(&ring1);
    l3.AddEle(&group);
    l3.AddEle(&rect);
    rect.SetExist(0);
    l3.Filter(3);
    ASSERT_EQ(l3.GetSize(), 1);
    EXPECT_EQ(l3[0], &group);
}

TEST_F(LEleTest, ListNumbersComparesAndCopiesItsElements)
{
    CKeyed a, b, c;
    CLEles list;
    EXPECT_FALSE(list.IsAlreadyExist(&a));
    list.AddEle(&a);
    list.AddEle(&b);
    list.AddEle(&c);
    list.Reset();
    EXPECT_EQ(a.GetID(), 1);
    EXPECT_EQ(b.GetID(), 2);
    EXPECT_EQ(c.GetID(), 3);
    CLEles copy(list);
    EXPECT_EQ(copy.GetSize(), 0);
    EXPECT_FALSE(copy == list);

    // Element i copies element i; the pointers stay.
    CKeyed x, y, z;
    x.SetBeamId(5);
    CLEles other;
    other.AddEle(&x);
    other.AddEle(&y);
    other.AddEle(&z);
    EXPECT_FALSE(other == list);
    list = other;
    EXPECT_EQ(list[0], &a);
    EXPECT_EQ(a.GetBeamId(), 5);
    EXPECT_TRUE(other == list);
    EXPECT_TRUE(list.IsAlreadyExist(&x));

    // Removing never destroys.
    list.RemoveEle(0);
    EXPECT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[0], &b);
    list.RemoveAll();
    EXPECT_EQ(a.GetBeamId(), 5);

    // The list's record is the elements' records back to back.
    CLEles save, load;
    CKeyed s1, s2, l1, l2;
    s1.SetPlane(1);
    s2.SetBeamId(9);
    save.AddEle(&s1);
    save.AddEle(&s2);
    load.AddEle(&l1);
    load.AddEle(&l2);
    CStream out = CStream::CreateMemory();
    save.Save(out);
    EXPECT_EQ(out.GetBytes().size(), 2 * (32 + 24u));
    CStream in = CStream::FromBytes(out.GetBytes());
    load.Load(in);
    EXPECT_TRUE(load == save);
}

TEST_F(LEleTest, RowsCarryTheKeysAndExportAppends)
{
    CKeyed e;
    e.SetID((int64_t(5) << 32) + 17);
    e.AddHeadRow("标题");
    EXPECT_TRUE(e.AddRatioRow("比", 1.0005, "%.3lf"));
    ASSERT_EQ(e.GetResults().size(), 2u);
    EXPECT_EQ(e.GetResults()[0].m_nKey1, 17);
    EXPECT_EQ(e.GetResults()[0].m_nKey2, 2);
    EXPECT_EQ(e.GetResults()[1].m_nKey2, 0);
    EXPECT_EQ(e.GetResults()[1].m_strResult, "满足");
    EXPECT_EQ(e.GetResults()[1].m_strValue, "1.000");

    CResultInfos list;
    list.Add(CResultInfo());
    e.ExportResult(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].m_strItem, "比");
}

TEST_F(LEleTest, RatioRulesAreTolerantAndNeverPassNaN)
{
    EXPECT_TRUE(LEleRatioPasses(1.0));
    EXPECT_TRUE(LEleRatioPasses(1.0005));
    EXPECT_FALSE(LEleRatioPasses(1.002));
    EXPECT_FALSE(LEleRatioPasses(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(LEleRatioPasses(HUGE_VAL));
    EXPECT_EQ(LEleRatio(10.0, 0.0), kLEleNoRatio);
    EXPECT_EQ(LEleRatio(0.0, 0.0), kLEleNoRatio);
    EXPECT_EQ(LEleRatio(std::nan(""), 5.0), kLEleNoRatio);
    EXPECT_EQ(LEleRatio(10.0, 4.0), 2.5);
    EXPECT_FALSE(LEleBelowMin(99.9995, 100.0));
    EXPECT_TRUE(LEleBelowMin(99.998, 100.0));
    EXPECT_FALSE(LEleAboveMax(200.0005, 200.0));

    // A NaN ratio row fails with the ratio of a check that cannot be made.
    CKeyed e;
    EXPECT_FALSE(e.AddRatioRow("比", std::nan(""), "%.2f"));
    EXPECT_EQ(e.GetResults()[0].m_dValue, kLEleNoRatio);
    EXPECT_EQ(e.GetResults()[0].m_strResult, "不满足");
    EXPECT_FALSE(e.GetResults()[0].m_bPassed);
}

TEST_F(LEleTest, VerdictsAreBlueOrRedInTheBook)
{
    // Written to a rich-text book and read back by unrtf.
    const qdtest::CTempFolder scratch("qd-joint-");
    const std::string dir = scratch.Path();
    const std::string path = dir + "/verdicts.rtf";
    {
        COutput out;
        ASSERT_TRUE(out.InitDevice(COutput::DEVICE_RTF, CString(path.c_str()), 1));
        out << "1.0 <= 1.0";
        LEleWriteVerdict(&out, true);
        out << endl << "1.5 > 1.0";
        LEleWriteVerdict(&out, false);
        out << "余下" << endl;
        ASSERT_TRUE(out.Close());
    }
    const std::string read = qdtest::RunTestScript("verdict_colours.py", path);
    EXPECT_TRUE(sectest::Has(read, "VERDICT #0000ff ，满足！")) << read;
    EXPECT_TRUE(sectest::Has(read, "VERDICT #ff0000 ，不满足！")) << read;
}
