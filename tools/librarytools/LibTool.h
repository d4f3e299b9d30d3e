// The library tools' table: one row per library tool, each an item of the
// library item template (Widgets' TLibTool) over its library and its editor.
#pragma once

#include "LibEditor.h"
#include "LibToolItem.h"

// A new item of a library tool id (43 to 54); null for any other id.
IToolItem* CreateLibTool(int32_t type);
