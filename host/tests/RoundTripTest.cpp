// Every tool the shipped plug-ins make, kept in one project that is saved,
// closed and opened again: the same tools come back with the same stored
// bytes (read with olefile) and the same check rows. The test build runs
// under the address and undefined-behaviour sanitizers, so a crash, a use
// after free or a call into an unloaded plug-in fails it as well.
#include <map>
#include <sstream>

#include "../../common/tests/TestFiles.h"
#include "Commands.h"
#include "EveryToolProject.h"
#include "Tools.h"

using namespace ht;

namespace {

using Rows = std::vector<std::string>;

Rows RunCheck(CTool& tool)
{
    return CheckTexts(RunToolCheck(tool));
}

// The streams of a project file as olefile reads them: path to hex bytes.
std::map<std::string, std::string> Streams(const fs::path& file)
{
    std::map<std::string, std::string> streams;
    std::istringstream in(qdtest::RunTestScript("../../common/tests/ole_dump.py", "'" + file.string() + "'"));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind, path, bytes;
        words >> kind >> path >> bytes;
        if (kind == "S")
            streams[path] = bytes;
    }
    return streams;
}

// A stream's bytes as hex, but for what a project only opened, shown and
// saved again may change: the list's identifier counter (every library
// fetched from the file takes an identifier) and the section library's
// current entry (its editor chooses its first row when it is shown).
std::string Comparable(const std::string& stream, std::string hex)
{
    const std::string secLib = ".EleType.SecLib";
    if (stream == "Tools/Tools.Basic" && hex.size() >= 24)
        hex.replace(8, 16, 16, '-');
    if (stream.size() > secLib.size() && stream.compare(stream.size() - secLib.size(), secLib.size(), secLib) == 0 &&
        hex.size() >= 8)
        hex.replace(hex.size() - 8, 8, 8, '-');
    return hex;
}

class EveryTool : public EveryToolHost {};

} // namespace

TEST_F(EveryTool, SavedClosedAndReopenedComesBackEqual)
{
    // The list stays the process's current one only until the project is
    // closed: it is asked for each time.
    ASSERT_NE(CTools::GetTools(), nullptr);
    std::vector<int32_t> notMade;
    std::map<std::string, SMadeTool> made = MakeEveryTool(notMade);
    // Every id of the tool table is made but the general section, the three
    // bases the joint plug-in does not register and the weld end.
    EXPECT_EQ(notMade, (std::vector<int32_t>{42, 136, 137, 138, 205}));
    EXPECT_TRUE(messages->Texts().empty()) << messages->Joined().c_str();
    messages->Clear();

    // Saved with every view open: the tools hold what their pages gave them,
    // and that is what is checked.
    const fs::path first = Folder("all") / "all.qvt";
    chooser->answers = {CString(first.string())};
    EXPECT_TRUE(Command(cmd::FileSave));
    Settle();
    EXPECT_TRUE(messages->Texts().empty()) << messages->Joined().c_str();
    const std::map<std::string, std::string> saved = Streams(first);
    for (auto& [name, tool] : ProjectTools()) {
        SCOPED_TRACE(name);
        auto it = made.find(name);
        ASSERT_NE(it, made.end());
        EXPECT_EQ(saved.count("Tools/Tools.Full/" + name), 1u);
        it->second.rows = RunCheck(tool);
        // The knee brace and the footing draw and write, and check nothing.
        const int32_t type = it->second.type;
        if (!IsSectionType(type) && !CTool::IsDefaultTool(type) && type != 213 && type != 265) {
            EXPECT_FALSE(it->second.rows.empty()) << "no check rows";
        }
    }

    // The real close path, every view open: views, then tools, then the
    // plug-ins go (a tool destroyed after its plug-in ends the run).
    CloseWithoutSaving();
    EXPECT_TRUE(app->ToolViews().empty());
    EXPECT_EQ(CTools::GetTools()->GetToolNum(), 0);

    ASSERT_TRUE(app->OpenDocumentFile(CString(first.string())));
    Settle();
    EXPECT_TRUE(messages->Texts().empty()) << messages->Joined().c_str();
    std::map<std::string, CTool> back = ProjectTools();
    EXPECT_EQ(back.size(), made.size());
    for (auto& [name, before] : made) {
        SCOPED_TRACE(name);
        auto it = back.find(name);
        ASSERT_NE(it, back.end());
        ASSERT_TRUE(it->second.IsValid());
        EXPECT_EQ(it->second.GetType(), before.type);
        EXPECT_EQ(it->second.GetDesc(), before.desc);
    }

    // Shown again and saved under a new name: the same bytes.
    for (auto& [name, tool] : back) {
        Show(tool);
        Settle();
    }
    const fs::path second = Folder("again") / "again.qvt";
    chooser->answers = {CString(second.string())};
    EXPECT_TRUE(Command(cmd::FileSaveAs));
    Settle();
    EXPECT_TRUE(messages->Texts().empty()) << messages->Joined().c_str();
    const std::map<std::string, std::string> again = Streams(second);
    EXPECT_EQ(again.size(), saved.size());
    for (const auto& [name, bytes] : saved) {
        auto it = again.find(name);
        ASSERT_NE(it, again.end()) << name;
        EXPECT_EQ(Comparable(name, it->second), Comparable(name, bytes)) << name;
    }

    // The same check rows.
    for (auto& [name, tool] : back) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RunCheck(tool), made[name].rows);
    }
    back.clear();
    CloseWithoutSaving();
    EXPECT_EQ(CTools::GetTools()->GetToolNum(), 0);
}
