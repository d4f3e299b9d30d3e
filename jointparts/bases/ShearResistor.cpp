// The shear key: the share of shear friction leaves to it, its weld and shear
// stress rows, the weld leg's design and its elevation drawing.
#include "ShearResistor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "Line.h"
#include "InputDifference.h"
#include "LinkBan.h"
#include "LinkBanSolo.h"
#include "Mats.h"
#include "Output.h"

QD_IMPLEMENT_LELE(CShearResistor, "LEle.ShearResistor")

namespace {
// The key's plates are of Q235: design strengths f and fv by thickness,
// N/mm² (GB 50017-2003 table 3.4.1-1).
void KeyStrengths(double t, double& f, double& fv)
{
    static const double table[][3] = {{16.0, 215.0, 125.0}, {40.0, 205.0, 120.0}, {60.0, 200.0, 115.0}};
    f = 190.0;
    fv = 110.0;
    for (const auto& row : table)
        if (t <= row[0]) {
            f = row[1];
            fv = row[2];
            return;
        }
}

// The cross's section along the shear, mm: the web plate L deep (along the
// shear) and tw thick, the crossing plate Lc long and tc thick.
struct SKeySection {
    double L, tw, Lc, tc;
};
SKeySection SectionAlong(const SHEARRESISTOR_PARA_CORSS& p, int dir)
{
    return dir == 0 ? SKeySection{p.B.toD(), p.T2.toD(), p.H.toD(), p.T1.toD()}
                    : SKeySection{p.H.toD(), p.T1.toD(), p.B.toD(), p.T2.toD()};
}
double SectionI(const SKeySection& k)
{
    return k.tw * std::pow(k.L, 3) / 12.0 + (k.Lc - k.tw) * std::pow(k.tc, 3) / 12.0;
}
// The first moment of the web beyond the crossing plate, about the middle.
double SectionS(const SKeySection& k)
{
    return k.tw * (k.L - k.tc) / 2.0 * (k.L + k.tc) / 4.0;
}

// A level-4 heading of the book.
void Heading(COutput& out, const char* text)
{
    out << title(4) << title << text << endl << title(0);
}
} // namespace

CShearResistor::CShearResistor(const CShearResistor& other) : CLEle(other)
{
    *this = other;
}

CShearResistor& CShearResistor::operator=(const CShearResistor& other)
{
    if (this != &other) {
        CLEle::operator=(other);
        SetParam(other.m_Para);
        m_Weld = other.m_Weld;
    }
    return *this;
}

CShearResistor::~CShearResistor() = default;

CRuleTable CShearResistor::InputRules() const
{
    // The page compares exactly (tolerance 0).
    return CRuleTable({{IN_H, ERefuse::Below, 0.001, "H不得小于等于零！", 0.0},
                       {IN_H, ERefuse::Above, 1000.0, "抗剪键H太大了！", 0.0},
                       {IN_B, ERefuse::Below, 0.001, "B不得小于等于零！", 0.0},
                       {IN_B_OVER_PLATE, ERefuse::Above, 0.0, "抗剪键B太大了！", 0.0},
                       {IN_T1, ERefuse::Below, 0.001, "T1不得小于等于零！", 0.0},
                       {IN_T2, ERefuse::Below, 0.001, "T2不得小于等于零！", 0.0},
                       {IN_HEIGHT, ERefuse::Below, 0.001, "纵向尺寸不得小于等于零！", 0.0},
                       {IN_HEIGHT_OVER_PLATE, ERefuse::Above, 0.0, "抗剪键纵向尺寸太大了！", 0.0},
                       {IN_WELD_H, ERefuse::Below, 0.001, "角焊缝高度不得小于等于零！", 0.0},
                       {IN_WELD_OVER_T1, ERefuse::Above, 0.0, "角焊缝高度太大了！", 0.0}});
}

bool CShearResistor::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_H: value = m_Para.H.toD(); return true;
    case IN_B: value = m_Para.B.toD(); return true;
    case IN_T1: value = m_Para.T1.toD(); return true;
    case IN_T2: value = m_Para.T2.toD(); return true;
    case IN_HEIGHT: value = m_Para.Height.toD(); return true;
    case IN_WELD_H: value = m_Weld.GetH().toD(); return true;
    case IN_WELD_OVER_T1: return InputDifference(m_Weld.GetH().toD(), 1.5 * m_Para.T1.toD(), value);
    case IN_B_OVER_PLATE: return m_pPlate && InputDifference(m_Para.B.toD(), m_pPlate->GetLy().toD(), value);
    case IN_HEIGHT_OVER_PLATE: return m_pPlate && InputDifference(m_Para.Height.toD(), m_pPlate->GetLx().toD(), value);
    default: return CLEle::InputValue(field, value);
    }
}

