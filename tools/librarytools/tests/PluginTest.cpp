// The plug-in's exports and the twelve library tool items, as the loader
// and a project see them.
#include <dlfcn.h>

#include <QPushButton>

#include "AppPath.h"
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

class PluginProject : public LibToolTest {};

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
