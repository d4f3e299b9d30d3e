// The weld group base: lengths, areas and inertias summed over the weld lines,
// each writing its terms onto the open book line from the loop that sums them.
#include "Weld.h"

#include <cmath>
#include <utility>

#include "LinkBanBase.h"
#include "Output.h"
#include "Stream.h"

namespace {

bool NonZero(const CReal& v)
{
    return !(v == 0.0);
}

} // namespace

void WeldBreak(COutput& out)
{
    out << endl << tab << tab;
}

// ---------------------------------------------------------------- CWeldTerms

COutput* CWeldTerms::Open(bool precision3)
{
    if (!m_pOut)
        return nullptr;
    if (m_nCount > 0)
        *m_pOut << "+";
    if (precision3)
        *m_pOut << precision(3);
    ++m_nCount;
    return m_pOut;
}

void CWeldTerms::Close(bool lastLine)
{
    if (m_pOut && m_nEvery > 0 && m_nCount % m_nEvery == 0 && !lastLine)
        WeldBreak(*m_pOut);
}

void CWeldTerms::Finish()
{
    if (m_pOut && m_nAtEnd > 0 && m_nCount >= m_nAtEnd)
        WeldBreak(*m_pOut);
}

// ---------------------------------------------------------------- CWeld

CWeld::CWeld(const CWeld& other) : CLEle(other)
{
    *this = other;
}

CWeld& CWeld::operator=(const CWeld& other)
{
    if (this == &other)
        return *this;
    CLEle::operator=(other);
    m_H = other.m_H;
    m_He = other.m_He;
    m_Lines = other.m_Lines;
    m_Valid = other.m_Valid;
    m_bEffectiveFibre = other.m_bEffectiveFibre;
    return *this;
}

CWeld::~CWeld() = default;

bool CWeld::operator==(const CWeld& other) const
{
    return CLEle::operator==(other) && m_Lines == other.m_Lines && m_Valid == other.m_Valid && m_H == other.m_H &&
           m_He == other.m_He;
}

CReal CWeld::GetLength() const
{
    double sum = 0.0;
    for (const CLine& l : m_Lines)
        sum += l.GetLength().toD();
    return sum;
}

CReal CWeld::SumLengths(const SumRule& rule, COutput* out) const
{
    CWeldTerms terms(out, rule.every, rule.atEnd);
    const int n = GetLineNum();
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        for (int axis = 0; axis < 2; ++axis) {
            if (!(axis == 0 ? rule.x : rule.y))
                continue;
            const CReal len = axis == 0 ? GetELenX(i) : GetELenY(i);
            sum += rule.area ? m_He.toD() * len.toD() : len.toD();
            if (!NonZero(len) || (rule.skipZeroHe && !NonZero(m_He)))
                continue;
            if (COutput* o = terms.Open(rule.precision3)) {
                if (rule.area)
                    *o << m_He << "×";
                *o << len;
                if (rule.cm2)
                    *o << "/100";
            }
            terms.Close(i + 1 == n);
        }
    }
    terms.Finish();
    return sum;
}

CReal CWeld::GetLx() const
{
    return SumLengths(SumRule(true, false, false), GetOutput());
}

CReal CWeld::GetLy() const
{
    return SumLengths(SumRule(false, true, false), GetOutput());
}

CReal CWeld::GetAx() const
{
    return SumLengths(SumRule(true, false), GetOutput());
}

CReal CWeld::GetAy() const
{
    return SumLengths(SumRule(false, true), GetOutput());
}

CReal CWeld::GetA() const
{
    return SumLengths(SumRule(true, true, true, true), GetOutput());
}

CPt2D CWeld::GetCenter() const
{
    const double ax = SumLengths(SumRule(true, false), nullptr).toD();
    const double ay = SumLengths(SumRule(false, true), nullptr).toD();
    double qx = 0.0, qy = 0.0;
    for (int i = 0; i < GetLineNum(); ++i) {
        const CPt2D m = GetLine(i).GetMidPt();
        qx += m_He.toD() * GetELenX(i).toD() * m.x.toD();
        qy += m_He.toD() * GetELenY(i).toD() * m.y.toD();
    }
    return CPt2D(NonZero(ax) ? qx / ax : 0.0, NonZero(ay) ? qy / ay : 0.0);
}

CReal CWeld::GetSx() const
{
    const CPt2D c = GetCenter();
    double s = 0.0;
    for (int i = 0; i < GetLineNum(); ++i)
        s += m_He.toD() * GetELenX(i).toD() * (GetLine(i).GetMidPt().y - c.y).toD();
    return s;
}

CReal CWeld::GetSy() const
{
    const CPt2D c = GetCenter();
    double s = 0.0;
    for (int i = 0; i < GetLineNum(); ++i)
        s += m_He.toD() * GetELenY(i).toD() * (GetLine(i).GetMidPt().x - c.x).toD();
    return s;
}

