// The three exports of a tool plug-in, written once: QD_TOOL_PLUGIN(make)
// in one source of the plug-in defines CreateToolItemInModule (make(type),
// null for a type it does not serve), AddLibRef and ReleaseLib over the
// plug-in's own module count, 0 when it is loaded.
#pragma once

#include <QApplication>

#include <cstdint>
#include <new>

#include "ToolItem.h"
#include "Widgets.h"

// Makes the item; a failed allocation gives no item rather than an
// exception across the loader's call.
template <class FMake>
IToolItem* QdMakeToolItem(int32_t type, FMake make)
{
    try {
        if (QApplication::instance())
            InitWidgets();
        return make(type);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

#define QD_TOOL_PLUGIN(make)                                                                                           \
    namespace {                                                                                                        \
    int32_t g_nQdModuleCount = 0;                                                                                      \
    }                                                                                                                  \
    extern "C" __attribute__((visibility("default"))) IToolItem* CreateToolItemInModule(int32_t type)                  \
    {                                                                                                                  \
        return QdMakeToolItem(type, make);                                                                             \
    }                                                                                                                  \
    extern "C" __attribute__((visibility("default"))) int32_t AddLibRef()                                              \
    {                                                                                                                  \
        return ++g_nQdModuleCount;                                                                                     \
    }                                                                                                                  \
    extern "C" __attribute__((visibility("default"))) int32_t ReleaseLib()                                             \
    {                                                                                                                  \
        return --g_nQdModuleCount;                                                                                     \
    }
