// The construction-stage check of the bare steel beam, the longitudinal
// shear check of the stud envelope and the slab planes, and the detailing
// checks of the beam, slab and studs.
#include <cmath>

#include "Code50017.h"
#include "ComBeamDesign.h"
#include "ComBeamText.h"
#include "ISectionValues.h"
#include "LEle.h"
#include "LoadCombination.h"
#include "Mat.h"
#include "PinNail.h"
#include "SBBan.h"
#include "SPlate.h"
#include "SecBase.h"
#include "SecData.h"

using namespace combook;

namespace {

// The key of the construction-stage, longitudinal shear and height rows.
constexpr int kSecondKey = 2;
// The web's height-thickness ratio that no stiffening allows (GB 50017-2003
// 4.3.2).
constexpr double kWebRatioCap = 250.0;

} // namespace

// What the construction stage's steps share: the bare steel beam's values,
// the wet slab's governing load and its effects, the ratios of the rows and
// their verdicts, and the overall stability's code holder (its book lines
// are written by a second run with the writer set).
struct CComBeamDesign::SConsStage {
    SISectionValues sv;
    CReal be, fc, l;
    int nc = 0;
    CReal ek;
    loadcomb::SBasicCombination comb;
    CReal F, M, V, Wnx, B0, H0, rb, rh, gx, rM, rV, Fk, w;
    bool limOk = false;
    CReal lim, rw;
    bool deckHolds = false, plainWeb = false, longRibs = false;
    const char* ribs = "";
    CReal l1;
    CCode50017 stab;
    std::pair<CReal, bool> phiB;
    CReal Wc, rS;
    bool bOk = true, hOk = true, mOk = true, sOk = true, vOk = true, wOk = true;
};

bool CComBeamDesign::ConsCheck()
{
    if (TempSupport)
        return true;
    COutput* out = m_pOutput;
    SConsStage c;
    ConsStageValues(c);
    ConsStageRows(c);
    if (!out)
        return true;

    BookConsLoads(c, out);
    BookConsLocalStability(c, out);
    BookConsStrength(c, out);
    BookConsOverallStability(c, out);
    BookConsShear(c, out);
    BookConsDeflection(c, out);
    return true;
}

void CComBeamDesign::ConsStageValues(SConsStage& c) const
{
    c.sv = ISectionValues(Section.get());
    const SISectionValues& sv = c.sv;
    const CReal &H = sv.H, &B1 = sv.B1, &Tf1 = sv.Tf1, &Tw = sv.Tw, &Tf2 = sv.Tf2, &Rw = sv.Rw;
    const CReal &E = sv.E, &fy = sv.fy, &fv = sv.fv, &ff = sv.ff;
    const CReal &Ix = sv.Ix, &Wx = sv.Wx, &Sx = sv.Sx;
    c.be = Be();
    c.fc = Fc();
    c.l = Span;
    c.nc = ConsDefLimit;
    const CReal& l = c.l;

    c.ek = Positive(fy.toD()) ? std::sqrt(235.0 / fy.toD()) : 0.0;
    const CReal& ek = c.ek;
    // GB 50009-2001 3.2.3: the wet slab's weight often outweighs the
    // construction live load, so the permanent-led form may govern.
    c.comb = loadcomb::Governing(ConsDeadLoad.toD(), ConsLiveLoad.toD(), ConsDeadFactor.toD(), ConsLiveFactor.toD());
    c.F = c.comb.value;
    c.M = c.F * l * l / 8.0;
    c.V = c.F * l / 2.0;
    c.Wnx = Wx * NetFactor;
    c.B0 = 0.5 * (B1 - Tw) - Rw;
    c.H0 = H - Tf1 - Tf2 - 2.0 * Rw;
    c.rb = c.B0 / Tf1;
    c.rh = c.H0 / Tw;
    c.gx = c.rb <= 13.0 * ek ? 1.05 : 1.0;
    c.rM = LEleRatio(c.M.toD(), (c.Wnx * c.gx * ff).toD());
    c.rV = std::fabs(c.V.toD()) < CReal::GetPrecision() ? 0.0 : LEleRatio((c.V * Sx).toD(), (Ix * Tw * fv).toD());
    c.Fk = ConsDeadLoad + ConsLiveLoad;
    c.w = Positive((Ix * E).toD()) ? 5.0 * c.Fk * l * l * l * l / 384.0 / Ix / E : CReal(0.0);
    c.limOk = c.nc > 0;
    c.lim = c.limOk ? l / static_cast<double>(c.nc) : CReal(0.0);
    c.rw = c.limOk ? LEleRatio(c.w.toD(), c.lim.toD()) : 99.0;

    // GB 50017-2003 4.3.2: beyond 80εk the web needs transverse stiffeners
    // (and, beyond 170εk with the flange held by a deck or 150εk without,
    // longitudinal ones too) and its panels a stability check of 4.3.3 on
    // their spacing; only 250 bounds the ratio itself.
    c.deckHolds = SlabType == 1;
    c.plainWeb = c.rh <= 80.0 * ek;
    c.longRibs = c.rh > (c.deckHolds ? 170.0 : 150.0) * ek;
    c.ribs = c.longRibs ? "应设横向及纵向加劲肋" : "应设横向加劲肋";

    // Overall stability of the bare beam (4.2.2, appendix B.1): a deck
    // fastened to the top flange holds it laterally (4.2.1); otherwise the
    // compressed top flange is free over the whole span.
    c.l1 = Span;
    c.stab.SetSec(Section.get(), l, c.l1);
    c.stab.SetLoadType(0);
    c.phiB = c.deckHolds ? std::pair<CReal, bool>{1.0, false} : c.stab.GetPhiB(Section.get());
    c.Wc = CCode50017::CompressionW(Section.get(), true);
    c.rS = c.phiB.second ? LEleRatio(c.M.toD(), (c.phiB.first * c.Wc * ff).toD()) : CReal(0.0);
}

