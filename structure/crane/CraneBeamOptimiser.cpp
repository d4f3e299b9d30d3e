// The crane beam's first section by rules of thumb and the section
// optimiser: candidate sections against the nine ratio limits of the design.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Code.h"
#include "CraneBeamDesign.h"
#include "CraneBeamText.h"
#include "Mat.h"
#include "MessageSink.h"
#include "SecBase.h"

namespace {

// The whole stored design, kept when the optimiser starts and put back when
// it ends: the optimiser only proposes sections, the engineer applies one.
class DesignSnapshot {
public:
    explicit DesignSnapshot(CCraneBeamDesign& d)
        : m_d(d), m_keep(d), m_Sec(static_cast<CSecBase*>(d.m_Detail.m_Sec->Clone()))
    {
    }
    DesignSnapshot(const DesignSnapshot&) = delete;
    DesignSnapshot& operator=(const DesignSnapshot&) = delete;
    ~DesignSnapshot()
    {
        CCraneBeamDesign& d = m_d;
        // The section object is shared with copies of the design: it is
        // restored in place.
        CPtr<CSecBase> sec = d.m_Detail.m_Sec;
        d = m_keep;
        d.m_Detail.m_Sec = sec;
        sec->CopyFrom(*m_Sec);
        d.m_Section.CalNetMechanics();
        d.m_Section.CalHeadMechanics();
        d.m_Detail.GetRibPos();
        // The candidates' rows are not the design's rows: check it afresh.
        d.Check();
    }

private:
    CCraneBeamDesign& m_d;
    const CCraneBeamDesign m_keep;
    std::unique_ptr<CSecBase> m_Sec;
};

// ε of the section's steel.
double Epsilon(const CSecBase& sec)
{
    CPtr<CMatSteel> steel = SectionSteel(&sec);
    const double fy = steel ? steel->GetFy().toD() : 235.0;
    return std::sqrt(235.0 / fy);
}

} // namespace

// ------------------------------------------------------- the first section

void CCraneBeamDesign::DesignSection()
{
    CSecBase& sec = *m_Detail.m_Sec;
    sec.Set(SEC_RW, 0.0);
    sec.Set(SEC_RF, 0.0);
    const CReal f = sec.GetF();
    CPtr<CMatSteel> steel = SectionSteel(&sec);
    CPtr<CSBans> lib = m_Detail.GetSBans();
    const double eps = Epsilon(sec);

    const CReal W = m_Forces.GetMaxMv(nullptr, true) * 1.3 / f;
    const CReal h1 = 7.0 * std::pow(W.toD(), 0.33333) - 300.0;
    const CReal hmin = f * 0.6 * m_Input.m_Span * m_Input.m_VDefLimit * 1e-6;
    CReal h = hmin > h1 ? hmin : h1;
    if (m_bOptHLimit && h > m_OptHMax)
        h = m_OptHMax;
    h = CCraneBeamSection::GetLenByLen(h, m_nOptHRound, true);

    CReal tw = std::sqrt(h.toD()) / 3.5;
    const CReal tv = m_Forces.GetVd(nullptr, true) * 1.2 / (h * f);
    if (tv > tw)
        tw = tv;
    static const double kBelow[] = {800, 1200, 1300, 1400, 1500, 1800, 2100, 2600, 3100, 3600, 3800, 4000, 4500};
    double least = 22.0;
    for (size_t i = 0; i < sizeof(kBelow) / sizeof(kBelow[0]); ++i) {
        if (h < kBelow[i]) {
            least = 9.0 + static_cast<double>(i);
            break;
        }
    }
    if (tw < least)
        tw = least;
    if (lib)
        if (CPtr<CSBan> p = lib->SelSBan(tw, steel, true))
            tw = p->GetT();

    CReal b = h * 0.5;
    const CReal holes = FlangeWidthForHoles();
    if (holes > b)
        b = holes;
    b = CCraneBeamSection::GetLenByLen(b, m_nOptBRound, true);
    const CReal t = (b - tw) * 0.5 * 1.2 / (15.0 * eps);
    CReal T = t;
    if (lib)
        if (CPtr<CSBan> p = lib->SelSBan(t, steel, true))
            T = p->GetT();
    if (T < t)
        b = CCraneBeamSection::GetLenByLen(T * 2.0 * 15.0 * eps + tw, m_nOptBRound, false);

    sec.Set(SEC_TW, tw);
    sec.Set(SEC_TF1, T);
    sec.Set(SEC_TF2, T);
    sec.Set(SEC_H, h);
    m_Section.SetB1(b);
    m_Section.SetB2(b);
    m_Detail.m_EndH = CCraneBeamSection::GetLenByLen(h * 0.5, m_nOptHRound, true);
}

