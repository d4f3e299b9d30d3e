// The section data store: values by id, their texts and units, comparison,
// storage and the checks of impossible values.
#include "SecData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "Output.h"
#include "Stream.h"
#include "String.h"

int GetUnitPower(int id)
{
    if (id < 0 || id > 74)
        return 0;
    if ((id <= 13) || (id >= 15 && id <= 24) || id == 26 || id == 27 || id == 46 || id == 47 || id == 58 || id == 59 ||
        id == 64 || id == 65 || id == 68 || id == 70)
        return 1;
    if (id >= 28 && id <= 30)
        return 2;
    if ((id >= 42 && id <= 45) || (id >= 50 && id <= 57) || id == 62 || id == 63 || id == 66 || id == 67)
        return 3;
    if ((id >= 31 && id <= 34) || id == 48 || id == 49 || id == 60 || id == 61 || id == 72 || id == 73)
        return 4;
    if (id == 71)
        return 6;
    if (id == 74)
        return -1;
    return 0;
}

CReal RoundForOutput(int id, const CReal& value, int digits, double factor)
{
    const double m = std::pow(10.0, digits);
    double r = value.toD();
    if (std::fabs(factor - 1.0) >= CReal::GetPrecision())
        r /= std::pow(factor, GetUnitPower(id));
    // Rounded half away from zero in the unit shown (a cut understates:
    // i = 4.1271 cm would read 4.12); the small allowance keeps a half that
    // binary fractions hold a hair below it (1.235) a half.
    const double n = std::floor(std::fabs(r) * m + 0.5 + 1e-9);
    return CReal((r < 0 ? -n : n) / m);
}

int CSecData::NextHeld(int from) const
{
    for (int w = from / 64; w < kWords; ++w) {
        uint64_t bits = m_Slots.held[w];
        if (w == from / 64)
            bits &= ~uint64_t(0) << (from % 64);
        if (bits)
            return w * 64 + __builtin_ctzll(bits);
    }
    return kSlots;
}

const CReal* CSecData::Find(int32_t id) const
{
    if (InSlots(id))
        return Held(id) ? &m_Slots.values[id] : nullptr;
    const auto it = m_Other.find(id);
    return it == m_Other.end() ? nullptr : &it->second;
}

CReal& CSecData::operator[](int32_t id)
{
    if (!InSlots(id))
        return m_Other[id];
    if (!Held(id)) {
        m_Slots.held[id / 64] |= uint64_t(1) << (id % 64);
        m_Slots.values[id] = 0.0;
    }
    return m_Slots.values[id];
}

CReal CSecData::Value(int32_t id) const
{
    const CReal* v = Find(id);
    return v ? *v : CReal(0.0);
}

void CSecData::Erase(int32_t id)
{
    if (!InSlots(id))
        m_Other.erase(id);
    else
        m_Slots.held[id / 64] &= ~(uint64_t(1) << (id % 64));
}

void CSecData::Clear()
{
    for (uint64_t& bits : m_Slots.held)
        bits = 0;
    m_Other.clear();
}

size_t CSecData::Size() const
{
    size_t n = m_Other.size();
    for (uint64_t bits : m_Slots.held)
        n += static_cast<size_t>(__builtin_popcountll(bits));
    return n;
}

bool CSecData::IsEqual(const CSecData& other) const
{
    if (Size() != other.Size())
        return false;
    const double eps = CReal::GetPrecision();
    auto a = begin();
    auto b = other.begin();
    for (; a != end(); ++a, ++b) {
        if (a->first != b->first)
            return false;
        const int p = GetUnitPower(a->first);
        const double tol = p > 1 ? std::pow(eps, p) : eps;
        if (!(std::fabs(a->second.toD() - b->second.toD()) < tol))
            return false;
    }
    return true;
}

void CSecData::Save(CStream& ar) const
{
    ar << static_cast<int32_t>(Size());
    for (const auto& e : *this)
        ar << static_cast<int32_t>(e.first) << e.second;
}

void CSecData::Load(CStream& ar)
{
    int32_t count = 0;
    ar >> count;
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        CReal v;
        ar >> id >> v;
        (*this)[id] = v;
    }
}

