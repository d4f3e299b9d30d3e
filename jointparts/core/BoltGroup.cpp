// The bolt grid base: layout by segments, the most loaded bolt under N, V and
// M, bolt row tensions, and the stored form.
#include "BoltGroup.h"

#include <cmath>

#include "LinkBanBase.h"
#include "Output.h"

namespace {

// Positions of the lines of one direction: segment 0 from 0, each later
// segment continuing from the last line placed.
std::vector<double> SegmentPositions(const std::vector<int32_t>& counts, const std::vector<CReal>& spacings)
{
    std::vector<double> pos;
    for (size_t j = 0; j < counts.size(); ++j) {
        const double s = j < spacings.size() ? spacings[j].toD() : 0.0;
        const bool fromStart = pos.empty();
        const double p = fromStart ? 0.0 : pos.back();
        for (int k = 0; k < counts[j]; ++k)
            pos.push_back(fromStart ? p + k * s : p + (k + 1) * s);
    }
    return pos;
}

double Mean(const std::vector<double>& v)
{
    if (v.empty())
        return 0.0;
    double sum = 0.0;
    for (double x : v)
        sum += x;
    return sum / static_cast<double>(v.size());
}

double SumSqFrom(const std::vector<double>& v, double c)
{
    double s = 0.0;
    for (double x : v)
        s += (x - c) * (x - c);
    return s;
}

int Sum(const std::vector<int32_t>& v)
{
    int s = 0;
    for (int32_t c : v)
        s += c;
    return s;
}

// "行排列：" / "列排列：" segments: "2个×80mm+1个".
void WriteSegments(COutput& out, const std::vector<int32_t>& counts, const std::vector<CReal>& spacings)
{
    for (size_t j = 0; j < counts.size(); ++j) {
        if (j > 0)
            out << "+";
        const CReal s = j < spacings.size() ? spacings[j] : CReal(0.0);
        if (s > 0.0)
            out << counts[j] << "个×" << precision(0) << s << "mm" << precision(3);
        else
            out << counts[j] << "个";
    }
}

void SaveInts(CStream& ar, const std::vector<int32_t>& v)
{
    ar << static_cast<int32_t>(v.size());
    for (int32_t x : v)
        ar << x;
}

void SaveReals(CStream& ar, const std::vector<CReal>& v)
{
    ar << static_cast<int32_t>(v.size());
    for (const CReal& x : v)
        ar << x;
}

// Appends a stored list: its count (int32), then the entries; a count the
// rest of the record cannot hold is damage.
template <class T, class ReadOne>
void LoadAppend(CStream& ar, std::vector<T>& v, size_t width, ReadOne readOne)
{
    int32_t n = 0;
    ar >> n;
    if (!ar.IsAttached())
        return;
    if (n < 0 || static_cast<uint64_t>(n) * width > ar.GetRemaining())
        CStream::ThrowReadError();
    for (; n > 0; --n) {
        T x{};
        readOne(x);
        v.push_back(x);
    }
}

void LoadAppend(CStream& ar, std::vector<CReal>& v)
{
    LoadAppend(ar, v, 8, [&ar](CReal& x) { ar >> x; });
}

// The bolt lines of each segment, each held to what a group holds.
void LoadAppendCounts(CStream& ar, std::vector<int32_t>& v)
{
    LoadAppend(ar, v, 4, [&ar](int32_t& n) { LoadHeldCount(ar, n, 0, CBoltGroup::kMostLines); });
}

} // namespace

const char* BoltRatioVerdictText(double ratio)
{
    return LEleRatioPasses(ratio) ? "<=1.0，满足" : ">1.0，不满足";
}

CBoltGroup::CBoltGroup(const CBoltGroup& other) : CLEle(other)
{
    *this = other;
}

CBoltGroup& CBoltGroup::operator=(const CBoltGroup& other)
{
    if (this == &other)
        return *this;
    CLEle::operator=(other);
    m_Bolt = other.m_Bolt;
    m_RowNum = other.m_RowNum;
    m_RowDist = other.m_RowDist;
    m_ColNum = other.m_ColNum;
    m_ColDist = other.m_ColDist;
    return *this;
}

CBoltGroup::~CBoltGroup() = default;

CString CBoltGroup::GetDesc() const
{
    return "LEle.BoltGroup";
}

