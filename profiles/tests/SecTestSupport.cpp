#include "SecTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Obj.h"
#include "SecBase.h"
#include "SecData.h"

namespace sectest {

::testing::AssertionResult CheckGives(const CSecBase& sec, const char* expected)
{
    CString msg("unchanged");
    const bool ok = sec.CheckData(msg);
    if (ok == (expected == nullptr) && msg == CString(expected ? expected : "unchanged"))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << (expected ? expected : "a pass") << ", got "
                                         << (ok ? "a pass" : "a failure") << " with \"" << msg.c_str() << "\"";
}

namespace {

std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string s;
    while (std::getline(ss, s, ','))
        f.push_back(s);
    return f;
}

// The heading row of the table and its rows.
std::vector<std::vector<std::string>> ReadTable(const std::string& rel, std::vector<std::string>& heading)
{
    std::vector<std::vector<std::string>> rows;
    const std::string path = std::string(QD_SECTION_TABLE_DIR) + "/" + rel;
    std::ifstream in(path);
    // A missing table must fail the test that reads it, never pass on no rows.
    if (!in)
        throw std::runtime_error("section table missing: " + path);
    std::string line;
    std::getline(in, line);
    heading = Cells(line);
    while (std::getline(in, line))
        rows.push_back(Cells(line));
    return rows;
}

} // namespace

std::vector<std::vector<std::string>> ReadSectionCsv(const std::string& rel)
{
    std::vector<std::string> heading;
    return ReadTable(rel, heading);
}

std::map<std::string, std::string> SectionCsvRow(const std::string& rel, const std::string& designation)
{
    std::vector<std::string> heading;
    for (const std::vector<std::string>& r : ReadTable(rel, heading)) {
        if (r.size() < 2 || r[1] != designation)
            continue;
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < r.size() && i < heading.size(); ++i)
            row[heading[i]] = r[i];
        return row;
    }
    throw std::runtime_error("no row " + designation + " in " + rel);
}

double Num(const std::string& s)
{
    return std::atof(s.c_str());
}

CSecData IData(const IDims& d)
{
    CSecData s;
    s[SEC_H] = d.H;
    s[SEC_B1] = d.B1;
    s[SEC_B2] = d.B2;
    s[SEC_TW] = d.Tw;
    s[SEC_TF1] = d.Tf1;
    s[SEC_TF2] = d.Tf2;
    s[SEC_RW] = d.Rw;
    s[SEC_RF] = d.Rf;
    s[SEC_S] = d.S;
    s[SEC_b1] = d.b1;
    s[SEC_b2] = d.b2;
    return s;
}

} // namespace sectest
