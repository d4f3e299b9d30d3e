// The embedded plate's anchor bars: area, spacing and edge limits, the bars
// under N, V and M (GB 50010-2002 10.9.1), detailing and design.
#include "MJGroup.h"

#include <cmath>
#include <tuple>

#include "CodeTables.h"
#include "GCircle.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "LinkBan.h"
#include "LinkSecWall.h"
#include "Output.h"

namespace {

// Layouts of more bars are not tried.
constexpr int kMaxBars = 100;

// The larger of value and limit; the limit only when the value is below it
// beyond the tolerance.
double AtLeast(double value, double limit)
{
    return CReal(value) < CReal(limit) ? limit : value;
}

// The next multiple of 5 above the truncated value (250 gives 255).
double Next5(double x)
{
    return 5.0 * (static_cast<long long>(std::trunc(x)) / 5 + 1);
}

bool Nil(double v)
{
    return std::fabs(v) < CReal::GetPrecision();
}

} // namespace

CMJGroup::CMJGroup() : CLEleGrid(3, 2, 0.0, 0.0) {}

CMJGroup::CMJGroup(const CMJGroup& other) : CLEle(other), CLEleGrid(other)
{
    *this = other;
}

CMJGroup& CMJGroup::operator=(const CMJGroup& other)
{
    if (this == &other)
        return *this;
    CLEle::operator=(other);
    m_Bar = other.m_Bar;
    CopyGrid(other);
    m_Length = other.m_Length;
    m_nType = other.m_nType;
    return *this;
}

CMJGroup::~CMJGroup() = default;

CString CMJGroup::GetDesc() const
{
    return CString::Formatted("%dΦ%g锚筋", GetBarNum(), m_Bar.GetDiameter().toD());
}

int CMJGroup::GetBarNum() const
{
    const auto held = [](int32_t n) { return n >= 0 && n <= kMaxCount; };
    return held(m_nRows) && held(m_nCols) ? m_nRows * m_nCols : 0;
}

namespace {

// A count of bars along one side as the group can hold it.
bool MJCountHeld(int32_t n)
{
    return n >= 1 && n <= CMJGroup::kMaxCount;
}

} // namespace

void CMJGroup::Save(CStream& ar)
{
    if (!MJCountHeld(m_nRows) || !MJCountHeld(m_nCols))
        throw "锚筋群行数或列数超出范围，无法保存！";
    SaveCommon(ar);
    m_Bar.Save(ar);
    ar << m_nRows << m_nCols << m_RowDist << m_ColDist << m_Length << m_nType;
}

void CMJGroup::Load(CStream& ar)
{
    LoadCommon(ar);
    m_Bar.Load(ar);
    LoadHeldCount(ar, m_nRows, 1, kMaxCount);
    LoadHeldCount(ar, m_nCols, 1, kMaxCount);
    ar >> m_RowDist >> m_ColDist >> m_Length >> m_nType;
}

bool CMJGroup::operator==(const CMJGroup& other) const
{
    return CLEle::operator==(other) && m_Bar == other.m_Bar && SameGrid(other) && m_Length == other.m_Length &&
           m_nType == other.m_nType;
}

CReal CMJGroup::GetAs() const
{
    const double d = m_Bar.GetDiameter().toD();
    return GetBarNum() * 0.785398163397425 * d * d;
}

CReal CMJGroup::PlateT() const
{
    return m_pPlate ? m_pPlate->GetT() : CReal(0.0);
}

CReal CMJGroup::Fc() const
{
    if (!m_pWall)
        return 0.0;
    const CPtr<CMatConcrete>& con = m_pWall->GetMatCon();
    return con ? con->GetFc() : CReal(0.0);
}

CReal CMJGroup::GetRowDistMin(bool shear) const
{
    const double d = m_Bar.GetDiameter().toD();
    return shear ? AtLeast(6.0 * d, 70.0) : AtLeast(3.0 * d, 45.0);
}

CReal CMJGroup::GetEageDistMin() const
{
    return AtLeast(2.0 * m_Bar.GetDiameter().toD(), 20.0);
}

CReal CMJGroup::GetEageDistMax() const
{
    return 12.0 * PlateT().toD();
}

CReal CMJGroup::GetColDistMax() const
{
    return 16.0 * PlateT().toD();
}