CString CShearResistor::GetDesc() const
{
    return CString("LEle.ShearResistor");
}

void CShearResistor::Save(CStream& ar)
{
    SaveCommon(ar);
    m_Para.Save(ar);
    m_Weld.Save(ar);
}

void CShearResistor::Load(CStream& ar)
{
    LoadCommon(ar);
    m_Para.Load(ar);
    m_Weld.Load(ar);
}

bool CShearResistor::operator==(const CShearResistor& other) const
{
    return CLEle::operator==(other) && m_Para == other.m_Para && m_Weld == other.m_Weld;
}

void CShearResistor::SetParam(const SHEARRESISTOR_PARA_CORSS& para)
{
    m_Para.Height = para.Height;
    m_Para.H = para.H;
    m_Para.B = para.B;
    m_Para.T1 = para.T1;
    m_Para.T2 = para.T2;
}

void CShearResistor::SetIDs(int& id)
{
    SetID(static_cast<int64_t>(id));
    m_Weld.SetID(static_cast<int64_t>(id));
}

void CShearResistor::AttachKeyPlate()
{
    m_KeyPlate.SetT(std::min(m_Para.T1.toD(), m_Para.T2.toD()));
    m_Weld.SetLinkBan2(&m_KeyPlate);
}

double CShearResistor::Fc() const
{
    const CPtr<CMatConcrete> con = m_pPlate ? m_pPlate->GetMatCon() : CPtr<CMatConcrete>();
    return con ? con->GetFc().toD() : 0.0;
}

CShearResistor::SStress CShearResistor::Stresses(double V, int dir) const
{
    const SKeySection k = SectionAlong(m_Para, dir);
    const double I = SectionI(k), h = m_Para.Height.toD();
    const double tau = V * SectionS(k) / (I * k.tw);
    const double sigma = V * h / 2.0 * (k.L / 2.0) / I;
    return {std::isfinite(tau) ? tau : kLEleNoRatio, std::isfinite(sigma) ? sigma : kLEleNoRatio, V / (k.Lc * h)};
}

double CShearResistor::WeldRatio(double V, int dir)
{
    CWeldQuiet quiet(m_Weld);
    const double M = V * m_Para.Height.toD() / 2.0;
    if (dir == 0)
        m_Weld.Cal(0.0, V, 0.0, 0.0, M);
    else
        m_Weld.Cal(0.0, 0.0, V, M, 0.0);
    const CResultInfos& rows = m_Weld.GetResults();
    return rows.size() >= 2 ? rows[1].m_dValue : kLEleNoRatio;
}

bool CShearResistor::Passes(double V)
{
    double f, fv;
    KeyStrengths(std::max(m_Para.T1.toD(), m_Para.T2.toD()), f, fv);
    const double fc = Fc();
    for (int dir : {0, 1}) {
        if (!LEleRatioPasses(WeldRatio(V, dir)))
            return false;
        const SStress st = Stresses(V, dir);
        if (!(CReal(st.tau) < CReal(fv)) || !LEleRatioPasses(LEleRatio(st.sigma, f)) ||
            (m_pPlate && !LEleRatioPasses(LEleRatio(st.bearing, fc))))
            return false;
    }
    return true;
}