void CComBeamDesign::ConsStageRows(SConsStage& c)
{
    const CReal& ek = c.ek;
    AddHeading("钢梁施工阶段验算", kSecondKey);
    // Both ratios are held below their limits: the limits are maxima.
    c.bOk = AddRow("上翼缘宽厚比", Fmt("%.1f", c.rb.toD()), Fmt("最大限值%.1f", (15.0 * ek).toD()), c.rb <= 15.0 * ek,
                   kSecondKey);
    c.hOk = AddRow("腹板高厚比", Fmt("%.1f", c.rh.toD()),
                   c.plainWeb ? Fmt("最大限值%.1f", (80.0 * ek).toD()) : CString("最大限值250"), c.rh <= kWebRatioCap,
                   kSecondKey);
    if (c.hOk && !c.plainWeb)
        Results.back().m_strResult = c.ribs;
    c.mOk = AddRow("正截面抗弯承载力比值", Fmt("%.3f", c.rM.toD()), "1.0", c.rM <= 1.0, kSecondKey);
    if (!c.deckHolds)
        c.sOk = c.phiB.second ? AddRow("整体稳定承载力比值", Fmt("%.3f", c.rS.toD()), "1.0", c.rS <= 1.0, kSecondKey)
                              : AddRow("整体稳定承载力比值", "l1/b1未超限", "不需验算", true, kSecondKey);
    c.vOk = AddRow("斜截面抗剪承载力比值", Fmt("%.3f", c.rV.toD()), "1.0", c.rV <= 1.0, kSecondKey);
    c.wOk = AddRow("钢梁挠度", Fmt("%.3f", c.w.toD()),
                   c.limOk ? CString::Formatted("l/%d=%.3f", c.nc, c.lim.toD()) : CString::Formatted("l/%d", c.nc),
                   c.rw <= 1.0, kSecondKey);
}

