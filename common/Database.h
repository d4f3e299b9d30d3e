#pragma once
// A read-only database connection and record sets over SQLite.
//
// A record set names its table (GetDefaultSQL, the bracketed table name) and
// binds its columns to members by kind (DoFieldExchange). Open selects the
// bound columns of every row and keeps the rows in memory, so moving and
// counting cost nothing; each move copies the row into the bound members.
//
// Values reach the members as their kind says: a long column is read as a
// real and cut toward zero, a single column is read as a double and narrowed
// to float, a text column as UTF-8. A NULL cell gives 0 or an empty text.
//
// Nothing here throws: every failure (no file, no table, no column, a closed
// connection, a value a member cannot hold) makes the call return false and
// leaves a text naming the file, the table and the column in GetError().

#include <cstdint>
#include <string>
#include <vector>

#include "String.h"

struct sqlite3;

class CDatabase {
public:
    CDatabase() = default;
    ~CDatabase();
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Opens an existing database file for reading; never creates one. A
    // connection already open is closed first.
    bool Open(const CString& path);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    const CString& GetPath() const { return m_path; }
    const CString& GetError() const { return m_error; }

private:
    friend class CRecordset;
    sqlite3* m_db = nullptr;
    CString m_path;
    CString m_error;
};

// Collects the bindings of a record set, in column order.
class CFieldExchange {
public:
    void Long(const char* column, int32_t& member) { Add(column, Kind::Long, &member); }
    void Single(const char* column, float& member) { Add(column, Kind::Single, &member); }
    void Double(const char* column, double& member) { Add(column, Kind::Double, &member); }
    void Text(const char* column, CString& member) { Add(column, Kind::Text, &member); }

private:
    friend class CRecordset;
    enum class Kind { Long, Single, Double, Text };
    struct Binding {
        std::string column; // as written in SQL, "[H]"
        Kind kind;
        void* member;
    };
    void Add(const char* column, Kind kind, void* member) { m_bindings.push_back({column, kind, member}); }
    std::vector<Binding> m_bindings;
};

class CRecordset {
public:
    explicit CRecordset(CDatabase* database = nullptr) : m_pDatabase(database) {}
    virtual ~CRecordset() = default;
    CRecordset(const CRecordset&) = delete;
    CRecordset& operator=(const CRecordset&) = delete;

    // The bracketed name of the table: "[热轧普通工字钢]".
    virtual CString GetDefaultSQL() const = 0;
    virtual void DoFieldExchange(CFieldExchange& fx) = 0;

    // Reads every row of the table over m_pDatabase and stands on the first
    // (at the end when the table is empty). False with GetError() otherwise;
    // the record set is then closed.
    bool Open();
    void Close();
    bool IsOpen() const { return m_open; }

    void MoveFirst() { Move(0); }
    void MoveNext() { Move(m_pos + 1); }
    // Stands on the row of that position, counted from 1; false (and at the
    // end) for a position outside the rows.
    bool SetAbsolutePosition(int32_t position);
    // True when no row is current: an empty or closed record set, or a move
    // past the last row.
    bool IsEOF() const { return !m_open || m_pos >= m_rows.size(); }
    int32_t GetRecordCount() const { return static_cast<int32_t>(m_rows.size()); }

    const CString& GetError() const { return m_error; }

    // The connection the record set reads over; the caller owns it.
    CDatabase* m_pDatabase = nullptr;

private:
    struct Cell {
        double number = 0.0; // long and single values already cut or narrowed
        std::string text;
    };
    bool Fail(const CString& text);
    CString Where() const;
    bool ReadRows(const CFieldExchange& fx, const std::string& table);
    void Move(size_t pos);

    std::vector<CFieldExchange::Binding> m_bindings;
    std::vector<std::vector<Cell>> m_rows;
    size_t m_pos = 0;
    bool m_open = false;
    CString m_error;
};
