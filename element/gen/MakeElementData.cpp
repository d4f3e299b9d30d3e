// Writes the element library's default data files from their text sources:
//
//   MakeElementData <source folder> <element data folder> [<structure data folder>]
//
//   cranes.csv -> CraneLib.dat      int32 count, 56-byte crane records
//   studs.csv  -> PinNailLib.dat    two tables of int32 rows
//   decks.csv  -> 压型钢板库.pdb     SQLite, table 中国压型钢板
//   rails.csv  -> Orbit.dat         int32 count; per rail int32 id, int32
//                                   name length, GB18030 name, four float32
//                                   (written only with the third folder)
//
// All binary values are little-endian int32 and float32. A malformed source
// line stops the build with its file and line number. Each output is written
// to a temporary name and renamed, so a failed run leaves no half file.

#include <iconv.h>
#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Row {
    int line;
    std::vector<std::string> cells;
};

[[noreturn]] void Die(const std::string& message)
{
    throw std::runtime_error(message);
}

// The data lines of a CSV: comments (#) and the header line left out.
std::vector<Row> ReadCsv(const fs::path& path, size_t columns)
{
    std::ifstream in(path);
    if (!in)
        Die("cannot open " + path.string());
    std::vector<Row> rows;
    std::string text;
    bool header = true;
    for (int line = 1; std::getline(in, text); ++line) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.empty() || text[0] == '#')
            continue;
        if (header) {
            header = false;
            continue;
        }
        Row row{line, {}};
        std::stringstream cells(text);
        for (std::string cell; std::getline(cells, cell, ',');)
            row.cells.push_back(cell);
        if (!text.empty() && text.back() == ',')
            row.cells.push_back("");
        if (row.cells.size() != columns)
            Die(path.string() + ":" + std::to_string(line) + ": expected " + std::to_string(columns) + " columns");
        rows.push_back(row);
    }
    return rows;
}

double Number(const Row& row, size_t col, const fs::path& path)
{
    const std::string& s = row.cells.at(col);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || *end != '\0' || errno != 0 || !std::isfinite(v))
        Die(path.string() + ":" + std::to_string(row.line) + ": column " + std::to_string(col + 1) +
            " is not a number: '" + s + "'");
    return v;
}

int32_t Integer(const Row& row, size_t col, const fs::path& path)
{
    const double v = Number(row, col, path);
    if (v != std::floor(v) || v < INT32_MIN || v > INT32_MAX)
        Die(path.string() + ":" + std::to_string(row.line) + ": column " + std::to_string(col + 1) +
            " is not an integer");
    return static_cast<int32_t>(v);
}

class Bytes {
public:
    void Int(int32_t v)
    {
        uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            m_b.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
    }
    void Float(double v)
    {
        const float f = static_cast<float>(v);
        uint32_t u = 0;
        std::memcpy(&u, &f, 4);
        Int(static_cast<int32_t>(u));
    }
    void Text(const std::string& bytes) { m_b.insert(m_b.end(), bytes.begin(), bytes.end()); }
    void WriteTo(const fs::path& path) const
    {
        const fs::path tmp = path.string() + ".tmp";
        {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            out.write(m_b.data(), static_cast<std::streamsize>(m_b.size()));
            if (!out)
                Die("cannot write " + tmp.string());
        }
        fs::rename(tmp, path);
    }

private:
    std::vector<char> m_b;
};

void MakeCranes(const fs::path& src, const fs::path& dst)
{
    const std::vector<Row> rows = ReadCsv(src, 14);
    Bytes b;
    b.Int(static_cast<int32_t>(rows.size()));
    bool hasDefault = false;
    for (const Row& r : rows) {
        // identifier, span, hoist load, grade, hook, wheels: int32; three
        // loads and the reserved value: float32; width, C1, C2, C3: int32.
        for (size_t c = 0; c < 6; ++c)
            b.Int(Integer(r, c, src));
        for (size_t c = 6; c < 10; ++c)
            b.Float(Number(r, c, src));
        for (size_t c = 10; c < 14; ++c)
            b.Int(Integer(r, c, src));
        hasDefault = hasDefault || Integer(r, 0, src) == 37;
    }
    if (!hasDefault)
        Die(src.string() + ": the default crane 37 is missing");
    b.WriteTo(dst);
}

void MakeStuds(const fs::path& src, const fs::path& dst)
{
    const std::vector<Row> rows = ReadCsv(src, 4);
    std::vector<const Row*> tables[2];
    for (const Row& r : rows) {
        const int32_t t = Integer(r, 0, src);
        if (t != 1 && t != 2)
            Die(src.string() + ":" + std::to_string(r.line) + ": table must be 1 or 2");
        tables[t - 1].push_back(&r);
    }
    Bytes b;
    b.Int(static_cast<int32_t>(tables[0].size()));
    for (const Row* r : tables[0]) {
        b.Int(Integer(*r, 1, src));
        b.Int(Integer(*r, 2, src));
    }
    b.Int(static_cast<int32_t>(tables[1].size()));
    for (const Row* r : tables[1]) {
        b.Int(Integer(*r, 1, src));
        b.Int(Integer(*r, 2, src));
        b.Int(Integer(*r, 3, src));
    }
    b.WriteTo(dst);
}

