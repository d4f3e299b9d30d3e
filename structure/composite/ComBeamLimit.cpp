// The use-stage strength check (flexure with full or partial shear
// connection, web shear, local stability) and the deflection check with the
// slip-reduced stiffness, its use-stage and total deflection rows.
#include <cmath>

#include "ComBeamDesign.h"
#include "ComBeamText.h"
#include "ISectionValues.h"
#include "LEle.h"
#include "Mat.h"
#include "PinNail.h"
#include "SPlate.h"
#include "SecBase.h"
#include "SecData.h"

using namespace combook;

namespace {

// The key of the use-stage rows.
constexpr int kUseKey = 1;

// The deflection limit l/[n], with its value when n is positive.
CString DeflectionLimitText(int n, bool nOk, double lim)
{
    // A non-positive n leaves the value out, since the callers then pass a limit of 0. With n =
    // 250 and a span of 6000 the text is "l/250=24.000".
    return nOk ? CString::Formatted("l/%d=%.3f", n, lim) : CString::Formatted("l/%d", n);
}

// What the three forms of the composite section's plastic moment share: the
// steel section's sizes, centroid, area and strength, the slab's effective
// width, thickness, strength and the gap under it (with its symbol), and the
// whole slab's compression force.
struct SComBending {
    // Lengths are in mm, areas in mm², strengths in N/mm² and C in N. Cy is the steel centroid's
    // height above the bottom face and yt = H − Cy its depth below the top face; he is the gap
    // under the slab and hc1 the slab's thickness.
    CReal H, B1, Tf1, Tw, he, be, Cy, yt, A, f, fc, hc1, C;
    // An empty symbol makes the book leave the gap term out of its formulas. The calculation adds
    // he in either case, so the symbol and he have to agree about whether there is a gap.
    const char* gap = "";
};

// GB 50017-2003 11.2.2, partial shear connection: the slab's compression
// zone from the studs' force, the steel's compression zone (in the top
// flange or down into the web) and the lever arms of Mu,r.
struct SPartialZones {
    // yc and ytr are depths below the steel's top face, while y1 and y2 are lever arms measured
    // from the centroid of the steel's tension zone. Ac is the compressed steel area and hc its
    // depth, top flange included.
    CReal x, Ac, Af1, hc, yc, ytr, y1, y2, Mur;
    // Set when the compressed area is larger than the top flange. The book reads it too, so that
    // the printed formulas are the ones that gave hc and yc.
    bool web = false;
};

// Solves the section from force equilibrium with the slab force fixed at nr·Nvr. The order
// matters: Ac decides the branch, the branch gives yc, and ytr and both lever arms follow from yc.
SPartialZones PartialZones(const SComBending& b, const CReal& Nvr, const CReal& nr)
{
    const CReal &A = b.A, &f = b.f, &B1 = b.B1, &Tf1 = b.Tf1, &Tw = b.Tw;
    SPartialZones z;
    // The depth of slab whose full strength balances the stud force. A force of 1,000,000 N with
    // be = 2000 and fc = 10 gives x = 50 mm.
    z.x = nr * Nvr / b.be / b.fc;
    // Tension less compression in the steel must equal the stud force, (A − 2·Ac)·f = nr·Nvr. With
    // A = 10000, f = 200 and a force of 1,000,000 N, Ac is 2500 mm². The stud force must not
    // exceed A·f, or Ac would be negative.
    z.Ac = (A * f - nr * Nvr) / f * 0.5;
    z.Af1 = B1 * Tf1;
    // Equality stays with the flange, where hc then comes out as exactly Tf1. Dividing by Ac is
    // confined to the web branch, where Ac exceeds the flange area, so Ac = 0 is harmless.
    z.web = z.Ac > z.Af1;
    if (z.web) {
        z.hc = (z.Ac - z.Af1) / Tw + Tf1;
        // Area-weighted mean of the flange and web centroids. With a 200×10 flange, Tw = 10 and Ac
        // = 2500, hc is 60; the web part is 500 mm² centred at 35 mm, and yc = (10000 +
        // 17500)/2500 = 11 mm.
        z.yc = (z.Af1 * 0.5 * Tf1 + Tw * (z.hc - Tf1) * (0.5 * z.hc + 0.5 * Tf1)) / z.Ac;
    } else {
        z.hc = z.Ac / B1;
        z.yc = 0.5 * z.hc;
    }
    // Takes the compressed part's first moment away from that of the whole section. With yt = 200
    // in the same example, ytr = (2000000 − 27500)/7500 = 263 mm.
    z.ytr = (A * b.yt - z.Ac * z.yc) / (A - z.Ac);
    // The slab force acts x/2 below the slab's top face, which lies he + hc1 above the steel.
    z.y1 = z.ytr + b.he + b.hc1 - 0.5 * z.x;
    z.y2 = z.ytr - z.yc;
    // Moments about the tension centroid; 0.5·(A·f − nr·Nvr) is the steel's compression force
    // Ac·f. With hc1 = 100 and no gap the example gives 1000 kN × 338 mm + 500 kN × 252 mm = 464
    // kN·m.
    z.Mur = nr * Nvr * z.y1 + 0.5 * (A * f - nr * Nvr) * z.y2;
    return z;
}

// The book's lines of the partial connection's compression zones: x, Ac,
// the top flange's area, hc and yc.
void BookPartialZones(COutput* out, const SComBending& b, const SPartialZones& z, const CReal& Nvr, const CReal& nr)
{
    const CReal &A = b.A, &f = b.f, &B1 = b.B1, &Tf1 = b.Tf1, &Tw = b.Tw, &be = b.be, &fc = b.fc;
    const CReal &x = z.x, &Ac = z.Ac, &Af1 = z.Af1, &hc = z.hc, &yc = z.yc;
    Line(out, 1, "混凝土翼板有效受压区高度计算：");
    // The force is printed in kN, hence the 10³ that brings it back to N.
    Line(out, 2, "x=n", sub("r"), "*N", sub("vs"), "/b", sub("e"), "/f", sub("c"), "=", nr, "×", Nvr * 0.001, "/", be,
         "/", fc, "×10", super("^3"), "=", x, " mm");
    Line(out, 1, "钢梁有效受压区面积计算：");
    // Areas are printed in cm², so A·f needs the /10 to come out in kN. 100 cm² at 200 N/mm² is
    // 2000 kN, and (2000 − 1000)/2/200×10 gives 25 cm².
    Line(out, 2, "A", sub("c"), "=(A*f-n", sub("r"), "*N", sub("vs"), ")/2/f=(", A * 0.01, "×", f, "/10-", nr, "×",
         Nvr * 0.001, ")/2/", f, "×10", "=", Ac * 0.01, " cm", super("^2"));
    Line(out, 1, "钢梁上翼缘面积：");
    Line(out, 2, "A", sub("f1"), "=B", sub("1"), "*T", sub("f1"), "=", B1, "×", Tf1, "×10", super("^-2"), "=",
         Af1 * 0.01, " cm", super("^2"));
    Line(out, 1, "钢梁受压区高度计算：");
    if (z.web) {
        // The area difference in cm² takes a factor of 10² before the division by Tw in mm: (25 −
        // 20)/10×10² + 10 = 60 mm.
        Line(out, 2, "A", sub("c"), ">A", sub("f1"), ", h", sub("c"), "=(A", sub("c"), "-A", sub("f1"), ")/T", sub("w"),
             "+T", sub("f1"), "=(", Ac * 0.01, "-", Af1 * 0.01, ")/", Tw, "×10", super("^2"), "+", Tf1, "=", hc, " mm");
        Line(out, 1, "钢梁受压区合力中心到梁顶距离计算：");
        Line(out, 2, "y", sub("c"), "=0.5A", sub("f1"), "*T", sub("f1"), "+T", sub("w"), "×(h", sub("c"), "-T",
             sub("f1"), ")×(0.5×h", sub("c"), "+0.5*T", sub("f1"), "))/A", sub("c"), "=(0.5×", Af1 * 0.01, "×", Tf1,
             "×10", super("^2"), "+", Tw, "×(", hc, "-", Tf1, ")×(0.5×", hc, "+0.5×", Tf1, "))/", Ac * 0.01, "×10",
             super("^-2"), "=", yc, " mm");
    } else {
        Line(out, 2, "A", sub("c"), "<=A", sub("f1"), ", h", sub("c"), "=A", sub("c"), "/B", sub("1"), "=", Ac * 0.01,
             "×10", super("^2"), "/", B1, "=", hc, " mm");
        Line(out, 1, "钢梁受压区合力中心到梁顶距离计算：");
        Line(out, 2, "y", sub("c"), "=0.5h", sub("c"), "=0.5×", hc, "=", yc, " mm");
    }
}

// The book's lines of the partial connection's lever arms, Mu,r and ξ.
void BookPartialMoment(COutput* out, const SComBending& b, const SPartialZones& z, const CReal& Nvr, const CReal& nr,
                       const CReal& M, const CReal& xi)
{
    const CReal &A = b.A, &f = b.f, &yt = b.yt, &hc1 = b.hc1, &he = b.he;
    const CReal &x = z.x, &Ac = z.Ac, &yc = z.yc, &ytr = z.ytr, &y1 = z.y1, &y2 = z.y2, &Mur = z.Mur;
    Line(out, 1, "钢梁受拉区合力中心到梁顶距离计算：");
    // Both the numerator and the denominator hold areas in cm², so the factor cancels and no power
    // of ten is printed.
    Line(out, 2, "y", sub("t"), "=(A*y", sub("t"), "-A", sub("c"), "*y", sub("c"), ")/(A-A", sub("c"), ")=(", A * 0.01,
         "×", yt, "-", Ac * 0.01, "×", yc, ")/(", A * 0.01, "-", Ac * 0.01, ")=", ytr, " mm");
    Line(out, 1, "钢梁受拉区合力中心到混凝土受压区合力中心的距离：");
    // Only the printed terms differ between the two forms; y1 is the value from PartialZones in
    // both.
    if (*b.gap == '\0')
        Line(out, 2, "y", sub("1"), "=y", sub("t"), "+h", sub("c1"), "-x/2=", ytr, "+", hc1, "-", x, "/2", "=", y1,
             " mm");
    else
        Line(out, 2, "y", sub("1"), "=y", sub("t"), "+h", sub("c1"), "-x/2", "+h", sub(b.gap), "=", ytr, "+", hc1, "-",
             x, "/2", "+", he, "=", y1, " mm");
    Line(out, 1, "钢梁受拉区合力中心到受压区应力中心距离计算：");
    Line(out, 2, "y", sub("2"), "=y", sub("t"), "-y", sub("c"), "=", y2, " mm");
    Line(out, 1, "部分连接时组合梁截面抗弯承载力计算：");
    Line(out, 2, "M", sub("u,r"), "=n", sub("r"), "*N", sub("vs"), "*y", sub("1"), "+0.5×(A*f-n", sub("r"), "*N",
         sub("vs"), ")*y", sub("2"));
    // kN times mm needs the 10⁻³ to become kN·m. A·f is printed here as a single force in kN, not
    // as its two factors.
    Line(out, 3, "=", nr, "×", Nvr * 0.001, "×", y1, "×10", super("^-3"), "+0.5×(", A * f * 0.001, "-", nr, "×",
         Nvr * 0.001, ")×", y2, "×10", super("^-3"));
    Line(out, 3, "=", Mur * 1e-6, " kN·m");
    Line(out, 1, "抗弯承载力比值：ξ=M/M", sub("u,r"), "=", M * 1e-6, "/", Mur * 1e-6, "=", xi);
}

// Returns the capacity in N·mm, not the ratio; ξ is worked out here for the book alone and the
// caller forms its own. A null out skips the text and leaves the result unchanged.
CReal PartialConnectionMoment(const SComBending& b, const CReal& M, const CReal& Nvr, const CReal& nr, COutput* out)
{
    const SPartialZones z = PartialZones(b, Nvr, nr);
    const CReal Mu = z.Mur;
    const CReal xi = LEleRatio(M.toD(), Mu.toD());
    if (out) {
        BookPartialZones(out, b, z, Nvr, nr);
        BookPartialMoment(out, b, z, Nvr, nr, M, xi);
    }
    return Mu;
}

// GB 50017-2003 11.2.1-1, full shear connection with the plastic neutral
// axis in the concrete flange: x = A·f/(be·fc), Mu = be·x·fc·y.
CReal SlabAxisMoment(const SComBending& b, const CReal& M, COutput* out)
{
    // Expects A·f <= be·hc1·fc, which the caller has tested. That keeps x within the slab
    // thickness, so the whole steel section is in tension.
    const CReal &A = b.A, &f = b.f, &be = b.be, &fc = b.fc, &yt = b.yt, &hc1 = b.hc1, &he = b.he;
    const CReal x = A * f / be / fc;
    const CReal y = yt + he + hc1 - x / 2.0;
    // be·x·fc equals A·f, so this is the steel's full yield force times one lever arm. With A·f =
    // 2000 kN, be = 2000, fc = 10, hc1 = 120, yt = 200 and no gap, x is 100, y is 270 and Mu is
    // 540 kN·m.
    const CReal Mu = be * x * fc * y;
    const CReal xi = LEleRatio(M.toD(), Mu.toD());
    if (out) {
        Line(out, 1, "A*", "f", "<=", "b", sub("e"), "*h", sub("c1"), "*", "f", sub("c"),
             "，塑性中和轴位于混凝土翼缘板内");
        Line(out, 1, "中和轴到混凝土翼板顶面距离：");
        Line(out, 2, "x=A*", "f", "/b", sub("e"), "/", "f", sub("c"), "=", A * f * 0.001, "×10", super("^3"), "/", be,
             "/", fc, "=", x, " mm");
        Line(out, 1, "钢梁截面合力中心到混凝土受压区合力中心的距离：");
        if (*b.gap == '\0')
            Line(out, 2, "y=y", sub("t"), "+h", sub("c"), "-x/2=", yt, "+", hc1, "-", x, "/2", "=", y, " mm");
        else
            Line(out, 1, "y=y", sub("t"), "+h", sub("c1"), "-x/2", "+h", sub(b.gap), "=", yt, "+", hc1, "-", x, "/2",
                 "+", he, "=", y, " mm");
        Line(out, 1, "抗弯承载力比值ξ计算：");
        // M in kN·m over a product in kN·mm, hence the 10³.
        Line(out, 2, "ξ=M/(A*", "f", "*y", ")=", M * 1e-6, "/(", A * f * 0.001, "×", y, ")", "×10", super("^3"), "=",
             xi);
    }
    return Mu;
}

// GB 50017-2003 11.2.1-2, full shear connection with the plastic neutral
// axis in the steel beam: Ac = 0.5·(A − be·hc1·fc/f) in the top flange or
// down into the web; the tension zone's centroid is that of the steel below
// the compression zone, taken from the section's own centroid height.
struct SSteelZones {
    // The reference faces are mixed: yc is a depth below the steel's top, ys a height above its
    // bottom. y1 and y are lever arms from the tension centroid to the steel's and the slab's
    // compression forces. hwc is filled just in the web case and hf just in the flange case.
    CReal Ac, Af1, hwc, hf, yc, ys, y1, y;
    // Tells the book which of hwc and hf holds a value, so hwc must be read only when this is
    // true.
    bool web = false;
};

// Works out the zones for a slab that is compressed through its full thickness. It expects A·f >
// C, which makes Ac positive and, with C positive, less than half of A, so that the divisor A − Ac
// below cannot vanish.
SSteelZones SteelZones(const SComBending& b)
{
    const CReal &A = b.A, &f = b.f, &B1 = b.B1, &Tf1 = b.Tf1, &Tw = b.Tw, &H = b.H;
    SSteelZones z;
    // From the balance C + Ac·f = (A − Ac)·f. A = 10000, f = 200 and C = 1,000,000 N give Ac =
    // 0.5·(10000 − 5000) = 2500 mm².
    z.Ac = 0.5 * (A - b.C / f);
    z.Af1 = B1 * Tf1;
    z.web = z.Ac - z.Af1 > 0.0;
    if (z.web) {
        // The compressed depth of the web alone, without the flange, unlike hc in PartialZones.
        // The example's 500 mm² beyond the flange gives 50 mm for a 10 mm web.
        z.hwc = (z.Ac - z.Af1) / Tw;
        z.yc = (z.Af1 * Tf1 / 2.0 + (z.Ac - z.Af1) * (z.hwc / 2.0 + Tf1)) / z.Ac;
    } else {
        z.hf = z.Ac / B1;
        z.yc = 0.5 * z.hf;
    }
    // The first moments are taken about the bottom face, so yc is turned into the height H − yc.
    // With H = 400, Cy = 200 and yc = 11, ys = (2000000 − 2500·389)/7500 = 137 mm.
    z.ys = (A * b.Cy - z.Ac * (H - z.yc)) / (A - z.Ac);
    z.y1 = H - z.ys - z.yc;
    // The whole slab is in compression, so its force acts at mid-thickness, hc1/2, and not at half
    // of a computed depth x.
    z.y = H - z.ys + b.hc1 / 2.0 + b.he;
    return z;
}

// The book's lines of the steel's compression zone: Ac, the top flange's
// area, the zone's depth and yc.
void BookSteelCompression(COutput* out, const SComBending& b, const SSteelZones& z)
{
    const CReal &A = b.A, &f = b.f, &C = b.C, &B1 = b.B1, &Tf1 = b.Tf1, &Tw = b.Tw;
    const CReal &Ac = z.Ac, &Af1 = z.Af1, &hwc = z.hwc, &hf = z.hf, &yc = z.yc;
    Line(out, 1, "A*", "f", ">", "b", sub("e"), "*h", sub("c1"), "*", "f", sub("c"), "，塑性中和轴位于钢梁截面内");
    Line(out, 1, "钢梁受压区面积：");
    // C in kN divided by f in N/mm² takes a factor of 10 to give cm²: 1000/200×10 = 50.
    Line(out, 2, "A", sub("c"), "=0.5*(A-b", sub("e"), "*h", sub("c1"), "*", "f", sub("c"), "/", "f", ")=0.5×(",
         A * 0.01, "-", C * 0.001, "/", f, "×10)=", Ac * 0.01, " cm", super("^2"));
    Line(out, 1, "钢梁上翼缘面积：");
    Line(out, 2, "A", sub("f1"), "=B", sub("1"), "*T", sub("f1"), "=", B1, "×", Tf1, "×10", super("^-2"), "=",
         Af1 * 0.01, " cm", super("^2"));
    if (z.web) {
        Line(out, 1, "A", sub("c"), ">A", sub("f1"), "，钢梁腹板受压区高度：");
        Line(out, 2, "h", sub("wc"), "=(A", sub("c"), "-A", sub("f1"), ")/T", sub("w"), ")", "=(", Ac * 0.01, "-",
             Af1 * 0.01, ")/", Tw, "×10", super("^2"), "=", hwc, " mm");
        Line(out, 1, "钢梁受压区合力中心到梁顶面距离：");
        Line(out, 2, "y", sub("c"), "=(A", sub("f1"), "*T", sub("f1"), "/2+T", sub("w"), "*h", sub("wc"), "×(h",
             sub("wc"), "/2+T", sub("f1"), "))/A", sub("c"), ")");
        // The 10⁻² belongs to the web term alone. The flange term already has its area in cm²,
        // while Tw, hwc and the arm are all in mm: (20×10/2 + 10×50×35×10⁻²)/25 = 11 mm.
        Line(out, 3, "=(", Af1 * 0.01, "×", Tf1, "/2+", Tw, "×", hwc, "×(", hwc, "/2+", Tf1, ")", "×10", super("^-2"),
             "/", Ac * 0.01);
        Line(out, 3, "=", yc, " mm");
    } else {
        Line(out, 1, "A", sub("c"), "<=A", sub("f1"), "，钢梁翼缘受压区高度：");
        Line(out, 2, "h", sub("f"), "=A", sub("c"), "/B", sub("1"), "=", Ac * 0.01, "/", B1, "×10", super("^2"), "=",
             hf, " mm");
        Line(out, 1, "钢梁受压区合力中心到梁顶面距离：");
        Line(out, 2, "y", sub("c"), "=0.5*h", sub("f"), "=0.5×", hf, "=", yc, " mm");
    }
}

// The book's lines of the steel's tension zone, the lever arms and ξ.
void BookSteelLevers(COutput* out, const SComBending& b, const SSteelZones& z, const CReal& M, const CReal& xi)
{
    const CReal &A = b.A, &f = b.f, &C = b.C, &H = b.H, &Cy = b.Cy, &hc1 = b.hc1, &he = b.he;
    const CReal &Ac = z.Ac, &yc = z.yc, &ys = z.ys, &y1 = z.y1, &y = z.y;
    Line(out, 1, "钢梁受拉区合力中心到梁底面距离：");
    // The head gives C_y from the top flange; the steel's centroid
    // stands H − C_y above the bottom.
    Line(out, 2, "y", sub("s"), "=(A×(H-C", sub("y"), ")-A", sub("c"), "×(H-y", sub("c"), "))/(A-A", sub("c"), ")");
    // The inner difference H − (H − Cy) comes back to the Cy that SteelZones used, so the printed
    // line gives the same ys.
    Line(out, 3, "=(", A * 0.01, "×(", H, "-", H - Cy, ")-", Ac * 0.01, "×(", H, "-", yc, "))/", "(", A * 0.01, "-",
         Ac * 0.01, ")");
    Line(out, 3, "=", ys, " mm");
    Line(out, 1, "钢梁受拉区合力中心到受压区合力中心距离：");
    Line(out, 2, "y", sub("1"), "=H-y", sub("s"), "-y", sub("c"), "=", H, "-", ys, "-", yc, "=", y1, " mm");
    Line(out, 1, "钢梁受拉区合力中心到混凝土受压区合力中心距离：");
    if (*b.gap == '\0')
        Line(out, 2, "y=H-y", sub("s"), "+h", sub("c"), "/2=", H, "-", ys, "+", hc1, "/2", "=", y, " mm");
    else
        Line(out, 2, "y=H-y", sub("s"), "+h", sub("c"), "/2", "+h", sub(b.gap), "=", H, "-", ys, "+", hc1, "/2", "+",
             he, "=", y, " mm");
    Line(out, 1, "抗弯承载力比值ξ计算：");
    Line(out, 2, "ξ=M/(", "b", sub("e"), "*h", sub("c"), "×", "f", sub("c"), "*y+A", sub("c"), "×", "f", "*y", sub("1"),
         ")");
    // C is in kN and Ac·f/10 is in kN too, so the divisor is in kN·mm and the 10³ matches it to M
    // in kN·m.
    Line(out, 3, "=", M * 1e-6, "/(", C * 0.001, "×", y, "+", Ac * 0.01, "×", f, "/10×", y1, ")", "×10", super("^3"));
    Line(out, 3, "=", xi);
}

// Same contract as the other two moment functions: the capacity in N·mm is returned, and M serves
// only the ξ shown in the book.
CReal SteelAxisMoment(const SComBending& b, const CReal& M, COutput* out)
{
    const SSteelZones z = SteelZones(b);
    // Moments about the steel's tension centroid, which drops out of the sum. With C = 1000 kN, y
    // = 323, Ac·f = 500 kN and y1 = 252, Mu is 449 kN·m.
    const CReal Mu = b.C * z.y + z.Ac * b.f * z.y1;
    const CReal xi = LEleRatio(M.toD(), Mu.toD());
    if (out) {
        BookSteelCompression(out, b, z);
        BookSteelLevers(out, b, z, M, xi);
    }
    return Mu;
}

} // namespace

