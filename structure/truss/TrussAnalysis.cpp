// The truss as the engine's plane frame: nodes (x, 0, y) in metres, vertical
// nodal loads in kN, one frame element per bar with its ends released of
// every force but the axial one; the node displacements and bar forces read
// back into the result slots.
#include "TrussDesign.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <unistd.h>

#include "AnalysisResult.h"
#include "CalcLoader.h"
#include "FEData.h"
#include "Mat.h"
#include "SecBase.h"
#include "SecTaper.h"
#include "WorkPath.h"

namespace {

const char* const kSolName = "Common.Sol";
const char* const kF1TName = "Common.F1T";

} // namespace

bool CTrussDesign::ModelText(int stage, CString& text, CString& msg) const
{
    const size_t n = m_Points.size(), m = m_Lines.size();
    const int cases = GetCaseCount(stage);
    const double tol = CReal::GetPrecision();

    // Half of each bar's weight on each of its end nodes.
    std::vector<double> self(n, 0.0);
    for (const CTrussLine& l : m_Lines) {
        if (l.m_StartNode < 0 || l.m_EndNode < 0 || static_cast<size_t>(l.m_StartNode) >= n ||
            static_cast<size_t>(l.m_EndNode) >= n) {
            msg = "桁架杆件的节点编号有误，无法进行计算！";
            return false;
        }
        if (!m_SelfWeight || !l.m_pSec)
            continue;
        const float w = static_cast<float>(l.m_pSec->GetLinearWeight().toD());
        const double half = w * l.GetLength().toD() / 2.0;
        self[static_cast<size_t>(l.m_StartNode)] += half;
        self[static_cast<size_t>(l.m_EndNode)] += half;
    }

    text.AppendFormat("%6d,%2d,%2d,%1d,%1d,%1d,%1d\n", static_cast<int>(n), 1, cases, 0, 1, 2, 3);
    text += "\n\n";
    for (size_t k = 0; k < n; ++k) {
        const CTrussPoint& p = m_Points[k];
        text.AppendFormat("%6d,", static_cast<int>(k) + 1);
        text.AppendFormat("%10.4f,%10.4f,%10.4f,%6d\n", p.m_Pt.x.toD() / 1000.0, 0.0, p.m_Pt.y.toD() / 1000.0, 0);
    }
    text += "\n";

    // Every node holds its rotations and its out-of-plane translation; the
    // left support is held along X and Z, the other along Z.
    CString restraints;
    int restraintCount = 0;
    for (size_t k = 0; k < n; ++k) {
        const CTrussPoint& p = m_Points[k];
        const int no = static_cast<int>(k) + 1;
        restraints.AppendFormat("%6d,%6d,%1ld,%1ld,%1ld,%1ld,%1ld,%1ld\n", no, no, 0L, 0L, 0L, 1L, 1L, 1L);
        ++restraintCount;
        if (p.m_Support) {
            const long holdX = std::fabs(p.m_Pt.x.toD()) < tol ? 1L : 0L;
            restraints.AppendFormat("%6d,%6d,%1ld,%1ld,%1ld,%1ld,%1ld,%1ld\n", no, no, holdX, 1L, 1L, 0L, 0L, 0L);
            ++restraintCount;
        }
        restraints.AppendFormat("%6d,%6d,%1ld,%1ld,%1ld,%1ld,%1ld,%1ld\n", no, no, 0L, 1L, 0L, 1L, 0L, 1L);
        ++restraintCount;
    }
    text.AppendFormat("%6d\n", restraintCount);
    text += restraints;
    text += "\n0\n\n\n0\n\n";

    // Loads: six decimals of kN, so that a load of a few newtons keeps its
    // value.
    text.AppendFormat("%6d\n", static_cast<int>(n) * cases);
    long line = 0;
    for (size_t k = 0; k < n; ++k) {
        for (int c = 0; c < cases; ++c) {
            const CReal F = GetNodeLoad(m_Points[k], self[k], stage, c);
            text.AppendFormat("%5ld,%5ld,%2ld,%10.3f,%10.3f,%14.6f,%14.3f,%14.3f,%14.3f\n", ++line,
                              static_cast<long>(k) + 1, static_cast<long>(c) + 1, 0.0, 0.0, -F.toD() / 1000.0, 0.0, 0.0,
                              0.0);
        }
    }

    text += "\n\n";
    text.AppendFormat("%5d\n", 1);
    text.AppendFormat("%5ld,%5ld,%5ld,%5ld\n", static_cast<long>(m), 0L, 1L, static_cast<long>(m));
    text += "\n";
    // E, G, ν; A and the shear areas; the torsion constant, then the two
    // second moments, as the engine reads them; nine digits of each.
    for (size_t j = 0; j < m; ++j) {
        const CTrussLine& l = m_Lines[j];
        if (!l.m_pSec) {
            msg = "某些构件没有指定截面，无法进行计算。";
            return false;
        }
        SSectionRecord r;
        if (!GetSlabRecord(l, stage, r)) {
            const CSecBase& s = *l.m_pSec;
            CPtr<CMat> mat = s.GetMat();
            if (!mat) {
                msg = CString::Formatted("%d号杆件的截面没有材料，无法进行计算！", static_cast<int>(j) + 1);
                return false;
            }
            r.E = mat->GetE().toD();
            r.G = mat->GetG().toD();
            r.nu = mat->GetPoisson().toD();
            r.A = s.Get(SEC_A).toD();
            r.Ax = s.Get(SEC_AX).toD();
            r.Ay = s.Get(SEC_AY).toD();
            r.It = s.Get(SEC_IT).toD();
            r.Ix = s.Get(SEC_IX).toD();
            r.Iy = s.Get(SEC_IY).toD();
        }
        text.AppendFormat("%3d,%.8e,%.8e,%.8e,", static_cast<int>(j) + 1, r.E * 1000.0, r.G * 1000.0, r.nu);
        text.AppendFormat("%.8e,%.8e,%.8e,%.8e,%.8e,%.8e,", r.A * 1e-6, r.Ax * 1e-6, r.Ay * 1e-6, r.It * 1e-12,
                          r.Ix * 1e-12, r.Iy * 1e-12);
        if (const CSecTaper* t =
                l.m_pSec->GetType() == "Sec.Base.Taper" ? dynamic_cast<const CSecTaper*>(l.m_pSec.get()) : nullptr) {
            const CReal a1 = t->GetSec1() ? t->GetSec1()->Get(SEC_A) : CReal(0.0);
            const CReal a2 = t->GetSec2() ? t->GetSec2()->Get(SEC_A) : CReal(0.0);
            const CReal larger = a1 > a2 ? a1 : a2;
            text.AppendFormat("%.8e,%.8e,%.8e\n", t->GetTaperRatio().toD(), larger.toD() * 1e-6,
                              t->GetFlgtoWebAreaRatio().toD());
        } else {
            text += "0.0,0.0,0.0\n";
        }
        if (SpacedSectionRecords())
            text += "\n";
    }
    text += "\n";
    // Both ends keep the axial force only.
    text += "1,0,1,1,1,1,1,0,1,1,1,1,1\n";
    for (size_t j = 0; j < m; ++j) {
        const CTrussLine& l = m_Lines[j];
        text.AppendFormat("%6d,%6d,%6d,%10i,%3d,0,1,0,1", static_cast<int>(j) + 1, l.m_StartNode + 1, l.m_EndNode + 1,
                          90000000, static_cast<int>(j) + 1);
        text.AppendFormat(",%5.2f", 1.0);
        text += "\n";
    }
    text += "\n\n";
    return true;
}

