// The checks of the rectangular bolt group: shear with in-plane torsion,
// tension with shear, detailing, and the net section of the connected
// plates.
#include <cmath>

#include "BoltGroupRect.h"
#include "CodeTables.h"
#include "LinkBan.h"
#include "Output.h"

namespace {

bool NonZero(const CReal& v)
{
    return !(std::fabs(v.toD()) < CReal::GetPrecision());
}

} // namespace

int CBoltGroupRect::NoLayout(const CString& title, CReal& ratio)
{
    AddHeadRow(title + "螺栓群验算");
    ratio = kLEleNoRatio;
    AddRatioRow("拉剪应力比", kLEleNoRatio, "%.3lf");
    return 11;
}

int CBoltGroupRect::CalShear(const CReal& M, const CReal& V, const CReal& H, CReal& ratio, const CString& title)
{
    ClearResult();
    const int nv = GetSurfaceNum();
    const int steel = GetBanMatType();
    m_Bolt.OutputRelease();
    if (m_nRowNum < 1 || m_nColNum < 1)
        return NoLayout(title, ratio);
    const bool friction = m_Bolt.GetBoltType() == CDBolts::BOLT_FRICTION;
    const CReal Nv = m_Bolt.GetNv(nv, steel, false, 0);
    // Ordinary and bearing-type bolts carry the smaller of their shear and
    // bearing capacities (GB 50017-2003 7.2.1); friction-type bolts their
    // slip resistance.
    const CReal Nc = friction ? CReal(0.0) : m_Bolt.GetNc(steel, GetBearingT(), 0);
    const CReal Nvb = friction || Nv < Nc ? Nv : Nc;

    double S = 0.0;
    for (int i = 0; i < m_nRowNum; ++i)
        for (int j = 0; j < m_nColNum; ++j) {
            const CPt2D p = GetBoltPt(i, j);
            S += p.x.toD() * p.x.toD() + p.y.toD() * p.y.toD();
        }
    const bool canCarry = S > 0.0 || !NonZero(M);

    WriteCheckHead(
        {{"水平剪力：H=", H, 0.001, " kN"}, {"竖向剪力：V=", V, 0.001, " kN"}, {"弯矩：M=", M, 1e-6, "kN·m"}}, nv);
    COutput* out = GetOutput();
    if (out) {
        m_Bolt.SetOutput(out);
        *out << tab << "螺栓抗剪承载力：N" << sub("vt") << "=";
        m_Bolt.GetNv(nv, steel, false, 0);
        if (!friction) {
            *out << tab << "螺栓承压承载力：";
            m_Bolt.GetNc(steel, GetBearingT(), 0);
            *out << tab << "单个螺栓受剪承载力设计值：N" << sub("v") << super("b") << "=min(N" << sub("vt") << "，N"
                 << sub("c") << ")=" << Nvb * 0.001 << " kN" << endl;
        }
        m_Bolt.OutputRelease();
        if (canCarry)
            *out << tab << "计算右上角边缘螺栓承受的力：" << endl;
        else
            *out << tab << "螺栓群不能承受弯矩，承载力不满足要求" << endl;
    }

    double Nres = 0.0;
    double r = kLEleNoRatio;
    if (canCarry) {
        const double n = static_cast<double>(m_nRowNum) * m_nColNum;
        double Nvv = V.toD() / n, Nh = H.toD() / n;
        if (out) {
            *out << tab << "N" << sub("v");
            if (!NonZero(V))
                *out << "=0 kN" << endl;
            else
                *out << "=" << V * 0.001 << "/" << m_nRowNum << "/" << m_nColNum << "=" << Nvv * 0.001 << " kN" << endl;
            *out << tab << "N" << sub("h");
            if (!NonZero(H))
                *out << "=0 kN" << endl;
            else
                *out << "=" << H * 0.001 << "/" << m_nRowNum << "/" << m_nColNum << "=" << Nh * 0.001 << " kN" << endl;
        }
        double Nmx = 0.0, Nmy = 0.0;
        if (NonZero(M)) {
            Nmx = M.toD() * ((m_nRowNum - 1) * m_RowDist1.toD() / 2.0) / S;
            Nmy = M.toD() * ((m_nColNum - 1) * m_ColDist1.toD() / 2.0) / S;
            if (out) {
                *out << tab << "螺栓群对中心的坐标平方和：S=∑x" << super("^2") << "+∑y" << super("^2") << "=" << S
                     << " mm" << super("^2") << endl;
                *out << tab << "N" << sub("mx") << "=" << M * 1e-6 << "×" << m_RowDist1 << "×(" << m_nRowNum << "-1)/2/"
                     << S << " ×10" << super("^3") << "=" << Nmx * 0.001 << " kN" << endl;
                *out << tab << "N" << sub("my") << "=" << M * 1e-6 << "×" << m_ColDist1 << "×(" << m_nColNum << "-1)/2/"
                     << S << " ×10" << super("^3") << "=" << Nmy * 0.001 << " kN" << endl;
            }
        } else if (out) {
            *out << tab << "N" << sub("mx") << "=0 kN" << endl;
            *out << tab << "N" << sub("my") << "=0 kN" << endl;
        }
        // The corner bolt where both moment components add to both shears.
        Nvv = std::fabs(Nvv);
        Nh = std::fabs(Nh);
        Nmx = std::fabs(Nmx);
        Nmy = std::fabs(Nmy);
        Nres = std::sqrt((Nmx + Nh) * (Nmx + Nh) + (Nmy + Nvv) * (Nmy + Nvv));
        r = LEleRatio(Nres, Nvb.toD());
        if (out)
            *out << tab << "N=[(N" << sub("mx") << "+N" << sub("h") << ")" << super("^2") << "+(N" << sub("my") << "+N"
                 << sub("v") << ")" << super("^2") << "]" << super("^0.5") << "=[(" << Nmx * 0.001 << "+" << Nh * 0.001
                 << ")" << super("^2") << "+(" << Nmy * 0.001 << "+" << Nvv * 0.001 << ")" << super("^2") << "]"
                 << super("^0.5") << "=" << Nres * 0.001 << " kN" << endl;
    }
    ratio = r;
    AddHeadRow(title + "螺栓群验算");
    const bool passed = AddRatioRow("拉剪应力比", r, "%.3lf");
    if (out) {
        *out << tab << Nres * 0.001 << (passed ? " <= " : " > ") << Nvb * 0.001;
        WriteVerdict(passed);
        *out << endl;
    }
    return passed ? 0 : 11;
}