// Gathers the section data once and picks one of three stress distributions. M does not affect the
// returned capacity; it is passed on so that the book can show the ratio.
CReal CComBeamDesign::BendCapacity(const CReal& M, bool partial, COutput* out)
{
    const SISectionValues sv = ISectionValues(Section.get());
    SComBending b;
    b.H = sv.H;
    b.B1 = sv.B1;
    b.Tf1 = sv.Tf1;
    b.Tw = sv.Tw;
    b.he = SlabGap();
    b.be = Be();
    b.Cy = Section->Get(SEC_CY);
    // Turns the centroid height above the bottom into a depth below the top, the face from which
    // the lever arms to the slab are built.
    b.yt = b.H - b.Cy;
    b.A = Section->Get(SEC_A);
    b.f = sv.f;
    b.fc = Fc();
    b.hc1 = SlabThick;
    // The upper bound of the slab's force. It decides the branch below and is the slab force
    // itself when the axis lies in the steel.
    b.C = b.be * b.hc1 * b.fc; // the whole flange in compression
    b.gap = GapSymbol();
    // This must come before the comparison with C: in a partial connection the studs' force nr·Nvr
    // sets the slab's compression, whatever the slab itself could carry.
    if (partial) {
        const CReal Nvr = GetNv(nullptr);
        const CReal nr = GetNr(nullptr);
        return PartialConnectionMoment(b, M, Nvr, nr, out);
    }
    // At equality x equals hc1 on this path and Ac would be 0 on the other, so both give the same
    // moment and the capacity has no jump there.
    if (b.A * b.f <= b.C)
        return SlabAxisMoment(b, M, out);
    return SteelAxisMoment(b, M, out);
}

