// The full-penetration butt weld: a weld group whose throat is the plate
// thickness, with a quality grade and whether run-off tabs are used at the
// ends of each weld; its strengths come from the first plate it joins.
#pragma once

#include "Weld.h"

class CWeldButt : public CWeld {
    QD_DECLARE_LELE(CWeldButt)

public:
    // h 0.8 (as a float widens), he 0, grade one or two, with run-off tabs.
    CWeldButt();
    CWeldButt(const CWeldButt& other);
    // The weld group (plates stay), the grade and the tab flag.
    CWeldButt& operator=(const CWeldButt& other);
    ~CWeldButt() override;

    CString GetDesc() const override { return GetType(); }
    // The weld group's record, the grade and the tab flag.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CWeldButt& other) const;
    bool operator!=(const CWeldButt& other) const { return !(*this == other); }

    // The throat is the size.
    void SetH(const CReal& h) override;
    // The extent of line i along x (along y). Without run-off tabs twice the
    // first plate's thickness (the weld's own size without a plate) is
    // deducted, and one thickness given back for every other line that is
    // not parallel and ends where it meets this line.
    CReal GetELenX(int i) const override;
    CReal GetELenY(int i) const override;

    // 0 grade one or two, 1 grade three; any other grade has no tension
    // strength.
    int GetGrade() const { return m_nGrade; }
    void SetGrade(int grade) { m_nGrade = grade; }
    // Non-zero: run-off tabs are used.
    int GetEPlate() const { return m_nEPlate; }
    void SetEPlate(int tabs) { m_nEPlate = tabs; }

    // Design strengths of the first plate's steel at its thickness; 0
    // without a first plate or for a steel the table lacks.
    CReal Getft() const;
    CReal Getfc() const;
    CReal Getfv() const;

    // The length, the size, the grade and the tabs, on three lines.
    void OutputBasicInfo(const CString& title, COutput* out) const override;
    // This weld becomes a's element data, size, grade and tabs with the lines
    // of a and then of b, all in a's plane (each flagged 1) and measured from
    // the plane's origin, where the group's insertion point stands.
    void CombineButt(const CWeldButt& a, const CWeldButt& b);
    // Seismic capacities of the whole area at the strength f.
    CReal Get_SeismNu(const CReal& f) const;
    CReal Get_SeismVu(const CReal& f) const;

    // Checks the weld under the axial force N, the shears Vx, Vy and the
    // moments Mx, My: tension, compression and shear ratios as rows; 1 when
    // all pass.
    int Cal(const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& Mx, const CReal& My);

protected:
    // First moment about the centre's x axis of the weld beyond the level y0
    // (from the centre) and the width of weld cut there; about y with x0.
    void Get_Sxand_t(const CReal& y0, CReal& S, CReal& t) const;
    void Get_Syand_t(const CReal& x0, CReal& S, CReal& t) const;

private:
    CReal ELen(int i, bool alongX) const;
    CReal Strength(int kind) const;
    void FirstMoment(bool aboutX, const CReal& level, CReal& S, CReal& t) const;

    int32_t m_nGrade = 0;
    int32_t m_nEPlate = 1;
};
