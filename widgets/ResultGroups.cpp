#include "ResultGroups.h"

std::vector<CResultInfo> ResultsOfGroups(const CResultInfos& rows, const std::vector<int32_t>& groups)
{
    std::vector<CResultInfo> out;
    for (int32_t g : groups)
        for (const CResultInfo& r : rows)
            if (g == -1 || r.m_nKey1 == g)
                out.push_back(r);
    return out;
}