bool CTrussDesign::GenerateFile(std::FILE* f, int stage, CString& msg)
{
    CString text;
    if (!ModelText(stage, text, msg))
        return false;
    const size_t len = static_cast<size_t>(text.GetLength());
    if (!f || std::fwrite(text.c_str(), 1, len, f) != len || std::fflush(f) != 0) {
        msg = "无法创建计算数据文件，无法进行计算！";
        return false;
    }
    return true;
}

bool CTrussDesign::ReadFromFile(const CString& folder, int stage, CString& msg)
{
    const size_t n = m_Points.size(), m = m_Lines.size();
    const int cases = GetCaseCount(stage);
    CString sol, f1t;
    if (!ReadResultFile(folder + kSolName, sol)) {
        msg = "静力位移文件没有找到，无法读取计算结果！";
        return false;
    }
    if (!ReadResultFile(folder + kF1TName, f1t)) {
        msg = "静力杆端力文件没有找到，无法读取计算结果！";
        return false;
    }

    // Everything is read and checked first: a file that does not hold this
    // model's cases, nodes and bars in order leaves the slots as they were.
    std::vector<double> disp(static_cast<size_t>(cases) * n), force(static_cast<size_t>(cases) * m);
    {
        CResultReader r(sol);
        for (int c = 0; c < cases; ++c) {
            long no = 0;
            bool ok = r.ReadInt(no) && no == c + 1;
            for (size_t k = 0; k < n && ok; ++k) {
                double v[6];
                ok = r.ReadInt(no) && no == static_cast<long>(k) + 1;
                for (int i = 0; i < 6 && ok; ++i)
                    ok = r.ReadReal(v[i]) && std::isfinite(v[i]);
                if (ok)
                    disp[static_cast<size_t>(c) * n + k] = v[2] * 1000.0;
            }
            if (!ok) {
                msg = "静力位移文件读取有误，无法读取计算结果！";
                return false;
            }
        }
    }
    {
        CResultReader r(f1t);
        for (size_t j = 0; j < m; ++j) {
            long no = 0;
            bool ok = r.ReadInt(no) && no == static_cast<long>(j) + 1;
            for (int c = 0; c < cases && ok; ++c) {
                double v[12];
                ok = r.ReadInt(no) && no == c + 1 && r.SkipLabel();
                for (int i = 0; i < 6 && ok; ++i)
                    ok = r.ReadReal(v[i]) && std::isfinite(v[i]);
                ok = ok && r.SkipLabel();
                for (int i = 6; i < 12 && ok; ++i)
                    ok = r.ReadReal(v[i]) && std::isfinite(v[i]);
                // The axial force at end J, tension positive.
                if (ok)
                    force[static_cast<size_t>(c) * m + j] = v[6] * 1000.0;
            }
            if (!ok) {
                msg = "静力杆端力文件读取有误，无法读取计算结果！";
                return false;
            }
        }
    }
    for (int c = 0; c < cases; ++c) {
        const int slot = GetCaseSlot(stage, c);
        for (size_t k = 0; k < n; ++k)
            m_Points[k].m_Disp[slot] = disp[static_cast<size_t>(c) * n + k];
        for (size_t j = 0; j < m; ++j)
            m_Lines[j].m_N[slot] = force[static_cast<size_t>(c) * m + j];
    }
    return true;
}

bool CTrussDesign::Compute(CString& msg)
{
    if (!PrepareCompute(msg))
        return false;
    // A private work folder: nothing of the user's lies there, and the
    // clean-up deletes only what this run made.
    CFEData data;
    if (!AutoSetPath(data, msg))
        return false;
    const CString folder = data.GetPath();
    bool ok = true;
    for (int stage = 1; ok && stage <= GetStageCount(); ++stage) {
        // A stage never reads the results of the one before.
        unlink((folder + kSolName).c_str());
        unlink((folder + kF1TName).c_str());
        const CString input = folder + "Common.dat";
        std::FILE* f = std::fopen(input.c_str(), "w");
        if (!f) {
            msg =
                CString::Formatted("无法创建计算数据文件%s（%s），无法进行计算！", input.c_str(), std::strerror(errno));
            ok = false;
            break;
        }
        ok = GenerateFile(f, stage, msg);
        if (std::fclose(f) != 0 && ok) {
            msg = "无法创建计算数据文件，无法进行计算！";
            ok = false;
        }
        ok = ok && RunCalc(folder + "Common.", msg) && ReadFromFile(folder, stage, msg);
    }
    CleanWorkPath(folder);
    return ok;
}
