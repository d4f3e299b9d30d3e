// Column bar schemes: stored form, book text and the reading of the default
// file.
#include "SBCol.h"

#include "Output.h"

// ---------------------------------------------------------------- CSBCol

CSBCol::CSBCol() = default;

CSBCol::~CSBCol() = default;

CObj* CSBCol::Clone() const
{
    return new CSBCol(*this);
}

void CSBCol::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CSBCol&>(other);
}

CString CSBCol::GetType() const
{
    return "SBCol";
}

CString CSBCol::GetDesc() const
{
    if (m_name != "自动")
        return m_name;
    return CString::Formatted("%s+%s+%s", m_bars[0].GetDesc().c_str(), m_bars[1].GetDesc().c_str(),
                              m_bars[2].GetDesc().c_str());
}

void CSBCol::Save(CStream& s)
{
    SaveID(s);
    s << m_name;
    for (CSB& bar : m_bars)
        bar.Save(s);
}

void CSBCol::Load(CStream& s)
{
    LoadID(s);
    s >> m_name;
    for (CSB& bar : m_bars)
        bar.Load(s);
}

bool CSBCol::operator==(const CSBCol& other) const
{
    return m_bars[0] == other.m_bars[0] && m_bars[1] == other.m_bars[1] && m_bars[2] == other.m_bars[2] &&
           m_name == other.m_name;
}

bool CSBCol::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CSBCol&>(other);
}

void CSBCol::Output(COutput& out) const
{
    static const char* const heads[3] = {"上下侧钢筋信息：", "左右侧钢筋信息：", "角部钢筋信息："};
    out << "配筋方案描述：  " << GetDesc() << endl;
    for (int i = 0; i < 3; ++i) {
        out << endl;
        out << tab << heads[i] << endl;
        m_bars[i].Output(out);
    }
}

CObj* CSBCol::CSBColCreate()
{
    return new CSBCol;
}

// ---------------------------------------------------------------- CSBCols

CString CSBCols::GetType() const
{
    return "SBCols";
}

void CSBCols::Output(COutput& out) const
{
    OutputLib(out, "钢筋库现没有配筋方案。", "钢筋库现有", "个配筋方案。");
}

CObj* CSBCols::CSBColsCreate()
{
    return new CSBCols;
}

// ---------------------------------------------------------------- CSBColsLib

bool SBColsLibTraits::ReadScheme(CDataFile& file, CSBCol& scheme)
{
    CSB bars[3];
    static const char* const what[3] = {"柱配筋方案上下侧钢筋", "柱配筋方案左右侧钢筋", "柱配筋方案角部钢筋"};
    for (int i = 0; i < 3; ++i)
        if (!ReadSBFromFile(file, bars[i], what[i]))
            return false;
    scheme.SetDiameter1(bars[0].GetDiameter());
    scheme.SetGrade1(bars[0].GetGrade());
    scheme.SetSurface1(bars[0].GetSurface());
    scheme.SetDiameter2(bars[1].GetDiameter());
    scheme.SetGrade2(bars[1].GetGrade());
    scheme.SetSurface2(bars[1].GetSurface());
    scheme.SetDiameter3(bars[2].GetDiameter());
    scheme.SetGrade3(bars[2].GetGrade());
    scheme.SetSurface3(bars[2].GetSurface());
    return true;
}

QD_SB_TEMPLATES(, CSBCol, CSBCols, SBColsLibTraits);