CReal CMJGroup::GetMaoBanMinT() const
{
    return AtLeast(AtLeast(0.6 * m_Bar.GetDiameter().toD(), m_ColDist.toD() / 8.0), 6.0);
}

CReal CMJGroup::GetMaoBanMinB() const
{
    return (m_nCols - 1) * GetColDistMin().toD() + 2.0 * GetEageDistMin().toD();
}

CReal CMJGroup::GetMaoBanMinH() const
{
    return (m_nRows - 1) * GetColDistMin().toD() + 2.0 * GetEageDistMin().toD();
}

CReal CMJGroup::GetMinAnchorLength() const
{
    int grade = 0;
    if (m_pWall) {
        const CPtr<CMatConcrete>& con = m_pWall->GetMatCon();
        grade = con ? con->GetTypeDetail() : 0;
    }
    const double d = m_Bar.GetDiameter().toD();
    double la = AnchorBarLaFactor(grade, CReal(d) < 10.0) * d;
    if (m_nType != 0)
        la = AtLeast(0.3 * la, 10.0 * d);
    return AtLeast(la, 250.0);
}

CMJGroup::SClauseFactors CMJGroup::ClauseFactors() const
{
    SClauseFactors f;
    f.fy = AnchorBarFy(m_Bar.GetGrade());
    f.ar = AnchorBarAlphaR(m_nRows);
    f.d = m_Bar.GetDiameter().toD();
    f.fc = Fc().toD();
    f.av = (4.0 - 0.08 * f.d) * std::sqrt(f.fc / f.fy);
    if (f.av > 0.7)
        f.av = 0.7;
    f.As = GetAs().toD();
    f.Vu0 = f.k1 * f.ar * f.av * f.fy * f.As;
    f.t = PlateT().toD();
    f.ab = f.d > 0.0 ? std::fmin(0.6 + 0.25 * f.t / f.d, 1.0) : 0.0;
    f.z = (m_nRows - 1) * m_RowDist.toD();
    return f;
}

CMJGroup::SBarArea CMJGroup::AreaAskedFor(const SClauseFactors& f, double Nt, double V, double M)
{
    SBarArea a;
    a.AsN = Nt > 0.0 ? (f.ab > 0.0 ? Nt / (0.8 * f.ab * f.fy) : HUGE_VAL) : 0.0;
    a.AsV = f.Vu0 > 0.0 ? V / (f.k1 * f.ar * f.av * f.fy) : HUGE_VAL;
    a.AsM = Nil(M * 1e-6) ? 0.0 : (f.ab * f.z > 0.0 ? M / (f.ar * f.ab * f.fy * f.z) : HUGE_VAL);
    a.As1 = a.AsV + a.AsN + a.AsM / 1.3;
    a.As2 = a.AsN + a.AsM / 0.4;
    a.need = std::fmax(a.As1, a.As2);
    return a;
}

CReal CMJGroup::CalMJPu(const CReal& N, const CReal& V, const CReal& M)
{
    ClearResult();
    // The bars hold the plate against the shear and its moment the same
    // way whichever their sense: their sizes enter (GB 50010-2002 10.9.1).
    const double n = N.toD(), v = std::fabs(V.toD()), m = std::fabs(M.toD());
    const SClauseFactors f = ClauseFactors();
    if (Nil(n / 1000.0) || n < 0.0)
        return CheckShearWithPressure(f, n, v, m);
    return CheckShearWithPull(f, n, v, m);
}

void CMJGroup::WriteShearAndMoment(double v, double m, const char* mm) const
{
    COutput& o = *GetOutput();
    // The eccentricity of a shear that is not there is nil.
    const double e = Nil(v) ? 0.0 : m / v;
    if (!Nil(v / 1000.0)) {
        o << tab << "剪力：V=" << v / 1000.0 << "kN" << endl;
        o << tab << "剪力偏心距：e=" << e << mm << endl;
    }
    if (!Nil(m * 1e-6))
        o << tab << "剪力偏心引起的弯矩：M=V*e=" << v / 1000.0 << "×" << e << "/1000=" << m * 1e-6 << "kN·m" << endl;
}

