// The rolled-section catalogue: the tables of each library and section
// type, the connections opened to them, and the records read for a dialog.
#include "SecTableCatalog.h"

#include <dlfcn.h>

#include "AppPath.h"
#include "MessageSink.h"

namespace {

struct SCatalogRow {
    int32_t type;
    int32_t library;
    std::vector<const char*> tables;
};

// Which tables serve which section type (single-section tool id) in which
// library, in the order the dialogs offer them.
const std::vector<SCatalogRow>& CatalogRows()
{
    static const std::vector<SCatalogRow> rows = {
        {0,
         0,
         {"[热轧宽翼缘H型钢]", "[热轧中翼缘H型钢]", "[热轧窄翼缘H型钢]", "[热轧薄壁H型钢]", "[热轧普通工字钢]",
          "[热轧轻型工字钢]", "[大通高频焊接H型钢]"}},
        {0, 1, {"[HP型工字钢U]", "[M型工字钢U]", "[S型工字钢U]", "[W型工字钢U]"}},
        {0, 2, {"[桩用H型钢E]", "[普通H型钢E]", "[翼缘内表面倾斜5度工字钢E]"}},
        {0, 3, {"[H型钢J]", "[工字钢J]"}},
        {1, 0, {"[热轧等边角钢]", "[热轧不等边角钢]"}},
        {1, 1, {"[角钢U]"}},
        {1, 2, {"[等边角钢E]", "[不等边角钢E]"}},
        {1, 3, {"[等边角钢J]", "[不等边角钢J]", "[不等边不等厚角钢J]"}},
        {2, 0, {"[冷弯卷边C型钢]", "[热轧普通槽钢]", "[热轧轻型槽钢]", "[焊接槽形钢]"}},
        {2, 1, {"[标准槽钢U]", "[其它槽钢U]"}},
        {2, 2, {"[槽钢E]"}},
        {2, 3, {"[槽钢J]"}},
        {3, 0, {"[热轧宽翼缘T型钢]", "[热轧中翼缘T型钢]", "[热轧窄翼缘T型钢]"}},
        {3, 1, {"[MT型钢U]", "[ST型钢U]", "[WT型钢U]"}},
        {3, 2, {"[H型切成T型钢E]", "[工字型切成T型钢E]"}},
        {3, 3, {"[T型钢J]"}},
        {4, 0, {"[冷弯圆钢管]", "[热轧无缝圆钢管]", "[焊接圆钢管]"}},
        {4, 1, {"[圆钢管U]"}},
        {4, 3, {"[大型钢管柱J]", "[碳素钢管J]", "[厚钢管J]"}},
        {5, 0, {"[冷弯方钢管]", "[冷弯矩钢管]"}},
        {5, 1, {"[正方形钢管U]", "[矩形钢管U]"}},
        {5, 3, {"[正方形钢管J]", "[正方形钢管柱J]", "[矩形钢管J]", "[矩形钢管柱J]"}},
        {6, 0, {"[冷弯卷边Z形]", "[冷弯斜卷边Z形]"}},
        {7, 0, {"[热轧圆钢]"}},
        {8, 0, {"[热轧方钢]"}},
    };
    return rows;
}

void Report(const CString& text)
{
    QdMessageBox(text, MB_OK | MB_ICONERROR);
}

} // namespace

CString GetSecLibFile(int32_t library)
{
    static const char* const files[] = {"China.db", "Ame.db", "Eng.db", "Jap.db"};
    if (library < 0 || library > 3)
        return CString();
    return GetSecDBDir() + "/" + files[library];
}

CString GetSecTablesModule()
{
    return GetSecDir() + "/ProfileTables.so";
}

// ------------------------------------------------------------------ table

bool CSecLibTable::Open(CSecLibConnection& conn, void*& module)
{
    if (m_pRS && m_pRS->IsOpen())
        return true;
    if (!conn.Open())
        return false;
    if (m_pRS)
        return Reopen(conn);
    if (!module) {
        const CString path = GetSecTablesModule();
        module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            Report(CString("截面表模块“") + path + "”无法载入：" + dlerror());
            return false;
        }
    }
    auto create = reinterpret_cast<IProfileTables::CreateRSFunc>(dlsym(module, "CreateRS"));
    if (!create) {
        Report(CString("截面表模块“") + GetSecTablesModule() + "”中没有 CreateRS。");
        return false;
    }
    m_pRS.reset(create(conn.GetLibrary(), m_strName));
    if (!m_pRS) {
        Report(CString("截面库“") + GetSecLibFile(conn.GetLibrary()) + "”中没有表" + m_strName + "。");
        return false;
    }
    return Reopen(conn);
}

