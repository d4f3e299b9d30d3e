#pragma once
// A private program folder with a Tool folder into which tests copy the test
// plug-ins, and the log the plug-ins write their calls to.

#include <dlfcn.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppPath.h"
#include "TestFiles.h"
#include "Tool.h"
#include "plugins/TestPlugin.h"

namespace fs = std::filesystem;

// The folder the build puts the test plug-ins in.
inline fs::path BuiltPluginDir()
{
    return fs::path(QD_BIN_DIR) / "testplugins";
}

inline fs::path BuiltPlugin(const char* fileName)
{
    CString found = FindFileInTree((BuiltPluginDir() / "Tool").string(), fileName);
    EXPECT_FALSE(found.IsEmpty()) << fileName << " was not built";
    return fs::path(found.str());
}

inline bool IsModuleLoaded(const fs::path& path)
{
    void* h = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (h)
        dlclose(h);
    return h != nullptr;
}

class PluginTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.Ok());
        root = folder.Path();
        fs::create_directories(root / "Tool");
        logPath = root / "plugins.log";
        setenv(QD_TEST_PLUGIN_LOG, logPath.c_str(), 1);
        SetExeDir(root.string());
    }

    void TearDown() override
    {
        // Every plug-in a test loaded must be gone once its tools are.
        for (const fs::path& p : copies)
            EXPECT_FALSE(IsModuleLoaded(p)) << p << " is still loaded";
        SetExeDir("");
        unsetenv(QD_TEST_PLUGIN_LOG);
    }

    // Copies a built plug-in into Tool/<sub>; the test expects it to be
    // unloaded by the end unless told otherwise.
    fs::path Put(const char* fileName, const std::string& sub = "", bool unloads = true)
    {
        fs::path dir = root / "Tool" / sub;
        fs::create_directories(dir);
        fs::path to = dir / fileName;
        fs::copy_file(BuiltPlugin(fileName), to, fs::copy_options::overwrite_existing);
        if (unloads)
            copies.push_back(to);
        return to;
    }

    // The plug-ins' log lines since the last call.
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> lines;
        std::ifstream in(logPath);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        std::error_code ec;
        fs::remove(logPath, ec);
        return lines;
    }

    static TestToolData* Data(CTool& tool) { return static_cast<TestToolData*>(tool.GetData()); }

    qdtest::CTempFolder folder{"qd-tools-"};
    fs::path root;
    fs::path logPath;
    std::vector<fs::path> copies;
};
