// A purlin, girt or wind column read from a project file with a section whose
// dimensions its own check refuses, or with a stored property no section has,
// is refused naming the section, the dimension or property and its value:
// each check divides by those properties, and a section its check refuses
// gives 0 for them.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InputRefusal.h"
#include "PurlinTestSupport.h"
#include "RPurlineDesign.h"
#include "ReadBack.h"
#include "SecI.h"
#include "SecZ.h"
#include "Stream.h"
#include "WPurlineDesign.h"
#include "WindColDesign.h"

using namespace purlintest;

namespace {

// The record of d with the section's stored value of id replaced by value: its
// first entry, the section's own data coming before its library record.
template <class D>
std::vector<uint8_t> Damaged(D& d, int32_t id, double value)
{
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
    EXPECT_TRUE(qdtest::ReplaceSectionEntry(bytes, id, d.m_pSec->Get(id).toD(), value)) << "no stored entry " << id;
    return bytes;
}

template <class D>
void LoadBack(D& back, const std::vector<uint8_t>& bytes)
{
    CStream in = CStream::FromBytes(bytes);
    back.Load(in);
    EXPECT_EQ(in.GetRemaining(), 0u);
}

struct Case {
    int32_t id;
    double value;
    const char* says;  // the dimension's or property's words
    const char* shown; // the value as the message shows it
};

template <class D>
void ExpectRefusedAtLoad(const std::function<void(D&)>& make, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.says) + " " + c.shown);
        D d;
        make(d);
        ASSERT_TRUE(d.InputRefusal().IsEmpty()) << d.InputRefusal().str();
        D back;
        LoadBack(back, Damaged(d, c.id, c.value));
        const std::string why = back.InputRefusal().str();
        EXPECT_EQ(why.rfind("截面", 0), 0u) << why;
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        EXPECT_NE(why.find(c.shown), std::string::npos) << why;
        // At the load the project's words come first; no rule's value is
        // added: the message names its own.
        EXPECT_EQ(StoredInputsRefusalText(back.InputRefusal(), nullptr, 0.0).str(),
                  "项目文件中读出的输入数据不合其输入规则：" + why);
        // A run refuses it too, with no row of a check.
        back.Design();
        ASSERT_EQ(back.m_results.GetSize(), 1);
        EXPECT_EQ(back.m_results.GetAt(0).m_strItem, CString("输入数据"));
    }
}

template <class D>
void ExpectLoadsAsSound(const std::function<void(D&)>& make, int32_t id, double value)
{
    SCOPED_TRACE(value);
    D d;
    make(d);
    D back;
    LoadBack(back, Damaged(d, id, value));
    EXPECT_TRUE(back.InputRefusal().IsEmpty()) << back.InputRefusal().str();
}

void ColdC(CPurlineDesign& d)
{
    d.m_pSec = TableC("C200x70x20x3");
}

// The library's Z-180×70×20×3: Iu = 398 900 mm⁴, tan α = 0.3672.
void ColdZ(CPurlineDesign& d)
{
    d.m_pSec = new CSecZ;
}

void RolledI(CWindColDesign& d)
{
    d.m_pSec = new CSecI;
}

// The cold-formed C of purlins and girts: the damaged values of the load
// campaign (a height of 1e-10, a thickness of 0, 1e-10 or 1e20, a negative
// lip or one of 1e20, a second moment of 0, a radius of gyration below 0).
const std::vector<Case> kColdCases = {
    {SEC_H, 1e-10, "截面高度必须大于零", "H=1e-10mm"},
    {SEC_H, 0.0, "截面高度必须大于零", "H=0mm"},
    {SEC_TW, 0.0, "截面腹板厚度必须大于零", "tw=0mm"},
    {SEC_TF1, 1e-10, "截面上翼缘厚度必须大于零", "tf1=1e-10mm"},
    {SEC_C, -5.0, "截面垂边长度不能小于零", "C=-5mm"},
    {SEC_C, 1e20, "截面垂边长度太大了", "C=1e+20mm"},
    {SEC_IX, 0.0, "x轴截面惯性矩Ix=0mm⁴，应大于0", "Ix=0mm⁴"},
    {SEC_IXR, -77.8, "x轴回转半径ix=-77.8mm，应大于0", "ix=-77.8mm"},
    {SEC_A, -1.0, "截面面积A=-1mm²，应大于0", "A=-1mm²"},
    {SEC_WY, 0.0, "y轴截面抵抗矩Wy=0mm³，应大于0", "Wy=0mm³"},
    {SEC_IYR, 0.0, "y轴回转半径iy=0mm，应大于0", "iy=0mm"},
    {SEC_WYMAX, -32600.0, "y轴最大截面抵抗矩Wymax=-32600mm³，应大于0", "Wymax=-32600mm³"},
    // A record far from what the section's own dimensions draw (beyond
    // CSecBase::kLibraryAgreement): the campaign's ix of 1.0000001e-50 and
    // Wy,max of 1e50, which would carry a stability row that fails. The
    // suction check's free flange (x0 = Iy/Wy,max, Ifly = (Iy − Ia)/2) needs
    // Wy,max above 16 116 mm³, so the table's 32 600 over the agreement
    // (21 733) keeps it: 1e-10 and 16 000 are refused as far from the
    // outline before the free flange is formed.
    {SEC_IXR, 1.0000001e-50, "x轴回转半径ix=1e-50mm，其尺寸所得为", "ix=1e-50mm"},
    {SEC_WYMAX, 1e50, "y轴最大截面抵抗矩Wymax=1e+50mm³，其尺寸所得为", "Wymax=1e+50mm³"},
    {SEC_WYMAX, 1e-10, "y轴最大截面抵抗矩Wymax=1e-10mm³，其尺寸所得为", "Wymax=1e-10mm³"},
    {SEC_WYMAX, 16000.0, "y轴最大截面抵抗矩Wymax=16000mm³，其尺寸所得为", "Wymax=16000mm³"},
    {SEC_IX, 1e-3, "x轴截面惯性矩Ix=0.001mm⁴，其尺寸所得为", "Ix=0.001mm⁴"},
    // A lip of 0 passes the dimensions' check, but the record is the lipped
    // channel's: its Wy of 12 960 mm³ against the 8 184 mm³ the unlipped
    // outline gives.
    {SEC_C, 0.0, "y轴截面抵抗矩Wy=12960mm³，其尺寸所得为8184.49mm³", "Wy=12960mm³"},
};

