// The plug-in's exports and the twelve library tool items, as the loader
// and a project see them.
#include <dlfcn.h>

#include <QPushButton>

#include <map>

#include "AnchorRods.h"
#include "AppPath.h"
#include "Crane.h"
#include "DBolts.h"
#include "DlgForTool.h"
#include "GridCtrl.h"
#include "Mats.h"
#include "PinNail.h"
#include "SBan.h"
#include "SPlate.h"
#include "SecBase.h"
#include "Secs.h"
#include "Soil.h"
#include "TestFiles.h"
#include "LibToolsTestSupport.h"
#include "ToolItem.h"

using namespace lttest;

TEST(LibraryToolsPlugin, ExportsServeTheTwelveLibraryTools)
{
    CMessageCollector said;
    SetExeDir(QD_BIN_DIR);
    void* module = dlopen(QD_BIN_DIR "/Tool/LibraryTools.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    using FCreate = IToolItem* (*)(int32_t);
    using FCount = int32_t (*)();
    auto create = reinterpret_cast<FCreate>(dlsym(module, "CreateToolItemInModule"));
    auto addRef = reinterpret_cast<FCount>(dlsym(module, "AddLibRef"));
    auto release = reinterpret_cast<FCount>(dlsym(module, "ReleaseLib"));
    ASSERT_TRUE(create && addRef && release);
    EXPECT_EQ(dlsym(module, "FreeData"), nullptr);
    EXPECT_EQ(create(42), nullptr);
    EXPECT_EQ(create(55), nullptr);
    for (int32_t type = 43; type <= 54; ++type) {
        IToolItem* item = create(type);
        ASSERT_NE(item, nullptr) << type;
        EXPECT_EQ(item->GetType(), type);
        EXPECT_EQ(item->GetDesc(), item->GetDefaultDesc());
        EXPECT_EQ(item->GetVersion(), CVersion(0, 8, 0, 0));
        void* data = item->GetData();
        EXPECT_NE(data, nullptr) << type;
        EXPECT_EQ(item->GetData(), data) << "the same library on every call";
        delete item;
    }
    EXPECT_EQ(addRef(), 1);
    EXPECT_EQ(release(), 0);
    dlclose(module);
    SetExeDir("");
    EXPECT_EQ(said.Joined(), CString()) << "every default library found its data";
}

class PluginProject : public LibToolTest {
protected:
    CSecs& Secs53() { return Library<CSecs>(53); }
};

TEST_F(PluginProject, EveryEditorOpensInModeZeroAndInPickModes)
{
    for (int32_t type = 43; type <= 54; ++type) {
        SCOPED_TRACE(type);
        CLibEditor* editor = Open(type, 0);
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        for (QPushButton* b : editor->findChildren<QPushButton*>())
            EXPECT_FALSE(b->isVisible()) << "no pick buttons in mode 0";
        for (int32_t mode : {3}) {
            Open(type, mode);
            bool any = false;
            for (QPushButton* b : editor->findChildren<QPushButton*>())
                if (b->isVisible()) {
                    any = true;
                    EXPECT_EQ(b->geometry().top(), editor->height() - 32);
                }
            EXPECT_TRUE(any) << "pick buttons in mode " << mode;
        }
    }
}

namespace {

std::vector<uint8_t> LibraryBytes(IToolItem* item)
{
    CStream s = CStream::CreateMemory();
    item->Save(s);
    return s.GetBytes();
}

} // namespace

TEST_F(PluginProject, SavedProjectReopensWithEqualLibraries)
{
    // An edit in every library.
    Library<CMats>(45).SetDefaultStlId((*++Library<CMats>(45).GetBeginMatSteel())->GetID());
    Library<CCranes>(46).RemoveCrane(2);
    Library<CSPlates>(47).SetDefaultId(3);
    Library<CDBoltLibs>(48).GetCurDBolts()->SetSurface(5);
    Library<CSBansLib>(50).SetDefaultId(2);
    Library<CAnchorRodLibs>(51).SetCurAnchorRods(3);
    Library<CPinNailLib>(52).GetCurPinNails()->SetF(205);
    Secs53().AddSec(CPtr<CSecBase>(CSecBase::CreateSec(0)));
    Library<CSoilsLib>(54).GetCurSoils()->SetWaterLevel(-1500);
    std::map<int32_t, std::vector<uint8_t>> saved;
    for (int32_t type = 43; type <= 54; ++type)
        saved[type] = LibraryBytes(Item(type));
    const std::string path = m_Dir + "/project.qvt";
    m_Tools.SetFileName(path.c_str());
    ASSERT_TRUE(m_Tools.Save()) << m_Tools.GetErrorText().str();
    const std::string streams = qdtest::RunTestScript("ole_streams.py", path);
    int full = 0;
    for (size_t p = streams.find("Tools.Full/"); p != std::string::npos; p = streams.find("Tools.Full/", p + 1))
        ++full;
    EXPECT_EQ(full, 12) << streams;
    m_Tools.UnInitial();
    ASSERT_TRUE(m_Tools.Initial(path.c_str())) << m_Tools.GetErrorText().str();
    for (int32_t type = 43; type <= 54; ++type)
        EXPECT_EQ(LibraryBytes(Item(type)), saved[type]) << "tool " << type;
}

TEST_F(PluginProject, PickDialogReturnsTheHighlightedCrane)
{
    IToolItem* item = Item(46);
    item->SetParam(3, &m_View, nullptr);
    CDlgForTool dlg(item, 3, "吊车选择", &m_View);
    int64_t picked = 0;
    WhenShown([&picked](QWidget* w) {
        auto* grid = dynamic_cast<CGridCtrl*>(GetDlgItem(w, 19015));
        ASSERT_NE(grid, nullptr);
        SelectRows(grid, {5});
        picked = static_cast<int32_t>(grid->item(5, 0)->data(Qt::UserRole).toInt());
        Click(w, 19102);
    });
    EXPECT_EQ(dlg.exec(), IDOK);
    ASSERT_TRUE(Library<CCranes>(46).GetCurCrane());
    EXPECT_EQ(Library<CCranes>(46).GetCurCrane()->GetID(), picked);
}