int CBoltGroupRect::CalTension(const CReal& M, const CReal& V, const CReal& N, CReal& ratio, const CString& title)
{
    const CReal sumT = GetBearingT();
    ClearResult();
    const int nv = GetSurfaceNum();
    const int steel = GetBanMatType();
    m_Bolt.OutputRelease();
    if (m_nRowNum < 1 || m_nColNum < 1)
        return NoLayout(title, ratio);
    const int n = m_nRowNum * m_nColNum;
    const double rowDist = m_RowDist1.toD();
    const double lever = (m_nRowNum - 1) * rowDist / 2.0;
    double S = 0.0;
    for (int i = 0; i < m_nRowNum; ++i) {
        const double y = GetBoltPt(i, 0).y.toD();
        S += y * y;
    }
    S *= m_nColNum;
    // A pressing N pushes the plies together and pulls no bolt; the relief
    // it would give the moment's pull is not counted.
    const double NtN = N.toD() > 0.0 ? N.toD() / n : 0.0;
    const double NtM = NonZero(M) && S > 0.0 ? std::fabs(M.toD() * lever / S) : 0.0;

    WriteCheckHead({{"轴力：N=", N, 0.001, " kN"}, {"剪力：V=", V, 0.001, " kN"}, {"弯矩：M=", M, 1e-6, "kN·m"}}, nv);
    COutput* out = GetOutput();
    if (out) {
        *out << tab << "轴力作用下单个螺栓所承受的拉力：N" << sub("Nt");
        if (!NonZero(N))
            *out << "=0 kN" << endl;
        else if (N.toD() < 0.0)
            *out << "=0 kN（轴力为压力，螺栓不受其拉）" << endl;
        else
            *out << "=" << N * 0.001 << "/" << m_nRowNum << "/" << m_nColNum << "=" << NtN * 0.001 << " kN" << endl;
        if (!NonZero(M)) {
            *out << tab << "弯矩作用下单个螺栓所承受的最大拉力：N" << sub("Mt") << "=0 kN" << endl;
        } else if (S > 0.0) {
            *out << tab << "螺栓群对中心的y坐标平方和：S=∑y" << super("^2") << "*" << m_nColNum << "=" << S << " mm"
                 << super("^2") << endl;
            *out << tab << "弯距作用下单个螺栓所承受的最大拉力：N" << sub("Mt") << "=|" << M * 1e-6 << "×(" << m_nRowNum
                 << "-1)×" << m_RowDist1 << "/" << S << "/2 ×10" << super("^3") << "|=" << NtM * 0.001 << " kN" << endl;
        }
    }

    // A single row (or rows in one line) has no lever arm for a moment.
    if (NonZero(M) && !(S > 0.0)) {
        if (out)
            *out << tab << "螺栓群不能承受弯矩，承载力不满足要求" << endl;
        return NoLayout(title, ratio);
    }

    // Both cases take the largest bolt tension about the group's centre:
    // with every bolt in tension (small eccentricity, N/n ≥ M·y1/Σy²) that
    // is the clause's own form; with part of the group in compression it
    // is the form friction-type bolts ask for, and lies on the safe side
    // for the others.
    const double Nd = NtN + NtM;
    if (out) {
        if (CReal(NtN) < CReal(NtM))
            *out << tab << "N" << sub("Nt") << "<N" << sub("Mt") << ",部分螺栓受压，单个螺栓所承受的最大拉力：" << endl;
        else if (!NonZero(NtN))
            *out << tab << "螺栓不受拉，单个螺栓所承受的最大拉力：" << endl;
        else
            *out << tab << "N" << sub("Nt") << "≥N" << sub("Mt")
                 << ",小偏心受拉，所有螺栓均受拉，单个螺栓所承受的最大拉力：" << endl;
        *out << tab << tab << "N" << sub("dt") << "=N" << sub("Nt") << "+N" << sub("Mt") << "=" << NtN * 0.001 << "+"
             << NtM * 0.001 << "=" << Nd * 0.001 << " kN" << endl;
    }

    const double r = TensionShearRatio(V, m_nRowNum, m_nColNum, Nd, nv, steel, sumT);
    ratio = r;
    AddHeadRow(title + "螺栓群验算");
    return AddRatioRow("拉剪应力比", r, "%.3lf") ? 0 : 11;
}

