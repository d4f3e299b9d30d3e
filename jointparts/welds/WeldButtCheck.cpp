// The stress check of a butt weld: normal stresses of the axial force and
// both moments against the tension and compression strengths, the shear
// stress of both shears against the shear strength.
#include <algorithm>
#include <cmath>

#include "Output.h"
#include "WeldButt.h"

namespace {

bool ButtNonZero(const CReal& v)
{
    return !(v == 0.0);
}

// The ratio of a stress to its strength; a strength of 0 (a steel the table
// lacks, no first plate) cannot carry anything and fails.
double StressRatio(double stress, double strength)
{
    return LEleRatio(std::fabs(stress), strength);
}

} // namespace

void CWeldButt::FirstMoment(bool aboutX, const CReal& level, CReal& S, CReal& t) const
{
    const CPt2D c = GetCenter();
    const double h = GetH().toD();
    double s = 0.0, w = 0.0;
    for (int i = 0; i < GetLineNum(); ++i) {
        const CLine& l = GetLine(i);
        const CReal a = aboutX ? l.GetStPt().y - c.y : l.GetStPt().x - c.x;
        const CReal e = aboutX ? l.GetEdPt().y - c.y : l.GetEdPt().x - c.x;
        const double len = (aboutX ? GetELenX(i) : GetELenY(i)).toD();
        const double mid = (aboutX ? l.GetMidPt().y - c.y : l.GetMidPt().x - c.x).toD();
        if (a - level > 0.0 && e - level > 0.0) {
            s += h * len * mid;
        } else if (a - level == 0.0 && e - level == 0.0) {
            s += h * h * len / 8.0;
            w += len;
        } else if (a - level > 0.0) {
            s += h * (a - level).toD() * (a + level).toD() / 2.0;
            w += h;
        } else if (e - level > 0.0) {
            s += h * (e - level).toD() * (e + level).toD() / 2.0;
            w += h;
        }
    }
    S = s;
    t = w;
}

void CWeldButt::Get_Sxand_t(const CReal& y0, CReal& S, CReal& t) const
{
    FirstMoment(true, y0, S, t);
}

void CWeldButt::Get_Syand_t(const CReal& x0, CReal& S, CReal& t) const
{
    FirstMoment(false, x0, S, t);
}

