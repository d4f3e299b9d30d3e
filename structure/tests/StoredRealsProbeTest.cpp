// Every stored real of a member design, read back from a project file as
// a value no quantity has (±1e50, 1e-50, the largest double, NaN): the tool
// is refused at the load naming the value, or its check keeps each row that
// fails on the sound design failing. A damaged size that loads without a
// word and turns a failing row into a passing one would have an engineer
// sign a part that does not hold.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CBraceDesign.h"
#include "ComBeamDesign.h"
#include "CraneBeamDesign.h"
#include "FTrussDesign.h"
#include "KneeBraceDesign.h"
#include "MessageSink.h"
#include "PageCheck.h"
#include "RPurlineDesign.h"
#include "ReadBack.h"
#include "SecI.h"
#include "StoredReal.h"
#include "Stream.h"
#include "WPurlineDesign.h"
#include "WindColDesign.h"
#include "composite/ComBeamTestSupport.h"
#include "crane/CraneTestSupport.h"
#include "purlin/PurlinTestSupport.h"
#include "truss/TrussTestSupport.h"

namespace {

// NaN first: every real the stream reads refuses it naming the value, so an
// offset where it does not is no stored real (a window across two fields).
const double kProbeValues[] = {std::nan(""), 1e50, -1e50, 1e-50, DBL_MAX};

// Offsets of the reals a record holds as an engineer's figures: finite,
// neither tiny nor huge. A window that straddles two fields and happens to
// read as such a figure is damaged as well, which a file may be too. A
// design whose bars or panels each hold a copy of one section writes the
// same bytes again for each: a real is probed once with the bytes before it
// (its id, its neighbour), as the same field of another copy takes the
// same path.
std::vector<size_t> StoredRealOffsets(const std::vector<uint8_t>& bytes)
{
    const size_t kContext = 16;
    std::vector<size_t> at;
    std::set<std::string> seen;
    for (size_t i = 0; i + 8 <= bytes.size();) {
        double v;
        std::memcpy(&v, &bytes[i], 8);
        const double a = std::fabs(v);
        if (std::isfinite(v) && a >= 1e-6 && a <= 1e7) {
            const size_t from = i < kContext ? 0 : i - kContext;
            if (seen.insert(std::string(bytes.begin() + from, bytes.begin() + i + 8)).second)
                at.push_back(i);
            i += 8;
        } else {
            ++i;
        }
    }
    return at;
}

using FRows = std::map<std::string, bool>;
// What stands for a run that refused its inputs.
const char* const kRefusedRun = "*refused*";

// A row by what it checks and under which case, for matching a damaged run
// with the sound one.
FRows RowsByKey(const CResultInfos& rows)
{
    FRows keyed;
    for (const CResultInfo& r : rows) {
        if (r.m_strItem == CString("输入数据") && !r.m_bPassed)
            return {{kRefusedRun, false}};
        std::string key = r.m_strItem.str() + "|" + r.m_strLoadCase.str();
        while (keyed.count(key))
            key += "'";
        keyed[key] = r.m_bPassed;
    }
    return keyed;
}

template <class D>
struct SProbe {
    const char* tool;
    std::function<void(D&)> make;   // a sound design whose check has failing rows
    std::function<FRows(D&)> check; // its check run's rows
    bool noRows = false;            // a design that checks nothing: its inputs are held by its rules alone
};

// What a record loads to: refused (at the read, whose error names the
// value, or by the design's rules), or the rows of its check.
struct SOutcome {
    bool refused = false;
    bool bare = false; // refused with the bare read error, naming nothing
    FRows rows;
};

template <class D>
SOutcome LoadAndCheck(const SProbe<D>& p, const std::vector<uint8_t>& bytes)
{
    SOutcome o;
    CMessageCollector said;
    D back;
    try {
        CStream in = CStream::FromBytes(bytes);
        back.Load(in);
    } catch (const char*) {
        o.refused = true;
        o.bare = TakeRefusedReal().IsEmpty();
        return o;
    }
    TakeRefusedReal();
    // As a project's load asks a design just read.
    if (!back.InputRefusal().IsEmpty() || !back.LoadedRefusal().IsEmpty()) {
        o.refused = true;
        return o;
    }
    o.rows = p.check(back);
    // A run that stops (an analysis that fails) says why in place of rows.
    o.refused = o.rows.count(kRefusedRun) > 0 || (o.rows.empty() && !said.Texts().empty());
    return o;
}

// The rows of `before` that fail and, in `after`, pass, or are gone while
// no row of `after` fails. A damaged size may lay the parts out anew (a
// stiffener spacing read as 1e50 leaves the web one panel): the row of a
// panel that is no more is not one that passes, as long as the run still
// fails.
std::vector<std::string> Flipped(const std::map<std::string, bool>& before, const std::map<std::string, bool>& after)
{
    const bool afterFails = std::any_of(after.begin(), after.end(), [](const auto& row) { return !row.second; });
    std::vector<std::string> flipped;
    for (const auto& [key, passed] : before) {
        if (passed)
            continue;
        const auto it = after.find(key);
        if (it == after.end() ? !afterFails : it->second)
            flipped.push_back(key + (it == after.end() ? " is gone" : " passes"));
    }
    return flipped;
}

// Damages each stored real of the design's record with each probe value and
// holds the load to the refusal or the rows to their failures. A value of
// 1e-50 is a zero on every page: where the record with a 0 there loads, its
// rows are the ones to keep. The failures found are returned as lines, one
// a damage.
template <class D>
std::vector<std::string> Probe(const SProbe<D>& p)
{
    std::vector<std::string> faults;
    D sound;
    p.make(sound);
    EXPECT_EQ(sound.InputRefusal(), CString()) << p.tool;
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(sound);
    const SOutcome base = LoadAndCheck(p, bytes);
    EXPECT_FALSE(base.refused) << p.tool;
    if (p.noRows)
        EXPECT_TRUE(base.rows.empty()) << p.tool;
    else
        EXPECT_FALSE(Flipped(base.rows, {}).empty()) << p.tool << ": the sound design must fail some row";
    const std::vector<size_t> offsets = StoredRealOffsets(bytes);
    EXPECT_FALSE(offsets.empty()) << p.tool;
    for (const size_t at : offsets) {
        double was;
        std::memcpy(&was, &bytes[at], 8);
        auto with = [&](double value) {
            std::vector<uint8_t> damaged = bytes;
            std::memcpy(&damaged[at], &value, 8);
            return damaged;
        };
        for (const double value : kProbeValues) {
            const std::string where = std::string(p.tool) + " at " + std::to_string(at) + " (" +
                                      CString::Formatted("%g", was).str() + ") <- " +
                                      CString::Formatted("%g", value).str();
            const SOutcome o = LoadAndCheck(p, with(value));
            if (std::isnan(value) && !(o.refused && !o.bare))
                break;
            if (o.bare)
                faults.push_back(where + ": refused with the bare read error");
            if (o.refused)
                continue;
            if (o.rows.empty() && !p.noRows) {
                faults.push_back(where + ": loaded whole, its check gives no rows");
                continue;
            }
            std::vector<std::string> flipped = Flipped(base.rows, o.rows);
            // Only where the sound rows flip is the record with a 0 there
            // worth its run.
            if (value == 1e-50 && !flipped.empty()) {
                const SOutcome zero = LoadAndCheck(p, with(0.0));
                if (!zero.refused)
                    flipped = Flipped(zero.rows, o.rows);
            }
            for (const std::string& row : flipped)
                faults.push_back(where + ": the failing row " + row);
        }
    }
    return faults;
}

template <class D>
void ExpectProbeHolds(const SProbe<D>& p)
{
    const std::vector<std::string> faults = Probe(p);
    std::string text;
    for (size_t i = 0; i < faults.size() && i < 40; ++i)
        text += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " damaged loads:\n" << text;
}

template <class D>
FRows RunDesign(D& d)
{
    d.Design();
    return RowsByKey(d.m_results);
}

// The rows the design's result page lists after its own check run.
template <class D>
FRows PageRows(D& d)
{
    return RowsByKey(RunPageCheck(d));
}

// A bracing's page lists its groups' governing bars, each with its stress
// against the strength times the bar's factor and its slenderness against
// its limit: a row each, keyed by the bar (a value that is no number fails).
FRows BracingRows(CBraceDesign& d)
{
    FRows rows = RowsByKey(RunPageCheck(d));
    if (!rows.empty())
        return rows;
    // An analysis that failed says why in place of the bars.
    if (!d.IsAnalysed())
        return d.GetCalcFailure().IsEmpty() ? FRows() : FRows{{kRefusedRun, false}};
    auto fails = [](double value, double limit) {
        return !std::isfinite(value) || !std::isfinite(limit) || value > limit;
    };
    for (const size_t i : d.m_Groups) {
        if (i >= d.m_Lines.size())
            continue;
        const CBraceLine& l = d.m_Lines[i];
        if (!l.IsChecked() || (l.m_nType != 2 && l.m_nType != 3))
            continue;
        const double f = l.GetSec() ? l.GetSec()->GetF().toD() : 0.0;
        const std::string bar = "bar " + std::to_string(i);
        rows[bar + "|stress"] = !fails(l.m_Stress.toD(), f * l.GetCoef(0));
        const double lambdaLimit = d.LambdaLimit(l).toD();
        if (l.m_Lambda != CReal(-1.0) && lambdaLimit > 0.0)
            rows[bar + "|lambda"] = !fails(l.m_Lambda.toD(), lambdaLimit);
    }
    return rows;
}

} // namespace