// The stage's governing combination (GB 50009-2001 3.2.3), its line load,
// midspan moment and end shear.
void CComBeamDesign::BookConsLoads(const SConsStage& c, COutput* out) const
{
    const loadcomb::SBasicCombination& comb = c.comb;
    const CReal &F = c.F, &l = c.l, &M = c.M, &V = c.V;
    Heading(out, 2, "施工阶段验算", true, true);
    CombinationLines(out, ConsDeadLoad, ConsLiveLoad, ConsDeadFactor, ConsLiveFactor, "ck", "cg", "cq");
    Line(out, 1, "控制工况：", CReal(comb.gammaG), "施工恒载+", CReal(comb.gammaQ), "施工活载");
    if (comb.permanentLed)
        Line(out, 1, "均布线荷载：F=", CReal(comb.gammaG), "×g", sub("ck"), "+", CReal(comb.gammaQ), "×q", sub("ck"),
             "=", CReal(comb.gammaG), "×", ConsDeadLoad, "+", CReal(comb.gammaQ), "×", ConsLiveLoad, "=", F, " kN/m");
    else
        Line(out, 1, "均布线荷载：F=γ", sub("cg"), "×g", sub("ck"), "+γ", sub("cq"), "×q", sub("ck"), "=",
             ConsDeadFactor, "×", ConsDeadLoad, "+", ConsLiveFactor, "×", ConsLiveLoad, "=", F, " kN/m");
    Line(out, 1, "跨中弯矩：M=F", kSpanL, super("^2"), "/8=", F, "×", l, super("^2"), "×10", super("^-6"),
         "/8=", 1e-6 * M, " kN*m");
    Line(out, 1, "梁端剪力：V=F", kSpanL, "/2=", F, "×", l, "×10", super("^-3"), "/2=", 0.001 * V, " kN");
    *out << endl;
}

// The flange's width-thickness and the web's height-thickness ratios
// (GB 50017-2003 4.3.2, elastic design).
void CComBeamDesign::BookConsLocalStability(const SConsStage& c, COutput* out) const
{
    const SISectionValues& sv = c.sv;
    const CReal &H = sv.H, &B1 = sv.B1, &Tf1 = sv.Tf1, &Tw = sv.Tw, &Tf2 = sv.Tf2, &Rw = sv.Rw;
    const CReal &A = sv.A, &f = sv.f;
    const CReal &ek = c.ek, &B0 = c.B0, &H0 = c.H0, &rb = c.rb, &rh = c.rh;
    Heading(out, 3, "、局部稳定验算：");
    const bool inSlab = A * f <= c.be * SlabThick * c.fc;
    const char* s = inSlab ? "" : " (参使用阶段局稳验算)";
    if (inSlab) {
        Line(out, 1, "上翼缘自由外伸宽度：b=0.5*(B", sub("1"), "-t", sub("w"), ")-R", sub("w"), "=0.5*(", B1, "-", Tw,
             ")-", Rw, "=", B0, " mm");
        Line(out, 1, "截面腹板净高：H", sub("0"), "=H-T", sub("f1"), "-T", sub("f2"), "-2×R", sub("w"), "=", H, "-",
             Tf1, "-", Tf2, "-2×", Rw, "=", H0, " mm");
    }
    Line(out, 1, "截面自由外伸宽厚比限值(按弹性设计)：");
    Line(out, 2, "[b/t]=15*C", sub("F"), "=", 15, "×", ek, "=", 15.0 * ek);
    *out << tab << "上翼缘宽厚比：b/T" << sub("f1") << "=";
    if (inSlab)
        *out << B0 << "/" << Tf1 << "=";
    Line(out, 0, rb, c.bOk ? "<=" : ">", "[b/t]=", 15.0 * ek, "(按弹性设计)", tab, Verdict(c.bOk), s);
    Line(out, 1, "截面腹板高厚比限值(按弹性设计)：");
    Line(out, 2, "[h", sub("0"), "/t", sub("w"), "]=80*C", sub("F"), "=", 80, "×", ek, "=", 80.0 * ek);
    *out << tab << "腹板高厚比：H" << sub("0") << "/T" << sub("w") << "=";
    if (inSlab)
        *out << H0 << "/" << Tw << "=";
    if (c.plainWeb || !c.hOk) {
        Line(out, 0, rh, c.plainWeb ? "<=" : ">", "[h", sub("0"), "/t", sub("w"), "]=", 80.0 * ek, "(按弹性设计)", tab,
             Verdict(c.plainWeb), s);
        if (!c.hOk)
            Line(out, 1, "腹板高厚比H", sub("0"), "/T", sub("w"), ">250，按GB 50017-2003第4.3.2条不允许", tab,
                 Verdict(false));
    } else {
        Line(out, 0, rh, ">", "[h", sub("0"), "/t", sub("w"), "]=", 80.0 * ek, tab, c.ribs, s);
        Line(out, 1, "按GB 50017-2003第4.3.2条",
             c.longRibs ? "应配置横向加劲肋，并在受压区配置纵向加劲肋，" : "应配置横向加劲肋，",
             "腹板区格的局部稳定按第4.3.3条另行验算");
    }
}

