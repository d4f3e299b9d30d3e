// Every row of every table, read from the built databases through its record
// set, against its CSV source: identity, grid texts, and each entry the
// table feeds worked out here from the narrowed cell and the entry's power
// of length; entries not fed keep what the store held.
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "SecData.h"
#include "TablesTestSupport.h"

using proftables::ColKind;
using proftables::FeedOp;
using proftables::STable;

namespace {

// Powers of length of the entries, as the section data lists them.
int Power(int id)
{
    static const std::map<int, int> powers{{26, 1}, {27, 1}, {28, 2}, {31, 4}, {32, 4}, {33, 4}, {42, 3}, {43, 3},
                                           {44, 3}, {45, 3}, {46, 1}, {47, 1}, {48, 4}, {49, 4}, {50, 3}, {51, 3},
                                           {52, 3}, {53, 3}, {54, 3}, {56, 3}, {57, 3}, {58, 1}, {59, 1}, {60, 4},
                                           {61, 4}, {66, 3}, {69, 0}, {70, 1}, {71, 6}, {72, 4}, {73, 4}, {74, -1}};
    return powers.at(id);
}

double Sentinel(int id)
{
    return -7777.25 - id;
}

CSecData Prefilled()
{
    CSecData d;
    for (int id = 0; id <= 74; ++id)
        d[id] = Sentinel(id);
    return d;
}

::testing::AssertionResult Near(double got, double want, double rel)
{
    const double tol = rel * std::max(std::fabs(want), 1e-300);
    if (std::fabs(got - want) <= tol || got == want)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " != " << want;
}

// The column under a grid heading: "Tw(in.)" stands over [T].
std::string HeadingColumn(const std::string& heading)
{
    const std::string name = heading.substr(0, heading.find('('));
    return name == "Tw" ? "T" : name;
}

class RowCheck {
public:
    RowCheck(const STable& t, const tabletest::Csv& csv, const std::vector<std::string>& row)
        : m_t(t), m_csv(csv), m_row(row), m_unit(t.library == 1 ? 25.4 : 1.0)
    {
    }

    double Cell(int32_t col) const
    {
        return tabletest::Cell(m_row.at(static_cast<size_t>(col)), m_t.columns.at(static_cast<size_t>(col)).kind);
    }

    // Each fed entry against its own working; the rest untouched.
    void Feeds(const std::vector<proftables::SFeed>& feeds, const CSecData& got, bool advance)
    {
        std::set<int> fed;
        for (const auto& f : feeds) {
            fed.insert(f.id);
            const double v = f.src >= 0 && f.op != FeedOp::Copy ? Cell(f.src) : 0.0;
            const double g = got.Value(f.id).toD();
            const std::string where = m_t.name + " " + m_row[1] + " id " + std::to_string(f.id);
            switch (f.op) {
            case FeedOp::Dim: EXPECT_EQ(g, v) << where; break;
            case FeedOp::Cut: EXPECT_EQ(g, std::trunc(v * 10.0 * m_unit * f.factor) / 10.0) << where; break;
            case FeedOp::Const: EXPECT_EQ(g, f.factor) << where; break;
            case FeedOp::Copy: EXPECT_EQ(g, got.Value(f.src).toD()) << where; break;
            case FeedOp::Prop:
                EXPECT_TRUE(Near(g, v * std::pow(m_t.library == 1 ? 25.4 : 10.0, Power(f.id)), 1e-12)) << where;
                break;
            case FeedOp::Scale: EXPECT_TRUE(Near(g, v * f.factor, 1e-12)) << where; break;
            case FeedOp::Half: EXPECT_TRUE(Near(g, v * m_unit / 2.0, 1e-12)) << where; break;
            case FeedOp::TeeCy: {
                const double h = Cell(m_t.Column("H"));
                // An inch table's distance is in inches, the others' in cm.
                EXPECT_TRUE(Near(g, m_unit != 1.0 ? (h - v) * m_unit : h - v * 10.0, 1e-12)) << where;
                break;
            }
            }
        }
        if (advance && m_t.special == proftables::Special::WeldedRw)
            fed.insert(SEC_RW);
        if (!advance && (m_t.special == proftables::Special::ZLipped || m_t.special == proftables::Special::ZInclined))
            fed.insert({SEC_CX, SEC_WX, SEC_WY, SEC_IXR, SEC_IYR, SEC_TAN});
        for (int id = 0; id <= 74; ++id) {
            if (!fed.count(id))
                EXPECT_EQ(got.Value(id).toD(), Sentinel(id)) << m_t.name << " wrote id " << id;
            else
                EXPECT_TRUE(std::isfinite(got.Value(id).toD())) << m_t.name << " id " << id;
        }
    }

