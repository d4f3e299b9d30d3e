// Deck plates: stored form, the section properties per metre worked from
// the profile, book text, and the library filled from the deck database.
#include "SPlate.h"

#include "Output.h"
#include "ValueRange.h"

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- CSPlate

CSPlate::CSPlate()
    : m_desc("YX-75-200-600-0.6"), m_standard("国家标准"), m_B(1000.0), m_Be(600.0), m_b1(58.0), m_b2(112.0),
      m_S(200.0), m_H(75.0), m_t(0.6), m_I(618000.0), m_Ie(618000.0), m_W(14750.0), m_We(14750.0), m_squareW(8.31),
      m_Fy(215.0)
{
}

CSPlate::CSPlate(const CSPlate& other) : CObj()
{
    *this = other;
}

CSPlate& CSPlate::operator=(const CSPlate& other)
{
    SetID(other.GetID());
    m_desc = other.m_desc;
    m_standard = other.m_standard;
    m_B = other.m_B;
    m_Be = other.m_Be;
    m_b1 = other.m_b1;
    m_b2 = other.m_b2;
    m_S = other.m_S;
    m_H = other.m_H;
    m_t = other.m_t;
    m_I = other.m_I;
    m_Ie = other.m_Ie;
    m_W = other.m_W;
    m_We = other.m_We;
    m_squareW = other.m_squareW;
    m_Fy = other.m_Fy;
    return *this;
}

CSPlate::~CSPlate() = default;

CObj* CSPlate::Clone() const
{
    return new CSPlate(*this);
}

void CSPlate::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CSPlate&>(other);
}

CString CSPlate::GetType() const
{
    return "SPlate";
}

CString CSPlate::GetDesc() const
{
    return "SPlate";
}

void CSPlate::Save(CStream& s)
{
    SaveID(s);
    s << m_desc << m_standard << m_B << m_H << m_Be << m_b1 << m_b2 << m_S << m_t << m_I << m_Ie << m_W << m_We
      << m_squareW << m_Fy;
}

void CSPlate::Load(CStream& s)
{
    LoadID(s);
    s >> m_desc >> m_standard >> m_B >> m_H >> m_Be >> m_b1 >> m_b2 >> m_S >> m_t >> m_I >> m_Ie >> m_W >> m_We >>
        m_squareW >> m_Fy;
    Range().Check();
}

CValueRange CSPlate::Range() const
{
    CValueRange r("压型钢板“" + m_desc + "”");
    r.Above("厚度t", m_t, 0.0)
        .Above("全截面惯性矩I", m_I, 0.0)
        .Above("全截面有效惯性矩Ie", m_Ie, 0.0)
        .Above("全截面抵抗矩W", m_W, 0.0)
        .Above("全截面有效抵抗矩We", m_We, 0.0)
        .AtLeast("每平米板重", m_squareW, 0.0)
        .Strength("抗拉强度设计值Fy", m_Fy);
    return r;
}

bool CSPlate::operator==(const CSPlate& other) const
{
    return m_desc.Compare(other.m_desc) == 0 && m_standard.Compare(other.m_standard) == 0 && m_B == other.m_B &&
           m_H == other.m_H && m_Be == other.m_Be && m_b1 == other.m_b1 && m_b2 == other.m_b2 && m_S == other.m_S &&
           m_t == other.m_t && m_I == other.m_I && m_Ie == other.m_Ie && m_W == other.m_W && m_We == other.m_We &&
           m_squareW == other.m_squareW && m_Fy == other.m_Fy;
}

bool CSPlate::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CSPlate&>(other);
}

bool CSPlate::CheckData(CString& message) const
{
    struct Check {
        bool fails;
        const char* message;
    };
    const Check checks[] = {
        {m_H <= 0.0, "压型钢板波高必须大于零"},
        {m_H > 1000.0, "压型钢板波高太大了"},
        {m_S <= 0.0, "压型钢板波距必须大于零"},
        {m_S > 10000.0, "压型钢板波距太大了"},
        {m_B <= 0.0, "压型钢板展开宽度必须大于零"},
        {m_B > 10000.0, "压型钢板展开宽度太大了"},
        {m_b1 <= 0.0, "压型钢板上波宽度必须大于零"},
        {m_b2 <= 0.0, "压型钢板下波宽度必须大于零"},
        {m_t <= 0.0, "压型钢板厚度必须大于零"},
        {m_Be <= 0.0, "压型钢板有效宽度必须大于零"},
        {m_Ie <= 0.0, "压型钢板全截面有效惯性矩必须大于零"},
        {m_I <= 0.0, "压型钢板全截面惯性矩必须大于零"},
        {m_We <= 0.0, "压型钢板全截面有效抵抗矩必须大于零"},
        {m_W <= 0.0, "压型钢板全截面抵抗矩必须大于零"},
        {m_t > m_H, "压型钢板波高尺寸太小"},
        {m_b1 >= m_Be || m_b2 >= m_Be, "压型钢板有效宽度太小"},
        {m_b1 >= m_B || m_b2 >= m_B || m_B <= m_Be, "压型钢板展开宽度太小"},
        {m_Fy <= 0.0, "压型钢板材料的抗拉强度设计值必须大于0"},
        {m_Fy > 10000.0, "压型钢板材料的抗拉强度设计值太大了"},
        {m_squareW <= 0.0, "压型钢板每平米板重必须大于0"},
        {m_squareW > 100000.0, "压型钢板每平米板重太大了"},
    };
    for (const Check& c : checks) {
        if (c.fails) {
            message = c.message;
            return false;
        }
    }
    return true;
}

