// The check run of a bracing design and its analysis: the truss written as
// the engine's input in a private work folder, the engine run, the axial
// forces read back and the folder removed.
#include "BraceDesign.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CalcLoader.h"
#include "Mat.h"
#include "Output.h"
#include "SecBase.h"
#include "SecData.h"
#include "SecTaper.h"
#include "WorkPath.h"

namespace {

bool NonZero(const CReal& v)
{
    return std::fabs(v.toD()) >= CReal::GetPrecision();
}

// The three values that describe a tapered section to the engine; zeros for
// any other section.
void AppendTaper(CString& text, const CSecBase& sec)
{
    const CSecTaper* taper =
        sec.GetType() == CString("Sec.Base.Taper") ? dynamic_cast<const CSecTaper*>(&sec) : nullptr;
    if (!taper || !taper->GetSec1() || !taper->GetSec2()) {
        text.AppendFormat("%.2e,%.2e,%.2e", 0.0, 0.0, 0.0);
        return;
    }
    const CReal a1 = taper->GetSec1()->Get(SEC_A), a2 = taper->GetSec2()->Get(SEC_A);
    const CReal larger = a1 - a2 > 0.0 ? a1 : a2;
    text.AppendFormat("%.2e,", taper->GetTaperRatio().toD());
    text.AppendFormat("%.2e,", larger.toD() * 1e-6);
    text.AppendFormat("%.2e", taper->GetFlgtoWebAreaRatio().toD());
}

// Reads the element number and, per case, the case number and the twelve end
// forces; the axial force at the start of the first case goes to axial.
bool ReadElement(std::FILE* f, int cases, double& axial)
{
    int element = 0;
    if (std::fscanf(f, " %d", &element) != 1)
        return false;
    for (int c = 0; c < cases; ++c) {
        int caseNo = 0;
        if (std::fscanf(f, " %d", &caseNo) != 1)
            return false;
        for (int end = 0; end < 2; ++end) {
            double x, v[6];
            if (std::fscanf(f, " %lf:%lf%lf%lf%lf%lf%lf", &x, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) != 7)
                return false;
            if (c == 0 && end == 0)
                axial = v[0];
        }
    }
    return true;
}

} // namespace

double CBraceDesign::AlphaMax(int intensity, int accel)
{
    switch (intensity) {
    case 6: return 0.04;
    case 7: return accel != 0 ? 0.12 : 0.08;
    case 8: return accel != 0 ? 0.24 : 0.16;
    case 9: return 0.32;
    default: return 0.04;
    }
}

double CBraceDesign::SiteTg(int siteClass, int group)
{
    static const double kTg[4][3] = {{0.25, 0.30, 0.35}, {0.35, 0.40, 0.45}, {0.45, 0.55, 0.65}, {0.65, 0.75, 0.90}};
    // A class outside 1 to 4 takes the nearest row.
    const int row = siteClass < 1 ? 0 : siteClass > 4 ? 3 : siteClass - 1;
    const int col = group == 1 ? 0 : group == 2 ? 1 : 2;
    return kTg[row][col];
}

float CBraceDesign::DampingGamma(float damp)
{
    return 0.9f + (0.05f - damp) / (0.5f + 5.0f * damp);
}

void CBraceDesign::Design()
{
    if (RefuseInputRun())
        return;
    if (!CheckSec()) {
        if (m_pOutput)
            *m_pOutput << title(0) << "某些构件没有指定截面，无法进行计算。";
        return;
    }
    OutputHead();
    // Without the forces of a completed analysis nothing can be checked: a
    // book run then analyses too.
    if (m_bCompute || !m_bAnalysed)
        Compute();
    // A system with tension-only bars is analysed under the reversed loads
    // too: other bars work then.
    const bool flexible =
        std::any_of(m_Lines.begin(), m_Lines.end(), [](const CBraceLine& l) { return l.m_bFlexible != 0; });
    if (m_bAnalysed && flexible && !m_bReversed && !ComputeReversed())
        m_bAnalysed = false;
    if (!m_bAnalysed) {
        RefuseAnalysis(m_strCalcFailure);
    } else {
        Category();
        // The page lists the groups' bars alone: a run in which no bar
        // carries a static force would list nothing, which must not read as
        // every bar holding (the seismic forces are checked with the groups).
        if (m_Groups.empty())
            RefuseAnalysis("支撑" + (m_modelName.IsEmpty() ? CString() : "“" + m_modelName + "”") +
                           "在静力荷载作用下所有杆件的内力均为零，没有可验算的杆件，无法进行验算！");
        else
            Check();
    }
    m_pOutput = nullptr;
}