std::pair<bool, bool> CBoltGroupRect::EdgesAlongForce(const CReal& M, const CReal& Fy, const CReal& Fx) const
{
    // GB 50017-2003 table 8.3.4 holds an edge to 2d0 along the force and to
    // 1.5d0 (1.2d0) across it. The force is each edge bolt's own: its shares
    // of both shears and of the moment (M·r/Σr² across its radius) together,
    // so a moment may turn an edge bolt's force toward the column edge. A
    // force runs along the normal of the edge it leans to most: the table
    // steps there, at 45° (where both edges take 2d0), not where a share
    // passes through zero.
    bool rows = false, cols = false;
    const int nr = m_nRowNum, nc = m_nColNum;
    if (nr < 1 || nc < 1)
        return {false, false};
    const double n = static_cast<double>(nr) * nc;
    double S = 0.0;
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j) {
            const CPt2D p = GetBoltPt(i, j);
            S += p.x.toD() * p.x.toD() + p.y.toD() * p.y.toD();
        }
    // A group with no lever (one bolt) takes no share of a moment.
    const double m = S > 0.0 ? M.toD() / S : 0.0;
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j) {
            const bool atRow = i == 0 || i == nr - 1, atCol = j == 0 || j == nc - 1;
            if (!atRow && !atCol)
                continue;
            const CPt2D p = GetBoltPt(i, j);
            const double fx = std::fabs(Fx.toD() / n - m * p.y.toD());
            const double fy = std::fabs(Fy.toD() / n + m * p.x.toD());
            if (atCol && NonZero(fx) && !(CReal(fx) < fy))
                cols = true;
            if (atRow && NonZero(fy) && !(CReal(fy) < fx))
                rows = true;
        }
    return {rows, cols};
}

