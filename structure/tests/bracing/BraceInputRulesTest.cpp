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
}

} // namespace

TEST_F(BraceInputRules, ImpossibleColumnBracingIsRefusedByItsRule)
{
    auto column = [](CBraceDesign& d) -> CCBraceDesign& { return static_cast<CCBraceDesign&>(d); };
    const std::vector<SCase> cases = {
        {"spacing", [](CBraceDesign& d, double v) { d.m_Bay = v; }, {0.0, -6000.0, kNaN, kInf}, "柱距必须大于1！"},
        {"spacing", [](CBraceDesign& d, double v) { d.m_Bay = v; }, {1e300}, "柱距必须小于50米！"},
        {"base", [](CBraceDesign& d, double v) { d.m_Height = v; }, {1e300, -1e6}, "柱底标高"},
        {"bracings", [](CBraceDesign& d, double v) { d.m_fBraceNum = static_cast<float>(v); }, {0.0, -2.0, kNaN},
         "同一柱列纵向支撑个数必须大于0！"},
        {"intensity",
         [](CBraceDesign& d, double v) {
             d.m_bSeism = 1;
             d.m_nIntensity = static_cast<int32_t>(v);
         },
         {0.0, 10.0}, "地震烈度必须在6到9之间！"},
        {"damping",
         [](CBraceDesign& d, double v) {
             d.m_bSeism = 1;
             d.m_fDamp = static_cast<float>(v);
         },
         {0.0, kNaN, kInf}, "结构阻尼必须在0.01到0.1之间！"},
        {"period factor",
         [](CBraceDesign& d, double v) {
             d.m_bSeism = 1;
             d.m_fPeriodFactor = static_cast<float>(v);
         },
         {0.0, -1.0}, "周期折减系数必须在0.5到1之间！"},
        {"panel height",
         [&column](CBraceDesign& d, double v) { column(d).m_Segments[0].m_SegHeight = v; },
         {0.0, -9000.0, kNaN}, "第1节段：节段高度必须大于0！"},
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
        {"spacing", [](CBraceDesign& d, double v) { d.m_Bay = v; }, {0.0, -6000.0, kNaN, kInf},
         "屋面支撑的间距必须大于0！"},
        {"spacing", [](CBraceDesign& d, double v) { d.m_Bay = v; }, {1e300}, "屋面支撑的间距必须小于50000！"},
        {"wind height", [&roof](CBraceDesign& d, double v) { roof(d).m_ShareHeight = v; }, {0.0, kNaN, 1e300},
         "分担风荷载宽度"},
        {"bracings", [](CBraceDesign& d, double v) { d.m_fBraceNum = static_cast<float>(v); }, {0.0, -1.0, kInf},
         "共同作用的支撑数必须大于0！"},
        {"span", [](CBraceDesign& d, double v) { d.m_SpanLen[0] = v; }, {0.0, -6000.0, kNaN}, "第1组跨度：间距必须大于0！"},
        {"span", [](CBraceDesign& d, double v) { d.m_SpanLen[0] = v; }, {1e300}, "第1组跨度：间距必须小于50000！"},
        {"count", [](CBraceDesign& d, double v) { d.m_SpanNum[0] = static_cast<int32_t>(v); }, {0.0, -4.0},
         "第1组跨度：个数必须大于0！"},
        {"count", [](CBraceDesign& d, double v) { d.m_SpanNum[0] = static_cast<int32_t>(v); }, {1000.0},
         "第1组跨度：个数必须小于100！"},
    };
    structtest::ForEachImpossible<CBraceDesign>(cases, [](const SCase& c, double v) {
        CRBraceDesign d;
        c.set(d, v);
        ExpectRefused(d, c.said);
    });
}
