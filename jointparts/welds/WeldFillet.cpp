// The fillet weld: effective lengths, leg limits (GB 50017-2003 8.2.7), the
// leg's design and the stress check (7.1.3).
#include "WeldFillet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "LEleDesign.h"
#include "LinkBanBase.h"
#include "Output.h"
#include "SeismicRule.h"
#include "WeldLimits.h"
#include "WeldStrength.h"

namespace {

bool NonZero(const CReal& v)
{
    return !(v == 0.0);
}

// βf of GB 50017-2003 7.1.3: fillet welds loaded across their length.
constexpr double kBetaF = 1.22;

} // namespace

CWeldFillet::CWeldFillet()
{
    CWeld::SetH(8.0);
}

CWeldFillet::CWeldFillet(const CWeldFillet& other) : CWeld(), m_RuleForm(other.m_RuleForm)
{
    *this = other;
}

CWeldFillet& CWeldFillet::operator=(const CWeldFillet& other)
{
    CWeld::operator=(other);
    return *this;
}

CWeldFillet::~CWeldFillet() = default;

const CRuleTable& CWeldFillet::LegRules()
{
    // The typed leg is stored in single precision and compared exactly: a
    // typed 0.01 lies just below the bound and is refused.
    static const CRuleTable rules({{IN_LEG, ERefuse::Below, 0.01, "角焊缝焊脚高度不得小于或者等于零！", 0.0},
                                   {IN_LEG, ERefuse::Above, 50.0, "角焊缝焊脚高度太大了！", 0.0}});
    return rules;
}

CRuleTable CWeldFillet::InputRules() const
{
    std::vector<SInputRule> rules = LegRules().Rules();
    if (m_RuleForm != ERules::Leg) {
        // A designed leg of 0 is a weld left out, which its rows fail.
        rules.front() = {IN_LEG, ERefuse::Below, 0.0, "角焊缝焊脚高度不得小于零！"};
        rules.back().bound = std::max(rules.back().bound, std::trunc(1.2 * LimitThickness(true).toD()));
    }
    // The throat is set with the leg and stored beside it: one that the leg
    // does not give would be checked as a weld of another size.
    const char* const throat = "角焊缝有效厚度与其焊脚高度不符！";
    rules.push_back({IN_THROAT, ERefuse::Below, 0.0, throat});
    rules.push_back({IN_THROAT_OVER, ERefuse::Above, 0.0, throat});
    return CRuleTable(std::move(rules));
}

bool CWeldFillet::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_LEG: value = GetH().toD(); return true;
    case IN_THROAT: value = GetHe().toD(); return true;
    case IN_THROAT_OVER: value = GetHe().toD() - static_cast<double>(0.7f) * GetH().toD(); return true;
    default: return false;
    }
}

void CWeldFillet::SetH(const CReal& h)
{
    CWeld::SetH(h);
    // The throat factor has always been the single-precision 0.7.
    SetHe(static_cast<double>(0.7f) * h.toD());
}

CReal CWeldFillet::ELen(int i, bool alongX) const
{
    const CLine& l = GetLine(i);
    const double extent = std::fabs((alongX ? l.GetEdPt().x - l.GetStPt().x : l.GetEdPt().y - l.GetStPt().y).toD());
    const CReal len = extent - 2.0 * GetH().toD();
    return len < 0.0 ? CReal(0.0) : len;
}

CReal CWeldFillet::GetELenX(int i) const
{
    return ELen(i, true);
}

CReal CWeldFillet::GetELenY(int i) const
{
    return ELen(i, false);
}

CReal CWeldFillet::ShearArea(bool alongX, COutput* out) const
{
    // Terms at the writer's own precision, for every line with a length.
    SumRule s(alongX, !alongX, true, true);
    s.skipZeroHe = false;
    s.precision3 = false;
    s.every = 5;
    s.atEnd = 4;
    return SumLengths(s, out);
}

CReal CWeldFillet::GetAvx() const
{
    return ShearArea(true, GetOutput());
}

CReal CWeldFillet::GetAvy() const
{
    return ShearArea(false, GetOutput());
}

CReal CWeldFillet::Getf() const
{
    int code = 0;
    CReal t;
    return FirstPlateSteel(code, t) ? CReal(WeldFilletStrength(code)) : CReal(0.0);
}