CReal CCraneBeamDesign::FlangeWidthForHoles() const
{
    // The rail's bolt holes, or the additional holes, each with its edge
    // distance on either side of the web.
    if (m_Detail.m_AddHoleD > 0.0)
        return m_Detail.m_AddHoleE * 2.0 + m_Detail.m_AddHoleD * 4.0;
    if (m_Detail.m_nRailFix == 1)
        return m_Detail.m_RailHoleE * 2.0 + m_Detail.m_RailHoleD * 4.0;
    return 0.0;
}

// ------------------------------------------------------------ optimiser

bool CCraneBeamDesign::CheckForOpt(SEC_DESIGN& rec)
{
    m_Section.CalNetMechanics();
    m_Section.CalHeadMechanics();
    // The checks in order with the index of their ratio and limit.
    struct Step {
        std::function<CReal()> check;
        int index;
    };
    CCraneBeamChecks& c = m_Checks;
    const Step steps[] = {
        {[&] { return c.CheckTFStress(); }, 0},    {[&] { return c.CheckBFStress(); }, 1},
        {[&] { return c.CheckPartStable(); }, 7},  {[&] { return c.CheckV(); }, 6},
        {[&] { return c.CheckEqualStress(); }, 3}, {[&] { return c.CheckPartPress(); }, 2},
        {[&] { return c.CheckVDef(); }, 4},        {[&] { return c.CheckWholeStab(); }, 5},
        {[&] { return c.CheckWFStable(); }, 8},
    };
    for (const Step& s : steps) {
        const CReal r = s.check();
        rec.m_Ratio[s.index] = r;
        if (cranebook::Exceeds(r, m_OptLimits[s.index]))
            return false;
    }
    return true;
}

bool CCraneBeamDesign::PassesFullCheck(SEC_DESIGN& rec, std::vector<CResultInfo>* failed)
{
    // The beam as applying the section makes it: end height, flange welds,
    // stiffeners, supports and the drawing's details designed for it.
    // An end height that no search finds fails the candidate here: the
    // section is not designed anew in its place.
    const CCraneBeamDesign keep(*this);
    const bool redesigning = m_bInRedesign;
    m_bInRedesign = true;
    DesignBeam();
    m_bInRedesign = redesigning;
    DesignOther();
    m_Detail.SetPlotInfo(0);
    m_results.RemoveAll();
    bool ok = CheckForOpt(rec);
    // Without a list of the failed rows to give, the stiffeners' and the
    // supports' detailing rows, quick to run, may fail the section before
    // the full check's panel stability, which runs the cranes along the
    // span for every panel.
    if (ok && !failed) {
        m_results.RemoveAll();
        m_Checks.CheckRibCons();
        m_Checks.CheckSupportRib();
        m_Checks.CheckSupportCons();
        ok = std::all_of(m_results.begin(), m_results.end(),
                         [](const CResultInfo& r) { return r.m_nKey2 == 2 || r.m_bPassed; });
    }
    if (ok) {
        Check();
        ok = !m_results.empty();
    }
    for (const CResultInfo& r : m_results) {
        if (r.m_nKey2 != 2 && !r.m_bPassed) {
            ok = false;
            if (failed)
                failed->push_back(r);
        }
    }
    // The search goes on from its own stiffening and end height.
    *this = keep;
    return ok;
}