// The normal stress M/(γx·Wnx) against f (GB 50017-2003 4.1.1).
void CComBeamDesign::BookConsStrength(const SConsStage& c, COutput* out) const
{
    const CReal &ek = c.ek, &rb = c.rb, &M = c.M, &gx = c.gx, &Wnx = c.Wnx, &rM = c.rM, &ff = c.sv.ff;
    Heading(out, 3, "、正应力强度验算：");
    if (rb <= 13.0 * ek)
        Line(out, 1, "b/T", sub("f1"), "=", rb, "<=13*C", sub("F"), "，取H形截面塑性发展系数：γ=1.05");
    else
        Line(out, 1, "b/T", sub("f1"), "=", rb, ">13*C", sub("F"), "，取H形截面塑性发展系数：γ=1.0");
    Line(out, 1, "净截面抵抗矩：W", sub("n"), "=n", sub("et"), "×W=", NetFactor, "×", 0.001 * c.sv.Wx, "=", 0.001 * Wnx,
         " cm", super("^3"));
    Line(out, 1, "截面最大正应力：");
    Line(out, 2, "σ=M/(γ*W", sub("n"), ")=", 1e-6 * M, "/(", gx, "×", 0.001 * Wnx, "×10", super("^-3"), ")=", rM * ff,
         " N/mm", super("^2"));
    Line(out, 1, c.mOk ? "最大正应力：σ<=" : "最大正应力：σ>", "f", "=", ff, " N/mm", super("^2"),
         c.mOk ? "，满足" : "，不满足");
}

// The bare beam's overall stability: none to check under a fastened deck
// (GB 50017-2003 4.2.1), else φb and M/(φb·Wx·f) (4.2.2).
void CComBeamDesign::BookConsOverallStability(SConsStage& c, COutput* out) const
{
    const CReal &l1 = c.l1, &M = c.M, &Wc = c.Wc, &rS = c.rS, &ff = c.sv.ff;
    Heading(out, 3, "、整体稳定验算：");
    if (c.deckHolds) {
        Line(out, 1, "压型钢板与钢梁受压翼缘牢固相连，能阻止其侧向位移，");
        Line(out, 1, "按GB 50017-2003第4.2.1条可不计算钢梁的整体稳定性。");
    } else {
        const CReal iy = Section->Get(SEC_IYR);
        Line(out, 1, "钢梁受压翼缘侧向无支承，其自由长度取跨度：l", sub("1"), "=", l1, " mm");
        Line(out, 1, "绕弱轴长细比：λ", sub("y"), "=l", sub("1"), "/i", sub("y"), "=", l1, "/", iy, "=", l1 / iy);
        c.stab.SetOutput(out);
        c.stab.GetPhiB(Section.get());
        c.stab.SetOutput(nullptr);
        if (c.phiB.second) {
            Line(out, 1, "按GB 50017-2003第4.2.2条：");
            Line(out, 2, "M/(φ", sub("b"), "*W", sub("x"), "*f)=", 1e-6 * M, "/(", c.phiB.first, "×", 0.001 * Wc, "×10",
                 super("^-3"), "×", ff, ")=", rS);
            Line(out, 1, "M/(φ", sub("b"), "*W", sub("x"), "*f)", c.sOk ? "<=1.0" : ">1.0", tab, Verdict(c.sOk));
        }
    }
}

// The shear stress V·S/(I·tw) against fv (GB 50017-2003 4.1.2).
void CComBeamDesign::BookConsShear(const SConsStage& c, COutput* out) const
{
    const CReal &V = c.V, &Sx = c.sv.Sx, &Ix = c.sv.Ix, &Tw = c.sv.Tw, &rV = c.rV, &fv = c.sv.fv;
    Heading(out, 3, "、剪应力强度验算：");
    Line(out, 1, "截面最大剪应力：");
    Line(out, 2, "τ=V*S/(I*T", sub("w"), ")=", 0.001 * V, "×", 0.001 * Sx, "/", 0.0001 * Ix, "/", Tw, "×10",
         super("^2"), "=", rV * fv, " N/mm", super("^2"));
    Line(out, 1, c.vOk ? "最大剪应力：τ<=" : "最大剪应力：τ>", "f", sub("v"), "=", fv, " N/mm", super("^2"),
         c.vOk ? "，满足" : "，不满足");
}