void CBoltGroup::Save(CStream& ar)
{
    SaveCommon(ar);
    SaveInts(ar, m_RowNum);
    SaveReals(ar, m_RowDist);
    SaveInts(ar, m_ColNum);
    SaveReals(ar, m_ColDist);
    m_Bolt.Save(ar);
}

void CBoltGroup::Load(CStream& ar)
{
    LoadCommon(ar);
    LoadAppendCounts(ar, m_RowNum);
    LoadAppend(ar, m_RowDist);
    LoadAppendCounts(ar, m_ColNum);
    LoadAppend(ar, m_ColDist);
    m_Bolt.Load(ar);
}

bool CBoltGroup::operator==(const CBoltGroup& other) const
{
    auto close = [](const std::vector<CReal>& a, const std::vector<CReal>& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::fabs((a[i] - b[i]).toD()) > 0.1 + CReal::GetPrecision())
                return false;
        return true;
    };
    return CLEle::operator==(other) && m_Bolt == other.m_Bolt && m_RowNum == other.m_RowNum &&
           m_ColNum == other.m_ColNum && close(m_RowDist, other.m_RowDist) && close(m_ColDist, other.m_ColDist);
}

void CBoltGroup::ClearRow()
{
    m_RowNum.clear();
    m_RowDist.clear();
}

void CBoltGroup::ClearCol()
{
    m_ColNum.clear();
    m_ColDist.clear();
}

void CBoltGroup::ResetFigure()
{
    ClearRow();
    ClearCol();
}

int CBoltGroup::GetBoltNum() const
{
    CPtr<CDBolts> lib = m_Bolt.GetDBolts();
    return lib ? static_cast<int>(lib->GetDBoltNum()) : 0;
}

int CBoltGroup::GetSurfaceNum() const
{
    return m_LinkBans.size() >= 2 ? static_cast<int>(m_LinkBans.size()) - 1 : 1;
}

int CBoltGroup::GetBanMatType() const
{
    if (m_LinkBans.empty())
        return 14;
    CPtr<CMatSteel> steel = m_LinkBans.front()->GetMat();
    return steel ? steel->GetTypeDetail() : 0;
}

CString CBoltGroup::GetBanMatName() const
{
    if (m_LinkBans.empty())
        return "Q235";
    CPtr<CMatSteel> steel = m_LinkBans.front()->GetMat();
    return steel ? steel->GetName() : CString();
}

CReal CBoltGroup::GetBearingT() const
{
    if (m_LinkBans.empty())
        return 0.0;
    if (m_LinkBans.size() == 1)
        return m_LinkBans.front()->GetT();
    CReal odd, even;
    for (size_t i = 0; i < m_LinkBans.size(); ++i) {
        if (i % 2 == 0)
            odd += m_LinkBans[i]->GetT();
        else
            even += m_LinkBans[i]->GetT();
    }
    return odd < even ? odd : even;
}

std::vector<double> CBoltGroup::GetRowPos() const
{
    return SegmentPositions(m_RowNum, m_RowDist);
}

std::vector<double> CBoltGroup::GetColPos() const
{
    return SegmentPositions(m_ColNum, m_ColDist);
}

CPt2D CBoltGroup::GetCenPt() const
{
    return CPt2D(Mean(GetColPos()), Mean(GetRowPos()));
}

CReal CBoltGroup::GetCigmaY_Sq() const
{
    const std::vector<double> y = GetRowPos();
    return SumSqFrom(y, Mean(y));
}

CReal CBoltGroup::GetCigmaX_Sq() const
{
    const std::vector<double> x = GetColPos();
    return SumSqFrom(x, Mean(x));
}

