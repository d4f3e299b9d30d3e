// A reinforcing bar's grade, surface and area, its stored form and book text.
#include "SB.h"

#include "AppPath.h"
#include "DataFile.h"
#include "Output.h"
#include "ValueRange.h"

namespace {

struct GradeRow {
    const char* name;
    const char* format;
    double fy;
    double es;
};

// Steel grades of reinforcing bars (GB 50010-2002 table 4.2.3-1 and 4.2.4).
const GradeRow kGrades[] = {
    {"USERS", "U%g", 0.0, 200000.0},    {"HPB235", "φ%g", 210.0, 210000.0}, {"HRB335", "D%g", 300.0, 200000.0},
    {"HRB400", "E%g", 360.0, 200000.0}, {"RRB400", "F%g", 360.0, 200000.0},
};

const GradeRow* Grade(int grade)
{
    if (grade < 0 || grade >= static_cast<int>(sizeof kGrades / sizeof kGrades[0]))
        return nullptr;
    return &kGrades[grade];
}

// The cold-rolled ribbed wire: its area is the product's listed area, not
// the circle's π·d²/4.
bool IsWire82(const CReal& d)
{
    return d == CReal(8.2);
}

} // namespace

// ---------------------------------------------------------------- CSB

CSB::CSB() = default;

CSB::~CSB() = default;

CObj* CSB::Clone() const
{
    return new CSB(*this);
}

void CSB::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CSB&>(other);
}

CString CSB::GetType() const
{
    return "SB";
}

CString CSB::GetDesc() const
{
    const GradeRow* g = Grade(m_grade);
    if (!g)
        return CString();
    return CString::Formatted(g->format, m_d.toD());
}

void CSB::Save(CStream& s)
{
    SaveID(s);
    s << m_grade << m_d << m_surface;
}

void CSB::Load(CStream& s)
{
    LoadID(s);
    s >> m_grade >> m_d >> m_surface;
    Range().Check();
}

// The bar's area comes from its diameter.
CValueRange CSB::Range() const
{
    CValueRange r("钢筋" + GetDesc());
    r.Above("直径d", m_d, 0.0);
    return r;
}

bool CSB::operator==(const CSB& other) const
{
    return m_grade == other.m_grade && m_d == other.m_d && m_surface == other.m_surface;
}

bool CSB::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CSB&>(other);
}

void CSB::SetSurface(int surface)
{
    m_surface = IsWire82(m_d) ? SURFACE_RIBBED : surface;
}

CString CSB::GradeName(int grade)
{
    const GradeRow* g = Grade(grade);
    return g ? CString(g->name) : CString();
}

CReal CSB::GradeFy(int grade)
{
    const GradeRow* g = Grade(grade);
    return g ? CReal(g->fy) : CReal(0.0);
}

CString CSB::GetGradeName() const
{
    return GradeName(m_grade);
}

CString CSB::GetSurfaceName() const
{
    switch (m_surface) {
    case SURFACE_SMOOTH: return "光面";
    case SURFACE_RIBBED: return "带肋";
    default: return CString();
    }
}

CReal CSB::GetFy() const
{
    return GradeFy(m_grade);
}

CReal CSB::GetEs() const
{
    const GradeRow* g = Grade(m_grade);
    return g ? CReal(g->es) : CReal(200000.0);
}

CReal CSB::GetArea() const
{
    if (IsWire82(m_d))
        return 52.8;
    return CReal(0.785398163397425) * m_d * m_d;
}

void CSB::Output(COutput& out) const
{
    out << tab << "材料等级" << strwidth(2) << " " << strwidth(0) << GetGradeName() << endl;
    out << tab << "外表形状" << strwidth(2) << " " << strwidth(0) << GetSurfaceName() << endl;
    // The width lines the equals signs up; it ends with them, so that it
    // pads nothing else.
    out << tab << "公称直径" << strwidth(3) << "d" << strwidth(2) << "=" << strwidth(0) << m_d << "mm" << endl;
    out << tab << "横截面积" << strwidth(3) << "A" << strwidth(2) << "=" << strwidth(0) << GetArea() << "mm"
        << super("2") << endl;
    out << tab << "抗拉强度" << strwidth(3) << "f" << strwidth(0) << sub("y") << "=" << GetFy() << "N/mm" << super("2")
        << endl;
    out << tab << "弹性模量" << strwidth(3) << "E" << strwidth(0) << sub("s") << "=" << GetEs() << "N/mm" << super("2")
        << endl;
}

CObj* CSB::CSBCreate()
{
    return new CSB;
}

bool ReadSBFromFile(CDataFile& file, CSB& bar, const char* what)
{
    float d = 0.0f;
    int32_t grade = 0, surface = 0;
    if (!file.ReadFloat(d, what) || !file.ReadInt(grade, what) || !file.ReadInt(surface, what))
        return false;
    bar.SetDiameter(static_cast<double>(d));
    bar.SetGrade(grade);
    bar.SetSurface(surface);
    return true;
}

CString GetSBDataPath(const char* fileName)
{
    return GetEleDataDir() + "/" + fileName;
}

CDataFile OpenSBDataFile(const char* fileName)
{
    return CDataFile(GetSBDataPath(fileName), kSBDataKind);
}

void ReportSBDataFault(const CDataFile& file)
{
    if (!file.IsOk())
        ReportElementProblem(CString::Formatted("缺省钢筋库未能完整读入。%s", file.GetError().c_str()));
}

void OutputSBLibLines(COutput& out, const CString& name, unsigned count, const char* noneText, const char* countHead,
                      const char* countTail)
{
    out << tab << "钢筋库名称:\t" << name << endl;
    if (count == 0)
        out << tab << noneText << endl;
    else
        out << tab << countHead << static_cast<int>(count) << countTail << endl;
}
