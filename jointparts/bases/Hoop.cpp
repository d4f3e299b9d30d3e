// The block's stirrups: the stirrup ratio, the shear of the encasement in x
// and y (GB 50010-2002), their detailing, the choice of a scheme and the
// drawing.
#include "Hoop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "GEnv.h"
#include "GMani.h"
#include "Graph.h"
#include "LEleDesign.h"
#include "LEleDraw.h"
#include "Output.h"
#include "PolyLine.h"

QD_IMPLEMENT_LELE(CHoop, "LEle.Hoop")

namespace {

// Caps of the stirrup ratio: box-type and I-type column sections.
constexpr double kRhoCapBox = 0.012;
constexpr double kRhoCapI = 0.006;

bool IsBoxType(double b)
{
    return !(CReal(b) > 0.0);
}

// The encasement's two shear capacities (N).
struct ShearCaps {
    double V1, V2;
};
ShearCaps Caps(double fc, double fyv, double rho, double b, double b2, double h0)
{
    const double w = b + b2;
    return {(0.07 * fc + 0.5 * fyv * rho) * w * h0, (0.14 * fc * b2 / (b2 + b) + fyv * rho) * w * h0};
}

} // namespace

CHoop::CHoop(const CHoop& other) : CLEle(other), m_Ref(other.m_Ref) {}

CHoop& CHoop::operator=(const CHoop& other)
{
    if (this != &other) {
        CLEle::operator=(other);
        m_Ref = other.m_Ref;
    }
    return *this;
}

CHoop::~CHoop() = default;

CString CHoop::GetDesc() const
{
    return CString("LEle.Hoop");
}

void CHoop::Save(CStream& ar)
{
    SaveCommon(ar);
    m_Ref.Save(ar);
}

void CHoop::Load(CStream& ar)
{
    LoadCommon(ar);
    m_Ref.Load(ar);
}

bool CHoop::operator==(const CHoop& other) const
{
    return CLEle::operator==(other) && m_Ref == other.m_Ref;
}

CString CHoop::GetTextDesc() const
{
    CPtr<CSBHor> s = GetSBHor();
    return s ? s->GetDesc() : CString();
}

void CHoop::OutputBasicInfo(const CString& label, COutput* out) const
{
    if (out)
        *out << tab << label << GetTextDesc() << endl;
}

double CHoop::Rho(int dir, double b, double b2) const
{
    CPtr<CSBHor> s = GetSBHor();
    // The stirrup ratio Ash/(b·s), Ash every leg of one set that crosses the
    // shear width (as GB 50010-2002 takes Asv = n·Asv1): the scheme's area in
    // a direction is already the bar's area times that direction's legs, so
    // it counts once.
    const double As = (dir == 0 ? s->GetAx() : s->GetAy()).toD();
    return As / (b + b2) / s->GetGap().toD();
}

double CHoop::CapRho(double rho, double b)
{
    const double cap = IsBoxType(b) ? kRhoCapBox : kRhoCapI;
    return CReal(rho) > CReal(cap) ? cap : rho;
}

