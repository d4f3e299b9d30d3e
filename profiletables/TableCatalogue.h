#pragma once
// The one list of the section tables of the four national libraries.
//
// Each table is listed once: its library, its bracketed name, its record-set
// class, its columns in binding order with their kinds, its machine type, its
// grid and how its columns feed the section data. The record sets bind and
// convert from it; the build-time generator writes the databases from it.
// Plain C++ with no dependency, so that the generator can use it alone.

#include <cstdint>
#include <string>
#include <vector>

namespace proftables {

enum class ColKind : uint8_t { Long, Single, Double, Text };

struct SColumn {
    std::string name; // without brackets, as in the database: "H", "tf(mm)"
    ColKind kind;
};

// How one entry of the section data is written.
enum class FeedOp : uint8_t {
    Dim,   // the cell as it is (millimetres)
    Cut,   // trunc(cell × 10 × unit × factor) / 10: a dimension cut to 0.1 mm
    Const, // the factor itself
    Copy,  // the value already written to the entry src
    Prop,  // cell × unit ^ power of length of the entry
    Scale, // cell × factor
    Half,  // (unit × cell) × 0.5: a centroid from an overall dimension
    TeeCy, // tee centroid from a flange-face distance: H − 10 × cell, or
           // unit × (H − cell) for an inch table
};

struct SFeed {
    FeedOp op;
    int32_t id;  // the entry written
    int32_t src; // the column read (Copy: the entry copied); -1 for none
    double factor;
};

// The few rules that are not one entry from one column.
enum class Special : uint8_t {
    None,
    WeldedRw,  // Rw = cut((H − Ho) − (Tf + Tf), 0.5)
    WeldedITw, // Tw read from the designation behind its first 'x'
    ZLipped,   // Cx, Wx, Wy, ix, iy and tan of a lipped Z
    ZInclined, // the same with an inclined lip
};

struct SGridCol {
    int32_t col; // the column shown; -1: the web thickness of the designation
};

struct STable {
    int32_t library;              // SECLIB_COUNTRY
    std::string name;             // bracketed: "[热轧普通工字钢]"
    const char* className;        // "CChsI_R_RS"
    int32_t machineType;          // SEC_MACHINE_TYPE
    std::vector<SColumn> columns; // [ID] and the designation first
    std::vector<std::string> headings;
    std::vector<SGridCol> grid; // one per heading after "型号"
    std::vector<SFeed> advance; // dimensions, in writing order
    std::vector<SFeed> lib;     // properties, in writing order
    Special special = Special::None;

    // Index of the column of that name (without brackets), -1 when absent.
    int32_t Column(const char* name) const;
    // The table's name without its brackets.
    std::string BareName() const;
};

// The 64 tables, per library in the order CreateRS compares them.
const std::vector<STable>& TableCatalogue();

// The library's folder of table sources and its database file name.
const char* LibraryFolder(int32_t library); // "china", "america", "britain", "japan"
const char* LibraryDbName(int32_t library); // "China.db", "Ame.db", "Eng.db", "Jap.db"
constexpr int32_t kLibraryCount = 4;

// The length factor of the library's units: 25.4 for the inch tables,
// 1 for the millimetre ones.
double LibraryLengthFactor(int32_t library);

} // namespace proftables
