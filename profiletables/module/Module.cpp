// The section table module's single export.
#include <cstdint>

#include "TableRS.h"

// Null for a library id other than 0 to 3 or a name outside that library's
// list. Nothing is thrown out of the module.
extern "C" __attribute__((visibility("default"))) IProfileTables* CreateRS(int32_t library, const CString& table)
{
    try {
        return CreateTableRS(library, table);
    } catch (...) {
        return nullptr;
    }
}