void CBraceDesign::RefuseAnalysis(const CString& why)
{
    m_bAnalysed = false;
    m_strCalcFailure = why;
    ClearChecks();
    if (m_pOutput)
        *m_pOutput << endl << title(0) << why << endl;
}

void CBraceDesign::ClearChecks()
{
    m_Groups.clear();
    for (CBraceLine& l : m_Lines) {
        if (!l.IsChecked())
            continue;
        l.m_Lambda = 0.0;
        l.m_Stress = 0.0;
        l.m_SeismStress = 0.0;
        l.m_CheckForce = 0.0;
        l.m_SeismCheckForce = 0.0;
        l.m_nCheckCase = -1;
        l.m_nSeismCheckCase = -1;
    }
}

bool CBraceDesign::Compute()
{
    PrePare();
    m_bAnalysed = false;
    m_Groups.clear();
    // New forces: an analysis under the reversed loads, if any, was of the
    // old ones.
    m_bReversed = false;
    for (CBraceLine& l : m_Lines)
        l.m_bReverseActive = false;
    // The engine's input names every bar's section: a bar without one is
    // refused here, whoever asks for the analysis.
    if (!CheckSec()) {
        m_strCalcFailure = "某些构件没有指定截面，无法进行计算。";
        return false;
    }
    CString folder, msg;
    if (!MakeWorkPath(folder, msg)) {
        m_strCalcFailure = msg;
        return false;
    }
    const CString input = folder + "Common.dat";
    std::FILE* f = std::fopen(input.c_str(), "w");
    bool written = f && GenerateFile(f);
    if (f && std::fclose(f) != 0)
        written = false;
    if (!written) {
        m_strCalcFailure = "无法创建计算数据文件，无法进行计算！";
        CleanWorkPath(folder);
        return false;
    }
    const double result = CallCalc(folder + "Common.", 0, 0);
    const CString failure = CalcFailureText(result);
    if (!failure.IsEmpty())
        m_strCalcFailure = failure;
    else if (!ReadFromFile(folder))
        m_strCalcFailure = "计算结果文件缺失或不完整，无法进行构件验算！";
    else {
        m_strCalcFailure = CString();
        m_bAnalysed = true;
    }
    CleanWorkPath(folder);
    return m_bAnalysed;
}

bool CBraceDesign::SetReverseActivity()
{
    SetRigid(true);
    if (!Compute())
        return false;
    for (CBraceLine& l : m_Lines)
        if (l.m_bFlexible && l.m_Force < 0.0 && NonZero(l.m_Force))
            l.m_bActive = false;
    return true;
}

bool CBraceDesign::ComputeReversed()
{
    // The analysed loads' state, which the forces and the drawings keep.
    struct SKept {
        bool active;
        CReal force, seismForce;
    };
    std::vector<SKept> kept;
    for (const CBraceLine& l : m_Lines)
        kept.push_back({l.m_bActive, l.m_Force, l.m_SeismForce});
    m_bReverseLoads = true;
    const bool done = SetReverseActivity() && Compute();
    m_bReverseLoads = false;
    const CString failure = m_strCalcFailure;
    for (size_t k = 0; k < m_Lines.size(); ++k) {
        CBraceLine& l = m_Lines[k];
        l.m_bReverseActive = done && l.m_bActive;
        l.m_ReverseForce = l.m_bReverseActive ? l.m_Force : CReal(0.0);
        l.m_SeismReverseForce = l.m_bReverseActive ? l.m_SeismForce : CReal(0.0);
        l.m_bActive = kept[k].active;
        l.m_Force = kept[k].force;
        l.m_SeismForce = kept[k].seismForce;
        l.m_nCheckCase = -1;
        l.m_nSeismCheckCase = -1;
    }
    m_bAnalysed = done;
    m_bReversed = done;
    m_strCalcFailure = done ? CString() : failure;
    return done;
}