void CCraneBeamDesign::AddSecDesign(SEC_DESIGN& rec)
{
    for (const SEC_DESIGN& s : m_SecDesigns) {
        const double tol = CReal::GetPrecision();
        auto near = [tol](const CReal& a, const CReal& b) { return std::fabs((a - b).toD()) < tol; };
        if (near(s.m_H, rec.m_H) && near(s.m_B1, rec.m_B1) && near(s.m_B2, rec.m_B2) && near(s.m_Tw, rec.m_Tw) &&
            near(s.m_Tf1, rec.m_Tf1) && s.m_Tf2 == rec.m_Tf2)
            return;
    }
    rec.m_Desc.Format("优化截面%d", static_cast<int>(m_SecDesigns.size()) - 1);
    rec.m_Area = CalArea(rec.m_H, rec.m_B1, rec.m_B2, rec.m_Tw, rec.m_Tf1, rec.m_Tf2);
    m_SecDesigns.push_back(rec);
}

void CCraneBeamDesign::InitSecOpt()
{
    m_SecDesigns.clear();
    m_results.RemoveAll();
    if (RefuseRun(0, true))
        return;
    DesignSnapshot keep(*this);
    DesignRib();
    SEC_DESIGN rec;
    rec.SetSec(*m_Detail.m_Sec);
    CheckForOpt(rec);
    rec.m_Desc = "当前截面";
    rec.m_Note = m_Detail.m_bVRib ? "设置纵向加劲肋" : "不设纵向加劲肋";
    rec.m_Area = m_Detail.m_Sec->Get(SEC_A);
    m_SecDesigns.push_back(rec);
}

void CCraneBeamDesign::OptSection()
{
    m_results.RemoveAll();
    if (RefuseRun(0, false))
        return;
    const CString why = SearchSections();
    if (!why.IsEmpty())
        QdMessageBox(why, MB_ICONWARNING);
}

namespace {

// The section search: doubly symmetric sections from the first design's
// plates down, for each target web slenderness, each given the nine limits
// and, when they hold, the full check of the beam designed for it; then
// the best of each slenderness made lighter flange by flange and in
// height. The candidates that pass are appended to the design's list.
class SectionSearch {
public:
    explicit SectionSearch(CCraneBeamDesign& d)
        : d(d), sec(*d.m_Detail.m_Sec), steel(SectionSteel(&sec)), lib(d.m_Detail.GetSBans()), eps(Epsilon(sec)),
          L(d.m_Input.m_Span)
    {
    }

    CString Run()
    {
        RuleOfThumbSection();
        PlateThicknesses();
        SlendernessTargets();
        for (size_t t = 0; t < ratios.size(); ++t) {
            const int c = SearchSlenderness(t);
            if (c > 0)
                for (int mode = 0; mode < 3; ++mode)
                    Refine(ratios[t], c, mode);
        }
        NumberLightestFirst();
        if (rulePasses || d.m_SecDesigns.size() > firstFound)
            return CString();
        return NoSectionWord();
    }

private:
    // A refinement's best section so far, and whether a step improved it.
    struct Trial {
        SEC_DESIGN work;
        bool improved = false;
    };

    // The full check's verdict depends on the section alone (the other
    // parts are designed for it): each section is checked once. The rows
    // each section failed are counted by item (first failure kept), to say
    // what no section passes.
    bool PassesFullCheck(SEC_DESIGN& rec)
    {
        const std::array<double, 6> key = {sec.Get(SEC_H).toD(),  sec.Get(SEC_B1).toD(),  sec.Get(SEC_B2).toD(),
                                           sec.Get(SEC_TW).toD(), sec.Get(SEC_TF1).toD(), sec.Get(SEC_TF2).toD()};
        auto it = verdicts.find(key);
        if (it == verdicts.end()) {
            Verdict v{false, SEC_DESIGN()};
            std::vector<CResultInfo> failed;
            v.pass = d.PassesFullCheck(v.rec, &failed);
            ++trials;
            std::set<std::string> items;
            for (const CResultInfo& r : failed) {
                const std::string item = r.m_strItem.str();
                if (!items.insert(item).second)
                    continue;
                auto f = failures.find(item);
                if (f == failures.end()) {
                    failures.emplace(item, std::make_pair(1, r));
                    failureOrder.push_back(item);
                } else {
                    ++f->second.first;
                }
            }
            it = verdicts.emplace(key, v).first;
        }
        rec.SetVal(it->second.rec);
        return it->second.pass;
    }

