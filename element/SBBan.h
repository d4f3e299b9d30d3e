#pragma once
// Slab bar schemes: one bar at one spacing, or two bars each at its own
// spacing; their named libraries and the set of libraries (default file
// SBBans.dat).

#include "SB.h"

class CSBBan : public CObj {
public:
    // Bar 1 and bar 2 default bars, spacings 0, one bar, named "自动".
    CSBBan();
    CSBBan(const CSBBan& other) = default;
    CSBBan& operator=(const CSBBan& other) = default;
    ~CSBBan() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    // The name, or for "自动" and an empty name φ8@200 / φ8@200+φ10@200.
    CString GetDesc() const override;
    // Identifier, name, bar 1, spacing 1, two-bar flag (4 bytes, the first
    // one 0 or 1), bar 2, spacing 2.
    void Save(CStream& s) override;
    void Load(CStream& s) override;

    // Every field but the identifier; bar 2 and spacing 2 even for a
    // one-bar scheme.
    bool operator==(const CSBBan& other) const;
    bool operator!=(const CSBBan& other) const { return !(*this == other); }

    int GetGrade1() const { return m_bar1.GetGrade(); }
    void SetGrade1(int g) { m_bar1.SetGrade(g); }
    int GetGrade2() const { return m_bar2.GetGrade(); }
    void SetGrade2(int g) { m_bar2.SetGrade(g); }
    CReal GetDiameter1() const { return m_bar1.GetDiameter(); }
    void SetDiameter1(const CReal& d) { m_bar1.SetDiameter(d); }
    CReal GetDiameter2() const { return m_bar2.GetDiameter(); }
    void SetDiameter2(const CReal& d) { m_bar2.SetDiameter(d); }
    int GetSurface1() const { return m_bar1.GetSurface(); }
    void SetSurface1(int s) { m_bar1.SetSurface(s); }
    int GetSurface2() const { return m_bar2.GetSurface(); }
    void SetSurface2(int s) { m_bar2.SetSurface(s); }
    CReal GetGap1() const { return m_gap1; }
    void SetGap1(const CReal& g) { m_gap1 = g; }
    CReal GetGap2() const { return m_gap2; }
    void SetGap2(const CReal& g) { m_gap2 = g; }
    bool GetTwoSBsFlag() const { return m_two; }
    void SetTwoSBsFlag(bool two) { m_two = two; }
    CString GetGradeName() const { return m_bar1.GetGradeName(); }
    CString GetGradeName2() const { return m_bar2.GetGradeName(); }
    CString GetSurfaceName() const { return m_bar1.GetSurfaceName(); }
    CString GetSurfaceName2() const { return m_bar2.GetSurfaceName(); }
    CReal GetFy1() const { return m_bar1.GetFy(); }
    CReal GetFy2() const { return m_bar2.GetFy(); }
    CReal GetEs1() const { return m_bar1.GetEs(); }
    CReal GetEs2() const { return m_bar2.GetEs(); }
    const CSB& GetSB1() const { return m_bar1; }
    const CSB& GetSB2() const { return m_bar2; }

    CString GetName() const { return m_name; }
    void SetName(CString name) { m_name = name; }

    // The larger bar diameter, mm.
    CReal GetMaxD() const;
    // Bar area per metre of slab width, mm²/m; in a two-bar scheme the bar
    // of the higher grade code counts at the strength of the other. A
    // conversion that would divide by a design strength of 0 (user grade,
    // unknown code) gives 0 and reports the grade.
    CReal GetArea() const;

    void Output(COutput& out) const;

    static CObj* CSBBanCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CSB m_bar1;
    CReal m_gap1 = 0.0;
    bool m_two = false;
    CSB m_bar2;
    CReal m_gap2 = 0.0;
    CString m_name = "自动";
};

class CSBBans : public TSBSchemes<CSBBan, CSBBans> {
public:
    CString GetType() const override;

    QD_SB_SCHEMES_OPS(CSBBan, SBBan)

    // The name and the number of schemes.
    void Output(COutput& out) const;

    static CObj* CSBBansCreate();
};

struct SBBansLibTraits : TSBLibTraits<CSBBans, CSBBan> {
    static constexpr const char* fileName = "SBBans.dat";
    static constexpr bool addByNameMakesCurrent = true;
    static constexpr int64_t minSchemeBytes = 36;
    // d1, grade 1, surface 1, spacing 1, flag, d2, grade 2, surface 2,
    // spacing 2: 36 bytes.
    static bool ReadScheme(CDataFile& file, CSBBan& scheme);
    static bool SkipScheme(CDataFile& file) { return file.Skip(minSchemeBytes, "板配筋方案"); }
};

// The set of libraries; a new one holds the default libraries of SBBans.dat.
class CSBBansLib : public TSBSchemeSet<CSBBans, SBBansLibTraits> {
public:
    // AddSBBans with a name makes the new library current.
    QD_SB_SET_OPS(CSBBans, SBBans)
};

QD_SB_TEMPLATES(extern, CSBBan, CSBBans, SBBansLibTraits);
