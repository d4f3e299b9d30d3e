// Steels, bar grades and concretes: their stored forms, the design strengths
// by thickness, and their book text.
#include "Mat.h"

#include "Output.h"
#include "ValueRange.h"

namespace {

// A design strength that steps down with plate thickness: value[i] holds for
// t up to bound[i] (within the real tolerance), value[3] beyond bound[2].
struct ThicknessBands {
    double bound[3];
    double value[4];

    CReal At(const CReal& t) const
    {
        for (int i = 0; i < 3; ++i)
            if (t <= bound[i])
                return value[i];
        return value[3];
    }
};

// GB 50017-2003 table 3.4.1-1, by grade code 14 to 17.
const ThicknessBands kF17[4] = {
    {{16, 40, 60}, {215, 205, 200, 190}},
    {{16, 35, 50}, {310, 295, 265, 250}},
    {{16, 35, 50}, {350, 335, 315, 295}},
    {{16, 35, 50}, {380, 360, 340, 325}},
};
const ThicknessBands kFv17[4] = {
    {{16, 40, 60}, {125, 120, 115, 110}},
    {{16, 35, 50}, {180, 170, 155, 145}},
    {{16, 35, 50}, {205, 190, 180, 170}},
    {{16, 35, 50}, {220, 210, 195, 185}},
};
// GB 50018-2002, by grade code 14 to 17.
const double kF18[4] = {205, 300, 340, 370};

bool IsStructuralSteel(int g)
{
    return g >= QD_STEEL_Q235 && g <= QD_STEEL_Q420;
}
bool IsBarGrade(int g)
{
    return g >= QD_STEEL_HPB235 && g <= QD_STEEL_RRB400;
}

const char* SteelDesc(int g)
{
    static const char* const names[] = {"Q235", "Q345", "Q390", "Q420", "HPB235", "HRB335", "HRB400", "RRB400"};
    return g >= QD_STEEL_Q235 && g <= QD_STEEL_RRB400 ? names[g - QD_STEEL_Q235] : "";
}

const char* ConcreteDesc(int g)
{
    static const char* const names[] = {"C15", "C20", "C25", "C30", "C35", "C40", "C45",
                                        "C50", "C55", "C60", "C65", "C70", "C75", "C80"};
    return g >= 0 && g <= 13 ? names[g] : "";
}

} // namespace

// ---------------------------------------------------------------- CMat

// The common values of a material held to their range: E and the shear
// modulus E / (2 + 2ν) above zero, ν not beyond the isotropic limit 0.5.
CValueRange CMat::Range() const
{
    CValueRange r("材料“" + m_name + "”");
    r.Density("密度", m_density).Modulus("弹性模量E", m_E).Above("泊松比", m_poisson, -1.0, 0.5);
    return r;
}

CMat::CMat(int32_t typeDetail) : m_typeDetail(typeDetail) {}

CMat::CMat(const CMat& other) : CObj(other)
{
    *this = other;
}

CMat& CMat::operator=(const CMat& other)
{
    SetID(other.GetID());
    m_typeDetail = other.m_typeDetail;
    m_name = other.m_name;
    m_density = other.m_density;
    m_expand = other.m_expand;
    m_poisson = other.m_poisson;
    m_E = other.m_E;
    return *this;
}

CMat::~CMat() = default;

bool CMat::operator==(const CMat& other) const
{
    return m_typeDetail == other.m_typeDetail && m_name.Compare(other.m_name) == 0 && m_density == other.m_density &&
           m_expand == other.m_expand && m_poisson == other.m_poisson && m_E == other.m_E;
}

CReal CMat::CalcG() const
{
    const CReal twoPlus = CReal(2.0) + CReal(2.0) * m_poisson;
    return m_E / twoPlus;
}

void CMat::SaveCommon(CStream& s)
{
    SaveID(s);
    s << m_typeDetail << m_name << m_density << m_expand << m_poisson << m_E;
}

void CMat::LoadCommon(CStream& s)
{
    LoadID(s);
    s >> m_typeDetail >> m_name >> m_density >> m_expand >> m_poisson >> m_E;
}

