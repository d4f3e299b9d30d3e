// A bolt's standard values (nominal and effective diameter, hole,
// pretension) looked up by its diameter, its stored form and its book text.
#include "DBolt.h"

#include "Output.h"
#include "ValueRange.h"

#include <cmath>

namespace {

const int kDiameters[33] = {3,  4,  5,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 27, 30, 33, 36,
                            39, 42, 45, 48, 52, 56, 60, 64, 68, 72, 76, 80, 85, 90, 95, 100};

// d minus the amount of the first bound that d is below: 0.9382 times the
// coarse thread pitch of that diameter range.
const int kDeBound[15] = {4, 5, 6, 8, 10, 12, 14, 18, 24, 30, 36, 42, 48, 56, 64};
const double kDeAmount[16] = {0.4691, 0.6567, 0.7506, 0.9382, 1.1727, 1.4073, 1.6418, 1.8764,
                              2.3455, 2.8146, 3.2837, 3.7528, 4.2219, 4.691,  5.1601, 5.6292};

// Pretension of high-strength bolts, kN (GB 50017-2003 table 7.2.2-2).
const int kPDiameter[8] = {12, 14, 16, 20, 22, 24, 27, 30};
const double kP88[8] = {45, 60, 80, 125, 150, 175, 230, 280};
const double kP109[8] = {55, 75, 100, 155, 190, 225, 290, 355};

// Design tensile strength of anchor rods, N/mm² (GB 50017-2003 table
// 3.4.1-4): Q235 (grade 1) and Q345.
const double kAnchorFtQ235 = 140.0;
const double kAnchorFtQ345 = 180.0;

} // namespace

CDBolt::CDBolt(int type) : m_d(20), m_de(17.6545)
{
    if (type == 4 || type == 5) {
        m_do = 22.0;
        m_grade = GRADE_88;
        m_P = 125000.0;
    } else if (type == 2 || type == 3) {
        m_do = 21.5;
        m_grade = GRADE_56;
    } else {
        m_do = 21.5;
        m_grade = GRADE_46;
    }
}

CDBolt::CDBolt(const CDBolt& other) : CObj()
{
    *this = other;
}

CDBolt& CDBolt::operator=(const CDBolt& other)
{
    SetID(other.GetID());
    m_d = other.m_d;
    m_de = other.m_de;
    m_do = other.m_do;
    m_grade = other.m_grade;
    m_P = other.m_P;
    return *this;
}

CDBolt::~CDBolt() = default;

CObj* CDBolt::Clone() const
{
    return new CDBolt(*this);
}

void CDBolt::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CDBolt&>(other);
}

CString CDBolt::GetType() const
{
    return "DBolt";
}

CString CDBolt::GetDesc() const
{
    return "DBolt";
}

void CDBolt::Save(CStream& s)
{
    SaveID(s);
    s << m_d << m_de << m_do << m_P << m_grade;
}

void CDBolt::Load(CStream& s)
{
    LoadID(s);
    s >> m_d >> m_de >> m_do >> m_P >> m_grade;
    Range().Check();
}

// The areas, the net sections and the pretension come from these.
CValueRange CDBolt::Range() const
{
    CValueRange r(CString::Formatted("螺栓（锚栓）M%d", static_cast<int>(m_d)));
    r.Above("直径d", static_cast<double>(m_d), 0.0)
        .Above("有效直径de", m_de, 0.0)
        .Above("孔直径do", m_do, 0.0)
        .AtLeast("预拉力P", m_P, 0.0);
    return r;
}

bool CDBolt::operator==(const CDBolt& other) const
{
    return m_d == other.m_d && m_de == other.m_de && m_do == other.m_do && m_grade == other.m_grade && m_P == other.m_P;
}

bool CDBolt::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CDBolt&>(other);
}

void CDBolt::Setd(int d, int type)
{
    m_d = d;
    m_de = GetDBoltDe(d);
    m_do = GetDBoltDo(d, type);
}

void CDBolt::SetP()
{
    m_P = GetDBoltP(m_d, m_grade);
}

int CDBolt::GetDBoltD(int index) const
{
    return index >= 1 && index <= 33 ? kDiameters[index - 1] : 0;
}

int CDBolt::FindDBoltId(int d) const
{
    for (int i = 0; i < 33; ++i)
        if (kDiameters[i] == d)
            return i + 1;
    return 0;
}

