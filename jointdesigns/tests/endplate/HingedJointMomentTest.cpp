// A pinned joint passes shear and axial force; a moment entered on it is
// not taken by its checks, and its book says so where it lists the forces.
// The pinned end plate on the column flange (SJ.V) is the one that checks
// the moment it is given (MixedSignEndPlateTest).
#include <memory>
#include <string>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"

TEST_F(LinkTest, PinnedJointsSayAnEnteredMomentIsNotTaken)
{
    for (const char* key : {"Link.BC.HH.WJ.DH", "Link.BC.HX.J.P", "Link.BB.HH.CJ.P", "Link.BC.HH.SJ.J"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> plain = NewJointOf(key), moment = NewJointOf(key);
        ASSERT_TRUE(plain && moment);
        moment->Force(LF_M) = 35e6;
        plain->Check();
        const std::string book = Book([&](COutput& out) { moment->WriteCalcBook(out); });
        EXPECT_TRUE(sectest::Has(book, "弯矩：M=35 kN·m（铰接节点不传递弯矩，不参与验算）")) << book;
        ASSERT_EQ(plain->Results().size(), moment->Results().size());
        for (size_t i = 0; i < plain->Results().size(); ++i) {
            EXPECT_EQ(plain->Results()[i].m_strItem, moment->Results()[i].m_strItem);
            EXPECT_EQ(plain->Results()[i].m_dValue, moment->Results()[i].m_dValue) << i;
        }
    }
    std::unique_ptr<CLinkBase> sjv = NewJointOf("Link.BC.HH.SJ.V");
    ASSERT_TRUE(sjv);
    sjv->Force(LF_M) = 35e6;
    const std::string book = Book([&](COutput& out) { sjv->WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "弯矩：M=35 kN·m")) << book;
    EXPECT_FALSE(sectest::Has(book, "不参与验算")) << book;
}
