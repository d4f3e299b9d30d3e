// Shear studs: the capacity of one stud with its deck reduction, the studs
// of a shear span, the rows across the flange, the stud capacity check, the
// full-or-partial shear connection decision and the stud design.
#include <cmath>
#include <map>

#include "ComBeamDesign.h"
#include "ComBeamText.h"
#include "LEle.h"
#include "Mat.h"
#include "PinNail.h"
#include "SPlate.h"
#include "SecBase.h"
#include "SecData.h"

using namespace combook;

namespace {

// Studs in one line along the beam: the outer edges 100 mm from the ends.
double StudsPerLine(double l, double d, double p)
{
    return Positive(p) ? std::trunc((l - 200.0 - d) / p) + 1.0 : 0.0;
}

} // namespace

CReal CComBeamDesign::GetNv(COutput* out)
{
    CPtr<CPinNail> stud = PinGroup.GetPinNail(0);
    const CReal hd = stud ? stud->GetH() : CReal(0.0);
    const CPtr<CMatConcrete>& mat = GetMat();
    const CReal fc = Fc();
    const CReal Ec = mat ? mat->GetE() : CReal(0.0);
    CReal beta = 1.0;
    if (SlabType != 0) {
        const CPtr<CSPlate>& plate = GetSPlate();
        const CReal b1 = plate ? plate->GetS() - plate->Getb1() : CReal(0.0);
        const CReal b2 = plate ? plate->Getb2() : CReal(0.0);
        const CReal hp = plate ? plate->GetH() : CReal(0.0);
        const bool narrowTop = b1 < b2;
        const CReal bw = narrowTop ? b1 : (b1 + b2) / 2.0;
        const bool perp = DeckDir == 1;
        const int ns = PinGroup.GetColNum(0);
        const int n0 = ns <= 3 ? ns : 3;
        if (perp && out)
            out->SetPrecision(3);
        Line(out, 1,
             perp ? "压型钢楼板垂直于组合梁布置，计算栓钉承载力折减系数："
                  : "压型钢楼板平行于组合梁布置，计算栓钉承载力折减系数：");
        Line(out, 1, "压型钢板肋上部宽度：b", sub("1"), "=", b1, " mm");
        Line(out, 1, "压型钢板肋下部宽度：b", sub("2"), "=", b2, " mm");
        if (narrowTop) {
            Line(out, 1, "压型钢板上部宽度小于下部宽度，取混凝土凸肋平均宽度：");
            Line(out, 2, "b", sub("w"), "=b", sub("1"), "=", bw, " mm");
        } else {
            Line(out, 1, "压型钢板上部宽度大于下部宽度，取混凝土凸肋平均宽度：");
            Line(out, 2, "b", sub("w"), "=(b", sub("1"), "+b", sub("2"), ")/2=(", b1, "+", b2, ")/2=", bw, " mm");
        }
        bool capped = true;
        // A rib height of zero leaves no reduction to compute: zero capacity.
        const bool hpOk = Positive(hp.toD());
        if (perp) {
            beta = hpOk && n0 > 0 ? 0.85 * bw * (hd - hp) / hp / hp / std::sqrt(static_cast<double>(n0)) : 0.0;
            if (ns > 3)
                Line(out, 1, "栓钉列数：n", sub("s"), ">3，取一个肋中栓钉数：n", sub("0"), "=3 个");
            else
                Line(out, 1, "栓钉列数：n", sub("s"), "≤3，取一个肋中栓钉数：n", sub("0"), "=n", sub("s"), "=", n0,
                     " 个");
            Line(out, 1, "栓钉承载力折减系数：");
            Line(out, 2, "β", sub("v"), "=0.85/n", sub("0"), super("^0.5"), "×b", sub("w"), "×(h", sub("d"), "-h",
                 sub("p"), ")/h", sub("p"), super("^2"));
            Line(out, 3, "=0.85/", n0, super("^0.5"), "×", bw, "×(", hd, "-", hp, ")/", hp, super("^2"));
            Line(out, 3, "=", beta);
        } else if (bw < 1.5 * hp) {
            beta = hpOk ? 0.6 * bw * (hd - hp) / hp / hp : CReal(0.0);
            Line(out, 1, "混凝土凸肋平均宽度b", sub("w"), "<1.5*h", sub("p"), "=", 1.5 * hp, "mm，取承载力折减系数：");
            Line(out, 2, "β", sub("v"), "=0.6*b", sub("w"), "×(h", sub("d"), "-h", sub("p"), ")/h", sub("p"),
                 super("^2"));
            Line(out, 3, "=0.6×", bw, "×(", hd, "-", hp, ")/", hp, super("^2"));
            Line(out, 3, "=", beta);
        } else {
            capped = false;
            Line(out, 1, "混凝土凸肋平均宽度b", sub("w"), ">=1.5*h", sub("p"), "=", 1.5 * hp, "mm，取承载力折减系数：");
            Line(out, 2, "β", sub("v"), "=1.0");
        }
        if (capped) {
            if (beta > 1.0) {
                beta = 1.0;
                Line(out, 1, "β", sub("v"), ">1.0，取", "β", sub("v"), "=1.0");
            } else if (beta < 0.0) {
                // A stud that does not clear the rib carries nothing.
                beta = 0.0;
                Line(out, 1, "栓钉高度太小，设计不合理，取", "β", sub("v"), "=", beta);
            }
        }
    } else {
        Line(out, 1, "现浇混凝土楼板组合梁，取栓钉承载力折减系数：", "β", sub("v"), "=1.0");
    }
    CReal Nvs;
    if (UserNv) {
        Nvs = Nv;
        Line(out, 1, "栓钉抗剪承载力由用户指定，取N", sub("vs"), "=", 0.001 * Nvs, " kN");
    } else {
        PinGroup.SetOutput(out);
        Nvs = PinGroup.GetNv(Ec * fc, 0);
        Nv = Nvs;
    }
    Line(out, 1, "折减后单个栓钉抗剪承载力设计值：N", sub("vs"), "=", Nvs / 1000.0, "×", beta, "=", 0.001 * beta * Nvs,
         "kN", "=", beta * Nvs, " N");
    return Nvs * beta;
}

