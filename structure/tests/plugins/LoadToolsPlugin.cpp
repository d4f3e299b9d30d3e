// A library-tool plug-in for the tests: the member-load library, the
// load-case library, the materials, the part plates (which read the materials
// while they are made), the anchor rods, the reinforcement schemes and the
// soils as tool items whose data is the library itself and whose record is
// the description, the identifier and the library's own record.
#include "AnchorRods.h"
#include "LCLib.h"
#include "LibraryToolItem.h"
#include "Load.h"
#include "Mats.h"
#include "SBLibs.h"
#include "SBan.h"
#include "Soil.h"
#include "Structure.h"

namespace {

int32_t g_refs = 0;

// Copying from another item leaves the library as it is.
template <class T>
class LibItem : public CTestLibraryItem<T> {
public:
    using CTestLibraryItem<T>::CTestLibraryItem;
    void CopyFrom(IToolItem*) override {}
};

} // namespace

extern "C" {

IToolItem* CreateToolItemInModule(int32_t type)
{
    switch (type) {
    case QD_TOOL_LOADS: return new LibItem<CLoads>(type);
    case QD_TOOL_LCLIB: return new LibItem<CLCLib>(type);
    case QD_TOOL_MATS: return new LibItem<CMats>(type);
    case QD_TOOL_SBANS: return new LibItem<CSBansLib>(type);
    case QD_TOOL_ANCHORRODS: return new LibItem<CAnchorRodLibs>(type);
    case QD_TOOL_SBLIBS: return new LibItem<CSBLibs>(type);
    case QD_TOOL_SOILS: return new LibItem<CSoilsLib>(type);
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
