// Private work folders: made under the user's own parent, refused when that
// parent is not safe, cleaned only when this program made them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "FEData.h"
#include "TestFiles.h"
#include "WorkPath.h"

namespace {

// Points the temporary folder at a folder of the test's own.
class WorkPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Folder.Ok());
        m_Tmp = m_Folder.Path();
        const char* old = getenv("TMPDIR");
        m_bHadOld = old != nullptr;
        if (old)
            m_Old = old;
        setenv("TMPDIR", m_Tmp.c_str(), 1);
    }
    void TearDown() override
    {
        if (m_bHadOld)
            setenv("TMPDIR", m_Old.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    const qdtest::CTempFolder m_Folder{"qd-work-"};
    std::string m_Tmp, m_Old;
    bool m_bHadOld = false;
};

TEST_F(WorkPathTest, FoldersArePrivateDistinctAndCleaned)
{
    CFEData a, b;
    CString msg;
    ASSERT_TRUE(AutoSetPath(a, msg)) << msg.c_str();
    ASSERT_TRUE(AutoSetPath(b, msg)) << msg.c_str();
    EXPECT_NE(a.GetPath(), b.GetPath());
    EXPECT_EQ(a.GetPath().Right(1), CString("/"));
    EXPECT_EQ(a.GetPath().Find((GetWorkRoot() + "/Cal").c_str()), 0);
    struct stat st;
    ASSERT_EQ(stat(a.GetPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Clean-up removes the files and the folder, then nothing more.
    const CString file = a.GetPath() + "Common.dat";
    std::fclose(std::fopen(file.c_str(), "w"));
    EXPECT_TRUE(IsOwnWorkPath(a.GetPath()));
    EXPECT_TRUE(CleanWorkPath(a.GetPath()));
    EXPECT_NE(stat(a.GetPath().c_str(), &st), 0);
    EXPECT_FALSE(IsOwnWorkPath(a.GetPath()));
    EXPECT_FALSE(CleanWorkPath(a.GetPath()));
    // A folder this program did not make is never touched.
    const std::string other = m_Tmp + "/mine";
    mkdir(other.c_str(), 0700);
    const std::string kept = other + "/keep.txt";
    std::fclose(std::fopen(kept.c_str(), "w"));
    EXPECT_FALSE(CleanWorkPath(CString(other.c_str()) + "/"));
    EXPECT_EQ(stat(kept.c_str(), &st), 0);
    EXPECT_TRUE(CleanWorkPath(b.GetPath()));
}

TEST_F(WorkPathTest, UnsafeOrUnusableParentIsRefused)
{
    CFEData data;
    data.SetPath("/keep/");
    // The parent is a symbolic link.
    const std::string target = m_Tmp + "/elsewhere";
    mkdir(target.c_str(), 0700);
    ASSERT_EQ(symlink(target.c_str(), GetWorkRoot().c_str()), 0);
    CString msg;
    EXPECT_FALSE(AutoSetPath(data, msg));
    EXPECT_FALSE(msg.IsEmpty());
    EXPECT_EQ(data.GetPath(), CString("/keep/"));
    unlink(GetWorkRoot().c_str());
    // The parent cannot be written: a clear failure, no endless search.
    ASSERT_EQ(mkdir(GetWorkRoot().c_str(), 0500), 0);
    if (geteuid() != 0) {
        msg = CString();
        EXPECT_FALSE(AutoSetPath(data, msg));
        EXPECT_FALSE(msg.IsEmpty());
    }
    chmod(GetWorkRoot().c_str(), 0700);
}

TEST_F(WorkPathTest, ParentWritableByOthersIsRefused)
{
    // The parent is the user's own, but others could rename or replace the
    // work folders in it: refused until only its owner can write it.
    ASSERT_EQ(mkdir(GetWorkRoot().c_str(), 0700), 0);
    const struct {
        mode_t mode;
        bool accepted;
    } cases[] = {{0777, false}, {0770, false}, {0703, false}, {0755, true}, {0700, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(chmod(GetWorkRoot().c_str(), c.mode), 0);
        CFEData data;
        CString msg;
        EXPECT_EQ(AutoSetPath(data, msg), c.accepted) << msg.c_str();
        EXPECT_EQ(msg.IsEmpty(), c.accepted);
        if (c.accepted)
            EXPECT_TRUE(CleanWorkPath(data.GetPath()));
        else
            EXPECT_TRUE(data.GetPath().IsEmpty());
    }
}

TEST_F(WorkPathTest, ClearingEmptiesEveryTable)
{
    CFEData data;
    data.SetPath("/w/");
    data.GetEqEndF(1, 2)[0] = 1.0;
    data.GetEqNodeF(3, 2)[1] = 2.0;
    data.GetNodeDisp(7, 1)[2] = 3.0;
    data.GetNodeDisp(7, 2)[2] = 3.0;
    EXPECT_EQ(data.GetNodeDispTable().at(7).size(), 2u);
    data.GetEndIF(5, 2)[3] = 4.0;
    ClearFEData(data);
    EXPECT_TRUE(data.GetEqEndFTable().empty());
    EXPECT_TRUE(data.GetEqNodeFTable().empty());
    EXPECT_TRUE(data.GetNodeDispTable().empty());
    EXPECT_TRUE(data.GetEndIFTable().empty());
    EXPECT_EQ(data.GetPath(), CString("/w/"));
    EXPECT_EQ(data.GetNodeDisp(7, 1)[2].toD(), 0.0);
}

} // namespace
