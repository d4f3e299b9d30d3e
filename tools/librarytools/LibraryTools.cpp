// The library tools' plug-in (LibraryTools.so): its three exports and its
// module count. The tool loader binds the exports by name, creates a tool
// item per request and unloads the plug-in when the count drops to zero.
#include <QApplication>

#include <cstdint>
#include <new>

#include "LibTool.h"
#include "ToolItem.h"
#include "Widgets.h"

#define QD_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Tool items alive; 0 when loaded.
int32_t g_nModuleCount = 0;

} // namespace

QD_EXPORT IToolItem* CreateToolItemInModule(int32_t type)
{
    try {
        if (QApplication::instance())
            InitWidgets();
        return CreateLibTool(type);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

QD_EXPORT int32_t AddLibRef()
{
    return ++g_nModuleCount;
}

QD_EXPORT int32_t ReleaseLib()
{
    return --g_nModuleCount;
}