CReal CComBeamDesign::GetNr(COutput* out) const
{
    CPtr<CPinNail> stud = PinGroup.GetPinNail(0);
    const double d = stud ? stud->GetD() : 0.0;
    const double p = stud ? stud->GetS().toD() : 0.0;
    const int ns = PinGroup.GetColNum(0);
    const double Nr = ns * StudsPerLine(Span.toD(), d, p);
    const CReal nr = 0.5 * Nr;
    Line(out, 1, "梁轴线方向上栓钉外侧边缘距离梁端取为100mm，则组合梁上有栓钉数目：");
    Line(out, 2, "N", sub("r"), "=n", sub("s"), "*Int((", kSpanL, "-200-ds)/p+1)=", ns, "*Int((", Span, "-200-",
         static_cast<int>(d), ")/", CReal(p), "+1)=", static_cast<int>(Nr), "个");
    Line(out, 1, "简支组合梁分为两个对称的剪跨区，每个剪跨区内有栓钉数目：n", sub("r"), "=0.5*N", sub("r"), "=", nr,
         "个");
    return nr;
}

CReal CComBeamDesign::PinRowDesign(const CReal& ratio)
{
    const CReal B1 = Section->Get(SEC_B1);
    const CReal Vs = InterfaceShear();
    const CReal Nvr = GetNv(nullptr);
    CPtr<CPinNail> stud = PinGroup.GetPinNail(0);
    const double d = stud ? stud->GetD() : 0.0;
    const double p = stud ? stud->GetS().toD() : 0.0;
    const int nMax = Positive(d) ? static_cast<int>(std::trunc((B1.toD() - 70.0) / 4.0 / d + 0.99)) : 0;
    const double nl = StudsPerLine(Span.toD(), d, p);
    CReal q = 99.0;
    int i = 1;
    for (; i <= nMax; ++i) {
        q = LEleRatio((2.0 * ratio * Vs).toD(), nl * i * Nvr.toD());
        if (q <= 1.0)
            break;
    }
    if (nMax < 1)
        i = 1;
    PinGroup.SetColNum(i, 0);
    PinGroup.SetColDist(i == 1 ? CReal(0.0) : (B1 - 70.0) / static_cast<double>(i - 1), 0);
    return q;
}

CReal CComBeamDesign::StudRatio()
{
    const CReal Nvr = GetNv(nullptr);
    return LEleRatio(InterfaceShear().toD(), (GetNr(nullptr) * Nvr).toD());
}

CReal CComBeamDesign::PinCal()
{
    COutput* out = m_pOutput;
    if (out)
        *out << endl << title(2) << title << "栓钉承载力验算" << title(0) << endl << endl;
    const CReal Nvr = GetNv(out);
    const CReal be = Be(), A = Section->Get(SEC_A), f = Section->GetF(), fc = Fc();
    bool inSlab = false;
    const CReal V = InterfaceShear(&inSlab);
    const CReal nr = GetNr(nullptr);
    const CReal xi = StudRatio();
    const bool passed = xi <= 2.0;
    AddRow("栓钉抗剪承载力比值", Fmt("%.3f", xi.toD()), "2.0", passed, 1);
    if (out) {
        Line(out, 1, "界面剪力计算：");
        if (inSlab) {
            Line(out, 2, "截面塑性中和轴位于混凝土受压翼缘内，有：");
            Line(out, 2, "V=A*", "f", "=", 0.01 * A, "×", f, "/10=", 0.001 * V, " kN");
        } else {
            Line(out, 2, "截面塑性中和轴位于钢梁截面内，有：");
            Line(out, 2, "V=b", sub("e"), "*h", sub("c1"), "×f", sub("c"), "=", be, "×", SlabThick, "×", fc, "×10",
                 super("^-3"), "=", 0.001 * V, " kN");
        }
        GetNr(out);
        Line(out, 1, "栓钉抗剪承载力比值：");
        Line(out, 2, "ξ", sub("s"), "=V/N", sub("vs"), "/n", sub("r"), "=", 0.001 * V, "/", 0.001 * Nvr, "/", nr, "=",
             xi, passed ? "<=2.0，满足" : ">2.0，不满足");
    }
    return xi;
}

