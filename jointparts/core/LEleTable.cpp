// The bill of materials: building its member rows from the elements and
// summing weights; never stored.
#include "LEleTable.h"

namespace {
// Steel density, kg/m³; with mm³ the weights come out in grams.
constexpr double kSteelDensity = 7850.0;
constexpr double kMm3PerDm3 = 1000000.0;
} // namespace

bool LELE_IN_TABLE::operator==(const LELE_IN_TABLE& o) const
{
    return m_nNum == o.m_nNum && m_strSpec == o.m_strSpec && m_Length == o.m_Length && m_nCount1 == o.m_nCount1 &&
           m_nCount2 == o.m_nCount2 && m_Volume == o.m_Volume;
}

CReal LELE_IN_TABLE::GetSingleWeight() const
{
    return m_Volume * kSteelDensity / kMm3PerDm3;
}

CReal LELE_IN_TABLE::GetTotalWeight() const
{
    return GetSingleWeight() * static_cast<double>(GetNum());
}

CReal LMEM_IN_TABLE::GetWeight() const
{
    CReal w;
    for (const LELE_IN_TABLE& e : m_Eles)
        w += e.GetTotalWeight();
    return w;
}

CObj* CLEleTable::CLEleTableCreate()
{
    return new CLEleTable;
}

CLEleTable::CLEleTable(const CLEleTable& other) : CObj()
{
    m_Mems = other.m_Mems;
}

CLEleTable& CLEleTable::operator=(const CLEleTable& other)
{
    m_Mems = other.m_Mems;
    return *this;
}

CLEleTable::~CLEleTable() = default;

CObj* CLEleTable::Clone() const
{
    return new CLEleTable(*this);
}

void CLEleTable::CopyFrom(const CObj& other)
{
    if (const CLEleTable* p = dynamic_cast<const CLEleTable*>(&other))
        *this = *p;
}

CString CLEleTable::GetType() const
{
    return "LEle.LEleTable";
}

CString CLEleTable::GetDesc() const
{
    return "LEle.LEleTable";
}

void CLEleTable::CreateItem(CLEles&, int)
{
    m_Mems.emplace_back();
}

CReal CLEleTable::GetWeight() const
{
    CReal w;
    for (const LMEM_IN_TABLE& m : m_Mems)
        w += m.GetWeight();
    return w;
}

bool CLEleTable::CompSameType(const CObj& other) const
{
    const CLEleTable* p = dynamic_cast<const CLEleTable*>(&other);
    return p && *this == *p;
}