// Each line in two parts, its extent along y first, then along x, each a
// strip b wide and h deep about the axis (b × h³/12) with its parallel-axis
// term: about x the extent along y stands upright (he × Ly) and the one along
// x lies flat (Lx × he); about y the other way round.
CReal CWeld::SumInertia(bool aboutX, COutput* out) const
{
    const CPt2D c = GetCenter();
    CWeldTerms terms(out, 4, 0);
    const int n = GetLineNum();
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const CPt2D m = GetLine(i).GetMidPt();
        const CReal d = aboutX ? m.y - c.y : m.x - c.x;
        const bool last = i + 1 == n;
        const CReal lx = GetELenX(i), ly = GetELenY(i);
        const std::pair<CReal, CReal> parts[2] = {
            aboutX ? std::make_pair(m_He, ly) : std::make_pair(ly, m_He),
            aboutX ? std::make_pair(lx, m_He) : std::make_pair(m_He, lx),
        };
        for (const auto& [b, h] : parts) {
            sum += b.toD() * std::pow(h.toD(), 3) / 12.0 + b.toD() * h.toD() * d.toD() * d.toD();
            if (!NonZero(b) || !NonZero(h))
                continue;
            if (COutput* o = terms.Open(true))
                *o << b << "×" << h << super("^3") << "/12"
                   << "×10" << super("^-4");
            terms.Close(last);
            if (!NonZero(d))
                continue;
            if (COutput* o = terms.Open(false))
                *o << b << "×" << h << "×" << CReal(std::fabs(d.toD())) << super("^2") << "×10" << super("^-4");
            terms.Close(last);
        }
    }
    return sum;
}

CReal CWeld::GetIx() const
{
    return SumInertia(true, GetOutput());
}

CReal CWeld::GetIy() const
{
    return SumInertia(false, GetOutput());
}

// The extreme fibre is where the strips of SumInertia end: the upright part
// at the line's end points (with the effective fibre, at the ends of its
// effective length, centred on the line), the flat part at its outer face,
// he/2 beyond the line. GB 50017-2003 7.1.2 and 7.1.3 take the weld
// section's modulus, so a flange weld's stress is that of its outer face.
CReal CWeld::Modulus(bool aboutX) const
{
    const CPt2D c = GetCenter();
    CReal dmax = 0.0;
    auto reach = [&dmax](const CReal& d) {
        if (d > dmax)
            dmax = d;
    };
    for (int i = 0; i < GetLineNum(); ++i) {
        const CLine& l = GetLine(i);
        const CPt2D m = l.GetMidPt();
        const CReal dm = std::fabs((aboutX ? m.y - c.y : m.x - c.x).toD());
        if (NonZero(aboutX ? GetELenX(i) : GetELenY(i)))
            reach(dm + m_He / 2.0);
        if (m_bEffectiveFibre) {
            reach(dm + (aboutX ? GetELenY(i) : GetELenX(i)) / 2.0);
            continue;
        }
        for (const CPt2D& p : {l.GetStPt(), l.GetEdPt()})
            reach(std::fabs((aboutX ? p.y - c.y : p.x - c.x).toD()));
    }
    if (!NonZero(dmax))
        return 0.0;
    COutput* out = GetOutput();
    if (out)
        *out << "[";
    const CReal I = SumInertia(aboutX, out);
    if (out) {
        *out << "]"
             << "/" << dmax << " ×10";
        if (GetLineNum() >= 5)
            WeldBreak(*out);
    }
    return I / dmax;
}

CReal CWeld::GetWx() const
{
    return Modulus(true);
}

CReal CWeld::GetWy() const
{
    return Modulus(false);
}

void CWeld::SaveCommon(CStream& ar)
{
    CLEle::SaveCommon(ar);
    ar << static_cast<int32_t>(m_Lines.size());
    for (const CLine& l : m_Lines)
        ar << l;
    ar << static_cast<int32_t>(m_Valid.size());
    for (int32_t v : m_Valid)
        ar << v;
    ar << m_H << m_He;
}

namespace {

// A count read from a record: refused when negative or when the rest of the
// record cannot hold that many entries of the given size.
int32_t ReadCount(CStream& ar, uint64_t entryBytes)
{
    int32_t n = 0;
    ar >> n;
    if (n < 0 || (ar.IsAttached() && static_cast<uint64_t>(n) * entryBytes > ar.GetRemaining()))
        CStream::ThrowReadError();
    return n;
}

} // namespace

void CWeld::LoadCommon(CStream& ar)
{
    CLEle::LoadCommon(ar);
    if (!ar.IsAttached())
        return;
    std::vector<CLine> lines(static_cast<size_t>(ReadCount(ar, 32)));
    for (CLine& l : lines)
        ar >> l;
    std::vector<int32_t> valid(static_cast<size_t>(ReadCount(ar, 4)));
    for (int32_t& v : valid)
        ar >> v;
    ar >> m_H >> m_He;
    m_Lines.swap(lines);
    m_Valid.swap(valid);
}