bool CSecLibTable::Reopen(CSecLibConnection& conn)
{
    m_pRS->m_pDatabase = conn.GetDatabase();
    if (!m_pRS->Open()) {
        // Dropped, so that the next selection tries again.
        Report(m_pRS->GetError());
        m_pRS.reset();
        return false;
    }
    return true;
}

void CSecLibTable::Close()
{
    if (m_pRS)
        m_pRS->Close();
}

// ------------------------------------------------------------- connection

CSecLibConnection::CSecLibConnection(int32_t library, const std::vector<const char*>& tables) : m_nLibrary(library)
{
    for (const char* name : tables)
        m_Tables.emplace_back(CString(name));
}

bool CSecLibConnection::Open()
{
    if (!m_pDB)
        m_pDB = std::make_unique<CDatabase>();
    if (m_pDB->IsOpen())
        return true;
    const CString path = GetSecLibFile(m_nLibrary);
    if (m_pDB->Open(path))
        return true;
    Report(m_pDB->GetError());
    return false;
}

void CSecLibConnection::Close()
{
    for (CSecLibTable& t : m_Tables)
        t.Close();
    if (m_pDB)
        m_pDB->Close();
}

void CSecLibConnection::Destroy()
{
    for (CSecLibTable& t : m_Tables)
        t.Destroy();
    m_pDB.reset();
}

// --------------------------------------------------------------- catalogue

CSecTableCatalog& CSecTableCatalog::Instance()
{
    // Destroyed when the plug-in is unloaded.
    static CSecTableCatalog catalog;
    return catalog;
}

CSecTableCatalog::CSecTableCatalog()
{
    for (const SCatalogRow& row : CatalogRows())
        m_Types[row.type].emplace(row.library, CSecLibConnection(row.library, row.tables));
}

CSecTableCatalog::~CSecTableCatalog()
{
    for (auto& [type, libraries] : m_Types)
        for (auto& [library, conn] : libraries)
            conn.Destroy();
    m_Types.clear();
    if (m_hModule)
        dlclose(m_hModule);
    m_hModule = nullptr;
}

std::map<int32_t, CSecLibConnection>* CSecTableCatalog::Find(int32_t type)
{
    auto it = m_Types.find(type);
    return it == m_Types.end() ? nullptr : &it->second;
}

void CSecTableCatalog::CloseAll()
{
    for (auto& [type, libraries] : m_Types)
        for (auto& [library, conn] : libraries)
            conn.Close();
}

// ------------------------------------------------------------------ cursor

void CSecLibCursor::SelectType(int32_t type)
{
    m_pType = CSecTableCatalog::Instance().Find(type);
    m_pLib = nullptr;
    m_pTable = nullptr;
    if (m_pType && !m_pType->empty()) {
        m_pLib = &m_pType->begin()->second;
        if (!m_pLib->Tables().empty())
            m_pTable = &m_pLib->Tables().front();
    }
}

std::vector<int32_t> CSecLibCursor::GetLibraries() const
{
    std::vector<int32_t> ids;
    if (m_pType)
        for (const auto& entry : *m_pType)
            ids.push_back(entry.first);
    return ids;
}

void CSecLibCursor::SelectLibrary(int32_t library)
{
    m_pLib = nullptr;
    m_pTable = nullptr;
    if (!m_pType)
        return;
    auto it = m_pType->find(library);
    if (it == m_pType->end())
        return;
    m_pLib = &it->second;
    if (!m_pLib->Tables().empty())
        m_pTable = &m_pLib->Tables().front();
}

std::vector<CString> CSecLibCursor::GetTableNames() const
{
    std::vector<CString> names;
    if (m_pLib)
        for (CSecLibTable& t : m_pLib->Tables())
            names.push_back(t.GetName());
    return names;
}

bool CSecLibCursor::SelectTable(const CString& name)
{
    m_pTable = nullptr;
    if (!m_pLib)
        return false;
    for (CSecLibTable& t : m_pLib->Tables())
        if (t.GetName() == name) {
            m_pTable = &t;
            break;
        }
    return m_pTable && m_pTable->Open(*m_pLib, CSecTableCatalog::Instance().Module());
}

IProfileTables* CSecLibCursor::GetRS() const
{
    return m_pTable ? m_pTable->GetRS() : nullptr;
}

int32_t CSecLibCursor::GetRecordCount() const
{
    IProfileTables* rs = GetRS();
    return rs && rs->IsOpen() ? rs->GetRecordCount() : 0;
}

int32_t CSecLibCursor::GetCurrentId() const
{
    IProfileTables* rs = GetRS();
    if (!rs || rs->IsEOF())
        return 0;
    int32_t library = 0, id = 0;
    CString table;
    rs->GetLibParam(library, table, id);
    return id;
}
