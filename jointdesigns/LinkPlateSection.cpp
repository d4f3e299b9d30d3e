// The check of a connecting plate's section: its stresses on the net
// section, the book lines and the rows.
#include "LinkPlateSection.h"

#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "Link.h"
#include "Output.h"
#include "ResultInfo.h"

namespace {

// A scan's inputs as bits (a -0 or a NaN keys apart from its neighbours):
// the depth, the thickness, |N|, |V|, the gross and net second moments,
// the net area, the moment, the holes' diameter and their centres.
using ScanKey = std::vector<uint64_t>;

struct SScanResult {
    double tau, S, IS, reduced, y, sigmaY, tauY;
    bool tauNet;
};

// Design loops ask the same sections many times over (a rib's root at each
// thickness pass, a check after its design), and a scan walks 4000 points
// of the depth: the scans made, keyed by every input they read, dropped
// whole when they reach kMaxScans, so that a long session holds at most
// that many. Not per thread: a thread-local object with a destructor would
// keep the joint tool's module from unloading.
std::mutex g_scansLock;
std::map<ScanKey, SScanResult> g_scans;
constexpr size_t kMaxScans = 4096;

void PushBits(ScanKey& key, double x)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    key.push_back(bits);
}

} // namespace

void SPlateStress::ForgetScans()
{
    std::lock_guard<std::mutex> hold(g_scansLock);
    g_scans.clear();
}

void SPlateStress::Scan(double h, double t, double n, double v, double Ig, double d0, const std::vector<double>& holes)
{
    // Every datum the depth's walk reads; it starts from a new object's
    // zeros, as only the constructor scans.
    ScanKey key;
    key.reserve(9 + holes.size());
    for (double x : {h, t, n, v, Ig, I, A, M, d0})
        PushBits(key, x);
    for (double c : holes)
        PushBits(key, c);
    std::unique_lock<std::mutex> hold(g_scansLock);
    if (auto it = g_scans.find(key); it != g_scans.end()) {
        const SScanResult& r = it->second;
        tau = r.tau;
        S = r.S;
        IS = r.IS;
        reduced = r.reduced;
        y = r.y;
        sigmaY = r.sigmaY;
        tauY = r.tauY;
        tauNet = r.tauNet;
        return;
    }
    hold.unlock();
    WalkDepth(h, t, n, v, Ig, d0, holes);
    hold.lock();
    if (g_scans.size() >= kMaxScans)
        g_scans.clear();
    g_scans.emplace(std::move(key), SScanResult{tau, S, IS, reduced, y, sigmaY, tauY, tauNet});
}

// The points are visited in the order the scan has always taken them (the
// fine steps, the holes' edges, the middle), so a tie keeps the first. The
// walk is one plain loop: what does not change over the depth is worked
// once, in the same operations, and a point's square root is only taken
// where its square beats the greatest so far (the root is monotonic and
// correctly rounded, so the results do not move by a bit).
void SPlateStress::WalkDepth(double h, double t, double n, double v, double Ig, double d0,
                             const std::vector<double>& holes)
{
    const double r = d0 / 2.0, top = h / 2.0, topSq = top * top;
    const double nA = n / A, netI = I, grossIt = Ig * t, netIt = I * t, moment = M;
    const double* const c = holes.data();
    const size_t count = holes.size();
    const int steps = 4000;
    const size_t points = static_cast<size_t>(steps) + 1 + 2 * count + 1;
    double tauMax = tau, sMax = S, isMax = IS, yMax = y, sigmaAt = sigmaY, tauAt = tauY;
    bool netMax = tauNet;
    // The square whose root is the greatest reduced stress so far (the scan
    // starts from none).
    double redMax = reduced, redSq = reduced * reduced;
    for (size_t k = 0; k < points; ++k) {
        double yi;
        if (k <= static_cast<size_t>(steps))
            yi = top - h * static_cast<int>(k) / steps;
        else if (k + 1 < points)
            yi = (k - steps - 1) % 2 == 0 ? c[(k - steps - 1) / 2] - r : c[(k - steps - 1) / 2] + r;
        else
            yi = 0.0;
        const double a = std::fabs(yi);
        if (a > top)
            continue;
        // The first moment about the middle of the part beyond y, away
        // from the middle: gross, and less the holes in that part.
        const double sg = t * (topSq - a * a) / 2.0;
        bool net = false;
        double s = sg, is = grossIt;
        if (count > 0) {
            bool inHole = false;
            double sn = sg;
            for (size_t j = 0; j < count; ++j) {
                inHole = inHole || (yi > c[j] - r && yi < c[j] + r);
                // The hole's stretch beyond y on the same side.
                const double lo = yi >= 0.0 ? std::fmax(c[j] - r, a) : std::fmax(-(c[j] + r), a);
                const double hi = yi >= 0.0 ? c[j] + r : -(c[j] - r);
                if (hi > lo)
                    sn -= t * (hi * hi - lo * lo) / 2.0;
            }
            net = !inHole && sn / netI > sg / Ig;
            if (net) {
                s = sn;
                is = netIt;
            }
        }
        const double ty = v * s / is;
        const double sy = nA + moment * std::fabs(yi - yc) / netI;
        const double sq = sy * sy + 3.0 * ty * ty;
        if (ty > tauMax) {
            tauMax = ty;
            sMax = s;
            isMax = net ? netI : Ig;
            netMax = net;
        }
        if (sq > redSq) {
            const double red = std::sqrt(sq);
            if (red > redMax) {
                redMax = red;
                redSq = sq;
                yMax = yi;
                sigmaAt = sy;
                tauAt = ty;
            }
        }
    }
    tau = tauMax;
    S = sMax;
    IS = isMax;
    tauNet = netMax;
    reduced = redMax;
    y = yMax;
    sigmaY = sigmaAt;
    tauY = tauAt;
}

