// The library records the single shapes start with are rows of the project's
// own section tables: every value a record carries is compared with the row
// of its designation, in the table's units.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SecC.h"
#include "SecHelpers.h"
#include "SecI.h"
#include "SecL.h"
#include "SecPipe.h"
#include "SecRect.h"
#include "SecT.h"
#include "SecZ.h"
#include "SecTestSupport.h"

namespace {

typedef std::map<std::string, std::string> Row;

// How a record's value follows from its row.
enum ValueKind {
    kColumn, // the column's value, converted from the table's cm units
    kHalf,   // half the column's value in mm (centroid of a symmetric shape)
    kTeeCy,  // H − 10 × Cy: the tee's centroid above the stem's tip, mm
    kOne,    // the constant 1 (equal angles' tan)
};

struct Value {
    int id;
    ValueKind kind;
    const char* column;
};

struct Dimension {
    int id;
    const char* column;
};

struct Case {
    std::function<CSecBase*()> make;
    const char* folder;
    const char* designation;
    std::vector<Dimension> dims;
    std::vector<Value> values;
};

double Cell(const Row& row, const char* column)
{
    auto it = row.find(column);
    if (it == row.end())
        throw std::runtime_error(std::string("no column ") + column);
    return sectest::Num(it->second);
}

} // namespace

