// The joint base: defaults, the stored record, assignment and equality, the
// result queries, the force chapter, the automatic design with rollback, the
// first design's retry and the refusal of inputs the rules break.
#include <cmath>
#include <functional>
#include <memory>

#include "LinkBeamSecI.h"
#include "MJGroup.h"
#include "PinnailGroup.h"
#include "LinkTestSupport.h"
#include "MessageSink.h"
#include "Output.h"

namespace {

// A joint of the tests: a beam joint with one plate of its own, whose
// design can be told to fail, counting what the base calls.
class CTestJoint : public CLinkBeamSecI {
    QD_DECLARE_LINK(CTestJoint)

public:
    CTestJoint()
    {
        Eles().AddEle(&m_Plate);
        Eles().Reset();
    }
    CTestJoint& operator=(const CTestJoint& o)
    {
        CLinkBeamSecI::operator=(o);
        return *this;
    }
    bool operator==(const CTestJoint& o) const { return CLinkBeamSecI::operator==(o); }

    void Generate() override { ++generates; }
    void SetOutput(COutput* out) override { m_pOutput = out; }
    int RunCheck() override
    {
        ++checks;
        const int own = CLinkBeamSecI::RunCheck();
        // Where asked, the long plate a failed design leaves fails a row.
        if (longPlateFails && m_Plate.GetLx() > 900.0) {
            CResultInfo r;
            r.m_strItem = "端板长度(mm)";
            r.m_dValue = m_Plate.GetLx().toD();
            r.m_dLimit = 900.0;
            r.m_bPassed = false;
            AddResult(r);
        }
        return own;
    }
    bool SizeElements() override
    {
        ++designs;
        if (released)
            ++designsReleased;
        if (failures > 0) {
            --failures;
            Force(LF_M) = 1.0;
            m_Plate.SetLx(999.0);
            SetMessage(GetMessage() + "端板设计失败");
            return false;
        }
        m_Plate.SetLx(250.0);
        return true;
    }
    void ReleaseFixed() override { released = true; }
    void RestoreFixed() override { released = false; }

    CLinkBanRect m_Plate{300.0, 200.0};
    int failures = 0;
    int generates = 0, checks = 0, designs = 0, designsReleased = 0;
    bool released = false, longPlateFails = false;
};

QD_IMPLEMENT_LINK_KEY(CTestJoint, "Link.Test", "Link.Test")

// A plate of the tests with rules: its length above 0, its width at most
// its length (a bound that follows another value of the element).
class CRuledPlate : public CLinkBanRect {
public:
    enum EInput : int32_t { IN_LX = 1, IN_LY };
    using CLinkBanRect::CLinkBanRect;
    CRuleTable InputRules() const override
    {
        return CRuleTable({{IN_LX, ERefuse::AtMost, 0.0, "板长必须大于零！"},
                           {IN_LY, ERefuse::Above, GetLx().toD(), "板宽不得大于板长！"}});
    }
    bool InputValue(int32_t field, double& value) const override
    {
        value = field == IN_LX ? GetLx().toD() : GetLy().toD();
        return field == IN_LX || field == IN_LY;
    }
};

// The test joint with rules of its own (a moment that is a number) and two
// ruled plates, the second of which does not exist.
class CRuledJoint : public CTestJoint {
public:
    enum EInput : int32_t { IN_M = 1 };
    using CLinkBase::AddResult;
    CRuledJoint()
    {
        Eles().AddEle(&m_Ruled);
        Eles().AddEle(&m_Absent);
        Eles().Reset();
        m_Absent.SetExist(0);
        m_Absent.SetLx(-1.0);
    }
    CRuleTable InputRules() const override { return CRuleTable({{IN_M, ERefuse::Below, -1e30, "弯矩必须是数值！"}}); }
    bool InputValue(int32_t field, double& value) const override
    {
        value = Force(LF_M).toD();
        return field == IN_M;
    }
    CRuledPlate m_Ruled{300.0, 200.0}, m_Absent{300.0, 200.0};
};

// Registers the test joint for one test.
class LinkBaseTest : public LinkTest {
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        CObjCreator::Inst().Add("Link.Test", &CTestJoint::CTestJointCreate);
    }
    void TearDown() override
    {
        CObjCreator::Inst().Remove("Link.Test", &CTestJoint::CTestJointCreate);
        LinkTest::TearDown();
    }
};

std::vector<uint8_t> StringBytes(const CString& s)
{
    CStream st = CStream::CreateMemory();
    st << s;
    return st.GetBytes();
}

