// The books of the embedded and encased bases say what they check: the
// weld of column to plate takes |N| alone (its own lines then show zero
// moments and shears under the column's printed ones), so the book says
// what takes the rest; the bars' capacity names the corner bars' share it
// defined.
#include <memory>
#include <string>

#include "BaseJointTestSupport.h"
#include "LinkConcreteColumn.h"

namespace {

class ConcreteBaseLinesTest : public BaseTest {};

std::string CheckedBook(CLinkConcreteColumn& j)
{
    j.Generate();
    return Book([&](COutput& out) { j.WriteCalcBook(out); });
}

} // namespace

TEST_F(ConcreteBaseLinesTest, WeldOnAxialForceSaysWhatTakesTheMomentsAndShears)
{
    const struct {
        const char* key;
        const char* carrier;
    } kinds[] = {{"Link.Base.H.RE", "柱脚埋入部分"},   {"Link.Base.X.RE", "柱脚埋入部分"},
                 {"Link.Base.C.RE", "柱脚埋入部分"},   {"Link.Base.H.RP", "外包钢筋混凝土"},
                 {"Link.Base.X.RP", "外包钢筋混凝土"}, {"Link.Base.C.RP", "外包钢筋混凝土"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.key);
        std::unique_ptr<CLinkConcreteColumn> j(
            dynamic_cast<CLinkConcreteColumn*>(CObjCreator::Inst().Create(CString(k.key))));
        ASSERT_TRUE(j);
        for (int weldType : {0, 1}) {
            SCOPED_TRACE(weldType);
            j->SetWeldType(weldType);
            const std::string book = CheckedBook(*j);
            // The column's moments are printed above and are not zero.
            ASSERT_NE(j->Force(LB_MY).toD(), 0.0);
            const std::string say = std::string("柱底弯矩和剪力由") + k.carrier + "承担，柱与底板的焊缝只承受轴力";
            const size_t at = book.find(say);
            if (weldType == 1 && !j->FilletWeld().IsExist()) {
                // Flange butt welds alone take every force: nothing to say.
                EXPECT_EQ(at, std::string::npos) << book;
                continue;
            }
            ASSERT_NE(at, std::string::npos) << book;
            // Before the weld's own line of zero moment.
            const size_t zero = book.find("X向弯矩为零", at);
            ASSERT_NE(zero, std::string::npos) << book;
            EXPECT_EQ(book.rfind("柱底弯矩和剪力由", zero), at);
        }
    }
}

TEST_F(ConcreteBaseLinesTest, BarCapacityAddsTheCornerBarsItDefined)
{
    for (const char* key : {"Link.Base.C.RE", "Link.Base.C.RP", "Link.Base.H.RP"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkConcreteColumn> j(
            dynamic_cast<CLinkConcreteColumn*>(CObjCreator::Inst().Create(CString(key))));
        ASSERT_TRUE(j);
        ASSERT_TRUE(j->MainBars().GetSBCol());
        const std::string book = CheckedBook(*j);
        for (const char* axis : {"X", "Y"}) {
            const std::string a = axis[0] == 'X' ? "x" : "y";
            const std::string defined = std::string("角筋") + axis + "向承载力：Mc" + a + "=";
            const std::string sum = "Ms" + a + "=Mc" + a + "+Mm" + a + "=";
            EXPECT_NE(book.find(defined), std::string::npos) << defined << "\n" << book;
            EXPECT_NE(book.find(sum), std::string::npos) << sum << "\n" << book;
        }
        EXPECT_EQ(book.find("Mmc"), std::string::npos) << book;
    }
}
