// The bar groups of a bracing truss, the section factors, the check stresses
// of the static and the seismic combination, the check rules (GB 50017-2003
// 3.4.2 for single angles, 5.1.2 and 5.2.2 for the rest) and their book.
#include "BraceDesign.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "BraceCheck.h"
#include "Code.h"
#include "Code50018.h"
#include "Graph.h"
#include "Mat.h"
#include "Output.h"
#include "SecBase.h"
#include "SecData.h"

namespace {

const double kPi2 = 9.869604401088772;
const COLORREF kBlue = 0xFF0000;
const COLORREF kRed = 0x0000FF;

bool IsAngle(const CSecBase* sec)
{
    return sec && sec->GetType() == CString("Sec.Base.L");
}

// A tensioned round rod has no slenderness limit (GB 50017-2003 table 5.3.9).
bool IsRod(const CSecBase* sec)
{
    return sec && sec->GetType() == CString("Sec.Base.Round");
}

bool Zero(const CReal& v)
{
    return std::fabs(v.toD()) < CReal::GetPrecision();
}

// GB 50017-2003 3.4.2: a compressed single angle's slenderness is taken as
// at least 20.
CReal AngleLambda(const CReal& lambda)
{
    return lambda < 20.0 ? CReal(20.0) : lambda;
}

// The check rules: which quantity a combination checks for a bar in tension
// or compression, an ordinary bar or a tie bar under its self weight, and its
// limit. The verdicts and the book take their limits from here.
struct SRule {
    bool seismic;
    int sense; // +1 tension, -1 compression
    int tie;   // 0 ordinary bar, 1 tie bar under self weight, -1 either
    BraceQty qty;
    bool slenderness; // the slenderness limit of the sense, else a strength
    bool withCoef;    // the strength times c
};

const SRule kRules[] = {
    {false, +1, -1, BraceQty::Stress, false, true}, {false, +1, -1, BraceQty::Lambda, true, false},
    {false, -1, -1, BraceQty::Lambda, true, false}, {false, -1, 0, BraceQty::Stress, false, true},
    {false, -1, 1, BraceQty::Sigma1, false, false}, {false, -1, 1, BraceQty::Sigma2, false, true},
    {true, +1, -1, BraceQty::Stress, false, true},  {true, -1, 0, BraceQty::Stress, false, true},
    {true, -1, 1, BraceQty::Sigma1, false, false},  {true, -1, 1, BraceQty::Sigma2, false, true},
};

bool RuleApplies(const SRule& r, bool seismic, int sense, bool tie)
{
    return r.seismic == seismic && r.sense == sense && (r.tie < 0 || (r.tie == 1) == tie);
}

const SRule* FindRule(bool seismic, int sense, bool tie, BraceQty qty)
{
    for (const SRule& r : kRules)
        if (r.qty == qty && RuleApplies(r, seismic, sense, tie))
            return &r;
    return nullptr;
}

CReal RuleLimit(const SRule& r, const CReal& f, float c, const CReal& tensionLambda)
{
    if (r.slenderness)
        return r.sense > 0 ? tensionLambda : CReal(220.0);
    const CReal base = r.seismic ? f / 0.8 : f;
    return r.withCoef ? base * CReal(static_cast<double>(c)) : base;
}

// A check fails at its limit too: it passes only below it by more than the
// tolerance.
bool Passes(const CReal& value, const CReal& limit)
{
    return value < limit;
}

// Effective areas of threaded rods (GB 50017-2003 table, mm and mm²).
const double kEffectA[][2] = {
    {16, 156.7}, {18, 192.5}, {20, 244.8}, {22, 303.4}, {24, 352.5}, {25, 382.5}, {27, 459.4}, {30, 560.6}, {33, 693.6},
    {36, 816.7}, {39, 975.8}, {42, 1121},  {45, 1306},  {48, 1473},  {52, 1758},  {56, 2030},  {60, 2362},  {64, 2676},
    {68, 3055},  {72, 3460},  {76, 3889},  {80, 4344},  {85, 4948},  {90, 5591},  {95, 6273},  {100, 6995},
};

// Coarse pitches of GB/T 196 (diameter, pitch in mm); beyond the last size the
// coarse pitch stays 6.
const double kCoarsePitch[][2] = {
    {1, 0.25}, {1.2, 0.25}, {1.6, 0.35}, {2, 0.4},   {2.5, 0.45}, {3, 0.5}, {4, 0.7},  {5, 0.8},
    {6, 1},    {8, 1.25},   {10, 1.5},   {12, 1.75}, {14, 2},     {16, 2},  {18, 2.5}, {20, 2.5},
    {22, 2.5}, {24, 3},     {27, 3},     {30, 3.5},  {33, 3.5},   {36, 4},  {39, 4},   {42, 4.5},
    {45, 4.5}, {48, 5},     {52, 5},     {56, 5.5},  {60, 5.5},   {64, 6},  {68, 6},
};

// A diameter between two standard sizes takes the pitch of the larger one,
// which gives the smaller stress area.
double CoarsePitch(double d)
{
    for (const auto& row : kCoarsePitch)
        if (d <= row[0] + CReal::GetPrecision())
            return row[1];
    return 6.0;
}

void Verdict(COutput& o, bool pass, const CReal& limit, bool stability)
{
    o << (pass ? "<" : ">") << limit;
    if (stability)
        o << (pass ? "MPa， " : "MPa ，");
    else
        o << "MPa，";
    o << fontcolor(pass ? kBlue : kRed) << (pass ? "合格" : "不合格") << fontcolor(0) << endl << tab;
}

const CReal kFailed = std::numeric_limits<double>::max();

} // namespace