std::vector<CBoltGroupRect::SDetailRow> CBoltGroupRect::DetailRows(const CReal& Fy, const CReal& Fx, const CReal& Nc,
                                                                   const CReal& M, double Ly, double Lx) const
{
    const double d0 = m_Bolt.Getdo().toD();
    // GB 50017-2003 table 8.3.4: the maximum spacings and edge distances
    // take the thinner of the two outer plies of the bolted stack (the
    // plates are listed from one face of the stack to the other).
    double t = 0.0;
    if (!m_LinkBans.empty()) {
        const double first = m_LinkBans.front()->GetT().toD(), last = m_LinkBans.back()->GetT().toD();
        t = CReal(last) < CReal(first) ? last : first;
    }
    const int type = m_Bolt.GetBoltType();
    const double smin = BoltMinSpacing(d0);
    const double smaxO = BoltMaxOuterSpacing(d0, t);
    const double smaxM = BoltMaxMiddleSpacing(d0, t, CReal(Nc) > 0.0);
    const std::pair<bool, bool> along = EdgesAlongForce(M, Fy, Fx);
    const double eminX = BoltMinEdge(d0, along.second, type);
    const double eminY = BoltMinEdge(d0, along.first, type);
    const double emax = BoltMaxEdge(d0, t);
    const double colDist = m_ColDist1.toD(), rowDist = m_RowDist1.toD();
    const double colEdge = (Lx - (m_nColNum - 1) * colDist) / 2.0;
    const double rowEdge = (Ly - (m_nRowNum - 1) * rowDist) / 2.0;
    std::vector<SDetailRow> rows;
    rows.push_back({true, "列边距(mm)", colEdge, eminX, "最小限值%.0lf", "列边距为"});
    rows.push_back({false, "列边距(mm)", colEdge, emax, "最大限值%.0lf", "列边距为"});
    if (m_nColNum > 1) {
        rows.push_back({false, "外排列间距(mm)", colDist, smaxO, "最大限值%.0lf", "外排列间距为"});
        rows.push_back({false, "中间排列间距(mm)", colDist, smaxM, "最大限值为%.0lf", "中间排列间距为"});
        rows.push_back({true, "列间距(mm)", colDist, smin, "最小限值%.0lf", "列间距为"});
    }
    rows.push_back({true, "行边距(mm)", rowEdge, eminY, "最小限值%.0lf", "行边距为"});
    rows.push_back({false, "行边距(mm)", rowEdge, emax, "最大限值%.0lf", "行边距为"});
    if (m_nRowNum > 1) {
        rows.push_back({false, "外排行间距(mm)", rowDist, smaxO, "最大限值%.0lf", "外排行间距为"});
        rows.push_back({false, "中间排行间距", rowDist, smaxM, "最大限值%.0lf", "中间排行间距为"});
        rows.push_back({true, "行间距", rowDist, smin, "最小限值%.0lf", "行间距为"});
    }
    return rows;
}

void CBoltGroupRect::CheckConstruct(const CReal& Fy, const CReal& Fx, const CReal& Nc, const CReal& M)
{
    const CLinkBanRect* p = FramePlate();
    // Without a plate the edges are 0, as the edge getters give.
    const double Ly = p ? p->GetLy().toD() : (m_nRowNum - 1) * m_RowDist1.toD();
    const double Lx = p ? p->GetLx().toD() : (m_nColNum - 1) * m_ColDist1.toD();
    const std::vector<SDetailRow> rows = DetailRows(Fy, Fx, Nc, M, Ly, Lx);
    ClearResult();

    COutput* out = GetOutput();
    for (const SDetailRow& r : rows) {
        const CString valueText = CString::Formatted("%g", r.value);
        const CString limitText = CString::Formatted(r.limitFormat, r.limit);
        const bool passed = r.isMin ? AddMinRow(r.item, r.value, valueText, r.limit, limitText)
                                    : AddSizeMaxRow(r.item, r.value, valueText, r.limit, limitText);
        if (out) {
            *out << tab << r.label << r.value << (r.isMin ? "，最小限值为" : "，最大限值为") << r.limit;
            WriteVerdict(passed);
            *out << endl;
        }
    }
}