bool CComBeamDesign::IsPartLink(COutput* out)
{
    const CReal be = Be(), A = Section->Get(SEC_A), f = Section->GetF(), fc = Fc();
    const CReal Nvr = GetNv(nullptr);
    const CReal nr = GetNr(nullptr);
    const CReal Ps = A * f, Pc = be * SlabThick * fc;
    const CReal Pmin = Ps < Pc ? Ps : Pc;
    const CReal Vp = nr * Nvr;
    const bool partial = Vp < Pmin;
    if (out) {
        Line(out, 1, "钢梁全截面抗拉承载力：");
        Line(out, 2, "A*", "f", "=", 0.01 * A, "×", f, "/10", "=", 0.001 * A * f, " kN");
        Line(out, 1, "混凝土翼板全截面抗压承载力：");
        Line(out, 2, "b", sub("e"), "*h", sub("c1"), "*", "f", sub("c"), "=", be, "×", SlabThick, "×", fc,
             "/1000=", 0.001 * be * SlabThick * fc, " kN");
        Line(out, 1, "一个剪跨区内抗剪栓钉数目：n", sub("r"), "=", nr, "个(参栓钉承载力验算)");
        Line(out, 1, "每个栓钉纵向抗剪承载力：N", sub("vs"), "=", 0.001 * Nvr, " kN");
        Line(out, 1, "一个剪跨区内栓钉的总抗剪承载力：V", sub("p"), "=n", sub("b"), "*N", sub("vs"), "=", nr, "×",
             0.001 * Nvr, "=", 0.001 * nr * Nvr, " kN");
        if (partial)
            Line(out, 1, "V", sub("p"), "<min(A*f, b", sub("e"), "*h", sub("c1"), "*", "f", sub("c"), ")",
                 "，该简支组合梁采用部分抗剪连接设计，按GB50017-2003条11.2.2进行验算");
        else
            Line(out, 1, "V", sub("p"), "≥min(A*f, b", sub("e"), "*h", sub("c1"), "*", "f", sub("c"), ")",
                 "，该简支组合梁采用完全抗剪连接设计，按GB50017-2003条11.2.1进行验算");
    }
    return partial;
}

bool CComBeamDesign::PinDesign(const CReal& ratio)
{
    if (Refuse())
        return false;
    bool found = false;
    // The engineer's studs stay when no kind of the library suffices: the
    // library's default would only replace them by studs that fail too.
    const CPtr<CPinNail> given = PinGroup.GetPinNail(0);
    const int givenCols = PinGroup.GetColNum(0);
    const CReal givenDist = PinGroup.GetColDist(0);
    {
        // The trials write no book.
        WriterOff quiet(m_pOutput);
        std::map<int64_t, CReal> ratios;
        CPtr<CPinNails> lib = PinGroup.GetPinNails();
        if (lib) {
            for (auto it = lib->GetBeginPinNail(); it != lib->GetEndPinNail(); ++it) {
                CPtr<CPinNail> stud = *it;
                if (!stud)
                    continue;
                PinGroup.SetPinNail(stud, 0);
                if (!CheckPin(false))
                    continue;
                const CReal q = PinRowDesign(ratio);
                // A row no stud can change (bars not given, or too few in
                // the slab plane) drops no kind: the final run names it.
                bool studsPass = false;
                FaceShearCheck(&studsPass);
                if (!studsPass)
                    continue;
                ratios[stud->GetID()] = q;
            }
        }
        CReal best = 0.0;
        int64_t chosen = 0;
        for (const auto& [id, q] : ratios) {
            if (q > 1.0)
                continue;
            if (q > best) {
                best = q;
                chosen = id;
            }
        }
        if (chosen != 0) {
            PinGroup.SetPinNail(chosen, 0);
            found = true;
            PinRowDesign(ratio);
        } else if (given) {
            PinGroup.SetPinNail(given, 0);
            PinGroup.SetColNum(givenCols, 0);
            PinGroup.SetColDist(givenDist, 0);
        } else {
            if (lib)
                PinGroup.SetPinNail(lib->GetDefaultPinNail(), 0);
            PinRowDesign(ratio);
        }
    }
    Results.clear();
    RunChecks();
    // The design offers only what its own check accepts: the first row the
    // studs leave failing is named, as is a library without a kind that
    // suffices.
    PinMessage = CString();
    for (const CResultInfo& r : Results)
        if (!r.m_bPassed) {
            PinMessage = CString(kStudDesignFailure) + r.m_strItem;
            return false;
        }
    if (!found)
        PinMessage = CString(kStudDesignFailure) + "栓钉库中没有满足要求的栓钉";
    return found;
}

const char* const CComBeamDesign::kStudDesignFailure = "栓钉自动设计失败!不满足项：";
