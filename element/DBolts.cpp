// A bolt library's stored form, its surface treatment with the friction
// coefficients each bolt type allows, and the default libraries.
#include "DBolts.h"

#include "Output.h"

#include "Mat.h"
#include "ValueRange.h"

#include <iterator>

namespace {

const int kGenDiameters[8] = {12, 14, 16, 20, 22, 24, 27, 30};
// The largest identifier GenDBolts gives: two bolts a diameter for type C.
const int64_t kGenLastId = 2 * static_cast<int64_t>(std::size(kGenDiameters));
const double kCustomFriction[6] = {0.5, 0.55, 0.55, 0.6, 0.25, 0.3};

// Friction coefficients μ for the surfaces 1 to 4 (GB 50017-2003 table
// 7.2.2-1 and GB 50018-2002 table 4.2.3).
struct FrictionRow {
    int steel;
    int code; // 0: either code
    double mu[4];
};
const FrictionRow kFriction[] = {
    {QD_STEEL_Q235, 4, {0.45, 0.35, 0.45, 0.3}}, {QD_STEEL_Q235, 5, {0.4, 0.35, 0.45, 0.3}},
    {QD_STEEL_Q345, 4, {0.5, 0.4, 0.5, 0.35}},   {QD_STEEL_Q345, 5, {0.45, 0.4, 0.5, 0.35}},
    {QD_STEEL_Q390, 0, {0.5, 0.4, 0.5, 0.35}},   {QD_STEEL_Q420, 0, {0.5, 0.4, 0.5, 0.4}},
};

const char* const kSurface[6] = {"不处理",           "喷砂(丸)",     "喷砂(丸)后涂无机富锌漆",
                                 "喷砂(丸)后生赤锈", "表面清除浮锈", "自定义/冷轧钢表面除锈"};
const char* const kSimpleSurface[6] = {"不处理", "喷砂", "涂漆", "生赤锈", "除锈", "自定义"};

int MatRank(int type)
{
    if (type == CDBolts::BOLT_C)
        return 1;
    return type >= CDBolts::BOLT_FRICTION ? 4 : 3;
}

} // namespace

CDBolts::CDBolts(int type, bool generate) : m_boltType(type), m_bolts(QD_TOOL_DBOLTS)
{
    for (int i = 0; i < 6; ++i)
        m_friction[i] = kCustomFriction[i];
    m_name = GetBoltStrType() + "螺栓库";
    m_surface = type > 3 ? 1 : 0;
    if (generate) {
        GenDBolts();
        m_bolts.SetCounter(m_bolts.size());
    }
    m_bolts.ClearCur();
}

CDBolts::CDBolts(const CDBolts& other) : CObj(), m_bolts(QD_TOOL_DBOLTS)
{
    *this = other;
}

CDBolts& CDBolts::operator=(const CDBolts& other)
{
    if (this == &other)
        return *this;
    SetID(other.GetID());
    m_bolts = other.m_bolts;
    m_name = other.m_name;
    m_boltType = other.m_boltType;
    m_surface = other.m_surface;
    for (int i = 0; i < 6; ++i)
        m_friction[i] = other.m_friction[i];
    return *this;
}

CDBolts::~CDBolts() = default;

CObj* CDBolts::Clone() const
{
    return new CDBolts(*this);
}

void CDBolts::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CDBolts&>(other);
}

CString CDBolts::GetType() const
{
    return "DBolts";
}

CString CDBolts::GetDesc() const
{
    return "DBolts";
}

void CDBolts::Save(CStream& s)
{
    SaveID(s);
    m_bolts.SaveEntries(s, true);
    s << m_name << m_bolts.GetCounter() << m_boltType << m_surface;
    for (const CReal& f : m_friction)
        s << f;
    s << m_bolts.GetCurPos() << m_bolts.GetDefaultId();
}

void CDBolts::Load(CStream& s)
{
    LoadID(s);
    m_bolts.LoadEntries(s, true);
    int64_t counter = 0, defaultId = 0;
    int32_t pos = 0;
    s >> m_name >> counter >> m_boltType >> m_surface;
    for (CReal& f : m_friction)
        s >> f;
    s >> pos >> defaultId;
    Range().Check();
    m_bolts.CheckLoadedIds(counter, kGenLastId, "螺栓库“" + m_name + "”的螺栓");
    m_bolts.SetCounter(counter);
    m_bolts.SetDefaultId(defaultId);
    m_bolts.SetCurPos(pos);
    m_bolts.CheckDefault();
}

CValueRange CDBolts::Range() const
{
    CValueRange range("螺栓库“" + m_name + "”");
    for (const CReal& f : m_friction)
        range.Above("摩擦面抗滑移系数", f, 0.0, 1.0);
    return range;
}

bool CDBolts::operator==(const CDBolts& other) const
{
    if (!m_bolts.SameEntries(other.m_bolts) || m_name.Compare(other.m_name) != 0 || m_boltType != other.m_boltType ||
        m_surface != other.m_surface)
        return false;
    for (int i = 0; i < 6; ++i)
        if (m_friction[i] != other.m_friction[i])
            return false;
    return true;
}