using combeamtest::ComBeamTest;
using cranetest::CraneBeamTest;

TEST(StoredRealsProbe, FloorTruss)
{
    ExpectProbeHolds<CFTrussDesign>({"floor truss",
                                     [](CFTrussDesign& d) {
                                         trusstest::SmallLayout(d);
                                         trusstest::KindSections(d);
                                         d.m_Live = 0.02;
                                     },
                                     PageRows<CFTrussDesign>});
}

TEST(StoredRealsProbe, ColumnBracing)
{
    ExpectProbeHolds<CCBraceDesign>({"column bracing",
                                     [](CCBraceDesign& d) {
                                         d.m_Segments[0].m_WindLoad = 400000.0;
                                         d.Generate();
                                     },
                                     BracingRows});
}

TEST_F(ComBeamTest, StoredRealsProbe)
{
    ExpectProbeHolds<CComBeamDesign>({"composite beam",
                                      [](CComBeamDesign& d) {
                                          combeamtest::SetExample(d);
                                          combeamtest::SetWeldedI(d, 300, 150, 150, 6, 8, 8);
                                      },
                                      PageRows<CComBeamDesign>});
}

TEST(StoredRealsProbe, Purlins)
{
    ExpectProbeHolds<CRPurlineDesign>({"roof purlin",
                                       [](CRPurlineDesign& d) {
                                           d.m_pSec = purlintest::TableC("C200x70x20x2");
                                           d.m_Span = 9000.0;
                                       },
                                       RunDesign<CRPurlineDesign>});
    ExpectProbeHolds<CWPurlineDesign>({"wall girt",
                                       [](CWPurlineDesign& d) {
                                           d.m_pSec = purlintest::TableC("C200x70x20x2");
                                           d.m_Span = 9000.0;
                                       },
                                       RunDesign<CWPurlineDesign>});
    ExpectProbeHolds<CWindColDesign>({"wind column",
                                      [](CWindColDesign& d) {
                                          d.m_pSec = new CSecI;
                                          d.m_Height = 14000.0;
                                          d.m_L0x = 14000.0;
                                      },
                                      RunDesign<CWindColDesign>});
    ExpectProbeHolds<CKneeBraceDesign>({"knee brace", [](CKneeBraceDesign&) {}, RunDesign<CKneeBraceDesign>, true});
}