// Runs flexure, shear, local stability and then deflection, adding result rows under one key as it
// goes. Pass or fail is carried by those rows and not by the return value.
bool CComBeamDesign::LimitCheck()
{
    COutput* out = m_pOutput;
    // GB 50009-2001 3.2.3: the larger of the variable-led and the
    // permanent-led form.
    const loadcomb::SBasicCombination comb =
        loadcomb::Governing(DeadLoad.toD(), LiveLoad.toD(), DeadFactor.toD(), LiveFactor.toD());
    const CReal F = comb.value;
    // A load in kN/m is numerically N/mm, so with the span in mm the moment is in N·mm and the
    // shear in N. F = 20 over 6000 mm gives 90 kN·m and 60 kN.
    const CReal M = F * Span * Span / 8.0;
    const CReal V = F * Span / 2.0;
    if (out) {
        out->SetPrecision(3);
        Heading(out, 2, "强度验算", true, true);
        CombinationLines(out, DeadLoad, LiveLoad, DeadFactor, LiveFactor, "k", "g", "q");
        Line(out, 1, "控制工况：", CReal(comb.gammaG), "恒+", CReal(comb.gammaQ), "活");
        // In the permanent-led form the printed factors come from the combination result, since
        // DeadFactor and LiveFactor belong to the other form.
        if (comb.permanentLed)
            Line(out, 1, "均布线荷载：F=", CReal(comb.gammaG), "×g", sub("k"), "+", CReal(comb.gammaQ), "×q", sub("k"),
                 "=", CReal(comb.gammaG), "×", DeadLoad, "+", CReal(comb.gammaQ), "×", LiveLoad, "=", F, " kN/m");
        else
            Line(out, 1, "均布线荷载：F=γ", sub("g"), "×g", sub("k"), "+γ", sub("q"), "×q", sub("k"), "=", DeadFactor,
                 "×", DeadLoad, "+", LiveFactor, "×", LiveLoad, "=", F, " kN/m");
        Line(out, 1, "跨中弯矩：M=F", kSpanL, super("^2"), "/8=", F, "×", Span, super("^2"), "×10", super("^-6"),
             "/8=", M * 1e-6, " kN·m");
        Line(out, 1, "梁端剪力：V=F", kSpanL, "/2=", F, "×", Span, "×10", super("^-3"), "/2=", V * 0.001, " kN");
        *out << endl;
        Heading(out, 3, "、正应力强度验算：", false);
    }
    const SISectionValues sv = ISectionValues(Section.get());
    CReal H = sv.H, B1 = sv.B1, Tf1 = sv.Tf1, Tw = sv.Tw, Tf2 = sv.Tf2, Rw = sv.Rw;
    const CReal be = Be();
    const CReal A = Section->Get(SEC_A);
    CReal fy = sv.fy, fv = sv.fv, f = sv.f;
    const CReal fc = Fc();
    const CReal C = be * SlabThick * fc; // the whole flange in compression
    const bool partial = IsPartLink(out);
    // BendCapacity writes its working into the book during this call, so it has to run before the
    // verdict line on ξ.
    const CReal xi = LEleRatio(M.toD(), BendCapacity(M, partial, out).toD());
    AddHeading("组合梁使用阶段验算", kUseKey);
    // A ratio of exactly 1.0 passes.
    const bool bendOk = AddRow("正截面抗弯承载力比值", Fmt("%.3f", xi.toD()), "1.0", xi <= 1.0, kUseKey);
    Line(out, 1, bendOk ? "ξ<=1.0，抗弯承载力满足要求" : "ξ>1.0，抗弯承载力不能满足要求");

    // Web shear.
    const CReal hw = H - Tf1 - Tf2;
    const CReal xiv = LEleRatio(V.toD(), (hw * Tw * fv).toD());
    const bool shearOk = AddRow("斜截面抗剪承载力比值", Fmt("%.3f", xiv.toD()), "1.0", xiv <= 1.0, kUseKey);
    if (out) {
        Heading(out, 3, "、剪应力强度验算：");
        Line(out, 1, "钢梁腹板高度：h", sub("w"), "=H-T", sub("f1"), "-T", sub("f2"), "=", H, "-", Tf1, "-", Tf2, "=",
             hw, " mm");
        Line(out, 1, "抗剪承载力比值ξ计算：");
        Line(out, 2, "ξ=V/(", "h", sub("w"), "×t", sub("w"), "×", Italic{"f"}, sub("v"), ")=", V * 0.001, "/(", hw, "×",
             Tw, "×", fv, ")", "×10", super("^3"), "=", xiv);
        Line(out, 1, shearOk ? "ξ<=1.0，抗剪承载力满足要求" : "ξ>1.0，抗剪承载力不能满足要求");
    }

    // Local stability of the top flange and the web.
    const CReal CF = Positive(fy.toD()) ? std::sqrt(235.0 / fy.toD()) : 0.0;
    Heading(out, 2, "局稳验算", true, true);
    // The same condition that sends BendCapacity to SlabAxisMoment: full connection with the axis
    // in the slab. The two tests must change together, or this check would assume another stress
    // state than the flexure.
    if (A * f <= C && !IsPartLink(nullptr)) {
        AddRow("上翼缘宽厚比", "受拉", "不验算", true, kUseKey);
        AddRow("腹板高厚比", "受拉", "不验算", true, kUseKey);
        Line(out, 1, "组合梁塑性中和轴位于混凝土翼缘板内，钢梁全截面受拉，不需验算局部稳定性");
    } else {
        // Half the flange beyond the web, less the root radius. B1 = 200 with Tw = 10 and Rw = 10
        // gives 85 mm, and over a 10 mm flange a ratio of 8.5 against 9 at fy = 235.
        const CReal B0 = 0.5 * (B1 - Tw) - Rw;
        // The flat part of the web, with the root radius taken off at both ends; the shear check's
        // hw keeps them.
        const CReal H0 = H - Tf1 - Tf2 - 2.0 * Rw;
        const CReal rf = B0 / Tf1, rw = H0 / Tw;
        // The steel's compressed area, as the flexure takes it: with the
        // plastic axis in the top flange the web is wholly in tension and
        // its plastic width-thickness limit does not apply.
        CReal Ac;
        // These expressions repeat Ac from PartialZones and SteelZones, so a change to either
        // formula has to be made here as well.
        if (partial)
            Ac = (A * f - GetNr(nullptr) * GetNv(nullptr)) / f * 0.5;
        else
            Ac = 0.5 * (A - C / f);
        // Strict, like the web flag of the flexure: a compressed area equal to the flange leaves
        // the web in tension.
        const bool webCompressed = Ac > B1 * Tf1;
        const bool fOk =
            AddRow("上翼缘宽厚比", Fmt("%.1f", rf.toD()), Fmt("%.1f", (9.0 * CF).toD()), rf <= 9.0 * CF, kUseKey);
        // A row is added in both cases, so the results list keeps its web entry even when the
        // limit does not apply.
        const bool wOk = webCompressed ? AddRow("腹板高厚比", Fmt("%.1f", rw.toD()), Fmt("%.1f", (72.0 * CF).toD()),
                                                rw <= 72.0 * CF, kUseKey)
                                       : AddRow("腹板高厚比", "受拉", "不验算", true, kUseKey);
        if (out) {
            Line(out, 1, "组合梁塑性中和轴位于钢梁截面内，钢梁上翼缘受压");
            Line(out, 1, "上翼缘自由外伸宽度：b=0.5*(B", sub("1"), "-t", sub("w"), ")-R", sub("w"), "=0.5*(", B1, "-",
                 Tw, ")-", Rw, "=", B0, " mm");
            Line(out, 1, "截面腹板净高：H", sub("0"), "=H-T", sub("f1"), "-T", sub("f2"), "-2×R", sub("w"), "=", H, "-",
                 Tf1, "-", Tf2, "-2×", Rw, "=", H0, " mm");
            Line(out, 1, "截面自由外伸宽厚比限值(按塑性设计)：");
            Line(out, 2, "[b/t]=9*C", sub("F"), "=", 9, "×", CF, "=", 9.0 * CF);
            Line(out, 1, "上翼缘宽厚比：b/T", sub("f1"), "=", B0, "/", Tf1, "=", rf, fOk ? "<=" : ">",
                 "[b/t]=", 9.0 * CF, "(按塑性设计)", tab, Verdict(fOk));
            if (webCompressed) {
                Line(out, 1, "截面腹板高厚比限值：");
                Line(out, 2, "[h", sub("0"), "/t", sub("w"), "]=72*C", sub("F"), "=", 72, "×", CF, "=", 72.0 * CF);
                Line(out, 1, "腹板高厚比：H", sub("0"), "/T", sub("w"), "=", H0, "/", Tw, "=", rw, wOk ? "<=" : ">",
                     "[h", sub("0"), "/t", sub("w"), "]=", 72.0 * CF, "(按塑性设计)", tab, Verdict(wOk));
            } else {
                Line(out, 1, "钢梁受压区面积A", sub("c"), "=", Ac * 0.01, " cm", super("^2"), "<=A", sub("f1"), "=B",
                     sub("1"), "*T", sub("f1"), "=", B1 * Tf1 * 0.01, " cm", super("^2"),
                     "，塑性中和轴位于钢梁上翼缘内，腹板全截面受拉，不需验算腹板高厚比");
            }
        }
    }
    // The deflection rows follow the strength rows under the same key.
    return DefCheck();
}

