// Helpers of the joint tests: the connection-element fixture (fresh
// libraries under the "C" locale), user-defined sections, books into a text
// window, and the joint types registered as the plug-in registers them.
#pragma once

#include <vector>

#include "JointTestSupport.h"
#include "Link.h"
#include "LinkTypes.h"
#include "ends/EndTestSupport.h"

// The fixture of the joint tests.
class LinkTest : public JointTest {};

using sectest::Book;

// Whether the text begins with the head.
inline bool MessageStartsWith(const CString& text, const CString& head)
{
    return text.str().rfind(head.str(), 0) == 0;
}

// The keys of the joint kinds the plug-in serves, in the registry's order.
inline std::vector<const char*> JointKindKeys()
{
    size_t n = 0;
    const SLinkType* rows = LinkTypeTable(n);
    std::vector<const char*> keys;
    for (size_t i = 0; i < n; ++i)
        if (rows[i].toolId != 0)
            keys.push_back(rows[i].key);
    return keys;
}
