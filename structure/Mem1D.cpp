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

} // namespace

bool CMem1D::WriteComputeFile(CString& msg)
{
    if (!m_pFEData)
        ResetFEData();
    CFEData& data = *m_pFEData;

    CPList<CNode> nodes;
    GetNodes(nodes);
    nodes.EnableIndex(false);
    std::map<const CNode*, int> nodeNo;
    for (CNode* n : nodes)
        nodeNo.emplace(n, static_cast<int>(nodeNo.size()) + 1);
    std::map<int64_t, int> nodeNoByID;
    for (const auto& n : nodeNo)
        nodeNoByID.emplace(n.first->GetID(), n.second);

    std::map<int64_t, int64_t> caseNo;
    int caseCount = 0;
    if (const CLCLib* lib = GetLibData<CLCLib>(QD_TOOL_LCLIB)) {
        lib->GetBLCIDMap(caseNo);
        caseCount = lib->GetBLCNum();
    }

    std::vector<CSPtr<CSecBase>> secs;
    std::vector<std::pair<COffset, COffset>> offsets;
    std::vector<std::pair<CEndRls, CEndRls>> rls;
    GetSecType(secs);
    GetOffsetType(offsets);
    GetEndRlsType(rls);
    // Each element's numbers, taken before any section computes its
    // properties (a section that has computed them no longer compares equal
    // to a fresh copy).
    std::vector<int> lineSec, lineOff, lineRls;
    for (CELine* line : m_ELines) {
        lineSec.push_back(NumberOf(secs, line->GetSec(), SameSec));
        lineOff.push_back(NumberOf(offsets, line->GetOffset(), SameOffsets));
        lineRls.push_back(NumberOf(rls, GetEndRls(line), SameRls));
    }

    // Every section needs its material's moduli: the engine cannot work
    // without them.
    struct SecValues {
        double E, G, nu, A, Ax, Ay, J, Ix, Iy;
    };
    std::vector<SecValues> secValues;
    for (size_t i = 0; i < secs.size(); ++i) {
        const CSPtr<CSecBase>& sec = secs[i];
        CPtr<CMatSteel> steel;
        if (sec)
            steel = CPtr<CMatSteel>(sec->GetMat());
        if (!sec || !steel) {
            msg = "杆件单元没有截面或截面材料不是钢材，无法进行计算！";
            return false;
        }
        secValues.push_back(SecValues{steel->GetE().toD(), steel->GetG().toD(), steel->GetPoisson().toD(),
                                      sec->Get(28).toD(), sec->Get(29).toD(), sec->Get(30).toD(), sec->Get(33).toD(),
                                      sec->Get(31).toD(), sec->Get(32).toD()});
    }

    CString text;
    text.AppendFormat("%6d,%2d,%2d,%1d,%1d,%1d,%1d\n", static_cast<int>(nodes.size()), 1, caseCount, 0, 1, 2, 3);
    text += "\n\n";
    for (CNode* n : nodes) {
        const CPt3D p = n->GetPt();
        text.AppendFormat("%6d,", nodeNo[n]);
        // The member's plane is the model's X-Z plane.
        text.AppendFormat("%10.4f,%10.4f,%10.4f,%6d\n", p.x.toD() / 1000.0, 0.0, p.y.toD() / 1000.0, 0);
    }
    text += "\n";
    text.AppendFormat("%6d\n", static_cast<int>(nodes.size()));
    // Restraints from each node's support: the in-plane freedoms (model UX,
    // UZ and RY, the member's x, y and rotation about z) as the support holds
    // them, fixed or by a spring; the out-of-plane freedoms always held.
    CString springs;
    int springCount = 0;
    int rec = 0;
    for (CNode* n : nodes) {
        ++rec;
        long ux = 0, uz = 0, ry = 0;
        double kx = 0, kz = 0, kr = 0;
        if (const CPtr<CSupport> sup = GetSupport(n)) {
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
        text.AppendFormat("%6d,%6d,%1ld,%1ld,%1ld,%1ld,%1ld,%1ld\n", rec, nodeNo[n], ux, 1L, uz, 1L, ry, 1L);
        if (kx != 0.0 || kz != 0.0 || kr != 0.0)
            springs.AppendFormat("%6d,%6d,%.8e,%.8e,%.8e,%.8e,%.8e,%.8e\n", ++springCount, nodeNo[n], kx, 0.0, kz, 0.0,
                                 kr, 0.0);
    }
    // Springs, then no lumped masses.
    text += "\n";
    text.AppendFormat("%d\n", springCount);
    text += springs;
    text += "\n\n0\n\n";

    // Nodal loads of numbered nodes and cases, by node and case identifier.
    CString loads;
    int loadCount = 0;
    for (const auto& node : data.GetEqNodeFTable()) {
        const auto nn = nodeNoByID.find(node.first);
        if (nn == nodeNoByID.end())
            continue;
        for (const auto& lc : node.second) {
            const auto cn = caseNo.find(lc.first);
            if (cn == caseNo.end())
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

    text += "\n\n";
    text.AppendFormat("%5d\n", 1);
    text.AppendFormat("%5ld,%5ld,%5ld,%5ld\n", static_cast<long>(secs.size()), static_cast<long>(offsets.size()),
                      static_cast<long>(rls.size()), static_cast<long>(m_ELines.size()));
    text += "\n";
    // E, G, Poisson's ratio; A and the shear areas along the section's x and
    // y; the torsion constant; the second moments about the section's x and
    // y (the element's local axes 2 and 3); nine digits, so the engine reads
    // every value to its own precision.
    for (size_t i = 0; i < secValues.size(); ++i) {
        const SecValues& v = secValues[i];
        text.AppendFormat("%3d,%.8e,%.8e,%.8e,", static_cast<int>(i) + 1, v.E * 1000.0, v.G * 1000.0, v.nu);
        text.AppendFormat("%.8e,%.8e,%.8e,%.8e,%.8e,%.8e,", v.A * 1e-6, v.Ax * 1e-6, v.Ay * 1e-6, v.J * 1e-12,
                          v.Ix * 1e-12, v.Iy * 1e-12);
        text.AppendFormat("%.8e,%.8e,%.8e", 0.0, 0.0, 0.0);
        text += "\n";
    }
    text += "\n";
    for (size_t i = 0; i < offsets.size(); ++i) {
        const COffset& o1 = offsets[i].first;
        const COffset& o2 = offsets[i].second;
        double a[3], b[3];
        ToModel(o1.GetX().toD() / 1000.0, o1.GetY().toD() / 1000.0, o1.GetZ().toD() / 1000.0, a);
        ToModel(o2.GetX().toD() / 1000.0, o2.GetY().toD() / 1000.0, o2.GetZ().toD() / 1000.0, b);
        text.AppendFormat("%6d,%10.6f,%10.6f,%10.6f,%10.6f,%10.6f,%10.6f\n", static_cast<int>(i) + 1, a[0], a[1], a[2],
                          b[0], b[1], b[2]);
    }
    text += "\n";
    for (size_t i = 0; i < rls.size(); ++i)
        text += ReleaseRecord(static_cast<int>(i) + 1, rls[i]);
    int ele = 0;
    for (CELine* line : m_ELines) {
        const int secNo = lineSec[static_cast<size_t>(ele)];
        const int offNo = lineOff[static_cast<size_t>(ele)];
        const int rlsNo = lineRls[static_cast<size_t>(ele)];
        ++ele;
        // Turned into the model's plane, the element's local axes are the
        // model's own turned by a further quarter turn about the element.
        const double beta = line->GetBeta().toD() + M_PI / 2.0;
        const int angle = static_cast<int>(beta * 57295779.513084024);
        text.AppendFormat("%6d,%6d,%6d,%10i,%3d,%2d,%2d,%2d,%2d", ele, nodeNo[line->GetNode1()],
                          nodeNo[line->GetNode2()], angle, secNo, offNo, rlsNo, 0, 1);
        text.AppendFormat(",%5.2f", 1.0);
        text += "\n";
    }
    text += "\n\n";

    const CString path = data.GetPath() + "Common.dat";
    FILE* f = data.GetPath().IsEmpty() ? nullptr : std::fopen(path.c_str(), "w");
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