void CWeld::WriteForces(const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& Mx, const CReal& My) const
{
    COutput* out = GetOutput();
    if (!out)
        return;
    if (NonZero(N))
        *out << tab << "轴力：N=" << N * 0.001 << "kN" << endl;
    if (NonZero(Vx))
        *out << tab << "剪力：V" << sub("x") << "=" << Vx * 0.001 << "kN" << endl;
    if (NonZero(Vy))
        *out << tab << "剪力：V" << sub("y") << "=" << Vy * 0.001 << "kN" << endl;
    if (NonZero(Mx))
        *out << tab << "弯矩：M" << sub("x") << "=" << Mx * 1e-6 << "kN·m" << endl;
    if (NonZero(My))
        *out << tab << "弯矩：M" << sub("y") << "=" << My * 1e-6 << "kN·m" << endl;
}

void CWeld::WriteCannotCheck(const char* why) const
{
    if (COutput* out = GetOutput()) {
        *out << tab << why;
        LEleWriteVerdict(out, false);
        *out << endl;
    }
}

bool CWeld::FirstPlateSteel(int& code, CReal& t) const
{
    if (!m_pLinkBan1)
        return false;
    CPtr<CMatSteel> steel = m_pLinkBan1->GetMat();
    if (!steel)
        return false;
    code = steel->GetTypeDetail();
    t = m_pLinkBan1->GetT();
    return true;
}

CReal CWeld::AxialStress(const CReal& N, STRESS_TEXT text, bool& lost) const
{
    COutput* out = GetOutput();
    if (!NonZero(N)) {
        if (out)
            *out << tab << "轴力为零，σ" << sub("N") << (text == TEXT_BUTT ? "=0 N/mm" : "=0N/mm") << super("^2")
                 << endl;
        return 0.0;
    }
    if (out)
        *out << tab << "A"
             << "=";
    const CReal A = GetA();
    if (out)
        *out << "=" << A / 100.0 << "cm" << super("^2") << endl;
    if (!NonZero(A)) {
        lost = true;
        WriteNoSection();
        return 0.0;
    }
    const CReal s = N / A;
    if (out)
        *out << tab << "σ" << sub("N") << "=N/A=" << N * 0.001 << "/" << A / 100.0 << " ×10=" << s << "N/mm"
             << super("^2") << endl;
    return s;
}

CReal CWeld::BendingStress(bool aboutX, const CReal& M, STRESS_TEXT text, bool& lost) const
{
    COutput* out = GetOutput();
    const bool butt = text == TEXT_BUTT;
    const char* axis = aboutX ? "x" : "y";
    const char* stress = aboutX ? "Mx" : "My";
    if (!NonZero(M)) {
        if (out) {
            const char* head =
                butt ? (aboutX ? "x向弯矩为零，σ" : "y向弯矩为零，σ") : (aboutX ? "X向弯矩为零，σ" : "Y向弯矩为零，σ");
            *out << tab << head << sub(stress) << (butt ? "=0 N/mm" : "=0N/mm") << super("^2") << endl;
        }
        return 0.0;
    }
    if (out)
        *out << tab << "W" << sub(axis) << "=";
    const CReal W = aboutX ? GetWx() : GetWy();
    if (out)
        *out << "=" << W * 0.001 << "cm" << super("^3") << endl;
    if (!NonZero(W)) {
        lost = true;
        WriteNoSection();
        return 0.0;
    }
    const CReal s = std::fabs((M / W).toD());
    if (out) {
        *out << tab << "σ" << sub(stress) << (butt ? "=|M" : "=M") << sub(axis) << (butt ? "|/W" : "/W") << sub(axis)
             << "=" << CReal(std::fabs(M.toD())) * 1e-6 << "/" << W * 0.001;
        if (butt)
            *out << (aboutX ? " ×1000=" : "×1000=");
        else
            *out << "×10" << super("^3") << "=";
        *out << s << "N/mm" << super("^2") << endl;
    }
    return s;
}

CReal CWeld::DirectShear(const CReal& V, const char* tau, const char* force, bool& lost) const
{
    const CReal A = SumLengths(SumRule(true, true, true, true), nullptr);
    if (!NonZero(A)) {
        lost = true;
        WriteNoSection();
        return 0.0;
    }
    const CReal s = V / A;
    if (COutput* out = GetOutput())
        *out << tab << "τ" << sub(tau) << "=V" << sub(force) << "/A=" << V * 0.001 << "/" << A / 100.0 << " ×10=" << s
             << "N/mm" << super("^2") << endl;
    return s;
}