void CMJGroup::WriteBarsAndShearCapacity(const SClauseFactors& f, const char* title) const
{
    COutput* out = GetOutput();
    OutputBasicInfo(title, out);
    *out << tab << "所有锚筋面积：A" << sub("s") << "=" << f.As << "mm" << super("^2") << endl;
    *out << tab << "锚筋强度：fy=" << f.fy << "N/mm" << super("^2") << endl;
    *out << tab << "承载力折减系数：k" << sub("1") << "=" << f.k1 << endl;
    *out << tab << "锚筋排数的影响系数 ：α" << sub("r") << "=" << f.ar << endl;
    *out << tab << "锚筋的受剪承载力系数：α" << sub("v") << "=" << f.av << endl;
    *out << tab << "锚筋预埋件的受剪承载力设计值：" << endl;
    *out << tab << tab << "V" << sub("u0") << "=k" << sub("1") << "*α" << sub("r") << "*α" << sub("v") << "*fy*A"
         << sub("s") << "=" << f.k1 << "×" << f.ar << "×" << f.av << "×" << f.fy << "×" << f.As << " ×10"
         << super("^-3") << "=" << f.Vu0 / 1000.0 << "kN" << endl;
}

void CMJGroup::WritePlateAndLever(const SClauseFactors& f) const
{
    COutput& o = *GetOutput();
    o << tab << "锚板弯曲变形折减系数：α" << sub("b") << "=0.6+0.25×t/d=0.6+0.25×" << f.t << "/" << f.d << "=" << f.ab
      << endl;
    o << tab << "外层锚筋中心线之间的距离：z=" << f.z << "mm" << endl;
}

void CMJGroup::WriteAreaVerdict(const SBarArea& a, double As, bool passed) const
{
    COutput& o = *GetOutput();
    o << tab << "max(A" << sub("s1") << ",A" << sub("s2") << ")=" << a.need << (passed ? " <= " : " > ") << "A"
      << sub("s") << "=" << As << "mm" << super("^2");
    WriteVerdict(passed);
    o << endl;
}

CReal CMJGroup::CheckShearWithPressure(const SClauseFactors& f, double n, double v, double m)
{
    // Shear with its moment, and a pressing force (GB 50010-2002 10.9.1-3
    // and -4): the bars' area asked for against the area there is; the
    // pressure, taken no larger than 0.5·fc·A, lessens the shear by 0.3N
    // and the moment by 0.4N·z, neither below nil. Without a moment or a
    // pressure it is V over Vu0.
    const double A = m_pPlate ? (m_pPlate->GetLx() * m_pPlate->GetLy()).toD() : 0.0;
    const bool presses = n < 0.0;
    const double Nc = presses ? std::fmin(-n, 0.5 * f.fc * A) : 0.0;
    const bool bends = !Nil(m * 1e-6) || presses;
    const double Vnet = std::fmax(std::fabs(v) - 0.3 * Nc, 0.0);
    const double Mnet = std::fmax(std::fabs(m) - 0.4 * Nc * f.z, 0.0);
    const SBarArea a = AreaAskedFor(f, 0.0, Vnet, Mnet);
    const double P = std::sqrt(n * n + v * v);
    const double ratio = bends ? LEleRatio(a.need, f.As) : LEleRatio(P, f.Vu0);
    // With an axial force of either sense the row is the pull's row, so it
    // stays one row as N passes zero and its figure meets the pull's there.
    const bool passed = AddRatioRow(Nil(n / 1000.0) ? "抗剪应力比" : "抗拉应力比", ratio, "%.2f");
    if (COutput* out = GetOutput()) {
        WriteShearAndMoment(v, m, " mm");
        WriteBarsAndShearCapacity(f, "锚栓信息");
        if (!bends) {
            *out << tab << (passed ? "V <= V" : "V > V") << sub("u");
            WriteVerdict(passed);
            *out << endl;
            return LEleGuardRatio(ratio);
        }
        WritePlateAndLever(f);
        if (presses) {
            // The clause takes N no larger than 0.5·fc·A: the words say
            // which side of it the force lies.
            *out << tab << "压力：N=" << -n / 1000.0 << "kN，" << (-n > 0.5 * f.fc * A ? "大于" : "不大于") << "0.5f"
                 << sub("c") << "A=0.5×" << f.fc << "×" << A << " ×10" << super("^-3") << "=" << 0.5 * f.fc * A / 1000.0
                 << "kN，取N=" << Nc / 1000.0 << "kN" << endl;
            *out << tab << "V-0.3N=" << std::fabs(v) / 1000.0 << "-0.3×" << Nc / 1000.0 << "="
                 << (std::fabs(v) - 0.3 * Nc) / 1000.0 << "kN，取" << Vnet / 1000.0 << "kN" << endl;
            *out << tab << "M-0.4Nz=" << std::fabs(m) * 1e-6 << "-0.4×" << Nc / 1000.0 << "×" << f.z << " ×10"
                 << super("^-3") << "=" << (std::fabs(m) - 0.4 * Nc * f.z) * 1e-6 << "kN·m，取" << Mnet * 1e-6 << "kN·m"
                 << endl;
            *out << tab << "A" << sub("s1") << "=(V-0.3N)/(α" << sub("r") << "α" << sub("v") << "f" << sub("y")
                 << ")+(M-0.4Nz)/(1.3α" << sub("r") << "α" << sub("b") << "f" << sub("y") << "z)=" << a.AsV << "+"
                 << a.AsM / 1.3 << "=" << a.As1 << "mm" << super("^2") << endl;
            *out << tab << "A" << sub("s2") << "=(M-0.4Nz)/(0.4α" << sub("r") << "α" << sub("b") << "f" << sub("y")
                 << "z)=" << a.As2 << "mm" << super("^2") << endl;
        } else {
            *out << tab << "A" << sub("s1") << "=V/(α" << sub("r") << "α" << sub("v") << "f" << sub("y") << ")+M/(1.3α"
                 << sub("r") << "α" << sub("b") << "f" << sub("y") << "z)=" << a.AsV << "+" << a.AsM / 1.3 << "="
                 << a.As1 << "mm" << super("^2") << endl;
            *out << tab << "A" << sub("s2") << "=M/(0.4α" << sub("r") << "α" << sub("b") << "f" << sub("y")
                 << "z)=" << a.As2 << "mm" << super("^2") << endl;
        }
        WriteAreaVerdict(a, f.As, passed);
    }
    return LEleGuardRatio(ratio);
}

