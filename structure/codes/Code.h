// The design-code holder and the clause interface.
//
// A member design owns one CCode, picks the clause set (4 GB 50017-2003,
// 5 GB 50018-2002), sets the section, lengths and switches, and asks for
// strength, stability, local stability, the bimoment, the effective section
// and the factors φ and φb. CCode forwards every request to the clause set it
// holds; a clause set also works alone through the same setters.
//
// Units: N, N·mm, mm powers, N/mm²; compression positive.
#pragma once

#include <cstdint>
#include <utility>

#include "Ptr.h"
#include "Real.h"
#include "ResultInfo.h"

class COutput;
class CSecBase;
class CMatSteel;

class CCodeType {
public:
    CCodeType() = default;
    CCodeType(const CCodeType&) = delete;
    CCodeType& operator=(const CCodeType&) = delete;
    virtual ~CCodeType() = default;

    // Governing stress of N, Mx, My (q feeds the bimoment where one is
    // considered). False when the section cannot be checked.
    virtual bool CheckStrength(const CReal& N, const CReal& Mx, const CReal& My, const CReal& q) = 0;
    virtual bool CheckStability(const CReal& N, const CReal& Mx, const CReal& My, const CReal& q) = 0;
    // Appends one row per width-thickness check.
    virtual void CheckLocalStab(CResultInfos& results) = 0;
    // Bimoment of the transverse load q (N·mm²).
    virtual CReal GetB(const CReal& q);
    // Area and moduli at the two extreme fibres about x and y, effective
    // where the clause set reduces the section; outputs untouched on false.
    virtual bool GetEffSec(const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x, CReal& W2x,
                           CReal& W1y, CReal& W2y);
    // Axial stability factor of sec with this object's lengths; axis 0 the
    // governing axis, 3 the strong axis, any other the weak axis. The factor
    // is that of the code the section's making belongs to (PhiCode), whatever
    // clause set checks the rest of the member: with the other one, it is
    // that set's factor with these lengths and this book.
    CReal GetPhi(CSecBase* sec, int axis);
    // QD_CODE_GB50017 or QD_CODE_GB50018.
    virtual int CodeId() const = 0;
    // Beam stability factor and whether overall stability is to be checked.
    virtual std::pair<CReal, bool> GetPhiB(CSecBase* sec) = 0;

    // Net values: every input times the net factor.
    void GetNetSec(const CReal& A, const CReal& W1x, const CReal& W2x, const CReal& W1y, const CReal& W2y, CReal& An,
                   CReal& W1nx, CReal& W2nx, CReal& W1ny, CReal& W2ny);

    void SetSec(CSecBase* sec, const CReal& l0x, const CReal& l0y)
    {
        m_pSec = sec;
        m_l0x = l0x;
        m_l0y = l0y;
    }
    void SetSupportNum(int n) { m_nSupportNum = n; }
    void SetLoadType(int type) { m_nLoadType = type; }
    void SetEa(const CReal& ea) { m_ea = ea; }
    void SetOutput(COutput* out) { m_pOutput = out; }
    void SetConsiderB(bool on) { m_bConsiderB = on; }
    void SetNetFactor(const CReal& f) { m_netFactor = f; }
    // Whether the book closes each axis's stability stress with its own
    // verdict against the section's f, for a design whose one stability row
    // stands for both axes.
    void SetAxisVerdicts(bool on) { m_bAxisVerdicts = on; }
    // Whether the last stability check wrote those verdicts.
    bool WroteAxisVerdicts() const { return m_bWroteAxisVerdicts; }
    CReal GetMaxStress() const { return m_maxStress; }

    CSecBase* m_pSec = nullptr;
    CReal m_l0y = 0.0;
    CReal m_l0x = 0.0;
    int32_t m_nSupportNum = 0;
    int32_t m_nLoadType = 0;
    CReal m_ea = 0.0;
    COutput* m_pOutput = nullptr;
    bool m_bConsiderB = false;
    CReal m_maxStress = 0.0;
    CReal m_netFactor = 1.0;
    bool m_bAxisVerdicts = false;
    bool m_bWroteAxisVerdicts = false;

protected:
    // This clause set's own φ of sec, as GetPhi describes it.
    virtual CReal OwnPhi(CSecBase* sec, int axis) = 0;
};

// The code whose axial stability factor φ a section takes: a cold-formed
// section (CSecBase::IsColdFormed: a combination of cold-formed members, and
// a section given by its properties that says it is cold-formed, as the
// floor truss's chord does) GB 50018's tables; a rolled, welded or other
// section GB 50017's curve of its section class (a section given by its
// properties, the class it holds). The same split picks the section's
// design strength (CSecBase::GetF).
int PhiCode(const CSecBase* sec);

