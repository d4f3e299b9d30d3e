// The floor joist's checks: the top chord in the construction stage and the
// slab in the use stage, the bottom chord, the webs and the deflections.
#include "FTrussDesign.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Code.h"
#include "Code50018.h"
#include "Mat.h"
#include "Output.h"
#include "SecBase.h"

namespace {

const double kInf = std::numeric_limits<double>::infinity();

double Abs(const CReal& v)
{
    return std::fabs(v.toD());
}

} // namespace

struct CFTrussDesign::SRun {
    std::vector<SBarKind> kinds;
    const SBarKind& Of(int kind) const { return kinds[static_cast<size_t>(kind)]; }
};

void CFTrussDesign::Design()
{
    if (!StartDesign({{TRUSS_BAR_BOTTOM, "下弦杆"},
                      {TRUSS_BAR_TOP, "上弦杆"},
                      {TRUSS_BAR_DIAG, "斜腹杆"},
                      {TRUSS_BAR_ENDWEB, "端腹杆"}}))
        return;

    // Each stage's design force: the combination of larger magnitude, with
    // its sign, the first on a tie.
    auto governing = [](double c1, double c2) {
        CReal v = 0.0;
        if (CReal(std::fabs(c1)) > 0.0)
            v = c1;
        if (CReal(std::fabs(c2)) > CReal(Abs(v)))
            v = c2;
        return v;
    };
    SRun run;
    for (CTrussLine& l : m_Lines) {
        const CReal* N = l.m_N;
        l.m_NMax = governing(1.2 * N[0].toD() + 1.4 * N[1].toD(), 1.35 * N[0].toD() + 0.98 * N[1].toD());
        l.m_NMin = governing(1.2 * N[3].toD() + 1.4 * N[2].toD(), 1.35 * N[3].toD() + 0.98 * N[2].toD());
    }
    run.kinds = GatherKinds();

    OutputHead();
    m_results.RemoveAll();
    m_pCode->SetOutput(nullptr);
    CheckTopChord(run);
    CheckBottomChord(run);
    CheckWebs(run);
    CheckDeflections();
    m_pOutput = nullptr;
}

