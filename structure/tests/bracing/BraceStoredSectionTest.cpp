// A roof or column bracing read from a project file with a bar section whose
// stored property no section has is refused naming the property and its
// value: each bar's slenderness divides by its radii of gyration (an angle's
// by iu) and its stress by its area.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "BraceCheck.h"
#include "CBraceDesign.h"
#include "RBraceDesign.h"
#include "ReadBack.h"
#include "SecBase.h"
#include "SecL.h"
#include "Stream.h"
#include "Structure.h"
#include "codes/CodeTestSupport.h"

namespace {

class BraceStoredSection : public ::testing::Test {
protected:
    void SetUp() override { RegisterStructureTypes(); }
};

// The first bar of lines whose section is of type.
const CSecBase* FirstOfType(const std::vector<CBraceLine>& lines, const char* type)
{
    for (const CBraceLine& l : lines)
        if (l.GetSec() && l.GetSec()->GetType() == CString(type))
            return l.GetSec();
    return nullptr;
}

// d saved with the entry id of sec replaced by value, loaded back: its refusal.
template <class D>
std::string RefusalAfter(D& d, const CSecBase& sec, int32_t id, double value)
{
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
    EXPECT_TRUE(qdtest::ReplaceSectionEntry(bytes, id, sec.Get(id).toD(), value)) << "no stored entry " << id;
    D back;
    CStream in = CStream::FromBytes(bytes);
    back.Load(in);
    EXPECT_EQ(in.GetRemaining(), 0u);
    return back.InputRefusal().str();
}

struct Case {
    const char* type; // the bar section's
    int32_t id;
    double value;
    const char* says; // empty: loads
};

template <class D>
void ExpectCases(D& d, const std::vector<CBraceLine>& lines, const std::vector<Case>& cases)
{
    ASSERT_TRUE(d.InputRefusal().IsEmpty()) << d.InputRefusal().str();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.id) + " " + std::to_string(c.value));
        const CSecBase* sec = FirstOfType(lines, c.type);
        ASSERT_NE(sec, nullptr);
        const std::string why = RefusalAfter(d, *sec, c.id, c.value);
        if (std::string(c.says).empty())
            EXPECT_TRUE(why.empty()) << why;
        else
            EXPECT_NE(why.find(c.says), std::string::npos) << why;
    }
}

} // namespace

TEST_F(BraceStoredSection, RoofBracingRefusesABarSectionNoSectionHas)
{
    CRBraceDesign rigid;
    rigid.m_bRigid = true;
    rigid.Generate();
    // The rigid system's diagonals as single angles.
    for (CBraceLine& l : rigid.m_Lines)
        if (l.m_nType == 3)
            l.SetSec(new CSecL);
    ExpectCases(rigid, rigid.m_Lines,
                {
                    {"Sec.Base.Pipe", SEC_IXR, 0.0, "x轴回转半径ix=0mm，应大于0"},
                    {"Sec.Base.Pipe", SEC_IYR, -34.51, "y轴回转半径iy=-34.51mm，应大于0"},
                    {"Sec.Base.Pipe", SEC_A, 0.0, "截面面积A=0mm²，应大于0"},
                    {"Sec.Base.L", SEC_IUR, 0.0, "u轴回转半径iu=0mm，应大于0"},
                    {"Sec.Base.L", SEC_IUR, -1.0, "u轴回转半径iu=-1mm，应大于0"},
                    // A record far from its outline (PIPE-102×4.5: ix 34.51 mm
                    // drawn; L63×4: iu 12.59 mm drawn); within the agreement
                    // it loads.
                    {"Sec.Base.Pipe", SEC_IXR, 1e-3, "x轴回转半径ix=0.001mm，其尺寸所得为34.5082mm"},
                    {"Sec.Base.L", SEC_IUR, 1e-3, "u轴回转半径iu=0.001mm，其尺寸所得为12.5899mm"},
                    {"Sec.Base.Pipe", SEC_IXR, 34.51 * 1.4, ""},
                    {"Sec.Base.L", SEC_IUR, 12.59 / 1.4, ""},
                });
}

