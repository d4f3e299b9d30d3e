// The footing tool's plug-in (Base.so): its three exports and its module
// count.
#include <QApplication>

#include <cstdint>
#include <new>

#include "DesignToolItem.h"
#include "FoundationSheet.h"
#include "Widgets.h"

#define QD_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int32_t kFootingType = 265;

// Raised and lowered only by the loader's calls; 0 when loaded.
int32_t g_nModuleCount = 0;

} // namespace

QD_EXPORT IToolItem* CreateToolItemInModule(int32_t type)
{
    if (type != kFootingType)
        return nullptr;
    try {
        if (QApplication::instance())
            InitWidgets();
        return new CDesignToolItem<CFoundationDesign>(kFootingType, "柱下独立基础", SItemFlags{},
                                                      &CreateFoundationSheet);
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
