// Soil layers and profiles: stored forms, the layer order kept from the top
// down, and the depths and elevations read from it.
#include "Soil.h"

#include "Output.h"
#include "ValueRange.h"

#include <cmath>
#include <iterator>

namespace {

struct SoilLayerRow {
    int64_t id;
    const char* name;
    double es;
    double thickness;
    double adjust;
};

// The default profile's layers, identifiers 1 to 3.
const SoilLayerRow kDefaultLayers[] = {
    {1, "人工填土", 5.0, 3000.0, 1.0},
    {2, "褐黄色粘性土", 8.0, 1250.0, 1.3},
    {3, "灰色淤泥质粉质粘土", 4.0, 2500.0, 1.0},
};

} // namespace

// ---------------------------------------------------------------- CSoil

CSoil::CSoil() : m_name("人工填土") {}

CSoil::CSoil(const CSoil& other) : CObj()
{
    *this = other;
}

CSoil& CSoil::operator=(const CSoil& other)
{
    SetID(other.GetID());
    m_name = other.m_name;
    m_es = other.m_es;
    m_fak = other.m_fak;
    m_thickness = other.m_thickness;
    m_adjust = other.m_adjust;
    m_gravity = other.m_gravity;
    m_saturatG = other.m_saturatG;
    m_beta = other.m_beta;
    m_theta = other.m_theta;
    m_yitaB = other.m_yitaB;
    m_yitaD = other.m_yitaD;
    return *this;
}

CSoil::~CSoil() = default;

CObj* CSoil::Clone() const
{
    return new CSoil(*this);
}

void CSoil::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CSoil&>(other);
}

CString CSoil::GetType() const
{
    return "Soil";
}

CString CSoil::GetDesc() const
{
    return "Soil";
}

void CSoil::Save(CStream& s)
{
    SaveID(s);
    s << m_name << m_es << m_fak << m_thickness << m_gravity << m_adjust << m_saturatG << m_beta << m_theta << m_yitaB
      << m_yitaD;
}

void CSoil::Load(CStream& s)
{
    LoadID(s);
    s >> m_name >> m_es >> m_fak >> m_thickness >> m_gravity >> m_adjust >> m_saturatG >> m_beta >> m_theta >>
        m_yitaB >> m_yitaD;
    Range().Check();
}

CValueRange CSoil::Range() const
{
    CValueRange r("土层“" + m_name + "”");
    r.Modulus("压缩模量Es", m_es)
        .Strength("承载力特征值fak", m_fak)
        .Density("土重度", m_gravity)
        .Density("饱和重度", m_saturatG)
        .AtLeast("土层厚度", m_thickness, 0.0);
    return r;
}

bool CSoil::operator==(const CSoil& other) const
{
    return m_es == other.m_es && m_fak == other.m_fak && m_thickness == other.m_thickness &&
           m_adjust == other.m_adjust && m_gravity == other.m_gravity && m_saturatG == other.m_saturatG &&
           m_beta == other.m_beta && m_theta == other.m_theta && m_yitaB == other.m_yitaB && m_yitaD == other.m_yitaD &&
           m_name.Compare(other.m_name) == 0;
}

bool CSoil::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CSoil&>(other);
}

void CSoil::Output(COutput& out)
{
    out << "土类名称： " << m_name << endl;
    out << "弹性模量： "
        << "E" << sub("s") << "=" << m_es.toD() << "mPa" << endl;
    out << "承载力标准值："
        << "f" << sub("ak") << "=" << m_fak.toD() * 1000 << "kPa" << endl;
    out << "抗震调整系数："
        << "ζ" << sub("a") << "=" << m_adjust.toD() << endl;
    out << "宽度修正系数："
        << "η" << sub("b") << "=" << m_yitaB.toD() << endl;
    out << "深度修正系数："
        << "η" << sub("d") << "=" << m_yitaD.toD() << endl;
    out << "土层厚度： " << m_thickness.toD() * 0.001 << "m" << endl;
    out << "土重度： " << m_gravity.toD() * 1000000 << "kN/m" << super("^3") << endl;
    out << "饱和重度： " << m_saturatG.toD() * 1000000 << "kN/m" << super("^3") << endl;
}

CObj* CSoil::CSoilCreate()
{
    return new CSoil;
}

// ---------------------------------------------------------------- CSoils