void CMat::Output(COutput& out)
{
    out << tab << "材料名称\t" << m_name << endl;
    out << tab << "材料类型\t" << GetDesc() << endl;
    out << tab << "弹性模量\tE=" << m_E.toD() << " N/mm" << super("^2") << endl;
    out << tab << "剪切弹性模量\tG=" << GetG().toD() << " N/mm" << super("^2") << endl;
    out << tab << "密度\t\t" << m_density.toD() * 1e8 << " kg/m" << super("^3") << endl;
    out << tab << "线膨胀系数\t" << m_expand.toD() * 1e-6 << endl;
    out << tab << "泊松比\t\t" << m_poisson.toD() << endl;
    OutputOther(out);
}

// ---------------------------------------------------------------- CMatSteel

CMatSteel::CMatSteel() : CMat(QD_STEEL_Q235) {}

CMatSteel::CMatSteel(const CMatSteel& other) : CMat(other)
{
    m_fy = other.m_fy;
}

CMatSteel& CMatSteel::operator=(const CMatSteel& other)
{
    CMat::operator=(other);
    m_fy = other.m_fy;
    return *this;
}

CMatSteel::~CMatSteel() = default;

CObj* CMatSteel::Clone() const
{
    return new CMatSteel(*this);
}

void CMatSteel::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CMatSteel&>(other);
}

CString CMatSteel::GetType() const
{
    return "Mat.Steel";
}

CString CMatSteel::GetDesc() const
{
    return SteelDesc(m_typeDetail);
}

void CMatSteel::Save(CStream& s)
{
    SaveCommon(s);
    s << m_fy;
}

void CMatSteel::Load(CStream& s)
{
    LoadCommon(s);
    s >> m_fy;
    Range().Check();
}

CValueRange CMatSteel::Range() const
{
    CValueRange r = CMat::Range();
    r.Strength("屈服强度fy", m_fy);
    return r;
}

CReal CMatSteel::GetG() const
{
    return CalcG();
}

void CMatSteel::OutputOther(COutput& out)
{
    out << tab << "屈服强度\tF" << sub("y") << "=" << m_fy.toD() << " N/mm" << super("^2") << endl;
}

bool CMatSteel::operator==(const CMatSteel& other) const
{
    return CMat::operator==(other) && m_fy == other.m_fy;
}

bool CMatSteel::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CMatSteel&>(other);
}

CReal CMatSteel::GetF(const CReal& t, int code) const
{
    const int g = m_typeDetail;
    if (code == QD_CODE_GB50017) {
        if (IsStructuralSteel(g))
            return kF17[g - QD_STEEL_Q235].At(t);
        if (IsBarGrade(g))
            return m_fy;
        return 0.0;
    }
    if (code == QD_CODE_GB50018) {
        if (IsStructuralSteel(g))
            return kF18[g - QD_STEEL_Q235];
        if (IsBarGrade(g))
            return m_fy;
    }
    return 0.0;
}

CReal CMatSteel::GetFv(const CReal& t, int code) const
{
    const int g = m_typeDetail;
    if (code == QD_CODE_GB50017)
        return IsStructuralSteel(g) ? kFv17[g - QD_STEEL_Q235].At(t) : CReal(0.0);
    if (code == QD_CODE_GB50018) {
        switch (g) {
        case QD_STEEL_Q235: return 120.0;
        case QD_STEEL_Q390: return 200.0;
        case QD_STEEL_Q420: return 215.0;
        default: return 175.0;
        }
    }
    return 0.0;
}

CReal CMatSteel::GetFu(const CReal& t, int /*code*/) const
{
    const int g = m_typeDetail > QD_STEEL_Q390 ? QD_STEEL_Q390 : m_typeDetail;
    if (g == QD_STEEL_Q235)
        return 375.0;
    if (g == QD_STEEL_Q345) {
        if (t <= 16.0)
            return 510.0;
        return t <= 25.0 ? 490.0 : 470.0;
    }
    if (g == QD_STEEL_Q390) {
        if (t <= 4.0)
            return 550.0;
        if (t <= 16.0)
            return 530.0;
        return t <= 25.0 ? 510.0 : 490.0;
    }
    return 0.0;
}

