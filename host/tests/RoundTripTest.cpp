// Every tool the shipped plug-ins make, kept in one project that is saved,
// closed and opened again: the same tools come back with the same stored
// bytes (read with olefile) and the same check rows. The test build runs
// under the address and undefined-behaviour sanitizers, so a crash, a use
// after free or a call into an unloaded plug-in fails it as well.
#include <map>
#include <sstream>

#include "../../common/tests/TestFiles.h"
#include "BraceDesign.h"
#include "ComBeamDesign.h"
#include "Commands.h"
#include "CraneBeamDesign.h"
#include "HostTestSupport.h"
#include "KneeBraceDesign.h"
#include "Link.h"
#include "MemDesign.h"
#include "SecBase.h"
#include "ToolRegister.h"
#include "Tools.h"
#include "TrussDesign.h"

using namespace ht;

namespace {

using Rows = std::vector<std::string>;

std::string Number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// A check row as the engineer reads it: item, load case, value and limit
// (as shown and as numbers) and the verdict.
std::string RowText(const CResultInfo& r)
{
    return r.m_strItem.str() + " | " + r.m_strLoadCase.str() + " | " + r.m_strValue.str() + " (" +
           Number(r.m_dValue) + ") | " + r.m_strLimit.str() + " (" + Number(r.m_dLimit) + ") | " +
           r.m_strResult.str() + (r.m_bPassed ? " | 通过" : " | 未通过");
}

Rows Texts(const CResultInfos& rows)
{
    Rows texts;
    for (const CResultInfo& r : rows)
        texts.push_back(RowText(r));
    return texts;
}

bool IsSection(int32_t type)
{
    return type <= 42;
}
bool IsJoint(int32_t type)
{
    return type >= 62 && type <= 205;
}

// Runs the tool's check as its pages run it and gives its rows; a section
// gives its properties, a library nothing.
Rows RunCheck(CTool& tool)
{
    const int32_t type = tool.GetType();
    void* data = tool.GetData();
    if (!data || CTool::IsDefaultTool(type))
        return {};
    if (IsSection(type)) {
        const auto* sec = static_cast<const CSecBase*>(data);
        Rows rows;
        for (int id : {SEC_A, SEC_IX, SEC_IY, SEC_IT, SEC_WX})
            rows.push_back(std::to_string(id) + " = " + Number(sec->Get(id).toD()));
        return rows;
    }
    CResultInfos rows;
    if (IsJoint(type)) {
        auto* joint = static_cast<ILink*>(data);
        joint->Check();
        joint->GetResults(rows);
        return Texts(rows);
    }
    auto* design = static_cast<CMemDesign*>(data);
    switch (type) {
    case 210:
        design->Design();
        static_cast<CCraneBeamDesign*>(design)->ExportResult(rows, 0);
        break;
    case 213:
        design->Design();
        static_cast<CKneeBraceDesign*>(design)->ExportResult(rows, 0);
        break;
    case 221:
    case 222: {
        // A bracing's results are its bars' forces, stresses and slenderness.
        auto* brace = static_cast<CBraceDesign*>(design);
        brace->m_bCompute = true;
        design->Design();
        Rows bars;
        for (const CBraceLine& l : brace->m_Lines)
            if (l.m_bActive)
                bars.push_back(std::to_string(l.m_nID) + " " + std::to_string(l.m_nType) + ": N " +
                               Number(l.m_Force.toD()) + ", σ " + Number(l.m_Stress.toD()) + ", λ " +
                               Number(l.m_Lambda.toD()) + ", σE " + Number(l.m_SeismStress.toD()));
        return bars;
    }
    case 239:
    case 240: {
        auto* truss = static_cast<CTrussDesign*>(design);
        truss->m_NeedCompute = true;
        truss->GuideForce();
        truss->Design();
        truss->m_NeedCompute = false;
        rows = design->m_results;
        break;
    }
    case 257:
        static_cast<CComBeamDesign*>(design)->Check();
        static_cast<CComBeamDesign*>(design)->ExportResult(rows);
        break;
    default:
        design->Design();
        rows = design->m_results;
        break;
    }
    return Texts(rows);
}

// A value the tool would not start with, where every tool of the family has
// one: a joint's first design force that is not zero, a design's
// designation.
void ChangeAnInput(CTool& tool, const CString& name)
{
    const int32_t type = tool.GetType();
    void* data = tool.GetData();
    if (!data)
        return;
    if (IsJoint(type)) {
        auto* joint = static_cast<CLinkBase*>(static_cast<ILink*>(data));
        for (int i = 0; i < 6; ++i)
            if (joint->Force(i) != 0.0) {
                joint->Force(i) = joint->Force(i) * 1.5;
                break;
            }
    } else if (!IsSection(type)) {
        static_cast<CMemDesign*>(data)->m_modelName = name;
    }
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

// The host over the program's own tool folder, every plug-in as it ships.
class EveryTool : public HostApp {
protected:
    void SetUp() override
    {
        shipped = true;
        HostApp::SetUp();
    }

    // Shows the tool in a view as the results list opens a project's tool;
    // a library opens as the task panes open it.
    void Show(CTool& tool) const
    {
        if (CTool::IsDefaultTool(tool.GetType())) {
            Choose(tool.GetType());
            return;
        }
        app->ShowToolInView(tool);
    }

    // The project's tools by stream name.
    static std::map<std::string, CTool> ProjectTools()
    {
        std::map<std::string, CTool> tools;
        CTools* list = CTools::GetTools();
        for (int i = 0; list && i < list->GetToolNum(); ++i)
            tools[list->Get(i).GetUniqueString().str()] = list->Get(i);
        return tools;
    }

    // Closes the project without saving it again.
    void CloseWithoutSaving() const
    {
        {
            CMessageCollector no({IDNO});
            Command(cmd::FileClose);
        }
        Settle();
    }
};

struct SMade {
    int32_t type;
    CString desc;
    Rows rows;
};

} // namespace

TEST_F(EveryTool, SavedClosedAndReopenedComesBackEqual)
{
    // The list stays the process's current one only until the project is
    // closed: it is asked for each time.
    ASSERT_NE(CTools::GetTools(), nullptr);
    std::map<std::string, SMade> made;
    std::vector<int32_t> notMade;
    for (int32_t type = 0; type < 300; ++type) {
        if (CToolRegister::Inst().GetStr(type).IsEmpty() || CTool::GetDllName(type).IsEmpty())
            continue;
        SCOPED_TRACE(type);
        CTool tool;
        const CString name = CString::Formatted("往返%d", type);
        if (CTool::IsDefaultTool(type)) {
            tool = CTools::GetTools()->GetTool(type);
        } else if (tool.Create(type)) {
            ChangeAnInput(tool, name);
            tool.SetDesc(name);
            CTools::GetTools()->AddTool(tool);
        }
        if (!tool.IsValid()) {
            notMade.push_back(type);
            continue;
        }
        Show(tool);
        Settle();
        made[tool.GetUniqueString().str()] = {type, tool.GetDesc(), {}};
    }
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
        if (!IsSection(type) && !CTool::IsDefaultTool(type) && type != 213 && type != 265) {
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
