// The plug-in's entry: its three exports, its use count, its one message
// function, and the registration of the joint types while it is loaded.
#include <cstdint>

#include "LinkEntry.h"
#include "LinkTool.h"
#include "LinkTypes.h"
#include "MessageSink.h"

namespace {

// How many of this plug-in's items the loader holds; only the exports change it.
int32_t g_nUseCount = 0;

// The joint types are known to the object factory exactly while the module
// is loaded.
const CObjRuntime g_linkTypes(RegisterLinkTypes, UnregisterLinkTypes);

} // namespace

int LinkMessageBox(const CString& text, uint32_t type)
{
    return QdMessageBox(text, type, "QUARV");
}

extern "C" {

IToolItem* CreateToolItemInModule(int32_t type)
{
    return CreateLinkTool(type);
}

int32_t AddLibRef()
{
    return ++g_nUseCount;
}

int32_t ReleaseLib()
{
    return --g_nUseCount;
}
}
