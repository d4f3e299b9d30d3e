// The support tool's plug-in (SupportTools.so): its three exports and its
// module count.
#include <QApplication>

#include <cstdint>
#include <new>

#include "SupportTool.h"
#include "Widgets.h"

#define QD_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Raised and lowered only by the loader's calls; 0 when loaded.
int32_t g_nModuleCount = 0;

} // namespace

QD_EXPORT IToolItem* CreateToolItemInModule(int32_t type)
{
    if (type != CSupportTool::kType)
        return nullptr;
    try {
        if (QApplication::instance())
            InitWidgets();
        return new CSupportTool;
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
