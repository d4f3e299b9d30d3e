// Tool records, the counted holder and the plug-in loader, with the test
// plug-ins of tests/plugins.

#include <fstream>

#include <gtest/gtest.h>

#include "Obj.h"
#include "PluginTree.h"
#include "TestFiles.h"
#include "Tool.h"
#include "Wnd.h"

namespace {

using Lines = std::vector<std::string>;

// ---------------------------------------------------------------- table

TEST(ToolTable, PluginFileOfEachTypeRange)
{
    const struct {
        int32_t type;
        const char* file;
    } cases[] = {
        {-1, "ProfileTools.so"},
        {-100, "ProfileTools.so"},
        {0, "ProfileTools.so"},
        {42, "ProfileTools.so"},
        {43, "LibraryTools.so"},
        {60, "LibraryTools.so"},
        {61, "SupportTools.so"},
        {62, "Link.so"},
        {205, "Link.so"},
        {206, "MemberTools.so"},
        {240, "MemberTools.so"},
        {241, "CompositeTools.so"},
        {264, "CompositeTools.so"},
        {265, "Base.so"},
        {277, "Base.so"},
        {278, ""},
        {100000, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTool::GetDllName(c.type), c.file) << c.type;
}

TEST(ToolTable, LibraryToolsAre43To61)
{
    EXPECT_FALSE(CTool::IsDefaultTool(42));
    EXPECT_TRUE(CTool::IsDefaultTool(43));
    EXPECT_TRUE(CTool::IsDefaultTool(53));
    EXPECT_TRUE(CTool::IsDefaultTool(61));
    EXPECT_FALSE(CTool::IsDefaultTool(62));
}

// ---------------------------------------------------------------- holder

// A tool item made here, not by a plug-in, counting its destruction.
class CountedItem : public IToolItem {
public:
    explicit CountedItem(int* deaths, int32_t type = 9999) : m_deaths(deaths), m_type(type) {}
    ~CountedItem() override { ++*m_deaths; }
    int32_t GetType() const override { return m_type; }
    void CreateUI(CWnd*) override {}
    void ResizeUI(CWnd*) override {}
    void ShowUI() override {}
    CString GetDesc() const override { return "counted"; }
    void SetDesc(const CString&) override {}
    CString GetDefaultDesc() const override { return "Default"; }
    void CopyFrom(IToolItem*) override {}
    void PreSave() override {}
    void Save(CStream&) override {}
    void Load(CStream&, const CVersion&) override {}
    void SetParam(int32_t, CWnd*, void*) override {}
    void* GetData() override { return nullptr; }
    intptr_t SendMessageA(uint32_t, uintptr_t, intptr_t) const override { return 7; }
    int64_t GetID() const override { return m_id; }
    void SetID(int64_t id) override { m_id = id; }
    CVersion GetVersion() const override { return CVersion(3, 0, 0, 0); }

private:
    int* m_deaths;
    int32_t m_type;
    int64_t m_id = 0;
};

TEST(ToolHolder, SharedItemIsDestroyedOnceByTheLastHolder)
{
    int deaths = 0;
    CPPtr<IToolItem> a;
    a.Attach(new CountedItem(&deaths));
    {
        CPPtr<IToolItem> b;
        b.Share(a);
        CPPtr<IToolItem> c(b);
        EXPECT_EQ(a.GetCount(), 3);
        EXPECT_TRUE(a == c);
        b.Release();
        EXPECT_EQ(a.GetCount(), 2);
        EXPECT_EQ(b.Get(), nullptr);
    }
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(a.GetCount(), 1);
    a.Share(a); // sharing with itself changes nothing
    EXPECT_EQ(a.GetCount(), 1);
    a.Attach(nullptr);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(a.GetCount(), 0);
    a.Release(); // releasing an empty holder does nothing
}

TEST(ToolHolder, RecordsShareAndForwardToTheItem)
{
    int deaths = 0;
    CPPtr<IToolItem> p;
    p.Attach(new CountedItem(&deaths, 206));
    {
        CTool a(p);
        p.Release();
        CTool b(a);
        CTool c;
        c.TempType() = 5;
        c = b;
        EXPECT_TRUE(a == b);
        EXPECT_TRUE(a == c);
        EXPECT_EQ(c.TempType(), -1); // assignment copies the stored fields too
        EXPECT_EQ(a.GetType(), 206);
        EXPECT_EQ(a.SendMessageA(1, 0, 0), 7);
        b.SetID(42);
        EXPECT_EQ(a.GetID(), 42);
        EXPECT_EQ(a.GetVersion(), CVersion(3, 0, 0, 0));
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);

    // An empty record is safe to ask.
    CTool empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.GetData(), nullptr);
    EXPECT_EQ(empty.SendMessageA(1, 0, 0), 0);
    EXPECT_EQ(empty.GetVersion(), CVersion());
    EXPECT_TRUE(empty == CTool());
    empty.SetID(3);
    empty.ShowUI();
}

TEST(ToolHolder, UniqueNameUsesTheLow32BitsOfTheIdentifier)
{
    const struct {
        int64_t id;
        int32_t type;
        const char* name;
    } cases[] = {
        {3, 206, "3.Steel.Purlin"},
        {1, 45, "1.EleType.Mat"},
        {(int64_t(1) << 32) + 1, 206, "1.Steel.Purlin"},
        {0xFFFFFFFFll, 206, "-1.Steel.Purlin"},
        {7, 300, "7."},
    };
    for (const auto& c : cases) {
        int deaths = 0;
        CPPtr<IToolItem> p;
        p.Attach(new CountedItem(&deaths, c.type));
        CTool tool(p);
        tool.SetID(c.id);
        EXPECT_EQ(tool.GetUniqueString(), c.name);

        CTool stored;
        stored.TempType() = c.type;
        stored.TempID() = c.id;
        EXPECT_EQ(stored.GetUniqueString(), c.name);
    }
}

// ---------------------------------------------------------------- search

TEST(ToolSearch, DirectFileWinsThenDepthFirstBySortedName)
{
    const qdtest::CTempFolder folder("qd-find-");
    ASSERT_TRUE(folder.Ok());
    const fs::path root = folder.Path();
    auto touch = [&](const fs::path& rel) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << "x";
    };
    const CString dir = root.string();

