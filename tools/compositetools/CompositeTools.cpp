// The composite beam tool's plug-in (CompositeTools.so): its three exports and its module
// count.
#include <QApplication>

#include <cstdint>
#include <new>

#include "DesignToolItem.h"
#include "ComBeamSheet.h"
#include "Widgets.h"

#define QD_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int32_t kComBeamType = CComBeamTool::kType;

// Raised and lowered only by the loader's calls; 0 when loaded.
int32_t g_nModuleCount = 0;

} // namespace

QD_EXPORT IToolItem* CreateToolItemInModule(int32_t type)
{
    if (type != kComBeamType)
        return nullptr;
    try {
        if (QApplication::instance())
            InitWidgets();
        return new CComBeamTool;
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
