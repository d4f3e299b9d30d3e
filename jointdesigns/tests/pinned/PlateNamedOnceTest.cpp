// A pinned joint's book names its connecting plate once, with the one size
// the plate is drawn, marked and checked at: the bolted rectangle is a part
// of that plate, not a second plate.
#include <memory>
#include <string>

#include "LinkBeamSecILinkBan.h"
#include "LinkFamilyTestSupport.h"

TEST_F(LinkTest, ConnectingPlateIsNamedOnceWithItsOwnSize)
{
    // The lap plate as laid: 165 long, 300 deep for its four rows, as its
    // section rows take it (h 300, t 10); the stiffener lap (two bolt
    // columns at 70 with the 45 column edges their force across asks, 160
    // wide, for their lever from the weld line): 96 + 10 + 160 = 266 long
    // and 374 deep at the main beam's web (its welded section, h 374),
    // stepping down to 300 at the bolts; the shear plates 80 long (70 and
    // the gap).
    const struct {
        const char* key;
        const char* plate;
        const char* section;
    } kinds[] = {{"Link.BB.HH.CJ.P", "腹板连接板：-165X10X300", "h=300 mm，t=10 mm"},
                 {"Link.BB.HH.CJ.R", "腹板连接板：-266X10X374", "连接板焊缝处截面：h=374 mm，t=10 mm"},
                 {"Link.BC.HH.SJ.P", "腹板连接板：-80X10X300", "h=300 mm，t=10 mm"},
                 {"Link.WB.H.MJ", "腹板连接板：-80X12X230", "h=230 mm，t=12 mm"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(k.key))));
        ASSERT_NE(j, nullptr);
        j->Generate();
        j->Check();
        const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
        const size_t at = book.find("腹板连接板：");
        ASSERT_NE(at, std::string::npos) << book;
        EXPECT_EQ(book.find("腹板连接板：", at + 1), std::string::npos) << book;
        EXPECT_EQ(book.find("连接板规格"), std::string::npos) << book;
        EXPECT_NE(book.find(std::string(k.plate) + "\r\n"), std::string::npos) << book;
        EXPECT_NE(book.find(k.section), std::string::npos) << book;
        // The mark on the drawing is the same plate.
        auto* lap = dynamic_cast<CLinkBeamSecILinkBan*>(j.get());
        ASSERT_NE(lap, nullptr);
        EXPECT_EQ(std::string("腹板连接板：") + lap->Plate().GetNo().str(), k.plate);
    }
}
