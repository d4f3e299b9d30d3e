// Writes the four section library databases from the tables' sources:
//
//   MakeSectionDB <data folder> <database folder>
//
// <data folder>/<library>/<table>.csv (china, america, britain, japan), one
// file per catalogue table, named after the table without its brackets, its
// header the table's columns in binding order. Each library becomes one
// SQLite file (China.db, Ame.db, Eng.db, Jap.db) with one table per file:
// [ID] INTEGER PRIMARY KEY, the designation and other text columns TEXT,
// every other column REAL; rows in file order; an empty cell is NULL.
//
// The run fails, naming the file and line, on a header that differs from
// the catalogue, a missing or an extra file, a duplicate or non-integer [ID]
// or a cell that is no number (read in the "C" locale). Each database is
// written to a temporary name and renamed, so a failed run leaves no half
// file.

#include <sqlite3.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale.h>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "TableCatalogue.h"

namespace fs = std::filesystem;
using proftables::ColKind;
using proftables::STable;

namespace {

[[noreturn]] void Die(const std::string& message)
{
    throw std::runtime_error(message);
}

std::vector<std::string> SplitCells(const std::string& line)
{
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        cells.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return cells;
        start = comma + 1;
    }
}

locale_t CLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// A whole cell as a finite number in the "C" locale.
bool ParseNumber(const std::string& s, double& v)
{
    if (s.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    v = strtod_l(s.c_str(), &end, CLocale());
    return *end == '\0' && errno == 0 && std::isfinite(v);
}

class Db {
public:
    explicit Db(const fs::path& path)
    {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            Die("cannot create " + path.string());
    }
    ~Db() { sqlite3_close(m_db); }
    void Exec(const std::string& sql)
    {
        char* err = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            const std::string text = err ? err : "unknown error";
            sqlite3_free(err);
            Die(text + " in: " + sql);
        }
    }
    sqlite3* Handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

std::string Quoted(const std::string& name)
{
    return "[" + name + "]";
}

void WriteTable(Db& db, const STable& t, const fs::path& csv)
{
    std::ifstream in(csv, std::ios::binary);
    if (!in)
        Die("missing table source " + csv.string());
    std::string line;
    if (!std::getline(in, line))
        Die(csv.string() + ": no header line");
    const std::vector<std::string> header = SplitCells(line);
    std::vector<std::string> expected;
    for (const auto& c : t.columns)
        expected.push_back(c.name);
    if (header != expected) {
        std::string want;
        for (const auto& e : expected)
            want += (want.empty() ? "" : ",") + e;
        Die(csv.string() + ":1: header differs from the table's columns " + want);
    }

    std::string create = "CREATE TABLE " + Quoted(t.BareName()) + " (";
    std::string insert = "INSERT INTO " + Quoted(t.BareName()) + " VALUES (";
    for (size_t i = 0; i < t.columns.size(); ++i) {
        const char* type = i == 0 ? "INTEGER PRIMARY KEY" : t.columns[i].kind == ColKind::Text ? "TEXT" : "REAL";
        create += (i ? ", " : "") + Quoted(t.columns[i].name) + " " + type;
        insert += i ? ",?" : "?";
    }
    db.Exec(create + ")");

    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db.Handle(), (insert + ")").c_str(), -1, &st, nullptr) != SQLITE_OK)
        Die(std::string("cannot insert into ") + t.name + ": " + sqlite3_errmsg(db.Handle()));
    std::set<int64_t> ids;
    try {
        for (int lineNo = 2; std::getline(in, line); ++lineNo) {
            const std::string where = csv.string() + ":" + std::to_string(lineNo) + ": ";
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const std::vector<std::string> cells = SplitCells(line);
            if (cells.size() != t.columns.size())
                Die(where + std::to_string(cells.size()) + " cells, expected " + std::to_string(t.columns.size()));
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            for (size_t i = 0; i < cells.size(); ++i) {
                const int param = static_cast<int>(i) + 1;
                const std::string& cell = cells[i];
                double v = 0.0;
                if (i == 0) {
                    if (!ParseNumber(cell, v) || v != std::trunc(v) || std::fabs(v) > 9.0e15)
                        Die(where + "[ID] \"" + cell + "\" is not an integer");
                    if (!ids.insert(static_cast<int64_t>(v)).second)
                        Die(where + "[ID] " + cell + " appears twice");
                    sqlite3_bind_int64(st, param, static_cast<int64_t>(v));
                } else if (t.columns[i].kind == ColKind::Text) {
                    sqlite3_bind_text(st, param, cell.c_str(), static_cast<int>(cell.size()), SQLITE_TRANSIENT);
                } else if (cell.empty()) {
                    sqlite3_bind_null(st, param);
                } else if (ParseNumber(cell, v)) {
                    sqlite3_bind_double(st, param, v);
                } else {
                    Die(where + "[" + t.columns[i].name + "] \"" + cell + "\" is not a number");
                }
            }
            if (sqlite3_step(st) != SQLITE_DONE)
                Die(where + sqlite3_errmsg(db.Handle()));
        }
    } catch (...) {
        sqlite3_finalize(st);
        throw;
    }
    sqlite3_finalize(st);
}

void WriteLibrary(int32_t library, const fs::path& dataDir, const fs::path& outDir)
{
    const fs::path srcDir = dataDir / proftables::LibraryFolder(library);
    // Every file of the folder must be a table of the library and every
    // table must have its file.
    std::set<std::string> expected;
    for (const STable& t : proftables::TableCatalogue())
        if (t.library == library)
            expected.insert(t.BareName() + ".csv");
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(srcDir, ec)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() == ".csv" && !expected.count(file))
            Die(entry.path().string() + ": no table of the catalogue has this name");
    }
    if (ec)
        Die("cannot read " + srcDir.string() + ": " + ec.message());

    const fs::path target = outDir / proftables::LibraryDbName(library);
    const fs::path temp = outDir / (std::string(proftables::LibraryDbName(library)) + ".tmp");
    fs::remove(temp);
    try {
        {
            Db db(temp);
            db.Exec("BEGIN");
            for (const STable& t : proftables::TableCatalogue())
                if (t.library == library)
                    WriteTable(db, t, srcDir / (t.BareName() + ".csv"));
            db.Exec("COMMIT");
        }
        fs::rename(temp, target);
    } catch (...) {
        fs::remove(temp);
        throw;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: MakeSectionDB <data folder> <database folder>\n");
        return 2;
    }
    try {
        fs::create_directories(argv[2]);
        for (int32_t lib = 0; lib < proftables::kLibraryCount; ++lib)
            WriteLibrary(lib, argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "MakeSectionDB: %s\n", e.what());
        return 1;
    }
    return 0;
}