// The deflection check's inputs and its two combinations (GB 50017-2003
// 11.4.1: the quasi-permanent one with 2αE, the characteristic one with αE).
struct CComBeamDesign::SDeflection {
    // The working of one load combination. The zero defaults and ok = false mean that an early
    // return from Deflection already reads as a failed check.
    struct Combo {
        // beq is the slab width turned into steel, x1 the distance from the steel's centroid to
        // the composite one, Ieq the composite inertia. I0, A0 and A1 feed j and η.
        double F = 0, alpha = 0, beq = 0, x1 = 0, Ieq = 0, I0 = 0, A0 = 0, A1 = 0, j = 0, eta = 0;
        // zetaRaw keeps the value before the cut at 0 so that the book can show it. wcom is the
        // deflection with full connection, wst that of the bare steel beam, and w the one that is
        // checked.
        double zetaRaw = 0, zeta = 0, B = 0, wcom = 0, wst = 0, w = 0;
        bool ok = false;
    };
    // gk and qk are the dead and live line loads and gdq the live load's quasi-permanent factor;
    // Fd and Fs are the quasi-permanent and characteristic totals.
    double gk = 0, qk = 0, gdq = 0, Fd = 0, Fs = 0;
    bool partial = false;
    double xis = 0, H = 0;
    // The same gap as hp, held as a CReal for the comparison with zero in Book.
    CReal hpR;
    double hp = 0, be = 0, I = 0, E = 0, Ec = 0, A = 0, alphaE = 0, hc1 = 0, l = 0, Hz = 0, Acf = 0, Icf = 0;
    double Cy = 0, dc = 0, k = 0;
    int ns = 0;
    double p = 0;
    // Must be set before Deflection is called, because Deflection divides by these inputs without
    // testing them one by one.
    bool inputsOk = false;
    Combo qd, st;
    bool ok = false;