    EXPECT_TRUE(FindFileInTree(dir, "P.so").IsEmpty());
    touch("b/P.so");
    touch("a/deep/er/P.so");
    touch("a/Q.so");
    fs::create_directories(root / "a/P.so.d");
    EXPECT_EQ(FindFileInTree(dir, "P.so"), (root / "a/deep/er/P.so").string());
    touch("P.so");
    EXPECT_EQ(FindFileInTree(dir, "P.so"), (root / "P.so").string());
    // A folder of that name is no file.
    fs::create_directories(root / "c/R.so");
    EXPECT_TRUE(FindFileInTree(dir, "R.so").IsEmpty());
    // A linked folder is not followed, so a loop cannot hang the search.
    fs::create_directory_symlink(root, root / "b/loop");
    EXPECT_TRUE(FindFileInTree(dir, "S.so").IsEmpty());
    EXPECT_TRUE(FindFileInTree(dir, "p.so").IsEmpty()); // names are case-sensitive
}

// ---------------------------------------------------------------- loader

class ToolLoader : public PluginTree {};

TEST_F(ToolLoader, LoadsFromSubFolderCountsReleasesFreesAndUnloads)
{
    const fs::path plugin = Put("ProfileTools.so", "Sec/Rolled");
    {
        CTool first;
        ASSERT_TRUE(first.Create(0));
        EXPECT_EQ(Data(first)->module, plugin.string());
        EXPECT_TRUE(first.Create(5)); // an item is kept
        EXPECT_EQ(first.GetType(), 0);
        EXPECT_EQ(TakeLog(), (Lines{"ProfileTools load", "ProfileTools create 0", "ProfileTools AddLibRef 1"}));

        CTool second;
        ASSERT_TRUE(second.Create(-1)); // negative ids go to the section tools
        EXPECT_EQ(TakeLog(), (Lines{"ProfileTools create -1", "ProfileTools AddLibRef 2"}));
        {
            CTool copy = first;
            CTool assigned;
            assigned = first;
        }
        EXPECT_TRUE(TakeLog().empty()); // copies call no export

        first.Release();
        EXPECT_FALSE(first.IsValid());
        EXPECT_EQ(TakeLog(), (Lines{"ProfileTools ReleaseLib 1", "ProfileTools delete 0"}));
        EXPECT_TRUE(IsModuleLoaded(plugin));
    }
    // The last record: the count reaches 0, the item goes while the plug-in
    // is loaded, then its data, then the module.
    EXPECT_EQ(TakeLog(), (Lines{"ProfileTools ReleaseLib 0", "ProfileTools delete -1", "ProfileTools FreeData",
                                "ProfileTools unload"}));
    EXPECT_FALSE(IsModuleLoaded(plugin));
}

