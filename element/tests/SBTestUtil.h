#pragma once
// Helpers of the reinforcement library tests: the authored scheme tables
// (one CSV line per scheme or beam row) as an oracle for the
// default files, and the frame of a default file built by hand.

#include "DataFileTestUtil.h"
#include "SB.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// One CSV line of a scheme table, by column name.
using SBCsvRow = std::map<std::string, std::string>;

// The lines of the authored scheme table <name> (element/rebar_data/schemes);
// a missing table throws with its path, so its tests fail instead of passing
// on no rows.
inline std::vector<SBCsvRow> SBSchemeTable(const std::string& name)
{
    const std::string path = std::string(QD_REBAR_SCHEME_DIR) + "/" + name;
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("scheme table missing: " + path);
    std::vector<SBCsvRow> rows;
    std::vector<std::string> head;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        for (std::string c; std::getline(ss, c, ',');)
            cells.push_back(c);
        if (head.empty()) {
            head = cells;
            continue;
        }
        SBCsvRow row;
        for (size_t i = 0; i < head.size() && i < cells.size(); ++i)
            row[head[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

inline double SBNum(const SBCsvRow& r, const char* col)
{
    return std::stod(r.at(col));
}
inline int SBInt(const SBCsvRow& r, const char* col)
{
    return std::stoi(r.at(col));
}

// A default file: library count, then per library its name (GB18030 bytes
// given as they are) and its schemes, each already in bytes.
struct SBFileLib {
    std::string name;
    std::vector<std::vector<uint8_t>> schemes;
};
inline std::vector<uint8_t> SBFileBytes(const std::vector<SBFileLib>& libs)
{
    LeBytes b;
    b.Int(static_cast<int32_t>(libs.size()));
    for (const SBFileLib& l : libs) {
        b.Int(static_cast<int32_t>(l.name.size()));
        b.bytes.insert(b.bytes.end(), l.name.begin(), l.name.end());
        b.Int(static_cast<int32_t>(l.schemes.size()));
        for (const auto& s : l.schemes)
            b.bytes.insert(b.bytes.end(), s.begin(), s.end());
    }
    return b.bytes;
}

// The bytes of the real default file of the build.
inline std::vector<uint8_t> SBDataFileBytes(const char* fileName)
{
    std::ifstream in(GetSBDataPath(fileName).str(), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