bool CLinkBase::CheckPlateSection(const SLinkPlateSection& s, double t, double f, double fv, const CReal& N,
                                  const CReal& V, int32_t key, const CReal& M0)
{
    COutput* o = m_pOutput;
    const double h = s.h.toD(), e = std::fabs(s.lever.toD());
    const double d0 = s.d0.toD();
    const size_t holes = s.holes.size();
    const SPlateStress p(h, t, e, N.toD(), V.toD(), f, fv, d0, s.holes, M0.toD());
    if (o) {
        auto against = [&](double stress, bool passed, const char* limitName, const char* subscript, double limit) {
            *o << CReal(stress) << (passed ? " <= " : " > ") << limitName;
            if (*subscript)
                *o << sub(subscript);
            *o << "=" << CReal(limit) << " N/mm" << super("^2");
            Verdict(passed);
            *o << endl;
        };
        *o << tab << s.name << "：h=" << CReal(h) << " mm，t=" << CReal(t) << " mm" << endl;
        if (M0.toD() == 0.0) {
            *o << tab << "弯矩：M=V·e=" << CReal(std::fabs(V.toD()) * 0.001) << "×" << CReal(e)
               << "/1000=" << CReal(p.M * 1e-6) << " kN·m" << endl;
        } else {
            *o << tab << "弯矩：M=|M" << sub("0") << "|+|V|·e=" << CReal(std::fabs(M0.toD()) * 1e-6) << "+"
               << CReal(std::fabs(V.toD()) * 0.001) << "×" << CReal(e) << "/1000=" << CReal(p.M * 1e-6) << " kN·m"
               << endl;
        }
        if (holes == 0) {
            *o << tab << "截面面积：A=h·t=" << CReal(h) << "×" << CReal(t) << "×10" << super("^-2") << "="
               << CReal(p.A * 0.01) << " cm" << super("^2") << endl;
            *o << tab << "截面抵抗矩：W=t·h" << super("^2") << "/6=" << CReal(t) << "×" << CReal(h) << super("^2")
               << "/6×10" << super("^-3") << "=" << CReal(p.W * 0.001) << " cm" << super("^3") << endl;
        } else {
            double y2 = 0.0;
            for (double y : s.holes)
                y2 += y * y;
            *o << tab << "螺栓孔：n=" << static_cast<int>(holes) << "，d" << sub("0") << "=" << CReal(d0) << " mm，∑y"
               << super("^2") << "=" << CReal(y2) << " mm" << super("^2") << endl;
            *o << tab << "净截面面积：A=(h-n·d" << sub("0") << ")·t=(" << CReal(h) << "-" << static_cast<int>(holes)
               << "×" << CReal(d0) << ")×" << CReal(t) << "×10" << super("^-2") << "=" << CReal(p.A * 0.01) << " cm"
               << super("^2") << endl;
            *o << tab << "净截面惯性矩：I=t·h" << super("^3") << "/12-t·d" << sub("0") << "·(n·d" << sub("0")
               << super("^2") << "/12+∑y" << super("^2") << ")=(" << CReal(t) << "×" << CReal(h) << super("^3")
               << "/12-" << CReal(t) << "×" << CReal(d0) << "×(" << static_cast<int>(holes) << "×" << CReal(d0)
               << super("^2") << "/12+" << CReal(y2) << "))×10" << super("^-4") << "=" << CReal(p.I0 * 1e-4) << " cm"
               << super("^4") << endl;
            if (p.yc == 0.0) {
                *o << tab << "净截面抵抗矩：W=2I/h=2×" << CReal(p.I * 1e-4) << "/" << CReal(h)
                   << "×10=" << CReal(p.W * 0.001) << " cm" << super("^3") << endl;
            } else {
                // Holes set unevenly: the net section bends about its own
                // centroid, and its farther edge governs.
                double sumY = 0.0;
                for (double y : s.holes)
                    sumY += y;
                *o << tab << "净截面形心偏离板中：y" << sub("c") << "=-t·d" << sub("0") << "·∑y/A=-" << CReal(t) << "×"
                   << CReal(d0) << "×" << CReal(sumY) << "/" << CReal(p.A) << "=" << CReal(p.yc) << " mm" << endl;
                *o << tab << "对净截面形心：I=I-A·y" << sub("c") << super("^2") << "=" << CReal(p.I0 * 1e-4) << "-"
                   << CReal(p.A * 0.01) << "×" << CReal(p.yc * 0.1) << super("^2") << "=" << CReal(p.I * 1e-4) << " cm"
                   << super("^4") << endl;
                *o << tab << "净截面抵抗矩：W=I/(h/2+|y" << sub("c") << "|)=" << CReal(p.I * 1e-4) << "/("
                   << CReal(h * 0.5) << "+" << CReal(std::fabs(p.yc)) << ")×10=" << CReal(p.W * 0.001) << " cm"
                   << super("^3") << endl;
            }
        }
        *o << tab << "正应力：σ=N/A+M/W=" << CReal(std::fabs(N.toD()) * 0.001) << "×10/" << CReal(p.A * 0.01) << "+"
           << CReal(p.M * 1e-6) << "×10" << super("^3") << "/" << CReal(p.W * 0.001) << "=";
        against(p.sigma, LEleRatioPasses(p.rSigma), "f", "", f);
        if (holes == 0) {
            *o << tab << "剪应力：τ=1.5V/(h·t)=1.5×" << CReal(std::fabs(V.toD()) * 0.001) << "×10" << super("^3")
               << "/(" << CReal(h) << "×" << CReal(t) << ")=";
        } else {
            *o << tab << "剪应力：τ=V·S/(I·t)（" << (p.tauNet ? "净" : "毛")
               << "截面）=" << CReal(std::fabs(V.toD()) * 0.001) << "×" << CReal(p.S * 0.001) << "×10" << super("^2")
               << "/(" << CReal(p.IS * 1e-4) << "×" << CReal(t) << ")=";
        }
        against(p.tau, LEleRatioPasses(p.rTau), "f", "v", fv);
        *o << tab << "折算应力（最不利点y=" << CReal(p.y) << " mm，σ=" << CReal(p.sigmaY) << "，τ=" << CReal(p.tauY)
           << "）：(σ" << super("^2") << "+3τ" << super("^2") << ")" << super("^0.5") << "=";
        against(p.reduced, LEleRatioPasses(p.rReduced), "1.1f", "", 1.1 * f);
    }
    CResultInfo head;
    head.m_strItem = CString(s.name) + CString("验算");
    head.m_nKey1 = key;
    head.m_nKey2 = LROW_HEAD;
    AddResult(head);
    for (const auto& [item, ratio] :
         {std::pair<const char*, double>{"正应力比", p.rSigma}, {"剪应力比", p.rTau}, {"折算应力比", p.rReduced}}) {
        CResultInfo r;
        r.m_strItem = CString(item);
        r.m_strValue = CString::Formatted("%.3lf", ratio);
        r.m_dValue = ratio;
        r.m_dLimit = 1.0;
        r.m_nKey1 = key;
        r.m_nKey2 = LROW_RATIO;
        r.m_bPassed = LEleRatioPasses(ratio);
        r.m_strResult = LEleVerdictText(r.m_bPassed);
        AddResult(r);
    }
    return LEleRatioPasses(p.rSigma) && LEleRatioPasses(p.rTau) && LEleRatioPasses(p.rReduced);
}
