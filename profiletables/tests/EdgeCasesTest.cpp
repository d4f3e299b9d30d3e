// The conversions' edge cases on a small database the test writes: cuts of
// single-precision values, inch conversion, centroids of tees, Z-section
// properties, channel moduli, the welded I-beam's web thickness.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SecBase.h"
#include "TablesTestSupport.h"
#include "TestFiles.h"

namespace {

using Row = tabletest::SmallDb::Row;
using Ids = std::vector<std::pair<int, double>>;

constexpr double kUntouched = -999.5;

struct Record {
    CSecData adv;
    CSecData lib;
    std::vector<CString> grid;
    int32_t machine = -1;
};

class TableEdges : public ::testing::Test {
protected:
    void SetUp() override { m_db = std::make_unique<tabletest::SmallDb>(m_dir + "/small.db"); }
    void TearDown() override { m_db.reset(); }

    // The record at that position, read into stores that hold kUntouched
    // for every id, and a grid list of five "keep" texts.
    Record Read(const std::string& table, int position = 1)
    {
        Record r;
        CDatabase db;
        EXPECT_TRUE(db.Open(m_db->Path().c_str())) << db.GetError().c_str();
        auto rs = tabletest::OpenTable(db, tabletest::Table(table));
        if (!rs || !rs->SetAbsolutePosition(position)) {
            ADD_FAILURE() << table << " row " << position;
            return r;
        }
        for (int id = 0; id <= 74; ++id) {
            r.adv[id] = kUntouched;
            r.lib[id] = kUntouched;
        }
        rs->GetAdvanceData(r.adv);
        rs->GetLibData(r.lib);
        r.grid.assign(5, "keep");
        rs->GetRowTexts(r.grid);
        r.machine = rs->GetMachineType();
        return r;
    }