// While an item is made, the plug-in makes and lets go of another of its
// items, whose release brings its count to 0: the plug-in stays loaded until
// the outer call has returned (it would otherwise return into freed code),
// and is unloaded when its last item goes.
TEST_F(ToolLoader, APluginIsNeverUnloadedWhileItMakesAnItem)
{
    const fs::path plugin = Put("LibraryTools.so");
    {
        CTool tool;
        ASSERT_TRUE(tool.Create(60));
        EXPECT_EQ(TakeLog(), (Lines{"LibraryTools load", "LibraryTools create 59", "LibraryTools AddLibRef 1",
                                    "LibraryTools ReleaseLib 0", "LibraryTools delete 59", "LibraryTools create 60",
                                    "LibraryTools AddLibRef 1"}));
        EXPECT_TRUE(IsModuleLoaded(plugin));
        EXPECT_EQ(Data(tool)->type, 60);
        // The plug-in is still the one the loader knows: a second item comes
        // from it without loading it again.
        CTool second;
        ASSERT_TRUE(second.Create(45));
        EXPECT_EQ(TakeLog(), (Lines{"LibraryTools create 45", "LibraryTools AddLibRef 2"}));
    }
    EXPECT_EQ(TakeLog(), (Lines{"LibraryTools ReleaseLib 1", "LibraryTools delete 45", "LibraryTools ReleaseLib 0",
                                "LibraryTools delete 60", "LibraryTools unload"}));
    EXPECT_FALSE(IsModuleLoaded(plugin));
}

TEST_F(ToolLoader, CopyDirectlyInToolWinsOverSubFolders)
{
    Put("LibraryTools.so", "b");
    const fs::path inA = Put("LibraryTools.so", "a/x");
    {
        CTool tool;
        ASSERT_TRUE(tool.Create(45));
        EXPECT_EQ(Data(tool)->module, inA.string());
    }
    const fs::path direct = Put("LibraryTools.so");
    {
        CTool tool;
        ASSERT_TRUE(tool.Create(45));
        EXPECT_EQ(Data(tool)->module, direct.string());
    }
}

TEST_F(ToolLoader, TheBuiltTestToolFolderIsSearched)
{
    SetExeDir(BuiltPluginDir().string());
    CTool tool;
    ASSERT_TRUE(tool.Create(3));
    EXPECT_EQ(Data(tool)->module, (BuiltPluginDir() / "Tool/Sec/ProfileTools.so").string());
    tool.Release();
    EXPECT_FALSE(IsModuleLoaded(BuiltPluginDir() / "Tool/Sec/ProfileTools.so"));
}