double SingleAngleFactor(bool compressed, bool equalLegs, AngleLeg leg, double lambda)
{
    if (!compressed)
        return static_cast<double>(0.85f);
    const double l = lambda < 20.0 ? 20.0 : lambda;
    const double shortLeg = std::min(0.5 + 0.0025 * l, 1.0);
    const double longLeg = static_cast<double>(0.7f);
    if (equalLegs)
        return std::min(0.6 + 0.0015 * l, 1.0);
    switch (leg) {
    case AngleLeg::Short: return shortLeg;
    case AngleLeg::Long: return longLeg;
    case AngleLeg::Either: break;
    }
    // Not knowing the connected leg, the smaller of the two.
    return std::min(shortLeg, longLeg);
}

bool BraceStressFailed(const CReal& stress)
{
    return !(stress.toD() < kFailed.toD());
}

SBraceSecValues BraceSecValues(const CBraceLine& bar)
{
    SBraceSecValues v;
    const CSecBase* sec = bar.GetSec();
    v.L = static_cast<double>(bar.GetDist());
    if (!sec)
        return v;
    const CString key = sec->GetType();
    v.A = key == "Sec.Base.Round" ? BraceEffectA(sec->Get(SEC_D)) : sec->Get(SEC_A);
    if (key == "Sec.Base.L" || key == "Sec.Base.Z") {
        v.i = sec->Get(SEC_IUR);
    } else {
        const CReal ix = sec->Get(SEC_IXR), iy = sec->Get(SEC_IYR);
        v.i = ix < iy ? ix : iy;
    }
    v.f = const_cast<CSecBase*>(sec)->GetF();
    return v;
}

SBraceLambda BraceTensionLambda(const CBraceLine& bar, const CReal& crossedLength)
{
    const SBraceSecValues v = BraceSecValues(bar);
    SBraceLambda l;
    l.crossed = crossedLength > 0.0;
    l.lIn = l.crossed ? crossedLength : v.L;
    l.lOut = v.L;
    l.iIn = v.i;
    l.iOut = v.i;
    const CSecBase* sec = bar.GetSec();
    if (l.crossed && IsAngle(sec)) {
        const CReal ix = sec->Get(SEC_IXR), iy = sec->Get(SEC_IYR);
        l.iOut = ix < iy ? ix : iy;
    }
    const CReal inf = std::numeric_limits<double>::infinity();
    l.lambdaIn = l.iIn.toD() > 0.0 ? l.lIn / l.iIn : inf;
    l.lambdaOut = l.iOut.toD() > 0.0 ? l.lOut / l.iOut : inf;
    return l;
}

SBraceLambda BraceCompressionLambda(const CBraceLine& bar, const CReal& crossedLength, const CReal& outFactor)
{
    SBraceLambda l = BraceTensionLambda(bar, crossedLength);
    if (!l.crossed)
        return l;
    l.outFactor = outFactor;
    l.lOut = l.lOut * outFactor;
    const CReal inf = std::numeric_limits<double>::infinity();
    l.lambdaOut = l.iOut.toD() > 0.0 ? l.lOut / l.iOut : inf;
    return l;
}

double CrossedCompressionOutFactor(double N, double N0, bool otherCompressed)
{
    if (!(N > 0.0))
        return 1.0;
    double r = std::fabs(N0) / N;
    if (otherCompressed)
        return std::sqrt(0.5 * (1.0 + std::min(r, 1.0)));
    const double inner = 0.5 * (1.0 - 0.75 * r);
    return inner > 0.25 ? std::sqrt(inner) : 0.5;
}

CReal BraceEffectA(const CReal& d)
{
    for (const auto& row : kEffectA)
        if (d == CReal(row[0]))
            return row[1];
    // The stress area of a coarse thread, π/4·(d − 0.9382·p)²: the gross
    // area would overrate a threaded rod.
    const double core = d.toD() - 0.9382 * CoarsePitch(d.toD());
    return core > 0.0 ? 3.1415926535897 / 4.0 * core * core : 0.0;
}

CReal TieBarSelfWeightMoment(const CBraceLine& bar)
{
    const CSecBase* sec = bar.GetSec();
    if (!sec)
        return 0.0;
    const CReal L = static_cast<double>(bar.GetDist());
    return CReal(1.2) * const_cast<CSecBase*>(sec)->GetLinearWeight() * L * L / 8.0;
}

STieBarStress TieBarStress(CCode& code, const CBraceLine& bar, const CReal& N)
{
    STieBarStress t;
    CSecBase* sec = bar.GetSec();
    const SBraceSecValues v = BraceSecValues(bar);
    code.SetSec(sec, v.L, v.L);
    t.phiY = code.GetPhi(sec, 2);
    t.phiX = code.GetPhi(sec, 3);
    const std::pair<CReal, bool> pb = code.GetPhiB(sec);
    t.phiB = pb.second ? pb.first : CReal(1.0);
    t.M = TieBarSelfWeightMoment(bar);
    const CPtr<CMat> mat = sec->GetMat();
    t.E = mat ? mat->GetE() : CReal(0.0);
    // A cold-formed channel twists as it buckles about x, its axis of
    // symmetry: N'Ex takes λω there (GB 50018-2002 5.2.3), as in every
    // beam-column check.
    t.lambdaX = EulerSlenderness(sec, v.L, v.L, true);
    t.NEx = CReal(kPi2) * t.E * v.A / t.lambdaX / t.lambdaX / 1.1;
    t.Wx = sec->Get(SEC_WX);
    t.amp = 1.0 - CReal(0.8) * N / t.NEx;
    // At 1 − 0.8·N/N'Ex ≤ 0 the bar is past buckling in its plane: σ1 fails.
    t.pastBuckling = !(t.amp.toD() > 0.0) || !(t.phiX.toD() > 0.0);
    t.sigma1 = t.pastBuckling ? kFailed : N / (t.phiX * v.A) + t.M / (t.Wx * t.amp);
    t.sigma2 = t.phiY.toD() > 0.0 && t.phiB.toD() > 0.0 ? N / (t.phiY * v.A) + t.M / (t.phiB * t.Wx) : kFailed;
    return t;
}

