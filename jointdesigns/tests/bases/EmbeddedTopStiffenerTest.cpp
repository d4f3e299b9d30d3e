// The stiffener at an embedded column's top under the concrete's bearing:
// the bearing stress σ = (1 + √2)·V/(bf·d) of a shear without moment acts
// over the stiffener's strip be,s = 2(tf + ts) across the pressed face
// bf; the web strip be,w = 2(tf + r) + tw takes its part straight, the
// stiffener the rest, P = σ·be,s·(bf − be,w), on its section across the
// force (GB 50017-2003 5.1.1), f = 215.
#include <memory>

#include "BaseJointTestSupport.h"
#include "LinkFilletRows.h"
#include "ReadBack.h"
#include "Link_Base_H_RE.h"
#include "Link_Base_X_RE.h"

namespace {

class EmbeddedTopStiffenerTest : public BaseTest {};

// The rows keyed to the plate under the heading given, by item.
const CResultInfo* StiffenerRow(const CLinkBase& j, int key, const char* heading, const char* item)
{
    bool under = false;
    for (const CResultInfo& r : j.Results()) {
        if (r.m_nKey1 != key)
            continue;
        if (r.m_nKey2 == LROW_HEAD)
            under = r.m_strItem == CString(heading);
        if (under && r.m_strItem == CString(item))
            return &r;
    }
    return nullptr;
}

} // namespace

// Vx 100 kN, Vy 50 kN, no moments.
// - H 390 × 198 × 6 × 8, r 13, d 1 800, two 8 mm plates 86 wide and 374
//   long: along x σ = 0.67739, be,s 32, be,w 48, P = 3 251.5 N on 2 × 86 × 8
//   = 1 376 mm², 2.3630, 0.010991; along y (bf 390, tf 6, tw 16) σ =
//   0.17195, be,s 28, be,w 54, P = 1 617.7 N on the pressed side's plate
//   374 × 8 = 2 992 mm², 0.54068, 0.0025148.
// - Box 400 × 200, walls 10, d 2 000, one 8 mm diaphragm 380 × 180: along x
//   σ = 0.60355, be,s 36, be,w 40 (both webs), P = 3 476.5 N on 180 × 8,
//   2.4142, 0.011229; along y σ = 0.15089, P = 1 955.5 N on 380 × 8,
//   0.64326, 0.0029919.
TEST_F(EmbeddedTopStiffenerTest, StiffenerCarriesTheBearingOnItsStrip)
{
    const struct {
        std::unique_ptr<CLinkBaseRE> j;
        double x, y;
    } cases[] = {{std::make_unique<CLink_Base_H_RE>(), 0.010990624, 0.0025148138},
                 {std::make_unique<CLink_Base_X_RE>(), 0.011228900, 0.0029919109}};
    for (const auto& c : cases) {
        CLinkBaseRE& j = *c.j;
        SCOPED_TRACE(j.GetType().str());
        LoadBase(j, 0.0, 100e3, 50e3, 0.0, 0.0);
        j.Generate();
        CLinkBanRect& plate = *j.GetStiffenerPlate();
        ASSERT_TRUE(plate.PickSBan(8.0, plate.GetMat()));
        CheckedBook(j);
        const int key = plate.GetRowKey();
        const CResultInfo* x = nullptr;
        const CResultInfo* y = nullptr;
        for (const CResultInfo& r : j.Results()) {
            if (r.m_nKey1 != key)
                continue;
            if (r.m_strItem == CString("X向加劲肋应力比"))
                x = &r;
            if (r.m_strItem == CString("Y向加劲肋应力比"))
                y = &r;
        }
        ASSERT_NE(x, nullptr);
        ASSERT_NE(y, nullptr);
        EXPECT_NEAR(x->m_dValue, c.x, 1e-8);
        EXPECT_NEAR(y->m_dValue, c.y, 1e-8);
        EXPECT_TRUE(x->m_bPassed && y->m_bPassed);
    }
}