int CBoltGroup::CalTension(const CReal& M, const CReal& V, const CReal& N, CReal& ratio)
{
    const CReal sumT = GetBearingT();
    ClearResult();
    const std::vector<double> rows = GetRowPos();
    const int nr = static_cast<int>(rows.size());
    const int nc = Sum(m_ColNum);
    if (nc < 1 || nr < 2) {
        CResultInfo& r = AddCheckRow(LROW_RATIO, "没有布置螺栓群！", CString(), CString(), kLEleNoRatio, 1.0, false);
        r.m_strResult = "请布置螺栓群";
        ratio = kLEleNoRatio;
        return 11;
    }
    const int n = GetSurfaceNum();
    const int steel = GetBanMatType();
    m_Bolt.OutputRelease();
    WriteCheckHead({{"轴力：N=", N, 0.001, " kN"}, {"剪力：V=", V, 0.001, " kN"}, {"弯矩：M=", M, 1e-6, "kN·m"}}, n);
    COutput* out = GetOutput();
    if (out) {
        *out << tab << "螺栓群的排列为：" << endl << tab << "行排列：";
        WriteSegments(*out, m_RowNum, m_RowDist);
        *out << endl << tab << "列排列：";
        WriteSegments(*out, m_ColNum, m_ColDist);
        *out << endl;
    }

    const double yc = Mean(rows);
    double Sy = SumSqFrom(rows, yc) * nc;
    const double y1 = rows.back() - yc;
    const double Nn = N.toD() / nr / nc;
    const double Nm = M.toD() * y1 / Sy;
    if (out) {
        if (std::fabs(N.toD()) < CReal::GetPrecision())
            *out << tab << "轴力作用下单个螺栓所承受的轴力：N" << sub("dn") << "=0 kN" << endl;
        else
            *out << tab << "轴力作用下单个螺栓所承受的轴力：N" << sub("dn") << "=" << N * 0.001 << "/" << nr << "/"
                 << nc << "=" << Nn * 0.001 << "kN" << endl;
        if (!(std::fabs(M.toD()) < CReal::GetPrecision())) {
            *out << tab << "螺栓群对中心的y坐标平方和：S=∑y" << super("^2") << "*" << nc << "=" << Sy << " mm"
                 << super("^2") << endl;
            *out << tab << "弯距作用下单个螺栓所承受的最大轴力：N" << sub("dm") << "=" << M * 0.000001 << "×" << y1
                 << "/" << Sy << " ×10" << super("^3") << "=" << Nm * 0.001 << "kN" << endl;
        }
    }

    // The pretensioned plates stay pressed together: the group turns about
    // its centre whatever share N takes, and the farthest row is the most
    // loaded (GetNt's rule for every row).
    const double Nmax = GetNtMax(M, N).toD();
    if (out)
        *out << tab << "单个螺栓所承受的最大的轴力为：N" << sub("d") << "=" << Nn * 0.001 << "+" << Nm * 0.001 << "="
             << Nmax * 0.001 << "kN" << endl;

    const double r = TensionShearRatio(V, nr, nc, Nmax, n, steel, sumT);
    ratio = r;
    return AddRatioRow("拉剪应力比", r, "%.3lf") ? 0 : 11;
}

