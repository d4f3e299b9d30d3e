#pragma once
// Round-column bar schemes: one bar and the number of such bars around a
// circular section; their named libraries and the set of libraries
// (default file SBRoundCols.dat).

#include "SB.h"

class CSBRoundCol : public CSBOneBarScheme {
public:
    // A default bar, 0 bars, named "自动".
    CSBRoundCol();
    CSBRoundCol(const CSBRoundCol& other) = default;
    CSBRoundCol& operator=(const CSBRoundCol& other) = default;
    ~CSBRoundCol() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    // The name, or for "自动" the number and the bar: 12D20.
    CString GetDesc() const override;
    // Identifier, name, bar, number (int32).
    void Save(CStream& s) override;
    void Load(CStream& s) override;

    bool operator==(const CSBRoundCol& other) const;
    bool operator!=(const CSBRoundCol& other) const { return !(*this == other); }

    int GetNum() const { return m_num; }
    void SetNum(int n) { m_num = n; }
    CString GetName() const { return m_name; }
    void SetName(CString name) { m_name = name; }

    // Area of one bar and of all bars, mm².
    CReal GetAs() const { return m_bar.GetArea(); }
    CReal GetTotalAs() const { return CReal(static_cast<double>(m_num)) * GetAs(); }

    // Writes nothing.
    void Output(COutput& out) const;

    static CObj* CSBRoundColCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    int32_t m_num = 0;
    CString m_name = "自动";
};

class CSBRoundCols : public TSBSchemes<CSBRoundCol, CSBRoundCols> {
public:
    CString GetType() const override;

    QD_SB_SCHEMES_OPS(CSBRoundCol, SBRoundCol)

    // Writes nothing.
    void Output(COutput& out) const;

    static CObj* CSBRoundColsCreate();
};

struct SBRoundColsLibTraits : TSBLibTraits<CSBRoundCols, CSBRoundCol> {
    static constexpr const char* fileName = "SBRoundCols.dat";
    static constexpr bool addByNameMakesCurrent = false;
    static constexpr int64_t minSchemeBytes = 16;
    // Diameter, grade, surface, number: 16 bytes.
    static bool ReadScheme(CDataFile& file, CSBRoundCol& scheme);
    static bool SkipScheme(CDataFile& file) { return file.Skip(minSchemeBytes, "圆柱配筋方案"); }
};

// The set of libraries; a new one holds the default libraries of SBRoundCols.dat.
class CSBRoundColsLib : public TSBSchemeSet<CSBRoundCols, SBRoundColsLibTraits> {
public:
    // AddSBRoundCols with a name leaves the current library where it was.
    QD_SB_SET_OPS(CSBRoundCols, SBRoundCols)
};

QD_SB_TEMPLATES(extern, CSBRoundCol, CSBRoundCols, SBRoundColsLibTraits);