namespace {

// One row of the property table.
struct SecRow {
    int id;
    const char* label;
    const char* symbol;
    const char* subscript;
    const char* unit;  // null: none
    const char* power; // null: none
    int width;
};

const SecRow kRows[] = {
    {26, "形心距截面左边", "C", "x   ", "cm", nullptr, 7}, {27, "形心距截面下边", "C", "y   ", "cm", nullptr, 7},
    {28, "截面面积", "A", "    ", "cm", "^2", 13},         {29, "x向剪切面积", "A", "x   ", "cm", "^2", 10},
    {30, "y向剪切面积", "A", "y   ", "cm", "^2", 10},      {31, "x轴截面惯性矩", "I", "x   ", "cm", "^4", 8},
    {32, "y轴截面惯性矩", "I", "y   ", "cm", "^4", 8},     {33, "截面抗扭惯性矩", "I", "z   ", "cm", "^4", 7},
    {34, "xy轴截面惯性矩", "I", "xy  ", "cm", "^4", 7},    {35, "截面抗压刚度", "EA", "    ", "N", nullptr, 9},
    {36, "x向剪切刚度", "GA", "x   ", "N", nullptr, 10},   {37, "y向剪切刚度", "GA", "y   ", "N", nullptr, 10},
    {38, "x轴抗弯刚度", "EI", "x   ", "N*mm", "^2", 10},   {39, "y轴抗弯刚度", "EI", "y   ", "N*mm", "^2", 10},
    {40, "z轴抗扭刚度", "GI", "z   ", "N*mm", "^2", 10},   {42, "x轴截面抵抗矩", "W", "x   ", "cm", "^3", 8},
    {43, "x轴最大截面抵抗矩", "W", "xmax", "cm", "^3", 4}, {44, "y轴截面抵抗矩", "W", "y   ", "cm", "^3", 8},
    {45, "y轴最大截面抵抗矩", "W", "ymax", "cm", "^3", 4}, {46, "x轴回转半径", "i", "x   ", "cm", nullptr, 10},
    {47, "y轴回转半径", "i", "y   ", "cm", nullptr, 10},   {48, "u轴截面惯性矩", "I", "u   ", "cm", "^4", 8},
    {49, "v轴截面惯性矩", "I", "v   ", "cm", "^4", 8},     {50, "u轴截面抵抗矩", "W", "u   ", "cm", "^3", 8},
    {51, "u轴最大截面抵抗矩", "W", "umax", "cm", "^3", 4}, {52, "u轴截面1点抵抗矩", "W", "u1  ", "cm", "^3", 5},
    {53, "u轴截面2点抵抗矩", "W", "u2  ", "cm", "^3", 5},  {54, "v轴截面抵抗矩", "W", "v   ", "cm", "^3", 8},
    {55, "v轴最大截面抵抗矩", "W", "vmax", "cm", "^3", 4}, {56, "v轴截面1点抵抗矩", "W", "v1  ", "cm", "^3", 5},
    {57, "v轴截面2点抵抗矩", "W", "v2  ", "cm", "^3", 5},  {58, "u轴回转半径", "i", "u   ", "cm", nullptr, 10},
    {59, "v轴回转半径", "i", "v   ", "cm", nullptr, 10},   {60, "x1轴截面惯性矩", "I", "x1  ", "cm", "^4", 7},
    {61, "y1轴截面惯性矩", "I", "y1  ", "cm", "^4", 7},    {62, "x1轴截面抵抗矩", "W", "x1  ", "cm", "^3", 7},
    {63, "y1轴截面抵抗矩", "W", "y1  ", "cm", "^3", 7},    {64, "x1轴回转半径", "i", "x1  ", "cm", nullptr, 9},
    {65, "y1轴回转半径", "i", "y1  ", "cm", nullptr, 9},   {66, "x轴截面面积矩", "S", "x   ", "cm", "^3", 8},
    {67, "y轴截面面积矩", "S", "y   ", "cm", "^3", 8},     {69, "u轴与y轴夹角正切值", "tan", " ", nullptr, nullptr, 5},
    {70, "剪力中心距离", "e", "0   ", "cm", nullptr, 9},   {71, "截面扇形惯性矩", "I", "w   ", "cm", "^6", 7},
    {72, "1点扇形抵抗矩", "W", "w1  ", "cm", "^4", 8},     {73, "2点扇形抵抗矩", "W", "w2  ", "cm", "^4", 8},
    {74, "弯扭特征系数", "k", "    ", "cm", "^-1", 9},
};

const SecRow* FindRow(int id)
{
    for (const SecRow& r : kRows)
        if (r.id == id)
            return &r;
    return nullptr;
}

// The symbols of the dimensions, by id.
const char* const kDimSymbols[25] = {"H",  "B", "tw", "D", "t",  "tf", "rw", "n",  "B0", "B1", "B2", "tf1", "tf2",
                                     "rf", "s", "C",  "α", "ri", "ro", "b1", "b2", "d1", "d2", "dx", "dy"};

} // namespace

