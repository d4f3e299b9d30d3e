// Studs of the encased bases laid across a column face: the columns that the
// face cannot hold at their distance with the least edge distance (d/2 + 20)
// at both sides are refused by their own row and carry nothing.
#include <memory>

#include "LinkConcreteColumn.h"
#include "LinkFamilyTestSupport.h"
#include "PinNail.h"

TEST_F(LinkTest, EncasedStudColumnsBeyondTheFaceFailAndCarryNothing)
{
    struct Case {
        const char* key;
        double cols;  // columns the face of width b holds
        double ratio; // shear ratio of the y studs on what fits
    };
    // A layout on the y faces of 2 rows × 7 columns 100 apart, M19 (Nv
    // 0.43 × 283.53 × √(25 500 × 9.6) = 60.321 kN, GB 50017-2003 11.3.1).
    // Vy on the studs: the default forces' |Mx| + |Vy|(1.5 − 0.15) =
    // 282.946 + 129.409 × 1.35 = 457.648 kN·m over the lever (which way
    // the shear turns against the moment the signs do not tell).
    // Box 400×200×10, y face b = 400: ⌊(400 − 2 × 29.5)/100⌋ + 1 = 4
    // columns; 457.648/0.190 = 2 408.7 kN on 2 × 4: 301.08, 4.9914.
    // Cross column, y face b = 198: ⌊(198 − 59)/100⌋ + 1 = 2 columns;
    // 457.648/0.382 = 1 198.0 kN on 2 × 2: 299.51, 4.9652.
    const Case cases[] = {{"Link.Base.X.RP", 4.0, 4.9914}, {"Link.Base.C.RP", 2.0, 4.9652}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<CLinkConcreteColumn> j(dynamic_cast<CLinkConcreteColumn*>(CObjCreator::Inst().Create(c.key)));
        ASSERT_NE(j, nullptr);
        j->Studs().Set(2, 7, 100.0, 1);
        ASSERT_EQ(j->Studs().GetPinNail(1)->GetD(), 19);
        j->Generate();
        EXPECT_EQ(j->Check(), 0);
        const CResultInfo* cols = RowUnder(*j, "栓钉群验算", "Y向栓钉列数");
        ASSERT_NE(cols, nullptr);
        EXPECT_FALSE(cols->m_bPassed);
        EXPECT_DOUBLE_EQ(cols->m_dValue, 7.0);
        EXPECT_DOUBLE_EQ(cols->m_dLimit, c.cols);
        const CResultInfo* shear = RowUnder(*j, "栓钉群验算", "Y向抗剪应力比");
        ASSERT_NE(shear, nullptr);
        EXPECT_NEAR(shear->m_dValue, c.ratio, 0.002 * c.ratio);
        EXPECT_FALSE(shear->m_bPassed);
        // The layout stays as entered: only the check counts what fits.
        EXPECT_EQ(j->Studs().GetColNum(1), 7);
    }
}
