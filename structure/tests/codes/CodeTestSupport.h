// Helpers of the design-code tests: a section whose type key and properties
// are given numbers (so the oracles do not depend on the section model's own
// property computation), steels, and books written through the text device.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Mat.h"
#include "Output.h"
#include "Rt2D.h"
#include "SecBase.h"
#include "SecComBoxC.h"
#include "TestFiles.h"

namespace codetest {

// A section of any type key with its dimensions and properties set by id.
class FakeSec : public CSecBase {
public:
    FakeSec(const char* key, std::initializer_list<std::pair<const int, double>> values, double maxT = 0.0,
            int machine = SEC_MACHINE_WELD)
        : m_key(key), m_maxT(maxT)
    {
        for (const auto& v : values)
            m_Data[v.first] = v.second;
        m_nMachineType = machine;
        m_bGraphChg = false;
    }
    void SetValue(int id, double v) { m_Data[id] = v; }

    CObj* Clone() const override { return new FakeSec(*this); }
    void CopyFrom(const CObj&) override {}
    CString GetType() const override { return m_key; }
    CString GetDesc() const override { return m_key; }
    void Save(CStream&) override {}
    void Load(CStream&) override {}
    CReal GetMaxT() const override { return m_maxT; }
    CRt2D GetRt2D() const override { return CRt2D(); }
    CString GetDefaultDesc() const override { return m_key; }
    bool IsBasicData() const override { return true; }
    bool CheckData(CString&) const override { return true; }
    void GenGraph(bool, bool) const override {}

protected:
    bool CompSameType(const CObj&) const override { return true; }
    void GenAdvanceData() override {}
    void GenBasicData() override {}
    void SetAdvanceDataFromBasicData(int) override {}
    void OutputBasic(COutput&) override {}
    void OutputAdvance(COutput&) override {}
    void GenMechanic() const override {}
    CReal GetMechanic(int) const override { return 0.0; }

private:
    CString m_key;
    double m_maxT;
};

// A steel of the grade (14 Q235, 15 Q345 …) with its yield strength.
inline CPtr<CMat> Steel(int grade = QD_STEEL_Q235, double fy = 235.0, double E = 206000.0)
{
    CMatSteel* s = new CMatSteel;
    s->SetTypeDetail(grade);
    s->SetFy(fy);
    s->SetE(E);
    s->SetPoisson(0.3);
    return CPtr<CMat>(s);
}

// Writes a book through the plain-text device and returns the file's text.
inline std::string TextBook(const std::function<void(COutput&)>& write)
{
    const qdtest::CTempFolder dir("qdcodebook");
    if (!dir.Ok())
        return std::string();
    const std::string path = dir.File("book.txt");
    {
        COutput out;
        EXPECT_TRUE(out.InitDevice(COutput::DEVICE_TXT, CString(path.c_str()), COutput::MODE_CREATE));
        write(out);
        EXPECT_TRUE(out.Close());
    }
    return qdtest::ReadAll(path);
}

inline bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Evaluates a book's numeric expression as a checking engineer reads it:
// numbers, + − × * / ^ and round brackets, "^" binding tighter than a sign
// ("-2^2" is −4). NaN where the text is not such an expression.
inline double EvalBookExpr(std::string text)
{
    for (size_t at; (at = text.find("×")) != std::string::npos;)
        text.replace(at, std::string("×").size(), "*");
    size_t i = 0;
    bool bad = false;
    auto peek = [&]() { return i < text.size() ? text[i] : '\0'; };
    std::function<double()> expr, term, unary, power, primary;
    primary = [&]() -> double {
        if (peek() == '(') {
            ++i;
            const double v = expr();
            if (peek() != ')')
                bad = true;
            ++i;
            return v;
        }
        const char* begin = text.c_str() + i;
        char* end = nullptr;
        const double v = std::strtod(begin, &end);
        if (end == begin || *begin == '-' || *begin == '+')
            bad = true;
        i += static_cast<size_t>(end - begin);
        return v;
    };
    power = [&]() -> double {
        const double base = primary();
        if (peek() != '^')
            return base;
        ++i;
        return std::pow(base, unary());
    };
    unary = [&]() -> double {
        if (peek() == '-') {
            ++i;
            return -unary();
        }
        if (peek() == '+') {
            ++i;
            return unary();
        }
        return power();
    };
    term = [&]() -> double {
        double v = unary();
        while (peek() == '*' || peek() == '/') {
            const char op = text[i++];
            const double r = unary();
            v = op == '*' ? v * r : v / r;
        }
        return v;
    };
    expr = [&]() -> double {
        double v = term();
        while (peek() == '+' || peek() == '-') {
            const char op = text[i++];
            const double r = term();
            v = op == '+' ? v + r : v - r;
        }
        return v;
    };
    const double v = expr();
    return bad || i != text.size() ? std::nan("") : v;
}

// Whether a book line "name=expression=…=result unit" computes: every part
// between the first and the last "=" that is a numeric expression gives the
// printed result to its last digit, with a relative slack of rel for the
// rounded operands. Empty when it does, else what it computed.
inline std::string BookLineMiscomputes(const std::string& line, double rel = 1e-3)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = line.find('=', from)) != std::string::npos; from = at + 1)
        parts.push_back(line.substr(from, at - from));
    parts.push_back(line.substr(from));
    if (parts.size() < 3)
        return "no expression in: " + line;
    const std::string last = parts.back();
    char* end = nullptr;
    const double result = std::strtod(last.c_str(), &end);
    if (end == last.c_str())
        return "no result in: " + line;
    const std::string digits(last.c_str(), static_cast<size_t>(end - last.c_str()));
    const size_t dot = digits.find('.');
    const double unit = std::pow(10.0, -(dot == std::string::npos ? 0.0 : double(digits.size() - dot - 1)));
    int checked = 0;
    for (size_t k = 1; k + 1 < parts.size(); ++k) {
        const double v = EvalBookExpr(parts[k]);
        if (std::isnan(v))
            continue;
        ++checked;
        if (std::fabs(v - result) > 0.5 * unit + rel * std::fabs(result))
            return parts[k] + " computes " + std::to_string(v) + ", the line prints " + digits;
    }
    return checked ? std::string() : "nothing numeric in: " + line;
}