// The characteristic deflection 5·F·l⁴/(384·E·I) against l/[n].
void CComBeamDesign::BookConsDeflection(const SConsStage& c, COutput* out) const
{
    const CReal &Fk = c.Fk, &lim = c.lim, &l = c.l, &E = c.sv.E, &Ix = c.sv.Ix, &w = c.w;
    const int nc = c.nc;
    Heading(out, 3, "、挠度验算：");
    Line(out, 1, "均布线荷载：F=g", sub("ck"), "+q", sub("ck"), "=1.0×", ConsDeadLoad, "+1.0×", ConsLiveLoad, "=", Fk,
         " kN/m");
    Line(out, 1, "施工阶段组合梁的允许挠度：");
    if (c.limOk)
        Line(out, 2, "[ω]", sub("c"), "=", kSpanL, "/", nc, "=", lim, " mm");
    else
        Line(out, 2, "[ω]", sub("c"), "=", kSpanL, "/", nc);
    Line(out, 1, "标准组合下梁的最大挠度：");
    Line(out, 2, "ω", sub("s"), "=5*F", "×", kSpanL, super("^4"), "/384/E/I");
    Line(out, 3, "=5×", Fk, "×", l, super("^4"), "/384/", E, "/", 0.0001 * Ix, "×10", super("^-4"));
    Line(out, 3, "=", w, " mm");
    Line(out, 1, c.wOk ? "ω<=" : "ω>", "[ω]", sub("c"), tab, Verdict(c.wOk));
}

