// Turns the GB 50018 φ table (lambda,Q235,Q345; λ = 0 … 250) into a C++
// source. Any row it cannot take stops the build with its line number.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool ParseNumber(const std::string& s, double& v)
{
    if (s.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    v = std::strtod(s.c_str(), &end);
    return errno == 0 && end && *end == '\0' && std::isfinite(v);
}

int Fail(const std::string& csv, int line, const std::string& why)
{
    std::fprintf(stderr, "%s:%d: %s\n", csv.c_str(), line, why.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: MakePhiTable <gb50018_phi.csv> <output.cpp>\n");
        return 2;
    }
    const std::string csv = argv[1];
    std::ifstream in(csv);
    if (!in)
        return Fail(csv, 0, "cannot be read");
    const int kRows = 251;
    std::vector<double> q235, q345;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (lineNo == 1) {
            if (line != "lambda,Q235,Q345")
                return Fail(csv, lineNo, "heading is not lambda,Q235,Q345");
            continue;
        }
        if (line.empty())
            continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, ','))
            cells.push_back(cell);
        if (!line.empty() && line.back() == ',')
            cells.push_back("");
        if (cells.size() != 3)
            return Fail(csv, lineNo, "needs three cells");
        double lambda = 0, a = 0, b = 0;
        if (!ParseNumber(cells[0], lambda) || !ParseNumber(cells[1], a) || !ParseNumber(cells[2], b))
            return Fail(csv, lineNo, "a cell is not a number");
        const int expected = static_cast<int>(q235.size());
        if (lambda != expected)
            return Fail(csv, lineNo, "lambda out of sequence, expected " + std::to_string(expected));
        if (!(a > 0.0 && a <= 1.0) || !(b > 0.0 && b <= 1.0))
            return Fail(csv, lineNo, "phi outside (0, 1]");
        if (!q235.empty() && (a > q235.back() || b > q345.back()))
            return Fail(csv, lineNo, "phi rises with lambda");
        q235.push_back(a);
        q345.push_back(b);
    }
    if (static_cast<int>(q235.size()) != kRows)
        return Fail(csv, lineNo, "needs the rows lambda = 0 to 250");
    std::ostringstream out;
    out << "// Generated from gb50018_phi.csv by MakePhiTable; do not edit.\n"
        << "#include \"Gb50018PhiTable.h\"\n\n"
        << "const int kGb50018PhiCount = " << kRows << ";\n";
    for (int col = 0; col < 2; ++col) {
        const std::vector<double>& v = col == 0 ? q235 : q345;
        out << "const double kGb50018Phi" << (col == 0 ? "Q235" : "Q345") << "[] = {";
        for (int i = 0; i < kRows; ++i) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.3f", v[i]);
            out << (i % 10 == 0 ? "\n    " : " ") << buf << ",";
        }
        out << "\n};\n";
    }
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file)
        return Fail(argv[2], 0, "cannot be written");
    return 0;
}