CReal CBoltGroupRect::CheckLinkBan(const CReal& N, const CReal& V, const CString& title)
{
    ClearResult();
    COutput* out = GetOutput();
    if (out) {
        out->SetPrecision(3);
        if (NonZero(N))
            *out << tab << "连接板轴力：N" << sub("l") << "=" << N * 0.001 << " kN" << endl;
        if (NonZero(V))
            *out << tab << "连接板剪力：V" << sub("l") << "=" << V * 0.001 << " kN" << endl;
    }
    const double d0 = m_Bolt.Getdo().toD();
    const CLinkBanRect* p1 = FramePlate();
    const CLinkBanRect* p3 = m_LinkBans.size() == 3 ? dynamic_cast<const CLinkBanRect*>(m_LinkBans[2]) : nullptr;
    double A = 0.0, A0 = 0.0, f = 0.0, fv = 0.0;
    double B1 = 0.0, T1 = 0.0, B2 = 0.0, T2 = 0.0;
    int kind = 0; // 0 one plate, 1 two alike, 2 two different
    if (p1) {
        B1 = p1->GetLy().toD();
        T1 = p1->GetT().toD();
        f = p1->GetF().toD();
        fv = p1->GetFv().toD();
        if (p3 && *p1 == *p3) {
            kind = 1;
            A = B1 * T1 * 2.0;
            A0 = m_nRowNum * d0 * T1 * 2.0;
        } else if (p3) {
            kind = 2;
            B2 = p3->GetLy().toD();
            T2 = p3->GetT().toD();
            f = std::fmin(f, p3->GetF().toD());
            fv = std::fmin(fv, p3->GetFv().toD());
            A = B1 * T1 * 2.0 + B2 * T2;
            A0 = m_nRowNum * d0 * (T1 + T2) * 2.0;
        } else {
            A = B1 * T1;
            A0 = m_nRowNum * d0 * T1;
        }
    }
    const double An = A - A0;
    if (out) {
        static const char* const kCase[3] = {"仅采用一块连接板", "采用一样的两块连接板", "采用两种不同的连接板"};
        *out << tab << kCase[kind] << endl;
        if (kind != 2) {
            *out << tab << "连接板截面宽度为：B" << sub("l") << "=" << B1 << " mm" << endl;
            *out << tab << "连接板截面厚度为：T" << sub("l") << "=" << T1 << " mm" << endl;
        } else {
            *out << tab << "连接板1截面宽度为：B" << sub("l1") << "=" << B1 << " mm" << endl;
            *out << tab << "连接板1截面厚度为：T" << sub("l1") << "=" << T1 << " mm" << endl;
            *out << tab << "连接板1有2块" << endl;
            *out << tab << "连接板2截面宽度为：B" << sub("l2") << "=" << B2 << " mm" << endl;
            *out << tab << "连接板2截面厚度为：T" << sub("l2") << "=" << T2 << " mm" << endl;
        }
        *out << tab << "连接板材料抗剪强度为：f" << sub("v") << "=" << fv << " N/mm" << super("^2") << endl;
        *out << tab << "连接板材料抗拉强度为：f"
             << "=" << f << " N/mm" << super("^2") << endl;
        if (kind == 1)
            *out << tab << "连接板全面积：A"
                 << "=B" << sub("l") << "*T" << sub("l") << "*2=" << B1 << "×" << T1 << "×2×10" << super("^-2") << "="
                 << A * 0.01 << " cm" << super("^2") << endl;
        else if (kind == 2)
            *out << tab << "连接板全面积：A"
                 << "=B" << sub("l1") << "*T" << sub("l1") << "*2+B" << sub("l2") << "*T" << sub("l2") << "=(" << B1
                 << "×" << T1 << "×2+" << B2 << "×" << T2 << ")×10" << super("^-2") << "=" << A * 0.01 << " cm"
                 << super("^2") << endl;
        else
            *out << tab << "连接板全面积：A"
                 << "=B" << sub("l") << "*T" << sub("l") << "=" << B1 << "×" << T1 << "×10" << super("^-2") << "="
                 << A * 0.01 << " cm" << super("^2") << endl;
        *out << tab << "开洞总面积：A" << sub("0") << "=" << m_nRowNum << "×" << d0;
        if (kind == 1)
            *out << "×" << T1 << "×2×10";
        else if (kind == 2)
            *out << "×(" << T1 << "+" << T2 << ")×2×10";
        else
            *out << "×" << T1 << "×10";
        *out << super("^-2") << "=" << A0 * 0.01 << " cm" << super("^2") << endl;
        *out << tab << "连接板净面积：A" << sub("n") << "=A-A" << sub("0") << "=" << A * 0.01 << "-" << A0 * 0.01 << "="
             << An * 0.01 << " cm" << super("^2") << endl;
    }
    // A net section that is not positive carries nothing; stresses act
    // whatever their sign.
    const bool hasNet = An > 0.0;
    const double tau = hasNet ? V.toD() / An : 0.0;
    // Friction-type bolts pass part of the force ahead of the first hole
    // line (GB 50017-2003 5.1.1-3): the net section carries (1 - 0.5·n1/n)
    // of it, with n1 = rowNum bolts in that line of the n in the group, and
    // the gross section the whole force.
    const bool friction = m_Bolt.GetBoltType() == CDBolts::BOLT_FRICTION && m_nRowNum > 0 && m_nColNum > 0;
    const double relief = friction ? 1.0 - 0.5 / m_nColNum : 1.0;
    const double sigma = hasNet ? relief * N.toD() / An : 0.0;
    const double sigmaGross = friction && A > 0.0 ? N.toD() / A : 0.0;
    const double rTau = hasNet ? LEleRatio(std::fabs(tau), fv) : kLEleNoRatio;
    const double rSigma = hasNet ? LEleRatio(std::fmax(std::fabs(sigma), std::fabs(sigmaGross)), f) : kLEleNoRatio;
    const bool tauPasses = LEleRatioPasses(rTau), sigmaPasses = LEleRatioPasses(rSigma);
    if (out && !hasNet) {
        *out << tab << "连接板净截面面积不大于零，承载力不满足要求";
        WriteVerdict(false);
        *out << endl;
    } else if (out) {
        if (!NonZero(V * 0.001)) {
            *out << tab << "连接板净截面剪应力：τ"
                 << "=0 N/mm" << super("^2");
        } else {
            *out << tab << "连接板净截面剪应力计算：" << endl
                 << tab << tab << "τ"
                 << "=V" << sub("l") << "/A" << sub("n") << "=" << V * 0.001 << "×10" << super("^3") << "/" << An * 0.01
                 << "/100=" << tau << " N/mm" << super("^2");
        }
        *out << (tauPasses ? " <= " : " > ") << fv;
        WriteVerdict(tauPasses);
        *out << endl;
        if (!NonZero(N * 0.001)) {
            *out << tab << "连接板净截面正应力：σ"
                 << "=0 N/mm" << super("^2");
        } else if (friction) {
            *out << tab << "连接板毛截面正应力：σ"
                 << "=N" << sub("l") << "/A=" << N * 0.001 << "/" << A * 0.01 << "×10=" << sigmaGross << " N/mm"
                 << super("^2") << endl;
            *out << tab << "连接板净截面正应力计算(摩擦型高强螺栓，n" << sub("1") << "=" << m_nRowNum
                 << "，n=" << m_nRowNum * m_nColNum << ")：" << endl
                 << tab << tab << "σ"
                 << "=(1-0.5n" << sub("1") << "/n)N" << sub("l") << "/A" << sub("n") << "=(1-0.5×" << m_nRowNum << "/"
                 << m_nRowNum * m_nColNum << ")×" << N * 0.001 << "/" << An * 0.01 << "×10=" << sigma << " N/mm"
                 << super("^2");
        } else {
            *out << tab << "连接板净截面正应力计算：" << endl
                 << tab << tab << "σ"
                 << "=N" << sub("l") << "/A" << sub("n") << "=" << N * 0.001 << "/" << An * 0.01 << "×10=" << sigma
                 << " N/mm" << super("^2");
        }
        *out << (sigmaPasses ? " <= " : " > ") << f;
        WriteVerdict(sigmaPasses);
        *out << endl;
    }
    AddHeadRow(title + "连接板验算");
    AddRatioRow("净截面剪应力比", rTau, "%.3lf");
    AddRatioRow("净截面正应力比", rSigma, "%.3lf");
    return CReal(rTau) > CReal(rSigma) ? rTau : rSigma;
}