CResultInfo Row(int key1, int key2, bool passed)
{
    CResultInfo r;
    r.m_nKey1 = key1;
    r.m_nKey2 = key2;
    r.m_bPassed = passed;
    return r;
}

} // namespace

TEST_F(LinkBaseTest, NewJointDefaults)
{
    CLinkBeamSecI j;
    EXPECT_TRUE(j.IsUserForce());
    EXPECT_FALSE(j.IsAutoSearchForce());
    EXPECT_FALSE(j.IsSeismic());
    EXPECT_FALSE(j.GetSpareFlag());
    EXPECT_EQ(j.GetDesignMethod(), 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(j.Force(i).toD(), 0.0);
    EXPECT_TRUE(j.ForceSets().empty());
    EXPECT_TRUE(j.GetMessage().IsEmpty());
    EXPECT_TRUE(j.Results().empty());
    // The beam member alone, on its axis of 6000 mm.
    ASSERT_EQ(j.Eles().GetSize(), 1);
    EXPECT_EQ(j.Eles()[0], &j.Beam());
    EXPECT_EQ(j.Beam().Line().GetStPt(), CPt2D(0.0, 0.0));
    EXPECT_EQ(j.Beam().Line().GetEdPt(), CPt2D(6000.0, 0.0));
    EXPECT_EQ(j.Beam().GetTaperType(), 1);
    EXPECT_EQ(j.GetColumnFlag(), 0);
    EXPECT_EQ(j.GetBoltDist().toD(), 80.0);
    EXPECT_EQ(j.GetColumn(), nullptr);
    EXPECT_EQ(j.GetType(), CString("Link.BeamSecI"));
    EXPECT_EQ(j.GetDesc(), CString("Link.BeamSecI"));
}

TEST_F(LinkBaseTest, RecordLayoutAndRoundTrip)
{
    CTestJoint j;
    j.SetID(77);
    j.SetUserForce(false);
    j.SetAutoSearchForce(true);
    j.SetSeismic(true);
    j.SetDesignMethod(2);
    j.SetSpareFlag(true);
    j.SetMessage("设计失败");
    j.Force(LF_N) = 1.5;
    j.Force(LF_M) = 2.5e8;
    j.ForceSets()[9] = CLinkForces{1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
    j.ForceSets()[-3] = CLinkForces{7.0, 0.0, 0.0, 0.0, 0.0, 8.0};
    j.SetColumnName("柱");
    j.SetColumnFlag(1);
    j.SetBoltDist(95.0);

    CRecordBytes expected;
    expected.I64(77).I32(0).I32(1).I32(1).I32(2).I32(1);
    std::vector<uint8_t> bytes = expected.Get();
    auto append = [&](const std::vector<uint8_t>& b) { bytes.insert(bytes.end(), b.begin(), b.end()); };
    append(StringBytes("设计失败"));
    append(qdtest::SaveToBytes(j.Beam()));
    append(qdtest::SaveToBytes(j.m_Plate));
    CRecordBytes tail;
    tail.F64(1.5).F64(0).F64(0).F64(0).F64(0).F64(2.5e8).I32(2);
    // Force sets in ascending key order.
    tail.I64(-3).F64(7).F64(0).F64(0).F64(0).F64(0).F64(8);
    tail.I64(9).F64(1).F64(2).F64(3).F64(4).F64(5).F64(6);
    append(tail.Get());
    append(StringBytes("柱"));
    append(CRecordBytes().I32(1).F64(95.0).Get());
    EXPECT_EQ(qdtest::SaveToBytes(j), bytes);

    CTestJoint back;
    qdtest::ReadBack(j, back);
    EXPECT_EQ(back.GetID(), 77);
    EXPECT_FALSE(back.IsUserForce());
    EXPECT_TRUE(back.IsAutoSearchForce());
    EXPECT_TRUE(back.IsSeismic());
    EXPECT_TRUE(back.GetSpareFlag());
    EXPECT_EQ(back.GetDesignMethod(), 2);
    EXPECT_EQ(back.GetMessage(), CString("设计失败"));
    EXPECT_EQ(back.GetColumnName(), CString("柱"));
    EXPECT_EQ(back.GetColumnFlag(), 1);
    EXPECT_EQ(back.GetBoltDist().toD(), 95.0);
    EXPECT_TRUE(back.Comp(j));
}

TEST_F(LinkBaseTest, AssignmentCopiesEveryCommonFieldAndEqualityWeighsTheUserForceFlag)
{
    CTestJoint a, b;
    a.SetUserForce(false);
    a.SetMessage("a");
    a.SetSeismic(true);
    a.Force(LF_V) = 5.0;
    a.ForceSets()[1] = CLinkForces{};
    a.m_Plate.SetLx(123.0);
    b.SetMessage("b");
    b = a;
    // A copy equals its source: the user-force flag decides which forces
    // the joint is checked under, and the message goes with it.
    EXPECT_FALSE(b.IsUserForce());
    EXPECT_EQ(b.GetMessage(), CString("a"));
    EXPECT_TRUE(b.IsSeismic());
    EXPECT_EQ(b.Force(LF_V).toD(), 5.0);
    EXPECT_EQ(b.m_Plate.GetLx().toD(), 123.0);
    EXPECT_TRUE(b.Comp(a));
    std::unique_ptr<CObj> clone(a.Clone());
    EXPECT_FALSE(static_cast<CTestJoint&>(*clone).IsUserForce());
    EXPECT_EQ(static_cast<CTestJoint&>(*clone).GetMessage(), CString("a"));
    b.SetUserForce(true);
    EXPECT_FALSE(b.Comp(a));
    b.SetUserForce(false);

    // Message and results take no part.
    b.SetMessage("c");
    b.Check();
    EXPECT_TRUE(b.Comp(a));
    // A force within the tolerance is equal, beyond it not.
    b.Force(LF_V) = 5.0004;
    EXPECT_TRUE(b.Comp(a));
    b.Force(LF_V) = 5.01;
    EXPECT_FALSE(b.Comp(a));

    // A joint of another type is neither copied nor equal, and nothing throws.
    CLinkBeamSecI other;
    other.SetSeismic(false);
    b.CopyFrom(other);
    EXPECT_TRUE(b.IsSeismic());
    EXPECT_FALSE(b.Comp(other));
}

// Stored inputs that only a hand-kept comparison would see: a changed one
// must make the object unequal (the save question rests on it), and a copy
// or a reloaded record must carry it.
TEST_F(LinkBaseTest, EveryStoredInputTakesPartInTheComparison)
{
    struct Case {
        const char* name;
        std::function<CObj*()> make;
        std::function<void(CObj&)> change;
    };
    const Case cases[] = {
        {"anchorage length of the anchor bars", [] { return new CMJGroup; },
         [](CObj& o) { static_cast<CMJGroup&>(o).SetLength(400.0); }},
        {"Y layout of the studs", [] { return new CPinnailGroup; },
         [](CObj& o) { static_cast<CPinnailGroup&>(o).Set(3, 4, 150.0, 1); }},
        {"auto-search flag of the joint", [] { return new CLinkBeamSecI; },
         [](CObj& o) { static_cast<CLinkBeamSecI&>(o).SetAutoSearchForce(true); }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CObj> changed(c.make()), plain(c.make());
        c.change(*changed);
        EXPECT_FALSE(changed->Comp(*plain)) << c.name;
        EXPECT_FALSE(plain->Comp(*changed)) << c.name;
        std::unique_ptr<CObj> copy(changed->Clone());
        EXPECT_TRUE(copy->Comp(*changed)) << c.name;
        plain->CopyFrom(*changed);
        EXPECT_TRUE(plain->Comp(*changed)) << c.name;
        std::unique_ptr<CObj> back(c.make());
        qdtest::ReadBack(*changed, *back);
        EXPECT_TRUE(back->Comp(*changed)) << c.name;
    }
}

TEST_F(LinkBaseTest, ResultQueries)
{
    CTestJoint j;
    CResultInfos rows;
    EXPECT_TRUE(j.IsAllPassed());
    j.GetResultsByKey(rows, -1, -1);
    EXPECT_TRUE(rows.empty());

    struct CRows : public CTestJoint {
        void Put(const CResultInfo& r) { AddResult(r); }
    } src;
    src.Put(Row(1, 2, true));
    src.Put(Row(1, 0, true));
    src.Put(Row(2, 0, false));
    src.Put(Row(1, 1, true));
    EXPECT_FALSE(src.IsAllPassed());
    src.GetResultsByKey(rows, -1, -1);
    EXPECT_EQ(rows.size(), 4u);
    src.GetResultsByKey(rows, 1, -1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].m_nKey2, 2);
    EXPECT_EQ(rows[2].m_nKey2, 1);
    src.GetResultsByKey(rows, -1, 0);
    EXPECT_EQ(rows.size(), 2u);
    src.GetResults(rows);
    EXPECT_EQ(rows.size(), 4u);
}

TEST_F(LinkBaseTest, ForceChapter)
{
    struct SCase {
        int method;
        double N, V, M;
        std::vector<const char*> has, hasNot;
    } cases[] = {
        {0, 0, 0, 0, {"节点受力验算", "节点内力"}, {"轴力", "剪力", "弯矩"}},
        {1, 12000, 100000, 1.2e8, {"轴力：N=12 kN", "剪力：V=100 kN", "弯矩：M=120 kN·m"}, {}},
        {0, 0.0004e3, 100000, 0, {"剪力：V=100 kN"}, {"轴力", "弯矩"}},
        {2, 12000, 100000, 1.2e8, {"节点受力验算"}, {"节点内力", "轴力", "剪力"}},
        {7, 12000, 0, 0, {"节点受力验算"}, {"节点内力"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.method);
        CTestJoint j;
        j.SetDesignMethod(c.method);
        j.Force(LF_N) = c.N;
        j.Force(LF_V) = c.V;
        j.Force(LF_M) = c.M;
        const std::string text = Book([&](COutput& out) {
            j.SetOutput(&out);
            j.OutputForce();
            j.SetOutput(nullptr);
        });
        for (const char* s : c.has)
            EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
        for (const char* s : c.hasNot)
            EXPECT_EQ(text.find(s), std::string::npos) << s << "\n" << text;
    }
}

TEST_F(LinkBaseTest, FailedAutoDesignRollsBackAndKeepsTheMessage)
{
    CTestJoint j;
    j.Force(LF_M) = 5.0e7;
    j.SetSeismic(true);
    j.failures = 1;
    EXPECT_FALSE(j.AutoDesignWithBackup());
    EXPECT_EQ(j.Force(LF_M).toD(), 5.0e7);
    EXPECT_EQ(j.m_Plate.GetLx().toD(), 300.0);
    EXPECT_TRUE(j.IsSeismic());
    // The refusal's words name no row: what the design left is checked
    // once for one, and passes every row, so the words stand alone.
    EXPECT_EQ(j.GetMessage(), CString("端板设计失败"));
    EXPECT_EQ(j.checks, 1);

    // A design that succeeds is generated again and checked.
    const int generates = j.generates;
    EXPECT_TRUE(j.AutoDesignWithBackup());
    EXPECT_EQ(j.m_Plate.GetLx().toD(), 250.0);
    EXPECT_EQ(j.generates, generates + 2);
    EXPECT_EQ(j.checks, 2);
}

// A failed design whose restored joint passes every row: the refusal keeps
// the attempt's row and says that the figure is the attempt's.
TEST_F(LinkBaseTest, ARefusalOverARestoredJointThatPassesQuotesTheAttempt)
{
    CTestJoint j;
    j.longPlateFails = true;
    j.failures = 1;
    EXPECT_FALSE(j.AutoDesignWithBackup());
    EXPECT_EQ(j.m_Plate.GetLx().toD(), 300.0);
    EXPECT_TRUE(j.IsAllPassed());
    EXPECT_EQ(j.GetMessage(),
              CString("端板设计失败") + CLinkBase::kAttemptFailingRow + "端板长度(mm)（计算值999，限值900）");

    // Without a backup the joint left is the attempt: its own row.
    j.failures = 1;
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_EQ(j.m_Plate.GetLx().toD(), 999.0);
    EXPECT_FALSE(j.IsAllPassed());
    EXPECT_EQ(j.GetMessage(), CString("端板设计失败") + CLinkBase::kFailingRow + "端板长度(mm)（计算值999，限值900）");
}

TEST_F(LinkBaseTest, FirstDesignRetriesOnceWithTheFixedPartsFree)
{
    CTestJoint j;
    j.failures = 1;
    j.FirstDesign();
    EXPECT_EQ(j.designs, 2);
    EXPECT_EQ(j.designsReleased, 1);
    EXPECT_FALSE(j.released);
    EXPECT_EQ(j.m_Plate.GetLx().toD(), 250.0);
    EXPECT_EQ(j.generates, 2);

    CTestJoint k;
    k.FirstDesign();
    EXPECT_EQ(k.designs, 1);
    EXPECT_EQ(k.designsReleased, 0);
}

TEST_F(LinkBaseTest, CalcBookFrame)
{
    CTestJoint j;
    j.SetDesignMethod(1);
    j.Force(LF_V) = 1.0e5;
    const std::string text = Book([&](COutput& out) { j.WriteCalcBook(out); });
    const size_t title = text.find("“Link.Test”节点计算书");
    const size_t forces = text.find("节点受力验算");
    ASSERT_NE(title, std::string::npos) << text;
    ASSERT_NE(forces, std::string::npos) << text;
    EXPECT_LT(title, forces);
    EXPECT_EQ(j.checks, 1);
    EXPECT_EQ(j.GetOutput(), nullptr);
}

TEST_F(LinkBaseTest, InputRefusalIsTheJointsFirstBrokenRuleThenEachExistingElementsInOrder)
{
    const double nan = std::nan("");
    struct SCase {
        const char* what;
        double m, lx, ly;
        const char* why;
    } cases[] = {
        {"sound", 0.0, 300.0, 200.0, ""},
        {"width equal to the length passes", 0.0, 300.0, 300.0, ""},
        {"no moment", nan, 300.0, 200.0, "弯矩必须是数值！"},
        {"zero length", 0.0, 0.0, 0.0, "板长必须大于零！"},
        {"infinite length", 0.0, INFINITY, 200.0, "板长必须大于零！"},
        {"width beyond the length", 0.0, 300.0, 300.5, "板宽不得大于板长！"},
        {"joint before element", nan, -5.0, 200.0, "弯矩必须是数值！"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CRuledJoint j;
        j.Force(LF_M) = c.m;
        j.m_Ruled.SetLx(c.lx);
        j.m_Ruled.SetLy(c.ly);
        EXPECT_EQ(j.InputRefusal(), CString(c.why));
    }
}

TEST_F(LinkBaseTest, RefusedInputsRunNoCheckNoDesignAndGiveOneFailingRow)
{
    const char* const why = "板宽不得大于板长！";
    auto refused = [&] {
        auto j = std::make_unique<CRuledJoint>();
        j->m_Ruled.SetLy(400.0);
        j->AddResult(Row(1, 0, true));
        return j;
    };
    auto expectOneRow = [&](const CLinkBase& j) {
        ASSERT_EQ(j.Results().size(), 1u);
        const CResultInfo& r = j.Results().front();
        EXPECT_EQ(r.m_strItem, CString("输入数据"));
        EXPECT_EQ(r.m_strValue, CString(why));
        EXPECT_EQ(r.m_strLoadCase, CString(why));
        EXPECT_EQ(r.m_strResult, CString("不满足"));
        EXPECT_FALSE(r.m_bPassed);
        EXPECT_FALSE(j.IsAllPassed());
    };
    {
        // The book: its heading, then the reason, and no chapter or check.
        auto j = refused();
        CMessageCollector sink;
        const int generates = j->generates;
        const std::string text = Book([&](COutput& out) { j->WriteCalcBook(out); });
        EXPECT_NE(text.find("“Link.Test”节点计算书"), std::string::npos) << text;
        EXPECT_NE(text.find(why), std::string::npos) << text;
        EXPECT_EQ(text.find("节点基本资料"), std::string::npos) << text;
        EXPECT_EQ(text.find("节点受力验算"), std::string::npos) << text;
        EXPECT_EQ(j->checks, 0);
        EXPECT_EQ(j->generates, generates);
        EXPECT_EQ(j->GetOutput(), nullptr);
        EXPECT_EQ(sink.Joined(), CString());
        expectOneRow(*j);
    }
    {
        // The automatic design: nothing designed or changed, the reason as
        // the failed design's message for the page to show.
        auto j = refused();
        CMessageCollector sink;
        EXPECT_FALSE(j->AutoDesignWithBackup());
        EXPECT_EQ(j->designs, 0);
        EXPECT_EQ(j->checks, 0);
        EXPECT_EQ(j->m_Ruled.GetLy().toD(), 400.0);
        EXPECT_EQ(j->GetMessage(), CString(why));
        EXPECT_EQ(sink.Joined(), CString());
        expectOneRow(*j);
    }
    {
        // Said when asked.
        auto j = refused();
        CMessageCollector sink;
        EXPECT_TRUE(j->RefuseInput());
        EXPECT_EQ(sink.Joined(), CString(why));
        expectOneRow(*j);
    }
    {
        // A sound joint: nothing touched, nothing said.
        CRuledJoint j;
        j.AddResult(Row(1, 0, true));
        CMessageCollector sink;
        EXPECT_FALSE(j.RefuseInput());
        ASSERT_EQ(j.Results().size(), 1u);
        EXPECT_EQ(j.Results().front().m_nKey1, 1);
        EXPECT_EQ(sink.Joined(), CString());
    }
}
