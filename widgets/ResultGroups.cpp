// The check rows of the elements a result page lists.
#include "ResultGroups.h"

#include <algorithm>

std::vector<CResultInfo> ResultsOfGroups(const std::vector<CResultInfo>& rows, const std::vector<int32_t>& groups,
                                         bool listOrder)
{
    std::vector<CResultInfo> out;
    if (listOrder) {
        for (const CResultInfo& r : rows)
            if (std::find(groups.begin(), groups.end(), r.m_nKey1) != groups.end())
                out.push_back(r);
        return out;
    }
    for (int32_t g : groups)
        for (const CResultInfo& r : rows)
            if (g == -1 || r.m_nKey1 == g)
                out.push_back(r);
    return out;
}