CReal TieBarGoverning(const STieBarStress& t)
{
    return t.sigma1 >= t.sigma2 ? t.sigma1 : t.sigma2;
}

std::vector<SBraceVerdict> JudgeBraceBar(CBraceLine& bar, bool seismic, bool selfWeight, CCode& code,
                                         const CReal& tensionLambdaLimit)
{
    std::vector<SBraceVerdict> out;
    const CReal& N = bar.CheckForce(seismic ? 1 : 0);
    if (!bar.GetSec() || Zero(N))
        return out;
    const int sense = N > 0.0 ? +1 : -1;
    const bool tie = bar.m_nType == 2 && selfWeight && sense < 0;
    const float c = bar.GetCoef(seismic ? 1 : 0);
    const SBraceSecValues v = BraceSecValues(bar);
    STieBarStress t;
    if (tie)
        t = TieBarStress(code, bar, -N);
    for (const SRule& r : kRules) {
        if (!RuleApplies(r, seismic, sense, tie))
            continue;
        if (r.qty == BraceQty::Lambda && sense > 0 && IsRod(bar.GetSec()))
            continue;
        SBraceVerdict vd;
        vd.qty = r.qty;
        switch (r.qty) {
        case BraceQty::Stress: vd.value = seismic ? bar.m_SeismStress : bar.m_Stress; break;
        case BraceQty::Lambda: vd.value = bar.m_Lambda; break;
        case BraceQty::Sigma1: vd.value = t.sigma1; break;
        case BraceQty::Sigma2: vd.value = t.sigma2; break;
        }
        vd.limit = RuleLimit(r, v.f, c, tensionLambdaLimit);
        vd.pass = Passes(vd.value, vd.limit);
        out.push_back(vd);
    }
    return out;
}

// ---------------------------------------------------------------------------
// CBraceLine and CBraceDesign

const CReal& CBraceLine::CheckForce(int force) const
{
    if ((force == 0 ? m_nCheckCase : m_nSeismCheckCase) >= 0)
        return force == 0 ? m_CheckForce : m_SeismCheckForce;
    return force == 0 ? m_Force : m_SeismForce;
}

float CBraceLine::GetCoef(int force) const
{
    const CReal N = CheckForce(force);
    if (!IsAngle(m_pSec.get()) || Zero(N))
        return 1.0f;
    if (N > 0.0)
        return static_cast<float>(SingleAngleFactor(false, true, AngleLeg::Either, 0.0));
    const CReal lambda = AngleLambda(m_Lambda);
    // The bar does not record which leg of an unequal angle is connected.
    const bool equal = m_pSec->Get(SEC_B) == m_pSec->Get(SEC_H);
    return static_cast<float>(SingleAngleFactor(true, equal, AngleLeg::Either, lambda.toD()));
}

CReal CBraceDesign::GetEffectA(const CReal& d)
{
    return BraceEffectA(d);
}

CReal CBraceDesign::TensionLambdaLimit(const CBraceLine&) const
{
    return 400.0;
}

CReal CBraceDesign::LambdaLimit(const CBraceLine& bar) const
{
    if (bar.CheckForce(0) > 0.0)
        return IsRod(bar.GetSec()) ? CReal(0.0) : TensionLambdaLimit(bar);
    return RuleLimit(*FindRule(false, -1, false, BraceQty::Lambda), 0.0, 1.0f, 0.0);
}

std::vector<std::pair<double, const CBraceLine*>> CBraceDesign::Crossings(const CBraceLine& bar) const
{
    std::vector<std::pair<double, const CBraceLine*>> at;
    if (bar.m_nType != 3)
        return at;
    const double px = bar.m_Start.x.toD(), py = bar.m_Start.y.toD();
    const double rx = (bar.m_End.x - bar.m_Start.x).toD(), ry = (bar.m_End.y - bar.m_Start.y).toD();
    const double L = std::hypot(rx, ry);
    if (!(L > 0.0))
        return at;
    for (const CBraceLine& other : m_Lines) {
        if (&other == &bar || other.m_nType != 3)
            continue;
        const double qx = other.m_Start.x.toD(), qy = other.m_Start.y.toD();
        const double sx = (other.m_End.x - other.m_Start.x).toD(), sy = (other.m_End.y - other.m_Start.y).toD();
        const double cross = rx * sy - ry * sx;
        const double S = std::hypot(sx, sy);
        if (!(std::fabs(cross) > 1e-9 * L * S))
            continue;
        const double t = ((qx - px) * sy - (qy - py) * sx) / cross;
        const double u = ((qx - px) * ry - (qy - py) * rx) / cross;
        // Crossing inside both bars, away from their end nodes.
        const double tolT = 1.0 / L, tolU = 1.0 / S;
        if (t > tolT && t < 1.0 - tolT && u > tolU && u < 1.0 - tolU)
            at.emplace_back(t, &other);
    }
    return at;
}

