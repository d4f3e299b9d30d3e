// The footing tool's plug-in (Base.so): tool 265 only.
#include "DesignToolItem.h"
#include "FoundationSheet.h"
#include "ToolPlugin.h"

namespace {

constexpr int32_t kFootingType = 265;

IToolItem* MakeFootingTool(int32_t type)
{
    if (type != kFootingType)
        return nullptr;
    return new CDesignToolItem<CFoundationDesign>(kFootingType, "柱下独立基础", SItemFlags{}, &CreateFoundationSheet);
}

} // namespace

QD_TOOL_PLUGIN(MakeFootingTool)