// The Z's free flange: Ia = t/12·hw·(hw²·cos²θ + t²·sin²θ), θ the web's
// angle to the minor axis u, π/2 − atan(tan α); Ifly = (Iu − Ia)/2. The
// table's tan α gives cos²θ = 0.1190 and Ia = 51 648 mm⁴; a tan α of 1e20
// turns the web onto u: Ia = 3/12 × 120³ = 432 000 above Iu (397 500),
// Ifly = −17 250 mm⁴.
const std::vector<Case> kZCases = {
    {SEC_IU, 1e-10, "u轴截面惯性矩Iu=1e-10mm⁴，其尺寸所得为", "Iu=1e-10mm⁴"},
    {SEC_TAN, 1e20, "自由翼缘惯性矩Ifly=(Iu-Ia)/2=-17250mm⁴，应大于0", "tan=1e+20"},
    {SEC_WU1, -5.0, "u轴截面1点抵抗矩Wu1=-5mm³", "Wu1=-5mm³"},
    {SEC_WU2, 0.0, "u轴截面2点抵抗矩Wu2=0mm³", "Wu2=0mm³"},
};

} // namespace

TEST(PurlinStoredSection, ASectionItsCheckOrNoSectionRefusesIsRefusedNamingItAndTheValue)
{
    ExpectRefusedAtLoad<CRPurlineDesign>(ColdC, kColdCases);
    ExpectRefusedAtLoad<CWPurlineDesign>(ColdC, kColdCases);
    ExpectRefusedAtLoad<CRPurlineDesign>(ColdZ, kZCases);
    ExpectRefusedAtLoad<CWPurlineDesign>(ColdZ, kZCases);
    // The wind column's rolled I: the campaign's web, flange and radius of
    // gyration.
    ExpectRefusedAtLoad<CWindColDesign>(RolledI,
                                        {
                                            {SEC_TW, 1e-10, "截面腹板厚度必须大于零", "tw=1e-10mm"},
                                            {SEC_TF1, 1e20, "截面高度必须大于上翼缘厚度", "tf1=1e+20mm"},
                                            {SEC_B1, -198.0, "截面上翼缘宽度必须大于零", "B1=-198mm"},
                                            {SEC_b1, 0.0, "截面上翼缘边距必须大于零", "b1=0mm"},
                                            {SEC_IXR, -162.0, "x轴回转半径ix=-162mm", "ix=-162mm"},
                                            {SEC_IXR, 1e-45, "x轴回转半径ix=1e-45mm，其尺寸所得为", "ix=1e-45mm"},
                                        });
}

TEST(PurlinStoredSection, ValuesJustInsideLoad)
{
    ExpectLoadsAsSound<CWPurlineDesign>(ColdC, SEC_TW, 2.5);
    // A record within the agreement of its outline: the C200×70×20×3's
    // table Ix 6 314 600 mm⁴, ix 77 mm and Wy,max 32 600 mm³ and the Z's
    // Iu 398 900 mm⁴ moved by a fifth and more.
    ExpectLoadsAsSound<CRPurlineDesign>(ColdC, SEC_IX, 6314600.0 / 1.3);
    ExpectLoadsAsSound<CWPurlineDesign>(ColdC, SEC_IXR, 77.0 * 1.3);
    ExpectLoadsAsSound<CRPurlineDesign>(ColdC, SEC_WYMAX, 32600.0 / 1.3);
    ExpectLoadsAsSound<CWPurlineDesign>(ColdC, SEC_WYMAX, 32600.0 / 1.3);
    ExpectLoadsAsSound<CRPurlineDesign>(ColdZ, SEC_IU, 398900.0 / 1.2);
    ExpectLoadsAsSound<CWindColDesign>(RolledI, SEC_b1, 99.0 - 1.0);
}