CReal CBraceDesign::CrossedLength(const CBraceLine& bar) const
{
    const auto crossings = Crossings(bar);
    if (crossings.empty())
        return 0.0;
    std::vector<double> at{0.0, 1.0};
    for (const auto& c : crossings)
        at.push_back(c.first);
    std::sort(at.begin(), at.end());
    double longest = 0.0;
    for (size_t k = 1; k < at.size(); ++k)
        longest = std::max(longest, at[k] - at[k - 1]);
    return longest * static_cast<double>(bar.GetDist());
}

CReal CBraceDesign::CaseForce(const CBraceLine& bar, bool seismic, int forceCase)
{
    const bool reverse = forceCase == kCaseReverse || forceCase == kCaseReverseNegated;
    if (!(reverse ? bar.m_bReverseActive : bar.m_bActive))
        return 0.0;
    const CReal& N =
        reverse ? (seismic ? bar.m_SeismReverseForce : bar.m_ReverseForce) : (seismic ? bar.m_SeismForce : bar.m_Force);
    return forceCase == kCaseNegated || forceCase == kCaseReverseNegated ? CReal(0.0) - N : N;
}

SBraceLambda CBraceDesign::CompressionLambda(const CBraceLine& bar, bool seismic, int forceCase) const
{
    const CReal crossed = CrossedLength(bar);
    double factor = 1.0;
    const auto crossings = Crossings(bar);
    if (crossings.size() == 1) {
        const CBraceLine& other = *crossings.front().second;
        const double L = bar.GetDist(), L0 = other.GetDist();
        // Equal lengths crossing at the middle of both, like sections: the
        // clause's pair of bars.
        const bool pair = std::fabs(crossings.front().first - 0.5) <= 0.01 && std::fabs(L - L0) <= 1e-3 * L &&
                          bar.GetSec() && other.GetSec() && bar.GetSec()->Comp(*other.GetSec());
        if (pair) {
            // Both forces of the same case; a bar the system leaves out
            // carries nothing.
            const CReal N = CaseForce(bar, seismic, forceCase);
            const CReal N0 = CaseForce(other, seismic, forceCase);
            factor = CrossedCompressionOutFactor(std::fabs(N.toD()), std::fabs(N0.toD()), N0 < 0.0 && !Zero(N0));
        }
    }
    return BraceCompressionLambda(bar, crossed, factor);
}

bool CBraceDesign::CheckSec() const
{
    for (const CBraceLine& l : m_Lines)
        if (l.m_bActive && !l.GetSec())
            return false;
    return true;
}

void CBraceDesign::Category()
{
    m_Groups.clear();
    for (size_t q = 0; q < m_Lines.size(); ++q) {
        const CBraceLine& bar = m_Lines[q];
        if (!bar.IsChecked() || Zero(bar.CheckForce(0)))
            continue;
        bool placed = false;
        for (size_t& g : m_Groups) {
            const CBraceLine& rep = m_Lines[g];
            if (rep.m_nType != bar.m_nType || !bar.GetSec() || !rep.GetSec() || !bar.GetSec()->Comp(*rep.GetSec()))
                continue;
            if (Zero(bar.CheckForce(0) - rep.CheckForce(0))) {
                placed = true;
                break;
            }
            if (bar.CheckForce(0) < 0.0 && rep.CheckForce(0) < 0.0) {
                if (bar.CheckForce(0) < rep.CheckForce(0))
                    g = q;
                placed = true;
                break;
            }
            if (bar.CheckForce(0) > 0.0 && rep.CheckForce(0) > 0.0) {
                if (bar.CheckForce(0) > rep.CheckForce(0))
                    g = q;
                placed = true;
                break;
            }
        }
        if (!placed)
            m_Groups.push_back(q);
    }
}

void CBraceDesign::Check()
{
    for (const bool seismic : {false, true}) {
        if (seismic && !m_bSeism)
            return;
        if (m_pOutput) {
            m_pOutput->SetPrecision(3);
            *m_pOutput << endl
                       << title(2) << title << (seismic ? " 截面地震组合下承载力校核" : " 截面静力组合下承载力校核")
                       << title(0) << endl
                       << tab;
        }
        CheckPass(seismic);
        // The groups go by the forces the checks chose.
        if (!seismic)
            Category();
        if (m_pOutput) {
            ReportGroups(seismic);
            *m_pOutput << (seismic ? "结构抗震设计组合应力简图如下所示：" : "结构静力组合设计应力简图如下所示：")
                       << endl
                       << tab;
            InsertGraph(GetGraph(true, seismic ? 5 : 3));
            *m_pOutput << endl << tab;
        }
    }
}

namespace {

// N/(φ·A) of an ordinary compressed bar at its slenderness λ; fails without
// a φ. The effective lengths λ·i give λ about the axis of the least radius,
// which the code takes for the governing one (with its curve).
CReal CompressionStress(CCode& code, const CBraceLine& bar, const CReal& N, const CReal& lambda, CReal& phi)
{
    const SBraceSecValues v = BraceSecValues(bar);
    const CReal l0 = lambda * v.i;
    code.SetSec(bar.GetSec(), l0, l0);
    phi = code.GetPhi(bar.GetSec(), 0);
    return phi.toD() > 0.0 ? N / v.A / phi : kFailed;
}

} // namespace

