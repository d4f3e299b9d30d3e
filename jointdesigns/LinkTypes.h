// The joint type registry: one table of the joint classes (type key, tool
// id, display name, create function), read from the joint tool list
// (JointToolRows.h). The plug-in registers the table with the object factory
// when it loads and takes it away when it unloads; the joints read their
// display names from it, and their keys from the same list.
#pragma once

#include <cstddef>
#include <cstdint>

#include "JointToolRows.h"
#include "Obj.h"
#include "String.h"

struct SLinkType {
    const char* key;
    int32_t toolId; // 0 for the bases, which are never offered as tools
    const char* desc;
    CObjCreator::CreateFunc create;
};

// The table, and its size.
const SLinkType* LinkTypeTable(size_t& count);
// The row of a tool id; null for 0 or an id no joint class serves.
const SLinkType* FindLinkTool(int32_t toolId);
// The row of a key; null when no joint class has it.
const SLinkType* FindLinkType(const CString& key);
// The display name of a key; the key itself when no row has it.
CString LinkTypeDesc(const CString& key);

// Adds every row to the object factory; calling it again changes nothing.
void RegisterLinkTypes();
// Removes every key still registered with its row's create function.
void UnregisterLinkTypes();

// The stored key and display name of each joint class (SLinkKey).
#include "LinkKeys.h"