CSoils::CSoils() : m_soils(QD_TOOL_SOILS), m_name("缺省地基") {}

CSoils::CSoils(const CSoils& other) : CObj(), m_soils(QD_TOOL_SOILS), m_name("缺省地基")
{
    *this = other;
}

CSoils& CSoils::operator=(const CSoils& other)
{
    if (this == &other)
        return *this;
    SetID(other.GetID());
    m_soils = other.m_soils;
    m_name = other.m_name;
    m_waterLevel = other.m_waterLevel;
    m_isWater = other.m_isWater;
    return *this;
}

CSoils::~CSoils() = default;

CObj* CSoils::Clone() const
{
    return new CSoils(*this);
}

void CSoils::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CSoils&>(other);
}

CString CSoils::GetType() const
{
    return "Soils";
}

CString CSoils::GetDesc() const
{
    return m_name;
}

void CSoils::Save(CStream& s)
{
    SaveID(s);
    m_soils.SaveEntries(s, true);
    s << m_name << m_soils.GetCounter() << m_waterLevel << m_isWater << m_soils.GetCurPos();
}

void CSoils::Load(CStream& s)
{
    LoadID(s);
    m_soils.LoadEntries(s, true);
    int64_t counter = 0;
    int32_t pos = 0;
    s >> m_name >> counter >> m_waterLevel >> m_isWater >> pos;
    // The default layers keep 1 to 3 whatever counter a profile kept.
    m_soils.CheckLoadedIds(counter, kDefaultLayers[std::size(kDefaultLayers) - 1].id, "地基“" + m_name + "”的土层");
    m_soils.SetCounter(counter);
    m_soils.SetCurPos(pos);
}

bool CSoils::operator==(const CSoils& other) const
{
    // The current entries must be the same entry of the same list.
    if (&m_soils != &other.m_soils || m_name.Compare(other.m_name) != 0 || m_waterLevel != other.m_waterLevel ||
        m_isWater != other.m_isWater || m_soils.size() != other.m_soils.size())
        return false;
    auto b = other.m_soils.begin();
    for (auto a = m_soils.begin(); a != m_soils.end(); ++a, ++b)
        if (!(*a)->Comp(**b))
            return false;
    return true;
}

bool CSoils::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CSoils&>(other);
}

CPtr<CSoil> CSoils::InsertSoil(const CSoil& soil, int k)
{
    const int n = static_cast<int>(m_soils.size());
    if (k < 1)
        return m_soils.empty() ? CPtr<CSoil>() : CPtr<CSoil>(*m_soils.begin());
    if (k > n)
        return CPtr<CSoil>();
    if (soil.GetID() != 0 && m_soils.Get(soil.GetID()).get())
        return m_soils.Add(soil);
    // Appended first, so the copy takes its identifier as AddSoil gives it,
    // then moved after the k-th layer.
    CPtr<CSoil> added = m_soils.Add(soil);
    auto& list = m_soils.GetList();
    list.erase(std::prev(list.end()));
    list.insert(std::next(list.begin(), k), added);
    return added;
}

CPtr<CSoil> CSoils::Move(int64_t id, int step)
{
    auto& list = m_soils.GetList();
    int i = 0;
    auto it = list.begin();
    for (; it != list.end() && (*it)->GetID() != id; ++it)
        ++i;
    if (it == list.end())
        return CPtr<CSoil>();
    const int target = i + step;
    // The top layer cannot go up nor the bottom layer down: it stays.
    if (target < 0 || target >= static_cast<int>(list.size()))
        return CPtr<CSoil>(*it);
    CPtr<CSoil> removed = m_soils.Remove(id);
    CPtr<CSoil> moved(new CSoil(*removed));
    list.insert(std::next(list.begin(), target), moved);
    return moved;
}

CPtr<CSoil> CSoils::UpWardSoil(int64_t id)
{
    return Move(id, -1);
}

CPtr<CSoil> CSoils::DownWardSoil(int64_t id)
{
    return Move(id, +1);
}

CReal CSoils::GetElevation(int64_t id)
{
    double depth = 0.0;
    for (const CPtr<CSoil>& s : m_soils) {
        depth += s->GetThickness().toD();
        if (s->GetID() == id)
            return -depth;
    }
    return 100.0;
}