CReal CHoop::CalShear(const CReal& Vx, const CReal& Vy, const CReal& fc, const CReal& h0x, const CReal& h0y,
                      const CReal& bx, const CReal& by, CReal& bx2, CReal& by2)
{
    ClearResult();
    CPtr<CSBHor> s = GetSBHor();
    if (!s)
        return kLEleNoRatio;
    const double fyv = s->GetFy().toD();
    struct Dir {
        double V, h0, b, b2, rho0, rho;
        ShearCaps caps;
        double Vc, xi;
    } dirs[2];
    const double Vs[2] = {Vx.toD(), Vy.toD()}, h0s[2] = {h0x.toD(), h0y.toD()}, bs[2] = {bx.toD(), by.toD()},
                 b2s[2] = {bx2.toD(), by2.toD()};
    for (int i = 0; i < 2; ++i) {
        Dir& d = dirs[i];
        d.V = Vs[i];
        d.h0 = h0s[i];
        d.b = bs[i];
        d.b2 = b2s[i];
        d.rho0 = Rho(i, d.b, d.b2);
        d.rho = CapRho(d.rho0, d.b);
        d.caps = Caps(fc.toD(), fyv, d.rho, d.b, d.b2, d.h0);
        d.Vc = IsBoxType(d.b) ? d.caps.V1 : (CReal(d.caps.V1) < CReal(d.caps.V2) ? d.caps.V1 : d.caps.V2);
        d.xi = LEleRatio(std::fabs(d.V), d.Vc);
    }
    AddHeadRow("箍筋验算");
    AddCheckRow(LROW_RATIO, "X向抗剪应力比", CString::Formatted("%.2f", dirs[0].xi), CString(), dirs[0].xi, 1.0,
                LEleRatioPasses(dirs[0].xi));
    AddCheckRow(LROW_RATIO, "Y向抗剪应力比", CString::Formatted("%.2f", dirs[1].xi), CString(), dirs[1].xi, 1.0,
                LEleRatioPasses(dirs[1].xi));

    if (COutput* out = GetOutput()) {
        const char* axes[2] = {"X", "Y"};
        const char* subs[2] = {"shx", "shy"};
        for (int i = 0; i < 2; ++i) {
            *out << tab << "水平箍筋" << axes[i] << "向配箍率：" << endl;
            *out << tab << tab << "ρ" << sub(subs[i]) << "=" << (i == 0 ? s->GetAx() : s->GetAy()).toD() << "/("
                 << dirs[i].b << "+" << dirs[i].b2 << ")"
                 << "/" << s->GetGap().toD() << "=" << dirs[i].rho0 << endl;
        }
        // The caps applied are printed as they are applied.
        const bool box = IsBoxType(dirs[0].b);
        *out << tab << (box ? "箱形类截面，ρ" : "工字形类截面，ρ") << sub("sh") << "不能大于"
             << (box ? kRhoCapBox : kRhoCapI) << endl;
        *out << tab << "取ρ" << sub("shx") << "=" << dirs[0].rho << (box ? ",取ρ" : "，取ρ") << sub("shy") << "="
             << dirs[1].rho << endl;
        const char* rc[2][3] = {{"rcx", "rcx1", "rcx2"}, {"rcy", "rcy1", "rcy2"}};
        for (int i = 0; i < 2; ++i) {
            const Dir& d = dirs[i];
            *out << tab << "外包混凝土所分配的" << axes[i] << "向受剪承载力：" << endl;
            *out << tab << tab << "V" << sub(box ? rc[i][0] : rc[i][1]) << "=(0.07×" << fc.toD() << "+0.5×" << fyv
                 << "×" << d.rho << ")×(" << d.b << "+" << d.b2 << ")×" << d.h0 << "×10" << super("^-3") << "="
                 << d.caps.V1 * 1e-3 << " kN" << endl;
            if (!box)
                *out << tab << tab << "V" << sub(rc[i][2]) << "=(0.14×" << fc.toD() << "×" << d.b2 << "/(" << d.b2
                     << "+" << d.b << ")"
                     << "+" << fyv << "×" << d.rho << ")×(" << d.b << "+" << d.b2 << ")×" << d.h0 << "×10"
                     << super("^-3") << "=" << d.caps.V2 * 1e-3 << " kN" << endl;
            if (i == 0)
                *out << tab << "外包混凝土X向受剪承载力比值：" << endl;
            *out << tab << tab << "ξ" << sub(i == 0 ? "x" : "y") << "=" << std::fabs(d.V) * 1e-3 << "/";
            if (box)
                *out << d.caps.V1 * 1e-3;
            else
                *out << "min(" << d.caps.V1 * 1e-3 << "," << d.caps.V2 * 1e-3 << ")";
            *out << "=" << d.xi << (LEleRatioPasses(d.xi) ? "≤1.0，满足" : ">1.0，不满足") << endl;
        }
    }
    return CReal(dirs[0].xi) > CReal(dirs[1].xi) ? dirs[0].xi : dirs[1].xi;
}

CReal CHoop::CalShear(const CReal& V, const CReal& fc, const CReal& h0, const CReal& b, const CReal& b2, int dir)
{
    ClearResult();
    CPtr<CSBHor> s = GetSBHor();
    if (!s)
        return kLEleNoRatio;
    const double rho = CapRho(Rho(dir == 0 ? 0 : 1, b.toD(), b2.toD()), b.toD());
    const ShearCaps caps = Caps(fc.toD(), s->GetFy().toD(), rho, b.toD(), b2.toD(), h0.toD());
    const double Vc =
        CReal(std::fabs(b.toD())) < CReal(0.01) ? caps.V1 : (CReal(caps.V1) < CReal(caps.V2) ? caps.V1 : caps.V2);
    const double xi = LEleRatio(std::fabs(V.toD()), Vc);
    AddCheckRow(LROW_RATIO,
                CString::Formatted(dir == 0 ? "箍筋X向抗剪承载力比值为%.2f" : "箍筋Y向抗剪承载力比值为%.2f", xi),
                CString(), CString(), xi, 1.0, LEleRatioPasses(xi));
    return xi;
}