bool CBraceDesign::GenerateFile(std::FILE* file) const
{
    const CString text = GenerateText();
    const size_t len = static_cast<size_t>(text.GetLength());
    return std::fwrite(text.c_str(), 1, len, file) == len;
}

CString CBraceDesign::GenerateText() const
{
    CString t;
    const int nodes = static_cast<int>(m_Points.size());
    const bool seism = m_bSeism != 0;
    t.AppendFormat("%6d,%2d,%2d,%1d,%1d,%1d,%1d\n", nodes, 1, 2, seism ? 2 : 0, 1, 2, 3);
    if (seism)
        t.AppendFormat("%.2f,%.2f,%.2f,%.2f,1,1,%.2f,1e-5,%.2f,0\n0.0\n", AlphaMax(m_nIntensity, m_nAccel),
                       SiteTg(m_nSiteClass, m_nGroup), static_cast<double>(DampingGamma(m_fDamp)), 6.0,
                       static_cast<double>(m_fPeriodFactor), static_cast<double>(m_fDamp));
    t += "\n\n";

    for (int i = 0; i < nodes; ++i) {
        const CBracePoint& p = m_Points[static_cast<size_t>(i)];
        t.AppendFormat("%6d,", i + 1);
        t.AppendFormat("%10.4f,%10.4f,%10.4f,%6d\n", p.m_Pt.x.toD() / 1000.0, 0.0, p.m_Pt.y.toD() / 1000.0, 0);
    }
    t += "\n";
    t.AppendFormat("%6d\n", nodes);
    for (int i = 0; i < nodes; ++i) {
        const long inPlane = m_Points[static_cast<size_t>(i)].m_bSupport ? 1 : 0;
        t.AppendFormat("%6d,%6d,%1ld,%1ld,%1ld,%1ld,%1ld,%1ld\n", i + 1, i + 1, inPlane, 1L, inPlane, 1L, 0L, 1L);
    }
    t += "\n0\n";

    // The record counts are those of the records written, so the file stays
    // readable even where the vectors and the nodes disagree.
    if (seism) {
        CString masses;
        long count = 0;
        for (int i = 0; i < nodes; ++i) {
            const CBracePoint& p = m_Points[static_cast<size_t>(i)];
            if (!p.m_bMass || !NonZero(p.m_Mass))
                continue;
            const double m = p.m_Mass.toD() / 10000.0;
            masses.AppendFormat("%5ld,%5ld,%10.3f,%10.3f,%10.3f,%14.3f,%14.3f,%14.3f\n", ++count,
                                static_cast<long>(i + 1), m, 0.0, m, 0.0, 0.0, 0.0);
        }
        t.AppendFormat("%6d\n", static_cast<int>(count));
        t += masses;
    } else {
        t += "0\n";
    }

    t += "\n";
    CString loads;
    int loadCount = 0;
    for (int i = 0; i < nodes; ++i) {
        const CBracePoint& p = m_Points[static_cast<size_t>(i)];
        if (!p.m_bLoad || !NonZero(p.m_Load))
            continue;
        CBracePoint loaded = p;
        if (m_bReverseLoads)
            loaded.m_Load = CReal(0.0) - p.m_Load;
        const CString record = GetForceString(loaded, i);
        if (record.IsEmpty())
            continue;
        ++loadCount;
        loads += record;
    }
    t.AppendFormat("%6d\n", loadCount);
    t += loads;

    long active = 0;
    for (const CBraceLine& l : m_Lines)
        if (l.m_bActive)
            ++active;
    t += "\n\n";
    t.AppendFormat("%5d\n", 1);
    t.AppendFormat("%5ld,%5ld,%5ld,%5ld\n", active, 0L, 3L, active);
    t += "\n";
    int k = 0;
    for (const CBraceLine& l : m_Lines) {
        if (!l.m_bActive)
            continue;
        ++k;
        const CSecBase& sec = *l.m_pSec;
        const CPtr<CMat> mat = sec.GetMat();
        const double E = mat ? mat->GetE().toD() : 0.0, G = mat ? mat->GetG().toD() : 0.0;
        const double nu = mat ? mat->GetPoisson().toD() : 0.0;
        t.AppendFormat("%3d,%.2e,%.2e,%.2e,", k, E * 1000.0, G * 1000.0, nu);
        t.AppendFormat("%.2e,%.2e,%.2e,%.2e,%.2e,%.2e,", sec.Get(SEC_A).toD() * 1e-6, sec.Get(SEC_AX).toD() * 1e-6,
                       sec.Get(SEC_AY).toD() * 1e-6, sec.Get(SEC_IX).toD() * 1e-12, sec.Get(SEC_IY).toD() * 1e-12,
                       sec.Get(SEC_IT).toD() * 1e-12);
        AppendTaper(t, sec);
        t += "\n";
    }
    t += "\n";
    t += "1,0,1,1,1,1,1,0,1,1,1,1,1\n";
    t += "2,0,0,0,0,1,1,0,0,0,0,0,0\n";
    t += "3,0,0,0,0,0,0,0,0,0,0,1,1\n";
    int e = 0;
    for (const CBraceLine& l : m_Lines) {
        if (!l.m_bActive)
            continue;
        ++e;
        t.AppendFormat("%6d,%6d,%6d,%10i,%3d,0,%3d,0,1", e, l.m_nStart + 1, l.m_nEnd + 1, 90000000, e,
                       static_cast<int>(l.m_nBindType));
        t.AppendFormat(",%5.2f", 1.0);
        t += "\n";
    }
    t += "\n\n";
    return t;
}