// A cold-formed equal angle, b 48.5 and t 3 on its centre lines, by its
// properties: A 291, iu = b/√24 = 9.90, iv = b/√6 = 19.80, ix = iy = 15.65,
// e0 = b/(2√2) = 17.15, It = 2bt³/3 = 873, Iω 0. No steel set.
inline FakeSec* ColdEqualAngle50x3()
{
    return new FakeSec("Sec.Base.L",
                       {{SEC_H, 50},
                        {SEC_B, 50},
                        {SEC_TW, 3},
                        {SEC_TF, 3},
                        {SEC_A, 291},
                        {SEC_IXR, 15.65},
                        {SEC_IYR, 15.65},
                        {SEC_IUR, 9.90},
                        {SEC_IVR, 19.80},
                        {SEC_E0, 17.15},
                        {SEC_IT, 873}},
                       3, SEC_MACHINE_COLD);
}

// A cold-formed double channel of Q235 with the gap between its limbs; the
// limb it is made of (owned by cc), or null.
inline CSecBase* ColdDoubleChannel(CSecCC& cc, double gap)
{
    CSecData d;
    d[SEC_D] = gap;
    cc.SetComData(d);
    cc.SetMat(Steel());
    cc.SetMachineType(SEC_MACHINE_COLD);
    CSecBase* limb = cc.GetSec(CString("Sec.Base.C")).get();
    if (limb) {
        limb->SetMat(Steel());
        limb->SetMachineType(SEC_MACHINE_COLD);
    }
    return limb;
}

// A Z carrying the lipped channel's constants on its principal axes, of the
// given making: its beam stability factor is the channel's (e_a −35 gives
// φb 1.237, φ′b 0.8695).
inline FakeSec ZWithChannelConstants(int making = SEC_MACHINE_COLD)
{
    return FakeSec("Sec.Base.Z",
                   {{SEC_H, 200},
                    {SEC_A, 1065.3},
                    {SEC_WV1, 63150},
                    {SEC_IUR, 24.7},
                    {SEC_IW, 5050.5e6},
                    {SEC_IT, 3196},
                    {SEC_IU, 64.9e4}},
                   2.5, making);
}

// Lipped channel C 200×70×20×2.5 of Q235 by its properties (Cy at
// mid-height).
inline FakeSec LippedChannel()
{
    FakeSec s("Sec.Base.C",
              {{SEC_H, 200},
               {SEC_TW, 2.5},
               {SEC_B1, 70},
               {SEC_B2, 70},
               {SEC_TF1, 2.5},
               {SEC_TF2, 2.5},
               {SEC_C, 20},
               {SEC_CX, 21.1},
               {SEC_CY, 100},
               {SEC_A, 1065.3},
               {SEC_IX, 6.315e6},
               {SEC_IY, 6.49e5},
               {SEC_WX, 63150},
               {SEC_WY, 13350},
               {SEC_WYMAX, 30760},
               {SEC_IXR, 77.0},
               {SEC_IYR, 24.7},
               {SEC_IW, 5050.5e6},
               {SEC_IT, 3196}},
              2.5, SEC_MACHINE_COLD);
    s.SetMat(Steel());
    return s;
}

} // namespace codetest