// The same H base (Vx 100 kN, Vy 50 kN): each plate takes its force from
// the pressed face through fillets on both its sides, normal to them
// (GB 50017-2003 7.1.3, ffw 160, βf 1.22), at the least leg 1.5√8 → 5
// (8.2.7), he 3.5:
// - along x both plates on the flange, four lines of 86 − 10:
//   3 251.5 / (4 × 3.5 × 76) / 1.22 = 2.5048, 0.015655;
// - along y the pressed side's plate on the 6 mm web, two lines of
//   374 − 10: 1 617.7 / (2 × 3.5 × 364) / 1.22 = 0.52040, 0.0032526; the
//   leg at most 1.2 × 6 → 7.
// The cross column's ribs are fillet-welded alike; the box's diaphragm,
// closed in the box, is welded by penetration welds its own row covers.
TEST_F(EmbeddedTopStiffenerTest, StiffenerWeldsCarryTheBearingFromThePressedFace)
{
    CLink_Base_H_RE j;
    LoadBase(j, 0.0, 100e3, 50e3, 0.0, 0.0);
    j.Generate();
    CLinkBanRect& plate = *j.GetStiffenerPlate();
    ASSERT_TRUE(plate.PickSBan(8.0, plate.GetMat()));
    CheckedBook(j);
    const int key = plate.GetRowKey();
    const struct {
        const char* heading;
        double ratio, hmax;
    } cases[] = {{"X向加劲肋与柱角焊缝验算", 0.015655, 9.0}, {"Y向加劲肋与柱角焊缝验算", 0.0032526, 7.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const CResultInfo* ratio = StiffenerRow(j, key, c.heading, "应力比");
        ASSERT_NE(ratio, nullptr);
        EXPECT_NEAR(ratio->m_dValue, c.ratio, 5e-7);
        std::vector<double> limits;
        bool under = false;
        for (const CResultInfo& r : j.Results()) {
            if (r.m_nKey1 == key && r.m_nKey2 == LROW_HEAD)
                under = r.m_strItem == CString(c.heading);
            if (under && r.m_nKey1 == key && r.m_strItem == CString("焊脚高度(mm)")) {
                EXPECT_EQ(r.m_dValue, 5.0);
                EXPECT_TRUE(r.m_bPassed);
                limits.push_back(r.m_dLimit);
            }
        }
        EXPECT_EQ(limits, (std::vector<double>{c.hmax, 5.0}));
    }
}

// H 390 × 198 × 6 × 8 embedded 300 deep under Vx 1 520 kN alone: σ =
// (1 + √2) × 1 520 000 / (198 × 300) = 61.778 (the foundation beam's own
// rows fail; the stiffener's are what this looks at). At the flange's 8
// mm the plates carry P = σ × 2(8 + 8) × (198 − 48) = 296 534 N on 2 × 86
// × 8 = 1 376 mm², 215.50 > 215 (1.00234). The library's next plate is
// 10 mm: P = σ × 36 × 150 = 333 600 N on 1 720 mm², 193.95 (0.90211),
// its fillets on the flange at their largest leg 1.2 × 8 → 9: 333 600 /
// (4 × 6.3 × 68) / 1.22 = 159.57 (0.99733). The design takes 10 mm; a
// layout after it, and one after reading the joint back, keeps that plate
// and writes the same bytes (before, each layout laid it back at the
// flange's 8 mm).
TEST_F(EmbeddedTopStiffenerTest, DesignThickensTheStiffenerAndTheLayoutKeepsIt)
{
    CLink_Base_H_RE j;
    LoadBase(j, 0.0, 1520e3, 0.0, 0.0, 0.0);
    j.SetEmbedDepth(300.0);
    j.Generate();
    CLinkBanRect& plate = *j.GetStiffenerPlate();
    ASSERT_TRUE(plate.PickSBan(8.0, plate.GetMat()));
    j.Check();
    const int key = plate.GetRowKey();
    const CResultInfo* before = StiffenerRow(j, key, "柱脚上部加劲肋验算", "X向加劲肋应力比");
    ASSERT_NE(before, nullptr);
    EXPECT_NEAR(before->m_dValue, 1.00234, 5e-6);
    EXPECT_FALSE(before->m_bPassed);

    ASSERT_TRUE(j.DesignTopStiffener());
    j.Generate();
    EXPECT_EQ(plate.GetT().toD(), 10.0);
    j.Check();
    const struct {
        const char* heading;
        const char* item;
        double ratio;
    } cases[] = {{"柱脚上部加劲肋验算", "X向加劲肋应力比", 0.90211}, {"X向加劲肋与柱角焊缝验算", "应力比", 0.99733}};
    for (const auto& c : cases) {
        const CResultInfo* r = StiffenerRow(j, key, c.heading, c.item);
        ASSERT_NE(r, nullptr) << c.heading;
        EXPECT_NEAR(r->m_dValue, c.ratio, 5e-6) << c.heading;
    }
    for (const CResultInfo& r : j.Results())
        if (r.m_nKey1 == key) {
            EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str() << " " << r.m_dValue;
        }

    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(j);
    CLink_Base_H_RE read;
    EXPECT_EQ(qdtest::SaveAndLoad([&](CStream& st) { j.Save(st); }, [&](CStream& st) { read.Load(st); }), 0u);
    read.Generate();
    EXPECT_EQ(read.GetStiffenerPlate()->GetT().toD(), 10.0);
    EXPECT_EQ(qdtest::SaveToBytes(read), bytes);
}