bool CBraceDesign::ReadFromFile(const CString& folder)
{
    bool anyActive = false;
    for (const CBraceLine& l : m_Lines)
        anyActive = anyActive || l.m_bActive;
    if (!anyActive)
        return true;

    auto read = [&](const CString& name, int cases, double factor, CReal CBraceLine::*force) {
        std::FILE* f = std::fopen((folder + name).c_str(), "r");
        bool complete = f != nullptr;
        for (CBraceLine& l : m_Lines) {
            if (!l.m_bActive)
                continue;
            double axial = 0.0;
            complete = complete && ReadElement(f, cases, axial);
            l.*force = complete ? factor * axial : 0.0;
        }
        if (f)
            std::fclose(f);
        return complete;
    };
    // New forces: no check has chosen a sense of them yet.
    for (CBraceLine& l : m_Lines)
        if (l.m_bActive) {
            l.m_CheckForce = 0.0;
            l.m_SeismCheckForce = 0.0;
            l.m_nCheckCase = -1;
            l.m_nSeismCheckCase = -1;
        }
    if (!read("Common.F1T", 2, 1000.0, &CBraceLine::m_Force))
        return false;
    if (m_bSeism && !read("Common.F1Et", 1, 1000.0 * 1.3, &CBraceLine::m_SeismForce))
        return false;
    return true;
}

void CBraceDesign::GetSupportForce(int n, float& fx, float& fy, bool seismic) const
{
    fx = fy = 0.0f;
    const CBracePoint* support = nullptr;
    int k = 0;
    for (const CBracePoint& p : m_Points)
        if (p.m_bSupport && ++k == n) {
            support = &p;
            break;
        }
    if (!support)
        return;
    for (const CBraceLine& l : m_Lines) {
        if (!l.m_bActive || !(l.m_Start == support->m_Pt))
            continue;
        const double N = (seismic ? l.m_SeismForce : l.m_Force).toD();
        const double L = l.GetDist();
        if (L <= 0.0)
            continue;
        const double c = (l.m_End.x - l.m_Start.x).toD() / L, s = (l.m_End.y - l.m_Start.y).toD() / L;
        fx = static_cast<float>(fx - N * c);
        fy = static_cast<float>(fy + N * s);
    }
}
