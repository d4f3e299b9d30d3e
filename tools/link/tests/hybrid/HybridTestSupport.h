// Helpers of the hybrid joint tests.
#pragma once

#include "Link.h"

// The result row of the joint with the owner key and the item; null when
// there is none.
inline const CResultInfo* FindHybridRow(const CLinkBase& j, int key, const char* item)
{
    for (const CResultInfo& r : j.Results())
        if (r.m_nKey1 == key && r.m_strItem == CString(item))
            return &r;
    return nullptr;
}
