#pragma once
// Column bar schemes: the bars along the top and bottom sides, along the
// left and right sides and at the corners of a rectangular column; their
// named libraries and the set of libraries (default file SBCols.dat).

#include "SB.h"

class CSBCol : public CObj {
public:
    // Three default bars, named "自动".
    CSBCol();
    CSBCol(const CSBCol& other) = default;
    CSBCol& operator=(const CSBCol& other) = default;
    ~CSBCol() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    // The name, or for "自动" D20+D18+D22 (bar 1, bar 2, bar 3). An empty
    // name describes the scheme as empty.
    CString GetDesc() const override;
    // Identifier, name, bar 1, bar 2, bar 3.
    void Save(CStream& s) override;
    void Load(CStream& s) override;

    bool operator==(const CSBCol& other) const;
    bool operator!=(const CSBCol& other) const { return !(*this == other); }

    // Bar n: 1 top and bottom sides, 2 left and right sides, 3 corners.
    int GetGrade1() const { return m_bars[0].GetGrade(); }
    int GetGrade2() const { return m_bars[1].GetGrade(); }
    int GetGrade3() const { return m_bars[2].GetGrade(); }
    void SetGrade1(int g) { m_bars[0].SetGrade(g); }
    void SetGrade2(int g) { m_bars[1].SetGrade(g); }
    void SetGrade3(int g) { m_bars[2].SetGrade(g); }
    CReal GetDiameter1() const { return m_bars[0].GetDiameter(); }
    CReal GetDiameter2() const { return m_bars[1].GetDiameter(); }
    CReal GetDiameter3() const { return m_bars[2].GetDiameter(); }
    void SetDiameter1(const CReal& d) { m_bars[0].SetDiameter(d); }
    void SetDiameter2(const CReal& d) { m_bars[1].SetDiameter(d); }
    void SetDiameter3(const CReal& d) { m_bars[2].SetDiameter(d); }
    int GetSurface1() const { return m_bars[0].GetSurface(); }
    int GetSurface2() const { return m_bars[1].GetSurface(); }
    int GetSurface3() const { return m_bars[2].GetSurface(); }
    void SetSurface1(int s) { m_bars[0].SetSurface(s); }
    void SetSurface2(int s) { m_bars[1].SetSurface(s); }
    void SetSurface3(int s) { m_bars[2].SetSurface(s); }
    CString GetGradeName1() const { return m_bars[0].GetGradeName(); }
    CString GetGradeName2() const { return m_bars[1].GetGradeName(); }
    CString GetGradeName3() const { return m_bars[2].GetGradeName(); }
    CString GetSurfaceName1() const { return m_bars[0].GetSurfaceName(); }
    CString GetSurfaceName2() const { return m_bars[1].GetSurfaceName(); }
    CString GetSurfaceName3() const { return m_bars[2].GetSurfaceName(); }
    CReal GetFy1() const { return m_bars[0].GetFy(); }
    CReal GetFy2() const { return m_bars[1].GetFy(); }
    CReal GetFy3() const { return m_bars[2].GetFy(); }
    CReal GetEs1() const { return m_bars[0].GetEs(); }
    CReal GetEs2() const { return m_bars[1].GetEs(); }
    CReal GetEs3() const { return m_bars[2].GetEs(); }
    // Area of one bar, mm²: top and bottom, left and right, corner.
    CReal GetAx() const { return m_bars[0].GetArea(); }
    CReal GetAy() const { return m_bars[1].GetArea(); }
    CReal GetAc() const { return m_bars[2].GetArea(); }
    // Bar n (1 to 3).
    const CSB& GetSB(int n) const { return m_bars[n - 1]; }

    CString GetName() const { return m_name; }
    void SetName(CString name) { m_name = name; }

    void Output(COutput& out) const;

    static CObj* CSBColCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CSB m_bars[3];
    CString m_name = "自动";
};

class CSBCols : public TSBSchemes<CSBCol, CSBCols> {
public:
    CString GetType() const override;

    QD_SB_SCHEMES_OPS(CSBCol, SBCol)

    void Output(COutput& out) const;

    static CObj* CSBColsCreate();
};

struct SBColsLibTraits : TSBLibTraits<CSBCols, CSBCol> {
    static constexpr const char* fileName = "SBCols.dat";
    static constexpr bool addByNameMakesCurrent = false;
    static constexpr int64_t minSchemeBytes = 36;
    // Diameter, grade and surface of bar 1, bar 2, bar 3: 36 bytes.
    static bool ReadScheme(CDataFile& file, CSBCol& scheme);
    static bool SkipScheme(CDataFile& file) { return file.Skip(minSchemeBytes, "柱配筋方案"); }
};

// The set of libraries; a new one holds the default libraries of SBCols.dat.
class CSBColsLib : public TSBSchemeSet<CSBCols, SBColsLibTraits> {
public:
    // AddSBCols with a name leaves the current library where it was.
    QD_SB_SET_OPS(CSBCols, SBCols)
};

QD_SB_TEMPLATES(extern, CSBCol, CSBCols, SBColsLibTraits);
