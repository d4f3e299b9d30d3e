// The section tools' plug-in (ProfileTools.so): its four exports and its
// module count. The tool loader binds the exports by name, creates a tool
// item per request and unloads the plug-in when the count drops to zero,
// after FreeData has closed the library connections.
#include <QApplication>

#include <cstdint>

#include "SecTableCatalog.h"
#include "SecTools.h"
#include "ToolItem.h"
#include "Widgets.h"

#define QD_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Tool items alive plus the loader's own references; 0 when loaded.
int32_t g_nModuleCount = 0;

} // namespace

QD_EXPORT IToolItem* CreateToolItemInModule(int32_t type)
{
    try {
        if (QApplication::instance())
            InitWidgets();
        return CreateSecTool(type);
    } catch (...) {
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

QD_EXPORT void FreeData()
{
    CSecTableCatalog::Instance().CloseAll();
}
