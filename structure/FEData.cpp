// The data store's assignment: the work path, and the four force and
// displacement sets unless a store is assigned to itself.
#include "FEData.h"

CFEData& CFEData::operator=(const CFEData& other)
{
    m_strPath = other.m_strPath;
    if (this != &other) {
        m_EqEndF = other.m_EqEndF;
        m_EqNodeF = other.m_EqNodeF;
        m_NodeDisp = other.m_NodeDisp;
        m_EndIF = other.m_EndIF;
    }
    return *this;
}