bool CHoop::AutoDesignShear(const CReal& Vx, const CReal& Vy, const CReal& fc, const CReal& h0x, const CReal& h0y,
                            const CReal& bx, const CReal& by, CReal& bx2, CReal& by2)
{
    CPtr<CSBHors> lib = GetSBHors();
    if (!lib)
        return false;
    std::vector<CPtr<CSBHor>> schemes;
    for (auto it = lib->GetBeginSBHor(); it != lib->GetEndSBHor(); ++it)
        if (!((*it)->GetDiameter() < CReal(6.0)) && !((*it)->GetGap() > CReal(250.0)))
            schemes.push_back(*it);
    return LEleDesignOverLibrary(
        schemes, lib->GetDefaultSBHor(), true, [&](const CPtr<CSBHor>& s) { SetSBHor(s); },
        [&](double& score) {
            score = CalShear(Vx, Vy, fc, h0x, h0y, bx, by, bx2, by2).toD();
            return LEleRatioPasses(score) && CReal(score) > 0.0;
        });
}

void CHoop::CheckConstruct(const CReal& D)
{
    ClearResult();
    CPtr<CSBHor> s = GetSBHor();
    if (!s)
        return;
    const double gap = s->GetGap().toD(), d = s->GetDiameter().toD();
    AddMaxRow("箍筋间距(mm)", gap, CString::Formatted("%.0f", gap), 250.0, "最大限值250");
    AddMinRow("箍筋直径", d, CString::Formatted("%.0f", d), D.toD() / 4.0,
              CString::Formatted("最小限值%.1f", D.toD() / 4.0));
}

void CHoop::OutputGraphHoop(const CBarGroup& bars, bool widen, const CPtr<CGraph>& graph, int /*n*/, int view,
                            bool /*dashed*/) const
{
    CPtr<CSBHor> s = GetSBHor();
    if (!IsExist() || !graph || !s || GetInsPtNum() == 0)
        return;
    CLEleLayer layer(*graph, "Hoop");
    CGMani& m = *graph->GetMani();
    CGEnv::Inst().SetFillMode(1);
    const double d = s->GetDiameter().toD();
    const double w = (bars.GetLx() - 2.0 * bars.GetCx().toD()).toD() + d;
    const double h = (bars.GetLy() - 2.0 * bars.GetCy().toD()).toD() + d;
    if (GetProjectType(view) > 0) {
        const int kind = s->GetHorType();
        if (kind == 0 || kind == 2 || kind == 4) {
            // The section lies in the view itself, about the first insertion
            // point.
            const CPt2D o = GetPt2D(0, view);
            auto at = [&](double u, double v) { return CPt2D(o.x.toD() + u, o.y.toD() + v); };
            const CPt2D a = at(-w / 2, -h / 2), b = at(w / 2, -h / 2), c = at(w / 2, h / 2), e = at(-w / 2, h / 2);
            m.AddLine(a, b);
            m.AddLine(b, c);
            m.AddLine(c, e);
            m.AddLine(e, a);
        }
    } else {
        // Each stirrup a thin band d high across the block: three at 50 mm
        // at the top, then at the spacing down to the bars' level, then,
        // when asked, at the wider spacing down past their anchorage.
        const CPt2D top = GetPt2D(0, view);
        const double x0 = top.x.toD() - w / 2, x1 = top.x.toD() + w / 2;
        auto band = [&](double y) {
            CPolyLine p;
            p.AddFirstLine(CPt2D(x0, y), CPt2D(x1, y));
            p.AddNextLine(CPt2D(x1, y - d));
            p.AddNextLine(CPt2D(x0, y - d));
            p.AddCloseLine();
            m.Add(p);
        };
        double y = top.y.toD();
        for (int i = 0; i < 3; ++i, y -= 50.0)
            band(y);
        const double gap = s->GetGap().toD();
        const double barLevel = bars.GetInsPtNum() > 0 ? bars.GetPt2D(0, view).y.toD() : y;
        // A spacing of nothing would never reach the bars; a drawing holds
        // no more than kMaxBands stirrups.
        constexpr int kMaxBands = 1000;
        int drawn = 0;
        if (gap > 0.0) {
            for (; y >= barLevel && drawn < kMaxBands; y -= gap, ++drawn)
                band(y);
            if (widen) {
                const double wide = std::min(2.0 * gap, 250.0);
                const double end = barLevel - bars.GetVertLenX().toD() - 50.0;
                for (; y >= end && drawn < kMaxBands; y -= wide, ++drawn)
                    band(y);
            }
        }
    }
    CGEnv::Inst().SetFillMode(0);
}

template class TLibRef<SBHorRefTraits>;
