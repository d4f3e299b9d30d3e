// A library-tool plug-in for the composite beam tests: the materials (45),
// the deck plates (47), the reinforcement schemes (49) and the studs (52) as
// tool items whose data is the library itself and whose record is the
// description, the identifier and the library's own record.
#include "LibraryToolItem.h"
#include "Mats.h"
#include "PinNail.h"
#include "SBLibs.h"
#include "SPlate.h"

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
    case QD_TOOL_MATS: return new LibItem<CMats>(type);
    case QD_TOOL_SPLATES: return new LibItem<CSPlates>(type);
    case QD_TOOL_SBLIBS: return new LibItem<CSBLibs>(type);
    case QD_TOOL_PINNAILS: return new LibItem<CPinNailLib>(type);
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