int CShearResistor::AutoDesign(const CReal& Vin)
{
    const double V = Vin.toD() > 0.0 ? Vin.toD() : 0.0;
    CWeldQuiet quiet(*this);
    // The smallest leg within the limits of both plates that holds.
    auto leg = [&] {
        AttachKeyPlate();
        return m_Weld.LeastLegThat([&] { return Passes(V); });
    };
    const SHEARRESISTOR_PARA_CORSS kept = m_Para;
    const CReal keptH = m_Weld.GetH();
    Generate();
    if (leg())
        return 1;
    // Square crosses, the lightest first: the arms within the plate's
    // width, the depth within its length.
    const double across = m_pPlate ? m_pPlate->GetLy().toD() : 600.0;
    const double along = m_pPlate ? std::min(m_pPlate->GetLx().toD(), 400.0) : 400.0;
    std::vector<SHEARRESISTOR_PARA_CORSS> trials;
    for (double t : {10.0, 12.0, 14.0, 16.0})
        for (double L = 80.0; L <= across && L <= 600.0; L += 20.0)
            for (double h = 80.0; h <= along; h += 20.0) {
                SHEARRESISTOR_PARA_CORSS p;
                p.Height = h;
                p.H = L;
                p.B = L;
                p.T1 = t;
                p.T2 = t;
                trials.push_back(p);
            }
    std::stable_sort(trials.begin(), trials.end(), [](const auto& a, const auto& b) {
        return (a.GetA() * a.Height).toD() < (b.GetA() * b.Height).toD();
    });
    for (const SHEARRESISTOR_PARA_CORSS& p : trials) {
        SetParam(p);
        Generate();
        if (leg())
            return 1;
    }
    SetParam(kept);
    m_Weld.SetH(keptH);
    Generate();
    return 0;
}

void CShearResistor::Generate()
{
    const double h = m_Para.H.toD() / 2, b = m_Para.B.toD() / 2;
    const double t1 = m_Para.T1.toD() / 2, t2 = m_Para.T2.toD() / 2;
    m_Weld.ClearLine();
    const double lines[8][4] = {{t1, t2, b, t2},     {t1, t2, t1, h},     {-t1, t2, -t1, h}, {-t1, t2, -b, t2},
                                {-t1, -t2, -b, -t2}, {-t1, -t2, -t1, -h}, {t1, -t2, t1, -h}, {t1, -t2, b, -t2}};
    for (const auto& l : lines)
        m_Weld.AddLine(CLine(l[0], l[1], l[2], l[3]));
}