void CFTrussDesign::CheckTopChord(const SRun& run)
{
    COutput* o = m_pOutput;
    const SBarKind& top = run.Of(TRUSS_BAR_TOP);
    // The top chord's largest compression in the construction and the use
    // stage.
    const CReal Ntc = top.smallestNMin, Ntu = top.smallestNMax;
    CSecBase* St = top.S;
    const double Lt = top.L.toD(), TB = m_TopBraceLen.toD(), gap = GetGap();
    const double gs = m_SelfWeight ? St->GetLinearWeight().toD() : 0.0;
    const double gd = m_ConsDead.toD() * gap, gl = m_ConsLive.toD() * gap;
    const double qL = 1.2 * (gs + gd) + 1.4 * gl, qD = 1.35 * (gs + gd) + 0.98 * gl;
    const double q = CReal(qL) > CReal(qD) ? qL : qD;
    const double M = q * Lt * Lt / 10.0;
    const double f = St->GetF().toD();
    const double A = St->Get(SEC_A).toD(), Wx = St->Get(SEC_WX).toD();

    // Row 1: strength in the construction stage.
    const double sigma1 = Abs(Ntc) / A + M / Wx;
    Heading("上弦杆件验算");
    if (Writes(sigma1)) {
        *o << endl << tab << "上弦施工阶段弯距设计值计算" << endl << tab;
        *o << "考虑构件自重：" << gs << "kN/m" << endl << tab;
        *o << "施工恒载：" << gd << "kN/m" << endl << tab;
        *o << "施工活载：" << gl << "kN/m" << endl << tab;
        *o << "活载控制荷载设计值：1.2×(" << gs << "+" << gd << ")+1.4×" << gl << "=" << qL << "kN/m" << endl << tab;
        *o << "恒载控制荷载设计值：1.35×(" << gs << "+" << gd << ")+0.98×" << gl << "=" << qD << "kN/m" << endl << tab;
        *o << "上弦施工阶段荷载设计值：max(" << qL << "," << qD << ")=" << q << "kN/m" << endl << tab;
        *o << "上弦施工阶段弯矩设计值：" << q << "×" << Lt / 1000.0 << "×" << Lt / 1000.0 << "/10 =" << M / 1e6
           << "kN×m" << endl
           << tab;
        *o << endl << tab << "验算上弦施工阶段强度:" << endl << tab;
        *o << "σ"
           << "=" << Abs(Ntc) << "/" << A << "+" << M << "/" << Wx << "=" << std::fabs(sigma1) << "N/mm" << super("^2")
           << endl
           << tab;
    }
    AddCheck("上弦施工阶段强度", sigma1, f, TRUSS_CHECK_STRESS, Writes(sigma1));

    // Row 2: stability in compression with bending.
    const double N = Ntc < 0.0 ? -Ntc.toD() : 0.0;
    m_pCode->SetSec(St, Lt, TB);
    const CReal phiX = m_pCode->GetPhi(St, 3), phiY = m_pCode->GetPhi(St, 2);
    const std::pair<CReal, bool> pb = m_pCode->GetPhiB(St);
    const double phiB = pb.second ? pb.first.toD() : 1.0;
    const double ix = St->Get(SEC_IXR).toD(), iy = St->Get(SEC_IYR).toD();
    const double lx = Lt / ix, ly = TB / iy;
    CPtr<CMat> mat = St->GetMat();
    const double E = mat ? mat->GetE().toD() : 0.0;
    // A twisting chord's Euler force at λω, where its φ is read (GB 50018-2002 5.5.5).
    const double lex = EulerSlenderness(St, Lt, TB, true).toD();
    // By the code of the chord's making (GB 50018-2002 5.5.2 for a
    // cold-formed one, else GB 50017-2003 5.2.2). Past an amplifier ≤ 0 the
    // chord has buckled: the row fails.
    const SAmplifier ax = BeamColumnAmplifier(St, E, A, lex, N, phiX.toD());
    const double amp = ax.value;
    const bool past = !(amp > 0.0);
    const double axX = N == 0.0 ? 0.0 : N / (phiX.toD() * A), axY = N == 0.0 ? 0.0 : N / (phiY.toD() * A);
    // Buckled, the row fails on the axial term, the one the formula gives.
    const double sIn = past ? axX : axX + M / (Wx * amp);
    const double sOut = axY + M / (phiB * Wx);
    const double sigma2 = CReal(sIn) >= CReal(sOut) ? sIn : sOut;
    if (Writes(-sigma2)) {
        *o << endl << tab << "验算上弦施工阶段稳定：" << endl << tab;
        *o << "平面内计算长度：" << Lt << "mm" << endl << tab;
        *o << "平面内长细比：" << Lt << "/" << ix << "=" << lx << endl << tab;
        *o << "平面外计算长度：" << TB << "mm" << endl << tab;
        *o << "平面外长细比：" << TB << "/" << iy << "=" << ly << endl << tab;
        *o << endl << tab << "上弦施工阶段平面内压弯稳定验算：" << endl << tab;
        *o << tab << "φ" << sub("x") << "=" << phiX << endl << tab;
        *o << tab << "β" << sub("mx") << "=1.0" << endl << tab;
        WriteEulerForce(*o, "Ex", St, E, A, lex, ax);
        *o << tab;
        if (past) {
            WriteAmplifier(*o, ax);
            *o << "=" << amp << "≤0，构件已失稳" << endl << tab;
        } else {
            *o << "σ"
               << "=" << N / 1000.0 << "/" << A / 100.0 << "/" << phiX << "×10+1.0×" << M * 1e-6 << "/" << Wx / 1000.0
               << "/(";
            WriteAmplifier(*o, ax);
            *o << ")×1000=" << std::fabs(sIn) << "N/mm" << super("^2") << endl << tab;
        }
        *o << tab;
        WriteVerdict(sIn, f, TRUSS_CHECK_STRESS, past);
        *o << endl << tab << "上弦施工阶段平面外压弯稳定验算：" << endl << tab;
        *o << tab << "φ" << sub("y") << "=" << phiY << endl << tab;
        *o << tab << "β"
           << "tx"
           << "=1.0" << endl
           << tab;
        *o << tab << "η=1.0" << endl << tab;
        *o << tab << "φ" << sub("b") << "=" << phiB << endl << tab;
        *o << tab << "σ=" << N / 1000.0 << "/" << A / 100.0 << "/" << phiY << "×10+1.0×1.0×" << M * 1e-6 << "/"
           << Wx / 1000.0 << "/" << phiB << "×1000=" << std::fabs(sOut) << "N/mm" << super("^2") << endl
           << tab;
        *o << tab;
        WriteVerdict(sOut, f, TRUSS_CHECK_STRESS);
    }
    AddCheck("上弦施工阶段整稳", -sigma2, f, TRUSS_CHECK_STRESS, false, past);

    // Row 3: slenderness.
    const double lt = CReal(lx) > CReal(ly) ? lx : ly;
    if (Writes(lt)) {
        *o << endl << tab << "验算上弦施工阶段长细比：" << endl << tab;
        *o << "λ" << sub("max") << "=max(" << lx << "," << ly << ")=" << lt << endl << tab;
    }
    AddCheck("上弦施工阶段长细比", lt, 150.0, TRUSS_CHECK_SLENDER, Writes(lt));

    // Row 4: the slab carries the chord's compression in the use stage.
    const double Ac = static_cast<double>(GetPlateSpan()) * m_SlabThick.toD();
    const double sc = Ntu.toD() / Ac;
    const double fc = m_pConcrete ? m_pConcrete->GetFc().toD() : 0.0;
    if (Writes(sc)) {
        *o << endl << tab << "上弦使用阶段砼受压强度:" << endl << tab;
        *o << "σ"
           << "=" << Ntu / 1000.0 << "/" << Ac / 100.0 << "×"
           << "10=" << sc << "N/mm" << super("^2") << endl
           << tab;
        *o << "上弦使用阶段强度限制取为:0.45×fc=0.45×" << fc << "=" << 0.45 * fc << endl << tab;
    }
    AddCheck("上弦使用阶段砼受压强度", sc, 0.45 * fc, TRUSS_CHECK_STRESS, Writes(sc));
}

