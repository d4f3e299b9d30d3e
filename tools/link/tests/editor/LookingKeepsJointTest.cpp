// Looking at a stored joint changes nothing stored: every joint and
// column-base tool read from a project file, its editor opened and only its
// results or its drawing shown, saves the very bytes it was read with (the
// pages generate the joint's geometry again, and a page left without an
// edit lays its members again from what it shows).
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "SheetRows.h"
#include "TestFiles.h"

namespace {

std::vector<uint8_t> ToolBytes(CLinkTool& item)
{
    CStream ar = CStream::CreateMemory();
    item.Save(ar);
    return ar.GetBytes();
}

std::string WhereApart(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    std::ostringstream o;
    o << " (" << a.size() << " and " << b.size() << " bytes, apart from " << i << ")";
    return o.str();
}

class LookingKeepsJoint : public EditorTest {};

} // namespace

TEST_F(LookingKeepsJoint, ShowingResultsAndDrawingOfAReadJointStoresTheSameBytes)
{
    CMessageCollector quiet; // a refused joint says why as its editor opens
    const qdtest::CTempFolder scratch("qd-looked-joint-");
    const std::string dir = scratch.Path();
    // What each look shows, by the page's class.
    struct SLook {
        const char* name;
        std::vector<int32_t (*)(CShBase&)> pages;
    };
    const std::vector<SLook> looks = {
        {"results", {&IndexOf<CPgResult>}},
        {"drawing", {&IndexOf<CPgDraw>}},
        {"results, then drawing", {&IndexOf<CPgResult>, &IndexOf<CPgDraw>}},
    };
    // Their drawings still cut the members' outlines beyond what their
    // generation lays again (the columns of both sides).
    for (const SSheetRow& row : SheetRows()) {
        const std::string kind = row.key;
        const std::string path = dir + "/" + std::to_string(row.toolId) + ".qvt";
        {
            // The joint as the engineer stores it: made, its editor opened,
            // saved from its first page.
            std::unique_ptr<CLinkTool> made(static_cast<CLinkTool*>(CreateLinkTool(row.toolId)));
            ASSERT_TRUE(made) << kind;
            made->CreateUI(View());
            ASSERT_TRUE(SaveToolProject(*made, path, "joint")) << kind;
        }
        for (const SLook& look : looks) {
            std::unique_ptr<CLinkTool> item(static_cast<CLinkTool*>(CreateLinkTool(row.toolId)));
            ASSERT_TRUE(LoadToolProject(*item, path, "joint")) << kind;
            const std::vector<uint8_t> stored = ToolBytes(*item);
            item->CreateUI(View());
            CShBase* sheet = item->GetSheet();
            ASSERT_NE(sheet, nullptr) << kind;
            for (auto page : look.pages) {
                const int32_t at = page(*sheet);
                ASSERT_GE(at, 0) << kind;
                EXPECT_TRUE(sheet->SetActivePage(at)) << kind << ", " << look.name;
            }
            const std::vector<uint8_t> saved = ToolBytes(*item);
            EXPECT_TRUE(saved == stored) << kind << ": showing its " << look.name << " changed what it stores"
                                         << WhereApart(saved, stored);
            // Nor does the look leave the tool other than the file holds.
            EXPECT_TRUE(ToolBytes(*item) == stored) << kind << ", " << look.name << ", saved twice";
        }
    }
}
