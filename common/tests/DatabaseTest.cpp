// Read-only connection and in-memory record sets over SQLite.
#include "Database.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "TestFiles.h"

namespace {

// A database file written with SQLite itself.
std::string MakeDb(const std::string& dir, const std::string& sql)
{
    const std::string path = dir + "/t.db";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
    return path;
}

const char* const kRows =
    "CREATE TABLE [型材] ([ID] INTEGER PRIMARY KEY, [Dimension] TEXT, [B] REAL, [N] REAL, [G] REAL);"
    "INSERT INTO [型材] VALUES (1, 'φ20', 134.2, 3.9, 0.1);"
    "INSERT INTO [型材] VALUES (2, NULL, NULL, -3.9, NULL);"
    "INSERT INTO [型材] VALUES (3, 'L63x4', 7, 1016, 2.5);"
    "CREATE TABLE [空表] ([ID] INTEGER PRIMARY KEY, [Dimension] TEXT, [B] REAL);";

class Rs : public CRecordset {
public:
    explicit Rs(CDatabase* db, const char* table = "[型材]", const char* bCol = "[B]")
        : CRecordset(db), m_table(table), m_bCol(bCol)
    {
    }
    CString GetDefaultSQL() const override { return m_table; }
    void DoFieldExchange(CFieldExchange& fx) override
    {
        fx.Long("[ID]", m_ID);
        fx.Text("[Dimension]", m_Dim);
        fx.Single(m_bCol, m_B);
        if (m_table == "[型材]") {
            fx.Long("[N]", m_N);
            fx.Double("[G]", m_G);
        }
    }
    int32_t m_ID = -1;
    CString m_Dim;
    float m_B = -1;
    int32_t m_N = -1;
    double m_G = -1;

private:
    CString m_table;
    const char* m_bCol;
};

class Database : public ::testing::Test {
protected:
    const qdtest::CTempFolder m_folder{"qd-db-"};
    const std::string m_dir = m_folder.Path();
};

TEST_F(Database, OpenNeverCreatesAFileAndRefusesOneThatIsNoDatabase)
{
    CDatabase db;
    const std::string missing = m_dir + "/none.db";
    EXPECT_FALSE(db.Open(missing.c_str()));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_NE(db.GetError().Find(missing.c_str()), -1) << db.GetError().c_str();
    EXPECT_FALSE(std::filesystem::exists(missing));

    const std::string text = m_dir + "/text.db";
    std::ofstream(text) << "not a database, just some text that is long enough to fill a header\n";
    EXPECT_FALSE(db.Open(text.c_str()));
    EXPECT_NE(db.GetError().Find(text.c_str()), -1) << db.GetError().c_str();
}

TEST_F(Database, ColumnsReachTheMembersByKindAndTheRowsMoveInMemory)
{
    CDatabase db;
    ASSERT_TRUE(db.Open(MakeDb(m_dir, kRows).c_str())) << db.GetError().c_str();
    Rs rs(&db);
    ASSERT_TRUE(rs.Open()) << rs.GetError().c_str();
    EXPECT_EQ(rs.GetRecordCount(), 3);
    ASSERT_FALSE(rs.IsEOF());

    // A single is read as a double and narrowed; a long is cut toward zero.
    EXPECT_EQ(rs.m_ID, 1);
    EXPECT_EQ(rs.m_Dim, "φ20");
    EXPECT_EQ(rs.m_B, static_cast<float>(134.2));
    EXPECT_EQ(rs.m_N, 3);
    EXPECT_EQ(rs.m_G, 0.1);

    // A NULL cell gives 0 or an empty text, not what the last row left.
    rs.MoveNext();
    EXPECT_EQ(rs.m_ID, 2);
    EXPECT_EQ(rs.m_Dim, "");
    EXPECT_EQ(rs.m_B, 0.0f);
    EXPECT_EQ(rs.m_N, -3);
    EXPECT_EQ(rs.m_G, 0.0);

    rs.MoveNext();
    EXPECT_EQ(rs.m_Dim, "L63x4");
    EXPECT_EQ(rs.m_N, 1016);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());

    EXPECT_TRUE(rs.SetAbsolutePosition(2));
    EXPECT_EQ(rs.m_ID, 2);
    rs.MoveFirst();
    EXPECT_EQ(rs.m_ID, 1);
    for (int32_t outside : {0, 4, -1}) {
        EXPECT_FALSE(rs.SetAbsolutePosition(outside));
        EXPECT_TRUE(rs.IsEOF());
    }

    rs.Close();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.GetRecordCount(), 0);
}

TEST_F(Database, AnEmptyTableOpensAtItsEnd)
{
    CDatabase db;
    ASSERT_TRUE(db.Open(MakeDb(m_dir, kRows).c_str()));
    Rs rs(&db, "[空表]");
    ASSERT_TRUE(rs.Open()) << rs.GetError().c_str();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.GetRecordCount(), 0);
}

TEST_F(Database, FailuresReturnFalseWithATextNamingFileTableAndColumn)
{
    const std::string path =
        MakeDb(m_dir, kRows + std::string("CREATE TABLE [大数] ([ID] REAL, [Dimension] TEXT, [B] REAL);"
                                          "INSERT INTO [大数] VALUES (3e9, 'x', 1);"));
    CDatabase db;
    ASSERT_TRUE(db.Open(path.c_str()));
    const struct {
        const char* table;
        const char* column;
        std::vector<std::string> named;
    } cases[] = {
        {"[无此表]", "[B]", {path, "[无此表]"}},
        {"[型材]", "[无此列]", {path, "[型材]", "[无此列]"}},
        {"[大数]", "[B]", {path, "[大数]", "[ID]"}}, // a long that no int32 holds
    };
    for (const auto& c : cases) {
        Rs rs(&db, c.table, c.column);
        EXPECT_FALSE(rs.Open()) << c.table;
        EXPECT_FALSE(rs.IsOpen());
        EXPECT_TRUE(rs.IsEOF());
        for (const std::string& n : c.named)
            EXPECT_NE(rs.GetError().Find(n.c_str()), -1) << rs.GetError().c_str();
    }

    // No connection, or a closed one.
    Rs none(nullptr);
    EXPECT_FALSE(none.Open());
    EXPECT_NE(none.GetError().Find("[型材]"), -1) << none.GetError().c_str();
    db.Close();
    Rs closed(&db);
    EXPECT_FALSE(closed.Open());
    EXPECT_NE(closed.GetError().Find(path.c_str()), -1) << closed.GetError().c_str();
    EXPECT_NE(closed.GetError().Find("[型材]"), -1) << closed.GetError().c_str();
}

} // namespace