int CWeldButt::Cal(const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& Mx, const CReal& My)
{
    ClearResult();
    COutput* out = GetOutput();
    const CReal ft = Getft(), fc = Getfc(), fv = Getfv();
    if (out) {
        *out << precision(3);
        WriteForces(N, Vx, Vy, Mx, My);
        OutputBasicInfo(CString(), out);
        *out << tab << "抗拉强度：F" << sub("t") << "=" << ft << "N/mm" << super("^2") << endl;
        *out << tab << "抗压强度：F" << sub("c") << "=" << fc << "N/mm" << super("^2") << endl;
        *out << tab << "抗剪强度：F" << sub("v") << "=" << fv << "N/mm" << super("^2") << endl;
    }
    // A force on a zero area or modulus has no stress that could be checked.
    bool normalLost = false, shearLost = false;

    const CReal sN = AxialStress(N, TEXT_BUTT, normalLost);
    const CReal sMx = BendingStress(true, Mx, TEXT_BUTT, normalLost);
    const CReal sMy = BendingStress(false, My, TEXT_BUTT, normalLost);

    const CReal st = sMx + sMy + sN;
    const CReal sc = sN - sMx - sMy;
    if (out) {
        *out << tab << "最大拉应力：σ" << sub("t") << "=σ" << sub("N") << "+σ" << sub("Mx") << "+σ" << sub("My") << "="
             << sN << "+" << sMx << "+" << sMy << "=" << st << "N/mm" << super("^2") << endl;
        *out << tab << "最大压应力：σ" << sub("c") << "=σ" << sub("N") << "-σ" << sub("Mx") << "-σ" << sub("My") << "="
             << sN << "-" << sMx << "-" << sMy << "=" << sc << "N/mm" << super("^2") << endl;
        if (!normalLost) {
            const bool tPass = !(st > ft);
            *out << tab << "σ" << sub("t") << "=" << st << (tPass ? " < " : " > ") << ft;
            WriteVerdict(tPass);
            *out << endl;
            const CReal absc = std::fabs(sc.toD());
            const bool cPass = !(absc > fc);
            *out << tab << "|σ" << sub("c") << "|=" << absc << (cPass ? " <= " : " > ") << fc;
            WriteVerdict(cPass);
            *out << endl;
        }
    }
    const double rt = normalLost ? kLEleNoRatio : st > 0.0 ? StressRatio(st.toD(), ft.toD()) : 0.0;
    const double rc = normalLost ? kLEleNoRatio : sc < 0.0 ? StressRatio(sc.toD(), fc.toD()) : 0.0;

    // The shear stress of V along one axis: V·S/I/t over the cut through the
    // centre; where no weld is cut there (two flange welds under a shear
    // across them) the shear is taken directly over the whole weld, V/A.
    auto shear = [&](bool alongY, const CReal& V) -> CReal {
        if (!ButtNonZero(V))
            return 0.0;
        const char* tau = alongY ? "x" : "y";
        CReal S, t, I;
        {
            CWeldQuiet quiet(*this);
            if (alongY)
                Get_Sxand_t(0.0, S, t);
            else
                Get_Syand_t(0.0, S, t);
            I = alongY ? GetIx() : GetIy();
        }
        if (t > 0.0 && ButtNonZero(S) && ButtNonZero(I)) {
            const CReal s = V * S / I / t;
            if (out) {
                const char* first = alongY ? "x" : "y";
                *out << tab << "S" << sub(first) << "=" << S * 0.001 << "cm" << super("^3") << endl;
                *out << tab << "τ" << sub(tau) << "=";
                if (alongY)
                    *out << "V" << sub("y") << "*S" << sub("x") << "/I" << sub("x") << "/t" << sub("x") << "=";
                *out << V * 0.001 << "×" << S * 0.001 << "/" << I * 0.0001 << "/" << t << " ×100=" << s << "N/mm"
                     << super("^2") << endl;
            }
            return s;
        }
        return DirectShear(V, tau, alongY ? "y" : "x", shearLost);
    };
    const CReal tx = shear(true, Vy);
    const CReal ty = shear(false, Vx);
    const CReal tau = std::sqrt(tx.toD() * tx.toD() + ty.toD() * ty.toD());
    if (out) {
        if (ButtNonZero(tx) && ButtNonZero(ty))
            *out << tab << "τ=(" << tx << "×" << tx << "+" << ty << "×" << ty << ")" << super("^0.5") << "=" << tau
                 << "N/mm" << super("^2") << endl;
        else if (ButtNonZero(tx) || ButtNonZero(ty))
            *out << tab << "τ=" << (ButtNonZero(tx) ? tx : ty) << "N/mm" << super("^2") << endl;
        if (tau > 0.0 && !shearLost) {
            const bool vPass = !(tau > fv);
            *out << tab << "τ"
                 << "=" << tau << (vPass ? " < " : " > ") << fv;
            WriteVerdict(vPass);
            *out << endl;
        }
    }
    // Without a shear strength even a weld without shear is not checked.
    if (!ButtNonZero(fv) && !(tau > 0.0) && !shearLost)
        WriteCannotCheck("抗剪强度为零");
    const double rv = shearLost ? kLEleNoRatio : StressRatio(tau.toD(), fv.toD());

    // GB 50017-2003 7.1.2: where normal and shear stress act together,
    // (σ² + 3τ²)^0.5 <= 1.1 f_t^w. The largest normal stress is taken with
    // the largest shear: on flange welds both stand at the flange's middle,
    // elsewhere the pair bounds every point of the weld.
    const double sigma = std::max(std::fabs(st.toD()), std::fabs(sc.toD()));
    const bool reduced = !normalLost && !shearLost && sigma > 0.0 && tau > 0.0;
    double rr = 0.0;
    if (reduced) {
        const double s = std::sqrt(sigma * sigma + 3.0 * tau.toD() * tau.toD()), limit = 1.1 * ft.toD();
        rr = StressRatio(s, limit);
        if (out) {
            const bool rPass = LEleRatioPasses(rr);
            *out << tab << "折算应力：(σ" << super("^2") << "+3τ" << super("^2") << ")" << super("^0.5") << "=("
                 << sigma << super("^2") << "+3×" << tau << super("^2") << ")" << super("^0.5") << "=" << s
                 << (rPass ? " <= " : " > ") << "1.1×" << ft << "=" << limit;
            WriteVerdict(rPass);
            *out << endl;
        }
    }

    AddCheckRow(LROW_HEAD, "对接焊缝验算", CString(), CString(), 0.0, 1.0, true);
    bool passed = AddRatioRow("抗压应力比", rc, "%.3f");
    passed = AddRatioRow("抗拉应力比", rt, "%.3f") && passed;
    passed = AddRatioRow("抗剪应力比", rv, "%.3f") && passed;
    if (reduced)
        passed = AddRatioRow("折算应力比", rr, "%.3f") && passed;
    return passed ? 1 : 0;
}