    // GB 50017-2003 11.4.2: the deflection 5·F·l⁴/(384·B) under the
    // slip-reduced stiffness B = E·Ieq/(1 + ζ), ζ = η·[0.4 − 3/(j·l)²] (not
    // below 0), with the steel beam's deflection mixed in for a partial
    // shear connection by the studs' ratio ξs.
    Combo Deflection(double F, double alpha) const;
    // The working of both combinations into the book; slabType is the
    // slab's kind (the deck's rib or the haunch names the gap).
    void Book(COutput* out, int32_t slabType) const;
};

CComBeamDesign::SDeflection::Combo CComBeamDesign::SDeflection::Deflection(double F, double alpha) const
{
    Combo c;
    c.F = F;
    c.alpha = alpha;
    // Hands back the load and alpha with ok still false, before the first division.
    if (!inputsOk)
        return c;
    // Dividing the width and not the thickness keeps the slab's centroid in place. be = 2000 with
    // αE = 8 gives 250 mm for the characteristic combination and 125 mm for the quasi-permanent
    // one, where alpha is 16.
    c.beq = be / alpha;
    // First moment of the transformed slab about the steel's centroid over the total area. With
    // beq = 250, hc1 = 100, dc = 250 and A = 10000, x1 = 6250000/35000, about 178.6 mm.
    c.x1 = (c.beq * hc1 * dc) / (c.beq * hc1 + A);
    // Parallel-axis sum about the composite centroid: the slab is shifted by dc − x1 and the steel
    // by x1. Icf is for the concrete width, hence its division by alpha.
    c.Ieq = Icf / alpha + c.beq * hc1 * (dc - c.x1) * (dc - c.x1) + I + A * c.x1 * c.x1;
    c.I0 = I + Icf / alpha;
    c.A0 = (Acf * A) / (alpha * A + Acf);
    // A0 and I0 become divisors in the next two steps, so values that are not positive end the
    // calculation as failed.
    if (!Positive(c.A0) || !Positive(c.I0))
        return c;
    c.A1 = (c.I0 + c.A0 * dc * dc) / c.A0;
    c.j = 0.81 * std::sqrt((ns * k * c.A1) / E / c.I0 / p);
    c.eta = 36.0 * E * dc * p * c.A0 / ns / k / Hz / l / l;
    if (!Positive(c.j * l))
        return c;
    // The same as 0.4 − 3/(j·l)². For j·l = 2 the bracket is 0.4 − 0.75 = −0.35, for j·l = 5 it is
    // 0.28.
    c.zetaRaw = c.eta * (0.4 + (-3.0 / (c.j * l)) / (c.j * l));
    // A negative ζ would make the beam stiffer than the slip-free section; at 0 the stiffness B is
    // the full E·Ieq.
    c.zeta = CReal(c.zetaRaw) < 0.0 ? 0.0 : c.zetaRaw;
    c.B = (c.Ieq * E) / (1.0 + c.zeta);
    // F in N/mm, l in mm and B in N·mm² give the deflection in mm.
    c.wcom = ((((5.0 * F) * l) * l) * l) * l / 384.0 / c.B;
    c.wst = 5.0 * F * l * l * l * l / 384.0 / E / I;
    // ξs is a divisor in the partial case only, so a full connection is not failed by a missing
    // stud ratio.
    if (partial && !Positive(xis))
        return c;
    // The last factor is 1 − 1/ξs. ξs = 1 leaves wcom unchanged; with wcom = 10, wst = 30 and ξs =
    // 2, w = 10 + 0.5·20·0.5 = 15 mm.
    c.w = partial ? c.wcom + 0.5 * (c.wst - c.wcom) * ((-1.0 / xis) + 1.0) : c.wcom;
    // Catches an overflow or a NaN that the checks on the divisors did not stop.
    c.ok = std::isfinite(c.w);
    return c;
}

