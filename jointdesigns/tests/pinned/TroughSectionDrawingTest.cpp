// The trough (U) section's drawing with its dimensions, as the section
// pages show it beside a joint's members: CAD reads it back (ezdxf audits
// it and lists the texts of its dimensions and leaders) and no two of its
// texts overlap.
#include <algorithm>
#include <string>
#include <vector>

#include "DrawingTexts.h"
#include "GEnv.h"
#include "LinkTestSupport.h"
#include "SecU.h"

// Drawn with the default text settings, and after a column base's drawing
// has left its dimension texts set to go past the far end (10) and its
// notes right-aligned; the settings stay as they were.
TEST_F(LinkTest, TroughSectionDrawingKeepsItsTextsApart)
{
    for (const int adjust : {6, 10}) {
        SCOPED_TRACE(adjust);
        const CGEnvKeep keep;
        CGEnv::Inst().SetTextAdjustPos(adjust);
        CGEnv::Inst().SetTextAlign(adjust == 6 ? 8 : 2);
        // U 59.50*150(30-9)*2.50, bends 8 and 15: every size the drawing
        // gives.
        CSecU u;
        CPtr<CGraph> g = u.GetGraph(true, true);
        ASSERT_TRUE(g);
        EXPECT_EQ(CGEnv::Inst().GetTextAdjustPos(), adjust);
        qdtest::CTempFolder dir;
        const std::string path = dir.File("trough.dxf");
        ASSERT_EQ(structtest::WriteDxf(g, path), "");
        const structtest::SDxfTexts r = structtest::ReadDxfTexts(path, true);
        EXPECT_EQ(r.errors, 0);
        std::vector<std::string> texts;
        for (const structtest::SDxfText& t : r.texts) {
            texts.push_back(t.text);
            // One height for all, the one the drawing's scale gives its
            // dimensions.
            EXPECT_DOUBLE_EQ(t.height, r.texts.front().height) << t.text;
        }
        for (const char* size : {"150", "30", "45", "59.5", "9", "2.5", "8", "15"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), size), texts.end()) << size;
        EXPECT_EQ(structtest::TextOverlaps(r.texts, 0.05), "");
    }
}