CReal CMJGroup::CheckShearWithPull(const SClauseFactors& f, double n, double v, double m)
{
    // A pull with the shear and its moment (GB 50010-2002 10.9.1-1 and -2):
    // the bars' area asked for against the area there is, which at N = 0 is
    // the pressing side's rule without a pressure.
    const SBarArea a = AreaAskedFor(f, n, v, m);
    const double ratio = LEleRatio(a.need, f.As);
    const bool passed = AddRatioRow("抗拉应力比", ratio, "%.2f");
    if (COutput* out = GetOutput()) {
        *out << tab << "轴力：N=" << n / 1000.0 << "kN" << endl;
        WriteShearAndMoment(v, m, "mm");
        WriteBarsAndShearCapacity(f, "锚筋基本信息");
        WritePlateAndLever(f);
        *out << tab << "A" << sub("s1") << "=V/(α" << sub("r") << "α" << sub("v") << "f" << sub("y") << ")+N/(0.8α"
             << sub("b") << "f" << sub("y") << ")+M/(1.3α" << sub("r") << "α" << sub("b") << "f" << sub("y")
             << "z)=" << a.AsV << "+" << a.AsN << "+" << a.AsM / 1.3 << "=" << a.As1 << "mm" << super("^2") << endl;
        *out << tab << "A" << sub("s2") << "=N/(0.8α" << sub("b") << "f" << sub("y") << ")+M/(0.4α" << sub("r") << "α"
             << sub("b") << "f" << sub("y") << "z)=" << a.AsN << "+" << a.AsM / 0.4 << "=" << a.As2 << "mm"
             << super("^2") << endl;
        WriteAreaVerdict(a, f.As, passed);
    }
    return LEleGuardRatio(ratio);
}