CReal CMatSteel::GetFce(int code) const
{
    if (code != QD_CODE_GB50017 && code != QD_CODE_GB50018)
        return 0.0;
    switch (m_typeDetail) {
    case QD_STEEL_Q345: return 400.0;
    case QD_STEEL_Q390: return 415.0;
    case QD_STEEL_Q420: return 440.0;
    default: return code == QD_CODE_GB50017 ? 325.0 : 310.0;
    }
}

CObj* CMatSteel::CMatSteelCreate()
{
    return new CMatSteel;
}

// ---------------------------------------------------------------- CMatConcrete

CMatConcrete::CMatConcrete() : CMat(5) {}

CMatConcrete::CMatConcrete(const CMatConcrete& other) : CMat(other)
{
    *this = other;
}

CMatConcrete& CMatConcrete::operator=(const CMatConcrete& other)
{
    CMat::operator=(other);
    m_fck = other.m_fck;
    m_ftk = other.m_ftk;
    m_fc = other.m_fc;
    m_ft = other.m_ft;
    m_Ecf = other.m_Ecf;
    return *this;
}

CMatConcrete::~CMatConcrete() = default;

CObj* CMatConcrete::Clone() const
{
    return new CMatConcrete(*this);
}

void CMatConcrete::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CMatConcrete&>(other);
}

CString CMatConcrete::GetType() const
{
    return "Mat.Concrete";
}

CString CMatConcrete::GetDesc() const
{
    return ConcreteDesc(m_typeDetail);
}

void CMatConcrete::Save(CStream& s)
{
    SaveCommon(s);
    s << m_fck << m_ftk << m_fc << m_ft << m_Ecf;
}

void CMatConcrete::Load(CStream& s)
{
    LoadCommon(s);
    s >> m_fck >> m_ftk >> m_fc >> m_ft >> m_Ecf;
    Range().Check();
}

CValueRange CMatConcrete::Range() const
{
    CValueRange r = CMat::Range();
    r.Strength("抗压强度标准值fck", m_fck)
        .Strength("抗拉强度标准值ftk", m_ftk)
        .Strength("抗压强度设计值fc", m_fc)
        .Strength("抗拉强度设计值ft", m_ft)
        .Modulus("疲劳变形模量Ecf", m_Ecf);
    return r;
}

CReal CMatConcrete::GetG() const
{
    return CalcG();
}

void CMatConcrete::OutputOther(COutput& out)
{
    struct Line {
        const char* label;
        const char* subscript;
        const CReal* value;
    };
    const Line lines[] = {
        {"抗压标准值\tF", "ck", &m_fck}, {"抗拉标准值\tF", "tk", &m_ftk},   {"抗压设计值\tF", "c", &m_fc},
        {"抗拉设计值\tF", "t", &m_ft},   {"疲劳变形模量\tE", "cf", &m_Ecf},
    };
    for (const Line& l : lines)
        out << tab << l.label << sub(l.subscript) << "=" << l.value->toD() << " N/mm" << super("^2") << endl;
}

bool CMatConcrete::operator==(const CMatConcrete& other) const
{
    return CMat::operator==(other) && m_fck == other.m_fck && m_ftk == other.m_ftk && m_fc == other.m_fc &&
           m_ft == other.m_ft && m_Ecf == other.m_Ecf;
}

bool CMatConcrete::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CMatConcrete&>(other);
}

CReal CMatConcrete::GetFcc() const
{
    static const double fcc[] = {7.5, 10, 12.5, 15, 17.5, 19.5, 21.5};
    if (m_typeDetail >= 0 && m_typeDetail <= 6)
        return fcc[m_typeDetail];
    return m_fc;
}

CObj* CMatConcrete::CMatConcreteCreate()
{
    return new CMatConcrete;
}