TEST_F(BraceStoredSection, ColumnBracingRefusesABarSectionNoSectionHas)
{
    CCBraceDesign column;
    column.Generate();
    ASSERT_FALSE(column.m_Segments.empty());
    const std::vector<CBraceLine>& lines = column.m_Lines.empty() ? column.m_Segments[0].m_Lines : column.m_Lines;
    const CSecBase* first = nullptr;
    for (const CBraceLine& l : lines)
        if ((first = l.GetSec()) != nullptr)
            break;
    ASSERT_NE(first, nullptr);
    const CString type = first->GetType();
    ExpectCases(column, lines,
                {
                    {type.c_str(), SEC_IXR, 0.0, "x轴回转半径ix=0mm，应大于0"},
                    {type.c_str(), SEC_A, -1.0, "截面面积A=-1mm²，应大于0"},
                    {type.c_str(), SEC_IXR, 1e-3, "x轴回转半径ix=0.001mm，其尺寸所得为"},
                    {type.c_str(), SEC_IXR, first->Get(SEC_IXR).toD() * 1.3, ""},
                });
}
namespace {

// A rigid roof bracing whose angle bars are sections of the engineer's own,
// shaped by `shape`, saved and read back into `back`.
void ReadBackWithOwnAngles(CRBraceDesign& back, const std::function<void(CSecL&)>& shape)
{
    CRBraceDesign rigid;
    rigid.m_bRigid = true;
    rigid.Generate();
    for (CBraceLine& l : rigid.m_Lines)
        if (l.m_nType == 3) {
            CSecL* own = new CSecL;
            shape(*own);
            l.SetSec(own);
        }
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(rigid);
    CStream in = CStream::FromBytes(bytes);
    back.Load(in);
}

} // namespace

// An angle of the engineer's own dimensions stores no iu: it is no stored
// value to refuse, and the bracing loads.
TEST_F(BraceStoredSection, AnAngleWithNoLibraryRecordLoads)
{
    CRBraceDesign back;
    ReadBackWithOwnAngles(back, [](CSecL& own) {
        own.Set(SEC_TW, 5.3);
        own.Set(SEC_H, 71.0);
    });
    EXPECT_TRUE(back.InputRefusal().IsEmpty()) << back.InputRefusal().str();
}

// Such an angle takes its principal moments from its outline's Ix, Iy and
// Ixy: I = (Ix + Iy)/2 ± √(((Ix − Iy)/2)² + Ixy²). L100×10 drawn with the
// root radius 12 and the toe radius 3.3 of GB/T 706 (the table's figures
// include both): the table's iu 1.96 cm, I_u 74.35 and I_v 284.68 cm⁴,
// within 1 %. Its bars' slenderness and stability rows are numbers, not
// "inf" or "nan".
TEST_F(BraceStoredSection, AnAngleWithNoLibraryRecordTakesItsLeastRadiusFromItsOutline)
{
    CRBraceDesign back;
    ReadBackWithOwnAngles(back, [](CSecL& own) {
        CSecData dims = own.GetData();
        dims[SEC_H] = 100.0;
        dims[SEC_B] = 100.0;
        dims[SEC_TW] = 10.0;
        dims[SEC_TF] = 10.0;
        dims[SEC_RW] = 12.0;
        dims[SEC_RF] = 3.3;
        own.SetDefine();
        own.SetAdvanceData(dims);
    });
    ASSERT_TRUE(back.InputRefusal().IsEmpty()) << back.InputRefusal().str();
    int angles = 0;
    for (const CBraceLine& l : back.m_Lines) {
        if (l.m_nType != 3)
            continue;
        ++angles;
        const CSecBase& sec = *l.GetSec();
        EXPECT_TRUE(sec.GetIsDefine());
        EXPECT_NEAR(sec.Get(SEC_IUR).toD(), 19.6, 0.01 * 19.6);
        EXPECT_NEAR(sec.Get(SEC_IU).toD(), 74.35e4, 0.01 * 74.35e4);
        EXPECT_NEAR(sec.Get(SEC_IV).toD(), 284.68e4, 0.01 * 284.68e4);
        EXPECT_NEAR(BraceSecValues(l).i.toD(), 19.6, 0.01 * 19.6);
    }
    EXPECT_GT(angles, 0);
    const std::string book = codetest::TextBook([&](COutput& o) {
        back.m_pOutput = &o;
        back.Design();
    });
    back.m_pOutput = nullptr;
    EXPECT_FALSE(codetest::Has(book, "inf") || codetest::Has(book, "nan")) << book;
    for (const CResultInfo& r : back.m_results)
        EXPECT_TRUE(std::isfinite(r.m_dValue)) << r.m_strItem.str();
}
