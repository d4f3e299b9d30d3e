#pragma once
// The member side of the structure library's persistent types: members,
// member kinds and line types, end conditions, framing members, the member
// list, the sub-structure and the structure; and the load guidance that line
// elements use. RegisterStructureTypes registers them with the load-case,
// load and element types when the library is loaded, and
// UnregisterStructureTypes takes them away when it unloads.

void RegisterStructMemberTypes();
void UnregisterStructMemberTypes();
