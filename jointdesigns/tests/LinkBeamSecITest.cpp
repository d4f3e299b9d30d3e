// The I-beam joint base: the section copy into the further members, their
// drawn length and drawing, the bolt-group and lap dimensions, and the
// seismic checks of the beam joints.
#include "BoltGroupRect.h"
#include "Dim.h"
#include "GEnv.h"
#include "Graph.h"
#include "LinkBeamSecI.h"
#include "LinkSecPipe.h"
#include "LinkTestSupport.h"
#include "Output.h"
#include "SecPipe.h"
#include "WeldFillet.h"

namespace {

// A beam-to-column joint of the tests: an I column below and one above.
class CColumnJoint : public CLinkBeamSecI {
public:
    CColumnJoint()
    {
        const CLine down(0.0, 0.0, 0.0, -6000.0), up(0.0, 0.0, 0.0, 6000.0);
        m_Lower.SetLine(&down);
        m_Upper.SetLine(&up);
        m_Lower.SetPlane(1);
        m_Upper.SetPlane(1);
        SetColumn(&m_Lower);
        SetSecond(&m_Upper);
        Eles().AddEle(&m_Lower);
        Eles().AddEle(&m_Upper);
        Eles().Reset();
    }
    void SetOutput(COutput* out) override
    {
        m_pOutput = out;
        Beam().SetOutput(out);
    }
    using CLinkBeamSecI::SetColumn;
    using CLinkBeamSecI::SetSecond;
    CLinkSecI m_Lower, m_Upper;
};

// The oracle beam 400×200×8×13 of Q235.
void OracleBeam(CLinkBeamSecI& j)
{
    j.Beam().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
}

std::vector<const CDim*> Dims(const CGraph& g)
{
    std::vector<const CDim*> dims;
    for (const CGEle* e : g)
        if (const CDim* d = dynamic_cast<const CDim*>(e))
            dims.push_back(d);
    return dims;
}

} // namespace

TEST_F(LinkTest, SectionCopyIntoTheFurtherMembers)
{
    CColumnJoint j;
    j.Beam().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
    j.m_Lower.SetSec(ISection(300, 150, 8, 8, 6), nullptr);
    j.m_Upper.SetSec(ISection(300, 150, 8, 8, 6), nullptr);
    j.Beam().SetPlane(0);
    j.InitEles();
    const int ids[] = {SEC_B1, SEC_B2, SEC_H, SEC_TF1, SEC_TF2, SEC_TW, SEC_CY, SEC_CX};
    const int from[] = {SEC_B1, SEC_B2, SEC_H, SEC_TF1, SEC_TF1, SEC_TW, SEC_CY, SEC_CX};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(j.m_Lower.Get(ids[i]).toD(), j.Beam().Get(from[i]).toD()) << ids[i];
        EXPECT_EQ(j.m_Upper.Get(ids[i]).toD(), j.Beam().Get(from[i]).toD()) << ids[i];
    }
    // The outline follows: the column's faces lie 200 mm either side.
    EXPECT_NEAR(std::fabs(j.m_Lower.Line1().GetStPt().x.toD()), 200.0, 1e-6);
    EXPECT_EQ(j.Beam().GetPlane(), 1);

    // With the flag set the columns keep their own sections.
    CColumnJoint k;
    k.m_Lower.SetSec(ISection(300, 150, 8, 8, 6), nullptr);
    k.SetColumnFlag(1);
    k.Beam().SetPlane(0);
    k.InitEles();
    EXPECT_EQ(k.m_Lower.Get(SEC_H).toD(), 300.0);
    EXPECT_EQ(k.Beam().GetPlane(), 1);
}

TEST_F(LinkTest, SectionCopyIntoAPipeColumn)
{
    CColumnJoint j;
    j.Beam().SetSec(ISection(400, 200, 13, 13, 10), nullptr);
    CLinkSecPipe pipe;
    pipe.SetSec(CPtr<CSecBase>(new CSecPipe), nullptr);
    j.SetColumn(&pipe);
    j.InitEles();
    EXPECT_EQ(pipe.Get(SEC_D).toD(), 400.0);
    EXPECT_EQ(pipe.Get(SEC_T).toD(), 10.0);
    EXPECT_EQ(pipe.Get(SEC_CX).toD(), 200.0);
    EXPECT_EQ(pipe.Get(SEC_CY).toD(), 200.0);
}