// The UTF-8 text in GB18030, the code page of stored text.
std::string ToGb18030(const std::string& utf8)
{
    iconv_t cd = iconv_open("GB18030", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        Die("no GB18030 converter");
    std::string out(utf8.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* o = out.data();
    size_t outLeft = out.size();
    const size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1))
        Die("'" + utf8 + "' has no GB18030 form");
    out.resize(out.size() - outLeft);
    return out;
}

// The rail table: ids count 1, 2, … in file order (the tool's rail dialog
// numbers its rows so); Iy stays in cm⁴.
void MakeRails(const fs::path& src, const fs::path& dst)
{
    const std::vector<Row> rows = ReadCsv(src, 6);
    Bytes b;
    b.Int(static_cast<int32_t>(rows.size()));
    int32_t expected = 1;
    for (const Row& r : rows) {
        if (Integer(r, 0, src) != expected++)
            Die(src.string() + ":" + std::to_string(r.line) + ": rail identifiers must count 1, 2, ...");
        const std::string name = ToGb18030(r.cells[1]);
        if (name.empty() || name.size() > 255)
            Die(src.string() + ":" + std::to_string(r.line) + ": a rail name takes 1 to 255 bytes");
        b.Int(Integer(r, 0, src));
        b.Int(static_cast<int32_t>(name.size()));
        b.Text(name);
        for (size_t c = 2; c < 6; ++c)
            b.Float(Number(r, c, src));
    }
    b.WriteTo(dst);
}

void Exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        Die(std::string("SQLite: ") + message);
    }
}

void MakeDecks(const fs::path& src, const fs::path& dst)
{
    const std::vector<Row> rows = ReadCsv(src, 13);
    const fs::path tmp = dst.string() + ".tmp";
    fs::remove(tmp);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(tmp.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        Die("cannot create " + tmp.string());
    }
    sqlite3_stmt* insert = nullptr;
    try {
        // Integer columns and single-precision real columns, as the reader
        // binds them.
        Exec(db, "CREATE TABLE [中国压型钢板] ([ID] INTEGER PRIMARY KEY, [Type] TEXT NOT NULL, [t] REAL, [H] INTEGER,"
                 " [S] REAL, [B] INTEGER, [Be] REAL, [Ie] REAL, [We] REAL, [b1] INTEGER, [b2] INTEGER, [Wg] REAL,"
                 " [Fy] INTEGER)");
        Exec(db, "BEGIN");
        if (sqlite3_prepare_v2(db, "INSERT INTO [中国压型钢板] VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &insert,
                               nullptr) != SQLITE_OK)
            Die(std::string("SQLite: ") + sqlite3_errmsg(db));
        const bool isInt[13] = {true, false, false, true, false, true, false, false, false, true, true, false, true};
        for (const Row& r : rows) {
            sqlite3_reset(insert);
            for (int c = 0; c < 13; ++c) {
                if (c == 1)
                    sqlite3_bind_text(insert, 2, r.cells[1].c_str(), -1, SQLITE_TRANSIENT);
                else if (isInt[c])
                    sqlite3_bind_int(insert, c + 1, Integer(r, c, src));
                else
                    sqlite3_bind_double(insert, c + 1, Number(r, c, src));
            }
            if (sqlite3_step(insert) != SQLITE_DONE)
                Die(src.string() + ":" + std::to_string(r.line) + ": " + sqlite3_errmsg(db));
        }
        sqlite3_finalize(insert);
        insert = nullptr;
        Exec(db, "COMMIT");
    } catch (...) {
        sqlite3_finalize(insert);
        sqlite3_close(db);
        fs::remove(tmp);
        throw;
    }
    if (sqlite3_close(db) != SQLITE_OK)
        Die("cannot close " + tmp.string());
    fs::rename(tmp, dst);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <source folder> <element data folder> [<structure data folder>]\n", argv[0]);
        return 2;
    }
    try {
        const fs::path src = argv[1];
        const fs::path dst = argv[2];
        fs::create_directories(dst);
        MakeCranes(src / "cranes.csv", dst / "CraneLib.dat");
        MakeStuds(src / "studs.csv", dst / "PinNailLib.dat");
        MakeDecks(src / "decks.csv", dst / "压型钢板库.pdb");
        if (argc == 4) {
            const fs::path structDir = argv[3];
            fs::create_directories(structDir);
            MakeRails(src / "rails.csv", structDir / "Orbit.dat");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "MakeElementData: %s\n", e.what());
        return 1;
    }
    return 0;
}