TEST(SecDefaults, EveryDefaultRecordIsItsRowOfTheSectionTables)
{
    const Case cases[] = {
        {[] { return new CSecI; },
         "china",
         "HT390x198",
         {{SEC_H, "H"}, {SEC_B1, "B"}, {SEC_B2, "B"}, {SEC_TW, "T"}, {SEC_TF1, "Tf"}, {SEC_TF2, "Tf"}, {SEC_RW, "R"}},
         {{SEC_A, kColumn, "A"},
          {SEC_IX, kColumn, "Ix"},
          {SEC_WX, kColumn, "Wx"},
          {SEC_IXR, kColumn, "rx"},
          {SEC_IY, kColumn, "Iy"},
          {SEC_WY, kColumn, "Wy"},
          {SEC_IYR, kColumn, "ry"},
          {SEC_CX, kHalf, "B"},
          {SEC_CY, kHalf, "H"}}},
        {[] { return new CSecL; },
         "china",
         "L63x4",
         {{SEC_H, "B"}, {SEC_B, "B"}, {SEC_TW, "T"}, {SEC_TF, "T"}, {SEC_RW, "R"}},
         {{SEC_CX, kColumn, "Cx"},    {SEC_CY, kColumn, "Cx"},     {SEC_A, kColumn, "A"},
          {SEC_IX, kColumn, "Ix"},    {SEC_IY, kColumn, "Ix"},     {SEC_WX, kColumn, "Wxmin"},
          {SEC_WXMAX, kColumn, "Wx"}, {SEC_WY, kColumn, "Wxmin"},  {SEC_WYMAX, kColumn, "Wx"},
          {SEC_IXR, kColumn, "rx"},   {SEC_IYR, kColumn, "rx"},    {SEC_IU, kColumn, "Iu"},
          {SEC_IV, kColumn, "Iv"},    {SEC_WU, kColumn, "Wumin"},  {SEC_WUMAX, kColumn, "Wu"},
          {SEC_WV, kColumn, "Wv"},    {SEC_IUR, kColumn, "ru"},    {SEC_IVR, kColumn, "rv"},
          {SEC_IX1, kColumn, "Ix1"},  {SEC_SURFACE, kColumn, "S"}, {SEC_TAN, kOne, nullptr}}},
        {[] { return new CSecT; },
         "china",
         "TN75x75",
         {{SEC_H, "H"}, {SEC_B, "B"}, {SEC_TW, "T"}, {SEC_TF, "Tf"}, {SEC_RW, "R"}},
         {{SEC_CX, kHalf, "B"},
          {SEC_CY, kTeeCy, "Cy"},
          {SEC_A, kColumn, "A"},
          {SEC_IX, kColumn, "Ix"},
          {SEC_IY, kColumn, "Iy"},
          {SEC_WX, kColumn, "Wx"},
          {SEC_WY, kColumn, "Wy"},
          {SEC_IXR, kColumn, "rx"},
          {SEC_IYR, kColumn, "ry"}}},
        {[] { return new CSecRound; },
         "china",
         "φ20",
         {{SEC_D, "D"}},
         {{SEC_CX, kHalf, "D"},
          {SEC_CY, kHalf, "D"},
          {SEC_A, kColumn, "A"},
          {SEC_IX, kColumn, "Ix"},
          {SEC_IY, kColumn, "Ix"},
          {SEC_WX, kColumn, "Wx"},
          {SEC_WY, kColumn, "Wx"},
          {SEC_IXR, kColumn, "rx"},
          {SEC_IYR, kColumn, "rx"}}},
        {[] { return new CSecPipe; },
         "china",
         "φ102x4.5",
         {{SEC_D, "D"}, {SEC_T, "T"}},
         {{SEC_CX, kHalf, "D"},
          {SEC_CY, kHalf, "D"},
          {SEC_A, kColumn, "A"},
          {SEC_SURFACE, kColumn, "Sa"},
          {SEC_IX, kColumn, "Ix"},
          {SEC_WX, kColumn, "Wx"},
          {SEC_IXR, kColumn, "rx"},
          {SEC_IY, kColumn, "Ix"},
          {SEC_WY, kColumn, "Wx"},
          {SEC_IYR, kColumn, "rx"}}},
    };
    for (const Case& c : cases) {
        // Fresh, before any Get adds the values the shape computes itself.
        std::unique_ptr<CSecBase> sec(c.make());
        const CSecLibRecord* rec = sec->GetLibRecord();
        ASSERT_TRUE(rec) << c.designation;
        const std::string table = rec->m_strTable.str();
        ASSERT_GE(table.size(), 2u);
        const std::string file = std::string(c.folder) + "/" + table.substr(1, table.size() - 2) + ".csv";
        const Row row = sectest::SectionCsvRow(file, c.designation);
        // The record a library tool opens on is this row.
        EXPECT_EQ(rec->m_nRecord, static_cast<int32_t>(Cell(row, "ID"))) << c.designation;

        for (const Dimension& d : c.dims)
            EXPECT_DOUBLE_EQ(sec->GetData().Value(d.id).toD(), Cell(row, d.column)) << c.designation << " id " << d.id;

        std::set<int> compared;
        for (const Value& v : c.values) {
            compared.insert(v.id);
            ASSERT_TRUE(rec->m_Values.Has(v.id)) << c.designation << " id " << v.id;
            const double lib = rec->m_Values.Value(v.id).toD();
            switch (v.kind) {
            case kColumn: {
                const double cell = Cell(row, v.column);
                EXPECT_NEAR(lib / SecTableValue(v.id, 1.0).toD(), cell, 1e-9 * cell)
                    << c.designation << " id " << v.id << " column " << v.column;
                break;
            }
            case kHalf: EXPECT_NEAR(lib, Cell(row, v.column) / 2.0, 1e-9) << c.designation << " id " << v.id; break;
            case kTeeCy: EXPECT_NEAR(lib, Cell(row, "H") - 10.0 * Cell(row, v.column), 1e-9) << c.designation; break;
            case kOne: EXPECT_DOUBLE_EQ(lib, 1.0) << c.designation << " id " << v.id; break;
            }
        }
        // Nothing the record carries goes uncompared.
        for (const auto& e : rec->m_Values)
            EXPECT_TRUE(compared.count(e.first)) << c.designation << " carries id " << e.first;
    }
}

// The cold-formed defaults carry model values of their own, but the record a
// library tool opens on must still be the row of their designation.
TEST(SecDefaults, ColdFormedDefaultsPointAtTheirRows)
{
    const std::pair<std::function<CSecBase*()>, const char*> cases[] = {
        {[] { return new CSecC; }, "C200x70x20x2"},
        {[] { return new CSecZ; }, "Z180x70x20x3"},
    };
    for (const auto& [make, designation] : cases) {
        std::unique_ptr<CSecBase> sec(make());
        const CSecLibRecord* rec = sec->GetLibRecord();
        ASSERT_TRUE(rec) << designation;
        const std::string table = rec->m_strTable.str();
        const Row row = sectest::SectionCsvRow("china/" + table.substr(1, table.size() - 2) + ".csv", designation);
        EXPECT_EQ(rec->m_nRecord, static_cast<int32_t>(Cell(row, "ID"))) << designation;
    }
}