bool CMJGroup::CheckMJConstruct(bool shear)
{
    ClearResult();
    COutput* out = GetOutput();
    bool all = true;
    auto row = [&](const char* item, double value, const char* valueFormat, double limit, const char* limitFormat,
                   const char* label) {
        const bool passed = AddMinRow(item, value, CString::Formatted(valueFormat, value), limit,
                                      CString::Formatted(limitFormat, limit));
        all = all && passed;
        if (out) {
            *out << tab << label << value << "，最小限值为" << limit;
            WriteVerdict(passed);
            *out << endl;
        }
    };
    const double ly = m_pPlate ? m_pPlate->GetLy().toD() : 0.0;
    const double lx = m_pPlate ? m_pPlate->GetLx().toD() : 0.0;
    row("行间距(mm)", m_RowDist.toD(), "%.0f", GetRowDistMin(shear).toD(), "最小限值%.0lf", "行间距为");
    row("列间距(mm)", m_ColDist.toD(), "%.0f", GetColDistMin().toD(), "最小限值%.0lf", "列间距为");
    if (shear) {
        for (const auto& [item, value, label] : {std::make_tuple("行间距(mm)", m_RowDist.toD(), "行间距为"),
                                                 std::make_tuple("列间距(mm)", m_ColDist.toD(), "列间距为")}) {
            const bool passed = AddMaxRow(item, value, CString::Formatted("%.0f", value), kShearDistMax,
                                          CString::Formatted("最大限值%.0f", kShearDistMax));
            all = all && passed;
            if (out) {
                *out << tab << label << value << "，最大限值为" << kShearDistMax;
                WriteVerdict(passed);
                *out << endl;
            }
        }
    }
    row("行边距(mm)", (ly - GetDistY().toD()) / 2.0, "%.0f", GetEageDistMin().toD(), "最小限值%.0lf", "行边距为");
    row("列边距(mm)", (lx - GetDistX().toD()) / 2.0, "%.0f", GetEageDistMin().toD(), "最小限值%.0lf", "列边距为");
    row("锚固长度(mm)", m_Length.toD(), "%.1f", GetMinAnchorLength().toD(), "最小限值%.0lf", "锚固长度为");
    row("锚板厚度(mm)", PlateT().toD(), "%.1f", GetMaoBanMinT().toD(), "最小限值%.1f", "锚板厚度为");
    return all;
}

bool CMJGroup::FitRows(bool limit, const CReal& maxHeight, CReal height, double s1, double e, bool shear)
{
    double s = s1, edge = e;
    if (limit) {
        if (maxHeight < height)
            height = maxHeight;
        s = Next5(GetRowDistMin(shear).toD());
        edge = Next5(GetEageDistMin().toD());
    }
    const double need = 2.0 * edge + (m_nRows - 1) * s;
    if (limit && CReal(need) > maxHeight)
        return false;
    if (CReal(need) > height) {
        m_RowDist = s;
        m_pPlate->SetLy(need);
    } else {
        // Whole millimetres over the height; shear bars no further apart
        // than their largest spacing.
        m_RowDist = static_cast<double>(static_cast<long long>(std::trunc(height.toD() - 2.0 * edge)) / (m_nRows - 1));
        if (shear && m_RowDist > kShearDistMax)
            m_RowDist = kShearDistMax;
        m_pPlate->SetLy(height);
    }
    return true;
}

bool CMJGroup::AutoDesign(const CReal& N, const CReal& V, const CReal& M, bool limit, const CReal& maxHeight,
                          CReal height)
{
    if (!m_pPlate)
        return false;
    m_Length = Next5(GetMinAnchorLength().toD());
    const bool shear = !Nil(V.toD() / 1000.0);
    const double s1 = Next5(GetRowDistMin(shear).toD() + 10.0);
    const double s2 = Next5(GetColDistMin().toD() + 10.0);
    const double e = Next5(GetEageDistMin().toD() + 10.0);
    m_nRows = 3;
    m_nCols = 2;
    m_ColDist = s2;
    m_pPlate->SetLx(2.0 * e + (m_nCols - 1) * s2);
    m_pPlate->SetLy(height);
    m_pPlate->SetSBan(GetMaoBanMinT(), m_pPlate->GetMat());
    if (!FitRows(limit, maxHeight, height, s1, e, shear))
        return false;
    double r = CalMJPu(N, V, M).toD();
    for (int i = 6; !LEleRatioPasses(r);) {
        if (++i > kMaxBars)
            return false;
        std::vector<int> divisors;
        for (int j = 2; j < i; ++j)
            if (i % j == 0)
                divisors.push_back(j);
        if (divisors.empty())
            continue;
        const int cols = divisors[(divisors.size() + 1) / 2 - 1];
        const int rows = i / cols;
        const int oldRows = m_nRows, oldCols = m_nCols;
        const CReal oldRowDist = m_RowDist, oldLx = m_pPlate->GetLx(), oldLy = m_pPlate->GetLy();
        m_nCols = cols;
        m_nRows = rows;
        m_ColDist = s2;
        m_pPlate->SetLx(2.0 * e + (cols - 1) * s2);
        if (!FitRows(limit, maxHeight, height, s1, e, shear)) {
            // Too high for the limit: the next count of bars.
            m_nRows = oldRows;
            m_nCols = oldCols;
            m_RowDist = oldRowDist;
            m_pPlate->SetLx(oldLx);
            m_pPlate->SetLy(oldLy);
            continue;
        }
        r = CalMJPu(N, V, M).toD();
    }
    return true;
}