CReal CWeldFillet::LimitThickness(bool thinner) const
{
    CReal t;
    if (GetLinkBan1())
        t = GetLinkBan1()->GetT();
    if (GetLinkBan2()) {
        const CReal t2 = GetLinkBan2()->GetT();
        if (thinner ? !(t < t2) : !(t > t2))
            t = t2;
    }
    return t;
}

CReal CWeldFillet::GetMaxH() const
{
    const CReal t = LimitThickness(true);
    if (COutput* out = GetOutput())
        *out << t << "×1.2";
    return std::trunc(1.2 * t.toD());
}

CReal CWeldFillet::GetMinH() const
{
    const CReal t = LimitThickness(false);
    if (COutput* out = GetOutput())
        *out << t << super("^0.5") << "×1.5";
    return FilletWeldMinH(t);
}

void CWeldFillet::CheckConstruct()
{
    ClearResult();
    COutput* out = GetOutput();
    const CReal h = GetH();
    const CString item("焊脚高度(mm)");
    const CString value = CString::Formatted("%g", h.toD());

    if (out)
        *out << tab << "最大焊脚高度：";
    const CReal hmax = GetMaxH();
    if (out)
        *out << "=" << hmax << "mm(取整)" << endl;
    const bool maxPassed =
        AddSizeMaxRow(item, h.toD(), value, hmax.toD(), CString::Formatted("最大限值%g", hmax.toD()));
    if (out) {
        // A leg of no size passes no maximum, though it lies below it.
        *out << tab << h << (h > hmax ? " > " : " <= ") << hmax;
        WriteVerdict(maxPassed);
        *out << endl;
    }

    if (out)
        *out << tab << "最小焊脚高度：";
    const CReal hmin = GetMinH();
    if (out)
        *out << "=" << hmin << "mm(取整)" << endl;
    const bool minPassed = AddMinRow(item, h.toD(), value, hmin.toD(), CString::Formatted("最小限值%g", hmin.toD()));
    if (out) {
        *out << tab << h << (minPassed ? " >= " : " < ") << hmin;
        WriteVerdict(minPassed);
        *out << endl;
    }
}

bool CWeldFillet::AutoDesign(const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& Mx, const CReal& My)
{
    CReal hmax, hmin;
    {
        CWeldQuiet quiet(*this);
        hmax = GetMaxH();
        hmin = GetMinH();
    }
    std::vector<double> legs{hmax.toD()};
    for (double h = hmax.toD() - 1.0; !(CReal(h) < hmin); h -= 1.0)
        legs.push_back(h);
    return LEleDesignOverValues(
        legs, hmax.toD(), false, [&](double h) { SetH(h); },
        [&](double& score) {
            score = GetH().toD();
            return Cal(N, Vx, Vy, Mx, My) == 1;
        });
}

bool CWeldFillet::LeastLegThat(const std::function<bool()>& holds)
{
    CReal hmax, hmin;
    {
        CWeldQuiet quiet(*this);
        hmax = GetMaxH();
        hmin = GetMinH();
    }
    for (double h = hmin.toD(); !(CReal(h) > hmax); h += 1.0) {
        SetH(h);
        if (holds())
            return true;
    }
    SetH(hmax);
    return false;
}

