// The code holder: picking the clause set and forwarding to it.
#include "Code.h"

#include "Code50017.h"
#include "Code50018.h"
#include "Mat.h"
#include "CodeStress.h"
#include "Output.h"
#include "SecBase.h"

#include <memory>

CReal CCodeType::GetB(const CReal& /*q*/)
{
    return 0.0;
}

bool CCodeType::GetEffSec(const CReal&, const CReal&, const CReal&, CReal&, CReal&, CReal&, CReal&, CReal&)
{
    return true;
}

void CCodeType::GetNetSec(const CReal& A, const CReal& W1x, const CReal& W2x, const CReal& W1y, const CReal& W2y,
                          CReal& An, CReal& W1nx, CReal& W2nx, CReal& W1ny, CReal& W2ny)
{
    const CReal f = m_netFactor;
    // Inputs may share objects with the outputs: take the products first.
    const CReal w1x = W1x * f, w2x = W2x * f, w1y = W1y * f, w2y = W2y * f, an = A * f;
    W1nx = w1x;
    W2nx = w2x;
    W1ny = w1y;
    W2ny = w2y;
    An = an;
    if (IsZeroDiff(f, 1.0) || !m_pOutput)
        return;
    COutput& o = *m_pOutput;
    o << tab << "考虑净截面折减：" << endl << tab;
    auto modulus = [&](const char* index, const CReal& w) {
        o << "W" << sub(index) << "=" << w / 1000.0 << "cm" << super("^3") << endl << tab;
    };
    const CString key = m_pSec ? m_pSec->GetType() : CString();
    if (key == "Sec.Base.C") {
        modulus("enx", W1nx);
        modulus("eny1", W1ny);
        modulus("eny2", W2ny);
        o << "A" << sub("en");
    } else if (key == "Sec.Base.Z") {
        modulus("enx1", W1nx);
        modulus("enx2", W2nx);
        modulus("eny1", W1ny);
        modulus("eny2", W2ny);
        o << "A" << sub("en");
    } else {
        modulus("nx", W1nx);
        modulus("ny", W1ny);
        o << "A" << sub("n");
    }
    o << "=" << An / 100.0 << "cm" << super("^2") << endl << tab;
}

CPtr<CMatSteel> SectionSteel(const CSecBase* sec)
{
    if (!sec)
        return CPtr<CMatSteel>();
    return CPtr<CMatSteel>(sec->GetMat());
}

CReal YieldStrength(const CMatSteel& steel)
{
    switch (steel.GetTypeDetail()) {
    case QD_STEEL_HPB235: return 235.0;
    case QD_STEEL_HRB335: return 335.0;
    case QD_STEEL_HRB400:
    case QD_STEEL_RRB400: return 400.0;
    default: return steel.GetFy();
    }
}

int PhiCode(const CSecBase* sec)
{
    return sec && sec->IsColdFormed() ? QD_CODE_GB50018 : QD_CODE_GB50017;
}

SAmplifier BeamColumnAmplifier(const CSecBase* sec, double E, double A, double lambda, double N, double phi)
{
    const bool cold = PhiCode(sec) == QD_CODE_GB50018;
    const double pi = 3.14159265358979323846;
    SAmplifier a;
    a.NE = pi * pi * E * A / ((cold ? 1.165 : 1.1) * lambda * lambda);
    a.factor = cold ? phi : 0.8;
    a.N = N;
    a.value = 1.0 - a.factor * N / a.NE;
    return a;
}

void WriteEulerForce(COutput& o, const char* index, const CSecBase* sec, double E, double A, double lambda,
                     const SAmplifier& a)
{
    const bool cold = PhiCode(sec) == QD_CODE_GB50018;
    o << tab << "N'" << sub(index) << "=π" << super("^2") << "×" << E << "×" << A / 100.0 << "/("
      << (cold ? 1.165 : 1.1) << "×" << lambda << super("^2") << ")/10=" << a.NE / 1000.0 << "kN" << endl
      << tab;
}

void WriteAmplifier(COutput& o, const SAmplifier& a)
{
    o << "1-" << a.factor << "×" << a.N / 1000.0 << "/" << a.NE / 1000.0;
}

CReal CCodeType::GetPhi(CSecBase* sec, int axis)
{
    const int code = PhiCode(sec);
    if (code == CodeId())
        return OwnPhi(sec, axis);
    std::unique_ptr<CCodeType> other;
    if (code == QD_CODE_GB50018)
        other.reset(new CCode50018);
    else
        other.reset(new CCode50017);
    other->SetSec(m_pSec, m_l0x, m_l0y);
    other->SetOutput(m_pOutput);
    // The other set's book lines keep their own precision; the member's
    // book goes on in its own.
    const int precision = m_pOutput ? m_pOutput->SetPrecision(2) : 0;
    const CReal phi = other->OwnPhi(sec, axis);
    if (m_pOutput)
        m_pOutput->SetPrecision(precision);
    return phi;
}

CCode::CCode() : m_pCode(new CCode50017) {}

CCode::~CCode()
{
    delete m_pCode;
}

void CCode::SetCodeType(int code)
{
    CCodeType* next = nullptr;
    if (code == QD_CODE_GB50017)
        next = new CCode50017;
    else if (code == QD_CODE_GB50018)
        next = new CCode50018;
    else
        return;
    delete m_pCode;
    m_pCode = next;
}

namespace {

// spans 1, 2, 3, 4, 5 or more; columns: moment form 0, moment form 1,
// shear form 0, shear form 1.
const double kContBeam[5][4] = {
    {0.125, 0.25, 0.5, 0.5},        {-0.125, -0.188, 0.625, 0.688}, {-0.1, -0.15, 0.6, 0.65},
    {-0.107, -0.161, 0.607, 0.661}, {-0.105, -0.158, 0.606, 0.658},
};

CReal ContBeamCoef(int spans, int loadForm, int column)
{
    if (spans <= 0 || (loadForm != 0 && loadForm != 1))
        return 0.0;
    const int row = spans >= 5 ? 4 : spans - 1;
    return kContBeam[row][column + loadForm];
}

} // namespace

CReal ContBeamMomentCoef(int spans, int loadForm)
{
    return ContBeamCoef(spans, loadForm, 0);
}

CReal ContBeamShearCoef(int spans, int loadForm)
{
    return ContBeamCoef(spans, loadForm, 2);
}
