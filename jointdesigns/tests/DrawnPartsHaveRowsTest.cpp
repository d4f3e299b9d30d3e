// A part a joint's drawing names must be one its check names: a bolt group,
// anchor rod, anchor bar, angle or ring drawn with no row that checks it
// would go to the shop unchecked. Each label the drawing writes is read
// back with ezdxf and sorted by what it names; a label of a kind the table
// does not know fails, so a new part gets its row (or its reason) here.
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "JointDrawingFiles.h"
#include "LinkTestSupport.h"

namespace {

struct SDrawnPart {
    const char* kinds;   // the kinds' keys the entry serves
    const char* pattern; // the label, as the drawing writes it
    const char* part;
    // A word some row of the check holds; null where no clause asks for a
    // strength or detailing row of the part itself, with the reason below.
    std::vector<const char*> rowWords;
    const char* whyNoRow;
};

const std::vector<SDrawnPart>& DrawnParts()
{
    static const std::vector<SDrawnPart> parts = {
        {".*", R"(\d+M\d+孔Φ\d+)", "bolt group", {"螺栓", "锚栓"}, nullptr},
        {R"(Link\.Base\.[HXC]\.R[EP])",
         R"(Φ\d+锚栓)",
         "erection rods",
         {},
         "the rods of an embedded or encased foot hold the column while it is set; the concrete and its bars carry "
         "the forces"},
        {".*", R"(Φ\d+锚栓)", "anchor rods", {"锚栓"}, nullptr},
        {".*", R"(\d+Φ\d+锚筋)", "anchor bars", {"锚筋"}, nullptr},
        {".*", R"(L-\d+\*\d+)", "angle cleat", {"角钢"}, nullptr},
        {".*", R"(加劲环-\d+X\d+)", "stiffening ring", {"加劲环", "加劲板"}, nullptr},
        {".*", R"(\d+孔Φ\d+)", "holes for the anchor rods", {}, "a hole is checked with the rod it takes"},
        {".*", R"(\d+垫\d+×\d+孔Φ\d+)", "washer plates", {}, "a washer plate's size is detailing under its nut"},
        {".*", R"(\d+Ф\d+@\d+)", "hoops round the column's foot", {}, "detailing hoops of the concrete encasing"},
        {".*", R"(PIPE-\d+\*\d+)", "the pipe column", {}, "the member is checked by its own design"},
        {".*",
         R"(-\d+X\d+X\d+)",
         "plate",
         {},
         "a plate's label names no part: which row checks it cannot be read from the label"},
        {".*", R"(\d+)", "part or weld mark", {}, "a number marks a weld or a part, not a part of its own"},
    };
    return parts;
}

bool SomeRowHolds(const CLinkBase& j, const std::vector<const char*>& words)
{
    for (const CResultInfo& r : j.Results())
        for (const char* w : words)
            if (r.m_strItem.str().find(w) != std::string::npos)
                return true;
    return false;
}

} // namespace

TEST_F(LinkTest, EveryPartTheDrawingLabelsHasARowThatChecksIt)
{
    qdtest::CTempFolder dir;
    const std::vector<const char*> keys = JointKindKeys();
    const std::vector<std::string> paths = DrawnJointFiles(keys, dir);
    ASSERT_EQ(paths.size(), keys.size());
    const std::vector<structtest::SDxfTexts> read = structtest::ReadDxfTextsOf(paths, true);
    ASSERT_EQ(read.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(keys[i]))));
        ASSERT_NE(j, nullptr);
        j->Check();
        for (const structtest::SDxfText& t : read[i].texts) {
            if (t.layer == "Dim")
                continue;
            const SDrawnPart* found = nullptr;
            for (const SDrawnPart& p : DrawnParts())
                if (std::regex_match(keys[i], std::regex(p.kinds)) && std::regex_match(t.text, std::regex(p.pattern))) {
                    found = &p;
                    break;
                }
            if (!found) {
                ADD_FAILURE() << "the drawing labels \"" << t.text << "\" on layer " << t.layer
                              << ", a part the table does not know";
                continue;
            }
            if (!found->rowWords.empty()) {
                EXPECT_TRUE(SomeRowHolds(*j, found->rowWords))
                    << "\"" << t.text << "\" (" << found->part << ") is drawn, and no row checks it";
            }
        }
    }
}
