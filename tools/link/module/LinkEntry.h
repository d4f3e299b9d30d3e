// The plug-in's exports and its message function.
#pragma once

#include <cstdint>

#include "String.h"
#include "ToolItem.h"

// Every message of the plug-in for the engineer, captioned "QUARV".
int LinkMessageBox(const CString& text, uint32_t type);

extern "C" {
IToolItem* CreateToolItemInModule(int32_t type);
int32_t AddLibRef();
int32_t ReleaseLib();
}