int CWeldFillet::Cal(const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& Mx, const CReal& My)
{
    ClearResult();
    COutput* out = GetOutput();
    const CReal ff = Getf();
    if (out) {
        *out << precision(3);
        WriteForces(N, Vx, Vy, Mx, My);
        OutputBasicInfo(CString(), out);
        *out << tab << "强度设计值：f"
             << "=" << ff << "N/mm" << super("^2") << endl;
    }
    // A force on a zero area or modulus has no stress that could be checked.
    bool lost = false;
    const CReal sN = AxialStress(N, TEXT_FILLET, lost);
    const CReal sMx = BendingStress(true, Mx, TEXT_FILLET, lost);
    const CReal sMy = BendingStress(false, My, TEXT_FILLET, lost);

    // The shear along one axis over the weld's shear area along it; where
    // no weld runs along the shear (only lines across it) the shear is taken
    // directly over the whole weld.
    auto shear = [&](bool alongX, const CReal& V) -> CReal {
        const char* axis = alongX ? "x" : "y";
        if (!NonZero(V)) {
            if (out)
                *out << tab << (alongX ? "X向剪力为零，τ" : "Y向剪力为零，τ") << sub(axis) << "=0"
                     << "N/mm" << super("^2") << endl;
            return 0.0;
        }
        // A weld with no line along the shear prints no empty area.
        const CReal Av = ShearArea(alongX, nullptr);
        if (out && NonZero(Av)) {
            *out << tab << "A" << sub(axis) << "=";
            ShearArea(alongX, out);
            *out << "=" << Av / 100.0 << "cm" << super("^2") << endl;
        }
        if (NonZero(Av)) {
            const CReal s = V / Av;
            if (out)
                *out << tab << "τ" << sub(axis) << "=V" << sub(axis) << "/A" << sub(axis) << "=" << V * 0.001 << "/"
                     << Av / 100.0 << " ×10=" << s << "N/mm" << super("^2") << endl;
            return s;
        }
        return DirectShear(V, axis, axis, lost);
    };
    const double tx = std::fabs(shear(true, Vx).toD());
    const double ty = std::fabs(shear(false, Vy).toD());
    const CReal tau = CReal(tx) > CReal(ty) ? tx : ty;

    // The normal stresses add at the fibre where the bending stresses have
    // the sign of the axial stress, in tension or in compression alike.
    const CReal sNormal = std::fabs(sN.toD());
    const double sum = (sNormal + sMx + sMy).toD();
    const CReal sf = std::sqrt(sum * sum / kBetaF / kBetaF + tau.toD() * tau.toD());
    const double ratio = lost ? kLEleNoRatio : LEleRatio(sf.toD(), ff.toD());
    const bool passed = LEleRatioPasses(ratio);
    if (out) {
        *out << tab << "τ=max(|τ" << sub("x") << "|,|τ" << sub("y") << "|)=max(" << CReal(tx) << "," << CReal(ty)
             << ")=" << tau << "N/mm" << super("^2") << endl;
        *out << tab << "焊缝组合应力：" << endl;
        *out << tab << "σ=[(σ" << sub("N") << "+σ" << sub("Mx") << "+σ" << sub("My") << ")" << super("^2") << "/1.22"
             << super("^2") << "+τ" << super("^2") << "]" << super("^0.5") << endl;
        *out << tab << tab << "=[(" << sNormal << "+" << sMx << "+" << sMy << ")" << super("^2") << "/"
             << "1.22" << super("^2") << "+(" << tau << ")" << super("^2") << "]" << super("^0.5") << endl;
        *out << tab << tab << "=" << sf << "N/mm" << super("^2") << endl;
        if (!lost && NonZero(ff)) {
            *out << tab << sf << (passed ? " <= " : " > ") << ff;
            WriteVerdict(passed);
            *out << endl;
        }
    }
    if (!lost && !NonZero(ff))
        WriteCannotCheck("强度设计值为零");

    AddCheckRow(LROW_HEAD, "角焊缝验算", CString(), CString(), 0.0, 1.0, true);
    AddRatioRow("应力比", ratio, "%.3lf");
    return passed ? 1 : 0;
}

void CWeldFillet::OutputBasicInfo(const CString& title, COutput* out) const
{
    if (!out)
        return;
    *out << precision(3) << tab << title << "焊脚高度为" << GetH() << "mm；" << endl;
}

CReal CWeldFillet::TriEnclosedWeld(const CReal& A, const CReal& B, const CReal& C, const CReal& D, int kind,
                                   int /*spare*/) const
{
    const double h = GetH().toD(), ff = Getf().toD();
    const double n3 = kind == 0 ? 0.854 * h * B.toD() * ff : kind == 1 ? 0.7 * h * B.toD() * ff : 0.0;
    const CReal len = (D.toD() * A.toD() - n3 / 2.0) / (0.7 * h * C.toD());
    return len < 0.0 ? CReal(0.0) : len;
}

CReal CWeldFillet::TriWeld_SeismNu(const CReal& A, const CReal& B, const CReal& C, const CReal& D) const
{
    const double h = GetH().toD();
    return (0.7 * h * B.toD() * D.toD() + 0.7 * h * A.toD() * D.toD() / 2.0) / C.toD();
}

CReal CWeldFillet::Get_SeismNuVu(const CReal& f) const
{
    const CReal ay = GetAy();
    const CReal ax = GetAx();
    // GB 50011-2001 8.2.8-8: a fillet weld's ultimate shear 0.58·Af·fu.
    return (ax + ay) * f * seismic::kShearRatio;
}

QD_IMPLEMENT_LELE(CWeldFillet, "LEle.WeldFillet")
