// The four databases the build writes, read by an independent reader, and
// the generator's refusal of malformed sources.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "TablesTestSupport.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {

// Python's own sqlite3 finds every CSV's table, its columns in order, its
// rows and their cells; an empty cell is NULL (the toe radius of the British
// channels, two root radii of the Japanese H sections, the unused column of
// the high-frequency welded H sections).
TEST(SectionDatabases, PythonFindsTheSourcesTablesColumnsAndRows)
{
    const std::string out = qdtest::RunTestScript("section_db_check.py", tabletest::kDbDir + " " + tabletest::kCsvDir);
    EXPECT_EQ(out, "tables 64 rows 3465 nulls 63\n");
}

struct RunResult {
    int status;
    std::string output;
};

RunResult RunGenerator(const std::string& data, const std::string& out)
{
    RunResult r{-1, ""};
    r.output = qdtest::RunCommand(std::string(QD_MAKESECTIONDB) + " '" + data + "' '" + out + "' 2>&1", &r.status);
    return r;
}

void Append(const fs::path& file, const std::string& line)
{
    std::ofstream(file, std::ios::app) << line << "\n";
}

void ReplaceFirstLine(const fs::path& file, const std::string& header)
{
    const std::string all = qdtest::ReadAll(file.string());
    std::ofstream(file, std::ios::trunc) << header << all.substr(all.find('\n'));
}

TEST(SectionDatabases, TheGeneratorRefusesAMalformedSourceAndWritesNoFile)
{
    const qdtest::CTempFolder scratch("qd-secdb-");
    const std::string dir = scratch.Path();
    const struct {
        const char* what;
        const char* library; // the database that must not be written
        const char* named;   // in the message
        std::function<void(const fs::path&)> spoil;
    } cases[] = {
        {"a header that differs", "China.db", "热轧圆钢.csv:1",
         [](const fs::path& d) { ReplaceFirstLine(d / "china/热轧圆钢.csv", "ID,Dimension,D,A,Ix,Wx,ix,G"); }},
        {"a missing file", "Jap.db", "槽钢J.csv", [](const fs::path& d) { fs::remove(d / "japan/槽钢J.csv"); }},
        {"an extra file", "Eng.db", "多余的表E.csv",
         [](const fs::path& d) { fs::copy_file(d / "britain/槽钢E.csv", d / "britain/多余的表E.csv"); }},
        {"a duplicate id", "Ame.db", "[ID] 1 appears twice",
         [](const fs::path& d) { Append(d / "america/圆钢管U.csv", "1,Pipe,1,0.1,0.3,0.1,0.1,0.3,1"); }},
        {"an id that is no integer", "Ame.db", "[ID] \"180.5\"",
         [](const fs::path& d) { Append(d / "america/圆钢管U.csv", "180.5,Pipe,1,0.1,0.3,0.1,0.1,0.3,1"); }},
        {"a cell that is no number", "Jap.db", "[Ix] \"12a\"",
         [](const fs::path& d) { Append(d / "japan/碳素钢管J.csv", "30,P,1,0.1,0.3,12a,0.1,0.3,1"); }},
        {"a row with a cell too many", "China.db", "热轧方钢.csv:46",
         [](const fs::path& d) { Append(d / "china/热轧方钢.csv", "45,□70,70,49,2000,57,2,38,1"); }},
    };
    for (const auto& c : cases) {
        const fs::path data = fs::path(dir) / "data";
        const fs::path out = fs::path(dir) / "out";
        fs::remove_all(data);
        fs::remove_all(out);
        fs::copy(tabletest::kCsvDir, data, fs::copy_options::recursive);
        c.spoil(data);
        const RunResult r = RunGenerator(data.string(), out.string());
        EXPECT_NE(r.status, 0) << c.what;
        EXPECT_NE(r.output.find(c.named), std::string::npos) << c.what << ": " << r.output;
        EXPECT_FALSE(fs::exists(out / c.library)) << c.what;
        EXPECT_FALSE(fs::exists(out / (std::string(c.library) + ".tmp"))) << c.what;
    }

    // The project's own sources pass and give the four files.
    fs::remove_all(fs::path(dir) / "out");
    const RunResult ok = RunGenerator(tabletest::kCsvDir, dir + "/out");
    EXPECT_EQ(ok.status, 0) << ok.output;
    for (const char* db : {"China.db", "Ame.db", "Eng.db", "Jap.db"})
        EXPECT_TRUE(fs::exists(fs::path(dir) / "out" / db)) << db;
}

} // namespace
