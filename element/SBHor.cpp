// Stirrup schemes and their leg arrangements: stored forms, book text and the
// reading of the default file.
#include "SBHor.h"

#include "Output.h"

// ---------------------------------------------------------------- CSBHorStyle

CString CSBHorStyle::GetStyleName() const
{
    switch (m_type) {
    case HOR_RECT: return "矩形箍筋";
    case HOR_CIRCLE: return "圆形箍筋";
    case HOR_RECT_CIRCLE: return "矩形内设圆形箍筋";
    case HOR_CIRCLE_TIES: return "圆形内设拉筋箍筋";
    case HOR_RECT_RHOMBUS: return "矩形内设菱形箍筋";
    case HOR_CIRCLE_RHOMBUS: return "圆形内设菱形箍筋";
    default: return "未定义";
    }
}

CString CSBHorStyle::GetDesc() const
{
    const int x = m_x, y = m_y;
    switch (m_type) {
    case HOR_RECT: return CString::Formatted("%d*%d矩形箍", x, y);
    case HOR_CIRCLE: return "圆形箍";
    case HOR_RECT_CIRCLE: return CString::Formatted("%d*%d矩形内设圆形箍", x, y);
    case HOR_CIRCLE_TIES: return CString::Formatted("圆形内设%d*%d拉筋箍", x, y);
    case HOR_RECT_RHOMBUS: return "矩形内设菱形箍";
    case HOR_CIRCLE_RHOMBUS: return "圆形内设菱形箍";
    default: return "未定义";
    }
}

int CSBHorStyle::GetNum(int n) const
{
    switch (m_type) {
    case HOR_CIRCLE: return 2;
    case HOR_RECT_CIRCLE:
    case HOR_CIRCLE_TIES:
    case HOR_RECT_RHOMBUS: return n + 2;
    case HOR_CIRCLE_RHOMBUS: return 4;
    default: return n;
    }
}

void CSBHorStyle::Save(CStream& s) const
{
    s << m_type << m_x << m_y;
}

void CSBHorStyle::Load(CStream& s)
{
    s >> m_type >> m_x >> m_y;
}

void CSBHorStyle::Output(COutput& out) const
{
    out << tab << "箍筋形式：" << GetStyleName() << endl;
    if (m_type == HOR_RECT || m_type == HOR_RECT_CIRCLE || m_type == HOR_CIRCLE_TIES) {
        out << tab << "X向箍筋肢数：\t" << static_cast<int>(m_x) << endl;
        out << tab << "Y向箍筋肢数：\t" << static_cast<int>(m_y) << endl;
    }
}

// ---------------------------------------------------------------- CSBHor

CSBHor::CSBHor() = default;

CSBHor::~CSBHor() = default;

CObj* CSBHor::Clone() const
{
    return new CSBHor(*this);
}

void CSBHor::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CSBHor&>(other);
}

CString CSBHor::GetType() const
{
    return "SBHor";
}

CString CSBHor::GetDesc() const
{
    if (m_name != "自动")
        return m_name;
    return CString::Formatted("%s%s@%g", m_style.GetDesc().c_str(), m_bar.GetDesc().c_str(), m_gap.toD());
}

void CSBHor::Save(CStream& s)
{
    SaveID(s);
    s << m_name;
    m_bar.Save(s);
    s << m_gap;
    m_style.Save(s);
}

void CSBHor::Load(CStream& s)
{
    LoadID(s);
    s >> m_name;
    m_bar.Load(s);
    s >> m_gap;
    m_style.Load(s);
}

bool CSBHor::operator==(const CSBHor& other) const
{
    return m_bar == other.m_bar && m_style == other.m_style && m_gap == other.m_gap && m_name == other.m_name;
}

bool CSBHor::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CSBHor&>(other);
}

void CSBHor::Output(COutput& out) const
{
    out << "配筋方案描述：  " << GetDesc() << endl;
    out << endl;
    out << tab << "钢筋信息：" << endl;
    m_bar.Output(out);
    out << endl;
    out << tab << "箍筋形式信息：" << endl;
    m_style.Output(out);
    out << tab << "箍筋间距\t" << tab << m_gap << "mm" << endl;
}

CObj* CSBHor::CSBHorCreate()
{
    return new CSBHor;
}

// ---------------------------------------------------------------- CSBHors

CString CSBHors::GetType() const
{
    return "SBHors";
}

void CSBHors::Output(COutput& out) const
{
    OutputLib(out, "钢筋库现没有配筋方案", "钢筋库现有", "个配筋方案");
}

CObj* CSBHors::CSBHorsCreate()
{
    return new CSBHors;
}

// ---------------------------------------------------------------- CSBHorsLib

bool SBHorsLibTraits::ReadScheme(CDataFile& file, CSBHor& scheme)
{
    CSB bar;
    float gap = 0.0f;
    int32_t type = 0, x = 0, y = 0;
    if (!ReadSBFromFile(file, bar, "箍筋配筋方案钢筋") || !file.ReadFloat(gap, "箍筋间距") ||
        !file.ReadInt(type, "箍筋形式") || !file.ReadInt(x, "X向箍筋肢数") || !file.ReadInt(y, "Y向箍筋肢数"))
        return false;
    scheme.SetDiameter(bar.GetDiameter());
    scheme.SetGrade(bar.GetGrade());
    scheme.SetSurface(bar.GetSurface());
    scheme.SetGap(static_cast<double>(gap));
    scheme.SetHorType(type);
    scheme.SetXNumber(x);
    scheme.SetYNumber(y);
    return true;
}

QD_SB_TEMPLATES(, CSBHor, CSBHors, SBHorsLibTraits);
