// The bracket's drawing as CAD reads it (ezdxf): every text, the rib's
// mark with its welds' leg "-86X8X374 hf=5" among them, stands clear of the plates' and the
// dimensions' lines and of every other text.
#include <memory>
#include <string>
#include <vector>

#include "Graph.h"
#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_CC_H_Niutui.h"
#include "MarkClearance.h"

TEST_F(LinkTest, BracketMarksStandClearOfItsLines)
{
    std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString("Link.CC.H.Niutui"))));
    ASSERT_NE(j, nullptr);
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j->GenGraph(g, 3, 3);
    qdtest::CTempFolder dir;
    const std::string path = dir.File("bracket.dxf");
    ASSERT_EQ(structtest::WriteDxf(g, path), "");
    const structtest::SDxfClearance r = structtest::ReadDxfClearanceOf({path}).front();
    EXPECT_EQ(r.errors, 0);
    bool rib = false;
    for (const structtest::SDxfText& t : r.texts)
        rib = rib || t.text == "-86X8X374 hf=5";
    EXPECT_TRUE(rib);
    EXPECT_EQ(structtest::TextsCrossed(r, [](const structtest::SDxfText&) { return true; }), "");
    EXPECT_EQ(structtest::TextOverlaps(r.texts, 0.05), "");
}

// The column stiffeners that continue the bracket's flanges carry the leg
// their fillet-weld rows are worked at after their mark: (198 − 6)/2 − 10 =
// 86 wide, 390 − 2 × 8 = 374 long between the column's flanges, 8 thick.
// By hand (GB 50017-2003 7.1.3, 7.4.1, 8.2.7; E43 on Q235, ffw 160, βf
// 1.22), the load 200 mm out, flange centres 382 apart, the web taking
// 6 × (8 + 5 × 8) × 215 = 61.92 kN, each stiffener half the rest, normal
// to its flange welds on both faces, lw = 86 − 2hf:
// - F 300 kN: 157.07 − 61.92 → Ns 47.57 kN; hf 5 (1.5√8 = 4.2):
//   47 575/(0.7 × 5 × 2 × 76) = 89.4 ≤ 195.2;
// - F 700 kN: 366.49 − 61.92 → Ns 152.29 kN; hf 7: 152 287/(0.7 × 7 × 2 ×
//   72) = 215.8 > 195.2, hf 8: 152 287/(0.7 × 8 × 2 × 70) = 194.2.
TEST_F(LinkTest, BracketColumnStiffenerLabelsCarryTheirRowsLeg)
{
    const struct {
        double F, leg;
    } cases[] = {{300e3, 5.0}, {700e3, 8.0}};
    for (const auto& c : cases) {
        const double F = c.F;
        SCOPED_TRACE(F);
        CLink_CC_H_Niutui b;
        b.Force(0) = F;
        b.Generate();
        b.Check();
        std::vector<std::string> expected;
        for (const CLinkBanSec* p : {&b.LowerStiffener(), &b.UpperStiffener()}) {
            bool under = false;
            const CResultInfo* leg = nullptr;
            for (const CResultInfo& r : b.Results()) {
                if (r.m_strItem == CString(CLinkBase::kStiffenerFlangeWeld))
                    under = r.m_nKey1 == p->GetRowKey();
                else if (under && !leg && r.m_strItem == CString("焊脚高度(mm)"))
                    leg = &r;
            }
            ASSERT_NE(leg, nullptr) << RowsText(b.Results());
            EXPECT_EQ(leg->m_dValue, c.leg);
            expected.push_back("-86X8X374 hf=" + CString::Formatted("%g", leg->m_dValue).str());
        }
        // The bracket's own ribs, labelled first, by the same rule with the
        // leg of their welds on its web.
        const CResultInfo* ribLeg = RowUnder(b, CLink_CC_H_Niutui::kRibWeld, "焊脚高度(mm)");
        ASSERT_NE(ribLeg, nullptr);
        expected.insert(expected.begin(), "-86X8X374 hf=" + CString::Formatted("%g", ribLeg->m_dValue).str());
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        b.GenGraph(g, 3, 3);
        qdtest::CTempFolder dir;
        const std::string path = dir.File("bracket.dxf");
        ASSERT_EQ(structtest::WriteDxf(g, path), "");
        const structtest::SDxfClearance r = structtest::ReadDxfClearanceOf({path}).front();
        EXPECT_EQ(r.errors, 0);
        std::vector<std::string> labels;
        for (const structtest::SDxfText& t : r.texts)
            if (t.text.find(" hf=") != std::string::npos)
                labels.push_back(t.text);
        EXPECT_EQ(labels, expected);
        EXPECT_EQ(structtest::TextsCrossed(r, [](const structtest::SDxfText&) { return true; }), "");
        EXPECT_EQ(structtest::TextOverlaps(r.texts, 0.05), "");
    }
}
