// The composite beam tool's plug-in (CompositeTools.so): tool 257 only.
#include "ComBeamSheet.h"
#include "ToolPlugin.h"

namespace {

IToolItem* MakeComBeamTool(int32_t type)
{
    return type == CComBeamTool::kType ? new CComBeamTool : nullptr;
}

} // namespace

QD_TOOL_PLUGIN(MakeComBeamTool)
