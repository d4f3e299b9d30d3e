#pragma once
// The record set of one table of a national rolled-section library.
//
// The section table module (ProfileTables.so) makes one through its export
//   extern "C" IProfileTables* CreateRS(int32_t library, const CString& table)
// for a library id (SECLIB_COUNTRY) and a bracketed table name; the caller
// owns it, sets m_pDatabase to its open connection, opens it, moves it and
// deletes it before the module is unloaded. The six operations read the
// current record only; they never move the record set and never fail.

#include <cstdint>
#include <vector>

#include "Database.h"
#include "SecData.h"
#include "String.h"

class IProfileTables : public CRecordset {
public:
    ~IProfileTables() override;

    // The library id, the bracketed table name and the record's [ID]: what a
    // section keeps as its library reference.
    virtual void GetLibParam(int32_t& library, CString& table, int32_t& id) = 0;
    // Writes the record's dimensions (ids 0 to 22); other ids keep their values.
    virtual void GetAdvanceData(CSecData& data) = 0;
    // Writes the record's properties (ids 26 and above); other ids keep theirs.
    virtual void GetLibData(CSecData& data) = 0;
    // SEC_MACHINE_TYPE of the table.
    virtual int32_t GetMachineType() = 0;
    // The grid headings: "型号", then one per shown column with its unit.
    virtual void GetColTitles(std::vector<CString>& titles) = 0;
    // The grid row of the record: the designation, then the shown columns.
    virtual void GetRowTexts(std::vector<CString>& texts) = 0;
    // The table class's name, "CChsI_R_RS".
    virtual const char* GetRuntimeClassName() const = 0;

    typedef IProfileTables* (*CreateRSFunc)(int32_t library, const CString& table);
};
