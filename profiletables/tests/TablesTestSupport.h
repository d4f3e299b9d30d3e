// Shared helpers of the section table tests: the built databases, the
// tables' CSV sources read on their own, record sets opened by name, and a
// small database that a test writes with rows of its own.
#pragma once

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Database.h"
#include "ProfileTables.h"
#include "SecBase.h"
#include "TableCatalogue.h"
#include "TableRS.h"

namespace tabletest {

inline const std::string kDbDir = QD_BIN_DIR "/Tool/Sec/DB";
inline const std::string kCsvDir = QD_SECTION_TABLE_DIR;

// A CSV source: its header and its rows as text cells.
struct Csv {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    int Col(const std::string& name) const
    {
        for (size_t i = 0; i < header.size(); ++i)
            if (header[i] == name)
                return static_cast<int>(i);
        return -1;
    }
};

inline std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        cells.push_back(line.substr(start, comma - start));
    cells.push_back(line.substr(start));
    return cells;
}

// The source of a catalogue table; a missing file fails the caller's test.
inline Csv ReadCsv(const proftables::STable& t)
{
    const std::string path = kCsvDir + "/" + proftables::LibraryFolder(t.library) + "/" + t.BareName() + ".csv";
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("section table missing: " + path);
    Csv csv;
    std::string line;
    std::getline(in, line);
    csv.header = Split(line);
    while (std::getline(in, line))
        csv.rows.push_back(Split(line));
    return csv;
}

// A cell as the record set holds it: a single narrowed to float, a long
// cut toward zero, an empty cell 0.
inline double Cell(const std::string& text, proftables::ColKind kind)
{
    if (text.empty())
        return 0.0;
    const double v = std::strtod(text.c_str(), nullptr);
    switch (kind) {
    case proftables::ColKind::Single: return static_cast<double>(static_cast<float>(v));
    case proftables::ColKind::Long: return std::trunc(v);
    default: return v;
    }
}

inline const proftables::STable& Table(const std::string& name)
{
    for (const auto& t : proftables::TableCatalogue())
        if (t.name == name)
            return t;
    throw std::runtime_error("no table " + name);
}

// A record set of the named table, open on the database.
inline std::unique_ptr<IProfileTables> OpenTable(CDatabase& db, const proftables::STable& t)
{
    std::unique_ptr<IProfileTables> rs(CreateTableRS(t.library, t.name.c_str()));
    if (!rs)
        return rs;
    rs->m_pDatabase = &db;
    EXPECT_TRUE(rs->Open()) << rs->GetError().c_str();
    return rs;
}

// A database the test writes: each catalogue table it names gets the
// table's columns and the rows the test gives (cells by column name; a cell
// not given is NULL).
class SmallDb {
public:
    explicit SmallDb(const std::string& path) : m_path(path)
    {
        std::remove(path.c_str());
        sqlite3_open(path.c_str(), &m_db);
    }
    ~SmallDb()
    {
        sqlite3_close(m_db);
        std::remove(m_path.c_str());
    }
    using Row = std::vector<std::pair<std::string, double>>;
    // Adds the row (and the table when it is new); the designation goes to
    // the table's second column.
    void Add(const std::string& table, const std::string& designation, const Row& cells, int id = 0)
    {
        const proftables::STable& t = Table(table);
        const std::string bare = "[" + t.BareName() + "]";
        if (!m_made.count(table)) {
            std::string sql = "CREATE TABLE " + bare + " (";
            for (size_t i = 0; i < t.columns.size(); ++i)
                sql += (i ? ", [" : "[") + t.columns[i].name + "]" + (i == 0 ? " INTEGER" : "");
            Exec(sql + ")");
            m_made[table] = 0;
        }
        id = id ? id : ++m_made[table];
        std::string cols = "[ID], [" + t.columns[1].name + "]";
        std::string vals = std::to_string(id) + ", '" + designation + "'";
        for (const auto& [name, value] : cells) {
            cols += ", [" + name + "]";
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.17g", value);
            vals += std::string(", ") + buf;
        }
        Exec("INSERT INTO " + bare + " (" + cols + ") VALUES (" + vals + ")");
    }
    std::string Path() const { return m_path; }

private:
    void Exec(const std::string& sql)
    {
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "") << sql;
        sqlite3_free(err);
    }
    std::string m_path;
    sqlite3* m_db = nullptr;
    std::map<std::string, int> m_made;
};

// Gives a blank section the record set's current record as the library
// gives it: its dimensions, its library place, its properties and its make.
inline void TakeRecord(IProfileTables& rs, CSecBase& sec)
{
    CSecData dims, values;
    rs.GetAdvanceData(dims);
    rs.GetLibData(values);
    int32_t library = -1, id = -1;
    CString table;
    rs.GetLibParam(library, table, id);
    sec.SetAdvanceData(dims);
    sec.SetLibParam(library, table, id);
    sec.SetLibData(values);
    sec.SetMachineType(rs.GetMachineType());
}

} // namespace tabletest