// Collects the raw values, derives the ones common to both combinations and then runs both, so the
// returned object is complete and the later steps only read it.
CComBeamDesign::SDeflection CComBeamDesign::DeflectionInputs()
{
    const double gk = DeadLoad.toD(), qk = LiveLoad.toD(), gdq = LiveQuasiFactor.toD();
    // gk = 10, qk = 8 and gdq = 0.5 give Fd = 14 and Fs = 18 kN/m.
    const double Fd = gk + gdq * qk, Fs = gk + qk;
    const bool partial = IsPartLink(nullptr);
    // The stud check itself runs after this one and writes its own row.
    const double xis = StudRatio().toD();
    const SISectionValues sv = ISectionValues(Section.get());
    const double H = sv.H.toD();
    const CReal hpR = SlabGap();
    const double hp = hpR.toD();
    const double be = Be().toD();
    const double I = Section->Get(SEC_IX).toD();
    // A missing steel or concrete material leaves its modulus at 0, which clears inputsOk and ends
    // in failed rows instead of a null access.
    CPtr<CMat> steel = Section->GetMat();
    const double E = steel ? steel->GetE().toD() : 0.0;
    const CPtr<CMatConcrete>& mat = GetMat();
    const double Ec = mat ? mat->GetE().toD() : 0.0;
    const double A = Section->Get(SEC_A).toD();
    const double alphaE = Positive(Ec) ? E / Ec : 0.0;
    const double hc1 = SlabThick.toD(), l = Span.toD();
    const double Hz = (H + hp) + hc1;
    const double Acf = be * hc1;
    // Inertia about the slab's own centroid in concrete terms; Deflection divides it by alpha.
    const double Icf = be * hc1 * hc1 * hc1 / 12.0;
    const double Cy = Section->Get(SEC_CY).toD();
    // From the steel's centroid up to its top face, across the gap and to the slab's
    // mid-thickness: H = 400, Cy = 200, no gap and hc1 = 100 give 250 mm.
    const double dc = (H - Cy) + hp + 0.5 * hc1;
    // The stud's capacity in N is used as the stiffness k in N/mm, number for number.
    const double k = GetNv(nullptr).toD();
    const int ns = PinGroup.GetColNum(0);
    // Without a stud p stays 0 and the inputs count as unusable.
    CPtr<CPinNail> stud = PinGroup.GetPinNail(0);
    const double p = stud ? stud->GetS().toD() : 0.0;

    // Every divisor of the procedure must be positive; otherwise the
    // deflections cannot be computed and both rows fail.
    const bool inputsOk = Positive(Ec) && Positive(E) && Positive(I) && Positive(A) && Positive(be) && Positive(hc1) &&
                          Positive(alphaE) && ns > 0 && Positive(k) && Positive(p) && Positive(Hz) && Positive(l);
    SDeflection d;
    d.gk = gk;
    d.qk = qk;
    d.gdq = gdq;
    d.Fd = Fd;
    d.Fs = Fs;
    d.partial = partial;
    d.xis = xis;
    d.H = H;
    d.hpR = hpR;
    d.hp = hp;
    d.be = be;
    d.I = I;
    d.E = E;
    d.Ec = Ec;
    d.A = A;
    d.alphaE = alphaE;
    d.hc1 = hc1;
    d.l = l;
    d.Hz = Hz;
    d.Acf = Acf;
    d.Icf = Icf;
    d.Cy = Cy;
    d.dc = dc;
    d.k = k;
    d.ns = ns;
    d.p = p;
    d.inputsOk = inputsOk;
    // These calls read the fields set above, so they must stay after the assignments. The doubled
    // modular ratio for the quasi-permanent load halves the slab's transformed width.
    d.qd = d.Deflection(Fd, 2.0 * alphaE);
    d.st = d.Deflection(Fs, alphaE);
    // One failed combination fails the whole check, as the rows compare the larger of the two
    // deflections.
    d.ok = d.qd.ok && d.st.ok;
    return d;
}