    // 1: the rule-of-thumb section, listed when it passes the full check;
    // otherwise any passing section is lighter than the best so far.
    void RuleOfThumbSection()
    {
        d.DesignSection();
        d.DesignRib();
        best.SetSec(sec);
        rulePasses = PassesFullCheck(best);
        best.m_Desc = "经验截面";
        best.m_Note = d.m_Detail.m_bVRib ? "加设纵向加劲肋" : "计算设横加劲肋";
        best.m_Area = sec.Get(SEC_A);
        if (rulePasses)
            d.m_SecDesigns.push_back(best);
        firstFound = d.m_SecDesigns.size();
        bestArea = rulePasses ? best.m_Area : CReal(HUGE_VAL);
    }

    // 2, 3: the slenderness limits and the plate thicknesses, thickest
    // first, from the first design's down.
    void PlateThicknesses()
    {
        // GB 50017-2003 4.3.8: the flange's outstand b/t at most 15ε, as a
        // beam checked for fatigue takes γx = 1.0 (4.1.1); times the
        // engineer's limit of the width ratio.
        l15 = 15.0 * eps * d.m_OptLimits[8].toD();
        // GB 50017-2003 4.3.2: transverse stiffeners by detailing up to
        // h0/tw = 80ε; longitudinal ones beyond 170ε with the compression
        // flange restrained against torsion, 150ε without.
        l80 = 80.0 * eps;
        lWeb = d.m_Checks.WebSlendernessLimit() * eps;
        auto startWith = [&](std::vector<CReal>& list, const CReal& t) {
            CPtr<CSBan> p = lib ? lib->SelSBan(t, steel, false) : CPtr<CSBan>();
            list.push_back(p ? p->GetT() : t);
        };
        startWith(webs, best.m_Tw);
        startWith(flanges, best.m_Tf1);
        auto insertThinner = [](std::vector<CReal>& list, const CReal& limit, const CReal& t) {
            if (!(t < limit))
                return;
            auto at = std::find_if(list.begin(), list.end(), [&](const CReal& x) { return t > x; });
            list.insert(at, t);
        };
        const int grade = steel ? steel->GetTypeDetail() : QD_STEEL_Q235;
        if (!lib)
            return;
        for (auto it = lib->GetBeginSBan(); it != lib->GetEndSBan(); ++it) {
            const CPtr<CSBan>& p = *it;
            if (!p || !p->GetMat() || p->GetMat()->GetTypeDetail() != grade)
                continue;
            insertThinner(webs, best.m_Tw, p->GetT());
            insertThinner(flanges, best.m_Tf1, p->GetT());
        }
    }

    // 4: the web slenderness targets h0/(tw·ε), ending at 250, the most
    // GB 50017-2003 4.3.2 allows (times the engineer's limit).
    void SlendernessTargets()
    {
        const CReal r0 = d.m_OptWebRatio, r250 = 250.0 * d.m_OptLimits[8].toD();
        if (r0 < lWeb) {
            ratios = {r0, lWeb};
        } else if (r0 < r250) {
            ratios = {lWeb, r0};
        } else {
            ratios = {lWeb};
        }
        ratios.push_back(r250);
    }

