// A project's tool registry and a scratch folder for the round trips of
// the single-design tool programs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "AppPath.h"
#include "TestFiles.h"
#include "Tools.h"

namespace roundtrip {

class ToolsAndFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetExeDir(QD_BIN_DIR);
        CTools::SetTools(&m_Tools);
        m_Dir = qdtest::MakeTempDir("qd-every-field-");
    }
    void TearDown() override
    {
        m_Tools.UnInitial();
        CTools::SetTools(nullptr);
        SetExeDir("");
        std::error_code ec;
        std::filesystem::remove_all(m_Dir, ec);
    }
    CTools m_Tools;
    std::string m_Dir;
};

} // namespace roundtrip