double CBoltGroup::TensionShearRatio(const CReal& V, int nr, int nc, double Nd, int nv, int steel, const CReal& sumT)
{
    // The shear of one bolt acts whatever its sign; a bolt pressed rather
    // than pulled carries no tension, so a ratio is never below its shear
    // part.
    const double Vd = std::fabs(V.toD()) / nr / nc;
    Nd = Nd > 0.0 ? Nd : 0.0;
    const CReal Nv = m_Bolt.GetNv(nv, steel, false, 4);
    const CReal Nt = m_Bolt.GetNt(4);
    COutput* out = GetOutput();
    if (out) {
        // A shear typed negative keeps its sign, its size taken.
        const bool negative = V.toD() < 0.0;
        *out << tab << "单个螺栓所承受的剪力为：V" << sub("d") << (negative ? "=|" : "=") << V * 0.001
             << (negative ? "|/" : "/") << nr << "/" << nc << "=" << Vd * 0.001 << " kN" << endl;
        m_Bolt.SetOutput(out);
        *out << tab << "单个螺栓抗拉承载力计算：" << endl << tab << tab;
        m_Bolt.GetNt(4);
        *out << tab << "单个螺栓抗剪承载力计算：" << endl << tab << tab;
        m_Bolt.GetNv(nv, steel, false, 4);
        m_Bolt.OutputRelease();
    }
    double r = 0.0;
    if (m_Bolt.GetBoltType() == CDBolts::BOLT_FRICTION) {
        r = LEleGuardRatio(LEleRatio(Vd, Nv.toD()) + LEleRatio(Nd, Nt.toD()));
        if (out)
            *out << tab << "拉剪作用下螺栓承载力验算：" << endl
                 << tab << tab << "V" << sub("d") << "/N" << sub("v") << "+N" << sub("d") << "/N" << sub("t") << "="
                 << r << BoltRatioVerdictText(r) << endl;
    } else {
        const double rv = LEleRatio(Vd, Nv.toD()), rt = LEleRatio(Nd, Nt.toD());
        r = LEleGuardRatio(std::sqrt(rv * rv + rt * rt));
        if (out) {
            *out << tab << "拉剪作用下螺栓承载力验算：" << endl
                 << tab << tab << "sqrt((V" << sub("d") << "/N" << sub("v") << ")" << super("^2") << "+(N" << sub("d")
                 << "/N" << sub("t") << ")" << super("^2") << ")=" << r << BoltRatioVerdictText(r) << endl;
            m_Bolt.SetOutput(out);
            *out << tab << "单个螺栓抗压承载力计算：" << endl << tab << tab;
            m_Bolt.GetNc(steel, sumT, 4);
            m_Bolt.OutputRelease();
        }
        const CReal Nc = m_Bolt.GetNc(steel, sumT, 4);
        const bool bearingType = m_Bolt.GetBoltType() == CDBolts::BOLT_BEARING;
        const double rb = LEleRatio(bearingType ? 1.2 * Vd : Vd, Nc.toD());
        if (out)
            *out << tab << "剪力作用下螺栓抗压承载力验算：" << endl
                 << tab << tab << (bearingType ? "1.2V" : "V") << sub("d") << "/N" << sub("c") << "=" << rb
                 << BoltRatioVerdictText(rb) << endl;
        if (!(CReal(r) > CReal(rb)))
            r = rb;
        if (!(Nc > 0.0))
            r = kLEleNoRatio;
    }
    // A capacity of none (a type, grade or steel outside the tables): the
    // check cannot be made.
    if (!(Nv > 0.0) || !(Nt > 0.0))
        r = kLEleNoRatio;
    return r;
}

void CBoltGroup::WriteCheckHead(std::initializer_list<SBookLoad> loads, int nv) const
{
    COutput* out = GetOutput();
    if (!out)
        return;
    out->SetPrecision(3);
    for (const SBookLoad& l : loads)
        if (!(std::fabs(l.value.toD()) < CReal::GetPrecision()))
            *out << tab << l.label << l.value * l.scale << l.unit << endl;
    OutputBasicInfo("螺栓采用：", out);
    *out << tab << "螺栓受剪面个数为" << nv << "个" << endl;
    *out << tab << "连接板材料类型为" << GetBanMatName() << endl;
}

void CBoltGroup::GetNt(const CReal& M, const CReal&, const CReal& N, std::vector<CReal>& rowForces) const
{
    rowForces.clear();
    const std::vector<double> rows = GetRowPos();
    const int nr = static_cast<int>(rows.size());
    const int nc = Sum(m_ColNum);
    if (nr < 1 || nc < 1)
        return;
    const double yc = Mean(rows);
    const double Sy = SumSqFrom(rows, yc) * nc;
    const double Nn = N.toD() / nr / nc;
    // One linear rule for every row, the bolt check's as well: the plates,
    // pressed together by the pretension, keep in contact, so the group
    // turns about its centre, N/n + M·d/Σd², whatever share N takes. A row
    // below the centre is pulled while N/n outweighs its share of M; a
    // negative force is a row pressed.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        rowForces.push_back(Sy > 0.0 ? M.toD() * (*it - yc) / Sy + Nn : Nn);
}

CReal CBoltGroup::GetNtMax(const CReal& M, const CReal& N) const
{
    std::vector<CReal> rows;
    GetNt(M, 0.0, N, rows);
    return rows.empty() ? CReal(0.0) : rows.front();
}

void CBoltGroup::OutputBasicInfo(const CString& caption, COutput* out) const
{
    if (!out)
        return;
    out->SetPrecision(3);
    CPtr<CDBolt> b = m_Bolt.GetDBolt();
    *out << tab << caption << (b ? b->GetDefaultDesc(true) : CString()) << endl;
}

QD_IMPLEMENT_LELE(CBoltGroup, "LEle.BoltGroup")
