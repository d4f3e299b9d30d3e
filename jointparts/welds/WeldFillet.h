// The fillet weld: a weld group whose effective throat is 0.7 times the leg
// size, its strength from the first plate's steel, the leg limits of the two
// plates it joins, their detailing check, the automatic choice of the leg
// and its stress check.
#pragma once

#include <functional>

#include "Weld.h"

class CWeldFillet : public CWeld {
    QD_DECLARE_LELE(CWeldFillet)

public:
    // Leg 8 mm, he 0 until SetH.
    CWeldFillet();
    CWeldFillet(const CWeldFillet& other);
    CWeldFillet& operator=(const CWeldFillet& other);
    ~CWeldFillet() override;

    CString GetDesc() const override { return GetType(); }
    // The weld group's record.
    void Save(CStream& ar) override { SaveCommon(ar); }
    void Load(CStream& ar) override { LoadCommon(ar); }

    bool operator==(const CWeldFillet& other) const { return CWeld::operator==(other); }
    bool operator!=(const CWeldFillet& other) const { return !(*this == other); }

    // The leg; the throat is 0.7 (as a float widens) of it.
    void SetH(const CReal& h) override;

    // Whether the leg is one the engineer types on a weld page (a leg above
    // 0.01 and at most 50 mm) or a leg of no rule here (designed, or ruled
    // by the page of the plate it welds). Not stored: the joint or page that
    // places the weld sets it; a copy made from a weld takes its form, an
    // assignment keeps its own.
    enum class ERules : int32_t { None, Leg };
    enum EInput : int32_t {
        IN_LEG = 1,
        IN_THROAT,      // he (mm)
        IN_THROAT_OVER, // how far he exceeds what the leg gives, 0.7 hf (mm)
    };
    ERules GetRuleForm() const { return m_RuleForm; }
    void SetRuleForm(ERules form) { m_RuleForm = form; }
    // The rules of a typed leg (mm).
    static const CRuleTable& LegRules();
    // Every weld, read from a record too: a typed leg by the page's rules,
    // a designed one not below 0 and at most the larger of the page's
    // 50 and the largest leg its plates take; the throat what the leg gives
    // (0 before the leg is set).
    CRuleTable InputRules() const override;
    bool InputValue(int32_t field, double& value) const override;
    // The extent of line i along x (along y) less one leg at each end; 0
    // when shorter.
    CReal GetELenX(int i) const override;
    CReal GetELenY(int i) const override;

    // Shear areas along x and y, he × the effective lengths.
    CReal GetAvx() const;
    CReal GetAvy() const;
    // Design strength f_f^w of the first plate's steel; 0 without one.
    CReal Getf() const;
    // The largest leg, 1.2 times the thinner plate, and the smallest,
    // 1.5·√t of the thicker, in whole millimetres.
    CReal GetMaxH() const;
    CReal GetMinH() const;

    // The two leg-size rows.
    void CheckConstruct() override;
    // The smallest leg from the largest down to the smallest that carries
    // the forces; the rows are those of the chosen leg. False when no leg
    // passes (the weld then keeps the largest).
    bool AutoDesign(const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& Mx, const CReal& My);
    // The least leg, from the smallest up in whole millimetres, for which
    // holds() is true; false, with the leg left at the largest, when none is.
    bool LeastLegThat(const std::function<bool()>& holds);
    // Checks the weld under the axial force N, the shears Vx, Vy and the
    // moments Mx, My: the combined stress with βf 1.22 as one ratio row; 1
    // when it passes.
    int Cal(const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& Mx, const CReal& My);

    // The leg size on one line.
    void OutputBasicInfo(const CString& title, COutput* out) const override;

    // Further capacities of enclosing and seismic welds.
    CReal TriEnclosedWeld(const CReal& A, const CReal& B, const CReal& C, const CReal& D, int kind, int spare) const;
    CReal TriWeld_SeismNu(const CReal& A, const CReal& B, const CReal& C, const CReal& D) const;
    CReal Get_SeismNuVu(const CReal& f) const;

private:
    CReal ELen(int i, bool alongX) const;
    // Its terms go to out, none with a null writer.
    CReal ShearArea(bool alongX, COutput* out) const;
    // The thinner (largest leg) or the thicker (smallest leg) plate.
    CReal LimitThickness(bool thinner) const;

    ERules m_RuleForm = ERules::None;
};
