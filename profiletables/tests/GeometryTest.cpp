// The dimensions a record gives, drawn as a user-defined section, against
// the area and second moments its table publishes: a wrong or swapped
// dimension feed shows as a section far from the table. With the record's
// library values applied, the section answers with the table's values.
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "SecC.h"
#include "SecI.h"
#include "SecL.h"
#include "SecPipe.h"
#include "SecRect.h"
#include "TablesTestSupport.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct GeometryCase {
    const char* table;
    std::function<CSecBase*()> make;
    double tolerance;           // relative, on A, Ix and Iy
    std::set<std::string> skip; // rows not compared (the reason at the table)
    std::set<std::string> wide; // rows held to kWide only (see there)
    const char* area = "A";
    const char* ix = "Ix";
    const char* iy = "Iy"; // equal angles publish one moment for both axes; null: Iy not compared
};

// Rows whose published figures stand further from the drawn outline than
// their table's others (the drawn outline is what the section model makes
// of the standard's nominal dimensions): within 3 %, the worst 2.5 % ([25b
// Ix).
constexpr double kWide = 0.03;

template <class T>
CSecBase* New()
{
    return new T();
}

const GeometryCase kGeometryCases[] = {
    // GB/T 11263 H sections, GB/T 706 channels, I-beams and angles; the
    // rows the tables' notes keep as doubts are not compared.
    {"[热轧宽翼缘H型钢]", New<CSecI>, 0.005, {}, {}},
    {"[热轧中翼缘H型钢]", New<CSecI>, 0.005, {}, {}},
    {"[热轧窄翼缘H型钢]", New<CSecI>, 0.005, {}, {}},
    {"[热轧普通槽钢]", New<CSecC>, 0.005, {"[25c"}, {"[6.3", "[6.5", "[12.6", "[25b", "[28c", "[32a", "[32b", "[32c"}},
    {"[热轧普通工字钢]",
     New<CSecI>,
     0.005,
     {"I25b", "I28b", "I32b", "I32c", "I56b", "I56c", "I63c"},
     {"I10", "I18", "I27b", "I36a", "I63b"}},
    {"[热轧等边角钢]", New<CSecL>, 0.005, {}, {"L20x4", "L180x18"}, "A", "Ix", "Ix"},
    {"[热轧不等边角钢]", New<CSecL>, 0.005, {}, {"L25x16x3", "L25x16x4", "L70x45x4", "L75x50x5", "L80x50x6"}},
    // UK universal beams and columns, parallel flange channels and angles.
    {"[普通H型钢E]", New<CSecI>, 0.005, {}, {}},
    {"[槽钢E]", New<CSecC>, 0.005, {}, {}},
    {"[等边角钢E]", New<CSecL>, 0.01, {}, {"L120x120x8"}, "A", "Ix", "Ix"},
    {"[不等边角钢E]", New<CSecL>, 0.01, {}, {}},
    // JIS H sections and channels; two H rows have no root radius in their
    // source, so their outline lacks the fillets. The channels' flanges are
    // tapered, which the record does not give (slope 0): their Iy is drawn
    // 8 to 15 % high and not compared.
    {"[H型钢J]", New<CSecI>, 0.005, {"H-100x50x5x7", "H-125x60x6x8"}, {}, "S"},
    {"[槽钢J]", New<CSecC>, 0.02, {}, {}, "S", "Ix", nullptr},
    // AISC shapes are drawn without their fillets from dimensions cut to
    // 0.1 mm: the worst rows are within 4.3 % (W), 3.6 % (L), 2.6 % (C) and
    // 2.3 % (S). S shapes and C channels have tapered flanges drawn parallel
    // (the record gives slope 0): their Iy is 15 to 25 % high and not
    // compared.
    {"[W型工字钢U]", New<CSecI>, 0.05, {}, {}},
    {"[S型工字钢U]", New<CSecI>, 0.05, {}, {}, "A", "Ix", nullptr},
    {"[标准槽钢U]", New<CSecC>, 0.05, {}, {}, "A", "Ix", nullptr},
    {"[角钢U]", New<CSecL>, 0.05, {}, {}},
};

double RelErr(double got, double want)
{
    return std::fabs(got - want) / std::fabs(want);
}