bool CComBeamDesign::FaceShearCheck(bool* studsPass)
{
    const double fc = Fc().toD();
    const double B1 = Section->Get(SEC_B1).toD();
    const double Nvr = GetNv(nullptr).toD();
    CPtr<CPinNail> stud = PinGroup.GetPinNail(0);
    const double hd = stud ? stud->GetH().toD() : 0.0;
    const double p = stud ? stud->GetS().toD() : 0.0;
    const double ns = PinGroup.GetColNum(0);
    CPtr<CSBBan> bottom = BottomBar.GetSBBan(0), top = TopBar.GetSBBan(0);
    const double Ab = bottom ? bottom->GetArea().toD() : 0.0, fyb = bottom ? bottom->GetFy1().toD() : 0.0;
    const double At = top ? top->GetArea().toD() : 0.0, fyt = top ? top->GetFy1().toD() : 0.0;
    const double hc1 = SlabThick.toD();
    CReal b1r, b2r;
    const double be = GetBe(b1r, b2r, nullptr, false).toD();
    const double b1 = b1r.toD(), b2 = b2r.toD();

    // A stud spacing or slab width of zero leaves no shear flow to compare:
    // the shear ratios become failing ones instead of infinities.
    const bool flowOk = Positive(p) && Positive(be);
    const double vs = flowOk ? ns * Nvr / p : 0.0;
    const double Vtr1 = 2.0 * Ab / 1000.0 * fyb;
    const double Vtr2 = Ab / 1000.0 * fyb + At / 1000.0 * fyt;
    const double u1 = 2.0 * hd + B1, u2 = hc1;
    const double V1 = flowOk ? vs * b1 / be : 0.0, V2 = flowOk ? vs * b2 / be : 0.0;
    // The slab planes carry the larger share.
    const double Vl = CReal(V1) > V2 ? V1 : V2;
    auto capacity = [fc](double u, double Vtr) {
        const double a = 0.9 * u + 0.7 * Vtr, b = 0.25 * u * fc;
        return CReal(a) < b ? a : b;
    };
    const double Vu1 = capacity(u1, Vtr1), Vu2 = capacity(u2, Vtr2);
    const double r1 = flowOk ? LEleRatio(vs, Vu1) : kLEleNoRatio;
    const double t1 = Positive(u1) ? Vtr1 / u1 / 0.75 : 0.0;
    const double r2 = flowOk ? LEleRatio(Vl, Vu2) : kLEleNoRatio;
    const double t2 = Positive(hc1) ? Vtr2 / hc1 / 0.75 : 0.0;

    // A slab whose bar schemes the project's library does not hold has no
    // transverse bars yet: its rows say so (and stay failed, the minimum
    // being unmet) rather than show a ratio of 0.
    const char* const kNoBars = "未给出横向钢筋";
    const bool noBars1 = !bottom, noBars2 = !bottom && !top;
    const bool ok1 = AddRow("栓钉包络界面抗剪承载力比值", Fmt("%.3f", r1), "1.0", CReal(r1) <= 1.0, kSecondKey);
    const bool okt1 = AddRow("栓钉包络界面横向钢筋配筋量比值", noBars1 ? CString(kNoBars) : Fmt("%.3f", t1),
                             "最小限值1.0", !(CReal(t1) < 1.0), kSecondKey);
    const bool ok2 = AddRow("翼板纵向界面抗剪承载力比值", Fmt("%.3f", r2), "1.0", CReal(r2) <= 1.0, kSecondKey);
    const bool okt2 = AddRow("翼板纵向界面横向钢筋配筋量比值", noBars2 ? CString(kNoBars) : Fmt("%.3f", t2),
                             "最小限值1.0", !(CReal(t2) < 1.0), kSecondKey);

    COutput* out = m_pOutput;
    if (out) {
        out->SetPrecision(3);
        Heading(out, 2, "界面受剪承载力验算");
        Heading(out, 3, "、包络栓钉的纵向界面受剪承载力验算");
        Line(out, 1, "单位长度内纵向界面剪力：");
        Line(out, 2, "V=V", sub("s"), "=N", sub("vs"), "×n", sub("r"), "/p", "=", 0.001 * Nvr, "×10", super("^3"), "×",
             ns, "/", p, "=", vs, " N/mm");
        Line(out, 1, "纵向界面周长：");
        Line(out, 2, "u=2*h", sub("s"), "+B", sub("1"), "=2×", hd, "+", B1, "=", u1, " mm");
        Line(out, 1, "单位长度内横向钢筋抗剪承载力：");
        Line(out, 2, "V", sub("s,tr"), "=2×A", sub("sd"), "/1000×F", sub("yd"), "=2×", 0.01 * Ab, "/10×", fyb, "=",
             Vtr1, " N/mm");
        struct Plane {
            double u, Vtr, Vu, r, t;
            bool ok, okt;
        };
        auto planeLines = [&](const Plane& pl) {
            Line(out, 1, "界面抗剪承载力计算：");
            Line(out, 2, "V", sub("s1"), "=0.9*ξ*u+0.7*V", sub("s,tr"));
            Line(out, 3, "=0.9×1×", pl.u, "+0.7×", pl.Vtr);
            Line(out, 3, "=", 0.9 * pl.u + 0.7 * pl.Vtr, " N/mm");
            Line(out, 2, "V", sub("s2"), "=0.25*u×", "f", sub("c"), "=0.25×", pl.u, "×", fc, "=", 0.25 * pl.u * fc,
                 " N/mm");
            Line(out, 2, "V", sub("s"), "=min(V", sub("s1"), ",V", sub("s2"), ")=", pl.Vu, " N/mm");
            Line(out, 1, "抗剪承载力：V", sub("s"), pl.ok ? ">=V，满足" : "<V，不满足");
        };
        auto barLines = [&](const Plane& pl, bool none) {
            Line(out, 1, "横向钢筋配筋量比值计算：");
            if (none)
                Line(out, 2, "翼板的横向钢筋尚未给出");
            Line(out, 2, "V", sub("s,tr"), "/u=", pl.Vtr, "/", pl.u, "=", Positive(pl.u) ? pl.Vtr / pl.u : 0.0,
                 pl.okt ? ">=0.75" : "<0.75", " N/mm", super("^2"), pl.okt ? "，满足" : "，不满足");
        };
        planeLines({u1, Vtr1, Vu1, r1, t1, ok1, okt1});
        Heading(out, 3, "、包络栓钉的纵向界面横向钢筋配筋量验算");
        barLines({u1, Vtr1, Vu1, r1, t1, ok1, okt1}, noBars1);
        Heading(out, 3, "、混凝土翼板纵向界面受剪承载力验算");
        Line(out, 1, "单位长度内纵向界面剪力：");
        Line(out, 2, "按外侧有效宽度计算：V", sub("1"), "=V", sub("s"), "×b", sub("1"), "/b", sub("e"), "=", vs, "×",
             b1, "/", be, "=", V1, " N/mm");
        Line(out, 2, "按内侧有效宽度计算：V", sub("2"), "=V", sub("s"), "×b", sub("2"), "/b", sub("e"), "=", vs, "×",
             b2, "/", be, "=", V2, " N/mm");
        Line(out, 2, "混凝土翼板纵向界面剪力：V=max(V", sub("1"), ", V", sub("2"), ")=max(", V1, ", ", V2, ")=", Vl,
             " N/mm");
        Line(out, 1, "纵向界面周长：");
        Line(out, 2, "u=h", sub("c1"), "=", hc1, " mm");
        Line(out, 1, "单位长度内横向钢筋抗剪承载力：");
        Line(out, 2, "V", sub("s,tr"), "=A", sub("sd"), "/1000×F", sub("yd"), "+A", sub("su"), "/1000×F", sub("yu"),
             "=", Ab, "/1000×", fyb, "+", At, "/1000×", fyt, "=", Vtr2, " N/mm");
        planeLines({u2, Vtr2, Vu2, r2, t2, ok2, okt2});
        Heading(out, 3, "、混凝土翼板纵向界面横向钢筋配筋量验算");
        barLines({u2, Vtr2, Vu2, r2, t2, ok2, okt2}, noBars2);
    }
    if (studsPass)
        *studsPass = ok1 && ok2 && (okt1 || noBars1);
    return ok1 && okt1 && ok2 && okt2;
}

