// A composite beam read from a project file with a steel section its own check
// refuses (a negative flange width or edge distance, a flange slope of 1e20)
// is refused naming the section, the dimension and its value: such a section
// gives 0 for its radii of gyration, and the weak-axis slenderness divided
// by 0.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ComBeamTestSupport.h"
#include "ReadBack.h"
#include "SecBase.h"
#include "Stream.h"

using namespace combeamtest;

namespace {

// The record of d with the section's stored dimension id (its first entry)
// replaced by value, read back.
void LoadDamaged(CComBeamDesign& d, int32_t id, double value, CComBeamDesign& back)
{
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
    ASSERT_TRUE(qdtest::ReplaceSectionEntry(bytes, id, d.Section->Get(id).toD(), value)) << "no stored entry " << id;
    CStream in = CStream::FromBytes(bytes);
    back.Load(in);
    EXPECT_EQ(in.GetRemaining(), 0u);
}

} // namespace

TEST_F(ComBeamTest, AStoredSectionItsCheckRefusesIsRefusedNamingTheDimensionAndValue)
{
    const struct {
        int32_t id;
        double value;
        const char* says;
        const char* shown;
    } cases[] = {
        {SEC_B1, -198.0, "截面上翼缘宽度必须大于零", "B1=-198mm"},
        {SEC_b1, -99.0, "截面上翼缘边距必须大于零", "b1=-99mm"},
        {SEC_S, 1e20, "截面翼缘坡度斜率太大", "s=1e+20"},
        {SEC_IYR, 0.0, "y轴回转半径iy=0mm，应大于0", "iy=0mm"},
        // Far from what its dimensions draw (iy 43.18 mm).
        {SEC_IYR, 1e-3, "y轴回转半径iy=0.001mm，其尺寸所得为43.1827mm", "iy=0.001mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        CComBeamDesign d;
        ASSERT_TRUE(d.InputRefusal().IsEmpty()) << d.InputRefusal().str();
        CComBeamDesign back;
        LoadDamaged(d, c.id, c.value, back);
        const std::string why = back.InputRefusal().str();
        EXPECT_EQ(why.rfind("截面", 0), 0u) << why;
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        EXPECT_NE(why.find(c.shown), std::string::npos) << why;
    }
}

TEST_F(ComBeamTest, AStoredSectionJustInsideItsCheckLoads)
{
    const struct {
        int32_t id;
        double value;
    } cases[] = {{SEC_b1, 98.0}, {SEC_B1, 190.0}, {SEC_IYR, 43.18 / 1.4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CComBeamDesign d;
        CComBeamDesign back;
        LoadDamaged(d, c.id, c.value, back);
        EXPECT_TRUE(back.InputRefusal().IsEmpty()) << back.InputRefusal().str();
    }
}