    const qdtest::CTempFolder m_folder{"qd-tables-"};
    const std::string m_dir = m_folder.Path();
    std::unique_ptr<tabletest::SmallDb> m_db;
};

// Each case: a record and the entries it must give, exactly.
struct Case {
    const char* table;
    const char* designation;
    Row cells;
    Ids adv; // dimensions
    Ids lib; // properties
};

const double kF1524 = static_cast<double>(152.4f);

const Case kCases[] = {
    // Cut to 0.1 mm from the single-precision value.
    {"[热轧宽翼缘H型钢]", "HW", {{"B", 134.2}}, {{SEC_b1, 67.0}, {SEC_b2, 67.0}}, {}},
    {"[热轧宽翼缘H型钢]", "HW", {{"B", 99.5}}, {{SEC_b1, 49.7}, {SEC_b2, 49.7}}, {}},
    {"[普通H型钢E]", "UC", {{"B", 152.4}}, {{SEC_b1, 76.1}, {SEC_b2, 76.1}}, {}},
    {"[普通H型钢E]", "UC", {{"B", 101.6}}, {{SEC_b1, 50.7}}, {}},
    {"[普通H型钢E]", "UC", {{"B", 254}}, {{SEC_b1, 127.0}}, {}},
    {"[热轧普通工字钢]", "I", {{"B", 9.7}}, {{SEC_b1, 4.8}, {SEC_b2, 4.8}, {SEC_S, 1.0 / 6.0}}, {}},
    {"[热轧普通工字钢]", "I", {{"B", 100}}, {{SEC_b1, 50.0}}, {}},
    {"[热轧轻型工字钢]", "I", {{"B", 100}}, {{SEC_S, 0.12}}, {}},
    {"[热轧等边角钢]", "L", {{"T", 10}}, {{SEC_RF, 3.3}}, {}},
    {"[热轧等边角钢]", "L", {{"T", 7}}, {{SEC_RF, 2.3}}, {}},
    {"[热轧等边角钢]", "L", {{"T", 12}}, {{SEC_RF, 4.0}}, {}},
    {"[热轧不等边角钢]", "L", {{"T", 10}}, {{SEC_RF, 3.3}}, {}},
    {"[热轧不等边角钢]", "L", {{"T", 20}}, {{SEC_RF, 6.6}}, {}},
    // Welded channel root radius: ((H − Ho) − 2 Tf) / 2, cut; B1 from [B],
    // Cy from [H], never from the table's own [B1] and [Cy].
    {"[焊接槽形钢]",
     "C",
     {{"H", 250}, {"Ho", 226.4}, {"Tf", 10}, {"B", 70}, {"B1", 99}, {"Cy", 3}},
     {{SEC_RW, 1.8}, {SEC_B1, 70}},
     {{SEC_CY, 125}}},
    {"[焊接槽形钢]", "C", {{"H", 200}, {"Ho", 180}, {"Tf", 8}}, {{SEC_RW, 2.0}}, {}},
    {"[普通焊接H型钢]", "H", {{"H", 200}, {"Ho", 180}, {"Tf", 8}, {"Sx", 2}}, {{SEC_RW, 2.0}}, {{SEC_SX, 2000}}},
    {"[大通高频焊接H型钢]",
     "H",
     {{"H", 200}, {"Ho", 180}, {"Tf", 8}, {"Sx", 2}},
     {{SEC_RW, 0.0}},
     {{SEC_SX, kUntouched}}},
    // Inches: dimensions cut after × 25.4, properties by powers of 25.4.
    {"[W型工字钢U]",
     "W",
     {{"H", 12}, {"B", 7.99}, {"T", 0.3}, {"Tf", 0.5}, {"A", 10}, {"Ix", 100}},
     {{SEC_H, 304.8},
      {SEC_B1, 202.9},
      {SEC_B2, 202.9},
      {SEC_TW, 7.6},
      {SEC_TF1, 12.7},
      {SEC_TF2, 12.7},
      {SEC_b1, 101.4},
      {SEC_b2, 101.4},
      {SEC_RW, 0},
      {SEC_RF, 0},
      {SEC_S, 0}},
     {{SEC_A, 10 * 25.4 * 25.4}, {SEC_IX, 100 * (25.4 * 25.4) * (25.4 * 25.4)}}},
    {"[W型工字钢U]",
     "W",
     {{"H", 10.5}, {"T", 0.0394}, {"B", 0.5}},
     {{SEC_H, 266.7}, {SEC_TW, 1.0}, {SEC_B1, 12.7}, {SEC_b1, 6.3}},
     {}},
    {"[正方形钢管U]",
     "HSS",
     {{"B", 4}, {"Ix", 2}, {"Wx", 1}, {"rx", 1.5}},
     {{SEC_H, 101.6}, {SEC_B0, 101.6}, {SEC_B, kUntouched}},
     {{SEC_CX, 50.8},
      {SEC_CY, 50.8},
      {SEC_IY, 2 * 25.4 * 25.4 * 25.4 * 25.4},
      {SEC_WY, 25.4 * 25.4 * 25.4},
      {SEC_IYR, 1.5 * 25.4}}},
    {"[角钢U]", "L", {{"tan", 0.44}, {"ru", 1}}, {}, {{SEC_TAN, 0.44}, {SEC_IUR, 25.4}}},
    {"[圆钢管U]",
     "Pipe",
     {{"D", 4.5}, {"T", 0.237}},
     {{SEC_D, 114.3}, {SEC_T, 6.0}, {SEC_H, kUntouched}, {SEC_B, kUntouched}, {SEC_RW, kUntouched}},
     {}},
    {"[MT型钢U]", "MT", {{"H", 6}, {"Cy", 1.5}}, {}, {{SEC_CY, 25.4 * 4.5}}},
    {"[WT型钢U]", "WT", {{"H", 6}, {"Cy", 1.5}}, {}, {{SEC_CY, 1.5 * 25.4}}},
    {"[ST型钢U]", "ST", {{"H", 6}, {"Cy", 1.5}}, {}, {{SEC_CY, 1.5 * 25.4}}},
    // Tees: dimensions cut, centroid from the flange face.
    {"[热轧宽翼缘T型钢]", "TW", {{"H", 250}, {"Tf", 11.7}}, {{SEC_H, 250}, {SEC_TF, 11.6}, {SEC_b2, kUntouched}}, {}},
    {"[热轧中翼缘T型钢]", "TM", {{"H", 200}, {"Cy", 3.5}}, {}, {{SEC_CY, 165}}},
    {"[H型切成T型钢E]", "T", {{"H", 152.4}, {"Cy", 3.5}}, {{SEC_H, 152.3}}, {{SEC_CY, kF1524 - 35}}},
    {"[工字型切成T型钢E]", "T", {{"H", 152.4}, {"Cy", 3.5}}, {{SEC_H, 152.3}}, {{SEC_CY, 35}}},
    {"[T型钢J]",
     "T",
     {{"H", 150}, {"B", 152.4}, {"Cx", 3.5}},
     {{SEC_H, 150}, {SEC_B, kF1524}, {SEC_b1, 76.1}, {SEC_b2, kUntouched}},
     {{SEC_CX, kF1524 * 0.5}, {SEC_CY, 115}}},
    // Angles: moduli crosswise for x, straight for y; swapped centroids.
    {"[热轧不等边角钢]",
     "L",
     {{"Wx", 10}, {"Wxmin", 5}, {"Wy", 4}, {"Wymin", 2}},
     {},
     {{SEC_WX, 5000}, {SEC_WXMAX, 10000}, {SEC_WY, 4000}, {SEC_WYMAX, 2000}}},
    {"[不等边角钢E]", "L", {{"Cx", 1.5}, {"Cy", 4.25}}, {}, {{SEC_CX, 42.5}, {SEC_CY, 15}}},
    {"[等边角钢E]",
     "L",
     {{"Cx", 2}},
     {},
     {{SEC_CX, 20}, {SEC_CY, 20}, {SEC_TAN, 1}, {SEC_IY, kUntouched}, {SEC_WY, kUntouched}, {SEC_IYR, kUntouched}}},
    {"[热轧等边角钢]",
     "L",
     {{"Wx", 3}, {"Wxmin", 2}, {"Ix", 5}},
     {},
     {{SEC_WX, 2000},
      {SEC_WXMAX, 3000},
      {SEC_WY, 2000},
      {SEC_WYMAX, 3000},
      {SEC_IY, 50000},
      {SEC_TAN, 1},
      {SEC_IY1, kUntouched},
      {SEC_SX, kUntouched}}},
    {"[等边角钢J]", "L", {{"Ix", 5}, {"Iy", 9}}, {}, {{SEC_IX, 50000}, {SEC_IY, 50000}}},
    // Flange slope of the British 5° I-beams.
    {"[翼缘内表面倾斜5度工字钢E]", "J", {}, {{SEC_S, 0.0874}}, {}},
    // Box and bars: which dimensions are written.
    {"[冷弯方钢管]", "□", {{"B", 40}}, {{SEC_H, 40}, {SEC_B0, 40}, {SEC_B, kUntouched}}, {{SEC_CX, 20}}},
    {"[热轧方钢]", "□", {{"B", 40}}, {{SEC_H, 40}, {SEC_B, 40}}, {{SEC_CX, 20}, {SEC_CY, 20}}},
    {"[冷弯矩钢管]",
     "□",
     {{"H", 60}, {"B", 40}},
     {{SEC_H, 60}, {SEC_B0, 40}, {SEC_B, kUntouched}, {SEC_B1, kUntouched}, {SEC_B2, kUntouched}},
     {}},
    {"[热轧圆钢]",
     "φ20",
     {{"D", 20}, {"Ix", 0.75}, {"Wx", 0.5}, {"rx", 0.5}},
     {{SEC_D, 20}},
     {{SEC_CX, 10}, {SEC_CY, 10}, {SEC_IY, 7500}, {SEC_WY, 500}, {SEC_IYR, 5}}},
    // Japanese tubes: the column tube's corner radius, the large pipe's
    // whole-number diameter.
    {"[矩形钢管柱J]", "□", {{"R", 6}}, {{SEC_RWI, 6}, {SEC_RWO, 0}}, {}},
    {"[矩形钢管J]", "□", {}, {{SEC_RWI, 0}}, {}},
    {"[正方形钢管柱J]", "□", {{"R", 8}}, {{SEC_RWI, 0}, {SEC_RWO, 0}}, {}},
    {"[大型钢管柱J]", "○", {{"D", 1016}}, {{SEC_D, 1016}}, {{SEC_CX, 508}, {SEC_CY, 508}}},
    {"[不等边不等厚角钢J]", "L", {{"T", 9}, {"Tf", 12.7}}, {{SEC_TW, 9}, {SEC_TF, 12}}, {}},
    // Lipped Z: Wx = 1000 × 20 Ix1 / H; Cx = B − T/2 (+ 0.7071 C inclined).
    {"[冷弯卷边Z形]",
     "Z",
     {{"H", 200}, {"Ix1", 100}, {"B", 70}, {"T", 2}, {"C", 20}},
     {{SEC_ALPHA, 0}},
     {{SEC_WX, 10000}, {SEC_CX, 69}}},
    {"[冷弯斜卷边Z形]",
     "Z",
     {{"H", 200}, {"Ix1", 100}, {"B", 70}, {"T", 2}, {"C", 20}},
     {{SEC_ALPHA, 0.785398163397425}},
     {{SEC_WX, 10000}, {SEC_CX, 70 - 0.5 * 2 + 0.7071 * 20}}},
    // Ix1 / A = 2: the radius is held in single precision before × 10.
    {"[冷弯卷边Z形]",
     "Z",
     {{"Ix1", 20}, {"A", 10}, {"Iy1", 40}},
     {},
     {{SEC_IXR, 14.142135381698608}, {SEC_IYR, 10.0 * static_cast<double>(static_cast<float>(2.0))}}},
};

TEST_F(TableEdges, RecordsGiveTheirEntriesExactly)
{
    std::map<std::string, int> rows;
    for (const Case& c : kCases)
        m_db->Add(c.table, c.designation, c.cells, ++rows[c.table]);
    std::map<std::string, int> read;
    for (const Case& c : kCases) {
        const Record r = Read(c.table, ++read[c.table]);
        for (const auto& [id, want] : c.adv)
            EXPECT_EQ(r.adv.Value(id).toD(), want) << c.table << " id " << id;
        for (const auto& [id, want] : c.lib)
            EXPECT_EQ(r.lib.Value(id).toD(), want) << c.table << " id " << id;
    }
}

// A Z section whose height, area or centroid distance is 0 (or NULL) gives
// 0 for the moduli and radii that divide by it, never an infinite number.
TEST_F(TableEdges, ZSectionsWithAZeroDivisorGiveZero)
{
    for (const char* table : {"[冷弯卷边Z形]", "[冷弯斜卷边Z形]"}) {
        m_db->Add(table, "Z0", {{"H", 0}, {"A", 0}, {"Ix1", 5}, {"Iy1", 5}, {"B", 1}, {"T", 2}, {"C", 0}});
        m_db->Add(table, "empty", {});
        for (int row : {1, 2}) {
            const Record r = Read(table, row);
            for (int id : {SEC_WX, SEC_WY, SEC_IXR, SEC_IYR})
                EXPECT_EQ(r.lib.Value(id).toD(), 0.0) << table << " row " << row << " id " << id;
            for (const auto& [id, v] : r.lib)
                EXPECT_TRUE(std::isfinite(v.toD())) << table << " id " << id;
        }
    }
}

// The two hot-rolled channel tables read their moduli by position: the
// same record layout gives the same entries 44 and 45.
TEST_F(TableEdges, BothRolledChannelTablesGiveTheSameYModuli)
{
    m_db->Add("[热轧普通槽钢]", "[10", {{"Wy", 11}, {"Wymin", 22}, {"Rf", 3.5}});
    m_db->Add("[热轧轻型槽钢]", "[10", {{"Wymin", 11}, {"Wy", 22}, {"R1", 3.5}});
    for (const char* table : {"[热轧普通槽钢]", "[热轧轻型槽钢]"}) {
        const Record r = Read(table);
        EXPECT_EQ(r.lib.Value(SEC_WY).toD(), 11000) << table;
        EXPECT_EQ(r.lib.Value(SEC_WYMAX).toD(), 22000) << table;
        EXPECT_EQ(r.adv.Value(SEC_RF).toD(), 3.5) << table;
        EXPECT_EQ(r.adv.Value(SEC_S).toD(), 0.1) << table;
    }
}

// The welded I-beam reads its web thickness behind the designation's first
// lower-case x, and shows it in the grid only when one reads.
TEST_F(TableEdges, WeldedIBeamWebThicknessFromTheDesignation)
{
    const struct {
        const char* designation;
        double tw; // kUntouched: not written
        const char* gridText;
    } cases[] = {
        {"300x8x200x10", 8, "8"},     {"12.5", 12.5, "12.5"},       {"300X8", 300, "300"},
        {"H300", kUntouched, "keep"}, {"300x", kUntouched, "keep"}, {"  7.5", 7.5, "7.5"},
    };
    for (const auto& c : cases)
        m_db->Add("[焊接工字钢]", c.designation, {{"H", 300}, {"B", 200}, {"T", 10}});
    int row = 0;
    for (const auto& c : cases) {
        const Record r = Read("[焊接工字钢]", ++row);
        EXPECT_EQ(r.adv.Value(SEC_TW).toD(), c.tw) << c.designation;
        EXPECT_EQ(r.adv.Value(SEC_TF1).toD(), 10) << c.designation;
        EXPECT_EQ(r.lib.Value(SEC_SURFACE).toD(), kUntouched) << c.designation;
        EXPECT_EQ(r.grid, (std::vector<CString>{c.designation, "300", "200", c.gridText, "10"})) << c.designation;
        EXPECT_EQ(r.machine, SEC_MACHINE_WELD);
    }
}

TEST_F(TableEdges, GridTextsShowTheStoredValues)
{
    m_db->Add("[W型工字钢U]", "W12X26", {{"H", 12}, {"B", 0.3}, {"T", 0.23}, {"Tf", 0.38}});
    m_db->Add("[热轧窄翼缘T型钢]", "TN75x75", {{"H", 75}, {"B", 75}, {"T", 5}, {"Tf", 11.7}});
    m_db->Add("[大型钢管柱J]", "○1016", {{"D", 1016.7}, {"T", 19}});
    m_db->Add("[冷弯方钢管]", "□20x1.2", {{"B", 20}, {"T", 1.2}});
    const struct {
        const char* table;
        std::vector<CString> grid;
    } cases[] = {
        {"[W型工字钢U]", {"W12X26", "12", "0.3", "0.23", "0.38"}},
        {"[热轧窄翼缘T型钢]", {"TN75x75", "75", "75", "5", "11.7"}},
        {"[大型钢管柱J]", {"○1016", "1016", "19"}},
        {"[冷弯方钢管]", {"□20x1.2", "20", "1.2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.table).grid, c.grid) << c.table;
}

// The weight column feeds nothing.
TEST_F(TableEdges, TheWeightColumnChangesNothing)
{
    const struct {
        const char* table;
        Row cells;
    } cases[] = {
        {"[W型工字钢U]", {{"H", 12}, {"B", 4}, {"T", 0.3}, {"Tf", 0.4}, {"A", 7}}},
        {"[槽钢E]", {{"H", 100}, {"B", 50}, {"A", 7}}},
        {"[热轧普通工字钢]", {{"H", 100}, {"B", 50}, {"A", 7}}},
        {"[碳素钢管J]", {{"D", 60}, {"T", 4}, {"S", 7}}},
    };
    for (const auto& c : cases) {
        Row light = c.cells, heavy = c.cells;
        light.push_back({"G", 1});
        heavy.push_back({"G", 99});
        m_db->Add(c.table, "a", light);
        m_db->Add(c.table, "a", heavy);
        const Record a = Read(c.table, 1), b = Read(c.table, 2);
        EXPECT_TRUE(a.adv.IsEqual(b.adv)) << c.table;
        EXPECT_TRUE(a.lib.IsEqual(b.lib)) << c.table;
    }
}

} // namespace
