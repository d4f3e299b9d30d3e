// Helpers of the purlin family's tests: sections of the project's section
// tables, books as text, records in a compound file read back by olefile, and
// the rows of a run.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MemDesign.h"
#include "SecC.h"
#include "SecI.h"
#include "SecHelpers.h"
#include "StructTestUtil.h"
#include "codes/CodeTestSupport.h"

namespace purlintest {

using codetest::Has;
using codetest::TextBook;

// The row of a section table of the project's data whose designation is
// given, by column name.
inline std::map<std::string, double> TableRow(const std::string& table, const std::string& designation)
{
    std::ifstream in(std::string(QD_SECTION_TABLE_DIR) + "/china/" + table);
    if (!in)
        throw std::runtime_error("section table missing: " + table);
    auto cells = [](const std::string& line) {
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string c;
        while (std::getline(ss, c, ','))
            f.push_back(c);
        return f;
    };
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> head = cells(line);
    while (std::getline(in, line)) {
        const std::vector<std::string> r = cells(line);
        if (r.size() < 2 || r[1] != designation)
            continue;
        std::map<std::string, double> row;
        for (size_t i = 0; i < r.size() && i < head.size(); ++i)
            if (i != 1)
                row[head[i]] = std::atof(r[i].c_str());
        return row;
    }
    throw std::runtime_error("no row " + designation + " in " + table);
}

// A cold-formed lipped channel of "[冷弯卷边C型钢]" with the table's own
// properties, as the section library gives it ("C200x70x20x3").
inline CSecC* TableC(const std::string& designation)
{
    const std::map<std::string, double> r = TableRow("冷弯卷边C型钢.csv", designation);
    CSecC* c = new CSecC;
    const double H = r.at("H"), B = r.at("B"), t = r.at("T");
    CSecData d;
    d[SEC_H] = H;
    d[SEC_B1] = B;
    d[SEC_B2] = B;
    d[SEC_TW] = t;
    d[SEC_TF1] = t;
    d[SEC_TF2] = t;
    d[SEC_C] = r.at("C");
    c->SetAdvanceData(d);
    c->SetLibParam(SECLIB_CHINA, CString("[冷弯卷边C型钢]"), static_cast<long>(r.at("ID")));
    CSecData lib;
    lib[SEC_CX] = SecTableValue(SEC_CX, r.at("Cx"));
    lib[SEC_CY] = H / 2;
    lib[SEC_A] = SecTableValue(SEC_A, r.at("A"));
    lib[SEC_IX] = SecTableValue(SEC_IX, r.at("Ix"));
    lib[SEC_WX] = SecTableValue(SEC_WX, r.at("Wx"));
    lib[SEC_IXR] = SecTableValue(SEC_IXR, r.at("rx"));
    lib[SEC_IY] = SecTableValue(SEC_IY, r.at("Iy"));
    lib[SEC_WYMAX] = SecTableValue(SEC_WYMAX, r.at("Wy"));
    lib[SEC_WY] = SecTableValue(SEC_WY, r.at("Wymin"));
    lib[SEC_IYR] = SecTableValue(SEC_IYR, r.at("ry"));
    lib[SEC_E0] = SecTableValue(SEC_E0, r.at("Eo"));
    lib[SEC_IT] = SecTableValue(SEC_IT, r.at("It"));
    lib[SEC_IW] = SecTableValue(SEC_IW, r.at("Iw"));
    lib[SEC_K] = SecTableValue(SEC_K, r.at("K"));
    lib[SEC_WW1] = SecTableValue(SEC_WW1, r.at("Ww1"));
    lib[SEC_WW2] = SecTableValue(SEC_WW2, r.at("Ww2"));
    c->SetLibData(lib);
    c->SetMachineType(SEC_MACHINE_COLD);
    return c;
}

// The I section of plates 300 deep, web 6, flanges 200 × 10 and no root
// radius: A = 2 × 200 × 10 + 280 × 6 = 5680 mm².
inline CSecI* PlateI300()
{
    CSecI* s = new CSecI;
    s->Set(SEC_RW, 0.0);
    s->Set(SEC_H, 300.0);
    s->Set(SEC_TW, 6.0);
    s->Set(SEC_B1, 200.0);
    s->Set(SEC_B2, 200.0);
    s->Set(SEC_TF1, 10.0);
    s->Set(SEC_TF2, 10.0);
    return s;
}

// Runs the design with a text writer attached and returns the book.
template <class D>
std::string RunBook(D& d)
{
    return TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.Design();
    });
}

// The rows of a run with the item (and load case, when given).
inline std::vector<CResultInfo> Rows(const CMemDesign& d, const char* item, const char* loadCase = nullptr)
{
    std::vector<CResultInfo> out;
    for (const CResultInfo& r : d.m_results)
        if (r.m_strItem == CString(item) && (!loadCase || r.m_strLoadCase == CString(loadCase)))
            out.push_back(r);
    return out;
}

// The one row of the item (and load case); a default row, with a failure,
// when there is not exactly one.
inline CResultInfo OneRow(const CMemDesign& d, const char* item, const char* loadCase = nullptr)
{
    const std::vector<CResultInfo> rows = Rows(d, item, loadCase);
    EXPECT_EQ(rows.size(), 1u) << item;
    return rows.size() == 1 ? rows[0] : CResultInfo();
}

// Item and load case of every row, in order.
inline std::vector<std::string> RowKeys(const CMemDesign& d)
{
    std::vector<std::string> out;
    for (const CResultInfo& r : d.m_results)
        out.push_back(r.m_strItem.str() + "|" + r.m_strLoadCase.str());
    return out;
}

inline std::string Hex(const std::vector<uint8_t>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

// Saves d into the stream "Obj" of a new compound file at path; false when
// the file could not be written.
template <class D>
bool SaveToFile(D& d, const std::string& path)
{
    CStorage file;
    if (!file.CreateFile(CString(path.c_str())))
        return false;
    CStream ar;
    if (!ar.Create("Obj", file))
        return false;
    d.Save(ar);
    ar.Release();
    return file.Commit();
}

template <class T>
T Read(const std::vector<uint8_t>& bytes, size_t at)
{
    T v;
    std::memcpy(&v, bytes.data() + at, sizeof v);
    return v;
}

} // namespace purlintest
