// Round-column bar schemes: stored form, book text and the reading of the
// default file.
#include "SBRoundCol.h"

// ---------------------------------------------------------------- CSBRoundCol

CSBRoundCol::CSBRoundCol() = default;

CSBRoundCol::~CSBRoundCol() = default;

CObj* CSBRoundCol::Clone() const
{
    return new CSBRoundCol(*this);
}

void CSBRoundCol::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CSBRoundCol&>(other);
}

CString CSBRoundCol::GetType() const
{
    return "SBRoundCol";
}

CString CSBRoundCol::GetDesc() const
{
    if (m_name != "自动")
        return m_name;
    return CString::Formatted("%d%s", static_cast<int>(m_num), m_bar.GetDesc().c_str());
}

void CSBRoundCol::Save(CStream& s)
{
    SaveID(s);
    s << m_name;
    m_bar.Save(s);
    s << m_num;
}

void CSBRoundCol::Load(CStream& s)
{
    LoadID(s);
    s >> m_name;
    m_bar.Load(s);
    s >> m_num;
}

bool CSBRoundCol::operator==(const CSBRoundCol& other) const
{
    return m_bar == other.m_bar && m_num == other.m_num && m_name == other.m_name;
}

bool CSBRoundCol::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CSBRoundCol&>(other);
}

void CSBRoundCol::Output(COutput& /*out*/) const {}

CObj* CSBRoundCol::CSBRoundColCreate()
{
    return new CSBRoundCol;
}

// ---------------------------------------------------------------- CSBRoundCols

CString CSBRoundCols::GetType() const
{
    return "SBRoundCols";
}

void CSBRoundCols::Output(COutput& /*out*/) const {}

CObj* CSBRoundCols::CSBRoundColsCreate()
{
    return new CSBRoundCols;
}

// ---------------------------------------------------------------- CSBRoundColsLib

bool SBRoundColsLibTraits::ReadScheme(CDataFile& file, CSBRoundCol& scheme)
{
    CSB bar;
    int32_t num = 0;
    if (!ReadSBFromFile(file, bar, "圆柱配筋方案钢筋") || !file.ReadInt(num, "圆柱配筋方案钢筋根数"))
        return false;
    scheme.SetDiameter(bar.GetDiameter());
    scheme.SetGrade(bar.GetGrade());
    scheme.SetSurface(bar.GetSurface());
    scheme.SetNum(num);
    return true;
}

QD_SB_TEMPLATES(, CSBRoundCol, CSBRoundCols, SBRoundColsLibTraits);