void CMJGroup::OutputBasicInfo(const CString& title, COutput* out) const
{
    if (!out)
        return;
    *out << tab << title << endl;
    *out << tab << tab << "采用锚筋：" << m_Bar.GetDesc() << endl;
    *out << tab << tab << "排列为：" << m_nRows << "行；";
    if (m_nRows > 1)
        *out << "行间距" << m_RowDist << "mm；";
    *out << m_nCols << "列；";
    if (m_nCols > 1)
        *out << "列间距" << m_ColDist << "mm；";
    *out << endl;
}

void CMJGroup::OutputGraph(const CPtr<CGraph>& graph, int, int view, bool) const
{
    if (!graph || !IsExist())
        return;
    CLEleLayer layer(*graph, "Bolt");
    CGMani& mani = *graph->GetMani();
    const double r = m_Bar.GetDiameter().toD() / 2.0;
    const double z0 = GetInsPtNum() > 0 ? GetInsPt(0).z.toD() : 0.0;
    const double wall = m_pWall ? m_pWall->Get(1).toD() : 0.0;
    const double x0 = wall / 2.0 - PlateT().toD();
    const double xe = x0 - m_Length.toD();
    auto y = [&](int j) { return (m_nCols - 1) * m_ColDist.toD() / 2.0 - j * m_ColDist.toD(); };
    auto z = [&](int i) { return z0 + (m_nRows - 1) * m_RowDist.toD() / 2.0 - i * m_RowDist.toD(); };
    auto line = [&](double xa, double za, double xb, double zb) { mani.AddLine(CPt2D(xa, za), CPt2D(xb, zb)); };
    if (GetProjectType(view) == 0) {
        for (int i = 0; i < m_nRows; ++i)
            for (int j = 0; j < m_nCols; ++j)
                mani.AddCircle(CPt2D(y(j), z(i)), r);
        return;
    }
    for (int i = 0; i < m_nRows; ++i) {
        const double zi = z(i);
        line(x0, zi + r, xe, zi + r);
        line(x0, zi - r, xe, zi - r);
        if (m_nType == 1) {
            // A hook.
            line(xe, zi + r, xe - 2 * r, zi + r);
            line(xe - 2 * r, zi + r, xe - 2 * r, zi - 5 * r);
            line(xe, zi - 3 * r, xe, zi - r);
            line(xe, zi - 3 * r, xe + 3 * r, zi - 3 * r);
            line(xe - 2 * r, zi - 5 * r, xe + 3 * r, zi - 5 * r);
            line(xe + 3 * r, zi - 5 * r, xe + 3 * r, zi - 3 * r);
        } else if (m_nType == 2) {
            // An end plate.
            line(xe, zi - 3 * r, xe - 2 * r, zi - 3 * r);
            line(xe - 2 * r, zi - 3 * r, xe - 2 * r, zi + 3 * r);
            line(xe - 2 * r, zi + 3 * r, xe, zi + 3 * r);
            line(xe, zi + 3 * r, xe, zi - 3 * r);
        } else {
            line(xe, zi + r, xe, zi - r);
        }
    }
}

QD_IMPLEMENT_LELE(CMJGroup, "LEle.MJGroup")