    // The stiffening that a web slenderness λ asks for on a web h0 high
    // (GB 50017-2003 4.3.2 and 4.3.6): a longitudinal stiffener beyond lWeb,
    // at 0.2·h0 (hc/2.5 of a symmetric web, the nearest 4.3.6 allows to the
    // compression edge); transverse stiffeners at 0.5·h0 beyond 80ε, else
    // at 2·h0, the closest and widest spacings 4.3.6 allows. False when the
    // span takes no stiffener at that spacing.
    bool Stiffen(const CReal& lambda, const CReal& h0, bool setLongitudinal)
    {
        if (lambda > lWeb) {
            d.m_Detail.m_bVRib = 1;
            d.m_Detail.m_VRibH1 = h0 * 0.2;
        } else if (setLongitudinal) {
            d.m_Detail.m_bVRib = 0;
        }
        const double n = std::trunc((lambda > l80 ? L * 2.0 / h0 : L * 0.5 / h0).toD());
        if (!(n >= 1.0))
            return false;
        d.m_Detail.m_HRibA = L / n;
        return true;
    }
    void EndHeight(const CReal& h)
    {
        if (d.m_bOptVarEnd)
            d.m_Detail.m_EndH = h < d.m_OptHMax ? h : d.m_OptHMax;
    }

    // 5: the main search of slenderness t: for each web, the flanges from
    // the thickest down, each flange as wide as 15ε allows and the height
    // that the target slenderness gives. The index of the last flange that
    // passed (0 for none past the first).
    int SearchSlenderness(size_t t)
    {
        const CReal lambda = ratios[t];
        int c = 0;
        for (const CReal& tw : webs) {
            sec.Set(SEC_TW, tw);
            for (size_t fi = 0; fi < flanges.size(); ++fi) {
                const CReal tf = flanges[fi];
                CReal h = CCraneBeamSection::GetLenByLen(tw * lambda * eps, d.m_nOptHRound, false);
                const CReal hmax = d.m_bOptVarEnd ? d.m_OptHMax * 2.0 : d.m_OptHMax;
                if (h > hmax)
                    h = hmax;
                EndHeight(h);
                if (t > 0 && !((h - tf * 2.0) / tw > ratios[t - 1] * eps))
                    break;
                sec.Set(SEC_H, h);
                if (!Stiffen(lambda, h, false))
                    break;
                const CReal b = CCraneBeamSection::GetLenByLen(tf * 2.0 * l15 + tw, d.m_nOptBRound, false);
                if (b < d.m_OptB1Min)
                    break;
                if (CCraneBeamDesign::CalArea(h, b, b, tw, tf, tf) > bestArea)
                    continue;
                d.m_Section.SetB1(b);
                d.m_Section.SetB2(b);
                sec.Set(SEC_TF1, tf);
                sec.Set(SEC_TF2, tf);
                SEC_DESIGN rec;
                if (!d.CheckForOpt(rec) || !PassesFullCheck(rec))
                    break;
                c = static_cast<int>(fi);
                bestArea = sec.Get(SEC_A);
                best.SetSec(sec);
                best.SetVal(rec);
            }
        }
        return c;
    }

    // Of the steps that pass the nine limits in turn, the last that passes
    // the full check as well (-1 for none): the full check is run from the
    // last step back, since it costs a design and a check run.
    int LastPassing(const std::vector<std::function<void()>>& steps, Trial& trial)
    {
        for (int k = static_cast<int>(steps.size()) - 1; k >= 0; --k) {
            steps[static_cast<size_t>(k)]();
            SEC_DESIGN rec;
            if (PassesFullCheck(rec)) {
                trial.improved = true;
                trial.work.SetSec(sec);
                trial.work.SetVal(rec);
                return k;
            }
        }
        return -1;
    }

    // Mode 2: a thinner bottom flange, as wide as 15ε allows; false when
    // none passes.
    bool ThinnerBottomFlange(int c, const CReal& Tw0, Trial& trial)
    {
        std::vector<std::function<void()>> steps;
        for (size_t fi = static_cast<size_t>(c) + 1; fi < flanges.size(); ++fi) {
            const CReal tf = flanges[fi];
            const CReal b = CCraneBeamSection::GetLenByLen(tf * 2.0 * l15 + Tw0, d.m_nOptBRound, false);
            if (b < d.m_OptB2Min)
                break;
            auto step = [this, b, tf] {
                d.m_Section.SetB2(b);
                sec.Set(SEC_TF2, tf);
            };
            step();
            SEC_DESIGN rec;
            if (!d.CheckForOpt(rec))
                break;
            steps.push_back(step);
        }
        const int k = LastPassing(steps, trial);
        if (k < 0)
            return false;
        steps[static_cast<size_t>(k)]();
        return true;
    }

