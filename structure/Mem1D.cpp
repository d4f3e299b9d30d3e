// A line member's chain of elements, its break points, and the writing of its
// analysis input file.
#include "Mem1D.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "LCLib.h"
#include "LibData.h"
#include "Mat.h"
#include "MemKind.h"
#include "SecBase.h"
#include "Structure.h"
#include "Support.h"

// The break points and joints at the member's ends, shared by copies of the
// member and deleted with the last of them.
struct CMem1D::Ends {
    CBkPt* bkpt1 = new CBkPt;
    CBkPt* bkpt2 = new CBkPt;
    CJoint* joint1 = new CJoint;
    CJoint* joint2 = new CJoint;
    ~Ends()
    {
        delete joint1;
        delete joint2;
        delete bkpt1;
        delete bkpt2;
    }
};

CMem1D::CMem1D() : m_pEnds(std::make_shared<Ends>())
{
    m_ELines.EnableIndex(false);
    CELine* line = AddELine(CPt3D(0, 0, 0), CPt3D(6000, 0, 0));
    m_pEnds->bkpt1->SetNode(line->GetNode1());
    m_pEnds->bkpt2->SetNode(line->GetNode2());
    m_pEnds->bkpt1->SetJoint(m_pEnds->joint1, this);
    m_pEnds->bkpt2->SetJoint(m_pEnds->joint2, this);
}

CMem1D::CMem1D(const CMem1D& other)
    : CMem(other), m_ELines(other.m_ELines), m_pEnds(other.m_pEnds), m_BkPts(other.m_BkPts)
{
    m_ELines.EnableIndex(false);
}

CMem1D& CMem1D::operator=(const CMem1D& other)
{
    if (this != &other) {
        CMem::operator=(other);
        // The collection now shares the source's elements: so does the list.
        m_ELines = other.m_ELines;
        m_pEnds = other.m_pEnds;
        m_BkPts = other.m_BkPts;
    }
    return *this;
}

CMem1D::~CMem1D() = default;

bool CMem1D::operator==(const CMem1D& other) const
{
    return CMem::operator==(other) && m_pEnds == other.m_pEnds && m_BkPts == other.m_BkPts;
}

CBkPt* CMem1D::GetBkPt1() const
{
    return m_pEnds->bkpt1;
}

CBkPt* CMem1D::GetBkPt2() const
{
    return m_pEnds->bkpt2;
}

CELine* CMem1D::AddELine(const CPt3D& p1, const CPt3D& p2)
{
    CELine* line = CMem::AddELine(p1, p2);
    m_ELines.push_back(line);
    return line;
}

void CMem1D::GetNodes(CPList<CNode>& nodes) const
{
    if (m_ELines.empty())
        return;
    nodes.push_back(m_ELines.front()->GetNode1());
    for (CELine* line : m_ELines)
        nodes.push_back(line->GetNode2());
}

void CMem1D::GetELines(CPList<CELine>& lines) const
{
    for (CELine* line : m_ELines)
        lines.push_back(line);
}

CPtr<CSupport> CMem1D::GetSupport(const CNode* node) const
{
    if (node && node == m_pEnds->bkpt1->GetNode() && m_pEnds->bkpt1->GetJoint())
        return m_pEnds->bkpt1->GetJoint()->GetSupport();
    if (node && node == m_pEnds->bkpt2->GetNode() && m_pEnds->bkpt2->GetJoint())
        return m_pEnds->bkpt2->GetJoint()->GetSupport();
    return CPtr<CSupport>();
}

namespace {

// Sections compare as objects; a missing section counts as the empty one.
bool SameSec(const CSPtr<CSecBase>& a, const CSPtr<CSecBase>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->Comp(*b);
}

template <class T, class Eq>
int NumberOf(const std::vector<T>& list, const T& value, Eq eq)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (eq(list[i], value))
            return static_cast<int>(i) + 1;
    return 0;
}

bool SameOffsets(const std::pair<COffset, COffset>& a, const std::pair<COffset, COffset>& b)
{
    return a.first == b.first && a.second == b.second;
}

