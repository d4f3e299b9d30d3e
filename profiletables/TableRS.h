#pragma once
// The record set of one catalogue table: it binds the table's columns from
// the catalogue and turns the current record into section data by the
// table's feeds. Every table class derives from it and only names its table.

#include <cstdint>
#include <vector>

#include "ProfileTables.h"
#include "TableCatalogue.h"

class CTableRS : public IProfileTables {
public:
    explicit CTableRS(const proftables::STable& table);

    CString GetDefaultSQL() const override;
    void DoFieldExchange(CFieldExchange& fx) override;

    void GetLibParam(int32_t& library, CString& table, int32_t& id) override;
    void GetAdvanceData(CSecData& data) override;
    void GetLibData(CSecData& data) override;
    int32_t GetMachineType() override;
    void GetColTitles(std::vector<CString>& titles) override;
    void GetRowTexts(std::vector<CString>& texts) override;
    const char* GetRuntimeClassName() const override { return m_table.className; }

    // The catalogue entry of the table.
    const proftables::STable& Table() const { return m_table; }

    // A dimension cut toward zero to 0.1 mm from ten times its value:
    // trunc(tenths) / 10.
    static double CutTenths(double tenths);
    // x to the integer power p by repeated squaring (exactly 1 for p = 0).
    static double IntPower(double x, int p);

private:
    // One bound member per column; the column's kind says which is used.
    struct Field {
        int32_t l = 0;
        float f = 0.0f;
        double d = 0.0;
        CString s;
    };
    // The member of a column widened to double.
    double Value(int32_t col) const;
    void Apply(const std::vector<proftables::SFeed>& feeds, CSecData& data) const;
    // The web thickness behind the first 'x' of the designation, when one reads.
    bool DesignationTw(double& tw) const;
    void ZProperties(CSecData& data) const;

    const proftables::STable& m_table;
    std::vector<Field> m_fields;
    double m_unit; // length factor of the library: 25.4 for inches, else 1
};

// A new record set of the library's table of that name (bracketed, compared
// byte for byte), or null.
IProfileTables* CreateTableRS(int32_t library, const CString& table);

// The names of the table classes CreateTableRS can make.
std::vector<const char*> TableClassNames();
