// Studs and stud libraries: stored forms, the stud's area and head values,
// and the default libraries read from the stud file.
#include "PinNail.h"

#include "AppPath.h"
#include "DataFile.h"
#include "Output.h"
#include "ValueRange.h"

#include <algorithm>

namespace {

// Plausible ranges of the default file's values, mm: anything outside is a
// damaged file, not a stud.
bool PlausibleStud(int32_t d, int32_t h)
{
    return d > 0 && d <= 100 && h > 0 && h <= 1000;
}
bool PlausibleSpacing(int32_t s)
{
    return s > 0 && s <= 10000;
}

const double kSpacings[6] = {100.0, 150.0, 200.0, 250.0, 300.0, 400.0};

} // namespace

CString GetPinNailLibPath()
{
    return GetEleDataDir() + "/PinNailLib.dat";
}

// ---------------------------------------------------------------- CPinNail

CPinNail::CPinNail() : m_H(100.0), m_d(19), m_S(100.0) {}

CPinNail::CPinNail(const CPinNail& other) : CObj()
{
    *this = other;
}

CPinNail& CPinNail::operator=(const CPinNail& other)
{
    SetID(other.GetID());
    m_H = other.m_H;
    m_d = other.m_d;
    m_S = other.m_S;
    return *this;
}

CPinNail::~CPinNail() = default;

CObj* CPinNail::Clone() const
{
    return new CPinNail(*this);
}

void CPinNail::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CPinNail&>(other);
}

CString CPinNail::GetType() const
{
    return "PinNail";
}

CString CPinNail::GetDesc() const
{
    return "";
}

void CPinNail::Save(CStream& s)
{
    SaveID(s);
    s << m_H << m_d << m_S;
}

void CPinNail::Load(CStream& s)
{
    LoadID(s);
    s >> m_H >> m_d >> m_S;
    Range().Check();
}

CValueRange CPinNail::Range() const
{
    CValueRange r("栓钉" + GetName());
    r.Above("直径d", static_cast<double>(m_d), 0.0).Above("高度H", m_H, 0.0).Above("间距S", m_S, 0.0);
    return r;
}

bool CPinNail::operator==(const CPinNail& other) const
{
    return m_H == other.m_H && m_d == other.m_d && m_S == other.m_S;
}

bool CPinNail::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CPinNail&>(other);
}

CString CPinNail::GetName() const
{
    return CString::Formatted("M%d*%g@%g", static_cast<int>(m_d), m_H.toD(), m_S.toD());
}

CReal CPinNail::GetA() const
{
    return static_cast<double>(m_d) * m_d * 0.785398163397425;
}

CReal CPinNail::GetK() const
{
    if (m_d < 8)
        return 5.0;
    if (m_d <= 12)
        return 7.0;
    if (m_d <= 18)
        return 10.0;
    return 12.0;
}

CReal CPinNail::GetDk() const
{
    if (m_d < 8)
        return m_d + 5.0;
    if (m_d <= 9)
        return m_d + 7.0;
    if (m_d <= 12)
        return m_d + 8.0;
    if (m_d <= 15)
        return m_d + 9.0;
    return m_d + 13.0;
}

CReal CPinNail::GetDefaultH(const CReal& d)
{
    if (d <= 10.0)
        return 40.0;
    if (d <= 13.0)
        return 60.0;
    if (d <= 19.0)
        return 80.0;
    return 100.0;
}

bool CPinNail::CheckData(CString& /*message*/) const
{
    return true;
}

void CPinNail::Output(COutput& out)
{
    out << tab << "栓钉描述:" << GetName() << endl;
    out << tab << "栓钉直径" << strwidth(5) << "D" << strwidth(0) << "=" << static_cast<int>(m_d) << "mm" << endl;
    out << tab << "栓钉高度" << strwidth(5) << "H" << strwidth(0) << "=" << m_H.toD() << "mm" << endl;
    out << tab << "栓钉间距" << strwidth(5) << "S" << strwidth(0) << "=" << m_S.toD() << "mm" << endl;
}

CObj* CPinNail::CPinNailCreate()
{
    return new CPinNail;
}

// ---------------------------------------------------------------- CPinNails

CPinNails::CPinNails(int kind) : m_nails(QD_TOOL_PINNAILS), m_f(215.0), m_gama(1.67), m_strStandard("GB/T 10433")
{
    if (kind <= 0) {
        m_name = "栓钉库1";
    } else {
        GenDefaultPinNails(kind);
        m_nails.SetCounter(m_nails.size());
        m_name = kind == 1 ? "组合梁栓钉库" : "型钢砼栓钉库";
    }
    m_nails.SetCurPos(0);
}

CPinNails::CPinNails(const CPinNails& other) : CObj(), m_nails(QD_TOOL_PINNAILS), m_f(215.0), m_gama(1.67)
{
    *this = other;
}

void CPinNails::CopySettings(const CPinNails& other)
{
    SetID(other.GetID());
    m_name = other.m_name;
    m_standard = other.m_standard;
    m_f = other.m_f;
    m_gama = other.m_gama;
    m_strStandard = other.m_strStandard;
}

CPinNails& CPinNails::operator=(const CPinNails& other)
{
    if (this == &other)
        return *this;
    CopySettings(other);
    m_nails = other.m_nails;
    return *this;
}

CPinNails::~CPinNails() = default;

CObj* CPinNails::Clone() const
{
    return new CPinNails(*this);
}

void CPinNails::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CPinNails&>(other);
}

CString CPinNails::GetType() const
{
    return "PinNails";
}

CString CPinNails::GetDesc() const
{
    return "";
}

void CPinNails::Save(CStream& s)
{
    SaveID(s);
    s << m_name << m_f << m_gama << m_standard << m_strStandard;
    m_nails.SaveEntries(s, true);
    s << m_nails.GetCounter() << m_nails.GetDefaultId() << m_nails.GetCurPos();
}