CBraceDesign::SSenseValues CBraceDesign::SenseValues(CBraceLine& bar, const CReal& force, bool seismic,
                                                     int forceCase) const
{
    SSenseValues out;
    out.force = force;
    const SBraceSecValues v = BraceSecValues(bar);
    CSecBase* sec = bar.GetSec();
    // A flexible bar needs no slenderness while compressed (the system
    // drops it) nor as a tensioned rod; a tensioned angle of a flexible
    // system has the limit of any other bar in tension.
    const bool exempt = bar.m_bFlexible && (force < 0.0 || IsRod(sec));
    const CReal compLambda = force > 0.0 ? CReal(0.0) : CompressionLambda(bar, seismic, forceCase).Governing();
    out.lambda = exempt        ? CReal(-1.0)
                 : force > 0.0 ? BraceTensionLambda(bar, CrossedLength(bar)).Governing()
                               : compLambda;
    if (IsAngle(sec) && force < 0.0 && !(out.lambda < 0.0))
        out.lambda = AngleLambda(out.lambda);
    if (force > 0.0) {
        out.stress = force / v.A;
    } else {
        CReal phi;
        out.stress = bar.m_nType == 2 && m_bSelfWeight ? TieBarGoverning(TieBarStress(*m_pCode, bar, -force))
                                                       : CompressionStress(*m_pCode, bar, -force, compLambda, phi);
    }
    // How far the values go towards their limits, as the rules hold them.
    double c = 1.0;
    if (IsAngle(sec)) {
        const bool equal = sec->Get(SEC_B) == sec->Get(SEC_H);
        const double lambda = out.lambda < 0.0 ? 20.0 : out.lambda.toD();
        c = SingleAngleFactor(force < 0.0, equal, AngleLeg::Either, lambda);
    }
    const double f = (seismic ? v.f / 0.8 : v.f).toD() * c;
    out.ratio = f > 0.0 ? out.stress.toD() / f : std::numeric_limits<double>::max();
    if (!seismic && !(out.lambda < 0.0)) {
        const double limit = force > 0.0
                                 ? (IsRod(sec) ? 0.0 : TensionLambdaLimit(bar).toD())
                                 : RuleLimit(*FindRule(false, -1, false, BraceQty::Lambda), 0.0, 1.0f, 0.0).toD();
        if (limit > 0.0)
            out.ratio = std::max(out.ratio, out.lambda.toD() / limit);
    }
    return out;
}

void CBraceDesign::CheckPass(bool seismic)
{
    for (CBraceLine& bar : m_Lines) {
        if (!bar.IsChecked())
            continue;
        // The seismic pass keeps the slenderness of the static one.
        if (!seismic)
            bar.m_Lambda = 0.0;
        CReal& stress = seismic ? bar.m_SeismStress : bar.m_Stress;
        CReal& checked = seismic ? bar.m_SeismCheckForce : bar.m_CheckForce;
        int8_t& checkedCase = seismic ? bar.m_nSeismCheckCase : bar.m_nCheckCase;
        stress = 0.0;
        checked = CaseForce(bar, seismic, kCaseAnalysed);
        checkedCase = kCaseAnalysed;
        if (!bar.GetSec())
            continue;
        // Wind, crane braking and earthquake act from either side. A system
        // of rigid bars: the reversed loads give every bar the reverse of
        // its force. A system with tension-only bars was analysed under the
        // reversed loads too (other bars work then), and the earthquake's
        // sense is either in both analyses. A rigid bar is checked in the
        // case that governs; a tension-only bar under its largest tension,
        // since it goes slack where it would be compressed.
        std::vector<int> cases{kCaseAnalysed};
        if (!m_bReversed) {
            if (!bar.m_bFlexible)
                cases.push_back(kCaseNegated);
        } else if (seismic) {
            cases = {kCaseAnalysed, kCaseNegated, kCaseReverse, kCaseReverseNegated};
        } else {
            cases.push_back(kCaseReverse);
        }
        bool found = false, tension = false;
        SSenseValues values;
        for (const int c : cases) {
            const CReal force = CaseForce(bar, seismic, c);
            if (Zero(force))
                continue;
            const SSenseValues v = SenseValues(bar, force, seismic, c);
            const bool pulled = force > 0.0;
            // A tension-only bar: any tension before a compression.
            const bool better = !found || (bar.m_bFlexible && pulled && !tension) ||
                                ((!bar.m_bFlexible || pulled == tension) && v.ratio > values.ratio);
            if (better) {
                values = v;
                checkedCase = static_cast<int8_t>(c);
                tension = pulled;
            }
            found = true;
        }
        if (!found)
            continue;
        checked = values.force;
        if (!seismic)
            bar.m_Lambda = values.lambda;
        stress = values.stress;
    }
}

// One reported group's governing bar and the values its lines share: the
// checked force and its case, the factor c, the section values, the
// strength (raised for the seismic combination) and its rule's limit.
struct CBraceDesign::SGroupReport {
    CBraceLine& p;
    bool seismic;
    CSecBase* sec;
    const CReal& force;
    int forceCase;
    float c;
    SBraceSecValues v;
    CReal fBase;
    bool angle;
    int sense;
    bool tie;
    CReal limit;
    CReal& stress;
    // The factor's kind of angle as the section has it: its legs equal or
    // not.
    const char* kindText;
};