bool SameRls(const std::pair<CEndRls, CEndRls>& a, const std::pair<CEndRls, CEndRls>& b)
{
    return a.first == b.first && a.second == b.second;
}

} // namespace

void CMem1D::GetSecType(std::vector<CSPtr<CSecBase>>& secs) const
{
    for (CELine* line : m_ELines) {
        const CSPtr<CSecBase> sec = line->GetSec();
        if (NumberOf(secs, sec, SameSec) == 0)
            secs.push_back(sec);
    }
}

void CMem1D::GetOffsetType(std::vector<std::pair<COffset, COffset>>& offsets) const
{
    for (CELine* line : m_ELines) {
        const std::pair<COffset, COffset> off = line->GetOffset();
        if (NumberOf(offsets, off, SameOffsets) == 0)
            offsets.push_back(off);
    }
}

void CMem1D::GetEndRlsType(std::vector<std::pair<CEndRls, CEndRls>>& rls) const
{
    for (CELine* line : m_ELines) {
        const std::pair<CEndRls, CEndRls> r = GetEndRls(line);
        if (NumberOf(rls, r, SameRls) == 0)
            rls.push_back(r);
    }
}

std::pair<CEndRls, CEndRls> CMem1D::GetEndRls(const CELine* line) const
{
    std::pair<CEndRls, CEndRls> r;
    if (m_ELines.empty())
        return r;
    if (line == m_ELines.front())
        r.first = m_pEnds->bkpt1->GetEndRls();
    if (line == m_ELines.back())
        r.second = m_pEnds->bkpt2->GetEndRls();
    return r;
}

bool CMem1D::ProcessGuideToLocal(CFEData& data, CString&)
{
    for (CELine* line : m_ELines) {
        const std::pair<CEndRls, CEndRls> r = GetEndRls(line);
        line->GuideToLocal(data, r.first, r.second);
    }
    return true;
}

bool CMem1D::ProcessGenComputeFile(CFEData&, CString& msg)
{
    return WriteComputeFile(msg);
}