TEST_F(LinkTest, DrawnLengthOfTheColumn)
{
    CColumnJoint j;
    OracleBeam(j);
    j.InitEles();
    // A horizontal beam 400 deep: 520 mm each side.
    EXPECT_NEAR(j.GetColumnDrawLength(0).toD(), 520.0, 1e-9);
    EXPECT_NEAR(j.GetColumnDrawLength(1).toD(), 520.0, 1e-9);
    // Sloping down at 0.1 rad: side 0 longer, side 1 shorter by l·|tan α|.
    const double a = -0.1;
    const CLine slope(0.0, 0.0, 6000.0 * std::cos(a), 6000.0 * std::sin(a));
    j.Beam().SetLine(&slope);
    const double x0 = j.Beam().Line().GetStPt().x.toD();
    const double l = std::max(j.Beam().Line1().GetStPt().x.toD() - x0, j.Beam().Line4().GetStPt().x.toD() - x0);
    EXPECT_NEAR(j.GetColumnDrawLength(0).toD(), 520.0 + l * std::tan(0.1), 1e-6);
    EXPECT_NEAR(j.GetColumnDrawLength(1).toD(), std::max(0.0, 520.0 - l * std::tan(0.1)), 1e-6);
    // Without a column member 1.3 beam depths.
    CLinkBeamSecI plain;
    OracleBeam(plain);
    EXPECT_NEAR(plain.GetColumnDrawLength(0).toD(), 520.0, 1e-9);
}

TEST_F(LinkTest, ColumnDrawingOfBothMembers)
{
    auto drawn = [](CColumnJoint& j) {
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 1, false);
        j.DrawColumn(g, 3, 1);
        int n = 0;
        for (const CGEle* e : *g)
            n += dynamic_cast<const CGBlock*>(e) ? 0 : 1;
        return n;
    };
    CColumnJoint both;
    OracleBeam(both);
    both.InitEles();
    CColumnJoint lower;
    OracleBeam(lower);
    lower.InitEles();
    lower.SetSecond(nullptr);
    const int n1 = drawn(lower), n2 = drawn(both);
    EXPECT_GT(n1, 0);
    EXPECT_EQ(n2, 2 * n1);
}

TEST_F(LinkTest, BoltGroupDimensions)
{
    struct SCase {
        int rows;
        size_t chainA;
        const char* pitch;
    } cases[] = {{4, 3, "3×80"}, {2, 3, ""}, {1, 2, nullptr}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.rows);
        CLinkBeamSecI j;
        OracleBeam(j);
        CLinkBanRect plate(200.0, 100.0 + 80.0 * (c.rows - 1));
        CBoltGroupRect bolts;
        bolts.Set(c.rows, 2, 80.0, 100.0);
        bolts.AddLinkBan(&plate);
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 1, false);
        j.DrawBoltGroupDims(g, bolts, plate, 30.0, 40.0, 0.0, 0.0, 0);
        const std::vector<const CDim*> dims = Dims(*g);
        // Chain A, two of chain B, three of chain C (two columns), no gap.
        ASSERT_EQ(dims.size(), c.chainA + 2 + 3);
        for (size_t i = 0; i < c.chainA; ++i)
            EXPECT_NEAR(dims[i]->GetFirstPt().x.toD(), 100.0, 1e-9);
        if (c.pitch) {
            EXPECT_EQ(dims[1]->GetText(), CString(c.pitch));
        }
        EXPECT_EQ(dims[0]->GetTextAdjustPos(), 10);
        EXPECT_EQ(dims[c.chainA - 1]->GetTextAdjustPos(), 8);
        EXPECT_EQ(dims[c.chainA + 2]->GetDimType(), 1);
        EXPECT_EQ(CGEnv::Inst().GetTextAdjustPos(), 14);
        EXPECT_EQ(CGEnv::Inst().GetDimType(), 0);
    }
    // A gap before the plate and the distance to the beam's end.
    CLinkBeamSecI j;
    OracleBeam(j);
    CLinkBanRect plate(200.0, 100.0);
    CBoltGroupRect bolts;
    bolts.Set(1, 1, 80.0, 100.0);
    bolts.AddLinkBan(&plate);
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 1, false);
    j.DrawBoltGroupDims(g, bolts, plate, 30.0, 40.0, 10.0, -15.0, 1);
    EXPECT_EQ(Dims(*g).size(), 2u + 2u + 3u + 1u);
    EXPECT_NEAR(Dims(*g).back()->GetSecondPt().x.toD(), j.Beam().Line1().GetStPt().x.toD() - 10.0, 1e-9);
}

// ---- seismic checks

namespace {

// The bolted variant on the oracle beam with M20 friction bolts of 10.9.
struct SBoltedCase {
    CColumnJoint j;
    CBoltGroupRect web, flange;
    CLinkBanRect p1{300.0, 200.0}, p2{300.0, 80.0};
    SBoltedCase(int flangeRows, int webRows)
    {
        OracleBeam(j);
        j.InitEles();
        j.SetSeismic(true);
        web.Bolt() = BoltOf(4, 20, 5);
        flange.Bolt() = BoltOf(4, 20, 5);
        web.Set(webRows, 1, 70.0, 60.0);
        flange.Set(flangeRows, 2, 70.0, 100.0);
        flange.AddLinkBan(&p1);
    }
    const CResultInfo& Weakening() const { return j.Results().back(); }
};

} // namespace

