// The plug-in's entry: the three exports through which the tool loader makes
// items and counts the plug-in's use.
#include "MemberTools.h"

#include <cstdint>

#include "ToolItem.h"
#include "ToolTable.h"
#include "Widgets.h"

namespace {

// How many of this plug-in's items the loader holds; only the exports change it.
int32_t g_nUseCount = 0;

} // namespace

void InitMemberTools()
{
    InitWidgets();
}

extern "C" {

IToolItem* CreateToolItemInModule(int32_t type)
{
    return CreateToolItem(type);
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
