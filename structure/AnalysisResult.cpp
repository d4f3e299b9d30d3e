// The reading of the engine's result files into a member's result store:
// each value parsed within the text read, and a value that will not parse
// fails the read rather than standing in as zero.
#include "AnalysisResult.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "Coord.h"
#include "LCLib.h"
#include "LibData.h"
#include "Mem.h"
#include "Structure.h"

void CResultReader::SkipSeparators()
{
    while (m_Pos < m_Text.size() && (m_Text[m_Pos] == ' ' || m_Text[m_Pos] == '\t' || m_Text[m_Pos] == '\n' ||
                                     m_Text[m_Pos] == '\r' || m_Text[m_Pos] == ','))
        ++m_Pos;
}

bool CResultReader::ReadInt(long& v)
{
    SkipSeparators();
    const char* b = m_Text.data() + m_Pos;
    const char* e = m_Text.data() + m_Text.size();
    if (b < e && *b == '+')
        ++b;
    const auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc())
        return false;
    m_Pos = static_cast<size_t>(r.ptr - m_Text.data());
    return true;
}

bool CResultReader::ReadReal(double& v)
{
    SkipSeparators();
    const char* b = m_Text.data() + m_Pos;
    const char* e = m_Text.data() + m_Text.size();
    if (b < e && *b == '+')
        ++b;
    const auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc())
        return false;
    m_Pos = static_cast<size_t>(r.ptr - m_Text.data());
    return true;
}

bool CResultReader::SkipLabel()
{
    double station = 0;
    if (!ReadReal(station))
        return false;
    while (m_Pos < m_Text.size() && (m_Text[m_Pos] == ' ' || m_Text[m_Pos] == '\t'))
        ++m_Pos;
    if (m_Pos >= m_Text.size() || m_Text[m_Pos] != ':')
        return false;
    ++m_Pos;
    return true;
}

void ModelElementAxes(const double p1[3], const double p2[3], double beta, double axes[3][3])
{
    const double dX = p2[0] - p1[0], dY = p2[1] - p1[1], dZ = p2[2] - p1[2];
    const double L = std::sqrt(dX * dX + dY * dY + dZ * dZ);
    const double h = std::sqrt(dX * dX + dY * dY);
    const double c = std::cos(beta), s = std::sin(beta);
    if (h <= 0.001) {
        const bool up = p2[2] > p1[2];
        const double x[3] = {0, 0, up ? 1.0 : -1.0};
        const double y[3] = {s, up ? -c : c, 0};
        const double z[3] = {c, up ? s : -s, 0};
        for (int k = 0; k < 3; ++k) {
            axes[0][k] = x[k];
            axes[1][k] = y[k];
            axes[2][k] = z[k];
        }
        return;
    }
    const double cx = dX / L, cy = dY / L, cz = dZ / L, d = std::sqrt(cx * cx + cy * cy);
    const double x[3] = {cx, cy, cz};
    const double y[3] = {(-cy * c - cx * cz * s) / d, (cx * c - cy * cz * s) / d, d * s};
    const double z[3] = {(cy * s - cx * cz * c) / d, (-cx * s - cy * cz * c) / d, d * c};
    for (int k = 0; k < 3; ++k) {
        axes[0][k] = x[k];
        axes[1][k] = y[k];
        axes[2][k] = z[k];
    }
}

bool ReadResultFile(const CString& path, CString& text)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad())
        return false;
    text = CString(s.str());
    return true;
}