    // Narrows a flange width in 5 mm steps while the section passes, down
    // to its least width; the last passing width stays.
    void Narrow(const CReal& from, const CReal& least, const std::function<void(const CReal&)>& set, Trial& trial)
    {
        std::vector<std::function<void()>> steps;
        int count = 0;
        for (CReal w = CCraneBeamSection::GetLenByLen(from - 5.0, d.m_nOptBRound, false);
             !(w < least) && count++ < CraneBeamKinds::kMaxSteps;
             w = CCraneBeamSection::GetLenByLen(w - 5.0, d.m_nOptBRound, false)) {
            set(w);
            SEC_DESIGN rec;
            if (!d.CheckForOpt(rec))
                break;
            steps.push_back([&set, w] { set(w); });
        }
        const int k = LastPassing(steps, trial);
        if (k < 0)
            set(from);
        else
            steps[static_cast<size_t>(k)]();
    }

    // Lowers the height in 5 mm steps while the section passes, restiffened
    // at each height; the last passing height stays.
    void Lower(const CReal& lambda, Trial& trial)
    {
        const CReal from = sec.Get(SEC_H);
        auto height = [&](const CReal& K) {
            sec.Set(SEC_H, K);
            EndHeight(K);
            return Stiffen(lambda, K - sec.Get(SEC_TF1) - sec.Get(SEC_TF2), true);
        };
        std::vector<std::function<void()>> steps;
        for (CReal K = CCraneBeamSection::GetLenByLen(from - 5.0, d.m_nOptHRound, false);
             K - sec.Get(SEC_TF1) - sec.Get(SEC_TF2) > 0.0 &&
             static_cast<int>(steps.size()) < CraneBeamKinds::kMaxSteps;
             K = CCraneBeamSection::GetLenByLen(K - 5.0, d.m_nOptHRound, false)) {
            SEC_DESIGN rec;
            if (!height(K) || !d.CheckForOpt(rec))
                break;
            steps.push_back([&height, K] { height(K); });
        }
        const int k = LastPassing(steps, trial);
        if (k < 0)
            height(from);
        else
            steps[static_cast<size_t>(k)]();
    }

    // 6: refinement of the best section of slenderness lambda: both flanges
    // narrower (mode 0), then each flange on its own (1), or a thinner
    // bottom flange first (2), then a lower height; listed when a step
    // improved it.
    void Refine(const CReal& lambda, int c, int mode)
    {
        const CReal H0 = best.m_H, B0 = best.m_B1, Tw0 = best.m_Tw, Tf0 = best.m_Tf1;
        Trial trial{best};
        sec.Set(SEC_H, H0);
        sec.Set(SEC_TW, Tw0);
        sec.Set(SEC_TF1, Tf0);
        sec.Set(SEC_TF2, Tf0);
        d.m_Section.SetB1(B0);
        d.m_Section.SetB2(B0);
        EndHeight(H0);
        if (!Stiffen(lambda, H0 - Tf0 * 2.0, true))
            return;
        if (mode == 2 && !ThinnerBottomFlange(c, Tw0, trial))
            return;
        // The top flange (both flanges in modes 0 and 1), then the bottom one.
        Narrow(
            sec.Get(SEC_B1), d.m_OptB1Min,
            [&](const CReal& w) {
                d.m_Section.SetB1(w);
                if (mode != 2)
                    d.m_Section.SetB2(w);
            },
            trial);
        if (mode >= 1)
            Narrow(
                sec.Get(SEC_B2), d.m_OptB2Min, [&](const CReal& w) { d.m_Section.SetB2(w); }, trial);
        Lower(lambda, trial);
        if (!trial.improved)
            return;
        trial.work.m_Note = !(lambda > l80) ? "构造设横加劲肋" : !(lambda > lWeb) ? "计算设横加劲肋" : "加设纵向加劲肋";
        d.AddSecDesign(trial.work);
    }

