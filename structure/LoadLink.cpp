// The links between loads and cases made while both are read, and forgotten
// when either goes.
#include "LoadLink.h"

#include <map>

#include "BLC.h"
#include "LCLib.h"
#include "LibData.h"
#include "Load.h"
#include "Structure.h"

namespace {

// Everything runs on the user-interface thread: one state for the process.
struct State {
    int depth = 0;
    bool resolving = false;
    CLoads* readingLoads = nullptr;
    CLCLib* readingLib = nullptr;
    std::map<CLoad*, int64_t> loads;
    std::map<CBLC*, std::vector<int64_t>> cases;

    void Clear()
    {
        readingLoads = nullptr;
        readingLib = nullptr;
        loads.clear();
        cases.clear();
    }
};

State& St()
{
    // Never destroyed: loads and cases that go away late in the process
    // still find it.
    static State* state = new State;
    return *state;
}

CLCLib* CaseLibrary()
{
    State& s = St();
    if (s.readingLib)
        return s.readingLib;
    // Fetching the library may read it: it then takes part in this read.
    CLCLib* lib = GetLibData<CLCLib>(QD_TOOL_LCLIB);
    return s.readingLib ? s.readingLib : lib;
}

CLoads* LoadLibrary()
{
    State& s = St();
    if (s.readingLoads)
        return s.readingLoads;
    CLoads* loads = GetLibData<CLoads>(QD_TOOL_LOADS);
    return s.readingLoads ? s.readingLoads : loads;
}

void Resolve()
{
    State& s = St();
    // A library fetched here may be read and note links of its own: repeat
    // until nothing is left.
    while (!s.loads.empty() || !s.cases.empty()) {
        if (!s.loads.empty()) {
            CLCLib* lib = CaseLibrary();
            std::map<CLoad*, int64_t> loads;
            loads.swap(s.loads);
            for (auto& [load, id] : loads)
                load->SetBLCPtr(lib ? lib->GetBLC(id) : CPtr<CBLC>());
        }
        if (!s.cases.empty()) {
            CLoads* lib = LoadLibrary();
            std::map<CBLC*, std::vector<int64_t>> cases;
            cases.swap(s.cases);
            // In stored order; an identifier the library lacks gives an
            // empty entry.
            for (auto& [blc, ids] : cases)
                for (int64_t id : ids)
                    blc->AddLoad(lib ? lib->GetLoad(id) : CPtr<CLoad>());
        }
    }
}

} // namespace

CLoadLinks::CScope::CScope()
{
    ++St().depth;
}

void CLoadLinks::CScope::Done()
{
    if (m_bDone)
        return;
    m_bDone = true;
    State& s = St();
    if (s.depth != 1 || s.resolving)
        return;
    s.resolving = true;
    try {
        Resolve();
    } catch (...) {
        s.resolving = false;
        s.Clear();
        throw;
    }
    s.resolving = false;
    s.Clear();
}

CLoadLinks::CScope::~CScope()
{
    State& s = St();
    --s.depth;
    // The outermost read ended without Done (an exception): its links go.
    if (s.depth == 0 && !m_bDone && !s.resolving)
        s.Clear();
}

void CLoadLinks::SetReadingLoads(CLoads* pLoads)
{
    St().readingLoads = pLoads;
}

void CLoadLinks::SetReadingLCLib(CLCLib* pLib)
{
    St().readingLib = pLib;
}

void CLoadLinks::LinkLoad(CLoad* pLoad, int64_t caseID)
{
    St().loads[pLoad] = caseID;
}

void CLoadLinks::LinkCase(CBLC* pCase, const std::vector<int64_t>& loadIDs)
{
    if (loadIDs.empty())
        return;
    std::vector<int64_t>& ids = St().cases[pCase];
    ids.insert(ids.end(), loadIDs.begin(), loadIDs.end());
}

void CLoadLinks::Forget(const CLoad* pLoad)
{
    State& s = St();
    if (!s.loads.empty())
        s.loads.erase(const_cast<CLoad*>(pLoad));
}

void CLoadLinks::Forget(const CBLC* pCase)
{
    State& s = St();
    if (!s.cases.empty())
        s.cases.erase(const_cast<CBLC*>(pCase));
}

void CLoadLinks::Forget(const CLoads* pLoads)
{
    State& s = St();
    if (s.readingLoads == pLoads)
        s.readingLoads = nullptr;
}

void CLoadLinks::Forget(const CLCLib* pLib)
{
    State& s = St();
    if (s.readingLib == pLib)
        s.readingLib = nullptr;
}

bool CLoadLinks::IsReading()
{
    return St().depth > 0;
}