CBraceDesign::SGroupReport CBraceDesign::GroupReport(CBraceLine& p, bool seismic) const
{
    CSecBase* sec = p.GetSec();
    const CReal& force = p.CheckForce(seismic ? 1 : 0);
    const float c = p.GetCoef(seismic ? 1 : 0);
    const SBraceSecValues v = BraceSecValues(p);
    const bool angle = IsAngle(sec);
    const int sense = force > 0.0 ? +1 : -1;
    const bool tie = p.m_nType == 2 && m_bSelfWeight != 0 && sense < 0;
    const SRule* stressRule = FindRule(seismic, sense, tie, tie ? BraceQty::Sigma2 : BraceQty::Stress);
    return SGroupReport{p,
                        seismic,
                        sec,
                        force,
                        seismic ? p.m_nSeismCheckCase : p.m_nCheckCase,
                        c,
                        v,
                        seismic ? v.f / 0.8 : v.f,
                        angle,
                        sense,
                        tie,
                        RuleLimit(*stressRule, v.f, c, 0.0),
                        seismic ? p.m_SeismStress : p.m_Stress,
                        angle && !(sec->Get(SEC_B) == sec->Get(SEC_H)) ? "不等边单角钢强度折减系数："
                                                                       : "等边单角钢强度折减系数："};
}

void CBraceDesign::ReportGroups(bool seismic)
{
    COutput& o = *m_pOutput;
    for (size_t g : m_Groups) {
        CBraceLine& p = m_Lines[g];
        if (p.m_nType == 0 || p.m_nType == 1)
            continue;
        o << (p.m_nType == 2 ? "最不利系杆 " : "最不利斜腹杆 ") << static_cast<int>(p.m_nID) << " 采用截面 "
          << p.GetSec()->GetDescWithMat() << endl
          << tab;
        if (Zero(seismic ? p.m_SeismStress : p.CheckForce(0)))
            continue;
        ReportCheckedForce(p, seismic);
        const SGroupReport r = GroupReport(p, seismic);
        o << "截面面积：A=" << r.v.A / 100.0 << "cm" << super("^2") << endl << tab;
        if (seismic)
            o << "截面强度：f=" << r.v.f << "/" << 0.8 << "=" << r.fBase << "MPa" << endl << tab;
        if (r.sense > 0)
            ReportTension(r);
        else
            ReportCompression(r);
        o << endl << tab;
    }
}

// Which loads the checked force comes from: the analysed loads, their
// reverse, or the analysis under the reversed loads.
void CBraceDesign::ReportCheckedForce(const CBraceLine& p, bool seismic)
{
    COutput& o = *m_pOutput;
    const CReal& force = p.CheckForce(seismic ? 1 : 0);
    const int forceCase = seismic ? p.m_nSeismCheckCase : p.m_nCheckCase;
    const CReal analysed = CaseForce(p, seismic, kCaseAnalysed);
    auto before = [&] {
        if (p.m_bActive)
            o << "（原为" << analysed / 1000.0 << "kN）";
        else
            o << "（原荷载下不工作）";
    };
    if (forceCase == kCaseNegated) {
        o << "荷载反向作用时杆件内力：N=" << force / 1000.0 << "kN";
        before();
        o << "，按此验算" << endl << tab;
    } else if (forceCase == kCaseReverse) {
        o << "荷载反向作用时重新分析（只拉杆件换向工作）的杆件内力：N=" << force / 1000.0 << "kN";
        before();
        o << "，按此验算" << endl << tab;
    } else if (forceCase == kCaseReverseNegated) {
        o << "荷载反向作用时重新分析的杆件内力反向：N=" << force / 1000.0 << "kN（重新分析为"
          << CaseForce(p, seismic, kCaseReverse) / 1000.0 << "kN），按此验算" << endl
          << tab;
    } else if (m_bReversed) {
        o << "原荷载方向分析的杆件内力：N=" << force / 1000.0 << "kN";
        const CReal R = CaseForce(p, seismic, kCaseReverse);
        if (p.m_bReverseActive)
            o << "（荷载反向重新分析为" << (Zero(R) ? CReal(0.0) : R) / 1000.0 << "kN）";
        else
            o << "（荷载反向时不工作）";
        o << "，按此验算" << endl << tab;
    }
}

// A single angle's strength factor (GB 50017-2003 3.4.2) and the strength
// it leaves.
void CBraceDesign::ReportAngleFactor(const SGroupReport& r, const char* factorText)
{
    COutput& o = *m_pOutput;
    o << factorText << r.c << endl << tab;
    o << "单角钢修正强度取值：" << r.fBase << "×" << r.c << "=" << r.fBase * CReal(static_cast<double>(r.c)) << "N/mm"
      << super("^2") << endl
      << tab;
}

// A bar in tension: its net strength (GB 50017-2003 5.1.1), then its
// slenderness, which a rod does without.
void CBraceDesign::ReportTension(const SGroupReport& r)
{
    COutput& o = *m_pOutput;
    o << "强度验算：";
    if (r.angle)
        ReportAngleFactor(r, r.seismic ? r.kindText : "单角钢强度折减系数：");
    o << "σ=" << r.force / 1000.0 << "/" << r.v.A / 100.0 << "×10=" << r.stress << "N/mm" << super("^2");
    Verdict(o, Passes(r.stress, r.limit), r.limit, false);
    if (IsRod(r.sec)) {
        o << "只拉构件，无须考虑长细比要求；" << endl << endl << tab;
    } else if (!r.seismic) {
        ReportTensionLambda(r);
        o << endl << tab;
    } else {
        o << endl << tab;
    }
}

