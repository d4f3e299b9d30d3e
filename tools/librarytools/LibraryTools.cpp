// The library tools' plug-in (LibraryTools.so): its three exports and its
// module count. The tool loader binds the exports by name, creates a tool
// item per request and unloads the plug-in when the count drops to zero.
#include "LibTool.h"
#include "ToolPlugin.h"

QD_TOOL_PLUGIN(CreateLibTool)
