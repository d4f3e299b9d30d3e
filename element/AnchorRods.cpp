// The anchor-rod libraries' stored form and book text, and the default
// libraries a new project starts with.
#include "AnchorRods.h"

#include "Output.h"

#include <algorithm>

namespace {

struct EndTypeRow {
    const char* text;
    const char* libWord;
    int firstPos; // positions in the standard diameter table
    int lastPos;
};

const EndTypeRow kEndTypes[5] = {
    {"不作处理", "直锚栓库", 9, 13},    {"端部弯钩", "弯钩锚栓库", 9, 13},  {"焊接钢板", "焊板锚栓库", 13, 28},
    {"螺母板件", "螺母锚栓库", 13, 28}, {"端部锚板", "锚板锚栓库", 19, 33},
};

// The largest identifier GenDBolts gives over every end type (two rods a
// diameter): a library regenerated for another end type holds them above
// the counter it was made with.
int64_t AnchorGenLastId()
{
    int64_t most = 0;
    for (const EndTypeRow& r : kEndTypes)
        most = std::max<int64_t>(most, 2 * (r.lastPos - r.firstPos + 1));
    return most;
}

const EndTypeRow* EndTypeOf(int endType)
{
    return endType >= 0 && endType <= 4 ? &kEndTypes[endType] : nullptr;
}

} // namespace

CAnchorRods::CAnchorRods(int endType, int nutCount, bool generate)
    : m_endType(endType), m_nutCount(nutCount), m_rods(QD_TOOL_ANCHORRODS)
{
    SetDefaultName();
    if (generate) {
        GenDBolts();
        m_rods.SetCounter(m_rods.size());
    }
    m_rods.ClearCur();
}

CAnchorRods::CAnchorRods(const CAnchorRods& other) : CObj(), m_rods(QD_TOOL_ANCHORRODS)
{
    *this = other;
}

CAnchorRods& CAnchorRods::operator=(const CAnchorRods& other)
{
    if (this == &other)
        return *this;
    SetID(other.GetID());
    m_rods = other.m_rods;
    m_name = other.m_name;
    m_nutCount = other.m_nutCount;
    m_endType = other.m_endType;
    return *this;
}

CAnchorRods::~CAnchorRods() = default;

CObj* CAnchorRods::Clone() const
{
    return new CAnchorRods(*this);
}

void CAnchorRods::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CAnchorRods&>(other);
}

CString CAnchorRods::GetType() const
{
    return "AnchorRods";
}

CString CAnchorRods::GetDesc() const
{
    return "AnchorRods";
}

void CAnchorRods::Save(CStream& s)
{
    SaveID(s);
    m_rods.SaveEntries(s, true);
    s << m_name << m_endType << m_nutCount << m_rods.GetDefaultId() << m_rods.GetCurPos() << m_rods.GetCounter();
}

void CAnchorRods::Load(CStream& s)
{
    LoadID(s);
    m_rods.LoadEntries(s, true);
    int64_t defaultId = 0, counter = 0;
    int32_t pos = 0;
    s >> m_name >> m_endType >> m_nutCount >> defaultId >> pos >> counter;
    m_rods.CheckLoadedIds(counter, AnchorGenLastId(), "锚栓库“" + m_name + "”的锚栓");
    m_rods.SetDefaultId(defaultId);
    m_rods.SetCurPos(pos);
    m_rods.SetCounter(counter);
    m_rods.CheckDefault();
}

bool CAnchorRods::operator==(const CAnchorRods& other) const
{
    return m_rods.SameEntries(other.m_rods) && m_name.Compare(other.m_name) == 0 && m_nutCount == other.m_nutCount &&
           m_endType == other.m_endType;
}

bool CAnchorRods::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CAnchorRods&>(other);
}

CString CAnchorRods::GetEndStrType() const
{
    const EndTypeRow* row = EndTypeOf(m_endType);
    return row ? row->text : "";
}

CString CAnchorRods::GetDefaultName() const
{
    CString name = m_nutCount == 1 ? "单螺母" : "双螺母";
    if (const EndTypeRow* row = EndTypeOf(m_endType))
        name += row->libWord;
    return name;
}

void CAnchorRods::SetDefaultName()
{
    m_name = GetDefaultName();
}

void CAnchorRods::GenDBolts()
{
    const EndTypeRow& row = EndTypeOf(m_endType) ? *EndTypeOf(m_endType) : kEndTypes[4];
    CDBolt rod(0);
    int64_t id = 1;
    for (int pos = row.firstPos; pos <= row.lastPos; ++pos) {
        const int d = rod.GetDBoltD(pos);
        rod.Setd(d, 0);
        for (int grade : {CDBolt::GRADE_46, CDBolt::GRADE_48}) {
            rod.SetID(id++);
            rod.SetMatGrade(grade);
            m_rods.Add(rod);
        }
    }
    m_rods.SetDefaultId(5);
    m_rods.SetCur(5);
}

void CAnchorRods::Output(COutput& out)
{
    out << tab << "锚栓库名称:\t" << m_name << endl;
    out << tab << "锚栓端部处理:\t" << GetEndStrType() << endl;
    out << tab << "锚栓螺母个数:\t" << static_cast<int>(m_nutCount) << "个" << endl;
    if (m_rods.empty())
        out << tab << "锚栓库现在没有任何锚栓" << endl;
    else
        out << tab << "锚栓库现有" << static_cast<int>(m_rods.size()) << "个锚栓" << endl;
}

CObj* CAnchorRods::CAnchorRodsCreate()
{
    return new CAnchorRods(1, 2, true);
}

// ---------------------------------------------------------------- CAnchorRodLibs

CAnchorRodLibs::CAnchorRodLibs()
{
    GenDefaultAnchorRodLibs();
    m_libs.SetCounter(m_libs.size());
}

CAnchorRodLibs::~CAnchorRodLibs() = default;

void CAnchorRodLibs::GenDefaultAnchorRodLibs()
{
    for (int endType = 0; endType <= 4; ++endType) {
        CAnchorRods lib(endType, 2, true);
        lib.SetID(endType + 1);
        m_libs.Add(lib);
    }
    m_libs.SetDefaultId(2);
    m_libs.SetCur(2);
}

QD_ELEMENT_LIST_TEMPLATES(, CAnchorRods, EElementCopy::Clone);
