#pragma once
// Beam bar schemes: a scheme is a list of bar rows, each with its corner
// bars, its middle bars and its row gap; their named libraries and the set
// of libraries (default file SBBeams.dat).

#include "SB.h"

class CSBBeamRow : public CObj {
public:
    // Row gap 0, two default bars.
    CSBBeamRow();
    CSBBeamRow(const CSBBeamRow& other) = default;
    CSBBeamRow& operator=(const CSBBeamRow& other) = default;
    ~CSBBeamRow() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    // Corner bars, then middle bars: D20+D18.
    CString GetDesc() const override;
    // Identifier, middle bar, corner bar, row gap.
    void Save(CStream& s) override;
    void Load(CStream& s) override;

    bool operator==(const CSBBeamRow& other) const;
    bool operator!=(const CSBBeamRow& other) const { return !(*this == other); }

    CReal GetRowGap() const { return m_gap; }
    void SetRowGap(CReal gap) { m_gap = gap; }
    // Without Cor: the middle bar (SetGrade and SetSurface set both bars);
    // with Cor: the corner bar alone.
    CReal GetDiameter() const { return m_mid.GetDiameter(); }
    void SetDiameter(const CReal& d) { m_mid.SetDiameter(d); }
    CReal GetCorDiameter() const { return m_cor.GetDiameter(); }
    void SetCorDiameter(const CReal& d) { m_cor.SetDiameter(d); }
    int GetGrade() const { return m_mid.GetGrade(); }
    void SetGrade(int g)
    {
        m_mid.SetGrade(g);
        m_cor.SetGrade(g);
    }
    int GetCorGrade() const { return m_cor.GetGrade(); }
    void SetCorGrade(int g) { m_cor.SetGrade(g); }
    int GetSurface() const { return m_mid.GetSurface(); }
    void SetSurface(int s)
    {
        m_mid.SetSurface(s);
        m_cor.SetSurface(s);
    }
    int GetCorSurface() const { return m_cor.GetSurface(); }
    void SetCorSurface(int s) { m_cor.SetSurface(s); }
    CString GetGradeName() const { return m_mid.GetGradeName(); }
    CString GetSurfaceName() const { return m_mid.GetSurfaceName(); }
    CReal GetEs() const { return m_mid.GetEs(); }
    CReal GetArea() const { return m_mid.GetArea(); }
    CReal GetFy() const { return m_mid.GetFy(); }
    CString GetCorGradeName() const { return m_cor.GetGradeName(); }
    CString GetCorSurfaceName() const { return m_cor.GetSurfaceName(); }
    CReal GetCorEs() const { return m_cor.GetEs(); }
    CReal GetCorArea() const { return m_cor.GetArea(); }
    CReal GetCorFy() const { return m_cor.GetFy(); }

    void Output(COutput& out) const;

    static CObj* CSBBeamRowCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CReal m_gap = 0.0;
    CSB m_mid;
    CSB m_cor;
};

class CSBBeam : public CObj {
public:
    using RowList = TElementList<CSBBeamRow, EElementCopy::CopyCtor>;

    // No rows, named "自动".
    CSBBeam();
    CSBBeam(const CSBBeam& other) = default;
    CSBBeam& operator=(const CSBBeam& other) = default;
    ~CSBBeam() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    // The name, or for "自动" the rows' descriptions joined by "/":
    // D22+D20/D22+D18.
    CString GetDesc() const override;
    // Identifier, then the rows as a library holds its schemes (see
    // SaveNamedList), without a default row.
    void Save(CStream& s) override;
    void Load(CStream& s) override;

    // Same name and rows pairwise equal in order; identifiers, counters and
    // current rows are not compared.
    bool operator==(const CSBBeam& other) const;
    bool operator!=(const CSBBeam& other) const { return !(*this == other); }

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }

    QD_ELEMENT_LIST_OPS(CSBBeamRow, SBBeamRow, m_rows)
    // The first row described as desc.
    CPtr<CSBBeamRow> GetSBBeamRowByName(const CString& desc) const;
    // Sets the row gap of every row.
    void SetRowGap(const CReal& gap);
    // The counter never goes below a row identifier held.
    void SetIDGen(long counter) { m_rows.SetCounter(static_cast<int64_t>(counter)); }
    int64_t GetIDCounter() const { return m_rows.GetCounter(); }
    // No rows, counter 0, no current row.
    void ClearData();

    void Output(COutput& out) const;

    static CObj* CSBBeamCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    RowList m_rows;
    CString m_name = "自动";
};

class CSBBeams : public TSBSchemes<CSBBeam, CSBBeams> {
public:
    CString GetType() const override;

    QD_SB_SCHEMES_OPS(CSBBeam, SBBeam)

    void Output(COutput& out) const;

    static CObj* CSBBeamsCreate();
};

struct SBBeamsLibTraits : TSBLibTraits<CSBBeams, CSBBeam> {
    static constexpr const char* fileName = "SBBeams.dat";
    static constexpr bool addByNameMakesCurrent = true;
    static constexpr int64_t minSchemeBytes = 4;
    // Row count R, then R rows of 28 bytes: middle diameter, grade, surface,
    // corner diameter, grade, surface, row gap. The rows get identifiers
    // 1 to R, the counter R and row 1 is current.
    static bool ReadScheme(CDataFile& file, CSBBeam& scheme);
    static bool SkipScheme(CDataFile& file);
};

// The set of libraries; a new one holds the default libraries of SBBeams.dat.
class CSBBeamsLib : public TSBSchemeSet<CSBBeams, SBBeamsLibTraits> {
public:
    // AddSBBeams with a name makes the new library current.
    QD_SB_SET_OPS(CSBBeams, SBBeams)
};

QD_ELEMENT_LIST_TEMPLATES(extern, CSBBeamRow, EElementCopy::CopyCtor);
QD_SB_TEMPLATES(extern, CSBBeam, CSBBeams, SBBeamsLibTraits);
