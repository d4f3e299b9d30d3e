// A library-tool plug-in for the tests: one tool item per library tool type
// of the element library, whose data is the library itself and whose record
// is the description, the identifier and the library's own record.
#include "AnchorRods.h"
#include "DBolts.h"
#include "LibraryToolItem.h"
#include "Mats.h"
#include "SBan.h"

namespace {

int32_t g_refs = 0;

// Copying from an item of the same type copies its library.
template <class T>
class LibItem : public CTestLibraryItem<T> {
public:
    using CTestLibraryItem<T>::CTestLibraryItem;
    void CopyFrom(IToolItem* other) override
    {
        if (other && other->GetType() == this->m_type)
            this->m_data = *static_cast<T*>(other->GetData());
    }
};

} // namespace

extern "C" {

IToolItem* CreateToolItemInModule(int32_t type)
{
    switch (type) {
    case QD_TOOL_MATS: return new LibItem<CMats>(type);
    case QD_TOOL_DBOLTS: return new LibItem<CDBoltLibs>(type);
    case QD_TOOL_SBANS: return new LibItem<CSBansLib>(type);
    case QD_TOOL_ANCHORRODS: return new LibItem<CAnchorRodLibs>(type);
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
