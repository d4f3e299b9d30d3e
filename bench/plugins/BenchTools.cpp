// The tool plug-ins of the benchmark's project: library tools whose data is
// the project's library, and design tools whose data is a design in the form
// its tool gives it; each item's record is its description, identifier and
// its data's own record. Built as LibraryTools.so and as MemberTools.so in a
// tool folder of the benchmark's own, never in the program's.
#include <type_traits>

#include "AnchorRods.h"
#include "BenchDesigns.h"
#include "Crane.h"
#include "CraneBeamDesign.h"
#include "DBolts.h"
#include "KneeBraceDesign.h"
#include "LCLib.h"
#include "LibraryToolItem.h"
#include "Load.h"
#include "Mats.h"
#include "MemDesign.h"
#include "SBan.h"
#include "Structure.h"
#include "Tool.h"

namespace {

int32_t g_refs = 0;

template <class T>
class Item : public CTestLibraryItem<T> {
public:
    // As the program's tools: a stored design is read over a new one at
    // once, so it is not given its first sections.
    explicit Item(int32_t type) : CTestLibraryItem<T>(type)
    {
        if (!CTool::MakingStoredTool())
            bench::Realistic(this->m_data);
    }
    void CopyFrom(IToolItem*) override {}
    // A design whose stored inputs break its page's rules refuses the load,
    // as the program's design tools refuse it.
    void Load(CStream& s, const CVersion& version) override
    {
        CTestLibraryItem<T>::Load(s, version);
        if constexpr (std::is_base_of_v<CMemDesign, T>)
            this->m_data.RefuseLoadedInputs();
    }
};

} // namespace

extern "C" {

IToolItem* CreateToolItemInModule(int32_t type)
{
    switch (type) {
    case QD_TOOL_LOADS: return new Item<CLoads>(type);
    case QD_TOOL_LCLIB: return new Item<CLCLib>(type);
    case QD_TOOL_MATS: return new Item<CMats>(type);
    case QD_TOOL_CRANES: return new Item<CCranes>(type);
    case QD_TOOL_DBOLTS: return new Item<CDBoltLibs>(type);
    case QD_TOOL_SBANS: return new Item<CSBansLib>(type);
    case QD_TOOL_ANCHORRODS: return new Item<CAnchorRodLibs>(type);
    case 206: return new Item<CRPurlineDesign>(type);
    case 208: return new Item<CWPurlineDesign>(type);
    case 210: return new Item<CCraneBeamDesign>(type);
    case 211: return new Item<CWindColDesign>(type);
    case 213: return new Item<CKneeBraceDesign>(type);
    case 221: return new Item<CRBraceDesign>(type);
    case 222: return new Item<CCBraceDesign>(type);
    case 239: return new Item<CPTrussDesign>(type);
    case 240: return new Item<CFTrussDesign>(type);
    default: return nullptr;
    }
}

int32_t AddLibRef()
{
    return ++g_refs;
}
int32_t ReleaseLib()
{
    return --g_refs;
}
}