    // The optimised sections lightest first, numbered in that order.
    void NumberLightestFirst()
    {
        auto found = d.m_SecDesigns.begin() + static_cast<std::ptrdiff_t>(firstFound);
        std::stable_sort(found, d.m_SecDesigns.end(),
                         [](const SEC_DESIGN& a, const SEC_DESIGN& b) { return a.m_Area < b.m_Area; });
        for (size_t i = firstFound; i < d.m_SecDesigns.size(); ++i)
            d.m_SecDesigns[i].m_Desc.Format("优化截面%d", static_cast<int>(i - firstFound) + 1);
    }

    // Nothing passes: the rows every section failed, else the first
    // section's (the rule-of-thumb one) as an example.
    CString NoSectionWord()
    {
        CString rows;
        for (const std::string& item : failureOrder) {
            const auto& [count, r] = failures[item];
            if (count < trials)
                continue;
            rows += CString::Formatted("%s“%s”(%s，%s)", rows.IsEmpty() ? "" : "、", item.c_str(),
                                       r.m_strValue.str().c_str(), r.m_strLimit.str().c_str());
        }
        if (!rows.IsEmpty())
            return CString::Formatted("截面优化未找到满足全部验算的截面：试算的%d个截面均不满足", trials) + rows +
                   "。\n请修改相应的设计参数后再优化。";
        CString example;
        if (!failureOrder.empty()) {
            const CResultInfo& r = failures[failureOrder.front()].second;
            example = CString::Formatted("，如“%s”(%s，%s)", r.m_strItem.str().c_str(), r.m_strValue.str().c_str(),
                                         r.m_strLimit.str().c_str());
        }
        return CString("截面优化未找到满足全部验算的截面：各试算截面不满足的验算项不尽相同") + example + "。";
    }

    struct Verdict {
        bool pass;
        SEC_DESIGN rec;
    };

    CCraneBeamDesign& d;
    CSecBase& sec;
    const CPtr<CMatSteel> steel;
    const CPtr<CSBans> lib;
    const double eps;
    const CReal L;

    std::map<std::array<double, 6>, Verdict> verdicts;
    std::map<std::string, std::pair<int, CResultInfo>> failures;
    std::vector<std::string> failureOrder;
    int trials = 0;

    SEC_DESIGN best;
    bool rulePasses = false;
    size_t firstFound = 0;
    CReal bestArea;
    CReal l15, l80, lWeb;
    std::vector<CReal> webs, flanges, ratios;
};

} // namespace

CString CCraneBeamDesign::SearchSections()
{
    DesignSnapshot keep(*this);
    return SectionSearch(*this).Run();
}

void CCraneBeamDesign::LightenSection()
{
    // The least section the search finds that passes the full check with
    // the beam's other parts designed for it, the rule's own among them;
    // the rule's section stays when none does, and its rows say why. The
    // search runs silent on a snapshot of the design; the optimiser page's
    // list and the design's rows are kept.
    const std::vector<SEC_DESIGN> listed = m_SecDesigns;
    const CResultInfos rows = m_results;
    COutput* const out = m_pOutput;
    m_pOutput = nullptr;
    std::unique_ptr<SEC_DESIGN> least;
    {
        DesignSnapshot keep(*this);
        m_SecDesigns.clear();
        SectionSearch(*this).Run();
        for (const SEC_DESIGN& s : m_SecDesigns)
            if (!least || s.m_Area < least->m_Area)
                least = std::make_unique<SEC_DESIGN>(s);
    }
    m_pOutput = out;
    m_SecDesigns = listed;
    m_results = rows;
    if (least) {
        CSecBase& sec = *m_Detail.m_Sec;
        sec.Set(SEC_H, least->m_H);
        sec.Set(SEC_TW, least->m_Tw);
        sec.Set(SEC_TF1, least->m_Tf1);
        sec.Set(SEC_TF2, least->m_Tf2);
        m_Section.SetB1(least->m_B1);
        m_Section.SetB2(least->m_B2);
    }
    m_Section.CalNetMechanics();
}
