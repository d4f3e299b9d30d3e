// SQLite behind the record sets: the connection opened read-only, and each
// record set's rows read whole into memory when it opens.
#include "Database.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <exception>

namespace {

// A statement that finalises itself.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
    bool Prepare(sqlite3* db, const std::string& sql)
    {
        return sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK;
    }
};

// "[name]" -> "name".
std::string Unbracketed(const std::string& name)
{
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        return name.substr(1, name.size() - 2);
    return name;
}

bool TableExists(sqlite3* db, const std::string& table)
{
    Statement st;
    if (!st.Prepare(db, "SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ?1"))
        return false;
    const std::string name = Unbracketed(table);
    sqlite3_bind_text(st.stmt, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    return sqlite3_step(st.stmt) == SQLITE_ROW;
}

} // namespace

CDatabase::~CDatabase()
{
    Close();
}

bool CDatabase::Open(const CString& path)
{
    Close();
    m_path = path;
    m_error.Empty();
    // Read-only: a missing file is an error, never a new empty database.
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // SQLite opens any file lazily; reading the schema shows whether it
        // is a database at all.
        Statement st;
        if (st.Prepare(m_db, "SELECT count(*) FROM sqlite_master") && sqlite3_step(st.stmt) == SQLITE_ROW)
            return true;
    }
    m_error.Format("数据库文件“%s”无法打开：%s", path.c_str(), m_db ? sqlite3_errmsg(m_db) : "out of memory");
    sqlite3_close(m_db);
    m_db = nullptr;
    return false;
}

void CDatabase::Close()
{
    sqlite3_close(m_db);
    m_db = nullptr;
}

CString CRecordset::Where() const
{
    const CString table = GetDefaultSQL();
    if (m_pDatabase && !m_pDatabase->GetPath().IsEmpty())
        return CString::Formatted("数据库“%s”的表%s", m_pDatabase->GetPath().c_str(), table.c_str());
    return CString::Formatted("表%s", table.c_str());
}

bool CRecordset::Fail(const CString& text)
{
    Close();
    m_error = text;
    return false;
}

bool CRecordset::Open()
{
    Close();
    m_error.Empty();
    try {
        CFieldExchange fx;
        DoFieldExchange(fx);
        if (!m_pDatabase || !m_pDatabase->IsOpen())
            return Fail(Where() + "无法读取：数据库未打开");
        const std::string table = GetDefaultSQL().str();
        if (!TableExists(m_pDatabase->m_db, table))
            return Fail(CString::Formatted("数据库“%s”中没有表%s", m_pDatabase->GetPath().c_str(), table.c_str()));
        if (!ReadRows(fx, table))
            return false;
        m_bindings = fx.m_bindings;
        m_open = true;
        Move(0);
        return true;
    } catch (const std::exception& e) {
        return Fail(Where() + "无法读取：" + e.what());
    }
}

bool CRecordset::ReadRows(const CFieldExchange& fx, const std::string& table)
{
    sqlite3* db = m_pDatabase->m_db;
    std::string sql = "SELECT ";
    for (size_t i = 0; i < fx.m_bindings.size(); ++i)
        sql += (i ? "," : "") + fx.m_bindings[i].column;
    sql += " FROM " + table;
    Statement st;
    if (!st.Prepare(db, sql)) {
        // Name the first column the table lacks.
        for (const auto& b : fx.m_bindings) {
            Statement probe;
            if (!probe.Prepare(db, "SELECT " + b.column + " FROM " + table))
                return Fail(Where() + "中没有列" + b.column.c_str());
        }
        return Fail(Where() + "无法读取：" + sqlite3_errmsg(db));
    }
    int rc;
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
        std::vector<Cell> row(fx.m_bindings.size());
        for (size_t i = 0; i < row.size(); ++i) {
            const int c = static_cast<int>(i);
            if (sqlite3_column_type(st.stmt, c) == SQLITE_NULL)
                continue;
            const auto& b = fx.m_bindings[i];
            Cell& cell = row[i];
            if (b.kind == CFieldExchange::Kind::Text) {
                const unsigned char* text = sqlite3_column_text(st.stmt, c);
                cell.text.assign(reinterpret_cast<const char*>(text),
                                 static_cast<size_t>(sqlite3_column_bytes(st.stmt, c)));
                continue;
            }
            const double v = sqlite3_column_double(st.stmt, c);
            bool fits = true;
            if (b.kind == CFieldExchange::Kind::Long) {
                fits = std::isfinite(v) && v > static_cast<double>(INT32_MIN) - 1.0 &&
                       v < static_cast<double>(INT32_MAX) + 1.0;
                cell.number = fits ? static_cast<double>(static_cast<int32_t>(v)) : 0.0;
            } else if (b.kind == CFieldExchange::Kind::Single) {
                fits = !std::isfinite(v) || std::fabs(v) <= static_cast<double>(FLT_MAX);
                cell.number = fits ? static_cast<double>(static_cast<float>(v)) : 0.0;
            } else {
                cell.number = v;
            }
            if (!fits)
                return Fail(CString::Formatted("%s的列%s中有超出范围的值%g（第%zu行）", Where().c_str(),
                                               b.column.c_str(), v, m_rows.size() + 1));
        }
        m_rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        return Fail(Where() + "无法读取：" + sqlite3_errmsg(db));
    return true;
}

void CRecordset::Close()
{
    m_open = false;
    m_rows.clear();
    m_bindings.clear();
    m_pos = 0;
}

bool CRecordset::SetAbsolutePosition(int32_t position)
{
    if (position < 1 || position > GetRecordCount()) {
        m_pos = m_rows.size();
        return false;
    }
    Move(static_cast<size_t>(position - 1));
    return true;
}

void CRecordset::Move(size_t pos)
{
    m_pos = pos < m_rows.size() ? pos : m_rows.size();
    if (IsEOF())
        return;
    const std::vector<Cell>& row = m_rows[m_pos];
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        const Cell& cell = row[i];
        void* m = m_bindings[i].member;
        switch (m_bindings[i].kind) {
        case CFieldExchange::Kind::Long: *static_cast<int32_t*>(m) = static_cast<int32_t>(cell.number); break;
        case CFieldExchange::Kind::Single: *static_cast<float*>(m) = static_cast<float>(cell.number); break;
        case CFieldExchange::Kind::Double: *static_cast<double*>(m) = cell.number; break;
        case CFieldExchange::Kind::Text: *static_cast<CString*>(m) = CString(cell.text); break;
        }
    }
}