void CFTrussDesign::CheckBottomChord(const SRun& run)
{
    const SBarKind& bottom = run.Of(TRUSS_BAR_BOTTOM);
    CSecBase* Sb = bottom.S;
    const double A = Abs(Sb->Get(SEC_A)), f = Sb->GetF().toD();
    const double s = bottom.Nmax.toD() / A;
    Heading("下弦杆件验算");
    if (Writes(s))
        WriteAxialText("验算下弦杆件强度:", bottom.Nmax, A, s);
    AddCheck("下弦杆件强度", s, f, TRUSS_CHECK_STRESS, Writes(s));

    const double Lb = bottom.L.toD(), BB = m_BottomBraceLen.toD();
    const double ix = Sb->Get(SEC_IXR).toD(), iy = Sb->Get(SEC_IYR).toD();
    const double lx = Lb / ix, ly = BB / iy;
    const bool byX = !(CReal(ly) > CReal(lx));
    const double lambda = byX ? lx : ly;
    if (Writes(lambda))
        WriteSlenderText("验算下弦杆件长细比：", byX ? Lb : BB, byX ? ix : iy, lambda);
    AddCheck("下弦杆件长细比", lambda, 350.0, TRUSS_CHECK_SLENDER, Writes(lambda));
}

void CFTrussDesign::CheckWebs(const SRun& run)
{
    COutput* o = m_pOutput;
    struct SWeb {
        const SBarKind* k;
        const char* name;
        bool stability;
        int weld; // 0 none, 1 diagonal, 2 vertical
        double slenderLimit;
    };
    const SWeb webs[] = {
        {&run.Of(TRUSS_BAR_DIAG), "斜腹杆", true, 1, 150.0},
        {&run.Of(TRUSS_BAR_ENDWEB), "端腹杆", false, 0, 350.0},
        {&run.Of(TRUSS_BAR_VERT), "直腹杆", true, 2, 150.0},
    };
    for (const SWeb& w : webs) {
        if (w.weld == 2 && m_VertWebType == 0)
            continue;
        const SBarKind& k = *w.k;
        CSecBase* S = k.S;
        const CString name(w.name);
        Heading((name + "验算").c_str());
        CheckWebRows(name, S, k.L, k.Nmax, k.Nmin, w.stability, w.slenderLimit);

        if (w.weld == 0)
            continue;
        // The force of larger magnitude.
        const double N = std::max(Abs(k.Nmax), Abs(k.Nmin));
        double tau;
        // GB 50017-2003 7.1.3: τ = N/(he·Σlw) with he = 0.7·hf on two welds,
        // each its actual length less 2·hf, since a rod lapped on the
        // chord's leg leaves the weld ends unreturned. The lap is 50 mm up
        // the leg: along a diagonal at θ to the chord that is 50/sinθ.
        auto stress = [&](double lw, double hf) { return lw > 0.0 ? N / (2.0 * 0.7 * lw * hf) : kInf; };
        if (w.weld == 1) {
            const double hf = m_DiagWeld.toD(), theta = k.thetaFirst;
            const double lw = 50.0 / std::sin(theta) - 2.0 * hf;
            tau = stress(lw, hf);
            if (Writes(tau)) {
                const double deg = theta * 180.0 / M_PI;
                *o << endl << tab << "验算斜腹杆焊缝强度:" << endl << tab;
                *o << "焊脚尺寸:" << hf << "mm,"
                   << "斜腹杆角度:" << deg << "度" << endl
                   << tab;
                *o << "焊缝搭接竖向垂直长度取50mm,"
                   << "计算长度为50/sin(" << deg << ")-2×" << hf << "=" << lw << "mm,双面施焊" << endl
                   << tab;
                *o << "剪应力τ"
                   << "=" << N / 1000.0 << "/2/0.7/" << lw << "/" << hf << "×"
                   << "1000=" << tau << "N/mm" << super("^2") << endl
                   << tab;
            }
        } else {
            const double hf = m_VertWeld.toD();
            const double lw = 50.0 - 2.0 * hf;
            tau = stress(lw, hf);
            if (Writes(tau)) {
                *o << endl << tab << "验算直腹杆焊缝强度:" << endl << tab;
                *o << endl
                   << tab << "焊脚尺寸:" << hf << "mm,"
                   << "焊缝搭接长度取50mm,计算长度为50-2×" << hf << "=" << lw << "mm,双面施焊" << endl
                   << tab;
                *o << "σ"
                   << "=" << N / 1000.0 << "/2/0.7/" << lw << "/" << hf << "×"
                   << "1000=" << tau << "N/mm" << super("^2") << endl
                   << tab;
            }
        }
        AddCheck((name + "焊缝强度").c_str(), tau, 160.0, TRUSS_CHECK_WELD, Writes(tau));
    }
}