int CShearResistor::Check(const CReal& Vin)
{
    double V = Vin.toD();
    if (!(CReal(V) > 0.0)) {
        V = 0.0;
        if (COutput* out = GetOutput()) {
            *out << tab << "柱脚承受的剪力由柱底摩擦力全部抵消，抗剪键满足强度要求" << endl;
            Heading(*out, "抗剪键角焊缝构造检查");
            m_Weld.SetOutput(out);
            AttachKeyPlate();
            m_Weld.CheckConstruct();
        }
        m_Weld.OutputRelease();
        OutputRelease();
    }
    ClearResult();
    AttachKeyPlate();
    COutput* out = GetOutput();
    const double h = m_Para.Height.toD(), e = h / 2.0;
    // The direction of the shear that strains the weld the more.
    const int weldDir = WeldRatio(V, 1) > WeldRatio(V, 0) ? 1 : 0;
    if (out) {
        Heading(*out, "抗剪键角焊缝验算");
        *out << tab << "剪力作用于抗剪键高度中点，偏心距：e=h/2=" << h << "/2=" << e << "mm" << endl;
    }
    m_Weld.SetID(GetID());
    m_Weld.SetOutput(out);
    const int weldPassed = weldDir == 0 ? m_Weld.Cal(0.0, V, 0.0, 0.0, V * e) : m_Weld.Cal(0.0, 0.0, V, V * e, 0.0);
    CResultInfos rows = m_Weld.GetResults();
    if (rows.size() >= 2) {
        CResultInfo ratio = rows[1];
        ratio.m_strItem = "角焊缝应力比";
        AddResult(ratio);
    }
    m_Weld.CheckConstruct();
    for (const CResultInfo& r : m_Weld.GetResults())
        AddResult(r);
    m_Weld.OutputRelease();

    double f, fv;
    KeyStrengths(std::max(m_Para.T1.toD(), m_Para.T2.toD()), f, fv);
    const double fc = Fc();
    const SStress s0 = Stresses(V, 0), s1 = Stresses(V, 1);
    const int tauDir = s1.tau > s0.tau ? 1 : 0, sigmaDir = s1.sigma > s0.sigma ? 1 : 0;
    const int bearDir = s1.bearing > s0.bearing ? 1 : 0;
    const double tau = tauDir ? s1.tau : s0.tau, sigma = sigmaDir ? s1.sigma : s0.sigma;
    const double bearing = bearDir ? s1.bearing : s0.bearing;
    auto verdict = [&](double value, double limit, bool passed) {
        if (!out)
            return;
        *out << tab << value << (passed ? " <= " : " > ") << limit;
        if (passed)
            *out << fontcolor(kLEleBlue) << "， 满足！" << fontcolor(0);
        else
            *out << fontcolor(kLEleRed) << "， 不满足！" << fontcolor(0);
        *out << endl;
    };
    auto section = [&](int dir) {
        const SKeySection k = SectionAlong(m_Para, dir);
        *out << tab << (dir == 0 ? "剪力沿X向" : "剪力沿Y向") << "，根部截面：I=" << k.tw << "×" << k.L << super("^3")
             << "/12+(" << k.Lc << "-" << k.tw << ")×" << k.tc << super("^3") << "/12=" << SectionI(k) << "mm"
             << super("^4") << endl;
        return k;
    };

    // The root in shear, GB 50017-2003 4.1.2.
    if (out) {
        Heading(*out, "抗剪键抗剪验算");
        const SKeySection k = section(tauDir);
        *out << tab << "S=" << k.tw << "×(" << k.L << "-" << k.tc << ")/2×(" << k.L << "+" << k.tc
             << ")/4=" << SectionS(k) << "mm" << super("^3") << endl;
        *out << tab << "τ=VS/(It" << sub("w") << ")=" << V << "×" << SectionS(k) << "/(" << SectionI(k) << "×" << k.tw
             << ")=" << tau << "N/mm" << super("^2") << endl;
    }
    const bool tauPassed = CReal(tau) < CReal(fv);
    verdict(tau, fv, tauPassed);
    AddCheckRow(LROW_RATIO, "抗剪承载力(N/mm2)", CString::Formatted("承受剪应力%.1f", tau),
                CString::Formatted("%.1f", fv), tau, fv, tauPassed);

    // The root in bending under V·e, 4.1.1.
    if (out) {
        Heading(*out, "抗剪键抗弯验算");
        const SKeySection k = section(sigmaDir);
        *out << tab << "σ=V×e×(L/2)/I=" << V << "×" << e << "×" << k.L / 2.0 << "/" << SectionI(k) << "=" << sigma
             << "N/mm" << super("^2") << endl;
    }
    const bool sigmaPassed = LEleRatioPasses(LEleRatio(sigma, f));
    verdict(sigma, f, sigmaPassed);
    AddCheckRow(LROW_RATIO, "抗弯承载力(N/mm2)", CString::Formatted("承受正应力%.1f", sigma),
                CString::Formatted("%.1f", f), sigma, f, sigmaPassed);

    // The face across the shear bears on the concrete, fc of GB 50010-2002.
    bool bearingPassed = true;
    if (m_pPlate) {
        const SKeySection k = SectionAlong(m_Para, bearDir);
        if (out) {
            Heading(*out, "抗剪键混凝土承压验算");
            *out << tab << "σ" << sub("c") << "=V/(L" << sub("c") << "×h)=" << V << "/(" << k.Lc << "×" << h
                 << ")=" << bearing << "N/mm" << super("^2") << endl;
        }
        bearingPassed = LEleRatioPasses(LEleRatio(bearing, fc));
        verdict(bearing, fc, bearingPassed);
        AddCheckRow(LROW_RATIO, "混凝土承压(N/mm2)", CString::Formatted("承受压应力%.2f", bearing),
                    CString::Formatted("%.1f", fc), bearing, fc, bearingPassed);
    }
    return weldPassed && tauPassed && sigmaPassed && bearingPassed ? 1 : 0;
}

void CShearResistor::OutputGraph(const CPtr<CGraph>& graph, int /*n*/, int view, bool /*dashed*/) const
{
    if (!IsExist() || view != 1 || !graph || GetInsPtNum() == 0)
        return;
    CLEleLayer layer(*graph, "Pannel");
    CGMani& m = *graph->GetMani();
    const double b = m_Para.B.toD() / 2, t1 = m_Para.T1.toD() / 2, h = -m_Para.Height.toD();
    for (double x : {-b, -t1, t1, b})
        m.AddLine(GetPt(CPt2D(x, 0.0), view, 0), GetPt(CPt2D(x, h), view, 0));
    m.AddLine(GetPt(CPt2D(-b, h), view, 0), GetPt(CPt2D(b, h), view, 0));
}