TEST(TableGeometry, RecordDimensionsGiveThePublishedAreaAndMoments)
{
    for (const GeometryCase& c : kGeometryCases) {
        const proftables::STable& t = tabletest::Table(c.table);
        const tabletest::Csv csv = tabletest::ReadCsv(t);
        const double unit = t.library == 1 ? 25.4 : 10.0; // the properties' length unit in mm
        CDatabase db;
        ASSERT_TRUE(db.Open((tabletest::kDbDir + "/" + proftables::LibraryDbName(t.library)).c_str()));
        auto rs = tabletest::OpenTable(db, t);
        ASSERT_TRUE(rs);
        double worst = 0.0;
        for (const auto& row : csv.rows) {
            const bool skip = c.skip.count(row[1]) != 0;
            const double tolerance = c.wide.count(row[1]) ? kWide : c.tolerance;
            CSecData dims;
            rs->GetAdvanceData(dims);
            std::unique_ptr<CSecBase> sec(c.make());
            sec->SetDefine();
            sec->SetAdvanceData(dims);
            const struct {
                int id;
                const char* col;
                int power;
            } props[] = {{SEC_A, c.area, 2}, {SEC_IX, c.ix, 4}, {SEC_IY, c.iy, 4}};
            for (const auto& p : props) {
                if (!p.col || skip)
                    continue;
                const double want = std::stod(row[static_cast<size_t>(csv.Col(p.col))]) * std::pow(unit, p.power);
                const double err = RelErr(sec->Get(p.id).toD(), want);
                EXPECT_LE(err, tolerance)
                    << c.table << " " << row[1] << " " << p.col << ": " << sec->Get(p.id).toD() << " against " << want;
                if (!c.wide.count(row[1]))
                    worst = std::max(worst, err);
            }

            // A section given the record's dimensions and library values, as
            // a section dialog gives them, answers with the table's values.
            sec.reset(c.make());
            sec->SetAdvanceData(dims);
            CSecData lib;
            rs->GetLibData(lib);
            int32_t library = -1, id = -1;
            CString name;
            rs->GetLibParam(library, name, id);
            sec->SetLibParam(library, name, id);
            sec->SetLibData(lib);
            EXPECT_FALSE(sec->GetIsDefine());
            for (int idLib : {SEC_A, SEC_IX, SEC_IY, SEC_WX, SEC_IXR}) {
                if (lib.Has(idLib)) {
                    EXPECT_EQ(sec->Get(idLib).toD(), lib.Value(idLib).toD())
                        << c.table << " " << row[1] << " id " << idLib;
                }
            }
            rs->MoveNext();
        }
        RecordProperty(std::string("worst ") + c.table, std::to_string(worst));
    }
}

// Round bars and tubes against the closed forms of a circle and an annulus.
TEST(TableGeometry, RoundBarsAndTubesFollowTheClosedForms)
{
    for (const char* table : {"[热轧圆钢]", "[冷弯圆钢管]", "[热轧无缝圆钢管]", "[焊接圆钢管]"}) {
        const proftables::STable& t = tabletest::Table(table);
        CDatabase db;
        ASSERT_TRUE(db.Open((tabletest::kDbDir + "/" + proftables::LibraryDbName(t.library)).c_str()));
        auto rs = tabletest::OpenTable(db, t);
        ASSERT_TRUE(rs);
        const bool bar = t.Column("T") < 0;
        int rows = 0;
        for (; !rs->IsEOF(); rs->MoveNext(), ++rows) {
            CSecData dims;
            rs->GetAdvanceData(dims);
            std::unique_ptr<CSecBase> sec(bar ? static_cast<CSecBase*>(new CSecRound()) : new CSecPipe());
            sec->SetDefine();
            sec->SetAdvanceData(dims);
            const double d = dims.Value(SEC_D).toD();
            const double di = bar ? 0.0 : d - 2.0 * dims.Value(SEC_T).toD();
            const double a = kPi / 4.0 * (d * d - di * di);
            const double i = kPi / 64.0 * (std::pow(d, 4) - std::pow(di, 4));
            EXPECT_LE(RelErr(sec->Get(SEC_A).toD(), a), 0.001) << table << " D " << d;
            EXPECT_LE(RelErr(sec->Get(SEC_IX).toD(), i), 0.001) << table << " D " << d;
            EXPECT_LE(RelErr(sec->Get(SEC_IY).toD(), i), 0.001) << table << " D " << d;
            // The table's own figures are the same closed forms.
            CSecData lib;
            rs->GetLibData(lib);
            EXPECT_LE(RelErr(lib.Value(SEC_A).toD(), a), 0.001) << table << " D " << d;
            EXPECT_LE(RelErr(lib.Value(SEC_IX).toD(), i), 0.001) << table << " D " << d;
        }
        EXPECT_GT(rows, 0) << table;
    }
}

} // namespace
