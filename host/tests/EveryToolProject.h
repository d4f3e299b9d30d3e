// One tool of every kind the shipped plug-ins can make, in one project of a
// host started over the program's own tool folder, and each tool's check run
// the way its pages run it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "ResultInfo.h"
#include "Tool.h"

namespace ht {

bool IsSectionType(int32_t type);
bool IsJointType(int32_t type);

// What a tool's check gives: the check rows of a design or a joint, and the
// figures of what has none (a section's properties, a bracing's bars).
struct SToolCheck {
    CResultInfos rows;
    std::vector<std::string> figures;
};
// Runs the check as the tool's pages run it; a library gives nothing.
SToolCheck RunToolCheck(CTool& tool);
// A check row as the engineer reads it: item, load case, value and limit
// (as shown and as numbers) and the verdict.
std::string CheckRowText(const CResultInfo& row);
// The check's rows as texts, then its figures.
std::vector<std::string> CheckTexts(const SToolCheck& check);

// A tool made for the project: its kind and description, and its check.
struct SMadeTool {
    int32_t type;
    CString desc;
    std::vector<std::string> rows;
};

// The host over the program's own tool folder, every plug-in as it ships.
class EveryToolHost : public HostApp {
protected:
    void SetUp() override;

    // Shows the tool in a view as the results list opens a project's tool;
    // a library opens as the task panes open it.
    void Show(CTool& tool) const;
    // The project's tools by stream name.
    static std::map<std::string, CTool> ProjectTools();
    // Closes the project without saving it again.
    void CloseWithoutSaving() const;
    // Makes one tool of every kind into the open project (a library is
    // fetched), each with an input changed and shown in a view. The tools
    // by stream name; `notMade` gets the kinds that could not be made.
    std::map<std::string, SMadeTool> MakeEveryTool(std::vector<int32_t>& notMade) const;
};

} // namespace ht