bool CDBolts::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CDBolts&>(other);
}

void CDBolts::GenDBolts()
{
    int grade = CDBolt::GRADE_109;
    if (m_boltType == BOLT_A || m_boltType == BOLT_B)
        grade = CDBolt::GRADE_56;
    else if (m_boltType == BOLT_C)
        grade = CDBolt::GRADE_48;

    CDBolt b(4);
    int64_t id = 1;
    for (int d : kGenDiameters) {
        b.SetID(id++);
        b.Setd(d, m_boltType);
        b.SetMatGrade(grade);
        b.SetP(m_boltType < 4 ? CReal(0.0) : b.GetDBoltP(d, grade));
        m_bolts.Add(b);
        if (m_boltType == BOLT_C) {
            b.SetID(id++);
            b.SetMatGrade(CDBolt::GRADE_46);
            b.SetP(0.0);
            m_bolts.Add(b);
        }
    }
    m_bolts.SetDefaultId(4);
    m_bolts.SetCur(4);
}

CString CDBolts::GetBoltStrType() const
{
    switch (m_boltType) {
    case BOLT_A: return "A级普通";
    case BOLT_B: return "B级普通";
    case BOLT_C: return "C级普通";
    case BOLT_FRICTION: return "摩擦型高强";
    case BOLT_BEARING: return "承压型高强";
    default: return "";
    }
}

void CDBolts::SetBoltType(int type)
{
    m_boltType = type;
    if (type < 4)
        m_surface = 0;
    else if (m_surface == 0)
        m_surface = 1;
}

CString CDBolts::GetSurface(int surface) const
{
    if (surface < 1 || surface > 5)
        surface = m_surface;
    return surface >= 0 && surface <= 5 ? kSurface[surface] : kSurface[0];
}

CString CDBolts::GetSimpleSurface(int surface) const
{
    if (surface < 1 || surface > 5)
        surface = m_surface;
    return surface >= 0 && surface <= 5 ? kSimpleSurface[surface] : kSimpleSurface[0];
}

CReal CDBolts::GetFriction(int steel, int code, int surface) const
{
    if (code != 4 && code != 5)
        code = 4;
    if (surface < 1 || surface > 5)
        surface = m_surface;
    if (surface >= 1 && surface <= 4) {
        for (const FrictionRow& r : kFriction)
            if (r.steel == steel && (r.code == 0 || r.code == code))
                return r.mu[surface - 1];
        return 0.0;
    }
    switch (steel) {
    case QD_STEEL_Q235: return m_friction[code == 4 ? 0 : 4];
    case QD_STEEL_Q345: return m_friction[code == 4 ? 1 : 5];
    case QD_STEEL_Q390: return m_friction[2];
    case QD_STEEL_Q420: return m_friction[3];
    default: return 0.0;
    }
}

void CDBolts::SetFriction(CReal value, int index)
{
    if (index >= 1 && index <= 6)
        m_friction[index - 1] = value;
}

int CDBolts::GetMatDelt(int type) const
{
    return MatRank(m_boltType) - MatRank(type);
}

void CDBolts::Output(COutput& out)
{
    out << tab << "螺栓库名称:\t" << m_name << endl;
    out << tab << "螺栓类型:\t" << GetBoltStrType() << endl;
    if (m_boltType > 3) {
        out << tab << "钢材表面处理:\t" << GetSurface(-1) << endl;
        struct Line {
            const char* text;
            int steel;
            int code;
        };
        const Line lines[] = {
            {"    Q235钢表面摩擦系数(GB50017):", 14, 4}, {"    Q235钢表面摩擦系数(GB50018):", 14, 5},
            {"    Q345钢表面摩擦系数(GB50017):", 15, 4}, {"    Q345钢表面摩擦系数(GB50018):", 15, 5},
            {"    Q390钢表面摩擦系数(GB50017):", 16, 4}, {"    Q420钢表面摩擦系数(GB50017):", 17, 4},
        };
        for (const Line& l : lines)
            out << tab << l.text << GetFriction(l.steel, l.code, -1).toD() << endl;
    }
    if (m_bolts.empty())
        out << tab << "螺栓库现在没有任何螺栓" << endl;
    else
        out << tab << "螺栓库现有" << static_cast<int>(m_bolts.size()) << "个螺栓" << endl;
}

CObj* CDBolts::CDBoltsCreate()
{
    return new CDBolts(0, true);
}

// ---------------------------------------------------------------- CDBoltLibs

CDBoltLibs::CDBoltLibs()
{
    GenDefaultDBoltLibs();
    m_libs.SetCounter(m_libs.size());
}

CDBoltLibs::~CDBoltLibs() = default;

void CDBoltLibs::GenDefaultDBoltLibs()
{
    for (int type = 1; type <= 5; ++type) {
        CDBolts lib(type, true);
        lib.SetID(type);
        m_libs.Add(lib);
    }
    m_libs.SetDefaultId(4);
    m_libs.SetCur(4);
}

QD_ELEMENT_LIST_TEMPLATES(, CDBolt, EElementCopy::Clone);
QD_ELEMENT_LIST_TEMPLATES(, CDBolts, EElementCopy::Clone);
