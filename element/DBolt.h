#pragma once
// A bolt of a bolt library or an anchor rod of an anchor-rod library, with
// the standard tables its diameters, hole and pretension come from.

#include "Obj.h"
#include "Real.h"
#include "Stream.h"
#include "String.h"
#include "ValueRange.h"

#include <cstdint>

class COutput;

class CDBolt : public CObj {
public:
    // Property class of a bolt (1 and 2 are Q235 and Q345 for an anchor rod).
    enum MAT_GRADE { GRADE_46 = 1, GRADE_48 = 2, GRADE_56 = 3, GRADE_88 = 4, GRADE_109 = 5 };

    // type: the bolt type of the library (1 to 5), 0 for an anchor rod.
    explicit CDBolt(int type = 4);
    CDBolt(const CDBolt& other);
    CDBolt& operator=(const CDBolt& other);
    ~CDBolt() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& s) override;
    void Load(CStream& s) override;
    // The values against their physical range: what a load refuses and the
    // library editor refuses at its field.
    CValueRange Range() const;

    bool operator==(const CDBolt& other) const;
    bool operator!=(const CDBolt& other) const { return !(*this == other); }

    int Getd() const { return m_d; }
    // Sets d with the standard effective and hole diameters for the type.
    void Setd(int d, int type);
    CReal Getde() const { return m_de; }
    void Setde(const CReal& v) { m_de = v; }
    CReal Getdo() const { return m_do; }
    void Setdo(const CReal& v) { m_do = v; }
    int GetMatGrade() const { return m_grade; }
    void SetMatGrade(int grade) { m_grade = grade; }
    CReal GetP() const { return m_P; }
    void SetP(const CReal& p) { m_P = p; }
    // The standard pretension of the bolt's diameter and grade.
    void SetP();

    // The standard diameters: index 1 to 33 and back; 0 outside the table.
    int GetDBoltD(int index) const;
    int FindDBoltId(int d) const;
    // Standard effective (stress) diameter, mm.
    CReal GetDBoltDe(int d) const;
    // Standard hole diameter for a bolt type (0: anchor rod), mm.
    CReal GetDBoltDo(int d, int type) const;
    // Standard pretension of a high-strength bolt, N; 0 for other grades.
    CReal GetDBoltP(int d, int grade) const;

    // Gross and effective areas, mm².
    CReal GetA() const;
    CReal GetAe() const;
    // Design tensile capacity of an anchor rod, N: ft·Ae (ft 140 N/mm² for
    // grade 1, Q235, else 180, Q345) rounded down to 0.1 kN.
    CReal GetNt() const;

    CString GetMatStrGrade(bool bolt) const;
    CString GetDefaultDesc(bool bolt) const;

    // False with the first problem in message.
    bool CheckData(CString& message) const;

    void Output(COutput& out, bool bolt);

    static CObj* CDBoltCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    int32_t m_d = 20;
    CReal m_de;
    CReal m_do;
    int32_t m_grade = 0;
    CReal m_P;
};