TEST_F(ToolLoader, AnAlreadyLoadedPluginIsUsedWithoutSearching)
{
    const fs::path plugin = Put("MemberTools.so");
    CTool first;
    ASSERT_TRUE(first.Create(206));
    fs::remove(plugin);
    CTool second;
    ASSERT_TRUE(second.Create(208));
    EXPECT_EQ(Data(second)->module, plugin.string());
}

TEST_F(ToolLoader, MissingOrBrokenPluginGivesAnEmptyRecord)
{
    CTool tool;
    EXPECT_FALSE(tool.Create(61));  // no SupportTools.so anywhere
    EXPECT_FALSE(tool.Create(278)); // no plug-in serves this id
    std::ofstream(root / "Tool/SupportTools.so") << "not a library";
    EXPECT_FALSE(tool.Create(61));
    EXPECT_FALSE(tool.IsValid());
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(ToolLoader, MissingExportsAreSkipped)
{
    // No CreateToolItemInModule and no AddLibRef: nothing is made and the
    // plug-in stays loaded.
    const fs::path base = Put("Base.so", "", false);
    CTool tool;
    EXPECT_FALSE(tool.Create(265));
    EXPECT_EQ(TakeLog(), (Lines{"Base load"}));
    EXPECT_TRUE(IsModuleLoaded(base));

    // No item for the id: the count still rises, and the plug-in stays.
    const fs::path composite = Put("CompositeTools.so", "", false);
    EXPECT_FALSE(tool.Create(250));
    EXPECT_EQ(TakeLog(), (Lines{"CompositeTools load", "CompositeTools AddLibRef 1"}));
    // No ReleaseLib: the item goes, the module stays.
    ASSERT_TRUE(tool.Create(241));
    tool.Release();
    EXPECT_EQ(TakeLog(),
              (Lines{"CompositeTools create 241", "CompositeTools AddLibRef 2", "CompositeTools delete 241"}));
    EXPECT_TRUE(IsModuleLoaded(composite));
}

TEST_F(ToolLoader, FactoryKeysOfAPluginLeaveWithIt)
{
    const CString key = "Test.Plugin.Link";
    Put("Link.so");
    EXPECT_FALSE(CObjCreator::Inst().Has(key));
    for (int round = 0; round < 2; ++round) {
        CTool tool;
        ASSERT_TRUE(tool.Create(67));
        ASSERT_TRUE(CObjCreator::Inst().Has(key));
        CObj* obj = CObjCreator::Inst().Create(key);
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->GetType(), key);
        delete obj;
        tool.Release();
        EXPECT_FALSE(CObjCreator::Inst().Has(key));
        EXPECT_EQ(CObjCreator::Inst().Create(key), nullptr);
    }
}

// A host view that records when it learns its tool.
class RecordingView : public CWnd {
public:
    explicit RecordingView(const fs::path& log) : m_log(log) {}
    void OnShowTool(CTool* pTool) override
    {
        shown = pTool;
        std::ofstream(m_log, std::ios::app) << "view OnShowTool\n";
    }
    CTool* shown = nullptr;

private:
    fs::path m_log;
};

TEST_F(ToolLoader, ShowToolCreatesResizesShowsThenTellsTheView)
{
    Put("LibraryTools.so");
    RecordingView view(logPath);
    CTool empty;
    empty.ShowTool(&view);
    EXPECT_EQ(view.shown, nullptr);

    CTool tool;
    ASSERT_TRUE(tool.Create(48));
    TakeLog();
    tool.ShowTool(nullptr);
    EXPECT_TRUE(TakeLog().empty());

    tool.ShowTool(&view);
    EXPECT_EQ(view.shown, &tool);
    EXPECT_EQ(TakeLog(),
              (Lines{"LibraryTools CreateUI", "LibraryTools ResizeUI", "LibraryTools ShowUI", "view OnShowTool"}));
}

} // namespace