void CComBeamDesign::SDeflection::Book(COutput* out, int32_t slabType) const
{
    // Says in the book why no figures follow; the working below is printed only when both
    // combinations succeeded.
    if (out && !ok)
        Line(out, 1, "变形计算参数中有不大于零的除数，无法计算挠度，不满足");
    if (out && ok) {
        Line(out, 1, "组合梁截面高度：");
        if (hpR <= 0.0)
            Line(out, 2, "H", sub("z"), "=H+h", sub("c"), "=", H, "+", hc1, "=", Hz, " mm");
        else
            Line(out, 2, "H", sub("z"), "=H+h", sub("c"), "+h", sub(slabType ? "p" : "c2"), "=", H, "+", hc1, "+", hp,
                 "=", Hz, " mm");
        Line(out, 1, "混凝土翼板截面参数：");
        Line(out, 2, "A", sub("cf"), "=b", sub("e"), "*h", sub("c1"), "=", be, "×", hc1, "×10", super("^-2"), "=",
             Acf * 0.01, " cm", super("2"));
        Line(out, 2, "I", sub("cf"), "=b", sub("e"), "*h", sub("c1"), super("^3"), "/12=", be, "×", hc1, super("^3"),
             "×10", super("^-4"), "/12=", Icf * 0.0001, " cm", super("4"));
        Line(out, 1, "钢梁截面形心到混凝土翼板截面形心距离：");
        // The book's C_y is measured from the top flange, so H − Cy is printed under that symbol.
        if (hpR <= 0.0)
            Line(out, 2, "d", sub("c"), "=C", sub("y"), "+0.5×h", sub("c1"), "=", H - Cy, "+0.5×", hc1, "=", dc, " mm");
        else
            Line(out, 2, "d", sub("c"), "=C", sub("y"), "+h", sub(slabType == 1 ? "p" : "c2"), "+0.5×h", sub("c1"), "=",
                 H - Cy, "+", hp, "+0.5×", hc1, "=", dc, " mm");
        Line(out, 1, "抗剪连接件刚度系数：");
        Line(out, 2, "k=N", sub("vs"), "=", k, " N/mm");
        // One pass prints the quasi-permanent combination and the next the characteristic one. The
        // texts differ mainly in the factor 2 before αE and in the subscripts.
        for (int pass = 0; pass < 2; ++pass) {
            const bool q = pass == 0;
            const Combo& c = q ? qd : st;
            // Returns the first text on the quasi-permanent pass and the second on the
            // characteristic one, so the argument order at each call matters.
            auto qs = [q](const char* a, const char* b) { return q ? a : b; };
            Heading(out, 3, qs("、准永久组合下，组合梁挠度计算：", "、标准组合下，组合梁挠度计算："));
            Line(out, 1, qs("准永久组合均布线荷载：", "标准组合均布线荷载："));
            if (q)
                Line(out, 2, "F", sub("d"), "=g", sub("k"), "+γ", sub("dq"), "×q", sub("k"), "=1.0×", gk, "+", gdq, "×",
                     qk, "=", Fd, " kN/m");
            else
                Line(out, 2, "F", sub("s"), "=g", sub("k"), "+q", sub("k"), "=", gk, "+", qk, "=", Fs, " kN/m");
            Line(out, 1, "混凝土有效受压翼板的换算宽度：");
            if (q)
                Line(out, 2, "b", sub("eq"), "=b", sub("e"), "/(2*α", sub("E"), ")=", be, "/(2×", alphaE, ")=", c.beq,
                     " mm");
            else
                Line(out, 2, "b", sub("eq"), "=b", sub("e"), "/α", sub("E"), "=", be, "/", alphaE, "=", c.beq, " mm");
            Line(out, 1, "组合梁截面形心到钢梁截面形心的距离：");
            // Printed in another form than the code's: multiplying both parts of x1 by alpha turns
            // beq·hc1 into Acf, and the value is the same. 200000·250/(8·10000 + 200000) is again
            // about 178.6 mm.
            Line(out, 2, "x", sub("1"), "=A", sub("cf"), "*d", sub("c"), qs("/(2*α", "/(α"), sub("E"), "*A+A",
                 sub("cf"), ")");
            Line(out, 3, "=", Acf * 0.01, "×", dc, qs("/(2×", "/("), alphaE, "×", A * 0.01, "+", Acf * 0.01, ")");
            Line(out, 3, "=", c.x1, " mm");
            Line(out, 1, "组合梁截面等效惯性矩：");
            Line(out, 2, "I", sub("eq"), "=I", sub("cf"), qs("/(2*α", "/α"), sub("E"), qs(")+b", "+b"), sub("eq"), "*h",
                 sub("c"), "×(d", sub("c"), "-x", sub("1"), ")", super("^2"), "+I+A*x", sub("1"), super("^2"));
            // Icf is already in cm⁴, while the slab's shift term is in mm⁴ and takes the 10⁻⁴. In
            // the next line A is in cm², so 10⁻² is enough there.
            Line(out, 3, "=", Icf * 0.0001, qs("/2/", "/"), alphaE, "+", c.beq, "×", hc1, "×", "(", dc, "-", c.x1, ")",
                 super("^2"), "×10", super("^-4"));
            Line(out, 4, "+", I * 0.0001, "+", A * 0.01, "×", c.x1, super("^2"), "×10", super("^-2"));
            Line(out, 3, "=", c.Ieq * 0.0001, " cm", super("^4"));
            Line(out, 1, "考虑滑移效应的刚度折减系数ζ计算：");
            Line(out, 2, "I", sub("0"), "=", "I+", "I", sub("cf"), qs("/2/α", "/α"), sub("E"), "=", I * 0.0001, "+",
                 Icf * 0.0001, qs("/2/", "/"), alphaE, "=", c.I0 * 0.0001, " cm", super("^4"));
            Line(out, 2, "A", sub("0"), "=", "A", sub("cf"), "×", "A/(", qs("2*α", "α"), sub("E"), "A+", "A", sub("cf"),
                 ")", "=", Acf * 0.01, "×", A * 0.01, qs("/(2×", "/("), alphaE, "×", A * 0.01, "+", Acf * 0.01, ")",
                 "=", c.A0 * 0.01, " cm", super("^2"));
            Line(out, 2, "A", sub("1"), "=", "(I", sub("0"), "+", "A", sub("0"), "×", "d", sub("c"), super("^2"), ")",
                 "/", "A", sub("0"), "=", "(", c.I0 * 0.0001, "+", c.A0 * 0.01, "×", dc, super("^2"), "×10",
                 super("^-2"), ")/", c.A0 * 0.01, "=", c.A1 * 0.01, " cm", super("^2"));
            Line(out, 2, "j=0.81*[(", "n", sub("s"), "×k*A", sub("1"), ")/(", "E*I", sub("0"), "×", "p)]",
                 super("^0.5"));
            // A1 and I0 are shown in cm² and cm⁴; the 10² and 10⁴ bring them back to mm so that j
            // comes out in mm⁻¹.
            Line(out, 3, "=", 0.81, "×", "[(", ns, "×", k, "×", c.A1 * 0.01, "×10", super("^2"), ")/(", E, "×",
                 c.I0 * 0.0001, "×10", super("^4"), "×", p, ")]", super("^0.5"));
            Line(out, 3, "=", c.j, " mm", super("^-1"));
            Line(out, 2, "η=", "( 36*E*d", sub("c"), "×p*A", sub("0"), ")/(", "n", sub("s"), "×k*h*l", super("^2"),
                 ")");
            Line(out, 3, "=", "(", 36, "×", E, "×", dc, "×", p, "×", c.A0 * 0.01, "×10", super("^2"), ")/(", ns, "×", k,
                 "×", Hz, "×", l, super("^2"), ")");
            Line(out, 3, "=", c.eta);
            Line(out, 1, "有刚度折减系数ζ：");
            Line(out, 2, "ζ=", "η*[0.4-", "3/(j×", kSpanL, ")", super("^2"), "]");
            Line(out, 3, "=", c.eta, "×", "[", 0.4, "-", 3, "/(", c.j, "×", l, ")", super("^2"), "]");
            Line(out, 3, "=", c.zetaRaw);
            if (CReal(c.zetaRaw) < 0.0)
                Line(out, 1, "ζ<=0，取ζ=0");
            Line(out, 1, "组合梁考虑滑移效应的折减刚度：");
            // B runs to 10^13 N·mm² and more: the book gives it in kN·m² so
            // that it keeps the writer's rounding.
            Line(out, 2, "B=EI", sub("eq"), "/(1+ζ)=", E, "×", c.Ieq * 0.0001, "×10", super("^-5"), "/(1+", c.zeta,
                 ")=", c.B * 1e-9, " kN·m", super("^2"));
            Line(out, 1, qs("准永久组合下完全抗剪连接组合梁的最大挠度：", "标准组合下完全抗剪连接组合梁的最大挠度："));
            Line(out, 2, "ω", sub(qs("dcom", "scom")), "=5*F", sub(qs("d", "s")), "×", kSpanL, super("^4"), "/384/B");
            // B is shown in kN·m², and the 10⁻⁹ undoes that so the result is in mm.
            Line(out, 3, "=5×", c.F, "×", l, super("^4"), "/384/", c.B * 1e-9, "×10", super("^-9"));
            Line(out, 3, "=", c.wcom, " mm");
            // The bare steel deflection and the mixing step are shown for a partial connection
            // only; otherwise w is wcom itself.
            if (partial) {
                Line(out, 1, qs("准永久组合下纯钢梁的最大挠度：", "标准组合下纯钢梁的最大挠度："));
                Line(out, 2, "ω", sub(qs("ds", "ss")), "=5*F", sub(qs("d", "s")), "×", kSpanL, super("^4"), "/384/E/I");
                Line(out, 3, "=5×", c.F, "×", l, super("^4"), "/384/", E, "/", I * 0.0001, "×10", super("^-4"));
                Line(out, 3, "=", c.wst, " mm");
                Line(out, 1, qs("准永久组合下该组合梁的最大挠度计算：", "标准组合下该组合梁的最大挠度计算："));
                Line(out, 2, "ω", sub(qs("d", "s")), "=ω", sub(qs("dcom", "scom")), "+0.5*(ω", sub(qs("ds", "ss")),
                     "-ω", sub(qs("dcom", "scom")), ")*(1-1/ξ", sub("s"), ")");
                Line(out, 3, "=", c.wcom, "+0.5×(", c.wst, "-", c.wcom, ")×(1-1/", xis, ")");
                Line(out, 3, "=", c.w, " mm(参栓钉承载力验算)");
            } else if (q) {
                Line(out, 1, "准永久组合下该组合梁的最大挠度：ω", sub("d"), "=ω", sub("dcom"), "=", c.w, " mm");
            } else {
                Line(out, 1, "ω", sub("s"), "=ω", sub("scom"), "=", c.w, " mm");
            }
        }
    }
}