void CFTrussDesign::CheckDeflections()
{
    // The construction dead load (with the self-weight) bends the steel
    // truss; the rest of the use-stage dead load, hanging and point loads
    // included, and the live load bend the composite truss.
    AddDeflectionRows({
        {"使用阶段累计挠度", "使用阶段累计(考虑施工恒载叠加)有限元分析最大结点挠度变形为", m_DefLimit,
         [](const CTrussPoint& p) {
             return p.m_Disp[TRUSS_SLOT_CONSDEAD].toD() + p.m_Disp[TRUSS_SLOT_DEAD].toD() -
                    p.m_Disp[TRUSS_SLOT_CONSDEAD_COMPOSITE].toD() + p.m_Disp[TRUSS_SLOT_LIVE].toD();
         }},
        {"1.0使用活挠度", "1.0使用活有限元分析最大结点挠度变形为", m_LiveDefLimit,
         [](const CTrussPoint& p) { return p.m_Disp[TRUSS_SLOT_LIVE].toD(); }},
        {"1.0施工恒+1.0施工活挠度", "1.0施工恒+1.0施工活有限元分析最大结点挠度变形为", m_ConsDefLimit,
         [](const CTrussPoint& p) {
             return p.m_Disp[TRUSS_SLOT_CONSDEAD].toD() + p.m_Disp[TRUSS_SLOT_CONSLIVE].toD();
         }},
    });
}
