// The shear key: the share of shear friction leaves to it, its weld and shear
// stress rows, the weld leg's design and its elevation drawing.
#include "ShearResistor.h"

#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "Line.h"
#include "InputDifference.h"
#include "LinkBan.h"
#include "Output.h"

QD_IMPLEMENT_LELE(CShearResistor, "LEle.ShearResistor")

namespace {
// Design shear strength of the key's plates, N/mm².
constexpr double kKeyFv = 125.0;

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

int CShearResistor::AutoDesign(const CReal& V)
{
    return m_Weld.AutoDesign(0.0, V, 0.0, 0.0, 0.0) ? 1 : 0;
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
            m_Weld.CheckConstruct();
        }
        m_Weld.OutputRelease();
        OutputRelease();
    }
    ClearResult();
    COutput* out = GetOutput();
    if (out)
        Heading(*out, "抗剪键角焊缝验算");
    m_Weld.SetID(GetID());
    m_Weld.SetOutput(out);
    const int weldPassed = m_Weld.Cal(0.0, V, 0.0, 0.0, 0.0);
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

    const double A = GetA().toD();
    const double tau = V / A;
    if (out) {
        Heading(*out, "抗剪键抗剪验算");
        *out << tab << "抗剪键面积为：A=" << A << "mm" << super("^2") << endl;
        *out << tab << "抗剪键承受的剪应力为：τ=|" << V * 0.001 << "|×10" << super("^3") << "/" << A << "=" << tau
             << "N/mm" << super("^2") << endl;
    }
    const bool tauPassed = CReal(tau) < CReal(kKeyFv);
    if (out) {
        *out << tab << tau << (tauPassed ? " < " : " > ") << kKeyFv;
        if (tauPassed)
            *out << fontcolor(kLEleBlue) << "， 满足！" << fontcolor(0);
        else
            *out << fontcolor(kLEleRed) << "， 不满足！" << fontcolor(0);
        *out << endl;
    }
    AddCheckRow(LROW_RATIO, "抗剪承载力(N/mm2)", CString::Formatted("承受剪应力%.1f", tau),
                CString::Formatted("%.1f", kKeyFv), tau, kKeyFv, tauPassed);
    // The key holds only when its weld and its plates both do.
    return weldPassed && tauPassed ? 1 : 0;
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
