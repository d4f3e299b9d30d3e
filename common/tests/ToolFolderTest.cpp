// The plug-in loader when the program's folder changes while a plug-in of
// the old folder is still loaded (an item of it still held, or an id it
// made no item for keeping its count up): the new folder's tools come from
// the new folder's copy, never from the old module, whose items would meet
// the new folder's libraries.

#include <gtest/gtest.h>

#include "AppPath.h"
#include "PluginTree.h"
#include "Tool.h"

namespace {

class ToolFolders : public PluginTree {
protected:
    // A second program folder with its own copy of the plug-in.
    fs::path OtherFolderWith(const char* fileName)
    {
        const fs::path dir = root / "other" / "Tool";
        fs::create_directories(dir);
        const fs::path to = dir / fileName;
        fs::copy_file(BuiltPlugin(fileName), to, fs::copy_options::overwrite_existing);
        copies.push_back(to);
        return to;
    }
    static CString MadeBy(CTool& tool)
    {
        const auto* data = static_cast<const TestToolData*>(tool.GetData());
        return data ? data->module : CString();
    }
};

} // namespace

TEST_F(ToolFolders, AModuleOfAnotherFolderMakesNoneOfThisFoldersTools)
{
    const fs::path first = Put("ProfileTools.so", "Sec");
    CTool kept;
    ASSERT_TRUE(kept.Create(0));
    EXPECT_EQ(MadeBy(kept), CString(first.string()));

    const fs::path second = OtherFolderWith("ProfileTools.so");
    SetExeDir((root / "other").string());
    CTool fresh;
    ASSERT_TRUE(fresh.Create(3));
    EXPECT_EQ(MadeBy(fresh), CString(second.string()));
    EXPECT_TRUE(IsModuleLoaded(first));
    EXPECT_TRUE(IsModuleLoaded(second));

    // Back in the first folder its module, still loaded, serves again.
    SetExeDir(root.string());
    CTool again;
    ASSERT_TRUE(again.Create(5));
    EXPECT_EQ(MadeBy(again), CString(first.string()));

    // Each item's release goes to the module that made it: the second copy
    // goes with its one item, the first with its last.
    fresh.Release();
    EXPECT_FALSE(IsModuleLoaded(second));
    EXPECT_TRUE(IsModuleLoaded(first));
    kept.Release();
    again.Release();
    EXPECT_FALSE(IsModuleLoaded(first));
}
