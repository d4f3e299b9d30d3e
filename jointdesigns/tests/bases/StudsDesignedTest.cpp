// The studs of the concrete bases: a new base's studs are laid out for its
// column even where its stirrups cannot carry the shear; they take the
// moment at the top of the encasement whichever way the shear turns, and
// hold the column down under tension. The embedded column bears beside it
// under a moment without shear; the bars take the moment at the stirrups
// whichever way the shear turns. Studs M19 in C20: Nv = 0.43 × 283.53 ×
// √(25 500 × 9.6) = 60.321 kN (GB 50017-2003 11.3.1).
#include <cmath>
#include <memory>

#include "BaseJointTestSupport.h"
#include "LinkBaseRE.h"
#include "LinkBaseRP.h"
#include "LinkFamilyTestSupport.h"
#include "PinNail.h"

namespace {

const double kNv19 = 0.43 * 283.529 * std::sqrt(25500.0 * 9.6);

template <class T>
std::unique_ptr<T> Make(const char* key)
{
    return std::unique_ptr<T>(dynamic_cast<T*>(CObjCreator::Inst().Create(CString(key))));
}

} // namespace

using StudsDesignedTest = LinkTest;

// The encased H base at its default forces: the stirrups cannot carry the
// shear, yet the studs are sized. 1.5 m encasement over the 20 plate, 100
// clear at the top: ⌊(1380 − 100)/120⌋ + 1 = 11 rows of M19 at 120; the
// flange 198 wide, 60 for the edges, holds two columns 4d = 76 apart.
TEST_F(StudsDesignedTest, FailedShearStillSizesTheStuds)
{
    auto j = Make<CLinkBaseRP>("Link.Base.H.RP");
    ASSERT_TRUE(j);
    EXPECT_FALSE(j->AutoDesign());
    EXPECT_EQ(j->GetMessage().str().rfind(CLinkBaseRP::kShearFailure, 0), 0u) << j->GetMessage().str();
    const CPinnailGroup& studs = j->Studs();
    ASSERT_TRUE(studs.GetPinNail(0));
    EXPECT_EQ(studs.GetPinNail(0)->GetD(), 19);
    EXPECT_EQ(studs.GetRowNum(0), 11);
    EXPECT_EQ(studs.GetColNum(0), 2);
    EXPECT_GE(studs.GetColDist(0).toD(), 76.0);
    j->Generate();
    j->Check();
    // Nothing of the layout is refused: it fits its column.
    EXPECT_EQ(RowUnder(*j, "栓钉群验算", "X向栓钉行数"), nullptr);
    EXPECT_EQ(RowUnder(*j, "栓钉群验算", "X向栓钉列数"), nullptr);
    for (const CResultInfo& r : j->Results()) {
        if (r.m_strItem.Find("间距") >= 0 || r.m_strItem.Find("边距") >= 0) {
            EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str() << " " << r.m_strValue.str();
        }
    }
}

// The encased H base, 11 × 2 M19 on each flange, lever 390 − 8 = 382: the
// moment at 1.5 − 0.15 = 1.35 m up is |My| + |Vx| × 1.35 = 300 + 100 ×
// 1.35 = 435 kN·m whatever the signs: 435e6/382 = 1 138.7 kN on 22
// studs, 0.85809. Under N −1000 kN alone the two flanges' studs hold the
// column down: 500 kN on 22 studs, 0.37677.
TEST_F(StudsDesignedTest, EncasedStudsTakeTheShearsMomentWhicheverWayItTurns)
{
    auto j = Make<CLinkBaseRP>("Link.Base.H.RP");
    ASSERT_TRUE(j);
    j->Studs().Set(11, 2, 76.0, 0);
    ASSERT_EQ(j->Studs().GetPinNail(0)->GetD(), 19);
    j->Generate();
    for (double sv : {1.0, -1.0})
        for (double sm : {1.0, -1.0}) {
            LoadBase(*j, 1000e3, sv * 100e3, 0.0, 0.0, sm * 300e6);
            j->Check();
            const CResultInfo* row = RowUnder(*j, "栓钉群验算", "X向抗剪应力比");
            ASSERT_NE(row, nullptr);
            EXPECT_NEAR(row->m_dValue, 435e6 / 382.0 / 22.0 / kNv19, 1e-3) << sv << " " << sm;
        }
    for (double sn : {1.0, -1.0}) {
        LoadBase(*j, sn * 1000e3, 0.0, 0.0, 0.0, 0.0);
        j->Check();
        const CResultInfo* row = RowUnder(*j, "栓钉群验算", "X向抗剪应力比");
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->m_dValue, sn < 0.0 ? 500e3 / 22.0 / kNv19 : 0.0, 1e-3) << sn;
    }
}

// The embedded H base (d 1 800, bf 198, C30 fc 14.3) under My 200 kN·m
// without shear: the bearing beside the column is the limit of a shear far
// up, σ = 4M/(bf d²) = 4 × 200e6/(198 × 1 800²) = 1.2471, 0.087208; the
// foundation beam's shear is the limit too, not nothing.
TEST_F(StudsDesignedTest, EmbeddedColumnBearsUnderAMomentWithoutShear)
{
    auto j = Make<CLinkBaseRE>("Link.Base.H.RE");
    ASSERT_TRUE(j);
    j->Generate();
    ASSERT_EQ(j->GetEmbedDepth().toD(), 1800.0);
    for (double sm : {1.0, -1.0}) {
        LoadBase(*j, 1000e3, 0.0, 0.0, 0.0, sm * 200e6);
        j->Check();
        const CResultInfo* bearing = RowOf(*j, "X向承压应力比");
        ASSERT_NE(bearing, nullptr);
        EXPECT_NEAR(bearing->m_dValue, 4.0 * 200e6 / (198.0 * 1800.0 * 1800.0) / 14.3, 1e-5);
        const CResultInfo* shear = RowOf(*j, "X向抗剪应力比");
        ASSERT_NE(shear, nullptr);
        const double atZero = shear->m_dValue;
        EXPECT_GT(atZero, 0.0);
        // A shear of a newton gives the same figures.
        j->Force(LB_VX) = 1.0;
        j->Check();
        EXPECT_NEAR(RowOf(*j, "X向抗剪应力比")->m_dValue, atZero, 1e-5);
        EXPECT_NEAR(RowOf(*j, "X向承压应力比")->m_dValue, bearing->m_dValue, 1e-5);
    }
    // The book's lines of that case re-compute.
    LoadBase(*j, 1000e3, 0.0, 0.0, 0.0, 200e6);
    const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
    EXPECT_NE(book.find("=4×200/198/1800/1800×10^6"), std::string::npos) << book;
}

// The embedded H base's bars take the moment 100 mm below the top of the
// 1.8 m embedment, a = 1 700: |My| + |Vx| × 1.7 = 189.178 + 211.984 × 1.7
// = 549.551 kN·m, whichever way the shear turns.
TEST_F(StudsDesignedTest, EmbeddedBarsTakeTheShearsMomentWhicheverWayItTurns)
{
    auto j = Make<CLinkBaseRE>("Link.Base.H.RE");
    ASSERT_TRUE(j);
    j->Generate();
    for (double sv : {1.0, -1.0}) {
        LoadBase(*j, 1000e3, sv * 211.984e3, 0.0, 0.0, -189.178e6);
        const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
        EXPECT_NE(book.find("Y向弯矩：My=|My|+|Vx|×a=189.178+211.984×1700×10^-3=549.551kN·m"), std::string::npos)
            << book;
    }
}