void CPinNails::Load(CStream& s)
{
    LoadID(s);
    s >> m_name >> m_f >> m_gama >> m_standard >> m_strStandard;
    Range().Check();
    m_nails.LoadEntries(s, true);
    int64_t counter = 0, defaultId = 0;
    int32_t pos = 0;
    s >> counter >> defaultId >> pos;
    // A library reset to either kind's standard studs holds them under 1
    // to that kind's count, whatever counter it was stored with before.
    const int64_t standard = std::max(CPinNails(1).m_nails.MaxId(), CPinNails(2).m_nails.MaxId());
    m_nails.CheckLoadedIds(counter, standard, "栓钉库“" + m_name + "”的栓钉");
    m_nails.SetCounter(counter);
    m_nails.SetDefaultId(defaultId);
    m_nails.SetCurPos(pos);
    m_nails.CheckDefault();
}

CValueRange CPinNails::Range() const
{
    CValueRange r("栓钉库“" + m_name + "”");
    r.Strength("材料设计强度f", m_f).Above("材料强屈比γ", m_gama, 0.0);
    return r;
}

bool CPinNails::operator==(const CPinNails& other) const
{
    return m_name.Compare(other.m_name) == 0 && m_nails.SameEntries(other.m_nails) && m_standard == other.m_standard &&
           m_f == other.m_f && m_gama == other.m_gama;
}

bool CPinNails::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CPinNails&>(other);
}

CString CPinNails::GetDefStandard() const
{
    return m_standard == 0 ? "GB/T 10433" : "其它标准";
}

void CPinNails::GenDefaultPinNails(int kind)
{
    CDataFile file(GetPinNailLibPath());
    CPinNail nail;
    int64_t next = 1;

    int32_t rows = 0;
    if (file.ReadCount(rows, "组合梁栓钉表的行数")) {
        for (int32_t i = 0; i < rows; ++i) {
            int32_t d = 0, h = 0;
            if (!file.ReadInt(d, "栓钉直径") || !file.ReadInt(h, "栓钉高度"))
                break;
            if (!PlausibleStud(d, h)) {
                file.Fail(CString::Formatted("数据文件%s有误：组合梁栓钉表第%d行的直径%d或高度%d不合理",
                                             file.GetPath().c_str(), static_cast<int>(i + 1), static_cast<int>(d),
                                             static_cast<int>(h)));
                break;
            }
            if (kind != 1)
                continue;
            nail.SetD(d);
            nail.SetH(static_cast<double>(h));
            for (double s : kSpacings) {
                if (s == 100.0 && d >= 22)
                    continue;
                nail.SetS(s);
                nail.SetID(next++);
                m_nails.Add(nail);
            }
        }
    }
    if (kind == 2 && file.ReadCount(rows, "型钢砼栓钉表的行数")) {
        for (int32_t i = 0; i < rows; ++i) {
            int32_t d = 0, h = 0, s = 0;
            if (!file.ReadInt(d, "栓钉直径") || !file.ReadInt(h, "栓钉高度") || !file.ReadInt(s, "栓钉间距"))
                break;
            if (!PlausibleStud(d, h) || !PlausibleSpacing(s)) {
                file.Fail(CString::Formatted("数据文件%s有误：型钢砼栓钉表第%d行的数值不合理", file.GetPath().c_str(),
                                             static_cast<int>(i + 1)));
                break;
            }
            nail.SetD(d);
            nail.SetH(static_cast<double>(h));
            nail.SetS(static_cast<double>(s));
            nail.SetID(next++);
            m_nails.Add(nail);
        }
    }
    if (!file.IsOk())
        ReportElementProblem("缺省栓钉库未能完整读入。" + file.GetError());
    m_nails.SetDefaultId(1);
    m_nails.SetCur(1);
}

void CPinNails::Output(COutput& out)
{
    out << tab << "栓钉库名称:\t" << m_name << endl;
    out << tab << "栓钉生产标准:\t" << m_strStandard << endl;
    out << tab << "材料设计强度:\tf=" << m_f.toD() << "MPa" << endl;
    out << tab << "材料强屈比:\tγ=" << m_gama.toD() << endl;
    if (m_nails.empty())
        out << tab << "栓钉库现在没有任何栓钉" << endl;
    else
        out << tab << "栓钉库现有" << static_cast<int>(m_nails.size()) << "个栓钉" << endl;
}

CObj* CPinNails::CPinNailsCreate()
{
    return new CPinNails(0);
}

// ---------------------------------------------------------------- CPinNailLib

CPinNailLib::CPinNailLib()
{
    GenDefaultPinNailLib();
    m_libs.SetCounter(m_libs.size());
    m_libs.SetCurPos(0);
}

CPinNailLib::~CPinNailLib() = default;

void CPinNailLib::GenDefaultPinNailLib()
{
    // Appended as built, without the copy AddPinNails makes; a library
    // already bearing the identifier is overwritten in its place instead,
    // so identifiers stay unique when the set is regenerated.
    for (int kind = 1; kind <= 2; ++kind) {
        CPtr<CPinNails> lib(new CPinNails(kind));
        lib->SetID(kind);
        if (m_libs.Get(kind).get())
            m_libs.Add(*lib);
        else
            m_libs.GetList().push_back(lib);
    }
    m_libs.RaiseCounterToMax();
    m_libs.SetCur(1);
    m_libs.SetDefaultId(1);
}

QD_ELEMENT_LIST_TEMPLATES(, CPinNail, EElementCopy::CopyCtor);
QD_ELEMENT_LIST_TEMPLATES(, CPinNails, EElementCopy::CopyCtor);
