// Slab bar schemes: stored form, area per metre, book text and the reading of
// the default file.
#include "SBBan.h"

#include "DataFile.h"
#include "Output.h"

// ---------------------------------------------------------------- CSBBan

CSBBan::CSBBan() = default;

CSBBan::~CSBBan() = default;

CObj* CSBBan::Clone() const
{
    return new CSBBan(*this);
}

void CSBBan::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CSBBan&>(other);
}

CString CSBBan::GetType() const
{
    return "SBBan";
}

CString CSBBan::GetDesc() const
{
    if (!m_name.IsEmpty() && m_name != "自动")
        return m_name;
    if (!m_two)
        return CString::Formatted("%s@%g", m_bar1.GetDesc().c_str(), m_gap1.toD());
    return CString::Formatted("%s@%g+%s@%g", m_bar1.GetDesc().c_str(), m_gap1.toD(), m_bar2.GetDesc().c_str(),
                              m_gap2.toD());
}

void CSBBan::Save(CStream& s)
{
    SaveID(s);
    s << m_name;
    m_bar1.Save(s);
    // The flag is its first byte; the other three carry nothing.
    s << m_gap1 << static_cast<int32_t>(m_two ? 1 : 0);
    m_bar2.Save(s);
    s << m_gap2;
}

void CSBBan::Load(CStream& s)
{
    LoadID(s);
    s >> m_name;
    m_bar1.Load(s);
    uint8_t flag[4] = {0, 0, 0, 0};
    s >> m_gap1;
    s.Read(flag, 4);
    m_two = flag[0] != 0;
    m_bar2.Load(s);
    s >> m_gap2;
}

bool CSBBan::operator==(const CSBBan& other) const
{
    return m_bar1 == other.m_bar1 && m_gap1 == other.m_gap1 && m_two == other.m_two && m_bar2 == other.m_bar2 &&
           m_gap2 == other.m_gap2 && m_name == other.m_name;
}

bool CSBBan::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CSBBan&>(other);
}

CReal CSBBan::GetMaxD() const
{
    if (!m_two)
        return m_bar1.GetDiameter();
    return m_bar1.GetDiameter() > m_bar2.GetDiameter() ? m_bar1.GetDiameter() : m_bar2.GetDiameter();
}

CReal CSBBan::GetArea() const
{
    const CReal a1 = m_bar1.GetArea();
    const CReal a2 = m_bar2.GetArea();
    if (m_two && m_gap1 > 0.001 && m_gap2 > 0.001) {
        const int g1 = m_bar1.GetGrade();
        const int g2 = m_bar2.GetGrade();
        // Bars of one grade add up as they are.
        if (g1 == g2 && m_bar1.GetFy() <= 0.0)
            return a1 * 1000.0 / m_gap1 + a2 * 1000.0 / m_gap2;
        // The total is expressed in the bar of the lower grade code; with
        // no strength of that bar there is nothing to express it in.
        const CSB& base = g1 > g2 ? m_bar2 : m_bar1;
        if (base.GetFy() <= 0.0) {
            ReportElementProblem(
                CString::Formatted("板配筋方案%s中钢筋等级代码%d没有抗拉强度设计值，无法换算每米宽板配筋面积，按0计。",
                                   GetDesc().c_str(), base.GetGrade()));
            return 0.0;
        }
        if (g1 > g2)
            return a1 * 1000.0 / m_gap1 * m_bar1.GetFy() / m_bar2.GetFy() + a2 * 1000.0 / m_gap2;
        return a1 * 1000.0 / m_gap1 + a2 * 1000.0 / m_gap2 * m_bar2.GetFy() / m_bar1.GetFy();
    }
    if (m_gap1 > 0.001)
        return a1 * 1000.0 / m_gap1;
    return 0.0;
}

void CSBBan::Output(COutput& out) const
{
    out << (m_two ? "配筋方案描述：  " : "配筋方案描述：\t") << GetDesc() << endl;
    out << "每米宽板配筋面积：\t"
        << "A" << sub("s") << "=" << GetArea() << "mm" << super("2") << endl;
    out << endl;
    if (!m_two) {
        out << tab << "该配筋方案有一种钢筋" << endl;
        out << tab << "钢筋信息：" << endl;
        m_bar1.Output(out);
        out << tab << "钢筋分布间距\t" << m_gap1 << "mm" << endl;
        return;
    }
    out << tab << "该配筋方案有两种钢筋" << endl;
    out << tab << "钢筋1信息：" << endl;
    m_bar1.Output(out);
    out << tab << "钢筋1分布间距\t" << m_gap1 << "mm" << endl;
    out << endl;
    out << tab << "钢筋2信息：" << endl;
    m_bar2.Output(out);
    out << tab << "钢筋2分布间距\t" << m_gap2 << "mm" << endl;
}

CObj* CSBBan::CSBBanCreate()
{
    return new CSBBan;
}

// ---------------------------------------------------------------- CSBBans

CString CSBBans::GetType() const
{
    return "SBBans";
}

void CSBBans::Output(COutput& out) const
{
    OutputLib(out, "钢筋库现没有配筋方案", "钢筋库现有", "个配筋方案");
}

CObj* CSBBans::CSBBansCreate()
{
    return new CSBBans;
}

// ---------------------------------------------------------------- CSBBansLib

bool SBBansLibTraits::ReadScheme(CDataFile& file, CSBBan& scheme)
{
    CSB bar1, bar2;
    float gap1 = 0.0f, gap2 = 0.0f;
    int32_t two = 0;
    if (!ReadSBFromFile(file, bar1, "板配筋方案钢筋1") || !file.ReadFloat(gap1, "板配筋方案间距1") ||
        !file.ReadInt(two, "板配筋方案钢筋种数") || !ReadSBFromFile(file, bar2, "板配筋方案钢筋2") ||
        !file.ReadFloat(gap2, "板配筋方案间距2"))
        return false;
    scheme.SetDiameter1(bar1.GetDiameter());
    scheme.SetGrade1(bar1.GetGrade());
    scheme.SetSurface1(bar1.GetSurface());
    scheme.SetGap1(static_cast<double>(gap1));
    scheme.SetTwoSBsFlag(two != 0);
    scheme.SetDiameter2(bar2.GetDiameter());
    scheme.SetGrade2(bar2.GetGrade());
    scheme.SetSurface2(bar2.GetSurface());
    scheme.SetGap2(static_cast<double>(gap2));
    return true;
}

QD_SB_TEMPLATES(, CSBBan, CSBBans, SBBansLibTraits);