CString CSecData::ImpossibleProperty() const
{
    static const int32_t positive[] = {SEC_A, SEC_IX, SEC_IY, SEC_WX, SEC_WY, SEC_IXR, SEC_IYR};
    for (const int32_t id : positive) {
        const CString text = NotPositive(id);
        if (!text.IsEmpty())
            return text;
    }
    return CString();
}

CString CSecData::NotPositive(int32_t id) const
{
    const CReal* v = Find(id);
    const SecRow* row = FindRow(id);
    // Any positive value is a size, as the page takes it; a check whose
    // figure it makes beyond number fails that row and says so in words.
    if (!v || v->toD() > 0.0 || !row)
        return CString();
    return PropertyText(id) + "，应大于0";
}

CString CSecData::PropertyText(int32_t id) const
{
    const SecRow* row = FindRow(id);
    if (!row || !Has(id))
        return CString();
    CString sub(row->subscript);
    sub.TrimRight();
    // The values are mm-based: the row's own unit with its power as a
    // superscript (a plain number, tan, has none).
    static const std::pair<const char*, const char*> kSuperscripts[] = {
        {"^2", "²"}, {"^3", "³"}, {"^4", "⁴"}, {"^6", "⁶"}, {"^-1", "⁻¹"}};
    CString unit;
    if (row->unit)
        unit = std::strcmp(row->unit, "cm") == 0 ? "mm" : row->unit;
    for (const auto& p : kSuperscripts)
        if (row->unit && row->power && std::strcmp(row->power, p.first) == 0)
            unit += p.second;
    return CString::Formatted("%s%s%s=%g%s", row->label, row->symbol, sub.c_str(), Value(id).toD(), unit.c_str());
}

CString CSecData::DimensionsText() const
{
    CString text;
    for (const auto& e : *this) {
        if (e.first < 0 || e.first >= 25)
            continue;
        if (!text.IsEmpty())
            text += "，";
        const bool angle = e.first == SEC_ALPHA || e.first == SEC_N || e.first == SEC_S;
        text += CString::Formatted("%s=%g%s", kDimSymbols[e.first], e.second.toD(), angle ? "" : "mm");
    }
    return text;
}

void CSecData::Output(COutput& out) const
{
    for (const auto& e : *this) {
        const int id = e.first;
        const SecRow* row = FindRow(id);
        if (!row)
            continue; // dimensions, the steel ratio, the surface, unused ids
        double v;
        if (id >= 35 && id <= 40)
            v = e.second.toD();
        else if (id == 69)
            // tan α to the three decimals the angle tables give (0.404).
            v = RoundForOutput(69, e.second, 3, 1.0).toD();
        else if (id == 33 || id == 74)
            v = RoundForOutput(id, e.second, 4, 10.0).toD();
        else
            v = RoundForOutput(id, e.second, 2, 10.0).toD();
        out << CString(row->label) << strwidth(row->width) << CString(row->symbol) << strwidth(1)
            << sub(CString(row->subscript)) << CString("=") << v;
        if (row->unit)
            out << CString(row->unit);
        if (row->power)
            out << super(CString(row->power));
        out << endl;
    }
}