    void Grid(IProfileTables& rs)
    {
        std::vector<CString> texts;
        rs.GetRowTexts(texts);
        ASSERT_EQ(texts.size(), m_t.headings.size());
        EXPECT_EQ(texts[0], m_row[1].c_str());
        for (size_t i = 1; i < m_t.headings.size(); ++i) {
            const int col = m_csv.Col(HeadingColumn(m_t.headings[i]));
            ASSERT_GE(col, 0) << m_t.name << " " << m_t.headings[i];
            const bool isLong = m_t.columns[static_cast<size_t>(col)].kind == ColKind::Long;
            const CString want =
                isLong ? CString::Formatted("%d", static_cast<int>(Cell(col))) : CString::Formatted("%g", Cell(col));
            EXPECT_EQ(texts[i], want) << m_t.name << " " << m_row[1] << " " << m_t.headings[i];
        }
    }

private:
    const STable& m_t;
    const tabletest::Csv& m_csv;
    const std::vector<std::string>& m_row;
    double m_unit;
};

TEST(TableRoundTrip, EveryRowOfEveryTableReadsBackAsItsSource)
{
    size_t rows = 0;
    for (int32_t library = 0; library < proftables::kLibraryCount; ++library) {
        CDatabase db;
        ASSERT_TRUE(db.Open((tabletest::kDbDir + "/" + proftables::LibraryDbName(library)).c_str()))
            << db.GetError().c_str();
        for (const STable& t : proftables::TableCatalogue()) {
            if (t.library != library)
                continue;
            const tabletest::Csv csv = tabletest::ReadCsv(t);
            auto rs = tabletest::OpenTable(db, t);
            ASSERT_TRUE(rs && rs->IsOpen()) << t.name;
            ASSERT_EQ(rs->GetRecordCount(), static_cast<int32_t>(csv.rows.size())) << t.name;
            for (const auto& row : csv.rows) {
                ASSERT_FALSE(rs->IsEOF()) << t.name;
                int32_t lib = -1, id = -1;
                CString name;
                rs->GetLibParam(lib, name, id);
                EXPECT_EQ(lib, library);
                EXPECT_EQ(name, t.name.c_str());
                EXPECT_EQ(id, std::stoi(row[0])) << t.name;

                RowCheck check(t, csv, row);
                CSecData adv = Prefilled();
                rs->GetAdvanceData(adv);
                check.Feeds(t.advance, adv, true);
                CSecData lib2 = Prefilled();
                rs->GetLibData(lib2);
                check.Feeds(t.lib, lib2, false);
                if (t.special != proftables::Special::WeldedITw)
                    check.Grid(*rs);
                rs->MoveNext();
                ++rows;
            }
            EXPECT_TRUE(rs->IsEOF()) << t.name;
            // An absolute position reaches the same row as the moves.
            if (!csv.rows.empty()) {
                const size_t mid = csv.rows.size() / 2;
                ASSERT_TRUE(rs->SetAbsolutePosition(static_cast<int32_t>(mid + 1)));
                int32_t lib = -1, id = -1;
                CString name;
                rs->GetLibParam(lib, name, id);
                EXPECT_EQ(id, std::stoi(csv.rows[mid][0])) << t.name;
            }
        }
    }
    EXPECT_EQ(rows, 3465u);
}

} // namespace
