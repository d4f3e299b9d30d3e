// The deck plate table read through SQLite, row by row, from a file opened
// read-only.
#include "RsSPlate.h"

#include "AppPath.h"
#include "DataFile.h"
#include "SPlate.h"

#include <sqlite3.h>

#include <exception>

namespace {

const char* const kColumns[13] = {"ID", "Type", "t", "H", "S", "B", "Be", "Ie", "We", "b1", "b2", "Wg", "Fy"};

} // namespace

CString GetSPlateDBPath()
{
    return GetEleDataDir() + "/压型钢板库.pdb";
}

CRsSPlate::CRsSPlate() = default;

CRsSPlate::~CRsSPlate()
{
    Close();
}

CString CRsSPlate::GetDefaultSQL()
{
    return "[中国压型钢板]";
}

CString CRsSPlate::GetDeckStatement()
{
    return "SELECT * FROM 中国压型钢板 ORDER BY 中国压型钢板.[Type], 中国压型钢板.[t], 中国压型钢板.[H], "
           "中国压型钢板.[S]";
}

bool CRsSPlate::Fail(const CString& what)
{
    m_error = what;
    if (m_db)
        m_error += CString::Formatted("（%s）", sqlite3_errmsg(m_db));
    m_eof = true;
    return false;
}

bool CRsSPlate::Open(const CString& path, const CString& statement)
{
    Close();
    m_error = CString();
    // Read-only and without creating: a missing file is an error, never an
    // empty new database.
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return Fail(CString::Formatted("无法打开压型钢板库%s", path.c_str()));
    if (sqlite3_prepare_v2(m_db, statement.c_str(), -1, &m_stmt, nullptr) != SQLITE_OK)
        return Fail(CString::Formatted("无法读取压型钢板库%s中的表“中国压型钢板”", path.c_str()));
    // Columns are bound by name, so their order in the table does not matter.
    const int n = sqlite3_column_count(m_stmt);
    for (int c = 0; c < 13; ++c) {
        m_col[c] = -1;
        for (int i = 0; i < n; ++i)
            if (sqlite3_stricmp(sqlite3_column_name(m_stmt, i), kColumns[c]) == 0)
                m_col[c] = i;
        if (m_col[c] < 0) {
            m_error = CString::Formatted("压型钢板库%s的表“中国压型钢板”缺少列[%s]", path.c_str(), kColumns[c]);
            m_eof = true;
            return false;
        }
    }
    return Step();
}

bool CRsSPlate::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_eof = false;
        Fetch();
        return true;
    }
    m_eof = true;
    if (rc == SQLITE_DONE)
        return true;
    return Fail("压型钢板库读取有误");
}

bool CRsSPlate::MoveNext()
{
    if (!m_stmt || m_eof)
        return false;
    return Step();
}

void CRsSPlate::Fetch()
{
    auto integer = [this](int c) { return static_cast<int32_t>(sqlite3_column_int(m_stmt, m_col[c])); };
    // Single-precision columns: the value passes through a float as the
    // table's column type holds it.
    auto single = [this](int c) { return static_cast<float>(sqlite3_column_double(m_stmt, m_col[c])); };
    m_ID = integer(0);
    const unsigned char* text = sqlite3_column_text(m_stmt, m_col[1]);
    m_Type = text ? CString(reinterpret_cast<const char*>(text)) : CString();
    m_t = single(2);
    m_H = integer(3);
    m_S = single(4);
    m_B = integer(5);
    m_Be = single(6);
    m_Ie = single(7);
    m_We = single(8);
    m_b1 = integer(9);
    m_b2 = integer(10);
    m_Wg = single(11);
    m_Fy = integer(12);
}

void CRsSPlate::Close()
{
    if (m_stmt) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    m_eof = true;
}

void CSPlates::GenDefaultSPlates()
{
    // Whatever goes wrong while reading, the plates read so far stay and
    // the library is still made: the fault is reported, never thrown out of
    // the library tool's creation.
    try {
        CRsSPlate rs;
        bool ok = rs.Open(GetSPlateDBPath(), CRsSPlate::GetDeckStatement());
        while (ok && !rs.IsEOF()) {
            CSPlate plate;
            plate.SetID(rs.m_ID);
            plate.SetT(static_cast<double>(rs.m_t));
            plate.SetSPlateDesc(rs.m_Type + "-" + CString::Formatted("%g", static_cast<double>(rs.m_t)));
            plate.SetStandard(rs.m_ID >= 11 ? "国家标准" : "台湾行家");
            plate.SetH(static_cast<double>(rs.m_H));
            plate.SetS(static_cast<double>(rs.m_S));
            plate.SetB(static_cast<double>(rs.m_B));
            plate.SetBe(static_cast<double>(rs.m_Be));
            plate.SetIe(static_cast<double>(rs.m_Ie));
            plate.SetI(static_cast<double>(rs.m_Ie));
            plate.SetWe(static_cast<double>(rs.m_We));
            plate.SetW(static_cast<double>(rs.m_We));
            plate.Setb1(static_cast<double>(rs.m_b1));
            plate.Setb2(static_cast<double>(rs.m_b2));
            plate.SetSquareW(static_cast<double>(rs.m_Wg));
            plate.SetFy(static_cast<double>(rs.m_Fy));
            m_plates.Add(plate);
            ok = rs.MoveNext();
        }
        if (!ok)
            ReportElementProblem("缺省压型钢板库未能完整读入。" + rs.GetError());
    } catch (const std::exception& e) {
        ReportElementProblem(CString::Formatted("缺省压型钢板库未能完整读入：%s", e.what()));
    } catch (const char* message) {
        ReportElementProblem(CString::Formatted("缺省压型钢板库未能完整读入：%s", message));
    }
}
