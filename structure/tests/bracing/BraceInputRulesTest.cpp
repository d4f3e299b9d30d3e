// The bracing designs on inputs their pages refuse (set from code or read
// from a file): the run is refused before any analysis, naming the field's
// rule in the failure, the book and the message sink; nothing is checked.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CBraceDesign.h"
#include "ImpossibleInputs.h"
#include "MessageSink.h"
#include "RBraceDesign.h"
#include "Structure.h"
#include "codes/CodeTestSupport.h"

namespace {

class BraceInputRules : public ::testing::Test {
protected:
    void SetUp() override { RegisterStructureTypes(); }
};

using SCase = structtest::SImpossible<CBraceDesign>;
using structtest::kInf;
using structtest::kNaN;

void ExpectRefused(CBraceDesign& d, const char* said)
{
    CMessageCollector heard;
    const std::string book = codetest::TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.Design();
    });
    EXPECT_EQ(d.m_pOutput, nullptr);
    EXPECT_FALSE(d.IsAnalysed());
    EXPECT_TRUE(codetest::Has(d.GetCalcFailure().str(), said)) << d.GetCalcFailure().str();
    EXPECT_TRUE(heard.Said(said)) << heard.Joined().str();
    EXPECT_TRUE(codetest::Has(book, said)) << book;
    EXPECT_TRUE(d.m_Groups.empty());
    for (const CBraceLine& l : d.m_Lines)
        EXPECT_EQ(l.m_Stress.toD(), 0.0);
    ASSERT_EQ(d.m_results.GetSize(), 1);
    EXPECT_EQ(d.m_results.GetAt(0).m_strItem, CString("输入数据"));
    EXPECT_EQ(d.m_results.GetAt(0).m_strValue, d.InputRefusal());
    EXPECT_FALSE(d.m_results.GetAt(0).m_bPassed);
}

} // namespace

TEST_F(BraceInputRules, ImpossibleColumnBracingIsRefusedByItsRule)
{
    auto column = [](CBraceDesign& d) -> CCBraceDesign& { return static_cast<CCBraceDesign&>(d); };
    const std::vector<SCase> cases = {
        {"spacing", [](CBraceDesign& d, double v) { d.m_Bay = v; }, {0.0, -6000.0, kNaN, kInf}, "柱距必须大于1！"},
        {"spacing", [](CBraceDesign& d, double v) { d.m_Bay = v; }, {1e300}, "柱距必须小于50米！"},
        {"base", [](CBraceDesign& d, double v) { d.m_Height = v; }, {1e300, -1e6}, "柱底标高"},
        {"bracings",
         [](CBraceDesign& d, double v) { d.m_fBraceNum = static_cast<float>(v); },
         {0.0, -2.0, kNaN},
         "同一柱列纵向支撑个数必须大于0！"},
        {"intensity",
         [](CBraceDesign& d, double v) {
             d.m_bSeism = 1;
             d.m_nIntensity = static_cast<int32_t>(v);
         },
         {0.0, 10.0},
         "地震烈度必须在6到9之间！"},
        {"damping",
         [](CBraceDesign& d, double v) {
             d.m_bSeism = 1;
             d.m_fDamp = static_cast<float>(v);
         },
         {0.0, kNaN, kInf},
         "结构阻尼必须在0.01到0.1之间！"},
        {"period factor",
         [](CBraceDesign& d, double v) {
             d.m_bSeism = 1;
             d.m_fPeriodFactor = static_cast<float>(v);
         },
         {0.0, -1.0},
         "周期折减系数必须在0.5到1之间！"},
        {"panel height",
         [&column](CBraceDesign& d, double v) { column(d).m_Segments[0].m_SegHeight = v; },
         {0.0, -9000.0, kNaN},
         "第1节段：节段高度必须大于0！"},
    };
    structtest::ForEachImpossible<CBraceDesign>(cases, [](const SCase& c, double v) {
        CCBraceDesign d;
        c.set(d, v);
        ExpectRefused(d, c.said);
    });
    // The same parameters without seismic design take no part.
    CCBraceDesign d;
    d.m_nIntensity = 10;
    EXPECT_TRUE(d.InputRefusal().IsEmpty()) << d.InputRefusal().str();
}