CReal CSoils::GetDepth() const
{
    double depth = 0.0;
    for (const CPtr<CSoil>& s : m_soils)
        depth += s->GetThickness().toD();
    return depth;
}

CPtr<CSoil> CSoils::GetSoilByName(const CString& text) const
{
    return m_soils.FindByName(text, false, [](const CSoil& s) { return s.GetDesc(); });
}

void CSoils::GenDefaultSoils(bool setCounter)
{
    CSoil soil;
    soil.SetFak(0.18);
    soil.SetGravity(1.8e-5);
    soil.SetSaturatG(std::nextafter(1.9e-5, 0.0));
    soil.SetBeta(15.0);
    soil.SetTheta(30.0);
    soil.SetYitaB(0.0);
    soil.SetYitaD(1.0);
    for (const SoilLayerRow& l : kDefaultLayers) {
        soil.SetID(l.id);
        soil.SetName(l.name);
        soil.SetEs(l.es);
        soil.SetThickness(l.thickness);
        soil.SetAdjust(l.adjust);
        m_soils.Add(soil);
    }
    m_soils.SetCur(1);
    m_isWater = 0;
    if (setCounter)
        m_soils.SetCounter(m_soils.size());
}

void CSoils::Output(COutput& out)
{
    out << tab << "地基名称:\t" << m_name << endl;
    if (!m_soils.empty()) {
        out << tab << "本地基现有" << static_cast<int>(m_soils.size()) << "个土层" << endl;
        if (m_isWater)
            out << tab << "地下水位标高：" << m_waterLevel.toD() * 0.001 << "m" << endl;
        else
            out << tab << "不考虑地下水。" << endl;
    } else {
        out << tab << "地下水深度：" << m_waterLevel.toD() * 0.001 << "m" << endl;
        out << tab << "本地基尚未定义土层" << endl;
    }
}

CObj* CSoils::CSoilsCreate()
{
    return new CSoils;
}

// ---------------------------------------------------------------- CSoilsLib

CSoilsLib::CSoilsLib()
{
    GenDefaultSoilsLib();
    m_libs.SetCounter(m_libs.size());
}

CSoilsLib::~CSoilsLib() = default;

bool CSoilsLib::operator==(const CSoilsLib& other) const
{
    const auto& mine = m_libs.GetList();
    const auto& theirs = other.m_libs.GetList();
    if (&mine != &theirs || mine.size() != theirs.size())
        return false;
    auto b = theirs.begin();
    for (auto a = mine.begin(); a != mine.end(); ++a, ++b)
        if (!(*a)->Comp(**b))
            return false;
    return true;
}

void CSoilsLib::Load(CStream& s)
{
    int32_t n = 0;
    s >> n;
    m_libs.Destroy();
    m_libs.LoadEntriesCounted(s, n, true);
    int64_t counter = 0, defaultId = 0;
    int32_t pos = 0;
    s >> counter >> defaultId >> pos;
    // Profiles get their identifiers from the counter alone, as a library
    // set's libraries do.
    m_libs.CheckLoadedIds(counter, 0, "各地基中");
    m_libs.SetCounter(counter);
    m_libs.SetDefaultId(defaultId);
    m_libs.SetCurPos(pos);
    m_libs.CheckDefault();
}

CPtr<CSoils> CSoilsLib::AddSoils(const CString& name)
{
    CSoils profile;
    profile.SetName(name);
    CPtr<CSoils> added = m_libs.Add(profile);
    m_libs.SetCur(added->GetID());
    return added;
}

CPtr<CSoils> CSoilsLib::GetSoilsByName(const CString& name) const
{
    return m_libs.FindByName(name, false, [](const CSoils& s) { return s.GetDesc(); });
}

void CSoilsLib::GenDefaultSoilsLib()
{
    CSoils profile;
    profile.SetID(1);
    CPtr<CSoils> added = m_libs.Add(profile);
    added->GenDefaultSoils(true);
    added->SetName("缺省地基");
    // Never below an identifier already held, whatever the set holds.
    m_libs.SetCounter(1);
    m_libs.SetCur(1);
    m_libs.SetDefaultId(1);
}

QD_ELEMENT_LIST_TEMPLATES(, CSoil, EElementCopy::CopyCtor);
QD_ELEMENT_LIST_TEMPLATES(, CSoils, EElementCopy::Clone);