// The Euler force and amplifier of a bar's beam-column check in one plane,
// by the code of its making (PhiCode): GB 50018-2002 5.5.2, N'E =
// π²·E·A/(1.165·λ²) and 1 − φ·N/N'E; GB 50017-2003 5.2.2, N'E =
// π²·E·A/(1.1·λ²) and 1 − 0.8·N/N'E. A is the gross area in both, λ and φ
// of that plane, N the compression (N).
struct SAmplifier {
    double NE = 0.0;
    double factor = 0.8; // the 0.8 or φ that multiplies N/N'E
    double N = 0.0;
    double value = 1.0; // ≤ 0: the bar has buckled in that plane
};
SAmplifier BeamColumnAmplifier(const CSecBase* sec, double E, double A, double lambda, double N, double phi);
// The N'E line, "N'<index>=π²×E×A/(1.1×λ²)/10=…kN", ending with endl and
// tab, and the amplifier's text "1-0.8×N/N'E" (N and N'E in kN).
void WriteEulerForce(COutput& o, const char* index, const CSecBase* sec, double E, double A, double lambda,
                     const SAmplifier& a);
void WriteAmplifier(COutput& o, const SAmplifier& a);

// The steel of a section; empty when the section has no material or its
// material is not a steel.
CPtr<CMatSteel> SectionSteel(const CSecBase* sec);

// The yield strength that the stability clauses take (λn, 235/fy). A bar
// grade's stored fy is its design strength (GB 50010-2002 4.2.3); its yield
// is the characteristic value of table 4.2.2-1 (HPB235 235, HRB335 335,
// HRB400 and RRB400 400).
CReal YieldStrength(const CMatSteel& steel);

// Holds one clause set and forwards every request to it.
class CCode {
public:
    CCode();
    CCode(const CCode&) = delete;
    CCode& operator=(const CCode&) = delete;
    virtual ~CCode();

    // 4 GB 50017, 5 GB 50018: a new clause set with every setting at its
    // default. Any other code changes nothing.
    void SetCodeType(int code);
    CCodeType* GetCodeType() const { return m_pCode; }

    void SetSec(CSecBase* sec, const CReal& l0x, const CReal& l0y) { m_pCode->SetSec(sec, l0x, l0y); }
    void SetSupportNum(int n) { m_pCode->SetSupportNum(n); }
    void SetLoadType(int type) { m_pCode->SetLoadType(type); }
    void SetEa(const CReal& ea) { m_pCode->SetEa(ea); }
    void SetOutput(COutput* out) { m_pCode->SetOutput(out); }
    void SetConsiderB(bool on) { m_pCode->SetConsiderB(on); }
    void SetNetFactor(const CReal& f) { m_pCode->SetNetFactor(f); }
    void SetAxisVerdicts(bool on) { m_pCode->SetAxisVerdicts(on); }
    bool WroteAxisVerdicts() const { return m_pCode->WroteAxisVerdicts(); }
    CReal GetMaxStress() const { return m_pCode->GetMaxStress(); }

    bool CheckStrength(const CReal& N, const CReal& Mx, const CReal& My, const CReal& q)
    {
        return m_pCode->CheckStrength(N, Mx, My, q);
    }
    bool CheckStability(const CReal& N, const CReal& Mx, const CReal& My, const CReal& q)
    {
        return m_pCode->CheckStability(N, Mx, My, q);
    }
    void CheckLocalStab(CResultInfos& results) { m_pCode->CheckLocalStab(results); }
    CReal GetB(const CReal& q) { return m_pCode->GetB(q); }
    bool GetEffSec(const CReal& N, const CReal& Mx, const CReal& My, CReal& A, CReal& W1x, CReal& W2x, CReal& W1y,
                   CReal& W2y)
    {
        return m_pCode->GetEffSec(N, Mx, My, A, W1x, W2x, W1y, W2y);
    }
    CReal GetPhi(CSecBase* sec, int axis) { return m_pCode->GetPhi(sec, axis); }
    std::pair<CReal, bool> GetPhiB(CSecBase* sec) { return m_pCode->GetPhiB(sec); }

private:
    CCodeType* m_pCode;
};

// Governing moment coefficient of a continuous beam of equal spans (times
// q·l² for loadForm 0, P·l for loadForm 1); 0 for another form or no span.
CReal ContBeamMomentCoef(int spans, int loadForm);
// Governing shear coefficient (times q·l or P).
CReal ContBeamShearCoef(int spans, int loadForm);