namespace {

bool Exists(const CString& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A model vector back in the member's axes: model (X, Y, Z) is member
// (X, Z, -Y).
CVec3D ToMember(double X, double Y, double Z)
{
    return CVec3D(X, Z, -Y);
}

// A result file of the engine, with the name a missing or broken one is
// reported by.
struct SEngineFile {
    const char* suffix;
    const char* desc;
    CString text;
};

// Reads both files whole once both are found: a run that left one out says
// which before anything is read.
bool ReadEngineFiles(const CString& folder, SEngineFile (&files)[2], CString& msg)
{
    for (SEngineFile& f : files) {
        if (!Exists(folder + "Common." + f.suffix)) {
            msg = CString(f.desc) + "文件没有找到，无法读取计算结果！";
            return false;
        }
    }
    for (SEngineFile& f : files) {
        if (!ReadResultFile(folder + "Common." + f.suffix, f.text)) {
            msg = CString(f.desc) + "文件读取有误，无法读取计算结果！";
            return false;
        }
    }
    return true;
}

// The load cases' identifiers in the library's order, the order the engine
// writes its results in.
std::vector<int64_t> ResultCaseIDs()
{
    std::vector<int64_t> cases;
    if (const CLCLib* lib = GetLibData<CLCLib>(QD_TOOL_LCLIB))
        for (auto it = lib->GetBLCBegin(); it != lib->GetBLCEnd(); ++it)
            cases.push_back(*it ? (*it)->GetID() : 0);
    return cases;
}

// The six displacements of every node in every case, in the file's order;
// false where a value is missing or will not parse.
bool ParseNodeDisplacements(const CString& text, size_t caseCount, size_t nodeCount, std::vector<double>& disp)
{
    CResultReader r(text);
    for (size_t c = 0; c < caseCount; ++c) {
        long n = 0;
        if (!r.ReadInt(n))
            return false;
        for (size_t k = 0; k < nodeCount; ++k) {
            double v[6];
            bool ok = r.ReadInt(n);
            for (int i = 0; i < 6 && ok; ++i)
                ok = r.ReadReal(v[i]);
            if (!ok)
                return false;
            disp.insert(disp.end(), v, v + 6);
        }
    }
    return true;
}

// The values at both stations of every element in every case, twelve each
// in the file's order; false where a value or a station label is missing.
bool ParseElementEndForces(const CString& text, size_t lineCount, size_t caseCount, std::vector<double>& forces)
{
    CResultReader r(text);
    for (size_t e = 0; e < lineCount; ++e) {
        long n = 0;
        if (!r.ReadInt(n))
            return false;
        for (size_t c = 0; c < caseCount; ++c) {
            double v[12];
            bool ok = r.ReadInt(n) && r.SkipLabel();
            for (int i = 0; i < 6 && ok; ++i)
                ok = r.ReadReal(v[i]);
            ok = ok && r.SkipLabel();
            for (int i = 6; i < 12 && ok; ++i)
                ok = r.ReadReal(v[i]);
            if (!ok)
                return false;
            forces.insert(forces.end(), v, v + 12);
        }
    }
    return true;
}

// Stores the displacements in the member's axes, in mm and rad.
void StoreNodeDisplacements(CFEData& data, const CPList<CNode>& nodes, const std::vector<int64_t>& cases,
                            const std::vector<double>& disp)
{
    size_t at = 0;
    for (size_t c = 0; c < cases.size(); ++c) {
        for (CNode* node : nodes) {
            const double* v = &disp[at];
            at += 6;
            const CVec3D t = ToMember(v[0] * 1000.0, v[1] * 1000.0, v[2] * 1000.0);
            const CVec3D r = ToMember(v[3], v[4], v[5]);
            data.GetNodeDisp(node->GetID(), cases[c]) = CD6(t.x, t.y, t.z, r.x, r.y, r.z);
        }
    }
}

// The engine's local axes of an element as written and the element's own:
// the file's values are in the one, the store's in the other.
struct SElementAxes {
    double model[3][3];
    CVec3D own[3];

    explicit SElementAxes(const CELine& line)
    {
        const CPt3D a = line.GetNode1()->GetPt(), b = line.GetNode2()->GetPt();
        const double p1[3] = {a.x.toD() / 1000.0, 0.0, a.y.toD() / 1000.0};
        const double p2[3] = {b.x.toD() / 1000.0, 0.0, b.y.toD() / 1000.0};
        ModelElementAxes(p1, p2, line.GetBeta().toD() + M_PI / 2.0, model);
        const CCoord c = line.GetCoord();
        own[0] = c.GetVecX();
        own[1] = c.GetVecY();
        own[2] = c.GetVecZ();
    }
    // A vector of the engine's axes in the element's own, scaled.
    void ToOwn(const double* v, double scale, double out[3]) const
    {
        double g[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k)
                g[k] += v[i] * model[i][k];
        const CVec3D m = ToMember(g[0], g[1], g[2]);
        for (int i = 0; i < 3; ++i)
            out[i] = (m * own[i]).toD() * scale;
    }
};

// The forces on the element's ends from its end displacements, in N and
// N·mm. The file holds them as sections see them: station 0 the end-1
// values negated, station L the end-1 axial force, shears and torque again
// and the end-2 moments.
void ElementEndForces(const SElementAxes& axes, const double* v, double k1[6], double k2[6])
{
    double s0[6], sL[6];
    axes.ToOwn(v, 1000.0, s0);
    axes.ToOwn(v + 3, 1e6, s0 + 3);
    axes.ToOwn(v + 6, 1000.0, sL);
    axes.ToOwn(v + 9, 1e6, sL + 3);
    for (int i = 0; i < 6; ++i)
        k1[i] = -s0[i];
    for (int i = 0; i < 4; ++i)
        k2[i] = -k1[i];
    k2[4] = sL[4];
    k2[5] = sL[5];
}

// Stores a member end force: the element's end force less the equivalent
// end force of the element's own loads.
void StoreMemberEndForce(CFEData& data, int64_t endID, int64_t caseID, const double k[6])
{
    CD6 eq;
    const auto row = data.GetEqEndFTable().find(endID);
    if (row != data.GetEqEndFTable().end()) {
        const auto cell = row->second.find(caseID);
        if (cell != row->second.end())
            eq = cell->second;
    }
    data.GetEndIF(endID, caseID) = CD6(k[0] - eq[0].toD(), k[1] - eq[1].toD(), k[2] - eq[2].toD(), k[3] - eq[3].toD(),
                                       k[4] - eq[4].toD(), k[5] - eq[5].toD());
}

// Stores the end forces of every element in every case.
void StoreElementEndForces(CFEData& data, const CPList<CELine>& lines, const std::vector<int64_t>& cases,
                           const std::vector<double>& forces)
{
    size_t at = 0;
    for (CELine* line : lines) {
        const SElementAxes axes(*line);
        for (size_t c = 0; c < cases.size(); ++c) {
            double k1[6], k2[6];
            ElementEndForces(axes, &forces[at], k1, k2);
            at += 12;
            StoreMemberEndForce(data, line->GetEnd1()->GetID(), cases[c], k1);
            StoreMemberEndForce(data, line->GetEnd2()->GetID(), cases[c], k2);
        }
    }
}

} // namespace

bool CMem::ProcessReadResult(CString& msg)
{
    if (!m_pFEData)
        ResetFEData();
    CFEData& data = *m_pFEData;
    SEngineFile files[2] = {{"Sol", "静力位移", CString()}, {"F1T", "静力杆端力文件", CString()}};
    if (!ReadEngineFiles(data.GetPath(), files, msg))
        return false;

    CPList<CNode> nodes;
    GetNodes(nodes);
    nodes.EnableIndex(false);
    const std::vector<int64_t> cases = ResultCaseIDs();

    // Read everything first: a file that does not hold what the model needs
    // leaves the store as it was.
    std::vector<double> disp;
    if (!ParseNodeDisplacements(files[0].text, cases.size(), nodes.size(), disp)) {
        msg = CString("静力位移") + "文件读取有误，无法读取计算结果！";
        return false;
    }
    CPList<CELine> lines;
    GetELines(lines);
    lines.EnableIndex(false);
    std::vector<double> forces;
    if (!ParseElementEndForces(files[1].text, lines.size(), cases.size(), forces)) {
        msg = CString("静力杆端力文件") + "文件读取有误，无法读取计算结果！";
        return false;
    }

    StoreNodeDisplacements(data, nodes, cases, disp);
    StoreElementEndForces(data, lines, cases, forces);
    return true;
}