// The crane beam's own section is held to its page's rules at the load: a
// welded I whose height, web or flange reads as no plate has is refused
// naming it, where it loaded and turned the deflection and stiffener rows
// from failing to passing.
TEST_F(CraneBeamTest, AStoredSectionOfNoSizeIsRefusedAtTheLoadNamingIt)
{
    struct SCase {
        int32_t id;
        double was, value;
        const char* says;
    };
    const SCase cases[] = {
        {SEC_H, 700.0, 1e50, "截面高度太大了"},
        {SEC_TW, 8.0, -1e50, "截面腹板厚度必须大于零"},
        {SEC_TF1, 14.0, DBL_MAX, "截面高度必须大于上翼缘厚度"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.says);
        CCraneBeamDesign d;
        cranetest::DefaultSpan(d);
        cranetest::SetWeldedI(d, 700, 300, 300, 8, 14, 14);
        ASSERT_EQ(d.InputRefusal(), CString());
        std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
        ASSERT_TRUE(qdtest::ReplaceSectionEntry(bytes, c.id, c.was, c.value));
        CStream in = CStream::FromBytes(bytes);
        CCraneBeamDesign back;
        back.Load(in);
        const std::string why = back.InputRefusal().str();
        EXPECT_EQ(why.rfind("截面", 0), 0u) << why;
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
    }
}

// The crane beam's check reads its stored load guidance results and lays
// its stiffeners out from stored offsets: each is held at the load.
TEST_F(CraneBeamTest, StoredRealsProbe)
{
    ExpectProbeHolds<CCraneBeamDesign>({"crane beam",
                                        [](CCraneBeamDesign& d) {
                                            cranetest::DefaultSpan(d);
                                            cranetest::SetWeldedI(d, 700, 300, 300, 8, 14, 14);
                                        },
                                        [](CCraneBeamDesign& d) {
                                            // The check alone: a design run would pick another section.
                                            d.Check();
                                            CResultInfos rows;
                                            d.ExportResult(rows, 0);
                                            return RowsByKey(rows);
                                        }});
}