CReal CDBolt::GetDBoltDe(int d) const
{
    int i = 0;
    while (i < 15 && !(d < kDeBound[i]))
        ++i;
    return d - kDeAmount[i];
}

CReal CDBolt::GetDBoltDo(int d, int type) const
{
    if (type == 0)
        return d + 6.0;
    if (type == 4) {
        if (d < 20)
            return d + 1.5;
        return d < 27 ? d + 2.0 : d + 3.0;
    }
    if (d < 20)
        return d + 1.0;
    return d < 27 ? d + 1.5 : d + 2.0;
}

CReal CDBolt::GetDBoltP(int d, int grade) const
{
    const double* table = nullptr;
    double factor = 0.0;
    if (grade == GRADE_88) {
        table = kP88;
        factor = 0.08000000000000002;
    } else if (grade == GRADE_109) {
        table = kP109;
        factor = 0.1;
    } else {
        return 0.0;
    }
    for (int i = 0; i < 8; ++i)
        if (kPDiameter[i] == d)
            return table[i] * 1000.0;
    // Other diameters: from the bolt's own gross area, in steps of 5 kN.
    return 5.0 * std::trunc(GetA().toD() * factor) * 1000.0;
}

CReal CDBolt::GetA() const
{
    return static_cast<double>(m_d) * m_d * 0.785398163397425;
}

CReal CDBolt::GetAe() const
{
    return 3.1415926535897 * m_de.toD() * m_de.toD() / 4.0;
}

CReal CDBolt::GetNt() const
{
    // ft·Ae, rounded down to 0.1 kN so that the capacity never exceeds what
    // the effective area carries.
    const double ft = m_grade == GRADE_46 ? kAnchorFtQ235 : kAnchorFtQ345;
    return std::floor(ft * GetAe().toD() / 100.0 + 1e-9) * 100.0;
}

CString CDBolt::GetMatStrGrade(bool bolt) const
{
    switch (m_grade) {
    case GRADE_46: return bolt ? "4.6级" : "Q235";
    case GRADE_48: return bolt ? "4.8级" : "Q345";
    case GRADE_56: return "5.6级";
    case GRADE_88: return "8.8级";
    case GRADE_109: return "10.9级";
    default: return "自定义";
    }
}

CString CDBolt::GetDefaultDesc(bool bolt) const
{
    CString d;
    d.Format("-M%d", m_d);
    return GetMatStrGrade(bolt) + d;
}

bool CDBolt::CheckData(CString& message) const
{
    const CReal d = static_cast<double>(m_d);
    if (d <= 0.0)
        message = "螺栓直径必须大于零";
    else if (d > 1000.0)
        message = "螺栓直径太大了";
    else if (m_de <= 0.0)
        message = "螺栓有效直径必须大于零";
    else if (m_de > 1000.0)
        message = "螺栓有效直径太大了零";
    else if (d <= m_de)
        message = "螺栓直径必须大于螺栓的有效直径";
    else if (m_P < 0.0)
        message = "螺栓的预拉力不能小于零";
    else if (m_P > 10000000.0)
        message = "螺栓的预拉力太大了";
    else
        return true;
    return false;
}

void CDBolt::Output(COutput& out, bool bolt)
{
    const CString prefix = bolt ? "螺栓" : "锚栓";
    out << tab << prefix << "材料等级" << strwidth(2) << " " << strwidth(0) << GetMatStrGrade(bolt) << endl;
    out << tab << prefix << "直径" << strwidth(7) << "d" << strwidth(0) << sub("  ") << "=" << m_d << "mm" << endl;
    out << tab << prefix << "孔直径" << strwidth(5) << "d" << strwidth(0) << sub("o ") << "=" << m_do.toD() << "mm"
        << endl;
    out << tab << prefix << "有效直径" << strwidth(3) << "d" << strwidth(0) << sub("e ") << "=" << m_de.toD() << "mm"
        << endl;
    out << tab << prefix << "有效面积" << strwidth(3) << "A" << strwidth(0) << sub("e ") << "=" << GetAe().toD() << "mm"
        << super("2") << endl;
    if (bolt && m_P > 0.0)
        out << tab << prefix << "预拉力" << strwidth(5) << "P" << strwidth(0) << sub("  ") << "=" << m_P.toD() * 0.001
            << "kN" << endl;
}

CObj* CDBolt::CDBoltCreate()
{
    return new CDBolt(4);
}
