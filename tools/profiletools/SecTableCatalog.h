// The section dialogs' access to the national rolled-section libraries.
//
// One process-wide catalogue says which tables serve which section type in
// which library. Each section type holds its own read-only connection per
// library and one record set per table; both are made on first use, kept
// open for the life of the plug-in and closed by CloseAll (the plug-in's
// FreeData). The record sets come from the section table module
// (ProfileTables.so), loaded on the first table; every record set is
// destroyed before that module is released, since its code owns their
// destructors.
//
// Nothing here throws. A connection or a record set that cannot be opened
// is reported to the engineer with a text naming the file, and is tried
// again on the next selection.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Database.h"
#include "ProfileTables.h"
#include "String.h"

// The database file of a library (0 China ... 3 Japan); empty for any other.
CString GetSecLibFile(int32_t library);
// The section table module's path.
CString GetSecTablesModule();

class CSecLibConnection;

class CSecLibTable {
public:
    explicit CSecLibTable(const CString& name) : m_strName(name) {}

    const CString& GetName() const { return m_strName; }
    // The open record set, or null.
    IProfileTables* GetRS() const { return m_pRS.get(); }
    // Makes and opens the record set over the connection when it has none.
    bool Open(CSecLibConnection& conn, void*& module);
    void Close();
    void Destroy() { m_pRS.reset(); }

private:
    // Opens the record set there is over the connection.
    bool Reopen(CSecLibConnection& conn);

    CString m_strName; // bracketed
    std::unique_ptr<IProfileTables> m_pRS;
};

class CSecLibConnection {
public:
    CSecLibConnection(int32_t library, const std::vector<const char*>& tables);

    int32_t GetLibrary() const { return m_nLibrary; }
    std::vector<CSecLibTable>& Tables() { return m_Tables; }
    CDatabase* GetDatabase() const { return m_pDB.get(); }
    // Opens the library's database unless it is open already.
    bool Open();
    void Close();
    // Record sets first, then the connection.
    void Destroy();

private:
    int32_t m_nLibrary;
    std::unique_ptr<CDatabase> m_pDB;
    std::vector<CSecLibTable> m_Tables;
};

class CSecTableCatalog {
public:
    static CSecTableCatalog& Instance();
    ~CSecTableCatalog();
    CSecTableCatalog(const CSecTableCatalog&) = delete;
    CSecTableCatalog& operator=(const CSecTableCatalog&) = delete;

    // The libraries of a section type (tool id), by library id; null when
    // the type has none.
    std::map<int32_t, CSecLibConnection>* Find(int32_t type);
    void*& Module() { return m_hModule; }
    // Closes every open record set and connection; the objects remain.
    void CloseAll();

private:
    CSecTableCatalog();

    std::map<int32_t, std::map<int32_t, CSecLibConnection>> m_Types;
    void* m_hModule = nullptr;
};

// A dialog's position in the catalogue: section type, library and table.
class CSecLibCursor {
public:
    // Makes the type current with its first library and that one's first
    // table.
    void SelectType(int32_t type);
    std::vector<int32_t> GetLibraries() const;
    // Makes the library current with its first table.
    void SelectLibrary(int32_t library);
    std::vector<CString> GetTableNames() const;
    // Makes the table current and opens it (with its connection); false,
    // with the reason shown, when it cannot be read.
    bool SelectTable(const CString& name);
    // The current table's open record set, or null.
    IProfileTables* GetRS() const;
    int32_t GetRecordCount() const;
    // The [ID] of the current record.
    int32_t GetCurrentId() const;

private:
    std::map<int32_t, CSecLibConnection>* m_pType = nullptr;
    CSecLibConnection* m_pLib = nullptr;
    CSecLibTable* m_pTable = nullptr;
};