CReal CSPlate::CalSquareNetW() const
{
    return 7.85 / m_Be.toD() * m_B.toD() * m_t.toD();
}

CReal CSPlate::CalSquareW() const
{
    return 7.85 / m_Be.toD() * m_B.toD() * m_t.toD() + 0.275 / m_Be.toD() * m_B.toD();
}

void CSPlate::CalMechanic()
{
    // One rib pitch: two flanges and two straight webs, in cm.
    const double T = m_t.toD() / 10.0, s = m_S.toD() / 10.0, c1 = m_b1.toD() / 10.0, c2 = m_b2.toD() / 10.0,
                 h = m_H.toD() / 10.0;
    const double tg = T + 0.01;
    const double g = (s - c1 - c2) / 2.0;
    const double L = std::sqrt((h - T) * (h - T) + g * g);
    const double sin2 = (h - T) * (h - T) / (L * L);
    const double o = tg / 2.0;
    const double yc = ((h - o) * c1 + o * c2 + h * L) / (c1 + c2 + 2.0 * L);
    const double ymax = std::max(yc, h - yc);
    auto inertia = [&](double th) {
        const double bottom = th * (th * th * c2 / 12.0 + (yc - o) * (yc - o) * c2);
        const double top = th * (th * th * c1 / 12.0 + (h - o - yc) * (h - o - yc) * c1);
        const double web = th * L * ((yc - h / 2.0) * (yc - h / 2.0) + L * L * sin2 / 12.0);
        return (bottom + top + 2.0 * web) / s * 100.0;
    };
    const double I = inertia(tg);
    const double Ie = inertia(T);
    m_I = I;
    m_Ie = Ie;
    m_W = I / ymax;
    m_We = Ie / ymax;
}

void CSPlate::Output(COutput& out)
{
    out << tab << "压型钢板描述:" << m_desc << endl;
    out << tab << "钢板生产标准:" << m_standard << endl;
    out << tab << "钢板材料抗拉强度设计值:" << m_Fy.toD() << "N/mm" << super("^2") << endl;
    out << endl;
    out << tab << "压型钢板几何参数:" << endl;
    struct Line {
        const char* label;
        int width;
        const char* symbol;
        const char* subscript;
        const CReal* value;
    };
    const Line geometry[] = {
        {"压型钢板波高", 7, "H", "  ", &m_H},      {"压型钢板有效宽度", 3, "B", "e ", &m_Be},
        {"压型钢板厚度", 7, "T", "  ", &m_t},      {"压型钢板波距", 7, "S", "  ", &m_S},
        {"压型钢板上波宽度", 3, "b", "1 ", &m_b1}, {"压型钢板下波宽度", 3, "b", "2 ", &m_b2},
        {"压型钢板展开宽度", 3, "B", "  ", &m_B},
    };
    auto head = [&](const Line& l) {
        out << tab << l.label << strwidth(l.width) << l.symbol << strwidth(0) << sub(l.subscript) << "="
            << l.value->toD();
    };
    for (const Line& l : geometry) {
        head(l);
        out << "mm" << endl;
    }
    out << endl;
    out << tab << "压型钢板力学参数:" << endl;
    const Line properties[] = {
        {"全截面有效惯性矩", 3, "I", "e ", &m_Ie},
        {"全截面有效抵抗矩", 3, "W", "e ", &m_We},
        {"全截面惯性矩", 7, "I", "  ", &m_I},
        {"全截面抵抗矩", 7, "W", "  ", &m_W},
    };
    const char* powers[] = {"4", "3", "4", "3"};
    for (int i = 0; i < 4; ++i) {
        head(properties[i]);
        out << "cm" << super(powers[i]) << "/m" << endl;
    }
    head(Line{"压型钢板自重", 7, "W", "s ", &m_squareW});
    out << "kg"
        << "/m" << super("2") << endl;
}

CObj* CSPlate::CSPlateCreate()
{
    return new CSPlate;
}

// ---------------------------------------------------------------- CSPlates

CSPlates::CSPlates() : m_plates(QD_TOOL_SPLATES)
{
    GenDefaultSPlates();
    m_plates.SetCounter(m_plates.size());
    m_plates.SetDefaultId(15);
    m_plates.SetCur(15);
}

CSPlates::CSPlates(const CSPlates& other) : m_plates(QD_TOOL_SPLATES)
{
    *this = other;
}

CSPlates& CSPlates::operator=(const CSPlates& other)
{
    if (this != &other)
        m_plates = other.m_plates;
    return *this;
}

CSPlates::~CSPlates() = default;

void CSPlates::Save(CStream& s)
{
    m_plates.SaveEntries(s, true);
    s << m_plates.GetCounter() << m_plates.GetDefaultId() << m_plates.GetCurPos();
}

void CSPlates::Load(CStream& s)
{
    m_plates.LoadEntries(s, true);
    int64_t counter = 0, defaultId = 0;
    int32_t pos = 0;
    s >> counter >> defaultId >> pos;
    // The standard decks keep the deck table's identifiers.
    m_plates.CheckLoadedIds(counter, CSPlates().m_plates.MaxId(), "压型钢板库的压型钢板");
    m_plates.SetCounter(counter);
    m_plates.SetDefaultId(defaultId);
    m_plates.SetCurPos(pos);
    m_plates.CheckDefault();
}

QD_ELEMENT_LIST_TEMPLATES(, CSPlate, EElementCopy::CopyCtor);