// The use-stage row: the larger of the two combinations' deflections
// against l/[n] (GB 50017-2003 appendix A.1.1). The deflection.
double CComBeamDesign::UseStageDeflectionRow(const SDeflection& d)
{
    COutput* out = m_pOutput;
    const double l = d.l;
    const bool ok = d.ok;
    const double wd = d.qd.w, ws = d.st.w;
    const int nu = UseDefLimit;
    const bool nuOk = nu > 0;
    // Stays 0 when no valid n is set, and the Positive test below then keeps the row from passing.
    const double limS = nuOk ? l / nu : 0.0;
    const double w = CReal(wd) > ws ? wd : ws;
    bool useOk = false;
    // useOk starts false, so a failed calculation or a missing limit gives a failing row. With a
    // span of 6000 and n = 250 the limit is 24 mm, and deflections of 15 and 18 mm give 0.75.
    if (ok && nuOk && Positive(limS)) {
        const double rd = wd / limS, rs = ws / limS;
        const double r = CReal(rd) > rs ? rd : rs;
        useOk = CReal(r) <= 1.0;
    }
    if (out) {
        Heading(out, 3, "、使用阶段变形验算：", false);
        Line(out, 1, "使用阶段组合梁的允许挠度：");
        if (nuOk)
            Line(out, 2, "[ω]", sub("s"), "=", kSpanL, "/", nu, "=", limS, " mm");
        else
            Line(out, 2, "[ω]", sub("s"), "=", kSpanL, "/", nu);
        if (ok) {
            Line(out, 1, "使用阶段梁的最大挠度：");
            Line(out, 2, "ω=max(ω", sub("d"), "，ω", sub("s"), ")=", w, " mm");
        }
    }
    // The row is added even when nothing could be computed, with "--" in place of the value.
    AddRow("使用阶段变形(mm)", ok ? Fmt("%.3f", w) : CString("--"), DeflectionLimitText(nu, nuOk, limS), useOk,
           kUseKey);
    if (out)
        Line(out, 1, useOk ? "ω<=" : "ω>", "[ω]", sub("s"), tab, Verdict(useOk));
    // TotalDeflectionRow takes this as the total when temporary supports are used.
    return w;
}

// The total row: the use stage's added dead and live deflections and the
// construction stage's, or the use stage's alone under temporary
// supports, against l/[n] (GB 50017-2003 11.4.1 and appendix A.1.1).
void CComBeamDesign::TotalDeflectionRow(const SDeflection& d, double w)
{
    COutput* out = m_pOutput;
    const double l = d.l;
    const bool ok = d.ok;
    const double gk = d.gk, qk = d.qk, gdq = d.gdq, Fd = d.Fd, Fs = d.Fs, E = d.E, I = d.I;
    const double wd = d.qd.w, ws = d.st.w;
    // Deflection is proportional to load within one combination, so a part of the load gets the
    // same part of the deflection. With qk = 8, Fs = 18 and ws = 18 mm the live part is 8 mm. A
    // load total that is not positive gives 0 instead of a division.
    const double wqd = Positive(Fd) ? gdq * qk / Fd * wd : 0.0;
    const double wqs = Positive(Fs) ? qk / Fs * ws : 0.0;
    const double gck = ConsDeadLoad.toD();
    // Only dead load beyond that of the construction stage counts as added: gk = 10 and gck = 6
    // leave 4 kN/m. A smaller gk gives 0, not a negative deflection.
    const double gka = CReal(gk) > gck ? gk - gck : 0.0;
    const double wad = Positive(Fd) ? gka / Fd * wd : 0.0;
    const double was = Positive(Fs) ? gka / Fs * ws : 0.0;
    const int ng = TotalDefLimit;
    const bool ngOk = ng > 0;
    const double limG = ngOk ? l / ng : 0.0;
    // The value kept when TempSupport is set; the block below replaces it otherwise.
    double wg = w;
    double wc = 0.0, wq = 0.0, wa = 0.0;
    if (!TempSupport) {
        const double Fc = ConsDeadQuasiFactor.toD() * gck + ConsLiveQuasiFactor.toD() * ConsLiveLoad.toD();
        wc = Positive(E * I) ? 5.0 * Fc * l * l * l * l / 384.0 / I / E : 0.0;
        // The live and the added dead parts each take their own larger value, so the two may come
        // from different combinations and their sum is at least that of either one.
        wq = CReal(wqd) > wqs ? wqd : wqs;
        wa = CReal(wad) > was ? wad : was;
        wg = (wc + wq) + wa;
    }
    // All three conditions are needed: without a valid n limG is 0, and without ok the deflections
    // are unfilled defaults.
    const bool totalOk = ok && ngOk && CReal(wg) <= limG;
    if (out) {
        Heading(out, 2, "总变形验算", true, true);
        if (TempSupport) {
            Line(out, 1, "施工中使用临时支撑，取总变形为使用阶段最大变形：");
            if (ok)
                Line(out, 2, "ω", sub("g"), "=", wg, " mm");
        } else if (ok) {
            Line(out, 1, "取总变形为使用阶段附加恒载变形、活载变形和施工阶段变形之和：");
            // Mirrors the cut at 0 for gka, so the book explains a zero added dead load instead of
            // printing empty fractions.
            if (CReal(gka) > 0.0) {
                Line(out, 1, "g", sub("k"), ">", "g", sub("ck"), "，取使用阶段附加恒载g", sub("ka"), "=g", sub("k"),
                     "-g", sub("ck"), "=", gka, " kN/m");
                Line(out, 1, "标准组合附加恒载变形：ω", sub("as"), "=g", sub("ka"), "/F", sub("s"), "×ω", sub("s"), "=",
                     gka, "/", Fs, "×", ws, "=", was, " mm");
                Line(out, 1, "准永久组合附加恒载变形：ω", sub("ad"), "=g", sub("ka"), "/F", sub("d"), "×ω", sub("d"),
                     "=", gka, "/", Fd, "×", wd, "=", wad, " mm");
                Line(out, 1, "使用阶段附加恒载变形：ω", sub("a"), "=max(ω", sub("as"), ",ω", sub("ad"), ")=", wa,
                     " mm");
            } else {
                Line(out, 1, "g", sub("k"), "≤", "g", sub("ck"), "，取使用阶段附加恒载g", sub("ka"), "为零，其变形ω",
                     sub("a"), "为零");
            }
            Line(out, 1, "标准组合活载变形：ω", sub("qs"), "=q", sub("k"), "/F", sub("s"), "×ω", sub("s"), "=", qk, "/",
                 Fs, "×", ws, "=", wqs, " mm");
            Line(out, 1, "准永久组合活载变形：ω", sub("qd"), "=γ", sub("qd"), "×q", sub("k"), "/F", sub("d"), "×ω",
                 sub("d"), "=", gdq, "×", qk, "/", Fd, "×", wd, "=", wqd, " mm");
            Line(out, 1, "使用阶段活载变形：ω", sub("q"), "=max(ω", sub("qs"), ",ω", sub("qd"), ")=", wq, " mm");
            Line(out, 1, "施工阶段变形：ω", sub("c"), "=", wc, " mm (请参施工阶段变形验算)");
            Line(out, 1, "总变形：ω", sub("g"), "=ω", sub("c"), "+ω", sub("a"), "+ω", sub("q"), "=", wc, "+", wa, "+",
                 wq, "=", wg, " mm");
        }
        Line(out, 1, "总挠度允许值：");
        if (ngOk)
            Line(out, 2, "[ω]", sub("g"), "=", kSpanL, "/", ng, "=", limG, " mm");
        else
            Line(out, 2, "[ω]", sub("g"), "=", kSpanL, "/", ng);
        if (TempSupport)
            Line(out, 1, "ω", sub("g"), totalOk ? "<=[ω]" : ">[ω]", sub("g"), tab, Verdict(totalOk));
        else
            Line(out, 1, totalOk ? "ω<=" : "ω>", "[ω]", sub("g"), tab, Verdict(totalOk));
    }
    AddRow("总变形(mm)", ok ? Fmt("%.3f", wg) : CString("--"), DeflectionLimitText(ng, ngOk, limG), totalOk, kUseKey);
}

// Computes once, then books the working and adds the two rows from the same data.
bool CComBeamDesign::DefCheck()
{
    COutput* out = m_pOutput;
    if (out) {
        Heading(out, 2, "变形验算");
        Heading(out, 3, "、计算参数：");
    }
    const SDeflection d = DeflectionInputs();
    d.Book(out, SlabType);
    // The inner call is evaluated first, so the use-stage lines and row come before those of the
    // total, which needs its returned deflection.
    TotalDeflectionRow(d, UseStageDeflectionRow(d));
    // Means that the check has run; the verdicts are in the two rows.
    return true;
}