TEST_F(BraceInputRules, ImpossibleRoofBracingIsRefusedByItsRule)
{
    auto roof = [](CBraceDesign& d) -> CRBraceDesign& { return static_cast<CRBraceDesign&>(d); };
    const std::vector<SCase> cases = {
        {"spacing",
         [](CBraceDesign& d, double v) { d.m_Bay = v; },
         {0.0, -6000.0, kNaN, kInf},
         "屋面支撑的间距必须大于0！"},
        {"spacing", [](CBraceDesign& d, double v) { d.m_Bay = v; }, {1e300}, "屋面支撑的间距必须小于50000！"},
        {"wind height",
         [&roof](CBraceDesign& d, double v) { roof(d).m_ShareHeight = v; },
         {0.0, kNaN, 1e300},
         "分担风荷载宽度"},
        {"bracings",
         [](CBraceDesign& d, double v) { d.m_fBraceNum = static_cast<float>(v); },
         {0.0, -1.0, kInf},
         "共同作用的支撑数必须大于0！"},
        {"span",
         [](CBraceDesign& d, double v) { d.m_SpanLen[0] = v; },
         {0.0, -6000.0, kNaN},
         "第1组跨度：间距必须大于0！"},
        {"span", [](CBraceDesign& d, double v) { d.m_SpanLen[0] = v; }, {1e300}, "第1组跨度：间距必须小于50000！"},
        {"count",
         [](CBraceDesign& d, double v) { d.m_SpanNum[0] = static_cast<int32_t>(v); },
         {0.0, -4.0},
         "第1组跨度：个数必须大于0！"},
        {"count",
         [](CBraceDesign& d, double v) { d.m_SpanNum[0] = static_cast<int32_t>(v); },
         {1000.0},
         "第1组跨度：个数必须小于100！"},
    };
    structtest::ForEachImpossible<CBraceDesign>(cases, [](const SCase& c, double v) {
        CRBraceDesign d;
        c.set(d, v);
        ExpectRefused(d, c.said);
    });
}

// Each form's parameter checks, with the panel's 9000 mm height and 6000 mm
// width: the bounds are whole sums of the parameters, compared within
// CReal's precision (0.001 mm), so a value that far short of its bound
// still meets it.
TEST_F(BraceInputRules, PanelParametersAreRefusedByTheirFormsRules)
{
    struct SCase {
        int32_t form;
        double d1, d2, d3;
        const char* said; // null: sound
    };
    const SCase cases[] = {
        {1, 9000.0005, 0, 0, nullptr},
        {1, 9000.002, 0, 0, "参数1不能大于节段高度！"},
        {1, -0.002, 0, 0, "参数1必须大于等于0！"},
        {1, 0, structtest::kNaN, 0, nullptr}, // D2 is not a parameter of form 1
        {1, structtest::kNaN, 0, 0, "参数1不能大于节段高度！"},
        {2, 0.0005, 0, 0, "参数1必须大于0！"},
        {3, 5000, 4000, 0, nullptr},
        {3, 5000, 4001, 0, "参数1+参数2不能大于节段高度！"},
        {3, 3000, 0, 0, "参数2必须大于0！"},
        {4, 2999.9995, 0, 0, "参数1不能大于等于节段宽度的一半！"},
        {4, 2000, 9001, 0, "参数2不能大于节段高度！"},
        {4, 2000, -1, 0, "参数2必须大于等于0！"},
        {6, 6000, 3000, 0, "参数2不能大于等于节段宽度一半！"},
        {7, 6001, 0, 0, "参数1不能大于节段宽度！"},
        {8, 6000, 0, 0, nullptr},
        {9, 0, 9000, 0, nullptr},
        {10, 1000, 3000, 2001, "参数1+2倍参数2+参数3不能大于节段高度！"},
        {11, 0, 2000, 1501, "参数1+3倍参数2+2倍参数3不能大于节段高度！"},
        {12, 7200, 2000, 7200, "参数3不能大于等于参数1！"},
        {12, 7200, 2000, 0, "参数3必须大于0！"},
        {13, 5900, structtest::kInf, 0, "参数2不能大于等于节段宽度一半！"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.form) + " " + std::to_string(c.d1) + " " + std::to_string(c.d2) + " " +
                     std::to_string(c.d3));
        CCBraceDesign d;
        d.m_Segments.resize(2);
        d.m_Segments[1].m_SegBottom = 9000.0;
        CCBraceElement& panel = d.m_Segments[1];
        panel.m_nSegType = c.form;
        panel.m_D1 = c.d1;
        panel.m_D2 = c.d2;
        panel.m_D3 = c.d3;
        if (!c.said) {
            EXPECT_TRUE(d.InputRefusal().IsEmpty()) << d.InputRefusal().str();
            continue;
        }
        ExpectRefused(d, (std::string("第2节段：") + c.said).c_str());
    }
}

TEST_F(BraceInputRules, EveryNodeLoadOfTheRoofBracingIsRefusedByItsRule)
{
    const std::vector<SCase> cases = {
        {"second node load",
         [](CBraceDesign& d, double v) { d.m_Loads[1] = v; },
         {0.0, 0.999, -5000.0, kNaN, kInf, -kInf},
         "节点荷载F2：荷载设计值不得小于0.001kN！"},
        {"last node load",
         [](CBraceDesign& d, double v) { d.m_Loads.back() = v; },
         {0.0},
         "节点荷载F5：荷载设计值不得小于0.001kN！"},
    };
    structtest::ForEachImpossible<CBraceDesign>(cases, [](const SCase& c, double v) {
        CRBraceDesign d;
        ASSERT_EQ(d.m_Loads.size(), 5u);
        c.set(d, v);
        ExpectRefused(d, c.said);
    });
    // 0.001 kN, as the load grid takes it, runs.
    CRBraceDesign d;
    d.m_Loads[1] = 1.0;
    EXPECT_TRUE(d.InputRefusal().IsEmpty()) << d.InputRefusal().str();
    d.Design();
    EXPECT_TRUE(d.IsAnalysed()) << d.GetCalcFailure().str();
    EXPECT_EQ(d.m_results.GetSize(), 0);
}
