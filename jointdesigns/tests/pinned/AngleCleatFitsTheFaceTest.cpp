// The angle-cleat joints' default design: the cleat's leg on the column
// stands on its half of the face beside the beam web, so a new joint passes
// every row of its own check; its drawing keeps the legs' two 45 mm edge
// dimensions apart, as ezdxf reads them with the dimensions exploded.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DrawingTexts.h"

#include "JointDrawingFiles.h"
#include "LinkTestSupport.h"
#include "SecData.h"
#include "Link_BC_HH_SJ_J.h"

TEST_F(LinkTest, DefaultAngleCleatFitsTheColumnFace)
{
    // Half the face beside the web, (B1 − tw)/2: the box column 200 wide
    // under a 6 mm web, (200 − 6)/2 = 97; the H column's 198 flange under
    // the same web, (198 − 6)/2 = 96. The widest rolled equal angle that
    // fits either is L90×10 (L100 is too wide).
    struct Case {
        const char* key;
        double B1, tw, face;
    };
    for (const Case& c : {Case{"Link.BC.HX.J.J", 200.0, 6.0, 97.0}, Case{"Link.BC.HH.SJ.J", 198.0, 6.0, 96.0}}) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<CLinkBase> made(static_cast<CLinkBase*>(CObjCreator::Inst().Create(c.key)));
        auto* j = dynamic_cast<CLinkAngleOnColumn*>(made.get());
        ASSERT_NE(j, nullptr);
        ASSERT_NE(j->GetColumn(), nullptr);
        ASSERT_DOUBLE_EQ(j->GetColumn()->Get(SEC_B1).toD(), c.B1);
        ASSERT_DOUBLE_EQ(j->Beam().Get(SEC_TW).toD(), c.tw);
        EXPECT_DOUBLE_EQ(j->Angle().Get(SEC_H).toD(), 90.0);
        EXPECT_DOUBLE_EQ(j->Angle().Get(SEC_B).toD(), 90.0);
        j->Generate();
        j->Check();
        for (const CResultInfo& r : j->Results())
            EXPECT_TRUE(r.m_nKey2 == 2 || r.m_bPassed)
                << r.m_strItem.str() << " " << r.m_strValue.str() << " " << r.m_strLimit.str();
        EXPECT_TRUE(j->IsAllPassed()) << j->GetMessage().str();
        const CResultInfo* leg = nullptr;
        for (const CResultInfo& r : j->Results())
            if (r.m_strItem == CString("柱翼缘方向角钢宽度(mm)"))
                leg = &r;
        ASSERT_NE(leg, nullptr);
        EXPECT_EQ(leg->m_strValue, CString("90"));
        EXPECT_EQ(leg->m_strLimit, CString::Formatted("最大限值%.0f", c.face));
    }
}

TEST_F(LinkTest, DefaultAngleCleatEdgeDimensionsStandApart)
{
    // The 160 mm leg holds its 2 bolts at 45 + 70 + 45: where the two "45"
    // texts share a line across their reading direction, the gap between
    // their boxes along it is at least half a text height.
    qdtest::CTempFolder dir;
    const std::vector<const char*> keys = {"Link.BC.HX.J.J", "Link.BC.HH.SJ.J"};
    const std::vector<std::string> paths = DrawnJointFiles(keys, dir);
    ASSERT_EQ(paths.size(), keys.size());
    const std::vector<structtest::SDxfTexts> read = structtest::ReadDxfTextsOf(paths, true);
    ASSERT_EQ(read.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(read[i].errors, 0);
        std::vector<const structtest::SDxfText*> fives;
        for (const structtest::SDxfText& t : read[i].texts)
            if (t.layer == "Dim" && t.text == "45")
                fives.push_back(&t);
        ASSERT_GE(fives.size(), 2u);
        int together = 0;
        for (size_t a = 0; a < fives.size(); ++a)
            for (size_t b = a + 1; b < fives.size(); ++b) {
                const structtest::SDxfText &p = *fives[a], &q = *fives[b];
                const double r = p.rotation * M_PI / 180.0, dx = std::cos(r), dy = std::sin(r);
                auto span = [](const structtest::SDxfText& t, double ux, double uy, double& lo, double& hi) {
                    lo = 1e300;
                    hi = -1e300;
                    for (const auto& c : t.Box()) {
                        lo = std::min(lo, c[0] * ux + c[1] * uy);
                        hi = std::max(hi, c[0] * ux + c[1] * uy);
                    }
                };
                double pLo, pHi, qLo, qHi, pUp, pTop, qUp, qTop;
                span(p, -dy, dx, pUp, pTop);
                span(q, -dy, dx, qUp, qTop);
                const double h = std::min(p.height, q.height);
                if (std::min(pTop, qTop) - std::max(pUp, qUp) <= 0.05 * h)
                    continue;
                span(p, dx, dy, pLo, pHi);
                span(q, dx, dy, qLo, qHi);
                if (std::max(qLo - pHi, pLo - qHi) < 0.5 * h)
                    ++together;
            }
        EXPECT_EQ(together, 0);
    }
}
