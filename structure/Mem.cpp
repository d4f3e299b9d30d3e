// The member analysis driver: model check, load guidance, the engine's input
// and the results read back.
#include "Mem.h"

#include "CalcLoader.h"
#include "Coord.h"
#include "Support.h"
#include "WorkPath.h"

CMem::CMem() = default;

CMem::CMem(const CMem& other) : CObj(other), m_Eles(other.m_Eles)
{
    if (other.m_pFEData)
        m_pFEData = new CFEData(*other.m_pFEData);
}

CMem& CMem::operator=(const CMem& other)
{
    if (this == &other)
        return *this;
    CObj::operator=(other);
    m_Eles = other.m_Eles;
    if (other.m_pFEData) {
        if (!m_pFEData)
            m_pFEData = new CFEData;
        *m_pFEData = *other.m_pFEData;
    } else {
        delete m_pFEData;
        m_pFEData = nullptr;
    }
    return *this;
}

CMem::~CMem()
{
    delete m_pFEData;
    m_Eles.Destroy();
}

CELine* CMem::AddELine(const CPt3D& p1, const CPt3D& p2)
{
    const bool swap = p2 < p1;
    CNode* n1 = m_Eles.AddNode(swap ? p2 : p1);
    CNode* n2 = m_Eles.AddNode(swap ? p1 : p2);
    return m_Eles.AddELine(n1, n2);
}

bool CMem::FECompute(CString& msg)
{
    ResetFEData();
    if (!ProcessModelCheck(msg) || !ProcessGuide(*m_pFEData, msg))
        return false;
    bool ok = ProcessWorkFolder(msg) && ProcessGenComputeFile(*m_pFEData, msg) && ProcessUseComputeModule(msg) &&
              ProcessReadResult(msg);
    // The folder goes whatever happened inside it.
    CString cleanMsg;
    ProcessCleanComputeFile(cleanMsg);
    return ok;
}

void CMem::GetNodes(CPList<CNode>&) const {}
void CMem::GetELines(CPList<CELine>&) const {}

CPtr<CSupport> CMem::GetSupport(const CNode*) const
{
    return CPtr<CSupport>();
}

void CMem::GetSecType(std::vector<CSPtr<CSecBase>>&) const {}
void CMem::GetOffsetType(std::vector<std::pair<COffset, COffset>>&) const {}
void CMem::GetEndRlsType(std::vector<std::pair<CEndRls, CEndRls>>&) const {}

bool CMem::ProcessModelCheck(CString&)
{
    return true;
}

bool CMem::ProcessGuide(CFEData& data, CString& msg)
{
    return ProcessGuidePrepare(msg) && ProcessGuideToLocal(data, msg) && ProcessGuideToGlobal(data, msg) &&
           ProcessGuideClean(msg);
}

bool CMem::ProcessGenComputeFile(CFEData&, CString&)
{
    return true;
}

bool CMem::ProcessGuidePrepare(CString&)
{
    return true;
}

bool CMem::ProcessGuideToLocal(CFEData&, CString&)
{
    return true;
}

bool CMem::ProcessGuideToGlobal(CFEData& data, CString&)
{
    for (const auto& entry : data.GetEqEndFTable()) {
        const CEnd* end = dynamic_cast<const CEnd*>(m_Eles.GetEle(entry.first));
        if (!end || !end->GetELine() || !end->GetNode())
            continue;
        const CMx3 toWorld = end->GetELine()->GetCoord().VecConvertToWorld();
        const int64_t node = end->GetNode()->GetID();
        for (const auto& lc : entry.second) {
            const CD6& d = lc.second;
            const CVec3D f = CVec3D(d[0], d[1], d[2]) * toWorld;
            const CVec3D m = CVec3D(d[3], d[4], d[5]) * toWorld;
            data.GetEqNodeF(node, lc.first) += CD6(f.x, f.y, f.z, m.x, m.y, m.z);
        }
    }
    m_Eles.GuideToGlobal(data);
    return true;
}

bool CMem::ProcessGuideClean(CString&)
{
    return true;
}

bool CMem::ProcessFEComputePrepare(CString& msg)
{
    if (!m_pFEData)
        ResetFEData();
    return ProcessModelCheck(msg) && ProcessGuide(*m_pFEData, msg) && ProcessWorkFolder(msg) &&
           ProcessGenComputeFile(*m_pFEData, msg);
}

bool CMem::ProcessWorkFolder(CString& msg)
{
    if (!m_pFEData)
        ResetFEData();
    if (IsOwnWorkPath(m_pFEData->GetPath()))
        return true;
    return AutoSetPath(*m_pFEData, msg);
}

bool CMem::ProcessUseComputeModule(CString& msg)
{
    if (!ProcessWorkFolder(msg))
        return false;
    return RunCalc(m_pFEData->GetPath() + "Common.", msg);
}

bool CMem::ProcessCleanComputeFile(CString&)
{
    if (m_pFEData)
        CleanWorkPath(m_pFEData->GetPath());
    return true;
}

void CMem::ClearFEData()
{
    if (m_pFEData)
        ::ClearFEData(*m_pFEData);
}

void CMem::ResetFEData()
{
    if (m_pFEData)
        ::ClearFEData(*m_pFEData);
    else
        m_pFEData = new CFEData;
}

CMem0D::~CMem0D() = default;