// GB 50017-2003 table 5.3.9: bars in tension have their limit too; crossed
// bars take their own lengths (5.3.2).
void CBraceDesign::ReportTensionLambda(const SGroupReport& r)
{
    COutput& o = *m_pOutput;
    const CBraceLine& p = r.p;
    const CReal lambdaLimit =
        RuleLimit(*FindRule(false, +1, false, BraceQty::Lambda), r.v.f, r.c, TensionLambdaLimit(p));
    const SBraceLambda sl = BraceTensionLambda(p, CrossedLength(p));
    auto lambdaLine = [&](const char* name, const CReal& l, const CReal& i, const CReal& lambda) {
        const bool pass = Passes(lambda, lambdaLimit);
        o << name << "λ=" << l / 1000.0 << "/" << i / 10.0 << "×" << 100 << "=" << lambda << (pass ? "<" : ">")
          << lambdaLimit << "，" << fontcolor(pass ? kBlue : kRed) << (pass ? "合格" : "不合格") << fontcolor(0)
          << endl;
    };
    if (sl.crossed) {
        o << "交叉杆件（交叉点相连），GB 50017-2003 第5.3.2条：" << endl << tab;
        o << "平面内计算长度（节点至交叉点）：L=" << sl.lIn / 1000.0 << "m" << endl << tab;
        o << "最小回转半径：i=" << sl.iIn / 10.0 << "cm" << endl << tab;
        lambdaLine("平面内长细比：", sl.lIn, sl.iIn, sl.lambdaIn);
        o << tab << "平面外计算长度：L=" << sl.lOut / 1000.0 << "m" << endl << tab;
        o << (IsAngle(r.sec) ? "平行于肢边轴的回转半径：i=" : "回转半径：i=") << sl.iOut / 10.0 << "cm" << endl << tab;
        lambdaLine("平面外长细比：", sl.lOut, sl.iOut, sl.lambdaOut);
    } else {
        o << "回转半径：i=" << r.v.i / 10.0 << "cm" << endl << tab;
        o << "计算长度：L=" << r.v.L / 1000.0 << "m" << endl << tab;
        lambdaLine("长细比：", r.v.L, r.v.i, p.m_Lambda);
    }
}

// A bar in compression: its slenderness against 220 (GB 50017-2003 table
// 5.3.8), a single angle's at least 20 (3.4.2), then its stability.
void CBraceDesign::ReportCompression(const SGroupReport& r)
{
    COutput& o = *m_pOutput;
    const CBraceLine& p = r.p;
    const SBraceLambda sl = CompressionLambda(p, r.seismic, r.forceCase);
    // The formula shows its own quotient; a single angle's raise to 20
    // (already in the bar's λ) is said on its own line.
    const CReal quotient = sl.Governing();
    if (sl.crossed) {
        ReportCrossedCompressionLengths(r, sl);
        o << "长细比：λ=" << quotient;
    } else {
        o << "回转半径：i=" << r.v.i / 10.0 << "cm" << endl << tab;
        o << "计算长度：L=" << r.v.L / 1000.0 << "m" << endl << tab;
        o << "长细比：λ=" << r.v.L / 1000.0 << "/" << r.v.i / 10.0 << "×" << 100 << "=" << quotient;
    }
    if (r.seismic) {
        o << endl << tab;
    } else if (p.m_Lambda < 0.0) {
        o << "，柔性支撑受压杆件，无须考虑长细比要求；" << endl << tab;
    } else {
        if (r.angle && quotient < 20.0)
            o << "单角钢长细比小于20，取为20。" << endl << tab;
        const SRule* lambdaRule = FindRule(false, -1, r.tie, BraceQty::Lambda);
        const bool pass = Passes(p.m_Lambda, RuleLimit(*lambdaRule, r.v.f, r.c, 0.0));
        o << (pass ? "<220，" : ">220，") << fontcolor(pass ? kBlue : kRed) << (pass ? "合格" : "不合格")
          << fontcolor(0) << endl
          << tab;
    }
    // The seismic text gives a tie bar under self weight no factor lines
    // (its factor is 1).
    if (r.angle && (!r.seismic || !r.tie))
        ReportAngleFactor(r, r.kindText);
    ReportCompressionStability(r, -r.force, quotient);
}

// A crossed compressed bar's lengths (GB 50017-2003 5.3.2): in its plane
// to the crossing, out of it over the whole bar by the factor that the
// crossing bar's force gives.
void CBraceDesign::ReportCrossedCompressionLengths(const SGroupReport& r, const SBraceLambda& sl)
{
    COutput& o = *m_pOutput;
    const CBraceLine* other = nullptr;
    for (const auto& c : Crossings(r.p))
        other = c.second;
    o << "交叉杆件（交叉点相连），GB 50017-2003 第5.3.2条：" << endl << tab;
    o << (r.angle ? "斜平面计算长度（节点至交叉点）：L=" : "平面内计算长度（节点至交叉点）：L=") << sl.lIn / 1000.0
      << "m" << endl
      << tab;
    o << "最小回转半径：i=" << sl.iIn / 10.0 << "cm" << endl << tab;
    o << (r.angle ? "斜平面长细比：λ=" : "平面内长细比：λ=") << sl.lIn / 1000.0 << "/" << sl.iIn / 10.0 << "×" << 100
      << "=" << sl.lambdaIn << endl
      << tab;
    if (!(sl.outFactor < 1.0)) {
        o << "平面外计算长度取杆件全长：L=" << sl.lOut / 1000.0 << "m" << endl << tab;
    } else {
        const CReal N0 = other ? CaseForce(*other, r.seismic, r.forceCase) : CReal(0.0);
        o << "相交杆件内力：N" << sub("0") << "=" << N0 / 1000.0 << "kN" << endl << tab;
        o << (N0 < 0.0 && !Zero(N0) ? "相交杆件受压，μ=(0.5×(1+N0/N))^0.5"
                                    : "相交杆件受拉或不受力，μ=(0.5×(1-0.75×N0/N))^0.5≥0.5")
          << "，取μ=" << sl.outFactor << endl
          << tab;
        o << "平面外计算长度：L=" << r.v.L / 1000.0 << "×" << sl.outFactor << "=" << sl.lOut / 1000.0 << "m" << endl
          << tab;
    }
    o << (r.angle ? "平行于肢边轴的回转半径：i=" : "回转半径：i=") << sl.iOut / 10.0 << "cm" << endl << tab;
    o << "平面外长细比：λ=" << sl.lOut / 1000.0 << "/" << sl.iOut / 10.0 << "×" << 100 << "=" << sl.lambdaOut << endl
      << tab;
}