bool CComBeamDesign::CheckPin(bool full)
{
    CPtr<CPinNail> stud = PinGroup.GetPinNail(0);
    const double d = stud ? stud->GetD() : 0.0;
    const double hd = stud ? stud->GetH().toD() : 0.0;
    const double p = stud ? stud->GetS().toD() : 0.0;
    const double k = stud ? stud->GetK().toD() : 0.0;
    const int ns = PinGroup.GetColNum(0);
    const double sc = PinGroup.GetColDist(0).toD();
    const double H = Section->Get(SEC_H).toD(), B1 = Section->Get(SEC_B1).toD(), Tf1 = Section->Get(SEC_TF1).toD();
    const double bf = Section->Get(SEC_b1).toD();
    const bool deck = SlabType != 0;
    const double hp = deck ? DeckHeight().toD() : 0.0;
    const double hc1 = SlabThick.toD();
    const double hc2 = HaunchHeight.toD();
    const bool haunch = HasHaunch && SlabType == 0;
    const double e = haunch ? hc2 : 0.0;
    CPtr<CSBBan> bottom = BottomBar.GetSBBan(0);
    const double D = bottom ? bottom->GetMaxD().toD() : 0.0;
    auto gt = [](double a, double b) { return CReal(a) > b; };
    auto lt = [](double a, double b) { return CReal(a) < b; };

    if (!full) {
        const char* msg = nullptr;
        if (gt(d, 2.5 * Tf1))
            msg = "栓钉直径不应大于梁上翼缘厚度的2.5倍!";
        else if (gt(d, 0.25 * hd))
            msg = "栓钉高度不应小于栓钉直径的4倍!";
        else if (lt(p, 6.0 * d))
            msg = "栓钉沿梁轴线方向的间距不应小于其直径的6倍!";
        else if (gt(p, 400.0))
            msg = "栓钉沿梁轴线方向的间距不应大于400mm!";
        else if (deck) {
            if (gt(p, 4.0 * hp + 4.0 * hc1))
                msg = "栓钉沿梁轴线方向的间距不应大于混凝土翼板厚度的4倍!";
            else if (lt(hd, hp + 30.0))
                msg = "栓钉高度超过压型钢板高度值不应小于30mm!";
            else if (gt(hd, hp + 75.0))
                msg = "栓钉高度超过压型钢板高度值不应大于75mm!";
            else if (gt(hd, (hc1 + hp) - 15.0))
                msg = "栓钉顶面的混凝土保护层厚度不应小于15mm!";
        } else {
            if (gt(p, 4.0 * e + 4.0 * hc1))
                msg = "栓钉沿梁轴线方向的间距不应大于混凝土翼板厚度的4倍!";
            else if (lt(hd - k, e + 30.0 + 10.0 + D))
                msg = "栓钉顶头下表面高出底部钢筋顶面不宜小于30mm!";
            else if (gt(hd, (hc1 + e) - 15.0))
                msg = "栓钉顶面的混凝土保护层厚度不应小于15mm!";
        }
        if (!msg)
            return true;
        PinMessage = msg;
        return false;
    }

    auto row = [&](const char* item, double value, const CString& limit, bool fails, int key) {
        AddRow(item, Fmt("%.0f", value), limit, !fails, key, 1);
    };
    const double z = deck ? hp : (HasHaunch ? hc2 : 0.0);
    const size_t first = Results.size();
    AddHeading("组合梁构造检查", 0);
    row("组合梁高度(mm)", H + z + hc1, Fmt("最大2.5×H=%g", 2.5 * H), gt(z + hc1, 1.5 * H), 2);
    if (haunch) {
        row("板托高度(mm)", hc2, Fmt("最大1.5×hc1=%g", 1.5 * hc1), gt(hc2, 1.5 * hc1), 2);
        row("板托顶面宽度(mm)", HaunchWidth.toD(), Fmt("最小B1+1.5×hc2=%g", B1 + 1.5 * hc2),
            lt(HaunchWidth.toD(), B1 + 1.5 * hc2), 2);
        // An edge beam's slab reaches past the haunch's top edge by at least
        // h_c2 (GB 50017-2003 11.5.3); S1 runs from the beam's centre and
        // the inner side has no outstand.
        if (!IsMidBeam) {
            const double over = S1.toD() - 0.5 * HaunchWidth.toD();
            row("外侧翼板伸出板托边缘(mm)", over, Fmt("最小hc2=%.0f", hc2), lt(over, hc2), 2);
        }
    } else if (!IsMidBeam) {
        row("外侧翼板伸出钢梁中心(mm)", S1.toD(), "最小限值150", lt(S1.toD(), 150.0), 2);
        row("外侧翼板伸出钢梁边缘(mm)", S1.toD() - bf, "最小限值50", lt(S1.toD() - bf, 50.0), 2);
    }
    row("栓钉直径(mm)", d, Fmt("2.5*Tf1=%g", 2.5 * Tf1), gt(d, 2.5 * Tf1), 1);
    if (deck)
        row("栓钉直径(mm)", d, "最大宜19", gt(d, 19.0), 1);
    row("栓钉高度(mm)", hd, Fmt("最小4×d=%g", 4.0 * d), gt(d, 0.25 * hd), 1);
    row("栓钉纵向间距(mm)", p, Fmt("最小6×d=%g", 6.0 * d), lt(p, 6.0 * d), 1);
    row("栓钉纵向间距(mm)", p, "最大限值400", gt(p, 400.0), 1);
    if (deck) {
        row("栓钉纵向间距(mm)", p, Fmt("4倍翼板厚度=%g", 4.0 * hp + 4.0 * hc1), gt(p, 4.0 * hp + 4.0 * hc1), 1);
        row("栓钉高度(mm)", hd, Fmt("最小he+30=%g", hp + 30.0), lt(hd, hp + 30.0), 1);
        row("栓钉高度(mm)", hd, Fmt("最大he+75=%g", hp + 75.0), gt(hd, hp + 75.0), 1);
        row("栓钉顶面保护层厚度(mm)", (hc1 + hp) - hd, "最小限值15", gt(hd, (hp + hc1) - 15.0), 1);
    } else {
        row("栓钉纵向间距(mm)", p, Fmt("4倍翼板厚度=%g", 4.0 * e + 4.0 * hc1), gt(p, 4.0 * e + 4.0 * hc1), 1);
        row("钉头底面高于底筋顶面(mm)", hd - k - e - 10.0 - D, "最小限值30", lt(hd - k, e + 30.0 + 10.0 + D), 1);
        row("栓钉顶面保护层厚度(mm)", (hc1 + e) - hd, "最小限值15", gt(hd, (hc1 + e) - 15.0), 1);
    }
    const double clear = B1 - (ns - 1) * sc - d;
    row("栓钉外缘距上翼边缘(mm)", 0.5 * clear, "最小限值20", lt(clear, 40.0), 1);
    if (ns > 1)
        row("栓钉横向间距(mm)", sc, Fmt("最小4×d=%g", 4.0 * d), lt(sc, 4.0 * d), 1);
    // The book shows the group as the result grid does: one line a row.
    if (COutput* out = m_pOutput) {
        Heading(out, 2, Results[first].m_strItem.GetString(), true, true);
        for (size_t i = first + 1; i < Results.size(); ++i) {
            const CResultInfo& r = Results[i];
            Line(out, 1, r.m_strItem, "：", r.m_strValue, "，", r.m_strLimit, "，", r.m_strResult);
        }
    }
    return true;
}