namespace {

// A member vector (x, y, z) in the analysis model's axes: (x, -z, y).
void ToModel(double x, double y, double z, double out[3])
{
    out[0] = x;
    out[1] = -z;
    out[2] = y;
}

// The release record of a pair of end releases: released freedoms are 1, in
// each end the translations along the local axes 1, 2, 3, then the
// rotations about them.
CString ReleaseRecord(int n, const std::pair<CEndRls, CEndRls>& r)
{
    const int a2 = r.first.GetIsRls2(), a3 = r.first.GetIsRls3();
    const int b2 = r.second.GetIsRls2(), b3 = r.second.GetIsRls3();
    if (a2 && a3 && b2 && b3)
        return CString::Formatted("%6d,0,1,1,1,1,1,0,1,1,1,1,1\n", n);
    if (a2 && b2)
        return CString::Formatted("%6d,0,0,0,1,1,%1d,0,0,0,1,1,%1d\n", n, a3, b3);
    if (a3 && b3)
        return CString::Formatted("%6d,0,0,0,1,%1d,1,0,0,0,1,%1d,1\n", n, a2, b2);
    return CString::Formatted("%6d,0,0,0,0,%1d,%1d,0,0,0,0,%1d,%1d\n", n, a2, a3, b2, b3);
}

// The numbers the input file gives the nodes (from 1, in the member's order)
// and the load cases (the library's own), by node and by node identifier.
struct SComputeNumbers {
    CPList<CNode> nodes;
    std::map<const CNode*, int> nodeNo;
    std::map<int64_t, int> nodeNoByID;
    std::map<int64_t, int64_t> caseNo;
    int caseCount = 0;
};

// The distinct sections, offsets and release pairs, and each element's
// number in each list.
struct SComputeTypes {
    std::vector<CSPtr<CSecBase>> secs;
    std::vector<std::pair<COffset, COffset>> offsets;
    std::vector<std::pair<CEndRls, CEndRls>> rls;
    std::vector<int> lineSec, lineOff, lineRls;
};

// What the section record of the input file holds for one section.
struct SComputeSecValues {
    double E, G, nu, A, Ax, Ay, J, Ix, Iy;
};

// Numbers the nodes and the cases: every record of the file refers to them.
void NumberComputeModel(const CMem1D& mem, SComputeNumbers& n)
{
    mem.GetNodes(n.nodes);
    n.nodes.EnableIndex(false);
    for (CNode* node : n.nodes)
        n.nodeNo.emplace(node, static_cast<int>(n.nodeNo.size()) + 1);
    for (const auto& node : n.nodeNo)
        n.nodeNoByID.emplace(node.first->GetID(), node.second);
    if (const CLCLib* lib = GetLibData<CLCLib>(QD_TOOL_LCLIB)) {
        lib->GetBLCIDMap(n.caseNo);
        n.caseCount = lib->GetBLCNum();
    }
}

// Lists the element types and numbers each element, before any section
// computes its properties (a section that has computed them no longer
// compares equal to a fresh copy).
void ListComputeTypes(const CMem1D& mem, SComputeTypes& t)
{
    mem.GetSecType(t.secs);
    mem.GetOffsetType(t.offsets);
    mem.GetEndRlsType(t.rls);
    for (CELine* line : mem.GetELineList()) {
        t.lineSec.push_back(NumberOf(t.secs, line->GetSec(), SameSec));
        t.lineOff.push_back(NumberOf(t.offsets, line->GetOffset(), SameOffsets));
        t.lineRls.push_back(NumberOf(t.rls, mem.GetEndRls(line), SameRls));
    }
}

// Takes each section's values with its material's moduli: the engine cannot
// work without them, so a section without steel stops the run.
bool TakeComputeSecValues(const std::vector<CSPtr<CSecBase>>& secs, std::vector<SComputeSecValues>& values,
                          CString& msg)
{
    for (size_t i = 0; i < secs.size(); ++i) {
        const CSPtr<CSecBase>& sec = secs[i];
        CPtr<CMatSteel> steel;
        if (sec)
            steel = CPtr<CMatSteel>(sec->GetMat());
        if (!sec || !steel) {
            msg = "杆件单元没有截面或截面材料不是钢材，无法进行计算！";
            return false;
        }
        values.push_back(SComputeSecValues{steel->GetE().toD(), steel->GetG().toD(), steel->GetPoisson().toD(),
                                           sec->Get(28).toD(), sec->Get(29).toD(), sec->Get(30).toD(),
                                           sec->Get(33).toD(), sec->Get(31).toD(), sec->Get(32).toD()});
    }
    return true;
}

// The control record and the node coordinates, in metres; the member's plane
// is the model's X-Z plane.
void AppendComputeNodes(CString& text, SComputeNumbers& n)
{
    text.AppendFormat("%6d,%2d,%2d,%1d,%1d,%1d,%1d\n", static_cast<int>(n.nodes.size()), 1, n.caseCount, 0, 1, 2, 3);
    text += "\n\n";
    for (CNode* node : n.nodes) {
        const CPt3D p = node->GetPt();
        text.AppendFormat("%6d,", n.nodeNo[node]);
        text.AppendFormat("%10.4f,%10.4f,%10.4f,%6d\n", p.x.toD() / 1000.0, 0.0, p.y.toD() / 1000.0, 0);
    }
    text += "\n";
}

// Restraints from each node's support: the in-plane freedoms (model UX, UZ
// and RY, the member's x, y and rotation about z) as the support holds them,
// fixed or by a spring; the out-of-plane freedoms always held. Then the
// springs, and no lumped masses.
void AppendComputeRestraints(CString& text, const CMem1D& mem, SComputeNumbers& n)
{
    text.AppendFormat("%6d\n", static_cast<int>(n.nodes.size()));
    CString springs;
    int springCount = 0;
    int rec = 0;
    for (CNode* node : n.nodes) {
        ++rec;
        long ux = 0, uz = 0, ry = 0;
        double kx = 0, kz = 0, kr = 0;
        if (const CPtr<CSupport> sup = mem.GetSupport(node)) {
            int kind = CSupport::KIND_RELEASED;
            CReal k;
            sup->GetSpringParam(0, kind, k);
            ux = kind == CSupport::KIND_FIXED;
            kx = kind == CSupport::KIND_SPRING ? k.toD() : 0.0;
            sup->GetSpringParam(1, kind, k);
            uz = kind == CSupport::KIND_FIXED;
            kz = kind == CSupport::KIND_SPRING ? k.toD() : 0.0;
            sup->GetSpringParam(5, kind, k);
            ry = kind == CSupport::KIND_FIXED;
            kr = kind == CSupport::KIND_SPRING ? k.toD() : 0.0;
        }
        text.AppendFormat("%6d,%6d,%1ld,%1ld,%1ld,%1ld,%1ld,%1ld\n", rec, n.nodeNo[node], ux, 1L, uz, 1L, ry, 1L);
        if (kx != 0.0 || kz != 0.0 || kr != 0.0)
            springs.AppendFormat("%6d,%6d,%.8e,%.8e,%.8e,%.8e,%.8e,%.8e\n", ++springCount, n.nodeNo[node], kx, 0.0, kz,
                                 0.0, kr, 0.0);
    }
    text += "\n";
    text.AppendFormat("%d\n", springCount);
    text += springs;
    text += "\n\n0\n\n";
}

// The nodal loads of numbered nodes and cases, in kN and kN·m in the model's
// axes; a node or case the file does not number has none.
void AppendComputeLoads(CString& text, const CFEData& data, const SComputeNumbers& n)
{
    CString loads;
    int loadCount = 0;
    for (const auto& node : data.GetEqNodeFTable()) {
        const auto nn = n.nodeNoByID.find(node.first);
        if (nn == n.nodeNoByID.end())
            continue;
        for (const auto& lc : node.second) {
            const auto cn = n.caseNo.find(lc.first);
            if (cn == n.caseNo.end())
                continue;
            const CD6& d = lc.second;
            double f[3], m[3];
            ToModel(d[0].toD() / 1000.0, d[1].toD() / 1000.0, d[2].toD() / 1000.0, f);
            ToModel(d[3].toD() / 1e6, d[4].toD() / 1e6, d[5].toD() / 1e6, m);
            ++loadCount;
            loads.AppendFormat("%5ld,%5ld,%2ld,%14.6f,%14.6f,%14.6f,%16.6f,%16.6f,%16.6f\n",
                               static_cast<long>(loadCount), static_cast<long>(nn->second),
                               static_cast<long>(cn->second), f[0], f[1], f[2], m[0], m[1], m[2]);
        }
    }
    text.AppendFormat("%6d\n", loadCount);
    text += loads;
}

// The type counts and the section, offset and release records the element
// records refer to by number.
void AppendComputeTypes(CString& text, const SComputeTypes& t, const std::vector<SComputeSecValues>& secValues,
                        size_t lineCount)
{
    text += "\n\n";
    text.AppendFormat("%5d\n", 1);
    text.AppendFormat("%5ld,%5ld,%5ld,%5ld\n", static_cast<long>(t.secs.size()), static_cast<long>(t.offsets.size()),
                      static_cast<long>(t.rls.size()), static_cast<long>(lineCount));
    text += "\n";
    // E, G, Poisson's ratio; A and the shear areas along the section's x and
    // y; the torsion constant; the second moments about the section's x and
    // y (the element's local axes 2 and 3); nine digits, so the engine reads
    // every value to its own precision.
    for (size_t i = 0; i < secValues.size(); ++i) {
        const SComputeSecValues& v = secValues[i];
        text.AppendFormat("%3d,%.8e,%.8e,%.8e,", static_cast<int>(i) + 1, v.E * 1000.0, v.G * 1000.0, v.nu);
        text.AppendFormat("%.8e,%.8e,%.8e,%.8e,%.8e,%.8e,", v.A * 1e-6, v.Ax * 1e-6, v.Ay * 1e-6, v.J * 1e-12,
                          v.Ix * 1e-12, v.Iy * 1e-12);
        text.AppendFormat("%.8e,%.8e,%.8e", 0.0, 0.0, 0.0);
        text += "\n";
    }
    text += "\n";
    for (size_t i = 0; i < t.offsets.size(); ++i) {
        const COffset& o1 = t.offsets[i].first;
        const COffset& o2 = t.offsets[i].second;
        double a[3], b[3];
        ToModel(o1.GetX().toD() / 1000.0, o1.GetY().toD() / 1000.0, o1.GetZ().toD() / 1000.0, a);
        ToModel(o2.GetX().toD() / 1000.0, o2.GetY().toD() / 1000.0, o2.GetZ().toD() / 1000.0, b);
        text.AppendFormat("%6d,%10.6f,%10.6f,%10.6f,%10.6f,%10.6f,%10.6f\n", static_cast<int>(i) + 1, a[0], a[1], a[2],
                          b[0], b[1], b[2]);
    }
    text += "\n";
    for (size_t i = 0; i < t.rls.size(); ++i)
        text += ReleaseRecord(static_cast<int>(i) + 1, t.rls[i]);
}

// One record per element: its nodes, its axes' angle and its type numbers.
void AppendComputeElements(CString& text, const CMem1D& mem, const SComputeTypes& t, SComputeNumbers& n)
{
    int ele = 0;
    for (CELine* line : mem.GetELineList()) {
        const int secNo = t.lineSec[static_cast<size_t>(ele)];
        const int offNo = t.lineOff[static_cast<size_t>(ele)];
        const int rlsNo = t.lineRls[static_cast<size_t>(ele)];
        ++ele;
        // Turned into the model's plane, the element's local axes are the
        // model's own turned by a further quarter turn about the element.
        const double beta = line->GetBeta().toD() + M_PI / 2.0;
        const int angle = static_cast<int>(beta * 57295779.513084024);
        text.AppendFormat("%6d,%6d,%6d,%10i,%3d,%2d,%2d,%2d,%2d", ele, n.nodeNo[line->GetNode1()],
                          n.nodeNo[line->GetNode2()], angle, secNo, offNo, rlsNo, 0, 1);
        text.AppendFormat(",%5.2f", 1.0);
        text += "\n";
    }
    text += "\n\n";
}

// Writes the text whole; a folder that cannot take it fails the run.
bool SaveComputeFile(const CString& folder, const CString& text, CString& msg)
{
    const CString path = folder + "Common.dat";
    FILE* f = folder.IsEmpty() ? nullptr : std::fopen(path.c_str(), "w");
    if (!f) {
        msg = "无法创建文件！";
        return false;
    }
    const size_t len = static_cast<size_t>(text.GetLength());
    const bool written = std::fwrite(text.c_str(), 1, len, f) == len;
    if (std::fclose(f) != 0 || !written) {
        msg = "无法创建文件！";
        return false;
    }
    return true;
}

} // namespace

bool CMem1D::WriteComputeFile(CString& msg)
{
    if (!m_pFEData)
        ResetFEData();
    CFEData& data = *m_pFEData;
    SComputeNumbers numbers;
    NumberComputeModel(*this, numbers);
    SComputeTypes types;
    ListComputeTypes(*this, types);
    std::vector<SComputeSecValues> secValues;
    if (!TakeComputeSecValues(types.secs, secValues, msg))
        return false;

    CString text;
    AppendComputeNodes(text, numbers);
    AppendComputeRestraints(text, *this, numbers);
    AppendComputeLoads(text, data, numbers);
    AppendComputeTypes(text, types, secValues, m_ELines.size());
    AppendComputeElements(text, *this, types, numbers);
    return SaveComputeFile(data.GetPath(), text, msg);
}