TEST_F(LinkTest, SeismicHoleWeakening)
{
    ASSERT_EQ(BoltOf(4, 20, 5).Getdo().toD(), 22.0);
    SBoltedCase c(2, 3);
    EXPECT_EQ(c.j.Beam().Get(SEC_A).toD(), 8192.0);
    c.j.CheckSeismicBolt(c.web, c.flange, c.p1, c.p2);
    const CResultInfo& r = c.Weakening();
    // Ab = 4·2·13·22 + 3·8·22 = 2816 mm², 34.38 % > 25 %.
    EXPECT_EQ(r.m_strItem, CString("孔洞削弱率(%)"));
    EXPECT_NEAR(r.m_dValue, 2816.0 / 8192.0 * 100.0, 1e-9);
    EXPECT_EQ(r.m_strValue, CString("34.38%"));
    EXPECT_EQ(r.m_strLimit, CString("最大限值25%"));
    EXPECT_FALSE(r.m_bPassed);
    EXPECT_EQ(r.m_strResult, CString("不满足"));
    EXPECT_EQ(r.m_nKey1, 0);
    EXPECT_EQ(r.m_nKey2, 1);
    // The bolted variant adds no heading row of its own.
    for (const CResultInfo& row : c.j.Results())
        EXPECT_NE(row.m_nKey2, 2);

    // One flange row and two web rows: 1144 + 352 = 1496 mm², 18.26 %.
    SBoltedCase d(1, 2);
    d.j.CheckSeismicBolt(d.web, d.flange, d.p1, d.p2);
    EXPECT_TRUE(d.Weakening().m_bPassed);
    EXPECT_EQ(d.Weakening().m_strResult, CString("满足"));
}

TEST_F(LinkTest, SeismicWeakeningOfExactlyTwentyFivePercentPasses)
{
    // A = 2816 / 0.25 = 11264 mm²: a user-defined area.
    SBoltedCase c(2, 3);
    c.j.Beam().GetSec()->Set(SEC_A, 11264.0);
    c.j.CheckSeismicBolt(c.web, c.flange, c.p1, c.p2);
    EXPECT_NEAR(c.Weakening().m_dValue, 25.0, 1e-9);
    EXPECT_TRUE(c.Weakening().m_bPassed);
}

TEST_F(LinkTest, SeismicChecksOnlyWithTheFlag)
{
    SBoltedCase c(2, 3);
    c.j.SetSeismic(false);
    CWeldFillet weld;
    const std::string text = Book([&](COutput& out) {
        c.j.SetOutput(&out);
        c.j.CheckSeismicBolt(c.web, c.flange, c.p1, c.p2);
        c.j.CheckSeismicWeld(weld);
        c.j.CheckSeismicHybrid(c.web, c.p1);
        c.j.SetOutput(nullptr);
    });
    EXPECT_TRUE(text.empty()) << text;
    EXPECT_TRUE(c.j.Results().empty());
}

TEST_F(LinkTest, SeismicWeldAndHybridStartWithTheirHeadingRow)
{
    SBoltedCase c(2, 3);
    CWeldFillet weld;
    c.j.Beam().InterSecFillet(weld, 1);
    c.j.CheckSeismicWeld(weld);
    ASSERT_GE(c.j.Results().size(), 3u);
    EXPECT_EQ(c.j.Results()[0].m_strItem, CString("节点抗震承载力验算"));
    EXPECT_EQ(c.j.Results()[0].m_nKey2, 2);
    EXPECT_EQ(c.j.Results()[0].m_nKey1, c.j.Beam().GetRowKey());

    SBoltedCase h(2, 3);
    h.web.AddLinkBan(&h.p1);
    h.j.CheckSeismicHybrid(h.web, h.p1);
    ASSERT_GE(h.j.Results().size(), 3u);
    EXPECT_EQ(h.j.Results()[0].m_nKey2, 2);
}

TEST_F(LinkTest, SeismicBookOfTheBoltedVariant)
{
    SBoltedCase c(2, 3);
    const std::string text = Book([&](COutput& out) {
        c.j.SetOutput(&out);
        c.j.CheckSeismicBolt(c.web, c.flange, c.p1, c.p2);
        c.j.SetOutput(nullptr);
    });
    for (const char* s : {"节点抗震验算", "抗弯最大承载力验算", "抗剪最大承载力验算", "螺栓孔对梁截面的削弱率验算",
                          "梁的毛截面面积：A=81.92cm", "/100=28.16cm", "34.375% > 25%，不满足！"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    // V_bp stands on one line, without the beam's derivation.
    const size_t v = text.find("抗剪最大承载力验算");
    const size_t line = text.find('\n', text.find("bp", v));
    EXPECT_NE(text.substr(v, line - v).find("kN"), std::string::npos) << text.substr(v, line - v);
}
