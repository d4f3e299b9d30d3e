// The footing keeps every stored field: each field its pages edit set to a
// value unlike its default, then the tool copied as the task pane copies it
// and the project saved and reopened (see EveryFieldRoundTrip.h).
#include <gtest/gtest.h>

#include <filesystem>

#include "AppPath.h"
#include "DesignToolItem.h"
#include "EveryFieldRoundTrip.h"
#include "FoundationDesign.h"
#include "TestFiles.h"
#include "Tools.h"

extern "C" {
IToolItem* CreateToolItemInModule(int32_t type);
}

namespace {

constexpr int32_t kFootingTool = 265;

class FootingEveryField : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetExeDir(QD_BIN_DIR);
        CTools::SetTools(&m_Tools);
        m_Dir = qdtest::MakeTempDir("qd-base-");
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

} // namespace

TEST_F(FootingEveryField, EveryStoredFieldComesBack)
{
    roundtrip::SContext ctx;
    ctx.newItem = [] {
        return std::unique_ptr<CDesignItemBase>(
            dynamic_cast<CDesignItemBase*>(CreateToolItemInModule(kFootingTool)));
    };
    ctx.tools = &m_Tools;
    ctx.file = m_Dir + "/every-field.qdp";
    // The footing's book is its check; it keeps no check rows.
    roundtrip::SKind<CFoundationDesign> kind;
    kind.rows = false;
    roundtrip::RoundTrip<CFoundationDesign>(kFootingTool, kind, ctx);
}