// The stability of a compressed bar (GB 50017-2003 5.1.2); a tie bar that
// its own weight bends, in compression and bending (5.2.2).
void CBraceDesign::ReportCompressionStability(const SGroupReport& r, const CReal& N, const CReal& quotient)
{
    COutput& o = *m_pOutput;
    if (r.tie) {
        const STieBarStress t = TieBarStress(*m_pCode, r.p, N);
        r.stress = TieBarGoverning(t);
        const CReal limit1 = RuleLimit(*FindRule(r.seismic, -1, true, BraceQty::Sigma1), r.v.f, r.c, 0.0);
        // The working of the λω that φ and N'Ex take.
        if (SymmetricOpenSlenderness(&o, r.sec, r.v.L, r.v.L) > 0.0)
            o << tab;
        ReportTieBar(t, N, r.v.A, limit1, r.limit);
        return;
    }
    CReal phi;
    CompressionStress(*m_pCode, r.p, N, quotient, phi);
    // A bar that twists as it buckles reads φ at λω: its working, on the
    // lengths CompressionStress takes.
    const CReal l0 = quotient * r.v.i;
    if (SymmetricOpenSlenderness(&o, r.p.GetSec(), l0, l0) > 0.0)
        o << tab;
    o << "稳定系数：φ=" << phi << endl << tab;
    o << "稳定验算：σ=" << N / 1000.0 << "/" << r.v.A / 100.0 << "/" << phi << "×10=" << r.stress << "N/mm"
      << super("^2");
    Verdict(o, Passes(r.stress, r.limit), r.limit, true);
}

void CBraceDesign::ReportTieBar(const STieBarStress& t, const CReal& N, const CReal& A, const CReal& limit1,
                                const CReal& limit2)
{
    COutput& o = *m_pOutput;
    o << "平面内压弯稳定验算：" << endl;
    o << tab << tab << "φ" << sub("x") << "=" << t.phiX << endl << tab;
    o << tab << "β" << sub("mx") << "=1.0" << endl << tab;
    o << tab << "N" << sub("ex") << "=" << 3.141 << "×" << 3.141 << "×" << t.E << "×" << A / 100.0 << "/" << t.lambdaX
      << "/" << t.lambdaX << "/1.1/10=" << t.NEx / 1000.0 << "kN" << endl
      << tab;
    if (t.pastBuckling)
        o << tab << "1-0.8×" << N / 1000.0 << "/" << t.NEx / 1000.0 << "=" << t.amp << "≤0，构件已失稳" << endl
          << tab << tab;
    else
        o << tab << "σ"
          << "=" << N / 1000.0 << "/" << A / 100.0 << "/" << t.phiX << "×10+1.0×" << t.M * 1e-6 << "/" << t.Wx / 1000.0
          << "/(1-0.8×" << N / 1000.0 << "/" << t.NEx / 1000.0 << ")×1000=" << t.sigma1 << "N/mm" << super("^2") << endl
          << tab << tab;
    Verdict(o, Passes(t.sigma1, limit1), limit1, true);
    o << "平面外压弯稳定验算：" << endl;
    o << tab << tab << "φ" << sub("y") << "=" << t.phiY << endl << tab;
    o << tab << "β"
      << "tx"
      << "=1.0" << endl
      << tab;
    o << tab << "η=1.0" << endl << tab;
    o << tab << "φ"
      << "b"
      << "=" << t.phiB << endl
      << tab;
    o << tab << "σ=" << N / 1000.0 << "/" << A / 100.0 << "/" << t.phiY << "×10+1.0×1.0×" << t.M * 1e-6 << "/"
      << t.Wx / 1000.0 << "/" << t.phiB << "×1000=" << t.sigma2 << "N/mm" << super("^2") << endl
      << tab << tab;
    Verdict(o, Passes(t.sigma2, limit2), limit2, true);
}

void CBraceDesign::OutputResult()
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    o << "计算结果：" << endl << tab;
    for (size_t g : m_Groups) {
        const CBraceLine& p = m_Lines[g];
        if (!p.m_bActive || (p.m_nType != 2 && p.m_nType != 3))
            continue;
        o << (p.m_nType == 2 ? "系杆内力值：N" : "斜腹杆内力值：N") << sub << static_cast<int>(p.m_nID) << normaltext
          << "=" << p.m_Force / 1000.0 << "kN；" << endl
          << tab;
    }
}
