// The support tool's plug-in (SupportTools.so): tool 61 only.
#include "SupportTool.h"
#include "ToolPlugin.h"

namespace {

IToolItem* MakeSupportTool(int32_t type)
{
    return type == CSupportTool::kType ? new CSupportTool : nullptr;
}

} // namespace

QD_TOOL_PLUGIN(MakeSupportTool)
